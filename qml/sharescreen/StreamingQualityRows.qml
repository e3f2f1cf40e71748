import QtQuick
import ".."

// The two streaming-quality choices; their texts are translated when drawn.
ListModel {
    ListElement { name: ""; description: "" }
    ListElement { name: ""; description: "" }
    Component.onCompleted: {
        setProperty(0, "name", Strings.streamingQualitySettingsFasterOptionTitle)
        setProperty(0, "description", Strings.streamingQualitySettingsFasterOptionText)
        setProperty(1, "name", Strings.streamingQualitySettingsSlowerOptionTitle)
        setProperty(1, "description", Strings.streamingQualitySettingsSlowerOptionText)
    }
}
