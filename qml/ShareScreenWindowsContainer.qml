import QtQuick
import QtQuick.Window
import Halcyon 1.0
import Screen 1.0
import "."
import "SessionValues.js" as Values

// The windows shown over the screen while the display shows this client's screen: the
// toolbar, its menu button, the annotation window and its pen panel.
Item {
    id: container

    readonly property var whiteboardWindow: whiteboardLoader.item
    readonly property var penPanelWindow: penPanelLoader.item
    readonly property alias toolbarWindow: toolbar
    readonly property alias menuButtonWindow: menuButton
    readonly property var connection: Values.read(Client, ["connection"])
    readonly property var sourceManager: connection ? connection.sourceManager : null
    readonly property bool screenCapture: !!sourceManager && sourceManager.selectedSourceType === Values.SourceScreen
    readonly property bool primaryScreenCapture: !!sourceManager && !!sourceManager.primaryScreenCapture
    readonly property bool localIsAD: !!connection && !!connection.session && connection.session.isAD
    property bool shareScreenMode: false
    // The window to minimize while the primary screen is shared.
    property var mainWindow: Window.window

    function enterShareScreenMode() {
        shareScreenMode = true
        States.wbTool = Values.ToolNone
        States.wbColor = States.penBlack
        if (primaryScreenCapture && mainWindow)
            mainWindow.showMinimized()
        if (toolbar.visible)
            toolbar.close()
        if (!menuButton.visible)
            menuButton.show()
    }

    function leaveShareScreenMode() {
        shareScreenMode = false
        if (mainWindow && (mainWindow.visibility === Window.Minimized || !mainWindow.visible))
            mainWindow.showNormal()
        for (const window of [toolbar, menuButton, penPanelWindow, whiteboardWindow]) {
            if (window && window.visible)
                window.close()
        }
    }

    onLocalIsADChanged: {
        if (localIsAD)
            enterShareScreenMode()
        else if (shareScreenMode)
            leaveShareScreenMode()
    }

    Connections {
        target: container.connection
        ignoreUnknownSignals: true
        function onStatusChanged() {
            if (container.connection.status === Values.Closed && container.shareScreenMode)
                container.leaveShareScreenMode()
        }
    }

    ToolbarWindow {
        id: toolbar
        objectName: "toolbarWindow"
        container: container
    }
    MenuButtonToolbarWindow {
        id: menuButton
        objectName: "menuButtonToolbarWindow"
        toolbarWindow: toolbar
    }
    Loader {
        id: whiteboardLoader
        objectName: "whiteboardWindowLoader"
        source: Utils.existingComponent(Qt.resolvedUrl("WhiteboardWindow.qml"))
    }
    Loader {
        id: penPanelLoader
        objectName: "penPanelWindowLoader"
        source: Utils.existingComponent(Qt.resolvedUrl("PenPanelToolbarWindow.qml"))
    }
}
