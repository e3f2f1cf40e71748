#pragma once

// Events that the library holds and has not sent: tracked events wait in the default tracker's
// queue for a moment before they are committed, so the queue is committed first and the rows
// are then counted through the test's own connection.

#include <memory>

#include <analytics/ob_deferred_event_store.h>
#include <analytics/ob_sqlite_storage.h>
#include <analytics/snowplow/tracker.h>

inline int storedEvents(analytics::OBSqliteStorage& view)
{
    if (const auto tracker = snowplow::Snowplow::get_default_tracker()) {
        const auto queue =
            std::dynamic_pointer_cast<analytics::OBDeferredEventStore>(tracker->get_emitter()->get_event_store());
        if (queue)
            queue->flush();
    }
    return view.count_all_event_rows();
}
