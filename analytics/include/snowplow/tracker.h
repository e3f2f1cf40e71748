#pragma once

#include <memory>
#include <string>

#include <analytics/snowplow/client_session.h>
#include <analytics/snowplow/configuration.h>
#include <analytics/snowplow/emitter.h>
#include <analytics/snowplow/self_describing_json.h>

namespace snowplow {

// Turns events into payloads with the tracker's standard fields and hands them to the emitter.
//
// Every payload carries "e" = "ue", "eid" (a random UUID), "dtm" (creation time, ms since the
// epoch), "p" (platform), "aid" (application id), "tna" (namespace) and "tv" (tracker version);
// the emitter adds "stm" when sending. The event goes, wrapped in the unstruct_event schema,
// into "ue_px" (URL-safe Base64) or "ue_pr" (plain JSON); its contexts followed by the client
// session context go, wrapped in the contexts schema, into "cx" or "co".
class Tracker {
public:
    static constexpr const char* kVersion = "cpp-1.0.0";
    static constexpr const char* kUnstructEventSchema = "iglu:com.snowplowanalytics.snowplow/unstruct_event/jsonschema/1-0-0";
    static constexpr const char* kContextsSchema = "iglu:com.snowplowanalytics.snowplow/contexts/jsonschema/1-0-1";

    Tracker(const TrackerConfiguration& config, std::shared_ptr<Emitter> emitter,
            std::shared_ptr<ClientSession> session);

    // Stores the event; returns its event id. No network work is done here.
    std::string track(const SelfDescribingEvent& event);
    // Stops the emitter's thread and waits for it; events tracked later are stored only.
    void close();

    const std::string& get_namespace() const { return m_config.get_namespace(); }
    const std::shared_ptr<Emitter>& get_emitter() const { return m_emitter; }
    const std::shared_ptr<ClientSession>& get_client_session() const { return m_session; }

private:
    TrackerConfiguration m_config;
    std::shared_ptr<Emitter> m_emitter;
    std::shared_ptr<ClientSession> m_session;
};

// The registry of trackers by namespace. The first tracker created becomes the default one.
// Trackers stay registered until they are removed, else for the life of the process; the
// emitters of those still registered are stopped and joined when the process exits (before the
// library's and the host's static objects go).
class Snowplow {
public:
    // Creates, registers and starts a tracker. Throws what the configurations and the emitter
    // throw, and std::runtime_error "Tracker with the namespace already exists." when the
    // namespace is taken; nothing is registered then.
    static std::shared_ptr<Tracker> create_tracker(const TrackerConfiguration& tracker,
                                                   const NetworkConfiguration& network,
                                                   const EmitterConfiguration& emitter,
                                                   const SessionConfiguration& session);
    static std::shared_ptr<Tracker> get_default_tracker();
    static std::shared_ptr<Tracker> get_tracker(const std::string& name_space);
    // Closes the tracker of the namespace and takes it out of the registry (the default one
    // too); it goes, with its emitter and stores, once its last holder lets it go. False when
    // no tracker has that namespace.
    static bool remove_tracker(const std::string& name_space);
};

// Random UUID in lower-case text form.
std::string make_uuid();
// URL-safe Base64 (RFC 4648 section 5) with padding.
std::string base64_url_encode(const std::string& data);

} // namespace snowplow
