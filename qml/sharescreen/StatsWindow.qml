import QtQuick
import QtQuick.Window
import Halcyon 1.0
import Screen 1.0
import ".."

// The call's sending statistics while this client presents (Ctrl+S, Ctrl+T on the toolbar).
Window {
    id: window

    property string screenReport: ""
    property string cameraReport: ""
    property string audioReport: ""
    readonly property var localSession: Client?.connection?.session

    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    color: "transparent"
    width: 640
    height: 420
    x: Screen.virtualX + Screen.width - width
    y: Screen.virtualY + Screen.height / 2 - height

    onVisibleChanged: {
        if (visible)
            return
        if (localSession)
            localSession.stats = false
        screenReport = ""
        cameraReport = ""
        audioReport = ""
    }

    Connections {
        target: window.localSession
        ignoreUnknownSignals: true
        function onLocalReportCompleted(descriptor, report) {
            if (descriptor === "screen")
                window.screenReport = report
            else if (descriptor === "camera")
                window.cameraReport = report
            else if (descriptor === "audioloopback")
                window.audioReport = report
        }
    }

    Shortcut {
        sequence: "Ctrl+S, Ctrl+T"
        onActivated: window.close()
    }

    // Dark enough that the light text reads over any desktop behind the window.
    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.85)
    }

    Column {
        anchors.fill: parent
        anchors.margins: 12
        clip: true
        spacing: 6
        Repeater {
            model: [
                { title: "<b>Screen</>", report: window.screenReport },
                { title: "<b>Camera</>", report: window.cameraReport },
                { title: "<b>Audio</>", report: window.audioReport }
            ]
            Column {
                width: parent.width
                Text {
                    visible: modelData.report !== ""
                    textFormat: Text.StyledText
                    text: modelData.title
                    color: "yellow"
                    font.pixelSize: 16
                }
                Text {
                    objectName: "statsReport"
                    width: parent.width
                    visible: modelData.report !== ""
                    text: modelData.report
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 14
                    lineHeight: 1.15
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
