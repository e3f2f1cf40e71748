import QtQuick
import QtQuick.Window
import CustomComponents 1.0
import Screen 1.0
import "."

// The small menu button at the top of the screen that shows or hides the toolbar.
Window {
    id: window
    property var toolbarWindow: null

    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    visible: false
    color: "transparent"
    width: button.implicitWidth
    height: button.implicitHeight
    x: Screen.virtualX + (Screen.width - width) / 2
    y: Screen.virtualY + (toolbarWindow && toolbarWindow.visible ? toolbarWindow.height : 0)

    HorizontalMenuButton {
        id: button
        objectName: "btnShareScreenMenu"
        anchors.fill: parent
        onClicked: {
            if (!window.toolbarWindow)
                return
            if (window.toolbarWindow.visible)
                window.toolbarWindow.close()
            else
                window.toolbarWindow.show()
        }
    }
}
