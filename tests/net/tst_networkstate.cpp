// The network state monitor in a network namespace of the test's own, with a veth pair whose
// other end lives in a second namespace that also runs the connectivity-check server.

#include "testsupport.h"

#include <app/networkproxystate.h>
#include <net/networkstate/monitor.h>

#include <QCoreApplication>
#include <QNetworkProxy>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <sched.h>

using networkstate::Monitor;

namespace {
const QString kLink = QStringLiteral("obveth0");
const QString kPeer = QStringLiteral("obveth1");
} // namespace

class TestNetworkState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void comesOnline();
    void goesOffline_data();
    void goesOffline();
    void internetFollowsCheck();
    void checkWaitsForTheStoredProxy();

private:
    bool ip(const QString &arguments);
    bool peerIp(const QString &arguments);

    QTemporaryDir m_folder;
    std::unique_ptr<nettest::Service> m_peer;
    std::unique_ptr<nettest::ReplyServer> m_check;
    std::unique_ptr<Monitor> m_monitor;
};

bool TestNetworkState::ip(const QString &arguments)
{
    return nettest::run(QStringLiteral("ip"), arguments.split(QLatin1Char(' ')));
}

bool TestNetworkState::peerIp(const QString &arguments)
{
    return nettest::run(QStringLiteral("nsenter"),
                        QStringList{QStringLiteral("-t"), QString::number(m_peer->pid()), QStringLiteral("-n"),
                                    QStringLiteral("ip")}
                            + arguments.split(QLatin1Char(' ')));
}

void TestNetworkState::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // The peer's namespace lives as long as this process does.
    m_peer = std::make_unique<nettest::Service>(QStringLiteral("peer"), m_folder.path());
    QVERIFY(m_peer->start(QStringLiteral("unshare"), {QStringLiteral("--net"), QStringLiteral("sleep"),
                                                      QStringLiteral("600")}));
    QTest::qWait(100);
    QVERIFY(ip(QStringLiteral("link add %1 type veth peer name %2").arg(kLink, kPeer)));
    QVERIFY(ip(QStringLiteral("link set %1 netns %2").arg(kPeer).arg(m_peer->pid())));
    QVERIFY(peerIp(QStringLiteral("addr add 10.77.0.2/24 dev %1").arg(kPeer)));
    QVERIFY(peerIp(QStringLiteral("link set %1 up").arg(kPeer)));
    QVERIFY(peerIp(QStringLiteral("link set lo up")));

    m_check = std::make_unique<nettest::ReplyServer>(m_folder.path());
    QVERIFY(m_check->startAt(QStringLiteral("10.77.0.2"), m_peer->pid()));

    m_monitor = std::make_unique<Monitor>(m_check->baseUrl() + QStringLiteral("/favicon.ico"), 300, QString());
    // Our end is still down.
    QCOMPARE(m_monitor->online(), false);
    QCOMPARE(m_monitor->internet(), false);
    QCOMPARE(m_monitor->networks(), QStringList());
}

void TestNetworkState::cleanupTestCase()
{
    m_monitor.reset();
    m_check.reset();
    m_peer.reset();
}

void TestNetworkState::comesOnline()
{
    QSignalSpy online(m_monitor.get(), &Monitor::onlineChanged);
    QVERIFY(ip(QStringLiteral("addr add 10.77.0.1/24 dev %1").arg(kLink)));
    QVERIFY(ip(QStringLiteral("link set %1 up").arg(kLink)));
    QTRY_VERIFY_WITH_TIMEOUT(m_monitor->online(), 1000);
    QCOMPARE(m_monitor->networks(), QStringList{kLink});
    QTRY_VERIFY_WITH_TIMEOUT(m_monitor->internet(), 3000);
    QCOMPARE(m_monitor->accessPoint(), false);
    QCOMPARE(online.count(), 1);
}

void TestNetworkState::goesOffline_data()
{
    QTest::addColumn<QString>("breakCommand");
    QTest::addColumn<QString>("restoreCommand");
    QTest::addColumn<bool>("onPeer");

    QTest::newRow("address removed") << "addr del 10.77.0.1/24 dev " + kLink << "addr add 10.77.0.1/24 dev " + kLink
                                     << false;
    QTest::newRow("route removed") << "route del 10.77.0.0/24 dev " + kLink << "route add 10.77.0.0/24 dev " + kLink
                                   << false;
    QTest::newRow("carrier lost") << "link set " + kPeer + " down"
                                  << "link set " + kPeer + " up" << true;
    QTest::newRow("link down") << "link set " + kLink + " down"
                               << "link set " + kLink + " up" << false;
}

