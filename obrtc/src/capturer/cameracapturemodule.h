#pragma once

#include <obrtc/capturer/deviceinfoimpl.h>
#include <obrtc/capturer/videocapturemodule.h>

#include <QList>
#include <QString>

#include <functional>

typedef struct _GstElement GstElement;

namespace obrtc {

// One camera the system can open: a name, an id, and the element that captures from it.
struct CameraDescription
{
    QString name;
    QString uniqueId;
    // Element description of the source, e.g. "v4l2src device=/dev/video0".
    QString sourceElement;
};

// Lists the cameras. The default lists V4L2 cameras through the GStreamer device monitor; a
// test installs its own list (a synthetic source) through setCameraListProvider.
class CameraEnumeration
{
public:
    static QList<CameraDescription> cameras();
    static void setCameraListProvider(std::function<QList<CameraDescription>()> provider);
    // The V4L2 cameras of this machine.
    static QList<CameraDescription> systemCameras();
};

// Captures one camera through GStreamer and delivers I420 frames of the capability's size and
// rate to the data callback, on GStreamer's streaming thread.
class CameraCaptureModule : public VideoCaptureImpl
{
public:
    explicit CameraCaptureModule(const CameraDescription &camera);
    ~CameraCaptureModule() override;

    int32_t StartCapture(const VideoCaptureCapability &capability) override;
    int32_t StopCapture() override;
    bool CaptureStarted() override;
    int32_t CaptureSettings(VideoCaptureCapability &settings) override;

private:
    static int onSample(GstElement *sink, void *self);

    CameraDescription m_camera;
    std::mutex m_lock;
    GstElement *m_pipeline = nullptr;
    VideoCaptureCapability m_capability;
    bool m_started = false;
};

// The fixed camera description: one device, "Camera" with the id "CameraId".
class CameraDeviceInfo : public FixedDeviceInfo
{
public:
    CameraDeviceInfo() : FixedDeviceInfo({{"Camera", "CameraId"}}, VideoType::ARGB, Lookup::AnyDevice) {}
    static CameraDeviceInfo *create() { return new CameraDeviceInfo; }
};

} // namespace obrtc
