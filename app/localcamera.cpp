/*
 * Turns the camera on and off for one video source and switches between cameras by name.
 * setEnabled adds the source to the camera manager as a sink or removes it, and m_enabled records
 * which of the two holds. changeCameraDevice selects another camera and then adds the sink again
 * if the camera is enabled.
 */
#include <app/localcamera.h>

#include <obrtc/cameramanager.h>
#include <obrtc/obrtc.h>
#include <obrtc/videosource.h>

#include <QDebug>

namespace halcyon {

LocalCamera *LocalCamera::instance()
{
    static LocalCamera camera;
    return &camera;
}

LocalCamera::LocalCamera()
    : m_videoSource(new obrtc::VideoSource(this))
{
    // Made first, so that the camera is still there when this object goes at exit.
    obrtc::CameraManager::instance();
}

LocalCamera::~LocalCamera()
{
    // An enabled source is still registered as a sink, so it is taken out before this object goes.
    if (m_enabled)
        obrtc::CameraManager::instance()->removeSink(m_videoSource);
}

QString LocalCamera::currentDevice() const
{
    return obrtc::OBRtc::instance()->currentCameraDevice().name();
}

QStringList LocalCamera::devices() const
{
    QStringList names;
    const QList<obrtc::VideoDevice> cameras = obrtc::OBRtc::instance()->cameraDevices();
    for (const obrtc::VideoDevice &camera : cameras)
        names << camera.name();
    return names;
}

void LocalCamera::setEnabled(bool enabled)
{
    // Repeated calls with the same state end here, so start() and addSink() run once for each
    // switch-on.
    if (enabled == m_enabled)
        return;
    obrtc::CameraManager *cameras = obrtc::CameraManager::instance();
    if (enabled) {
        cameras->start();
        cameras->addSink(m_videoSource);
    } else {
        // The last sink's removal stops the camera already.
        cameras->removeSink(m_videoSource);
        if (cameras->isRunning())
            cameras->stop();
    }
    m_enabled = enabled;
}

void LocalCamera::attachVideoSource()
{
    if (m_enabled)
        obrtc::CameraManager::instance()->addSink(m_videoSource);
}

bool LocalCamera::setCameraDevice(const QString &name)
{
    if (name == currentDevice()) {
        qWarning() << Q_FUNC_INFO << "Change to the same camera Device. Do nothing";
        return false;
    }
    const QList<obrtc::VideoDevice> cameras = obrtc::OBRtc::instance()->cameraDevices();
    for (const obrtc::VideoDevice &camera : cameras) {
        if (camera.name() != name)
            continue;
        // A successful call is not enough: the current name is read back, and the signal is sent
        // only if it matches.
        if (!obrtc::OBRtc::instance()->setCameraDevice(camera) || currentDevice() != name)
            return false;
        emit cameraDeviceChanged();
        return true;
    }
    return false;
}

void LocalCamera::changeCameraDevice(const QString &name)
{
    // Choosing the camera already in use gives false, so the sink is left as it is.
    if (setCameraDevice(name))
        attachVideoSource();
}

} // namespace halcyon
