// Joining by a meeting ID that only the XMPP service knows: the client logs in with the account of
// its settings, asks the meetings service for the receiver, tries the receiver's services by
// WebSocket and, when none answers, relays the meeting's signalling as IQs through the server to
// the receiver simulator's XMPP side. Real prosody, meetings component, receiver simulator (a
// WebRTC peer that decodes what it receives) and the program's own services.

#include "../net/fakesettings.h"
#include "../xmpp/xmppserver.h"
#include "localcredentials.h"

#include <app/appconfigurationmanager.h>
#include <session/client.h>
#include <session/connection.h>
#include <messaging/localclientmessenger.h>
#include <logcapture.h>
#include <session/meeting.h>
#include <session/sessionsmodel.h>
#include <program/programservices.h>
#include <receiversim.h>
#include <receiversimxmpp.h>
#include <session/session.h>
#include <app/settingsmanager.h>

// The XMPP layer's connection settings (session/ has a header of the same name).
#include <xmpp/connection.h>
#include <xmpp/iq/signaling/calliq.h>
#include <xmpp/iq/signaling/quillonsignalingiq.h>
#include <testfolders.h>
#include <obrtc/webrtccore.h>

#include <QGuiApplication>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QPainter>
#include <QRasterWindow>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using halcyon::Client;
using halcyon::LocalClientMessenger;
using halcyon::client::Connection;

namespace {
const QString kSimAddress = ReceiverSim::loopbackAddress(81);
const char *const kReceiverJid = "receiver@meet.test/sim";

int deadPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

class ScreenWindow : public QRasterWindow
{
protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(QRect(QPoint(), size()), QColor(30, 160, 230)); }
};
} // namespace

class TestXmppRoute : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    LocalCredentials m_credentials;
    XmppTestServer m_server;
    std::unique_ptr<ReceiverSim> m_sim;
    std::unique_ptr<ReceiverSimXmpp> m_bridge;
    std::unique_ptr<ScreenWindow> m_screen;

    Connection *connection() const { return Client::instance()->connection(); }

    QList<QJsonObject> simMessages(int from = 0) const { return m_sim->messages().mid(from); }

    bool join(const QString &meetingId)
    {
        Client *client = Client::instance();
        QSignalSpy joined(client, &Client::joinedMeeting);
        client->startConnectionProcess(QStringLiteral("Room PC"), meetingId);
        return joined.wait(20000);
    }

    bool leave()
    {
        if (connection()->status() == Connection::Idle)
            return true;
        Client::instance()->disconnectFromMeeting();
        return QTest::qWaitFor([this] { return connection()->status() == Connection::Idle; }, 10000);
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup() { QVERIFY(leave()); }
    void servicesListJoinsOverWebSocket();
    void relayCarriesTheWholeMeeting();
    void receiverStateRefusesTheJoin_data();
    void receiverStateRefusesTheJoin();
    void lobbyJoinsThenDropped();
    void lobbyRefusals_data();
    void lobbyRefusals();
    void hostilePeerChangesNothing();
    void serverKilledDuringRelay();
};

