import QtQuick
import Halcyon 1.0
import Screen 1.0
import ".."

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
        // The navigation column, hidden on the start screen: built when first shown or once a
        // meeting is being joined, and kept from then on.
        Loader {
            id: left
            objectName: "leftPanel"
            property bool built: false
            readonly property var connection: Client?.connection
            height: parent.height
            visible: !States.hideMenu
            active: visible || built
                    || (!!connection && connection.status !== Connection.Idle && connection.status !== Connection.Closed)
            onLoaded: built = true
            source: Qt.resolvedUrl("LeftPanel.qml")
        }
        MainPanel {
            objectName: "mainPanel"
            width: parent.width - (left.visible ? left.width : 0)
            height: parent.height
        }
    }
}
