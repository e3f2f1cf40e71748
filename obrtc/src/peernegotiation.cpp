#include <obrtc/peernegotiation.h>

#include <obrtc/gstincludes.h>
#include <obrtc/peer.h>
#include <obrtc/peerpipeline.h>
#include <obrtc/peerthread.h>
#include <obrtc/peertracks.h>
#include <obrtc/receivetracks.h>
#include <obrtc/codecfactory.h>
#include <obrtc/sdpedits.h>
#include <obrtc/sendtracks.h>
#include <obrtc/webrtccore.h>

#include <algorithm>
#include <utility>
#include <QDebug>
#include <QRegularExpression>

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

const QRegularExpression &dtlsSetupLine()
{
    static const QRegularExpression setup(QStringLiteral("a=setup:(\\w+)"));
    return setup;
}

// The formats of a remote offer's section that we can take, in the order we prefer them, as the
// engine's RTP caps (payload numbers and format parameters as offered).
GstCaps *receivableCaps(const GstSDPMedia *media)
{
    QStringList names;
    if (g_strcmp0(gst_sdp_media_get_media(media), "audio") == 0) {
        names << QStringLiteral("OPUS");
    } else {
        const QList<VideoFormat> formats = WebRTCCore::instance()->codecFactory()->videoDecoderFactory()->supportedFormats();
        for (const VideoFormat &format : formats) {
            if (!names.contains(format.name.toUpper()))
                names << format.name.toUpper();
        }
        if (WebRTCCore::instance()->preferH264() && names.removeAll(QStringLiteral("H264")) > 0)
            names.prepend(QStringLiteral("H264"));
    }
    GstCaps *result = gst_caps_new_empty();
    for (const QString &name : qAsConst(names)) {
        for (guint i = 0; i < gst_sdp_media_formats_len(media); ++i) {
            const int payload = QString::fromUtf8(gst_sdp_media_get_format(media, i)).toInt();
            GstCaps *caps = gst_sdp_media_get_caps_from_media(media, payload);
            if (!caps)
                continue;
            GstStructure *structure = gst_caps_get_structure(caps, 0);
            gst_structure_set_name(structure, "application/x-rtp");
            if (QString::fromUtf8(gst_structure_get_string(structure, "encoding-name")).toUpper() == name)
                gst_caps_append(result, caps);
            else
                gst_caps_unref(caps);
        }
    }
    return result;
}


// The direction JSEP answers an offered one with, for a transceiver of the given direction.
QString answeredDirection(const QString &offered, GstWebRTCRTPTransceiverDirection own)
{
    const bool sends = own == GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_SENDRECV
        || own == GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_SENDONLY;
    const bool receives = own == GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_SENDRECV
        || own == GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_RECVONLY;
    const bool remoteSends = offered.isEmpty() || offered == QLatin1String("sendrecv") || offered == QLatin1String("sendonly");
    const bool remoteReceives = offered.isEmpty() || offered == QLatin1String("sendrecv") || offered == QLatin1String("recvonly");
    const bool send = sends && remoteReceives;
    const bool receive = receives && remoteSends;
    if (send && receive)
        return QStringLiteral("sendrecv");
    if (send)
        return QStringLiteral("sendonly");
    if (receive)
        return QStringLiteral("recvonly");
    return QStringLiteral("inactive");
}

// The negotiated direction of a section as its two descriptions give it, from our side.
GstWebRTCRTPTransceiverDirection negotiatedDirection(const QString &local, const QString &remote)
{
    const auto sends = [](const QString &d) { return d.isEmpty() || d == QLatin1String("sendrecv") || d == QLatin1String("sendonly"); };
    const auto receives = [](const QString &d) { return d.isEmpty() || d == QLatin1String("sendrecv") || d == QLatin1String("recvonly"); };
    const bool send = sends(local) && receives(remote);
    const bool receive = receives(local) && sends(remote);
    if (send && receive)
        return GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_SENDRECV;
    if (send)
        return GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_SENDONLY;
    if (receive)
        return GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_RECVONLY;
    return GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_INACTIVE;
}

// A transceiver without formats of its own that is to receive gets those of the section that we
// can decode: the engine would take them from its pads for our next offer, where the receive
// bin's take any payload number, and the offer would fail ("Could not reuse transceiver").
void preferReceivable(GstWebRTCRTPTransceiver *transceiver, const GstSDPMedia *media)
{
    GstCaps *preferences = nullptr;
    g_object_get(transceiver, "codec-preferences", &preferences, nullptr);
    if (preferences) {
        gst_caps_unref(preferences);
        return;
    }
    GstCaps *caps = receivableCaps(media);
    if (!gst_caps_is_empty(caps))
        g_object_set(transceiver, "codec-preferences", caps, nullptr);
    gst_caps_unref(caps);
}

