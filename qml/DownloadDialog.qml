import QtQuick
import QtQuick.Dialogs
import QtCore
import Halcyon 1.0

// Asks for the folder a shared file is downloaded into.
FolderDialog {
    property string fileName
    property string fileId
    readonly property var connection: Client.connection

    currentFolder: StandardPaths.standardLocations(StandardPaths.DownloadLocation)[0]
    onAccepted: {
        const session = connection ? connection.session : null
        if (!session)
            return
        session.setDownloadName(fileName)
        session.setDownloadPath(selectedFolder)
        connection.meeting.mediaList.downloadMedia(fileId)
    }
}
