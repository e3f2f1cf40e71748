#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <analytics/ob_sqlite_storage.h>

namespace analytics {

// The event store that the tracker's emitter writes through. add_event only queues the event in
// memory and returns: the caller never waits on the disk. A thread of the store's own commits the
// queued events to the SQLite store in one transaction per batch, at the latest kCommitPeriod
// after the first of them was queued (sooner when kCommitBatch are waiting). So when the process
// is killed, every event tracked more than one commit period before is on disk.
//
// Reads (the emitter's batches) first commit what is queued, on the reading thread, so that the
// emitter never sees fewer events than were tracked. flush() commits synchronously; it runs at
// normal exit for every store still alive, and from Analytics::deinit.
class OBDeferredEventStore : public snowplow::EventStore {
public:
    static constexpr std::chrono::milliseconds kCommitPeriod{50};
    static constexpr size_t kCommitBatch = 500;

    explicit OBDeferredEventStore(std::shared_ptr<OBSqliteStorage> store);
    ~OBDeferredEventStore() override;
    OBDeferredEventStore(const OBDeferredEventStore&) = delete;
    OBDeferredEventStore& operator=(const OBDeferredEventStore&) = delete;

    void add_event(const snowplow::Payload& payload) override;
    void get_event_rows_batch(std::list<snowplow::EventRow>* rows, int count) override;
    void delete_event_rows_with_ids(const std::list<int>& ids) override;

    // Committed plus queued events, from memory: costs the caller no database access. The
    // committed part is refreshed after every commit and deletion.
    int stored_event_count() const { return m_committed.load() + m_queued.load(); }
    // Commits whatever is queued before returning.
    void flush();
    // Commits what is queued and ends the commit thread; later events are written at once.
    void stop();

    const std::shared_ptr<OBSqliteStorage>& storage() const { return m_store; }

private:
    void run();
    void commitQueued();

    std::shared_ptr<OBSqliteStorage> m_store;
    std::mutex m_queueLock;
    std::condition_variable m_wake;
    std::vector<snowplow::Payload> m_queue;
    bool m_stopping = false;
    std::mutex m_commitLock; // one commit at a time, in the order the events were queued
    std::atomic<int> m_committed{0};
    std::atomic<int> m_queued{0};
    std::thread m_thread;
};

} // namespace analytics
