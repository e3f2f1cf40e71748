import QtQuick
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."

// The central panel: exactly one panel per state.
Rectangle {
    id: panel
    color: Colors.colorSurfacePrimaryInverse

    readonly property string state_: States.state
    // The meeting's panels are built while a meeting is being joined (ahead of being shown, as
    // they follow its signals while hidden) or when first shown, and kept from then on; the
    // start screen builds none of them.
    readonly property var _connection: Client?.connection
    readonly property bool _connectionActive: !!_connection && _connection.status !== Connection.Idle
                                              && _connection.status !== Connection.Closed

    // A panel once built is kept.
    component KeptLoader: Loader {
        property bool built: false
        onLoaded: built = true
    }
    component MeetingPanelLoader: KeptLoader {
        active: visible || built || panel._connectionActive
        asynchronous: !visible
    }

    InitPanel {
        objectName: "initPanel"
        anchors.fill: parent
        visible: panel.state_ === States.joinState || panel.state_ === States.updateState
                 || panel.state_ === States.joiningState
    }
    KeptLoader {
        objectName: "settingsPanel"
        anchors.fill: parent
        visible: panel.state_ === States.settingsState
        // Built the first time the settings are opened.
        active: visible || built
        source: Qt.resolvedUrl("../settings/SettingsPanel.qml")
    }
    MeetingPanelLoader {
        objectName: "meetingPanel"
        anchors.fill: parent
        visible: panel.state_ === States.meetingState
        source: Qt.resolvedUrl("../meeting/MeetingPanel.qml")
    }
    MeetingPanelLoader {
        objectName: "presentingScreenPanel"
        anchors.fill: parent
        visible: panel.state_ === States.presenterState
        source: Qt.resolvedUrl("../sharescreen/PresentingScreenPanel.qml")
    }
    MeetingPanelLoader {
        objectName: "attendeesPanel"
        anchors.fill: parent
        visible: panel.state_ === States.attendeesState
        source: Qt.resolvedUrl("../attendees/AttendeesPanel.qml")
    }
    MeetingPanelLoader {
        objectName: "remoteControlPanel"
        anchors.fill: parent
        visible: panel.state_ === States.remoteControlState
        source: Utils.existingComponent(Qt.resolvedUrl("../remotecontrol/RemoteControlPanel.qml"))
    }
    TransitionPanel {
        objectName: "disconnectingPanel"
        anchors.fill: parent
        visible: panel.state_ === States.disconnectingState
        text: Strings.disconnectingTitle
    }
    MeetingPanelLoader {
        objectName: "sharedItemsPanel"
        anchors.fill: parent
        visible: panel.state_ === States.sharedItemsState
        source: Utils.existingComponent(Qt.resolvedUrl("../shared/SharedItemsPanel.qml"))
    }

    CollapseVerticalButton {
        anchors.left: parent.left
        visible: {
            const meeting = Client?.connection?.meeting
            if (!meeting || meeting.status !== Meeting.MeetingPresenting || panel.state_ !== States.meetingState)
                return false
            const limits = Client?.connection?.limitations
            return (!!limits && limits.activeDisplayAllow) || (!!meeting.presenter && meeting.presenter.type === Session.SessionTypeWhiteboard)
        }
    }
}