void TestNetworkState::goesOffline()
{
    QFETCH(QString, breakCommand);
    QFETCH(QString, restoreCommand);
    QFETCH(bool, onPeer);
    QTRY_VERIFY_WITH_TIMEOUT(m_monitor->online() && m_monitor->internet(), 3000);

    QVERIFY(onPeer ? peerIp(breakCommand) : ip(breakCommand));
    QTRY_VERIFY_WITH_TIMEOUT(!m_monitor->online(), 1000);
    QCOMPARE(m_monitor->internet(), false);
    QCOMPARE(m_monitor->networks(), QStringList());

    QVERIFY(onPeer ? peerIp(restoreCommand) : ip(restoreCommand));
    QTRY_VERIFY_WITH_TIMEOUT(m_monitor->online(), 1000);
    QTRY_VERIFY_WITH_TIMEOUT(m_monitor->internet(), 3000);
}

void TestNetworkState::internetFollowsCheck()
{
    QTRY_VERIFY_WITH_TIMEOUT(m_monitor->internet(), 3000);
    QSignalSpy online(m_monitor.get(), &Monitor::onlineChanged);
    QVERIFY(m_check->control(R"({"status":503,"body":"down","stall":false,"size":0})"));
    QTRY_VERIFY_WITH_TIMEOUT(!m_monitor->internet(), 3000);
    QVERIFY(m_check->control(R"({"status":200,"body":"","stall":false,"size":0})"));
    QTRY_VERIFY_WITH_TIMEOUT(m_monitor->internet(), 3000);
    // A check that never answers counts as no internet; the machine stays online throughout.
    QVERIFY(m_check->control(R"({"stall":true})"));
    QTRY_VERIFY_WITH_TIMEOUT(!m_monitor->internet(), 3000);
    QVERIFY(m_check->control(R"({"stall":false})"));
    QTRY_VERIFY_WITH_TIMEOUT(m_monitor->internet(), 3000);
    QCOMPARE(online.count(), 0);
}

// A monitor started while the stored proxy is still being put in force makes no check (it would
// go around the proxy); its first check goes once the proxy is in force, through it.
void TestNetworkState::checkWaitsForTheStoredProxy()
{
    QTRY_VERIFY_WITH_TIMEOUT(m_monitor->online() && m_monitor->internet(), 3000);
    // The proxy to come: tinyproxy on our loopback, which marks what it forwards.
    QVERIFY(ip(QStringLiteral("link set lo up")));
    nettest::Tinyproxy proxy(m_folder.path());
    QVERIFY2(proxy.start(), "tinyproxy did not start");
    auto direct = qScopeGuard([] { QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy)); });

    halcyon::NetworkProxyState *state = halcyon::NetworkProxyState::instance();
    state->beginApplying();
    auto settled = qScopeGuard([state] { state->applied(); });
    // A check address of its own, apart from the other monitor's checks.
    Monitor monitor(m_check->baseUrl() + QStringLiteral("/proxied.ico"), 300, QString());
    QTRY_VERIFY_WITH_TIMEOUT(monitor.online(), 1000);
    // Whatever coming online started has been sent off.
    QCoreApplication::processEvents();
    QVERIFY(!monitor.internet());

    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxy.port()));
    settled.dismiss();
    state->applied();
    QTRY_VERIFY_WITH_TIMEOUT(monitor.internet(), 3000);
    int checks = 0;
    for (const QVariantMap &request : m_check->requests()) {
        if (request.value(QStringLiteral("path")).toString() != QLatin1String("/proxied.ico"))
            continue;
        ++checks;
        QVERIFY2(request.value(QStringLiteral("headers")).toMap().value(QStringLiteral("Via")).toString().contains(
                     QStringLiteral("tinyproxy")),
                 "a check went around the proxy");
    }
    QVERIFY(checks > 0);
}

int main(int argc, char **argv)
{
    // A network namespace of our own, made before any thread starts: every socket of this
    // process, the monitor's included, lives in it.
    if (unshare(CLONE_NEWNET) != 0) {
        perror("unshare(CLONE_NEWNET)");
        return 1;
    }
    QCoreApplication app(argc, argv);
    TestNetworkState test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_networkstate.moc"
