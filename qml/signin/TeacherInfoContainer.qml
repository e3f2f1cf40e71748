import QtQuick
import QtQuick.Controls.Basic
import Qt5Compat.GraphicalEffects
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."

// The signed-in teacher on the join form: avatar, name and e-mail, and the sign-out cross.
Column {
    id: info
    width: parent ? parent.width : Utils.scaleDimension(440)
    spacing: Utils.scaleDimension(8)

    CustomText {
        text: Strings.teacherInfoConnectingAs
        style: CustomText.Styles.TextsMediumBold
        color: Colors.colorTextPrimary
    }

    Rectangle {
        objectName: "teacherInfoPanel"
        width: Math.min(info.width, Utils.scaleDimension(440))
        height: Utils.scaleDimension(64)
        radius: Utils.scaleDimension(8)
        color: Colors.colorSurfaceSecondary

        Image {
            id: avatar
            objectName: "teacherAvatar"
            anchors.left: parent.left
            anchors.leftMargin: Utils.scaleDimension(12)
            anchors.verticalCenter: parent.verticalCenter
            width: Utils.scaleDimension(40)
            height: width
            sourceSize: Qt.size(width, height)
            fillMode: Image.PreserveAspectCrop
            source: Client.oAuthAvatarUrl !== "" ? Client.oAuthAvatarUrl : Assets.iconAvatarTeacherDefault
            onStatusChanged: if (status === Image.Error) source = Assets.iconAvatarTeacherDefault
            visible: false
        }
        Rectangle {
            id: circle
            anchors.fill: avatar
            radius: width / 2
            visible: false
        }
        OpacityMask {
            anchors.fill: avatar
            source: avatar
            maskSource: circle
        }

        Column {
            anchors.left: avatar.right
            anchors.leftMargin: Utils.scaleDimension(12)
            anchors.right: closeButton.left
            anchors.rightMargin: Utils.scaleDimension(8)
            anchors.verticalCenter: parent.verticalCenter
            CustomText {
                objectName: "txtTeacherName"
                width: parent.width
                text: Client.oAuthName
                style: CustomText.Styles.TextsMediumBold
                color: Colors.colorTextPrimary
                elide: Text.ElideRight
            }
            CustomText {
                objectName: "txtTeacherEmail"
                width: parent.width
                text: Client.oAuthEmail
                style: CustomText.Styles.TextsSmallRegular
                color: Colors.colorTextSecondary
                elide: Text.ElideRight
            }
        }

        Image {
            id: closeButton
            objectName: "btnSignOut"
            anchors.right: parent.right
            anchors.rightMargin: Utils.scaleDimension(16)
            anchors.verticalCenter: parent.verticalCenter
            width: Utils.scaleDimension(24)
            height: width
            sourceSize: Qt.size(width, height)
            source: closeArea.pressed ? Assets.closeTeacherSessionIconPressed
                  : closeArea.containsMouse ? Assets.closeTeacherSessionIconHover
                  : Assets.closeTeacherSessionIconDefault
            MouseArea {
                id: closeArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: Client.removeOAuthUser()
            }
        }
    }
}
