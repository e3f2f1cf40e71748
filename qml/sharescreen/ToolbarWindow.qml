import QtQuick
import QtQuick.Window
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."

// The share-screen toolbar in its own window at the top centre of the screen.
Window {
    id: window
    LayoutMirroring.enabled: TranslatorManager.isRtlLanguage
    LayoutMirroring.childrenInherit: true

    property var container: null
    property var statsWindow: null
    readonly property real penBtnXPosition: toolbar.x + toolbar.penBtnXPosition
    readonly property real penBtnWidth: toolbar.penBtnWidth
    readonly property int border: Utils.scaleDimension(Style.shareScreenToolbarWindowBorderWidth)

    function stopPresenting() {
        toolbar.stopPresenting()
    }

    function showStatistics() {
        const session = Client?.connection?.session
        if (session)
            session.stats = true
        if (!statsWindow) {
            const component = Qt.createComponent(Qt.resolvedUrl("StatsWindow.qml"))
            if (component.status !== Component.Ready) {
                console.warn("[Toolbar] Cannot create the statistics window:", component.errorString())
                return
            }
            statsWindow = component.createObject(null)
        }
        statsWindow.show()
        statsWindow.raise()
    }

    // The statistics go with the presentation: closed and freed when it ends, however it ends.
    function closeStatistics() {
        const stats = statsWindow
        if (!stats)
            return
        statsWindow = null
        const session = Client?.connection?.session
        if (session)
            session.stats = false
        stats.hide()
        stats.destroy()
    }

    Component.onDestruction: closeStatistics()

    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    visible: false
    color: Colors.dividerSurfaceInverse
    width: toolbar.width + 2 * border
    height: Utils.scaleDimension(Style.shareScreenToolbarButtonHeight) + 2 * border
    x: Screen.virtualX + (Screen.width - width) / 2
    y: Screen.virtualY

    onVisibleChanged: {
        const board = container ? container.whiteboardWindow : null
        if (!visible && board && board.active)
            States.wbTool = WhiteBoardManager.ToolNone
    }

    Shortcut {
        sequence: "Ctrl+S, Ctrl+T"
        onActivated: window.showStatistics()
    }

    ShareScreenToolbar {
        id: toolbar
        objectName: "shareScreenToolbar"
        x: window.border
        y: window.border
        container: window.container
    }
}
