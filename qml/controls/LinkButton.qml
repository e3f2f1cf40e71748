import QtQuick
import QtQuick.Controls.Basic
import CustomComponents 1.0

// A text link that opens its address in the system's browser.
Button {
    id: control
    property string link
    property int style: CustomText.Styles.TextsSmallRegularUnderline
    property color color: Colors.colorTextTertiary
    property int horizontalAlignment: Text.AlignLeft

    leftPadding: 0
    rightPadding: 0
    background: Item {}
    contentItem: CustomText {
        text: control.text
        style: control.style
        color: control.color
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignTop
        horizontalAlignment: control.horizontalAlignment
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: control.clicked()
        }
    }
    onClicked: Qt.openUrlExternally(link)
}
