import QtQuick
import CustomComponents 1.0
import Screen 1.0
import ".."

// Screens or windows to choose from, each with a live thumbnail. Clicking the selected row
// again clears the selection.
ListView {
    id: list

    property string textPattern: ""
    property int selectedIndex: -1
    readonly property int rowHeight: Utils.scaleDimension(Style.sourceSelectionControlHeight)

    signal rowClicked(int index)

    width: Utils.scaleDimension(Style.sourceSelectionControlWidth)
    height: count > 0 ? count * rowHeight + (count - 1) * spacing : 0
    spacing: Utils.scaleDimension(Style.sourceSelectionListSpacing)
    interactive: false

    delegate: Rectangle {
        id: row
        objectName: "sourceRow" + index
        readonly property bool selected: list.selectedIndex === index
        width: list.width
        height: list.rowHeight
        radius: Utils.scaleDimension(Style.sizes.size3)
        color: selected ? Colors.colorSurfaceBrandPrimaryLight : "transparent"
        border.width: selected ? 1 : 0
        border.color: Colors.colorSurfaceBrandPrimary

        Row {
            anchors.fill: parent
            anchors.margins: Utils.scaleDimension(Style.sourceSelectionItemMargin)
            spacing: Utils.scaleDimension(Style.sourceSelectionItemRowSpacing)
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: Utils.scaleDimension(Style.sourceSelectionPreviewWidth)
                height: Utils.scaleDimension(Style.sourceSelectionPreviewHeight)
                color: Colors.colorBasicBlack
                VideoSurface {
                    objectName: "sourceThumbnail"
                    anchors.fill: parent
                    source: model.snapshot !== undefined ? model.snapshot : null
                }
            }
            CustomText {
                objectName: "txtSourceTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - x
                text: list.textPattern === "" ? (model.title !== undefined ? model.title : "")
                                              : list.textPattern + " " + (index + 1)
                style: CustomText.Styles.TextsMediumRegular
                color: Colors.colorTextPrimary
                wrapMode: Text.WordWrap
                maximumLineCount: 3
                elide: Text.ElideRight
            }
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                list.selectedIndex = row.selected ? -1 : index
                list.rowClicked(index)
            }
        }
    }
}
