// The session's source statistics come as a GValueArray.
#define GLIB_DISABLE_DEPRECATION_WARNINGS

#include <obrtc/sendratecontrol.h>

#include <obrtc/gstbin.h>
#include <obrtc/gstincludes.h>
#include <obrtc/sdpedits.h>
#include <obrtc/sendpacer.h>
#include <obrtc/webrtccore.h>

#include <QDebug>
#include <QSet>

#include <array>
#include <atomic>
#include <deque>
#include <mutex>

#include <cmath>

namespace obrtc {

// Retransmissions spend at most a share of the target: on a limited path the receiver asks
// again for most packets, the answers are lost in turn and asked for again, and unbounded they
// multiply what is sent many times over. A token bucket on the retransmission element's
// output drops the answers beyond the budget, and a packet asked for again within a round trip
// of its last answer is not sent again (the receiver asks at its own pace, whatever the queue on
// the path holds: that answer may still be on its way); packets older than RetransmitWithinMs are
// not kept for answering at all.
struct RetransmissionBudget
{
    std::atomic<int> kbps{0};
    std::atomic<int> roundTripMs{0};
    // What passes waits for the pacer of the connection's media, as the media does: answers
    // sent at once, a key frame's lost packets asked for together, would land on the queue a
    // limit already fills.
    std::shared_ptr<SendPacer> pacer;
    // Used on the streaming thread only.
    QSet<guint> payloadTypes;
    double tokensBytes = 0;
    qint64 lastNs = -1;
    // When each packet was last answered: (retransmission SSRC << 16 | original sequence number).
    QHash<quint64, qint64> answeredNs;

    // Probing the path: retransmissions of recent packets asked for as padding. They pass
    // outside the budget and the pacer (they are meant to go over the target), paced at the
    // probe's own rate, and their payload is counted apart from what the encoder sends.
    // The retransmission element's output, to ask it for retransmissions.
    GWeakRef source;
    std::mutex probeMutex;
    // The original sequence numbers asked for as padding and not yet gone out, with how many times.
    QHash<quint16, int> padding;
    double paddingBytesPerNs = 0;
    qint64 paddingNextNs = 0;
    // The media packets that entered lately: (ssrc, sequence number, size, when).
    struct Recent
    {
        guint ssrc;
        quint16 seq;
        int bytes;
        qint64 atNs;
    };
    std::deque<Recent> recent;
    std::atomic<quint64> paddingPayloadBytes{0};

