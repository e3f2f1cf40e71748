// The application root: the join chain from startConnectionProcess through the STUN/TURN request
// (failing fast on loopback here) to the connection, and closing in and out of a meeting.
#include "../net/fakesettings.h"
#include "../net/testsupport.h"

#include <appconfigurationmanager.h>
#include <client.h>
#include <connection.h>
#include <localclientmessenger.h>
#include <receiversim.h>
#include <settingsmanager.h>
#include <testfolders.h>

#include <webrtccore.h>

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

    // QML reaches the one Client as the singleton of module "Halcyon".
    void qmlSingleton()
    {
        halcyon::registerSessionQmlTypes();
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
        QCOMPARE(object->property("connection").value<QObject *>(), Client::instance()->connection());
        QCOMPARE(object->property("idle").toInt(), int(Connection::Idle));
        // The engine owns the client; take it back before the engine goes.
        QQmlEngine::setObjectOwnership(Client::instance(), QQmlEngine::CppOwnership);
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
        QCOMPARE(halcyon::SettingsManager::instance()->name(), QString("Room PC"));
        QVERIFY(sim.waitForEvents("open", 1, 10000));
        QVERIFY(joined.wait(20000));
        qInfo() << "meeting ID to Connected:" << clock.elapsed() << "ms";
        QCOMPARE(client->connection()->status(), Connection::Connected);

        // Closing in a meeting: closed comes only after the connection reports Disconnected.
        Connection::Status statusAtClosed = Connection::Connected;
        connect(client, &Client::closed, this, [&] { statusAtClosed = client->connection()->status(); });
        QList<int> seen;
        connect(client->connection(), &Connection::statusChanged, this,
                [&] { seen << client->connection()->status(); });
        client->close();
        QCOMPARE(closed.size(), 0);
        QVERIFY(closed.wait(10000));
        QCOMPARE(statusAtClosed, Connection::Disconnected);
        QVERIFY(seen.contains(Connection::Disconnected));
        QCOMPARE(exited.size(), 1);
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
