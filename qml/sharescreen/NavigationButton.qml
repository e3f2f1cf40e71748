import QtQuick
import QtQuick.Controls.Basic
import CustomComponents 1.0
import Screen 1.0

// A toolbar button: an image above a caption, with background images per state.
Button {
    id: control

    property url defaultImage
    property url activeImage: defaultImage
    property url disableImage: defaultImage
    property color color: Colors.colorSurfaceElevated
    property bool active: false
    property bool showBar: true
    property bool focusState: false
    property bool textMaximumWidth: true
    property url backgroundImageDefault
    property url backgroundImageHover
    property url backgroundImagePressed
    property int textMargin: Utils.scaleDimension(10)
    property bool disabledClickable: false
    // The caption's colour: by default it follows the state; a button on a coloured background
    // (the toolbar's Stop) gives one that reads on it.
    property color textColor: _disabledLook ? Colors.colorSurfacePrimaryInverse
                            : (look === "pressed-focus" || look === "active") ? Colors.colorTextPrimary
                            : Colors.colorTextTertiary
    readonly property string look: {
        if (disabledClickable) return "disabledClickable"
        if (!enabled) return "disabled"
        if (pressed || focusState) return "pressed-focus"
        if (active) return "active"
        if (hovered) return "hovered"
        return "default"
    }
    readonly property bool _disabledLook: look === "disabledClickable" || look === "disabled"
    readonly property color _color: look === "default" || _disabledLook ? color : Colors.colorSurfacePrimaryInverse
    readonly property url _backgroundImage: look === "pressed-focus" ? backgroundImagePressed
                                          : look === "hovered" ? backgroundImageHover : backgroundImageDefault

    padding: 0
    implicitWidth: Utils.scaleDimension(Style.navigationButtonWidth)
    implicitHeight: Utils.scaleDimension(Style.navigationButtonHeight)
    hoverEnabled: !Utils.touchScreen()

    background: Rectangle {
        color: control.backgroundImageDefault.toString() !== "" ? Colors.colorBasicBlack : control._color
        Image {
            anchors.fill: parent
            visible: control.backgroundImageDefault.toString() !== ""
            source: control._backgroundImage.toString() !== "" ? control._backgroundImage : control.backgroundImageDefault
        }
        Rectangle {
            visible: control.active && control.showBar && control.backgroundImageDefault.toString() === ""
            width: Utils.scaleDimension(3)
            height: parent.height
            color: Colors.dividerSurfaceInverse
        }
    }
    contentItem: Item {
        Column {
            anchors.centerIn: parent
            spacing: Utils.scaleDimension(4)
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                source: control._disabledLook ? control.disableImage
                      : (control.look === "pressed-focus" || control.look === "active") ? control.activeImage
                      : control.defaultImage
                opacity: control._disabledLook && control.disableImage.toString() === control.defaultImage.toString() ? 0.5 : 1
                width: Utils.scaleDimension(24)
                height: width
                sourceSize.width: width
                sourceSize.height: height
            }
            CustomText {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: text !== ""
                text: control.text
                style: CustomText.Styles.CaptionsLargeBold
                color: control.textColor
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                width: control.textMaximumWidth ? Math.min(implicitWidth, control.width - control.textMargin) : implicitWidth
            }
        }
    }
}
