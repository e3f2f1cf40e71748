// Receiver browsing and resolving against avahi-daemon in a network namespace of the test's
// own (only "lo"), reached over a private system bus.

#include "testsupport.h"

#include <net/discovery/bonjourservicemanager.h>
#include <platform/dnssd.h>
#include <logcapture.h>

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <signal.h>

namespace {
const QString kType = QStringLiteral("_quillon._tcp");

} // namespace

class TestBonjour : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void resolvesPublishedMeeting();
    void unknownMeetingFailsAtOnce();
    void txtRecords_data();
    void txtRecords();
    void silentDaemonTimesOut();
    void missingDaemonFailsSoftly();

private:
    // Publishes an instance; the TXT items are shell words (printf escapes allowed).
    bool publish(const QString &name, int port, const QString &txtWords);
    // Resolves once the manager's browser has seen the instance. Returns the signal arguments.
    QList<QVariant> resolveWhenSeen(BonjourServiceManager &manager, const QString &name, int timeoutMs = 5000);

    QTemporaryDir m_folder;
    std::unique_ptr<nettest::Avahi> m_avahi;
};

void TestBonjour::initTestCase()
{
    QVERIFY(m_folder.isValid());
    m_avahi = std::make_unique<nettest::Avahi>(m_folder.path());
    QVERIFY2(m_avahi->start(), "avahi-daemon did not come up");
    QVERIFY(publish(QStringLiteral("MEETING123"), 8443, QStringLiteral("ip=192.0.2.10")));
}

void TestBonjour::cleanupTestCase() { m_avahi.reset(); }

bool TestBonjour::publish(const QString &name, int port, const QString &txtWords)
{
    return m_avahi->publish(name, kType, port, txtWords);
}

QList<QVariant> TestBonjour::resolveWhenSeen(BonjourServiceManager &manager, const QString &name, int timeoutMs)
{
    QSignalSpy resolved(&manager, &BonjourServiceManager::resolvedService);
    QSignalSpy failed(&manager, &BonjourServiceManager::errorResolvingService);
    QElapsedTimer clock;
    clock.start();
    // An instance the browser has not reported yet fails at once; try again until it has.
    while (clock.elapsed() < timeoutMs) {
        failed.clear();
        manager.resolveService(name);
        if (failed.isEmpty())
            break;
        QTest::qWait(100);
    }
    if (!failed.isEmpty())
        return {};
    if (resolved.isEmpty() && failed.isEmpty())
        resolved.wait(3500);
    return resolved.isEmpty() ? QList<QVariant>{} : resolved.takeFirst();
}

void TestBonjour::resolvesPublishedMeeting()
{
    BonjourServiceManager manager(kType);
    QElapsedTimer clock;
    const QList<QVariant> result = resolveWhenSeen(manager, QStringLiteral("MEETING123"));
    QCOMPARE(result.size(), 3);
    QCOMPARE(result.at(0).toString(), QStringLiteral("MEETING123"));
    QCOMPARE(result.at(1).toString(), QStringLiteral("192.0.2.10"));
    QCOMPARE(result.at(2).toInt(), 8443);
}

void TestBonjour::unknownMeetingFailsAtOnce()
{
    BonjourServiceManager manager(kType);
    QVERIFY(!resolveWhenSeen(manager, QStringLiteral("MEETING123")).isEmpty());
    QSignalSpy failed(&manager, &BonjourServiceManager::errorResolvingService);
    LogCapture log;
    manager.resolveService(QStringLiteral("NOSUCHMEETING"));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("NOSUCHMEETING"));
    QVERIFY(log.contains(QStringLiteral("No exist a BonjourRecord for the service")));
}

void TestBonjour::txtRecords_data()
{
    QTest::addColumn<QString>("txt");
    QTest::addColumn<QString>("address");

    const QString host = QStringLiteral("obtest.local.");
    QTest::newRow("ip with other items") << "ip=192.0.2.20 x room=Blue" << "192.0.2.20";
    QTest::newRow("no ip") << "room=Blue" << host;
    QTest::newRow("empty ip") << "ip=" << host;
    QTest::newRow("ip without value") << "ip" << host;
    QTest::newRow("no TXT items") << "" << host;
    QTest::newRow("upper-case key is another key") << "IP=192.0.2.22" << host;
    QTest::newRow("value with equals signs") << "ip=192.0.2.23=x" << "192.0.2.23=x";
    QTest::newRow("non-UTF-8 value") << "\"$(printf 'ip=\\377\\376')\"" << QStringLiteral("\uFFFD\uFFFD");
    QTest::newRow("longest item") << "ip=" + QString(251, QLatin1Char('9')) << QString(251, QLatin1Char('9'));
}

