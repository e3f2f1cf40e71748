/*
 * Runs one call by joining its peer, its data channel manager and the signalling object. What the
 * peer produces (SDP, ICE candidates, track ids) is sent out by signalling, and signalling
 * messages carrying this call's id are handed back to the peer. Track changes, hang-ups of a live
 * call and reconnects do not touch the peer directly: they are queued on the action worker and
 * released together by a timer. File transfers are agreed by signalling while their bytes travel
 * over the data channel, with m_files and m_acceptedFiles recording what is still open. A
 * signalling object has to be set before anything can be sent; until then outgoing messages are
 * dropped.
 */
#include <obrtc/call.h>

#include <obrtc/actionworker.h>
#include <obrtc/datachannelmanager.h>
#include <obrtc/gstincludes.h>
#include <obrtc/peer.h>
#include <obrtc/peerconfig.h>

#include <QDebug>

#include <obrtc/capturer/capturesourcesmanager.h>

namespace obrtc {

namespace {
// Used twice by queueAction: as the wait that collects changes into one batch, and as the time
// since the last batch after which a new track counts as coming after a quiet spell.
const int ActionDelayMs = 150;
const int StatsIntervalMs = 1000;
} // namespace

// The peer is made first because the worker is given it further down. Everything is connected here
// once, for the life of the call, except signalling, which setSignalingInterface can replace at
// any time.
Call::Call(const QUuid &callId, const QList<IceServer> &iceServers, QObject *parent)
    : QObject(parent)
    , m_callId(callId)
    , m_state(Idle)
{
    // The timers and the data channel manager have no parent, so the destructor has to delete them
    // itself.
    m_actionTimer = new QTimer();
    m_statsTimer = new QTimer();
    m_peer = new Peer(PeerConfig(), iceServers, this);
    connect(m_peer, &Peer::stateChanged, this, &Call::onPeerStateChanged);
    connect(m_peer, &Peer::sdpCreated, this, &Call::onSdpCreated);
    connect(m_peer, &Peer::iceAdded, this, &Call::onIceAdded);
    connect(m_peer, &Peer::remoteTrackAdded, this, &Call::onRemoteTrackAdded);
    connect(m_peer, &Peer::remoteTrackRemoved, this, &Call::onRemoteTrackRemoved);
    connect(m_peer, &Peer::localTrackAdded, this, &Call::onLocalTrackAdded);
    connect(m_peer, &Peer::localTrackRemoved, this, &Call::onLocalTrackRemoved);
    connect(m_peer, &Peer::localReportCompleted, this, &Call::onLocalReportCompleted);
    connect(m_peer, &Peer::remoteReportCompleted, this, &Call::onRemoteReportCompleted);
    connect(m_peer, &Peer::dataChannelAdded, this, &Call::onDataChannelAdded);
    connect(m_peer, &Peer::signalingChanged, this, &Call::signalingChanged);
    connect(m_peer, &Peer::trackError, this, &Call::trackError);
    connect(m_peer, &Peer::resolutionChanged, this, &Call::resolutionChanged);
    // A reconnect sets the call up again over a new connection.
    connect(m_peer, &Peer::callSetUpNeeded, this, &Call::callUp);

    m_dataChannelManager = new DataChannelManager();
    connect(m_dataChannelManager, &DataChannelManager::message, this, &Call::dataChannelMessage);
    connect(m_dataChannelManager, &DataChannelManager::rawData, this, &Call::dataChannelRawData);
    connect(m_dataChannelManager, &DataChannelManager::error, this, &Call::onDataChannelError);
    connect(m_dataChannelManager, &DataChannelManager::closed, this, &Call::dataChannelClosed);
    connect(m_dataChannelManager, &DataChannelManager::sendFileCompleted, this, &Call::sendFileCompleted);
    connect(m_dataChannelManager, &DataChannelManager::sendFileProgress, this, &Call::sendFileProgress);
    connect(m_dataChannelManager, &DataChannelManager::sendFileCanceled, this, &Call::onSendFileCanceled);
    connect(m_dataChannelManager, &DataChannelManager::receiveFileCompleted, this, &Call::receiveFileCompleted);
    // Progress is reported from the channel's worker; a chunk written just before a cancel can
    // report after it, and is then left out.
    connect(m_dataChannelManager, &DataChannelManager::receiveFileProgress, this,
            [this](QUuid fileId, uint sentBytes, uint totalBytes, QString fileName) {
                // The lambda runs on the call's thread because this is the context object, so the
                // manager pointer it tests is the one the destructor resets on that same thread.
                if (m_dataChannelManager && m_dataChannelManager->receiveEnded(fileId))
                    return;
                Q_EMIT receiveFileProgress(fileId, sentBytes, totalBytes, fileName);
            });
    connect(m_dataChannelManager, &DataChannelManager::receiveFileCanceled, this, &Call::onReceiveFileCanceled);
    connect(m_dataChannelManager, &DataChannelManager::fileReceived, this, &Call::onFileReceived);

    qRegisterMetaType<Call::DataChannelError>("DataChannelError");
    // Single shot, so a batch is released once; every start() in queueAction begins the wait anew.
    m_actionTimer->setSingleShot(true);
    connect(m_actionTimer, &QTimer::timeout, this, &Call::doActions);
    m_actionWorker = ActionWorker::create(true);
    m_actionWorker->setPeer(m_peer);
    // The polling runs from construction to destruction, whatever state the call is in.
    connect(m_statsTimer, &QTimer::timeout, this, &Call::getRemoteStatsTimer);
    m_statsTimer->start(StatsIntervalMs);
}

// The order matters. The worker goes first, as it holds the peer; signalling is detached next, so
// no message can come in during the teardown; the connection is closed while the peer still
// exists. Senders are disconnected before they are deleted so that nothing they emit while dying
// reaches a half-destroyed call.
Call::~Call()
{
    if (m_actionWorker) {
        m_actionWorker->clear();
        ActionWorker::destroy(m_actionWorker);
        m_actionWorker = nullptr;
    }
    // With no signalling object left, whatever the peer still produces during close() is dropped
    // with a warning instead of being sent.
    setSignalingInterface(QSharedPointer<SignalingInterface>());
    close();
    disconnect(m_dataChannelManager, nullptr, this, nullptr);
    delete m_dataChannelManager;
    m_dataChannelManager = nullptr;
    if (m_peer) {
        disconnect(m_peer, nullptr, this, nullptr);
        delete m_peer;
        m_peer = nullptr;
        // The pipeline and its encoders are gone with the peer.
        WebRTCCore::returnFreedMemory();
    }
    disconnect(m_statsTimer, nullptr, this, nullptr);
    delete m_statsTimer;
    delete m_actionTimer;
}

// Listeners hear of real changes only, so callers may set a state that is already in force. The
// new value is stored before the signal, so a slot that reads state() sees it.
void Call::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}

