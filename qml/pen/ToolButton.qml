import QtQuick
import CustomComponents 1.0
import Screen 1.0

CustomSidebarItem {
    implicitWidth: Utils.scaleDimension(Style.toolButtonWidth)
    implicitHeight: Utils.scaleDimension(Style.toolButtonHeight)
    showBar: false
    hoverEnabled: false
}
