import QtQuick
import Halcyon 1.0
import ".."

// Drives the sign-in window: shows it on the provider's page, hides it when the sign-in ends or
// the join panel is left, and tells the user why a sign-in failed. It holds no web view, so the
// web engine is loaded only with the window, the first time the window is shown.
Item {
    id: flow
    // The main window's sign-in window item: its "visible" and "pageUrl" drive the window.
    property Item loginWindow

    Connections {
        target: Client
        ignoreUnknownSignals: true
        function onOAuthOpenUrl(url) {
            if (!url || url.toString() === "") {
                console.log("[onOAuthOpenUrl] Cannot open empty url")
                return
            }
            if (States.state !== States.joinState) {
                console.log("[onOAuthOpenUrl] OAuth login window only opens at join panel")
                Client.disableOAuthLogin()
                return
            }
            flow.loginWindow.pageUrl = url
            flow.loginWindow.visible = true
        }
        function onOAuthToken() {
            flow.loginWindow.visible = false
        }
        function onOAuthDenied(error) {
            console.log("[onOAuthDenied]", error)
            flow.loginWindow.visible = false
            mainWindow.dialog("mainModalDialog").showDialog(Strings.oauthSignInErrorDialogTitle, Strings.oauthSignInErrorDialogText, false,
                                                            [Strings.oauthSignInErrorDialogButton], [])
        }
        function onOAuthListenFailed(port) {
            flow.loginWindow.visible = false
            mainWindow.dialog("mainModalDialog").showDialog(Strings.oauthSignInErrorDialogTitle, Strings.oauthPortBusyDialogText.arg(port),
                                                            false, [Strings.oauthSignInErrorDialogButton], [])
        }
    }

    Connections {
        target: States
        function onStateChanged() {
            if (States.state !== States.joinState)
                flow.loginWindow.visible = false
        }
    }
}
