import QtQuick
import QtQuick.Controls.Basic
import CustomComponents 1.0
import Screen 1.0
import ".."
import "../SessionValues.js" as Values

// The application's one question-and-warning dialog: a title, a message, up to three buttons
// and a callback for each.
ModalDialog {
    id: dialog

    readonly property int defaultClosePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    property bool closeOnAccepted: true
    property var acceptCallback: null
    property var cancelCallback: null
    property var acceptSecondaryCallback: null
    property string titleText
    property string messageText
    property string primaryText
    property string secondaryText
    property string warningText
    property string negativeText

    signal acceptedSecondary()

    // buttons: [primary or warning, negative, secondary]; callbacks: [accept, reject, secondary].
    function showDialog(title, message, positive, buttons, callbacks, autoCloseOnAccepted, closePolicy) {
        if (dialog.opened || dialog.visible) {
            const previousCancel = dialog.cancelCallback
            _detachCallbacks()
            if (previousCancel)
                previousCancel()
            dialog.close()
        }
        dialog.positive = positive
        dialog.closeOnAccepted = autoCloseOnAccepted === undefined ? true : autoCloseOnAccepted
        dialog.closePolicy = closePolicy === undefined ? dialog.defaultClosePolicy : closePolicy
        dialog.titleText = title || ""
        dialog.messageText = message || ""
        dialog.primaryText = ""
        dialog.secondaryText = ""
        dialog.warningText = ""
        dialog.negativeText = ""
        buttons = buttons || []
        if (buttons[0]) {
            if (positive)
                dialog.primaryText = buttons[0]
            else
                dialog.warningText = buttons[0]
        }
        if (buttons[1])
            dialog.negativeText = buttons[1]
        if (buttons[2] && positive)
            dialog.secondaryText = buttons[2]

        _detachCallbacks()
        callbacks = callbacks || []
        if (callbacks[0]) {
            dialog.acceptCallback = callbacks[0]
            dialog.accepted.connect(callbacks[0])
        }
        if (callbacks[1]) {
            dialog.cancelCallback = callbacks[1]
            dialog.rejected.connect(callbacks[1])
        }
        if (callbacks[2]) {
            dialog.acceptSecondaryCallback = callbacks[2]
            dialog.acceptedSecondary.connect(callbacks[2])
        }
        dialog.open()
    }

    // A participant's name to put into the title (inTitle) or the message: at most one line of
    // the dialog, elided at its end.
    function oneLineName(name, inTitle) {
        nameMetrics.font = inTitle ? title.font : message.font
        nameMetrics.text = Values.shownName(name)
        return nameMetrics.elidedText
    }

    TextMetrics {
        id: nameMetrics
        elide: Text.ElideRight
        elideWidth: dialog.availableWidth
    }

    function _detachCallbacks() {
        if (acceptCallback)
            dialog.accepted.disconnect(acceptCallback)
        if (cancelCallback)
            dialog.rejected.disconnect(cancelCallback)
        if (acceptSecondaryCallback)
            dialog.acceptedSecondary.disconnect(acceptSecondaryCallback)
        acceptCallback = null
        cancelCallback = null
        acceptSecondaryCallback = null
    }

    function _acceptPressed() {
        if (closeOnAccepted)
            dialog.accept()
        else
            dialog.accepted()
    }

    padding: Utils.scaleDimension(Style.modalDialogPadding)
    width: Utils.scaleDimension(Style.modalDialogMaxWidth)
    closePolicy: defaultClosePolicy

    contentItem: Column {
        spacing: Utils.scaleDimension(40)
        Column {
            width: parent.width
            spacing: Utils.scaleDimension(30)
            CustomText {
                id: title
                objectName: "txtDialogTitle"
                width: parent.width
                visible: text !== ""
                text: dialog.titleText
                style: CustomText.Styles.HeadingsSmallBold
                color: Colors.colorTextPrimary
                // A long word (a participant's long name) breaks where it must, inside the box.
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            }
            CustomText {
                id: message
                objectName: "txtDialogMessage"
                width: parent.width
                text: dialog.messageText
                style: CustomText.Styles.TextsMediumRegular
                color: Colors.colorTextSecondary
                // Long words (a certificate's fingerprint) break where they must, inside the box.
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                elide: Text.ElideRight
            }
        }
        Row {
            spacing: Utils.scaleDimension(15)
            bottomPadding: Utils.scaleDimension(5)
            CustomButton {
                objectName: "btnDialogPrimary"
                visible: dialog.positive && text !== ""
                text: dialog.primaryText
                buttonAction: "default"
                type: "primary"
                onClicked: dialog._acceptPressed()
            }
            CustomButton {
                objectName: "btnDialogSecondary"
                visible: text !== ""
                text: dialog.secondaryText
                buttonAction: "default"
                type: "secondary"
                onClicked: {
                    dialog.acceptedSecondary()
                    dialog.close()
                }
            }
            CustomButton {
                objectName: "btnDialogWarning"
                visible: !dialog.positive && text !== ""
                text: dialog.warningText
                buttonAction: "destructive"
                type: "primary"
                onClicked: dialog._acceptPressed()
            }
            CustomButton {
                objectName: "btnDialogNegative"
                visible: text !== ""
                text: dialog.negativeText
                buttonAction: "neutral"
                type: "tertiary"
                onClicked: dialog.reject()
            }
        }
    }
}
