#include <obrtc/transceiverdirections.h>

#include <obrtc/codecfactory.h>
#include <obrtc/receivetracks.h>
#include <obrtc/webrtccore.h>

#include <QDebug>

namespace obrtc {
namespace TransceiverDirections {

namespace {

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

// The formats of the section that we can decode become the transceiver's (none: it keeps its own).
void receiveOffered(GstWebRTCRTPTransceiver *transceiver, const GstSDPMedia *media)
{
    GstCaps *caps = receivableCaps(media);
    if (!gst_caps_is_empty(caps))
        g_object_set(transceiver, "codec-preferences", caps, nullptr);
    gst_caps_unref(caps);
}

// A transceiver without formats of its own that is to receive gets those of the section that we
// can decode: the engine would take them from its pads for our next offer, where the receive
// bin's take any payload number, and the offer would fail ("Could not reuse transceiver").
void preferReceivable(GstWebRTCRTPTransceiver *transceiver, const GstSDPMedia *media)
{
    GstCaps *preferences = nullptr;
    g_object_get(transceiver, "codec-preferences", &preferences, nullptr);
    if (preferences)
        gst_caps_unref(preferences);
    else
        receiveOffered(transceiver, media);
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

} // namespace

QString descriptionText(GstElement *webrtc, const char *property, GstWebRTCSDPType *type)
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

QSet<QString> sendMids(GstElement *webrtc)
{
    QSet<QString> mids;
    if (!webrtc)
        return mids;
    GstIterator *pads = gst_element_iterate_sink_pads(webrtc);
    GValue item = G_VALUE_INIT;
    bool done = false;
    while (!done) {
        switch (gst_iterator_next(pads, &item)) {
        case GST_ITERATOR_OK: {
            auto *pad = GST_PAD(g_value_get_object(&item));
            GstWebRTCRTPTransceiver *transceiver = nullptr;
            if (g_object_class_find_property(G_OBJECT_GET_CLASS(pad), "transceiver"))
                g_object_get(pad, "transceiver", &transceiver, nullptr);
            if (transceiver) {
                gchar *mid = nullptr;
                g_object_get(transceiver, "mid", &mid, nullptr);
                if (mid)
                    mids.insert(QString::fromUtf8(mid));
                g_free(mid);
                gst_object_unref(transceiver);
            }
            g_value_reset(&item);
            break;
        }
        case GST_ITERATOR_RESYNC:
            mids.clear();
            gst_iterator_resync(pads);
            break;
        default:
            done = true;
            break;
        }
    }
    g_value_unset(&item);
    gst_iterator_free(pads);
    return mids;
}

void receiveWhatTheRemoteSends(GstElement *webrtc, const QString &remoteOffer)
{
    if (!webrtc || remoteOffer.isEmpty())
        return;
    GstSDPMessage *message = nullptr;
    if (gst_sdp_message_new_from_text(remoteOffer.toUtf8().constData(), &message) != GST_SDP_OK || !message)
        return;
    GArray *transceivers = nullptr;
    g_signal_emit_by_name(webrtc, "get-transceivers", &transceivers);
    const QList<ReceiveTracks::Section> sections = ReceiveTracks::sectionsOf(remoteOffer);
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
        if (direction == GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_RECVONLY
            || direction == GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_INACTIVE) {
            if (section.sending() && direction == GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_INACTIVE)
                g_object_set(transceiver, "direction", GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_RECVONLY, nullptr);
            // Nothing of ours is sent on the section: it takes the formats of this offer, whether
            // it receives or not. The remote may number or narrow them anew from one offer to the
            // next (libwebrtc does once a section has been answered), and the engine rejects a
            // section whose offered formats those of its transceiver do not meet.
            receiveOffered(transceiver, media);
        } else if (section.sending() && direction == GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_SENDONLY) {
            g_object_set(transceiver, "direction", GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_SENDRECV, nullptr);
            preferReceivable(transceiver, media);
        }
    }
    if (transceivers)
        g_array_unref(transceivers);
    gst_sdp_message_free(message);
}

void keepReceivingWhatTheRemoteSends(GstElement *webrtc)
{
    // A track of ours that stopped leaves its section inactive; but where the remote sends on
    // that section (it took it up for a track of its own), the section keeps receiving.
    const QString remote = descriptionText(webrtc, "current-remote-description");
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

void allowDirectionChanges(GstElement *webrtc, const QString &local, const QString &remote)
{
    // The engine of GStreamer 1.22 refuses an answer that changes the direction a section was
    // negotiated with, unless to inactive ("transceiver direction changes are not implemented"):
    // a remote that takes up one of our sections to send its own track (as libwebrtc does with a
    // transceiver that never sent), or stops sending on it, would end the call. Such a section's
    // transceiver forgets its negotiated direction first, and the engine sets it up as a new one.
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

bool answerStillHolds(GstElement *webrtc)
{
    // After we answered, the engine asks for negotiation whenever a transceiver's direction
    // differs from the answered one, also where the answer is what the offer allowed (our
    // screen's send-and-receive transceiver that the remote only receives on): two such engines
    // would offer to each other for ever. The standard's test is made here instead: every
    // transceiver answered as the offer and its direction give, and none left out.
    if (!webrtc)
        return false;
    GstWebRTCSDPType type = GST_WEBRTC_SDP_TYPE_OFFER;
    const QString local = descriptionText(webrtc, "current-local-description", &type);
    if (local.isEmpty() || type != GST_WEBRTC_SDP_TYPE_ANSWER)
        return false;
    const QList<ReceiveTracks::Section> answered = ReceiveTracks::sectionsOf(local);
    const QList<ReceiveTracks::Section> offered = ReceiveTracks::sectionsOf(descriptionText(webrtc, "current-remote-description"));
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

void trackStopped(GstWebRTCRTPTransceiver *transceiver)
{
    EngineTransceiver *fields = engineTransceiver(transceiver);
    if (!fields) {
        qWarning() << "A transceiver whose track stopped may be left without a transport, which this engine cannot "
                      "prevent";
        return;
    }
    GST_OBJECT_LOCK(transceiver);
    if (!fields->mid)
        fields->stopped = TRUE;
    GST_OBJECT_UNLOCK(transceiver);
}

} // namespace TransceiverDirections
} // namespace obrtc
