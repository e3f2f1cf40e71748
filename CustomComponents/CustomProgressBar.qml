import QtQuick
import QtQuick.Controls.Basic

ProgressBar {
    id: control
    background: Rectangle {
        implicitHeight: 6
        color: Colors.colorSurfacePrimaryInverse
    }
    contentItem: Item {
        Rectangle {
            width: control.visualPosition * parent.width
            height: parent.height
            color: Colors.colorSurfaceBrandPrimary
        }
    }
}
