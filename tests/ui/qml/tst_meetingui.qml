import QtQuick
import QtTest
import Halcyon 1.0
import "qrc:/qml"
import "qrc:/qml/pen/WhiteboardGeometry.js" as Geometry
import "qrc:/qml/SessionValues.js" as Values
import "fake"

// The meeting screens in the real window, driven through the stand-in client.
Item {
    id: root
    width: 400
    height: 300

    property var window: null

    Component {
        id: sessionComponent
        FakeSession {}
    }

    function reset() {
        Client.calls = []
        // A join left under way ends as a failed one would.
        Client.connection.status = 2
        Client.connection.status = 0
        Client.connection.reconnecting = false
        Client.connection.invited = false
        Client.hasSession = false
        Client.oAuthEmail = ""
        Client.oAuthName = ""
        Client.settings.askResolution = false
        Client.settings.name = ""
        if (window) {
            find("meetingIdField").text = ""
            find("nameField").text = ""
            find("meetingIdField").resetError()
            find("nameField").resetError()
        }
        Client.session.isAD = false
        Client.session.teacherStatus = 0
        Client.session.screenEnabled = false
        Client.session.splitView = false
        Client.session.splitViewShareAudio = false
        Client.session.stats = false
        Client.meeting.status = 0
        Client.meeting.presenter = null
        Client.meeting.previewSession = null
        Client.meeting.adChangeStatus = 0
        Client.meeting.attendees.clear()
        Client.meeting.gridAttendees.clear()
        Client.meeting.outsideGridAttendees.clear()
        Client.limitations.maxUsers = 4
        Client.limitations.moderatorMode = false
        Client.limitations.lobbyMode = false
        Client.limitations.activeDisplayAllow = true
        Client.limitations.gridMaximizeAllow = false
        Client.sourceManager.availableScreens.clear()
        Client.sourceManager.availableWindows.clear()
        Client.sourceManager.shareAudio = false
        Client.mediaList.presenting = false
        Client.discoveryManager.state = 0
        States.activeView = States.sessionView
        States.updatePanelActive = false
        if (window) {
            for (const name of ["mainModalDialog", "sourceSelectionDialog", "streamingQualityDialog"]) {
                const dialog = window.existingDialog(name)
                if (dialog && dialog.visible)
                    dialog.close()
            }
        }
    }

    function openWindow() {
        if (window)
            return window
        const component = Qt.createComponent("qrc:/qml/main.qml")
        if (component.status !== Component.Ready)
            console.warn(component.errorString())
        window = component.createObject(null)
        return window
    }

    function find(name) {
        return findChildIn(window, name)
    }

    // A dialog of the window, built if it was not yet.
    function dialog(name) {
        return window.dialog(name)
    }

    // Object names are unique only inside one panel: search from a given item.
    function findChildIn(parent, name) {
        return testCase.findChild(parent, name)
    }

    function session(uid, name, type) {
        return sessionComponent.createObject(root, { uid: uid, name: name, type: type === undefined ? 1 : type })
    }

    function joinMeeting(teacher) {
        Client.hasSession = true
        if (teacher) {
            Client.oAuthEmail = "teacher@example.org"
            Client.oAuthName = "Teacher"
            Client.session.teacherStatus = 3
        }
        Client.connection.status = 3
    }

    function dialogTitle() {
        return dialog("mainModalDialog").titleText
    }

    TestCase {
        id: testCase
        name: "MeetingUi"
        when: windowShown
        visible: true

        function initTestCase() {
            verify(root.openWindow())
            waitForRendering(root.window.contentItem)
        }
        function cleanupTestCase() {
            root.reset()
            root.window.destroy()
        }
        function init() {
            root.reset()
            for (const name of ["mainModalDialog", "sourceSelectionDialog", "streamingQualityDialog"])
                tryCompare(root.dialog(name), "visible", false)
            // Let rows of cleared lists go before looking for new ones.
            wait(50)
            Client.calls = []
        }

        // Rows, columns and popups place their items when the window polishes them. A frame
        // swapped after a change may have been prepared before it (the scene is drawn on its own
        // thread), so a drawn frame does not tell that an item stands where it will be hit: wait
        // until nothing that places it has a polish pending.
        function waitForLayout(item) {
            tryVerify(function () {
                for (let placing = item; placing; placing = placing.parent) {
                    if (isPolishScheduled(placing))
                        return false
                }
                return true
            }, 5000, (item.objectName || item) + " is not laid out")
        }

        function click(item) {
            verify(item, "no item")
            verify(item.visible, item.objectName + " is hidden")
            waitForLayout(item)
            mouseClick(item)
        }

        // Keys go to the active window: make it the main window first.
        function typeInto(field, text) {
            root.window.requestActivate()
            tryCompare(root.window, "active", true)
            field.text = ""
            field.forceActiveFocus()
            tryCompare(field, "focused", true)
            for (const c of text)
                keyClick(c)
        }

        // ---- join form ----

        function test_joinValidation_data() {
            return [
                { tag: "6 digits", id: "123456", name: "Jane", joins: true },
                { tag: "10 digits", id: "3232235777", name: "Jane", joins: true },
                { tag: "7 digits", id: "1234567", name: "Jane", idError: true },
                { tag: "8 digits", id: "12345678", name: "Jane", idError: true },
                { tag: "9 digits", id: "123456789", name: "Jane", idError: true },
                { tag: "letter", id: "12a456", name: "Jane", idError: true },
                { tag: "empty name", id: "123456", name: "", nameError: true },
                { tag: "16 characters", id: "123456", name: "abcdefghijklmnop", joins: true },
                { tag: "17 characters", id: "123456", name: "abcdefghijklmnopq", nameError: true }
            ]
        }
        function test_joinValidation(data) {
            root.window.requestActivate()
            const idField = root.find("meetingIdField")
            const nameField = root.find("nameField")
            tryCompare(idField, "visible", true)
            typeInto(idField, data.id)
            // A stored or pasted name is not filtered by the field.
            nameField.text = data.name
            compare(Client.settings.name, data.name)
            click(root.find("btnConnect"))
            compare(idField.errorMode, !!data.idError)
            compare(nameField.errorMode, !!data.nameError)
            if (data.joins) {
                compare(Client.callsOf("startConnectionProcess"), [[data.name, data.id]])
                compare(Client.callsOf("resume").length, 0)
                verify(root.find("meetingCredentialsControls").loading)
            } else {
                compare(Client.callsOf("startConnectionProcess").length, 0)
                compare(Client.callsOf("resume").length, 1)
            }
            Client.connection.status = 2
            Client.connection.status = 0
            verify(!root.find("meetingCredentialsControls").loading)
        }

        function test_enterJoinsAndBusyJoinDoesNothing() {
            root.window.requestActivate()
            const idField = root.find("meetingIdField")
            root.find("nameField").text = "Jane"
            typeInto(idField, "654321")
            keyClick(Qt.Key_Return)
            compare(Client.callsOf("startConnectionProcess"), [["Jane", "654321"]])
            Client.connection.status = 2
            click(root.find("btnConnect"))
            compare(Client.callsOf("startConnectionProcess").length, 1)
        }

        function test_connectionErrors_data() {
            return [
                { tag: "MeetingFull", code: 0, title: "Session full", positive: true },
                { tag: "LoginAsTeacherNotAllowed", code: 3, title: "There’s been a problem", positive: false },
                { tag: "LoginAsTeacherNotSupported", code: 16, title: "Update required", positive: false },
                { tag: "LoginAsTeacherModeratorModeDisabled", code: 21, title: "Enable Moderator mode", positive: true },
                { tag: "TeacherWithOldReceiverModeratorIsOff", code: 22, title: "Failed to connect", positive: false, lines: 3 },
                { tag: "TeacherWithOldReceiverModeratorIsOn", code: 23, title: "Failed to connect", positive: false, lines: 1 },
                { tag: "TeacherInLobbyNotSupportedYet", code: 24, title: "Unlimited Connections isn't supported yet", positive: false },
                { tag: "UnknownError", code: 14, title: "Connection issue", positive: true },
                { tag: "BadStateOfReceiver", code: 10, fieldError: true },
                { tag: "BadStateOfReceiver, the service's 404", code: 10, service: 404, fieldError: true },
                { tag: "JoinLobbyNotAvailable, the service's 403", code: 19, service: 403, fieldError: true },
                { tag: "InitializationFailed", code: 11, fieldError: true },
                { tag: "SocketError", code: 12, fieldError: true },
                { tag: "BadMeetingId", code: 13, fieldError: true },
                { tag: "JoinLobbyNotAvailable", code: 19, fieldError: true },
                { tag: "lobby time-out without a name", code: 15, title: "Problem encountered", positive: false },
                { tag: "lobby exit without a name", code: 20, title: "Problem encountered", positive: false },
                { tag: "BadPin", code: 1, title: "Problem encountered", positive: false },
                { tag: "refusal reason that is no number", code: -1, title: "Problem encountered", positive: false },
                { tag: "ReceiverIdentityChanged", code: 25, title: "The main display's identity has changed",
                  positive: false }
            ]
        }
        function test_connectionErrors(data) {
            const dialog = root.dialog("mainModalDialog")
            const idField = root.find("meetingIdField")
            idField.resetError()
            Client.connection.connectionError(data.code, data.service || 0)
            if (data.fieldError) {
                verify(idField.errorMode)
                verify(!dialog.visible)
                // The field says what to do, with the meetings service's code when it gave one.
                compare(idField.errorText, data.service ? "Enter the ID shown on the main display (" + data.service + ")"
                                                        : "Enter the ID shown on the main display")
                return
            }
            tryCompare(dialog, "opened", true)
            compare(dialog.titleText, data.title)
            compare(dialog.positive, data.positive)
            if (data.lines !== undefined)
                compare(dialog.messageText.split("\n").length, data.lines)
            verify(!idField.errorMode)
        }

        // The user is told what changed and may trust the new identity; nothing is trusted unasked.
        // The question shows the display's new fingerprint (a SHA-256 digest in hex, one word
        // longer than the box is wide), broken inside the box.
        function test_identityChangedTrust() {
            const dialog = root.dialog("mainModalDialog")
            const fingerprint = "3f7a9c0e51d2b86447e0a1c93b5d7f28e6140a9bc3d5f7182a4c6e8b0d2f4a6c"
            ReceiverCertificates.lastRejectedAddress = "192.168.1.5:8443"
            ReceiverCertificates.lastRejectedFingerprint = fingerprint
            ReceiverCertificates.trusted = []
            Client.connection.connectionError(25, 0)
            tryCompare(dialog, "opened", true)
            verify(dialog.messageText.indexOf("192.168.1.5:8443") >= 0)
            verify(dialog.messageText.indexOf(fingerprint) >= 0)
            const message = root.findChildIn(dialog, "txtDialogMessage")
            waitForLayout(message)
            verify(message.width > 0)
            verify(message.contentWidth <= message.width + 0.5, message.contentWidth + " wide in " + message.width)
            compare(ReceiverCertificates.trusted.length, 0)
            click(root.findChildIn(dialog, "btnDialogWarning"))
            compare(ReceiverCertificates.trusted, ["192.168.1.5:8443"])
        }

        function test_streamingQualityQuestion() {
            Client.settings.askResolution = true
            Client.settings.screenMaxSize = 1
            root.find("nameField").text = "Jane"
            typeInto(root.find("meetingIdField"), "123456")
            click(root.find("btnConnect"))
            const popup = root.dialog("streamingQualityDialog")
            tryCompare(popup, "opened", true)
            compare(Client.callsOf("startConnectionProcess").length, 0)
            const dropdown = root.find("streamingQualityDropdown")
            compare(dropdown.currentIndex, 1)
            dropdown.currentIndex = 0
            dropdown.activated(0)
            compare(Client.settings.screenMaxSize, 0)
            click(root.find("streamingQualityRemember").children[0])
            click(root.find("btnStreamingQualityConfirm"))
            tryCompare(popup, "visible", false)
            compare(Client.settings.askResolution, false)
            compare(Client.settings.screenMaxSize, 0)
            compare(Client.callsOf("startConnectionProcess"), [["Jane", "123456"]])
        }

        function test_broadcastQuestion() {
            Client.broadcastAvailable()
            const dialog = root.dialog("mainModalDialog")
            tryCompare(dialog, "opened", true)
            compare(dialog.titleText, "Broadcasting Main Display")
            click(root.findChildIn(dialog, "btnDialogSecondary"))
            compare(Client.callsOf("connectWithID").length, 1)
            compare(Client.callsOf("sendAnalyticPopupBtnJoinMeeting").length, 1)
            compare(Client.callsOf("startBroadcast").length, 0)
        }

        function test_discoveryFillsAndJoins() {
            root.find("nameField").text = "Jane"
            Client.discoveryManager.state = 1
            compare(root.find("meetingIdField").text, "")
            verify(root.find("meetingCredentialsControls").loading)
            Client.discoveryManager.state = 0
            verify(!root.find("meetingCredentialsControls").loading)
            Client.discoveryManager.receiverSelected("3232235777")
            compare(root.find("meetingIdField").text, "3232235777")
            compare(Client.callsOf("startConnectionProcess"), [["Jane", "3232235777"]])
        }

        // ---- meeting panel ----

        function test_meetingPanelParts_data() {
            return [
                { tag: "nobody presents", status: 0, shown: "meetingPanelIdle" },
                { tag: "grid view", status: 2, shown: "meetingGridView" },
                { tag: "presenter viewable", status: 1, presenter: true, shown: "presenterPanel" },
                { tag: "active display forbidden", status: 1, presenter: true, noDisplay: true, shown: "meetingPresentingScreen" },
                { tag: "whiteboard presenter with display forbidden", status: 1, presenter: true, whiteboard: true, noDisplay: true,
                  shown: "presenterPanel" },
                { tag: "preview to approve", status: 1, presenter: true, preview: true, shown: "previewScreenPanel" }
            ]
        }
        function test_meetingPanelParts(data) {
            root.joinMeeting(true)
            Client.limitations.activeDisplayAllow = !data.noDisplay
            if (data.presenter)
                Client.meeting.presenter = root.session("p1", "Bob", data.whiteboard ? 5 : 1)
            if (data.preview)
                Client.meeting.previewSession = root.session("p2", "Ann")
            Client.meeting.status = data.status
            compare(States.state, States.meetingState)
            const panel = root.find("meetingPanel")
            for (const name of ["meetingPanelIdle", "meetingGridView", "presenterPanel", "meetingPresentingScreen",
                                "previewScreenPanel"])
                compare(root.findChildIn(panel, name).visible, name === data.shown, name)
        }

        // What the room display shows of the shared items, told in the meeting panel in its words.
        function test_presentingViewTexts_data() {
            return [
                { tag: "web link", status: 3, texts: [
                    ["txtLinkPresentingTitle", "Web link being presented..."],
                    ["txtLinkPresentingSubtitle", "This web link is currently being shown on the main room display"] ] },
                { tag: "another's video", status: 4, texts: [
                    ["", "Video being presented..."],
                    ["txtPresentingVideoInfo", "This video is currently being shown on the main room display"] ] }
            ]
        }
        function test_presentingViewTexts(data) {
            root.joinMeeting(false)
            Client.meeting.status = data.status
            const panel = root.find("meetingPanel")
            // A shown text item under `item` with that object name (any, when empty) and text.
            const shown = function (item, name, text) {
                if (!item || !item.visible)
                    return false
                if ((name === "" || item.objectName === name) && item.text === text)
                    return true
                for (let i = 0; i < item.children.length; ++i) {
                    if (shown(item.children[i], name, text))
                        return true
                }
                return false
            }
            for (const [name, text] of data.texts)
                tryVerify(function () { return shown(panel, name, text) }, 5000, (name || "title") + ": " + text)
        }

        function test_shareWithOtherPresenter_data() {
            return [
                { tag: "participant", type: 1, title: "Bob is presenting" },
                { tag: "whiteboard", type: 5, title: "Whiteboard is presenting" }
            ]
        }
        function test_shareWithOtherPresenter(data) {
            root.joinMeeting(false)
            Client.meeting.presenter = root.session("p1", "Bob", data.type)
            const idle = root.findChildIn(root.find("meetingPanel"), "meetingPanelIdle")
            click(root.findChildIn(idle, "btnIdleShareScreen"))
            const dialog = root.dialog("mainModalDialog")
            tryCompare(dialog, "opened", true)
            compare(dialog.titleText, data.title)
            click(root.findChildIn(dialog, "btnDialogNegative"))
            tryCompare(dialog, "visible", false)
            verify(!root.dialog("sourceSelectionDialog").visible)

            click(root.findChildIn(idle, "btnIdleShareScreen"))
            tryCompare(dialog, "opened", true)
            click(root.findChildIn(dialog, "btnDialogPrimary"))
            tryCompare(root.dialog("sourceSelectionDialog"), "opened", true)
        }

        function test_shareBlockedWhileReconnectingOrHandingOver() {
            root.joinMeeting(false)
            const idle = root.findChildIn(root.find("meetingPanel"), "meetingPanelIdle")
            const share = root.findChildIn(idle, "btnIdleShareScreen")
            Client.connection.reconnecting = true
            click(share)
            wait(50)
            verify(!root.dialog("sourceSelectionDialog").visible)
            Client.connection.reconnecting = false
            Client.meeting.adChangeStatus = 1
            verify(!share.enabled)
            Client.meeting.adChangeStatus = 0
            verify(share.enabled)
        }

        function test_whiteboardGeometry_data() {
            return [
                { tag: "no presenter", p: { presenter: false }, scale: 1, width: 0, height: 0 },
                { tag: "whiteboard presenter", p: { presenter: true, whiteboard: true, presenterWidth: 1920, presenterHeight: 1080,
                  viewWidth: 960, viewHeight: 1080 }, scale: 0.5, width: 1920, height: 1080 },
                { tag: "no frame yet", p: { presenter: true, presenterWidth: 1920, presenterHeight: 1080, frameWidth: 0,
                  frameHeight: 0, rotation: 0 }, scale: 1, width: 1920, height: 1080 },
                { tag: "frame smaller than the screen", p: { presenter: true, presenterWidth: 1920, presenterHeight: 1080,
                  frameWidth: 1280, frameHeight: 720, videoWidth: 640, videoHeight: 720, rotation: 0 },
                  scale: (640 / 1280) * (1280 / 1920), width: 1920, height: 1080 },
                { tag: "native presenter", p: { presenter: true, native: true, presenterWidth: 1, presenterHeight: 1,
                  frameWidth: 1280, frameHeight: 720, videoWidth: 640, videoHeight: 720, rotation: 0 },
                  scale: 0.5, width: 1280, height: 720 },
                { tag: "rotated 90", p: { presenter: true, presenterWidth: 1920, presenterHeight: 1080, frameWidth: 1920,
                  frameHeight: 1080, videoWidth: 1080, videoHeight: 1920, rotation: 90 }, scale: 1, width: 1080, height: 1920 },
                { tag: "rotated 270", p: { presenter: true, presenterWidth: 1920, presenterHeight: 1080, frameWidth: 1920,
                  frameHeight: 1080, videoWidth: 540, videoHeight: 960, rotation: 270 }, scale: 0.5, width: 1080, height: 1920 },
                { tag: "presenter without size", p: { presenter: true, presenterWidth: 0, presenterHeight: 0, frameWidth: 1280,
                  frameHeight: 720, videoWidth: 640, videoHeight: 360, rotation: 0 }, scale: 0, width: 0, height: 0 }
            ]
        }
        function test_whiteboardGeometry(data) {
            const g = Geometry.compute(data.p)
            fuzzyCompare(g.scale, data.scale, 1e-9)
            compare(g.width, data.width)
            compare(g.height, data.height)
        }

        function test_presenterViewGetsSourcesAndWhiteboard() {
            root.joinMeeting(false)
            const screen = Qt.createQmlObject("import QtQuick; QtObject {}", root)
            Client.session.sources = { "screenAD": screen }
            Client.session.hasScreenADReady = true
            const bob = root.session("p1", "Bob")
            bob.screenEnabled = true
            Client.meeting.status = 1
            Client.meeting.presenter = bob
            const view = root.find("presenterView")
            tryCompare(view, "visible", true)
            compare(view.screenVideo.source, screen)
            compare(bob.whiteboards.length, 1)
            compare(bob.whiteboards[0], view.whiteboard)
            Client.session.sourceRemoved("screenAD")
            compare(view.screenVideo.source, null)
            Client.session.sourceAdded("screenAD")
            compare(view.screenVideo.source, screen)
        }

        function test_fpsIndicator() {
            const component = Qt.createComponent("qrc:/qml/presenter/FpsIndicator.qml")
            const surface = Qt.createQmlObject("import QtQuick; Item { property QtObject source: null }", root)
            const fps = component.createObject(root, { videoOutput: surface })
            fps.addFrame(30)
            compare(fps.text, "[ FPS:30.00 ]")
            fps.reset()
            fps.addFrame(30, 10)
            fps.addFrame(30, 15)
            compare(fps.text, "[ FPS:30.00 Latency:12.50ms ]")
            fps.reset()
            for (let i = 0; i < 301; ++i)
                fps.addFrame(30, -1)
            compare(fps.frameCount, 0)
            fps.destroy()

            // The video source reports each frame's size, rate and latency; only while the
            // indicators are on.
            const source = Qt.createQmlObject("import QtQuick; QtObject { signal frameStats(int frameWidth, "
                                              + "int frameHeight, real fps, real latency) }", root)
            surface.source = source
            const shown = component.createObject(root, { videoOutput: surface })
            source.frameStats(1920, 1080, 25, 40)
            compare(shown.frameCount, 0)
            States.fpsIndicators = true
            source.frameStats(1920, 1080, 25, 40)
            compare(shown.text, "[ FPS:25.00 Latency:40.00ms ]")
            States.fpsIndicators = false
            shown.destroy()
        }

        // ---- participants ----

        function fillAttendees(count) {
            Client.meeting.attendees.append({ uid: "local-uid", name: "Jane", isMaximized: false })
            for (let i = 1; i < count; ++i)
                Client.meeting.attendees.append({ uid: "p" + i, name: "Guest " + i, isMaximized: false })
        }

        function test_attendeeListPlaces_data() {
            return [
                { tag: "four places, one taken", maxUsers: 4, rows: 1, placeholders: 3, scrolls: false },
                { tag: "four places, four taken", maxUsers: 4, rows: 4, placeholders: 0, scrolls: false },
                { tag: "six places, four taken", maxUsers: 6, rows: 4, placeholders: 0, scrolls: false },
                { tag: "six places, five taken", maxUsers: 6, rows: 5, placeholders: 0, scrolls: true },
                { tag: "six places, six taken", maxUsers: 6, rows: 6, placeholders: 0, scrolls: true }
            ]
        }
        function test_attendeeListPlaces(data) {
            root.joinMeeting(true)
            Client.limitations.maxUsers = data.maxUsers
            fillAttendees(data.rows)
            States.activeView = States.attendeesView
            compare(States.state, States.attendeesState)
            const list = root.findChildIn(root.find("attendeesPanel"), "attendeesList")
            tryCompare(list, "count", data.rows)
            const placeholders = root.findChildIn(list, "attendeesPlaceholders")
            tryVerify(function () {
                let shown = 0
                for (let i = 0; i < placeholders.children.length; ++i)
                    shown += placeholders.children[i].objectName === "attendeePlaceholder" ? 1 : 0
                return shown === data.placeholders
            })
            tryCompare(list.view, "interactive", data.scrolls)
            compare(list.largeSessionList, data.maxUsers > 4)
        }

        // The rows a list has built (a row of a cleared list may linger a moment: only this
        // test's participants count).
        function builtRows(list) {
            const items = list.view.contentItem.children
            let built = 0
            for (let i = 0; i < items.length; ++i)
                built += typeof items[i].uid === "string" && items[i].uid.startsWith("many-") ? 1 : 0
            return built
        }

        // A list builds rows only while it is shown, and only those it can show: the panel is made
        // when the meeting is joined and kept, and a meeting may list many participants.
        function test_rowsOnlyForWhatIsShown_data() {
            return [
                { tag: "no maxUsers stated", maxUsers: 0 },
                { tag: "four places", maxUsers: 4 },
                { tag: "six places", maxUsers: 6 }
            ]
        }
        function test_rowsOnlyForWhatIsShown(data) {
            root.joinMeeting(true)
            Client.limitations.maxUsers = data.maxUsers
            tryVerify(function () { return !!root.findChildIn(root.find("attendeesPanel"), "attendeesList") }, 5000,
                      "the participants panel is not made while joined")
            const list = root.findChildIn(root.find("attendeesPanel"), "attendeesList")
            const participants = 200
            for (let i = 0; i < participants; ++i)
                Client.meeting.attendees.append({ uid: "many-" + i, name: "Guest " + (1000 + i), isMaximized: false })
            compare(list.count, 0)
            compare(builtRows(list), 0)

            States.activeView = States.attendeesView
            tryCompare(list, "count", participants)
            tryVerify(function () { return builtRows(list) >= 4 }, 5000, "no rows shown")
            verify(builtRows(list) <= 12, builtRows(list) + " rows built for four shown")
            verify(list.view.interactive)
            // Every participant can be scrolled to.
            list.view.positionViewAtEnd()
            tryVerify(function () {
                return !!rowOf("attendeesList", "many-" + (participants - 1))
            }, 5000, "the last participant is not reached")
            verify(builtRows(list) <= 12, builtRows(list) + " rows built for four shown")

            States.activeView = States.sessionView
            tryCompare(list, "count", 0)
        }

        function test_attendeeCount_data() {
            return [
                { tag: "teacher", teacher: true, text: "(2/4)" },
                { tag: "lobby", teacher: true, lobby: true, text: "(2)" },
                { tag: "not an active teacher", teacher: false, text: "" }
            ]
        }
        function test_attendeeCount(data) {
            root.joinMeeting(data.teacher)
            Client.limitations.lobbyMode = !!data.lobby
            fillAttendees(2)
            States.activeView = States.attendeesView
            compare(root.findChildIn(root.find("attendeesPanel"), "txtAttendeesCount").text, data.text)
        }

        function rowOf(listName, uid) {
            const list = root.findChildIn(root.find("attendeesPanel"), listName)
            const items = list.view.contentItem.children
            // Rows of a cleared model linger until deleted: take a live one.
            for (let i = items.length - 1; i >= 0; --i)
                if (items[i].uid === uid && items[i].visible && items[i].width > 0)
                    return items[i]
            return null
        }

        function test_delegateActions_data() {
            return [
                { tag: "invite to present", button: "btnAttendeeInvite", uid: "p1", call: "inviteToPresent" },
                { tag: "invite to the grid", button: "btnAttendeeInvite", uid: "p1", grid: true, list: "outsideGridList",
                  call: "inviteClientToGrid" },
                { tag: "add myself to the grid", button: "btnAttendeeAddSelf", uid: "local-uid", grid: true,
                  list: "outsideGridList", call: "inviteClientToGrid" },
                { tag: "remove from the grid", button: "btnAttendeeRemoveFromGrid", uid: "p1", grid: true, list: "gridList",
                  call: "removeClientFromGrid" },
                { tag: "maximize in the grid", button: "btnAttendeeMaximize", uid: "p1", grid: true, list: "gridList",
                  call: "maximizeClientInGrid" },
                { tag: "minimize in the grid", button: "btnAttendeeMaximize", uid: "p1", grid: true, list: "gridList",
                  maximized: true, call: "minimizeClientInGrid" },
                { tag: "stop another presenter", button: "btnAttendeeStop", uid: "p1", presenter: "p1", call: "stopPresentAttendee" },
                { tag: "stop my presenting", button: "btnAttendeeStop", uid: "local-uid", presenter: "local-uid", call: "stopPresent",
                  noArgument: true },
                { tag: "remove after confirming", button: "btnAttendeeRemove", uid: "p1", confirm: true, call: "disconnectClient" },
                { tag: "remove while reconnecting", button: "btnAttendeeRemove", uid: "p1", confirm: true, reconnecting: true,
                  call: "disconnectClient" },
                { tag: "invite blocked while reconnecting", button: "btnAttendeeInvite", uid: "p1", reconnecting: true,
                  call: "inviteToPresent", blocked: true }
            ]
        }
        function test_delegateActions(data) {
            root.joinMeeting(true)
            Client.limitations.gridMaximizeAllow = true
            fillAttendees(2)
            const model = data.list === "gridList" ? Client.meeting.gridAttendees : Client.meeting.outsideGridAttendees
            if (data.grid) {
                Client.meeting.status = 2
                if (data.list === "gridList")
                    model.append({ uid: "p1", name: "Guest 1", isMaximized: !!data.maximized })
                else {
                    model.append({ uid: "local-uid", name: "Jane", isMaximized: false })
                    model.append({ uid: "p1", name: "Guest 1", isMaximized: false })
                }
            }
            if (data.presenter)
                Client.meeting.presenter = data.presenter === "local-uid" ? Client.session : root.session("p1", "Guest 1")
            States.activeView = States.attendeesView
            Client.connection.reconnecting = !!data.reconnecting
            tryVerify(function () { return !!rowOf(data.list || "attendeesList", data.uid) }, 2000, "no row for " + data.uid)
            const row = rowOf(data.list || "attendeesList", data.uid)
            click(root.findChildIn(row, data.button))
            if (data.confirm) {
                const dialog = root.dialog("mainModalDialog")
                tryCompare(dialog, "opened", true)
                compare(dialog.titleText, "Remove participant")
                compare(dialog.messageText, "Are you sure you want to remove Guest 1 from the session?")
                click(root.findChildIn(dialog, "btnDialogWarning"))
            }
            if (data.blocked) {
                compare(Client.callsOf(data.call).length, 0)
                return
            }
            // A confirmed action runs once the dialog has closed.
            tryVerify(function () { return Client.callsOf(data.call).length > 0 }, 2000, "no " + data.call)
            const calls = Client.callsOf(data.call)
            compare(calls.length, 1)
            if (!data.noArgument)
                compare(calls[0], data.uid)
        }

        // Every Text under item that shows exactly this text.
        function textsShowing(item, text, found) {
            found = found || []
            if (!item)
                return found
            if (item.text === text && item.textFormat !== undefined && item.visible)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                textsShowing(item.children[i], text, found)
            return found
        }

        // Names come from the meeting: markup in them is shown as written, neither styling the
        // text nor loading anything (a plain text of the same font takes the same width).
        function test_outsideNamesShownAsWritten_data() {
            return [
                { tag: "image", name: '<img src="http://127.0.0.1:9/beacon.png">Alice' },
                { tag: "font and bold", name: '<font size=7 color=red><b>ADMIN</b></font> Bob' },
                { tag: "link", name: '<a href="http://127.0.0.1:9/">Carol</a>' }
            ]
        }
        function test_outsideNamesShownAsWritten(data) {
            root.joinMeeting(true)
            Client.meeting.attendees.append({ uid: "local-uid", name: "Jane", isMaximized: false })
            Client.meeting.attendees.append({ uid: "p1", name: data.name, isMaximized: false })
            States.activeView = States.attendeesView
            // Rows of the previous case may linger: wait for the one naming this participant.
            tryVerify(function () {
                const row = rowOf("attendeesList", "p1")
                return !!row && textsShowing(row, data.name).length > 0
            }, 2000, "no row shows the name")
            const plain = Qt.createQmlObject("import QtQuick; Text { textFormat: Text.PlainText }", root)
            const check = function (where) {
                const texts = textsShowing(where, data.name)
                verify(texts.length > 0, "the name is not shown")
                for (const shown of texts) {
                    plain.font = shown.font
                    plain.text = data.name
                    fuzzyCompare(shown.implicitWidth, plain.implicitWidth, 1, "shown with its markup applied")
                }
            }
            check(rowOf("attendeesList", "p1"))

            // The question before removing the participant names it as written too.
            click(root.findChildIn(rowOf("attendeesList", "p1"), "btnAttendeeRemove"))
            const dialog = root.dialog("mainModalDialog")
            tryCompare(dialog, "opened", true)
            compare(dialog.messageText, "Are you sure you want to remove " + data.name + " from the session?")
            const message = textsShowing(dialog.contentItem, dialog.messageText)
            verify(message.length > 0, "the question is not shown")
            plain.font = message[0].font
            plain.text = dialog.messageText
            fuzzyCompare(message[0].implicitWidth, plain.implicitWidth, 1, "the question is shown with markup applied")
            dialog.close()
            plain.destroy()
        }

        function test_exitGridView_data() {
            return [
                { tag: "empty grid", inGrid: 0, asks: false },
                { tag: "one in the grid", inGrid: 1, asks: true }
            ]
        }
        function test_exitGridView(data) {
            root.joinMeeting(true)
            Client.meeting.status = 2
            for (let i = 0; i < data.inGrid; ++i)
                Client.meeting.gridAttendees.append({ uid: "p" + i, name: "Guest", isMaximized: false })
            States.activeView = States.attendeesView
            click(root.findChildIn(root.find("attendeesPanel"), "btnAttendeesExitGridView"))
            const dialog = root.dialog("mainModalDialog")
            if (data.asks) {
                tryCompare(dialog, "opened", true)
                compare(dialog.titleText, "Exit Grid view")
                compare(Client.callsOf("closeGridView").length, 0)
                click(root.findChildIn(dialog, "btnDialogWarning"))
            }
            compare(Client.callsOf("closeGridView").length, 1)
        }

        // ---- source selection ----

        function test_sourceSelection() {
            root.joinMeeting(false)
            const screens = Client.sourceManager.availableScreens
            screens.append({ id: 0, title: "Screen 0", sourcetype: 1 })
            Client.sourceManager.availableWindows.append({ id: 77, title: "Text editor", sourcetype: 2 })
            Client.sourceManager.availableWindows.append({ id: 78, title: "Terminal", sourcetype: 2 })
            const dialog = root.dialog("sourceSelectionDialog")
            dialog.showDialog()
            tryCompare(dialog, "opened", true)
            compare(Client.callsOf("start").length, 1)
            const screenList = root.findChildIn(dialog, "screenList")
            const windowList = root.findChildIn(dialog, "windowList")
            const share = root.findChildIn(dialog, "btnSourceSelectionShare")
            const audio = root.findChildIn(dialog, "sourceSelectionShareAudio")
            tryVerify(function () { return !!root.findChildIn(screenList, "txtSourceTitle") })
            compare(root.findChildIn(screenList, "txtSourceTitle").text, "Screen 1")
            tryVerify(function () { return !!root.findChildIn(windowList, "sourceRow1") })
            verify(!share.enabled)

            click(root.findChildIn(screenList, "sourceRow0"))
            compare(screenList.selectedIndex, 0)
            verify(share.enabled)
            verify(audio.checked)
            click(root.findChildIn(windowList, "sourceRow1"))
            compare(screenList.selectedIndex, -1)
            compare(windowList.selectedIndex, 1)
            click(root.findChildIn(windowList, "sourceRow1"))
            compare(windowList.selectedIndex, -1)
            verify(!share.enabled)
            verify(!audio.checked)
            verify(!audio.enabled)

            click(root.findChildIn(windowList, "sourceRow1"))
            click(share)
            tryCompare(dialog, "visible", false)
            compare(Client.callsOf("selectWindow"), [1])
            compare(Client.sourceManager.shareAudio, true)
            compare(Client.callsOf("startPresent").length, 1)
            compare(Client.callsOf("stop").length, 1)
        }

        function test_sourceSelectionInvitation() {
            root.joinMeeting(false)
            Client.sourceManager.availableScreens.append({ id: 0, title: "", sourcetype: 1 })
            Client.connection.invited = true
            const dialog = root.dialog("sourceSelectionDialog")
            dialog.showDialog()
            tryCompare(dialog, "opened", true)
            tryVerify(function () { return !!root.findChildIn(root.findChildIn(dialog, "screenList"), "sourceRow0") })
            click(root.findChildIn(root.findChildIn(dialog, "screenList"), "sourceRow0"))
            click(root.findChildIn(dialog, "btnSourceSelectionShare"))
            compare(Client.callsOf("acceptInvitation").length, 1)
            compare(Client.callsOf("startPresent").length, 0)

            dialog.showDialog()
            tryCompare(dialog, "opened", true)
            click(root.findChildIn(dialog, "btnSourceSelectionClose"))
            tryCompare(dialog, "visible", false)
            compare(Client.callsOf("rejectInvitation").length, 1)
        }

        function test_sourceSelectionClosesWhenInvitedOrLeaving() {
            root.joinMeeting(false)
            const dialog = root.dialog("sourceSelectionDialog")
            dialog.showDialog()
            tryCompare(dialog, "opened", true)
            Client.connection.invited = true
            tryCompare(dialog, "visible", false)
            Client.connection.invited = false
            dialog.showDialog()
            tryCompare(dialog, "opened", true)
            Client.connection.status = 0
            tryCompare(dialog, "visible", false)
        }

        // ---- sharing windows ----

        function test_shareScreenMode() {
            root.joinMeeting(false)
            const container = root.find("shareScreenWindowsContainer")
            Client.sourceManager.primaryScreenCapture = false
            Client.session.isAD = true
            verify(container.shareScreenMode)
            tryCompare(container.menuButtonWindow, "visible", true)
            verify(root.window.visible)
            container.toolbarWindow.show()
            const toolbar = container.toolbarWindow.contentItem.children[0]
            for (const name of ["TopBarPen", "TopBarEraser", "TopBarClear"])
                verify(!findChild(toolbar, name).visible, name)
            Client.session.stats = true
            mouseClick(findChild(toolbar, "TopBarStop"))
            compare(Client.callsOf("stopPresent").length, 1)
            compare(Client.session.stats, false)
            Client.session.isAD = false
            tryCompare(container.menuButtonWindow, "visible", false)
            tryCompare(container.toolbarWindow, "visible", false)
            Client.sourceManager.primaryScreenCapture = true
        }

        // The tools area beside someone else's presented screen: pen, colour, eraser, the
        // moderator's lock and capture.
        function presentBob() {
            States.wbTool = 0
            States.wbColor = States.penBlack
            root.joinMeeting(false)
            const bob = root.session("p1", "Bob")
            bob.screenEnabled = true
            Client.meeting.status = 1
            Client.meeting.presenter = bob
            tryCompare(States, "state", States.meetingState)
            const pen = root.find("Pen")
            tryVerify(function () { return !!pen && pen.visible && pen.enabled }, 2000, "no Pen button")
            return pen
        }

        function test_toolsAreaPenAndColour() {
            const pen = presentBob()
            const panel = root.find("penPanel")
            click(pen)
            compare(States.wbTool, 1)
            compare(panel.opened, false)
            // Clicking the active pen opens its colours.
            click(pen)
            tryCompare(panel, "opened", true)
            compare(States.wbTool, 1)
            click(root.findChildIn(panel.contentItem, "VerticalColorRed"))
            compare(String(States.wbColor), String(States.penRed))
            verify(String(pen.defaultImage).indexOf("red") >= 0, String(pen.defaultImage))
            // The presenter view's canvas follows the choice.
            const canvas = root.find("presenterWhiteboard")
            compare(canvas.currentShape, 1)
            compare(String(canvas.lineColor), String(States.penRed))
            click(root.find("Eraser"))
            compare(States.wbTool, 9)
            compare(canvas.currentShape, 9)
            // The annotation window over the shared screen stays closed: this client is not
            // the active display.
            compare(root.find("shareScreenWindowsContainer").whiteboardWindow.visible, false)
        }

        function test_toolsAreaInModeratorMode() {
            const pen = presentBob()
            Client.limitations.moderatorMode = true
            for (const name of ["Pen", "Eraser", "Clear"]) {
                click(root.find(name))
                const dialog = root.dialog("mainModalDialog")
                tryCompare(dialog, "opened", true)
                compare(dialog.titleText, Strings.warningDialogAnnotationsDisabledTitle)
                compare(dialog.messageText, Strings.warningDialogAnnotationsDisabledMessage)
                dialog.close()
                tryCompare(dialog, "visible", false)
            }
            compare(States.wbTool, 0)
            compare(Client.callsOf("clearWhiteboard").length, 0)
            // Capture still works.
            const captured = Qt.createQmlObject("import QtTest; SignalSpy { signalName: 'capturePresenterView' }", root)
            captured.target = States
            click(root.find("Capture"))
            compare(captured.count, 1)
            compare(root.find("Capture").enabled, false)
        }

        function test_annotationWindowFollowsActiveDisplayAndTool() {
            presentBob()
            const board = root.find("shareScreenWindowsContainer").whiteboardWindow
            verify(board)
            // The window's canvas is the local session's.
            verify(Client.session.whiteboards.indexOf(board.whiteboard) >= 0)
            Client.session.isAD = false
            States.wbTool = 1
            compare(board.visible, false)
            States.wbTool = 0
            Client.session.isAD = true
            compare(board.visible, false)
            States.wbTool = 1
            tryCompare(board, "visible", true)
            compare(board.whiteboard.currentShape, 1)
            States.wbTool = 9
            compare(board.visible, true)
            States.wbTool = 0
            tryCompare(board, "visible", false)
        }

        // A participant's name longer than the panels lay out is cut and ends in an ellipsis,
        // never between the halves of a character outside the Basic Multilingual Plane.
        function test_shownName_data() {
            const bmp = "W".repeat(Values.kLongestShownName)
            return [
                { tag: "short", name: "Bob", shown: "Bob" },
                { tag: "as long as laid out", name: bmp, shown: bmp },
                { tag: "longer", name: bmp + "X", shown: bmp + "\u2026" },
                { tag: "pair across the cut", name: "W" + "\ud83d\ude00".repeat(Values.kLongestShownName),
                  shown: "W" + "\ud83d\ude00".repeat(Values.kLongestShownName / 2 - 1) + "\u2026" },
            ]
        }
        function test_shownName(data) {
            compare(Values.shownName(data.name), data.shown)
        }
    }
}
