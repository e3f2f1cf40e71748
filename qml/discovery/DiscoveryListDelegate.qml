import QtQuick
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."

// One receiver of the discovery list: icon, name and a Join button.
Rectangle {
    id: row
    objectName: "discoveryRow"

    required property string name
    required property string meetingId
    required property string memberId
    property var manager: null

    readonly property bool _canJoin: Client?.connection?.status === Connection.Idle
                                     && row.manager?.state === DiscoveryManager.Idle

    width: Utils.scaleDimension(Style.discoveryListDelegateWidth)
    height: Utils.scaleDimension(Style.dicoveryListDelegateHeight)
    color: Colors.colorSurfaceElevated

    CustomImage {
        id: icon
        objectName: "imgDiscoveryRow"
        anchors.left: parent.left
        anchors.leftMargin: Utils.scaleDimension(Style.dicoveryListDelegateIconMargin)
        anchors.verticalCenter: parent.verticalCenter
        source: Assets.iconDiscoveryListDelegate
        width: Utils.scaleDimension(Style.dicoveryListDelegateIconSize)
        height: Utils.scaleDimension(Style.dicoveryListDelegateIconSize)
    }

    CustomText {
        objectName: "txtDiscoveryRowName"
        anchors.left: icon.right
        anchors.leftMargin: Utils.scaleDimension(Style.dicoveryListDelegateTextMargin)
        anchors.right: joinButton.left
        anchors.rightMargin: Utils.scaleDimension(Style.dicoveryListDelegateTextMargin)
        anchors.verticalCenter: parent.verticalCenter
        text: row.name
        elide: Text.ElideRight
        style: CustomText.Styles.TextsMediumBold
        color: Colors.colorTextPrimary
    }

    CustomButton {
        id: joinButton
        objectName: "btnDiscoveryRowJoin"
        anchors.right: parent.right
        anchors.rightMargin: Utils.scaleDimension(Style.dicoveryListDelegateButtonMargin)
        anchors.verticalCenter: parent.verticalCenter
        type: "primary"
        buttonSize: "small"
        text: Strings.discoveryListJoinButton
        enabled: row._canJoin
        onClicked: row.manager.selectReceiver(row.memberId, row.meetingId)
    }
}
