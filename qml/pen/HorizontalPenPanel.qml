import QtQuick
import QtQuick.Layouts
import CustomComponents 1.0
import Screen 1.0
import ".."

// The colours of the pen, in a row under the share-screen toolbar's Pen button.
Item {
    id: panel

    // A colour was clicked (the one already chosen too).
    signal colourChosen()

    width: Utils.scaleDimension(184)
    height: Utils.scaleDimension(66)

    CustomImage {
        anchors.fill: parent
        source: Assets.penSliderHBackground
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Utils.scaleDimension(12)
        anchors.rightMargin: Utils.scaleDimension(16)
        anchors.topMargin: Utils.scaleDimension(8)

        Repeater {
            model: ["Black", "Red", "Blue", "Green", "Yellow"]
            PenColorButton {
                required property string modelData
                readonly property color penColor: States["pen" + modelData]
                objectName: "HorizontalColor" + modelData
                Layout.alignment: Qt.AlignHCenter
                defaultImage: Qt.colorEqual(States.wbColor, penColor) ? Assets["pen" + modelData + "ColorFocus"]
                                                                      : Assets["pen" + modelData + "ColorDefault"]
                onClicked: {
                    States.wbColor = penColor
                    panel.colourChosen()
                }
            }
        }
    }
}
