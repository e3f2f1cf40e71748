import QtQuick
import QtQuick.Controls.Basic
import Screen 1.0

// A turning icon while something loads.
BusyIndicator {
    id: control
    property string icon: CustomSpinnerStyle.icon.primary

    implicitWidth: Utils.scaleDimension(24)
    implicitHeight: Utils.scaleDimension(24)
    padding: 0
    running: visible

    contentItem: Image {
        id: turning
        source: control.icon
        sourceSize.width: control.width
        sourceSize.height: control.height
        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 500
            loops: Animation.Infinite
            running: control.visible && control.running
        }
    }
    background: Item {}
}
