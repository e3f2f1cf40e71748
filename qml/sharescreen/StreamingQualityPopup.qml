import QtQuick
import QtQuick.Controls.Basic
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."

// Asks for the streaming quality before joining; its button joins, Escape declines.
ModalDialog {
    id: dialog
    property string meetingID
    property string attendeeName
    property bool _proceeding: false

    // Closed without the button: the join does not go on.
    signal declined()

    closePolicy: Popup.CloseOnEscape
    onClosed: if (!_proceeding) declined()
    padding: Utils.scaleDimension(Style.modalDialogPadding)
    width: Utils.scaleDimension(Style.streamingQualityPopupWidth)

    onAboutToShow: {
        _proceeding = false
        dropdown.currentIndex = 1
        rememberBox.checked = !Client.settings.askResolution
    }

    contentItem: Column {
        spacing: Utils.scaleDimension(30)
        CustomText {
            width: parent.width
            text: Strings.streamingQualitySettingsTitle
            style: CustomText.Styles.HeadingsSmallBold
            wrapMode: Text.WordWrap
        }
        CustomText {
            width: parent.width
            text: Strings.streamingQualitySettingsText
            style: CustomText.Styles.TextsMediumRegular
            color: Colors.colorTextSecondary
            wrapMode: Text.WordWrap
        }
        ClientCustomDropdown {
            id: dropdown
            objectName: "streamingQualityDropdown"
            width: Math.min(parent.width, Utils.scaleDimension(Style.streamingQualityComboBoxControlWidth))
            height: Utils.scaleDimension(Style.streamingQualityComboBoxControlHeight)
            model: StreamingQualityModel {}
            valueRole: "name"
            textRole: "description"
            currentIndex: 1
            onActivated: function (index) { Client.settings.screenMaxSize = index }
        }
        // The open list takes its room in the dialog, which grows to hold it: the list covers
        // nothing under it and stays inside the dialog.
        Item {
            width: 1
            visible: dropdown.popup.visible
            height: Math.max(0, dropdown.popup.y + dropdown.popup.height - dropdown.height - parent.spacing)
        }
        CheckBoxButton {
            id: rememberBox
            objectName: "streamingQualityRemember"
            text: Strings.streamingQualitySettingsRememberChoiceText
            textWidth: parent.width - Utils.scaleDimension(40)
        }
        CustomButton {
            objectName: "btnStreamingQualityConfirm"
            anchors.right: parent.right
            text: Strings.streamingQualitySettingsProceedBtn
            onClicked: {
                if (rememberBox.checked)
                    Client.settings.askResolution = false
                Client.settings.screenMaxSize = dropdown.currentIndex
                dialog._proceeding = true
                Client.startConnectionProcess(dialog.attendeeName, dialog.meetingID)
                dialog.close()
            }
        }
    }
}
