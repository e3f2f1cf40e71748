pragma Singleton
import QtQuick

// Stands in for the client object in interface tests: plain properties the tests set, and
// every action the panels ask for recorded in `calls` as [name, argument].
QtObject {
    id: client
    property string oAuthEmail: ""
    property string oAuthName: ""
    property int openCalls: 0
    property int closeCalls: 0
    property int disconnectCalls: 0
    property var calls: []
    signal closed()
    signal broadcastAvailable()
    signal credentialsCreateSessionError(int code)
    signal localNetworkPermissionNotGranted()

    function record(name, argument) {
        calls.push([name, argument === undefined ? null : argument])
        callsChanged()
    }
    // The calls of that name, as a list of their arguments.
    function callsOf(name) {
        return calls.filter(function (c) { return c[0] === name }).map(function (c) { return c[1] })
    }

    property QtObject config: QtObject {
        property string channel: "alpha"
        property string env: ""
        property bool tavlo: false
        function releaseChannel() { return channel }
        function environment() { return env }
        function isTAVLO() { return tavlo }
        function isSolitra() { return false }
        function voIPSupported() { return false }
        function appName() { return "OrbanoApp" }
        function support() { return "https://support.orbano.example" }
        function privacyUrl() { return "https://www.orbano.example/privacy-policy" }
        function joinquillonUrl() { return "orbano.example/join" }
    }
    property QtObject version: QtObject {
        property bool updateAvailable: false
        property string currentVersion: "2.49.1"
        property int buildNumber: 50571
        property string lastVersion: "2.50.0"
        property bool forced: false
        property bool updateStarted: false
        property bool installReady: false
        property string updateError: ""
        property real downloadSize: 0
        property real downloadBytesReceived: 0
        function downloadUpdate() { return false }
        function installDownloadedUpdate() { return false }
    }
    property QtObject settings: QtObject {
        property string name: ""
        property int screenMaxSize: 1
        property bool askResolution: true
        property bool highFrameRate: false
        property bool muteLocalAudio: false
        property bool enableTouchback: true
    }
    // A plain object: the flag-name constants are upper case, which QML properties cannot be.
    property var featureFlagsManager: ({
        enabled: [],
        MODERATOR_PREVIEW_SCREEN: "MODERATOR_PREVIEW_SCREEN",
        TEACHER_MODE_IPAD: "TEACHER_MODE_IPAD",
        PREVIEW_SCREEN: "PREVIEW_SCREEN",
        isEnabled: function (flag) { return this.enabled.indexOf(flag) >= 0 }
    })
    property QtObject system: QtObject {
        property string outputDevice: "speakers"
    }
    property FakeSession session: FakeSession {
        uid: "local-uid"
        name: "Jane"
    }
    property QtObject remoteControl: QtObject {
        property int remoteControlStatus: 0
        function begin() { client.record("begin") }
        function end() { client.record("end") }
    }
    property QtObject limitations: QtObject {
        property bool remoteControlAllow: false
        property bool lobbyMode: false
        property bool moderatorMode: false
        property bool activeDisplayAllow: true
        property bool whiteBoardAllow: true
        property bool gridMaximizeAllow: false
        property int maxUsers: 4
        property int maxGridUsers: 4
    }
    property QtObject mediaList: QtObject {
        property bool presenting: false
        property string uploadingFile: ""
        function stopMediaItem(id) { client.record("stopMediaItem", id) }
    }
    property QtObject meeting: QtObject {
        property string id: "123456"
        property int status: 0
        property var presenter: null
        property var previewSession: null
        property var receiver: null
        property var activeMedia: null
        property int adChangeStatus: 0
        property var mediaList: client.mediaList
        property ListModel attendees: ListModel {}
        property ListModel gridAttendees: ListModel {}
        property ListModel outsideGridAttendees: ListModel {}
        signal previewNotApproved()
        signal presentationUserListReceived()
        function takeScreenShot() { client.record("takeScreenShot") }
        function grabItem(item) { client.record("grabItem", item) }
    }
    property QtObject sourceManager: QtObject {
        property ListModel availableScreens: ListModel {}
        property ListModel availableWindows: ListModel {}
        property int selectedSourceType: 1
        property bool primaryScreenCapture: true
        property bool shareAudio: false
        function start() { client.record("start") }
        function stop() { client.record("stop") }
        function selectScreen(index) { client.record("selectScreen", index) }
        function selectWindow(index) { client.record("selectWindow", index) }
    }
    property bool hasSession: false
    property QtObject connection: QtObject {
        property int status: 0
        property bool reconnecting: false
        property bool invited: false
        property bool inputEnabled: false
        property bool localOutputEnabled: false
        property var session: client.hasSession ? client.session : null
        property var limitations: client.limitations
        property var remoteControlController: client.remoteControl
        property var meeting: client.meeting
        property var sourceManager: client.sourceManager
        signal connectionError(int errorCode, int serviceErrorCode)
        signal previewApprovalError()
        signal screenRecordingPermissionNotGranted()
        function isCapturerActive() { return false }
        function setScreenEnabled(on) { client.record("setScreenEnabled", on) }
        function setOutputEnabled(on) { client.record("setOutputEnabled", on) }
        function startPresent() { client.record("startPresent") }
        function stopPresent() { client.record("stopPresent") }
        function acceptInvitation() { client.record("acceptInvitation") }
        function rejectInvitation() { client.record("rejectInvitation") }
        function leaveSplitView() { client.record("leaveSplitView") }
        function openGridView() { client.record("openGridView") }
        function closeGridView() { client.record("closeGridView") }
        function disconnectClient(uid) { client.record("disconnectClient", uid) }
        function inviteToPresent(uid) { client.record("inviteToPresent", uid) }
        function inviteClientToGrid(uid) { client.record("inviteClientToGrid", uid) }
        function removeClientFromGrid(uid) { client.record("removeClientFromGrid", uid) }
        function maximizeClientInGrid(uid) { client.record("maximizeClientInGrid", uid) }
        function minimizeClientInGrid(uid) { client.record("minimizeClientInGrid", uid) }
        function stopPresentAttendee(uid) { client.record("stopPresentAttendee", uid) }
        function approvePresenterPreview(uid) { client.record("approvePresenterPreview", uid) }
        function clearWhiteboard() { client.record("clearWhiteboard") }
    }
    property QtObject discoveryManager: QtObject {
        property int itemCount: 0
        property int state: 0
        signal receiverSelected(string meetingId)
        function resume() { client.record("resume") }
    }

    function open() { ++openCalls }
    function close() { ++closeCalls; closed() }
    function disconnectFromMeeting() { ++disconnectCalls }
    function startConnectionProcess(name, meetingId) { record("startConnectionProcess", [name, meetingId]) }
    function connectWithID() { record("connectWithID") }
    function sendAnalyticPopupBtnJoinMeeting() { record("sendAnalyticPopupBtnJoinMeeting") }
    function startBroadcast() { record("startBroadcast") }
    function reviewPermissions() { record("reviewPermissions") }
}
