import QtQuick
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."
import "../SessionValues.js" as Values

// The presenter view before the presenter's screen arrives.
Rectangle {
    id: inactive
    readonly property var presenter: Client?.connection?.meeting?.presenter
    color: Colors.colorSurfacePrimaryInverse

    Column {
        anchors.centerIn: parent
        spacing: Utils.scaleDimension(35)
        CustomImage {
            anchors.horizontalCenter: parent.horizontalCenter
            source: Assets.pausedPresenterGraphicImage
        }
        CustomText {
            objectName: "txtPresenterEmptyTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, Utils.scaleDimension(Style.mainPanelTitleMaximumWidth))
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: Strings.presenterEmptyTitle.arg(Values.presenterName(inactive.presenter, Strings.meetingPanelWhiteboardPresenter))
            style: CustomText.Styles.HeadingsMediumBold
            color: Colors.colorTextPrimaryInverse
        }
        CustomText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Strings.presenterEmptySubtitle
            style: CustomText.Styles.TextsMediumRegular
            color: Colors.colorTextSecondaryInverse
        }
    }
}
