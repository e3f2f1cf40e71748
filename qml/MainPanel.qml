import QtQuick
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import "."
import "SessionValues.js" as Values

// The central panel: exactly one panel per state.
Rectangle {
    id: panel
    color: Colors.colorSurfacePrimaryInverse

    readonly property string state_: States.state

    InitPanel {
        objectName: "initPanel"
        anchors.fill: parent
        visible: panel.state_ === States.joinState || panel.state_ === States.updateState
                 || panel.state_ === States.joiningState
    }
    SettingsPanel {
        anchors.fill: parent
        visible: panel.state_ === States.settingsState
    }
    Loader {
        objectName: "meetingPanel"
        anchors.fill: parent
        visible: panel.state_ === States.meetingState
        source: Qt.resolvedUrl("MeetingPanel.qml")
    }
    Loader {
        objectName: "presentingScreenPanel"
        anchors.fill: parent
        visible: panel.state_ === States.presenterState
        source: Qt.resolvedUrl("PresentingScreenPanel.qml")
    }
    Loader {
        objectName: "attendeesPanel"
        anchors.fill: parent
        visible: panel.state_ === States.attendeesState
        source: Qt.resolvedUrl("AttendeesPanel.qml")
    }
    Loader {
        objectName: "remoteControlPanel"
        anchors.fill: parent
        visible: panel.state_ === States.remoteControlState
        source: Utils.existingComponent(Qt.resolvedUrl("RemoteControlPanel.qml"))
    }
    TransitionPanel {
        objectName: "disconnectingPanel"
        anchors.fill: parent
        visible: panel.state_ === States.disconnectingState
        text: Strings.disconnectingTitle
    }
    Loader {
        objectName: "sharedItemsPanel"
        anchors.fill: parent
        visible: panel.state_ === States.sharedItemsState
        source: Utils.existingComponent(Qt.resolvedUrl("SharedItemsPanel.qml"))
    }

    CollapseVerticalButton {
        anchors.left: parent.left
        visible: {
            const meeting = Values.read(Client, ["connection", "meeting"])
            if (!meeting || meeting.status !== 1 || panel.state_ !== States.meetingState)
                return false
            const limits = Values.read(Client, ["connection", "limitations"])
            return (!!limits && limits.activeDisplayAllow) || (!!meeting.presenter && meeting.presenter.type === 5)
        }
    }
}
