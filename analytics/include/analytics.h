#pragma once

#include <memory>
#include <string>
#include <vector>

#include <analytics/analytics_config.h>
#include <analytics/base_context.h>
#include <analytics/base_event.h>
#include <analytics/logger.h>
#include <analytics/ob_deferred_event_store.h>
#include <analytics/ob_sqlite_storage.h>
#include <analytics/snowplow/http_client.h>
#include <analytics/snowplow/self_describing_json.h>

namespace analytics {

// The library's facade. The host constructs one, calls init once, adds its global contexts and
// then tracks events; each event is queued in memory, committed to the database by the store's
// own thread within OBDeferredEventStore::kCommitPeriod, and sent later by the tracker's own
// thread; close ends it. Not thread-safe: call it from one thread.
class Analytics {
public:
    // Throws: the store's std::runtime_error ("FATAL: ..."), std::invalid_argument
    // "Empty database path" and the emitter's std::invalid_argument messages for a bad
    // collector address, std::runtime_error "Tracker with the namespace already exists.".
    void init(AnalyticsConfig& config);
    void add_global_context(std::shared_ptr<contexts::BaseContext> context);
    // Replaces the first global context of the same type in place, else appends.
    void replace_global_context(std::shared_ptr<contexts::BaseContext> context);
    void track(events::BaseEvent& event);
    // Appends the global contexts to contexts (the caller's vector is changed) and tracks the
    // event with all of them. Dropped without a trace when the store holds the cap of events.
    void track(events::BaseEvent& event, std::vector<std::shared_ptr<contexts::BaseContext>>& contexts);
    void set_is_background(bool background);
    // How the collector is reached from the next request on: through proxy, or directly when
    // its url is empty. Until the first call the environment's proxy variables apply, or, with
    // AnalyticsConfig::wait_for_proxy, nothing is sent.
    void set_proxy(const snowplow::Proxy& proxy);
    // Clears the global contexts, stops the sending thread and commits the queued events;
    // unsent events stay stored.
    void deinit();
    // deinit, then lets the tracker and its stores go: the database is closed, its journal
    // written back into the file and removed, so that the file alone holds every unsent event.
    // For a clean exit, after the last event: events tracked later are dropped.
    void close();

private:
    void log_event(snowplow::SelfDescribingEvent event);
    std::vector<snowplow::SelfDescribingJson>
    contextsToSelfDescribingJsons(std::vector<std::shared_ptr<contexts::BaseContext>>& contexts);

    std::vector<std::shared_ptr<contexts::BaseContext>> m_global_contexts;
    int m_max_stored_events = 0;
    std::shared_ptr<OBSqliteStorage> m_store;
    std::shared_ptr<OBDeferredEventStore> m_events; // what the emitter writes through
    std::string m_namespace; // of the tracker init registered; empty before init and after close
    Logger m_logger;
};

} // namespace analytics
