// Starting analytics in a client process (analytics_client_probe): with a writable data folder
// and a collector, the QML singleton starts reporting and a meeting left after the QML engine
// has gone is still reported; with a data folder that cannot be made or a bad collector address
// the process goes on with reporting off, sends nothing and ends cleanly. Closed at exit, the
// event database is one file, without a journal beside it, holding every event not sent.

#include "../analytics/collector_process.h"

#include <app/clientos.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlitefiles.h>

using nlohmann::json;
namespace sqlitefiles = testsupport::sqlitefiles;

class TestAnalyticsStart : public QObject
{
    Q_OBJECT
    CollectorProcess m_collector;

private slots:
    void initTestCase() { QVERIFY(m_collector.start(OB_SOURCE_DIR "/tests/tools/analytics-collector.py")); }
    void start_data();
    void start();
};

void TestAnalyticsStart::start_data()
{
    QTest::addColumn<bool>("dataFolderBlocked");
    QTest::addColumn<bool>("badAddress");
    QTest::addColumn<bool>("reporting");
    QTest::addColumn<QByteArray>("damaged"); // what an earlier run left as the event database
    QTest::addColumn<bool>("collectorDown");
    QTest::newRow("reporting") << false << false << true << QByteArray() << false;
    QTest::newRow("data folder cannot be made") << true << false << false << QByteArray() << false;
    QTest::newRow("bad collector address") << false << true << false << QByteArray() << false;
    QTest::newRow("event database is not a database")
        << false << false << true << QByteArray("this is not a database, only some text\n").repeated(200) << false;
    QTest::newRow("event database cut short")
        << false << false << true << QByteArray("SQLite format 3\0").append(QByteArray(4000, '\x5a')) << false;
    QTest::newRow("collector down") << false << false << true << QByteArray() << true;
}

void TestAnalyticsStart::start()
{
    QFETCH(bool, dataFolderBlocked);
    QFETCH(bool, badAddress);
    QFETCH(bool, reporting);
    QFETCH(QByteArray, damaged);
    QFETCH(bool, collectorDown);
    QVERIFY(m_collector.control(json{{"clear", true}}));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QString dataHome = dir.filePath(QStringLiteral("data"));
    if (dataFolderBlocked) {
        // A file where the data folder should be: no folder can be made under it, even by root.
        dataHome = dir.filePath(QStringLiteral("blocked"));
        QFile blocker(dataHome);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    const QString folder = dataHome + QStringLiteral("/AnalyticsTests/analytics_client_probe");
    if (!damaged.isEmpty()) {
        QVERIFY(QDir().mkpath(folder));
        QFile database(folder + QStringLiteral("/events.db"));
        QVERIFY(database.open(QIODevice::WriteOnly));
        database.write(damaged);
    }
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess probe;
    probe.setProcessEnvironment(env);
    QString address = badAddress ? QStringLiteral("http://")
                                 : QStringLiteral("http://") + QString::fromStdString(m_collector.hostPort());
    if (collectorDown) {
        // A collector that has gone away: its port refuses connections.
        CollectorProcess gone;
        QVERIFY(gone.start(OB_SOURCE_DIR "/tests/tools/analytics-collector.py"));
        address = QStringLiteral("http://") + QString::fromStdString(gone.hostPort());
    }
    probe.start(QStringLiteral(OB_BINARY_DIR "/tests/bin/analytics_client_probe"), {dir.path(), address});
    QVERIFY(probe.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(probe.canReadLine() || probe.state() == QProcess::NotRunning, 30000);
    const QByteArray line = probe.readLine().trimmed();
    QCOMPARE(line, reporting ? QByteArray("reporting 1") : QByteArray("reporting 0"));

    if (reporting && !collectorDown) {
        // Every report arrives, the duration of the meeting left after the engine had gone too.
        json events;
        QTRY_VERIFY_WITH_TIMEOUT((events = m_collector.deliveredEvents()).size() >= 3, 20000);
        QCOMPARE(events.size(), size_t(3));
        QCOMPARE(events[0]["ue"]["data"]["id"].get<std::string>(), std::string("home-config-button-pressed"));
        QCOMPARE(events[1]["ue"]["data"]["id"].get<std::string>(), std::string("join-meeting"));
        QCOMPARE(events[2]["ue"]["data"]["id"].get<std::string>(), std::string("client-meeting-duration"));
        // The client names its operating system as everywhere else.
        QCOMPARE(events[0].value("aid", std::string()), std::string("client-") + halcyon::kClientOsName);
        QVERIFY(QFile::exists(folder + QStringLiteral("/events.db")));
    }
    if (!damaged.isEmpty()) {
        // The damaged file is kept aside, unchanged; the new database is another file.
        const QStringList aside = QDir(folder).entryList({QStringLiteral("events.db.damaged-*")}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QFile kept(folder + QLatin1Char('/') + aside.first());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), damaged);
    }
    probe.write("\n");
    probe.closeWriteChannel();
    QVERIFY(probe.waitForFinished(30000));
    const QByteArray errors = probe.readAllStandardError();
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QVERIFY2(probe.exitCode() == 0, errors.constData());
    if (!reporting) {
        QVERIFY2(errors.contains("[Analytics] Cannot start analytics, nothing is reported in this run:"),
                 errors.constData());
        QCOMPARE(m_collector.requests().size(), size_t(0));
    }
    if (reporting) {
        // The database was closed at exit: its journal went back into it, and the file alone
        // holds the events not sent (all three when the collector could not be reached).
        const QString database = folder + QStringLiteral("/events.db");
        const QStringList left = sqlitefiles::filesBeside(database);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));
        QCOMPARE(sqlitefiles::rowsInFile(database, "events"), collectorDown ? 3 : 0);
    }
}

QTEST_GUILESS_MAIN(TestAnalyticsStart)
#include "tst_analyticsstart.moc"
