/*
 * The rate is the number of frames in the last 1000 ms: at 5000, a time of 4000 is dropped and
 * 4001 stays.
 */
#include <obrtc/mediacounters.h>

namespace obrtc {

void FrameCounter::count(int width, int height)
{
    const qint64 now = currentTimeUs() / 1000;
    std::lock_guard<std::mutex> lock(mutex);
    ++frames;
    m_width = width;
    m_height = height;
    times.push_back(now);
    while (!times.empty() && times.front() <= now - 1000)
        times.pop_front();
}

FrameCounter::Snapshot FrameCounter::snapshot()
{
    const qint64 now = currentTimeUs() / 1000;
    std::lock_guard<std::mutex> lock(mutex);
    // Pruned here too, so the rate falls to 0 once frames stop coming.
    while (!times.empty() && times.front() <= now - 1000)
        times.pop_front();
    return Snapshot{frames, m_width, m_height, double(times.size())};
}

} // namespace obrtc