// Guards the slots for received messages, and acceptFile, against ids of other calls. A mismatch
// is logged and otherwise has no effect.
bool Call::isForMe(const QUuid &callId) const
{
    if (callId == m_callId)
        return true;
    qWarning() << "The message is not for me. Discarding it";
    return false;
}

// Replaces the signalling object. The old connections are cut by their stored handles before the
// new ones are made; otherwise a message would be handled twice when the same object is set again.
// A null pointer only detaches.
void Call::setSignalingInterface(QSharedPointer<SignalingInterface> signaling)
{
    for (const QMetaObject::Connection &connection : qAsConst(m_signalingConnections))
        disconnect(connection);
    m_signalingConnections.clear();
    m_signaling = signaling;
    if (!m_signaling)
        return;
    SignalingInterface *s = m_signaling.data();
    m_signalingConnections << connect(s, &SignalingInterface::iceReceived, this, &Call::onIceReceived)
                           << connect(s, &SignalingInterface::sdpReceived, this, &Call::onSdpReceived)
                           << connect(s, &SignalingInterface::hangUpReceived, this, &Call::onHangUpReceived)
                           << connect(s, &SignalingInterface::acceptCallReceived, this, &Call::onAcceptCallReceived)
                           << connect(s, &SignalingInterface::trackUuidReceived, this, &Call::onTrackUuidReceived)
                           << connect(s, &SignalingInterface::acceptFileReceived, this, &Call::onAcceptFileReceived)
                           << connect(s, &SignalingInterface::rejectFileReceived, this, &Call::onRejectFileReceived)
                           << connect(s, &SignalingInterface::cancelSendFileReceived, this,
                                      &Call::onCancelSendFileReceived)
                           << connect(s, &SignalingInterface::cancelReceiveFileReceived, this,
                                      &Call::onCancelReceiveFileReceived);
}

