#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace halcyon {

// One worker thread running posted tasks in order. The thread starts with the first task.
// A plain executor is ended by posting it a task that calls stopAndJoin on it: its thread
// then deletes the executor and ends on its own, unwaited, so it must not be used where the
// thread could still run while the program exits. A joinable one is ended by stopAndJoin from
// another thread, which waits for the thread and deletes the executor.
class WorkerExecutor
{
public:
    static WorkerExecutor *create(bool joinable);
    static void stopAndJoin(WorkerExecutor *executor);
    // How many executor threads the process has now, counted from when a thread is made until
    // its function has returned: a joinable executor's thread is no longer counted once
    // stopAndJoin has returned. (The kernel may still list a joined thread in /proc/self/task
    // for a moment while it finishes exiting, so that list cannot tell.)
    static int threadCount();

    virtual ~WorkerExecutor();

    void post(std::function<void()> task);

protected:
    WorkerExecutor() = default;
    virtual void run();
    virtual void stop();
    virtual void start();

    // One turn of the loop: waits for a task or the stop, runs the task (when runAfterStop, also
    // a task taken just as the executor stopped); false once stopped.
    bool runOnce(bool runAfterStop);
    // Drops what is still queued (without running it).
    void dropQueue();

    bool m_running = false;
    std::thread m_thread;
    std::deque<std::function<void()>> m_tasks;
    std::condition_variable m_condition;
    std::mutex m_mutex;

private:
    static std::atomic<int> s_threadCount;
};

class WorkerExecutorJoinable : public WorkerExecutor
{
public:
    ~WorkerExecutorJoinable() override;

protected:
    void run() override;
    void stop() override;

    friend class WorkerExecutor;
};

} // namespace halcyon
