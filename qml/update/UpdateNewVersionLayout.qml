import QtQuick
import CustomComponents 1.0
import Screen 1.0
import Halcyon 1.0
import ".."

// The offer of a new release with its download button.
Column {
    id: layout
    property bool forced: false
    signal remindLater()

    spacing: Utils.scaleDimension(24)

    CustomText {
        width: parent.width
        text: Strings.updatePanelNewVersionText
        style: CustomText.Styles.HeadingsSmallBold
        color: Colors.colorTextPrimary
        wrapMode: Text.WordWrap
    }
    CustomText {
        objectName: "txtUpdateDetails"
        width: parent.width
        text: Strings.updatePanelDetailNewVersionTextLine1 + "\n" + Strings.updatePanelDetailNewVersionTextLine2
              + "\n\n" + Strings.updatePanelDetailNewVersionTextLine3
        style: CustomText.Styles.TextsLargeRegular
        color: Colors.colorTextSecondary
        wrapMode: Text.WordWrap
    }
    CustomText {
        objectName: "txtUpdateForced"
        width: parent.width
        visible: layout.forced
        text: Strings.updatePanelForcedText
        style: CustomText.Styles.TextsLargeBold
        color: Colors.colorTextPrimary
        wrapMode: Text.WordWrap
    }
    Row {
        spacing: Utils.scaleDimension(16)
        CustomButton {
            objectName: "btnDownloadUpdate"
            buttonSize: "big"
            enabled: !Client.version.updateStarted
            text: Strings.updatePanelDetailDownloadBtnText
            onClicked: Client.version.downloadUpdate()
        }
        CustomButton {
            objectName: "btnRemindLater"
            visible: !layout.forced
            buttonSize: "big"
            type: "secondary"
            text: Strings.updatePanelRemindBtnText
            onClicked: layout.remindLater()
        }
    }
}
