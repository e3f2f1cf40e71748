import QtQuick

// Starts a device screen broadcast where the platform has one; empty on this platform.
Item {
    property bool isModal: false
    property bool isRecording: false
    property int textWidth: 0
}