// Only announces the call. Nothing is set up on the peer until the other side's accept arrives in
// onAcceptCallReceived.
void Call::callUp()
{
    if (!m_signaling) {
        qWarning() << "Not SignalingInterface implementation setted.";
        return;
    }
    m_signaling->sendCallUp(m_callId);
}

void Call::acceptCall()
{
    if (!m_signaling) {
        qWarning() << "Not SignalingInterface implementation setted.";
        return;
    }
    m_signaling->sendAcceptCall(m_callId);
}

// ---- state

void Call::onPeerStateChanged()
{
    // The two enums do not match by name. A peer that is Disconnected has lost its connection,
    // which counts as Failed here, while the call's own Disconnected means that it has ended and
    // comes from the peer's Closed.
    switch (m_peer->state()) {
    case Peer::Idle:
        setState(Idle);
        break;
    case Peer::New:
        setState(Created);
        break;
    case Peer::Connecting:
        setState(Connecting);
        break;
    case Peer::Connected:
        setState(Connected);
        break;
    case Peer::Disconnected:
    case Peer::Failed:
        setState(Failed);
        break;
    case Peer::Closed:
        setState(Disconnected);
        break;
    case Peer::Completed:
        qWarning() << "We never should receive this state change";
        break;
    }
}

// The type is passed as an int because the header only forward-declares ActionWorker, so its enum
// cannot be named there. Every caller checks that the worker exists before coming here.
void Call::queueAction(int type, const TrackConfig &track, const QString &streamId)
{
    m_actionWorker->enqueue(new ActionWorker::Action(ActionWorker::ActionType(type), track, streamId));
    // A track added after a quiet spell goes out at once: at the next turn of the event loop, so
    // that the changes made together with it still share its offer. Changes that follow closely
    // on the last batch, removals, closing and reconnecting are collected until none has come for
    // the batching time, as before.
    if (m_actionTimer->isActive() && m_actionTimer->interval() == 0)
        return;
    // Only AddTrack can skip the wait, and only when no batch is pending. An invalid m_lastBatch
    // means that nothing has been sent yet, so the first track of a call goes out at once.
    const bool quiet = type == ActionWorker::AddTrack && !m_actionTimer->isActive()
                       && (!m_lastBatch.isValid() || m_lastBatch.elapsed() >= ActionDelayMs);
    // Restarting pushes the deadline back. With a batch sent at 0 ms, a track added at 100 ms is
    // not quiet and is due at 250 ms; a removal at 200 ms moves both to 350 ms. A track added at
    // 400 ms with nothing pending would get a delay of 0.
    m_actionTimer->start(quiet ? 0 : ActionDelayMs);
}

// Ends the call from this side. The remote is told first, in whatever state the call is, and only
// then is the local end shut, by the queue or directly.
void Call::hangUp()
{
    if (m_signaling)
        m_signaling->sendHangUp(m_callId);
    if (!m_peer) {
        qWarning() << "Peer connection is NULL";
        setState(Disconnected);
        return;
    }
    // A live call is closed through the queue like any other change. The state moves to
    // Disconnecting at once, so a second hangUp() queues no second close; Disconnected follows
    // when the peer reports that it is closed.
    if ((m_state == Created || m_state == Connecting || m_state == Connected) && m_actionWorker) {
        queueAction(ActionWorker::Close, TrackConfig(), QString());
        setState(Disconnecting);
        return;
    }
    qDebug() << "Not adding CLOSE action as call is not active." << m_state;
    // Failed calls have nothing worth batching and are closed directly. An Idle call has no
    // connection to shut, so it is simply marked as ended. While Disconnecting or Disconnected
    // nothing more is done.
    if (m_state == Failed || m_state == Closed)
        close();
    else if (m_state == Idle)
        setState(Disconnected);
}

// Shuts the local end without telling the remote, which is why a received hang-up can use it
// without sending one back.
void Call::close()
{
    // The channel is let go in every state, also in those below that leave the peer alone.
    if (m_dataChannelManager)
        m_dataChannelManager->SetDataChannel(nullptr);
    if (!m_peer) {
        qWarning() << "Peer connection is NULL";
        setState(Disconnected);
        return;
    }
    switch (m_state) {
    case Created:
    case Connecting:
    case Connected:
        // Set before the peer is closed: should the peer report Closed from within close(), the
        // resulting Disconnected must come after Disconnecting and not be overwritten by it.
        setState(Disconnecting);
        m_peer->close();
        break;
    case Disconnecting:
    case Disconnected:
        qDebug() << "No close peer because it is not in a call or it was closed previously. Current state:"
                 << m_state;
        break;
    case Failed:
    case Closed:
        // The connection of a failed call is still open: it is shut before the call ends.
        m_peer->close();
        // Has no effect when the peer's own report has already moved the state, so listeners get a
        // single change to Disconnected.
        setState(Disconnected);
        break;
    case Idle:
        setState(Disconnected);
        break;
    }
}