// The engine's transceiver as its library lays it out (1.20 and later; not installed as a header).
struct EngineTransceiver
{
    GstObject parent;
    guint mline;
    gchar *mid;
    gboolean stopped;
    GstWebRTCRTPSender *sender;
    GstWebRTCRTPReceiver *receiver;
    GstWebRTCRTPTransceiverDirection direction;
    GstWebRTCRTPTransceiverDirection current_direction;
};

// The engine's transceiver, through the layout above once every field read through it agrees with
// the transceiver's properties (its "current-direction" property gives the wanted direction in
// 1.22, so the negotiated one is read from the field); null otherwise.
EngineTransceiver *engineTransceiver(GstWebRTCRTPTransceiver *transceiver)
{
    guint mline = 0;
    gchar *mid = nullptr;
    GstWebRTCRTPSender *sender = nullptr;
    GstWebRTCRTPReceiver *receiver = nullptr;
    GstWebRTCRTPTransceiverDirection direction = GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_NONE;
    g_object_get(transceiver, "mlineindex", &mline, "mid", &mid, "sender", &sender, "receiver", &receiver, "direction",
                 &direction, nullptr);
    auto *fields = reinterpret_cast<EngineTransceiver *>(transceiver);
    const bool same = fields->mline == mline && g_strcmp0(fields->mid, mid) == 0 && fields->sender == sender
        && fields->receiver == receiver && fields->direction == direction
        && fields->current_direction <= GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_SENDRECV;
    g_free(mid);
    if (sender)
        gst_object_unref(sender);
    if (receiver)
        gst_object_unref(receiver);
    return same ? fields : nullptr;
}

QString currentText(GstElement *webrtc, const char *property, GstWebRTCSDPType *type = nullptr)
{
    GstWebRTCSessionDescription *description = nullptr;
    g_object_get(webrtc, property, &description, nullptr);
    if (!description)
        return {};
    gchar *text = gst_sdp_message_as_text(description->sdp);
    const QString result = QString::fromUtf8(text);
    if (type)
        *type = description->type;
    g_free(text);
    gst_webrtc_session_description_free(description);
    return result;
}

} // namespace

PeerNegotiation::PeerNegotiation(PeerPipeline &connection, PeerTracks &tracks, PeerConfig &config, QObject *parent)
    : QObject(parent)
    , m_connection(connection)
    , m_tracks(tracks)
    , m_config(config)
    , m_setLocalDescriptionObserver(new SetLocalDescriptionObserver(this))
    , m_setRemoteDescriptionObserver(new SetRemoteDescriptionObserver(this))
{
    connect(m_setLocalDescriptionObserver, &SetLocalDescriptionObserver::success, this,
            &PeerNegotiation::onSetLocalDescriptionSuccess);
    connect(m_setLocalDescriptionObserver, &SetLocalDescriptionObserver::failure, this,
            &PeerNegotiation::onSetLocalDescriptionFailure);
    connect(m_setRemoteDescriptionObserver, &SetRemoteDescriptionObserver::success, this,
            &PeerNegotiation::onSetRemoteDescriptionSuccess);
    connect(m_setRemoteDescriptionObserver, &SetRemoteDescriptionObserver::failure, this,
            &PeerNegotiation::onSetRemoteDescriptionFailure);
    connect(&m_createSdpObserver, &CreateSDPObserver::success, this, &PeerNegotiation::onCreateSDPSuccess);
    connect(&m_createSdpObserver, &CreateSDPObserver::failure, this, &PeerNegotiation::onCreateSDPFailure);
}

bool PeerNegotiation::settled() const
{
    return m_signalingState == Peer::Stable && !m_isSendingOffer && !m_remoteOfferInProgress;
}

void PeerNegotiation::dataChannelCreated()
{
    // The engine asks for negotiation once; when that request found
    // nothing to offer, or its offer is still being made, the channel's
    // offer is up to us.
    if (m_awaitingCallSetUp) {
        // The set-up after a reconnect: the tracks are in place already.
        m_awaitingCallSetUp = false;
        m_negotiationNeededEnabled = true;
        qDebug() << "Creating offer.";
        createOffer();
    } else if (!settled()) {
        m_renegotiationPending = true;
    } else if (m_emptyOfferSkipped) {
        m_emptyOfferSkipped = false;
        qDebug() << "Creating offer.";
        createOffer();
    }
}

