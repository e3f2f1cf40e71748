import QtQuick
import CustomComponents 1.0
import Screen 1.0
import ".."

// One colour of the pen panels.
IconButton {
    iconWidth: Utils.scaleDimension(Style.penColorButtonWidth)
    overlayVisible: false
    Accessible.role: Accessible.Button
}