    RetransmissionBudget() { g_weak_ref_init(&source, nullptr); }
    ~RetransmissionBudget() { g_weak_ref_clear(&source); }
};

// The transport-wide feedback of one connection, filled on the thread that receives the
// receiver's control packets and taken at the controller's looks.
struct FeedbackSink
{
    std::mutex mutex;
    ArrivalMeter meter;
    // Cleared when the controller goes or moves to another connection.
    SendRateControl *owner = nullptr;
    bool lookPending = false;
    // The connection's pacer, held back as soon as the feedback shows a queue building.
    std::shared_ptr<SendPacer> pacer;
    int heldKbps = 0;
};

namespace {

// Retransmissions: packets older than this are not kept for answering (a packet lost at a full
// queue is asked for once the packets behind it have passed that queue, a quarter of a second or
// more, and its answer may be lost there in turn), and the answers get this share of the target,
// in bursts of up to RetransmitBurstMs of it (the packets a key frame lost at once).
const int RetransmitWithinMs = 1500;
// ... and no more than this many (1.5 s at about 25 Mbit/s).
const guint MaxKeptPackets = 4000;
const double RetransmissionShare = 0.5;
const double RetransmitBurstMs = 250;
// Padding repeats packets sent within this (well inside what the retransmission element keeps).
const qint64 PaddingFromWithinNs = 200'000'000;
const size_t MaxRecentPackets = 128;
// The answered packets remembered: those older than RetransmitWithinMs go when there are this many.
const int MaxAnswered = 2048;

const int LookIntervalMs = 200;
// Feedback comes every 50 to 100 ms; a look takes at least this much of it, so that the two
// looks in a row that make a growing queue overuse span a tenth of a second or more.
const int MinLookSpacingMs = 50;
// Sessions of a connection: one with bundling, one per m-line without.
const guint MaxSessions = 8;

int defaultCap()
{
    WebRTCCore *core = WebRTCCore::instance();
    return SdpEdits::videoBandwidth(core->maxDesktopSize(), core->maxScreenCaptureFps());
}

// What the remote's report blocks say about our streams: the worst fraction lost among the
// blocks that are new since the last look, and the round trip.
struct ReceiverReports
{
    double lossFraction = -1;
    double roundTripMs = -1;
    quint64 key = 0; // changes with every new block
    quint64 octetsSent = 0; // by our own sources, since they started
};

ReceiverReports readReceiverReports(GObject *internalSession)
{
    ReceiverReports result;
    GstStructure *stats = nullptr;
    g_object_get(internalSession, "stats", &stats, nullptr);
    if (!stats)
        return result;
    const GValue *sources = gst_structure_get_value(stats, "source-stats");
    if (sources && G_VALUE_HOLDS(sources, G_TYPE_VALUE_ARRAY)) {
        GValueArray *array = static_cast<GValueArray *>(g_value_get_boxed(sources));
        for (guint i = 0; array && i < array->n_values; ++i) {
            const GstStructure *source = gst_value_get_structure(g_value_array_get_nth(array, i));
            gboolean internal = FALSE;
            gboolean haveRb = FALSE;
            gst_structure_get_boolean(source, "internal", &internal);
            gst_structure_get_boolean(source, "have-rb", &haveRb);
            guint64 octets = 0;
            if (internal && gst_structure_get_uint64(source, "octets-sent", &octets))
                result.octetsSent += octets;
            if (!haveRb)
                continue;
            guint fraction = 0;
            guint roundTrip = 0;
            guint highest = 0;
            gst_structure_get_uint(source, "rb-fractionlost", &fraction);
            gst_structure_get_uint(source, "rb-round-trip", &roundTrip);
            gst_structure_get_uint(source, "rb-exthighestseq", &highest);
            result.key = result.key * 31 + highest + (internal ? 1 : 0);
            result.lossFraction = std::max(result.lossFraction, double(fraction) / 256.0);
            // 16.16 fixed point seconds.
            if (roundTrip > 0)
                result.roundTripMs = std::max(result.roundTripMs, double(roundTrip) * 1000.0 / 65536.0);
        }
    }
    gst_structure_free(stats);
    return result;
}

// Whether an answer of `size` bytes to a request for `originalSeq` fits the budget (no budget set
// yet: every answer does), and counts it if so.
bool admitAnswer(RetransmissionBudget &budget, guint ssrc, int originalSeq, double size)
{
    const int kbps = budget.kbps.load(std::memory_order_relaxed);
    if (kbps <= 0)
        return true;
    const qint64 now = g_get_monotonic_time() * 1000;
    const double rate = double(kbps) * 1000.0 / 8.0; // bytes a second
    const double depth = rate * RetransmitBurstMs / 1000.0;
    budget.tokensBytes = budget.lastNs < 0
        ? depth
        : std::min(depth, budget.tokensBytes + rate * double(now - budget.lastNs) / 1e9);
    budget.lastNs = now;
    const quint64 key = quint64(ssrc) << 16 | quint16(originalSeq);
    const auto answered = budget.answeredNs.constFind(key);
    if (originalSeq >= 0 && answered != budget.answeredNs.cend()
        && now - answered.value() < qint64(budget.roundTripMs.load(std::memory_order_relaxed)) * 1'000'000)
        return false;
    if (budget.tokensBytes < size)
        return false;
    budget.tokensBytes -= size;
    if (budget.answeredNs.size() >= MaxAnswered)
        budget.answeredNs.removeIf([now](const QHash<quint64, qint64>::iterator &it) {
            return now - it.value() > qint64(RetransmitWithinMs) * 1'000'000;
        });
    budget.answeredNs.insert(key, now);
    return true;
}

GstPadProbeReturn spendBudget(GstPad *pad, GstPadProbeInfo *info, gpointer user)
{
    auto *budget = static_cast<std::shared_ptr<RetransmissionBudget> *>(user)->get();
    GstBuffer *buffer = GST_PAD_PROBE_INFO_BUFFER(info);
    GstRTPBuffer rtp = GST_RTP_BUFFER_INIT;
    if (!buffer || !gst_rtp_buffer_map(buffer, GST_MAP_READ, &rtp))
        return GST_PAD_PROBE_OK;
    const guint payloadType = gst_rtp_buffer_get_payload_type(&rtp);
    const guint payloadBytes = gst_rtp_buffer_get_payload_len(&rtp);
    const guint ssrc = gst_rtp_buffer_get_ssrc(&rtp);
    int originalSeq = -1;
    if (payloadBytes >= 2)
        originalSeq = GST_READ_UINT16_BE(gst_rtp_buffer_get_payload(&rtp));
    gst_rtp_buffer_unmap(&rtp);
    if (!budget->payloadTypes.contains(payloadType))
        return GST_PAD_PROBE_OK;
    const double size = double(gst_buffer_get_size(buffer));
    if (originalSeq >= 0) {
        std::unique_lock<std::mutex> lock(budget->probeMutex);
        const auto asked = budget->padding.find(quint16(originalSeq));
        if (asked != budget->padding.end()) {
            if (--asked.value() <= 0)
                budget->padding.erase(asked);
            // Padding goes at the probe's rate, whatever the budget and the pacer say.
            const qint64 now = g_get_monotonic_time() * 1000;
            const qint64 at = std::max(now, budget->paddingNextNs);
            budget->paddingNextNs = at + qint64(size / std::max(1e-9, budget->paddingBytesPerNs));
            lock.unlock();
            if (at > now)
                g_usleep(gulong((at - now) / 1000));
            budget->paddingPayloadBytes += payloadBytes;
            return GST_PAD_PROBE_OK;
        }
    }
    if (!admitAnswer(*budget, ssrc, originalSeq, size))
        return GST_PAD_PROBE_DROP;
    if (budget->pacer)
        budget->pacer->pace(qint64(size), pad);
    return GST_PAD_PROBE_OK;
}

// Notes the media packets entering a retransmission element: the ones padding may repeat.
GstPadProbeReturn noteSent(GstPad *, GstPadProbeInfo *info, gpointer user)
{
    auto *budget = static_cast<std::shared_ptr<RetransmissionBudget> *>(user)->get();
    GstBuffer *buffer = GST_PAD_PROBE_INFO_BUFFER(info);
    GstRTPBuffer rtp = GST_RTP_BUFFER_INIT;
    if (!buffer || !gst_rtp_buffer_map(buffer, GST_MAP_READ, &rtp))
        return GST_PAD_PROBE_OK;
    const RetransmissionBudget::Recent packet{gst_rtp_buffer_get_ssrc(&rtp), gst_rtp_buffer_get_seq(&rtp),
                                              int(gst_buffer_get_size(buffer)), g_get_monotonic_time() * 1000};
    gst_rtp_buffer_unmap(&rtp);
    std::lock_guard<std::mutex> lock(budget->probeMutex);
    budget->recent.push_back(packet);
    while (budget->recent.size() > MaxRecentPackets)
        budget->recent.pop_front();
    return GST_PAD_PROBE_OK;
}

// The session pushes the packets of every feedback message upstream from its send sink as it
// parses them.
GstPadProbeReturn readFeedback(GstPad *, GstPadProbeInfo *info, gpointer user)
{
    GstEvent *event = GST_PAD_PROBE_INFO_EVENT(info);
    if (!event || GST_EVENT_TYPE(event) != GST_EVENT_CUSTOM_UPSTREAM)
        return GST_PAD_PROBE_OK;
    const GstStructure *structure = gst_event_get_structure(event);
    if (!structure || !gst_structure_has_name(structure, "RTPTWCCPackets"))
        return GST_PAD_PROBE_OK;
    const GValue *packets = gst_structure_get_value(structure, "packets");
    if (!packets || !G_VALUE_HOLDS(packets, G_TYPE_VALUE_ARRAY))
        return GST_PAD_PROBE_OK;
    GValueArray *array = static_cast<GValueArray *>(g_value_get_boxed(packets));
    auto *sink = static_cast<std::shared_ptr<FeedbackSink> *>(user)->get();
    std::lock_guard<std::mutex> lock(sink->mutex);
    for (guint i = 0; array && i < array->n_values; ++i) {
        const GValue *value = g_value_array_get_nth(array, i);
        if (!GST_VALUE_HOLDS_STRUCTURE(value))
            continue;
        const GstStructure *packet = gst_value_get_structure(value);
        guint64 sent = GST_CLOCK_TIME_NONE;
        guint64 arrived = GST_CLOCK_TIME_NONE;
        guint size = 0;
        guint seq = 0;
        gboolean lost = FALSE;
        gst_structure_get_uint(packet, "seqnum", &seq);
        gst_structure_get_uint64(packet, "local-ts", &sent);
        gst_structure_get_uint64(packet, "remote-ts", &arrived);
        gst_structure_get_uint(packet, "size", &size);
        gst_structure_get_boolean(packet, "lost", &lost);
        if (!GST_CLOCK_TIME_IS_VALID(sent))
            continue; // not one of ours, or forgotten
        sink->meter.add(quint16(seq), qint64(sent), lost || !GST_CLOCK_TIME_IS_VALID(arrived) ? -1 : qint64(arrived), int(size));
    }
    // A queue building on the path fills within a tenth of a second at a few times its rate, less
    // than two feedback intervals: the pacer holds to the rate it drains at from the feedback that
    // shows its first packets until one shows it neither building nor standing, whatever keeps the
    // controller's thread, and once enough show it to cut the rate on, the controller looks at once
    // instead of at its next look.
    const int building = sink->meter.onsetKbps(ArrivalMeter::HoldPackets, ArrivalMeter::HoldGrowthMs);
    const bool queued = sink->meter.queueMs() >= ArrivalMeter::HeldQueueMs;
    const int heldKbps = building > 0 ? building : queued ? sink->heldKbps : 0;
    if (sink->pacer)
        sink->pacer->holdTo(heldKbps);
    if (heldKbps > 0 && sink->heldKbps == 0)
        qDebug().nospace() << "[RateControl] a queue builds on the path: paced at " << heldKbps << " kbps";
    sink->heldKbps = heldKbps;
    const int onsetKbps = sink->meter.onsetKbps();
    if (sink->owner && (!sink->lookPending || onsetKbps > 0)) {
        sink->lookPending = true;
        QMetaObject::invokeMethod(
            sink->owner, [owner = sink->owner, urgent = onsetKbps > 0] { owner->feedbackArrived(urgent); },
            Qt::QueuedConnection);
    }
    return GST_PAD_PROBE_OK;
}

} // namespace

void SendRateControl::watchFeedback(GstElement *session)
{
    static const char *const kWatched = "ob-feedback-watched";
    if (g_object_get_data(G_OBJECT(session), kWatched))
        return;
    GstPad *pad = gst_element_get_static_pad(session, "send_rtp_sink");
    if (!pad)
        return; // nothing sent on it yet: the next look tries again
    gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_EVENT_UPSTREAM, readFeedback, new std::shared_ptr<FeedbackSink>(m_feedback),
                      [](gpointer data) { delete static_cast<std::shared_ptr<FeedbackSink> *>(data); });
    gst_object_unref(pad);
    g_object_set_data(G_OBJECT(session), kWatched, GINT_TO_POINTER(1));
}

