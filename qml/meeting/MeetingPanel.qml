import QtQuick
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."
import "../SessionValues.js" as Values

// The meeting's main area: exactly the part that fits what the meeting shows right now.
Item {
    id: panel
    anchors.fill: parent

    readonly property var connection: Client?.connection
    readonly property var meeting: connection ? connection.meeting : null
    readonly property var limitations: connection ? connection.limitations : null
    readonly property var localSession: connection ? connection.session : null
    readonly property bool screenEnabled: !!localSession && localSession.screenEnabled
    readonly property int meetingStatus: meeting ? meeting.status : Meeting.MeetingIdle
    readonly property var presenter: meeting ? meeting.presenter : null
    readonly property bool hasPreview: !!meeting && !!meeting.previewSession
    readonly property bool mediaPresenting: !!meeting?.mediaList?.presenting
    readonly property bool presenting: meetingStatus === Meeting.MeetingPresenting

    MeetingPanelIdle {
        objectName: "meetingPanelIdle"
        anchors.fill: parent
        visible: panel.meetingStatus === Meeting.MeetingIdle
    }
    MeetingGridView {
        objectName: "meetingGridView"
        anchors.fill: parent
        visible: panel.meetingStatus === Meeting.MeetingSplitView
    }
    PresenterPanel {
        objectName: "presenterPanel"
        anchors.fill: parent
        visible: !!panel.limitations && (panel.limitations.activeDisplayAllow || Values.isWhiteboard(panel.presenter))
                 && panel.presenting && !panel.hasPreview
    }
    Loader {
        objectName: "meetingPresentingVideo"
        anchors.fill: parent
        visible: panel.meetingStatus === Meeting.MeetingVideoPlaying && !panel.mediaPresenting
        active: visible
        source: Utils.existingComponent(Qt.resolvedUrl("MeetingPresentingVideo.qml"))
    }
    PreviewScreenPanel {
        objectName: "previewScreenPanel"
        anchors.fill: parent
        visible: panel.hasPreview
    }
    Loader {
        objectName: "meetingPresentingLink"
        anchors.fill: parent
        visible: panel.meetingStatus === Meeting.MeetingWebBrowsing
        active: visible
        source: Utils.existingComponent(Qt.resolvedUrl("MeetingPresentingLink.qml"))
    }
    MeetingPresentingScreen {
        objectName: "meetingPresentingScreen"
        anchors.fill: parent
        visible: !!panel.limitations && !panel.limitations.activeDisplayAllow && !!panel.presenter
                 && !Values.isWhiteboard(panel.presenter) && panel.presenting && !panel.hasPreview
    }
    Loader {
        objectName: "meetingPresentingYourVideo"
        anchors.fill: parent
        visible: panel.meetingStatus === Meeting.MeetingVideoPlaying && panel.mediaPresenting && !panel.hasPreview
        active: visible
        source: Utils.existingComponent(Qt.resolvedUrl("MeetingPresentingYourVideo.qml"))
    }

    Connections {
        target: panel.meeting
        ignoreUnknownSignals: true
        function onPreviewNotApproved() {
            if (panel.screenEnabled && panel.localSession.teacherStatus !== Session.TeacherStatusActive)
                mainWindow.dialog("denyPreviewDialog").showDialog(Strings.screenShareDenied, Strings.screenShareDeniedSubtitle, true,
                                                                  [Strings.ok], [])
        }
    }
}
