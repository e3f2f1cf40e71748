import QtQuick
import Halcyon 1.0
import Screen 1.0
import ".."

// The start screen: background, nearby receivers, the join form and the update panel.
Item {
    id: panel
    readonly property int discoveredCount: Client?.discoveryManager?.itemCount || 0
    readonly property bool updating: States.state === States.updateState

    JoinImageBackground {
        objectName: "joinImageBackground"
        anchors.fill: parent
        visible: panel.updating || panel.discoveredCount === 0
    }
    Loader {
        id: discovery
        objectName: "discoveryPanel"
        anchors.fill: parent
        visible: !panel.updating && panel.discoveredCount > 0
        source: Utils.existingComponent(Qt.resolvedUrl("../discovery/DiscoveryPanel.qml"))
    }
    Loader {
        id: join
        objectName: "joinMeetingPanel"
        anchors.fill: parent
        visible: !panel.updating
        source: Qt.resolvedUrl("../join/JoinMeetingPanel.qml")
    }
    Loader {
        id: update
        objectName: "updatePanel"
        anchors.fill: parent
        visible: panel.updating
        source: Qt.resolvedUrl("../update/UpdatePanel.qml")
        // Only hiding a panel that was shown counts: the bindings settle while the window
        // loads, which is no dismissal.
        property bool shown: false
        onVisibleChanged: {
            if (visible)
                shown = true
            else if (shown)
                States.updatePanelActive = false
        }
    }
    property bool shown: false
    onVisibleChanged: {
        if (visible)
            shown = true
        else if (shown)
            States.updatePanelActive = false
    }
    Component.onCompleted: shown = visible
}
