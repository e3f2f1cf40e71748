#pragma once

#include <memory>
#include <mutex>
#include <string>

#include <analytics/snowplow/self_describing_json.h>
#include <analytics/snowplow/stores.h>

namespace snowplow {

// The client session attached to every event (schema client_session 1-0-1). A session ends when
// no event was tracked for the time-out that applies (foreground or background); the next event
// starts a new one. The record (user id, session id and index, previous session, first event)
// is kept in the session store; a new run continues the stored user and session index with a
// new session.
class ClientSession {
public:
    static constexpr const char* kSchema = "iglu:com.snowplowanalytics.snowplow/client_session/jsonschema/1-0-1";

    ClientSession(std::shared_ptr<SessionStore> store, unsigned long long foreground_timeout,
                  unsigned long long background_timeout);

    // Accounts for an event tracked at now_ms and returns the session context for it.
    SelfDescribingJson update_and_get_context(const std::string& event_id, unsigned long long now_ms);

    void set_is_background(bool background);
    bool get_is_background() const;

private:
    void start_new_session(const std::string& event_id);

    std::shared_ptr<SessionStore> m_store;
    unsigned long long m_foreground_timeout;
    unsigned long long m_background_timeout;

    mutable std::mutex m_mutex;
    bool m_background = false;
    unsigned long long m_last_activity = 0; // 0: the current session is not live
    std::string m_user_id;
    std::string m_session_id;
    std::string m_previous_session_id;
    long long m_session_index = 0;
    std::string m_first_event_id;
};

} // namespace snowplow
