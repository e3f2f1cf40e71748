import QtQuick
import QtQuick.Controls.Basic
import CustomComponents 1.0
import Screen 1.0

ItemDelegate {
    id: row
    required property int index
    required property var model
    property ComboBox dropdown
    readonly property bool singleValue: dropdown ? dropdown.singleValue : false
    // An entry the model row lacks is replaced by the row's plain data.
    function entry(role) {
        const value = role && row.model[role] !== undefined ? row.model[role] : row.model.modelData
        return value === undefined || value === null ? "" : String(value)
    }
    readonly property string titleText: entry(dropdown ? dropdown.valueRole : "")
    readonly property string subtitleText: entry(dropdown ? dropdown.textRole : "")

    width: dropdown ? dropdown.width : implicitWidth
    padding: Utils.scaleDimension(16)
    highlighted: dropdown ? dropdown.highlightedIndex === index : false
    hoverEnabled: !Utils.touchScreen()

    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.margins: Utils.scaleDimension(2)
            color: row.pressed ? Colors.dropdownSubItemBgPressed
                 : row.highlighted ? Colors.dropdownSubItemBgHover : "transparent"
        }
    }
    contentItem: Row {
        spacing: Utils.scaleDimension(8)
        Item {
            width: Utils.scaleDimension(24)
            height: Utils.scaleDimension(24)
            anchors.verticalCenter: parent.verticalCenter
            Image {
                anchors.fill: parent
                visible: row.dropdown && row.dropdown.currentIndex === row.index
                source: ComponentAssets.icCheckSuccess
                sourceSize.width: width
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            CustomText {
                visible: !row.singleValue && text !== ""
                text: qsTranslate("Strings", row.titleText)
                textFormat: Text.StyledText
                style: CustomText.Styles.TextsMediumBold
                color: Colors.colorTextPrimaryInverse
            }
            CustomText {
                objectName: "rowText"
                visible: text !== ""
                text: qsTranslate("Strings", row.subtitleText)
                style: CustomText.Styles.TextsMediumRegular
                color: Colors.colorTextPrimaryInverse
            }
        }
    }
    Keys.onPressed: function (event) {
        if (dropdown && CustomKeyNavigation.isConfirmationKey(event.key)) {
            dropdown.currentIndex = index
            dropdown.popup.close()
            event.accepted = true
        }
    }
}
