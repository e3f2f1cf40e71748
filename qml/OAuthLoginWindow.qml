import QtQuick
import QtQuick.Window
import QtWebEngine
import Halcyon 1.0
import Screen 1.0

// The sign-in window: the provider's page in a web view whose profile keeps nothing on disk.
// Pages that ask for a new window open in the system's browser. Whenever it is hidden it forgets
// the page and its cache and stops the sign-in under way.
Window {
    id: window
    objectName: "oauthLoginWebWindow"
    title: " "
    flags: Qt.Dialog
    width: Utils.scaleDimension(652)
    height: Utils.scaleDimension(592)

    Component.onCompleted: console.log("OAuth Login Window Loaded!!")

    WebEngineProfile {
        id: privateProfile
        offTheRecord: true
    }

    WebEngineView {
        id: view
        objectName: "oauthWebView"
        anchors.fill: parent
        profile: privateProfile
        url: "about:blank"
        onNewWindowRequested: function (request) {
            Qt.openUrlExternally(request.requestedUrl)
        }
    }

    Connections {
        target: oauthLoginWindow
        function onPageUrlChanged() {
            if (window.visible)
                view.url = oauthLoginWindow.pageUrl
        }
    }

    onVisibleChanged: {
        if (visible) {
            view.url = oauthLoginWindow.pageUrl
            return
        }
        privateProfile.clearHttpCache()
        view.url = "about:blank"
        oauthLoginWindow.visible = false
        Client.disableOAuthLogin()
    }
}
