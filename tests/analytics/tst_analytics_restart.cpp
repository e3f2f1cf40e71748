// Events survive an outage and a restart of the host: tracked while the collector is down they
// stay in the database; the next run of the host sends them, oldest first, in batches of 500,
// and deletes them. Each run is a separate process that exits without shutting the library down,
// or is killed outright, or closes the library as a host does at a clean exit.

#include <QtTest>

#include <set>

#include <analytics/ob_sqlite_storage.h>

#include <sqlitefiles.h>

#include "collector_process.h"

using nlohmann::json;
namespace sqlitefiles = testsupport::sqlitefiles;

class TestAnalyticsRestart : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Runs the probe; gives what it printed, or an empty text when it failed.
    QString runProbe(const QStringList& arguments)
    {
        QProcess probe;
        probe.start(OB_BINARY_DIR "/tests/bin/analytics_probe", arguments);
        if (!probe.waitForFinished(90000)) {
            probe.kill();
            probe.waitForFinished();
            return QString();
        }
        if (probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) {
            qWarning() << probe.readAllStandardError();
            return QString();
        }
        return QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
    }

private slots:
    void outageThenRestart()
    {
        const QString db = m_dir.filePath("events.db");
        const int total = 1200;

        // A collector that has gone away: its port refuses connections.
        QString downAddress;
        {
            CollectorProcess gone;
            QVERIFY(gone.start(OB_SOURCE_DIR "/tests/tools/analytics-collector.py"));
            downAddress = QString::fromStdString("http://" + gone.hostPort());
        }
        QCOMPARE(runProbe({downAddress, db, QString::number(total), "down-"}), QString("stored %1").arg(total));
        QCOMPARE(analytics::OBSqliteStorage(db.toStdString()).count_all_event_rows(), total);

        CollectorProcess collector;
        QVERIFY(collector.start(OB_SOURCE_DIR "/tests/tools/analytics-collector.py"));
        QCOMPARE(runProbe({QString::fromStdString("http://" + collector.hostPort()), db, "0", "up-", "60"}),
                 QString("stored 0"));

        const json records = collector.requests();
        std::vector<int> counts;
        std::vector<std::string> ids;
        std::set<std::string> eids;
        for (const auto& record : records) {
            QVERIFY2(record["problem"].is_null(), record["problem"].dump().c_str());
            QCOMPARE(record["status"].get<int>(), 200);
            counts.push_back(record["count"].get<int>());
            for (const auto& event : record["events"]) {
                ids.push_back(event["ue"]["data"]["id"].get<std::string>());
                eids.insert(event["eid"].get<std::string>());
                QCOMPARE(event["tna"].get<std::string>(), std::string("probe"));
            }
        }
        QCOMPARE(counts, (std::vector<int>{500, 500, 200}));
        QCOMPARE(int(eids.size()), total);
        for (int i = 0; i < total; ++i)
            QCOMPARE(ids[i], "down-" + std::to_string(i));
    }

    void killedHostKeepsTrackedEvents_data()
    {
        QTest::addColumn<int>("total");
        QTest::newRow("one event") << 1;
        QTest::newRow("several commit batches") << 1200;
    }

    // The host tracks events and is then killed (SIGKILL) without any shutdown: the events
    // reach the database on their own, and the next start sends every one of them, in order.
    void killedHostKeepsTrackedEvents()
    {
        QFETCH(int, total);
        const QString db = m_dir.filePath(QStringLiteral("killed-%1.db").arg(total));
        QString downAddress;
        {
            CollectorProcess gone;
            QVERIFY(gone.start(OB_SOURCE_DIR "/tests/tools/analytics-collector.py"));
            downAddress = QString::fromStdString("http://" + gone.hostPort());
        }

        QProcess probe;
        probe.start(OB_BINARY_DIR "/tests/bin/analytics_probe",
                    {downAddress, db, QString::number(total), "killed-", "hold"});
        QTRY_VERIFY_WITH_TIMEOUT(probe.canReadLine(), 60000);
        QCOMPARE(QString::fromUtf8(probe.readLine()).trimmed(), QString("tracked %1").arg(total));
        // Nothing in the host commits on request: its store's own thread does it within a period.
        analytics::OBSqliteStorage view(db.toStdString());
        QTRY_COMPARE_WITH_TIMEOUT(view.count_all_event_rows(), total, 20000);
        probe.kill();
        QVERIFY(probe.waitForFinished(10000));
        QCOMPARE(probe.exitStatus(), QProcess::CrashExit);

        CollectorProcess collector;
        QVERIFY(collector.start(OB_SOURCE_DIR "/tests/tools/analytics-collector.py"));
        QCOMPARE(runProbe({QString::fromStdString("http://" + collector.hostPort()), db, "0", "up-", "60"}),
                 QString("stored 0"));
        std::vector<std::string> ids;
        for (const auto& event : collector.deliveredEvents())
            ids.push_back(event["ue"]["data"]["id"].get<std::string>());
        QCOMPARE(int(ids.size()), total);
        for (int i = 0; i < total; ++i)
            QCOMPARE(ids[i], "killed-" + std::to_string(i));
    }

    // The host tracks events while the collector is down and closes the library as it exits
    // cleanly: the database is one file again, with no journal beside it (-wal, -shm), and it
    // holds every event; the next start sends them all.
    void closeLeavesOneFile()
    {
        const QString db = m_dir.filePath(QStringLiteral("closed.db"));
        const int total = 700;
        QString downAddress;
        {
            CollectorProcess gone;
            QVERIFY(gone.start(OB_SOURCE_DIR "/tests/tools/analytics-collector.py"));
            downAddress = QString::fromStdString("http://" + gone.hostPort());
        }
        QCOMPARE(runProbe({downAddress, db, QString::number(total), "closed-", "close"}), QString("closed"));
        const QStringList left = sqlitefiles::filesBeside(db, {"-wal", "-shm", "-journal"});
        QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));
        QCOMPARE(sqlitefiles::rowsInFile(db, "events"), total);

        CollectorProcess collector;
        QVERIFY(collector.start(OB_SOURCE_DIR "/tests/tools/analytics-collector.py"));
        QCOMPARE(runProbe({QString::fromStdString("http://" + collector.hostPort()), db, "0", "up-", "60"}),
                 QString("stored 0"));
        QCOMPARE(int(collector.deliveredEvents().size()), total);
    }
};

QTEST_GUILESS_MAIN(TestAnalyticsRestart)
#include "tst_analytics_restart.moc"
