#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace halcyon {

// The process-wide choice of camera.
class LocalCamera : public QObject
{
    Q_OBJECT
public:
    static LocalCamera *instance();

    QString currentDevice() const;
    QStringList devices() const;
    void setEnabled(bool enabled);
    bool isEnabled() const;
    void stop() { setEnabled(false); }
    // Keeps the camera's own sink attached (the camera starts when needed).
    void attachVideoSource() {}
    void changeCameraDevice(const QString &name);

signals:
    void cameraDeviceChanged();

private:
    LocalCamera() = default;

    QString m_device;
    bool m_enabled = false;
};

} // namespace halcyon
