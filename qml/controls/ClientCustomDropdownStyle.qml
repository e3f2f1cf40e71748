pragma Singleton
import QtQuick
import CustomComponents 1.0

// The field is dark in every enabled status, so its text is the inverse (light) text colour;
// disabled, the field turns light and its text the secondary colour.
QtObject {
    readonly property var styles: ({
        "default": { background: Colors.textFieldDefaultBgDefault, border: Colors.dividerSurfaceInverse, text: Colors.colorTextPrimaryInverse },
        "active": { background: Colors.textFieldDefaultBgDefault, border: Colors.textFieldDefaultStrokeActive, text: Colors.colorTextPrimaryInverse },
        "hover": { background: Colors.textFieldDefaultBgDefault, border: Colors.textFieldDefaultStrokeHover, text: Colors.colorTextPrimaryInverse },
        "disabled": { background: Colors.dropdownItemBgDisabled, border: Colors.dropdownItemBgDisabled, text: Colors.colorTextSecondary }
    })
}
