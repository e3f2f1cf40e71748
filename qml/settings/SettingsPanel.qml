import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."

// The settings screen: streaming, proxy, language and known main displays tabs.
Rectangle {
    id: panel
    objectName: "pnlSettings"
    color: Colors.colorSurfaceWhite
    readonly property bool voIPSupported: Client.config.voIPSupported()
    property alias currentTab: tabs.currentIndex

    // Escape leaves the settings as the shown tab's Cancel does.
    Keys.onEscapePressed: function (event) {
        const page = pages.children[pages.currentIndex]
        const tab = page && page.item !== undefined ? page.item : page
        if (tab && typeof tab.cancel === "function")
            tab.cancel()
        else
            States.state = States.joinState
        event.accepted = true
    }

    Column {
        anchors.fill: parent
        anchors.topMargin: Utils.scaleDimension(Style.settingsPanelTopMargin)
        anchors.leftMargin: Utils.scaleDimension(Style.settingsPanelLeftMargin)
        anchors.rightMargin: Utils.scaleDimension(Style.settingsPanelRightMargin)
        anchors.bottomMargin: Utils.scaleDimension(Style.settingsPanelBottomMargin)
        spacing: Utils.scaleDimension(32)

        CustomText {
            objectName: "txtSettingsTitle"
            text: Strings.settingsPanelTitle
            style: CustomText.Styles.HeadingsMediumBold
        }

        // The tabs take the width of their texts (the bold, chosen look, so that choosing one
        // moves nothing) and wrap onto a second row where the panel is too narrow for all.
        Flow {
            id: tabs
            objectName: "settingsTabs"
            property int currentIndex: 0
            width: parent.width
            spacing: Utils.scaleDimension(40)
            ButtonGroup { id: tabGroup }
            Repeater {
                model: [
                    { name: "txtSettingsAudioVideoButton",
                      text: panel.voIPSupported ? Strings.settingsPanelAudioVideoTabTitle : Strings.settingsPanelStreamingTabTitle },
                    { name: "txtSettingsProxyButton", text: Strings.settingsPanelProxyTabTitle },
                    { name: "txtSettingsLanguageButton", text: Strings.settingsPanelLanguageTabTitle },
                    { name: "txtSettingsDisplaysButton", text: Strings.settingsPanelDisplaysTabTitle }
                ]
                delegate: TabButton {
                    id: tab
                    required property var modelData
                    required property int index
                    objectName: modelData.name + "Tab"
                    ButtonGroup.group: tabGroup
                    checked: tabs.currentIndex === index
                    onClicked: tabs.currentIndex = index
                    width: Math.min(widest.implicitWidth, tabs.width)
                    // A text that wraps makes its tab a line taller.
                    height: Utils.scaleDimension(31) + Math.max(0, label.lineCount - 1) * label.lineHeight
                    padding: 0
                    background: Item {
                        Rectangle {
                            visible: tab.checked
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: Utils.scaleDimension(2)
                            color: Colors.colorSurfaceBrandPrimary
                        }
                    }
                    CustomText {
                        id: widest
                        visible: false
                        text: tab.modelData.text
                        style: CustomText.Styles.TextsMediumBoldAction
                    }
                    contentItem: CustomText {
                        id: label
                        objectName: tab.modelData.name
                        text: tab.modelData.text
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                        style: tab.checked ? CustomText.Styles.TextsMediumBoldAction : CustomText.Styles.TextsMediumRegular
                    }
                }
            }
        }

        StackLayout {
            id: pages
            width: parent.width
            height: parent.height - y
            currentIndex: tabs.currentIndex
            AudioVideoSettingsPanel {
                objectName: "pnlSettingsAudioVideo"
            }
            Loader {
                objectName: "pnlSettingsProxy"
                // The proxy panel comes with the proxy settings; without it the tab stays empty.
                source: Qt.resolvedUrl("ProxySettingsPanel.qml")
                onVisibleChanged: {
                    const proxy = Client.system ? Client.system.proxy : null
                    if (proxy)
                        proxy.restoreProxySettings()
                }
            }
            LanguageSettingsPanel {
                objectName: "pnlSettingsLanguage"
            }
            ReceiverCertificatesPanel {
                objectName: "pnlSettingsDisplays"
            }
        }
    }

    VersionAndLogoComponent {
        anchors.top: parent.top
        anchors.topMargin: Utils.scaleDimension(90)
        anchors.right: parent.right
        anchors.rightMargin: Utils.scaleDimension(40)
        positionAtTop: true
        alternativeColors: true
    }
    VersionAndLogoComponent {
        objectName: "settingsVersionBottom"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Utils.scaleDimension(32)
        anchors.right: parent.right
        anchors.rightMargin: Utils.scaleDimension(40)
        positionAtTop: false
        alternativeColors: true
        forceShowLogo: Style.tavloBrandingClient
        visible: tabs.currentIndex !== 0 || !panel.voIPSupported
    }
}
