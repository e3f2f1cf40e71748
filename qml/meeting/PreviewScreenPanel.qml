import QtQuick
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."

// The moderator approves or denies a participant's screen before the display shows it.
Rectangle {
    id: panel

    readonly property var connection: Client?.connection
    readonly property var session: connection?.meeting?.previewSession
    color: Colors.colorSurfacePrimaryInverse

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        Item { width: 1; height: Utils.scaleDimension(154) }
        SessionPreview {
            objectName: "sessionPreview"
            width: Utils.scaleDimension(534)
            height: Utils.scaleDimension(372)
            previewSession: panel.session
            localSession: panel.connection ? panel.connection.session : null
            onApproveClicked: {
                if (!panel.session)
                    return
                panel.connection.approvePresenterPreview(panel.session.uid)
                States.activeView = States.sessionView
            }
            onDenyClicked: {
                if (!panel.session)
                    return
                panel.connection.stopPresentAttendee(panel.session.uid)
                States.activeView = States.attendeesView
            }
        }
        Item { width: 1; height: Utils.scaleDimension(242) }
    }

    Connections {
        target: panel.connection
        ignoreUnknownSignals: true
        function onPreviewApprovalError() {
            mainWindow.dialog("mainModalDialog").showDialog(Strings.regularIssueErrorDialogTitle, Strings.regularIssueErrorDialogText, false,
                                                            [Strings.regularIssueErrorDialogButton], [])
        }
    }
}
