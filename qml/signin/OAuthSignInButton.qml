import QtQuick
import QtQuick.Controls.Basic
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."

// The teacher's sign-in button on the join form. Editions with their own account service ask
// for the region first; the others sign in with Google at once.
Item {
    id: root
    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    CustomButton {
        id: button
        objectName: "btnOAuthSignIn"
        buttonAction: Style.tavloBrandingClient ? "neutral" : "default"
        type: "secondary"
        buttonSize: "big"
        text: Style.tavloBrandingClient ? Strings.joinMeetingTeacherTavloSignIn : Strings.joinMeetingTeacherGoogleSignIn
        imageLeftSource: Style.tavloBrandingClient ? "" : Assets.googleIcon
        onClicked: {
            if (Style.tavloBrandingClient)
                mainWindow.dialog("regionSelectorDialog").open()
            else
                Client.enableOAuthLogin()
        }
    }
}
