// Throughput of the analytics library: the caller's cost of track() (with the client's five
// global contexts and one context of its own; the event is queued and committed by the store's
// thread), the SQLite insert alone with its own synced commit (the reference: what track() cost
// when it committed on the caller's thread), the same insert in commits of 500, and events
// delivered per second from the store to the local collector.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <analytics/ob_analytics.h>
#include <analytics/snowplow/tracker.h>

#include "collector_process.h"

namespace {

CollectorProcess g_collector;
std::string g_dir;

std::string dbPath(const std::string& name)
{
    return g_dir + "/" + name;
}

void addClientContexts(analytics::Analytics& instance)
{
    using namespace contexts;
    instance.add_global_context(
        std::make_shared<common::app_info::v1_1_0::AppInfo>("edu", "2.49.1", "0123abcd", utils::GeneralLang::EN));
    instance.add_global_context(std::make_shared<common::os_info::v1_0_0::OsInfo>(
        "Debian GNU/Linux", "12", "bookworm", "desktop", "Debian", "light", "Europe/Madrid"));
    instance.add_global_context(std::make_shared<common::display_info::v1_0_0::DisplayInfo>("1920x1080"));
    instance.add_global_context(std::make_shared<common::device_info::v1_0_0::DeviceInfo>("ACME", "Model 9"));
    instance.add_global_context(std::make_shared<quillon::app_info::v1_0_0::QuillonAppInfo>("desktop", "linux"));
}

// track() as the client calls it. The collector holds the emitter's first request, so the
// store only grows while this runs.
void BM_Track(benchmark::State& state)
{
    static analytics::Analytics instance;
    static bool ready = false;
    if (!ready) {
        g_collector.control({{"stall", true}, {"record_events", false}});
        analytics::AnalyticsConfig config("http://" + g_collector.hostPort(), "bench", "edu", "bench",
                                          dbPath("track.db"), 0, nullptr, 1800000, 1800000);
        instance.init(config);
        addClientContexts(instance);
        ready = true;
    }
    int i = 0;
    for (auto _ : state) {
        events::common::action::v1_0_0::ActionEvent event("ShareScreen");
        std::vector<std::shared_ptr<contexts::BaseContext>> contexts{
            std::make_shared<contexts::quillon::user::v1_0_0::QuillonUser>("user-" + std::to_string(++i))};
        instance.track(event, contexts);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Track)->Unit(benchmark::kMicrosecond);

// One SQLite insert of a stored payload of typical size.
void BM_StoreInsert(benchmark::State& state)
{
    analytics::OBSqliteStorage store(dbPath("insert.db"));
    snowplow::Payload payload;
    payload.add("e", "ue");
    payload.add("eid", snowplow::make_uuid());
    payload.add("ue_px", std::string(400, 'a'));
    payload.add("cx", std::string(1600, 'b'));
    for (auto _ : state)
        store.add_event(payload);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StoreInsert)->Unit(benchmark::kMicrosecond);

// The same insert as the store's commit thread does it: 500 events in one transaction.
void BM_StoreInsertBatch(benchmark::State& state)
{
    analytics::OBSqliteStorage store(dbPath("insert-batch.db"));
    snowplow::Payload payload;
    payload.add("e", "ue");
    payload.add("eid", snowplow::make_uuid());
    payload.add("ue_px", std::string(400, 'a'));
    payload.add("cx", std::string(1600, 'b'));
    const std::vector<snowplow::Payload> batch(500, payload);
    for (auto _ : state)
        store.add_events(batch);
    state.SetItemsProcessed(state.iterations() * batch.size());
}
BENCHMARK(BM_StoreInsertBatch)->Unit(benchmark::kMicrosecond);

// Events delivered per second: a store filled with events is emptied by an emitter posting to
// the local collector (which decodes and checks every event).
void BM_Deliver(benchmark::State& state)
{
    const int events = static_cast<int>(state.range(0));
    g_collector.control({{"stall", false}, {"record_events", false}, {"clear", true}});
    int run = 0;
    for (auto _ : state) {
        const std::string db = dbPath("deliver-" + std::to_string(++run) + ".db");
        auto store = std::make_shared<analytics::OBSqliteStorage>(db);
        snowplow::EmitterConfiguration emitterConfig(store);
        emitterConfig.set_batch_size(500);
        auto emitter = std::make_shared<snowplow::Emitter>(
            snowplow::NetworkConfiguration("http://" + g_collector.hostPort()), emitterConfig);
        snowplow::TrackerConfiguration trackerConfig("deliver", "bench");
        auto session = std::make_shared<snowplow::ClientSession>(store, 1800000, 1800000);
        snowplow::Tracker tracker(trackerConfig, emitter, session);
        std::vector<snowplow::SelfDescribingJson> contexts;
        for (const auto& context : {snowplow::SelfDescribingJson("iglu:com.orbano.common/ctx-app-info/jsonschema/1-1-0",
                                                                 {{"flavour", "edu"}, {"version", "2.49.1"}, {"revision", "0123abcd"}, {"lang", "en"}})})
            contexts.push_back(context);
        for (int i = 0; i < events; ++i) {
            snowplow::SelfDescribingEvent event(
                snowplow::SelfDescribingJson("iglu:com.orbano.common/action/jsonschema/1-0-0", {{"id", "ShareScreen"}}));
            event.set_context(contexts);
            tracker.track(event);
        }
        const auto started = std::chrono::steady_clock::now();
        emitter->start();
        while (store->count_all_event_rows() > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
        emitter->stop();
        state.SetIterationTime(elapsed.count());
    }
    state.SetItemsProcessed(state.iterations() * events);
}
BENCHMARK(BM_Deliver)->Arg(5000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    char dir[] = "/tmp/ob-bench-analytics-XXXXXX";
    if (!mkdtemp(dir) || !g_collector.start(OB_SOURCE_DIR "/tests/tools/analytics-collector.py"))
        return 1;
    g_dir = dir;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_collector.control({{"stall", false}});
    std::filesystem::remove_all(g_dir);
    return 0;
}
