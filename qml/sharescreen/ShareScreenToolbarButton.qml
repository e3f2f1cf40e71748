import QtQuick
import CustomComponents 1.0
import Screen 1.0
import ".."

// A button of the share-screen toolbar: as wide as its caption, at least minWidth.
NavigationButton {
    id: control
    property int minWidth: Style.shareScreenToolbarButtonWidth

    TextMetrics {
        id: metrics
        font.family: Style.fontBold.font.family
        font.pixelSize: Utils.scaleFont(13)
        text: control.text
    }

    showBar: false
    implicitHeight: Utils.scaleDimension(Style.shareScreenToolbarButtonHeight)
    implicitWidth: Math.max(Utils.scaleDimension(minWidth), metrics.advanceWidth + textMargin)
}
