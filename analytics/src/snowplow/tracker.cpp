/*
 * Creates trackers, keeps them by namespace and turns events into payloads for their emitters.
 * create_tracker() wires emitter, session and tracker together, registers the tracker and only
 * then starts the emitter; track() assembles the fields and hands them over. One mutex guards the
 * tracker map and the default tracker, while emitters are stopped outside it, both on removal and
 * at process exit.
 */
#include <analytics/snowplow/tracker.h>

#include <analytics/ob_sqlite_storage.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <mutex>
#include <stdexcept>

namespace snowplow {

namespace {

unsigned long long nowMs()
{
    using namespace std::chrono;
    return static_cast<unsigned long long>(
        duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

// Trackers by namespace. Never destroyed: the emitters' threads are stopped by an exit handler
// instead, so no thread runs while static objects are being destroyed.
struct Registry {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<Tracker>> trackers;
    std::shared_ptr<Tracker> default_tracker;
};

Registry& registry()
{
    static Registry* instance = new Registry;
    return *instance;
}

void stopAllEmitters()
{
    // The copy keeps the trackers alive and lets close() run without holding the mutex.
    std::map<std::string, std::shared_ptr<Tracker>> trackers;
    {
        std::lock_guard<std::mutex> lock(registry().mutex);
        trackers = registry().trackers;
    }
    for (auto& entry : trackers)
        entry.second->close();
}

} // namespace

Tracker::Tracker(const TrackerConfiguration& config, std::shared_ptr<Emitter> emitter,
                 std::shared_ptr<ClientSession> session)
    : m_config(config), m_emitter(std::move(emitter)), m_session(std::move(session))
{
}

std::string Tracker::track(const SelfDescribingEvent& event)
{
    const std::string event_id = make_uuid();
    // One reading serves both the event's timestamp and the session update, so the two agree.
    const unsigned long long now = nowMs();

    Payload payload;
    payload.add("e", "ue");
    payload.add("eid", event_id);
    payload.add("dtm", std::to_string(now));
    payload.add("p", m_config.get_platform());
    payload.add("aid", m_config.get_app_id());
    payload.add("tna", m_config.get_namespace());
    payload.add("tv", kVersion);

    const bool base64 = m_config.get_use_base64_encoding();
    // Two envelopes: the event's own schema and data become the data of the outer schema. The text
    // lands under ue_px when base64 is on, under ue_pr otherwise.
    payload.add_json(SelfDescribingJson(kUnstructEventSchema, event.get_event().get()).get(), base64, "ue_px",
                     "ue_pr");

    json contexts = json::array();
    for (const SelfDescribingJson& context : event.get_context())
        contexts.push_back(context.get());
    // The session is told of the event by its id, and its context joins those the event brought.
    // With no session and no contexts, neither cx nor co is sent.
    if (m_session)
        contexts.push_back(m_session->update_and_get_context(event_id, now).get());
    if (!contexts.empty())
        payload.add_json(SelfDescribingJson(kContextsSchema, contexts).get(), base64, "cx", "co");

    m_emitter->add(payload);
    return event_id;
}

void Tracker::close()
{
    m_emitter->stop();
}

std::shared_ptr<Tracker> Snowplow::create_tracker(const TrackerConfiguration& tracker,
                                                  const NetworkConfiguration& network,
                                                  const EmitterConfiguration& emitter,
                                                  const SessionConfiguration& session)
{
    auto newEmitter = std::make_shared<Emitter>(network, emitter);
    std::shared_ptr<SessionStore> sessionStore = session.get_session_store();
    // A store given in the configuration wins; the database path matters here only for the SQLite
    // fallback.
    if (!sessionStore)
        sessionStore = std::make_shared<analytics::OBSqliteStorage>(session.get_db_path());
    auto clientSession = std::make_shared<ClientSession>(sessionStore, session.get_foreground_timeout(),
                                                         session.get_background_timeout());
    auto newTracker = std::make_shared<Tracker>(tracker, newEmitter, clientSession);

    Registry& reg = registry();
    {
        std::lock_guard<std::mutex> lock(reg.mutex);
        // Checked under the same lock as the insertion, so two threads cannot both register one
        // namespace. The throw comes before start(), so a rejected emitter is dropped without
        // having been started here.
        if (reg.trackers.count(tracker.get_namespace()))
            throw std::runtime_error("Tracker with the namespace already exists.");
        // The function-local static registers the handler once, however many trackers follow.
        static const bool exitHandlerInstalled = std::atexit(stopAllEmitters) == 0;
        (void)exitHandlerInstalled;
        reg.trackers[tracker.get_namespace()] = newTracker;
        // The first tracker becomes the default; once that one is removed, the next one created
        // takes its place.
        if (!reg.default_tracker)
            reg.default_tracker = newTracker;
    }
    newEmitter->start();
    return newTracker;
}

bool Snowplow::remove_tracker(const std::string& name_space)
{
    std::shared_ptr<Tracker> removed;
    {
        Registry& reg = registry();
        std::lock_guard<std::mutex> lock(reg.mutex);
        auto it = reg.trackers.find(name_space);
        if (it == reg.trackers.end())
            return false;
        // Moved out before the erase, so the tracker outlives its map entry and can still be
        // compared with the default and closed.
        removed = std::move(it->second);
        reg.trackers.erase(it);
        if (reg.default_tracker == removed)
            reg.default_tracker = nullptr;
    }
    // Stopped outside the lock: its thread may be asking the registry meanwhile.
    removed->close();
    return true;
}

std::shared_ptr<Tracker> Snowplow::get_default_tracker()
{
    std::lock_guard<std::mutex> lock(registry().mutex);
    return registry().default_tracker;
}

std::shared_ptr<Tracker> Snowplow::get_tracker(const std::string& name_space)
{
    std::lock_guard<std::mutex> lock(registry().mutex);
    auto it = registry().trackers.find(name_space);
    return it == registry().trackers.end() ? nullptr : it->second;
}

} // namespace snowplow
