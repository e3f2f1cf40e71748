import QtQuick
import QtQuick.Controls.Basic
import CustomComponents 1.0
import Screen 1.0
import ".."

// Hides or shows the navigation column while something is presented.
Button {
    id: control
    objectName: "btnFullScreen"
    implicitWidth: Utils.scaleDimension(Style.collapseButtonWidth)
    implicitHeight: Utils.scaleDimension(Style.collapseButtonHeight)
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    hoverEnabled: !Utils.touchScreen()
    padding: 0
    opacity: enabled ? 1 : 0.5

    contentItem: Item {
        CustomText {
            anchors.centerIn: parent
            rotation: -90
            text: "MENU"
            style: CustomText.Styles.CaptionsLargeRegular
            color: Colors.colorTextPrimaryInverse
        }
    }
    background: Rectangle {
        color: !control.enabled ? Colors.buttonButtonItemInverseBgDisabled
             : control.pressed ? Colors.buttonButtonItemInverseBgPressed
             : control.hovered ? Colors.buttonButtonItemInverseBgHover : Colors.buttonButtonItemInverseBgDefault
    }
    onClicked: States.hideMenu = !States.hideMenu
    onVisibleChanged: {
        if (!visible) {
            control.focus = false
            if (States.state !== States.joinState)
                States.hideMenu = false
        }
    }
}