// Shows Connecting right away although the work is only queued. A Reconnect never counts as quiet,
// so it waits for the batching time unless an immediate batch is already pending, which it then
// joins.
void Call::reconnect()
{
    if (!m_peer || !m_actionWorker)
        return;
    qDebug() << "Trying to reconnect peer for call id:" << m_callId;
    setState(Connecting);
    queueAction(ActionWorker::Reconnect, TrackConfig(), QString());
}

// ---- tracks

Call::TrackAddResult Call::addTrack(const TrackConfig &track)
{
    qDebug() << "Track:" << track.id() << "type:" << int(track.type()) << "forwarding:" << track.isForwarding();
    if (!m_peer) {
        qWarning() << "Peer connection is NULL";
        return TrackAddResult::PeerConnectionNull;
    }
    if (!m_actionWorker) {
        qWarning() << "ActionWorker is NULL";
        return TrackAddResult::ActionWorkerNull;
    }
    // Checked before queueing, while the caller can still be told through the result; a screen or
    // window may have gone since it was picked.
    if (!isTrackSourceAvailable(track)) {
        qWarning() << "Track source not available for track:" << track.id();
        Q_EMIT trackError();
        return TrackAddResult::SourceUnavailable;
    }
    // The call id serves as the stream id of each local track.
    queueAction(ActionWorker::AddTrack, track, m_callId.toString());
    // Deferred means queued and not yet added. The track is confirmed later by localTrackAdded.
    return TrackAddResult::Deferred;
}

// A track that is refused does not stop the ones after it. Its result is not passed on, so a
// missing source shows up only as trackError. The accepted ones share one batch.
void Call::addTracks(const QList<TrackConfig> &tracks)
{
    for (const TrackConfig &track : tracks)
        addTrack(track);
}

// Queued without checking that the track was ever added. Adding and removing go through the same
// queue, so a removal does not bypass an addition still waiting there.
void Call::removeTrack(const TrackConfig &track)
{
    if (!m_peer) {
        qWarning() << "Peer connection is NULL";
        return;
    }
    if (!m_actionWorker) {
        qWarning() << "ActionWorker is NULL";
        return;
    }
    queueAction(ActionWorker::RemoveTrack, track, QString());
}

void Call::removeTracks(const QList<TrackConfig> &tracks)
{
    for (const TrackConfig &track : tracks)
        removeTrack(track);
}

// Screens and windows are looked up in the current capture lists by their id. Forwarded tracks and
// the other types are taken as available without a look.
bool Call::isTrackSourceAvailable(const TrackConfig &track)
{
    if (track.isForwarding())
        return true;
    if (track.type() == TrackConfig::Screen)
        return CaptureSourcesManager::screens().contains(track.screenId());
    if (track.type() == TrackConfig::Window)
        return CaptureSourcesManager::windows().contains(track.windowId());
    return true;
}

// Renderers are attached at once and not through the action queue, so they take no part in
// batching.
void Call::addRemoteVideoSink(const TrackConfig &track, VideoSinkInterface<VideoFrame> *sink)
{
    if (!m_peer) {
        qWarning() << "Peer connection is NULL";
        return;
    }
    m_peer->addRemoteVideoSink(track, sink);
}

void Call::removeRemoteVideoSink(const TrackConfig &track, VideoSinkInterface<VideoFrame> *sink)
{
    if (!m_peer) {
        qWarning() << "Peer connection is NULL";
        return;
    }
    m_peer->removeRemoteVideoSink(track, sink);
}

void Call::removeRemoteVideoSinkEverywhere(VideoSinkInterface<VideoFrame> *sink)
{
    if (m_peer && sink)
        m_peer->removeRemoteVideoSinkEverywhere(sink);
}

// For callers that know only the id. The type is Screen whatever kind of track it is, and the
// matching removal below builds the same TrackConfig.
void Call::addRemoteVideoSink(const QString &trackId, VideoSinkInterface<VideoFrame> *sink)
{
    addRemoteVideoSink(TrackConfig(TrackConfig::Screen, trackId), sink);
}

