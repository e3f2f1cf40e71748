import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import CustomComponents 1.0
import Screen 1.0
import ".."

// The colours of the pen, in a column beside the tools area's Pen button.
Popup {
    id: panel

    padding: 0
    width: Utils.scaleDimension(80)
    height: Utils.scaleDimension(204)
    x: parent ? parent.width : 0
    y: parent ? -(height - parent.height) / 2 : 0
    closePolicy: Popup.CloseOnPressOutsideParent

    background: CustomImage {
        source: Assets.penSliderVBackground
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: Utils.scaleDimension(3)
        anchors.topMargin: Utils.scaleDimension(19)
        anchors.bottomMargin: Utils.scaleDimension(23)

        Repeater {
            model: ["Black", "Red", "Blue", "Green", "Yellow"]
            PenColorButton {
                required property string modelData
                readonly property color penColor: States["pen" + modelData]
                objectName: "VerticalColor" + modelData
                Layout.alignment: Qt.AlignHCenter
                defaultImage: Qt.colorEqual(States.wbColor, penColor) ? Assets["pen" + modelData + "ColorFocus"]
                                                                      : Assets["pen" + modelData + "ColorDefault"]
                onClicked: States.wbColor = penColor
            }
        }
    }
}
