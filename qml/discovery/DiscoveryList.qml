import QtQuick
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."

// The receivers found in the directory, sorted by name, under a heading with their count.
Item {
    id: list

    readonly property var _manager: Client?.discoveryManager
    readonly property int _count: Client?.discoveryManager?.itemCount || 0
    readonly property real _rowHeight: Utils.scaleDimension(Style.dicoveryListDelegateHeight)
    readonly property real _spacing: Utils.scaleDimension(Style.discoveryListItemSpacing)

    Column {
        anchors.centerIn: parent
        spacing: Utils.scaleDimension(24)

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Utils.scaleDimension(16)
            CustomText {
                objectName: "txtDiscoveryTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                text: Strings.discoveryListHeaderTitle
                style: CustomText.Styles.TextsLargeBold
                color: Colors.colorTextPrimary
                horizontalAlignment: Text.AlignHCenter
            }
            CustomText {
                objectName: "txtDiscoverySubtitle"
                anchors.horizontalCenter: parent.horizontalCenter
                text: list._count === 1 ? Strings.discoveryListHeaderSubtitleSingle
                                        : Strings.discoveryListHeaderSubtitle.arg(list._count)
                textFormat: Text.StyledText
                style: CustomText.Styles.TextsMediumRegular
                color: Colors.colorTextSecondary
                horizontalAlignment: Text.AlignHCenter
            }
        }

        ListView {
            id: view
            objectName: "discoveryListView"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Utils.scaleDimension(Style.discoveryListWidth)
            height: Math.min(Math.max(0, count * (list._rowHeight + list._spacing) - list._spacing),
                             Utils.scaleDimension(Style.discoveryListHeight))
            spacing: list._spacing
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: list._manager?.receiversDiscovered || null
            delegate: DiscoveryListDelegate {
                manager: list._manager
            }
        }
    }
}
