/*
 * Runs posted closures one at a time on a single std::thread. Callers append to a deque under a
 * mutex and signal a condition variable; the loop takes tasks from the front. The running flag,
 * guarded by the same mutex, decides whether a post is accepted and when the loop may end.
 */
#include <obrtc/taskthread.h>

#include <QDebug>

#include <pthread.h>

namespace obrtc {

TaskThread::TaskThread(const QString &name)
    : m_name(name)
{
}

TaskThread::~TaskThread()
{
    stop();
}

QByteArray TaskThread::systemName(const QString &name)
{
    return name.toUtf8().left(15);
}

bool TaskThread::start()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_running)
        return true;
    try {
        m_running = true;
        // The new thread needs m_mutex before its first wait, so no task runs until start() has
        // stored the id and set the name.
        m_thread = std::thread(&TaskThread::run, this);
        m_threadId = m_thread.get_id();
        // Named before start() returns, so the name is there for whoever looks.
        pthread_setname_np(m_thread.native_handle(), systemName(m_name).constData());
    } catch (const std::system_error &error) {
        m_running = false;
        qWarning() << "Could not start thread" << m_name << error.what();
        return false;
    }
    return true;
}

void TaskThread::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_running)
            return;
        m_running = false;
    }
    m_condition.notify_all();
    if (m_thread.joinable()) {
        // A thread cannot join itself, so a task that calls stop() detaches its own thread.
        if (std::this_thread::get_id() == m_thread.get_id())
            m_thread.detach();
        else
            m_thread.join();
    }
}

void TaskThread::post(std::function<void()> task)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_running)
            return;
        m_tasks.push_back(std::move(task));
    }
    m_condition.notify_one();
}

bool TaskThread::isCurrent() const
{
    return std::this_thread::get_id() == m_threadId;
}

bool TaskThread::isRunning() const
{
    auto *self = const_cast<TaskThread *>(this);
    std::lock_guard<std::mutex> lock(self->m_mutex);
    return m_running;
}

void TaskThread::run()
{
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_condition.wait(lock, [this] { return !m_running || !m_tasks.empty(); });
            // Empty here means stop() was called: with two tasks left at that point, both run and
            // the third pass leaves.
            if (m_tasks.empty())
                break;
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
        }
        // Called without the lock, so a task can itself call post().
        task();
    }
}

} // namespace obrtc