void TestXmppRoute::initTestCase()
{
    QVERIFY(m_dir.isValid());
    testsupport::useTestFolders(m_dir.path(), "SessionTests", "tst_xmpproute");
    QVERIFY(m_credentials.isListening());
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    for (const char *user : {"client", "receiver", "stranger"})
        QVERIFY(m_server.registerAccount(QLatin1String(user), QLatin1String(XmppTestServer::kDomain),
                                         QLatin1String(user) + QLatin1String("-secret")));
    const QString simService = kSimAddress + QStringLiteral(":8443");
    const QString dead = QStringLiteral("127.0.0.1:%1").arg(deadPort());
    const QString dead2 = QStringLiteral("127.0.0.1:%1").arg(deadPort());
    const QString receiver = QLatin1String(kReceiverJid);
    QVERIFY(m_server.setMeetings({
        QStringLiteral("311111 %1 0 ongoing %2 %3").arg(receiver, dead, simService),
        QStringLiteral("322222 %1 0 ongoing %2 %3").arg(receiver, dead, dead2),
        QStringLiteral("333331 %1 0 offline").arg(receiver),
        QStringLiteral("333332 %1 0 terminated").arg(receiver),
        QStringLiteral("344441 %1 2 ongoing").arg(receiver),
        QStringLiteral("344442 %1 2 ongoing join=full").arg(receiver),
        QStringLiteral("344443 %1 2 ongoing join=refuse").arg(receiver),
        QStringLiteral("344444 %1 2 ongoing join=echo-full").arg(receiver),
        QStringLiteral("344445 %1 2 ongoing join=echo-refuse").arg(receiver),
    }));
    QVERIFY2(m_server.startComponent(), qPrintable(m_server.errorString()));
    xmpp::ConnectionSettings::defaults().setCaCertificates(m_server.caCertificates());
    QFile ca(m_dir.filePath(QStringLiteral("ca.pem")));
    QVERIFY(ca.open(QIODevice::WriteOnly));
    for (const QSslCertificate &certificate : m_server.caCertificates())
        ca.write(certificate.toPem());
    ca.close();

    // The XMPP account as the settings file holds it, pointed at the test's server.
    halcyon::AppConfigurationManager::instance()->setSettingsAdapter(new FakeSettings({
        {QStringLiteral("rest/stunturnhost"), m_credentials.baseUrl()},
        {QStringLiteral("xmpp/host"), QStringLiteral("127.0.0.1")},
        {QStringLiteral("xmpp/port"), QString::number(m_server.c2sPort())},
        {QStringLiteral("xmpp/domain"), QLatin1String(XmppTestServer::kDomain)},
        {QStringLiteral("xmpp/node"), QStringLiteral("client")},
        {QStringLiteral("xmpp/password"), QStringLiteral("client-secret")},
        {QStringLiteral("xmpp/resource"), QStringLiteral("desk")},
    }));
    halcyon::LocalClientMessenger::clearReceiverCertificatePins();
    obrtc::WebRTCCore::setIceLocalAddresses({QStringLiteral("127.0.0.1")});

    ReceiverSim::Options options{kSimAddress, 8443};
    options.scenario = QJsonObject{{"webrtc", true}};
    m_sim = std::make_unique<ReceiverSim>(options);
    QVERIFY2(m_sim->start(), qPrintable(m_sim->error()));
    ReceiverSimXmpp::Options bridge;
    bridge.xmppPort = m_server.c2sPort();
    bridge.domain = QLatin1String(XmppTestServer::kDomain);
    bridge.node = QStringLiteral("receiver");
    bridge.resource = QStringLiteral("sim");
    bridge.password = QStringLiteral("receiver-secret");
    bridge.caFile = ca.fileName();
    bridge.wsHost = kSimAddress;
    m_bridge = std::make_unique<ReceiverSimXmpp>(bridge);
    QVERIFY2(m_bridge->start(), qPrintable(m_bridge->error()));

    m_screen = std::make_unique<ScreenWindow>();
    m_screen->setGeometry(QGuiApplication::primaryScreen()->geometry());
    m_screen->setFlags(Qt::FramelessWindowHint);
    m_screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_screen.get(), 15000));

    // The program's services: DNS-SD (no daemon here: every name is unknown) and the XMPP route.
    halcyon::installProgramServices();
    Client::instance()->open();
}

void TestXmppRoute::cleanupTestCase()
{
    if (Client::instance()->connection())
        leave();
    m_bridge.reset();
    m_sim.reset();
}

// The receiver-JID reply lists a dead port first, then the simulator's WebSocket: the client
// joins over the WebSocket and leaves the XMPP service.
void TestXmppRoute::servicesListJoinsOverWebSocket()
{
    const int before = m_sim->messages().size();
    const int iqsBefore = m_bridge->messages(QStringLiteral("IN")).size();
    QVERIFY(join(QStringLiteral("311111")));
    QCOMPARE(connection()->status(), Connection::Connected);
    QCOMPARE(LocalClientMessenger::instance()->getReceiverIP(), kSimAddress);
    const QList<QJsonObject> sent = simMessages(before);
    QVERIFY(!sent.isEmpty());
    QCOMPARE(sent.first().value("subject").toString(), QStringLiteral("local-subscription"));
    QCOMPARE(m_bridge->messages(QStringLiteral("IN")).size(), iqsBefore);
}

