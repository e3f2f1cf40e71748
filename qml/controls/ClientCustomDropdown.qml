import QtQuick
import QtQuick.Controls.Basic
import CustomComponents 1.0
import Screen 1.0
import ".."

// The shell's dropdown: a title over a subtitle (or one line in single-value mode) and a
// chevron; rows are translated when drawn. Its rows are texts of the interface's own, so the
// markup in their titles (the streaming-quality choices are bold) is applied.
ComboBox {
    id: control

    property string status: "default"
    property bool singleValue: false
    property string sectionTitle: currentValue !== undefined && currentValue !== null ? String(currentValue) : ""
    property string sectionSubtitle: currentText
    property alias comboBoxModel: control.model
    readonly property var _look: ClientCustomDropdownStyle.styles[status]

    padding: Utils.scaleDimension(Style.sizes.size7)
    implicitWidth: Utils.scaleDimension(Style.dropdownWidth)
    implicitHeight: Utils.scaleDimension(Style.dropdownHeight)
    indicator: Item {}
    hoverEnabled: !Utils.touchScreen()

    states: [
        State { when: !control.enabled; PropertyChanges { target: control; status: "disabled" } },
        State { when: control.popup.visible; PropertyChanges { target: control; status: "active" } },
        State { when: control.pressed || control.hovered; PropertyChanges { target: control; status: "hover" } }
    ]

    contentItem: Item {
        Column {
            visible: !control.singleValue
            anchors.left: parent.left
            anchors.right: chevron.left
            anchors.verticalCenter: parent.verticalCenter
            CustomText {
                width: parent.width
                leftPadding: Utils.scaleDimension(8)
                rightPadding: Utils.scaleDimension(8)
                text: qsTranslate("Strings", control.sectionTitle)
                textFormat: Text.StyledText
                style: CustomText.Styles.TextsMediumBold
                elide: Text.ElideRight
                color: control._look.text
            }
            CustomText {
                width: parent.width
                leftPadding: Utils.scaleDimension(8)
                rightPadding: Utils.scaleDimension(8)
                text: qsTranslate("Strings", control.sectionSubtitle)
                style: CustomText.Styles.TextsMediumRegular
                elide: Text.ElideRight
                color: control._look.text
            }
        }
        CustomText {
            objectName: "dropdownSingleValue"
            visible: control.singleValue
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, parent.width - Utils.scaleDimension(64))
            text: qsTranslate("Strings", control.sectionSubtitle)
            style: CustomText.Styles.TextsMediumRegular
            elide: Text.ElideRight
                color: control._look.text
        }
        Item {
            id: chevron
            anchors.right: parent.right
            anchors.rightMargin: Utils.scaleDimension(8)
            anchors.verticalCenter: parent.verticalCenter
            width: Utils.scaleDimension(24)
            height: parent.height
            CustomImage {
                anchors.centerIn: parent
                source: Assets.icArrowDownDefaultIcon
            }
        }
    }
    background: Rectangle {
        radius: Utils.scaleDimension(4)
        color: control._look.background
        border.color: control._look.border
        border.width: 2
    }
    popup: Popup {
        y: control.height + Utils.scaleDimension(4)
        width: control.width
        padding: 0
        implicitHeight: contentItem.implicitHeight
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            ScrollIndicator.vertical: ScrollIndicator {}
        }
        background: Rectangle {
            color: ClientCustomDropdownStyle.styles["default"].background
            border.color: ClientCustomDropdownStyle.styles["default"].border
        }
    }
    delegate: ClientCustomDropdownDelegate {
        dropdown: control
    }
    Keys.onPressed: function (event) {
        if (CustomKeyNavigation.isConfirmationKey(event.key)) {
            control.popup.open()
            event.accepted = true
        }
    }
}
