import QtQuick
import QtQuick.Controls.Basic
import Screen 1.0

Item {
    id: control
    property alias enabled: box.enabled
    property alias checked: box.checked
    readonly property alias hovered: box.hovered
    readonly property alias focused: box.activeFocus
    property color bgColorDefault: Colors.transparent
    property string accName: objectName !== "" ? objectName : (parent ? parent.objectName : "")
    readonly property bool _qaOff: typeof qaLocatorsDisabled !== "undefined" && qaLocatorsDisabled
    signal toggled()

    implicitWidth: Utils.scaleDimension(24)
    implicitHeight: Utils.scaleDimension(24)

    Rectangle {
        anchors.centerIn: parent
        visible: box.activeFocus && CustomKeyNavigation.isActive
        width: Utils.scaleDimension(32)
        height: Utils.scaleDimension(32)
        radius: 12
        color: "transparent"
        border.color: Colors.colorStrokeFocusOutline
        border.width: 2
    }

    CheckBox {
        id: box
        anchors.fill: parent
        padding: 0
        opacity: enabled ? 1 : 0.5
        onToggled: control.toggled()
        indicator: Rectangle {
            anchors.fill: parent
            radius: Utils.scaleDimension(8)
            border.width: Utils.scaleDimension(2)
            color: box.checked ? Colors.colorSurfaceSuccess : control.bgColorDefault
            border.color: box.checked ? Colors.colorSurfaceSuccess : Colors.colorStrokeSecondary
            Image {
                anchors.centerIn: parent
                visible: box.checked
                source: ComponentAssets.icStrokeDefault
                sourceSize.width: parent.width * 0.7
                sourceSize.height: parent.height * 0.7
            }
        }
        contentItem: Item {}
        Accessible.role: control._qaOff ? 0 : Accessible.CheckBox
        Accessible.name: control._qaOff ? "" : control.accName
    }
}
