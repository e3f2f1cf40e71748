// The system state's view of the network in a network namespace of the test's own: the link
// comes up with an address and a route, goes down and comes back, and the system state
// follows it (online, addresses) while the internet check, which reaches nothing from here,
// keeps internet off. The client hears the same changes.

#include "../net/testsupport.h"

#include <appconfigurationmanager.h>
#include <monitor.h>
#include <systemmanager.h>

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

#include <sched.h>

using halcyon::SystemManager;

namespace {
const QString kLink = QStringLiteral("obsys0");
const QString kPeer = QStringLiteral("obsys1");

bool ip(const QString &arguments)
{
    return nettest::run(QStringLiteral("ip"), arguments.split(QLatin1Char(' ')));
}
} // namespace

class TestSystemNetwork : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // As the program installs it.
        SystemManager::setNetworkStateMaker([](QObject *parent) -> halcyon::NetworkStateSource * {
            halcyon::AppConfigurationManager *config = halcyon::AppConfigurationManager::instance();
            return new networkstate::Monitor(config->internetCheckUrl(), config->internetCheckInterval(),
                                             config->apCheckUrl(), parent);
        });
        QVERIFY(m_folder.isValid());
        m_peer = std::make_unique<nettest::Service>(QStringLiteral("peer"), m_folder.path());
        QVERIFY(m_peer->start(QStringLiteral("unshare"), {QStringLiteral("--net"), QStringLiteral("sleep"),
                                                          QStringLiteral("600")}));
        QTest::qWait(100);
        QVERIFY(ip(QStringLiteral("link add %1 type veth peer name %2").arg(kLink, kPeer)));
        QVERIFY(ip(QStringLiteral("link set %1 netns %2").arg(kPeer).arg(m_peer->pid())));
        QVERIFY(nettest::run(QStringLiteral("nsenter"), {QStringLiteral("-t"), QString::number(m_peer->pid()),
                                                         QStringLiteral("-n"), QStringLiteral("ip"), QStringLiteral("link"),
                                                         QStringLiteral("set"), kPeer, QStringLiteral("up")}));
    }

    void cleanupTestCase() { m_peer.reset(); }

    void followsTheLink()
    {
        SystemManager *system = SystemManager::instance();
        QVERIFY(!system->online());
        QVERIFY(!system->internet());
        system->startNetworkMonitor();
        // Our end is down: offline.
        QTest::qWait(200);
        QVERIFY(!system->online());

        QSignalSpy online(system, &SystemManager::onlineChanged);
        QSignalSpy internet(system, &SystemManager::internetChanged);
        QVERIFY(ip(QStringLiteral("addr add 10.78.0.1/24 dev %1").arg(kLink)));
        QVERIFY(ip(QStringLiteral("link set %1 up").arg(kLink)));
        QTRY_VERIFY_WITH_TIMEOUT(system->online(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(system->ip(), QStringLiteral("10.78.0.1"), 10000);
        QCOMPARE(online.count(), 1);
        // The check goes nowhere from here: a network without internet.
        QTest::qWait(500);
        QVERIFY(!system->internet());
        QCOMPARE(internet.count(), 0);

        QVERIFY(ip(QStringLiteral("link set %1 down").arg(kLink)));
        QTRY_VERIFY_WITH_TIMEOUT(!system->online(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(system->ip(), QString(), 10000);
        QCOMPARE(online.count(), 2);

        QVERIFY(ip(QStringLiteral("link set %1 up").arg(kLink)));
        QTRY_VERIFY_WITH_TIMEOUT(system->online(), 10000);
        QCOMPARE(online.count(), 3);
    }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<nettest::Service> m_peer;
};

int main(int argc, char **argv)
{
    // A network namespace of our own, made before any thread starts.
    if (unshare(CLONE_NEWNET) != 0) {
        perror("unshare(CLONE_NEWNET)");
        return 1;
    }
    QGuiApplication app(argc, argv);
    TestSystemNetwork test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_systemnetwork.moc"
