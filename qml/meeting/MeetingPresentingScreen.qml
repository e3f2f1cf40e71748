import QtQuick
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."
import "../SessionValues.js" as Values

// Someone else presents and this receiver does not let participants view the active display.
Item {
    id: screen
    readonly property var presenter: Client?.connection?.meeting?.presenter
    readonly property real textWidth: Utils.scaleDimension(Style.mainPanelTextMaximumWidth)

    // The presenter's name in the sentence below, elided to less than a line of it: the words
    // written on to the name (a possessive's "’s") keep to its line.
    TextMetrics {
        id: presenterName
        font: info.font
        elide: Text.ElideRight
        elideWidth: screen.textWidth * 3 / 4
        text: Values.shownName(screen.presenter ? screen.presenter.name : "")
    }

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
            id: info
            objectName: "txtBeingPresentedInfo"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, screen.textWidth)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            text: Strings.meetingPanelBeingPresentingScreenInfo.arg(presenterName.elidedText)
            style: CustomText.Styles.TextsMediumRegular
            color: Colors.colorTextSecondaryInverse
        }
    }
}
