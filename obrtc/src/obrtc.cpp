#include <obrtc/obrtc.h>

#include <obrtc/audiomanager.h>
#include <obrtc/cameramanager.h>
#include <obrtc/gstincludes.h>
#include <obrtc/obrtcprivate.h>
#include <obrtc/webrtccore.h>

#include <QDebug>

namespace obrtc {

OBRtc *OBRtc::instance()
{
    static OBRtc rtc;
    return &rtc;
}

OBRtc::OBRtc()
    : d(new OBRtcPrivate(this))
{
    // The core is made first, so that at process exit it is destroyed after this registry
    // and the calls still listed here are released while the core is there.
    WebRTCCore::instance();
    connect(d, &OBRtcPrivate::presenterChanged, this, &OBRtc::presenterChanged);
}

OBRtc::~OBRtc() = default;

void OBRtc::init()
{
    // The engine writes no log of its own unless a developer asks for it.
    if (qEnvironmentVariableIsEmpty("GST_DEBUG")) {
        gst_debug_set_default_threshold(GST_LEVEL_NONE);
        gst_debug_set_active(FALSE);
    }
    d->init();
}

void OBRtc::shutdown()
{
    // Closing reports Disconnected, which takes each call off the list.
    const QList<QSharedPointer<Call>> calls = d->m_calls;
    for (const QSharedPointer<Call> &call : calls)
        call->close();
    d->m_calls.clear();
    d->m_released.clear();
    if (WebRTCCore::instance()->status() == WebRTCCore::Initialized)
        WebRTCCore::instance()->deinit();
    d->m_initialized = false;
}

QSharedPointer<Call> OBRtc::createCall(const QUuid &callId) { return d->createCall(callId); }

void OBRtc::removeCall(QSharedPointer<Call> call) { d->removeCall(call); }

void OBRtc::setIceServers(const IceServers &servers) { d->m_iceServers = servers; }

IceServers OBRtc::iceServers() const { return d->m_iceServers; }

void OBRtc::setMaxDesktopSize(const QSize &size) { WebRTCCore::instance()->setMaxDesktopSize(size); }

void OBRtc::setMaxScreenCaptureFps(const int &fps) { WebRTCCore::instance()->setMaxScreenCaptureFps(fps); }

bool OBRtc::setCameraDevice(const VideoDevice &device) { return d->setCameraDevice(device); }

VideoDevice OBRtc::currentCameraDevice() const
{
    return CameraManager::instance()->currentDevice();
}

QList<VideoDevice> OBRtc::cameraDevices() const
{
    return CameraManager::instance()->devices();
}

QList<QSharedPointer<Call>> OBRtc::calls() const { return d->m_calls; }

// ---- the registry

OBRtcPrivate::OBRtcPrivate(QObject *parent)
    : QObject(parent)
{
}

void OBRtcPrivate::init()
{
    if (m_initialized)
        return;
    WebRTCCore::instance()->init();
    m_initialized = WebRTCCore::instance()->status() == WebRTCCore::Initialized;
    if (!m_initialized)
        return;
    CameraManager *cameras = CameraManager::instance();
    cameras->refreshDevices();
    AudioManager::instance()->refreshDevices();
    connect(cameras, &CameraManager::started, this, &OBRtcPrivate::onCameraManagerStarted);
    connect(cameras, &CameraManager::stopped, this, &OBRtcPrivate::onCameraManagerStopped);
}

QSharedPointer<Call> OBRtcPrivate::createCall(const QUuid &callId)
{
    if (!m_initialized) {
        // Without a running core no call can work; the sessions treat a null
        // call as failure.
        qWarning() << "createCall" << "refused: the RTC layer is not initialised." << WebRTCCore::instance()->status();
        return {};
    }
    const QUuid id = callId.isNull() ? QUuid::createUuid() : callId;
    QSharedPointer<Call> call = QSharedPointer<Call>::create(id, m_iceServers.servers(), nullptr);
    Call *c = call.data();
    connect(c, &Call::stateChanged, this, &OBRtcPrivate::onCallStateChanged);
    connect(c, &Call::localTrackAdded, this, &OBRtcPrivate::onCallLocalTrackAdded);
    connect(c, &Call::localTrackRemoved, this, &OBRtcPrivate::onCallLocalTrackRemoved);
    connect(c, &Call::remoteTrackAdded, this, &OBRtcPrivate::onCallRemoteTrackAdded);
    connect(c, &Call::remoteTrackRemoved, this, &OBRtcPrivate::onCallRemoteTrackRemoved);
    connect(c, &Call::signalingChanged, this, &OBRtcPrivate::onCallSignalingChanged);
    qDebug() << "Adding call to calls list. Current size: " << m_calls.size();
    m_calls.append(call);
    qDebug() << "New calls list size: " << m_calls.size();
    return call;
}

void OBRtcPrivate::removeCall(QSharedPointer<Call> call)
{
    if (!call) {
        qWarning() << "The call is NULL";
        return;
    }
    for (const QSharedPointer<Call> &listed : qAsConst(m_calls)) {
        if (listed.data() == call.data()) {
            call->hangUp();
            return;
        }
    }
    qWarning() << "The call are not managed by us";
}

bool OBRtcPrivate::setCameraDevice(const VideoDevice &device)
{
    qDebug() << "Device: " << device.name();
    CameraManager *cameras = CameraManager::instance();
    const VideoDevice old = cameras->currentDevice();
    if (old.name() == device.name()) {
        qDebug() << "Old device is the same as new device.";
        return false;
    }
    // The calls keep their camera senders (no new negotiation): the pictures stop, the old
    // device's source goes, and each sender is fed from the new device.
    for (const QSharedPointer<Call> &call : qAsConst(m_calls)) {
        qDebug() << "Removing camera device for the call" << call->callId().toString();
        call->detachCameraTrack();
    }
    WebRTCCore::instance()->removeVideoSource(old);
    cameras->setDevice(device);
    for (const QSharedPointer<Call> &call : qAsConst(m_calls)) {
        qDebug() << "Changing camera device for the call" << call->callId().toString();
        call->reattachCameraTrack();
    }
    return true;
}

QSharedPointer<Call> OBRtcPrivate::callById(const QUuid &callId) const
{
    if (callId.isNull())
        return {};
    for (const QSharedPointer<Call> &call : m_calls) {
        if (call->callId() == callId)
            return call;
    }
    return {};
}

void OBRtcPrivate::releaseCapturers(const QUuid &callId)
{
    removeTrackUser(QStringLiteral("screen"), callId);
    removeTrackUser(QStringLiteral("camera"), callId);
}

void OBRtcPrivate::onCallStateChanged()
{
    auto *call = qobject_cast<Call *>(sender());
    if (!call) {
        qWarning() << "The object that emit the signal is null";
        return;
    }
    const QUuid id = call->callId();
    switch (call->state()) {
    case Call::Connected:
        if (m_presenterChangePending && callsReadyForPresenterChange())
            changePresenter();
        break;
    case Call::Disconnecting:
        qDebug() << "Disconnecting call with call id: " << id;
        break;
    case Call::Disconnected: {
        // The last reference may be this list's: keep the call alive until
        // this slot has finished with it.
        QList<QSharedPointer<Call>> removed;
        for (auto it = m_calls.begin(); it != m_calls.end();) {
            if ((*it)->callId() == id) {
                removed << *it;
                it = m_calls.erase(it);
            } else {
                ++it;
            }
        }
        qDebug() << "Number of calls removed" << removed.size();
        releaseCapturers(id);
        if (id == m_presenterId) {
            if (!m_presenterChangePending)
                setNextPresenter(QUuid(), nullptr);
            changePresenter();
        }
        disconnect(call, nullptr, this, nullptr);
        for (const QSharedPointer<Call> &gone : qAsConst(removed)) {
            if (gone.data() != call)
                disconnect(gone.data(), nullptr, this, nullptr);
        }
        // Released on the next turn of the event loop, after the call's own
        // signal has returned. The calls stay in a member rather than in the
        // queued event: an event dropped unrun (the loop ended first) is
        // deleted under the event queue's lock, where a call's destruction
        // that posts an event would wait forever.
        m_released += removed;
        QMetaObject::invokeMethod(this, [this]() { m_released.clear(); }, Qt::QueuedConnection);
        break;
    }
    case Call::Failed:
        // A failed call sends no picture: its capturers are released. It stays
        // listed, as its owner may still reconnect it or remove it.
        qDebug() << "Failed call with call id: " << id;
        releaseCapturers(id);
        break;
    case Call::Closed:
        // A closed call is over: its connection is shut, which reports
        // Disconnected and takes it out of the list (above).
        qDebug() << "Closed call with call id: " << id;
        releaseCapturers(id);
        call->close();
        break;
    default:
        break;
    }
}

void OBRtcPrivate::onCallSignalingChanged()
{
    if (!qobject_cast<Call *>(sender())) {
        qWarning() << "The object that emit the signal is null";
        return;
    }
    if (m_presenterChangePending && callsReadyForPresenterChange())
        changePresenter();
}

void OBRtcPrivate::addTrackUser(const QString &trackId, const QUuid &holder)
{
    if (trackId == QLatin1String("screen"))
        m_screenUsers.append(holder);
    else if (trackId == QLatin1String("camera"))
        m_cameraUsers.append(holder);
}

void OBRtcPrivate::removeTrackUser(const QString &trackId, const QUuid &holder)
{
    // A capturer that nobody holds any longer leaves the core's registry; it stops once the
    // last track that still sends its pictures is gone.
    if (trackId == QLatin1String("screen")) {
        m_screenUsers.removeAll(holder);
        if (m_screenUsers.isEmpty()) {
            WebRTCCore::instance()->cleanDesktopSources();
            WebRTCCore::instance()->cleanWindowSources();
        }
    } else if (trackId == QLatin1String("camera")) {
        m_cameraUsers.removeAll(holder);
        if (m_cameraUsers.isEmpty())
            WebRTCCore::instance()->cleanCameraSources();
    }
}

void OBRtcPrivate::onCameraManagerStarted()
{
    addTrackUser(QStringLiteral("camera"), CameraManager::instance()->id());
}

void OBRtcPrivate::onCameraManagerStopped()
{
    removeTrackUser(QStringLiteral("camera"), CameraManager::instance()->id());
}

void OBRtcPrivate::onCallLocalTrackAdded(QString id)
{
    qDebug() << "Track id: " << id;
    auto *call = qobject_cast<Call *>(sender());
    if (!call) {
        qWarning() << "The object that emit the signal is null";
        return;
    }
    addTrackUser(id, call->callId());
    if (!m_viewers.contains(call->callId()))
        qWarning() << "The call with id" << call->callId() << "is not in the list of viewers";
}

void OBRtcPrivate::onCallLocalTrackRemoved(QString id)
{
    qDebug() << "Track id: " << id;
    auto *call = qobject_cast<Call *>(sender());
    if (!call) {
        qWarning() << "The object that emit the signal is null";
        return;
    }
    removeTrackUser(id, call->callId());
    if (!m_viewers.isEmpty())
        qWarning() << "The list of viewers is not empty";
    else if (!callById(m_presenterId))
        qWarning() << "The presenter is null";
}

void OBRtcPrivate::onCallRemoteTrackAdded(QString id)
{
    qDebug() << "Track id: " << id;
    auto *call = qobject_cast<Call *>(sender());
    if (!call) {
        qWarning() << "The object that emit the signal is null";
        return;
    }
    if (call->callId() != m_presenterId)
        qWarning() << "The call that emits the signal" << call->callId() << "is not the presenter" << m_presenterId
                   << "do nothing";
}

void OBRtcPrivate::onCallRemoteTrackRemoved(QString id)
{
    qDebug() << "Track id: " << id;
    auto *call = qobject_cast<Call *>(sender());
    if (!call) {
        qWarning() << "The object that emit the signal is null";
        return;
    }
    if (call->callId() != m_presenterId && call->callId() != m_nextPresenterId)
        qWarning() << "The call that emits the signal" << call->callId() << "is neither the presenter"
                   << m_presenterId << "or the next presenter" << m_nextPresenterId << "do nothing";
}

// Nothing in the application names a presenter or adds a viewer: these keep
// the bookkeeping consistent for the one path that reaches them, the
// presenter's call going away.
bool OBRtcPrivate::callsReadyForPresenterChange() const
{
    for (const QSharedPointer<Call> &call : m_calls) {
        if (!call->canChangePresenter()) {
            qWarning() << "Call" << call->callId() << " is not ready to change presenter";
            return false;
        }
    }
    return true;
}

void OBRtcPrivate::setNextPresenter(const QUuid &callId, QObject *capturer)
{
    qDebug() << "New presenter: " << callId;
    if (callId == m_presenterId) {
        Q_EMIT presenterChanged();
        return;
    }
    m_nextPresenterId = callId;
    m_nextPresenterCapturer = capturer;
    m_presenterChangePending = true;
    const QList<QUuid> viewers = m_viewers;
    for (const QUuid &viewer : viewers)
        removeViewer(viewer);
    if (callsReadyForPresenterChange())
        changePresenter();
}

void OBRtcPrivate::changePresenter()
{
    if (!m_presenterChangePending) {
        qWarning() << "No presenter change is pending" << "do nothing";
        return;
    }
    if (m_nextPresenterId == m_presenterId) {
        qWarning() << "New presenter" << m_presenterId << "is the same as current presenter" << m_nextPresenterId
                   << "do nothing";
        m_presenterChangePending = false;
        return;
    }
    m_presenterId = m_nextPresenterId;
    m_nextPresenterId = QUuid();
    m_presenterChangePending = false;
    qDebug() << "Presenter changed.";
    Q_EMIT presenterChanged();
}

void OBRtcPrivate::removeViewer(const QUuid &callId)
{
    qDebug() << "Viewer: " << callId;
    QSharedPointer<Call> call = callById(callId);
    if (!call) {
        qWarning() << "Can't remove viewer: no call was found with id " << callId;
        return;
    }
    if (!m_viewers.contains(callId)) {
        qWarning() << "Call with id" << callId << "is not in viewers list";
        return;
    }
    qDebug() << "Removing client id" << callId << "as viewer. Current viewers list size: " << m_viewers.size();
    m_viewers.removeAll(callId);
    qDebug() << "New viewers list size: " << m_viewers.size();
    call->removeTrack(TrackConfig(TrackConfig::ScreenAD, QStringLiteral("screenAD")));
    call->removeTrack(TrackConfig(TrackConfig::CameraAD, QStringLiteral("cameraAD")));
}

} // namespace obrtc
