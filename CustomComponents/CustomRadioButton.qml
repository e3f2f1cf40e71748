import QtQuick
import QtQuick.Controls.Basic
import Screen 1.0

Item {
    id: control
    property alias enabled: radio.enabled
    property alias checked: radio.checked
    readonly property alias hovered: radio.hovered
    readonly property alias focused: radio.activeFocus
    readonly property alias pressed: radio.pressed
    property alias text: radio.text
    property int textStyle: CustomText.Styles.TextsMediumBold
    property ButtonGroup radioGroup
    property string accName: objectName !== "" ? objectName : (parent ? parent.objectName : "")
    readonly property bool _qaOff: typeof qaLocatorsDisabled !== "undefined" && qaLocatorsDisabled
    // Ring colour, dot colour and opacity, first match.
    readonly property var _look: {
        if (!radio.hovered && !radio.enabled && !radio.checked)
            return { ring: Colors.colorStrokeSecondary, dot: Colors.transparent, opacity: 0.5 }
        if (!radio.hovered && !radio.enabled && radio.checked)
            return { ring: Colors.switchEnableBg, dot: Colors.switchEnableBg, opacity: 0.5 }
        if (!radio.hovered && !radio.checked)
            return { ring: Colors.colorStrokeSecondary, dot: Colors.transparent, opacity: 1 }
        if (!radio.hovered && radio.checked)
            return { ring: Colors.switchEnableBg, dot: Colors.switchEnableBg, opacity: 1 }
        if (radio.pressed)
            return { ring: Colors.switchEnableBg, dot: Colors.switchEnableBg, opacity: 1 }
        if (!radio.checked)
            return { ring: "darkGray", dot: Colors.transparent, opacity: 1 }
        return { ring: "green", dot: "green", opacity: 1 }
    }

    implicitWidth: radio.implicitWidth
    implicitHeight: Utils.scaleDimension(24)

    RadioButton {
        id: radio
        anchors.fill: parent
        padding: 0
        spacing: Utils.scaleDimension(8)
        hoverEnabled: true
        ButtonGroup.group: control.radioGroup
        opacity: control._look.opacity
        indicator: Item {
            width: Utils.scaleDimension(24)
            height: Utils.scaleDimension(24)
            anchors.verticalCenter: parent.verticalCenter
            Rectangle {
                anchors.centerIn: parent
                visible: radio.activeFocus && CustomKeyNavigation.isActive
                width: Utils.scaleDimension(32)
                height: width
                radius: width / 2
                color: Colors.radiobuttonSelectedFocusOutline
                border.color: Colors.colorStrokeFocusOutline
            }
            Rectangle {
                id: ring
                anchors.fill: parent
                radius: width / 2
                color: "transparent"
                border.width: Utils.scaleDimension(2)
                border.color: control._look.ring
                Rectangle {
                    anchors.centerIn: parent
                    visible: radio.checked
                    width: Utils.scaleDimension(12)
                    height: width
                    radius: width / 2
                    color: control._look.dot
                }
            }
        }
        contentItem: CustomText {
            leftPadding: Utils.scaleDimension(24) + radio.spacing
            text: radio.text
            style: control.textStyle
        }
        Accessible.role: control._qaOff ? 0 : Accessible.RadioButton
        Accessible.name: control._qaOff ? "" : control.accName + (typeof qaToken !== "undefined" ? qaToken : "|") + radio.text
    }
}
