import QtQuick
import QtQuick.Controls.Basic
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."

// One shared item of a tab (kind "Videos", "Links" or "Other"): ready, uploading or in error.
// The model's roles: id, name, type, status, error, filesize, uploadingSize, url.
Rectangle {
    id: card
    property string kind: "Videos"
    property var mediaList: null
    readonly property int row: index + 1
    readonly property bool isVideo: kind === "Videos"
    readonly property bool isLink: kind === "Links"
    readonly property bool isOther: kind === "Other"
    readonly property bool playing: model.status === Media.StatusPlaying || model.status === Media.StatusPaused
    readonly property bool uploading: model.status === Media.StatusUploading
    readonly property bool failed: model.error !== Media.NoError
    readonly property bool reconnecting: !!Client.connection && Client.connection.reconnecting
    readonly property var limitations: Client.connection ? Client.connection.limitations : null
    readonly property bool moderatorMode: !!limitations && limitations.moderatorMode
    readonly property bool gridView: !!Client.connection && !!Client.connection.meeting
                                     && Client.connection.meeting.status === Meeting.MeetingSplitView
    readonly property bool teacherActive: !!Client.connection && !!Client.connection.session
                                          && Client.connection.session.teacherStatus === Session.TeacherStatusActive
    readonly property string extension: {
        const parts = (model.name || "").split(".")
        return parts.length > 1 ? parts[parts.length - 1].toUpperCase() : ""
    }
    readonly property string sizeText: Strings.humanFileSize(model.filesize || 0)

    function rootDomain(address) {
        let host = address || ""
        const scheme = host.indexOf("://")
        host = scheme >= 0 ? host.substring(scheme + 3) : host
        host = host.split("/")[0].split(":")[0].split("?")[0]
        const labels = host.split(".")
        if (labels.length <= 2)
            return host
        let kept = labels.slice(-2)
        if (kept[0].length === 2 && kept[1].length === 2)
            kept = labels.slice(-3)
        return kept.join(".")
    }
    function otherKind() {
        switch (model.type) {
        case Media.TypeAudio: return Strings.sharedItemsOthersListAudioFileType
        case Media.TypeZip: return Strings.sharedItemsOthersListZipFileType
        case Media.TypeImage: return Strings.sharedItemsOthersListImageFileType
        case Media.TypePDF: return Strings.sharedItemsOthersListPdfFileType
        default: return extension === "TXT" ? Strings.sharedItemsOthersListTextFileType
                                            : Strings.sharedItemsOthersListDocFileType
        }
    }
    function thumbnail() {
        if (isVideo)
            return playing ? Assets.sharedItemsVideoPanelPlayingVideoThumbnail : Assets.sharedItemsVideoPanelVideoThumbnail
        if (isLink)
            return playing ? Assets.sharedItemsVideoPanelPlayingVideoThumbnail : Assets.sharedItemsLinksPanelLinkThumbnail
        switch (model.type) {
        case Media.TypeAudio: return Assets.sharedItemsOthersPanelAudioThumbnail
        case Media.TypeZip: return Assets.sharedItemsOthersPanelZipThumbnail
        case Media.TypeImage: return Assets.sharedItemsOthersPanelImgThumbnail
        default: return Assets.sharedItemsOthersPanelDocThumbnail
        }
    }
    function warn(message) {
        mainWindow.dialog("mainModalDialog").showDialog(Strings.warningDialogPresentingDisabledTitle, message, false,
                                                        [Strings.warningDialogPresentingDisabledOkBtnText])
    }
    function present() {
        if (reconnecting || !mediaList)
            return
        if (moderatorMode && !(isLink ? States.activeTeacher : teacherActive))
            warn(Strings.warningDialogPresentingDisabledMessage)
        else if (States.activeTeacher && gridView)
            warn(Strings.warningDialogPresentingGridViewDisabledMessage)
        else
            mediaList.playMediaItem(model.id)
    }
    function stopPresenting() {
        if (reconnecting || !mediaList)
            return
        if (moderatorMode && !(isLink ? teacherActive : States.activeTeacher))
            warn(Strings.warningDialogPresentingDisabledMessage)
        else if ((isLink ? teacherActive : States.activeTeacher) && gridView)
            warn(Strings.warningDialogPresentingGridViewDisabledMessage)
        else
            mediaList.stopMediaItem(model.id)
    }
    function askRemove() {
        if (reconnecting || !mediaList)
            return
        const id = model.id
        const list = mediaList
        const title = isVideo ? Strings.sharedItemsRemoveVideoDialogTitle
                              : isLink ? Strings.sharedItemsRemoveLinkDialogTitle : Strings.sharedItemsRemoveOtherDialogTitle
        const message = isVideo ? Strings.sharedItemsRemoveVideoDialogMessage
                                : isLink ? Strings.sharedItemsRemoveLinkDialogMessage
                                         : Strings.sharedItemsRemoveOtherDialogMessage
        mainWindow.dialog("mainModalDialog").showDialog(title, message, true,
                                                        [Strings.sharedItemsRemoveVideoDialogRemoveBtn,
                                                         Strings.sharedItemsRemoveVideoDialogCancelBtn],
                                                        [function () { list.removeMedia("", id) }])
    }

    width: Utils.scaleDimension(Style.desktopSharedItemDelegateWidth)
    height: Utils.scaleDimension(Style.desktopSharedItemDelegateHeight)
    radius: Utils.scaleDimension(isVideo ? 7 : 8)
    color: Colors.colorSurfaceElevated
    border.width: 1
    border.color: failed ? Colors.colorIconError : Colors.colorSurfaceElevated
    clip: true

    // Ready.
    Column {
        objectName: "sharedItemReady" + card.row
        anchors.fill: parent
        visible: card.playing || (!card.uploading && !card.failed)
        spacing: Utils.scaleDimension(12)
        Image {
            width: parent.width
            height: Utils.scaleDimension(200)
            fillMode: Image.PreserveAspectCrop
            source: card.thumbnail()
        }
        Column {
            x: Utils.scaleDimension(16)
            width: parent.width - 2 * x
            spacing: Utils.scaleDimension(4)
            CustomText {
                objectName: (card.isLink ? "txtSharedItemsLinksUrl" : "txtSharedItems" + card.kind + "Name") + card.row
                width: parent.width
                elide: Text.ElideRight
                maximumLineCount: 1
                text: card.isLink ? card.rootDomain(model.name) : model.name
                style: CustomText.Styles.TextsMediumBold
                color: Colors.colorTextPrimary
            }
            CustomText {
                objectName: (card.isLink ? "txtSharedItemsLinksName" : "txtSharedItems" + card.kind + "TypeSize") + card.row
                width: parent.width
                elide: Text.ElideRight
                maximumLineCount: 1
                text: card.isLink ? model.name
                                  : "%1  ·  %2".arg(card.isOther ? card.otherKind() : card.extension).arg(card.sizeText)
                style: CustomText.Styles.TextsSmallRegular
                color: Colors.colorTextTertiary
            }
        }
        Item {
            x: Utils.scaleDimension(16)
            width: parent.width - 2 * x
            height: Utils.scaleDimension(40)
            CustomButton {
                objectName: "SharedItems" + card.kind + "Present" + card.row
                visible: !card.isOther && !card.playing && !card.failed
                text: Strings.sharedItemsPresentBtn
                type: "primary"
                onClicked: card.present()
            }
            CustomButton {
                objectName: "SharedItems" + card.kind + "StopPresenting" + card.row
                visible: !card.isOther && card.playing && (!card.isLink || (!!card.mediaList && card.mediaList.presenting))
                text: Strings.sharedItemsStopPresentingBtn
                buttonAction: "destructive"
                type: "primary"
                onClicked: card.stopPresenting()
            }
            CustomButton {
                objectName: "SharedItemsOthersDownload" + card.row
                visible: card.isOther
                text: Strings.sharedItemsOthersDownloadBtn
                type: "secondary"
                onClicked: {
                    if (card.reconnecting)
                        return
                    const dialog = mainWindow.dialog("downloadDialog")
                    dialog.fileName = model.name
                    dialog.fileId = model.id
                    dialog.open()
                }
            }
            IconButton {
                objectName: "SharedItems" + card.kind + "Remove" + card.row
                anchors.right: parent.right
                width: Utils.scaleDimension(40)
                height: Utils.scaleDimension(40)
                overlayVisible: false
                defaultImage: Assets.sharedItemsRemoveItemIconDefault
                hoverImage: Assets.sharedItemsRemoveItemIconHover
                pressedImage: Assets.sharedItemsRemoveItemIconPressed
                onClicked: card.askRemove()
            }
        }
    }

    // Uploading.
    Column {
        objectName: "sharedItemUploading" + card.row
        anchors.fill: parent
        anchors.margins: Utils.scaleDimension(35)
        anchors.leftMargin: Utils.scaleDimension(39)
        anchors.rightMargin: Utils.scaleDimension(39)
        visible: card.uploading && !card.isLink
        spacing: Utils.scaleDimension(12)
        CustomImage {
            anchors.horizontalCenter: parent.horizontalCenter
            source: Assets.sharedItemsUploadItemIcon
        }
        CustomText {
            objectName: "txtSharedItems" + card.kind + "UploadingTitle" + card.row
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: card.isVideo ? Strings.sharedItemsUploadingVideoTitle : Strings.sharedItemsUploadingFileTitle
            style: CustomText.Styles.TextsMediumBold
            color: Colors.colorTextPrimary
        }
        CustomText {
            objectName: "txtSharedItems" + card.kind + "UploadingName" + card.row
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideMiddle
            text: model.name
            style: CustomText.Styles.TextsSmallRegular
            color: Colors.colorTextTertiary
        }
        CustomText {
            objectName: "txtSharedItems" + card.kind + "UploadingSize" + card.row
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Strings.sharedItemsUploadProgressMessage.arg(Strings.humanFileSize(model.uploadingSize || 0))
                                                          .arg(card.sizeText)
            style: CustomText.Styles.TextsSmallRegular
            color: Colors.colorTextTertiary
        }
        CustomProgressBar {
            objectName: "sharedItemsProgress" + card.row
            width: parent.width
            height: Utils.scaleDimension(6)
            value: model.filesize > 0 ? (model.uploadingSize || 0) / model.filesize : 0
        }
        CustomButton {
            objectName: "SharedItems" + card.kind + "UploadCancel" + card.row
            width: parent.width
            text: Strings.sharedItemsUploadErrorCancelBtn
            buttonAction: "neutral"
            type: "tertiary"
            onClicked: {
                if (card.reconnecting && !card.isOther)
                    return
                if (card.mediaList)
                    card.mediaList.cancelUpload(model.id)
            }
        }
    }

    // In error.
    Column {
        objectName: "sharedItemError" + card.row
        anchors.fill: parent
        anchors.topMargin: Utils.scaleDimension(16)
        anchors.bottomMargin: Utils.scaleDimension(16)
        anchors.leftMargin: Utils.scaleDimension(24)
        anchors.rightMargin: Utils.scaleDimension(24)
        visible: card.failed && !card.playing
        spacing: Utils.scaleDimension(12)
        readonly property bool canceled: model.error === Media.UploadCanceled && !card.isLink
        CustomImage {
            anchors.horizontalCenter: parent.horizontalCenter
            source: Assets.sharedItemsUploadItemErrorIcon
        }
        CustomText {
            objectName: "txtSharedItems" + card.kind + "UploadingErrorTitle" + card.row
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: parent.canceled ? Strings.sharedItemsUploadCanceledTitle : Strings.sharedItemsUploadErrorTitle
            style: CustomText.Styles.TextsMediumBold
            color: Colors.colorTextPrimary
        }
        CustomText {
            objectName: "txtSharedItems" + card.kind + "UploadingErrorName" + card.row
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideMiddle
            text: model.name
            style: CustomText.Styles.TextsSmallRegular
            color: Colors.colorTextTertiary
        }
        CustomText {
            objectName: "txtSharedItems" + card.kind + "UploadingErrorMessage" + card.row
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: parent.canceled ? Strings.sharedItemsUploadCanceledMessage : Strings.sharedItemsUploadErrorMessage
            style: CustomText.Styles.TextsSmallRegular
            color: Colors.colorTextError
        }
        CustomButton {
            objectName: "SharedItems" + card.kind + "TryAgain" + card.row
            width: parent.width
            text: Strings.sharedItemsUploadErrorTryAgainBtn
            type: "secondary"
            onClicked: {
                if (card.reconnecting && !card.isOther)
                    return
                if (card.mediaList)
                    card.mediaList.retryAddMedia(model.id)
            }
        }
        CustomButton {
            objectName: "SharedItems" + card.kind + "ErrorRemove" + card.row
            width: parent.width
            text: parent.canceled ? Strings.sharedItemsUploadCanceledRemoveBtn : Strings.sharedItemsUploadErrorCancelBtn
            buttonAction: "neutral"
            type: "tertiary"
            onClicked: {
                if (card.reconnecting && !card.isOther)
                    return
                if (card.mediaList)
                    card.mediaList.removeMedia("", model.id)
            }
        }
    }
}
