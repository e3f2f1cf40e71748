pragma Singleton
import QtQuick

// Looks of CustomButton by action, type and status.
QtObject {
    readonly property QtObject action: QtObject {
        readonly property string defaultAction: "default"
        readonly property string destructive: "destructive"
        readonly property string neutral: "neutral"
    }
    readonly property QtObject type: QtObject {
        readonly property string primary: "primary"
        readonly property string secondary: "secondary"
        readonly property string tertiary: "tertiary"
    }
    readonly property QtObject size: QtObject {
        readonly property string small: "small"
        readonly property string big: "big"
    }

    readonly property var style: ({
        "default": {
            "primary": {
                "default": { background: Colors.buttonDefaultPrimaryBgDefault, border: Colors.transparent, text: Colors.colorTextPrimaryInverse, spinner: ComponentAssets.icSpinnerWhite, opacity: 1 },
                "hover": { background: Colors.buttonDefaultPrimaryBgHover, border: Colors.transparent, text: Colors.colorTextPrimaryInverse, spinner: ComponentAssets.icSpinnerWhite, opacity: 1 },
                "pressed": { background: Colors.buttonDefaultPrimaryBgPressed, border: Colors.transparent, text: Colors.colorTextPrimaryInverse, spinner: ComponentAssets.icSpinnerWhite, opacity: 1 },
                "focus": { background: Colors.buttonDefaultPrimaryBgFocus, border: Colors.buttonDefaultPrimaryStrokeFocusOutline, text: Colors.colorTextPrimaryInverse, spinner: ComponentAssets.icSpinnerWhite, opacity: 1 },
                "loading": { background: Colors.buttonDefaultPrimaryBgLoading, border: Colors.transparent, text: Colors.colorTextPrimaryInverse, spinner: ComponentAssets.icSpinnerWhite, opacity: 1 },
                "disabled": { background: Colors.buttonDefaultPrimaryBgDefault, border: Colors.transparent, text: Colors.colorTextPrimaryInverse, spinner: ComponentAssets.icSpinnerWhite, opacity: 0.5 }
            },
            "secondary": {
                "default": { background: Colors.transparent, border: Colors.buttonDefaultSecondaryStrokeDefault, text: Colors.colorTextBrandPrimary, spinner: ComponentAssets.icSpinnerPrimary, opacity: 1 },
                "hover": { background: Colors.buttonDefaultSecondaryBgHover, border: Colors.buttonDefaultSecondaryStrokeHover, text: Colors.colorTextBrandPrimary, spinner: ComponentAssets.icSpinnerPrimary, opacity: 1 },
                "pressed": { background: Colors.transparent, border: Colors.buttonDefaultSecondaryStrokePressed, text: Colors.colorTextBrandPrimary, spinner: ComponentAssets.icSpinnerPrimary, opacity: 1 },
                "focus": { background: Colors.transparent, border: Colors.buttonDefaultSecondaryStrokeFocusOutline, text: Colors.colorTextBrandPrimary, spinner: ComponentAssets.icSpinnerPrimary, opacity: 1 },
                "loading": { background: Colors.transparent, border: Colors.buttonDefaultSecondaryStrokeLoading, text: Colors.colorTextBrandPrimary, spinner: ComponentAssets.icSpinnerPrimary, opacity: 1 },
                "disabled": { background: Colors.transparent, border: Colors.buttonDefaultSecondaryStrokeDisabled, text: Colors.colorTextBrandPrimary, spinner: ComponentAssets.icSpinnerPrimary, opacity: 0.5 }
            },
            "tertiary": {
                "default": { background: Colors.transparent, border: Colors.transparent, text: Colors.colorTextBrandPrimary, spinner: ComponentAssets.icSpinnerPrimary, opacity: 1 },
                "hover": { background: Colors.buttonDefaultTertiaryBgHover, border: Colors.transparent, text: Colors.colorTextBrandPrimary, spinner: ComponentAssets.icSpinnerPrimary, opacity: 1 },
                "pressed": { background: Colors.transparent, border: Colors.transparent, text: Colors.colorTextBrandPrimary, spinner: ComponentAssets.icSpinnerPrimary, opacity: 1 },
                "focus": { background: Colors.transparent, border: Colors.buttonDefaultTertiaryStrokeFocusOutline, text: Colors.colorTextBrandPrimary, spinner: ComponentAssets.icSpinnerPrimary, opacity: 1 },
                "loading": { background: Colors.transparent, border: Colors.transparent, text: Colors.colorTextBrandPrimary, spinner: ComponentAssets.icSpinnerPrimary, opacity: 1 },
                "disabled": { background: Colors.transparent, border: Colors.transparent, text: Colors.colorTextBrandPrimary, spinner: ComponentAssets.icSpinnerPrimary, opacity: 0.5 }
            }
        },
        "destructive": {
            "primary": {
                "default": { background: Colors.buttonDestructivePrimaryBgDefault, border: Colors.transparent, text: Colors.colorTextPrimaryInverse, spinner: ComponentAssets.icSpinnerWhite, opacity: 1 },
                "hover": { background: Colors.buttonDestructivePrimaryBgHover, border: Colors.transparent, text: Colors.colorTextPrimaryInverse, spinner: ComponentAssets.icSpinnerWhite, opacity: 1 },
                "pressed": { background: Colors.buttonDestructivePrimaryBgPressed, border: Colors.transparent, text: Colors.colorTextPrimaryInverse, spinner: ComponentAssets.icSpinnerWhite, opacity: 1 },
                "focus": { background: Colors.buttonDestructivePrimaryBgFocus, border: Colors.buttonDefaultPrimaryStrokeFocusOutline, text: Colors.colorTextPrimaryInverse, spinner: ComponentAssets.icSpinnerWhite, opacity: 1 },
                "loading": { background: Colors.buttonDestructivePrimaryBgLoading, border: Colors.transparent, text: Colors.colorTextPrimaryInverse, spinner: ComponentAssets.icSpinnerWhite, opacity: 1 },
                "disabled": { background: Colors.buttonDestructivePrimaryBgDisabled, border: Colors.transparent, text: Colors.colorTextPrimaryInverse, spinner: ComponentAssets.icSpinnerWhite, opacity: 0.5 }
            },
            "secondary": {
                "default": { background: Colors.transparent, border: Colors.buttonDestructiveSecondaryStrokeDefault, text: Colors.colorTextError, spinner: ComponentAssets.icSpinnerError, opacity: 1 },
                "hover": { background: Colors.buttonDestructiveSecondaryBgHover, border: Colors.buttonDestructiveSecondaryStrokeHover, text: Colors.colorTextError, spinner: ComponentAssets.icSpinnerError, opacity: 1 },
                "pressed": { background: Colors.transparent, border: Colors.buttonDestructiveSecondaryStrokePressed, text: Colors.colorTextError, spinner: ComponentAssets.icSpinnerError, opacity: 1 },
                "focus": { background: Colors.transparent, border: Colors.buttonDestructiveSecondaryStrokeFocusOutline, text: Colors.colorTextError, spinner: ComponentAssets.icSpinnerError, opacity: 1 },
                "loading": { background: Colors.transparent, border: Colors.buttonDestructiveSecondaryStrokeLoading, text: Colors.colorTextError, spinner: ComponentAssets.icSpinnerError, opacity: 1 },
                "disabled": { background: Colors.transparent, border: Colors.buttonDestructiveSecondaryStrokeDisabled, text: Colors.colorTextError, spinner: ComponentAssets.icSpinnerError, opacity: 0.5 }
            },
            "tertiary": {
                "default": { background: Colors.transparent, border: Colors.transparent, text: Colors.colorTextError, spinner: ComponentAssets.icSpinnerError, opacity: 1 },
                "hover": { background: Colors.buttonDestructiveTertiaryBgHover, border: Colors.transparent, text: Colors.colorTextError, spinner: ComponentAssets.icSpinnerError, opacity: 1 },
                "pressed": { background: Colors.transparent, border: Colors.transparent, text: Colors.colorTextError, spinner: ComponentAssets.icSpinnerError, opacity: 1 },
                "focus": { background: Colors.transparent, border: Colors.buttonDefaultTertiaryStrokeFocusOutline, text: Colors.colorTextError, spinner: ComponentAssets.icSpinnerError, opacity: 1 },
                "loading": { background: Colors.transparent, border: Colors.transparent, text: Colors.colorTextError, spinner: ComponentAssets.icSpinnerError, opacity: 1 },
                "disabled": { background: Colors.transparent, border: Colors.transparent, text: Colors.colorTextError, spinner: ComponentAssets.icSpinnerError, opacity: 0.5 }
            }
        },
        "neutral": {
            "primary": {
                "default": { background: Colors.buttonNeutralPrimaryBgDefault, border: Colors.transparent, text: Colors.colorTextPrimary, spinner: ComponentAssets.icSpinnerDark, opacity: 1 },
                "hover": { background: Colors.buttonNeutralPrimaryBgHover, border: Colors.transparent, text: Colors.colorTextPrimary, spinner: ComponentAssets.icSpinnerDark, opacity: 1 },
                "pressed": { background: Colors.buttonNeutralPrimaryBgPressed, border: Colors.transparent, text: Colors.colorTextPrimary, spinner: ComponentAssets.icSpinnerDark, opacity: 1 },
                "focus": { background: Colors.buttonNeutralPrimaryBgFocus, border: Colors.buttonDefaultPrimaryStrokeFocusOutline, text: Colors.colorTextPrimary, spinner: ComponentAssets.icSpinnerDark, opacity: 1 },
                "loading": { background: Colors.buttonNeutralPrimaryBgLoading, border: Colors.transparent, text: Colors.colorTextPrimary, spinner: ComponentAssets.icSpinnerDark, opacity: 1 },
                "disabled": { background: Colors.buttonNeutralPrimaryBgDisabled, border: Colors.transparent, text: Colors.colorTextPrimary, spinner: ComponentAssets.icSpinnerDark, opacity: 0.5 }
            },
            "secondary": {
                "default": { background: Colors.transparent, border: Colors.buttonNeutralSecondaryStrokeDefault, text: Colors.colorTextPrimary, spinner: ComponentAssets.icSpinnerDark, opacity: 1 },
                "hover": { background: Colors.buttonNeutralSecondaryBgHover, border: Colors.buttonNeutralSecondaryStrokeHover, text: Colors.colorTextPrimary, spinner: ComponentAssets.icSpinnerDark, opacity: 1 },
                "pressed": { background: Colors.transparent, border: Colors.buttonNeutralSecondaryStrokePressed, text: Colors.colorTextPrimary, spinner: ComponentAssets.icSpinnerDark, opacity: 1 },
                "focus": { background: Colors.transparent, border: Colors.buttonDefaultSecondaryStrokeFocusOutline, text: Colors.colorTextPrimary, spinner: ComponentAssets.icSpinnerDark, opacity: 1 },
                "loading": { background: Colors.transparent, border: Colors.buttonNeutralSecondaryStrokeLoading, text: Colors.colorTextPrimary, spinner: ComponentAssets.icSpinnerDark, opacity: 1 },
                "disabled": { background: Colors.transparent, border: Colors.buttonNeutralSecondaryStrokeDisabled, text: Colors.colorTextPrimary, spinner: ComponentAssets.icSpinnerDark, opacity: 0.5 }
            },
            "tertiary": {
                "default": { background: Colors.transparent, border: Colors.transparent, text: Colors.colorTextPrimary, spinner: ComponentAssets.icSpinnerDark, opacity: 1 },
                "hover": { background: Colors.buttonNeutralTertiaryBgHover, border: Colors.transparent, text: Colors.colorTextPrimary, spinner: ComponentAssets.icSpinnerDark, opacity: 1 },
                "pressed": { background: Colors.transparent, border: Colors.transparent, text: Colors.colorTextPrimary, spinner: ComponentAssets.icSpinnerDark, opacity: 1 },
                "focus": { background: Colors.transparent, border: Colors.buttonDefaultTertiaryStrokeFocusOutline, text: Colors.colorTextPrimary, spinner: ComponentAssets.icSpinnerDark, opacity: 1 },
                "loading": { background: Colors.transparent, border: Colors.transparent, text: Colors.colorTextPrimary, spinner: ComponentAssets.icSpinnerDark, opacity: 1 },
                "disabled": { background: Colors.transparent, border: Colors.transparent, text: Colors.colorTextPrimary, spinner: ComponentAssets.icSpinnerDark, opacity: 0.5 }
            }
        }
    })
}
