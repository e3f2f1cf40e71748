#include <analytics/ob_deferred_event_store.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace analytics {

namespace {

// Stores alive in the process. At normal exit their queues are committed and their threads
// ended before static objects go away (the tracker registry keeps its stores for ever).
struct LiveStores {
    std::mutex mutex;
    std::set<OBDeferredEventStore*> stores;
};

LiveStores& liveStores()
{
    static LiveStores* instance = new LiveStores;
    return *instance;
}

void stopAllStores()
{
    std::lock_guard<std::mutex> lock(liveStores().mutex);
    for (OBDeferredEventStore* store : liveStores().stores)
        store->stop();
}

} // namespace

OBDeferredEventStore::OBDeferredEventStore(std::shared_ptr<OBSqliteStorage> store) : m_store(std::move(store))
{
    m_committed = m_store->count_all_event_rows();
    {
        std::lock_guard<std::mutex> lock(liveStores().mutex);
        static const bool exitHandlerInstalled = std::atexit(stopAllStores) == 0;
        (void)exitHandlerInstalled;
        liveStores().stores.insert(this);
    }
    m_thread = std::thread(&OBDeferredEventStore::run, this);
}

OBDeferredEventStore::~OBDeferredEventStore()
{
    {
        std::lock_guard<std::mutex> lock(liveStores().mutex);
        liveStores().stores.erase(this);
    }
    stop();
}

void OBDeferredEventStore::add_event(const snowplow::Payload& payload)
{
    bool first = false;
    bool direct = false;
    {
        std::lock_guard<std::mutex> lock(m_queueLock);
        direct = m_stopping;
        if (!direct) {
            first = m_queue.empty();
            m_queue.push_back(payload);
            ++m_queued;
        }
    }
    if (direct) {
        // The commit thread has ended (the process is exiting): write at once.
        std::lock_guard<std::mutex> commit(m_commitLock);
        m_committed += m_store->add_events({payload});
        return;
    }
    if (first || m_queued.load() >= static_cast<int>(kCommitBatch))
        m_wake.notify_one();
}

void OBDeferredEventStore::run()
{
    std::unique_lock<std::mutex> lock(m_queueLock);
    while (!m_stopping) {
        m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_stopping)
            break;
        // Let a batch gather for one period, unless it is full already.
        m_wake.wait_for(lock, kCommitPeriod, [this] { return m_stopping || m_queue.size() >= kCommitBatch; });
        lock.unlock();
        commitQueued();
        lock.lock();
    }
}

void OBDeferredEventStore::commitQueued()
{
    std::lock_guard<std::mutex> commit(m_commitLock);
    std::vector<snowplow::Payload> batch;
    {
        std::lock_guard<std::mutex> lock(m_queueLock);
        batch.swap(m_queue);
    }
    if (batch.empty())
        return;
    const int stored = m_store->add_events(batch);
    // Counted low rather than high for a moment: the cap never drops an event it should keep.
    m_queued -= static_cast<int>(batch.size());
    m_committed += stored;
}

void OBDeferredEventStore::flush()
{
    commitQueued();
}

void OBDeferredEventStore::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_queueLock);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable()) {
        if (m_thread.get_id() == std::this_thread::get_id())
            m_thread.detach();
        else
            m_thread.join();
    }
    commitQueued();
}

void OBDeferredEventStore::get_event_rows_batch(std::list<snowplow::EventRow>* rows, int count)
{
    commitQueued();
    m_store->get_event_rows_batch(rows, count);
}

void OBDeferredEventStore::delete_event_rows_with_ids(const std::list<int>& ids)
{
    std::lock_guard<std::mutex> commit(m_commitLock);
    m_store->delete_event_rows_with_ids(ids);
    m_committed = m_store->count_all_event_rows();
}

} // namespace analytics
