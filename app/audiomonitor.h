#pragma once

#include <QObject>
#include <QString>

namespace platform {
class AudioEndpointWatcher;
}

namespace halcyon {

// Tells when the system's default playback device changes, and the volume and mute state of
// the device it is attached to. The operations return 0 on success and a negative code on
// failure.
class AudioMonitor : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual int start() = 0;
    virtual int attachDefaultDevice() = 0;
    virtual void detachDefaultDevice() = 0;
    virtual void stop() = 0;
    virtual QString defaultDeviceId() const = 0;

signals:
    void defaultOutputDeviceChanged(QString newDeviceID);
    void audioChanged(float volume, bool muted);
};

// Over the sound server: device ids are its sink names. Once attached it follows the default
// sink, so volume reports always concern the device that plays.
class AudioMonitorLinux : public AudioMonitor
{
    Q_OBJECT
public:
    explicit AudioMonitorLinux(QObject *parent = nullptr);
    ~AudioMonitorLinux() override;

    int start() override;
    int attachDefaultDevice() override;
    void detachDefaultDevice() override;
    void stop() override;
    QString defaultDeviceId() const override;

private:
    platform::AudioEndpointWatcher *m_watcher;
};

class AudioMonitorFactory
{
public:
    // A new monitor without parent; the caller owns it.
    static AudioMonitor *create();
};

} // namespace halcyon
