import QtQuick
import QtQuick.Controls.Basic
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."

// The streaming tab: quality, high frame rate, muting and touch-back.
ScrollView {
    id: panel
    readonly property bool voIPSupported: Client.config.voIPSupported()
    readonly property var settings: Client.settings
    // The high-frame-rate choice: the screen is captured at 30 frames a second instead of 15
    // when it is on and the receiver allows it. The mute choice: this computer's speaker is
    // muted while its sound is shared.

    clip: true
    ScrollBar.horizontal.policy: ScrollBar.AsNeeded
    ScrollBar.vertical.policy: voIPSupported ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded

    function save() {
        if (settings.screenMaxSize !== quality.currentIndex)
            settings.screenMaxSize = quality.currentIndex
        settings.askResolution = false
        if (settings.muteLocalAudio !== mute.checked)
            settings.muteLocalAudio = mute.checked
        settings.enableTouchback = touchback.checked
        settings.highFrameRate = highFrameRate.checked
        States.state = States.joinState
    }
    function cancel() {
        highFrameRate.checked = settings.highFrameRate
        mute.checked = settings.muteLocalAudio
        touchback.checked = settings.enableTouchback
        quality.currentIndex = settings.screenMaxSize
        States.state = States.joinState
    }

    Column {
        // At the right edge in mirrored layouts.
        x: LayoutMirroring.enabled ? panel.availableWidth - width : 0
        spacing: Utils.scaleDimension(32)

        Column {
            anchors.left: parent.left
            spacing: Utils.scaleDimension(8)
            CustomText {
                anchors.left: parent.left
                text: Strings.audioVideoSettingsQualitySectionTitle
                style: CustomText.Styles.TextsMediumBold
            }
            ClientCustomDropdown {
                id: quality
                anchors.left: parent.left
                objectName: "streamingQuality"
                width: Utils.scaleDimension(Style.streamingQualityComboBoxControlWidth)
                height: Utils.scaleDimension(Style.streamingQualityComboBoxControlHeight)
                valueRole: "name"
                textRole: "description"
                model: StreamingQualityRows {}
                currentIndex: panel.settings ? panel.settings.screenMaxSize : 0
            }
        }

        Column {
            anchors.left: parent.left
            CheckBoxButton {
                id: highFrameRate
                anchors.left: parent.left
                objectName: "highFrameRate"
                text: Strings.settingsPanelStreamingHighFrameRateTitle
                textWidth: Utils.scaleDimension(768)
                checked: panel.settings ? panel.settings.highFrameRate : false
            }
            Column {
                anchors.left: parent.left
                anchors.leftMargin: Utils.scaleDimension(36)
                spacing: Utils.scaleDimension(12)
                CustomText { text: Strings.settingsPanelStreamingHighFrame1; style: CustomText.Styles.TextsSmallRegular }
                CustomText { text: Strings.settingsPanelStreamingHighFrame2; style: CustomText.Styles.TextsSmallRegular }
            }
        }
        Column {
            anchors.left: parent.left
            CheckBoxButton {
                id: mute
                anchors.left: parent.left
                objectName: "MuteLocalAudio"
                text: Strings.settingsPanelAudioVideoMuteLocalAudioTitle
                textWidth: Utils.scaleDimension(768)
                checked: panel.settings ? panel.settings.muteLocalAudio : false
            }
            CustomText {
                anchors.left: parent.left
                anchors.leftMargin: Utils.scaleDimension(36)
                text: Strings.settingsPanelAudioVideoMuteLocalAudioSubtitle
                style: CustomText.Styles.TextsSmallRegular
            }
        }
        Column {
            anchors.left: parent.left
            CheckBoxButton {
                id: touchback
                anchors.left: parent.left
                objectName: "enableTouchback"
                text: Strings.settingsPanelStreamingTouchbackControlTitle
                checked: panel.settings ? panel.settings.enableTouchback : false
            }
            CustomText {
                anchors.left: parent.left
                anchors.leftMargin: Utils.scaleDimension(36)
                text: Strings.settingsPanelStreamingTouchbackControlSubtitle
                style: CustomText.Styles.TextsSmallRegular
            }
        }

        Row {
            anchors.left: parent.left
            spacing: Utils.scaleDimension(15)
            rightPadding: Utils.scaleDimension(57)
            bottomPadding: Utils.scaleDimension(31)
            CustomButton {
                objectName: "btnSettingsOk"
                text: Strings.audioVideoOptionsOkBtnText
                onClicked: panel.save()
            }
            CustomButton {
                objectName: "btnSettingsCancel"
                text: Strings.proxySettingsCancelBtnText
                buttonAction: "neutral"
                type: "tertiary"
                onClicked: panel.cancel()
            }
        }
    }
}
