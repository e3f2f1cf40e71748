import QtQuick
import CustomComponents 1.0
import "qrc:/qml"

// Every control of the component library in each of its looks.
Rectangle {
    id: gallery
    width: 1600
    height: 1000
    color: Colors.colorSurfaceBase

    readonly property var statuses: ["default", "hover", "pressed", "focus", "loading", "disabled"]

    Column {
        x: 10
        y: 10
        spacing: 8

        // Buttons: action x type rows, one column per status.
        Repeater {
            model: ["default", "destructive", "neutral"]
            delegate: Column {
                id: actionColumn
                required property string modelData
                spacing: 4
                Repeater {
                    model: ["primary", "secondary", "tertiary"]
                    delegate: Row {
                        id: typeRow
                        required property string modelData
                        spacing: 6
                        Repeater {
                            model: gallery.statuses
                            delegate: CustomButton {
                                required property string modelData
                                text: actionColumn.modelData + " " + typeRow.modelData
                                buttonAction: actionColumn.modelData
                                type: typeRow.modelData
                                status: modelData
                                opacity: modelData === "disabled" ? 0.5 : 1
                                hoverEnabled: false
                            }
                        }
                    }
                }
            }
        }

        Row {
            spacing: 6
            CustomButton { text: "Big button"; buttonSize: "big"; hoverEnabled: false }
            CustomButton {
                text: "Images"; hoverEnabled: false
                imageLeftSource: Assets.navBarPenBlueDefaultIcon; imageRightSource: Assets.icArrowRightDefaultIcon
            }
        }

        // Text fields: one row per mode, one field per status.
        Repeater {
            model: ["default", "inverse"]
            delegate: Row {
                id: modeRow
                required property string modelData
                spacing: 6
                Repeater {
                    model: ["default", "hover", "active", "focus", "error", "disabled"]
                    delegate: CustomTextField {
                        required property string modelData
                        objectName: "field-" + modeRow.modelData + "-" + modelData
                        width: 170
                        mode: modeRow.modelData
                        status: modelData
                        title: modelData
                        text: modelData === "default" ? "" : "123456"
                        placeholderText: "Session ID"
                        errorText: "Wrong ID"
                    }
                }
            }
        }

        Row {
            spacing: 6
            Repeater {
                model: ["item", "subitem"]
                delegate: Row {
                    id: typeRow2
                    required property string modelData
                    spacing: 4
                    Repeater {
                        model: ["default", "hover", "pressed", "active", "disabled"]
                        delegate: CustomSidebarItem {
                            required property string modelData
                            type: typeRow2.modelData
                            status: modelData
                            active: modelData === "active"
                            hoverEnabled: false
                            text: modelData
                            defaultImage: Assets.navBarAttendeesDefaultIcon
                            activeImage: Assets.navBarAttendeesFocusIcon
                        }
                    }
                }
            }
        }

        Row {
            spacing: 14
            CustomCheckBox {}
            CustomCheckBox { checked: true }
            CustomCheckBox { enabled: false }
            CustomCheckBox { enabled: false; checked: true }
            CustomRadioButton { text: "Off" }
            CustomRadioButton { text: "On"; checked: true }
            CustomRadioButton { text: "Disabled"; enabled: false }
            CustomRadioButton { text: "Disabled on"; enabled: false; checked: true }
            CustomSwitch {}
            CustomSwitch { checked: true }
            CustomSwitch { enabled: false }
            CustomSwitch { checked: true; enabled: false }
            CustomSpinner { running: false; icon: CustomSpinnerStyle.icon.brandPrimary }
            CustomSpinner { running: false; icon: CustomSpinnerStyle.icon.error }
            CustomSpinner { running: false; icon: CustomSpinnerStyle.icon.primaryInverse }
            CustomImage { source: Assets.appLogo }
        }

        Row {
            spacing: 14
            CustomProgressBar { width: 150; value: 0 }
            CustomProgressBar { width: 150; value: 0.5 }
            CustomProgressBar { width: 150; value: 1 }
            CustomSlider { width: 150; value: 0.3 }
            CustomSlider { height: 60; orientation: Qt.Vertical; value: 0.7 }
            CustomBadget { text: "Moderator"; image: Assets.iconCheckWhite }
            CustomDropdown {
                objectName: "dropdown-default"
                title: "Quality"
                model: ListModel { ListElement { text: "720p"; value: 0 } ListElement { text: "1080p"; value: 1 } }
            }
            CustomDropdown { title: "Disabled"; enabled: false; model: ["One"] }
        }

        // The shell's dropdown: two lines, one line, and disabled.
        Row {
            spacing: 14
            ClientCustomDropdown {
                objectName: "clientDropdown-twoLines"
                model: ListModel { ListElement { text: "High quality"; value: "1080p" } }
                textRole: "text"
                valueRole: "value"
            }
            ClientCustomDropdown {
                objectName: "clientDropdown-singleValue"
                singleValue: true
                model: ["English"]
            }
            ClientCustomDropdown {
                objectName: "clientDropdown-disabled"
                singleValue: true
                enabled: false
                model: ["English"]
            }
        }

        Flow {
            width: gallery.width - 20
            spacing: 10
            Repeater {
                model: 30
                delegate: CustomText {
                    required property int index
                    style: index
                    text: "Aa" + index
                }
            }
        }
    }
}
