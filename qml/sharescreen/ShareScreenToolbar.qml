import QtQuick
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."

// The buttons shown on top of the screen while this client presents.
Row {
    id: toolbar

    property var container: null
    readonly property real penBtnXPosition: penButton.x
    readonly property real penBtnWidth: penButton.width
    readonly property var connection: Client?.connection
    readonly property var localSession: connection ? connection.session : null
    readonly property var sourceManager: connection ? connection.sourceManager : null
    readonly property var limitations: connection ? connection.limitations : null
    readonly property bool reconnecting: !!connection && connection.reconnecting
    readonly property bool primaryScreenCapture: !!sourceManager && !!sourceManager.primaryScreenCapture
    readonly property bool whiteboardTools: !!limitations && !!limitations.whiteBoardAllow && primaryScreenCapture
    readonly property string uploadingFile: {
        const file = connection?.meeting?.mediaList?.uploadingFile
        return file ? file.id : ""
    }

    height: Utils.scaleDimension(Style.shareScreenToolbarButtonHeight)

    // Stops presenting and the statistics; nothing while the connection is coming back.
    function stopPresenting() {
        if (toolbar.reconnecting || !toolbar.connection)
            return
        toolbar.connection.stopPresent()
        if (toolbar.localSession)
            toolbar.localSession.stats = false
    }

    onUploadingFileChanged: if (uploadingFile === "") captureButton.enabled = true

    ShareScreenToolbarButton {
        objectName: "TopBarStop"
        width: Utils.scaleDimension(100)
        // White on red in every state: an action that is always there, never a disabled look.
        color: Colors.buttonDestructivePrimaryBgDefault
        textColor: Colors.colorTextPrimaryInverse
        defaultImage: Assets.icStopInverse
        text: Strings.meetingPanelStopPresentingBtnText
        onClicked: toolbar.stopPresenting()
    }
    ShareScreenToolbarButton {
        objectName: "TopBarPause"
        width: Utils.scaleDimension(110)
        readonly property bool screenEnabled: !!toolbar.localSession && toolbar.localSession.screenEnabled
        defaultImage: screenEnabled ? Assets.icPauseToolbar : Assets.icResumeToolbar
        text: screenEnabled ? Strings.splitViewScreenSharingButtonPause : Strings.splitViewScreenSharingButtonResume
        onClicked: {
            const session = toolbar.localSession
            if (toolbar.reconnecting || !session)
                return
            if (session.screenEnabled) {
                try { Analytics.screenSharePausePressed() } catch (e) {}
            }
            toolbar.connection.setScreenEnabled(!session.screenEnabled)
            toolbar.connection.setOutputEnabled(!toolbar.connection.inputEnabled && !session.outputEnabled)
        }
    }
    VerticalSeparator { anchors.verticalCenter: parent.verticalCenter }
    ShareScreenToolbarButton {
        objectName: "TopBarSound"
        visible: !!toolbar.sourceManager && toolbar.sourceManager.shareAudio
        enabled: !!Client?.system?.outputDevice
        active: !!toolbar.connection && toolbar.connection.localOutputEnabled
        defaultImage: Assets.icSoundDefault
        activeImage: Assets.icSoundFocus
        text: Strings.shareScreenToolbarSoundBtnText
        onClicked: {
            if (toolbar.reconnecting)
                return
            toolbar.connection.localOutputEnabled = !toolbar.connection.localOutputEnabled
        }
    }
    ShareScreenToolbarButton {
        objectName: "TopBarCursor"
        active: States.wbTool === WhiteBoardManager.ToolNone
        defaultImage: Assets.icCursorDefault
        activeImage: Assets.icCursorFocus
        text: Strings.shareScreenToolbarCursorBtnText
        onClicked: States.wbTool = WhiteBoardManager.ToolNone
    }
    VerticalSeparator { anchors.verticalCenter: parent.verticalCenter }
    ShareScreenToolbarButton {
        id: penButton
        objectName: "TopBarPen"
        visible: toolbar.whiteboardTools
        active: States.wbTool === WhiteBoardManager.ToolPen
        readonly property string colorName: {
            const color = String(States.wbColor)
            if (color === String(States.penRed)) return "Red"
            if (color === String(States.penBlue)) return "Blue"
            if (color === String(States.penGreen)) return "Green"
            if (color === String(States.penYellow)) return "Yellow"
            return "Black"
        }
        defaultImage: Assets["navBarPen" + colorName + "DefaultIcon"]
        activeImage: Assets["navBarPen" + colorName + "FocusIcon"]
        text: Strings.shareScreenToolbarPenBtnText
        onClicked: {
            if (toolbar.reconnecting)
                return
            const penPanel = toolbar.container ? toolbar.container.penPanelWindow : null
            if (States.wbTool === WhiteBoardManager.ToolPen && penPanel)
                penPanel.visible = !penPanel.visible
            States.wbTool = WhiteBoardManager.ToolPen
        }
    }
    ShareScreenToolbarButton {
        objectName: "TopBarEraser"
        visible: toolbar.whiteboardTools
        active: States.wbTool === WhiteBoardManager.ToolEraser
        defaultImage: Assets.navBarEraserDefaultIcon
        activeImage: Assets.navBarEraserFocusIcon
        text: Strings.shareScreenToolbarEraserBtnText
        onClicked: States.wbTool = WhiteBoardManager.ToolEraser
    }
    ShareScreenToolbarButton {
        objectName: "TopBarClear"
        visible: toolbar.whiteboardTools
        defaultImage: Assets.navBarClearDefaultIcon
        activeImage: Assets.navBarClearFocusIcon
        text: Strings.shareScreenToolbarClearBtnText
        onClicked: {
            toolbar.connection.clearWhiteboard()
            const board = toolbar.container ? toolbar.container.whiteboardWindow : null
            if (board)
                board.clearWindow()
        }
    }
    VerticalSeparator {
        anchors.verticalCenter: parent.verticalCenter
        visible: toolbar.whiteboardTools
    }
    ShareScreenToolbarButton {
        id: captureButton
        objectName: "TopBarCapture"
        visible: !(toolbar.limitations && toolbar.limitations.lobbyMode)
        defaultImage: Assets.navBarCaptureDefaultIcon
        activeImage: Assets.navBarCaptureFocusIcon
        text: Strings.shareScreenToolbarCaptureBtnText
        onClicked: {
            enabled = false
            toolbar.connection.meeting.takeScreenShot()
        }
    }
}
