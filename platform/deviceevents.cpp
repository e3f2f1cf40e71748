/*
 * Turns kernel device events and sound server changes into the signals of DeviceEventSource, and
 * counts cameras and audio devices. start() opens a udev monitor whose socket wakes onReadable
 * through a notifier, and can also run an AudioEndpointWatcher that feeds the same arrival and
 * removal signals. The counters keep no running total: they read sysfs or ask for the audio lists
 * anew on each call.
 */
#include <platform/deviceevents.h>

#include <platform/audioendpoints.h>

#include <QDir>
#include <QFile>
#include <QSocketNotifier>

#include <libudev.h>

namespace platform {

UdevDeviceEventSource::UdevDeviceEventSource(QStringList subsystems, bool watchSoundServer, QObject *parent)
    : DeviceEventSource(parent)
    , m_subsystems(std::move(subsystems))
    , m_watchSoundServer(watchSoundServer)
{
}

UdevDeviceEventSource::~UdevDeviceEventSource()
{
    // The notifier watches the monitor's socket, so it goes before the monitor closes it.
    delete m_notifier;
    if (m_monitor)
        udev_monitor_unref(m_monitor);
    if (m_udev)
        udev_unref(m_udev);
    delete m_sound;
}

bool UdevDeviceEventSource::start()
{
    if (m_monitor || m_sound)
        return true;
    bool listening = false;
    m_udev = udev_new();
    if (m_udev) {
        // The "kernel" group: there is no udev daemon to pass events on.
        m_monitor = udev_monitor_new_from_netlink(m_udev, "kernel");
        if (m_monitor) {
            // Filters must be in place before receiving is enabled. The nullptr accepts every
            // device type within the subsystem.
            for (const QString &subsystem : std::as_const(m_subsystems))
                udev_monitor_filter_add_match_subsystem_devtype(m_monitor, subsystem.toUtf8().constData(), nullptr);
            if (udev_monitor_enable_receiving(m_monitor) == 0) {
                m_notifier = new QSocketNotifier(udev_monitor_get_fd(m_monitor), QSocketNotifier::Read);
                connect(m_notifier, &QSocketNotifier::activated, this, &UdevDeviceEventSource::onReadable);
                listening = true;
            } else {
                udev_monitor_unref(m_monitor);
                m_monitor = nullptr;
            }
        }
    }
    if (m_watchSoundServer) {
        m_sound = new AudioEndpointWatcher;
        // The watcher calls back on its own thread; queued onto ours.
        connect(m_sound, &AudioEndpointWatcher::endpointAdded, this, &DeviceEventSource::deviceArrival,
                Qt::QueuedConnection);
        connect(m_sound, &AudioEndpointWatcher::endpointRemoved, this, &DeviceEventSource::deviceRemoved,
                Qt::QueuedConnection);
        if (m_sound->start())
            listening = true;
    }
    // One working source is enough for success, for example the sound watcher when udev is not
    // available.
    return listening;
}

void UdevDeviceEventSource::onReadable()
{
    // Takes one event per call; the notifier fires again while more are waiting.
    udev_device *device = udev_monitor_receive_device(m_monitor);
    if (!device)
        return;
    // The text belongs to the device, so it is copied before the device is released.
    const QByteArray action = udev_device_get_action(device) ? udev_device_get_action(device) : "";
    udev_device_unref(device);
    if (action == "add")
        emit deviceArrival();
    else if (action == "remove")
        emit deviceRemoved();
    else
        emit devNodesChanged();
}

SystemDeviceCounter::SystemDeviceCounter(QString sysfsRoot)
    : m_root(std::move(sysfsRoot))
{
}

int SystemDeviceCounter::cameras()
{
    return int(videoCaptureDeviceNames(m_root).size());
}

int SystemDeviceCounter::recordingDevices()
{
    const auto sources = audioSources();
    // -1 means that no list could be had, as opposed to 0 for an empty one.
    return sources ? int(sources->size()) : -1;
}

int SystemDeviceCounter::playoutDevices()
{
    const auto sinks = audioSinks();
    return sinks ? int(sinks->size()) : -1;
}

// With root /sys, the name of video0 is read from /sys/class/video4linux/video0/name. A missing
// folder gives an empty list, so cameras() returns 0.
QStringList videoCaptureDeviceNames(const QString &sysfsRoot)
{
    QDir dir(sysfsRoot + QStringLiteral("/class/video4linux"));
    QStringList names;
    // Sorted as text, so video10 comes before video2.
    const QStringList entries = dir.entryList({QStringLiteral("video*")}, QDir::Dirs | QDir::System | QDir::NoDotAndDotDot,
                                              QDir::Name);
    for (const QString &entry : entries) {
        QFile name(dir.filePath(entry + QStringLiteral("/name")));
        // An entry whose name cannot be read is listed under its node name, which keeps the count
        // right. Trimming drops the line end sysfs adds.
        names << (name.open(QIODevice::ReadOnly) ? QString::fromUtf8(name.readAll()).trimmed() : entry);
    }
    return names;
}

} // namespace platform
