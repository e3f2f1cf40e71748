pragma Singleton
import QtQuick

// Looks of CustomSidebarItem by type ("item", "subitem") and status.
QtObject {
    function _look(bg, bar) {
        return { background: bg, bar: bar, text: Colors.colorTextPrimary, textStyle: CustomText.Styles.CaptionsLargeBold }
    }
    readonly property var style: ({
        "item": {
            "default": _look(Colors.sidebarBgItemBgDefault, Colors.transparent),
            "hover": _look(Colors.sidebarBgItemBgHover, Colors.transparent),
            "pressed": _look(Colors.sidebarBgItemBgPressed, Colors.transparent),
            "active": _look(Colors.sidebarBgItemBgActive, Colors.sidebarBgItemStrokeActive),
            "disabled": _look(Colors.sidebarBgItemBgDisabled, Colors.transparent)
        },
        "subitem": {
            "default": _look(Colors.sidebarBgSubItemBgDefault, Colors.transparent),
            "hover": _look(Colors.sidebarBgSubItemBgHover, Colors.transparent),
            "pressed": _look(Colors.sidebarBgSubItemBgPressed, Colors.transparent),
            "active": _look(Colors.sidebarBgSubItemBgActive, Colors.sidebarBgItemStrokeActive),
            "disabled": _look(Colors.sidebarBgSubItemBgDisabled, Colors.transparent)
        }
    })
}