void Call::removeRemoteVideoSink(const QString &trackId, VideoSinkInterface<VideoFrame> *sink)
{
    removeRemoteVideoSink(TrackConfig(TrackConfig::Screen, trackId), sink);
}

// Goes straight to the peer, so the camera senders are quiet without waiting for a batch.
// reattachCameraTrack() has to follow once the new camera is in place.
void Call::detachCameraTrack()
{
    if (m_peer)
        m_peer->detachCameraTrack();
}

void Call::reattachCameraTrack()
{
    if (m_peer)
        m_peer->reattachCameraTrack();
}

// Refused while an offer and answer are still being exchanged. If either side is presenting, the
// call must also be Connected: with a remote screen shared, a call in Connecting gives false. With
// no presentation on either side the state does not matter.
bool Call::canChangePresenter()
{
    if (!m_peer) {
        qWarning() << "Peer connection is NULL";
        return false;
    }
    if (!m_peer->isSignalingStable())
        return false;
    if (m_peer->hasPresentationTracks(PeerConfig::Local) || m_peer->hasPresentationTracks(PeerConfig::Remote))
        return m_state == Connected;
    return true;
}

void Call::requestLocalStats()
{
    if (m_peer)
        m_peer->requestLocalStats();
}

// Runs when the batching timer fires. The clock is restarted here, at the release and not at
// queueing, because queueAction measures its quiet spell from the last batch.
void Call::doActions()
{
    m_lastBatch.start();
    if (m_actionWorker)
        m_actionWorker->wake();
}

// The answer does not come from this call but later, through the peer's remoteReportCompleted.
void Call::getRemoteStatsTimer()
{
    if (m_peer)
        m_peer->requestRemoteStats();
}

// ---- peer events

void Call::onSdpCreated(QString type, QString sdp)
{
    // Without signalling the description is lost; it is not kept for an object set later.
    if (!m_signaling) {
        qWarning() << "Not SignalingInterface implementation setted.";
        return;
    }
    m_signaling->sendSdp(m_callId, type, sdp);
}

// The peer names the mid before the line index, while sendIceCandidate takes the index first.
// onIceReceived swaps them back on the way in.
void Call::onIceAdded(QString sdp_mid, int sdp_mline_index, QString sdp)
{
    if (!m_signaling) {
        qWarning() << "Not SignalingInterface implementation setted.";
        return;
    }
    m_signaling->sendIceCandidate(m_callId, sdp_mline_index, sdp_mid, sdp);
}

// The uuid goes to the remote, which matches it to the track in onTrackUuidReceived, before local
// listeners are told. Without signalling neither happens.
void Call::onLocalTrackAdded(QString id, QString uuid, QString mediaStreamId)
{
    if (!m_signaling) {
        qWarning() << "Not SignalingInterface implementation setted.";
        return;
    }
    m_signaling->sendTrackUuid(m_callId, id, uuid, mediaStreamId);
    Q_EMIT localTrackAdded(id);
}

void Call::onLocalTrackRemoved(QString id, QString uuid)
{
    Q_UNUSED(uuid);
    Q_EMIT localTrackRemoved(id);
}

void Call::onRemoteTrackAdded(QString id, QString trackType)
{
    Q_UNUSED(trackType);
    // Asked for right away, so that figures for the new track need not wait up to a second for the
    // timer.
    m_peer->requestRemoteStats();
    Q_EMIT remoteTrackAdded(id);
}

void Call::onRemoteTrackRemoved(QString id, QString trackType)
{
    Q_UNUSED(trackType);
    Q_EMIT remoteTrackRemoved(id);
}

void Call::onLocalReportCompleted(QString descriptor, QString report)
{
    Q_EMIT localReportCompleted(descriptor, report);
}

void Call::onRemoteReportCompleted(QString descriptor, QString report)
{
    Q_EMIT remoteReportCompleted(descriptor, report);
}

void Call::onDataChannelAdded()
{
    if (!m_dataChannelManager) {
        qWarning() << "DataChannelManager is NULL";
        return;
    }
    if (!m_peer) {
        qWarning() << "Peer connection is NULL";
        return;
    }
    // The reference obtained here is given back only after the manager has been handed the
    // channel, so the channel stays alive throughout. A null channel is passed on too, which
    // clears the manager's, as close() does.
    GstWebRTCDataChannel *channel = m_peer->dataChannel();
    m_dataChannelManager->SetDataChannel(channel);
    if (channel)
        gst_object_unref(channel);
}

