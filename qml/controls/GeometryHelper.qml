import QtQuick
import Screen 1.0
import ".."

// Outlines its parent while layout helpers are switched on.
Rectangle {
    anchors.fill: parent
    visible: States.helpers
    color: "transparent"
    border.width: Utils.scaleDimension(1)
    border.color: Qt.rgba(Math.random(), Math.random(), Math.random(), 1)
}
