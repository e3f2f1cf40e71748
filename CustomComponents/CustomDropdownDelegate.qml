import QtQuick
import QtQuick.Controls.Basic
import Screen 1.0

ItemDelegate {
    id: control
    property string mode: "default"
    property bool current: false
    property bool first: index === 0
    property string status: "default"
    readonly property var _look: CustomDropdownStyle.stylesDelegate[mode][status]

    states: [
        State { when: !control.enabled; PropertyChanges { target: control; status: "disabled" } },
        State {
            when: control.activeFocus && CustomKeyNavigation.isActive
            PropertyChanges { target: control; status: "focus" }
        },
        State { when: control.current; PropertyChanges { target: control; status: "active" } },
        State { when: control.pressed; PropertyChanges { target: control; status: "pressed" } },
        State { when: control.hovered; PropertyChanges { target: control; status: "hover" } }
    ]
    opacity: _look.opacity
    background: Rectangle {
        color: control._look.background
        border.color: control._look.border
        Rectangle {
            visible: !control.first
            width: parent.width
            height: 1
            color: Colors.colorTextSecondary
        }
    }
    contentItem: Row {
        spacing: Utils.scaleDimension(8)
        Image {
            visible: control.current
            source: ComponentAssets.icCheckSuccess
            width: Utils.scaleDimension(24)
            height: width
            sourceSize.width: width
            anchors.verticalCenter: parent.verticalCenter
        }
        CustomText {
            text: qsTranslate("Strings", control.text)
            style: CustomText.Styles.TextsLargeRegular
            color: control._look.text
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    Keys.onPressed: function (event) {
        if (!CustomKeyNavigation.isActive)
            CustomKeyNavigation.activate()
        if (CustomKeyNavigation.isConfirmationKey(event.key)) {
            control.clicked()
            event.accepted = true
        }
    }
}
