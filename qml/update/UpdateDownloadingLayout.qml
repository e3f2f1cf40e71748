import QtQuick
import CustomComponents 1.0
import Screen 1.0
import Halcyon 1.0
import ".."

// The running download: a progress bar and the sizes received and expected.
Column {
    readonly property real received: Client.version.downloadBytesReceived
    readonly property real total: Client.version.downloadSize

    spacing: Utils.scaleDimension(24)

    CustomText {
        width: parent.width
        text: Strings.updatePanelDownloadingText
        style: CustomText.Styles.HeadingsSmallBold
        color: Colors.colorTextPrimary
    }
    CustomProgressBar {
        objectName: "updateProgressBar"
        width: Utils.scaleDimension(Style.updatePanelProgressBarWidth)
        height: Utils.scaleDimension(Style.updatePanelProgressBarHeight)
        from: 0
        to: Math.max(1, parent.total)
        value: Math.min(parent.received, parent.total)
    }
    CustomText {
        objectName: "txtUpdateProgress"
        text: Strings.updatePanelDownloadingProgressText.arg(Strings.humanFileSize(parent.received))
                                                        .arg(Strings.humanFileSize(parent.total))
        style: CustomText.Styles.TextsMediumRegular
        color: Colors.colorTextSecondary
    }
}