// Every service dead: the meeting is relayed. The call is set up and the screen presented with
// every signalling message carried in IQs: what the simulator receives is exactly what its XMPP
// side read from IQs.
void TestXmppRoute::relayCarriesTheWholeMeeting()
{
    const int before = m_sim->messages().size();
    const int iqsBefore = m_bridge->messages(QStringLiteral("IN")).size();
    const int framesBefore = m_sim->events(QStringLiteral("video-frame")).size();
    LogCapture log;
    QVERIFY(join(QStringLiteral("322222")));
    // The account's password is a setting and stays out of the log.
    QVERIFY(!log.all().contains(QStringLiteral("client-secret")));
    QVERIFY(log.contains(QStringLiteral("Connecting using XMPP")) || log.contains(QStringLiteral("Init XMPP")));
    QCOMPARE(connection()->status(), Connection::Connected);
    QCOMPARE(LocalClientMessenger::instance()->getReceiverIP(), QString());
    connection()->startPresent();
    const auto dump = [this] {
        for (const QString &line : m_bridge->lines().mid(qMax(0, int(m_bridge->lines().size()) - 40)))
            qInfo().noquote() << "bridge:" << line.left(300);
        for (const QJsonObject &e : m_sim->transcript().mid(qMax(0, int(m_sim->transcript().size()) - 40)))
            qInfo().noquote() << "sim:" << QJsonDocument(e).toJson(QJsonDocument::Compact).left(300);
    };
    auto dumper = qScopeGuard(dump);
    QVERIFY2(m_sim->waitFor([&](const QList<QJsonObject> &) {
                 return m_sim->events(QStringLiteral("video-frame")).size() > framesBefore;
             }, 20000),
             "the simulator decoded no picture");
    const QList<QJsonObject> atSim = simMessages(before);
    const QList<QJsonObject> fromIqs = m_bridge->messages(QStringLiteral("IN")).mid(iqsBefore);
    QStringList subjects;
    for (const QJsonObject &m : atSim)
        subjects << m.value("subject").toString();
    for (const char *subject : {"connect", "call-up", "negotiating", "active-display-change"})
        QVERIFY2(subjects.contains(QLatin1String(subject)), subject);
    QVERIFY(!subjects.contains(QStringLiteral("local-subscription")));
    QCOMPARE(atSim.size(), fromIqs.size());
    for (int i = 0; i < atSim.size(); ++i) {
        QJsonObject read = fromIqs.at(i);
        // The simulator's XMPP side hands a client's "active-display" on as the change it asks for.
        if (read.value("subject").toString() == QLatin1String("active-display")) {
            read.insert("subject", QStringLiteral("active-display-change"));
            read.insert("activate", !read.value("target").toString().isEmpty());
        }
        QCOMPARE(atSim.at(i), read);
    }
    // Nothing the simulator answered was left without an IQ.
    QCOMPARE(m_bridge->messages(QStringLiteral("UNSENT")).size(), 0);
    dumper.dismiss();
}

void TestXmppRoute::receiverStateRefusesTheJoin_data()
{
    QTest::addColumn<QString>("meetingId");
    // The meetings service's error code that goes with the error to the user, 0 when none.
    QTest::addColumn<int>("serviceCode");
    QTest::newRow("offline") << "333331" << 0;
    QTest::newRow("terminated") << "333332" << 0;
    QTest::newRow("unknown to the service (error reply)") << "error-404" << 404;
    QTest::newRow("unknown to the service (error reply repeating the request)") << "echo-404" << 404;
    QTest::newRow("service busy (error reply, 500 wait)") << "error-500" << 500;
}

void TestXmppRoute::receiverStateRefusesTheJoin()
{
    QFETCH(QString, meetingId);
    QFETCH(int, serviceCode);
    QSignalSpy errors(connection(), &Connection::connectionError);
    Client::instance()->startConnectionProcess(QStringLiteral("Room PC"), meetingId);
    QVERIFY(errors.wait(15000));
    QCOMPARE(errors.first().first().toInt(), int(Connection::BadStateOfReceiver));
    QCOMPARE(errors.first().value(1).toInt(), serviceCode);
    QTRY_COMPARE_WITH_TIMEOUT(connection()->status(), Connection::Idle, 5000);
}

// A lobby size above 0: the capabilities, then the lobby of the meetings service, then Connected;
// being dropped from the lobby ends the meeting.
void TestXmppRoute::lobbyJoinsThenDropped()
{
    const int iqsBefore = m_bridge->messages(QStringLiteral("IN")).size();
    QVERIFY(join(QStringLiteral("344441")));
    QCOMPARE(connection()->status(), Connection::Connected);
    QVERIFY(connection()->session());
    QCOMPARE(connection()->session()->type(), halcyon::Session::SessionTypeLobby);
    const QList<QJsonObject> iqs = m_bridge->messages(QStringLiteral("IN")).mid(iqsBefore);
    QVERIFY(!iqs.isEmpty());
    QCOMPARE(iqs.first().value("subject").toString(), QStringLiteral("get-capabilities"));

    m_server.pushStanza(QStringLiteral(
        "<iq type='set' id='drop-1' to='client@meet.test/desk' from='%1'>"
        "<meetings xmlns='https://www.quillon.example/ns/meetings' ts='1700000000000'>"
        "<dropped-from-lobby meeting-id='344441' method='kick'/></meetings></iq>").arg(m_server.componentJid()));
    QTRY_COMPARE_WITH_TIMEOUT(connection()->status(), Connection::Idle, 10000);
}

