import QtQuick
import CustomComponents 1.0
import Screen 1.0
import ".."

// The back layer of the start screen.
Image {
    id: background
    objectName: "joinImageBackground"
    property real joinPanelWidth: Utils.scaleDimension(Style.joinMeetingPanelWidth)

    source: Assets.backgroundImage
    fillMode: Image.PreserveAspectCrop
    // Its size comes from the layout, not from the picture: it is decoded off the GUI thread.
    asynchronous: true

    VersionAndLogoComponent {
        anchors.top: parent.top
        anchors.topMargin: Utils.scaleDimension(90)
        anchors.right: parent.right
        anchors.rightMargin: Utils.scaleDimension(40)
        positionAtTop: true
    }
    VersionAndLogoComponent {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Utils.scaleDimension(32)
        anchors.right: parent.right
        anchors.rightMargin: Utils.scaleDimension(40)
        positionAtTop: false
    }
    CustomImage {
        objectName: "tavloLogo"
        visible: Style.tavloBrandingClient
        source: Assets.appLogo
        x: (LayoutMirroring.enabled ? 0 : background.joinPanelWidth)
           + (background.width - background.joinPanelWidth - width) / 2
        anchors.verticalCenter: parent.verticalCenter
    }

    Accessible.role: Accessible.Graphic
    Accessible.name: "imgJoinSessionBackground"
}
