#pragma once

#include <atomic>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <analytics/snowplow/configuration.h>
#include <analytics/snowplow/http_client.h>

namespace snowplow {

// Sends stored events to the collector from a thread of its own.
//
// Events are posted to <scheme>://<host>/obt/sp, the collector's POST path, wrapped in the
// tracker protocol's "payload_data" envelope. The sending thread works in rounds:
//  - it reads up to the batch size of the oldest stored rows (250 unless configured);
//  - it packs them, in order, into POST requests whose body stays within the byte limit
//    (1,000,000 bytes unless configured); a row too large for the limit on its own is posted
//    alone; every payload gets its send time ("stm") just before it is posted;
//  - an answer 2xx deletes the request's rows;
//  - an answer 400, 401, 403, 410, 413 or 422 is a permanent rejection: the request's rows are
//    deleted (the events are dropped) and one line goes to the standard error stream;
//  - any other answer (3xx, 408, 429, 5xx and the remaining 4xx) and any failure without an
//    answer (refused, unreachable, timed out) keeps the rows for a later round and ends the
//    round; the next round waits 100 ms after the first failed round, twice as long after each
//    further one, at most 60 s; a successful request resets the wait;
//  - with nothing stored the thread sleeps until add() stores an event or stop() is called;
//  - an emitter configured to wait for the proxy sends nothing until set_proxy() is called; a
//    set_proxy() during the wait after a failed round ends the wait.
// Rows that the store cannot parse are logged and removed by the store. stop() wakes the
// thread, abandons a request in flight within about a second (the rows stay stored) and joins
// the thread; add() still stores events while the thread is stopped.
class Emitter {
public:
    static constexpr const char* kPostPath = "/obt/sp";

    // Throws std::invalid_argument: "Invalid emitter event store" without an event store,
    // "FATAL: Emitter URI cannot be empty." for an empty host, "FATAL: Emitter URI (<host>)
    // must not start with http:// or https://" when a scheme is left in the host, and
    // "FATAL: Emitter URL is not valid - <url>" when the composed address is not a valid URL.
    Emitter(const NetworkConfiguration& network, const EmitterConfiguration& config,
            std::shared_ptr<HttpClient> http_client = nullptr);
    ~Emitter();
    Emitter(const Emitter&) = delete;
    Emitter& operator=(const Emitter&) = delete;

    void start();
    void stop();
    bool is_running() const;

    // Stores the event and wakes the sending thread.
    void add(const Payload& payload);
    // The way to the collector from the next request on (any thread); lets a waiting emitter
    // send.
    void set_proxy(const Proxy& proxy);

    const std::string& get_url() const { return m_url; }
    const std::shared_ptr<EventStore>& get_event_store() const { return m_store; }

private:
    void run();
    // One round over rows; returns false when a request failed and should be retried later.
    bool send_rows(const std::list<EventRow>& rows);
    // Posts one request; deletes its rows when they are done with. False: retry later.
    bool post_request(const std::list<int>& ids, const std::string& body);
    std::chrono::milliseconds backoff(int failed_rounds) const;

    std::string m_url;
    std::shared_ptr<EventStore> m_store;
    std::shared_ptr<HttpClient> m_http;
    int m_batch_size;
    int m_byte_limit;
    std::string m_last_failure; // used on the sending thread only

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_pending = false;       // an event was stored since the thread last looked
    bool m_waiting_for_proxy = false; // nothing is sent until set_proxy()
    bool m_proxy_changed = false;     // set_proxy() since the round began: a failed round retries at once
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
    std::mutex m_lifecycle;       // serialises start() and stop()
};

} // namespace snowplow