// The manager's error is a plain int. It is cast only when it lies between NoError and
// MeetingLimitError, so listeners never get a value outside the enum.
void Call::onDataChannelError()
{
    const int error = m_dataChannelManager ? m_dataChannelManager->lastError() : UnknownError;
    if (error >= NoError && error <= MeetingLimitError)
        Q_EMIT dataChannelError(DataChannelError(error));
}

// ---- received signalling

void Call::onIceReceived(QUuid callId, int sdpMLineIndex, QString sdpMid, QString ice)
{
    if (!isForMe(callId))
        return;
    m_peer->addIceCandidate(sdpMid, sdpMLineIndex, ice);
}

void Call::onSdpReceived(QUuid callId, QString type, QString sdp)
{
    if (!isForMe(callId))
        return;
    m_peer->setRemoteDescription(type, sdp);
}

// Uses close() and not hangUp(), which would send a hang-up back to the side that has just sent
// one.
void Call::onHangUpReceived(QUuid callId)
{
    if (!isForMe(callId))
        return;
    close();
}

// This is the calling side: the remote has agreed, so the data channel is now created on the peer.
void Call::onAcceptCallReceived(QUuid callId)
{
    if (!isForMe(callId))
        return;
    m_peer->createDataChannel();
}

void Call::onTrackUuidReceived(QUuid callId, QString id, QString uuid, QString mediaStreamId)
{
    if (!isForMe(callId))
        return;
    m_peer->setRemoteTrackUuid(id, uuid, mediaStreamId);
}

// ---- files

void Call::sendData(const QByteArray &data)
{
    if (!m_dataChannelManager) {
        qWarning() << "DataChannelManager is NULL";
        return;
    }
    m_dataChannelManager->sendRawData(data);
}

void Call::setDownloadPath(const QString &path)
{
    if (!m_dataChannelManager) {
        qWarning() << "DataChannelManager is NULL";
        return;
    }
    m_dataChannelManager->setDownloadPath(path);
}

void Call::setDownloadName(const QString &name)
{
    if (!m_dataChannelManager) {
        qWarning() << "DataChannelManager is NULL";
        return;
    }
    m_dataChannelManager->setDownloadName(name);
}

void Call::setReceivedBytes(std::shared_ptr<std::atomic<quint64>> tally)
{
    if (m_dataChannelManager)
        m_dataChannelManager->setReceivedBytes(std::move(tally));
}

// Only offers the file; its bytes start in onAcceptFileReceived. Returns a null id when there is
// no signalling, otherwise the id that was passed in.
QUuid Call::sendFile(const QUrl &fileUrl, const QUuid &fileId)
{
    if (!m_signaling) {
        qWarning() << "Not SignalingInterface implementation setted.";
        return QUuid();
    }
    // Recorded before the offer goes out, so that even an immediate accept finds the entry. The
    // same map also holds incoming files, entered by onFileReceived.
    m_files.insert(fileId, fileUrl);
    m_signaling->sendSendFile(m_callId, fileId);
    return fileId;
}

void Call::acceptFile(const QUuid &callId, const QUuid &fileId)
{
    if (!m_signaling) {
        qWarning() << "Not SignalingInterface implementation setted.";
        return;
    }
    if (!isForMe(callId))
        return;
    // Only the chunks of files accepted here are written; one there is no room for is refused.
    if (m_dataChannelManager && !m_dataChannelManager->expectFile(fileId)) {
        m_signaling->sendRejectFile(m_callId, fileId);
        return;
    }
    // Remembered until the first data arrives, so that a cancel or a failure before then still
    // finds the file and the sender is told.
    m_acceptedFiles.insert(fileId);
    m_signaling->sendAcceptFile(m_callId, fileId);
}

// A null id means every recorded file. Any other id must be recorded, or the request is ignored.
void Call::cancelSendFile(const QUuid &fileId)
{
    if (!fileId.isNull() && !m_files.contains(fileId)) {
        qWarning() << "Trying to cancel the sending for a file that we are not sending";
        return;
    }
    if (m_signaling) {
        if (fileId.isNull()) {
            for (auto it = m_files.cbegin(); it != m_files.cend(); ++it)
                m_signaling->sendCancelSendFile(m_callId, it.key());
            // Cleared after the loop, since removing entries inside it would invalidate the
            // iterator.
            m_files.clear();
        } else {
            m_signaling->sendCancelSendFile(m_callId, fileId);
            m_files.remove(fileId);
        }
    }
    // Called after the entries are gone: when the manager reports the cancel, onSendFileCanceled
    // finds nothing recorded and does not send a second message.
    if (m_dataChannelManager)
        m_dataChannelManager->cancelSendFile(fileId);
}

