import QtQuick
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."

// Shown while this client presents.
Item {
    id: panel
    anchors.fill: parent

    readonly property var connection: Client?.connection
    readonly property var localSession: connection ? connection.session : null
    readonly property bool isGridViewEnabled: !!localSession && !!localSession.splitView
    readonly property bool approved: {
        const flags = Client?.featureFlagsManager
        let previewFlag = false
        try { previewFlag = !!flags && flags.isEnabled("PREVIEW_SCREEN") } catch (e) { previewFlag = false }
        const moderatorMode = !!connection?.limitations?.moderatorMode
        return !previewFlag || !moderatorMode || (!!localSession && (!!localSession.isScreenApproved
                   || localSession.teacherStatus === Session.TeacherStatusActive))
    }

    MeetingPanelHeader {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        presenterMode: true
        gridViewMode: panel.isGridViewEnabled
    }

    Column {
        anchors.centerIn: parent
        spacing: Utils.scaleDimension(24)
        CustomImage {
            anchors.horizontalCenter: parent.horizontalCenter
            source: Assets.meetingPanelPresentingScreenImage
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Utils.scaleDimension(12)
            Image {
                objectName: "presentingSpinner"
                anchors.verticalCenter: parent.verticalCenter
                visible: panel.approved
                source: ComponentAssets.icSpinnerPrimary
                width: Utils.scaleDimension(24)
                height: width
                sourceSize.width: width
                sourceSize.height: height
                RotationAnimator on rotation {
                    from: 0; to: 360; duration: 500; loops: Animation.Infinite
                    running: panel.approved && panel.visible
                }
            }
            CustomText {
                objectName: "txtPresentingTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: panel.approved ? Strings.presentingScreenTitle : Strings.awaitingApprovalTitle
                style: CustomText.Styles.HeadingsMediumBold
                color: Colors.colorTextPrimaryInverse
            }
        }
        CustomText {
            objectName: "txtPresentingMessage"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, Utils.scaleDimension(Style.sharingScreenTextMaximumWidth))
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: !panel.approved ? Strings.awaitingApprovalDescription
                                  : panel.isGridViewEnabled ? Strings.presentingGridScreenMessage : Strings.presentingScreenMessage
            style: CustomText.Styles.TextsMediumRegular
            color: Colors.colorTextSecondaryInverse
        }
    }
}
