#include <app/localcamera.h>

#include <platform/deviceevents.h>

#include <QDebug>

namespace halcyon {

LocalCamera *LocalCamera::instance()
{
    static LocalCamera camera;
    return &camera;
}

QString LocalCamera::currentDevice() const { return m_device; }

QStringList LocalCamera::devices() const
{
    return platform::videoCaptureDeviceNames();
}

void LocalCamera::setEnabled(bool enabled)
{
    m_enabled = enabled;
}

bool LocalCamera::isEnabled() const { return m_enabled; }

void LocalCamera::changeCameraDevice(const QString &name)
{
    if (name == m_device) {
        qWarning() << "Change to the same camera Device. Do nothing";
        return;
    }
    m_device = name;
    emit cameraDeviceChanged();
}

} // namespace halcyon
