// The session's source statistics come as a GValueArray.
#define GLIB_DISABLE_DEPRECATION_WARNINGS

#include <obrtc/sendratecontrol.h>

#include <obrtc/gstincludes.h>
#include <obrtc/sdpedits.h>
#include <obrtc/webrtccore.h>

#include <QDebug>

#include <cmath>

namespace obrtc {

namespace {

const int LookIntervalMs = 200;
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

} // namespace

SendRateControl::SendRateControl(Apply apply, QObject *parent)
    : QObject(parent)
    , m_apply(std::move(apply))
    , m_cap(0)
{
    m_estimator = std::make_unique<BandwidthEstimator>(defaultCap());
    m_timer.setInterval(LookIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &SendRateControl::look);
    m_clock.start();
}

SendRateControl::~SendRateControl() = default;

void SendRateControl::setConnection(GstElement *webrtc)
{
    m_webrtc = webrtc;
    m_lastReportKey = 0;
    m_estimator = std::make_unique<BandwidthEstimator>(m_cap > 0 ? m_cap : defaultCap());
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
    m_apply(m_estimator->targetKbps(), m_estimator->scale());
}

GstElement *SendRateControl::rtpBin() const
{
    GstElement *found = nullptr;
    GstIterator *elements = gst_bin_iterate_elements(GST_BIN(m_webrtc));
    GValue item = G_VALUE_INIT;
    bool done = false;
    while (!done && !found) {
        switch (gst_iterator_next(elements, &item)) {
        case GST_ITERATOR_OK: {
            GstElement *element = GST_ELEMENT(g_value_get_object(&item));
            GstElementFactory *factory = gst_element_get_factory(element);
            if (factory && g_strcmp0(GST_OBJECT_NAME(factory), "rtpbin") == 0)
                found = GST_ELEMENT(gst_object_ref(element));
            g_value_reset(&item);
            break;
        }
        case GST_ITERATOR_RESYNC:
            gst_iterator_resync(elements);
            break;
        default:
            done = true;
            break;
        }
    }
    g_value_unset(&item);
    gst_iterator_free(elements);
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
    double twccLoss = -1;
    ReceiverReports reports;
    for (guint id = 0; id < MaxSessions; ++id) {
        GstElement *session = nullptr;
        g_signal_emit_by_name(rtpbin, "get-session", id, &session);
        if (!session)
            continue;
        GstStructure *twcc = nullptr;
        g_object_get(session, "twcc-stats", &twcc, nullptr);
        if (twcc) {
            guint packetsReceived = 0;
            guint bitrateReceived = 0;
            gint64 deltaOfDelta = 0;
            double lossPercent = -1;
            // Windowed statistics exist once feedback came back.
            if (gst_structure_get_uint(twcc, "packets-recv", &packetsReceived) && packetsReceived > 1
                && gst_structure_get_int64(twcc, "avg-delta-of-delta", &deltaOfDelta)) {
                report.hasDelay = true;
                report.queueGrowthMs += double(deltaOfDelta) * double(packetsReceived - 1) / 1e6;
                if (gst_structure_get_uint(twcc, "bitrate-recv", &bitrateReceived))
                    report.receivedKbps = std::max(report.receivedKbps, 0) + int(bitrateReceived / 1000);
                if (gst_structure_get_double(twcc, "packet-loss-pct", &lossPercent) && lossPercent >= 0)
                    twccLoss = std::max(twccLoss, lossPercent / 100.0);
            }
            gst_structure_free(twcc);
        }
        GObject *internal = nullptr;
        g_signal_emit_by_name(rtpbin, "get-internal-session", id, &internal);
        if (internal) {
            const ReceiverReports sessionReports = readReceiverReports(internal);
            reports.key = reports.key * 131 + sessionReports.key;
            reports.lossFraction = std::max(reports.lossFraction, sessionReports.lossFraction);
            reports.roundTripMs = std::max(reports.roundTripMs, sessionReports.roundTripMs);
            g_object_unref(internal);
        }
        gst_object_unref(session);
    }
    gst_object_unref(rtpbin);

    report.roundTripMs = reports.roundTripMs;
    // The transport-wide feedback tells the loss of every window; the receiver reports only
    // once a second or so, and a block already counted says nothing new.
    if (twccLoss >= 0) {
        report.lossFraction = twccLoss;
    } else if (reports.lossFraction >= 0 && reports.key != m_lastReportKey) {
        report.lossFraction = reports.lossFraction;
    }
    m_lastReportKey = reports.key;

    const double scaleBefore = m_estimator->scale();
    if (m_estimator->update(report) || m_estimator->scale() != scaleBefore) {
        qDebug().nospace() << "[RateControl] target " << m_estimator->targetKbps() << " kbps of "
                           << m_estimator->capKbps() << " (delay-based " << m_estimator->delayBasedKbps()
                           << ", loss-based " << m_estimator->lossBasedKbps() << ", loss " << report.lossFraction
                           << ", queue growth " << report.queueGrowthMs << " ms, received " << report.receivedKbps
                           << " kbps), picture scale " << m_estimator->scale();
    }
    m_apply(m_estimator->targetKbps(), m_estimator->scale());
}

} // namespace obrtc
