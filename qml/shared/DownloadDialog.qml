import QtQuick
import QtQuick.Dialogs
import QtCore
import Halcyon 1.0
import ".."

// Asks where a shared file is downloaded: a save dialog that opens in the folder used last (at
// first the download folder) with the file's name filled in. Any folder can be chosen, an empty
// one too. The name offered is the shared name without any folder part.
FileDialog {
    id: dialog
    property string fileName
    property string fileId
    readonly property var connection: Client.connection

    function _baseName(name) {
        const parts = String(name).split(/[\\/]/)
        return parts[parts.length - 1]
    }
    function _folderOf(url) {
        const text = url.toString()
        return text.substring(0, text.lastIndexOf("/"))
    }

    fileMode: FileDialog.SaveFile
    acceptLabel: Strings.sharedItemsOthersDownloadBtn
    currentFolder: StandardPaths.standardLocations(StandardPaths.DownloadLocation)[0]
    onFileNameChanged: selectedFile = currentFolder.toString().replace(/\/$/, "") + "/" + encodeURIComponent(_baseName(fileName))
    onAccepted: {
        const session = connection ? connection.session : null
        if (!session)
            return
        const chosen = selectedFile.toString()
        session.setDownloadName(decodeURIComponent(chosen.substring(chosen.lastIndexOf("/") + 1)))
        session.setDownloadPath(_folderOf(selectedFile))
        connection.meeting.mediaList.downloadMedia(fileId)
    }
}
