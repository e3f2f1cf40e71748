import QtQuick
import QtQuick.Window
import QtWebEngine
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."

// The sign-in window: the provider's page in a web view whose profile keeps nothing on disk.
// Pages that ask for a new window open in the system's browser. The view and its profile are
// made each time the window is shown, after the web engine has been given the stored proxy for
// the page (WebViewProxy), so that the page goes through that proxy from its first request.
// Whenever the window is hidden it lets them go, with the page and its cache, and stops the
// sign-in under way.
Window {
    id: window
    objectName: "oauthLoginWebWindow"
    // Named as the button that opens it.
    title: Style.tavloBrandingClient ? Strings.joinMeetingTeacherTavloSignIn : Strings.joinMeetingTeacherGoogleSignIn
    flags: Qt.Dialog
    width: Utils.scaleDimension(652)
    height: Utils.scaleDimension(592)

    Component.onCompleted: console.log("OAuth Login Window Loaded!!")

    function showPage() {
        page.active = false
        WebViewProxy.showPage(oauthLoginWindow.pageUrl)
        page.active = true
    }

    Loader {
        id: page
        anchors.fill: parent
        active: false
        sourceComponent: Item {
            WebEngineProfile {
                id: privateProfile
                offTheRecord: true
            }

            WebEngineView {
                id: view
                objectName: "oauthWebView"
                anchors.fill: parent
                profile: privateProfile
                url: oauthLoginWindow.pageUrl
                onNewWindowRequested: function (request) {
                    Qt.openUrlExternally(request.requestedUrl)
                }
            }
        }
    }

    Connections {
        target: oauthLoginWindow
        function onPageUrlChanged() {
            if (window.visible)
                window.showPage()
        }
    }

    onVisibleChanged: {
        if (visible) {
            showPage()
            return
        }
        page.active = false
        WebViewProxy.pageClosed()
        oauthLoginWindow.visible = false
        Client.disableOAuthLogin()
    }
}
