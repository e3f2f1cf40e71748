import QtQuick
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."

// A video shared by someone else is played on the room display.
Item {
    id: view
    readonly property var activeMedia: Client?.connection?.meeting?.activeMedia

    MeetingPanelHeader {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
    }
    Column {
        anchors.centerIn: parent
        spacing: Utils.scaleDimension(35)
        CustomImage {
            anchors.horizontalCenter: parent.horizontalCenter
            source: Assets.meetingPanelPresentingVideoImage
        }
        CustomText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Strings.meetingPanelBeingPresentingVideoTitle
            style: CustomText.Styles.HeadingsMediumBold
            color: Colors.colorTextPrimaryInverse
        }
        CustomText {
            objectName: "txtPresentingVideoName"
            anchors.horizontalCenter: parent.horizontalCenter
            text: view.activeMedia ? view.activeMedia.name : ""
            style: CustomText.Styles.TextsMediumBold
            color: Colors.colorTextPrimaryInverse
        }
        CustomText {
            objectName: "txtPresentingVideoInfo"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, Utils.scaleDimension(Style.mainPanelTextMaximumWidth))
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: Strings.meetingPanelBeingPresentingVideoInfo
            style: CustomText.Styles.TextsMediumRegular
            color: Colors.colorTextSecondaryInverse
        }
    }
}
