import QtQuick
import Screen 1.0

// A themed image at its natural size times the interface scale, aspect ratio kept.
Item {
    id: control
    property alias source: image.source
    property alias imageLayer: image.layer
    property string accName: objectName !== "" ? objectName : (parent ? parent.objectName : "")
    readonly property bool _qaOff: typeof qaLocatorsDisabled !== "undefined" && qaLocatorsDisabled

    implicitWidth: image.implicitWidth
    implicitHeight: image.implicitHeight
    width: Utils.scaleDimension(implicitWidth)
    height: Utils.scaleDimension(implicitHeight)

    Image {
        id: image
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        smooth: true
        sourceSize.width: control.width
        sourceSize.height: control.height
    }

    Accessible.role: _qaOff ? 0 : Accessible.Graphic
    Accessible.name: _qaOff ? "" : accName
}
