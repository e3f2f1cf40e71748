/*
 * Holds the settings of the tracker, its network access, its emitter and its sessions, checking or
 * splitting a few of them on construction. The collector address is divided into protocol and
 * host, and a session gets either a database path, which must not be empty, or a store object.
 */
#include <analytics/snowplow/configuration.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace snowplow {

namespace {

// Only text is lowered, so prefix must be in lower case. The size is tested first because
// std::equal reads as many characters of text as prefix has.
bool startsWithNoCase(const std::string& text, const std::string& prefix)
{
    return text.size() >= prefix.size()
        && std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char wanted, char c) { return std::tolower(static_cast<unsigned char>(c)) == wanted; });
}

} // namespace

TrackerConfiguration::TrackerConfiguration(std::string name_space, std::string app_id, std::string platform)
    : m_namespace(std::move(name_space)), m_app_id(std::move(app_id)), m_platform(std::move(platform))
{
}

NetworkConfiguration::NetworkConfiguration(const std::string& collector_url, Method method,
                                           std::string curl_cookie_file)
    : m_method(method), m_cookie_file(std::move(curl_cookie_file))
{
    if (startsWithNoCase(collector_url, "http://")) {
        m_protocol = Protocol::HTTP;
        m_host = collector_url.substr(7);
    } else if (startsWithNoCase(collector_url, "https://")) {
        m_protocol = Protocol::HTTPS;
        m_host = collector_url.substr(8);
    } else {
        m_protocol = Protocol::HTTPS;
        m_host = collector_url;
    }
}

EmitterConfiguration::EmitterConfiguration(std::shared_ptr<EventStore> event_store)
    : m_event_store(std::move(event_store))
{
}

SessionConfiguration::SessionConfiguration(const std::string& db_path, unsigned long long foreground_timeout,
                                           unsigned long long background_timeout)
    : m_db_path(db_path), m_foreground_timeout(foreground_timeout), m_background_timeout(background_timeout)
{
    if (db_path.empty())
        throw std::invalid_argument("Empty database path");
}

SessionConfiguration::SessionConfiguration(std::shared_ptr<SessionStore> session_store,
                                           unsigned long long foreground_timeout,
                                           unsigned long long background_timeout)
    : m_session_store(std::move(session_store)), m_foreground_timeout(foreground_timeout),
      m_background_timeout(background_timeout)
{
}

} // namespace snowplow
