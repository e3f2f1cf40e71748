import QtQuick
import QtQuick.Controls.Basic
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."

// The proxy tab: no proxy, the system's settings, an auto-configuration script or a manual
// proxy, and the credentials the proxy may ask for.
ScrollView {
    id: panel
    objectName: "proxySettingsPanel"

    // The proxy settings controller; the settings screen reaches it through the system state.
    property var proxy: typeof Client !== "undefined" && Client.system ? Client.system.proxy : null
    readonly property string shownState: proxy ? proxy.proxyState : "none"
    readonly property bool manualEnabled: shownState === "manual"
    readonly property bool credentialsEnabled: shownState === "system" || shownState === "pac" || shownState === "manual"

    clip: true
    ScrollBar.horizontal.policy: ScrollBar.AsNeeded
    ScrollBar.vertical.policy: ScrollBar.AsNeeded

    function blank(text) {
        return text === undefined || text === null || /^\s*$/.test(text)
    }

    function clearErrors() {
        scriptUrl.errorMode = false
        hostAddress.errorMode = false
        port.errorMode = false
        userName.errorMode = false
        password.errorMode = false
    }

    function showDialog(title, message) {
        dialog.heading = title
        dialog.message = message
        dialog.open()
    }

    function save() {
        clearErrors()
        if (shownState === "pac") {
            scriptUrl.errorMode = blank(scriptUrl.text)
            if (scriptUrl.errorMode) {
                showDialog(Strings.proxySettingsIncompleteParametersErrorTitle,
                           qsTr("When setting up a proxy using an auto configuration script, you must select a script. Please enter a URL and try again."))
                return
            }
        }
        if (shownState === "manual") {
            hostAddress.errorMode = blank(hostAddress.text)
            port.errorMode = blank(port.text)
            if (hostAddress.errorMode || port.errorMode) {
                showDialog(Strings.proxySettingsIncompleteParametersErrorTitle, Strings.proxySettingsHostPortErrorMessage)
                return
            }
            // The credentials are optional, but a user name needs its password and the other way round.
            if (!blank(userName.text) || !blank(password.text)) {
                userName.errorMode = blank(userName.text)
                password.errorMode = blank(password.text)
                if (userName.errorMode || password.errorMode) {
                    showDialog(Strings.proxySettingsIncompleteParametersErrorTitle,
                               Strings.proxySettingsCredentialsErrorMessage)
                    return
                }
            }
        }
        proxy.proxyPac = scriptUrl.text
        proxy.proxyIp = hostAddress.text
        proxy.proxyPort = port.text
        proxy.proxyUser = userName.text
        proxy.proxyPassword = password.text
        proxy.applyProxySettings(true)
    }

    function cancel() {
        clearErrors()
        States.state = States.joinState
    }

    // The option of the current state is checked; a click on another option changes the type.
    function syncOptions() {
        optNone.checked = shownState === "none"
        optSystem.checked = shownState === "system"
        optPac.checked = shownState === "pac"
        optManual.checked = shownState === "manual"
    }
    onShownStateChanged: syncOptions()
    Component.onCompleted: syncOptions()

    Connections {
        target: panel.proxy
        function onProxyConfigured(result) {
            if (result === ProxyUtils.Ok)
                panel.showDialog(Strings.proxySettingsSetProxySuccessTitle, Strings.proxySettingsSetProxySuccessMessage)
            else if (result === ProxyUtils.PacFileTooLarge)
                panel.showDialog(qsTr("Error applying Proxy Settings"), Strings.proxySettingsScriptTooLargeMessage)
            else if (result >= ProxyUtils.IncompleteParameters && result <= ProxyUtils.ProxyAuthenticationIncorrect)
                panel.showDialog(qsTr("Error applying Proxy Settings"), qsTr("Error type: %1").arg(result))
            else
                console.log("ProxySettingsPanel: Error applying proxy settings.", result)
        }
    }

    ButtonGroup { id: options }

    Column {
        // At the right edge in mirrored layouts.
        x: LayoutMirroring.enabled ? panel.availableWidth - width : 0
        spacing: Utils.scaleDimension(24)
        enabled: panel.proxy !== null

        CustomRadioButton {
            anchors.left: parent.left
            objectName: "proxyNone"
            radioGroup: options
            text: Strings.proxySettingsNoProxyOptionTitle
            id: optNone
            onCheckedChanged: if (checked && panel.proxy) panel.proxy.proxyType = ProxyUtils.NoProxy
        }
        CustomRadioButton {
            anchors.left: parent.left
            objectName: "proxySystem"
            radioGroup: options
            text: Strings.proxySettingsAutoDetectOptionTitle
            id: optSystem
            onCheckedChanged: if (checked && panel.proxy) panel.proxy.proxyType = ProxyUtils.SystemProxy
        }
        Column {
            anchors.left: parent.left
            spacing: Utils.scaleDimension(8)
            CustomRadioButton {
                anchors.left: parent.left
                objectName: "proxyPac"
                radioGroup: options
                text: Strings.proxySettingsAutoConfigurationScriptOptionTitle
                id: optPac
                onCheckedChanged: if (checked && panel.proxy) panel.proxy.proxyType = ProxyUtils.ProxyAutoConfiguration
            }
            CustomTextField {
                id: scriptUrl
                mode: CustomTextFieldStyle.mode.inverse
                objectName: "proxyScriptUrl"
                anchors.left: parent.left
                anchors.leftMargin: Utils.scaleDimension(32)
                width: Utils.scaleDimension(480)
                title: Strings.proxySettingsScriptUrlSectionTitle
                enabled: panel.shownState === "pac"
                validator: Validators.nonEmptyFieldValidator
                text: panel.proxy ? panel.proxy.proxyPac : ""
                onTextChanged: if (panel.proxy && panel.proxy.proxyPac !== text) panel.proxy.proxyPac = text
            }
        }
        Column {
            anchors.left: parent.left
            spacing: Utils.scaleDimension(8)
            CustomRadioButton {
                anchors.left: parent.left
                objectName: "proxyManual"
                radioGroup: options
                text: Strings.proxySettingsManuallyOptionTitle
                id: optManual
                onCheckedChanged: if (checked && panel.proxy && panel.shownState !== "manual") panel.proxy.proxyType = ProxyUtils.HttpProxy
            }
            Row {
                anchors.left: parent.left
                anchors.leftMargin: Utils.scaleDimension(32)
                spacing: Utils.scaleDimension(16)
                enabled: panel.manualEnabled
                CustomDropdown {
                    id: proxyKind
                    objectName: "proxyKind"
                    title: Strings.proxySettingsProxyTypeSectionTitle
                    width: Utils.scaleDimension(280)
                    model: [
                        { text: Strings.proxySettingsProxyTypeHTTP, value: ProxyUtils.HttpProxy },
                        { text: Strings.proxySettingsProxyTypeSOCK5, value: ProxyUtils.Socks5Proxy }
                    ]
                    currentIndex: panel.proxy && panel.proxy.proxyType === ProxyUtils.HttpProxy ? 0 : 1
                    onActivated: function(index) {
                        if (panel.manualEnabled)
                            panel.proxy.proxyType = index === 0 ? ProxyUtils.HttpProxy : ProxyUtils.Socks5Proxy
                    }
                }
                CustomTextField {
                    id: hostAddress
                    mode: CustomTextFieldStyle.mode.inverse
                    objectName: "proxyHostAddress"
                    width: Utils.scaleDimension(280)
                    title: Strings.proxySettingsHostAddressSectionTitle
                    validator: Validators.nonEmptyFieldValidator
                    text: panel.proxy ? panel.proxy.proxyIp : ""
                    onTextChanged: if (panel.proxy && panel.proxy.proxyIp !== text) panel.proxy.proxyIp = text
                }
                CustomTextField {
                    id: port
                    mode: CustomTextFieldStyle.mode.inverse
                    objectName: "proxyPort"
                    width: Utils.scaleDimension(120)
                    title: Strings.proxySettingsPortSectionTitle
                    validator: Validators.nonEmptyFieldValidator
                    text: panel.proxy ? panel.proxy.proxyPort : ""
                    onTextChanged: if (panel.proxy && panel.proxy.proxyPort !== text) panel.proxy.proxyPort = text
                }
            }
        }

        Column {
            anchors.left: parent.left
            spacing: Utils.scaleDimension(8)
            enabled: panel.credentialsEnabled
            CustomText {
                anchors.left: parent.left
                text: Strings.proxySettingsPasswordSuggestionTitle
                style: CustomText.Styles.TextsMediumBold
            }
            Row {
                anchors.left: parent.left
                spacing: Utils.scaleDimension(16)
                CustomTextField {
                    id: userName
                    mode: CustomTextFieldStyle.mode.inverse
                    objectName: "proxyUserName"
                    width: Utils.scaleDimension(280)
                    title: Strings.proxySettingsUsernameSectionTitle
                    validator: Validators.nonEmptyFieldValidator
                    text: panel.proxy ? panel.proxy.proxyUser : ""
                    onTextChanged: if (panel.proxy && panel.proxy.proxyUser !== text) panel.proxy.proxyUser = text
                }
                CustomTextField {
                    id: password
                    mode: CustomTextFieldStyle.mode.inverse
                    objectName: "proxyPassword"
                    width: Utils.scaleDimension(280)
                    title: Strings.proxySettingsPasswordSectionTitle
                    echoMode: TextInput.Password
                    validator: Validators.nonEmptyFieldValidator
                    text: panel.proxy ? panel.proxy.proxyPassword : ""
                    onTextChanged: if (panel.proxy && panel.proxy.proxyPassword !== text) panel.proxy.proxyPassword = text
                }
            }
        }

        Row {
            anchors.left: parent.left
            spacing: Utils.scaleDimension(15)
            rightPadding: Utils.scaleDimension(57)
            bottomPadding: Utils.scaleDimension(31)
            CustomButton {
                objectName: "btnProxySave"
                text: Strings.proxySettingsApplyBtnText
                enabled: panel.proxy ? panel.proxy.modifiedSettings : false
                onClicked: panel.save()
            }
            CustomButton {
                objectName: "btnProxyCancel"
                text: Strings.proxySettingsCancelBtnText
                buttonAction: "neutral"
                type: "tertiary"
                onClicked: panel.cancel()
            }
        }
    }

    ModalDialog {
        id: dialog
        objectName: "proxyResultDialog"
        // Its own heading line; the dialog's title would show the same text again in a header.
        property string heading
        property string message
        width: Utils.scaleDimension(480)
        padding: Utils.scaleDimension(24)
        contentItem: Column {
            spacing: Utils.scaleDimension(24)
            CustomText {
                objectName: "proxyResultTitle"
                width: parent.width
                text: dialog.heading
                wrapMode: Text.WordWrap
                style: CustomText.Styles.HeadingsSmallBold
            }
            CustomText {
                objectName: "proxyResultMessage"
                width: parent.width
                text: dialog.message
                wrapMode: Text.WordWrap
                style: CustomText.Styles.TextsMediumRegular
            }
            CustomButton {
                objectName: "btnProxyDialogOk"
                text: Strings.proxySettingsDialogOkBtnText
                onClicked: dialog.close()
            }
        }
    }
}
