import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import CustomComponents 1.0
import Screen 1.0

// A modal dialog centred on the window.
CustomDialog {
    id: dialog
    property bool positive: true
    property int radius: Utils.scaleDimension(Style.dialogRadiusDefault)

    modal: true
    focus: true
    parent: Overlay.overlay
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    background: Rectangle {
        color: Colors.colorSurfaceElevated
        radius: dialog.radius
    }
}
