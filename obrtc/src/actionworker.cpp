/*
 * Runs queued actions on a thread of its own and hands them to the peer in batches. enqueue() just
 * stores an action, wake() releases the batch, and run() deletes the actions afterwards, so the
 * queue owns them. destroy() joins and deletes a joinable worker, while a detached one deletes
 * itself when its loop ends.
 */
#include <obrtc/actionworker.h>

#include <QDebug>

namespace obrtc {

ActionProcessor::~ActionProcessor() = default;

ActionWorker::Action::Action(ActionType type, const TrackConfig &track, const QString &streamId)
    : type(type)
    , track(track)
    , streamId(streamId)
{
    qDebug() << "Type: " << int(type) << ", track id: " << track.id() << ", streamId: " << streamId;
}

ActionWorker::ActionWorker(bool joinable)
    : m_joinable(joinable)
{
}

ActionWorker::~ActionWorker()
{
    // The join returns only after stop() has ended the loop, which destroy() calls first.
    if (m_joinable && m_thread.joinable())
        m_thread.join();
    qDeleteAll(m_queue);
}

ActionWorker *ActionWorker::create(bool joinable)
{
    auto *worker = new ActionWorker(joinable);
    qDebug() << "joinable: " << joinable;
    try {
        worker->m_thread = std::thread(&ActionWorker::run, worker);
    } catch (...) {
        delete worker;
        throw;
    }
    return worker;
}

void ActionWorker::destroy(ActionWorker *worker)
{
    if (!worker)
        return;
    worker->stop();
    if (worker->m_joinable)
        delete worker;
}

void ActionWorker::setPeer(ActionProcessor *peer)
{
    m_peer = peer;
}

void ActionWorker::enqueue(Action *action)
{
    qDebug() << "Adding action " << int(action->type) << " for track " << action->track.id();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_queue.append(action);
}

void ActionWorker::wake()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_woken = true;
    }
    m_condition.notify_one();
}

void ActionWorker::clear()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        qDeleteAll(m_queue);
        m_queue.clear();
    }
    m_condition.notify_one();
}

void ActionWorker::stop()
{
    // Destroying a std::thread that is still joinable ends the program, so the thread is detached
    // before m_running falls and run() may delete the worker.
    if (!m_joinable && m_thread.joinable())
        m_thread.detach();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = false;
    }
    m_condition.notify_one();
}

void ActionWorker::run()
{
    bool running = true;
    while (running) {
        std::unique_lock<std::mutex> lock(m_mutex);
        // Queued actions wait for wake(), also those queued before the thread
        // first slept or while it ran a batch: the owner wakes it once a
        // burst of requests is over.
        while (m_running && (m_queue.isEmpty() || !m_woken))
            m_condition.wait(lock);
        // stop() ends the wait without a wake(): what is still queued goes to the peer as a last
        // batch, which may be empty.
        m_woken = false;
        // The mutex stays held during the batch, so processActions() must not call enqueue(),
        // wake(), clear() or stop() on this worker.
        if (m_peer)
            m_peer->processActions(m_queue);
        qDeleteAll(m_queue);
        m_queue.clear();
        running = m_running;
    }
    if (!m_joinable)
        delete this;
}

} // namespace obrtc
