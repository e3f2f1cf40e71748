import QtQuick
import CustomComponents 1.0
import Screen 1.0

Rectangle {
    color: Colors.dividerSurfaceInverse
    width: Utils.scaleDimension(Style.separatorSize)
    height: Utils.scaleDimension(Style.verticalSeparatorHeight)
}
