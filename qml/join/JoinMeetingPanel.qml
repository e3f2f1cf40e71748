import QtQuick
import CustomComponents 1.0
import Screen 1.0
import ".."

// The join form on the start screen, in a column at the left over the background.
Item {
    id: panel

    Rectangle {
        id: column
        anchors.left: parent.left
        width: Utils.scaleDimension(Style.joinMeetingPanelWidth)
        height: parent.height
        color: Colors.colorSurfaceElevated

        MeetingCredentialsControls {
            id: controls
            objectName: "meetingCredentialsControls"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.topMargin: Utils.scaleDimension(88)
            anchors.bottomMargin: Utils.scaleDimension(32)
            width: Math.min(Utils.scaleDimension(432), parent.width - 2 * Utils.scaleDimension(72))
        }
    }
}
