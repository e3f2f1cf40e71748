import QtQuick
import QtQuick.Controls.Basic
import Screen 1.0

// Button of the design system: an action ("default", "destructive", "neutral"), a type
// ("primary", "secondary", "tertiary"), a size ("small", "big") and a status set by its state.
Button {
    id: control

    property string buttonAction: "default"
    property string type: "primary"
    property string buttonSize: "small"
    property string status: "default"
    property int borderRadius: Style.sizes.size5
    property bool loading: false
    property color textColor: _look.text
    property url imageLeftSource
    property url imageRightSource
    property bool animateLetfImage: false
    // The images point somewhere (arrows, back): flipped in mirrored layouts.
    property bool imagesShowDirection: false
    property string accName: objectName !== "" ? objectName : (parent ? parent.objectName : "")
    readonly property bool _big: buttonSize === "big"
    readonly property int _padding: Utils.scaleDimension(_big ? 24 : 16)
    readonly property int _spacing: Utils.scaleDimension(8)
    readonly property var _look: CustomButtonStyle.style[buttonAction][type][status]
    readonly property bool _qaOff: typeof qaLocatorsDisabled !== "undefined" && qaLocatorsDisabled
    readonly property real calculatedWidth: label.implicitWidth + 2 * _padding
                                            + (leftImage.visible ? leftImage.width + _spacing : 0)
                                            + (rightImage.visible ? rightImage.width + _spacing : 0)
    readonly property real calculatedHeight: Utils.scaleDimension(_big ? 48 : 40)

    leftPadding: _padding
    rightPadding: _padding
    topPadding: 0
    bottomPadding: 0
    implicitWidth: Math.max(Utils.scaleDimension(80), calculatedWidth)
    implicitHeight: calculatedHeight
    opacity: _look.opacity
    hoverEnabled: !Utils.touchScreen()

    states: [
        State { when: control.loading; PropertyChanges { target: control; status: "loading" } },
        State { when: !control.enabled; PropertyChanges { target: control; status: "disabled" } },
        State { when: control.pressed; PropertyChanges { target: control; status: "pressed" } },
        State {
            when: control.activeFocus && CustomKeyNavigation.isActive
            PropertyChanges { target: control; status: "focus" }
        },
        State { when: control.hovered; PropertyChanges { target: control; status: "hover" } }
    ]

    background: Rectangle {
        radius: Utils.scaleDimension(control.borderRadius)
        color: control._look.background
        border.color: control._look.border
        border.width: Utils.scaleDimension(1)
    }

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight
        Row {
            id: row
            anchors.centerIn: parent
            spacing: control._spacing
            CustomImage {
                id: leftImage
                visible: control.status !== "loading" && control.imageLeftSource.toString() !== ""
                source: control.imageLeftSource
                mirrorForRightToLeft: control.imagesShowDirection
                anchors.verticalCenter: parent.verticalCenter
                RotationAnimator on rotation {
                    from: 0; to: 360; duration: 500; loops: Animation.Infinite
                    running: control.animateLetfImage && leftImage.visible
                }
            }
            CustomText {
                id: label
                visible: control.status !== "loading"
                text: control.text
                style: control._big ? CustomText.Styles.TextsMediumBoldAction : CustomText.Styles.TextsSmallBoldAction
                color: control.textColor
                anchors.verticalCenter: parent.verticalCenter
            }
            CustomImage {
                id: rightImage
                visible: control.status !== "loading" && control.imageRightSource.toString() !== ""
                source: control.imageRightSource
                mirrorForRightToLeft: control.imagesShowDirection
                anchors.verticalCenter: parent.verticalCenter
            }
            CustomSpinner {
                visible: control.status === "loading"
                icon: control._look.spinner
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    Keys.onPressed: function (event) {
        if (!CustomKeyNavigation.isActive) {
            CustomKeyNavigation.activate()
            if (!CustomKeyNavigation.isActive)
                return
        }
        if (CustomKeyNavigation.isConfirmationKey(event.key)) {
            control.clicked()
            event.accepted = true
        }
    }

    Accessible.role: _qaOff ? 0 : Accessible.Button
    Accessible.name: _qaOff ? "" : accName + (typeof qaToken !== "undefined" ? qaToken : "|") + text
}
