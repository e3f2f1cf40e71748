import QtQuick
import CustomComponents 1.0
import Screen 1.0
import ".."

// A tab, or the whole panel, with nothing to show.
Item {
    id: empty
    property string title
    property string subtitle
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Utils.scaleDimension(16)
        CustomImage {
            anchors.horizontalCenter: parent.horizontalCenter
            source: Assets.sharedItemsPanelNoSharedItemsImage
        }
        CustomText {
            objectName: "txtNoSharedItemsTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: empty.title
            style: CustomText.Styles.HeadingsSmallBold
            color: Colors.colorTextPrimaryInverse
        }
        CustomText {
            objectName: "txtNoSharedItemsSubtitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: empty.subtitle
            style: CustomText.Styles.TextsMediumRegular
            color: Colors.colorTextSecondaryInverse
        }
    }
    SharedItemsFooter {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Utils.scaleDimension(74)
    }
}
