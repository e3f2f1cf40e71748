/*
 * Runs queued functions one at a time on a thread that the first post starts. The thread loops in
 * runOnce, one task per turn, until m_running is cleared; whatever is still queued then is
 * destroyed unrun. The two kinds differ in who cleans up: a plain executor deletes itself at the
 * end of run, a joinable one is deleted in stopAndJoin after its thread has ended.
 */
#include <app/workerexecutor.h>

#include <QDebug>

namespace halcyon {

std::atomic<int> WorkerExecutor::s_threadCount{0};

WorkerExecutor *WorkerExecutor::create(bool joinable)
{
    if (joinable)
        return new WorkerExecutorJoinable();
    return new WorkerExecutor();
}

WorkerExecutor::~WorkerExecutor() = default;

void WorkerExecutor::post(std::function<void()> task)
{
    start();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_tasks.push_back(std::move(task));
    }
    m_condition.notify_one();
}

void WorkerExecutor::start()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_running)
        return;
    m_running = true;
    ++s_threadCount;
    try {
        // m_mutex is still held, so the new thread blocks in runOnce until m_thread is assigned; a
        // first task that stops the executor thus finds a thread to detach.
        m_thread = std::thread([this] {
            run();
            // Last: a plain executor is gone by now.
            --s_threadCount;
        });
    } catch (...) {
        --s_threadCount;
        throw;
    }
}

int WorkerExecutor::threadCount()
{
    return s_threadCount;
}

bool WorkerExecutor::runOnce(bool runAfterStop)
{
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_condition.wait(lock, [this] { return !m_running || !m_tasks.empty(); });
    }
    std::function<void()> task;
    bool running = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_tasks.empty()) {
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
        }
        running = m_running;
    }
    if (task && (running || runAfterStop))
        task();
    // Destroys the captures before locking: their destructors may post here, and the mutex is not
    // recursive.
    task = nullptr;
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_running;
}

void WorkerExecutor::dropQueue()
{
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        dropped.swap(m_tasks);
    }
    // Released here, outside the lock: a task's captures may do anything when destroyed.
}

void WorkerExecutor::run()
{
    while (runOnce(false)) {
    }
    dropQueue();
    // Said before the executor goes: nothing of it may run after `delete this`.
    qDebug() << Q_FUNC_INFO << "Stopping Worker";
    delete this;
}

void WorkerExecutor::stop()
{
    // Otherwise `delete this` in run would destroy a joinable std::thread, which terminates the
    // program.
    m_thread.detach();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = false;
    }
    m_condition.notify_one();
}

void WorkerExecutor::stopAndJoin(WorkerExecutor *executor)
{
    if (!executor)
        return;
    executor->stop();
    if (auto *joinable = dynamic_cast<WorkerExecutorJoinable *>(executor)) {
        if (joinable->m_thread.joinable())
            joinable->m_thread.join();
        delete joinable;
    }
}

WorkerExecutorJoinable::~WorkerExecutorJoinable() = default;

void WorkerExecutorJoinable::run()
{
    // If stop comes while the first of three tasks runs, the other two are dropped; a task taken
    // just after the stop still runs, but no second one.
    while (runOnce(true)) {
    }
    dropQueue();
    qDebug() << Q_FUNC_INFO << "Stopping Worker";
}

void WorkerExecutorJoinable::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = false;
    }
    m_condition.notify_one();
}

} // namespace halcyon
