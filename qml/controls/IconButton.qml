import QtQuick
import QtQuick.Controls.Basic
import Qt5Compat.GraphicalEffects
import CustomComponents 1.0
import Screen 1.0

// An image button with per-state images and backgrounds.
Button {
    id: control

    property color color: Colors.colorSurfaceElevated
    property bool overlayVisible: true
    property int iconWidth: Utils.scaleDimension(Style.iconWidth)
    property int iconRadius: Utils.scaleDimension(Style.radius)
    property url defaultImage
    property url hoverImage: defaultImage
    property url pressedImage
    property color defaultBgColor: Colors.colorSurfaceElevated
    property color hoverBgColor: defaultBgColor
    property color pressedBgColor: defaultBgColor
    property bool loading: false
    readonly property string look: {
        if (loading) return "loading"
        if (!enabled) return "disabled"
        if (checked) return "checked"
        if (pressed) return "pressed"
        if (hovered) return "hovered"
        return "default"
    }
    readonly property url shownImage: {
        if (look === "pressed")
            return pressedImage.toString() !== "" ? pressedImage : hoverImage
        if (look === "hovered")
            return hoverImage
        return defaultImage
    }
    readonly property real imageOpacity: {
        if (look === "disabled") return 0.5
        if (look === "hovered") return hoverImage.toString() !== defaultImage.toString() ? 1.0 : 0.7
        return 1.0
    }

    padding: 0
    implicitWidth: Math.max(iconWidth, content.implicitWidth)
    implicitHeight: content.implicitHeight
    hoverEnabled: !Utils.touchScreen()

    background: Rectangle {
        radius: control.iconRadius
        color: control.look === "pressed" ? control.pressedBgColor
             : control.look === "hovered" ? control.hoverBgColor : control.defaultBgColor
    }
    contentItem: Item {
        implicitWidth: content.implicitWidth
        implicitHeight: content.implicitHeight
        Column {
            id: content
            anchors.centerIn: parent
            visible: control.look !== "loading"
            spacing: Utils.scaleDimension(4)
            Item {
                width: control.iconWidth
                height: control.iconWidth
                anchors.horizontalCenter: parent.horizontalCenter
                Image {
                    id: image
                    anchors.fill: parent
                    source: control.shownImage
                    sourceSize.width: width
                    sourceSize.height: height
                    opacity: control.imageOpacity
                    visible: !control.overlayVisible
                }
                ColorOverlay {
                    anchors.fill: image
                    source: image
                    color: control.color
                    opacity: control.imageOpacity
                    visible: control.overlayVisible
                }
            }
            CustomText {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: text !== ""
                text: control.text
                wrapMode: Text.WordWrap
                style: CustomText.Styles.CaptionsLargeRegular
            }
        }
        CustomSpinner {
            anchors.centerIn: parent
            visible: control.look === "loading"
            icon: ComponentAssets.icSpinnerDark
        }
    }
}
