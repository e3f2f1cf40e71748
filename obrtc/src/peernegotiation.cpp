#include <obrtc/peernegotiation.h>

#include <obrtc/gstincludes.h>
#include <obrtc/peer.h>
#include <obrtc/peerpipeline.h>
#include <obrtc/peerthread.h>
#include <obrtc/peertracks.h>
#include <obrtc/sdpedits.h>
#include <obrtc/sendtracks.h>
#include <obrtc/transceiverdirections.h>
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

// A screen or window of our own: adding one starts sending a picture.
bool isShare(const TrackConfig &track)
{
    return (track.type() == TrackConfig::Screen || track.type() == TrackConfig::Window) && !track.isForwarding();
}

// The computer's sound (what its speakers play), which presenting turns on with the screen.
bool isSound(const TrackConfig &track)
{
    return track.type() == TrackConfig::AudioLoopback;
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
    m_soundTimer.setSingleShot(true);
    m_soundTimer.setInterval(SoundAfterPictureMs);
    connect(&m_soundTimer, &QTimer::timeout, this, &PeerNegotiation::offerHeldSound);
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
    dropHeldSound();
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
    // Sound held back for a picture goes with the changes the new connection takes after its
    // first exchange.
    m_soundTimer.stop();
    m_pendingTrackTasks << std::exchange(m_soundAfterPicture, {});
    m_pictureStarting = false;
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
    if (TransceiverDirections::answerStillHolds(m_connection.webrtc())) {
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
    m_negotiationNeededEnabled = false;
    QList<const ActionWorker::Action *> trackChanges;
    for (const ActionWorker::Action *action : actions) {
        switch (action->type) {
        case ActionWorker::AddTrack:
        case ActionWorker::RemoveTrack:
            trackChanges << action;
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
            // What came before it is applied first, as it came.
            applyTrackChanges(trackChanges);
            Q_EMIT closeRequested();
            return;
        }
    }
    if (applyTrackChanges(trackChanges)) {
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
    return applyTrackChanges(withoutCancelledPairs(actions));
}

bool PeerNegotiation::applyTrackChanges(const QList<const ActionWorker::Action *> &actions)
{
    // The computer's sound added together with a screen or window (presenting turns it on), or
    // while its picture is starting, is held back and offered a while after the exchange that
    // starts the picture (see SoundAfterPictureMs): a receiver that plays sound sets its
    // playback up when it takes an offer with a sound section, and the picture waits for that.
    // Headless Chromium answered an offer of both in 80 to 360 ms (15 to 30 ms without the
    // sound), and the first picture can leave only once the answer is in. Sound offered as soon
    // as the picture's answer was in reached it with the picture's first packets, and the
    // picture showed 30 to 120 ms after them instead of 20 to 60.
    const bool withShare = std::any_of(actions.cbegin(), actions.cend(), [](const ActionWorker::Action *action) {
        return action->type == ActionWorker::AddTrack && isShare(action->track);
    });
    const bool holdSound = withShare || m_pictureStarting;
    bool changed = false;
    bool shareAdded = false;
    QList<const ActionWorker::Action *> sound;
    for (const ActionWorker::Action *action : actions) {
        if (action->type == ActionWorker::AddTrack && holdSound && isSound(action->track)) {
            sound << action;
        } else if (action->type == ActionWorker::AddTrack) {
            const bool added = addTrack(action->track, action->streamId);
            shareAdded = shareAdded || (added && isShare(action->track));
            changed = added || changed;
        } else if (action->type == ActionWorker::RemoveTrack) {
            // A held sound taken away again is never offered.
            const auto held = std::find_if(m_soundAfterPicture.begin(), m_soundAfterPicture.end(),
                                           [&](const ActionWorker::Action &add) { return add.track == action->track; });
            if (held != m_soundAfterPicture.end() && m_config.findTrack(PeerConfig::Local, action->track).isNull()) {
                qDebug() << "Track" << action->track.id() << "removed before it was offered";
                m_soundAfterPicture.erase(held);
                continue;
            }
            changed = removeTrack(action->track) || changed;
        }
    }
    m_pictureStarting = m_pictureStarting || shareAdded;
    for (const ActionWorker::Action *action : qAsConst(sound)) {
        if (m_pictureStarting) {
            qDebug() << "Track" << action->track.id() << "offered after the picture";
            m_soundAfterPicture << *action;
        } else {
            // No picture is being offered now (its change waits too, or failed).
            changed = addTrack(action->track, action->streamId) || changed;
        }
    }
    return changed;
}

void PeerNegotiation::dropHeldSound()
{
    m_soundTimer.stop();
    m_soundAfterPicture.clear();
    m_pictureStarting = false;
}

void PeerNegotiation::offerHeldSound()
{
    m_pictureStarting = false;
    const QList<ActionWorker::Action> held = std::exchange(m_soundAfterPicture, {});
    if (held.isEmpty() || !m_connection.webrtc())
        return;
    // During another exchange the sound waits for it as any change does.
    const bool wasSettled = settled();
    m_negotiationNeededEnabled = false;
    bool changed = false;
    for (const ActionWorker::Action &action : held)
        changed = addTrack(action.track, action.streamId) || changed;
    if (changed) {
        qDebug() << "Creating offer.";
        createOffer();
    } else if (wasSettled) {
        m_negotiationNeededEnabled = true;
    }
}

void PeerNegotiation::createOffer()
{
    GstElement *webrtc = m_connection.webrtc();
    if (!webrtc)
        return;
    TransceiverDirections::keepReceivingWhatTheRemoteSends(webrtc);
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
        TransceiverDirections::allowDirectionChanges(m_connection.webrtc(), sdp, m_remoteOffer);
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
    if (m_connection.webrtc())
        Q_EMIT failed();
}

void PeerNegotiation::onSetLocalDescriptionFailure(QString error)
{
    qWarning() << "Error setting Local description:" << error;
    if (m_connection.webrtc())
        Q_EMIT failed();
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
    if (m_connection.webrtc())
        Q_EMIT failed();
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

void PeerNegotiation::setRemoteDescription(const QString &type, const QString &given)
{
    QString sdp = given;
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
        // What we send keeps its payload types: the engine answers a section only in formats its
        // transceiver sends, numbers included, and rejects one the offer numbers anew (with the
        // remote's certificate copied into that section of the answer, which it then refuses).
        const QString kept = SdpEdits::keepPayloadTypes(
            sdp, TransceiverDirections::descriptionText(m_connection.webrtc(), "current-local-description"),
            TransceiverDirections::sendMids(m_connection.webrtc()));
        if (kept != sdp) {
            GstSDPMessage *renumbered = nullptr;
            if (gst_sdp_message_new_from_text(kept.toUtf8().constData(), &renumbered) == GST_SDP_OK && renumbered) {
                gst_sdp_message_free(message);
                message = renumbered;
                sdp = kept;
            } else if (renumbered) {
                gst_sdp_message_free(renumbered);
            }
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
    if (sdpType == GST_WEBRTC_SDP_TYPE_ANSWER) {
        GstElement *webrtc = m_connection.webrtc();
        TransceiverDirections::allowDirectionChanges(
            webrtc, TransceiverDirections::descriptionText(webrtc, "pending-local-description"), sdp);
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
        TransceiverDirections::receiveWhatTheRemoteSends(m_connection.webrtc(), m_remoteOffer);
        qDebug() << "Creating answer.";
        createAnswer();
    } else if (state == Peer::SignalingClosed) {
        dropHeldSound();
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

void PeerNegotiation::handleStable()
{
    // The exchange that starts a picture has ended: sound held for it follows in a while.
    if (m_pictureStarting && !m_soundTimer.isActive())
        m_soundTimer.start();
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
