pragma Singleton
import QtQuick

// Keyboard navigation switch: controls show focus outlines and focus-based looks only while
// navigation is active.
QtObject {
    property bool enabled: false
    readonly property bool isActive: _active
    property bool _active: false

    function activate() {
        if (enabled)
            _active = true
    }
    function deactivate() {
        _active = false
    }
    // Keys that click or open the focused control.
    function isConfirmationKey(key) {
        return key === Qt.Key_Return || key === Qt.Key_Enter || key === Qt.Key_Space || key === Qt.Key_Select
    }
}
