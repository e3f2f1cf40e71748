import QtQuick
import QtQuick.Controls.Basic
import Screen 1.0

// A titled dropdown: the section title on the left, the current row's text on the right.
ComboBox {
    id: control
    property string title
    property string status: "default"
    property string delegateMode: "default"
    property Item keyDownTarget
    property Item keyUpTarget
    readonly property var _look: CustomDropdownStyle.styles[status]

    implicitWidth: Utils.scaleDimension(240)
    implicitHeight: Utils.scaleDimension(60)
    padding: Utils.scaleDimension(16)
    textRole: "text"
    valueRole: "value"
    opacity: _look.opacity
    KeyNavigation.down: keyDownTarget
    KeyNavigation.up: keyUpTarget

    states: [
        State { when: !control.enabled; PropertyChanges { target: control; status: "disabled" } },
        State { when: control.popup.visible; PropertyChanges { target: control; status: "active" } },
        State { when: control.pressed; PropertyChanges { target: control; status: "pressed" } },
        State {
            when: control.activeFocus && CustomKeyNavigation.isActive
            PropertyChanges { target: control; status: "focus" }
        },
        State { when: control.hovered; PropertyChanges { target: control; status: "hover" } }
    ]

    background: Rectangle {
        radius: Utils.scaleDimension(Style.dropdownRadiusDefault)
        color: control._look.background
        border.color: control._look.border
        border.width: 2
    }
    contentItem: Item {
        // The title takes what the current row's text leaves of the line: the two never overlap.
        CustomText {
            objectName: "dropdownTitle"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, Math.min(implicitWidth, parent.width - value.implicitWidth - Utils.scaleDimension(12)))
            elide: Text.ElideRight
            text: control.title
            style: CustomText.Styles.TextsLargeBold
            color: control._look.text
        }
        Text {
            id: value
            objectName: "dropdownValue"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: qsTranslate("Strings", control.displayText)
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignRight
            font.family: Style.fontRegular.font.family
            font.pixelSize: Utils.scaleFont(16)
            color: control._look.text
        }
    }
    indicator: Item {}
    delegate: CustomDropdownDelegate {
        width: control.width
        mode: control.delegateMode
        // The box's own reading of the row: a list of objects has no roles to read.
        text: control.textAt(index)
        current: control.currentIndex === index
    }
    Keys.onPressed: function (event) {
        if (!CustomKeyNavigation.isActive) {
            CustomKeyNavigation.activate()
            if (!CustomKeyNavigation.isActive)
                return
        }
        if (CustomKeyNavigation.isConfirmationKey(event.key)) {
            control.popup.open()
            event.accepted = true
        }
    }
}
