pragma Singleton
import QtQuick
import Halcyon 1.0

// The interface's state machine: which central panel shows, whether the navigation column
// is hidden, the selected meeting view and the whiteboard's tool and pen colour.
// Objects that do not exist yet (no client, no local session, no limitations) count as false.
StateGroup {
    id: states

    readonly property string joinState: "Join"
    readonly property string joiningState: "Joining"
    readonly property string settingsState: "Settings"
    readonly property string updateState: "Update"
    readonly property string meetingState: "Meeting"
    readonly property string attendeesState: "Attendees"
    readonly property string presenterState: "Presenter"
    readonly property string remoteControlState: "RemoteControl"
    readonly property string sharedItemsState: "SharedItems"
    readonly property string disconnectingState: "Disconnecting"

    readonly property string sessionView: "SessionView"
    readonly property string attendeesView: "AttendeesView"
    readonly property string sharedItemsView: "SharedItemsView"

    readonly property var _connection: Client?.connection
    readonly property int _status: _connection ? _connection.status : Connection.Idle
    readonly property var _session: _connection ? _connection.session : null
    readonly property var _limitations: _connection ? _connection.limitations : null
    readonly property var _remoteControl: _connection ? _connection.remoteControlController : null

    property bool oAuthLoginEnabled: true
    readonly property bool teacherLogged: oAuthLoginEnabled && !!Client?.oAuthEmail && !!Client?.oAuthName
    readonly property bool activeTeacher: teacherLogged && !!_session && _session.teacherStatus === Session.TeacherStatusActive
    readonly property bool remoteControlCapable: activeTeacher && !!_limitations && !!_limitations.remoteControlAllow
    readonly property bool remoteControlControlling: !!_remoteControl
        && (_remoteControl.remoteControlStatus === RemoteControlManager.RequestBegin
            || _remoteControl.remoteControlStatus === RemoteControlManager.ControlConnected)
    readonly property bool sessionConnected: _status === Connection.Connected || _status === Connection.Failed
                                            || _status === Connection.Reconnecting
    property bool fpsIndicators: false
    property bool helpers: false
    property bool hideMenu: false
    property bool updatePanelActive: {
        const config = Client?.config
        return !(config && config.isSolitra())
    }
    property string activeView: sessionView
    readonly property color penBlack: "#000000"
    readonly property color penRed: "#ff001f"
    readonly property color penBlue: "#5eb3e4"
    readonly property color penGreen: "#a7d186"
    readonly property color penYellow: "#ffd100"
    property color wbColor: penBlack
    property int wbTool: WhiteBoardManager.ToolNone

    signal capturePresenterView()

    state: joinState

    states: [
        State {
            name: states.updateState
            // A forced update comes back even after the start screen was left, outside a session.
            when: !!Client?.version?.updateAvailable
                  && (states.updatePanelActive || (!!Client?.version?.forced && !states.sessionConnected))
            PropertyChanges { target: states; hideMenu: true }
        },
        State {
            name: states.presenterState
            when: !states.remoteControlControlling && !!states._session && !!states._session.isAD
                  && states.activeView === states.sessionView
            PropertyChanges { target: states; hideMenu: !states.teacherLogged }
        },
        State {
            name: states.meetingState
            when: !states.remoteControlControlling && states.sessionConnected && states.activeView === states.sessionView
            PropertyChanges { target: states; hideMenu: false }
            StateChangeScript { script: states.wbTool = WhiteBoardManager.ToolNone }
        },
        State {
            name: states.attendeesState
            when: states.sessionConnected && states.activeView === states.attendeesView
            PropertyChanges { target: states; hideMenu: false }
        },
        State {
            name: states.remoteControlState
            when: states.remoteControlControlling && states.sessionConnected && states.activeView === states.sessionView
            PropertyChanges { target: states; hideMenu: false }
        },
        State {
            name: states.joinState
            when: states._status === Connection.Idle
            PropertyChanges { target: states; hideMenu: true }
        },
        State {
            name: states.settingsState
            PropertyChanges { target: states; hideMenu: true }
        },
        State {
            name: states.joiningState
            when: states._status === Connection.Connecting
            PropertyChanges { target: states; hideMenu: true }
        },
        State {
            name: states.sharedItemsState
            when: states.sessionConnected && states.activeView === states.sharedItemsView
            PropertyChanges { target: states; hideMenu: false }
        },
        State {
            name: states.disconnectingState
            when: states._status === Connection.Disconnecting
            PropertyChanges { target: states; hideMenu: true }
        }
    ]
}
