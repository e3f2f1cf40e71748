import QtQuick
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."

// The application logo and the version line at a corner of the start and settings screens.
Column {
    id: block
    property bool alternativeColors: false
    property bool positionAtTop: false
    property bool forceShowLogo: false

    readonly property string versionText: {
        const version = Client.version
        const config = Client.config
        let text = Strings.joinMeetingAppVersion.arg(version.currentVersion).arg(version.buildNumber)
        const environment = config.environment()
        const channel = config.releaseChannel()
        if (environment !== "")
            text += Strings.joinMeetingEnviornmentChannel.arg(environment).arg(channel)
        else if (channel !== "released")
            text += Strings.joinMeetingEnviornmentChannel.arg("Production").arg(channel)
        return text
    }

    spacing: Utils.scaleDimension(Style.tavloBrandingClient ? 10 : 3)

    CustomImage {
        objectName: "imgVersionLogo"
        anchors.right: parent.right
        source: block.alternativeColors ? Assets.appLogoAlternative : Assets.appLogo
        visible: block.forceShowLogo || (!block.positionAtTop && !Style.tavloBrandingClient)
    }
    CustomText {
        objectName: "txtJoinSessionVersion"
        anchors.right: parent.right
        visible: !block.positionAtTop
        text: block.versionText
        style: CustomText.Styles.TextsSmallRegular
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignRight
        color: !block.alternativeColors && Style.tavloBrandingClient ? Colors.colorTextTertiaryInverse
                                                                     : Colors.colorTextTertiary
    }
}
