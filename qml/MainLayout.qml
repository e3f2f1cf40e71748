import QtQuick
import Screen 1.0
import "."

Item {
    id: layout
    property rect margins: Qt.rect(0, 0, 0, 0)
    Component.onCompleted: margins = Utils.platformSafeMargins()

    Row {
        anchors.fill: parent
        anchors.leftMargin: Utils.scaleDimension(layout.margins.x)
        anchors.topMargin: Utils.scaleDimension(layout.margins.y)
        anchors.rightMargin: Utils.scaleDimension(layout.margins.width)
        anchors.bottomMargin: Utils.scaleDimension(layout.margins.height)
        spacing: 0
        LeftPanel {
            id: left
            objectName: "leftPanel"
            height: parent.height
            visible: !States.hideMenu
        }
        MainPanel {
            objectName: "mainPanel"
            width: parent.width - (left.visible ? left.width : 0)
            height: parent.height
        }
    }
}
