import QtQuick
import QtQuick.Controls.Basic
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."

// Chooses the screen or window to present. The screens and windows are polled only while
// the dialog shows.
ModalDialog {
    id: dialog

    readonly property var connection: Client?.connection
    readonly property var sourceManager: connection ? connection.sourceManager : null
    readonly property var screenListModel: sourceManager ? sourceManager.availableScreens : null
    readonly property var windowListModel: sourceManager ? sourceManager.availableWindows : null
    readonly property bool canShareAudio: {
        const session = connection ? connection.session : null
        return !!session && (!!session.splitViewShareAudio
                             || connection?.meeting?.status !== Meeting.MeetingSplitView)
    }
    readonly property bool hasSelection: screenList.selectedIndex >= 0 || windowList.selectedIndex >= 0

    function showDialog() {
        open()
    }
    function closeDialog() {
        close()
    }

    function _selectionChanged() {
        audioBox.checked = canShareAudio && hasSelection
    }

    function _share() {
        if (connection.reconnecting)
            return
        if (screenList.selectedIndex >= 0)
            sourceManager.selectScreen(screenList.selectedIndex)
        else if (windowList.selectedIndex >= 0)
            sourceManager.selectWindow(windowList.selectedIndex)
        else
            return
        sourceManager.shareAudio = audioBox.checked
        if (connection.invited)
            connection.acceptInvitation()
        else
            connection.startPresent()
        close()
    }

    width: Utils.scaleDimension(Style.sourceSelectionDialogWidth)
    height: Utils.scaleDimension(Style.sourceSelectionDialogHeight)
    padding: Utils.scaleDimension(Style.sourceSelectionDialogPadding)
    radius: Utils.scaleDimension(Style.sourceSelectionDialogRadius)
    closePolicy: Popup.NoAutoClose

    onAboutToShow: {
        if (sourceManager)
            sourceManager.start()
        screenList.selectedIndex = -1
        windowList.selectedIndex = -1
        _selectionChanged()
    }
    onClosed: {
        if (sourceManager)
            sourceManager.stop()
    }

    Connections {
        target: States
        function onStateChanged() {
            if (States.state === States.joinState)
                dialog.close()
        }
    }
    Connections {
        target: dialog.connection
        ignoreUnknownSignals: true
        function onInvitedChanged() {
            if (dialog.connection.invited)
                dialog.close()
        }
    }

    contentItem: Item {
        Item {
            id: header
            width: parent.width
            // A title longer than the line (in some languages) wraps beside the close button.
            height: Math.max(Utils.scaleDimension(Style.sizes.size11), title.implicitHeight)
            CustomText {
                id: title
                objectName: "txtSourceSelectionTitle"
                anchors.left: parent.left
                anchors.right: closeButton.left
                anchors.rightMargin: Utils.scaleDimension(12)
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.WordWrap
                text: Strings.sourceSelectionDialogTitle
                style: CustomText.Styles.HeadingsSmallBold
                color: Colors.colorTextPrimary
            }
            IconButton {
                id: closeButton
                objectName: "btnSourceSelectionClose"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                overlayVisible: false
                defaultImage: Assets.iconCloseDefault
                hoverImage: Assets.iconCloseFocus
                onClicked: {
                    if (dialog.connection && dialog.connection.invited)
                        dialog.connection.rejectInvitation()
                    dialog.close()
                }
            }
        }

        Flickable {
            id: flick
            anchors.top: header.bottom
            anchors.topMargin: Utils.scaleDimension(Style.sizes.size5)
            anchors.bottom: footer.top
            anchors.bottomMargin: Utils.scaleDimension(Style.sizes.size5)
            width: parent.width
            clip: true
            contentHeight: sources.height
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            Column {
                id: sources
                width: Utils.scaleDimension(Style.sourceSelectionControlWidth)
                spacing: Utils.scaleDimension(Style.sizes.size5)
                CustomText {
                    visible: screenList.count > 0
                    text: Strings.sourceSelectionDialogEntireScreen
                    style: CustomText.Styles.TextsMediumBold
                    color: Colors.colorTextPrimary
                }
                SourceSelectionList {
                    id: screenList
                    objectName: "screenList"
                    visible: count > 0
                    model: dialog.screenListModel
                    textPattern: Strings.sourceSelectionDialogScreen
                    onRowClicked: {
                        if (selectedIndex >= 0)
                            windowList.selectedIndex = -1
                        dialog._selectionChanged()
                    }
                }
                CustomText {
                    visible: windowList.count > 0
                    text: Strings.sourceSelectionDialogWindow.arg(windowList.count)
                    style: CustomText.Styles.TextsMediumBold
                    color: Colors.colorTextPrimary
                }
                SourceSelectionList {
                    id: windowList
                    objectName: "windowList"
                    visible: count > 0
                    model: dialog.windowListModel
                    onRowClicked: {
                        if (selectedIndex >= 0)
                            screenList.selectedIndex = -1
                        dialog._selectionChanged()
                    }
                }
            }
        }

        Item {
            id: footer
            anchors.bottom: parent.bottom
            width: parent.width
            height: shareButton.height
            CheckBoxButton {
                id: audioBox
                objectName: "sourceSelectionShareAudio"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                enabled: dialog.canShareAudio && dialog.hasSelection
                text: Strings.sourceSelectionDialogShareAudio
            }
            CustomButton {
                id: shareButton
                objectName: "btnSourceSelectionShare"
                anchors.right: parent.right
                type: "primary"
                text: Strings.sourceSelectionDialogShare
                enabled: dialog.hasSelection
                onClicked: dialog._share()
            }
        }
    }
}
