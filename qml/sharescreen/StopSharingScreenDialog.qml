import QtQuick
import QtQuick.Controls.Basic
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."

// Asks to stop a device broadcast first; only devices that broadcast their screen use it,
// so on this platform nothing opens it.
ModalDialog {
    id: dialog
    property string message

    function showDialog(text) {
        message = text
        open()
    }

    positive: false
    padding: Utils.scaleDimension(Style.modalDialogPadding)
    width: Utils.scaleDimension(Style.modalDialogMaxWidth)
    y: parent ? (parent.height - height) / 2.3 : 0

    contentItem: Column {
        spacing: Utils.scaleDimension(40)
        CustomText {
            width: parent.width
            text: dialog.message
            style: CustomText.Styles.TextsMediumRegular
            color: Colors.colorTextSecondary
            wrapMode: Text.WordWrap
        }
        CustomButton {
            buttonAction: "destructive"
            type: "primary"
            text: Strings.okStopBroadcast
            onClicked: {
                if (Client.connection && Client.connection.reconnecting)
                    return
                dialog.accept()
            }
        }
    }
}
