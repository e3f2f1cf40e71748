import QtQuick
import QtQuick.Controls.Basic
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."

// The meeting's shared items in three tabs of cards (videos, links, other files), with the
// button that shares a file or a link.
Rectangle {
    id: panel
    objectName: "pnlSharedItems"
    color: Colors.colorSurfacePrimaryInverse

    readonly property var meeting: Client.connection ? Client.connection.meeting : null
    readonly property var mediaList: meeting ? meeting.mediaList : null
    readonly property int fileCount: mediaList ? mediaList.files.count : 0
    readonly property int shownCount: mediaList ? mediaList.filterProxyModel.numItems : 0
    // Item types of each tab: videos; links; documents, PDFs, archives, images and audio.
    readonly property var tabTypes: [[Media.TypeVideo], [Media.TypeWeb],
                                     [Media.TypeDocument, Media.TypePDF, Media.TypeZip, Media.TypeImage, Media.TypeAudio]]
    property int currentTab: 0

    function applyFilter() {
        if (mediaList)
            mediaList.filterProxyModel.setFilterMediaType(tabTypes[currentTab])
    }
    function tabOfType(type) {
        if (type === Media.TypeVideo)
            return 0
        if (type === Media.TypeWeb || type === Media.TypeWebVideo)
            return 1
        return 2
    }

    onCurrentTabChanged: applyFilter()
    onVisibleChanged: if (visible) applyFilter()
    onMediaListChanged: applyFilter()
    Component.onCompleted: applyFilter()

    Connections {
        target: panel.mediaList
        ignoreUnknownSignals: true
        function onMediaAdded(media) {
            if (media && media.status === Media.StatusUploading)
                panel.currentTab = panel.tabOfType(media.type)
            panel.applyFilter()
        }
        function onErrorMedia(error, type) {
            console.log("ErrorMedia", error)
            const session = Client.connection ? Client.connection.session : null
            if (error === Media.AnotherUploadInProgress && !(session && session.isAD)) {
                mainWindow.dialog("mainModalDialog").showDialog(Strings.uploadInProgressDialogErrorTitle,
                                                                Strings.uploadInProgressDialogErrorMessage, true,
                                                                [Strings.uploadInProgressDialogOkBtn])
                return
            }
            // A file that cannot be shared at all: the user is told why.
            const message = error === Media.WrongMedia ? Strings.sharedItemsWrongFileMessage
                          : error === Media.InvalidSize ? Strings.sharedItemsInvalidSizeMessage
                          : (error === Media.CannotBeOpened || error === Media.MediaDoNotExist) ? Strings.sharedItemsMissingFileMessage : ""
            if (message !== "")
                mainWindow.dialog("mainModalDialog").showDialog(Strings.sharedItemsFileErrorTitle, message, true,
                                                                [Strings.uploadInProgressDialogOkBtn])
        }
    }

    Column {
        anchors.fill: parent
        anchors.leftMargin: Utils.scaleDimension(50)
        anchors.rightMargin: Utils.scaleDimension(50)
        anchors.topMargin: Utils.scaleDimension(36)

        Item {
            anchors.left: parent.left
            width: parent.width
            height: Math.max(titles.height, addButton.height)
            Column {
                id: titles
                anchors.left: parent.left
                CustomText {
                    anchors.left: parent.left
                    objectName: "txtSharedItemsTitle"
                    text: Strings.sharedItemsPanelTitle
                    style: CustomText.Styles.HeadingsLargeBold
                    color: Colors.colorTextPrimaryInverse
                }
                CustomText {
                    anchors.left: parent.left
                    objectName: "txtSharedItemsSubtitle"
                    text: Strings.sharedItemsPanelSubtitle
                    style: CustomText.Styles.TextsMediumRegular
                    color: Colors.colorTextSecondaryInverse
                }
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: Utils.scaleDimension(16)
                CustomText {
                    objectName: "txtSharedItemsFileUploading"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !!panel.mediaList && !!panel.mediaList.uploadingFile
                    text: Strings.sharedItemsUploadingFileLabel
                    style: CustomText.Styles.TextsSmallRegular
                    color: Colors.colorTextSecondaryInverse
                }
                CustomButton {
                    id: addButton
                    objectName: "SharedItemsAdd"
                    text: Strings.sharedItemsAddItemBtn
                    type: "primary"
                    buttonSize: "small"
                    onClicked: {
                        if (Client.connection && Client.connection.reconnecting)
                            return
                        sharePopup.x = addButton.x + addButton.width - sharePopup.width
                        sharePopup.y = addButton.y + addButton.height + Utils.scaleDimension(8)
                        sharePopup.open()
                    }
                    SharedItemsSharePopup {
                        id: sharePopup
                        mediaList: panel.mediaList
                        x: addButton.width - width
                        y: addButton.height + Utils.scaleDimension(8)
                    }
                }
            }
        }

        Item { width: 1; height: Utils.scaleDimension(24) }

        Row {
            anchors.left: parent.left
            objectName: "sharedItemsTabs"
            height: Utils.scaleDimension(31)
            spacing: Utils.scaleDimension(40)
            Repeater {
                model: [
                    { title: Strings.sharedItemsPanelVideosTabTitle, name: "txtVideosTab" },
                    { title: Strings.sharedItemsPanelLinksTabTitle, name: "txtLinksTab" },
                    { title: Strings.sharedItemsPanelOtherTabTitle, name: "txtOtherTab" }
                ]
                delegate: Item {
                    width: tabTitle.implicitWidth
                    height: parent.height
                    CustomText {
                        id: tabTitle
                        objectName: modelData.name
                        text: modelData.title
                        style: panel.currentTab === index ? CustomText.Styles.TextsMediumBold
                                                          : CustomText.Styles.TextsMediumRegular
                        color: Colors.colorTextPrimaryInverse
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: Utils.scaleDimension(3)
                        visible: panel.currentTab === index
                        color: Colors.colorSurfaceBrandPrimary
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: panel.currentTab = index
                    }
                }
            }
        }

        Item {
            anchors.left: parent.left
            width: parent.width
            height: panel.height - y - Utils.scaleDimension(36)

            // Nothing shared at all, whatever the tab.
            SharedItemsEmpty {
                objectName: "sharedItemsNothingShared"
                anchors.fill: parent
                anchors.topMargin: Utils.scaleDimension(90)
                visible: panel.fileCount === 0
                title: Strings.sharedItemsNoItemsSharedTitle
                subtitle: Strings.sharedItemsNoItemsSharedSubTitle
            }
            SharedItemsEmpty {
                objectName: "sharedItemsTabEmpty"
                anchors.fill: parent
                anchors.topMargin: Utils.scaleDimension(90)
                visible: panel.fileCount !== 0 && panel.shownCount === 0
                title: [Strings.sharedItemsNoVideosSharedTitle, Strings.sharedItemsNoLinkssSharedTitle,
                        Strings.sharedItemsNoOthersSharedTitle][panel.currentTab]
                subtitle: [Strings.sharedItemsNoVideosSharedSubTitle, Strings.sharedItemsNoLinksSharedSubTitle,
                           Strings.sharedItemsNoOthersSharedSubTitle][panel.currentTab]
            }
            GridView {
                id: grid
                objectName: ["SharedItemsVideosPanel", "SharedItemsLinksPanel", "SharedItemsOthersPanel"][panel.currentTab]
                anchors.fill: parent
                anchors.topMargin: Utils.scaleDimension(45)
                visible: panel.fileCount !== 0 && panel.shownCount !== 0
                clip: true
                flow: GridView.FlowLeftToRight
                model: panel.mediaList ? panel.mediaList.filterProxyModel : null
                cellWidth: Utils.scaleDimension(Style.desktopSharedItemDelegateWidth + 16)
                cellHeight: Utils.scaleDimension(Style.desktopSharedItemDelegateHeight + 24)
                ScrollBar.vertical: ScrollBar {}
                delegate: SharedItemsCard {
                    kind: ["Videos", "Links", "Other"][panel.currentTab]
                    mediaList: panel.mediaList
                }
                footer: Item {
                    width: grid.width
                    height: Utils.scaleDimension(266)
                    SharedItemsFooter { anchors.centerIn: parent }
                }
            }
        }
    }
}