void Call::onSendFileCanceled(QUuid fileId)
{
    // Still recorded: neither side asked for it, the transfer failed here
    // (the channel closed, the file could not be read). The receiver learns
    // of it by signalling, which does not depend on the data channel.
    if (m_files.remove(fileId) && m_signaling)
        m_signaling->sendCancelSendFile(m_callId, fileId);
    // Emitted for every cancel, whichever side began it; only the message to the receiver depends
    // on the record.
    Q_EMIT sendFileCanceled(fileId);
}

void Call::onReceiveFileCanceled(QUuid fileId)
{
    // Ended here (refused, failed, stalled, cancelled by the user) while the sender may still
    // be sending, also before anything was written: the sender is told.
    const bool receiving = m_files.remove(fileId) > 0;
    // Both records are cleared before either result is tested. An id is in m_acceptedFiles until
    // onFileReceived moves it to m_files.
    const bool accepted = m_acceptedFiles.remove(fileId);
    if ((receiving || accepted) && m_signaling)
        m_signaling->sendCancelReceiveFile(m_callId, fileId);
    Q_EMIT receiveFileCanceled(fileId);
}

// Moves the id from the accepted files to m_files, where later cancels from either side look for
// it.
void Call::onFileReceived(QUuid fileId, QUrl fileUrl)
{
    m_acceptedFiles.remove(fileId);
    m_files.insert(fileId, fileUrl);
    Q_EMIT fileReceived(fileId, fileUrl);
}

void Call::onAcceptFileReceived(QUuid callId, QUuid fileId)
{
    if (!isForMe(callId))
        return;
    if (!m_files.contains(fileId)) {
        qWarning() << "Receive an accept message from a file that we didn't send. Discarding it";
        return;
    }
    // The offer can no longer be honoured, so it is withdrawn and the receiver does not wait for
    // data.
    if (!m_dataChannelManager) {
        qWarning() << "DataChannelManager is NULL";
        m_files.remove(fileId);
        if (m_signaling)
            m_signaling->sendCancelSendFile(m_callId, fileId);
        return;
    }
    // The entry stays in m_files while the file is being sent; onSendFileCanceled relies on it to
    // recognise a failure on this side.
    m_dataChannelManager->sendFile(fileId, m_files.value(fileId));
}

void Call::onRejectFileReceived(QUuid callId, QUuid fileId)
{
    if (!isForMe(callId))
        return;
    // remove() is both the check and the clean-up: it returns 0 for a file that was never offered
    // or has been cancelled meanwhile.
    if (!m_files.remove(fileId)) {
        qWarning() << "Receive a reject message from a file that we didn't send. Discarding it";
        return;
    }
    Q_EMIT sendFileRejected(fileId);
}

// The sender has given up. The records are removed before the manager is asked to stop, so
// onReceiveFileCanceled sends no cancel back. They are joined with | and not ||, which would skip
// the second removal whenever the first succeeded.
void Call::onCancelSendFileReceived(QUuid callId, QUuid fileId)
{
    if (!isForMe(callId))
        return;
    // Also an accepted file of which nothing has arrived yet.
    const bool recorded = (m_files.remove(fileId) > 0) | m_acceptedFiles.remove(fileId);
    if (m_dataChannelManager)
        m_dataChannelManager->cancelReceiveFile(fileId);
    if (!recorded)
        qWarning() << "Receive a cancel message from a file that we are not receiving" << fileId;
}

// The receiver no longer wants the file. Removing the entry first keeps onSendFileCanceled from
// answering with a cancel of its own.
void Call::onCancelReceiveFileReceived(QUuid callId, QUuid fileId)
{
    if (!isForMe(callId))
        return;
    if (!m_files.remove(fileId)) {
        qWarning() << "Receive a cancel message from a file that we are not sending" << fileId;
        return;
    }
    if (m_dataChannelManager)
        m_dataChannelManager->cancelSendFile(fileId);
}

} // namespace obrtc
