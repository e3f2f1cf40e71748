import QtQuick
import QtQuick.Controls.Basic
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."

// Opens the grid view; the participants panel handles the click.
Button {
    id: control
    readonly property int maxGridUsers: Client?.connection?.limitations?.maxGridUsers || 0

    // Taller where its texts, which keep a readable size, need it.
    implicitHeight: Math.max(Utils.scaleDimension(80), texts.implicitHeight + topPadding + bottomPadding)
    padding: Utils.scaleDimension(Style.regularMargin)
    hoverEnabled: !Utils.touchScreen()

    background: Rectangle {
        radius: Utils.scaleDimension(Style.sizes.size5)
        color: control.hovered || control.pressed ? Colors.colorSurfacePrimaryInverse : Colors.colorSurfaceElevated
        border.color: Colors.colorStrokeSecondary
        border.width: control.hovered || control.pressed ? 1 : 0
    }
    contentItem: Item {
        CustomImage {
            id: icon
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            source: Assets.gridIcon
        }
        Column {
            id: texts
            anchors.left: icon.right
            anchors.leftMargin: Utils.scaleDimension(Style.regularMargin)
            anchors.right: chevron.left
            anchors.rightMargin: Utils.scaleDimension(Style.regularMargin)
            anchors.verticalCenter: parent.verticalCenter
            CustomText {
                width: parent.width
                text: Strings.gridViewControlTitle
                style: CustomText.Styles.TextsMediumBold
                color: control.hovered || control.pressed ? Colors.colorTextPrimaryInverse : Colors.colorTextPrimary
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            CustomText {
                width: parent.width
                text: Strings.gridViewControlSubtitle.arg(control.maxGridUsers)
                style: CustomText.Styles.TextsSmallRegular
                color: control.hovered || control.pressed ? Colors.colorTextSecondaryInverse : Colors.colorTextSecondary
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
        CustomImage {
            id: chevron
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            source: Assets.rightChevron
            mirrorForRightToLeft: true
        }
    }
}
