#include <obrtc/peer.h>

#include <obrtc/capturer/videocapturerlistenerimpl.h>
#include <obrtc/gstincludes.h>
#include <obrtc/mediacounters.h>
#include <obrtc/sdpedits.h>

#include <sys/eventfd.h>
#include <cerrno>
#include <unistd.h>

#include <algorithm>
#include <QDebug>
#include <QRegularExpression>
#include <QUuid>

namespace obrtc {

namespace {

QString errorOf(GstPromise *promise)
{
    const GstStructure *reply = gst_promise_get_reply(promise);
    if (!reply)
        return gst_promise_wait(promise) == GST_PROMISE_RESULT_REPLIED ? QString() : QStringLiteral("interrupted");
    GError *error = nullptr;
    if (gst_structure_has_field(reply, "error")) {
        gst_structure_get(reply, "error", G_TYPE_ERROR, &error, nullptr);
        const QString text = error ? QString::fromUtf8(error->message) : QStringLiteral("error");
        if (error)
            g_error_free(error);
        return text;
    }
    return {};
}

} // namespace

int Peer::translateSignalingState(int engineState)
{
    switch (engineState) {
    case GST_WEBRTC_SIGNALING_STATE_STABLE:
        return Stable;
    case GST_WEBRTC_SIGNALING_STATE_CLOSED:
        return SignalingClosed;
    case GST_WEBRTC_SIGNALING_STATE_HAVE_LOCAL_OFFER:
        return HaveLocalOffer;
    case GST_WEBRTC_SIGNALING_STATE_HAVE_REMOTE_OFFER:
        return HaveRemoteOffer;
    case GST_WEBRTC_SIGNALING_STATE_HAVE_LOCAL_PRANSWER:
        return HaveLocalPrAnswer;
    case GST_WEBRTC_SIGNALING_STATE_HAVE_REMOTE_PRANSWER:
        return HaveRemotePrAnswer;
    default:
        return Stable;
    }
}

Peer::Peer(const PeerConfig &config, const QList<IceServer> &iceServers, QObject *parent)
    : QObject(parent)
    , m_peerConfig(config)
    , m_capturerListener(new VideoCapturerListenerImpl(this))
    , m_tracks(m_peerConfig, m_capturerListener)
    , m_inboundWatch([this]() { return carriesMedia(); }, [this]() { return m_peerConfig.number(); })
    , m_setLocalDescriptionObserver(new SetLocalDescriptionObserver(this))
    , m_setRemoteDescriptionObserver(new SetRemoteDescriptionObserver(this))
{
    m_wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    m_wake = new QSocketNotifier(m_wakeFd, QSocketNotifier::Read, this);
    connect(m_wake, &QSocketNotifier::activated, this, &Peer::takeBatches);
    m_configuration.servers = iceServers;
    m_configuration.iceCandidatePoolSize = 2;
    connect(&m_inboundWatch, &InboundWatch::silent, this, [this]() { setState(Disconnected); });
    connect(&m_inboundWatch, &InboundWatch::heardAgain, this, [this]() { setState(Connected); });
    buildConnection();
    connect(m_setLocalDescriptionObserver, &SetLocalDescriptionObserver::success, this,
            &Peer::onSetLocalDescriptionSuccess);
    connect(m_setLocalDescriptionObserver, &SetLocalDescriptionObserver::failure, this,
            &Peer::onSetLocalDescriptionFailure);
    connect(m_setRemoteDescriptionObserver, &SetRemoteDescriptionObserver::success, this,
            &Peer::onSetRemoteDescriptionSuccess);
    connect(m_setRemoteDescriptionObserver, &SetRemoteDescriptionObserver::failure, this,
            &Peer::onSetRemoteDescriptionFailure);
    connect(&m_createSdpObserver, &CreateSDPObserver::success, this, &Peer::onCreateSDPSuccess);
    connect(&m_createSdpObserver, &CreateSDPObserver::failure, this, &Peer::onCreateSDPFailure);
    connect(m_capturerListener, &VideoCapturerListenerImpl::capturerError, this, &Peer::trackError);
    connect(m_capturerListener, &VideoCapturerListenerImpl::resolutionChanged, this, &Peer::resolutionChanged);
    connect(&m_tracks, &PeerTracks::localTrackAdded, this, &Peer::localTrackAdded);
    connect(&m_tracks, &PeerTracks::localTrackRemoved, this, &Peer::localTrackRemoved);
    connect(&m_tracks, &PeerTracks::remoteTrackAdded, this, &Peer::remoteTrackAdded);
    connect(&m_tracks, &PeerTracks::remoteTrackRemoved, this, &Peer::remoteTrackRemoved);
    connect(&m_tracks, &PeerTracks::localReportCompleted, this, &Peer::localReportCompleted);
    connect(&m_tracks, &PeerTracks::remoteReportCompleted, this, &Peer::remoteReportCompleted);
}

void Peer::buildConnection()
{
    m_connection.create(m_configuration, m_peerConfig.number(), this);
    m_tracks.setConnection(m_connection.pipeline(), m_connection.webrtc());
    m_inboundWatch.setConnection(m_connection.webrtc());
}

Peer::~Peer()
{
    // The shared capturers outlive this peer: they stop telling its listener.
    WebRTCCore::instance()->releaseCaptureListener(m_capturerListener);
    m_connection.halt();
    m_connection.release();
    if (m_dataChannel)
        gst_object_unref(m_dataChannel);
    delete m_wake;
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

Peer::State Peer::state() const
{
    return m_state;
}

void Peer::setState(const State &newState)
{
    qDebug() << "Old state: " << m_state << ", new state: " << newState;
    if (newState == m_state)
        return;
    m_state = newState;
    Q_EMIT stateChanged();
}

PeerConfig Peer::config() const
{
    return m_peerConfig;
}

GstWebRTCDataChannel *Peer::dataChannel() const
{
    return m_dataChannel ? GST_WEBRTC_DATA_CHANNEL(gst_object_ref(m_dataChannel)) : nullptr;
}

void Peer::createDataChannel()
{
    GstElement *webrtc = m_connection.webrtc();
    if (!webrtc) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    if (m_dataChannel) {
        qWarning() << "DataChannel already created";
        return;
    }
    GstWebRTCDataChannel *channel = nullptr;
    g_signal_emit_by_name(webrtc, "create-data-channel", "dataChannel", nullptr, &channel);
    if (!channel) {
        qWarning() << "Error creating data channel";
        close();
        return;
    }
    m_dataChannel = channel;
    // The engine asks for negotiation once; when that request found
    // nothing to offer, or its offer is still being made, the channel's
    // offer is up to us.
    if (m_awaitingCallSetUp) {
        // The set-up after a reconnect: the tracks are in place already.
        m_awaitingCallSetUp = false;
        m_negotiationNeededEnabled = true;
        qDebug() << "Creating offer.";
        createOffer();
    } else if (m_isSendingOffer || m_signalingState != Stable) {
        m_renegotiationPending = true;
    } else if (m_emptyOfferSkipped) {
        m_emptyOfferSkipped = false;
        qDebug() << "Creating offer.";
        createOffer();
    }
    Q_EMIT dataChannelAdded();
}

void Peer::onDataChannel(GstWebRTCDataChannel *channel)
{
    if (channel == m_dataChannel) {
        qWarning() << "The received DataChannel is the same as we have. Do nothing";
        return;
    }
    if (m_dataChannel)
        gst_object_unref(m_dataChannel);
    m_dataChannel = GST_WEBRTC_DATA_CHANNEL(gst_object_ref(channel));
    Q_EMIT dataChannelAdded();
}

void Peer::close()
{
    if (!m_connection.webrtc()) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    if (m_state == Closed) {
        qDebug() << "PeerConnection was closed previously. Current state:" << m_state;
        return;
    }
    m_negotiationNeededEnabled = false;
    m_renegotiationPending = false;
    m_isSendingOffer = false;
    m_pendingTrackTasks.clear();
    m_tracks.clearStatistics();
    m_peerConfig.clear();
    m_inboundWatch.stop();
    // The engine reports no closed state of its own when it stops.
    m_connection.halt();
    onSignalingChange(GST_WEBRTC_SIGNALING_STATE_CLOSED);
    onConnectionChange(GST_WEBRTC_PEER_CONNECTION_STATE_CLOSED);
}

void Peer::restartConnection()
{
    if (!m_connection.webrtc() || m_state == Closed)
        return;
    qDebug() << "Replacing the peer connection to reconnect";
    m_inboundWatch.stop();
    const QList<TrackConfig> presented = m_tracks.takeSentTracks();
    const QList<QPair<QString, QString>> lostRemote = m_tracks.takeReceivedTracks();
    // The data channel manager lets go of the old channel before it closes.
    GstWebRTCDataChannel *oldChannel = m_dataChannel;
    m_dataChannel = nullptr;
    Q_EMIT dataChannelAdded();
    for (const auto &lost : qAsConst(lostRemote))
        Q_EMIT remoteTrackRemoved(lost.first, lost.second);

    m_signalingState = Stable;
    m_isSendingOffer = false;
    m_renegotiationPending = false;
    m_emptyOfferSkipped = false;
    m_remoteVideoBitrate = 0;
    m_pendingCandidates.clear();
    m_dtlsSetup.clear();
    // No offer until the remote side has accepted the call again.
    m_negotiationNeededEnabled = false;
    m_awaitingCallSetUp = true;
    m_connection.halt();
    if (oldChannel)
        gst_object_unref(oldChannel);
    m_connection.release();

    buildConnection();
    if (!m_connection.webrtc()) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    // The presented tracks go on the new connection under new ids, announced
    // again by "track-uuid".
    for (const TrackConfig &entry : qAsConst(presented))
        addTrack(entry, QString());
    m_tracksChanged = false;
    Q_EMIT callSetUpNeeded();
}

// ---- negotiation

void Peer::onNegotiationNeeded()
{
    if (!m_negotiationNeededEnabled)
        return;
    if (m_signalingState != Stable || m_isSendingOffer) {
        m_renegotiationPending = true;
        return;
    }
    qDebug() << "Creating offer.";
    createOffer();
}

QList<const ActionWorker::Action *> Peer::withoutCancelledPairs(const QList<ActionWorker::Action *> &actions) const
{
    // A track added and removed again within one batch never reaches an offer. The engine keeps
    // every transceiver it is given, and one that was never negotiated is left out of later
    // offers while still counting for the m-line numbering and its statistics: the tracks
    // added after it are never decoded, and statistics or closing can crash the engine. So the
    // pair is dropped before it reaches the connection, unless the track was there already.
    QList<const ActionWorker::Action *> kept;
    for (const ActionWorker::Action *action : actions) {
        if (action->type == ActionWorker::RemoveTrack) {
            auto added = std::find_if(kept.rbegin(), kept.rend(), [&](const ActionWorker::Action *earlier) {
                return earlier->type == ActionWorker::AddTrack && earlier->track == action->track;
            });
            if (added != kept.rend() && m_peerConfig.findTrack(PeerConfig::Local, action->track).isNull()) {
                qDebug() << "Track" << action->track.id() << "added and removed in one batch: neither is applied";
                kept.erase(std::next(added).base());
                continue;
            }
        }
        kept << action;
    }
    return kept;
}

void Peer::processActions(const QList<ActionWorker::Action *> &actions)
{
    // On the worker's thread, which deletes its actions when this returns: the batch goes to the
    // peer's thread as copies.
    QList<ActionWorker::Action> batch;
    for (const ActionWorker::Action *action : actions)
        batch << *action;
    {
        std::lock_guard<std::mutex> lock(m_inboxMutex);
        m_inbox << batch;
    }
    const quint64 one = 1;
    if (::write(m_wakeFd, &one, sizeof one) != sizeof one)
        qWarning() << "Could not wake the peer's thread for a batch of" << batch.size() << "actions";
}

void Peer::takeBatches()
{
    quint64 count = 0;
    if (::read(m_wakeFd, &count, sizeof count) < 0 && errno != EAGAIN)
        qWarning() << "Could not read the peer's wake-up counter";
    QList<QList<ActionWorker::Action>> batches;
    {
        std::lock_guard<std::mutex> lock(m_inboxMutex);
        batches.swap(m_inbox);
    }
    for (QList<ActionWorker::Action> &batch : batches) {
        QList<ActionWorker::Action *> actions;
        for (ActionWorker::Action &action : batch)
            actions << &action;
        applyActions(withoutCancelledPairs(actions));
    }
}

void Peer::applyActions(const QList<const ActionWorker::Action *> &actions)
{
    bool changed = false;
    m_negotiationNeededEnabled = false;
    for (const ActionWorker::Action *action : actions) {
        switch (action->type) {
        case ActionWorker::AddTrack:
            changed = addTrack(action->track, action->streamId) || changed;
            break;
        case ActionWorker::RemoveTrack:
            changed = removeTrack(action->track) || changed;
            break;
        case ActionWorker::Reconnect:
            // The engine cannot restart ICE: a reconnect replaces the
            // connection and sets the call up again, after this batch.
            if (!m_connection.webrtc()) {
                qWarning() << "PeerConnection is NULL";
                break;
            }
            QMetaObject::invokeMethod(this, [this]() { restartConnection(); }, Qt::QueuedConnection);
            break;
        case ActionWorker::Close:
            close();
            return;
        }
    }
    if (changed) {
        qDebug() << "Creating offer.";
        createOffer();
    } else {
        qDebug() << "Did not create offer.";
        if (m_signalingState == Stable && !m_isSendingOffer)
            m_negotiationNeededEnabled = true;
    }
}

void Peer::createOffer()
{
    GstElement *webrtc = m_connection.webrtc();
    if (!webrtc)
        return;
    m_isSendingOffer = true;
    GstPromise *promise = gst_promise_new_with_change_func(
        [](GstPromise *promise, gpointer user) {
            auto *observer = static_cast<CreateSDPObserver *>(user);
            const QString error = errorOf(promise);
            GstWebRTCSessionDescription *offer = nullptr;
            if (error.isEmpty())
                gst_structure_get(gst_promise_get_reply(promise), "offer", GST_TYPE_WEBRTC_SESSION_DESCRIPTION, &offer,
                                  nullptr);
            gst_promise_unref(promise);
            if (offer)
                observer->onSuccess(offer);
            else
                observer->onFailure(error.isEmpty() ? QStringLiteral("no offer") : error);
        },
        &m_createSdpObserver, nullptr);
    g_signal_emit_by_name(webrtc, "create-offer", nullptr, promise);
}

void Peer::createAnswer()
{
    GstElement *webrtc = m_connection.webrtc();
    if (!webrtc)
        return;
    GstPromise *promise = gst_promise_new_with_change_func(
        [](GstPromise *promise, gpointer user) {
            auto *observer = static_cast<CreateSDPObserver *>(user);
            const QString error = errorOf(promise);
            GstWebRTCSessionDescription *answer = nullptr;
            if (error.isEmpty())
                gst_structure_get(gst_promise_get_reply(promise), "answer", GST_TYPE_WEBRTC_SESSION_DESCRIPTION,
                                  &answer, nullptr);
            gst_promise_unref(promise);
            if (answer)
                observer->onSuccess(answer);
            else
                observer->onFailure(error.isEmpty() ? QStringLiteral("no answer") : error);
        },
        &m_createSdpObserver, nullptr);
    g_signal_emit_by_name(webrtc, "create-answer", nullptr, promise);
}

void Peer::onCreateSDPSuccess(QString type, QString sdp)
{
    qDebug() << "Type: " << type;
    const QString edited = SdpEdits::setMaxBitrate(WebRTCCore::instance()->preferH264() ? SdpEdits::preferH264(sdp) : sdp,
                                                   m_remoteVideoBitrate, WebRTCCore::instance()->maxDesktopSize(),
                                                   WebRTCCore::instance()->maxScreenCaptureFps());
    applyLocal(type, edited);
}

void Peer::applyLocal(const QString &type, const QString &text)
{
    QString sdp = text;
    if (type == QLatin1String("answer")) {
        // On a re-answer the engine writes a=setup:active whatever its DTLS
        // role: keep the role of the first exchange.
        static const QRegularExpression setup(QStringLiteral("a=setup:(\\w+)"));
        const QRegularExpressionMatch match = setup.match(sdp);
        if (m_dtlsSetup.isEmpty() && match.hasMatch())
            m_dtlsSetup = match.captured(1);
        else if (!m_dtlsSetup.isEmpty())
            sdp.replace(setup, QStringLiteral("a=setup:") + m_dtlsSetup);
    }
    GstSDPMessage *message = nullptr;
    if (gst_sdp_message_new_from_text(sdp.toUtf8().constData(), &message) != GST_SDP_OK || !message) {
        qWarning() << "Error creating SDP in line" << 0 << ":" << "unparsable description";
        if (message)
            gst_sdp_message_free(message);
        return;
    }
    if (gst_sdp_message_medias_len(message) == 0) {
        // The engine asks for negotiation before anything is there to offer.
        gst_sdp_message_free(message);
        m_isSendingOffer = false;
        // The engine does not ask again until an offer has been applied.
        m_emptyOfferSkipped = true;
        // Something asked for negotiation meanwhile (the data channel): offer now.
        if (m_renegotiationPending && m_signalingState == Stable) {
            m_renegotiationPending = false;
            qDebug() << "Creating offer.";
            createOffer();
        }
        return;
    }
    GstWebRTCSDPType sdpType;
    if (type == QLatin1String("offer")) {
        if (m_signalingState != Stable && m_signalingState != HaveLocalOffer) {
            qWarning() << "Call state is" << m_signalingState << "Discarding Local Offer SDP.";
            gst_sdp_message_free(message);
            return;
        }
        sdpType = GST_WEBRTC_SDP_TYPE_OFFER;
    } else if (type == QLatin1String("answer")) {
        if (m_signalingState != HaveLocalPrAnswer && m_signalingState != HaveRemoteOffer) {
            qWarning() << "Call state is" << m_signalingState << "Discarding Local Answer SDP.";
            gst_sdp_message_free(message);
            return;
        }
        sdpType = GST_WEBRTC_SDP_TYPE_ANSWER;
    } else {
        qWarning() << "Discarding Local SDP as it's not an Offer or an Answer.";
        gst_sdp_message_free(message);
        return;
    }
    GstWebRTCSessionDescription *description = gst_webrtc_session_description_new(sdpType, message);
    GstPromise *promise = gst_promise_new_with_change_func(
        [](GstPromise *promise, gpointer user) {
            const QString error = errorOf(promise);
            gst_promise_unref(promise);
            static_cast<SetLocalDescriptionObserver *>(user)->onSetLocalDescriptionComplete(error);
        },
        m_setLocalDescriptionObserver, nullptr);
    g_signal_emit_by_name(m_connection.webrtc(), "set-local-description", description, promise);
    gst_webrtc_session_description_free(description);
}

void Peer::onSetLocalDescriptionSuccess()
{
    if (!m_connection.webrtc())
        return;
    GstWebRTCSessionDescription *description = nullptr;
    g_object_get(m_connection.webrtc(), "local-description", &description, nullptr);
    if (!description)
        return;
    gchar *text = gst_sdp_message_as_text(description->sdp);
    const QString type = QString::fromUtf8(gst_webrtc_sdp_type_to_string(description->type));
    const QString sdp = SdpEdits::announceTrackIds(QString::fromUtf8(text), m_tracks.uuidByTransceiver());
    g_free(text);
    gst_webrtc_session_description_free(description);
    Q_EMIT sdpCreated(type, sdp);
}

void Peer::onCreateSDPFailure(QString error)
{
    qWarning() << "Error creating SDP:" << error;
    if (m_connection.webrtc()) {
        qDebug() << "Closing the peer";
        close();
    }
}

void Peer::onSetLocalDescriptionFailure(QString error)
{
    qWarning() << "Error setting Local description:" << error;
    if (m_connection.webrtc()) {
        qDebug() << "Closing the peer";
        close();
    }
}

void Peer::onSetRemoteDescriptionSuccess()
{
}

void Peer::onSetRemoteDescriptionFailure(QString error)
{
    qWarning() << "Error setting Remote description:" << error;
    if (m_connection.webrtc()) {
        qDebug() << "Closing the peer";
        close();
    }
}

void Peer::setRemoteDescription(const QString &type, const QString &sdp)
{
    qDebug() << "Type: " << type;
    if (!m_connection.webrtc()) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    GstSDPMessage *message = nullptr;
    gst_sdp_message_new_from_text(sdp.toUtf8().constData(), &message);
    if (!message || gst_sdp_message_medias_len(message) == 0) {
        qWarning() << "Error creating SDP in line" << 0 << ":" << "unparsable description";
        if (message)
            gst_sdp_message_free(message);
        return;
    }
    GstWebRTCSDPType sdpType;
    if (type == QLatin1String("offer")) {
        if (m_signalingState != Stable && m_signalingState != HaveRemoteOffer) {
            qWarning() << "Call state is" << m_signalingState << "Discarding Remote Offer SDP.";
            gst_sdp_message_free(message);
            return;
        }
        const int bitrate = SdpEdits::remoteVideoBitrate(sdp);
        if (bitrate >= 0)
            m_remoteVideoBitrate = bitrate;
        sdpType = GST_WEBRTC_SDP_TYPE_OFFER;
    } else if (type == QLatin1String("answer")) {
        if (m_signalingState != HaveLocalOffer && m_signalingState != HaveRemotePrAnswer) {
            qWarning() << "Call state is" << m_signalingState << "Discarding Remote Answer SDP.";
            gst_sdp_message_free(message);
            return;
        }
        sdpType = GST_WEBRTC_SDP_TYPE_ANSWER;
    } else {
        qWarning() << "Discarding Remote SDP as it's not an Offer or an Answer.";
        gst_sdp_message_free(message);
        return;
    }
    m_tracks.applyRemoteDescription(sdp);
    {
        // The engine ignores b=AS for its own sending: it caps congestion control, which sets
        // the encoders.
        const int video = SdpEdits::remoteVideoBitrate(sdp);
        if (video > 0)
            m_tracks.setVideoBitrate(video);
    }
    GstWebRTCSessionDescription *description = gst_webrtc_session_description_new(sdpType, message);
    GstPromise *promise = gst_promise_new_with_change_func(
        [](GstPromise *promise, gpointer user) {
            const QString error = errorOf(promise);
            gst_promise_unref(promise);
            static_cast<SetRemoteDescriptionObserver *>(user)->onSetRemoteDescriptionComplete(error);
        },
        m_setRemoteDescriptionObserver, nullptr);
    g_signal_emit_by_name(m_connection.webrtc(), "set-remote-description", description, promise);
    gst_webrtc_session_description_free(description);
}

void Peer::addIceCandidate(const QString &sdpMid, int sdpMLineIndex, const QString &candidate)
{
    Q_UNUSED(sdpMid);
    if (!m_connection.webrtc())
        return;
    if (candidate.trimmed().isEmpty() && sdpMLineIndex < 0)
        return; // end of candidates
    if (m_signalingState != Stable) {
        qDebug() << "Storing ice we don't have a remote SDP";
        m_pendingCandidates << qMakePair(sdpMid, qMakePair(sdpMLineIndex, candidate));
        return;
    }
    g_signal_emit_by_name(m_connection.webrtc(), "add-ice-candidate", guint(qMax(0, sdpMLineIndex)),
                          candidate.toUtf8().constData());
}

void Peer::onSignalingChange(int engineState)
{
    const int state = translateSignalingState(engineState);
    m_signalingState = state;
    if (state == Stable) {
        handleStable();
    } else if (state == HaveRemoteOffer) {
        qDebug() << "Creating answer.";
        createAnswer();
    } else if (state == SignalingClosed) {
        m_negotiationNeededEnabled = false;
        m_renegotiationPending = false;
        m_isSendingOffer = false;
        qDebug() << "Will clear pending track tasks. Current size: " << m_pendingTrackTasks.size();
        m_pendingTrackTasks.clear();
        qDebug() << "Pending track tasks size: " << m_pendingTrackTasks.size();
    }
    Q_EMIT signalingChanged();
}

void Peer::handleStable()
{
    m_emptyOfferSkipped = false;
    m_remoteVideoBitrate = 0;
    m_tracksChanged = false;
    m_isSendingOffer = false;
    if (m_renegotiationPending) {
        qDebug() << "Creating offer.";
        m_renegotiationPending = false;
        createOffer();
        return;
    }
    if (!m_pendingTrackTasks.isEmpty()) {
        const PendingTrackTask task = m_pendingTrackTasks.takeFirst();
        qDebug() << "Processing pending task for track:" << task.track.id() << "operation:" << task.operation;
        if (task.operation != 0) {
            m_negotiationNeededEnabled = false;
            if (removeTrack(task.track)) {
                qDebug() << "Creating offer.";
                createOffer();
            } else {
                qDebug() << "Did not create offer.";
            }
        } else if (addTrack(task.track, task.streamId)) {
            qDebug() << "Creating offer for pending track:" << task.track.id();
            createOffer();
        } else {
            qWarning() << "Failed to add pending track:" << task.track.id();
        }
        return;
    }
    for (const auto &candidate : qAsConst(m_pendingCandidates)) {
        g_signal_emit_by_name(m_connection.webrtc(), "add-ice-candidate", guint(qMax(0, candidate.second.first)),
                              candidate.second.second.toUtf8().constData());
    }
    m_pendingCandidates.clear();
    m_negotiationNeededEnabled = true;
}

void Peer::onIceCandidate(unsigned mlineIndex, const QString &candidate)
{
    // The engine names the section by its index only: its mid is the one the
    // applied local description gives that section (the bundled transport's
    // candidates belong to the first section, which may be the data channel's).
    QString mid;
    GstWebRTCSessionDescription *description = nullptr;
    GstElement *webrtc = m_connection.webrtc();
    if (webrtc)
        g_object_get(webrtc, "current-local-description", &description, nullptr);
    if (!description && webrtc)
        g_object_get(webrtc, "pending-local-description", &description, nullptr);
    if (description) {
        if (mlineIndex < gst_sdp_message_medias_len(description->sdp)) {
            const GstSDPMedia *media = gst_sdp_message_get_media(description->sdp, mlineIndex);
            mid = QString::fromUtf8(gst_sdp_media_get_attribute_val(media, "mid"));
        }
        gst_webrtc_session_description_free(description);
    }
    if (mid.isEmpty())
        mid = QString::number(mlineIndex);
    Q_EMIT iceAdded(mid, int(mlineIndex), candidate);
}

void Peer::onIceGatheringChange(int state)
{
    qDebug() << "ICE gathering state" << state;
    if (state == GST_WEBRTC_ICE_GATHERING_STATE_COMPLETE)
        Q_EMIT iceAdded(QString(), -1, QString());
}

void Peer::onIceConnectionChange(int state)
{
    qDebug() << "ICE connection state" << state;
    setState(state == GST_WEBRTC_ICE_CONNECTION_STATE_NEW ? New : m_state);
}

void Peer::onConnectionChange(int state)
{
    qDebug() << "Peer connection state" << state;
    static const State map[] = {Connecting, Connecting, Connected, Disconnected, Failed, Closed};
    if (state < 0 || state > 5)
        return;
    if (map[state] == Connected) {
        m_inboundWatch.start();
        m_tracks.prepareVideo();
    } else {
        m_inboundWatch.stop();
    }
    setState(map[state]);
}

bool Peer::carriesMedia() const
{
    // Media that is still being negotiated need not flow yet.
    if (m_signalingState != Stable || m_isSendingOffer)
        return false;
    return m_tracks.carriesMedia();
}

// ---- tracks

bool Peer::addTrack(const TrackConfig &track, const QString &streamId)
{
    qDebug() << "addTrack called - id:" << track.id() << "type:" << int(track.type()) << "forwarding:"
             << track.isForwarding() << "signalingState:" << m_signalingState << "isSendingOffer:"
             << m_isSendingOffer << "stream_id:" << streamId;
    if (!m_connection.webrtc()) {
        qWarning() << "PeerConnection is NULL";
        return false;
    }
    if (m_signalingState != Stable || m_isSendingOffer) {
        qDebug() << "Track" << track.id() << "deferred to pending queue due to signaling state:" << m_signalingState
                 << "isSendingOffer:" << m_isSendingOffer;
        qDebug() << "Adding track to pending tasks. Current queue size:" << m_pendingTrackTasks.size();
        m_pendingTrackTasks << PendingTrackTask{track, streamId, 0};
        qDebug() << "New pending tasks queue size:" << m_pendingTrackTasks.size();
        return false;
    }
    if (!m_tracks.addLocal(track, streamId))
        return false;
    m_tracksChanged = true;
    return true;
}

bool Peer::removeTrack(const TrackConfig &track)
{
    qDebug() << "Peer::removeTrack called for:" << track.toString();
    if (!m_connection.webrtc()) {
        qWarning() << "PeerConnection is NULL";
        return false;
    }
    if (m_signalingState != Stable || m_isSendingOffer) {
        qDebug() << "PeerConnection is on renegotiation, adding task to pending tasks";
        qDebug() << "Adding one pending task. List size: " << m_pendingTrackTasks.size();
        m_pendingTrackTasks << PendingTrackTask{track, QString(), 1};
        qDebug() << "Current list size (pending tasks): " << m_pendingTrackTasks.size();
        return false;
    }
    if (!m_tracks.removeLocal(track))
        return false;
    m_tracksChanged = true;
    return true;
}

void Peer::setRemoteTrackUuid(const QString &id, const QString &uuid, const QString &mediaStreamId)
{
    m_tracks.setRemoteTrackUuid(id, uuid, mediaStreamId);
}

void Peer::onPadAdded(GstPad *pad)
{
    // On the streaming thread: the pad is linked at once, the rest waits for the peer's thread.
    ReceiveTracks::Media media = ReceiveTracks::link(m_connection.pipeline(), pad);
    QMetaObject::invokeMethod(
        this, [this, media]() { m_tracks.addRemoteMedia(media); }, Qt::QueuedConnection);
}

// ---- statistics, renderers, camera swap

void Peer::requestLocalStats()
{
    if (!m_connection.webrtc()) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    m_tracks.requestLocalStats(m_connection.webrtc());
}

void Peer::requestRemoteStats()
{
    if (!m_connection.webrtc()) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    m_tracks.requestRemoteStats(m_connection.webrtc());
}

void Peer::addRemoteVideoSink(const TrackConfig &track, VideoSinkInterface<VideoFrame> *sink)
{
    if (!m_connection.webrtc()) {
        qDebug() << "addSink requested for track" << track.id() << "type" << int(track.type()) << "sink" << sink;
        qWarning() << "PeerConnection is NULL";
        return;
    }
    m_tracks.addRemoteVideoSink(track, sink);
}

void Peer::removeRemoteVideoSink(const TrackConfig &track, VideoSinkInterface<VideoFrame> *sink)
{
    if (!m_connection.webrtc()) {
        qDebug() << "removeSink requested for track" << track.id() << "type" << int(track.type()) << "sink" << sink;
        qWarning() << "PeerConnection is NULL";
        return;
    }
    m_tracks.removeRemoteVideoSink(track, sink);
}

void Peer::detachCameraTrack()
{
    if (!m_connection.webrtc()) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    m_tracks.detachCamera();
}

void Peer::reattachCameraTrack()
{
    if (!m_connection.webrtc()) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    m_tracks.reattachCamera();
}

bool Peer::isSignalingStable() const
{
    return m_connection.webrtc() && m_signalingState == Stable;
}

bool Peer::hasPresentationTracks(const PeerConfig::TrackCourse &course) const
{
    if (course == PeerConfig::Local)
        return !m_tracksChanged && m_peerConfig.hasLocalPresentationTracks();
    if (course == PeerConfig::Remote)
        return m_peerConfig.hasRemotePresentationTracks();
    return !m_peerConfig.tracks(course).isEmpty();
}

} // namespace obrtc
