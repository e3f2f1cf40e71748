import QtQuick
import Halcyon 1.0
import "qrc:/qml"
import "../qml/fake"

// Puts the stand-in client into the state of one screen of the meeting interface.
QtObject {
    id: scenes
    property var window: null
    property var extra: []
    // The name of the other participant who presents or is listed first.
    property string peerName: "Bob"

    function _session(uid, name, type) {
        const component = Qt.createComponent("../qml/fake/FakeSession.qml")
        const s = component.createObject(scenes, { uid: uid, name: name, type: type === undefined ? 1 : type })
        extra.push(s)
        return s
    }

    function _find(parent, name) {
        if (!parent)
            return null
        if (parent.objectName === name)
            return parent
        const children = parent.children || []
        for (let i = 0; i < children.length; ++i) {
            const found = _find(children[i], name)
            if (found)
                return found
        }
        if (parent.contentItem && parent.contentItem !== parent)
            return _find(parent.contentItem, name)
        return null
    }

    function _teacherMeeting() {
        Client.oAuthEmail = "teacher@example.org"
        Client.oAuthName = "Teacher"
        Client.session.teacherStatus = 3
        Client.hasSession = true
        Client.connection.status = 3
    }

    function _attendees(count) {
        Client.meeting.attendees.append({ uid: "local-uid", name: "Jane", isMaximized: false })
        const names = [scenes.peerName, "Carla", "Deniz", "Emil", "Fatima"]
        for (let i = 1; i < count; ++i)
            Client.meeting.attendees.append({ uid: "p" + i, name: names[i - 1], isMaximized: false })
    }

    function apply(name) {
        Client.settings.askResolution = false
        Client.meeting.id = "123456"
        switch (name) {
        case "join":
            break
        case "join-invalid":
            _find(window, "meetingIdField").text = "1234567"
            _find(window, "nameField").text = "Jane"
            _find(window, "meetingCredentialsControls").join()
            break
        case "meeting-idle":
            _teacherMeeting()
            break
        case "meeting-presenting-elsewhere":
            Client.hasSession = true
            Client.connection.status = 3
            Client.limitations.activeDisplayAllow = false
            Client.meeting.presenter = _session("p1", scenes.peerName)
            Client.meeting.status = 1
            break
        case "presenter-waiting":
            Client.hasSession = true
            Client.connection.status = 3
            Client.meeting.presenter = _session("p1", scenes.peerName)
            Client.meeting.status = 1
            break
        case "grid-view":
            Client.hasSession = true
            Client.connection.status = 3
            Client.session.splitView = true
            Client.session.screenEnabled = true
            Client.meeting.status = 2
            break
        case "presenting":
            Client.hasSession = true
            Client.connection.status = 3
            Client.session.isAD = true
            break
        case "preview":
            _teacherMeeting()
            Client.meeting.presenter = _session("p1", scenes.peerName)
            Client.meeting.previewSession = _session("p2", "Carla")
            Client.meeting.status = 1
            break
        case "attendees-four":
            _teacherMeeting()
            _attendees(2)
            States.activeView = States.attendeesView
            break
        case "attendees-six":
            _teacherMeeting()
            Client.limitations.maxUsers = 6
            _attendees(6)
            States.activeView = States.attendeesView
            break
        case "attendees-grid":
            _teacherMeeting()
            _attendees(3)
            Client.meeting.outsideGridAttendees.append({ uid: "local-uid", name: "Jane", isMaximized: false })
            Client.meeting.outsideGridAttendees.append({ uid: "p2", name: "Carla", isMaximized: false })
            Client.meeting.gridAttendees.append({ uid: "p1", name: "Bob", isMaximized: false })
            Client.meeting.status = 2
            States.activeView = States.attendeesView
            break
        case "source-selection":
            _teacherMeeting()
            Client.sourceManager.availableScreens.append({ id: 0, title: "", sourcetype: 1 })
            Client.sourceManager.availableWindows.append({ id: 7, title: "Text editor", sourcetype: 2 })
            Client.sourceManager.availableWindows.append({ id: 8, title: "Terminal", sourcetype: 2 })
            // The test opens the dialog.
            break
        case "other-presenter-question":
            Client.hasSession = true
            Client.connection.status = 3
            Client.meeting.presenter = _session("p1", scenes.peerName)
            _find(window, "btnIdleShareScreen").clicked()
            break
        case "streaming-quality":
            Client.settings.askResolution = true
            _find(window, "meetingIdField").text = "123456"
            _find(window, "nameField").text = "Jane"
            _find(window, "meetingCredentialsControls").join()
            break
        case "connection-error":
            // The receiver has no free place.
            Client.connection.connectionError(0, 0)
            break
        case "share-toolbar":
            Client.hasSession = true
            Client.connection.status = 3
            Client.session.screenEnabled = true
            Client.session.isAD = true
            break
        }
    }
}
