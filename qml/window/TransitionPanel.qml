import QtQuick
import CustomComponents 1.0
import Screen 1.0

Item {
    id: panel
    property string text
    Column {
        anchors.centerIn: parent
        spacing: Utils.scaleDimension(26)
        CustomSpinner {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Utils.scaleDimension(30)
            height: Utils.scaleDimension(30)
            icon: CustomSpinnerStyle.icon.brandPrimary
        }
        CustomText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: panel.text
            style: CustomText.Styles.HeadingsSmallRegular
            color: Colors.colorTextPrimaryInverse
        }
    }
}
