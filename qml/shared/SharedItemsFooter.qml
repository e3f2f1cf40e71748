import QtQuick
import CustomComponents 1.0
import Screen 1.0
import ".."

CustomText {
    objectName: "txtSharedItemsRemoved"
    width: Math.min(implicitWidth, Utils.scaleDimension(Style.mainPanelTextMaximumWidth))
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.WordWrap
    text: Strings.sharedItemsDeletedWarningMessage
    style: CustomText.Styles.TextsSmallRegular
    color: Colors.colorTextSecondaryInverse
}
