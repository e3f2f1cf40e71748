// The analytics facade end to end: set-up errors, contexts, the log line, batching and sending to
// a local collector, retries, permanent rejections, sessions and stopping while a send hangs.
// The process has one default tracker (the first one set up), so the tests share it and run in
// order; the stop test comes last.

#include <QtTest>

#include <chrono>
#include <cstdarg>
#include <set>
#include <thread>

#include <analytics/ob_analytics.h>
#include <analytics/snowplow/tracker.h>

#include "collector_process.h"
#include "stderr_capture.h"
#include "stored_events.h"

using nlohmann::json;
namespace cc = contexts::common;
namespace cq = contexts::quillon;

namespace {

// Filled by recordLog and emptied by init() before each test function and each data row, so a
// count taken in a test covers that test's events alone. It is a global because recordLog is
// passed to the library as a plain function without any state.
QStringList g_logLines;

void recordLog(analytics::logger_level_e level, const char* format, va_list args)
{
    // A failed comparison returns from this function at once, so the line is not appended and
    // tests that count lines fail as well.
    QCOMPARE(level, analytics::LOGGER_DEBUG);
    char buffer[65536];
    // The variable arguments are expanded here, cut at 65535 bytes plus the terminating null. The
    // logLine test depends on percent signs in event data coming through this expansion unchanged.
    vsnprintf(buffer, sizeof buffer, format, args);
    g_logLines.append(QString::fromUtf8(buffer));
}

// Keeps the order of the array, so comparing the result with a list checks the order of the
// contexts as well as their presence.
std::vector<std::string> schemasOf(const json& contexts)
{
    std::vector<std::string> out;
    for (const auto& context : contexts)
        out.push_back(context["schema"].get<std::string>());
    return out;
}

const std::string kUserSchema = "iglu:com.orbano.quillon/ctx-user/jsonschema/1-0-0";
const std::string kAppInfoSchema = "iglu:com.orbano.common/ctx-app-info/jsonschema/1-1-0";
const std::string kOsInfoSchema = "iglu:com.orbano.common/ctx-os-info/jsonschema/1-0-0";
const std::string kSessionSchema = "iglu:com.snowplowanalytics.snowplow/client_session/jsonschema/1-0-1";

} // namespace

class TestAnalyticsTracker : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared between m_dir and m_analytics. Members are destroyed in reverse order, so the
    // analytics object goes before the collector it talks to, and the folder with the database is
    // removed last.
    CollectorProcess m_collector;
    analytics::Analytics m_analytics;
    std::unique_ptr<analytics::OBSqliteStorage> m_store; // our own view of the database
    std::string m_dbPath;

    // Zero means that no event is waiting any more, not that all were delivered: a permanent
    // rejection empties the table too. Tests that need delivery also look at the collector's
    // records.
    int stored() { return storedEvents(*m_store); }

    // Passes no context vector, so such an event carries just the global contexts and the session
    // context.
    void trackAction(const std::string& id)
    {
        events::common::action::v1_0_0::ActionEvent event(id);
        m_analytics.track(event);
    }

