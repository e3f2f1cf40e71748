#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace obrtc {

// A single-thread task queue. Tasks run in the order posted and never
// overlap; after stop() the thread still runs whatever is queued. A
// non-joinable executor deletes itself when its thread ends.
class WorkerExecutor
{
public:
    static WorkerExecutor *create(bool joinable);
    static void destroy(WorkerExecutor *executor);

    void post(std::function<void()> task);
    void clear();
    void stop();

private:
    explicit WorkerExecutor(bool joinable);
    ~WorkerExecutor() = default;
    void run();

    bool m_running = true;
    std::thread m_thread;
    std::deque<std::function<void()>> m_tasks;
    std::condition_variable m_condition;
    std::mutex m_mutex;
    const bool m_joinable;
};

} // namespace obrtc
