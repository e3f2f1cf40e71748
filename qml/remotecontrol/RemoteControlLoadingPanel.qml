import QtQuick
import CustomComponents 1.0
import Screen 1.0
import ".."

// Waiting for the display to grant control, with the way out.
Item {
    id: loading

    property var controller: null

    Column {
        anchors.centerIn: parent
        spacing: Utils.scaleDimension(15)
        CustomSpinner {
            objectName: "remoteControlSpinner"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Utils.scaleDimension(24)
            height: Utils.scaleDimension(24)
            icon: ComponentAssets.icSpinnerDark
        }
        CustomText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Strings.remoteControlLoadingMessage
            style: CustomText.Styles.TextsMediumBold
            color: Colors.colorTextPrimary
        }
    }
    CustomText {
        objectName: "remoteControlCancel"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Utils.scaleDimension(92)
        text: Strings.remoteControlLoadingCancel
        style: CustomText.Styles.TextsSmallBoldAction
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: {
                if (loading.controller)
                    loading.controller.end()
            }
        }
    }
}
