import QtQuick
import QtQuick.Controls.Basic
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."

// A list of participants: up to four places with placeholders for the free ones, or a
// framed scrolling list for larger meetings.
Column {
    id: list

    property var sessionsModel: Client?.connection?.meeting?.attendees
    property bool isGridList: false
    property bool isOutsideGridList: false
    readonly property var limitations: Client?.connection?.limitations
    readonly property int maxUsers: limitations ? limitations.maxUsers : 0
    readonly property bool largeSessionList: maxUsers > 4
    property int listPadding: 4
    readonly property int rowHeight: Utils.scaleDimension(Style.desktopAttendeeListUserHeight)
    readonly property int rowSpacing: Utils.scaleDimension(listPadding)
    readonly property alias count: listView.count
    readonly property alias view: listView
    readonly property int gridCount: {
        const grid = Client?.connection?.meeting?.gridAttendees
        return grid ? _rows(grid, _gridRevision) : 0
    }
    property int _gridRevision: 0

    function _rows(model, revision) {
        if (model.count !== undefined)
            return model.count
        return model.rowCount()
    }

    width: Utils.scaleDimension(Style.desktopAttendeeListWidth)
    spacing: Utils.scaleDimension(Style.sizes.size5)

    Connections {
        target: Client?.connection?.meeting?.gridAttendees || null
        ignoreUnknownSignals: true
        function onRowsInserted() { ++list._gridRevision }
        function onRowsRemoved() { ++list._gridRevision }
        function onModelReset() { ++list._gridRevision }
    }

    Row {
        visible: list.isGridList || list.isOutsideGridList
        spacing: Utils.scaleDimension(Style.sizes.size5)
        Image {
            anchors.verticalCenter: parent.verticalCenter
            source: list.isGridList ? Assets.gridIcon : Assets.navBarAttendeesDefaultIcon
            width: Utils.scaleDimension(Style.iconWidth)
            height: width
            sourceSize.width: width
            sourceSize.height: height
        }
        CustomText {
            objectName: "txtAttendeesListHeader"
            anchors.verticalCenter: parent.verticalCenter
            text: list.isGridList
                  ? Strings.attendeesPanelGridListHeader + " (" + list.gridCount + "/"
                    + (list.limitations ? list.limitations.maxGridUsers : 0) + ")"
                  : Strings.attendeesPanelTitle
            style: CustomText.Styles.TextsMediumBold
            color: Colors.colorTextPrimaryInverse
        }
    }

    Rectangle {
        id: frame
        width: parent.width
        height: {
            if (!list.largeSessionList) {
                // At most four places high: rows beyond them (a receiver that states no maxUsers,
                // or lists more than it states) scroll in that height, and the list builds rows
                // only for what it can show.
                const places = Math.min(Math.max(list.maxUsers, listView.count), 4)
                return places > 0 ? places * list.rowHeight + (places - 1) * list.rowSpacing : 0
            }
            const content = listView.count * list.rowHeight + Math.max(0, listView.count - 1) * list.rowSpacing
                            + 2 * list.rowSpacing
            return Math.min(Utils.scaleDimension(Style.desktopAttendeeLargeListHeight), content)
        }
        color: "transparent"
        radius: Utils.scaleDimension(Style.sizes.size5)
        border.width: list.largeSessionList ? 1 : 0
        border.color: Colors.colorStrokeSecondary
        clip: true

        ListView {
            id: listView
            objectName: "attendeesListView"
            anchors.fill: parent
            anchors.margins: list.largeSessionList ? list.rowSpacing : 0
            spacing: list.rowSpacing
            // Rows are built only while the list is shown: the panel is made ahead of being
            // opened and kept, and a hidden list would build and rebuild rows for every
            // participant the receiver announces.
            model: list.visible ? list.sessionsModel : null
            interactive: count > 4
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                objectName: "attendeesScrollBar"
                policy: listView.interactive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
            }
            delegate: AttendeeDelegate {
                width: listView.width - (listView.interactive ? Utils.scaleDimension(12) : 0)
                name: model.name !== undefined ? model.name : ""
                uid: model.uid !== undefined ? model.uid : ""
                isMaximized: !!model.isMaximized
                selfAddButton: list.isOutsideGridList
                isInGrid: list.isGridList
            }
        }

        Column {
            objectName: "attendeesPlaceholders"
            visible: !list.largeSessionList
            y: listView.count * (list.rowHeight + list.rowSpacing)
            spacing: list.rowSpacing
            Repeater {
                model: list.largeSessionList ? 0 : Math.max(0, list.maxUsers - listView.count)
                Rectangle {
                    objectName: "attendeePlaceholder"
                    width: list.width
                    height: list.rowHeight
                    radius: Utils.scaleDimension(Style.sizes.size5)
                    color: Colors.colorSurfaceSecondaryAlpha
                }
            }
        }
    }
}
