/*
 * Tracks a user id and the current session, and builds the session context for each event. The
 * constructor takes the ids from the store, or makes a new user id when they are incomplete.
 * update_and_get_context starts a new session after too long a pause and saves only then. m_mutex
 * guards the state shared by these calls.
 */
#include <analytics/snowplow/client_session.h>
#include <analytics/snowplow/tracker.h>

namespace snowplow {

ClientSession::ClientSession(std::shared_ptr<SessionStore> store, unsigned long long foreground_timeout,
                             unsigned long long background_timeout)
    : m_store(std::move(store)), m_foreground_timeout(foreground_timeout), m_background_timeout(background_timeout)
{
    std::unique_ptr<json> stored = m_store ? m_store->get_session() : nullptr;
    // On this non-const object operator[] adds a missing key as null, so the type test fails and
    // nothing throws.
    if (stored && stored->is_object() && (*stored)["userId"].is_string() && (*stored)["sessionId"].is_string()
        && (*stored)["sessionIndex"].is_number_integer()) {
        m_user_id = (*stored)["userId"].get<std::string>();
        m_session_id = (*stored)["sessionId"].get<std::string>();
        m_session_index = (*stored)["sessionIndex"].get<long long>();
    } else {
        m_user_id = make_uuid();
    }
}

void ClientSession::set_is_background(bool background)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_background = background;
}

bool ClientSession::get_is_background() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_background;
}

// The caller holds m_mutex. The old id is copied before it is replaced.
void ClientSession::start_new_session(const std::string& event_id)
{
    m_previous_session_id = m_session_id;
    m_session_id = make_uuid();
    ++m_session_index;
    m_first_event_id = event_id;
}

SelfDescribingJson ClientSession::update_and_get_context(const std::string& event_id, unsigned long long now_ms)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const unsigned long long timeout = m_background ? m_background_timeout : m_foreground_timeout;
    // With a timeout of 1000 and activity at 5000, an event at 5999 continues the session and one
    // at 6000 starts another. A clock set back is tested first, as the unsigned difference would
    // wrap.
    const bool expired = m_last_activity == 0 || now_ms < m_last_activity || now_ms - m_last_activity >= timeout;
    if (expired)
        start_new_session(event_id);
    m_last_activity = now_ms;

    json data{{"userId", m_user_id},
              {"sessionId", m_session_id},
              {"sessionIndex", m_session_index},
              {"previousSessionId", m_previous_session_id.empty() ? json(nullptr) : json(m_previous_session_id)},
              {"storageMechanism", "SQLITE"},
              {"firstEventId", m_first_event_id}};
    if (expired && m_store)
        m_store->set_session(data);
    return SelfDescribingJson(kSchema, std::move(data));
}

} // namespace snowplow
