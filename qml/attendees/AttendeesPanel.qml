import QtQuick
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."
import "../SessionValues.js" as Values

// The moderator's participants panel: who is in the meeting, invitations, the grid view.
Item {
    id: panel
    anchors.fill: parent

    readonly property var connection: Client?.connection
    readonly property var meeting: connection ? connection.meeting : null
    readonly property var limitations: connection ? connection.limitations : null
    readonly property var localSession: connection ? connection.session : null
    readonly property bool reconnecting: !!connection && connection.reconnecting
    readonly property bool isLocalSessionPresenter: !!meeting && !!meeting.presenter && !!localSession
                                                    && meeting.presenter.uid === localSession.uid
    readonly property bool isGridViewEnabled: !!meeting && meeting.status === Meeting.MeetingSplitView
    readonly property bool teacherNotice: !!localSession && localSession.teacherStatus !== Session.TeacherStatusActive
    readonly property bool remoteControlActive: States.remoteControlCapable && States.remoteControlControlling
    property int _revision: 0
    readonly property int attendeeCount: _count(meeting ? meeting.attendees : null, _revision)
    readonly property int gridCount: _count(meeting ? meeting.gridAttendees : null, _revision)

    function _count(model, revision) {
        if (!model)
            return 0
        return model.count !== undefined ? model.count : model.rowCount()
    }

    function _openGridView() {
        if (reconnecting)
            return
        if (remoteControlActive) {
            mainWindow.dialog("mainModalDialog").showDialog(Strings.stopRemoteControlDialogTitle,
                                                            Strings.stopRemoteControlDialogMessageLine1 + "\n\n" + Strings.stopRemoteControlDialogMessageLine2,
                                                            false,
                                                            [Strings.stopRemoteControlDialogStopButton, Strings.stopRemoteControlDialogCancelButton],
                                                            [function () {
                                                                const controller = Client.connection.remoteControlController
                                                                if (controller)
                                                                    controller.end()
                                                                Client.connection.openGridView()
                                                                States.activeView = States.attendeesView
                                                            }])
            return
        }
        connection.openGridView()
    }

    function _exitGridView() {
        if (reconnecting)
            return
        if (gridCount === 0) {
            connection.closeGridView()
            return
        }
        mainWindow.dialog("mainModalDialog").showDialog(Strings.exitGridViewTitle, Strings.exitGridViewSubtitle, false,
                                                        [Strings.exitGridViewConirmButton, Strings.remoteControlLoadingCancel],
                                                        [function () { Client.connection.closeGridView() }])
    }

    Repeater {
        model: [panel.meeting ? panel.meeting.attendees : null, panel.meeting ? panel.meeting.gridAttendees : null]
        Item {
            Connections {
                target: modelData
                ignoreUnknownSignals: true
                function onRowsInserted() { ++panel._revision }
                function onRowsRemoved() { ++panel._revision }
                function onModelReset() { ++panel._revision }
                function onCountChanged() { ++panel._revision }
            }
        }
    }

    Column {
        anchors.fill: parent
        anchors.leftMargin: Utils.scaleDimension(40)
        anchors.rightMargin: Utils.scaleDimension(40)
        anchors.topMargin: Utils.scaleDimension(40)
        anchors.bottomMargin: Utils.scaleDimension(88)
        spacing: Utils.scaleDimension(Style.sizes.size9)

        Item {
            anchors.left: parent.left
            width: parent.width
            height: Math.max(titles.height, headerButtons.height)

            Column {
                id: titles
                anchors.left: parent.left
                spacing: Utils.scaleDimension(Style.sizes.size5)
                width: parent.width - headerButtons.width - Utils.scaleDimension(Style.regularMargin)
                Row {
                    anchors.left: parent.left
                    spacing: Utils.scaleDimension(Style.sizes.size5)
                    CustomText {
                        id: attendeesTitle
                        objectName: "txtAttendeesTitle"
                        text: panel.isGridViewEnabled ? Strings.attendeesPanelGridViewTitle : Strings.attendeesPanelTitle
                        style: CustomText.Styles.HeadingsMediumBold
                        color: Colors.colorTextPrimaryInverse
                    }
                    CustomText {
                        objectName: "txtAttendeesCount"
                        anchors.baseline: attendeesTitle.baseline
                        text: {
                            if (panel.isGridViewEnabled || !States.activeTeacher)
                                return ""
                            if (panel.limitations && panel.limitations.lobbyMode)
                                return "(" + panel.attendeeCount + ")"
                            return "(" + panel.attendeeCount + "/" + (panel.limitations ? panel.limitations.maxUsers : 0) + ")"
                        }
                        style: CustomText.Styles.HeadingsMediumRegular
                        color: Colors.colorTextSecondaryInverse
                    }
                }
                CustomText {
                    anchors.left: parent.left
                    objectName: "txtAttendeesSubtitle"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: panel.isGridViewEnabled
                          ? Strings.attendeesPanelGridViewSubtitle.arg(panel.limitations ? panel.limitations.maxGridUsers : 0)
                          : Strings.attendeesPanelSubtitle
                    style: CustomText.Styles.TextsMediumRegular
                    color: Colors.colorTextSecondaryInverse
                }
            }

            Row {
                id: headerButtons
                anchors.right: parent.right
                spacing: Utils.scaleDimension(Style.sizes.size5)
                CustomButton {
                    objectName: "btnAttendeesRemoteControl"
                    type: "secondary"
                    text: Strings.meetingPanelRemoteControlBtnText
                    visible: !panel.isGridViewEnabled && States.remoteControlCapable && !States.remoteControlControlling
                    onClicked: {
                        if (panel.reconnecting)
                            return
                        const controller = panel.connection.remoteControlController
                        if (controller) {
                            States.activeView = States.sessionView
                            controller.begin()
                        }
                    }
                }
                CustomButton {
                    objectName: "btnAttendeesShareScreen"
                    type: "primary"
                    text: Strings.meetingPanelShareSreenBtnText
                    visible: States.activeTeacher && !panel.isLocalSessionPresenter && !panel.isGridViewEnabled
                    onClicked: {
                        if (panel.reconnecting)
                            return
                        Values.requestShareScreen(Client, Strings, mainWindow.dialog("mainModalDialog"),
                                                  mainWindow.dialog("sourceSelectionDialog"), false)
                    }
                }
                CustomButton {
                    objectName: "btnAttendeesExitGridView"
                    buttonAction: "destructive"
                    type: "primary"
                    text: Strings.attendeesPanelExitGridView
                    visible: panel.isGridViewEnabled && States.activeTeacher
                    onClicked: panel._exitGridView()
                }
                CustomButton {
                    objectName: "btnAttendeesStopPresenting"
                    buttonAction: "destructive"
                    type: "primary"
                    text: Strings.meetingPanelStopPresentingBtnText
                    visible: panel.isLocalSessionPresenter && !panel.isGridViewEnabled
                    onClicked: {
                        if (panel.reconnecting)
                            return
                        panel.connection.stopPresent()
                    }
                }
            }
        }

        Column {
            anchors.left: parent.left
            objectName: "attendeesStandard"
            visible: !panel.isGridViewEnabled && !panel.teacherNotice
            spacing: Utils.scaleDimension(Style.sizes.size9)
            AttendeesList {
                id: standardList
                anchors.left: parent.left
                objectName: "attendeesList"
                sessionsModel: panel.meeting ? panel.meeting.attendees : null
            }
            GridViewControl {
                anchors.left: parent.left
                objectName: "gridViewControl"
                width: standardList.width
                onClicked: panel._openGridView()
            }
        }

        Row {
            anchors.left: parent.left
            objectName: "attendeesGrid"
            visible: panel.isGridViewEnabled && !panel.teacherNotice
            spacing: Utils.scaleDimension(Style.sizes.size9)
            AttendeesList {
                objectName: "outsideGridList"
                sessionsModel: panel.meeting ? panel.meeting.outsideGridAttendees : null
                isOutsideGridList: true
            }
            CustomImage {
                anchors.verticalCenter: parent.verticalCenter
                source: Assets.rightChevronLight
                mirrorForRightToLeft: true
            }
            AttendeesList {
                objectName: "gridList"
                sessionsModel: panel.meeting ? panel.meeting.gridAttendees : null
                isGridList: true
            }
        }

        Column {
            anchors.left: parent.left
            objectName: "teacherNotice"
            visible: panel.teacherNotice
            width: parent.width
            spacing: Utils.scaleDimension(Style.sizes.size9)
            CustomImage {
                anchors.horizontalCenter: parent.horizontalCenter
                source: Assets.confirmConnectionGraphic
            }
            CustomText {
                objectName: "txtTeacherNoticeTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, Utils.scaleDimension(510))
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: panel.localSession && panel.localSession.teacherStatus === Session.TeacherStatusWaitingConfirmation
                      ? Strings.attendeesPanelConfirmConnectionTitle : Strings.attendeesPanelTeacherInactiveTitle
                style: CustomText.Styles.HeadingsSmallBold
                color: Colors.colorTextPrimaryInverse
            }
            CustomText {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, Utils.scaleDimension(510))
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: panel.localSession && panel.localSession.teacherStatus === Session.TeacherStatusWaitingConfirmation
                      ? Strings.attendeesPanelConfirmConnectionText : Strings.attendeesPanelTeacherInactiveText
                style: CustomText.Styles.TextsMediumRegular
                color: Colors.colorTextSecondaryInverse
            }
        }
    }

    CustomText {
        objectName: "txtAttendeesFooter"
        anchors.left: parent.left
        anchors.leftMargin: Utils.scaleDimension(40)
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Utils.scaleDimension(40)
        visible: States.activeTeacher && !panel.isGridViewEnabled
        text: Strings.attendeesPanelFooter
        style: CustomText.Styles.TextsSmallRegular
        color: Colors.colorTextSecondaryInverse
    }
}
