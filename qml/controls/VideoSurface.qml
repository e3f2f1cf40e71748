import QtQuick

// Shows a video source. The surface item comes from the video library's QML module; where
// that module is not loaded (interface tests) the item stays empty and keeps its `source`.
Item {
    id: surface

    property QtObject source: null
    property bool scissor: false
    readonly property var videoItem: _item
    readonly property int frameRotation: _item ? _item.frameRotation : 0
    readonly property size frameSize: _item ? _item.frameSize : Qt.size(0, 0)
    property var _item: null

    Component.onCompleted: {
        try {
            _item = Qt.createQmlObject("import Pixlane 1.0; OBQTSurfaceItem { anchors.fill: parent }", surface,
                                       "VideoSurface")
        } catch (e) {
            _item = null
        }
        if (_item) {
            _item.source = Qt.binding(function () { return surface.source })
            _item.scissor = Qt.binding(function () { return surface.scissor })
        }
    }
}
