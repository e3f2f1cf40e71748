import QtQuick
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."
import "../SessionValues.js" as Values

// The meeting panel while nobody presents.
Item {
    id: idle

    readonly property var connection: Client?.connection
    readonly property var meeting: connection ? connection.meeting : null
    readonly property var limitations: connection ? connection.limitations : null
    readonly property bool isGridViewEnabled: !!meeting && meeting.status === Meeting.MeetingSplitView
    readonly property bool lobbyMode: !!limitations && limitations.lobbyMode
    readonly property bool moderatorMode: !!limitations && limitations.moderatorMode
    readonly property bool reconnecting: !!connection && connection.reconnecting
    readonly property bool _qaOff: typeof qaLocatorsDisabled !== "undefined" && qaLocatorsDisabled
    readonly property string _qaToken: typeof qaToken !== "undefined" ? qaToken : "|"

    readonly property string titleText: {
        if (lobbyMode)
            return States.activeTeacher ? Strings.meetingPanelNoPresentingText : Strings.lobbyMeetingPanelNoPresentingText
        if (isGridViewEnabled)
            return Strings.gridViewSessionTitle
        return Strings.meetingPanelNoPresentingText
    }
    readonly property string bodyText: {
        if (isGridViewEnabled)
            return Strings.gridViewSessionSubtitle
        if (lobbyMode)
            return States.activeTeacher ? Strings.meetingPanelTeacherLoggedText : Strings.lobbyMeetingPanelLobbyModeEnabledText
        if (moderatorMode && !States.activeTeacher)
            return Strings.meetingPanelModeratorModeEnabledText
        if (States.activeTeacher)
            return States.remoteControlCapable ? Strings.meetingPanelRemoteControlAllowedText : Strings.meetingPanelTeacherLoggedText
        return Strings.meetingPanelFirstPresentingText
    }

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
            source: Assets.meetingPanelNoPresenterImage
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Utils.scaleDimension(8)
            CustomText {
                objectName: "txtNoOnePresentingTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, Utils.scaleDimension(Style.mainPanelTitleMaximumWidth))
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: idle.titleText
                style: CustomText.Styles.HeadingsMediumBold
                color: Colors.colorTextPrimaryInverse
                Accessible.name: idle._qaOff ? "" : "txtNoOnePresentingTitle" + idle._qaToken + text
            }
            CustomText {
                objectName: "txtNoOnePresentingText"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, Utils.scaleDimension(Style.mainPanelTextMaximumWidth))
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: idle.bodyText
                style: CustomText.Styles.TextsMediumRegular
                color: Colors.colorTextSecondaryInverse
                Accessible.name: idle._qaOff ? "" : "txtNoOnePresentingText" + idle._qaToken + text
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Utils.scaleDimension(16)
            CustomButton {
                objectName: "btnIdleShareScreen"
                type: "primary"
                text: Strings.meetingPanelShareSreenBtnText
                visible: !idle.isGridViewEnabled && (!idle.moderatorMode || States.activeTeacher)
                enabled: !idle.meeting || !idle.meeting.adChangeStatus || idle.meeting.adChangeStatus === MeetingADController.ADChangeIdle
                onClicked: {
                    if (idle.reconnecting)
                        return
                    Values.requestShareScreen(Client, Strings, mainWindow.dialog("mainModalDialog"),
                                              mainWindow.dialog("sourceSelectionDialog"), true)
                }
            }
            CustomButton {
                objectName: "btnIdleInvite"
                type: "secondary"
                text: Strings.meetingPanelInviteBtnText
                visible: !idle.isGridViewEnabled && States.activeTeacher && !States.remoteControlCapable
                onClicked: States.activeView = States.attendeesView
            }
            CustomButton {
                objectName: "btnIdleRemoteControl"
                type: "secondary"
                text: Strings.meetingPanelRemoteControlBtnText
                visible: States.remoteControlCapable && !idle.isGridViewEnabled
                onClicked: {
                    if (idle.reconnecting)
                        return
                    States.activeView = States.sessionView
                    const controller = idle.connection.remoteControlController
                    if (controller)
                        controller.begin()
                }
            }
        }
    }
}
