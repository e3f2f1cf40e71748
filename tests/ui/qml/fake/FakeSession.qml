import QtQuick

// Stands in for one participant's session in interface tests.
QtObject {
    property string uid: ""
    property string name: ""
    property int type: 1
    property bool isAD: false
    property int teacherStatus: 0
    property int invitationStatus: 0
    property bool screenEnabled: false
    property bool camEnabled: false
    property bool outputEnabled: false
    property bool splitView: false
    property bool splitViewShareAudio: false
    property bool isScreenApproved: false
    property bool hasScreenADReady: false
    property bool hasScreenPreviewReady: false
    property bool stats: false
    property size size: Qt.size(1920, 1080)
    property var sources: ({})
    property var whiteboards: []
    signal sourceAdded(string id)
    signal sourceRemoved(string id)
    signal localReportCompleted(string descriptor, string report)
    function getSource(label) { return sources[label] || null }
    function setWhiteboard(board) { whiteboards.push(board) }
}
