// The DNS-SD branch of a six-digit meeting ID and its fall-back to the XMPP service: avahi-daemon
// in a network namespace of the test's own publishing the receiver simulator under the meeting ID
// (TXT "ip"), prosody with the meetings component listing the same simulator as the receiver's
// service, and the program's own resolver and XMPP route.

#include "../net/fakesettings.h"
#include "../net/testsupport.h"
#include "../xmpp/xmppserver.h"

#include <app/appconfigurationmanager.h>
#include <session/connection.h>
#include <messaging/localclientmessenger.h>
#include <logcapture.h>
#include <program/programservices.h>
#include <receiversim.h>
#include <session/session.h>
#include <app/settingsmanager.h>
#include <testfolders.h>

// The XMPP layer's connection settings (session/ has a header of the same name).
#include <xmpp/connection.h>

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>

using halcyon::LocalClientMessenger;
using halcyon::client::Connection;

namespace {
const QString kSimAddress = ReceiverSim::loopbackAddress(62);
const QString kPublishedId = QStringLiteral("456789");
const QString kUnknownId = QStringLiteral("456700");
const QString kXmppStart = QStringLiteral("Init XMPP connection");
} // namespace

class TestDnsSdRoute : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    std::unique_ptr<nettest::Avahi> m_avahi;
    XmppTestServer m_server;
    std::unique_ptr<ReceiverSim> m_sim;

    static bool leave(Connection &connection)
    {
        connection.disconnectFromMeeting();
        return QTest::qWaitFor([&] { return connection.status() == Connection::Idle; }, 10000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        testsupport::useTestFolders(m_dir.path(), "SessionTests", "tst_dnssdroute");
        halcyon::SettingsManager::instance()->setName("Room PC");
        LocalClientMessenger::clearReceiverCertificatePins();

        QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
        QVERIFY(m_server.registerAccount(QStringLiteral("client"), QLatin1String(XmppTestServer::kDomain),
                                         QStringLiteral("client-secret")));
        const QString service = kSimAddress + QStringLiteral(":8443");
        QVERIFY(m_server.setMeetings({kPublishedId + QStringLiteral(" receiver@meet.test/sim 0 ongoing ") + service,
                                      kUnknownId + QStringLiteral(" receiver@meet.test/sim 0 ongoing ") + service}));
        QVERIFY2(m_server.startComponent(), qPrintable(m_server.errorString()));
        xmpp::ConnectionSettings::defaults().setCaCertificates(m_server.caCertificates());
        halcyon::AppConfigurationManager::instance()->setSettingsAdapter(new FakeSettings({
            {QStringLiteral("xmpp/host"), QStringLiteral("127.0.0.1")},
            {QStringLiteral("xmpp/port"), QString::number(m_server.c2sPort())},
            {QStringLiteral("xmpp/domain"), QLatin1String(XmppTestServer::kDomain)},
            {QStringLiteral("xmpp/node"), QStringLiteral("client")},
            {QStringLiteral("xmpp/password"), QStringLiteral("client-secret")},
            {QStringLiteral("xmpp/resource"), QStringLiteral("desk")},
        }));

        m_sim = std::make_unique<ReceiverSim>(ReceiverSim::Options{kSimAddress, 8443});
        QVERIFY2(m_sim->start(), qPrintable(m_sim->error()));

        m_avahi = std::make_unique<nettest::Avahi>(m_dir.path());
        QVERIFY2(m_avahi->start(), "avahi-daemon did not come up");
        const QString type = halcyon::AppConfigurationManager::instance()->resolveRegisterType();
        QVERIFY(m_avahi->publish(kPublishedId, type, 8443, "ip=" + kSimAddress));
        // From here on the messenger browses through DNS-SD and has the XMPP route.
        halcyon::installProgramServices();
    }

    void cleanupTestCase()
    {
        if (m_avahi && m_avahi->daemonPid())
            ::kill(pid_t(m_avahi->daemonPid()), SIGCONT);
        m_avahi.reset();
        m_sim.reset();
    }

    // The published ID resolves to the simulator: the join goes over the WebSocket and the XMPP
    // service is never asked. Until the browser has seen the instance the ID is unknown and the
    // join goes through the XMPP service instead, so it is tried again.
    void publishedIdJoinsOverWebSocket()
    {
        Connection connection;
        QElapsedTimer clock;
        clock.start();
        bool direct = false;
        while (!direct && clock.elapsed() < 15000) {
            LogCapture log;
            QSignalSpy sessionChanged(&connection, &Connection::sessionChanged);
            connection.connectWithID(kPublishedId);
            QTRY_VERIFY_WITH_TIMEOUT(!sessionChanged.isEmpty(), 10000);
            direct = !log.contains(kXmppStart);
            QVERIFY(leave(connection));
        }
        QVERIFY2(direct, "the published ID was never resolved by DNS-SD");
        QVERIFY(m_sim->waitForEvents("open", 1));
    }

    // An ID no receiver publishes: DNS-SD answers at once and the XMPP service is asked within
    // the same call; its services list leads to the simulator.
    void unknownIdFallsToXmppAtOnce()
    {
        Connection connection;
        QSignalSpy sessionChanged(&connection, &Connection::sessionChanged);
        LogCapture log;
        connection.connectWithID(kUnknownId);
        QVERIFY2(log.contains(kXmppStart), "the XMPP route did not start at once");
        QTRY_VERIFY_WITH_TIMEOUT(!sessionChanged.isEmpty(), 10000);
        QCOMPARE(LocalClientMessenger::instance()->getReceiverIP(), kSimAddress);
        QVERIFY(leave(connection));
    }

    // A daemon that stops answering: the resolution of the published ID gives up after its
    // 3000 ms and the XMPP route takes over.
    void stoppedDaemonFallsToXmppAfterTimeOut()
    {
        QVERIFY(m_avahi->daemonPid() > 0);
        QCOMPARE(::kill(pid_t(m_avahi->daemonPid()), SIGSTOP), 0);
        auto resume = qScopeGuard([this] { ::kill(pid_t(m_avahi->daemonPid()), SIGCONT); });
        Connection connection;
        QSignalSpy sessionChanged(&connection, &Connection::sessionChanged);
        LogCapture log;
        QElapsedTimer clock;
        clock.start();
        connection.connectWithID(kPublishedId);
        QVERIFY(!log.contains(kXmppStart));
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(kXmppStart), 10000);
        // The resolve time-out is a coarse timer (it may fire up to 5 % early).
        QVERIFY2(clock.elapsed() >= 2500, QByteArray::number(clock.elapsed()));
        QTRY_VERIFY_WITH_TIMEOUT(!sessionChanged.isEmpty(), 10000);
        QVERIFY(leave(connection));
    }
};

QTEST_MAIN(TestDnsSdRoute)
#include "tst_dnssdroute.moc"
