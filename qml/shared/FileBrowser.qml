import QtQuick
import QtQuick.Dialogs
import QtCore

// The application's file chooser.
FileDialog {
    id: browser
    objectName: "fileBrowser"
    property var acceptCallback: null

    function show(title, folder, filters, selectedFilter, callback) {
        if (browser.visible) {
            console.log("FileDialog already opened")
            return
        }
        if (acceptCallback)
            browser.accepted.disconnect(acceptCallback)
        browser.title = title
        if (folder === StandardPaths.DocumentsLocation)
            browser.currentFolder = StandardPaths.standardLocations(StandardPaths.DocumentsLocation)[0]
        else if (folder === StandardPaths.MoviesLocation)
            browser.currentFolder = StandardPaths.standardLocations(StandardPaths.MoviesLocation)[0]
        else if (folder === StandardPaths.PicturesLocation)
            browser.currentFolder = StandardPaths.standardLocations(StandardPaths.PicturesLocation)[0]
        browser.nameFilters = filters
        acceptCallback = callback
        if (acceptCallback)
            browser.accepted.connect(acceptCallback)
        browser.open()
    }

    modality: Qt.WindowModal
    currentFolder: StandardPaths.standardLocations(StandardPaths.DocumentsLocation)[0]
}
