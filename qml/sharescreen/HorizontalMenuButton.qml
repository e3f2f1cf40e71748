import QtQuick
import QtQuick.Controls.Basic
import CustomComponents 1.0
import Screen 1.0
import ".."

Button {
    id: control
    implicitWidth: Utils.scaleDimension(Style.horizontalMenuButtonWidth)
    implicitHeight: Utils.scaleDimension(Style.horizontalMenuButtonHeight)
    hoverEnabled: !Utils.touchScreen()
    opacity: enabled ? 1 : 0.5
    padding: 0
    contentItem: CustomText {
        objectName: "btnMenuHorizontal"
        text: Strings.menuBtnText
        style: CustomText.Styles.CaptionsLargeRegular
        color: Colors.colorTextPrimary
        horizontalAlignment: Text.AlignHCenter
    }
    background: Rectangle {
        color: control.pressed ? Colors.buttonNeutralPrimaryBgPressed
             : control.hovered ? Colors.buttonNeutralPrimaryBgHover : Colors.buttonNeutralPrimaryBgDefault
    }
}
