import QtQuick
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."

// The display's screen while it is controlled: the header with the stop button, the picture
// letterboxed in a black holder, and the display's soft keys.
Column {
    id: connected

    property var connection: null
    property var controller: null
    readonly property bool reconnecting: !!connection && connection.reconnecting
    readonly property int barHeight: Utils.scaleDimension(Style.remoteControlSoftKeysHeight)

    function _letterbox() {
        remoteView.updateExtraSpacing(holder.width, holder.height - barHeight)
    }

    Item {
        id: header
        width: parent.width
        height: Math.max(titles.height, stopButton.height) + Utils.scaleDimension(20)
        Column {
            id: titles
            anchors.left: parent.left
            anchors.leftMargin: Utils.scaleDimension(16)
            anchors.verticalCenter: parent.verticalCenter
            CustomText {
                text: Strings.remoteControlControllingScreen
                style: CustomText.Styles.HeadingsSmallBold
                color: Colors.colorTextPrimary
            }
            CustomText {
                objectName: "remoteControlMeetingId"
                text: Strings.remoteControlIDPrefix + (connected.connection?.meeting?.id || "")
                style: CustomText.Styles.TextsSmallRegular
                color: Colors.colorTextPrimary
            }
        }
        CustomButton {
            id: stopButton
            objectName: "btnRemoteControlStop"
            anchors.right: parent.right
            anchors.rightMargin: Utils.scaleDimension(16)
            anchors.verticalCenter: parent.verticalCenter
            buttonAction: "destructive"
            type: "primary"
            imageLeftSource: Assets.icStop
            text: Strings.remoteControlStop
            onClicked: {
                if (connected.reconnecting)
                    return
                if (connected.controller)
                    connected.controller.end()
            }
        }
    }

    Item {
        width: 1
        height: Utils.scaleDimension(10)
    }
    Rectangle {
        id: holder
        objectName: "remoteControlHolder"
        width: parent.width
        height: parent.height - header.height - Utils.scaleDimension(10)
        radius: Utils.scaleDimension(8)
        color: "black"
        onWidthChanged: connected._letterbox()
        onHeightChanged: connected._letterbox()

        Rectangle {
            anchors.centerIn: parent
            width: Math.max(0, holder.width - remoteView.widthSpaces)
            height: Math.max(0, holder.height - remoteView.heightSpaces)
            radius: Utils.scaleDimension(6)
            color: "black"
            clip: true

            PresenterRemoteControl {
                id: remoteView
                objectName: "remoteControlView"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: softKeys.top
                remoteControlController: connected.controller
                controllerSession: connected.connection?.session
                frameSizeChangedCallback: connected._letterbox
            }
            Rectangle {
                id: softKeys
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: connected.barHeight
                color: Colors.remoteControlBarBackground
                Row {
                    anchors.centerIn: parent
                    CustomButton {
                        objectName: "btnRemoteControlBack"
                        type: "tertiary"
                        imageLeftSource: Assets.iconBackImage
                        imagesShowDirection: true
                        onClicked: connected.controller && connected.controller.softKeysActionEvent(RemoteControlManager.ButtonActionBack)
                    }
                    CustomButton {
                        objectName: "btnRemoteControlHome"
                        type: "tertiary"
                        imageLeftSource: Assets.iconHomeImage
                        anchors.verticalCenter: parent.verticalCenter
                        onClicked: connected.controller && connected.controller.softKeysActionEvent(RemoteControlManager.ButtonActionHome)
                    }
                    CustomButton {
                        objectName: "btnRemoteControlApps"
                        type: "tertiary"
                        imageLeftSource: Assets.iconAppsImage
                        onClicked: connected.controller
                                   && connected.controller.softKeysActionEvent(RemoteControlManager.ButtonActionOpenApps)
                    }
                    spacing: Utils.scaleDimension(12)
                }
            }
        }
    }
}
