pragma Singleton
import QtQuick
import CustomComponents 1.0

QtObject {
    readonly property var styles: ({
        "default": { background: Colors.textFieldDefaultBgDefault, border: Colors.dividerSurfaceInverse, text: Colors.colorTextBrandSecondary },
        "active": { background: Colors.textFieldDefaultBgDefault, border: Colors.textFieldDefaultStrokeActive, text: Colors.colorTextBrandSecondary },
        "hover": { background: Colors.textFieldDefaultBgDefault, border: Colors.textFieldDefaultStrokeHover, text: Colors.colorTextBrandSecondary },
        "disabled": { background: Colors.dropdownItemBgDisabled, border: Colors.dropdownItemBgDisabled, text: Colors.colorTextDisabled }
    })
}
