import QtQuick
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."
import "../SessionValues.js" as Values
import "../pen/WhiteboardGeometry.js" as Geometry

// The presenter's screen with their camera, the display's camera and the annotation layer.
Item {
    id: view

    readonly property var connection: Client?.connection
    readonly property var meeting: connection ? connection.meeting : null
    readonly property var localSession: connection ? connection.session : null
    readonly property var presenter: meeting ? meeting.presenter : null
    readonly property bool isWhiteBoard: Values.isWhiteboard(presenter)
    readonly property bool nativePresenter: !!presenter && (presenter.type === Session.SessionTypeAirplay
                                                            || presenter.type === Session.SessionTypeGoogleCast
                                                            || presenter.type === Session.SessionTypeMiracast)
    readonly property alias whiteboard: whiteboardCanvas
    readonly property alias screenVideo: screenSurface
    readonly property alias presenterCamera: presenterCam
    readonly property alias receiverCamera: receiverCam
    readonly property bool _turned: screenSurface.frameRotation === 90 || screenSurface.frameRotation === 270
                                    || screenSurface.frameRotation === -90
    readonly property var geometry: Geometry.compute({
        presenter: !!presenter,
        whiteboard: isWhiteBoard,
        native: nativePresenter,
        presenterWidth: presenter && presenter.size ? presenter.size.width : 0,
        presenterHeight: presenter && presenter.size ? presenter.size.height : 0,
        viewWidth: view.width,
        viewHeight: view.height,
        videoWidth: view.width,
        videoHeight: view.height,
        frameWidth: screenSurface.frameSize.width,
        frameHeight: screenSurface.frameSize.height,
        rotation: screenSurface.frameRotation
    })

    function _source(label) {
        return localSession ? localSession.getSource(label) : null
    }

    function _clearSources() {
        screenSurface.source = null
        presenterCam.source = null
        receiverCam.source = null
    }

    function _presenterChanged() {
        if (typeof mainWindow !== "undefined")
            mainWindow.closeDialog("clearAnnotationsDialog")
        _clearSources()
        if (!presenter)
            return
        fps.reset()
        if (localSession && presenter.uid !== localSession.uid) {
            receiverCam.source = _source("camera")
            if (!isWhiteBoard) {
                screenSurface.source = _source("screenAD")
                presenterCam.source = _source("cameraAD")
            }
            presenter.setWhiteboard(whiteboardCanvas)
        }
    }

    onPresenterChanged: _presenterChanged()
    Component.onCompleted: _presenterChanged()

    Connections {
        target: view.localSession
        ignoreUnknownSignals: true
        function onSourceAdded(id) {
            if (!view.presenter)
                return
            if (id === "cameraAD")
                presenterCam.source = view._source(id)
            else if (id === "screenAD")
                screenSurface.source = view._source(id)
            else if (id === "camera")
                receiverCam.source = view._source(id)
        }
        function onSourceRemoved(id) {
            if (id === "cameraAD")
                presenterCam.source = null
            else if (id === "screenAD")
                screenSurface.source = null
            else if (id === "camera")
                receiverCam.source = null
        }
    }

    VideoSurface {
        id: screenSurface
        objectName: "presenterScreenVideo"
        anchors.centerIn: parent
        width: view._turned ? parent.height : parent.width
        height: view._turned ? parent.width : parent.height
        rotation: frameRotation
        visible: !!view.presenter && view.presenter.screenEnabled && !view.isWhiteBoard
    }

    FpsIndicator {
        id: fps
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: Utils.scaleDimension(20)
        videoOutput: screenSurface
    }

    Whiteboard {
        id: whiteboardCanvas
        objectName: "presenterWhiteboard"
        anchors.centerIn: parent
        transparent: true
        clip: true
        width: view.geometry.width
        height: view.geometry.height
        scale: view.geometry.scale
        currentShape: States.wbTool
        lineColor: States.wbColor
        visible: !!view.presenter && (view.isWhiteBoard || screenSurface.frameSize.width > 0)
    }

    WebCam {
        id: presenterCam
        objectName: "presenterCamera"
        width: Utils.scaleDimension(120)
        height: Utils.scaleDimension(80)
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Utils.scaleDimension(20)
        visible: !!view.presenter && !!view.presenter.camEnabled
    }
    WebCam {
        id: receiverCam
        objectName: "receiverCamera"
        width: Utils.scaleDimension(120)
        height: Utils.scaleDimension(80)
        anchors.right: presenterCam.visible ? presenterCam.left : parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Utils.scaleDimension(20)
        visible: !!view.meeting?.receiver?.camEnabled
    }
}
