import QtQuick
import Halcyon 1.0
import Screen 1.0
import ".."

// The display's screen as a control surface: the picture is letterboxed into the view, and the
// pointer, wheel and keys over it go to the remote-control facade in the picture's own pixels.
// Input over the bars around the picture sends nothing.
Rectangle {
    id: view

    property var remoteControlController: null
    property var controllerSession: null
    property var frameSizeChangedCallback: null
    property real widthSpaces: 0
    property real heightSpaces: 0
    readonly property alias surface: surface

    color: "transparent"
    focus: true

    property var _pressedInside: ({})

    function getScaleWithOffset(viewWidth, viewHeight) {
        if (surface.frameSize.width / surface.frameSize.height > viewWidth / viewHeight) {
            const scale = viewWidth / surface.frameSize.width
            return { scale: scale, offsetX: 0, offsetY: (viewHeight - surface.frameSize.height * scale) / 2 }
        }
        const scale = viewHeight / surface.frameSize.height
        return { scale: scale, offsetX: (viewWidth - surface.frameSize.width * scale) / 2, offsetY: 0 }
    }

    function updateExtraSpacing(viewWidth, viewHeight) {
        if (!(surface.frameSize.width > 0) || !(surface.frameSize.height > 0))
            return
        const s = getScaleWithOffset(viewWidth, viewHeight)
        widthSpaces = Math.ceil(2 * s.offsetX)
        heightSpaces = Math.ceil(2 * s.offsetY)
    }

    function viewToFrameCoordinate(x, y, viewWidth, viewHeight) {
        const s = getScaleWithOffset(viewWidth, viewHeight)
        const fx = Math.min(Math.max((x - s.offsetX) / s.scale, 0), surface.frameSize.width)
        const fy = Math.min(Math.max((y - s.offsetY) / s.scale, 0), surface.frameSize.height)
        return Qt.point(fx, fy)
    }

    // Whether a view point lies on the picture rather than on a bar around it.
    function isOnPicture(x, y) {
        if (!(surface.frameSize.width > 0) || !(surface.frameSize.height > 0))
            return false
        const s = getScaleWithOffset(width, height)
        const fx = (x - s.offsetX) / s.scale
        const fy = (y - s.offsetY) / s.scale
        return fx >= 0 && fy >= 0 && fx <= surface.frameSize.width && fy <= surface.frameSize.height
    }

    function _framePoint(mouse) {
        return viewToFrameCoordinate(mouse.x, mouse.y, width, height)
    }

    function _bindSource() {
        surface.source = Qt.binding(function () {
            return view.controllerSession ? view.controllerSession.getSource("screen") : null
        })
    }

    Component.onCompleted: _bindSource()
    onVisibleChanged: {
        if (visible)
            keyInput.forceActiveFocus()
        else
            keyInput.focus = false
    }

    Connections {
        target: view.remoteControlController
        ignoreUnknownSignals: true
        function onRemoteControlStatusChanged() {
            if (view.remoteControlController.remoteControlStatus === RemoteControlManager.ControlConnected)
                view._bindSource()
        }
    }

    VideoSurface {
        id: surface
        objectName: "remoteControlSurface"
        anchors.fill: parent
        rotation: frameRotation
        onFrameSizeChanged: {
            if (view.frameSizeChangedCallback)
                view.frameSizeChangedCallback()
            if (view.remoteControlController)
                view.remoteControlController.resolutionChangedEvent(frameSize)
        }
    }

    MouseArea {
        objectName: "remoteControlMouseArea"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        hoverEnabled: true
        onPressed: function (mouse) {
            keyInput.forceActiveFocus()
            const inside = view.isOnPicture(mouse.x, mouse.y)
            view._pressedInside[mouse.button] = inside
            if (inside && view.remoteControlController)
                view.remoteControlController.mousePressedEvent(view._framePoint(mouse), mouse.button)
        }
        onReleased: function (mouse) {
            // A gesture that started on the picture ends there, at its edge when the pointer
            // left it; one that started on a bar sends nothing.
            const inside = !!view._pressedInside[mouse.button]
            view._pressedInside[mouse.button] = false
            if (inside && view.remoteControlController)
                view.remoteControlController.mouseReleasedEvent(view._framePoint(mouse), mouse.button)
        }
        onPositionChanged: function (mouse) {
            const held = !!view._pressedInside[Qt.LeftButton] || !!view._pressedInside[Qt.RightButton]
            if ((held || view.isOnPicture(mouse.x, mouse.y)) && view.remoteControlController)
                view.remoteControlController.mousePositionChangedEvent(mouse.button, view._framePoint(mouse))
        }
        onWheel: function (wheel) {
            if (view.isOnPicture(wheel.x, wheel.y) && view.remoteControlController)
                view.remoteControlController.mouseWheelEvent(wheel.angleDelta)
        }
    }

    // Composes characters (a dead key and a letter give one accented character); the view reads
    // the composed text from it when the key is released.
    TextEdit {
        id: keyInput
        objectName: "remoteControlKeyInput"
        width: 0
        height: 0
        opacity: 0
        focus: true
        Keys.onPressed: function (event) {
            if (event.isAutoRepeat && view.remoteControlController) {
                view.remoteControlController.keyboardActionEvent(event.key, event.text, true)
                keyInput.clear()
            }
        }
        Keys.onReleased: function (event) {
            const composed = keyInput.text
            keyInput.clear()
            if (!event.isAutoRepeat && view.remoteControlController)
                view.remoteControlController.keyboardActionEvent(event.key, composed, true)
        }
    }
}
