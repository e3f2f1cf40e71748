#pragma once

#include <string>

#include <analytics/logger.h>

namespace analytics {

// What the host hands to Analytics::init.
class AnalyticsConfig {
public:
    AnalyticsConfig(std::string collector_url, std::string app_id, std::string flavour,
                    std::string tracker_namespace, std::string database_path, int max_stored_events,
                    logger_callback_t logger_callback, unsigned long long foreground_timeout,
                    unsigned long long background_timeout)
        : collector_url(std::move(collector_url)), app_id(std::move(app_id)), flavour(std::move(flavour)),
          tracker_namespace(std::move(tracker_namespace)), database_path(std::move(database_path)),
          max_stored_events(max_stored_events), logger_callback(logger_callback),
          foreground_timeout(foreground_timeout), background_timeout(background_timeout)
    {
    }

    std::string collector_url;     // host name, optionally after "http://" or "https://"
    std::string app_id;            // sent with every event
    std::string flavour;           // the host's edition; not read by the library
    std::string tracker_namespace; // also the tracker's registration key
    std::string database_path;     // SQLite file of events and sessions
    int max_stored_events;         // cap on stored, unsent events; 0 or less: none
    logger_callback_t logger_callback; // may be null
    unsigned long long foreground_timeout; // session time-outs, milliseconds
    unsigned long long background_timeout;
    // Events are stored but not sent until Analytics::set_proxy has said how the collector is
    // reached (the host knows its proxy only later).
    bool wait_for_proxy = false;
};

} // namespace analytics
