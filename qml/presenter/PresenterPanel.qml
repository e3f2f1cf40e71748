import QtQuick
import CustomComponents 1.0
import Halcyon 1.0
import ".."
import "../SessionValues.js" as Values

// What another participant presents: their screen under the annotation layer, or a waiting
// notice until the screen arrives.
Item {
    id: panel

    readonly property var connection: Client?.connection
    readonly property var meeting: connection ? connection.meeting : null
    readonly property var localSession: connection ? connection.session : null
    readonly property var presenter: meeting ? meeting.presenter : null
    readonly property bool presenterViewShown: !!presenter && !!localSession && presenter.screenEnabled
                                               && (Values.isWhiteboard(presenter) || !!localSession.hasScreenADReady)

    PresenterInactive {
        objectName: "presenterInactive"
        anchors.fill: parent
        visible: !panel.presenterViewShown
    }
    Presenter {
        id: presenterView
        objectName: "presenterView"
        anchors.fill: parent
        visible: panel.presenterViewShown
    }
    MeetingPanelHeader {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        backgroundMode: true
        presenterMode: true
    }

    Connections {
        target: States
        function onCapturePresenterView() {
            if (panel.meeting)
                panel.meeting.grabItem(presenterView)
        }
    }
}