void SendRateControl::feedbackArrived(bool urgent)
{
    const qint64 sinceLook = m_lastLookMs < 0 ? MinLookSpacingMs : m_clock.elapsed() - m_lastLookMs;
    if (sinceLook < MinLookSpacingMs && !urgent) {
        QTimer::singleShot(int(MinLookSpacingMs - sinceLook), this, [this] { feedbackArrived(false); });
        return;
    }
    look();
}

std::shared_ptr<RetransmissionBudget> SendRateControl::budgetRetransmissions(GstElement *rtxsend,
                                                                            const std::shared_ptr<SendPacer> &pacer,
                                                                            int kbps, int roundTripMs)
{
    GstStructure *map = nullptr;
    g_object_get(rtxsend, "payload-type-map", &map, nullptr);
    auto budget = std::make_shared<RetransmissionBudget>();
    if (map) {
        gst_structure_foreach(
            map,
            [](GQuark, const GValue *value, gpointer user) -> gboolean {
                if (G_VALUE_HOLDS_UINT(value))
                    static_cast<RetransmissionBudget *>(user)->payloadTypes.insert(g_value_get_uint(value));
                return TRUE;
            },
            budget.get());
        gst_structure_free(map);
    }
    // No map yet (not negotiated): the next look tries again.
    if (budget->payloadTypes.isEmpty())
        return nullptr;
    GstPad *pad = gst_element_get_static_pad(rtxsend, "src");
    if (!pad)
        return nullptr;
    g_object_set(rtxsend, "max-size-time", guint(RetransmitWithinMs), "max-size-packets", MaxKeptPackets, nullptr);
    budget->kbps = kbps;
    budget->roundTripMs = roundTripMs;
    budget->pacer = pacer;
    g_weak_ref_set(&budget->source, pad);
    const auto release = [](gpointer data) { delete static_cast<std::shared_ptr<RetransmissionBudget> *>(data); };
    gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, spendBudget, new std::shared_ptr<RetransmissionBudget>(budget),
                      release);
    gst_object_unref(pad);
    if (GstPad *sink = gst_element_get_static_pad(rtxsend, "sink")) {
        gst_pad_add_probe(sink, GST_PAD_PROBE_TYPE_BUFFER, noteSent, new std::shared_ptr<RetransmissionBudget>(budget),
                          release);
        gst_object_unref(sink);
    }
    return budget;
}

