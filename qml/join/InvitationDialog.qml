import QtQuick

// The full-screen invitation of touch devices; here invitations are asked through the main dialog.
Item {
    property var acceptCallback: null
    property var cancelCallback: null
}
