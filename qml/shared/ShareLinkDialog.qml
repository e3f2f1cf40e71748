import QtQuick
import QtQuick.Controls.Basic
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."

// Asks for a web address and shares it with the meeting.
ModalDialog {
    id: dialog
    positive: true
    width: Utils.scaleDimension(500)
    padding: Utils.scaleDimension(24)

    readonly property var mediaList: Client.connection && Client.connection.meeting
                                     ? Client.connection.meeting.mediaList : null

    function showDialog() {
        field.resetError()
        field.text = ""
        dialog.open()
        field.forceActiveFocus()
    }
    function addLink() {
        if (Client.connection && Client.connection.reconnecting)
            return
        if (!field.acceptableInput) {
            field.errorMode = true
            return
        }
        if (dialog.mediaList)
            dialog.mediaList.addMedia(field.text)
        dialog.close()
    }

    Connections {
        target: States
        function onStateChanged() {
            if (States.state === States.joinState)
                dialog.close()
        }
    }

    contentItem: Column {
        spacing: Utils.scaleDimension(24)
        CustomText {
            objectName: "txtShareLinkTitle"
            width: parent.width
            text: Strings.shareLinkDialogTitle
            style: CustomText.Styles.HeadingsSmallBold
            color: Colors.colorTextPrimary
            wrapMode: Text.WordWrap
        }
        CustomTextField {
            id: field
            objectName: "shareLinkField"
            width: parent.width
            title: Strings.shareLinkDialogSubtitleOne
            mode: "inverse"
            placeholderText: Strings.shareLinkDialogWebHint
            validator: Validators.urlFieldValidator
            errorText: Strings.shareLinkDialogError
            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhUrlCharactersOnly
            onAccepted: dialog.addLink()
        }
        Row {
            spacing: Utils.scaleDimension(15)
            CustomButton {
                objectName: "shareLinkAdd"
                text: Strings.shareLinkDialogAddBtn
                type: "primary"
                enabled: field.text !== ""
                onClicked: dialog.addLink()
            }
            CustomButton {
                objectName: "shareLinkCancel"
                text: Strings.shareLinkDialogCancelBtn
                type: "secondary"
                onClicked: {
                    field.resetError()
                    dialog.close()
                }
            }
        }
    }
}
