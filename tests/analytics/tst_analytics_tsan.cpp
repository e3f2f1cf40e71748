// Built with ThreadSanitizer: the host's thread tracks events (row counts and inserts) while the
// emitter's thread reads, sends and deletes them, against the local collector. Exits non-zero
// when an event is lost or duplicated; ThreadSanitizer fails the run on any data race.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <thread>

#include <analytics/ob_analytics.h>

#include "collector_process.h"

int main()
{
    CollectorProcess collector;
    if (!collector.start(OB_SOURCE_DIR "/tests/tools/analytics-collector.py")) {
        std::cerr << "the collector did not start\n";
        return 1;
    }
    collector.control({{"record_events", false}});
    char dir[] = "/tmp/ob-analytics-tsan-XXXXXX";
    if (!mkdtemp(dir))
        return 1;
    const std::string db = std::string(dir) + "/events.db";

    bool ok = true;
    {
        analytics::Analytics instance;
        // A cap far above what is tracked: every track also counts the rows.
        analytics::AnalyticsConfig config("http://" + collector.hostPort(), "tsan-app", "edu", "tsan", db, 1000000,
                                          nullptr, 1800000, 1800000);
        instance.init(config);
        instance.add_global_context(
            std::make_shared<contexts::common::app_info::v1_1_0::AppInfo>("edu", "1", "r", utils::GeneralLang::EN));

        const int total = 1000;
        for (int i = 0; i < total; ++i) {
            events::common::action::v1_0_0::ActionEvent event("tsan-" + std::to_string(i));
            std::vector<std::shared_ptr<contexts::BaseContext>> contexts{
                std::make_shared<contexts::quillon::user::v1_0_0::QuillonUser>(std::to_string(i))};
            instance.track(event, contexts);
        }

        analytics::OBSqliteStorage store(db);
        auto deliveredCount = [&collector] {
            int count = 0;
            for (const auto& record : collector.requests())
                if (record["status"] == 200)
                    count += record["count"].get<int>();
            return count;
        };
        // Tracked events reach the database a little later: wait for them to be delivered.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while ((store.count_all_event_rows() > 0 || deliveredCount() < total)
               && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        instance.deinit();

        const int delivered = deliveredCount();
        if (store.count_all_event_rows() != 0 || delivered != total) {
            std::cerr << "left " << store.count_all_event_rows() << ", delivered " << delivered << " of " << total
                      << "\n";
            ok = false;
        }
    }
    std::filesystem::remove_all(dir);
    std::cout << (ok ? "ok" : "failed") << std::endl;
    return ok ? 0 : 1;
}