void PeerNegotiation::stop()
{
    m_negotiationNeededEnabled = false;
    m_renegotiationPending = false;
    m_isSendingOffer = false;
    m_remoteOfferInProgress = false;
    m_remoteAnswerInProgress = false;
    m_offerAfterAnswer.clear();
    m_offerDuringOurs.clear();
    m_pendingTrackTasks.clear();
}

void PeerNegotiation::restart()
{
    m_signalingState = Peer::Stable;
    m_remoteOfferInProgress = false;
    m_remoteAnswerInProgress = false;
    m_offerAfterAnswer.clear();
    m_offerDuringOurs.clear();
    m_isSendingOffer = false;
    m_renegotiationPending = false;
    m_emptyOfferSkipped = false;
    m_remoteVideoBitrate = 0;
    m_pendingCandidates.clear();
    m_dtlsSetup.clear();
    m_remoteExtensions.clear();
    // No offer until the remote side has accepted the call again.
    m_negotiationNeededEnabled = false;
    m_awaitingCallSetUp = true;
}

void PeerNegotiation::carryTracks(const QList<TrackConfig> &presented)
{
    // The presented tracks go on the new connection under new ids, announced
    // again by "track-uuid".
    for (const TrackConfig &entry : presented)
        addTrack(entry, QString());
    m_tracksChanged = false;
}

void PeerNegotiation::onNegotiationNeeded()
{
    if (!m_negotiationNeededEnabled)
        return;
    if (answerStillHolds()) {
        qDebug() << "The answer we gave still holds: no offer";
        return;
    }
    if (!settled()) {
        m_renegotiationPending = true;
        return;
    }
    qDebug() << "Creating offer.";
    createOffer();
}

QList<const ActionWorker::Action *>
PeerNegotiation::withoutCancelledPairs(const QList<ActionWorker::Action *> &actions) const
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
            if (added != kept.rend() && m_config.findTrack(PeerConfig::Local, action->track).isNull()) {
                qDebug() << "Track" << action->track.id() << "added and removed in one batch: neither is applied";
                kept.erase(std::next(added).base());
                continue;
            }
        }
        kept << action;
    }
    return kept;
}

void PeerNegotiation::processActions(const QList<ActionWorker::Action *> &actions)
{
    // On the worker's thread, which deletes its actions when this returns: the batch goes to the
    // peer's thread as copies.
    QList<ActionWorker::Action> batch;
    for (const ActionWorker::Action *action : actions)
        batch << *action;
    onPeerThread(this, [this, batch]() mutable { takeBatch(batch); });
}

void PeerNegotiation::takeBatch(QList<ActionWorker::Action> &batch)
{
    QList<ActionWorker::Action *> actions;
    for (ActionWorker::Action &action : batch)
        actions << &action;
    applyActions(withoutCancelledPairs(actions));
}

void PeerNegotiation::applyActions(const QList<const ActionWorker::Action *> &actions)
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
            Q_EMIT reconnectRequested();
            break;
        case ActionWorker::Close:
            Q_EMIT closeRequested();
            return;
        }
    }
    if (changed) {
        qDebug() << "Creating offer.";
        createOffer();
    } else {
        qDebug() << "Did not create offer.";
        if (settled())
            m_negotiationNeededEnabled = true;
    }
}

bool PeerNegotiation::applyDeferred()
{
    if (m_pendingTrackTasks.isEmpty())
        return false;
    qDebug() << "Applying" << m_pendingTrackTasks.size() << "deferred track changes";
    QList<ActionWorker::Action> deferred = std::exchange(m_pendingTrackTasks, {});
    QList<ActionWorker::Action *> actions;
    for (ActionWorker::Action &action : deferred)
        actions << &action;
    m_negotiationNeededEnabled = false;
    bool changed = false;
    for (const ActionWorker::Action *action : withoutCancelledPairs(actions)) {
        if (action->type == ActionWorker::AddTrack)
            changed = addTrack(action->track, action->streamId) || changed;
        else if (action->type == ActionWorker::RemoveTrack)
            changed = removeTrack(action->track) || changed;
    }
    return changed;
}

