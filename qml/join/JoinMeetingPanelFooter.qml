import QtQuick
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."

// Settings, help and privacy links under the join form.
Row {
    id: footer
    spacing: Utils.scaleDimension(5)

    // Navigates inside the application, so it is not an address link. It and the separators
    // stand on the links' baseline.
    CustomText {
        objectName: "btnJoinSettings"
        anchors.baseline: needHelp.baseline
        text: Strings.joinMeetingSettingsBtnText
        style: CustomText.Styles.TextsSmallRegularUnderline
        color: Colors.colorTextTertiary
        function open() {
            States.state = States.settingsState
            try { Analytics.homeSettingsPressed() } catch (e) {}
        }
        // Reached with Tab like the links beside it.
        activeFocusOnTab: true
        Keys.onPressed: function (event) {
            if (CustomKeyNavigation.isConfirmationKey(event.key)) {
                open()
                event.accepted = true
            }
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: parent.open()
        }
    }
    CustomText {
        anchors.baseline: needHelp.baseline
        text: Strings.joinMeetingFooterBtnSeparator
        style: CustomText.Styles.TextsSmallRegular
        color: Colors.colorTextTertiary
    }
    LinkButton {
        id: needHelp
        objectName: "btnJoinNeedHelp"
        text: Strings.joinMeetingNeedHelpBtnText
        link: Strings.joinMeetingNeedHelpLink
    }
    CustomText {
        anchors.baseline: needHelp.baseline
        text: Strings.joinMeetingFooterBtnSeparator
        style: CustomText.Styles.TextsSmallRegular
        color: Colors.colorTextTertiary
    }
    LinkButton {
        objectName: "btnJoinPrivacyPolicy"
        text: Strings.joinMeetingPrivacyPolicyBtnText
        link: Strings.joinMeetingPrivacyPolicyLink
    }
}
