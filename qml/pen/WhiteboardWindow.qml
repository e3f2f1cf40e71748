import QtQuick
import QtQuick.Window
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."

// A transparent window over the whole screen on which the presenter annotates what they share.
// It is one pixel narrower and shorter than the screen: a full-screen transparent window with
// a GL context shows black on some systems. Where no compositing manager blends its transparent
// parts with the screen, it shows only its strokes (see PaintedWindowShape) and takes the
// pointer everywhere while a pen or the eraser is in use.
Window {
    id: window

    readonly property real componentScale: Utils.scaledWidth() / Utils.width()
    readonly property bool wbActive: States.wbTool === WhiteBoardManager.ToolPen || States.wbTool === WhiteBoardManager.ToolEraser
    readonly property alias whiteboard: canvas
    readonly property var connection: Client?.connection
    readonly property var localSession: connection ? connection.session : null

    function clearWindow() {
        if (Qt.platform.os === "osx" && visible) {
            close()
            reshow.start()
        }
    }

    function _followTool() {
        if (!!localSession && localSession.isAD && wbActive) {
            show()
            if (Qt.platform.os === "osx")
                raise()
        } else {
            close()
        }
    }

    function _attach() {
        if (localSession)
            localSession.setWhiteboard(canvas)
    }

    x: 0
    y: 0
    visible: false
    width: Utils.scaledWidth() - Utils.scaleDimension(1)
    height: Utils.scaledHeight() - Utils.scaleDimension(1)
    flags: Qt.FramelessWindowHint
    color: Colors.transparent

    PaintedWindowShape {
        id: shape
        objectName: "annotationWindowShape"
        window: window
        pointerCaptured: window.wbActive
    }

    // The share-screen toolbar, its menu tab and the pen's colours stay above the annotations.
    function _raiseControls() {
        const container = typeof shareScreenWindowsContainer !== "undefined" ? shareScreenWindowsContainer : null
        if (container)
            container.raiseControls()
    }
    onVisibleChanged: if (visible) Qt.callLater(_raiseControls)

    onLocalSessionChanged: _attach()
    Component.onCompleted: _attach()

    function _closePenColours() {
        const container = typeof shareScreenWindowsContainer !== "undefined" ? shareScreenWindowsContainer : null
        const penPanel = container ? container.penPanelWindow : null
        if (penPanel && penPanel.visible)
            penPanel.close()
    }

    // The program losing the focus closes the pen's colours, and so does this window taking it
    // (a click on it). The focus going from this window to the toolbar does not: it comes with
    // the click on the toolbar's pen, often after that click has opened the colours.
    onActiveChanged: {
        if (!active && wbActive)
            States.wbTool = WhiteBoardManager.ToolNone
        if (!active)
            _closePenColours()
    }
    Connections {
        target: window.contentItem
        function onActiveFocusChanged() {
            if (window.contentItem.activeFocus)
                window._closePenColours()
        }
    }

    Connections {
        target: States
        function onWbToolChanged() { window._followTool() }
    }

    Timer {
        id: reshow
        interval: 10
        onTriggered: window.show()
    }

    Rectangle {
        anchors.fill: parent
        color: Colors.transparent

        Whiteboard {
            id: canvas
            objectName: "annotationWhiteboard"
            anchors.centerIn: parent
            transparent: true
            width: Utils.width()
            height: Utils.height()
            scale: window.componentScale
            clip: true
            currentShape: States.wbTool
            lineColor: States.wbColor
            onCurrentShapeChanged: {
                if (visible) {
                    window.raise()
                    Qt.callLater(window._raiseControls)
                }
            }
        }
    }
}
