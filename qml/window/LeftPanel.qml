import QtQuick
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."

// The navigation column.
Rectangle {
    id: panel
    // As wide as its captions need: they do not shrink below their design size on small screens.
    width: Math.max(Utils.scaleDimension(100), Math.ceil(100 * Utils.scaleFont(12) / 12))
    color: Colors.dividerSurfaceInverse

    readonly property var localSession: Client?.connection?.session
    readonly property var meeting: Client?.connection?.meeting
    readonly property int meetingStatus: meeting ? meeting.status : Meeting.MeetingIdle
    readonly property bool somethingPresented: meetingStatus === Meeting.MeetingPresenting || meetingStatus === Meeting.MeetingWebBrowsing
                                              || meetingStatus === Meeting.MeetingVideoPlaying

    Column {
        anchors.fill: parent
        spacing: Utils.scaleDimension(1)

        CustomSidebarItem {
            id: sessionItem
            objectName: "LeftPanelSession"
            width: parent.width
            text: Strings.leftPanelMeetingBtnText
            active: States.state === States.meetingState || States.state === States.remoteControlState
            defaultImage: panel.somethingPresented ? Assets.iconShareActive : Assets.iconShareDefault
            activeImage: Assets.iconShareFocus
            textColor: panel.somethingPresented && !active ? Colors.colorIconSuccess : _look.text
            onClicked: {
                States.activeView = States.sessionView
                if (States.remoteControlCapable && States.remoteControlControlling)
                    States.state = States.remoteControlState
                else if (panel.localSession && panel.localSession.isAD && States.teacherLogged)
                    States.state = States.presenterState
                else
                    States.state = States.meetingState
            }
        }
        CustomSidebarItem {
            id: participantsItem
            objectName: "LeftPanelParticipants"
            width: parent.width
            hoverEnabled: false
            text: Strings.attendeesPanelTitle
            visible: !!panel.localSession && panel.localSession.teacherStatus !== Session.TeacherStatusNone
            active: States.state === States.attendeesState
            defaultImage: Assets.navBarAttendeesDefaultIcon
            activeImage: Assets.navBarAttendeesFocusIcon
            onClicked: States.activeView = States.attendeesView
        }
        Rectangle {
            id: filler
            width: parent.width
            height: parent.height - y - (sharedItems.visible ? sharedItems.height + parent.spacing : 0)
                    - exitItem.height - parent.spacing
            color: Colors.colorSurfaceElevated
            Loader {
                anchors.centerIn: parent
                source: Utils.existingComponent(Qt.resolvedUrl("../pen/ToolsArea.qml"))
                visible: {
                    const meeting = panel.meeting
                    if (!meeting || meeting.status !== Meeting.MeetingPresenting || States.state !== States.meetingState || meeting.previewSession)
                        return false
                    const presenter = meeting.presenter
                    const limits = Client?.connection?.limitations
                    return (!!limits && limits.activeDisplayAllow && !!presenter && presenter.screenEnabled)
                        || (!!presenter && presenter.type === Session.SessionTypeWhiteboard)
                }
            }
        }
        CustomSidebarItem {
            id: sharedItems
            objectName: "LeftPanelSharedItems"
            width: parent.width
            hoverEnabled: false
            text: Strings.leftPanelSharedItemsBtnText
            visible: !Client?.connection?.limitations?.lobbyMode
            active: States.state === States.sharedItemsState
            defaultImage: Assets.navBarSharedItemsDefaultIcon
            activeImage: Assets.navBarSharedItemsFocusIcon
            onClicked: States.activeView = States.sharedItemsView
        }
        CustomSidebarItem {
            id: exitItem
            objectName: "LeftPanelExit"
            width: parent.width
            hoverEnabled: false
            showBar: false
            text: Strings.leftPanelExitBtnText
            defaultImage: Assets.navBarExitDefaultIcon
            activeImage: Assets.navBarExitFocusIcon
            onClicked: {
                if (Client.connection.isCapturerActive()) {
                    mainWindow.dialog("stopSharingScreenDialog").showDialog("")
                    return
                }
                mainWindow.dialog("mainModalDialog").showDialog(Strings.leaveMeetingDialogTitle, Strings.leaveMeetingDialogMessage, false,
                                                                [Strings.leaveMeetingDialogConfirmBtn, Strings.leaveMeetingDialogCancelBtn],
                                                                [function () { Client.disconnectFromMeeting() }])
            }
        }
    }
}
