#pragma once

#include <list>
#include <memory>

#include <analytics/snowplow/payload.h>

namespace snowplow {

// Where the emitter keeps events until they are sent. Implementations are used from the host's
// thread (add_event) and from the emitter's thread (reads and deletions) at the same time.
class EventStore {
public:
    virtual ~EventStore() = default;
    virtual void add_event(const Payload& payload) = 0;
    // Appends up to count rows to rows, oldest first.
    virtual void get_event_rows_batch(std::list<EventRow>* rows, int count) = 0;
    virtual void delete_event_rows_with_ids(const std::list<int>& ids) = 0;
};

// Where the client session keeps its record between runs.
class SessionStore {
public:
    virtual ~SessionStore() = default;
    virtual std::unique_ptr<json> get_session() = 0; // null when there is none
    virtual void set_session(const json& session) = 0;
    virtual void delete_session() = 0;
};

} // namespace snowplow