void PeerNegotiation::keepReceivingWhatTheRemoteSends()
{
    // A track of ours that stopped leaves its section inactive; but where the remote sends on
    // that section (it took it up for a track of its own), the section keeps receiving.
    GstElement *webrtc = m_connection.webrtc();
    const QString remote = currentText(webrtc, "current-remote-description");
    const QList<ReceiveTracks::Section> theirs = ReceiveTracks::sectionsOf(remote);
    GstSDPMessage *message = nullptr;
    if (theirs.isEmpty() || gst_sdp_message_new_from_text(remote.toUtf8().constData(), &message) != GST_SDP_OK || !message)
        return;
    GArray *transceivers = nullptr;
    g_signal_emit_by_name(webrtc, "get-transceivers", &transceivers);
    for (guint j = 0; transceivers && j < transceivers->len; ++j) {
        GstWebRTCRTPTransceiver *transceiver = g_array_index(transceivers, GstWebRTCRTPTransceiver *, j);
        guint index = G_MAXUINT;
        GstWebRTCRTPTransceiverDirection direction = GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_NONE;
        g_object_get(transceiver, "mlineindex", &index, "direction", &direction, nullptr);
        if (index >= guint(theirs.size()) || index >= gst_sdp_message_medias_len(message)
            || direction != GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_INACTIVE || !theirs.at(int(index)).sending())
            continue;
        qDebug() << "Section" << theirs.at(int(index)).mid << "keeps receiving the remote's track";
        g_object_set(transceiver, "direction", GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_RECVONLY, nullptr);
        preferReceivable(transceiver, gst_sdp_message_get_media(message, index));
    }
    if (transceivers)
        g_array_unref(transceivers);
    gst_sdp_message_free(message);
}