void TestXmppRoute::lobbyRefusals_data()
{
    QTest::addColumn<QString>("meetingId");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("serviceCode");
    QTest::newRow("meeting full (500 wait)") << "344442" << int(Connection::MeetingFull) << 500;
    QTest::newRow("other meetings error (403 auth)") << "344443" << int(Connection::JoinLobbyNotAvailable) << 403;
    QTest::newRow("meeting full, stanza error repeating the request (500 wait)")
        << "344444" << int(Connection::MeetingFull) << 500;
    QTest::newRow("refused, stanza error repeating the request (403 auth)")
        << "344445" << int(Connection::JoinLobbyNotAvailable) << 403;
}

void TestXmppRoute::lobbyRefusals()
{
    QFETCH(QString, meetingId);
    QFETCH(int, error);
    QFETCH(int, serviceCode);
    QSignalSpy errors(connection(), &Connection::connectionError);
    Client::instance()->startConnectionProcess(QStringLiteral("Room PC"), meetingId);
    QVERIFY(errors.wait(15000));
    QCOMPARE(errors.first().first().toInt(), error);
    QCOMPARE(errors.first().value(1).toInt(), serviceCode);
    QTRY_VERIFY_WITH_TIMEOUT(connection()->status() != Connection::Connected
                                 && connection()->status() != Connection::Connecting, 5000);
}

// During a relayed meeting another account sends the client a participant list, a departure of
// the receiver and a hang-up of its call: nothing of the meeting changes.
void TestXmppRoute::hostilePeerChangesNothing()
{
    QVERIFY(join(QStringLiteral("322222")));
    halcyon::SessionsModel *sessions = halcyon::client::Meeting::instance()->sessions();
    QTRY_VERIFY_WITH_TIMEOUT(sessions->count() >= 2, 5000);
    const int count = sessions->count();

    xmpp::Connection stranger;
    QSignalSpy up(&stranger, &xmpp::Connection::connected);
    xmpp::ConnectionSettings settings;
    settings.setHost(QStringLiteral("127.0.0.1"));
    settings.setPort(m_server.c2sPort());
    settings.setDomain(QLatin1String(XmppTestServer::kDomain));
    settings.setUser(QStringLiteral("stranger"));
    settings.setResource(QStringLiteral("x"));
    settings.setPassword(QStringLiteral("stranger-secret"));
    stranger.connectToServer(settings, xmpp::Presence(xmpp::Presence::Available));
    QVERIFY(up.wait(10000));

    const QString self = connection()->session()->uid();
    QList<xmpp::iq::QuillonSignalingIq *> iqs;
    auto *list = new xmpp::iq::ConnectedToMeetingIq;
    for (int i = 0; i < 3; ++i) {
        xmpp::iq::QuillonClient record;
        record.setUid(QStringLiteral("intruder-%1").arg(i));
        record.setName(QStringLiteral("Intruder"));
        record.setClientJid(QStringLiteral("stranger@meet.test/x"));
        list->addClient(record);
    }
    iqs << list << new xmpp::iq::DisconnectFromMeetingIq << new xmpp::iq::HangUpIq;
    int n = 0;
    for (xmpp::iq::QuillonSignalingIq *iq : iqs) {
        iq->setFromUuid(QStringLiteral("admin-receiver"));
        iq->setToUuid(self);
        iq->setSourceUuid(QStringLiteral("admin-receiver"));
        iq->setTo(QStringLiteral("client@meet.test/desk"));
        iq->setId(QStringLiteral("hostile-%1").arg(n++));
        QVERIFY(stranger.sendStanza(*iq));
        delete iq;
    }
    QTest::qWait(1500);
    QCOMPARE(connection()->status(), Connection::Connected);
    QCOMPARE(sessions->count(), count);
    QVERIFY(connection()->session());
}

// The XMPP server dies in the first seconds of a relayed meeting: the XMPP client does not
// reconnect yet, the meeting ends as lost and the client is idle again.
void TestXmppRoute::serverKilledDuringRelay()
{
    QVERIFY(join(QStringLiteral("322222")));
    QSignalSpy ended(connection(), &Connection::meetingEnded);
    m_server.kill();
    QVERIFY(ended.wait(15000));
    QCOMPARE(ended.first().first().value<Connection::EndReason>(), Connection::ConnectionLost);
    QTRY_COMPARE_WITH_TIMEOUT(connection()->status(), Connection::Idle, 10000);
}

QTEST_MAIN(TestXmppRoute)
#include "tst_xmpproute.moc"