void SendRateControl::limitRetransmissions(GstElement *rtpbin)
{
    static const char *const kLimited = "ob-retransmissions-limited";
    visitElements(GST_BIN(rtpbin), true, [this](GstElement *element) {
        if (!madeBy(element, "rtprtxsend") || g_object_get_data(G_OBJECT(element), kLimited))
            return false;
        auto budget = budgetRetransmissions(element, m_pacer, m_retransmissionKbps, m_roundTripMs);
        if (!budget)
            return false;
        g_object_set_data(G_OBJECT(element), kLimited, GINT_TO_POINTER(1));
        m_budgets.push_back(budget);
        return false;
    });
}

SendRateControl::SendRateControl(Apply apply, QObject *parent)
    : QObject(parent)
    , m_apply(std::move(apply))
    , m_cap(0)
{
    m_estimator = std::make_unique<BandwidthEstimator>(defaultCap());
    m_pacer = std::make_shared<SendPacer>();
    m_pacer->setTarget(m_estimator->targetKbps(), m_estimator->pathLimited());
    m_feedback = std::make_shared<FeedbackSink>();
    m_feedback->owner = this;
    m_feedback->pacer = m_pacer;
    m_timer.setInterval(LookIntervalMs);
    // A look just taken for feedback serves the timer too.
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_lastLookMs < 0 || m_clock.elapsed() - m_lastLookMs >= MinLookSpacingMs)
            look();
    });
    m_clock.start();
}