void PeerNegotiation::createOffer()
{
    GstElement *webrtc = m_connection.webrtc();
    if (!webrtc)
        return;
    keepReceivingWhatTheRemoteSends();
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

void PeerNegotiation::createAnswer()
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

void PeerNegotiation::onCreateSDPSuccess(QString type, QString sdp)
{
    qDebug() << "Type: " << type;
    const QString edited = SdpEdits::setMaxBitrate(WebRTCCore::instance()->preferH264() ? SdpEdits::preferH264(sdp) : sdp,
                                                   m_remoteVideoBitrate, WebRTCCore::instance()->maxDesktopSize(),
                                                   WebRTCCore::instance()->maxScreenCaptureFps());
    applyLocal(type, edited);
}

void PeerNegotiation::noteRemoteDtlsRole(const QString &sdp)
{
    // The first answer to our offer fixes the roles: the remote took one, we have the other.
    if (!m_dtlsSetup.isEmpty())
        return;
    const QRegularExpressionMatch match = dtlsSetupLine().match(sdp);
    if (!match.hasMatch())
        return;
    if (match.captured(1) == QLatin1String("active"))
        m_dtlsSetup = QStringLiteral("passive");
    else if (match.captured(1) == QLatin1String("passive"))
        m_dtlsSetup = QStringLiteral("active");
}

void PeerNegotiation::applyLocal(const QString &type, const QString &text)
{
    QString sdp = text;
    if (type == QLatin1String("answer")) {
        // In an answer the engine writes a=setup:active whatever its DTLS role: the role of the
        // first exchange is kept for good (the transport is not set up again).
        const QRegularExpressionMatch match = dtlsSetupLine().match(sdp);
        if (m_dtlsSetup.isEmpty() && match.hasMatch())
            m_dtlsSetup = match.captured(1);
        else if (!m_dtlsSetup.isEmpty())
            sdp.replace(dtlsSetupLine(), QStringLiteral("a=setup:") + m_dtlsSetup);
    } else if (type == QLatin1String("offer") && !m_dtlsSetup.isEmpty()) {
        // In an offer the engine writes, for a section the remote offered first, the role it
        // would take when answering again (active), whatever the role of the transport. An offer
        // leaves the role to the answer (actpass), which keeps the one of the first exchange.
        sdp.replace(dtlsSetupLine(), QStringLiteral("a=setup:actpass"));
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
        // Ours gives way after all to the remote's offer that came meanwhile.
        if (!m_offerDuringOurs.isEmpty()) {
            setRemoteDescription(QStringLiteral("offer"), std::exchange(m_offerDuringOurs, QString()));
            return;
        }
        // Something asked for negotiation meanwhile (the data channel): offer now.
        if (m_renegotiationPending && m_signalingState == Peer::Stable) {
            m_renegotiationPending = false;
            qDebug() << "Creating offer.";
            createOffer();
        }
        return;
    }
    GstWebRTCSDPType sdpType;
    if (type == QLatin1String("offer")) {
        if (m_signalingState != Peer::Stable && m_signalingState != Peer::HaveLocalOffer) {
            qWarning() << "Call state is" << m_signalingState << "Discarding Local Offer SDP.";
            gst_sdp_message_free(message);
            // What it carried is offered again once the exchange under way has ended.
            m_renegotiationPending = true;
            return;
        }
        if (!m_offerDuringOurs.isEmpty()) {
            qWarning() << "An offer of ours is being made: Discarding Remote Offer SDP.";
            m_offerDuringOurs.clear();
        }
        sdpType = GST_WEBRTC_SDP_TYPE_OFFER;
    } else if (type == QLatin1String("answer")) {
        if (m_signalingState != Peer::HaveLocalPrAnswer && m_signalingState != Peer::HaveRemoteOffer) {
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
    if (sdpType == GST_WEBRTC_SDP_TYPE_ANSWER)
        allowDirectionChanges(sdp, m_remoteOffer);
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

void PeerNegotiation::onSetLocalDescriptionSuccess()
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

void PeerNegotiation::onCreateSDPFailure(QString error)
{
    qWarning() << "Error creating SDP:" << error;
    if (m_connection.webrtc()) {
        qDebug() << "Closing the peer";
        Q_EMIT closeRequested();
    }
}

void PeerNegotiation::onSetLocalDescriptionFailure(QString error)
{
    qWarning() << "Error setting Local description:" << error;
    if (m_connection.webrtc()) {
        qDebug() << "Closing the peer";
        Q_EMIT closeRequested();
    }
}

void PeerNegotiation::onSetRemoteDescriptionSuccess()
{
}

void PeerNegotiation::onSetRemoteDescriptionFailure(QString error)
{
    m_remoteOfferInProgress = false;
    m_remoteAnswerInProgress = false;
    m_offerAfterAnswer.clear();
    m_offerDuringOurs.clear();
    qWarning() << "Error setting Remote description:" << error;
    if (m_connection.webrtc()) {
        qDebug() << "Closing the peer";
        Q_EMIT closeRequested();
    }
}

void PeerNegotiation::noteRemoteExtensions(const QString &sdp)
{
    static const QRegularExpression extmap(QStringLiteral("^a=extmap:(\\d+)(?:/\\w+)? (\\S+)"),
                                           QRegularExpression::MultilineOption);
    QRegularExpressionMatchIterator it = extmap.globalMatch(QString(sdp).remove(QLatin1Char('\r')));
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        m_remoteExtensions.insert(match.captured(2), match.captured(1).toInt());
    }
}

int PeerNegotiation::transportCcExtensionId() const
{
    // Header extension ids are shared by every section of a bundle: the one the remote gave the
    // transport-wide sequence numbers, else one it has given nothing (a remote may still hold the
    // ids of an offer of its own that it took back for ours).
    static const QString uri = QStringLiteral("http://www.ietf.org/id/draft-holmer-rmcat-transport-wide-cc-extensions-01");
    if (m_remoteExtensions.contains(uri))
        return m_remoteExtensions.value(uri);
    const QList<int> taken = m_remoteExtensions.values();
    if (!taken.contains(SendTracks::DefaultTransportCcId))
        return SendTracks::DefaultTransportCcId;
    for (int id = 1; id <= 14; ++id) {
        if (!taken.contains(id))
            return id;
    }
    return SendTracks::DefaultTransportCcId;
}

void PeerNegotiation::setRemoteDescription(const QString &type, const QString &sdp)
{
    qDebug() << "Type: " << type;
    if (!m_connection.webrtc()) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    // Also from an offer that is not taken: the remote may keep its ids.
    noteRemoteExtensions(sdp);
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
        if (m_remoteAnswerInProgress) {
            // The remote answered our offer and offered again right after: its offer waits until
            // the answer has been applied.
            m_offerAfterAnswer = sdp;
            gst_sdp_message_free(message);
            return;
        }
        if (m_signalingState != Peer::Stable && m_signalingState != Peer::HaveRemoteOffer) {
            qWarning() << "Call state is" << m_signalingState << "Discarding Remote Offer SDP.";
            gst_sdp_message_free(message);
            return;
        }
        if (m_isSendingOffer) {
            // Both ends offer at once. This end gives way to nobody: the remote one takes our
            // offer in place of its own and offers again after it. Ours may still come out
            // empty, though (nothing to offer yet): the remote's waits until we know.
            m_offerDuringOurs = sdp;
            gst_sdp_message_free(message);
            return;
        }
        m_remoteOfferInProgress = true;
        m_remoteOffer = sdp;
        const int bitrate = SdpEdits::remoteVideoBitrate(sdp);
        if (bitrate >= 0)
            m_remoteVideoBitrate = bitrate;
        sdpType = GST_WEBRTC_SDP_TYPE_OFFER;
    } else if (type == QLatin1String("answer")) {
        if (m_signalingState != Peer::HaveLocalOffer && m_signalingState != Peer::HaveRemotePrAnswer) {
            qWarning() << "Call state is" << m_signalingState << "Discarding Remote Answer SDP.";
            gst_sdp_message_free(message);
            return;
        }
        sdpType = GST_WEBRTC_SDP_TYPE_ANSWER;
        m_remoteAnswerInProgress = true;
        noteRemoteDtlsRole(sdp);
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
    if (sdpType == GST_WEBRTC_SDP_TYPE_ANSWER)
        allowDirectionChanges(currentText(m_connection.webrtc(), "pending-local-description"), sdp);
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

void PeerNegotiation::addIceCandidate(const QString &sdpMid, int sdpMLineIndex, const QString &candidate)
{
    Q_UNUSED(sdpMid);
    if (!m_connection.webrtc())
        return;
    if (candidate.trimmed().isEmpty() && sdpMLineIndex < 0)
        return; // end of candidates
    if (m_signalingState != Peer::Stable) {
        qDebug() << "Storing ice we don't have a remote SDP";
        m_pendingCandidates << qMakePair(sdpMid, qMakePair(sdpMLineIndex, candidate));
        return;
    }
    g_signal_emit_by_name(m_connection.webrtc(), "add-ice-candidate", guint(qMax(0, sdpMLineIndex)),
                          candidate.toUtf8().constData());
}

void PeerNegotiation::onSignalingChange(int engineState)
{
    const int state = Peer::translateSignalingState(engineState);
    m_signalingState = state;
    if (state == Peer::Stable) {
        handleStable();
    } else if (state == Peer::HaveRemoteOffer) {
        receiveWhatTheRemoteSends();
        qDebug() << "Creating answer.";
        createAnswer();
    } else if (state == Peer::SignalingClosed) {
        m_negotiationNeededEnabled = false;
        m_renegotiationPending = false;
        m_isSendingOffer = false;
        m_remoteAnswerInProgress = false;
        m_offerAfterAnswer.clear();
        m_offerDuringOurs.clear();
        qDebug() << "Will clear pending track tasks. Current size: " << m_pendingTrackTasks.size();
        m_pendingTrackTasks.clear();
        qDebug() << "Pending track tasks size: " << m_pendingTrackTasks.size();
    }
    Q_EMIT signalingChanged();
}

void PeerNegotiation::receiveWhatTheRemoteSends()
{
    GstElement *webrtc = m_connection.webrtc();
    if (!webrtc || m_remoteOffer.isEmpty())
        return;
    GstSDPMessage *message = nullptr;
    if (gst_sdp_message_new_from_text(m_remoteOffer.toUtf8().constData(), &message) != GST_SDP_OK || !message)
        return;
    GArray *transceivers = nullptr;
    g_signal_emit_by_name(webrtc, "get-transceivers", &transceivers);
    const QList<ReceiveTracks::Section> sections = ReceiveTracks::sectionsOf(m_remoteOffer);
    for (guint i = 0; transceivers && i < gst_sdp_message_medias_len(message) && int(i) < sections.size(); ++i) {
        const GstSDPMedia *media = gst_sdp_message_get_media(message, i);
        const ReceiveTracks::Section &section = sections.at(int(i));
        const char *kind = gst_sdp_media_get_media(media);
        if (g_strcmp0(kind, "audio") != 0 && g_strcmp0(kind, "video") != 0)
            continue;
        // The section's transceiver, by its place.
        GstWebRTCRTPTransceiver *transceiver = nullptr;
        for (guint j = 0; j < transceivers->len && !transceiver; ++j) {
            GstWebRTCRTPTransceiver *candidate = g_array_index(transceivers, GstWebRTCRTPTransceiver *, j);
            guint index = G_MAXUINT;
            g_object_get(candidate, "mlineindex", &index, nullptr);
            if (index == i)
                transceiver = candidate;
        }
        if (!transceiver) {
            // A section the remote added. The engine would make a transceiver of its own for it
            // when it answers, without formats: the answer would take every format offered, and
            // every later offer of ours would fail on that transceiver ("Could not reuse
            // transceiver"). It gets one here that receives what we can decode, and the answer
            // takes it up.
            GstCaps *caps = receivableCaps(media);
            if (gst_caps_is_empty(caps)) {
                gst_caps_unref(caps);
                continue;
            }
            const GstWebRTCRTPTransceiverDirection direction = section.sending()
                ? GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_RECVONLY
                : GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_INACTIVE;
            GstWebRTCRTPTransceiver *added = nullptr;
            g_signal_emit_by_name(webrtc, "add-transceiver", direction, caps, &added);
            qDebug() << "Receiving the remote's new section" << section.mid << "in" << gst_caps_get_size(caps)
                     << "formats" << (added ? "" : "failed");
            gst_caps_unref(caps);
            if (added)
                gst_object_unref(added);
            continue;
        }
        // A section the remote sends on is received here, also one whose own track we stopped
        // (the remote may take such a section up for a track of its own).
        GstWebRTCRTPTransceiverDirection direction = GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_NONE;
        g_object_get(transceiver, "direction", &direction, nullptr);
        if (section.sending() && direction == GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_INACTIVE)
            g_object_set(transceiver, "direction", GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_RECVONLY, nullptr);
        else if (section.sending() && direction == GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_SENDONLY)
            g_object_set(transceiver, "direction", GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_SENDRECV, nullptr);
        else
            continue;
        preferReceivable(transceiver, media);
    }
    if (transceivers)
        g_array_unref(transceivers);
    gst_sdp_message_free(message);
}


void PeerNegotiation::allowDirectionChanges(const QString &local, const QString &remote)
{
    // The engine of GStreamer 1.22 refuses an answer that changes the direction a section was
    // negotiated with, unless to inactive ("transceiver direction changes are not implemented"):
    // a remote that takes up one of our sections to send its own track (as libwebrtc does with a
    // transceiver that never sent), or stops sending on it, would end the call. Such a section's
    // transceiver forgets its negotiated direction first, and the engine sets it up as a new one.
    GstElement *webrtc = m_connection.webrtc();
    if (!webrtc)
        return;
    const QList<ReceiveTracks::Section> ours = ReceiveTracks::sectionsOf(local);
    const QList<ReceiveTracks::Section> theirs = ReceiveTracks::sectionsOf(remote);
    GArray *transceivers = nullptr;
    g_signal_emit_by_name(webrtc, "get-transceivers", &transceivers);
    for (guint j = 0; transceivers && j < transceivers->len; ++j) {
        GstWebRTCRTPTransceiver *transceiver = g_array_index(transceivers, GstWebRTCRTPTransceiver *, j);
        guint index = G_MAXUINT;
        g_object_get(transceiver, "mlineindex", &index, nullptr);
        if (index >= guint(ours.size()) || index >= guint(theirs.size()))
            continue;
        const ReceiveTracks::Section &own = ours.at(int(index));
        const ReceiveTracks::Section &other = theirs.at(int(index));
        const GstWebRTCRTPTransceiverDirection next = own.port == 0 || other.port == 0
            ? GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_INACTIVE
            : negotiatedDirection(own.direction, other.direction);
        EngineTransceiver *fields = engineTransceiver(transceiver);
        if (!fields) {
            qWarning() << "Section" << own.mid << "may change its direction, which this engine cannot do";
            continue;
        }
        const GstWebRTCRTPTransceiverDirection current = fields->current_direction;
        if (current == GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_NONE || next == current
            || next == GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_INACTIVE)
            continue;
        qDebug() << "Section" << own.mid << "changes its direction from" << int(current) << "to" << int(next);
        GST_OBJECT_LOCK(transceiver);
        fields->current_direction = GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_NONE;
        GST_OBJECT_UNLOCK(transceiver);
    }
    if (transceivers)
        g_array_unref(transceivers);
}

bool PeerNegotiation::answerStillHolds() const
{
    // After we answered, the engine asks for negotiation whenever a transceiver's direction
    // differs from the answered one, also where the answer is what the offer allowed (our
    // screen's send-and-receive transceiver that the remote only receives on): two such engines
    // would offer to each other for ever. The standard's test is made here instead: every
    // transceiver answered as the offer and its direction give, and none left out.
    GstElement *webrtc = m_connection.webrtc();
    if (!webrtc)
        return false;
    GstWebRTCSDPType type = GST_WEBRTC_SDP_TYPE_OFFER;
    const QString local = currentText(webrtc, "current-local-description", &type);
    if (local.isEmpty() || type != GST_WEBRTC_SDP_TYPE_ANSWER)
        return false;
    const QList<ReceiveTracks::Section> answered = ReceiveTracks::sectionsOf(local);
    const QList<ReceiveTracks::Section> offered = ReceiveTracks::sectionsOf(currentText(webrtc, "current-remote-description"));
    if (answered.size() != offered.size())
        return false;
    GArray *transceivers = nullptr;
    g_signal_emit_by_name(webrtc, "get-transceivers", &transceivers);
    bool holds = transceivers != nullptr;
    for (guint j = 0; holds && j < transceivers->len; ++j) {
        GstWebRTCRTPTransceiver *transceiver = g_array_index(transceivers, GstWebRTCRTPTransceiver *, j);
        guint index = G_MAXUINT;
        GstWebRTCRTPTransceiverDirection direction = GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_NONE;
        g_object_get(transceiver, "mlineindex", &index, "direction", &direction, nullptr);
        if (index >= guint(answered.size())) {
            holds = false; // a transceiver no description holds yet
            break;
        }
        const QString given = answered.at(int(index)).direction.isEmpty() ? QStringLiteral("sendrecv")
                                                                          : answered.at(int(index)).direction;
        holds = given == answeredDirection(offered.at(int(index)).direction, direction);
    }
    if (transceivers)
        g_array_unref(transceivers);
    return holds;
}

void PeerNegotiation::handleStable()
{
    m_remoteOfferInProgress = false;
    m_emptyOfferSkipped = false;
    m_remoteVideoBitrate = 0;
    m_tracksChanged = false;
    m_isSendingOffer = false;
    m_remoteAnswerInProgress = false;
    if (!m_offerAfterAnswer.isEmpty()) {
        // The remote's offer that came with its answer; ours, if any, follow it.
        setRemoteDescription(QStringLiteral("offer"), std::exchange(m_offerAfterAnswer, QString()));
        return;
    }
    // What was asked for during the exchange goes out in one offer, as a batch does.
    const bool renegotiate = std::exchange(m_renegotiationPending, false);
    if (applyDeferred() || renegotiate) {
        qDebug() << "Creating offer.";
        createOffer();
        return;
    }
    for (const auto &candidate : qAsConst(m_pendingCandidates)) {
        g_signal_emit_by_name(m_connection.webrtc(), "add-ice-candidate", guint(qMax(0, candidate.second.first)),
                              candidate.second.second.toUtf8().constData());
    }
    m_pendingCandidates.clear();
    m_negotiationNeededEnabled = true;
}

void PeerNegotiation::onIceCandidate(unsigned mlineIndex, const QString &candidate)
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

void PeerNegotiation::onIceGatheringChange(int state)
{
    qDebug() << "ICE gathering state" << state;
    if (state == GST_WEBRTC_ICE_GATHERING_STATE_COMPLETE)
        Q_EMIT iceAdded(QString(), -1, QString());
}

bool PeerNegotiation::addTrack(const TrackConfig &track, const QString &streamId)
{
    qDebug() << "addTrack called - id:" << track.id() << "type:" << int(track.type()) << "forwarding:"
             << track.isForwarding() << "signalingState:" << m_signalingState << "isSendingOffer:"
             << m_isSendingOffer << "stream_id:" << streamId;
    if (!m_connection.webrtc()) {
        qWarning() << "PeerConnection is NULL";
        return false;
    }
    if (!settled()) {
        qDebug() << "Adding track" << track.id() << "deferred until the exchange under way ends";
        m_pendingTrackTasks << ActionWorker::Action(ActionWorker::AddTrack, track, streamId);
        return false;
    }
    m_tracks.setTransportCcExtensionId(transportCcExtensionId());
    if (!m_tracks.addLocal(track, streamId))
        return false;
    m_tracksChanged = true;
    return true;
}

bool PeerNegotiation::removeTrack(const TrackConfig &track)
{
    qDebug() << "PeerNegotiation::removeTrack called for:" << track.toString();
    if (!m_connection.webrtc()) {
        qWarning() << "PeerConnection is NULL";
        return false;
    }
    if (!settled()) {
        qDebug() << "Removing track" << track.id() << "deferred until the exchange under way ends";
        m_pendingTrackTasks << ActionWorker::Action(ActionWorker::RemoveTrack, track);
        return false;
    }
    if (!m_tracks.removeLocal(track))
        return false;
    m_tracksChanged = true;
    return true;
}

} // namespace obrtc
