import QtQuick
import QtQuick.Layouts
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."

// Pen, eraser, clear and capture in the navigation column while someone presents a screen.
ColumnLayout {
    id: area

    readonly property var connection: Client?.connection
    readonly property var meeting: connection ? connection.meeting : null
    readonly property bool moderatorModeEnabled: !!Client?.connection?.limitations?.moderatorMode
    readonly property string colorName: {
        const color = String(States.wbColor)
        if (color === String(States.penRed)) return "Red"
        if (color === String(States.penBlue)) return "Blue"
        if (color === String(States.penGreen)) return "Green"
        if (color === String(States.penYellow)) return "Yellow"
        return "Black"
    }

    function showAnnotationsDisabled() {
        mainWindow.dialog("mainModalDialog").showDialog(Strings.warningDialogAnnotationsDisabledTitle,
                                                        Strings.warningDialogAnnotationsDisabledMessage, true,
                                                        [Strings.warningDialogAnnotationsDisabledOkBtnText], [])
    }

    spacing: 0
    enabled: !!Client?.connection?.meeting?.presenter?.screenEnabled

    ToolButton {
        id: penButton
        objectName: "Pen"
        Layout.fillWidth: true
        text: Strings.leftPanelPenBtnText
        defaultImage: Assets["navBarPen" + area.colorName + "DefaultIcon"]
        activeImage: Assets["navBarPen" + area.colorName + "FocusIcon"]
        active: States.wbTool === WhiteBoardManager.ToolPen
        disabledClickable: area.moderatorModeEnabled
        onVisibleChanged: if (!visible) penPanel.close()
        onClicked: {
            if (area.moderatorModeEnabled) {
                area.showAnnotationsDisabled()
                return
            }
            if (States.wbTool === WhiteBoardManager.ToolPen) {
                if (penPanel.opened)
                    penPanel.close()
                else
                    penPanel.open()
            }
            States.wbTool = WhiteBoardManager.ToolPen
        }

        PenPanel {
            id: penPanel
            objectName: "penPanel"
        }
    }
    ToolButton {
        objectName: "Eraser"
        Layout.fillWidth: true
        text: Strings.leftPanelEraserBtnText
        defaultImage: Assets.navBarEraserDefaultIcon
        activeImage: Assets.navBarEraserFocusIcon
        active: States.wbTool === WhiteBoardManager.ToolEraser
        disabledClickable: area.moderatorModeEnabled
        onClicked: {
            if (area.moderatorModeEnabled) {
                area.showAnnotationsDisabled()
                return
            }
            States.wbTool = WhiteBoardManager.ToolEraser
        }
    }
    ToolButton {
        objectName: "Clear"
        Layout.fillWidth: true
        text: Strings.leftPanelClearBtnText
        defaultImage: Assets.navBarClearDefaultIcon
        activeImage: Assets.navBarClearFocusIcon
        active: false
        disabledClickable: area.moderatorModeEnabled
        onClicked: {
            if (area.moderatorModeEnabled) {
                area.showAnnotationsDisabled()
                return
            }
            const dialog = mainWindow.dialog("clearAnnotationsDialog")
            dialog.showDialog(Strings.warningDialogClearWhiteboardTitle, Strings.warningDialogClearWhiteboardMessage,
                              false, [Strings.warningDialogOk, Strings.warningDialogCancel],
                              [function() { Client.connection.clearWhiteboard() }])
        }
    }
    ToolButton {
        id: captureButton
        objectName: "Capture"
        Layout.fillWidth: true
        text: Strings.leftPanelCaptureBtnText
        defaultImage: Assets.navBarCaptureDefaultIcon
        activeImage: Assets.navBarCaptureFocusIcon
        active: false
        disabledClickable: false
        onClicked: {
            if (area.connection && area.meeting) {
                captureButton.enabled = false
                States.capturePresenterView()
            }
        }

        Connections {
            target: Client?.connection?.meeting?.mediaList
            ignoreUnknownSignals: true
            function onUploadingFileChanged() {
                captureButton.enabled = !Client?.connection?.meeting?.mediaList?.uploadingFile
            }
        }
    }
}
