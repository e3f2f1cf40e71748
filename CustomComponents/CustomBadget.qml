import QtQuick
import Screen 1.0

// An image and a text on a rounded background.
Item {
    id: control
    property int leftPadding: Utils.scaleDimension(8)
    property int rightPadding: Utils.scaleDimension(8)
    property int topPadding: Utils.scaleDimension(4)
    property int bottomPadding: Utils.scaleDimension(4)
    property color backgroundColor: Colors.colorSurfaceSecondary
    property int backgroundRadius: Utils.scaleDimension(Style.badgeRadiusDefault)
    property string text
    property color textColor: Colors.colorTextPrimary
    property int style: CustomText.Styles.CaptionsLargeBold
    property url image
    property int imageWidth: Utils.scaleDimension(16)
    property int maximumWidth: Utils.scaleDimension(500)

    implicitWidth: row.implicitWidth + leftPadding + rightPadding
    implicitHeight: row.implicitHeight + topPadding + bottomPadding

    Rectangle {
        anchors.fill: parent
        radius: control.backgroundRadius
        color: control.backgroundColor
    }
    Row {
        id: row
        x: control.leftPadding
        y: control.topPadding
        spacing: Utils.scaleDimension(8)
        Image {
            visible: control.image.toString() !== ""
            source: control.image
            width: control.imageWidth
            height: width
            sourceSize.width: width
            anchors.verticalCenter: parent.verticalCenter
        }
        CustomText {
            text: control.text
            color: control.textColor
            style: control.style
            wrapMode: Text.WordWrap
            width: Math.min(implicitWidth, control.maximumWidth - control.imageWidth - control.leftPadding - control.rightPadding)
        }
    }
}
