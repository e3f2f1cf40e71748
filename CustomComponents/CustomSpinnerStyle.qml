pragma Singleton
import QtQuick

QtObject {
    readonly property QtObject icon: QtObject {
        readonly property string primaryInverse: ComponentAssets.icSpinnerDark
        readonly property string primary: ComponentAssets.icSpinnerWhite
        readonly property string brandPrimary: ComponentAssets.icSpinnerPrimary
        readonly property string error: ComponentAssets.icSpinnerError
    }
}
