import QtQuick
import QtQuick.Controls.Basic
import Screen 1.0

Slider {
    id: control
    padding: 0
    background: Rectangle {
        implicitWidth: control.horizontal ? Utils.scaleDimension(200) : Utils.scaleDimension(4)
        implicitHeight: control.horizontal ? Utils.scaleDimension(4) : Utils.scaleDimension(200)
        color: control.horizontal ? Colors.colorSurfacePrimaryInverse : Colors.colorSurfaceBrandPrimaryAccent
        Rectangle {
            width: control.horizontal ? control.visualPosition * parent.width : parent.width
            height: control.horizontal ? parent.height : control.visualPosition * parent.height
            color: control.horizontal ? Colors.colorSurfaceBrandPrimaryAccent : Colors.colorSurfacePrimaryInverse
        }
    }
    handle: Rectangle {
        x: control.horizontal ? control.visualPosition * (control.availableWidth - width) : (control.availableWidth - width) / 2
        y: control.horizontal ? (control.availableHeight - height) / 2 : control.visualPosition * (control.availableHeight - height)
        width: Utils.scaleDimension(16)
        height: width
        radius: width / 2
        color: Colors.colorSurfaceBrandPrimary
    }
}
