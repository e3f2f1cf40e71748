import QtQuick
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."
import "../SessionValues.js" as Values

// One participant's row with the actions that apply to it.
Rectangle {
    id: row

    property string name
    property string uid
    property bool isInGrid: false
    property bool selfAddButton: false
    property bool isMaximized: false
    readonly property var connection: Client?.connection
    readonly property var meeting: connection ? connection.meeting : null
    readonly property bool localSession: !!connection && !!connection.session && uid === connection.session.uid
    readonly property bool reconnecting: !!connection && connection.reconnecting
    readonly property bool isPresenter: !!meeting && !!meeting.presenter && meeting.presenter.uid === uid
    readonly property bool stopVisible: isPresenter && !isInGrid

    width: Utils.scaleDimension(Style.desktopAttendeeListWidth)
    height: Utils.scaleDimension(Style.desktopAttendeeListUserHeight)
    radius: Utils.scaleDimension(Style.sizes.size5)
    color: Colors.colorSurfaceElevated

    Connections {
        target: row.meeting
        ignoreUnknownSignals: true
        function onPresentationUserListReceived() {
            maximizeButton.enabled = true
        }
    }

    CustomText {
        objectName: "txtAttendeeName"
        anchors.left: parent.left
        anchors.leftMargin: Utils.scaleDimension(Style.regularMargin)
        anchors.right: actions.left
        anchors.rightMargin: Utils.scaleDimension(Style.sizes.size5)
        anchors.verticalCenter: parent.verticalCenter
        text: Values.shownName(row.name)
        style: CustomText.Styles.TextsMediumBold
        color: Colors.colorTextPrimary
        elide: Text.ElideRight
    }

    Row {
        id: actions
        anchors.right: parent.right
        anchors.rightMargin: Utils.scaleDimension(Style.regularMargin)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Utils.scaleDimension(Style.sizes.size5)

        CustomButton {
            objectName: "btnAttendeeShare"
            anchors.verticalCenter: parent.verticalCenter
            type: "primary"
            text: Strings.attendeesPanelShareButton
            visible: row.localSession && !row.isInGrid && !row.selfAddButton && !row.stopVisible
            onClicked: Values.requestShareScreen(Client, Strings, mainWindow.dialog("mainModalDialog"),
                                                 mainWindow.dialog("sourceSelectionDialog"), false)
        }
        IconButton {
            objectName: "btnAttendeeRemove"
            anchors.verticalCenter: parent.verticalCenter
            overlayVisible: false
            defaultImage: Assets.removeAttendeeIconDefault
            hoverImage: Assets.removeAttendeeIconHover
            pressedImage: Assets.removeAttendeeIconPressed
            visible: !row.localSession
            onClicked: {
                const uid = row.uid
                const dialog = mainWindow.dialog("mainModalDialog")
                dialog.showDialog(Strings.removeAttendeeDialogTitle,
                                  Strings.removeAttendeeDialogText.arg(dialog.oneLineName(row.name, false)), false,
                                  [Strings.removeAttendeeDialogRemoveButton, Strings.removeAttendeeDialogCancelButton],
                                  [function () { Client.connection.disconnectClient(uid) }])
            }
        }
        IconButton {
            id: maximizeButton
            objectName: "btnAttendeeMaximize"
            anchors.verticalCenter: parent.verticalCenter
            overlayVisible: false
            defaultImage: row.isMaximized ? Assets.iconAttendeeMinimizeDefault : Assets.iconAttendeeMaximizeDefault
            hoverImage: row.isMaximized ? Assets.iconAttendeeMinimizeHover : Assets.iconAttendeeMaximizeHover
            pressedImage: row.isMaximized ? Assets.iconAttendeeMinimizePressed : Assets.iconAttendeeMaximizePressed
            visible: row.isInGrid && !!row.connection?.limitations?.gridMaximizeAllow
            onClicked: {
                if (row.reconnecting)
                    return
                enabled = false
                if (row.isMaximized)
                    row.connection.minimizeClientInGrid(row.uid)
                else
                    row.connection.maximizeClientInGrid(row.uid)
            }
        }
        CustomButton {
            objectName: "btnAttendeeInvite"
            anchors.verticalCenter: parent.verticalCenter
            type: "secondary"
            text: Strings.attendeesPanelInviteButton
            visible: !row.localSession && !row.isInGrid && !row.stopVisible
            onClicked: {
                if (row.reconnecting)
                    return
                if (row.meeting && row.meeting.status === Meeting.MeetingSplitView)
                    row.connection.inviteClientToGrid(row.uid)
                else
                    row.connection.inviteToPresent(row.uid)
            }
        }
        CustomButton {
            objectName: "btnAttendeeAddSelf"
            anchors.verticalCenter: parent.verticalCenter
            type: "secondary"
            text: Strings.sharedItemsAddItemBtn
            visible: row.localSession && row.selfAddButton
            onClicked: {
                if (row.reconnecting)
                    return
                row.connection.inviteClientToGrid(row.uid)
                if (!(States.remoteControlCapable && States.remoteControlControlling))
                    States.activeView = States.sessionView
            }
        }
        CustomButton {
            objectName: "btnAttendeeStop"
            anchors.verticalCenter: parent.verticalCenter
            height: Utils.scaleDimension(40)
            buttonAction: "destructive"
            type: "primary"
            text: Strings.remoteControlStop
            visible: row.stopVisible
            onClicked: {
                if (row.reconnecting)
                    return
                if (row.localSession)
                    row.connection.stopPresent()
                else
                    row.connection.stopPresentAttendee(row.uid)
            }
        }
        CustomButton {
            objectName: "btnAttendeeRemoveFromGrid"
            anchors.verticalCenter: parent.verticalCenter
            height: Utils.scaleDimension(40)
            buttonAction: "destructive"
            type: "primary"
            text: Strings.attendeesPanelRemoveFromGrid
            visible: row.isInGrid
            onClicked: {
                if (row.reconnecting)
                    return
                row.connection.removeClientFromGrid(row.uid)
            }
        }
    }
}
