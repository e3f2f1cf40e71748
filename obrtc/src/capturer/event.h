#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace obrtc {

// An auto-reset event: Set wakes one Wait (or the next one); Wait with a time-out in ms.
class Event
{
public:
    static constexpr int kForever = -1;

    void Set()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_signalled = true;
        m_condition.notify_one();
    }

    void Reset()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_signalled = false;
    }

    // True when the event was set, false on time-out. The event is reset on return.
    bool Wait(int timeoutMs)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (timeoutMs == kForever)
            m_condition.wait(lock, [this] { return m_signalled; });
        else if (!m_condition.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                       [this] { return m_signalled; }))
            return false;
        m_signalled = false;
        return true;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_condition;
    bool m_signalled = false;
};

} // namespace obrtc
