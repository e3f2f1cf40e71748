import QtQuick
import CustomComponents 1.0
import Screen 1.0
import ".."

// Running frame rate and latency of a video surface, shown while the indicators are on
// (Ctrl+Shift+F).
Rectangle {
    id: indicator

    property var videoOutput: null
    property int frameCount: 0
    property real sumFps: 0
    property real sumLatency: 0
    property string text: ""

    function reset() {
        frameCount = 0
        sumFps = 0
        sumLatency = 0
    }

    // One frame's figures; latency is optional (-1 or missing: none).
    function addFrame(fps, latency) {
        frameCount += 1
        sumFps += fps
        let line = "[ FPS:" + (sumFps / frameCount).toFixed(2)
        if (latency !== undefined && latency !== null && latency > -1) {
            sumLatency += latency
            line += " Latency:" + (sumLatency / frameCount).toFixed(2) + "ms"
        }
        text = line + " ]"
        if (frameCount > 300) {
            reset()
            color = Colors.fpsIndicatorBackgroundColor
        }
    }

    visible: States.fpsIndicators
    width: label.implicitWidth + Utils.scaleDimension(16)
    height: label.implicitHeight + Utils.scaleDimension(8)
    color: Qt.rgba(0, 0, 0, 0.1)

    Component.onCompleted: {
        if (!videoOutput)
            console.warn("This component needs that you define the property of videoOutput")
    }

    Text {
        id: label
        anchors.centerIn: parent
        text: indicator.text
        color: "white"
        font.bold: true
        font.pixelSize: Utils.scaleFont(24)
    }

    Connections {
        target: States.fpsIndicators && indicator.videoOutput ? indicator.videoOutput.source : null
        ignoreUnknownSignals: true
        function onFrameStats(frameWidth, frameHeight, fps, latency) {
            indicator.addFrame(fps, latency)
        }
    }
}
