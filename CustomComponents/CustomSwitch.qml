import QtQuick
import QtQuick.Controls.Basic
import Screen 1.0

Switch {
    id: control
    property string status: "default"
    readonly property var _look: CustomSwitchStyle.style[checked ? "on" : "off"][status]

    padding: 0
    implicitWidth: Utils.scaleDimension(Style.toggleWidth)
    implicitHeight: Utils.scaleDimension(Style.toggleHeight)
    opacity: _look.opacity
    states: [
        State { when: !control.enabled; PropertyChanges { target: control; status: "disabled" } },
        State {
            when: control.activeFocus && CustomKeyNavigation.isActive
            PropertyChanges { target: control; status: "focus" }
        }
    ]
    indicator: Rectangle {
        width: control.width
        height: control.height
        radius: height / 2
        color: control._look.track
        border.color: control._look.border
        Rectangle {
            readonly property real inset: Utils.scaleDimension(Style.togglePadding) / 2
            width: parent.height - 2 * inset
            height: width
            radius: width / 2
            y: inset
            x: control.checked ? parent.width - width - inset : inset
            color: control._look.handle
        }
    }
    contentItem: Item {}
    Keys.onPressed: function (event) {
        if (!CustomKeyNavigation.isActive)
            CustomKeyNavigation.activate()
        if (CustomKeyNavigation.isConfirmationKey(event.key)) {
            control.toggle()
            control.toggled()
            event.accepted = true
        }
    }
}
