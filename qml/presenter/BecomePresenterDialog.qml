import QtQuick

// Offers presenting photos besides the screen on devices that have them; empty on this platform.
Item {
    property int selectedTypeToPresent: 0
}
