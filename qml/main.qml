import QtQuick
import QtQuick.Window

Window {
    id: root
    width: 1280
    height: 800
    visible: true
    title: Qt.application.name
    color: "#1d2330"

    Text {
        anchors.centerIn: parent
        text: Qt.application.name + " " + Qt.application.version
        color: "white"
        font.pixelSize: 28
    }
}
