import QtQuick
import Halcyon 1.0
import "qrc:/qml"

// Puts the stand-in client and the interface's state machine into one row of the window's
// state table, and reads back what the window decided.
QtObject {
    id: driver

    // Everything the state conditions read, back to the start screen.
    function reset() {
        Client.connection.invited = false
        Client.connection.status = 0
        Client.version.updateAvailable = false
        Client.hasSession = false
        Client.session.isAD = false
        Client.session.teacherStatus = 0
        Client.session.invitationStatus = 0
        Client.remoteControl.remoteControlStatus = 0
        Client.limitations.remoteControlAllow = false
        Client.limitations.lobbyMode = false
        Client.meeting.status = 0
        Client.meeting.presenter = null
        Client.meeting.previewSession = null
        Client.meeting.attendees.clear()
        Client.featureFlagsManager.enabled = []
        Client.oAuthEmail = ""
        Client.oAuthName = ""
        Client.settings.askResolution = false
        Client.calls = []
        Client.disconnectCalls = 0
        States.activeView = States.sessionView
        States.updatePanelActive = true
        States.helpers = false
        States.fpsIndicators = false
        States.state = States.joinState
    }

    // row: { status, update, panelDone, askQuality, view, isAD, teacher, teacherStatus, rc, rcAllow, settings }
    function apply(row) {
        reset()
        Client.hasSession = !!row.session
        Client.session.isAD = !!row.isAD
        Client.session.teacherStatus = row.teacherStatus || 0
        Client.remoteControl.remoteControlStatus = row.rc || 0
        Client.limitations.remoteControlAllow = !!row.rcAllow
        if (row.teacher) {
            Client.oAuthEmail = "teacher@example.org"
            Client.oAuthName = "Teacher"
        }
        if (row.view)
            States.activeView = row.view
        if (row.panelDone)
            States.updatePanelActive = false
        if (row.askQuality)
            Client.settings.askResolution = true
        Client.version.updateAvailable = !!row.update
        // Leave the status first so that setting it is a change the machine sees.
        const status = row.status || 0
        Client.connection.status = status === 0 ? 2 : 0
        Client.connection.status = status
        if (row.settings)
            States.state = States.settingsState
    }

    // Presenting starts or ends, the rest of the row unchanged.
    function present(on) { Client.session.isAD = on }

    function state() { return States.state }
    function hideMenu() { return States.hideMenu }
    function activeView() { return States.activeView }
    function helpers() { return States.helpers }
    function fpsIndicators() { return States.fpsIndicators }
    function callsOf(name) { return Client.callsOf(name).length }
    function disconnectCalls() { return Client.disconnectCalls }
}