SendRateControl::~SendRateControl()
{
    std::lock_guard<std::mutex> lock(m_feedback->mutex);
    m_feedback->owner = nullptr;
}

void SendRateControl::setConnection(GstElement *webrtc)
{
    {
        // The old connection's probes keep their sink, which no longer calls.
        std::lock_guard<std::mutex> lock(m_feedback->mutex);
        m_feedback->owner = nullptr;
    }
    m_feedback = std::make_shared<FeedbackSink>();
    m_feedback->owner = this;
    m_feedback->pacer = m_pacer;
    m_webrtc = webrtc;
    m_lastReportKey = 0;
    m_lastOctets = 0;
    m_lastOctetsMs = -1;
    m_roundTripMs = 0;
    m_budgets.clear();
    m_estimator = std::make_unique<BandwidthEstimator>(m_cap > 0 ? m_cap : defaultCap());
    m_pacer->holdTo(0);
    m_pacer->setTarget(m_estimator->targetKbps(), m_estimator->pathLimited());
    if (webrtc)
        m_timer.start();
    else
        m_timer.stop();
}

void SendRateControl::setCap(int kbps)
{
    if (kbps <= 0)
        return;
    m_cap = kbps;
    m_estimator->setCap(kbps);
    m_pacer->setTarget(m_estimator->targetKbps(), m_estimator->pathLimited());
    m_apply(m_estimator->encoderKbps(), m_estimator->scale());
}

GstElement *SendRateControl::rtpBin() const
{
    GstElement *found = nullptr;
    visitElements(GST_BIN(m_webrtc), false, [&found](GstElement *element) {
        if (madeBy(element, "rtpbin"))
            found = GST_ELEMENT(gst_object_ref(element));
        return found != nullptr;
    });
    return found;
}

