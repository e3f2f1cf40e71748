import QtQuick
import Screen 1.0

// A themed image at its natural size times the interface scale, aspect ratio kept. The natural
// size is read from an unscaled copy of the picture, so that rendering it at the scaled size
// (sharp on every pixel ratio) does not feed back into the size. An image that shows a direction
// (arrows, chevrons, back) sets mirrorForRightToLeft and is flipped in mirrored layouts.
Item {
    id: control
    property alias source: image.source
    property alias imageLayer: image.layer
    property bool mirrorForRightToLeft: false
    property string accName: objectName !== "" ? objectName : (parent ? parent.objectName : "")
    readonly property bool _qaOff: typeof qaLocatorsDisabled !== "undefined" && qaLocatorsDisabled

    implicitWidth: natural.implicitWidth
    implicitHeight: natural.implicitHeight
    width: Utils.scaleDimension(implicitWidth)
    height: Utils.scaleDimension(implicitHeight)

    Image {
        id: natural
        visible: false
        source: image.source
    }
    Image {
        id: image
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        smooth: true
        mirror: control.mirrorForRightToLeft && control.LayoutMirroring.enabled
        sourceSize.width: control.width
        sourceSize.height: control.height
    }

    Accessible.role: _qaOff ? 0 : Accessible.Graphic
    Accessible.name: _qaOff ? "" : accName
}
