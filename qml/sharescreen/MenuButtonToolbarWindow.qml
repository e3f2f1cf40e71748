import QtQuick
import QtQuick.Window
import QtQuick.Controls.Basic
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."

// The tab at the top of the screen while this client presents: it says plainly that the
// screen is being shown, offers Stop in one click while the toolbar is closed, and its menu
// button shows or hides the toolbar.
Window {
    id: window
    LayoutMirroring.enabled: TranslatorManager.isRtlLanguage
    LayoutMirroring.childrenInherit: true
    property var toolbarWindow: null
    readonly property bool toolbarShown: !!toolbarWindow && toolbarWindow.visible

    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    visible: false
    color: "transparent"
    width: row.implicitWidth
    height: row.implicitHeight
    x: Screen.virtualX + (Screen.width - width) / 2
    y: Screen.virtualY + (toolbarShown ? toolbarWindow.height : 0)

    Row {
        id: row

        Rectangle {
            objectName: "presentingIndicator"
            height: button.implicitHeight
            width: indicatorRow.implicitWidth + Utils.scaleDimension(24)
            color: Colors.buttonNeutralPrimaryBgDefault
            Row {
                id: indicatorRow
                anchors.centerIn: parent
                spacing: Utils.scaleDimension(8)
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Utils.scaleDimension(10)
                    height: width
                    radius: width / 2
                    color: Colors.buttonDestructivePrimaryBgDefault
                }
                CustomText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Strings.meetingPanelBeingPresentingScreenTitle
                    style: CustomText.Styles.CaptionsLargeRegular
                    color: Colors.colorTextPrimary
                }
            }
        }
        Button {
            id: stop
            objectName: "btnMenuStopPresenting"
            visible: !window.toolbarShown
            height: button.implicitHeight
            width: stopText.implicitWidth + Utils.scaleDimension(24)
            padding: 0
            hoverEnabled: !Utils.touchScreen()
            onClicked: if (window.toolbarWindow) window.toolbarWindow.stopPresenting()
            contentItem: CustomText {
                id: stopText
                text: Strings.meetingPanelStopPresentingBtnText
                style: CustomText.Styles.CaptionsLargeRegular
                color: Colors.colorTextPrimaryInverse
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                color: stop.pressed ? Colors.buttonDestructivePrimaryBgPressed
                     : stop.hovered ? Colors.buttonDestructivePrimaryBgHover : Colors.buttonDestructivePrimaryBgDefault
            }
        }
        HorizontalMenuButton {
            id: button
            objectName: "btnShareScreenMenu"
            onClicked: {
                if (!window.toolbarWindow)
                    return
                if (window.toolbarWindow.visible)
                    window.toolbarWindow.close()
                else
                    window.toolbarWindow.show()
            }
        }
    }
}
