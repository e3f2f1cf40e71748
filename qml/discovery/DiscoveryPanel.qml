import QtQuick
import CustomComponents 1.0
import Screen 1.0
import ".."

// The right part of the start screen while the directory lists receivers: the list, and the
// version and logo at the bottom right.
Item {
    id: panel

    Rectangle {
        objectName: "discoveryPanelArea"
        color: Colors.colorSurfaceBase
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        width: parent.width - Utils.scaleDimension(Style.joinMeetingPanelWidth)

        DiscoveryList {
            objectName: "discoveryList"
            anchors.fill: parent
        }

        VersionAndLogoComponent {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Utils.scaleDimension(Style.logoBottomMargin)
            anchors.right: parent.right
            anchors.rightMargin: Utils.scaleDimension(40)
            alternativeColors: Style.tavloBrandingClient
            forceShowLogo: Style.tavloBrandingClient
        }
    }
}
