#pragma once

#include <memory>
#include <string>

#include <analytics/snowplow/stores.h>

namespace snowplow {

// The tracker's identity in every payload.
class TrackerConfiguration {
public:
    TrackerConfiguration(std::string name_space, std::string app_id = "", std::string platform = "srv");

    void set_use_base64_encoding(bool use) { m_use_base64 = use; }
    void set_desktop_context(bool add) { m_desktop_context = add; }

    const std::string& get_namespace() const { return m_namespace; }
    const std::string& get_app_id() const { return m_app_id; }
    const std::string& get_platform() const { return m_platform; }
    bool get_use_base64_encoding() const { return m_use_base64; }
    bool get_desktop_context() const { return m_desktop_context; }

private:
    std::string m_namespace;
    std::string m_app_id;
    std::string m_platform;
    bool m_use_base64 = true;
    bool m_desktop_context = false;
};

enum class Method { POST };
enum class Protocol { HTTP, HTTPS };

// Where events are posted. A leading "http://" (any letter case) selects plain HTTP and a
// leading "https://" HTTPS; either prefix is removed and the rest is the host (optionally with
// ":port"). Without a prefix the whole text is the host and HTTPS is used.
class NetworkConfiguration {
public:
    explicit NetworkConfiguration(const std::string& collector_url, Method method = Method::POST,
                                  std::string curl_cookie_file = "");

    const std::string& get_collector_hostname() const { return m_host; }
    Protocol get_protocol() const { return m_protocol; }
    Method get_method() const { return m_method; }
    const std::string& get_curl_cookie_file() const { return m_cookie_file; }

private:
    std::string m_host;
    Protocol m_protocol = Protocol::HTTPS;
    Method m_method;
    std::string m_cookie_file;
};

// How the emitter reads and sends stored events. See Emitter for what the values mean.
class EmitterConfiguration {
public:
    explicit EmitterConfiguration(std::shared_ptr<EventStore> event_store);

    void set_batch_size(int batch_size) { m_batch_size = batch_size; }
    void set_byte_limit_post(int byte_limit) { m_byte_limit_post = byte_limit; }
    // Nothing is sent until the emitter is told the way to the collector (Emitter::set_proxy).
    void set_wait_for_proxy(bool wait) { m_wait_for_proxy = wait; }

    const std::shared_ptr<EventStore>& get_event_store() const { return m_event_store; }
    int get_batch_size() const { return m_batch_size; }
    int get_byte_limit_post() const { return m_byte_limit_post; }
    bool get_wait_for_proxy() const { return m_wait_for_proxy; }

private:
    std::shared_ptr<EventStore> m_event_store;
    int m_batch_size = 250;
    int m_byte_limit_post = 1000000;
    bool m_wait_for_proxy = false;
};

// The client session: where its record lives and when it times out (milliseconds).
class SessionConfiguration {
public:
    // The record is kept in the sessions table of the SQLite file at db_path.
    // Throws std::invalid_argument "Empty database path" when db_path is empty.
    SessionConfiguration(const std::string& db_path, unsigned long long foreground_timeout = 1800000,
                         unsigned long long background_timeout = 1800000);
    SessionConfiguration(std::shared_ptr<SessionStore> session_store, unsigned long long foreground_timeout,
                         unsigned long long background_timeout);

    const std::string& get_db_path() const { return m_db_path; }
    const std::shared_ptr<SessionStore>& get_session_store() const { return m_session_store; }
    unsigned long long get_foreground_timeout() const { return m_foreground_timeout; }
    unsigned long long get_background_timeout() const { return m_background_timeout; }

private:
    std::string m_db_path;
    std::shared_ptr<SessionStore> m_session_store;
    unsigned long long m_foreground_timeout;
    unsigned long long m_background_timeout;
};

} // namespace snowplow
