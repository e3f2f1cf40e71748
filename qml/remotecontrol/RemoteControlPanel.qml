import QtQuick
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."

// The central panel while the display is remote-controlled: the waiting view during the
// request, the display's screen once control has started, and the dialogs that say why it ended.
Item {
    id: panel

    readonly property var connection: Client?.connection
    readonly property var controller: connection ? connection.remoteControlController : null
    readonly property int status: controller ? controller.remoteControlStatus : RemoteControlManager.Idle

    function _showDialog(title, message) {
        mainWindow.dialog("mainModalDialog").showDialog(title, message, false, [Strings.remoteControlDialogOkBtn], [function () {
                                 if (panel.connection && panel.connection.reconnecting)
                                     return
                                 if (panel.controller)
                                     panel.controller.controlCompletionEvent()
                             }])
    }

    Connections {
        target: panel.controller
        ignoreUnknownSignals: true
        function onRemoteControlStatusChanged() {
            switch (panel.controller.remoteControlStatus) {
            case RemoteControlManager.RequestBegin:
                States.state = States.remoteControlState
                break
            case RemoteControlManager.RequestDenied:
            case RemoteControlManager.Issue:
                panel._showDialog(Strings.remoteControlDialogIssueTitle, Strings.remoteControlDialogIssueMessage)
                break
            case RemoteControlManager.Ended:
                panel._showDialog(Strings.remoteControlDialogEndedTitle, Strings.remoteControlDialogEndedMessage)
                break
            case RemoteControlManager.Stopped:
                panel._showDialog(Strings.remoteControlDialogStoppedTitle, Strings.remoteControlDialogStoppedMessage)
                break
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: Utils.scaleDimension(Style.sizes.size11)
        anchors.rightMargin: Utils.scaleDimension(Style.sizes.size11)
        anchors.topMargin: Utils.scaleDimension(Style.sizes.size7)
        anchors.bottomMargin: Utils.scaleDimension(Style.sizes.size7)
        radius: Utils.scaleDimension(Style.sizes.size6)
        color: Colors.colorSurfacePrimary

        RemoteControlLoadingPanel {
            objectName: "remoteControlLoadingPanel"
            anchors.fill: parent
            visible: panel.status === RemoteControlManager.RequestBegin
            controller: panel.controller
        }
        RemoteControlConnectedPanel {
            objectName: "remoteControlConnectedPanel"
            anchors.fill: parent
            visible: panel.status === RemoteControlManager.ControlConnected
            connection: panel.connection
            controller: panel.controller
        }
    }
}
