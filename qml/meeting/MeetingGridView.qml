import QtQuick
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."

// This client's view while the display shows the grid.
Item {
    id: grid

    readonly property var connection: Client?.connection
    readonly property var localSession: connection ? connection.session : null
    readonly property bool inGridView: !!localSession && !!localSession.splitView
    readonly property bool screenEnabled: !!localSession && localSession.screenEnabled
    readonly property bool approved: {
        const flags = Client?.featureFlagsManager
        let previewFlag = false
        try { previewFlag = !!flags && flags.isEnabled("PREVIEW_SCREEN") } catch (e) { previewFlag = false }
        return !previewFlag || (!!localSession && (!!localSession.isScreenApproved
                                                   || localSession.teacherStatus === Session.TeacherStatusActive))
    }

    MeetingPanelHeader {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        visible: grid.inGridView
        gridViewMode: true
    }

    Column {
        anchors.centerIn: parent
        spacing: Utils.scaleDimension(35)
        CustomImage {
            anchors.horizontalCenter: parent.horizontalCenter
            source: Assets.gridViewImage
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Utils.scaleDimension(8)
            CustomText {
                objectName: "txtGridTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                text: !grid.inGridView ? Strings.splitViewScreenIdleTitle
                    : !grid.approved ? Strings.awaitingApprovalTitle
                    : grid.screenEnabled ? Strings.splitViewScreenSharingTitle : Strings.splitViewScreenSharingPausedTitle
                style: CustomText.Styles.HeadingsMediumBold
                color: Colors.colorTextPrimaryInverse
            }
            CustomText {
                objectName: "txtGridSubtitle"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, Utils.scaleDimension(Style.mainPanelTextMaximumWidth))
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: !grid.inGridView ? Strings.splitViewScreenIdleSubtitle
                    : !grid.approved ? Strings.awaitingApprovalDescription
                    : grid.screenEnabled ? Strings.splitViewScreenSharingSubtitle : Strings.splitViewScreenSharingPausedSubtitle
                style: CustomText.Styles.TextsMediumRegular
                color: Colors.colorTextSecondaryInverse
            }
        }
        CustomButton {
            objectName: "btnGridInvite"
            anchors.horizontalCenter: parent.horizontalCenter
            type: "secondary"
            text: Strings.meetingPanelInviteBtnText
            visible: States.activeTeacher && !grid.screenEnabled
            onClicked: States.activeView = States.attendeesView
        }
    }
}
