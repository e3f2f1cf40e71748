import QtQuick
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."

// This client's video is played on the room display, with the controls of the player there.
Item {
    id: view
    readonly property var meeting: Client?.connection?.meeting
    readonly property var activeMedia: meeting ? meeting.activeMedia : null
    readonly property var mediaList: meeting ? meeting.mediaList : null
    readonly property bool playing: !!activeMedia && activeMedia.status === Media.StatusPlaying
    state: playing ? "playing" : "readyToPlay"

    function command(name) {
        if (mediaList && activeMedia)
            mediaList[name](activeMedia.id)
    }

    MeetingPanelHeader {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        presenterMode: true
    }
    Column {
        anchors.centerIn: parent
        spacing: Utils.scaleDimension(24)
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Utils.scaleDimension(8)
            VideoControlButton {
                objectName: "PresentingVideoRewind"
                color: "transparent"
                defaultImage: Assets.meetingVideoControlRwdIconDefault
                hoverImage: Assets.meetingVideoControlRwdIconHover
                pressedImage: Assets.meetingVideoControlRwdIconPressed
                onClicked: view.command("backMediaItem")
            }
            VideoControlButton {
                objectName: "PresentingVideoStop"
                color: "transparent"
                defaultImage: Assets.meetingVideoControlStopIconDefault
                hoverImage: Assets.meetingVideoControlStopIconHover
                pressedImage: Assets.meetingVideoControlStopIconPressed
                onClicked: view.command("stopMediaItem")
            }
            VideoControlButton {
                objectName: "PresentingVideoPlay"
                visible: !view.playing
                color: "transparent"
                defaultImage: Assets.meetingVideoControlPlayIconDefault
                hoverImage: Assets.meetingVideoControlPlayIconHover
                pressedImage: Assets.meetingVideoControlPlayIconPressed
                onClicked: view.command("playMediaItem")
            }
            VideoControlButton {
                objectName: "PresentingVideoPause"
                visible: view.playing
                color: "transparent"
                defaultImage: Assets.meetingVideoControlPauseIconDefault
                hoverImage: Assets.meetingVideoControlPauseIconHover
                pressedImage: Assets.meetingVideoControlPauseIconPressed
                onClicked: view.command("pauseMediaItem")
            }
            VideoControlButton {
                objectName: "PresentingVideoForward"
                color: "transparent"
                defaultImage: Assets.meetingVideoControlFfwdIconDefault
                hoverImage: Assets.meetingVideoControlFfwdIconHover
                pressedImage: Assets.meetingVideoControlFfwdIconPressed
                onClicked: view.command("forwardMediaItem")
            }
        }
        CustomText {
            objectName: "txtPresentingVideoName"
            anchors.horizontalCenter: parent.horizontalCenter
            text: view.activeMedia ? view.activeMedia.name : ""
            style: CustomText.Styles.TextsMediumBold
            color: Colors.colorTextPrimaryInverse
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Utils.scaleDimension(8)
            CustomSpinner {
                anchors.verticalCenter: parent.verticalCenter
                visible: view.playing
                running: visible
            }
            CustomText {
                objectName: "txtPresentingVideoState"
                text: view.playing ? Strings.meetingPanelClientPresentingVideoPlaying
                                   : Strings.meetingPanelClientPresentingVideoReady
                style: CustomText.Styles.TextsMediumRegular
                color: Colors.colorTextSecondaryInverse
            }
        }
    }
    CustomText {
        objectName: "txtPresentingVideoInfo"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Utils.scaleDimension(67)
        text: Strings.meetingPanelClientPresentingVideoInfo
        style: CustomText.Styles.TextsMediumRegular
        color: Colors.colorTextSecondaryInverse
    }
}
