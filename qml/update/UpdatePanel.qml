import QtQuick
import CustomComponents 1.0
import Screen 1.0
import Halcyon 1.0
import ".."

// The update offer on the start screen: the new release, the download with its progress, the
// verified package waiting to be installed, or why the download failed. A forced update offers
// no way back to the start screen.
Item {
    id: panel
    readonly property var version: Client.version
    readonly property bool forced: !!version && !!version.forced
    readonly property bool downloading: !!version && version.downloadBytesReceived > 0
    readonly property bool ready: !!version && !!version.installReady
    readonly property string error: version && version.updateError ? version.updateError : ""

    function dismiss() {
        if (!forced)
            States.updatePanelActive = false
    }

    Connections {
        target: panel.version
        ignoreUnknownSignals: true
        function onUpdateAvailableChanged() {
            if (panel.version.updateAvailable && Client.config && Client.config.isSolitra()) {
                console.log("Solitra Client Update Available")
                mainWindow.dialog("mainModalDialog").showDialog(Strings.solitraUpdateTitle, Strings.solitraUpdateMessage, false,
                                                                [Strings.solitraUpdateButton], [function () {}])
            }
        }
    }

    Rectangle {
        objectName: "updatePanelColumn"
        anchors.left: parent.left
        width: Utils.scaleDimension(Style.updatePanelWidth)
        height: parent.height
        color: Colors.colorSurfaceElevated

        Column {
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.topMargin: Utils.scaleDimension(Style.updatePanelTopMargin)
            anchors.leftMargin: Utils.scaleDimension(Style.updatePanelLeftMargin)
            anchors.rightMargin: Utils.scaleDimension(Style.updatePanelRightMargin)
            spacing: Utils.scaleDimension(24)

            UpdateNewVersionLayout {
                objectName: "updateNewVersionLayout"
                width: parent.width
                visible: !panel.downloading && !panel.ready && panel.error === ""
                forced: panel.forced
                onRemindLater: panel.dismiss()
            }
            UpdateDownloadingLayout {
                objectName: "updateDownloadingLayout"
                width: parent.width
                visible: panel.downloading
            }

            // The verified package waits for the user's word.
            Column {
                objectName: "updateReadyLayout"
                width: parent.width
                visible: panel.ready && !panel.downloading
                spacing: Utils.scaleDimension(24)
                CustomText {
                    width: parent.width
                    text: Strings.updatePanelReadyText
                    style: CustomText.Styles.TextsLargeBold
                    color: Colors.colorTextPrimary
                    wrapMode: Text.WordWrap
                }
                Row {
                    spacing: Utils.scaleDimension(16)
                    CustomButton {
                        objectName: "btnInstallUpdate"
                        buttonSize: "big"
                        text: Strings.updatePanelInstallBtnText
                        onClicked: panel.version.installDownloadedUpdate()
                    }
                    CustomButton {
                        objectName: "btnInstallLater"
                        visible: !panel.forced
                        buttonSize: "big"
                        type: "secondary"
                        text: Strings.updatePanelRemindBtnText
                        onClicked: panel.dismiss()
                    }
                }
            }

            Column {
                objectName: "updateErrorLayout"
                width: parent.width
                visible: panel.error !== "" && !panel.downloading && !panel.ready
                spacing: Utils.scaleDimension(16)
                CustomText {
                    width: parent.width
                    text: Strings.updatePanelErrorTitle
                    style: CustomText.Styles.HeadingsSmallBold
                    color: Colors.colorTextPrimary
                    wrapMode: Text.WordWrap
                }
                CustomText {
                    objectName: "txtUpdateError"
                    width: parent.width
                    text: panel.error
                    style: CustomText.Styles.TextsLargeRegular
                    color: Colors.colorTextError
                    wrapMode: Text.WordWrap
                }
                Row {
                    spacing: Utils.scaleDimension(16)
                    CustomButton {
                        objectName: "btnRetryUpdate"
                        buttonSize: "big"
                        enabled: !panel.version.updateStarted
                        text: Strings.updatePanelRetryBtnText
                        onClicked: panel.version.downloadUpdate()
                    }
                    CustomButton {
                        objectName: "btnErrorLater"
                        visible: !panel.forced
                        buttonSize: "big"
                        type: "secondary"
                        text: Strings.updatePanelRemindBtnText
                        onClicked: panel.dismiss()
                    }
                }
            }
        }
    }
}
