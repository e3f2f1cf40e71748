/*
 * Ties a participant's session to one RTC call, from call setup through tracks, files and data
 * messages to teardown. The initiating side creates the call in init(), the answering side when a
 * call-up arrives; both go through _createCall(), which configures the call and connects its
 * signals before it is started. From then on the call's state changes set the session status, and
 * state 5 drops the call so that another can be made. Remote tracks feed video sources kept by
 * track id, and incoming data messages become pen strokes or input on the shared screen. Call,
 * sources and cursor are shared by nearly all methods, so most of them first check that a call
 * exists.
 */
#include <session/webrtcsession.h>

#include <session/datachannelmessage.h>
#include <session/sourcemanager.h>
#include <session/webrtcsignaling.h>

#include <app/globals.h>
#include <app/settingsmanager.h>
#include <whiteboard/penmodel.h>
#include <whiteboard/shapemodel.h>
#include <remotecontrol/systemcursor.h>
#include <obrtc/trackconfig.h>

#include <obrtc/obrtc.h>
#include <obrtc/videosource.h>

#include <QColor>
#include <QDebug>
#include <QUrl>

namespace halcyon {

namespace {
const char *const kNoCall = "The Call doesn't exist.";
const char *const kCallNotCreated = "Call is not created.";

// Turns a remote track id into its typed configuration. An id outside the table, such as "audio",
// gives a default-constructed TrackConfig, so callers get a value in either case.
obrtc::TrackConfig trackConfigFor(const QString &id)
{
    // Built once, on the first call, and only read afterwards.
    static const QMap<QString, obrtc::TrackConfig::Type> types{
        {QStringLiteral("screen"), obrtc::TrackConfig::Screen},
        {QStringLiteral("camera"), obrtc::TrackConfig::Camera},
        {QStringLiteral("screenAD"), obrtc::TrackConfig::ScreenAD},
        {QStringLiteral("cameraAD"), obrtc::TrackConfig::CameraAD},
        {QStringLiteral("screenPreview"), obrtc::TrackConfig::ScreenPreview}};
    const auto type = types.constFind(id);
    if (type == types.constEnd())
        return obrtc::TrackConfig();
    return obrtc::TrackConfig(*type, id);
}

// Read from the settings at each use, so a change takes effect with the next input message.
bool touchbackEnabled()
{
    return SettingsManager::instance()->enableTouchback();
}

// Remote video reaches a source through the call's sinks where the call offers them.
template <class Call, class Sink>
auto attachSink(Call *call, const obrtc::TrackConfig &track, Sink *sink, int)
    -> decltype(call->addRemoteVideoSink(track, sink), void())
{
    // This overload exists only if the call type has addRemoteVideoSink for these arguments.
    // Callers pass the literal 0, an int, so it is preferred over the long overload whenever both
    // are viable.
    call->addRemoteVideoSink(track, sink);
}
// The fallback for a call type without that method: 0 converts to long, the body does nothing, and
// the callers still compile.
template <class Call, class Sink>
void attachSink(Call *, const obrtc::TrackConfig &, Sink *, long)
{
}
// Chosen in the same way as attachSink(), by whether removeRemoteVideoSink exists; the last
// argument must be the int 0 here too.
template <class Call, class Sink>
auto detachSink(Call *call, const obrtc::TrackConfig &track, Sink *sink, int)
    -> decltype(call->removeRemoteVideoSink(track, sink), void())
{
    call->removeRemoteVideoSink(track, sink);
}
template <class Call, class Sink>
void detachSink(Call *, const obrtc::TrackConfig &, Sink *, long)
{
}
} // namespace

WebRTCSession::WebRTCSession(const QJsonObject &node, QObject *parent) : Session(node, parent)
{
    qDebug() << Q_FUNC_INFO << node;
    // The base setters are named explicitly because this class's own versions return early while
    // signaling is still null, and the uid would not be stored.
    Session::setLocalUid(node.value(QStringLiteral("uid")).toString());
    // A lobby session takes its peer's uid from the node's "admin-receiver" value; for the others
    // that same text is itself the peer's uid.
    if (node.value(QStringLiteral("deviceType")).toString() == QLatin1String("lobby"))
        Session::setRemoteUid(node.value(QStringLiteral("admin-receiver")).toString());
    else
        Session::setRemoteUid(QStringLiteral("admin-receiver"));

    // Created after both uids are set, because it is given them here. It gets no parent from this
    // session; the destructor deletes it.
    signaling = new WebRTCSignaling(localUid(), remoteUid());
    // A participant's session takes part in a call only once it is set up for one (init).
    signaling->setCallEndpoint(false);
    connect(signaling, &WebRTCSignaling::mediaStreamLabel, this, &WebRTCSession::onMediaStreamLabelReceived);
    connect(signaling, &WebRTCSignaling::signalingLost, this, &WebRTCSession::onSignalingLost);
    // The bridge may be null. Then no call-up or file offer can arrive, and init() closes the
    // session.
    if (const auto bridge = signaling->obrtcSignaling()) {
        connect(bridge.data(), &obrtc::SignalingInterface::callUpReceived, this, &WebRTCSession::onCallUpReceived);
        connect(bridge.data(), &obrtc::SignalingInterface::sendFileReceived, this, &WebRTCSession::onSendFileReceived);
    }

    // Fixed at construction. If setRemoteUid() later names another peer, the two no longer match
    // and onDataChannelRawData() refuses that peer's input.
    receiverUid = remoteUid();
    cursor = systemcursor::SystemCursor::create();
    // Turning touch-back off lets go of whatever the receiver holds on this computer.
    connect(SettingsManager::instance(), &SettingsManager::enableTouchbackChanged, this, [this] {
        if (!touchbackEnabled())
            releaseTouchback();
    });

    connect(&statsTimer, &QTimer::timeout, this, &WebRTCSession::onStatsTimerTimeout);
    // Each resolution change restarts this 200 ms timer, so only the last size of a quick series
    // is applied.
    resolutionTimer.setSingleShot(true);
    resolutionTimer.setInterval(200);
    connect(&resolutionTimer, &QTimer::timeout, this, &WebRTCSession::onResolutionChangeTimeout);
}

// The order matters: signaling goes first so that no message starts work on a session being
// destroyed, then the call is let go while the sources it draws into still exist.
WebRTCSession::~WebRTCSession()
{
    if (signaling) {
        // The bridge is a separate object held by a shared pointer and may outlive the signaling
        // object, so its connections are cut on their own.
        if (const auto bridge = signaling->obrtcSignaling())
            disconnect(bridge.data(), nullptr, this, nullptr);
        disconnect(signaling, nullptr, this, nullptr);
        delete signaling;
        signaling = nullptr;
    }
    delete cursor;
    // Null from here on, so that releaseTouchback(), which _removeCall() runs next, does not touch
    // the deleted cursor.
    cursor = nullptr;
    // Must come before sources.clear(), because it walks the sources to take them off the call's
    // tracks. Without a call it only logs a warning.
    _removeCall();
    sources.clear();
    resolutionTimer.stop();
    disconnect(&resolutionTimer, nullptr, this, nullptr);
    statsTimer.stop();
}

// Keeps the session and its signaling on the same uid. Without signaling neither is changed.
void WebRTCSession::setLocalUid(const QString &uid)
{
    if (!signaling)
        return;
    Session::setLocalUid(uid);
    signaling->setLocalUid(uid);
}

// Changes the peer for the session and its signaling together, but not receiverUid, so the right
// to inject input does not move to the new peer.
void WebRTCSession::setRemoteUid(const QString &uid)
{
    if (!signaling)
        return;
    Session::setRemoteUid(uid);
    signaling->setRemoteUid(uid);
}

// ---- the call ----

bool WebRTCSession::_createCall(const QUuid &callId)
{
    // Each failure returns false, and the callers start or accept the call only on true. A call
    // already held is left untouched, so a second call-up cannot replace it.
    if (!signaling) {
        qWarning() << "Messenger doesn't exist.";
        return false;
    }
    if (call) {
        qWarning() << "Call already exists.";
        return false;
    }
    call = obrtc::OBRtc::instance()->createCall(callId);
    if (!call) {
        qWarning() << "couldn't create call!";
        return false;
    }
    // The call gets its signaling, download path and byte counter before the callers invoke
    // callUp() or acceptCall(), so it never starts without them.
    call->setSignalingInterface(signaling->obrtcSignaling());
    // The starting directory of each new call. A path given through setDownloadPath() applies to
    // the call held at that time and is not carried over to the next one.
    call->setDownloadPath(QDir(Globals::instance()->mediaDir()).absolutePath());
    // A call set up again in the meeting goes on counting the files received before.
    call->setReceivedBytes(m_receivedBytes);
    _makeCallConnections();
    return true;
}

void WebRTCSession::_makeCallConnections()
{
    if (!call) {
        qWarning() << "call is not created!!!";
        return;
    }
    // The slots and lambda below all have this session as receiver, which lets _removeCall() cut
    // them with a single disconnect.
    obrtc::Call *c = call.data();
    connect(c, &obrtc::Call::stateChanged, this, &WebRTCSession::onCallStateChanged);
    connect(c, &obrtc::Call::localTrackAdded, this, &WebRTCSession::onLocalTrackAdded);
    connect(c, &obrtc::Call::localTrackRemoved, this, &WebRTCSession::onLocalTrackRemoved);
    connect(c, &obrtc::Call::remoteTrackAdded, this, &WebRTCSession::onRemoteTrackAdded);
    connect(c, &obrtc::Call::remoteTrackRemoved, this, &WebRTCSession::onRemoteTrackRemoved);
    connect(c, &obrtc::Call::trackError, this, &WebRTCSession::trackError);
    connect(c, &obrtc::Call::localReportCompleted, this, &WebRTCSession::onLocalReportCompleted);
    connect(c, &obrtc::Call::remoteReportCompleted, this, &WebRTCSession::onRemoteReportCompleted);
    connect(c, &obrtc::Call::resolutionChanged, this, &WebRTCSession::onResolutionChanged);
    connect(c, &obrtc::Call::dataChannelRawData, this, &WebRTCSession::onDataChannelRawData);
    connect(c, &obrtc::Call::dataChannelMessage, this, &WebRTCSession::dataChannelMessage);
    connect(c, &obrtc::Call::dataChannelError, this, &WebRTCSession::dataChannelError);
    // Touch-back input comes over the data channel: nothing it pressed stays held once it closes.
    connect(c, &obrtc::Call::dataChannelClosed, this, &WebRTCSession::releaseTouchback);
    connect(c, &obrtc::Call::sendFileCompleted, this, &WebRTCSession::sendFileCompleted);
    connect(c, &obrtc::Call::sendFileCanceled, this, &WebRTCSession::sendFileCanceled);
    connect(c, &obrtc::Call::sendFileProgress, this, &WebRTCSession::sendFileProgress);
    connect(c, &obrtc::Call::sendFileRejected, this, &WebRTCSession::sendFileRejected);
    connect(c, &obrtc::Call::receiveFileCompleted, this, &WebRTCSession::receiveFileCompleted);
    connect(c, &obrtc::Call::receiveFileCanceled, this, &WebRTCSession::receiveFileCanceled);
    connect(c, &obrtc::Call::fileReceived, this, &WebRTCSession::receiveFileStarted);
    // The call's signal has a fourth argument that the session's signal lacks; the lambda drops
    // it.
    connect(c, &obrtc::Call::receiveFileProgress, this,
            [this](QUuid fileId, uint sent, uint total, QString) { Q_EMIT receiveFileProgress(fileId, sent, total); });
}

// Does nothing without a cursor, which is the case during destruction. It runs on several paths,
// and more than one of them can apply to the same ending call.
void WebRTCSession::releaseTouchback()
{
    if (cursor)
        cursor->releaseAll();
}

void WebRTCSession::_removeCall()
{
    // Input came over the call: nothing it pressed stays held once the call is gone.
    releaseTouchback();
    if (!call) {
        qWarning() << "call is not created!!!";
        return;
    }
    // The call is the RTC layer's: it may deliver pictures after this session lets it go (it is
    // still closing, or nobody ended it), and the sources go with this session. None stays on
    // any of the call's tracks; each is taken off under the lock its pictures are handed over
    // under, so that one being handed over is done first.
    for (QObject *source : qAsConst(sources)) {
        // Entries that are not video sources are skipped. The sink is taken off every track, not
        // just the one whose id it is stored under.
        if (auto *videoSource = qobject_cast<obrtc::VideoSource *>(source))
            call->removeRemoteVideoSinkEverywhere(videoSource);
    }
    // Others may still hold the call, for example through getCall(), so its signals are cut before
    // this session drops its own reference.
    disconnect(call.data(), nullptr, this, nullptr);
    call.reset();
}

// Leaves this session's reference in place. The call is dropped when state 5 reaches
// onCallStateChanged(), which needs the pointer and the connections until then.
void WebRTCSession::_endCall()
{
    if (call)
        obrtc::OBRtc::instance()->removeCall(call);
}

// Returns -1 without a call, a value outside the states 0 to 7 that onCallStateChanged() handles.
int WebRTCSession::callState() const
{
    return call ? int(call->state()) : -1;
}

// Without usable signaling the session goes straight to Closed. Otherwise both sides become call
// endpoints, but only the initiator places a call; the other returns and waits for
// onCallUpReceived().
void WebRTCSession::init()
{
    if (!signaling || !signaling->obrtcSignaling()) {
        qWarning() << "WebRTCSignaling is null or ObrtcSignaling is null. Close the session";
        setStatus(SessionClosed);
        return;
    }
    signaling->setCallEndpoint(true);
    if (!callInitiator)
        return;
    // The initiator has no call id to pass and gives a null one; the answering side passes the id
    // it received.
    if (_createCall(QUuid())) {
        call->callUp();
    }
}

void WebRTCSession::onCallUpReceived(QUuid callId)
{
    if (callId.isNull()) {
        qWarning() << "Received call id is null!!";
        return;
    }
    // With a call already in place this returns false, so the new call-up is not accepted and the
    // current call goes on.
    if (_createCall(callId)) {
        call->acceptCall();
    }
}

void WebRTCSession::onCallStateChanged()
{
    if (!call) {
        qWarning() << kNoCall;
        return;
    }
    const int state = callState();
    qDebug() << "call state:" << state << "name:" << name() << "uid:" << uid();
    // Input comes from the receiver only over a connected call.
    if (state != obrtc::Call::Connected)
        releaseTouchback();
    // Maps the call's state to the session's status. In Failed and Closed the call is kept:
    // reconnect() can still use it after a failure, and close() has a branch for a closed one.
    switch (state) {
    case 0: setStatus(SessionIdle); break;
    case 1: setStatus(SessionInitialized); break;
    case 2: setStatus(SessionConnecting); break;
    case 3: setStatus(SessionConnected); break;
    case 4: setStatus(SessionDisconnecting); break;
    case 5:
        // Dropped before the status changes, so code reacting to Disconnected already finds
        // hasCall() false and _createCall() can succeed again.
        _removeCall();
        setStatus(SessionDisconnected);
        break;
    case 6: setStatus(SessionFailed); break;
    case 7: setStatus(SessionClosed); break;
    default: break;
    }
}

// The call's messages could not reach its peer: the call cannot be negotiated any further, so it
// has failed (the connection then decides whether to set it up again or to end the meeting).
void WebRTCSession::onSignalingLost(const QString &reason)
{
    if (!call)
        return;
    qWarning().noquote() << "[WebRTC session] The call with" << remoteUid() << "failed:" << reason;
    // Only a session being set up or connected becomes Failed. One already Failed or Disconnecting
    // keeps its status, so a late loss report does not restart the failure handling.
    switch (status()) {
    case SessionInitialized:
    case SessionConnecting:
    case SessionConnected:
        setStatus(SessionFailed);
        break;
    case SessionIdle:
        // Placed and never answered: there is no call to go on with.
        close();
        break;
    default:
        // Already failed or ending.
        break;
    }
}

// Works on the call already held and creates none. After state 5 there is no call left, and this
// does nothing.
void WebRTCSession::reconnect()
{
    if (call)
        call->reconnect();
}

void WebRTCSession::close()
{
    qDebug() << "close with state:" << statusName(status());
    // Tested before the general check below, which would otherwise turn a Closed session away and
    // leave its call with the RTC layer.
    if (status() == SessionClosed && call) {
        // The call closed by itself: it is still ended through the RTC layer, which lets it go.
        detachVideoSources();
        _endCall();
        return;
    }
    if (status() == SessionDisconnected || status() == SessionDisconnecting || status() == SessionClosed) {
        qWarning() << "The session is already closed or in process of being closed.";
        return;
    }
    if (status() == SessionIdle) {
        // A call that was placed but never answered is ended too: it reports Disconnected at once.
        if (call)
            _endCall();
        // Ending the call may already have moved the status to Disconnected through
        // onCallStateChanged(); the base close is then skipped so that the session is not closed
        // twice.
        if (status() != SessionDisconnected)
            Session::close();
        return;
    }
    // Set before the call is ended, so a further close() made meanwhile stops at the check above.
    setStatus(SessionDisconnecting);
    detachVideoSources();
    // With a call, Disconnected follows from its state 5. Without one no such state will arrive,
    // so the status is set here directly.
    if (call)
        _endCall();
    else
        setStatus(SessionDisconnected);
}

// ---- tracks ----

void WebRTCSession::enableTrack(const obrtc::TrackConfig &track, const bool &enable)
{
    qDebug() << Q_FUNC_INFO << enable;
    // A request made without a call is dropped, not queued; it has to be repeated once a call
    // exists.
    if (!call) {
        qWarning() << kCallNotCreated;
        return;
    }
    if (enable)
        call->addTrack(track);
    else
        call->removeTrack(track);
}

// Hands the whole list to the call in one request instead of one per track.
void WebRTCSession::enableTrack(const QList<obrtc::TrackConfig> &tracks, const bool &enable)
{
    if (!call) {
        qWarning() << kCallNotCreated;
        return;
    }
    if (enable)
        call->addTracks(tracks);
    else
        call->removeTracks(tracks);
}

void WebRTCSession::enableScreenTrack(const bool &enable, int screenId)
{
    qDebug() << Q_FUNC_INFO << enable << screenId;
    obrtc::TrackConfig config(obrtc::TrackConfig::Screen, QStringLiteral("screen"));
    config.setScreenId(screenId);
    enableTrack(config, enable);
    // Disabling gives -1 whatever screenId is passed, and -1 makes onDataChannelRawData() drop
    // input. Going from screen 0 to screen 1 gives 1, which differs from 0, so held keys and
    // buttons are released before the new id is stored.
    const int shared = enable ? screenId : -1;
    // Input placed on the screen no longer shared stops there.
    if (shared != sharedScreenId)
        releaseTouchback();
    sharedScreenId = shared;
}

// Uses the track id "screen" just as enableScreenTrack() does; the type and the window id tell
// them apart. sharedScreenId is not set here, so sharing only a window leaves it at -1 and
// touch-back input is refused.
void WebRTCSession::enableWindowTrack(const bool &enable, int windowId)
{
    qDebug() << Q_FUNC_INFO << enable << windowId;
    obrtc::TrackConfig config(obrtc::TrackConfig::Window, QStringLiteral("screen"));
    config.setWindowId(windowId);
    enableTrack(config, enable);
}

// The id and type pair matches the table in trackConfigFor(), as it does for the two presenter
// tracks below; change both places together.
void WebRTCSession::enableCameraTrack(const bool &enable)
{
    qDebug() << Q_FUNC_INFO << enable;
    enableTrack(obrtc::TrackConfig(obrtc::TrackConfig::Camera, QStringLiteral("camera")), enable);
}

void WebRTCSession::enableScreenPresenterTrack(const bool &enable)
{
    qDebug() << Q_FUNC_INFO << enable;
    enableTrack(obrtc::TrackConfig(obrtc::TrackConfig::ScreenAD, QStringLiteral("screenAD")), enable);
}

void WebRTCSession::enableCameraPresenterTrack(const bool &enable)
{
    qDebug() << Q_FUNC_INFO << enable;
    enableTrack(obrtc::TrackConfig(obrtc::TrackConfig::CameraAD, QStringLiteral("cameraAD")), enable);
}

void WebRTCSession::enableAudioTrack(const bool &enable)
{
    qDebug() << Q_FUNC_INFO << enable;
    enableTrack(obrtc::TrackConfig(obrtc::TrackConfig::Audio, QStringLiteral("audio")), enable);
}

void WebRTCSession::enableAudioLoopBackTrack(const bool &enable)
{
    qDebug() << Q_FUNC_INFO << enable;
    enableTrack(obrtc::TrackConfig(obrtc::TrackConfig::AudioLoopback, QStringLiteral("audioloopback")), enable);
}

void WebRTCSession::makingPresenter()
{
    Session::makingPresenter();
    if (!call)
        qDebug() << kNoCall;
}

// Output is on only if it is asked for, a source manager is still alive and that manager shares
// audio. Asking for true without a manager therefore gives false.
void WebRTCSession::setOutputEnabled(const bool &enabled)
{
    Session::setOutputEnabled(enabled && sourceManager && sourceManager->shareAudio());
}

// Takes the first device with this exact name; an unknown name leaves the current camera in use.
// The choice is made on the shared OBRtc instance, not on this session's call.
void WebRTCSession::setCameraDevice(const QString &name)
{
    const auto cameras = obrtc::OBRtc::instance()->cameraDevices();
    for (const auto &camera : cameras) {
        if (camera.name() == name) {
            obrtc::OBRtc::instance()->setCameraDevice(camera);
            return;
        }
    }
}

void WebRTCSession::onLocalTrackAdded(QString id) { Q_EMIT localTrackAdded(id); }
void WebRTCSession::onLocalTrackRemoved(QString) {}
void WebRTCSession::onLocalReportCompleted(QString descriptor, QString report)
{
    Q_EMIT localReportCompleted(descriptor, report);
}
void WebRTCSession::onRemoteReportCompleted(QString, QString) {}

// Emits a change signal only when the flag really changes; ids other than the two named here are
// ignored.
void WebRTCSession::setPreviewFlag(const QString &id, bool ready)
{
    if (id == QLatin1String("screenAD") && m_hasScreenADReady != ready) {
        m_hasScreenADReady = ready;
        Q_EMIT hasScreenADReadyChanged();
    } else if (id == QLatin1String("screenPreview") && m_hasScreenPreviewReady != ready) {
        m_hasScreenPreviewReady = ready;
        Q_EMIT hasScreenPreviewReadyChanged();
    }
}

void WebRTCSession::onRemoteTrackAdded(QString id)
{
    if (!call) {
        qWarning() << kNoCall;
        return;
    }
    const obrtc::TrackConfig config = trackConfigFor(id);
    setPreviewFlag(id, true);
    // A source outlives its track: removal leaves it in the map, so a track returning under the
    // same id uses the same object, and pointers handed out earlier stay valid.
    auto *source = qobject_cast<obrtc::VideoSource *>(sources.value(id));
    if (!source) {
        source = new obrtc::VideoSource(this);
        sources.insert(id, source);
    }
    attachSink(call.data(), config, source, 0);
    // Emitted last, when the source is in the map and attached, so a listener can look it up at
    // once.
    Q_EMIT sourceAdded(id);
}

void WebRTCSession::onRemoteTrackRemoved(QString id)
{
    if (!call) {
        qWarning() << kNoCall;
        return;
    }
    if (!sources.contains(id)) {
        qWarning() << Q_FUNC_INFO << id << "not exists";
        return;
    }
    const obrtc::TrackConfig config = trackConfigFor(id);
    setPreviewFlag(id, false);
    QObject *source = sources.value(id);
    // Called by name through the meta-object, so it does not depend on the stored object being a
    // VideoSource. The source itself is neither deleted nor taken out of the map.
    QMetaObject::invokeMethod(source, "flush");
    if (auto *videoSource = qobject_cast<obrtc::VideoSource *>(source))
        detachSink(call.data(), config, videoSource, 0);
    Q_EMIT sourceRemoved(id);
}

QObject *WebRTCSession::getSource(const QString &label)
{
    if (label.isEmpty()) {
        qWarning() << "Cannot get source with empty label";
        return nullptr;
    }
    if (sources.isEmpty()) {
        qWarning() << "Any source in the session";
        return nullptr;
    }
    return Session::getSource(label);
}

// Ignores labels sent by other participants and stream names other than the three listed.
void WebRTCSession::onMediaStreamLabelReceived(QJsonObject message)
{
    if (message.value(QStringLiteral("from")).toString() != uid())
        return;
    qDebug() << message;
    const QString stream = message.value(QStringLiteral("stream")).toString();
    const QString label = message.value(QStringLiteral("label")).toString();
    if (stream == QLatin1String("screenLabel") || stream == QLatin1String("cameraLabel")
        || stream == QLatin1String("audioLabel"))
        setStreamLabel(stream, label);
}

// ---- files ----

void WebRTCSession::sendFileEvent(QUrl filePath, QString fileId)
{
    if (!call) {
        qWarning() << kCallNotCreated;
        return;
    }
    // A fileId that is not a valid UUID string becomes a null QUuid.
    call->sendFile(filePath, QUuid(fileId));
}

void WebRTCSession::cancelSendFile(QUuid fileId)
{
    if (!call) {
        qWarning() << kCallNotCreated;
        return;
    }
    call->cancelSendFile(fileId);
}

void WebRTCSession::onSendFileReceived(QUuid callId, QUuid fileId)
{
    if (!call) {
        qWarning() << kNoCall;
        return;
    }
    call->acceptFile(callId, fileId);
}

void WebRTCSession::setDownloadPath(const QUrl &path)
{
    if (!call) {
        qWarning() << kNoCall;
        return;
    }
    call->setDownloadPath(path.isLocalFile() ? path.toLocalFile() : path.toString());
}

void WebRTCSession::setDownloadName(const QString &fileName)
{
    qDebug() << "Download name" << fileName;
    if (!call) {
        qWarning() << kNoCall;
        return;
    }
    call->setDownloadName(fileName);
}

// ---- statistics and resolution ----

void WebRTCSession::setStats(bool on)
{
    // Requests a report every 1000 ms. Switching on again restarts the interval, and statsChanged
    // is emitted even when the value stays the same.
    m_stats = on;
    if (on)
        statsTimer.start(1000);
    else
        statsTimer.stop();
    Q_EMIT statsChanged();
}

void WebRTCSession::onStatsTimerTimeout()
{
    // Ticks without a call are skipped while the timer keeps running, so reports resume with the
    // next call. The result comes back later through localReportCompleted.
    if (call)
        call->requestLocalStats();
}

void WebRTCSession::onResolutionChanged(QSize size)
{
    // Only the newest size is kept. Changes at 0, 100 and 150 ms lead to one setSize() at about
    // 350 ms, with the third size.
    pendingResolution = size;
    resolutionTimer.start();
}

void WebRTCSession::onResolutionChangeTimeout()
{
    setSize(pendingResolution);
}

// ---- data channel ----

void WebRTCSession::sendData(const QByteArray &data, const char *function)
{
    // The function argument is only the caller's name for the warning. Data sent without a call is
    // dropped.
    if (!call) {
        qWarning() << function << kNoCall;
        return;
    }
    call->sendData(data);
}

// Coordinates are sent as given; the side that injects them hands its own sizes to the cursor
// along with the event.
void WebRTCSession::sendMouseEvent(bool accepted, int button, int buttons, int modifiers, bool wasHeld, int x, int y)
{
    DataChannelMouseEvent event;
    event.accepted = accepted;
    event.button = button;
    event.buttons = buttons;
    event.modifiers = modifiers;
    event.wasHeld = wasHeld;
    event.x = x;
    event.y = y;
    sendData(DataChannelMessage::mouse(event), Q_FUNC_INFO);
}

void WebRTCSession::sendWheelEvent(bool accepted, QPoint angleDelta, int buttons, int modifiers, QPoint pixelDelta,
                                   int x, int y)
{
    DataChannelWheelEvent event;
    event.accepted = accepted;
    event.angleDelta = angleDelta;
    event.buttons = buttons;
    event.modifiers = modifiers;
    event.pixelDelta = pixelDelta;
    event.x = x;
    event.y = y;
    sendData(DataChannelMessage::wheel(event), Q_FUNC_INFO);
}

void WebRTCSession::sendKeyboard(const QString &key, int eventType, uint modifiers, bool isUnicode)
{
    // Sends one message per UTF-16 unit: "ab" gives two, and a character beyond 0xFFFF, such as
    // U+1F600, also gives two, 0xD83D and 0xDE00. An empty string sends nothing.
    for (const QChar unit : key) {
        DataChannelKeyboardEvent event;
        event.eventType = eventType;
        event.key = unit.unicode();
        event.modifiers = modifiers;
        event.isUnicode = isUnicode;
        sendData(DataChannelMessage::keyboard(event), Q_FUNC_INFO);
    }
}

void WebRTCSession::sendKeyboardPressEvent(QString key, uint modifiers, bool isUnicode)
{
    sendKeyboard(key, KeyboardPress, modifiers, isUnicode);
}

void WebRTCSession::sendKeyboardReleaseEvent(QString key, uint modifiers, bool isUnicode)
{
    sendKeyboard(key, KeyboardRelease, modifiers, isUnicode);
}

void WebRTCSession::sendKeyboardTextEvent(QString key)
{
    // Each unit is pressed and released before the next, so "ab" sends press a, release a, press
    // b, release b. Passing the whole string to the press helper would send both presses first.
    for (const QChar unit : key) {
        sendKeyboard(QString(unit), KeyboardPress, 0, true);
        sendKeyboard(QString(unit), KeyboardRelease, 0, true);
    }
}

void WebRTCSession::sendQtKeyboardPressEvent(Qt::Key key, uint modifiers)
{
    // The key's numeric value goes out whole, with isUnicode false to mark it as a key code rather
    // than a character. Qt::Key_Return is 0x01000004, which would not fit in the 16-bit units
    // sendKeyboard() sends.
    DataChannelKeyboardEvent event{KeyboardPress, quint32(key), modifiers, false};
    sendData(DataChannelMessage::keyboard(event), Q_FUNC_INFO);
}

void WebRTCSession::sendQtKeyboardReleaseEvent(Qt::Key key, uint modifiers)
{
    DataChannelKeyboardEvent event{KeyboardRelease, quint32(key), modifiers, false};
    sendData(DataChannelMessage::keyboard(event), Q_FUNC_INFO);
}

void WebRTCSession::notifyShapeAdded(const whiteboard::ShapeModel *shape, double, double)
{
    if (status() != SessionConnected) {
        qWarning() << "Session" << name() << "is not in the Connected state, current state:" << statusName(status());
        return;
    }
    // Only pen models are sent. The check for points also protects first() and last() below, which
    // need a non-empty list.
    const auto *pen = qobject_cast<const whiteboard::PenModel *>(shape);
    if (!pen || pen->points().isEmpty())
        return;
    PenStroke stroke;
    stroke.shapeType = pen->type();
    // The casts cut fractions toward zero: (10.9, -0.5) is sent as (10, 0). The line width is cut
    // in the same way, 2.7 to 2.
    for (const QPointF &point : pen->points())
        stroke.points.append(QPoint(int(point.x()), int(point.y())));
    stroke.first = stroke.points.first();
    stroke.last = stroke.points.last();
    stroke.lineColor = pen->lineColor().rgba();
    stroke.lineWidth = int(pen->lineWidth());
    stroke.brushColor = pen->brushColor().rgba();
    sendData(DataChannelMessage::penStroke(stroke), Q_FUNC_INFO);
}

void WebRTCSession::onRemoteControlPacket(remotecontrol::RemoteControlPacket packetData)
{
    // Returns quietly, where sendData() would log a warning for each packet arriving without a
    // call.
    if (!call)
        return;
    sendData(DataChannelMessage::remoteControl(packetData), Q_FUNC_INFO);
}

void WebRTCSession::_treatCreateShapeEvent(const PenStroke &stroke)
{
    // Other shape types are ignored before anything is allocated.
    if (stroke.shapeType != whiteboard::VellumTypes::Pen && stroke.shapeType != whiteboard::VellumTypes::Eraser)
        return;
    auto *model = new whiteboard::PenModel();
    model->setType(stroke.shapeType);
    // Keeps the alpha part of the packed value, which the QColor constructor taking a QRgb would
    // ignore. Line and brush both get this colour.
    const QColor color = QColor::fromRgba(stroke.lineColor);
    model->setLineColor(color);
    model->setLineWidth(stroke.lineWidth);
    model->setBrushColor(color);
    model->setCurrentState(whiteboard::VellumTypes::Drawed);
    const QPointF position(stroke.first);
    model->setPosition(position);
    // The offset runs from the first point to the last: (10, 20) and (40, 25) give (30, 5).
    model->setPointsOffset(QPointF(stroke.last) - position);
    model->reservePoints(int(stroke.points.size()));
    for (const QPoint &point : stroke.points)
        model->addPoint(QPointF(point));
    // Comes after the loop, when the model has all its points.
    model->fitFrame();
    // A stroke is kept only when something takes it (the presenter's whiteboard); one that no
    // one takes (no presenter, no whiteboard attached) goes now rather than leaking.
    model->setParent(this);
    // A receiver takes the stroke by giving it another parent while the signal is being emitted; a
    // queued receiver would come too late. The guarded pointer covers one that deletes the model
    // instead.
    const QPointer<whiteboard::PenModel> handed(model);
    Q_EMIT shapeReceived(model);
    if (handed && handed->parent() == this)
        delete handed.data();
}

// Decodes one binary message and acts on it by kind. In the switch, break means that the bytes
// could not be decoded and leads to the malformed warning at the end, while return means handled
// or refused. A direct call, where sender() is null, passes the sender test, but the uid must
// still match.
void WebRTCSession::onDataChannelRawData(QByteArray data)
{
    if (data.isEmpty()) {
        qWarning() << "Error casting to DataChannelMessage or DataChannelMessage is NULL.";
        return;
    }
    const int kind = DataChannelMessage::kind(data);
    // Input is taken only from the receiver, on this session's own call.
    const bool fromReceiver = remoteUid() == receiverUid
            && (!sender() || sender() == static_cast<QObject *>(call.data()));
    switch (kind) {
    case DataChannelMessage::Mouse:
    case DataChannelMessage::Wheel: {
        DataChannelMouseEvent mouse;
        DataChannelWheelEvent wheel;
        const bool valid = kind == DataChannelMessage::Mouse ? DataChannelMessage::readMouse(data, &mouse)
                                                              : DataChannelMessage::readWheel(data, &wheel);
        // Decoding is checked before permission, so malformed input is logged even while
        // touch-back is off.
        if (!valid)
            break;
        // Input needs a shared screen, the setting switched on and the receiver as its source. If
        // one is missing it is dropped without a log line, since such events can come in large
        // numbers.
        if (sharedScreenId == -1 || !touchbackEnabled() || !fromReceiver)
            return;
        if (!cursor) {
            qWarning() << "SystemCursor is not created.";
            return;
        }
        // Both sizes stay at -1 by -1 until setScaledSize() and setScreenSize() are called.
        if (kind == DataChannelMessage::Mouse)
            cursor->mouseEvent(mouse, scaledSize, screenSize, sharedScreenId);
        else
            cursor->wheelEvent(wheel, scaledSize, screenSize, sharedScreenId);
        return;
    }
    case DataChannelMessage::PenStrokeKind: {
        PenStroke stroke;
        if (!DataChannelMessage::readPenStroke(data, &stroke))
            break;
        // Strokes are drawings, not input to this computer, so the touch-back conditions do not
        // apply to them.
        _treatCreateShapeEvent(stroke);
        return;
    }
    case DataChannelMessage::Keyboard: {
        DataChannelKeyboardEvent key;
        if (!DataChannelMessage::readKeyboard(data, &key))
            break;
        if (sharedScreenId == -1 || !touchbackEnabled() || !fromReceiver)
            return;
        if (!cursor) {
            qWarning() << "SystemCursor is not created.";
            return;
        }
        // An event type that is neither press nor release is ignored.
        if (key.eventType == KeyboardPress)
            cursor->keyPress(key.key, key.modifiers, key.isUnicode);
        else if (key.eventType == KeyboardRelease)
            cursor->keyRelease(key.key, key.modifiers, key.isUnicode);
        return;
    }
    case DataChannelMessage::Touch: {
        DataChannelTouchEvent touch;
        if (!DataChannelMessage::readTouch(data, &touch))
            break;
        if (sharedScreenId == -1 || !touchbackEnabled() || !fromReceiver)
            return;
        // Touch needs this feature flag on top of the three conditions that mouse and keyboard
        // input have.
        if (!isFeatureEnabled(QStringLiteral("TOUCHBACK_MULTITOUCH"))) {
            qDebug() << "Feature flag to handle touch events is disabled";
            return;
        }
        if (!cursor) {
            qWarning() << "SystemCursor is not created.";
            return;
        }
        // Unlike the mouse and wheel, touch is given the session's size(), which
        // onResolutionChangeTimeout() updates, not scaledSize and screenSize.
        cursor->touchEvent(touch, size(), sharedScreenId);
        return;
    }
    default:
        // An unknown kind is logged and dropped; the call and the session status are not affected.
        qWarning() << "[Data channel] Unknown message kind" << kind << "of" << data.size() << "bytes dropped";
        return;
    }
    qWarning() << "[Data channel] Malformed message of kind" << kind << "and" << data.size() << "bytes dropped";
}

} // namespace halcyon
