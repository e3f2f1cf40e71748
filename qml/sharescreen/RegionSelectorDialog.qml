import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."

// The region of the account service to sign in with: the United States and the rest of the
// world, or Europe.
ModalDialog {
    id: dialog
    objectName: "regionSelectorDialog"
    property string regionSelected: "US"

    width: Utils.scaleDimension(Style.tavloRegionSelectorPopupWidth)
    padding: Utils.scaleDimension(30)
    closePolicy: Popup.CloseOnEscape
    onAboutToShow: regionSelected = "US"

    contentItem: Column {
        spacing: Utils.scaleDimension(16)

        CustomText {
            objectName: "txtRegionSelectorTitle"
            width: parent.width
            text: Strings.tavloRegionSelectorTitle
            style: CustomText.Styles.HeadingsMediumBold
            color: Colors.colorTextPrimary
            wrapMode: Text.WordWrap
        }
        CustomText {
            width: parent.width
            text: Strings.tavloRegionSelectorMessage
            style: CustomText.Styles.TextsMediumRegular
            color: Colors.colorTextSecondary
            wrapMode: Text.WordWrap
        }
        ButtonGroup { id: regions }
        Repeater {
            model: [{ value: "US", text: Strings.tavloRegionSelectorUS },
                    { value: "EU", text: Strings.tavloRegionSelectorEU }]
            delegate: Item {
                width: parent.width
                height: Utils.scaleDimension(48)
                CustomRadioButton {
                    objectName: "radioRegion" + modelData.value
                    anchors.verticalCenter: parent.verticalCenter
                    radioGroup: regions
                    text: modelData.text
                    checked: dialog.regionSelected === modelData.value
                    onCheckedChanged: if (checked) dialog.regionSelected = modelData.value
                }
            }
        }
        Row {
            anchors.right: parent.right
            spacing: Utils.scaleDimension(8)
            CustomButton {
                objectName: "btnRegionCancel"
                buttonAction: "neutral"
                type: "secondary"
                text: Strings.tavloRegionSelectorCancel
                onClicked: dialog.close()
            }
            CustomButton {
                objectName: "btnRegionContinue"
                type: "primary"
                text: Strings.tavloRegionSelectorOk
                onClicked: {
                    Client.enableOAuthLogin(dialog.regionSelected)
                    dialog.close()
                }
            }
        }
    }
}
