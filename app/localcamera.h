#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace obrtc {
class VideoSource;
}

namespace halcyon {

// The process-wide camera, by name: a front of the RTC layer's camera. While it is enabled the
// camera runs, feeding a picture source of its own (the calls' camera tracks take theirs from
// the same camera).
class LocalCamera : public QObject
{
    Q_OBJECT
public:
    static LocalCamera *instance();
    ~LocalCamera() override;

    QString currentDevice() const;
    QStringList devices() const;
    // True starts the camera and attaches the picture source; false detaches it and stops the
    // camera. Nothing when it already is in that state.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    void stop() { setEnabled(false); }
    // Attaches the picture source again while enabled (the camera starts when needed).
    void attachVideoSource();
    // Switches to the camera of that name; false (and nothing emitted) for an unknown name,
    // the camera in use, or a switch the RTC layer refuses.
    bool setCameraDevice(const QString &name);
    void changeCameraDevice(const QString &name);

signals:
    void cameraDeviceChanged();

private:
    LocalCamera();

    obrtc::VideoSource *m_videoSource = nullptr;
    bool m_enabled = false;
};

} // namespace halcyon
