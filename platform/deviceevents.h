#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

struct udev;
struct udev_monitor;
class QSocketNotifier;

namespace platform {

class AudioEndpointWatcher;

// Tells when devices come and go. Signals are emitted on the thread that owns the source.
class DeviceEventSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // Starts listening; false when nothing can be listened to.
    virtual bool start() = 0;

signals:
    void deviceArrival();
    void deviceRemoved();
    // Some device changed in another way (bound, unbound, changed).
    void devNodesChanged();
};

// Kernel device events (the udev netlink socket, "kernel" group) of the given subsystems,
// and sound endpoints coming and going on the sound server.
class UdevDeviceEventSource : public DeviceEventSource
{
    Q_OBJECT
public:
    explicit UdevDeviceEventSource(QStringList subsystems = {QStringLiteral("usb"), QStringLiteral("video4linux"),
                                                             QStringLiteral("sound")},
                                   bool watchSoundServer = true, QObject *parent = nullptr);
    ~UdevDeviceEventSource() override;

    bool start() override;

private:
    void onReadable();

    QStringList m_subsystems;
    bool m_watchSoundServer;
    struct udev *m_udev = nullptr;
    struct udev_monitor *m_monitor = nullptr;
    QSocketNotifier *m_notifier = nullptr;
    AudioEndpointWatcher *m_sound = nullptr;
};

// How many devices of each kind there are; callable from any thread. -1 when a count cannot be
// made now (the sound server does not answer).
class DeviceCounter
{
public:
    virtual ~DeviceCounter() = default;
    virtual int cameras() = 0;
    virtual int recordingDevices() = 0;
    virtual int playoutDevices() = 0;
};

// Cameras from <sysfs>/class/video4linux, recording and playout devices from the sound
// server (sources without the sinks' monitors, and sinks).
class SystemDeviceCounter : public DeviceCounter
{
public:
    explicit SystemDeviceCounter(QString sysfsRoot = QStringLiteral("/sys"));
    int cameras() override;
    int recordingDevices() override;
    int playoutDevices() override;

private:
    QString m_root;
};

// Names of the video capture devices (<sysfs>/class/video4linux/*/name), in device order.
QStringList videoCaptureDeviceNames(const QString &sysfsRoot = QStringLiteral("/sys"));

} // namespace platform
