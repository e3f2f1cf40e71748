// A host process of the analytics library for the restart tests: sets the library up, tracks
// events, optionally waits until the store is empty, and exits without shutting anything down.
//
//   analytics_probe <collector> <database> <events> <id-prefix> [<seconds to wait for an empty store>]
// Prints "stored <n>": the events left in the store when it exits. Without a wait it waits (at
// most 30 s) for the tracked events to reach the database, as another process sees it.
//
//   analytics_probe <collector> <database> <events> <id-prefix> hold
// Prints "tracked <n>" once the events are tracked and then idles until it is killed.
//
//   analytics_probe <collector> <database> <events> <id-prefix> close
// Tracks the events, closes the library as a host does at a clean exit, prints "closed" and exits.

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

#include <analytics/ob_analytics.h>

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::cerr << "usage: analytics_probe <collector> <database> <events> <id-prefix> [<wait seconds>]\n";
        return 2;
    }
    const std::string database = argv[2];
    const int events = std::atoi(argv[3]);
    const std::string prefix = argv[4];
    const bool hold = argc > 5 && std::string(argv[5]) == "hold";
    const bool close = argc > 5 && std::string(argv[5]) == "close";
    const int waitSeconds = argc > 5 && !hold && !close ? std::atoi(argv[5]) : 0;

    static analytics::Analytics instance; // lives until exit, as in the client
    analytics::AnalyticsConfig config(argv[1], "probe-app", "edu", "probe", database, 0, nullptr, 1800000, 1800000);
    instance.init(config);
    instance.add_global_context(
        std::make_shared<contexts::common::app_info::v1_1_0::AppInfo>("edu", "1.0", "r", utils::GeneralLang::EN));
    for (int i = 0; i < events; ++i) {
        events::common::action::v1_0_0::ActionEvent event(prefix + std::to_string(i));
        instance.track(event);
    }

    if (close) {
        instance.close();
        std::cout << "closed" << std::endl;
        return 0;
    }
    if (hold) {
        std::cout << "tracked " << events << std::endl;
        for (;;)
            std::this_thread::sleep_for(std::chrono::seconds(1));
    }

    analytics::OBSqliteStorage store(database);
    const int target = waitSeconds > 0 ? 0 : events;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(waitSeconds > 0 ? waitSeconds : 30);
    while (store.count_all_event_rows() != target && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::cout << "stored " << store.count_all_event_rows() << std::endl;
    return 0;
}
