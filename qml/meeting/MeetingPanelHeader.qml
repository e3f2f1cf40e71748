import QtQuick
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."
import "../SessionValues.js" as Values

// The bar across the top of the meeting panels: who presents, the meeting ID and the
// share, pause, resume and stop buttons.
Item {
    id: header

    property bool presenterMode: false
    property bool backgroundMode: false
    property bool gridViewMode: false

    readonly property var connection: Client?.connection
    readonly property var meeting: connection ? connection.meeting : null
    readonly property var limitations: connection ? connection.limitations : null
    readonly property var localSession: connection ? connection.session : null
    readonly property var presenter: meeting ? meeting.presenter : null
    readonly property bool isWhiteBoard: Values.isWhiteboard(presenter)
    readonly property string meetingText: Strings.presenterMeetingID.arg(meeting ? meeting.id : "")
    readonly property bool mediaPresenting: !!meeting?.mediaList?.presenting
    readonly property bool localScreenEnabled: !!localSession && localSession.screenEnabled
    readonly property bool reconnecting: !!connection && connection.reconnecting

    function _toggleScreen() {
        if (reconnecting || !localSession)
            return
        connection.setScreenEnabled(!localSession.screenEnabled)
        if (localSession.splitViewShareAudio)
            connection.setOutputEnabled(!localSession.outputEnabled)
    }

    height: Utils.scaleDimension(backgroundMode ? Style.meetingPanelHeaderBackgroundModeHeight
                                                : Style.meetingPanelHeaderNoBackgroundModeHeight)

    Rectangle {
        anchors.fill: parent
        visible: header.backgroundMode
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#ff000000" }
            GradientStop { position: 1.0; color: "#00000000" }
        }
    }

    Item {
        anchors.fill: parent
        anchors.topMargin: Utils.scaleDimension(40)
        anchors.leftMargin: Utils.scaleDimension(50)
        anchors.rightMargin: Utils.scaleDimension(50)

        CustomText {
            objectName: "txtMeetingId"
            visible: !header.presenterMode && !header.gridViewMode
            text: header.meetingText
            style: CustomText.Styles.HeadingsSmallBold
            color: Colors.colorTextPrimaryInverse
        }

        Column {
            anchors.left: parent.left
            visible: header.presenterMode || header.gridViewMode
            spacing: Utils.scaleDimension(8)
            width: Math.min(Utils.scaleDimension(800), parent.width - buttons.width - Utils.scaleDimension(8))
            CustomText {
                objectName: "txtPresenterName"
                width: Math.min(implicitWidth, parent.width)
                elide: Text.ElideRight
                text: {
                    const local = header.localSession ? header.localSession.name : ""
                    if (header.mediaPresenting)
                        return local + " " + Strings.meetingPanelYouPresenter
                    if (header.gridViewMode)
                        return local
                    return Values.presenterName(header.presenter, Strings.meetingPanelWhiteboardPresenter)
                }
                style: CustomText.Styles.TextsLargeBold
                color: Colors.colorTextPrimaryInverse
            }
            CustomText {
                objectName: "txtMeetingIdSmall"
                text: header.meetingText
                style: CustomText.Styles.TextsSmallRegular
                color: Colors.colorTextSecondaryInverse
            }
        }

        Row {
            id: buttons
            anchors.right: parent.right
            spacing: Utils.scaleDimension(8)

            CustomButton {
                objectName: "btnHeaderShareScreen"
                type: "primary"
                text: Strings.becomePresenterDialogShareScreenBtn
                visible: !header.mediaPresenting && States.state !== States.presenterState
                         && (!(header.limitations && header.limitations.moderatorMode) || States.activeTeacher)
                         && !header.gridViewMode && !header.localScreenEnabled
                onClicked: {
                    if (header.reconnecting)
                        return
                    Values.requestShareScreen(Client, Strings, mainWindow.dialog("mainModalDialog"),
                                              mainWindow.dialog("sourceSelectionDialog"), false)
                }
            }
            CustomButton {
                objectName: "btnHeaderResume"
                type: "primary"
                text: Strings.splitViewScreenSharingButtonResume
                visible: header.gridViewMode && !header.localScreenEnabled
                onClicked: header._toggleScreen()
            }
            CustomButton {
                objectName: "btnHeaderPause"
                type: "secondary"
                text: Strings.splitViewScreenSharingButtonPause
                visible: header.gridViewMode && header.localScreenEnabled
                onClicked: header._toggleScreen()
            }
            CustomButton {
                objectName: "btnHeaderStop"
                buttonAction: "destructive"
                type: "primary"
                text: header.gridViewMode ? Strings.splitViewScreenSharingButtonStop : Strings.meetingPanelStopPresentingBtnText
                visible: header.mediaPresenting || States.state === States.presenterState || header.gridViewMode
                onClicked: {
                    if (header.reconnecting)
                        return
                    if (header.gridViewMode)
                        header.connection.leaveSplitView()
                    else if (States.state === States.presenterState)
                        header.connection.stopPresent()
                    else if (header.meeting && header.meeting.activeMedia)
                        header.meeting.mediaList.stopMediaItem(header.meeting.activeMedia.id)
                }
            }
        }
    }
}
