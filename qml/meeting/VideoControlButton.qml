import QtQuick
import CustomComponents 1.0
import Screen 1.0
import ".."

IconButton {
    iconWidth: Utils.scaleDimension(Style.videoControlButtonWidth)
    overlayVisible: false
}
