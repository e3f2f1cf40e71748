pragma Singleton
import QtQuick

// Looks of CustomTextField by mode and status. The default mode is a dark field, the inverse
// mode a light one; the placeholder takes the text colour of its mode that stays readable.
QtObject {
    readonly property QtObject mode: QtObject {
        readonly property string defaultMode: "default"
        readonly property string inverse: "inverse"
    }
    readonly property var styles: ({
        "default": {
            "default": { background: Colors.textFieldDefaultBgDefault, border: Colors.textFieldDefaultBgDefault, placeholder: Colors.colorTextTertiaryInverse, text: Colors.colorTextPrimaryInverse, opacity: 1 },
            "active": { background: Colors.textFieldDefaultBgActive, border: Colors.textFieldDefaultStrokeActive, placeholder: Colors.colorTextTertiaryInverse, text: Colors.colorTextPrimaryInverse, opacity: 1 },
            "error": { background: Colors.textFieldDefaultBgError, border: Colors.textFieldDefaultStrokeError, placeholder: Colors.colorTextTertiaryInverse, text: Colors.colorTextPrimaryInverse, opacity: 1 },
            "focus": { background: Colors.textFieldDefaultBgFocus, border: Colors.transparent, placeholder: Colors.colorTextTertiaryInverse, text: Colors.colorTextPrimaryInverse, opacity: 1 },
            "hover": { background: Colors.textFieldDefaultBgHover, border: Colors.textFieldDefaultStrokeHover, placeholder: Colors.colorTextTertiaryInverse, text: Colors.colorTextPrimaryInverse, opacity: 1 },
            "disabled": { background: Colors.textFieldDefaultBgDisabled, border: Colors.textFieldDefaultBgDisabled, placeholder: Colors.colorTextTertiaryInverse, text: Colors.colorTextPrimaryInverse, opacity: 0.5 }
        },
        "inverse": {
            "default": { background: Colors.textFieldInverseBgDefault, border: Colors.textFieldDefaultStrokeDefault, placeholder: Colors.colorTextSecondary, text: Colors.colorTextPrimary, opacity: 1 },
            "active": { background: Colors.textFieldInverseBgActive, border: Colors.textFieldInverseStrokeActive, placeholder: Colors.colorTextSecondary, text: Colors.colorTextPrimary, opacity: 1 },
            "error": { background: Colors.textFieldInverseBgError, border: Colors.textFieldInverseStrokeError, placeholder: Colors.colorTextSecondary, text: Colors.colorTextPrimary, opacity: 1 },
            "focus": { background: Colors.textFieldInverseBgFocus, border: Colors.transparent, placeholder: Colors.colorTextSecondary, text: Colors.colorTextPrimary, opacity: 1 },
            "hover": { background: Colors.textFieldInverseBgHover, border: Colors.textFieldInverseStrokeHover, placeholder: Colors.colorTextSecondary, text: Colors.colorTextPrimary, opacity: 1 },
            "disabled": { background: Colors.textFieldInverseBgDisabled, border: Colors.textFieldInverseStrokeDisabled, placeholder: Colors.colorTextSecondary, text: Colors.colorTextPrimary, opacity: 0.5 }
        }
    })
}
