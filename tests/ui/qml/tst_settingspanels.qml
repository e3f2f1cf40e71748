import QtQuick
import QtTest
import Halcyon 1.0
import TestSupport 1.0
import "qrc:/qml"

Item {
    id: root
    width: 1280
    height: 768

    Component { id: settingsPanel; SettingsPanel { anchors.fill: parent } }
    MainModalDialog { id: mainModalDialog }
    // What the application window gives its panels: its dialogs by name.
    QtObject {
        id: mainWindow
        function dialog(name) { return name === "mainModalDialog" ? mainModalDialog : null }
    }

    TestCase {
        name: "SettingsPanels"
        when: windowShown

        property var fakeSettings

        function init() {
            fakeSettings = Client.settings
            Client.settings = TestSupport.settings
        }
        function cleanup() {
            Client.settings = fakeSettings
        }

        function test_streamingTabWritesTheSettings() {
            const settings = TestSupport.settings
            settings.askResolution = true
            settings.enableTouchback = true
            const panel = createTemporaryObject(settingsPanel, root)
            compare(findChild(panel, "txtSettingsAudioVideoButton").text, "Streaming")
            const touchback = findChild(panel, "enableTouchback")
            verify(touchback)
            mouseClick(touchback, 5, 5)
            compare(touchback.checked, false)
            States.state = States.settingsState
            mouseClick(findChild(panel, "btnSettingsOk"))
            compare(settings.enableTouchback, false)
            compare(settings.askResolution, false)
            compare(States.state, "Join")
            const text = TestSupport.settingsFileText()
            verify(text.indexOf("enableTouchback=false") >= 0, text)
            verify(text.indexOf("askResolution=false") >= 0, text)
        }

        // The high-frame-rate choice is shown with its notes, and a click on it followed by OK
        // stores the other value, in the settings file too.
        function test_highFrameRateIsOfferedAndStored_data() {
            return [
                { tag: "on to off", stored: true },
                { tag: "off to on", stored: false }
            ]
        }
        function test_highFrameRateIsOfferedAndStored(data) {
            const settings = TestSupport.settings
            settings.highFrameRate = data.stored
            const panel = createTemporaryObject(settingsPanel, root)
            const box = findChild(panel, "highFrameRate")
            verify(box)
            verify(box.visible)
            compare(box.checked, data.stored)
            mouseClick(box, 5, 5)
            compare(box.checked, !data.stored)
            compare(settings.highFrameRate, data.stored)
            States.state = States.settingsState
            mouseClick(findChild(panel, "btnSettingsOk"))
            compare(settings.highFrameRate, !data.stored)
            compare(States.state, "Join")
            const text = TestSupport.settingsFileText()
            verify(text.indexOf("highFrameRate=" + (!data.stored)) >= 0, text)
        }

        function test_cancelRestoresTheChoices() {
            const settings = TestSupport.settings
            settings.enableTouchback = true
            const panel = createTemporaryObject(settingsPanel, root)
            const touchback = findChild(panel, "enableTouchback")
            mouseClick(touchback, 5, 5)
            compare(touchback.checked, false)
            mouseClick(findChild(panel, "btnSettingsCancel"))
            compare(touchback.checked, true)
            compare(settings.enableTouchback, true)
        }

        function test_versionLine_data() {
            return [
                { tag: "alpha, no environment", channel: "alpha", env: "", text: "v2.49.1.50571 - Production / alpha" },
                { tag: "released", channel: "released", env: "", text: "v2.49.1.50571" },
                { tag: "staging", channel: "beta", env: "Staging", text: "v2.49.1.50571 - Staging / beta" }
            ]
        }
        function test_versionLine(data) {
            Client.config.channel = data.channel
            Client.config.env = data.env
            const panel = createTemporaryObject(settingsPanel, root)
            const bottom = findChild(panel, "settingsVersionBottom")
            compare(findChild(bottom, "txtJoinSessionVersion").text, data.text)
            Client.config.channel = "alpha"
            Client.config.env = ""
        }

        function test_languageSaveNeedsAnotherLanguage() {
            TranslatorManager.loadLanguages()
            const panel = createTemporaryObject(settingsPanel, root)
            panel.currentTab = 2
            const save = findChild(panel, "btnLanguageSave")
            const dropdown = findChild(panel, "languageDropdown")
            compare(dropdown.currentText, TranslatorManager.language)
            compare(save.enabled, false)
            dropdown.currentIndex = TranslatorManager.languages.indexOf("Deutsch")
            compare(save.enabled, true)
            // Cancelling the question keeps the old language and the new choice.
            mouseClick(save)
            tryCompare(mainModalDialog, "opened", true)
            mainModalDialog.reject()
            compare(TranslatorManager.language, "English")
            compare(save.enabled, true)
            mouseClick(save)
            tryCompare(mainModalDialog, "opened", true)
            mainModalDialog.accept()
            compare(TranslatorManager.language, "Deutsch")
            verify(TestSupport.settingsFileText().indexOf("application-language=de-de") >= 0)
            TranslatorManager.language = "English"
        }
    }
}
