import QtQuick
import QtQuick.Controls.Basic
import Screen 1.0

// A titled text field with an error text below.
FocusScope {
    id: control

    property string size: "small"
    property string mode: "default"
    property string status: "default"
    property string title
    property alias text: field.text
    property alias placeholderText: field.placeholderText
    property string errorText
    property bool errorMode: false
    property alias maximumLength: field.maximumLength
    property alias validator: field.validator
    readonly property alias acceptableInput: field.acceptableInput
    property alias inputMethodHints: field.inputMethodHints
    property alias echoMode: field.echoMode
    property alias textLeftPadding: field.leftPadding
    property alias background: field.background
    property bool enableFocusFeedback: CustomKeyNavigation.isActive
    readonly property alias hovered: field.hovered
    readonly property alias focused: field.activeFocus
    property string accName: objectName !== "" ? objectName : (parent ? parent.objectName : "")
    readonly property var _look: CustomTextFieldStyle.styles[mode][status]
    readonly property bool _qaOff: typeof qaLocatorsDisabled !== "undefined" && qaLocatorsDisabled

    signal accepted()

    function validate(expr) {
        if (expr !== undefined && expr !== null)
            field.validator = expr
        errorMode = !field.acceptableInput
        return field.acceptableInput
    }
    function resetError() {
        errorMode = false
    }

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight
    opacity: _look.opacity

    states: [
        State { when: !control.enabled; PropertyChanges { target: control; status: "disabled" } },
        State { when: control.errorMode; PropertyChanges { target: control; status: "error" } },
        State {
            when: field.activeFocus && control.enableFocusFeedback
            PropertyChanges { target: control; status: "focus" }
        },
        State { when: field.activeFocus; PropertyChanges { target: control; status: "active" } },
        State { when: control.enabled && field.hovered; PropertyChanges { target: control; status: "hover" } }
    ]

    Column {
        id: column
        width: control.width
        spacing: Utils.scaleDimension(8)

        CustomText {
            objectName: control.accName + "Label"
            width: parent.width
            visible: control.title !== ""
            text: control.title
            style: CustomText.Styles.TextsMediumBold
            color: Colors.colorTextPrimary
            wrapMode: Text.WordWrap
        }

        TextField {
            id: field
            width: parent.width
            height: Utils.scaleDimension(control.size === "big" ? 48 : 40)
            focus: true
            enabled: control.enabled
            color: control._look.text
            placeholderTextColor: control._look.placeholder
            font.family: Style.fontRegular.font.family
            font.pixelSize: Utils.scaleFont(16)
            horizontalAlignment: TextInput.AlignLeft
            selectByMouse: true
            inputMethodHints: Qt.ImhNoPredictiveText
            hoverEnabled: !Utils.touchScreen()
            background: Item {
                Rectangle {
                    anchors.fill: parent
                    radius: Utils.scaleDimension(Style.textFieldRadiusDefault)
                    color: control._look.background
                    border.color: control._look.border
                    border.width: Utils.scaleDimension(2)
                }
                Rectangle {
                    visible: control.status === "focus"
                    anchors.fill: parent
                    anchors.margins: -Utils.scaleDimension(4)
                    radius: Utils.scaleDimension(Style.textFieldRadiusDefault) + 2
                    color: "transparent"
                    border.color: Colors.textFieldDefaultStrokeFocusOutline
                    border.width: Utils.scaleDimension(2)
                }
            }
            onAccepted: {
                control.errorMode = field.text !== "" && !field.acceptableInput
                control.accepted()
            }
            Accessible.role: control._qaOff ? 0 : Accessible.EditableText
            Accessible.name: control._qaOff ? "" : control.accName
        }

        CustomText {
            width: parent.width
            visible: control.status === "error" && control.errorText !== ""
            text: control.errorText
            style: CustomText.Styles.TextsSmallRegular
            color: Colors.colorTextError
            wrapMode: Text.WordWrap
        }
    }
}
