.pragma library
// Enumeration values of the client objects the meeting panels compare with. The panels also
// run against stand-in objects, so they compare plain numbers named here.

// Connection status
var Idle = 0
var Disconnected = 1
var Connecting = 2
var Connected = 3
var Disconnecting = 4
var Reconnecting = 5
var Closed = 8

// Meeting status
var MeetingIdle = 0
var MeetingPresenting = 1
var MeetingSplitView = 2
var MeetingWebBrowsing = 3
var MeetingVideoPlaying = 4

// Session type
var SessionTypeAirplay = 3
var SessionTypeWhiteboard = 5
var SessionTypeMiracast = 6
var SessionTypeGoogleCast = 7

// Teacher status
var TeacherStatusNone = 0
var TeacherStatusWaitingConfirmation = 1
var TeacherStatusInactive = 2
var TeacherStatusActive = 3

// Hand-over of the active display
var ADChangeIdle = 0

// Discovery state
var DiscoveryIdle = 0
var DiscoveryValidating = 1

// Capture source type
var SourceScreen = 1

// Whiteboard tools
var ToolNone = 0
var ToolPen = 1
var ToolEraser = 9

// Joining errors
var MeetingFull = 0
var LoginAsTeacherNotAllowed = 3
var BadStateOfReceiver = 10
var InitializationFailed = 11
var SocketError = 12
var BadMeetingId = 13
var UnknownError = 14
var LoginAsTeacherNotSupported = 16
var JoinLobbyNotAvailable = 19
var LoginAsTeacherModeratorModeDisabled = 21
var TeacherWithOldReceiverModeratorIsOff = 22
var TeacherWithOldReceiverModeratorIsOn = 23
var TeacherInLobbyNotSupportedYet = 24
var ReceiverIdentityChanged = 25

// Reads a chain of properties; a missing link gives undefined.
function read(root, path) {
    var value = root
    for (var i = 0; i < path.length; ++i) {
        if (value === null || value === undefined)
            return undefined
        value = value[path[i]]
    }
    return value
}

function isWhiteboard(session) {
    return !!session && session.type === SessionTypeWhiteboard
}

// The presenter's name as the panels show it.
function presenterName(session, whiteboardText) {
    if (!session)
        return ""
    return isWhiteboard(session) ? whiteboardText : session.name
}

// The share-screen request of the meeting panels: with someone else presenting it asks
// first, otherwise the source chooser opens at once. acceptBlocked makes the question's
// accepting button do nothing while the call is being re-established.
function requestShareScreen(client, strings, dialog, chooser, acceptBlocked) {
    var connection = client.connection
    var session = connection ? connection.session : null
    var presenter = read(connection, ["meeting", "presenter"])
    if ((!session || !session.isAD) && presenter) {
        dialog.showDialog(strings.startShareScreenOtherPresentingDialogTitle.arg(
                              presenterName(presenter, strings.meetingPanelWhiteboardPresenter)),
                          strings.startShareScreenOtherPresentingDialogMessage, true,
                          [strings.startShareScreenOtherPresentingDialogOkBtn,
                           strings.startShareScreenOtherPresentingDialogCancelBtn],
                          [function () {
                              if (acceptBlocked && client.connection.reconnecting)
                                  return
                              chooser.showDialog()
                          }])
        return
    }
    chooser.showDialog()
}

// Remote control of the display: status and soft keys
var RemoteControlIdle = 1
var RemoteControlRequestBegin = 2
var RemoteControlRequestEnd = 3
var RemoteControlRequestDenied = 4
var RemoteControlConnected = 5
var RemoteControlEnded = 6
var RemoteControlStopped = 7
var RemoteControlIssue = 8
var RemoteControlDisconnected = 10
var ButtonActionBack = 0
var ButtonActionHome = 1
var ButtonActionOpenApps = 2
