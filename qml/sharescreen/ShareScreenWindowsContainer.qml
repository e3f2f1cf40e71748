import QtQuick
import QtQuick.Window
import Halcyon 1.0
import Screen 1.0
import ".."

// The windows shown over the screen while the display shows this client's screen: the
// toolbar, its menu button, the annotation window and its pen panel, and the statistics window
// the toolbar opens.
Item {
    id: container

    readonly property var whiteboardWindow: whiteboardLoader.item
    readonly property var penPanelWindow: penPanelLoader.item
    readonly property var toolbarWindow: toolbarLoader.item
    readonly property var menuButtonWindow: menuButtonLoader.item
    readonly property var connection: Client?.connection
    readonly property var sourceManager: connection ? connection.sourceManager : null
    readonly property bool screenCapture: !!sourceManager && sourceManager.selectedSourceType === SourceManager.SCREEN
    readonly property bool primaryScreenCapture: !!sourceManager && !!sourceManager.primaryScreenCapture
    readonly property bool localIsAD: !!connection && !!connection.session && connection.session.isAD
    property bool shareScreenMode: false
    // The window to minimize while the primary screen is shared.
    property var mainWindow: Window.window
    // Minimizing and showing it again back to back (presenting that starts and ends at once)
    // leaves it as last asked, however late the window manager carries the minimize out.
    WindowMinimizer {
        id: mainWindowMinimizer
        window: container.mainWindow
    }
    // The windows are built once a meeting is being joined (the start screen shows none of
    // them) and kept from then on.
    readonly property bool _joining: !!connection && connection.status !== Connection.Idle
                                     && connection.status !== Connection.Closed
    property bool windowsBuilt: false
    on_JoiningChanged: if (_joining) windowsBuilt = true
    Component.onCompleted: if (_joining) windowsBuilt = true

    function enterShareScreenMode() {
        windowsBuilt = true
        shareScreenMode = true
        const toolbar = toolbarWindow
        const menuButton = menuButtonWindow
        States.wbTool = WhiteBoardManager.ToolNone
        States.wbColor = States.penBlack
        if (primaryScreenCapture && mainWindow)
            mainWindowMinimizer.minimized = true
        if (toolbar.visible)
            toolbar.close()
        if (!menuButton.visible)
            menuButton.show()
    }

    // Puts the toolbar, its menu tab and the pen's colours (those shown) above the other
    // windows, the annotation window among them.
    function raiseControls() {
        for (const window of [toolbarWindow, menuButtonWindow, penPanelWindow]) {
            if (window && window.visible)
                window.raise()
        }
    }

    function leaveShareScreenMode() {
        shareScreenMode = false
        // Shown again also when it was minimized otherwise.
        mainWindowMinimizer.minimized = false
        if (toolbarWindow)
            toolbarWindow.closeStatistics()
        for (const window of [toolbarWindow, menuButtonWindow, penPanelWindow, whiteboardWindow]) {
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
            if (container.connection.status === Connection.Closed && container.shareScreenMode)
                container.leaveShareScreenMode()
        }
    }

    Loader {
        id: toolbarLoader
        active: container.windowsBuilt
        source: Qt.resolvedUrl("ToolbarWindow.qml")
        onLoaded: {
            item.objectName = "toolbarWindow"
            item.container = container
        }
    }
    Loader {
        id: menuButtonLoader
        active: container.windowsBuilt
        source: Qt.resolvedUrl("MenuButtonToolbarWindow.qml")
        onLoaded: {
            item.objectName = "menuButtonToolbarWindow"
            item.toolbarWindow = Qt.binding(function () { return container.toolbarWindow })
        }
    }
    Loader {
        id: whiteboardLoader
        objectName: "whiteboardWindowLoader"
        active: container.windowsBuilt
        source: Utils.existingComponent(Qt.resolvedUrl("../pen/WhiteboardWindow.qml"))
    }
    Loader {
        id: penPanelLoader
        objectName: "penPanelWindowLoader"
        active: container.windowsBuilt
        source: Utils.existingComponent(Qt.resolvedUrl("../pen/PenPanelToolbarWindow.qml"))
    }
}