void SendRateControl::look()
{
    if (!m_webrtc)
        return;
    GstElement *rtpbin = rtpBin();
    if (!rtpbin)
        return;
    BandwidthEstimator::Report report;
    report.nowMs = m_clock.elapsed();
    ReceiverReports reports;
    for (guint id = 0; id < MaxSessions; ++id) {
        GstElement *session = nullptr;
        g_signal_emit_by_name(rtpbin, "get-session", id, &session);
        if (!session)
            continue;
        watchFeedback(session);
        GObject *internal = nullptr;
        g_signal_emit_by_name(rtpbin, "get-internal-session", id, &internal);
        if (internal) {
            const ReceiverReports sessionReports = readReceiverReports(internal);
            reports.key = reports.key * 131 + sessionReports.key;
            reports.lossFraction = std::max(reports.lossFraction, sessionReports.lossFraction);
            reports.roundTripMs = std::max(reports.roundTripMs, sessionReports.roundTripMs);
            reports.octetsSent += sessionReports.octetsSent;
            g_object_unref(internal);
        }
        gst_object_unref(session);
    }
    limitRetransmissions(rtpbin);
    gst_object_unref(rtpbin);

    m_lastLookMs = report.nowMs;
    ArrivalMeter::Measure feedback;
    {
        std::lock_guard<std::mutex> lock(m_feedback->mutex);
        feedback = m_feedback->meter.take();
        m_feedback->lookPending = false;
    }
    report.hasDelay = feedback.hasDelay;
    report.queueGrowthMs = feedback.queueGrowthMs;
    report.queueMs = feedback.queueMs;
    report.onsetKbps = feedback.onsetKbps;
    report.missingBytes = feedback.missingBytes;
    report.lateBytes = feedback.lateBytes;
    report.probeDone = feedback.probeDone;
    report.probeSentKbps = feedback.probeSentKbps;
    report.probeReceivedKbps = feedback.probeReceivedKbps;
    report.probeLossFraction = feedback.probeLossFraction;
    if (feedback.probeDone)
        qDebug().nospace() << "[RateControl] probe: sent " << feedback.probeSentKbps << " kbps, received "
                           << feedback.probeReceivedKbps << " kbps, lost " << feedback.probeLossFraction
                           << ", standing queue " << feedback.queueMs << " ms";
    report.receivedKbps = feedback.receivedKbps;
    report.windowSentKbps = feedback.sentKbps;
    const double twccLoss = feedback.lossFraction;
    report.feedbackLossFraction = twccLoss;
    report.roundTripMs = reports.roundTripMs;
    // Loss as the receiver counted it over its report interval (a block already counted says
    // nothing new). The transport-wide feedback's loss stands in only for a receiver that sends
    // no reports.
    if (reports.key != 0) {
        if (reports.lossFraction >= 0 && reports.key != m_lastReportKey)
            report.lossFraction = reports.lossFraction;
    } else if (twccLoss >= 0) {
        report.lossFraction = twccLoss;
    }
    m_lastReportKey = reports.key;
    // The padding of probes is not the encoder's.
    quint64 padding = 0;
    for (const auto &budget : m_budgets)
        padding += budget->paddingPayloadBytes.load();
    reports.octetsSent -= std::min(reports.octetsSent, padding);
    // What we sent since the count last moved: a busy encoder skipping frames sends in lumps,
    // a whole picture at once after a gap, which a look-by-look count would take for a rate
    // many times the real one.
    if (reports.octetsSent < m_lastOctets || m_lastOctetsMs < 0) {
        m_lastOctets = reports.octetsSent;
        m_lastOctetsMs = report.nowMs;
    } else if (reports.octetsSent > m_lastOctets || report.nowMs - m_lastOctetsMs >= 2000) {
        if (report.nowMs > m_lastOctetsMs)
            report.sentKbps = int((reports.octetsSent - m_lastOctets) * 8 / quint64(report.nowMs - m_lastOctetsMs));
        m_lastOctets = reports.octetsSent;
        m_lastOctetsMs = report.nowMs;
    }

    const double scaleBefore = m_estimator->scale();
    const bool changed = m_estimator->update(report);
    const int encoder = m_estimator->encoderKbps();
    if (changed || m_estimator->scale() != scaleBefore
        || std::abs(encoder - m_loggedEncoderKbps) > std::max(50, m_loggedEncoderKbps / 10)) {
        m_loggedEncoderKbps = encoder;
        qDebug().nospace() << "[RateControl] target " << m_estimator->targetKbps() << " kbps of "
                           << m_estimator->capKbps() << " (delay-based " << m_estimator->delayBasedKbps()
                           << ", loss-based " << m_estimator->lossBasedKbps() << ", loss " << report.lossFraction
                           << " (window " << twccLoss << "), queue growth " << report.queueGrowthMs << " ms, standing " << report.queueMs
                           << " ms (others' " << m_estimator->othersQueueMs() << " ms), received " << report.receivedKbps << " of " << report.windowSentKbps
                           << " kbps over " << feedback.packets << " packets, onset " << report.onsetKbps << " kbps, sent " << report.sentKbps << " kbps), threshold "
                           << m_estimator->overuseThresholdMs() << " ms, encoder " << m_estimator->encoderKbps()
                           << " kbps, picture scale " << m_estimator->scale();
    }
    m_retransmissionKbps = std::max(1, int(m_estimator->targetKbps() * RetransmissionShare));
    if (reports.roundTripMs > 0)
        m_roundTripMs = int(reports.roundTripMs);
    for (const auto &budget : m_budgets) {
        budget->kbps = m_retransmissionKbps;
        budget->roundTripMs = m_roundTripMs;
    }
    m_pacer->setTarget(m_estimator->targetKbps(), m_estimator->pathLimited());
    m_apply(m_estimator->encoderKbps(), m_estimator->scale());

    const BandwidthEstimator::Probe probe = m_estimator->startProbe(report.nowMs);
    if (probe.kbps > 0)
        sendProbe(probe);
}

