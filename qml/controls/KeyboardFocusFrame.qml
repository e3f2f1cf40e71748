import QtQuick
import QtQuick.Templates as T
import CustomComponents 1.0
import Screen 1.0

// Outlines the control that has the keyboard while the user moves through the controls with
// the keyboard, above every panel and dialog; a click hides it again. The controls' own focus
// looks stay switched off with key navigation.
Rectangle {
    id: frame
    objectName: "keyboardFocusFrame"

    property Item target: Window.activeFocusItem
    readonly property int _margin: Utils.scaleDimension(2)

    parent: T.Overlay.overlay
    z: 1000000
    visible: Utils.keyboardNavigation && !!target && target.visible && target.width > 0 && target.height > 0
    color: "transparent"
    radius: Utils.scaleDimension(4)
    border.color: Colors.colorStrokeFocusOutline
    border.width: Utils.scaleDimension(2)
    Accessible.ignored: true

    function _place() {
        if (!visible || !parent)
            return
        const box = target.mapToItem(parent, 0, 0, target.width, target.height)
        x = box.x - _margin
        y = box.y - _margin
        width = box.width + 2 * _margin
        height = box.height + 2 * _margin
    }

    onTargetChanged: _place()
    onVisibleChanged: _place()
    // Layouts and scrolling move the control without telling: follow it each frame it is shown.
    Connections {
        target: frame.visible ? frame.Window.window : null
        function onAfterAnimating() { frame._place() }
    }
}
