import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import "."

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

        TabBar {
            id: tabs
            width: Utils.scaleDimension(Style.settingsPanelTabBarWidth)
            height: Utils.scaleDimension(Style.settingsPanelTabBarHeight)
            spacing: Utils.scaleDimension(40)
            background: Item {}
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
                    width: label.implicitWidth
                    height: Utils.scaleDimension(31)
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
                    contentItem: CustomText {
                        id: label
                        objectName: tab.modelData.name
                        text: tab.modelData.text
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
