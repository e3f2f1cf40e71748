/*
 * Sets up event tracking and carries each event from the host to the event store. init() builds a
 * store, a queue in front of it and a tracker in the process-wide registry; track() adds the
 * global contexts, hands the event to the default tracker and then logs it. Background and proxy
 * changes go through the same registry and have no effect without a tracker. deinit() stops the
 * sending, and close() also lets go of the tracker and the stores.
 */
#include <analytics/analytics.h>

#include <analytics/snowplow/tracker.h>

namespace analytics {

void Analytics::init(AnalyticsConfig& config)
{
    m_logger = Logger(config.logger_callback);
    m_max_stored_events = config.max_stored_events;

    snowplow::TrackerConfiguration tracker(config.tracker_namespace, config.app_id, "srv");
    tracker.set_use_base64_encoding(true);
    tracker.set_desktop_context(false);
    snowplow::NetworkConfiguration network(config.collector_url, snowplow::Method::POST, "");
    m_store = std::make_shared<OBSqliteStorage>(config.database_path);
    // The emitter writes through a queue: tracking never waits for a commit.
    m_events = std::make_shared<OBDeferredEventStore>(m_store);
    snowplow::EmitterConfiguration emitter(m_events);
    // The byte limit stays at its default of 1,000,000, so a full batch can take several requests:
    // 500 rows of 3,000 bytes each need at least two.
    emitter.set_batch_size(500);
    emitter.set_wait_for_proxy(config.wait_for_proxy);
    snowplow::SessionConfiguration session(config.database_path, config.foreground_timeout,
                                           config.background_timeout);
    snowplow::Snowplow::create_tracker(tracker, network, emitter, session);
    // A throw from create_tracker() skips this line, so a name that was not registered here is not
    // handed to remove_tracker().
    m_namespace = config.tracker_namespace;
}

void Analytics::add_global_context(std::shared_ptr<contexts::BaseContext> context)
{
    m_global_contexts.push_back(std::move(context));
}

// The first entry of the same concrete type is overwritten in its place, which keeps the order;
// without a match, or with null, the context is appended. Null entries are skipped later, when the
// contexts are converted.
void Analytics::replace_global_context(std::shared_ptr<contexts::BaseContext> context)
{
    for (auto& existing : m_global_contexts) {
        if (existing && context && existing->isSameType(*context)) {
            existing = std::move(context);
            return;
        }
    }
    m_global_contexts.push_back(std::move(context));
}

void Analytics::track(events::BaseEvent& event)
{
    std::vector<std::shared_ptr<contexts::BaseContext>> none;
    track(event, none);
}

void Analytics::track(events::BaseEvent& event, std::vector<std::shared_ptr<contexts::BaseContext>>& contexts)
{
    // Not started, or closed.
    if (!m_events)
        return;
    // Zero turns the limit off. With a limit of 100, an event that arrives when 100 are stored is
    // dropped and not logged either.
    if (m_max_stored_events > 0 && m_events->stored_event_count() >= m_max_stored_events)
        return;
    const std::shared_ptr<snowplow::Tracker> tracker = snowplow::Snowplow::get_default_tracker();
    if (!tracker)
        return;

    // The event's own contexts stay in front of the global ones. The caller's vector itself grows,
    // so it holds both on return.
    contexts.insert(contexts.end(), m_global_contexts.begin(), m_global_contexts.end());
    snowplow::SelfDescribingEvent selfDescribing(snowplow::SelfDescribingJson(event.schema_address, event.to_json()));
    if (!contexts.empty())
        selfDescribing.set_context(contextsToSelfDescribingJsons(contexts));
    tracker->track(selfDescribing);
    log_event(std::move(selfDescribing));
}

void Analytics::set_is_background(bool background)
{
    if (const auto tracker = snowplow::Snowplow::get_default_tracker())
        tracker->get_client_session()->set_is_background(background);
}

void Analytics::set_proxy(const snowplow::Proxy& proxy)
{
    if (const auto tracker = snowplow::Snowplow::get_default_tracker())
        tracker->get_emitter()->set_proxy(proxy);
}

void Analytics::deinit()
{
    m_global_contexts.clear();
    if (const auto tracker = snowplow::Snowplow::get_default_tracker())
        tracker->close();
    if (m_events)
        m_events->flush();
}

void Analytics::close()
{
    deinit();
    // The registry lets the tracker go, and with it its emitter and its session's store; the
    // event stores go with the last of their holders, this object. The last connection to the
    // database to close writes its journal back into it.
    if (!m_namespace.empty())
        snowplow::Snowplow::remove_tracker(m_namespace);
    m_namespace.clear();
    m_events.reset();
    m_store.reset();
}

void Analytics::log_event(snowplow::SelfDescribingEvent event)
{
    if (!m_logger.has_callback())
        return;
    json contexts = json::array();
    for (const snowplow::SelfDescribingJson& context : event.get_context())
        contexts.push_back(context.get());
    const json entry{{"event", event.get_event().get()}, {"contexts", contexts}};
    // Invalid UTF-8 is replaced here, as dump() would throw on it by default. The "%s" below keeps
    // percent signs in the data from being read as format directives.
    const std::string line = "Event sent: " + entry.dump(-1, ' ', false, json::error_handler_t::replace);
    m_logger.analytics__logger_log(LOGGER_DEBUG, "%s", line.c_str());
}

std::vector<snowplow::SelfDescribingJson>
Analytics::contextsToSelfDescribingJsons(std::vector<std::shared_ptr<contexts::BaseContext>>& contexts)
{
    std::vector<snowplow::SelfDescribingJson> converted;
    converted.reserve(contexts.size());
    for (const auto& context : contexts) {
        if (context)
            converted.emplace_back(context->schema_address, context->to_json());
    }
    return converted;
}

} // namespace analytics
