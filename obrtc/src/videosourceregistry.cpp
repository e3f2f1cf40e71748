// The core's registry of local video sources: one source per device id, shared by every call
// that sends the same picture.
#include <obrtc/webrtccore.h>

#include <obrtc/asyncwithtimeout.h>
#include <obrtc/capturer/capturertracksource.h>
#include <obrtc/videodevice.h>

#include <QDebug>
#include <QMutexLocker>

namespace obrtc {

// Listeners are handed to and taken from the capture modules on the caller's thread, under the
// registry's lock (so the module keeps the listener the registry names) and the module's: taking
// one away waits for a notification under way and is done on return, when its owner may free it.
// (Through the signalling thread, a release that gave up waiting for a busy thread left the
// listener with the module, and a call that went freed it while the capture went on: its next
// failure or new size told freed memory.)
bool WebRTCCore::handCaptureListener(const QString &deviceId, VideoCapturerListener *listener)
{
    TaskThread *thread = signalingThread();
    if (!thread) {
        qWarning() << "std::shared_ptr<obrtc::LocalTrack> obrtc::WebRTCCore::createTrack(const obrtc::TrackConfig&, "
                      "obrtc::VideoCapturerListener*)"
                   << "workerThread is NULL";
        return false;
    }
    QMutexLocker lock(&m_sourcesMutex);
    if (listener)
        m_captureListeners.insert(deviceId, listener);
    else
        m_captureListeners.remove(deviceId);
    if (auto source = std::dynamic_pointer_cast<CapturerTrackSource>(m_sources.value(deviceId)))
        source->setCaptureListener(listener);
    return true;
}

void WebRTCCore::releaseCaptureListener(VideoCapturerListener *listener)
{
    if (!listener)
        return;
    QMutexLocker lock(&m_sourcesMutex);
    for (auto it = m_captureListeners.begin(); it != m_captureListeners.end();) {
        if (it.value() == listener) {
            if (auto source = std::dynamic_pointer_cast<CapturerTrackSource>(m_sources.value(it.key())))
                source->setCaptureListener(nullptr);
            it = m_captureListeners.erase(it);
        } else {
            ++it;
        }
    }
}

std::shared_ptr<VideoTrackSourceInterface> WebRTCCore::getOrCreateVideoSource(const VideoDevice &device,
                                                                              SourceKind kind)
{
    if (status() != Initialized) {
        qWarning() << "Impossible to create a Video Source. WebRTCCore is not initialized. Current status"
                   << status();
        return nullptr;
    }
    QMutexLocker lock(&m_sourcesMutex);
    const QString id = device.id();
    if (m_sources.contains(id)) {
        qDebug() << "No need to create Video Source with id:" << id << "as it already exists.";
        std::shared_ptr<VideoTrackSourceInterface> existing = m_sources.value(id);
        if (kind == Desktop) {
            // The shared screen capturer runs at the rate of this presentation,
            // not at the rate of the one that made it.
            auto capturerSource = std::dynamic_pointer_cast<CapturerTrackSource>(existing);
            const int fps = device.capability().maxFps();
            if (capturerSource && fps > 0) {
                asyncWithTimeout(
                        workerThread(),
                        [capturerSource, fps]() {
                            VcmCapturer *capturer = capturerSource->capturer();
                            if (!capturer || capturer->currentCapability().maxFPS == fps)
                                return;
                            VideoCaptureCapability capability = capturer->currentCapability();
                            qDebug() << "Desktop capture rate" << capability.maxFPS << "->" << fps;
                            capability.maxFPS = fps;
                            capturer->updateCapability(capability);
                        },
                        5000);
            }
        }
        return existing;
    }
    std::shared_ptr<VideoTrackSourceInterface> source =
            asyncWithTimeout<std::shared_ptr<VideoTrackSourceInterface>>(
                    workerThread(),
                    [device, kind]() -> std::shared_ptr<VideoTrackSourceInterface> {
                        switch (kind) {
                        case Camera: return CapturerTrackSource::createCamera();
                        case Desktop: return CapturerTrackSource::createDesktop(device);
                        case Window: return CapturerTrackSource::createWindow(device);
                        case ActiveDisplay: return CapturerTrackSource::createActiveDisplay();
                        default: break;
                        }
                        return nullptr;
                    },
                    nullptr, 5000);
    if (source) {
        qDebug() << "Sources map size: " << m_sources.size() << ". Adding new source with key " << id
                 << " to map.";
        m_sources.insert(id, source);
        if (kind == Camera && !m_cameraSourceIds.contains(id))
            m_cameraSourceIds.append(id);
        qDebug() << "Current sources map size: " << m_sources.size();
    } else {
        qWarning() << "The Video Source for " << device.name() << "is NULL";
    }
    return source;
}

std::shared_ptr<VideoTrackSourceInterface> WebRTCCore::createCameraSource(const VideoDevice &device)
{
    qDebug() << "Creating a Camera Video Source with id: " << device.id() << "and name: " << device.name();
    return getOrCreateVideoSource(device, Camera);
}

std::shared_ptr<VideoTrackSourceInterface> WebRTCCore::createActiveDisplaySource(const VideoDevice &device)
{
    qDebug() << "Creating an Active Display Video Source with id: " << device.id()
             << "and name: " << device.name();
    return getOrCreateVideoSource(device, ActiveDisplay);
}

std::shared_ptr<VideoTrackSourceInterface> WebRTCCore::createForwardingSource(const VideoDevice &device)
{
    qDebug() << "Creating a Forwarding Video Source with id: " << device.id() << "and name: "
             << device.name();
    return getOrCreateVideoSource(device, ActiveDisplay);
}

// Hands the registry's references to the worker thread, where the capturers were made, to drop
// there (after stopping the capturers when `stop`); they go there also when the wait for the
// worker gives up.
static void dropOnWorker(TaskThread *worker, QList<std::shared_ptr<VideoTrackSourceInterface>> sources, bool stop)
{
    if (sources.isEmpty())
        return;
    auto held = std::make_shared<QList<std::shared_ptr<VideoTrackSourceInterface>>>(std::move(sources));
    asyncWithTimeout(
            worker,
            [held, stop] {
                const auto dropped = std::move(*held);
                for (const auto &source : dropped) {
                    auto capturer = std::dynamic_pointer_cast<CapturerTrackSource>(source);
                    if (stop && capturer)
                        capturer->stop();
                }
            },
            5000);
}

void WebRTCCore::removeSources(const QStringList &keys)
{
    QList<std::shared_ptr<VideoTrackSourceInterface>> removed;
    {
        QMutexLocker lock(&m_sourcesMutex);
        qDebug() << "Sources map size: " << m_sources.size();
        // Taken out here, under the lock: the map is never changed on another thread after the
        // wait below gave up. A capture taken out tells no listener any longer.
        for (const QString &key : keys) {
            auto source = m_sources.take(key);
            if (auto capturer = std::dynamic_pointer_cast<CapturerTrackSource>(source))
                capturer->setCaptureListener(nullptr);
            m_captureListeners.remove(key);
            if (source)
                removed << source;
        }
        qDebug() << "Current sources map size: " << m_sources.size();
    }
    // A source nobody holds stops capturing now, also while a track that sent its pictures is
    // still being torn down.
    dropOnWorker(m_workerThread.get(), std::move(removed), true);
}

bool WebRTCCore::mayCleanSources(const char *what)
{
    const int current = status();
    if (current == Initialized || current == Deinitializing)
        return true;
    qWarning() << what << "WebRTCCore is not initialized. Current status" << current;
    return false;
}

void WebRTCCore::cleanDesktopSources()
{
    if (!mayCleanSources("Impossible to clean desktop capturer."))
        return;
    qDebug() << "Removing Desktop video source";
    removeSources({QStringLiteral("DesktopId")});
}

void WebRTCCore::cleanWindowSources()
{
    if (!mayCleanSources("Impossible to clean window capturer."))
        return;
    qDebug() << "Removing VideoSources";
    removeSources({QStringLiteral("WindowId")});
}

void WebRTCCore::cleanCameraSources()
{
    if (!mayCleanSources("Impossible to clean camera capturer."))
        return;
    qDebug() << "Removing VideoSources";
    // Each camera's source is kept under its device's id.
    QStringList keys{QStringLiteral("CameraId")};
    {
        QMutexLocker lock(&m_sourcesMutex);
        for (const QString &id : qAsConst(m_cameraSourceIds))
            if (!keys.contains(id))
                keys << id;
        m_cameraSourceIds.clear();
    }
    removeSources(keys);
}

void WebRTCCore::cleanActiveDisplaySources()
{
    if (status() != Deinitializing) {
        qWarning() << "Impossible to clean active display video sources."
                   << "WebRTCCore is not being deinitialized. Current status" << status();
        return;
    }
    qDebug() << "Removing active display video sources";
    removeSources({QStringLiteral("ADScreenId"), QStringLiteral("ADCameraId")});
}

void WebRTCCore::removeVideoSource(const VideoDevice &device)
{
    if (status() != Initialized) {
        qWarning() << "Impossible to remove a video source. WebRTCCore is not initialized. Current status"
                   << status();
        return;
    }
    qDebug() << "name: " << device.name();
    std::shared_ptr<VideoTrackSourceInterface> removed;
    {
        QMutexLocker lock(&m_sourcesMutex);
        const QString id = device.id();
        if (!m_sources.contains(id)) {
            qWarning() << "No exist a VideoTrackSourceInterface for the id" << id;
            return;
        }
        qDebug() << "Removing VideoTrackSourceInterface with id" << id;
        qDebug() << "Sources map size: " << m_sources.size() << ". Removing source with key " << id
                 << " from map.";
        removed = m_sources.take(id);
        qDebug() << "Current sources map size: " << m_sources.size();
    }
    dropOnWorker(workerThread(), {removed}, false);
}

VideoCaptureModule *WebRTCCore::activeDisplaySource(const QString &id)
{
    QMutexLocker lock(&m_sourcesMutex);
    auto source = std::dynamic_pointer_cast<CapturerTrackSource>(m_sources.value(id));
    VideoCaptureModule *module = source ? source->captureModule() : nullptr;
    if (!module)
        qWarning() << "The Active Display Source for " << id << "is NULL";
    return module;
}

void WebRTCCore::setCapability(const QString &deviceId, const VideoCaptureCapability &capability)
{
    qDebug() << "device: " << deviceId;
    if (status() != Initialized) {
        qWarning() << "Impossible to set capability. WebRTCCore is not initialized. Current status"
                   << status();
        return;
    }
    TaskThread *worker = workerThread();
    if (!worker) {
        qWarning() << "Impossible to set capability. Worker thread not ready.";
        return;
    }
    QMutexLocker lock(&m_sourcesMutex);
    auto source = std::dynamic_pointer_cast<CapturerTrackSource>(m_sources.value(deviceId));
    if (!source) {
        qWarning() << "Device" << deviceId << "not found";
        return;
    }
    qDebug() << "Restarting capturer.";
    asyncWithTimeout(worker, [source, capability] { source->updateCapability(capability); }, 5000);
}

int WebRTCCore::videoSourceCount() const
{
    QMutexLocker lock(&m_sourcesMutex);
    return int(m_sources.size());
}

} // namespace obrtc
