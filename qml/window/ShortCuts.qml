import QtQuick
import ".."

Item {
    Shortcut {
        sequence: "Ctrl+Shift+H"
        onActivated: States.helpers = !States.helpers
    }
    Shortcut {
        sequence: "Ctrl+Shift+F"
        onActivated: States.fpsIndicators = !States.fpsIndicators
    }
}