void TestBonjour::txtRecords()
{
    QFETCH(QString, txt);
    QFETCH(QString, address);
    static int serial = 0;
    const QString name = QStringLiteral("TXT%1").arg(++serial);
    QVERIFY(publish(name, 9000 + serial, txt));

    BonjourServiceManager manager(kType);
    LogCapture log;
    const QList<QVariant> result = resolveWhenSeen(manager, name);
    QCOMPARE(result.size(), 3);
    QCOMPARE(result.at(1).toString(), address);
    QCOMPARE(result.at(2).toInt(), 9000 + serial);
    QVERIFY(log.contains(QStringLiteral("Service ip:")));
}

void TestBonjour::silentDaemonTimesOut()
{
    BonjourServiceManager manager(kType);
    QVERIFY(!resolveWhenSeen(manager, QStringLiteral("MEETING123")).isEmpty());

    QSignalSpy failed(&manager, &BonjourServiceManager::errorResolvingService);
    LogCapture log;
    QVERIFY(::kill(static_cast<pid_t>(m_avahi->daemonPid()), SIGSTOP) == 0);
    QElapsedTimer clock;
    clock.start();
    manager.resolveService(QStringLiteral("MEETING123"));
    const bool timedOut = failed.wait(6000);
    const qint64 elapsed = clock.elapsed();
    ::kill(static_cast<pid_t>(m_avahi->daemonPid()), SIGCONT);
    QVERIFY(timedOut);
    // A coarse timer may fire up to 5 % early.
    QVERIFY2(elapsed >= 2800 && elapsed < 4500, QByteArray::number(elapsed));
    QVERIFY(log.contains(QStringLiteral("Timeout")));
    // The timed-out meeting is forgotten until the browser reports it again.
    failed.clear();
    manager.resolveService(QStringLiteral("MEETING123"));
    QCOMPARE(failed.count(), 1);

    // The daemon answers the timed-out resolve once it runs again: that answer is dropped. A
    // resolve started afterwards is answered after it, so it marks the point by which the late
    // answer has arrived.
    QSignalSpy resolved(&manager, &BonjourServiceManager::resolvedService);
    QVERIFY(publish(QStringLiteral("AFTERWARDS"), 8444, QStringLiteral("ip=192.0.2.11")));
    const QList<QVariant> afterwards = resolveWhenSeen(manager, QStringLiteral("AFTERWARDS"));
    QCOMPARE(afterwards.value(0).toString(), QStringLiteral("AFTERWARDS"));
    for (const QList<QVariant> &arguments : std::as_const(resolved))
        QCOMPARE(arguments.at(0).toString(), QStringLiteral("AFTERWARDS"));
    QVERIFY(log.contains(QStringLiteral("Late reply dropped for \"MEETING123\"")));
}

void TestBonjour::missingDaemonFailsSoftly()
{
    m_avahi->stopDaemon();
    LogCapture log;
    BonjourServiceManager manager(kType);
    // The browse start fails with the library's "Unknown" (-65537): the manager stops itself.
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("Error: \"Unknown\"")), 5000);
    QSignalSpy failed(&manager, &BonjourServiceManager::errorResolvingService);
    manager.resolveService(QStringLiteral("MEETING123"));
    QCOMPARE(failed.count(), 1);

    // Discovery comes back with the daemon: the manager browses again on its own.
    QVERIFY2(m_avahi->startDaemon(), "avahi-daemon did not come back");
    QVERIFY(publish(QStringLiteral("MEETING123"), 8443, QStringLiteral("ip=192.0.2.10")));
    const QList<QVariant> result = resolveWhenSeen(manager, QStringLiteral("MEETING123"), 20000);
    QCOMPARE(result.value(1).toString(), QStringLiteral("192.0.2.10"));
    QVERIFY(log.contains(QStringLiteral("Browsing again in")));
}

QTEST_GUILESS_MAIN(TestBonjour)
#include "tst_bonjour.moc"
