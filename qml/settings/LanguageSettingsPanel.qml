import QtQuick
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."

// The language tab.
Item {
    id: panel
    function resetChoice() {
        languages.currentIndex = TranslatorManager.languages.indexOf(TranslatorManager.language)
    }
    function askToApply() {
        const chosen = languages.currentText
        mainWindow.dialog("mainModalDialog").showDialog(Strings.languageSettingsChangeLanguageDialogTitle.arg(chosen),
                                                        Strings.languageSettingsChangeLanguageDialogMessage.arg(chosen), true,
                                                        [Strings.languageSettingsChangeLanguageDialogApply,
                                                         Strings.languageSettingsChangeLanguageDialogCancel],
                                                        [function () { TranslatorManager.language = chosen }])
    }
    Component.onCompleted: resetChoice()

    Column {
        anchors.left: parent.left
        clip: true
        spacing: Utils.scaleDimension(35)
        Column {
            anchors.left: parent.left
            spacing: Utils.scaleDimension(8)
            CustomText {
                anchors.left: parent.left
                text: Strings.languageSettingsLanguageTitle
                style: CustomText.Styles.TextsSmallBold
            }
            ClientCustomDropdown {
                id: languages
                anchors.left: parent.left
                objectName: "languageDropdown"
                width: Utils.scaleDimension(320)
                height: Utils.scaleDimension(40)
                singleValue: true
                model: TranslatorManager.languages
                onModelChanged: panel.resetChoice()
            }
        }
        Row {
            anchors.left: parent.left
            spacing: Utils.scaleDimension(15)
            rightPadding: Utils.scaleDimension(54)
            bottomPadding: Utils.scaleDimension(55)
            CustomButton {
                id: save
                objectName: "btnLanguageSave"
                text: Strings.languageSettingsApplyBtnText
                enabled: languages.currentText !== TranslatorManager.language
                onClicked: panel.askToApply()
                Keys.onReturnPressed: panel.askToApply()
            }
            CustomButton {
                objectName: "btnLanguageCancel"
                text: Strings.languageSettingsCancelBtnText
                buttonAction: "neutral"
                type: "tertiary"
                onClicked: {
                    States.state = States.joinState
                    panel.resetChoice()
                }
            }
        }
    }
}
