// The cap on stored events: with the cap reached an event is dropped without a trace; once the
// emitter has sent and deleted rows, tracking resumes.

#include <QtTest>

#include <cstdarg>
#include <set>

#include <analytics/ob_analytics.h>

#include "collector_process.h"
#include "stored_events.h"

using nlohmann::json;

namespace {

int g_logged = 0;

// Counts the call whatever its level or text, so the totals checked below are numbers of log
// calls.
void countLog(analytics::logger_level_e, const char*, va_list)
{
    ++g_logged;
}

} // namespace

// Members are destroyed in reverse order: the test's own connection and the library go first, then
// the collector, and the temporary folder with the database last.
class TestAnalyticsCap : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    CollectorProcess m_collector;
    analytics::Analytics m_analytics;
    std::unique_ptr<analytics::OBSqliteStorage> m_store;

    void trackAction(const std::string& id)
    {
        events::common::action::v1_0_0::ActionEvent event(id);
        m_analytics.track(event);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_collector.start(OB_SOURCE_DIR "/tests/tools/analytics-collector.py"));
        // With 503 as the default answer no event is accepted, so rows stay in the database and
        // can reach the cap.
        QVERIFY(m_collector.control({{"default", 503}}));
        const std::string db = m_dir.filePath("events.db").toStdString();
        // The 3 is the cap: of the four events tracked below, three are stored.
        analytics::AnalyticsConfig config("http://" + m_collector.hostPort(), "cap-app", "edu", "cap", db, 3,
                                          countLog, 1800000, 1800000);
        m_analytics.init(config);
        m_store = std::make_unique<analytics::OBSqliteStorage>(db);
    }

    void dropsAtCapThenResumes()
    {
        for (const char* id : {"a", "b", "c", "dropped"})
            trackAction(id);
        QCOMPARE(storedEvents(*m_store), 3);
        // Three calls for four events: the dropped one logs nothing.
        QCOMPARE(g_logged, 3);

        QVERIFY(m_collector.control({{"default", 200}}));
        QTRY_COMPARE_WITH_TIMEOUT(storedEvents(*m_store), 0, 15000);
        trackAction("d");
        trackAction("e");
        QTRY_COMPARE_WITH_TIMEOUT(storedEvents(*m_store), 0, 15000);
        // The earlier 3 plus one each for "d" and "e".
        QCOMPARE(g_logged, 5);

        // Order is ignored, but an event delivered twice would still show.
        std::multiset<std::string> delivered;
        for (const auto& event : m_collector.deliveredEvents())
            delivered.insert(event["ue"]["data"]["id"].get<std::string>());
        QCOMPARE(delivered, (std::multiset<std::string>{"a", "b", "c", "d", "e"}));
    }
};

QTEST_GUILESS_MAIN(TestAnalyticsCap)
#include "tst_analytics_cap.moc"