void SendRateControl::sendProbe(const BandwidthEstimator::Probe &probe)
{
    // The encoder goes on sending its share; padding makes up the rest of the probe's rate.
    const int mediaKbps = std::max(0, m_estimator->sentAverageKbps());
    const double bytes = double(probe.kbps - mediaKbps) * 1000.0 / 8.0 * probe.durationMs / 1000.0;
    if (bytes <= 0)
        return;
    // The video's retransmission element: the one that saw the most bytes lately.
    const qint64 now = g_get_monotonic_time() * 1000;
    std::shared_ptr<RetransmissionBudget> chosen;
    std::vector<RetransmissionBudget::Recent> packets;
    qint64 chosenBytes = 0;
    for (const auto &budget : m_budgets) {
        std::lock_guard<std::mutex> lock(budget->probeMutex);
        std::vector<RetransmissionBudget::Recent> fresh;
        qint64 total = 0;
        for (auto it = budget->recent.rbegin(); it != budget->recent.rend() && now - it->atNs <= PaddingFromWithinNs; ++it) {
            fresh.push_back(*it);
            total += it->bytes;
        }
        if (total > chosenBytes) {
            chosen = budget;
            chosenBytes = total;
            packets = std::move(fresh);
        }
    }
    if (!chosen)
        return;
    GstPad *source = static_cast<GstPad *>(g_weak_ref_get(&chosen->source));
    if (!source)
        return;
    // The newest packets first, again from the newest when there are too few.
    std::vector<const RetransmissionBudget::Recent *> asked;
    double askedBytes = 0;
    for (size_t i = 0; askedBytes < bytes; i = (i + 1) % packets.size()) {
        asked.push_back(&packets[i]);
        askedBytes += packets[i].bytes;
    }
    {
        // The feedback's send times are on the monotonic clock too.
        std::lock_guard<std::mutex> lock(m_feedback->mutex);
        m_feedback->meter.watchProbe(now, now + qint64(probe.durationMs) * 1'000'000);
    }
    {
        std::lock_guard<std::mutex> lock(chosen->probeMutex);
        chosen->paddingBytesPerNs = askedBytes / (double(probe.durationMs) * 1e6);
        chosen->paddingNextNs = now;
        // What the last probe asked for and did not get (gone from the element's history) is
        // not padding any more.
        chosen->padding.clear();
        for (const auto *packet : asked)
            ++chosen->padding[packet->seq];
    }
    qDebug().nospace() << "[RateControl] probe at " << probe.kbps << " kbps for " << probe.durationMs << " ms: "
                       << asked.size() << " packets of padding";
    for (const auto *packet : asked) {
        GstStructure *request = gst_structure_new("GstRTPRetransmissionRequest", "seqnum", G_TYPE_UINT, guint(packet->seq),
                                                  "ssrc", G_TYPE_UINT, packet->ssrc, nullptr);
        gst_pad_send_event(source, gst_event_new_custom(GST_EVENT_CUSTOM_UPSTREAM, request));
    }
    gst_object_unref(source);
}

} // namespace obrtc
