pragma Singleton
import QtQuick

// Looks of CustomSwitch by mode ("on", "off") and status ("default", "disabled", "focus").
QtObject {
    function _look(track, border, opacity) {
        return { track: track, handle: Colors.colorSurfaceElevated, border: border, opacity: opacity }
    }
    readonly property var style: ({
        "on": {
            "default": _look(Colors.colorSurfaceSuccess, Colors.transparent, 1),
            "disabled": _look(Colors.colorSurfaceSuccess, Colors.transparent, 0.5),
            "focus": _look(Colors.colorSurfaceSuccess, Colors.colorStrokeFocusOutline, 1)
        },
        "off": {
            "default": _look(Colors.colorSurfaceSecondary, Colors.transparent, 1),
            "disabled": _look(Colors.colorSurfaceSecondary, Colors.transparent, 0.5),
            "focus": _look(Colors.colorSurfaceSecondary, Colors.colorStrokeFocusOutline, 1)
        }
    })
}
