import QtQuick
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."

// A shared link is shown on the room display.
Item {
    MeetingPanelHeader {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
    }
    Column {
        anchors.centerIn: parent
        spacing: Utils.scaleDimension(35)
        CustomImage {
            objectName: "imgLinkPresenting"
            anchors.horizontalCenter: parent.horizontalCenter
            source: Assets.meetingPanelPresentingLinkImage
        }
        CustomText {
            objectName: "txtLinkPresentingTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Strings.meetingPanelBeingPresentingLinkTitle
            style: CustomText.Styles.HeadingsMediumBold
            color: Colors.colorTextPrimaryInverse
        }
        CustomText {
            objectName: "txtLinkPresentingSubtitle"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, Utils.scaleDimension(Style.mainPanelTextMaximumWidth))
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: Strings.meetingPanelBeingPresentingLinkInfo
            style: CustomText.Styles.TextsMediumRegular
            color: Colors.colorTextSecondaryInverse
        }
    }
}
