/*
 * Keeps the list of cameras with their usable modes and shares one open camera source among all
 * registered sinks. refreshDevices() fills the list and picks a current device; the first
 * addSink() opens it, and removing the last sink closes it again. The sink list is kept apart from
 * the source, so the source can be replaced, as setDevice() does, and start() puts the same sinks
 * on the new one. The sinks belong to their callers, who must remove them before freeing them.
 */
#include <obrtc/cameramanager.h>

#include <obrtc/asyncwithtimeout.h>
#include <obrtc/capturer/cameracapturemodule.h>
#include <obrtc/webrtccore.h>

#include <QDebug>

#include <cstring>

namespace obrtc {

CameraManager *CameraManager::instance()
{
    static CameraManager manager;
    return &manager;
}

CameraManager::CameraManager() : m_core(WebRTCCore::instance())
{
    for (int i = 0; i < 11; ++i)
        m_presets.append(Capability());
    qDebug() << "Total capabilities: " << m_presets.size();
}

CameraManager::~CameraManager()
{
    m_devices.clear();
    m_presets.clear();
    // Has to come before the list is cleared, because detachSinks() walks m_sinks to know what to
    // take off the source.
    detachSinks();
    qDebug() << "Will clear sinks list. Current size: " << m_sinks.size();
    m_sinks.clear();
    qDebug() << "Sinks cleared. New sinks list size: " << m_sinks.size();
    detachSinks();
    releaseSource();
    Q_EMIT stopped();
}

QString CameraManager::capabilityName(int width, int height)
{
    return QString::number(width) + QLatin1Char('x') + QString::number(height);
}

// The largest area wins and the frame rate only breaks ties: 1280x720 at 15 fps (921600 pixels)
// beats 640x480 at 30 fps (307200). The area is computed in 64 bits so that it cannot overflow. An
// empty map gives a default Capability.
Capability CameraManager::bestCapability(const QMap<QString, Capability> &capabilities)
{
    // Sizes and rates compared as numbers: "640x480" is not better than "1280x720".
    Capability best;
    bool first = true;
    for (const Capability &c : capabilities) {
        const qint64 area = qint64(c.width()) * c.height();
        const qint64 bestArea = qint64(best.width()) * best.height();
        if (first || area > bestArea || (area == bestArea && c.maxFps() > best.maxFps()))
            best = c;
        first = false;
    }
    return best;
}

// Rebuilds the list from nothing. The current device is a copy of its own and is left as it is,
// even if that camera is no longer found.
void CameraManager::refreshDevices()
{
    m_devices.clear();
    std::unique_ptr<CameraDeviceInfo> info(CameraDeviceInfo::create());
    for (uint32_t i = 0; i < info->NumberOfDevices(); ++i) {
        char name[256] = {};
        char uniqueId[256] = {};
        if (info->GetDeviceName(i, name, sizeof name, uniqueId, sizeof uniqueId) == -1)
            continue;
        QMap<QString, Capability> capabilities;
        const int32_t count = info->NumberOfCapabilities(uniqueId);
        // A negative count also skips the loop below, so the camera is still listed, but without
        // capabilities.
        if (count < 0)
            qWarning() << "Error getting number of capabilities.";
        for (int32_t c = 0; c < count; ++c) {
            VideoCaptureCapability raw;
            if (info->GetCapability(uniqueId, uint32_t(c), raw) != 0)
                continue;
            // Both limits are inclusive: 1920x1080 at 30 fps is kept, 1280x720 at 60 fps is
            // dropped.
            if (raw.maxFPS < 15 || raw.maxFPS > 30 || raw.width > 1920 || raw.height > 1080)
                continue;
            QString capName = capabilityName(raw.width, raw.height);
            for (const Capability &preset : std::as_const(m_presets)) {
                if (preset.width() == raw.width && preset.height() == raw.height)
                    capName = preset.name();
            }
            // The name is the key, so a camera has one entry per name, and a later mode of the
            // same size replaces the earlier one.
            capabilities.insert(capName, Capability(capName, raw));
        }
        qDebug() << "Adding new device to the devices list. Current size: " << m_devices.size();
        VideoDevice device(QString::fromUtf8(name), QString::fromUtf8(uniqueId), capabilities);
        if (!capabilities.isEmpty())
            device.setCapability(bestCapability(capabilities));
        m_devices.append(device);
        qDebug() << "New devices list size: " << m_devices.size();
    }
    // Only fills in a choice when there is none yet; a device picked by setDevice() survives a
    // refresh.
    if (m_currentDevice.name().isEmpty() && !m_devices.isEmpty()) {
        m_currentDevice = m_devices.first();
        qDebug() << "New current device: " << m_currentDevice.name();
    }
}

// Opens the current device and attaches every sink already registered. After a failure the sinks
// stay on the list, so the next start that succeeds serves them.
void CameraManager::start()
{
    m_cameraSource = m_core->createCameraSource(m_currentDevice);
    if (m_cameraSource) {
        for (auto *sink : std::as_const(m_sinks)) {
            if (sink)
                m_cameraSource->AddOrUpdateSink(sink, VideoSinkWants());
        }
        Q_EMIT started();
    } else {
        // No camera opened: say so rather than report a start that did not happen.
        qWarning() << "The CameraSource is NULL";
        Q_EMIT stopped();
    }
}

// Sinks are added to and taken off the capturer on the caller's thread, under the capturer's
// lock: a removal waits for a frame being handed to the sink and is done when it returns, so the
// sink's owner may free it then. (Through the worker thread, a removal that gave up waiting for a
// busy worker left the sink on the list, and its owner freed it while frames flowed.)
void CameraManager::detachSinks()
{
    if (!m_cameraSource) {
        qWarning() << "The CameraSource is NULL";
        return;
    }
    // The list itself is left alone, since start() needs it to attach the sinks again.
    for (auto *sink : std::as_const(m_sinks)) {
        if (sink)
            m_cameraSource->RemoveSink(sink);
    }
}

void CameraManager::releaseSource()
{
    TaskThread *worker = m_core->status() == WebRTCCore::Initialized ? m_core->workerThread() : nullptr;
    if (!worker)
        return;
    // The member is emptied here, before the worker has run, so addSink() sees at once that there
    // is no source and opens a new one.
    auto source = std::move(m_cameraSource);
    m_cameraSource.reset();
    asyncWithTimeout(worker, [source]() mutable { source.reset(); }, 5000);
}

void CameraManager::stop()
{
    // Detaching needs the source, so it comes before the release.
    detachSinks();
    releaseSource();
    Q_EMIT stopped();
}

void CameraManager::addSink(VideoSinkInterface<VideoFrame> *sink)
{
    if (!sink)
        return;
    if (!m_cameraSource)
        start();
    // start() attaches only the sinks on the list, and this one is not there yet, so it is added
    // here. If no camera opened, it is still recorded below and gets frames after a later start.
    if (m_cameraSource)
        m_cameraSource->AddOrUpdateSink(sink, VideoSinkWants());
    // Keeps each sink on the list once, however often it is added.
    if (m_sinks.contains(sink))
        return;
    qDebug() << "Adding video source to the sinks list. Current size: " << m_sinks.size();
    m_sinks.append(sink);
    qDebug() << "New sinks list size: " << m_sinks.size();
}

void CameraManager::removeSink(VideoSinkInterface<VideoFrame> *sink)
{
    if (!sink)
        return;
    if (m_cameraSource)
        m_cameraSource->RemoveSink(sink);
    qDebug() << "Removing video source from the sinks list. Current size: " << m_sinks.size();
    m_sinks.removeAll(sink);
    qDebug() << "New sinks list size: " << m_sinks.size();
    // With two sinks, removing one leaves the camera running; removing the other closes it.
    if (m_sinks.isEmpty())
        stop();
}

// Devices are matched by name, and one that is not on the list changes nothing. A listed one
// always restarts the capture, even when it is already the current device, so listeners get
// stopped before the outcome of the new start.
void CameraManager::setDevice(const VideoDevice &device)
{
    qDebug() << "Device: " << device.name();
    bool listed = false;
    for (const VideoDevice &d : std::as_const(m_devices))
        listed = listed || d.name() == device.name();
    if (!listed) {
        qDebug() << "Couldn't set device because it's not in the list.";
        return;
    }
    m_currentDevice = device;
    // Fills in the best mode only when the caller chose none, so an explicit choice is kept.
    if (!m_currentDevice.capabilities().isEmpty() && m_currentDevice.capability().name().isEmpty())
        m_currentDevice.setCapability(bestCapability(m_currentDevice.capabilities()));
    detachSinks();
    releaseSource();
    Q_EMIT stopped();
    start();
}

} // namespace obrtc
