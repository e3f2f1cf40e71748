#pragma once

#include <obrtc/capability.h>
#include <obrtc/videodevice.h>
#include <obrtc/videoframe.h>
#include <obrtc/videotracksource.h>

#include <QList>
#include <QObject>
#include <QUuid>

#include <memory>

namespace obrtc {

class WebRTCCore;

// The camera: its device list, start and stop, and any number of renderers (sinks) that the
// camera's frames are shown in.
class CameraManager : public QObject
{
    Q_OBJECT
public:
    static CameraManager *instance();
    ~CameraManager() override;

    void refreshDevices();
    QList<VideoDevice> devices() const { return m_devices; }
    VideoDevice currentDevice() const { return m_currentDevice; }
    void setDevice(const VideoDevice &device);
    // The manager's own id, under which it holds the camera capturer among the calls.
    QUuid id() const { return m_id; }

    // Whether the camera source is open (start found a camera).
    bool isRunning() const { return bool(m_cameraSource); }

    void start();
    void stop();
    void addSink(VideoSinkInterface<VideoFrame> *sink);
    void removeSink(VideoSinkInterface<VideoFrame> *sink);

    // The capability with the largest picture, then the highest rate.
    static Capability bestCapability(const QMap<QString, Capability> &capabilities);

Q_SIGNALS:
    void started();
    void stopped();

private:
    CameraManager();
    void detachSinks();
    void releaseSource();
    static QString capabilityName(int width, int height);

    std::shared_ptr<VideoTrackSourceInterface> m_cameraSource;
    QList<VideoSinkInterface<VideoFrame> *> m_sinks;
    QList<VideoDevice> m_devices;
    VideoDevice m_currentDevice;
    QList<Capability> m_presets;
    WebRTCCore *m_core;
    const QUuid m_id = QUuid::createUuid();
};

} // namespace obrtc
