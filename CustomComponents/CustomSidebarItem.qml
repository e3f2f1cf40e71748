import QtQuick
import QtQuick.Controls.Basic
import Screen 1.0

// An item of the navigation column: an icon above a short text, with a bar while active.
Button {
    id: control

    property url defaultImage
    property url activeImage: defaultImage
    property bool active: false
    property bool pressedState: true
    property bool showBar: true
    property bool disabledClickable: false
    property string type: "item"
    property string status: "default"
    readonly property var _look: CustomSidebarItemStyle.style[type][status]
    property color textColor: _look.text
    property string accName: objectName !== "" ? objectName : (parent ? parent.objectName : "")
    readonly property bool _qaOff: typeof qaLocatorsDisabled !== "undefined" && qaLocatorsDisabled

    padding: 0
    implicitWidth: Utils.scaleDimension(100)
    implicitHeight: Utils.scaleDimension(88)
    hoverEnabled: !Utils.touchScreen()
    opacity: status === "disabled" ? 0.5 : 1

    states: [
        State { when: control.hovered && !control.active; PropertyChanges { target: control; status: "hover" } },
        State { when: control.pressed && control.pressedState; PropertyChanges { target: control; status: "pressed" } },
        State { when: control.active; PropertyChanges { target: control; status: "active" } },
        State { when: !control.enabled; PropertyChanges { target: control; status: "disabled" } },
        State { when: control.disabledClickable; PropertyChanges { target: control; status: "disabled" } }
    ]

    background: Rectangle {
        color: control._look.background
        Rectangle {
            visible: control.active && control.showBar
            width: Utils.scaleDimension(4)
            height: parent.height
            color: control._look.bar
            Accessible.role: control._qaOff ? 0 : Accessible.Indicator
            Accessible.name: control._qaOff ? "" : control.accName + "ActiveBorder"
        }
        Rectangle {
            anchors.fill: parent
            visible: control.activeFocus && CustomKeyNavigation.isActive
            color: "transparent"
            border.color: Colors.sidebarBgItemStrokeFocusOutline
            border.width: Utils.scaleDimension(2)
        }
    }

    contentItem: Item {
        Column {
            anchors.centerIn: parent
            spacing: Utils.scaleDimension(4)
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Utils.scaleDimension(24)
                height: Utils.scaleDimension(24)
                sourceSize.width: width
                sourceSize.height: height
                source: control.active ? control.activeImage : control.defaultImage
            }
            CustomText {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, control.width - Utils.scaleDimension(10))
                text: control.text
                style: control._look.textStyle
                color: control.textColor
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
    }

    Keys.onPressed: function (event) {
        if (!CustomKeyNavigation.isActive) {
            CustomKeyNavigation.activate()
            if (!CustomKeyNavigation.isActive)
                return
        }
        if (CustomKeyNavigation.isConfirmationKey(event.key)) {
            control.clicked()
            event.accepted = true
        }
    }

    Accessible.role: _qaOff ? 0 : Accessible.Button
    Accessible.name: _qaOff ? "" : accName + (typeof qaToken !== "undefined" ? qaToken : "|") + text
}
