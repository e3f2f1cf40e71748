import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import CustomComponents 1.0
import Screen 1.0
import ".."

// A short confirmation that fades in, stays for closeAfter ms and fades out.
Popup {
    id: toast
    property string text
    property alias showIcon: icon.visible
    property int closeAfter: 3000

    function show(message) {
        if (toast.opened || toast.visible)
            toast.close()
        if (!message)
            return
        toast.text = message
        toast.open()
    }
    function showQuick(message) {
        toast.closeAfter = 1000
        toast.showIcon = false
        show(message)
    }

    opacity: 0
    closePolicy: Popup.NoAutoClose
    // At the bottom of the window, over no control of the navigation column.
    parent: Overlay.overlay
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height - Utils.scaleDimension(20) : 0
    padding: Utils.scaleDimension(12)

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 300 }
    }
    onOpened: timer.restart()
    onClosed: {
        timer.stop()
        fadeOut.stop()
        toast.opacity = 0
    }

    Timer {
        id: timer
        interval: toast.closeAfter
        onTriggered: fadeOut.start()
    }
    SequentialAnimation {
        id: fadeOut
        NumberAnimation { target: toast; property: "opacity"; to: 0; duration: 300 }
        ScriptAction { script: toast.close() }
    }

    background: Rectangle {
        color: Colors.toastDefaultBg
        radius: Utils.scaleDimension(20)
    }
    contentItem: Row {
        spacing: Utils.scaleDimension(8)
        CustomImage {
            id: icon
            source: Assets.iconCheckWhite
            anchors.verticalCenter: parent.verticalCenter
        }
        CustomText {
            text: toast.text
            style: CustomText.Styles.TextsSmallRegular
            color: Colors.toastDefaultLabel
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            width: Math.min(implicitWidth, Utils.scaleDimension(Style.toastMaxWidth))
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
