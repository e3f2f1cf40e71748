import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic

// Base of every dialog: a modal overlay dims the window behind it.
Dialog {
    id: control
    property string accName: objectName !== "" ? objectName : (parent ? parent.objectName : "")

    Overlay.modal: Rectangle {
        color: Colors.overlayOverlay
    }
}
