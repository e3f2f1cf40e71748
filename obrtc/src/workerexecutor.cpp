/*
 * Runs posted functions one at a time on a thread that create() starts. post(), clear() and stop()
 * change the queue or the running flag under one mutex and wake run(), which does the work.
 * destroy() joins and deletes a joinable executor, but only stops a non-joinable one, whose thread
 * deletes it.
 */
#include <obrtc/workerexecutor.h>

#include <QDebug>

namespace obrtc {

WorkerExecutor::WorkerExecutor(bool joinable)
    : m_joinable(joinable)
{
}

WorkerExecutor *WorkerExecutor::create(bool joinable)
{
    auto *executor = new WorkerExecutor(joinable);
    try {
        executor->m_thread = std::thread(&WorkerExecutor::run, executor);
    } catch (const std::system_error &error) {
        qWarning() << "Could not start worker executor thread:" << error.what();
        delete executor;
        return nullptr;
    }
    return executor;
}

void WorkerExecutor::destroy(WorkerExecutor *executor)
{
    if (!executor) {
        qDebug() << "No worker executor available";
        return;
    }
    if (!executor->m_joinable) {
        executor->stop();
        return;
    }
    executor->stop();
    if (executor->m_thread.joinable())
        executor->m_thread.join();
    delete executor;
}

void WorkerExecutor::post(std::function<void()> task)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_tasks.push_back(std::move(task));
    }
    m_condition.notify_one();
}

void WorkerExecutor::clear()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_tasks.clear();
    }
    m_condition.notify_one();
}

void WorkerExecutor::stop()
{
    // Detaching comes before the flag is cleared, because run() may then delete the executor, and
    // destroying a std::thread that is still joinable ends the program.
    if (!m_joinable && m_thread.joinable())
        m_thread.detach();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = false;
    }
    m_condition.notify_one();
}

void WorkerExecutor::run()
{
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_condition.wait(lock, [this] { return !m_running || !m_tasks.empty(); });
            // The queue is looked at before the flag, so with three tasks queued at stop() all
            // three run and the fourth pass breaks out.
            if (!m_tasks.empty()) {
                task = std::move(m_tasks.front());
                m_tasks.pop_front();
            } else if (!m_running) {
                break;
            }
        }
        if (task)
            task();
    }
    // Stopped with an empty queue: a non-joinable executor ends itself.
    if (!m_joinable)
        delete this;
}

} // namespace obrtc
