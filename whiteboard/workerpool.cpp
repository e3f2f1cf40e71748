/*
 * Runs closures on detached threads and lends those threads out through a free list. Each worker
 * guards its queue with its own mutex, and the pool's mutex covers just the free list. A worker
 * belongs to one caller from acquire() until release().
 */
#include <whiteboard/workerpool.h>

#include <algorithm>

namespace halcyon::whiteboard {

Worker::Worker()
{
    // Started in the body, once the queue, mutex and condition that run() uses exist.
    m_thread = std::thread([this] { run(); });
    m_thread.detach();
}

void Worker::post(std::function<void()> task)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back(std::move(task));
    }
    m_condition.notify_one();
}

void Worker::clearTasks()
{
    // Outlives the lock, so captured objects are destroyed with the mutex free and may call
    // post().
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        dropped.swap(m_queue);
    }
}

void Worker::run()
{
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_condition.wait(lock, [this] { return !m_running || !m_queue.empty(); });
            if (m_queue.empty()) {
                if (!m_running)
                    return;
                continue;
            }
            task = std::move(m_queue.front());
            m_queue.erase(m_queue.begin());
        }
        // Run without the lock, so a task may post to its own worker.
        task();
    }
}

WorkerPool &WorkerPool::instance()
{
    static WorkerPool pool;
    return pool;
}

WorkerPool::WorkerPool()
{
    for (int i = 0; i < 5; ++i)
        m_free.push_back(new Worker);
}

Worker *WorkerPool::acquire()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_free.empty()) {
            Worker *worker = m_free.front();
            m_free.erase(m_free.begin());
            return worker;
        }
    }
    return new Worker;
}

void WorkerPool::release(Worker *worker)
{
    if (!worker)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (std::find(m_free.begin(), m_free.end(), worker) == m_free.end())
        m_free.push_back(worker);
}

int WorkerPool::freeCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_free.size());
}

} // namespace halcyon::whiteboard
