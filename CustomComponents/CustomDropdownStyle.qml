pragma Singleton
import QtQuick

// Looks of CustomDropdown (by status) and of its rows (by mode and status).
QtObject {
    function _box(bg, border, text, opacity) {
        return { background: bg, border: border, text: text, opacity: opacity }
    }
    readonly property var styles: ({
        "default": _box(Colors.dropdownItemBgDefault, Colors.dropdownItemBgDefault, Colors.colorTextPrimary, 1),
        "focus": _box(Colors.dropdownItemBgDefault, Colors.dropdownItemStrokeFocusOutline, Colors.colorTextPrimary, 1),
        "active": _box(Colors.dropdownItemBgActive, Colors.dropdownItemBgActive, Colors.colorTextPrimaryInverse, 1),
        "pressed": _box(Colors.dropdownItemBgPressed, Colors.dropdownItemBgPressed, Colors.colorTextPrimary, 1),
        "hover": _box(Colors.dropdownItemBgHover, Colors.dropdownItemBgHover, Colors.colorTextPrimary, 1),
        "disabled": _box(Colors.dropdownItemBgDisabled, Colors.dropdownItemBgDisabled, Colors.colorTextDisabled, 0.5)
    })
    readonly property var stylesDelegate: ({
        "default": {
            "default": _box(Colors.dropdownSubItemBgDefault, Colors.dropdownSubItemBgDefault, Colors.colorTextPrimaryInverse, 1),
            "active": _box(Colors.dropdownSubItemBgActive, Colors.dropdownSubItemBgActive, Colors.colorTextPrimaryInverse, 1),
            "pressed": _box(Colors.dropdownSubItemBgPressed, Colors.dropdownSubItemBgPressed, Colors.colorTextPrimaryInverse, 1),
            "focus": _box(Colors.dropdownSubItemBgFocus, Colors.dropdownSubItemStrokeFocusOutline, Colors.colorTextPrimaryInverse, 1),
            "hover": _box(Colors.dropdownSubItemBgHover, Colors.dropdownSubItemBgHover, Colors.colorTextPrimaryInverse, 1),
            "disabled": _box(Colors.dropdownSubItemBgDisabled, Colors.dropdownSubItemBgDisabled, Colors.colorTextDisabled, 0.5)
        },
        "inverse": {
            "default": _box(Colors.dropdownSubItemInverseBgDefault, Colors.dropdownSubItemInverseBgDefault, Colors.colorTextPrimary, 1),
            "active": _box(Colors.dropdownSubItemInverseBgActive, Colors.dropdownSubItemInverseBgActive, Colors.colorTextPrimary, 1),
            "pressed": _box(Colors.dropdownSubItemInverseBgPressed, Colors.dropdownSubItemInverseBgPressed, Colors.colorTextPrimary, 1),
            "focus": _box(Colors.dropdownSubItemInverseBgFocus, Colors.dropdownSubItemInverseStrokeFocusOutline, Colors.colorTextPrimary, 1),
            "hover": _box(Colors.dropdownSubItemInverseBgHover, Colors.dropdownSubItemInverseBgHover, Colors.colorTextPrimary, 1),
            "disabled": _box(Colors.dropdownSubItemInverseBgDisabled, Colors.dropdownSubItemInverseBgDisabled, Colors.colorTextDisabled, 0.5)
        }
    })
}
