import QtQuick
import ".."

// A camera picture in the presenter view.
Item {
    id: webcam
    property alias source: surface.source
    VideoSurface {
        id: surface
        anchors.fill: parent
    }
}
