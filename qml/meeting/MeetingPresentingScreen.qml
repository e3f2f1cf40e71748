import QtQuick
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."

// Someone else presents and this receiver does not let participants view the active display.
Item {
    id: screen
    readonly property var presenter: Client?.connection?.meeting?.presenter

    MeetingPanelHeader {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        presenterMode: true
    }
    Column {
        anchors.centerIn: parent
        spacing: Utils.scaleDimension(35)
        CustomImage {
            anchors.horizontalCenter: parent.horizontalCenter
            source: Assets.meetingPanelPresentingScreenImage
        }
        CustomText {
            objectName: "txtBeingPresentedTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Strings.meetingPanelBeingPresentingScreenTitle
            style: CustomText.Styles.HeadingsMediumBold
            color: Colors.colorTextPrimaryInverse
        }
        CustomText {
            objectName: "txtBeingPresentedInfo"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, Utils.scaleDimension(Style.mainPanelTextMaximumWidth))
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: Strings.meetingPanelBeingPresentingScreenInfo.arg(screen.presenter ? screen.presenter.name : "")
            style: CustomText.Styles.TextsMediumRegular
            color: Colors.colorTextSecondaryInverse
        }
    }
}
