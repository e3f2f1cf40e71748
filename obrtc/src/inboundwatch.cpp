/*
 * Pad probes on the transports count incoming packets on the streaming threads, and a timer on the
 * object's own thread compares that count with the one from its last look. The two sides share
 * only the atomic counter. setConnection comes first, as start does nothing without a connection.
 * Each look then either learns the longest gap between packets or measures the present silence
 * against it.
 */
#include <obrtc/inboundwatch.h>

#include <obrtc/gstbin.h>
#include <obrtc/gstincludes.h>
#include <obrtc/mediacounters.h>
#include <obrtc/webrtccore.h>

#include <QDebug>

namespace obrtc {

namespace {

// A buffer list adds one, however many packets it holds; that is enough, since check only asks
// whether the count has changed.
GstPadProbeReturn inboundSeen(GstPad *, GstPadProbeInfo *, gpointer user)
{
    auto *activity = static_cast<std::shared_ptr<InboundActivity> *>(user);
    (*activity)->packets.fetch_add(1, std::memory_order_relaxed);
    return GST_PAD_PROBE_OK;
}

// Every packet the ICE transports of the connection hand on (everything but the ICE checks
// themselves) marks the remote as alive.
void watchTransports(GstElement *webrtc, const std::shared_ptr<InboundActivity> &activity)
{
    static const char *const kWatched = "ob-inbound-watched";
    visitElements(GST_BIN(webrtc), true, [&activity](GstElement *element) {
        // The mark keeps an element from getting a second probe, as this walk is repeated at every
        // look and may start over after a resync.
        if (madeBy(element, "nicesrc") && !g_object_get_data(G_OBJECT(element), kWatched)) {
            if (GstPad *pad = gst_element_get_static_pad(element, "src")) {
                // Each probe owns a heap copy of the shared pointer, deleted with the probe, so a
                // late packet of a replaced connection still finds its own counter.
                gst_pad_add_probe(pad, GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_BUFFER_LIST),
                                  inboundSeen, new std::shared_ptr<InboundActivity>(activity),
                                  [](gpointer data) { delete static_cast<std::shared_ptr<InboundActivity> *>(data); });
                gst_object_unref(pad);
                g_object_set_data(G_OBJECT(element), kWatched, GINT_TO_POINTER(1));
            }
        }
        return false;
    });
}

} // namespace

InboundWatch::InboundWatch(std::function<bool()> carriesMedia, std::function<int()> number, QObject *parent)
    : QObject(parent)
    , m_carriesMedia(std::move(carriesMedia))
    , m_number(std::move(number))
{
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &InboundWatch::check);
}

void InboundWatch::setConnection(GstElement *webrtc)
{
    stop();
    m_webrtc = webrtc;
    // What this connection's transports receive; they keep it as long as they live.
    m_activity = webrtc ? std::make_shared<InboundActivity>() : nullptr;
    m_seen = 0;
}

void InboundWatch::start()
{
    if (!m_webrtc)
        return;
    watchTransports(m_webrtc, m_activity);
    m_heard = 0;
    m_longestGapMs = 0;
    m_silent = false;
    m_timer.start();
}

void InboundWatch::stop()
{
    m_timer.stop();
    m_silent = false;
}

QString InboundWatch::connectionName() const
{
    GstObject *pipeline = m_webrtc ? GST_OBJECT_PARENT(m_webrtc) : nullptr;
    return pipeline ? QString::fromUtf8(GST_OBJECT_NAME(pipeline)) : QString();
}

void InboundWatch::check()
{
    if (!m_webrtc || !m_activity)
        return;
    // Transports made by a later negotiation are watched too.
    watchTransports(m_webrtc, m_activity);
    const qint64 now = g_get_monotonic_time() / 1000;
    const quint64 packets = m_activity->packets.load(std::memory_order_relaxed);
    const bool heard = packets != m_seen;
    // Updated before the returns below, so packets that came while no media flowed are not taken
    // for new ones later.
    m_seen = packets;
    if (m_silent) {
        if (heard) {
            qInfo() << m_number() << connectionName() << "The remote is heard again";
            m_silent = false;
            // The silence just ended is kept out of the longest gap: a 12 s silence learnt as a
            // gap would raise the threshold to at least 36 s.
            m_lastHeardMs = now;
        }
        return;
    }
    if (!m_carriesMedia()) {
        // The rhythm is learnt afresh once media flows.
        m_heard = 0;
        m_longestGapMs = 0;
        return;
    }
    if (heard) {
        // The first heard look has no earlier one to measure from, so a gap is only taken from the
        // second on.
        if (m_heard > 0)
            m_longestGapMs = qMax(m_longestGapMs, now - m_lastHeardMs);
        m_lastHeardMs = now;
        if (++m_heard == 2)
            qDebug() << m_number() << connectionName() << "The remote is heard regularly";
        return;
    }
    if (m_heard < 2)
        return;
    const qint64 silence = now - m_lastHeardMs;
    // With a longest gap of 4000 ms the note comes at 12000 ms of silence, or at the limit if that
    // is larger.
    if (silence >= qMax(qint64(WebRTCCore::inboundSilenceLimitMs()), 3 * m_longestGapMs)) {
        qInfo() << m_number() << connectionName() << "Nothing received from the remote for" << silence
                << "ms; the connection stays up while the remote answers its ICE checks";
        m_silent = true;
    }
}

} // namespace obrtc
