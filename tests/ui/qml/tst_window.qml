import QtQuick
import QtTest
import Halcyon 1.0
import "qrc:/qml"

Item {
    id: root
    width: 400
    height: 300

    TestCase {
        name: "WindowStates"
        when: windowShown

        function reset() {
            Client.connection.status = 0
            Client.version.updateAvailable = false
            Client.hasSession = false
            Client.session.isAD = false
            Client.session.teacherStatus = 0
            Client.remoteControl.remoteControlStatus = 0
            Client.limitations.remoteControlAllow = false
            Client.oAuthEmail = ""
            Client.oAuthName = ""
            States.activeView = States.sessionView
            States.updatePanelActive = true
        }

        // status: 0 Idle, 2 Connecting, 3 Connected, 4 Disconnecting, 5 Reconnecting, 1 Disconnected
        function test_states_data() {
            return [
                { tag: "idle", status: 0, state: "Join", hideMenu: true },
                { tag: "update first", status: 0, update: true, state: "Update", hideMenu: true },
                { tag: "update after the start screen", status: 0, update: true, panelDone: true, state: "Join", hideMenu: true },
                { tag: "connecting", status: 2, state: "Joining", hideMenu: true },
                { tag: "connected", status: 3, session: true, state: "Meeting", hideMenu: false },
                { tag: "reconnecting", status: 5, session: true, state: "Meeting", hideMenu: false },
                { tag: "attendees view", status: 3, session: true, view: "AttendeesView", state: "Attendees", hideMenu: false },
                { tag: "shared items view", status: 3, session: true, view: "SharedItemsView", state: "SharedItems", hideMenu: false },
                { tag: "presenting attendee", status: 3, session: true, isAD: true, state: "Presenter", hideMenu: true },
                { tag: "presenting teacher", status: 3, session: true, isAD: true, teacher: true, state: "Presenter", hideMenu: false },
                { tag: "remote control", status: 3, session: true, rc: 5, teacher: true, teacherStatus: 3, rcAllow: true,
                  state: "RemoteControl", hideMenu: false },
                { tag: "remote control wins over presenting", status: 3, session: true, isAD: true, rc: 2, state: "RemoteControl", hideMenu: false },
                { tag: "disconnecting", status: 4, session: true, state: "Disconnecting", hideMenu: true },
                { tag: "disconnected falls back", status: 1, state: "", hideMenu: false }
            ]
        }

        function test_states(data) {
            reset()
            States.state = States.joinState
            Client.hasSession = !!data.session
            Client.session.isAD = !!data.isAD
            Client.session.teacherStatus = data.teacherStatus || 0
            Client.remoteControl.remoteControlStatus = data.rc || 0
            Client.limitations.remoteControlAllow = !!data.rcAllow
            if (data.teacher) {
                Client.oAuthEmail = "teacher@example.org"
                Client.oAuthName = "Teacher"
            }
            if (data.view)
                States.activeView = data.view
            if (data.panelDone)
                States.updatePanelActive = false
            Client.version.updateAvailable = !!data.update
            // Leave the start state so that the status change is a change.
            Client.connection.status = data.status === 0 ? 2 : 0
            Client.connection.status = data.status
            compare(States.state, data.state)
            compare(States.hideMenu, data.hideMenu)
        }

        function test_settingsHoldsUntilAConditionChanges() {
            reset()
            States.state = States.settingsState
            compare(States.state, "Settings")
            Client.discoveryManager.itemCount = 3
            compare(States.state, "Settings")
            Client.connection.status = 2
            compare(States.state, "Joining")
            Client.connection.status = 0
        }

        function test_meetingResetsTool() {
            reset()
            States.wbTool = 2
            Client.hasSession = true
            Client.connection.status = 3
            compare(States.state, "Meeting")
            compare(States.wbTool, 0)
            Client.connection.status = 0
        }
    }

    TestCase {
        name: "WindowClose"
        when: windowShown

        function test_closeAsksOnlyInMeeting() {
            const opens = Client.openCalls
            const component = Qt.createComponent("qrc:/qml/main.qml")
            verify(component.status === Component.Ready, component.errorString())
            const window = component.createObject(null)
            verify(window)
            tryCompare(Client, "openCalls", opens + 1)
            Client.connection.status = 0
            compare(States.state, "Join")
            const closes = Client.closeCalls
            window.close()
            compare(Client.closeCalls, closes + 1)

            Client.hasSession = true
            Client.connection.status = 3
            compare(States.state, "Meeting")
            window.close()
            compare(Client.closeCalls, closes + 1)
            const dialog = window.dialog("mainModalDialog")
            verify(dialog)
            tryCompare(dialog, "opened", true)
            dialog.reject()
            tryCompare(dialog, "visible", false)
            compare(Client.closeCalls, closes + 1)
            verify(window.visible)

            window.close()
            tryCompare(dialog, "opened", true)
            dialog.accept()
            compare(Client.closeCalls, closes + 2)
            window.destroy()
            Client.connection.status = 0
        }
    }

    TestCase {
        name: "WindowReactions"
        when: windowShown

        property var window: null

        function initTestCase() {
            const component = Qt.createComponent("qrc:/qml/main.qml")
            verify(component.status === Component.Ready, component.errorString())
            window = component.createObject(null)
            verify(window)
        }
        function cleanupTestCase() {
            window.destroy()
        }
        function init() {
            Client.connection.invited = false
            Client.hasSession = true
            Client.session.teacherStatus = 0
            Client.session.invitationStatus = 0
            Client.meeting.status = 0
            Client.meeting.previewSession = null
            Client.featureFlagsManager.enabled = []
            Client.calls = []
            Client.connection.status = 3
            States.activeView = States.sessionView
        }
        function cleanup() {
            window.dialog("mainModalDialog").close()
            window.dialog("sourceSelectionDialog").closeDialog()
            Client.connection.invited = false
            Client.connection.status = 0
            Client.hasSession = false
            Client.session.teacherStatus = 0
            Client.meeting.previewSession = null
            Client.meeting.status = 0
            Client.featureFlagsManager.enabled = []
            States.activeView = States.sessionView
        }

        function test_invitation_data() {
            return [
                { tag: "present", meetingStatus: 0, title: Strings.invitedToPresentDialogTitle,
                  message: Strings.invitedToPresentDialogMessageLine1 + "\n\n" + Strings.invitedToPresentDialogMessageLine2,
                  share: Strings.invitedToPresentDialogShareScreenBtn, reject: Strings.invitedToPresentDialogRejectBtn },
                { tag: "split view", meetingStatus: 2, title: Strings.invitedToSplitViewDialogTitle,
                  message: Strings.invitedToSplitViewDialogMessageLine1 + "\n\n" + Strings.invitedToSplitViewDialogMessageLine2,
                  share: Strings.invitedToSplitViewDialogShareScreenBtn, reject: Strings.invitedToSplitViewDialogRejectBtn }
            ]
        }

        // An invitation asks first; rejecting answers the receiver, sharing opens the chooser.
        function test_invitation(data) {
            const dialog = window.dialog("mainModalDialog")
            const chooser = window.dialog("sourceSelectionDialog")
            Client.meeting.status = data.meetingStatus
            Client.session.invitationStatus = 1
            Client.connection.invited = true
            tryCompare(dialog, "opened", true)
            compare(dialog.titleText, data.title)
            compare(dialog.messageText, data.message)
            compare(dialog.primaryText, data.share)
            compare(dialog.negativeText, data.reject)
            compare(Client.session.invitationStatus, 0)
            dialog.reject()
            compare(Client.callsOf("rejectInvitation").length, 1)

            Client.connection.invited = false
            Client.connection.invited = true
            tryCompare(dialog, "opened", true)
            // Sharing keeps the question open under the chooser until the invitation ends.
            dialog._acceptPressed()
            tryCompare(chooser, "opened", true)
            verify(dialog.visible)
            Client.connection.invited = false
            tryCompare(chooser, "visible", false)
            tryCompare(dialog, "visible", false)
            compare(Client.callsOf("rejectInvitation").length, 1)
        }

        function test_selfInvitedTeacherGoesStraightToTheChooser() {
            const dialog = window.dialog("mainModalDialog")
            const chooser = window.dialog("sourceSelectionDialog")
            Client.session.teacherStatus = 3
            Client.session.invitationStatus = 1
            Client.connection.invited = true
            tryCompare(chooser, "opened", true)
            verify(!dialog.visible)
            compare(Client.session.invitationStatus, 0)
        }

        function test_previewNeedsTheFeatureFlag_data() {
            return [
                { tag: "flag off", flags: [], view: "SharedItemsView", state: "SharedItems" },
                { tag: "flag on", flags: ["MODERATOR_PREVIEW_SCREEN"], view: "SessionView", state: "Meeting" }
            ]
        }
        function test_previewNeedsTheFeatureFlag(data) {
            Client.featureFlagsManager.enabled = data.flags
            States.activeView = States.sharedItemsView
            compare(States.state, "SharedItems")
            Client.meeting.previewSession = Client.session
            compare(States.activeView, data.view)
            compare(States.state, data.state)
        }

        function test_statusLeavesTheParticipantsViewForAWaitingTeacher() {
            Client.connection.status = 2
            Client.session.teacherStatus = 1
            Client.connection.status = 3
            compare(States.activeView, States.attendeesView)
            compare(window.reconnecting, false)
            Client.connection.status = 5
            compare(window.reconnecting, true)
        }
    }
}