private slots:
    // The collector starts first because its host and port go into the configuration. This init
    // registers the namespace "tst" as the default tracker, which setUpErrors later finds taken.
    // The last two numbers are the session time-outs in milliseconds: 1800000 (30 minutes) in the
    // foreground and 1 in the background.
    void initTestCase()
    {
        QVERIFY(m_collector.start(OB_SOURCE_DIR "/tests/tools/analytics-collector.py"));
        m_dbPath = m_dir.filePath("events.db").toStdString();
        analytics::AnalyticsConfig config("http://" + m_collector.hostPort(), "tst-app", "edu", "tst", m_dbPath, 0,
                                          recordLog, 1800000, 1);
        m_analytics.init(config);
        // The order of these two calls is the order in which the contexts appear in each event;
        // sendsEveryEventOnce and logLine compare it.
        m_analytics.add_global_context(
            std::make_shared<cc::app_info::v1_1_0::AppInfo>("edu", "2.49.1", "r1", utils::GeneralLang::DE));
        m_analytics.add_global_context(
            std::make_shared<cc::os_info::v1_0_0::OsInfo>("Debian", "12", "bookworm", "desktop", "Debian", "light", "UTC"));
        m_store = std::make_unique<analytics::OBSqliteStorage>(m_dbPath);
    }

    // Forgets the recorded requests, empties the queue of prepared statuses and sets the answer
    // back to 200. Without it a status left over from one test would be given to the next one's
    // request, and the request counts would include earlier traffic.
    void init()
    {
        g_logLines.clear();
        QVERIFY(m_collector.control({{"clear", true}, {"statuses", json::array()}, {"default", 200}}));
    }

    void setUpErrors_data()
    {
        QTest::addColumn<QString>("collector");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("nameSpace");
        QTest::addColumn<QString>("message");

        // A database of its own, so that the failing set-ups do not touch the events of the shared
        // tracker.
        const QString db = m_dir.filePath("other.db");
        QTest::newRow("empty address") << "" << db << "e1" << "FATAL: Emitter URI cannot be empty.";
        // The scheme is recognised in any letter case and taken off, which leaves an empty address
        // and so the same message as the row above.
        QTest::newRow("scheme prefix alone") << "HTTPS://" << db << "e2" << "FATAL: Emitter URI cannot be empty.";
        QTest::newRow("second scheme prefix") << "http://https://collector.example" << db << "e3"
                                              << "FATAL: Emitter URI (https://collector.example) must not start with "
                                                 "http:// or https://";
        QTest::newRow("invalid address") << "bad host" << db << "e4"
                                         << "FATAL: Emitter URL is not valid - https://bad host/obt/sp";
        QTest::newRow("empty database path") << "collector.example" << "" << "e5" << "Empty database path";
        // SQLite creates a database file that does not exist, but not the folder "no" above it.
        QTest::newRow("database in a missing folder") << "collector.example" << m_dir.filePath("no/such.db") << "e6"
                                                      << "FATAL: Cannot open database: unable to open database file";
        // Depends on initTestCase having registered "tst"; address and database are valid, so the
        // name alone causes the error.
        QTest::newRow("namespace taken") << "collector.example" << db << "tst"
                                         << "Tracker with the namespace already exists.";
    }

    void setUpErrors()
    {
        QFETCH(QString, collector);
        QFETCH(QString, database);
        QFETCH(QString, nameSpace);
        QFETCH(QString, message);
        // Taken before the attempt and compared afterwards: a failed init must neither register a
        // new tracker nor replace the one that already holds the name, as in the "tst" row.
        const auto before = snowplow::Snowplow::get_tracker(nameSpace.toStdString());

        analytics::Analytics other;
        // No log function is given, so this object adds nothing to g_logLines.
        analytics::AnalyticsConfig config(collector.toStdString(), "app", "edu", nameSpace.toStdString(),
                                          database.toStdString(), 0, nullptr, 1000, 1000);
        try {
            other.init(config);
            QFAIL("init did not throw");
        } catch (const std::exception& error) {
            QCOMPARE(QString(error.what()), message);
        }
        QCOMPARE(snowplow::Snowplow::get_tracker(nameSpace.toStdString()), before);
        // The shared tracker must remain the default after each failure, since the tests below go
        // on using it.
        QCOMPARE(snowplow::Snowplow::get_default_tracker()->get_namespace(), std::string("tst"));
    }

    // The scheme comes out in lower case while the host keeps its letters, and a bare host gets
    // https.
    void collectorAddress_data()
    {
        QTest::addColumn<QString>("collector");
        QTest::addColumn<QString>("url");
        QTest::newRow("upper-case https") << "HTTPS://Collector.Example.com" << "https://Collector.Example.com/obt/sp";
        QTest::newRow("plain http with port") << "hTtP://127.0.0.1:8080" << "http://127.0.0.1:8080/obt/sp";
        QTest::newRow("bare host") << "collector.example.com" << "https://collector.example.com/obt/sp";
    }

    void collectorAddress()
    {
        QFETCH(QString, collector);
        QFETCH(QString, url);
        // Builds an emitter directly, without a tracker, so no namespace is used up and the
        // default tracker is not involved.
        snowplow::Emitter emitter(snowplow::NetworkConfiguration(collector.toStdString()),
                                  snowplow::EmitterConfiguration(std::make_shared<analytics::OBSqliteStorage>(
                                      m_dir.filePath("address.db").toStdString())));
        QCOMPARE(QString::fromStdString(emitter.get_url()), url);
    }

    // Every tracked event reaches the collector once, in POSTs of at most 500 events, with the
    // caller's contexts, the global ones and the session context in that order.
    void sendsEveryEventOnce()
    {
        // With at most 500 events in a request, 1200 events need at least three requests (500 +
        // 500 + 200), which is the lower bound checked at the end.
        const int total = 1200;
        for (int i = 0; i < total; ++i) {
            events::common::action::v1_0_0::ActionEvent event("evt-" + std::to_string(i));
            // Each event gets a user id with its own number, so that a context attached to the
            // wrong event shows up below.
            std::vector<std::shared_ptr<contexts::BaseContext>> contexts{
                std::make_shared<cq::user::v1_0_0::QuillonUser>("user-" + std::to_string(i))};
            m_analytics.track(event, contexts);
            // The vector is built anew for each event, so looking at the first one is enough. It
            // has three entries, not four: the session context is not put into the caller's
            // vector.
            if (i == 0) { // the caller's vector now holds its contexts, then the global ones
                QCOMPARE(contexts.size(), size_t(3));
                QCOMPARE(contexts[0]->schema_address, kUserSchema);
                QCOMPARE(contexts[1]->schema_address, kAppInfoSchema);
                QCOMPARE(contexts[2]->schema_address, kOsInfoSchema);
            }
        }
        // The requests are read after the table has emptied, so the records cover the whole run.
        QTRY_COMPARE_WITH_TIMEOUT(stored(), 0, 30000);

        const json records = m_collector.requests();
        std::set<std::string> eids;
        std::set<std::string> ids;
        for (const auto& record : records) {
            QVERIFY2(record["problem"].is_null(), record["problem"].dump().c_str());
            QCOMPARE(record["status"].get<int>(), 200);
            QCOMPARE(record["path"].get<std::string>(), std::string("/obt/sp"));
            QVERIFY(record["count"].get<int>() <= 500);
            for (const auto& event : record["events"]) {
                // insert() reports false for an event id seen before, so an event sent twice fails
                // here.
                QVERIFY(eids.insert(event["eid"].get<std::string>()).second);
                const std::string id = event["ue"]["data"]["id"].get<std::string>();
                ids.insert(id);
                QCOMPARE(event["ue"]["schema"].get<std::string>(),
                         std::string("iglu:com.orbano.common/action/jsonschema/1-0-0"));
                QCOMPARE(event["ue"]["data"].size(), size_t(1));
                QCOMPARE(event["p"].get<std::string>(), std::string("srv"));
                QCOMPARE(event["aid"].get<std::string>(), std::string("tst-app"));
                QCOMPARE(event["tna"].get<std::string>(), std::string("tst"));
                const json& contexts = event["contexts"];
                QCOMPARE(schemasOf(contexts),
                         (std::vector<std::string>{kUserSchema, kAppInfoSchema, kOsInfoSchema, kSessionSchema}));
                // Dropping the four characters "evt-" leaves the number: "evt-37" gives "37", and
                // the context must be "user-37".
                QCOMPARE(contexts[0]["data"]["id"].get<std::string>(), "user-" + id.substr(4));
                QCOMPARE(contexts[1]["data"], json::parse(R"({"flavour":"edu","version":"2.49.1","revision":"r1","lang":"de"})"));
            }
        }
        // No event id came twice, so 1200 ids mean exactly 1200 events; 1200 different action ids
        // then show that none was lost and none tracked under two event ids.
        QCOMPARE(int(eids.size()), total);
        QCOMPARE(int(ids.size()), total);
        QVERIFY(records.size() >= 3);
        QCOMPARE(g_logLines.size(), total);
    }

    void logLine()
    {
        events::common::action::v1_0_0::ActionEvent event("Logged");
        // The user id holds printf directives. If the event text were used as a format, they would
        // be expanded, and %n would even write to memory; the expected line has them unchanged.
        std::vector<std::shared_ptr<contexts::BaseContext>> contexts{
            std::make_shared<cq::user::v1_0_0::QuillonUser>("100% %s %n")};
        m_analytics.track(event, contexts);
        // Checked without waiting: the line is written before track returns. Its keys are in
        // alphabetical order, as nlohmann::json keeps them, and it has no session context.
        QCOMPARE(g_logLines.size(), 1);
        QCOMPARE(g_logLines.first(),
                 QString(R"(Event sent: {"contexts":[)"
                         R"({"data":{"id":"100% %s %n"},"schema":"iglu:com.orbano.quillon/ctx-user/jsonschema/1-0-0"},)"
                         R"({"data":{"flavour":"edu","lang":"de","revision":"r1","version":"2.49.1"},)"
                         R"("schema":"iglu:com.orbano.common/ctx-app-info/jsonschema/1-1-0"},)"
                         R"({"data":{"name":"Debian","platform_type":"desktop","platform_vendor":"Debian",)"
                         R"("theme":"light","timezone":"UTC","version":"12","version_name":"bookworm"},)"
                         R"("schema":"iglu:com.orbano.common/ctx-os-info/jsonschema/1-0-0"}],)"
                         R"("event":{"data":{"id":"Logged"},"schema":"iglu:com.orbano.common/action/jsonschema/1-0-0"}})"));
        // Waits for the event to leave, so that it does not turn up among the next test's
        // requests.
        QTRY_COMPARE_WITH_TIMEOUT(stored(), 0, 10000);
    }

    // A collector answering server errors is asked again until it takes the events.
    void retriesServerErrors()
    {
        // The statuses are used up one per request, and then the default of 200 applies. Three
        // refusals therefore need a fourth request before the table can empty.
        QVERIFY(m_collector.control({{"statuses", {500, 500, 503}}}));
        for (int i = 0; i < 5; ++i)
            trackAction("retry-" + std::to_string(i));
        QTRY_COMPARE_WITH_TIMEOUT(stored(), 0, 15000);
        const json records = m_collector.requests();
        QVERIFY(records.size() >= 4);
        QCOMPARE(records[0]["status"].get<int>(), 500);
        QCOMPARE(records[1]["status"].get<int>(), 500);
        QCOMPARE(records[2]["status"].get<int>(), 503);
        // A multiset keeps repeated ids, so an event that was accepted twice would make the
        // comparison fail.
        std::multiset<std::string> delivered;
        for (const auto& event : m_collector.deliveredEvents())
            delivered.insert(event["ue"]["data"]["id"].get<std::string>());
        QCOMPARE(delivered, (std::multiset<std::string>{"retry-0", "retry-1", "retry-2", "retry-3", "retry-4"}));
    }

    // A permanent rejection drops the request's events (and says so); sending goes on.
    void permanentRejectionDropsEvents()
    {
        QVERIFY(m_collector.control({{"statuses", {400}}}));
        StderrCapture captured;
        trackAction("rejected");
        // The first event must be gone before the second is tracked. Otherwise both could travel
        // in one request, and the single 400 would drop them together.
        QTRY_COMPARE_WITH_TIMEOUT(stored(), 0, 10000);
        trackAction("accepted");
        QTRY_COMPARE_WITH_TIMEOUT(int(m_collector.deliveredEvents().size()), 1, 10000);
        // The whole captured text is compared, so any other output on standard error during this
        // time fails the test too.
        QCOMPARE(QString::fromStdString(captured.text()),
                 QString("ERROR: The collector rejected 1 events with HTTP status 400; they are dropped\n"));
        const json records = m_collector.requests();
        QCOMPARE(records.size(), size_t(2));
        QCOMPARE(records[0]["events"][0]["ue"]["data"]["id"].get<std::string>(), std::string("rejected"));
        QCOMPARE(records[1]["events"][0]["ue"]["data"]["id"].get<std::string>(), std::string("accepted"));
    }

    // In the background (time-out 1 ms here) every event starts a session; in the foreground
    // (30 minutes) events share one.
    void sessionFollowsBackground()
    {
        m_analytics.set_is_background(true);
        trackAction("bg-1");
        // Five milliseconds exceed the background time-out of 1 ms, so bg-2 has to open a new
        // session. Back in the foreground the limit is 30 minutes, and fg-1 and fg-2 stay in the
        // session of bg-2.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        trackAction("bg-2");
        m_analytics.set_is_background(false);
        trackAction("fg-1");
        trackAction("fg-2");
        QTRY_COMPARE_WITH_TIMEOUT(int(m_collector.deliveredEvents().size()), 4, 10000);

        std::map<std::string, json> sessions;
        std::map<std::string, std::string> eids;
        for (const auto& event : m_collector.deliveredEvents()) {
            const std::string id = event["ue"]["data"]["id"].get<std::string>();
            // The session context is the last in the list, after the global ones.
            sessions[id] = event["contexts"].back()["data"];
            eids[id] = event["eid"].get<std::string>();
        }
        // Earlier tests have already started sessions, so the index is compared relative to bg-1
        // and not with a fixed number.
        const long long first = sessions["bg-1"]["sessionIndex"].get<long long>();
        QCOMPARE(sessions["bg-2"]["sessionIndex"].get<long long>(), first + 1);
        QCOMPARE(sessions["bg-2"]["previousSessionId"], sessions["bg-1"]["sessionId"]);
        // The event that opens a session is recorded as its first event.
        QCOMPARE(sessions["bg-2"]["firstEventId"].get<std::string>(), eids["bg-2"]);
        QCOMPARE(sessions["fg-1"]["sessionId"], sessions["bg-2"]["sessionId"]);
        QCOMPARE(sessions["fg-2"]["sessionId"], sessions["bg-2"]["sessionId"]);
        QCOMPARE(sessions["fg-2"]["userId"], sessions["bg-1"]["userId"]);
        QCOMPARE(sessions["fg-2"]["storageMechanism"].get<std::string>(), std::string("SQLITE"));

        // The session record is kept in the same database.
        const std::unique_ptr<json> record = m_store->get_session();
        QVERIFY(record);
        QCOMPARE((*record)["sessionId"], sessions["fg-2"]["sessionId"]);
    }

    void replaceGlobalContext()
    {
        // Contexts are matched by their full schema, version included. App-info 1-1-0 is replaced
        // in its place at the front; 1-0-0 matches nothing and is appended, as is the first
        // product context, which the last call then replaces. Four contexts result, not six.
        m_analytics.replace_global_context(
            std::make_shared<cc::app_info::v1_1_0::AppInfo>("edu", "2.50.0", "r2", utils::GeneralLang::FR));
        m_analytics.replace_global_context(std::make_shared<cc::app_info::v1_0_0::AppInfo>("edu", "old", "r0"));
        m_analytics.replace_global_context(std::make_shared<cq::app_info::v1_0_0::QuillonAppInfo>("desktop", "linux"));
        m_analytics.replace_global_context(std::make_shared<cq::app_info::v1_0_0::QuillonAppInfo>("desktop", "debian"));

        std::vector<std::shared_ptr<contexts::BaseContext>> contexts;
        events::common::action::v1_0_0::ActionEvent event("Replaced");
        m_analytics.track(event, contexts);
        QCOMPARE(contexts.size(), size_t(4));
        // Cuts off the 12 characters of "Event sent: " to leave the JSON text.
        const json logged = json::parse(g_logLines.last().mid(12).toStdString())["contexts"];
        QCOMPARE(schemasOf(logged), (std::vector<std::string>{kAppInfoSchema, kOsInfoSchema,
                                                             "iglu:com.orbano.common/ctx-app-info/jsonschema/1-0-0",
                                                             "iglu:com.orbano.quillon/ctx-app-info/jsonschema/1-0-0"}));
        QCOMPARE(logged[0]["data"]["version"].get<std::string>(), std::string("2.50.0"));
        QCOMPARE(logged[0]["data"]["lang"].get<std::string>(), std::string("fr"));
        QCOMPARE(logged[3]["data"]["platform"].get<std::string>(), std::string("debian"));
        QTRY_COMPARE_WITH_TIMEOUT(stored(), 0, 10000);
    }

    // deinit returns while a request hangs; the events of that request stay stored, and events
    // tracked afterwards are stored but not sent.
    void deinitWhileCollectorStalls()
    {
        QVERIFY(m_collector.control({{"stall", true}}));
        trackAction("stalled-1");
        // Waits until the collector holds the request, so that deinit really meets a send in
        // progress.
        QTRY_VERIFY_WITH_TIMEOUT(m_collector.requests().size() == 1, 10000);
        const auto started = std::chrono::steady_clock::now();
        m_analytics.deinit();
        QVERIFY(std::chrono::steady_clock::now() - started < std::chrono::seconds(10));
        // With the stall lifted, the collector would answer again, so it is the stopped emitter
        // that keeps the events in the table.
        QVERIFY(m_collector.control({{"stall", false}}));
        trackAction("after-deinit");
        // Both events count: "stalled-1", whose request was never answered, and "after-deinit".
        QCOMPARE(stored(), 2);
        QVERIFY(!snowplow::Snowplow::get_default_tracker()->get_emitter()->is_running());
    }
};

QTEST_APPLESS_MAIN(TestAnalyticsTracker)
#include "tst_analytics_tracker.moc"
