pragma Singleton
import QtQuick

// Stands in for the client object in interface tests: plain properties the tests set.
QtObject {
    id: client
    property string oAuthEmail: ""
    property string oAuthName: ""
    property int openCalls: 0
    property int closeCalls: 0
    property int disconnectCalls: 0
    signal closed()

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
    }
    property QtObject settings: QtObject {
        property int screenMaxSize: 1
        property bool askResolution: true
        property bool highFrameRate: false
        property bool muteLocalAudio: false
        property bool enableTouchback: true
    }
    property QtObject session: QtObject {
        property bool isAD: false
        property int teacherStatus: 0
        property int invitationStatus: 0
    }
    property QtObject remoteControl: QtObject {
        property int remoteControlStatus: 0
    }
    property QtObject limitations: QtObject {
        property bool remoteControlAllow: false
        property bool lobbyMode: false
        property bool activeDisplayAllow: true
        property bool whiteBoardAllow: true
    }
    property QtObject meeting: QtObject {
        property int status: 0
        property var presenter: null
        property var previewSession: null
    }
    property bool hasSession: false
    property QtObject connection: QtObject {
        property int status: 0
        property var session: client.hasSession ? client.session : null
        property var limitations: client.limitations
        property var remoteControlController: client.remoteControl
        property var meeting: client.meeting
        function isCapturerActive() { return false }
    }
    property QtObject discoveryManager: QtObject {
        property int itemCount: 0
    }

    function open() { ++openCalls }
    function close() { ++closeCalls; closed() }
    function disconnectFromMeeting() { ++disconnectCalls }
}
