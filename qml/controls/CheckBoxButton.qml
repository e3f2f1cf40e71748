import QtQuick
import CustomComponents 1.0
import Screen 1.0

// A check box with a label beside it.
Row {
    id: control
    property alias checked: box.checked
    property alias enabled: box.enabled
    readonly property alias hovered: box.hovered
    property alias text: label.text
    property int textWidth: Utils.scaleDimension(400)
    signal toggled()

    spacing: Utils.scaleDimension(10)
    CustomCheckBox {
        id: box
        anchors.top: parent.top
        onToggled: control.toggled()
    }
    CustomText {
        id: label
        anchors.top: parent.top
        width: Math.min(implicitWidth, control.textWidth)
        style: CustomText.Styles.TextsMediumBold
        wrapMode: Text.WordWrap
    }
}
