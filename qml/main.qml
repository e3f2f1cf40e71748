import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import QtCore
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import "."

// The application's one window.
ApplicationWindow {
    id: mainWindow

    function _get(read) {
        try { return read() } catch (e) { return undefined }
    }
    readonly property var client: _get(function () { return Client })
    readonly property var connection: client ? client.connection : null

    width: Utils.scaleDimension(1280)
    minimumWidth: Utils.scaleDimension(1280)
    height: Utils.scaleDimension(768)
    minimumHeight: Utils.scaleDimension(768)
    visible: true
    title: Qt.application.name
    color: Colors.colorSurfacePrimaryInverse

    property bool reconnecting: false
    readonly property bool qaLocatorsDisabled: client ? client.config.releaseChannel() === "released" : false
    readonly property string qaToken: "|"
    readonly property int qaAccessibleNoRole: 0
    readonly property string qaAccessibleNoName: ""

    Component.onCompleted: {
        x = Screen.width / 2 - width / 2
        y = Screen.height / 2 - height / 2
        CustomKeyNavigation.enabled = false
        TranslatorManager.loadLanguages()
        if (client)
            client.open()
    }

    onClosing: function (close) {
        close.accepted = false
        const state = States.state
        if (state === States.joinState || state === States.settingsState || state === States.updateState) {
            if (client)
                client.close()
            else
                Qt.quit()
            return
        }
        mainModalDialog.showDialog(Strings.exitDialogTitle, Strings.exitDialogMessage, false,
                                   [Strings.leaveMeetingDialogConfirmBtn, Strings.leaveMeetingDialogCancelBtn],
                                   [function () { mainWindow.client.close() }])
    }

    Connections {
        target: mainWindow.client ? mainWindow.client : null
        ignoreUnknownSignals: true
        function onClosed() { Qt.quit() }
    }

    Connections {
        target: mainWindow.connection ? mainWindow.connection : null
        ignoreUnknownSignals: true
        function onStatusChanged() {
            const connection = mainWindow.connection
            const session = connection.session
            if (!mainWindow.reconnecting && connection.status === 3 && session
                    && session.teacherStatus !== 0 && session.teacherStatus !== 3)
                States.activeView = States.attendeesView
            mainWindow.reconnecting = connection.status === 5
            if (connection.status !== 3)
                downloadDialog.close()
        }
        function onScreenRecordingPermissionNotGranted() {
            mainModalDialog.showDialog(Strings.needScreenSharePermissionTitle, Strings.needScreenSharePermissionMessage,
                                       false, [Strings.needScreenSharingPermissionOk], [])
        }
    }

    Connections {
        target: States
        function onStateChanged() {
            if (States.state === States.joinState) {
                mainModalDialog.close()
                clearAnnotationsDialog.close()
                denyPreviewDialog.close()
            }
        }
    }

    MainLayout {
        id: mainLayout
        anchors.fill: parent
    }
    ShortCuts {}

    MainModalDialog { id: mainModalDialog; objectName: "mainModalDialog" }
    MainModalDialog { id: clearAnnotationsDialog; objectName: "clearAnnotationsDialog" }
    MainModalDialog { id: denyPreviewDialog; objectName: "denyPreviewDialog" }
    ShareScreenWindowsContainer { id: shareScreenWindowsContainer; objectName: "shareScreenWindowsContainer" }
    SourceSelectionDialog { id: sourceSelectionDialog; objectName: "sourceSelectionDialog" }
    BecomePresenterDialog { id: becomePresenterDialog }
    StopSharingScreenDialog { id: stopSharingScreenDialog; objectName: "stopSharingScreenDialog" }
    InvitationDialog { id: invitationDialog }
    StreamingQualityPopup { id: streamingQualityDialog; objectName: "streamingQualityDialog" }
    FileBrowser { id: fileBrowser }
    Toast { id: toast; objectName: "popMain" }

    FolderDialog {
        id: downloadDialog
        property string fileName
        property string fileId
        currentFolder: StandardPaths.standardLocations(StandardPaths.DownloadLocation)[0]
        onAccepted: {
            const session = mainWindow.connection ? mainWindow.connection.session : null
            if (!session)
                return
            session.setDownloadName(fileName)
            session.setDownloadPath(selectedFolder)
            mainWindow.connection.meeting.mediaList.downloadMedia(fileId)
        }
    }
}
