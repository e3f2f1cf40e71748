// Joining by a meeting name that DNS-SD resolves: the program's resolver over the real DNS-SD
// client library, avahi-daemon in a network namespace of the test's own publishing the receiver,
// and the receiver simulator on loopback at the published address and port.
#include "../net/testsupport.h"

#include <app/appconfigurationmanager.h>
#include <session/connection.h>
#include <messaging/localclientmessenger.h>
#include <program/programservices.h>
#include <receiversim.h>
#include <session/session.h>
#include <app/settingsmanager.h>
#include <testfolders.h>

#include <QElapsedTimer>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using halcyon::client::Connection;

namespace {
const QString kAddress = ReceiverSim::loopbackAddress(61);
const int kPort = 8443;
const QString kMeetingName = QStringLiteral("Room-Orange-7");
} // namespace

class TestDnsSdJoin : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    std::unique_ptr<nettest::Avahi> m_avahi;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        testsupport::useTestFolders(m_dir.path(), "SessionTests", "tst_dnssdjoin");
        halcyon::SettingsManager::instance()->setName("Room PC");
        halcyon::LocalClientMessenger::clearReceiverCertificatePins();
        m_avahi = std::make_unique<nettest::Avahi>(m_dir.path());
        QVERIFY2(m_avahi->start(), "avahi-daemon did not come up");
        const QString type = halcyon::AppConfigurationManager::instance()->resolveRegisterType();
        QCOMPARE(type, QString("_quillon._tcp"));
        QVERIFY(m_avahi->publish(kMeetingName, type, kPort, "ip=" + kAddress));
        // The program's services: the messenger made from here on browses through DNS-SD.
        halcyon::installProgramServices();
    }

    void cleanupTestCase() { m_avahi.reset(); }

    // The name resolves to the published address and port; the join goes on over the TLS
    // WebSocket to the receiver there. Until the browser has seen the instance the name is
    // unknown and the join fails at once (no other route here), so it is tried again.
    void joinsThePublishedReceiver()
    {
        ReceiverSim::Options options{kAddress, kPort};
        ReceiverSim sim(options);
        QVERIFY2(sim.start(), qPrintable(sim.error()));

        Connection connection;
        QSignalSpy sessionChanged(&connection, &Connection::sessionChanged);
        QSignalSpy errors(&connection, &Connection::connectionError);
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 10000 && sessionChanged.isEmpty()) {
            errors.clear();
            connection.connectWithID(kMeetingName);
            QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty() || !sessionChanged.isEmpty(), 8000);
            if (sessionChanged.isEmpty())
                QTest::qWait(200);
        }
        QVERIFY(!sessionChanged.isEmpty());
        QVERIFY(connection.session());
        QVERIFY(sim.waitForEvents("open", 1));
        const QJsonObject subscription = sim.messages().first();
        QCOMPARE(subscription.value("subject").toString(), QString("local-subscription"));
        QCOMPARE(subscription.value("localSubscription").toObject().value("channel").toString(), kMeetingName);

        connection.disconnectFromMeeting();
        QTRY_COMPARE_WITH_TIMEOUT(connection.status(), Connection::Idle, 5000);
    }

    // A name nobody publishes fails at once: no time-out, no socket.
    void unknownNameFailsFast()
    {
        Connection connection;
        QSignalSpy errors(&connection, &Connection::connectionError);
        QElapsedTimer clock;
        clock.start();
        connection.connectWithID(QStringLiteral("Room-Nowhere-9"));
        QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty(), 3000);
        QVERIFY2(clock.elapsed() < 1000, QByteArray::number(clock.elapsed()));
        QCOMPARE(connection.status(), Connection::Idle);
    }
};

QTEST_MAIN(TestDnsSdJoin)
#include "tst_dnssdjoin.moc"
