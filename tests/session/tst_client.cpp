// The application root: the join chain from startConnectionProcess through the STUN/TURN request
// (failing fast on loopback here) to the connection, and closing in and out of a meeting.
#include "../net/fakesettings.h"
#include "../net/testsupport.h"
#include "rtcresources.h"

#include <app/appconfigurationmanager.h>
#include <session/client.h>
#include <session/connection.h>
#include <messaging/localclientmessenger.h>
#include <receiversim.h>
#include <app/settingsmanager.h>
#include <testfolders.h>

#include <obrtc/webrtccore.h>

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using halcyon::Client;
using halcyon::client::Connection;

namespace {
const QString kAddress = ReceiverSim::loopbackAddress(33);
const QString kMeetingId = ReceiverSim::meetingIdFor(kAddress);

int countSubject(const ReceiverSim &sim, const QString &subject)
{
    int n = 0;
    for (const QJsonObject &message : sim.messages())
        n += message.value("subject").toString() == subject;
    return n;
}
} // namespace

class TestClient : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        testsupport::useTestFolders(m_dir.path(), "SessionTests", "tst_client");
        // The credential service is unreachable: the request fails at once.
        halcyon::AppConfigurationManager::instance()->setSettingsAdapter(
            new FakeSettings({{QStringLiteral("rest/stunturnhost"), QStringLiteral("https://127.0.0.1:9")}}));
        halcyon::LocalClientMessenger::clearReceiverCertificatePins();
        obrtc::WebRTCCore::setIceLocalAddresses({QStringLiteral("127.0.0.1")});
    }

    // Each simulator has a certificate of its own.
    void init() { halcyon::LocalClientMessenger::clearReceiverCertificatePins(); }

    // QML reaches the one Client as the singleton of module "Halcyon"; the program owns it: it
    // outlives the engines that showed it, one after another.
    void qmlSingleton()
    {
        halcyon::registerSessionQmlTypes();
        const QPointer<Client> client = Client::instance();
        for (int round = 0; round < 2; ++round) {
            QQmlEngine engine;
            QQmlComponent component(&engine);
            component.setData("import QtQml\nimport Halcyon 1.0\nQtObject {"
                              " property var connection: Client.connection\n"
                              " property int idle: Client.connection.status\n"
                              " property string name: Client.oAuthName\n"
                              "}",
                              QUrl());
            std::unique_ptr<QObject> object(component.create());
            QVERIFY2(object, qPrintable(component.errorString()));
            QCOMPARE(object->property("connection").value<QObject *>(), client->connection());
            QCOMPARE(object->property("idle").toInt(), int(Connection::Idle));
            object.reset();
            engine.collectGarbage();
        }
        QVERIFY(client);
        QCOMPARE(Client::instance(), client.data());
    }

    void closeWhileIdle()
    {
        Client *client = Client::instance();
        QSignalSpy closed(client, &Client::closed);
        client->open();
        client->close();
        QCOMPARE(closed.size(), 1);
    }

    // The join chain goes on although the credential service fails.
    void joinAndCloseInMeeting()
    {
        ReceiverSim::Options options{kAddress};
        options.scenario = QJsonObject{{"meetingId", kMeetingId}, {"webrtc", true}};
        ReceiverSim sim(options);
        QVERIFY2(sim.start(), qPrintable(sim.error()));

        Client *client = Client::instance();
        client->open();
        QSignalSpy joined(client, &Client::joinedMeeting);
        QSignalSpy exited(client, &Client::exitedMeeting);
        QSignalSpy closed(client, &Client::closed);
        QElapsedTimer clock;
        clock.start();
        client->startConnectionProcess("Room PC", kMeetingId);
        // The join goes on once the broadcast check has answered (here: no broadcast service).
        QTRY_COMPARE_WITH_TIMEOUT(halcyon::SettingsManager::instance()->name(), QString("Room PC"), 10000);
        QVERIFY(sim.waitForEvents("open", 1, 10000));
        QVERIFY(joined.wait(20000));
        qInfo() << "meeting ID to Connected:" << clock.elapsed() << "ms";
        QCOMPARE(client->connection()->status(), Connection::Connected);

        // Closing in a meeting: closed comes only after the connection reports Disconnected.
        Connection::Status statusAtClosed = Connection::Connected;
        QObject context; // the recorders go with this function
        connect(client, &Client::closed, &context, [&] { statusAtClosed = client->connection()->status(); });
        QList<int> seen;
        connect(client->connection(), &Connection::statusChanged, &context,
                [&] { seen << client->connection()->status(); });
        client->close();
        QCOMPARE(closed.size(), 0);
        QVERIFY(closed.wait(10000));
        QCOMPARE(statusAtClosed, Connection::Disconnected);
        QVERIFY(seen.contains(Connection::Disconnected));
        QCOMPARE(exited.size(), 1);
    }

    // A receiver that takes the join and then stays silent (no answer to the call): the join
    // ends by itself with an error, or at once when the user cancels it or closes the window.
    // Either way the client is back at Idle with no call open and the receiver is told.
    void silentReceiver_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("time-out") << "time-out";
        QTest::newRow("user cancels") << "cancel";
        QTest::newRow("window closed") << "close";
    }
    void silentReceiver()
    {
        QFETCH(QString, ending);
        ReceiverSim::Options options{kAddress};
        options.scenario = QJsonObject{{"meetingId", kMeetingId}, {"webrtc", true}, {"silentAfterJoin", true}};
        ReceiverSim sim(options);
        QVERIFY2(sim.start(), qPrintable(sim.error()));

        Client *client = Client::instance();
        client->open();
        Connection *connection = client->connection();
        QSignalSpy errors(connection, &Connection::connectionError);
        QSignalSpy closed(client, &Client::closed);
        QSignalSpy joined(client, &Client::joinedMeeting);
        client->startConnectionProcess("Room PC", kMeetingId);
        QVERIFY(sim.waitFor([&](const QList<QJsonObject> &) { return countSubject(sim, "call-up") == 1; }, 10000));
        QVERIFY(connection->isJoining());

        QElapsedTimer clock;
        clock.start();
        if (ending == "time-out") {
            QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty(), Connection::CallAnswerTimeoutMs + 5000);
            QVERIFY2(clock.elapsed() >= Connection::CallAnswerTimeoutMs - 2000, QByteArray::number(clock.elapsed()));
            QCOMPARE(errors.first().first().toInt(), 15);
        } else if (ending == "cancel") {
            client->cancelJoin();
            QCOMPARE(connection->status(), Connection::Idle);
            QVERIFY(errors.isEmpty());
        } else {
            client->close();
            QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, 3000);
            QVERIFY(errors.isEmpty());
        }
        QCOMPARE(connection->status(), Connection::Idle);
        QVERIFY(!connection->session());
        QVERIFY(!connection->isJoining());
        QVERIFY(joined.isEmpty());
        QVERIFY(sim.waitFor([&](const QList<QJsonObject> &) { return countSubject(sim, "disconnect") == 1; }, 5000));
        QTRY_COMPARE_WITH_TIMEOUT(rtcresources::openCalls(), 0, 5000);
        QTest::qWait(300);
        QCOMPARE(closed.size(), ending == "close" ? 1 : 0);
    }

    // Closing while the client is still opening its socket to a receiver that never answers:
    // the close is carried out without waiting for anything.
    void closeWhileConnecting()
    {
        ReceiverSim::Options options{kAddress};
        options.stall = true;
        ReceiverSim sim(options);
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        Client *client = Client::instance();
        client->open();
        QSignalSpy closed(client, &Client::closed);
        client->startConnectionProcess("Room PC", kMeetingId);
        QTRY_COMPARE_WITH_TIMEOUT(client->connection()->status(), Connection::Connecting, 5000);
        client->close();
        QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, 3000);
        QCOMPARE(client->connection()->status(), Connection::Idle);
    }

    // The meeting ends without the user leaving: the user hears why, once; leaving oneself
    // ends it without a word.
    void meetingEndsWithoutLeaving_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("reason"); // -1: none
        QTest::newRow("removed by the receiver") << "removed" << int(Connection::RemovedFromMeeting);
        QTest::newRow("receiver gone") << "gone" << int(Connection::ConnectionLost);
        QTest::newRow("user leaves") << "leave" << -1;
    }
    void meetingEndsWithoutLeaving()
    {
        QFETCH(QString, how);
        QFETCH(int, reason);
        ReceiverSim::Options options{kAddress};
        options.scenario = QJsonObject{{"meetingId", kMeetingId}, {"webrtc", true}};
        ReceiverSim sim(options);
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        Client *client = Client::instance();
        client->open();
        Connection *connection = client->connection();
        QSignalSpy joined(client, &Client::joinedMeeting);
        QSignalSpy ended(connection, &Connection::meetingEnded);
        client->startConnectionProcess("Room PC", kMeetingId);
        QVERIFY(joined.wait(20000));
        const QString uid = connection->clientUid();
        if (how == "removed")
            sim.command({{"cmd", "send"},
                         {"json", QJsonObject{{"subject", "disconnect"}, {"source", uid}, {"from", "admin-receiver"},
                                              {"to", uid}}}});
        else if (how == "gone")
            sim.stop();
        else
            client->disconnectFromMeeting();
        QTRY_COMPARE_WITH_TIMEOUT(connection->status(), Connection::Idle, 10000);
        QTest::qWait(500);
        if (reason < 0) {
            QVERIFY(ended.isEmpty());
        } else {
            QCOMPARE(ended.size(), 1);
            QCOMPARE(ended.first().first().toInt(), reason);
        }
        QTRY_COMPARE_WITH_TIMEOUT(rtcresources::openCalls(), 0, 5000);
    }
};

int main(int argc, char **argv)
{
    // With the credential service failing, the calls fall back to the default public STUN
    // server: in this test's own hosts file its name stands for 127.0.0.1, so that no lookup
    // or request leaves the machine.
    if (!nettest::isolateHosts({QStringLiteral("stun.l.google.com")}))
        return 1;
    QGuiApplication app(argc, argv);
    TestClient test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_client.moc"
