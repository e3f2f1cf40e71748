import QtQuick
import QtQuick.Controls.Basic
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import "."

// The application's one window.
ApplicationWindow {
    id: mainWindow

    readonly property var connection: Client.connection
    readonly property var meeting: connection ? connection.meeting : null

    width: Utils.scaleDimension(1280)
    minimumWidth: Utils.scaleDimension(1280)
    height: Utils.scaleDimension(768)
    minimumHeight: Utils.scaleDimension(768)
    visible: true
    title: Qt.application.name
    color: Colors.colorSurfacePrimaryInverse
    // Right-to-left languages lay the whole window out mirrored, dialogs included; it follows
    // the language when it changes.
    LayoutMirroring.enabled: TranslatorManager.isRtlLanguage
    LayoutMirroring.childrenInherit: true

    // The connection's status is Reconnecting: the call is being set up again after it failed.
    // (The panels' connection.reconnecting is another state: the signalling link is coming back.)
    property bool reconnecting: false
    readonly property bool qaLocatorsDisabled: Client.config.releaseChannel() === "released"
    readonly property string qaToken: "|"
    readonly property int qaAccessibleNoRole: 0
    readonly property string qaAccessibleNoName: ""

    Component.onCompleted: {
        x = Screen.width / 2 - width / 2
        y = Screen.height / 2 - height / 2
        CustomKeyNavigation.enabled = false
        TranslatorManager.loadLanguages()
        _tellSettingsReset()
        _tellStoredProxyFailure()
    }

    // The media engine, the devices and discovery start once the first frame is on screen, so
    // that they do not hold up the window (or after a while if the window is never drawn).
    property bool _clientOpened: false
    function _openClient() {
        if (_clientOpened)
            return
        _clientOpened = true
        Client.open()
    }
    onFrameSwapped: _openClient()
    Timer {
        interval: 2000
        running: !mainWindow._clientOpened
        onTriggered: mainWindow._openClient()
    }

    // A damaged settings file was kept aside at start-up and the settings start over: said once.
    function _tellSettingsReset() {
        const config = Client.config
        if (!config || !config.settingsResetFile)
            return
        mainWindow.dialog("mainModalDialog").showDialog(Strings.settingsResetDialogTitle,
                                                        Strings.settingsResetDialogText.arg(config.settingsResetFile), false,
                                                        [Strings.unknownErrorDialogButton], [])
        config.acknowledgeSettingsReset()
    }

    // The stored proxy settings failed when they were put in force, and the app goes without a
    // proxy for now: said once, when no other question is on screen.
    readonly property var _proxySettings: Client.system ? Client.system.proxy : null
    on_ProxySettingsChanged: _tellStoredProxyFailure()
    Connections {
        target: mainWindow._proxySettings
        ignoreUnknownSignals: true
        function onStoredSettingsFailureChanged() { mainWindow._tellStoredProxyFailure() }
    }
    Timer {
        id: storedProxyFailureLater
        interval: 1000
        onTriggered: mainWindow._tellStoredProxyFailure()
    }
    function _tellStoredProxyFailure() {
        const proxy = mainWindow._proxySettings
        if (!proxy || proxy.storedSettingsFailure === ProxyUtils.Ok)
            return
        const open = mainWindow.existingDialog("mainModalDialog")
        if (open && open.visible) {
            storedProxyFailureLater.restart()
            return
        }
        const reasons = {}
        reasons[ProxyUtils.IncompleteParameters] = Strings.storedProxyFailedIncomplete
        reasons[ProxyUtils.InvalidPacURL] = Strings.storedProxyFailedScriptUrl
        reasons[ProxyUtils.InvalidPacFile] = Strings.storedProxyFailedScript
        reasons[ProxyUtils.PacFileTooLarge] = Strings.storedProxyFailedScriptTooLarge
        reasons[ProxyUtils.NetworkError] = Strings.storedProxyFailedNetwork
        reasons[ProxyUtils.ProxyAuthenticationRequired] = Strings.storedProxyFailedCredentials
        reasons[ProxyUtils.ProxyAuthenticationIncorrect] = Strings.storedProxyFailedCredentialsIncorrect
        const reason = reasons[proxy.storedSettingsFailure] || Strings.storedProxyFailedNetwork
        mainWindow.dialog("mainModalDialog").showDialog(Strings.storedProxyFailedDialogTitle,
                                                        Strings.storedProxyFailedDialogText.arg(reason), false,
                                                        [Strings.unknownErrorDialogButton], [])
        proxy.acknowledgeStoredSettingsFailure()
    }

    // Closing while a join is under way gives the join up and ends the program at once: there is
    // nothing to leave yet, and a question would be swept away when the join fails meanwhile.
    onClosing: function (close) {
        close.accepted = false
        const state = States.state
        if (state === States.joinState || state === States.joiningState || state === States.settingsState
                || state === States.updateState) {
            Client.close()
            return
        }
        mainWindow.dialog("mainModalDialog").showDialog(Strings.exitDialogTitle, Strings.exitDialogMessage, false,
                                                        [Strings.leaveMeetingDialogConfirmBtn, Strings.leaveMeetingDialogCancelBtn],
                                                        [function () { Client.close() }])
    }

    Connections {
        target: Client
        ignoreUnknownSignals: true
        function onClosed() { Qt.quit() }
        // A microphone or speaker that went away: the user learns what is used instead.
        function onAudioDeviceLost(input, lost, current) {
            const toast = mainWindow.dialog("popMain")
            toast.showIcon = false
            toast.show(current ? Strings.audioDeviceLostToast.arg(lost).arg(current)
                               : Strings.audioDeviceLostNoneToast.arg(lost))
        }
    }

    // Hands the full-screen annotation window's canvas to a new local session.
    function _attachWhiteboard() {
        const session = connection ? connection.session : null
        const limitations = connection ? connection.limitations : null
        const board = shareScreenWindowsContainer.whiteboardWindow
        if (!session || !limitations || !limitations.whiteBoardAllow || !board)
            return
        board.clearWindow()
        session.setWhiteboard(board.whiteboard)
    }

    function _showInvitation() {
        const splitView = !!meeting && meeting.status === Meeting.MeetingSplitView
        const title = splitView ? Strings.invitedToSplitViewDialogTitle : Strings.invitedToPresentDialogTitle
        const message = splitView
            ? Strings.invitedToSplitViewDialogMessageLine1 + "\n\n" + Strings.invitedToSplitViewDialogMessageLine2
            : Strings.invitedToPresentDialogMessageLine1 + "\n\n" + Strings.invitedToPresentDialogMessageLine2
        const share = splitView ? Strings.invitedToSplitViewDialogShareScreenBtn : Strings.invitedToPresentDialogShareScreenBtn
        const reject = splitView ? Strings.invitedToSplitViewDialogRejectBtn : Strings.invitedToPresentDialogRejectBtn
        mainWindow.closeDialog("denyPreviewDialog")
        mainWindow.dialog("mainModalDialog").showDialog(title, message, true, [share, reject],
                                                        [function () { mainWindow.dialog("sourceSelectionDialog").showDialog() },
                                                         function () { Client.connection.rejectInvitation() }],
                                                        false)
    }

    Connections {
        target: mainWindow.connection
        ignoreUnknownSignals: true
        function onStatusChanged() {
            const connection = mainWindow.connection
            const session = connection.session
            if (!mainWindow.reconnecting && connection.status === Connection.Connected && session
                    && session.teacherStatus !== Session.TeacherStatusNone
                    && session.teacherStatus !== Session.TeacherStatusActive)
                States.activeView = States.attendeesView
            mainWindow.reconnecting = connection.status === Connection.Reconnecting
            // A new join makes an untold end of the last meeting old news.
            if (connection.status === Connection.Connecting && !mainWindow.reconnecting)
                mainWindow._endNotice = -1
            if (connection.status !== Connection.Connected)
                mainWindow.closeDialog("downloadDialog")
        }
        function onSessionChanged() {
            mainWindow._attachWhiteboard()
            Qt.callLater(mainWindow._showEndNotice)
        }
        function onInvitedChanged() {
            const connection = mainWindow.connection
            const session = connection.session
            if (connection.invited) {
                if (session && session.teacherStatus === Session.TeacherStatusActive
                        && session.invitationStatus === Session.InvitationSelfInvited) {
                    // The source chooser closes itself when an invitation arrives: open it after.
                    Qt.callLater(function () { mainWindow.dialog("sourceSelectionDialog").showDialog() })
                } else {
                    mainWindow._showInvitation()
                }
            } else {
                mainWindow.closeDialog("mainModalDialog")
                mainWindow.closeDialog("sourceSelectionDialog")
            }
            if (session)
                session.invitationStatus = Session.InvitationIdle
        }
        // A meeting that ended without the user leaving: the user is told why, once the window
        // is back on the join form (arriving there closes the dialogs that were open).
        function onMeetingEnded(reason) {
            mainWindow._endNotice = Number(reason)
            Qt.callLater(mainWindow._showEndNotice)
        }
        function onScreenRecordingPermissionNotGranted() {
            mainWindow.closeDialog("sourceSelectionDialog")
            mainWindow.dialog("mainModalDialog").showDialog(Strings.needScreenSharePermissionTitle, Strings.needScreenSharePermissionMessage,
                                                            false, [Strings.needScreenSharingPermissionOk], [])
        }
    }

    Connections {
        target: mainWindow.meeting
        ignoreUnknownSignals: true
        function onPreviewSessionChanged() {
            const flags = Client.featureFlagsManager
            if (!flags || !flags.isEnabled(flags.MODERATOR_PREVIEW_SCREEN) || !mainWindow.meeting.previewSession)
                return
            States.activeView = States.sessionView
            States.state = States.meetingState
        }
    }

    // The shared-media list: a change of what is presented brings the meeting view back.
    Connections {
        target: mainWindow.meeting ? mainWindow.meeting.mediaList : null
        ignoreUnknownSignals: true
        function onPresentingChanged() {
            if (!States.remoteControlControlling)
                States.activeView = States.sessionView
        }
        // A shared file the user downloaded has been written.
        function onFileDownloaded(mediaId, filePath) {
            const path = String(filePath)
            const name = decodeURIComponent(path.substring(path.lastIndexOf("/") + 1))
            mainWindow.dialog("popMain").show(Strings.sharedItemsMediaDownloaded.arg(name))
        }
    }

    Connections {
        target: States
        function onStateChanged() {
            if (States.state === States.joinState) {
                for (const name of ["mainModalDialog", "clearAnnotationsDialog", "denyPreviewDialog"])
                    mainWindow.closeDialog(name)
                Qt.callLater(mainWindow._showEndNotice)
            }
        }
    }

    // Why the last meeting ended (Connection's EndReason), while it waits for the join form to
    // be shown; -1 when there is nothing to tell. It is shown once the meeting is over: the
    // local session gone and the window settled on the join form. (While the session's call
    // closes, the window leaves the join form and comes back to it, which closes the dialogs.)
    property int _endNotice: -1
    function _showEndNotice() {
        if (_endNotice < 0 || States.state !== States.joinState || (connection && connection.session))
            return
        const removed = _endNotice === Connection.RemovedFromMeeting
        _endNotice = -1
        if (removed)
            mainWindow.dialog("mainModalDialog").showDialog(Strings.removedFromMeetingDialogTitle, Strings.removedFromMeetingDialogText,
                                                            false, [Strings.removedFromMeetingDialogButton], [])
        else
            mainWindow.dialog("mainModalDialog").showDialog(Strings.connectionIssueErrorDialogTitle,
                                                            Strings.connectionIssueErrorDialogText, true,
                                                            [Strings.connectionIssueErrorDialogButton], [])
    }

    MainLayout {
        id: mainLayout
        anchors.fill: parent
    }
    ShortCuts {}

    // The dialogs, popups and file choosers are created the first time they are asked for, so
    // that the start screen is all that is built before the window shows. dialog(name) creates
    // the one of that object name if it does not exist yet and returns it; existingDialog(name)
    // returns it only if it exists (closing one needs none created).
    function dialog(name) {
        const loader = _dialogLoader(name)
        if (!loader)
            return null
        loader.active = true
        return loader.item
    }
    function existingDialog(name) {
        const loader = _dialogLoader(name)
        return loader ? loader.item : null
    }
    function closeDialog(name) {
        const dialog = existingDialog(name)
        if (dialog)
            dialog.close()
    }
    function _dialogLoader(name) {
        for (let i = 0; i < dialogLoaders.children.length; ++i) {
            const loader = dialogLoaders.children[i]
            if (loader.dialogName === name)
                return loader
        }
        console.warn("No dialog named", name)
        return null
    }

    // Each is loaded from its own file when first asked for, so neither the dialog nor the
    // modules it imports (the file choosers') are loaded at start.
    Item {
        id: dialogLoaders
        component DialogLoader: Loader {
            property string dialogName
            objectName: dialogName + "Loader"
            active: false
            onLoaded: item.objectName = dialogName
        }
        DialogLoader { dialogName: "mainModalDialog"; source: "controls/MainModalDialog.qml" }
        DialogLoader { dialogName: "clearAnnotationsDialog"; source: "controls/MainModalDialog.qml" }
        DialogLoader { dialogName: "denyPreviewDialog"; source: "controls/MainModalDialog.qml" }
        DialogLoader { dialogName: "sourceSelectionDialog"; source: "sharescreen/SourceSelectionDialog.qml" }
        DialogLoader { dialogName: "stopSharingScreenDialog"; source: "sharescreen/StopSharingScreenDialog.qml" }
        DialogLoader { dialogName: "streamingQualityDialog"; source: "sharescreen/StreamingQualityPopup.qml" }
        DialogLoader { dialogName: "fileBrowser"; source: "shared/FileBrowser.qml" }
        DialogLoader { dialogName: "popMain"; source: "controls/Toast.qml" }
        DialogLoader { dialogName: "regionSelectorDialog"; source: "sharescreen/RegionSelectorDialog.qml" }
        DialogLoader { dialogName: "downloadDialog"; source: "shared/DownloadDialog.qml" }
        DialogLoader { dialogName: "shareLinkDialog"; source: "shared/ShareLinkDialog.qml" }
    }

    ShareScreenWindowsContainer { id: shareScreenWindowsContainer; objectName: "shareScreenWindowsContainer" }
    KeyboardFocusFrame {}

    // The sign-in window comes with the sign-in service; its visibility follows this item's.
    // It shows a web page: it is loaded (and the web engine with it) the first time it is shown,
    // once OpenGL contexts are shared as the web engine needs.
    Item {
        id: oauthLoginWindow
        objectName: "oauthLoginWindow"
        visible: false
        property bool wanted: false
        property url pageUrl
        onVisibleChanged: {
            if (!visible || wanted)
                return
            Utils.shareGraphicsContexts()
            wanted = true
        }
        Loader {
            active: oauthLoginWindow.wanted
            source: Utils.existingComponent(Qt.resolvedUrl("signin/OAuthLoginWindow.qml"))
            onLoaded: item.visible = Qt.binding(function () { return oauthLoginWindow.visible })
        }
    }

    OAuthSignInFlow { loginWindow: oauthLoginWindow }
}
