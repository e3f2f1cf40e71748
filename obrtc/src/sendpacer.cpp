#include <obrtc/sendpacer.h>

#include <obrtc/gstincludes.h>

#include <algorithm>
#include <cmath>

namespace obrtc {

namespace {

// A wait is taken in steps of at most this, so that a raised rate or a stopping stream
// shows at once.
const qint64 MaxSleepNs = 20 * 1000 * 1000;
const qint64 MsNs = 1000 * 1000;

qint64 nowNs()
{
    return g_get_monotonic_time() * 1000;
}

} // namespace

double PacingBudget::bytes(qint64 ms) const
{
    return double(m_kbps) * 1000.0 / 8.0 * double(ms) / 1000.0;
}

void PacingBudget::refill(qint64 nowNs)
{
    // What a quiet spell left over the burst stays until it is spent; no more is added to it.
    if (m_lastNs >= 0 && nowNs > m_lastNs && m_tokens < bytes(BurstMs))
        m_tokens = std::min(bytes(BurstMs), m_tokens + double(m_kbps) * 1000.0 / 8.0 * double(nowNs - m_lastNs) / 1e9);
    if (m_lastNs < 0 || nowNs > m_lastNs)
        m_lastNs = nowNs;
    if (m_lastSpentNs < 0 || nowNs - m_lastSpentNs >= QuietMs * MsNs)
        m_tokens = std::max(m_tokens, bytes(QuietBurstMs));
}

void PacingBudget::setRate(int kbps, qint64 nowNs)
{
    refill(nowNs);
    m_kbps = std::max(0, kbps);
    // A quiet spell's burst is given again at the new rate (see refill).
    m_tokens = std::min(m_tokens, bytes(BurstMs));
}

qint64 PacingBudget::waitNs(qint64 nowNs)
{
    if (m_kbps <= 0)
        return 0;
    refill(nowNs);
    if (m_tokens >= 0)
        return 0;
    return qint64(-m_tokens * 8.0 / 1000.0 / double(m_kbps) * 1e9) + 1;
}

void PacingBudget::spend(qint64 nowNs, qint64 bytes)
{
    if (m_kbps <= 0)
        return;
    refill(nowNs);
    m_tokens -= double(bytes);
    m_lastSpentNs = nowNs;
}

void SendPacer::setTarget(int kbps, bool limited)
{
    const int rate = kbps <= 0 ? 0 : std::max(1, int(std::lround(kbps * (limited ? LimitedFactor : Factor))));
    std::lock_guard<std::mutex> lock(m_mutex);
    m_targetRateKbps = rate;
    applyRate();
}

void SendPacer::holdTo(int kbps)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_holdKbps = std::max(0, kbps);
    applyRate();
}

void SendPacer::applyRate()
{
    const bool held = m_holdKbps > 0 && (m_targetRateKbps <= 0 || m_holdKbps < m_targetRateKbps);
    const int rate = held ? m_holdKbps : m_targetRateKbps;
    if (rate != m_budget.kbps())
        m_budget.setRate(rate, nowNs());
}

int SendPacer::rateKbps() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_budget.kbps();
}

void SendPacer::pace(qint64 bytes, GstPad *pad)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        const qint64 wait = m_budget.waitNs(nowNs());
        if (wait <= 0 || (pad && GST_PAD_IS_FLUSHING(pad)))
            break;
        lock.unlock();
        g_usleep(gulong(std::min(wait, MaxSleepNs) / 1000 + 1));
        lock.lock();
    }
    m_budget.spend(nowNs(), bytes);
}

GstElement *SendPacer::createQueue(const std::shared_ptr<SendPacer> &pacer)
{
    GstElement *queue = gst_element_factory_make("queue", nullptr);
    // Bounded by the pictures' time only: a key frame's packets, which share one time stamp,
    // all fit.
    g_object_set(queue, "max-size-buffers", 0u, "max-size-time", guint64(QueueMs * GST_MSECOND), nullptr);
    if (!pacer)
        return queue;
    GstPad *pad = gst_element_get_static_pad(queue, "src");
    gst_pad_add_probe(
        pad, GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_BUFFER_LIST),
        [](GstPad *pad, GstPadProbeInfo *info, gpointer user) -> GstPadProbeReturn {
            SendPacer *pacer = static_cast<std::shared_ptr<SendPacer> *>(user)->get();
            if (info->type & GST_PAD_PROBE_TYPE_BUFFER) {
                pacer->pace(qint64(gst_buffer_get_size(GST_PAD_PROBE_INFO_BUFFER(info))), pad);
            } else if (GstBufferList *list = GST_PAD_PROBE_INFO_BUFFER_LIST(info)) {
                // The queue hands on what it got, one packet at a time from the payloader; a
                // list, should one come, waits for its whole size.
                pacer->pace(qint64(gst_buffer_list_calculate_size(list)), pad);
            }
            return GST_PAD_PROBE_OK;
        },
        new std::shared_ptr<SendPacer>(pacer), [](gpointer user) { delete static_cast<std::shared_ptr<SendPacer> *>(user); });
    gst_object_unref(pad);
    return queue;
}

} // namespace obrtc
