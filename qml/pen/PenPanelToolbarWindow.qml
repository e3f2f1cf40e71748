import QtQuick
import QtQuick.Window
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."

// The pen's colours in a small window directly under the share-screen toolbar's Pen button.
Window {
    id: window
    LayoutMirroring.enabled: TranslatorManager.isRtlLanguage
    LayoutMirroring.childrenInherit: true

    readonly property var container: typeof shareScreenWindowsContainer !== "undefined" ? shareScreenWindowsContainer : null
    readonly property var toolbarWindow: container ? container.toolbarWindow : null
    readonly property var whiteboardWindow: container ? container.whiteboardWindow : null
    readonly property var menuWindow: container ? container.menuButtonWindow : null

    visible: false
    flags: Qt.platform.os === "osx" ? (Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint)
                                    : (Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.Popup)
    color: Colors.transparent
    width: panel.width
    height: panel.height
    x: toolbarWindow ? toolbarWindow.x + toolbarWindow.penBtnXPosition - (width - toolbarWindow.penBtnWidth) / 2 : 0
    // Under the toolbar, and under its menu tab when that is shown there: the colours cover
    // neither.
    y: toolbarWindow ? Math.max(toolbarWindow.y + toolbarWindow.height,
                                menuWindow && menuWindow.visible ? menuWindow.y + menuWindow.height : 0) : 0

    onActiveChanged: {
        if (!active && whiteboardWindow && whiteboardWindow.wbActive)
            States.wbTool = WhiteBoardManager.ToolNone
    }

    Connections {
        target: States
        function onWbToolChanged() {
            if (States.wbTool !== WhiteBoardManager.ToolPen)
                window.close()
        }
    }

    // Closed, it is hidden, never destroyed: a window destroyed under the pointer hears nothing of
    // the pointer leaving, and shown again it would draw the dot last under the pointer hovered
    // (paler than its colour) wherever the pointer is.
    onClosing: function (close) {
        close.accepted = false
        window.visible = false
    }

    // Its rounded corners show the screen, not black, where no compositing manager runs.
    PaintedWindowShape { window: window }
    onVisibleChanged: if (visible) Qt.callLater(window.raise)

    HorizontalPenPanel {
        id: panel
        objectName: "horizontalPenPanel"
        // A colour chosen: the colours go, and the pen draws at once wherever it is put.
        onColourChosen: window.close()
    }
}
