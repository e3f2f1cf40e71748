import QtQuick
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."

// The main displays this computer has joined and remembers by their identity (certificate):
// each can be forgotten, after which the next join to it remembers it anew.
Item {
    id: panel

    Column {
        anchors.left: parent.left
        width: parent.width
        spacing: Utils.scaleDimension(16)

        CustomText {
            anchors.left: parent.left
            text: Strings.receiverCertificatesTitle
            style: CustomText.Styles.TextsSmallBold
        }
        CustomText {
            anchors.left: parent.left
            objectName: "txtReceiverCertificatesEmpty"
            visible: ReceiverCertificates.stored.length === 0
            text: Strings.receiverCertificatesEmpty
            style: CustomText.Styles.TextsMediumRegular
        }
        Repeater {
            objectName: "receiverCertificatesList"
            model: ReceiverCertificates.stored
            delegate: Row {
                id: entry
                required property var modelData
                spacing: Utils.scaleDimension(16)
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Utils.scaleDimension(560)
                    CustomText {
                        anchors.left: parent.left
                        text: entry.modelData.address
                        style: CustomText.Styles.TextsMediumBold
                    }
                    CustomText {
                        anchors.left: parent.left
                        width: parent.width
                        text: entry.modelData.fingerprint
                        elide: Text.ElideMiddle
                        style: CustomText.Styles.TextsSmallRegular
                    }
                }
                CustomButton {
                    objectName: "btnForgetReceiver"
                    anchors.verticalCenter: parent.verticalCenter
                    text: Strings.receiverCertificatesForget
                    buttonAction: "neutral"
                    type: "tertiary"
                    onClicked: ReceiverCertificates.remove(entry.modelData.address)
                }
            }
        }
    }
}
