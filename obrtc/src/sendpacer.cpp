#include <obrtc/sendpacer.h>

#include <obrtc/gstincludes.h>

#include <algorithm>

namespace obrtc {

namespace {

// A wait is taken in steps of at most this, so that a raised rate or a stopping stream
// shows at once.
const qint64 MaxSleepNs = 20 * 1000 * 1000;

qint64 nowNs()
{
    return g_get_monotonic_time() * 1000;
}

} // namespace

double PacingBudget::depth() const
{
    return double(m_kbps) * 1000.0 / 8.0 * double(BurstMs) / 1000.0;
}

void PacingBudget::refill(qint64 nowNs)
{
    if (m_lastNs >= 0 && nowNs > m_lastNs)
        m_tokens = std::min(depth(), m_tokens + double(m_kbps) * 1000.0 / 8.0 * double(nowNs - m_lastNs) / 1e9);
    if (m_lastNs < 0 || nowNs > m_lastNs)
        m_lastNs = nowNs;
}

void PacingBudget::setRate(int kbps, qint64 nowNs)
{
    refill(nowNs);
    const bool first = m_kbps <= 0;
    m_kbps = std::max(0, kbps);
    // A pacer that starts (or starts again) has its burst ready.
    m_tokens = first ? depth() : std::min(m_tokens, depth());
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
}

void SendPacer::setRateKbps(int kbps)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (kbps != m_budget.kbps())
        m_budget.setRate(kbps, nowNs());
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

void SendPacer::spend(qint64 bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_budget.spend(nowNs(), bytes);
}

void SendPacer::attach(const std::shared_ptr<SendPacer> &pacer, GstPad *pad)
{
    if (!pacer || !pad)
        return;
    gst_pad_add_probe(
        pad, GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_BUFFER_LIST),
        [](GstPad *pad, GstPadProbeInfo *info, gpointer user) -> GstPadProbeReturn {
            SendPacer *pacer = static_cast<std::shared_ptr<SendPacer> *>(user)->get();
            if (info->type & GST_PAD_PROBE_TYPE_BUFFER) {
                pacer->pace(qint64(gst_buffer_get_size(GST_PAD_PROBE_INFO_BUFFER(info))), pad);
            } else if (GstBufferList *list = GST_PAD_PROBE_INFO_BUFFER_LIST(info)) {
                // The send caps' filter before the connection hands it one packet at a time
                // (it takes no lists); a list, should one come, waits for its whole size.
                pacer->pace(qint64(gst_buffer_list_calculate_size(list)), pad);
            }
            return GST_PAD_PROBE_OK;
        },
        new std::shared_ptr<SendPacer>(pacer), [](gpointer user) { delete static_cast<std::shared_ptr<SendPacer> *>(user); });
}

} // namespace obrtc
