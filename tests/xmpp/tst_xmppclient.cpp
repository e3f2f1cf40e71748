// The XMPP client against a real prosody on loopback and the meetings-service component.

#include "xmppserver.h"

#include <xmpp/connection.h>
#include <xmpp/iq/meetings/meetingsiq.h>
#include <xmpp/iq/signaling/quillonsignalingiq.h>
#include <xmpp/xmppclient.h>

#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using xmpp::XMPPClient;

namespace {
const char *const kUser = "alice";
const char *const kPassword = "alice-secret";
const char *const kResource = "desk";
} // namespace

// Qt Test runs the private slots in the order they are declared, initTestCase() first, all on one
// object. The server, the working folder and the connection defaults are therefore shared by the
// tests, and one that alters them has to put them back for those after it.
class TestXmppClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void invalidLoginValues_data();
    void invalidLoginValues();
    void loginAndJid();
    void loginRefused_data();
    void loginRefused();
    void receiverJidLookup();
    void errorReplies_data();
    void errorReplies();
    void lobbyRoundTrip();
    void silentServiceTimesOut();
    void incomingIqs();
    void reconnectAfterServerKill();
    void lossReportedWithoutReconnectionFeature();
    void reconnectAfterKeepAliveLoss();
    void conflictIsFinal();

private:
    // A client logged in as alice, with reconnection reported.
    std::unique_ptr<XMPPClient> loggedIn(const QString &resource = QLatin1String(kResource));
    void resetDefaults();

    XmppTestServer m_server;
    QTemporaryDir m_workDir;
};

// Writes the process-wide connection defaults. It can only run once the server has started,
// because the CA certificates come from it; loginRefused() calls it again to drop the foreign CA.
void TestXmppClient::resetDefaults()
{
    xmpp::ConnectionSettings &defaults = xmpp::ConnectionSettings::defaults();
    defaults.setCaCertificates(m_server.caCertificates());
    // Kept short so that a server gone silent is noticed in roughly 400 + 800 = 1200 ms, well
    // inside the 5000 ms reconnectAfterKeepAliveLoss() allows.
    defaults.setKeepAliveInterval(400);
    defaults.setKeepAliveTimeout(800);
    defaults.setConnectTimeout(4000);
    // The first gap of 3000 ms gives reconnectAfterServerKill() time to restart the server before
    // the retry; the 400 ms one is what its closing wait of 2500 ms is measured against.
    defaults.setReconnectIntervals({3000, 400});
    defaults.setKeepAliveReconnectInterval(100);
}

void TestXmppClient::initTestCase()
{
    // The client reads its feature flags from assets/ under the working folder.
    QVERIFY(m_workDir.isValid());
    // QFile::open() creates no folders, so assets has to exist before the flag file is written.
    QVERIFY(QDir(m_workDir.path()).mkpath(QStringLiteral("assets")));
    QFile flags(m_workDir.filePath(QStringLiteral("assets/featureFlags.json")));
    QVERIFY(flags.open(QIODevice::WriteOnly));
    // With this flag a lost connection is announced by reconnecting();
    // lossReportedWithoutReconnectionFeature() takes it out for one client and then writes the
    // same text back.
    flags.write(R"({"featureFlags": ["SIGNALING_RECONNECTION"]})");
    flags.close();
    // Has to happen before the first client is created, and the relative path to the flag file in
    // lossReportedWithoutReconnectionFeature() resolves against it too.
    QVERIFY(QDir::setCurrent(m_workDir.path()));
    // No stored proxy reaches the tests.
    QCoreApplication::setOrganizationName(QStringLiteral("XmppClientTest"));
    // The process id gives runs that overlap in time different application names, and so different
    // stored settings.
    QCoreApplication::setApplicationName(QStringLiteral("XmppClientTest") + QString::number(QCoreApplication::applicationPid()));
    // On Linux QSettings looks for the user's files under this folder, so it is redirected before
    // any client is built.
    qputenv("XDG_CONFIG_HOME", m_workDir.path().toUtf8());

    // The accounts and the component need the running server, so it starts first. When a check in
    // initTestCase() fails, Qt Test skips the test functions, and none of them meets a half-built
    // server.
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    QVERIFY2(m_server.registerAccount(QLatin1String(kUser), QLatin1String(XmppTestServer::kDomain),
                                      QLatin1String(kPassword)),
             qPrintable(m_server.errorString()));
    // bob exists with a correct password, so in the "wrong certificate name" row of loginRefused()
    // the certificate is the only thing that can stop him.
    QVERIFY2(m_server.registerAccount(QStringLiteral("bob"), QLatin1String(XmppTestServer::kWrongNameDomain),
                                      QStringLiteral("bob-secret")),
             qPrintable(m_server.errorString()));
    QVERIFY2(m_server.startComponent(), qPrintable(m_server.errorString()));
    resetDefaults();
}

// Each row has one bad value among otherwise acceptable ones, so a refusal can be put down to that
// value.
void TestXmppClient::invalidLoginValues_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("password");
    QTest::newRow("port 0") << "127.0.0.1" << 0 << "x";
    QTest::newRow("negative port") << "127.0.0.1" << -5 << "x";
    QTest::newRow("empty host") << "" << 5222 << "x";
    QTest::newRow("empty password") << "127.0.0.1" << 5222 << "";
}

// The event loop never runs between login() and the checks, so the refusal has to come from
// login() itself and leave the client as if it had not been called: state 0 and no component
// address.
void TestXmppClient::invalidLoginValues()
{
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, password);
    XMPPClient client;
    QVERIFY(!client.login(host, port, "u", "d", "r", password));
    QCOMPARE(client.state(), 0);
    QVERIFY(client.meetingsComponentJid().isEmpty());
    QVERIFY(!client.logout()); // nothing was ever created
}

// Gives null when no connection is signalled within 10 s, which also covers a login() that
// returned false. QVERIFY expands to a plain return and cannot be used in a function with a
// result, so each caller has to check the pointer before using it.
std::unique_ptr<XMPPClient> TestXmppClient::loggedIn(const QString &resource)
{
    auto client = std::make_unique<XMPPClient>();
    // Attached before login() so that the signal cannot slip by. It is local: spies a test makes
    // on the returned client start at 0 and do not count this first connection.
    QSignalSpy connected(client.get(), &XMPPClient::connected);
    client->login(QStringLiteral("127.0.0.1"), m_server.c2sPort(), QLatin1String(kUser),
                  QLatin1String(XmppTestServer::kDomain), resource, QLatin1String(kPassword));
    if (!connected.wait(10000))
        return nullptr;
    return client;
}

// Walks state() through its values: 1 once login() has been accepted, 2 when connected() has been
// signalled, and 0 again after a logout. The spies span both logins, so their counts add up.
void TestXmppClient::loginAndJid()
{
    XMPPClient client;
    QSignalSpy connected(&client, &XMPPClient::connected);
    QSignalSpy loginFail(&client, &XMPPClient::loginFail);
    QVERIFY(client.login(QStringLiteral("127.0.0.1"), m_server.c2sPort(), QLatin1String(kUser),
                         QLatin1String(XmppTestServer::kDomain), QLatin1String(kResource),
                         QLatin1String(kPassword)));
    QCOMPARE(client.state(), 1);
    QVERIFY(!client.sendPacket(xmpp::iq::DisconnectFromMeetingIq())); // not yet connected
    QVERIFY(connected.wait(10000));
    QCOMPARE(client.state(), 2);
    QCOMPARE(client.jid(), QStringLiteral("alice@meet.test/desk"));
    QCOMPARE(client.meetingsComponentJid(), QStringLiteral("meetings.fennick.service.meet.test"));

    // Logout, then a second login on the same client object.
    QSignalSpy disconnected(&client, &XMPPClient::disconnected);
    QVERIFY(client.logout());
    // Polls the count instead of calling wait(), which would miss a signal already emitted inside
    // logout().
    QTRY_COMPARE_WITH_TIMEOUT(disconnected.count(), 1, 5000);
    QCOMPARE(client.state(), 0);
    QVERIFY(client.jid().isEmpty());
    QVERIFY(client.login(QStringLiteral("127.0.0.1"), m_server.c2sPort(), QLatin1String(kUser),
                         QLatin1String(XmppTestServer::kDomain), QLatin1String(kResource),
                         QLatin1String(kPassword)));
    QVERIFY(connected.wait(10000));
    // One connection for each of the two logins; the spy was never cleared.
    QCOMPARE(connected.count(), 2);
    QCOMPARE(loginFail.count(), 0);
}

// Each row is refused for one reason. The sslError column says how the refusal is reported: true
// for sslError(), false for error() with a condition. C strings streamed into the QString columns
// are converted.
void TestXmppClient::loginRefused_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("domain");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("foreignCa");
    QTest::addColumn<bool>("sslError");
    QTest::newRow("wrong password") << kUser << XmppTestServer::kDomain << "not-the-password" << false << false;
    // The password is right here, so only the check of the server's certificate against the
    // foreign CA can fail.
    QTest::newRow("unknown CA") << kUser << XmppTestServer::kDomain << kPassword << true << true;
    QTest::newRow("wrong certificate name") << "bob" << XmppTestServer::kWrongNameDomain << "bob-secret" << false
                                            << true;
}

void TestXmppClient::loginRefused()
{
    QFETCH(QString, user);
    QFETCH(QString, domain);
    QFETCH(QString, password);
    QFETCH(bool, foreignCa);
    QFETCH(bool, sslError);

    // Done before the client exists, as the change is made to the shared defaults and not to one
    // client.
    if (foreignCa)
        xmpp::ConnectionSettings::defaults().setCaCertificates(m_server.foreignCaCertificates());
    XMPPClient client;
    QSignalSpy loginFail(&client, &XMPPClient::loginFail);
    QSignalSpy ssl(&client, &XMPPClient::sslError);
    QSignalSpy error(&client, &XMPPClient::error);
    QSignalSpy connected(&client, &XMPPClient::connected);
    QVERIFY(client.login(QStringLiteral("127.0.0.1"), m_server.c2sPort(), user, domain, "r", password));
    // The outcome is kept and checked only after resetDefaults(). A failing QVERIFY returns from
    // the function at once and would leave the foreign CA in place for the tests that follow.
    const bool failed = loginFail.wait(10000);
    resetDefaults();
    QVERIFY(failed);
    // The wrong password gives 0 here and exactly one error() with NotAuthorized below; the two
    // certificate rows give 1, and their error() count is left open.
    QCOMPARE(ssl.count(), sslError ? 1 : 0);
    if (!sslError) {
        QCOMPARE(error.count(), 1);
        QCOMPARE(error.first().first().value<xmpp::StanzaError::Condition>(), xmpp::StanzaError::NotAuthorized);
    }
    QCOMPARE(client.state(), 0);
    // Refused logins are final: no attempt gets through later.
    QTest::qWait(500);
    QCOMPARE(connected.count(), 0);
}

// The component derives its answer from the meeting id: room-42 comes back with the uuid
// uuid-room-42, and an id starting with "expired" with the status Expired.
void TestXmppClient::receiverJidLookup()
{
    auto client = loggedIn();
    QVERIFY(client);
    QSignalSpy reply(client.get(), &XMPPClient::receiverJidReceived);
    QVERIFY(client->requestReceiverJid(QStringLiteral("room-42")));
    QVERIFY(reply.wait(5000));
    // Taking the entry out empties the spy, so the reply to the second request is again its first
    // entry.
    const QList<QVariant> args = reply.takeFirst();
    QCOMPARE(args.at(0).value<XMPPClient::IQType>(), XMPPClient::Result);
    QCOMPARE(args.at(1).toString(), QStringLiteral("room-42"));
    QCOMPARE(args.at(2).toString(), QStringLiteral("uuid-room-42"));
    QCOMPARE(args.at(3).toString(), QStringLiteral("Quillon"));
    QCOMPARE(args.at(4).toString(), QStringLiteral("receiver@meet.test/display"));
    QCOMPARE(args.at(5).value<XMPPClient::MeetingStatus>(), XMPPClient::Ongoing);
    // value() gives an empty list if the argument holds another type, and the size check below
    // catches that before at() is used with an index.
    const auto services = args.at(6).value<QList<halcyon::ServiceDefinition>>();
    QCOMPARE(services.size(), 3);
    QCOMPARE(services.at(0).name(), QStringLiteral("lan"));
    QCOMPARE(services.at(0).address(), QHostAddress(QStringLiteral("192.168.10.20")));
    // QCOMPARE wants both sides to have the same type, hence the cast of the literal.
    QCOMPARE(services.at(0).port(), quint16(8443));
    QCOMPARE(services.at(1).name(), QStringLiteral("loopback"));
    QCOMPARE(services.at(2).address(), QHostAddress(QStringLiteral("::1")));
    QCOMPARE(services.at(2).port(), quint16(28443));
    QCOMPARE(args.at(7).toInt(), 2);

    // An expired meeting is still an ordinary reply through receiverJidReceived(), not an error;
    // only the status argument differs.
    QVERIFY(client->requestReceiverJid(QStringLiteral("expired-7")));
    QVERIFY(reply.wait(5000));
    QCOMPARE(reply.takeFirst().at(5).value<XMPPClient::MeetingStatus>(), XMPPClient::Expired);
}

// Every form of error answer settles its request with the answer's code: a plain stanza error,
// one that repeats the request before the error, and the service's own error form. Nothing else
// is reported for it (no reply signal, no meeting error, no time-out later).
void TestXmppClient::errorReplies_data()
{
    QTest::addColumn<QString>("request");   // "receiver", "join" or "exit"
    QTest::addColumn<QString>("meetingId");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("type");      // the XMPP error type the join and exit errors carry
    QTest::newRow("receiver, plain error") << "receiver" << "error-503" << 503 << "";
    QTest::newRow("receiver, request repeated") << "receiver" << "echo-503" << 503 << "";
    QTest::newRow("join, plain error") << "join" << "error-404" << 404 << "cancel";
    QTest::newRow("join, request repeated") << "join" << "echo-500" << 500 << "wait";
    // This id depends on the meeting that errorReplies() sets up with join=full. In the other rows
    // the id itself asks for the answer: error-404 for a plain 404, echo-500 for a 500 behind the
    // repeated request.
    QTest::newRow("join, the service's error form") << "join" << "room-full" << 500 << "wait";
    QTest::newRow("exit, plain error") << "exit" << "error-404" << 404 << "cancel";
    QTest::newRow("exit, request repeated") << "exit" << "echo-404" << 404 << "cancel";
}

// All three error signals are watched in each row, so an answer that reached the wrong kind of
// request would show up as well.
void TestXmppClient::errorReplies()
{
    QFETCH(QString, request);
    QFETCH(QString, meetingId);
    QFETCH(int, code);
    QFETCH(QString, type);
    // The function runs anew for each row, so this is repeated each time although only the
    // room-full row needs it.
    QVERIFY(m_server.setMeetings({QStringLiteral("room-full receiver@meet.test/display 2 ongoing join=full")}));
    auto client = loggedIn();
    QVERIFY(client);
    // The signal is overloaded; qOverload<int> picks the variant that carries just the code.
    QSignalSpy receiverError(client.get(), qOverload<int>(&XMPPClient::requestReceiverJidError));
    QSignalSpy joinError(client.get(), &XMPPClient::joinLobbyError);
    QSignalSpy exitError(client.get(), &XMPPClient::exitLobbyError);
    QSignalSpy requestEcho(client.get(), &XMPPClient::requestReceiverJidReceived);
    QSignalSpy meetingError(client.get(), &XMPPClient::meetingErrorReceived);
    // Points at the spy of the request that was sent, so that the checks below serve all three
    // kinds.
    QSignalSpy *error = nullptr;
    if (request == QLatin1String("receiver")) {
        QVERIFY(client->requestReceiverJid(meetingId));
        error = &receiverError;
    } else if (request == QLatin1String("join")) {
        QVERIFY(client->joinLobby(meetingId, QStringLiteral("Quillon"), QStringLiteral("Ann")));
        error = &joinError;
    } else {
        QVERIFY(client->exitLobby(meetingId));
        error = &exitError;
    }
    QVERIFY(error->wait(5000));
    QCOMPARE(error->count(), 1);
    QCOMPARE(error->first().at(0).toInt(), code);
    // The receiver's error has a single argument, so reading index 1 is only valid for join and
    // exit.
    if (request != QLatin1String("receiver"))
        QCOMPARE(error->first().at(1).toString(), type);
    // The sum shows that only the matching request was settled: for a join row it is 0 + 1 + 0.
    QCOMPARE(receiverError.count() + joinError.count() + exitError.count(), 1);
    QCOMPARE(requestEcho.count(), 0);
    QCOMPARE(meetingError.count(), 0);
}

void TestXmppClient::lobbyRoundTrip()
{
    auto client = loggedIn();
    QVERIFY(client);
    QSignalSpy joined(client.get(), &XMPPClient::lobbyJoinedReceived);
    QSignalSpy exited(client.get(), &XMPPClient::lobbyExitedReceived);
    QVERIFY(client->joinLobby(QStringLiteral("room-9"), QStringLiteral("Quillon"), QStringLiteral("Ann")));
    QVERIFY(joined.wait(5000));
    QCOMPARE(joined.first().at(0).value<XMPPClient::IQType>(), XMPPClient::Result);
    QCOMPARE(joined.first().at(1).toString(), QStringLiteral("room-9"));
    QVERIFY(client->exitLobby(QStringLiteral("room-9")));
    QVERIFY(exited.wait(5000));
    QCOMPARE(exited.first().at(1).toString(), QStringLiteral("room-9"));

    // After logout a late answer is dropped: the pending request is forgotten.
    QSignalSpy disconnected(client.get(), &XMPPClient::disconnected);
    QVERIFY(client->joinLobby(QStringLiteral("room-9"), QStringLiteral("Quillon"), QStringLiteral("Ann")));
    client->logout();
    // Runs the event loop so that an answer still under way could be delivered; the count stays at
    // the 1 of the first join.
    QTest::qWait(300);
    QCOMPARE(joined.count(), 1);
}

// The component leaves ids starting with "silent" unanswered. Each request then fails on its own
// timer after about 10 s, with code 0 where an answered error would carry one such as 404.
void TestXmppClient::silentServiceTimesOut()
{
    auto client = loggedIn();
    QVERIFY(client);
    QSignalSpy receiverError(client.get(), qOverload<int>(&XMPPClient::requestReceiverJidError));
    QSignalSpy joinError(client.get(), &XMPPClient::joinLobbyError);
    QSignalSpy exitError(client.get(), &XMPPClient::exitLobbyError);
    // A request that cannot be sent fails at once and has no time-out to report later.
    XMPPClient offline;
    QSignalSpy offlineError(&offline, qOverload<int>(&XMPPClient::requestReceiverJidError));
    QSignalSpy offlineJoinError(&offline, &XMPPClient::joinLobbyError);
    // This client never logged in, so both calls return false. They come before the clock starts,
    // which makes the wait below long enough to reveal a timer left running for them.
    QVERIFY(!offline.requestReceiverJid(QStringLiteral("silent-0")));
    QVERIFY(!offline.joinLobby(QStringLiteral("silent-0"), QStringLiteral("Quillon"), QStringLiteral("Ann")));

    QElapsedTimer clock;
    // Started ahead of the first request, so the measured time can never be shorter than the time
    // that request was pending.
    clock.start();
    // Two requests of each kind: each one times out on its own.
    QVERIFY(client->requestReceiverJid(QStringLiteral("silent-1")));
    QVERIFY(client->joinLobby(QStringLiteral("silent-2"), QStringLiteral("Quillon"), QStringLiteral("Ann")));
    QVERIFY(client->exitLobby(QStringLiteral("silent-3")));
    QVERIFY(client->requestReceiverJid(QStringLiteral("silent-4")));
    QVERIFY(client->joinLobby(QStringLiteral("silent-5"), QStringLiteral("Quillon"), QStringLiteral("Ann")));
    QVERIFY(client->exitLobby(QStringLiteral("silent-6")));
    QVERIFY(receiverError.wait(12000));
    // The lower bound of 9900 ms leaves 100 ms for a timer firing a little early; the wait above
    // sets the upper bound at 12000 ms.
    QVERIFY2(clock.elapsed() >= 9900, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(receiverError.first().at(0).toInt(), 0);
    // The six requests went out together, so 1 s is enough for the rest. Polling also accepts
    // signals that were already emitted during the wait above.
    QTRY_COMPARE_WITH_TIMEOUT(receiverError.count(), 2, 1000);
    QTRY_COMPARE_WITH_TIMEOUT(joinError.count(), 2, 1000);
    QTRY_COMPARE_WITH_TIMEOUT(exitError.count(), 2, 1000);
    QCOMPARE(offlineError.count(), 0);
    QCOMPARE(offlineJoinError.count(), 0);
}

void TestXmppClient::incomingIqs()
{
    auto client = loggedIn();
    QVERIFY(client);
    QSignalSpy connectIq(client.get(), &XMPPClient::connectToMeetingIqReceived);
    QSignalSpy disconnectIq(client.get(), &XMPPClient::disconnectFromMeetingIqReceived);

    // A recognised set IQ: signalled, and answered by us with a result of the same id.
    xmpp::iq::ConnectToMeetingIq push;
    // pushStanza() is handed finished XML, so both addresses have to be in it. The id is the one
    // the object already has, which is why push.id() is compared further down.
    push.setFrom(m_server.componentJid());
    push.setTo(client->jid());
    push.setFromUuid(QStringLiteral("receiver-uid"));
    push.setToUuid(QStringLiteral("client-uid"));
    push.setSourceUuid(QStringLiteral("receiver-uid"));
    push.setName(QStringLiteral("Room display"));
    push.setDeviceType(QStringLiteral("receiver"));
    push.setDeviceOs(QStringLiteral("linux"));
    push.setMeetingId(QStringLiteral("room-1"));
    push.setWidth(1920);
    push.setHeight(1080);
    m_server.pushStanza(push.toXmlString());
    QVERIFY(connectIq.wait(5000));
    const auto received = connectIq.first().first().value<xmpp::iq::ConnectToMeetingIq>();
    QCOMPARE(received.id(), push.id());
    QCOMPARE(received.name(), QStringLiteral("Room display"));
    QCOMPARE(received.width(), 1920);
    // The test plays the application here: the client only signals the request, and the answer
    // repeats its id with from and to swapped.
    xmpp::iq::ConnectToMeetingIq answer;
    answer.setId(received.id());
    answer.setType(xmpp::Iq::Result);
    answer.setTo(received.from());
    answer.setFrom(received.to());
    QVERIFY(client->sendPacket(answer));
    // The component notes each answer as "answer", its type and its id, which is what these waits
    // look for.
    QVERIFY(m_server.waitComponentLine(QStringLiteral("answer result ") + push.id()));

    // A recognised IQ of type result is consumed without a signal and without an error reply.
    xmpp::iq::DisconnectFromMeetingIq resultIq;
    // A result ends an exchange in XMPP and must not be answered, whatever it contains.
    resultIq.setType(xmpp::Iq::Result);
    resultIq.setFrom(m_server.componentJid());
    resultIq.setTo(client->jid());
    resultIq.setFromUuid(QStringLiteral("a"));
    resultIq.setToUuid(QStringLiteral("b"));
    resultIq.setSourceUuid(QStringLiteral("a"));
    m_server.pushStanza(resultIq.toXmlString());
    // An unknown get is answered with an error by the stream engine.
    const QString unknownId = QStringLiteral("unknown-1");
    // Sent behind the result IQ on the same stream. Once the error for this one has come back, the
    // result IQ has been dealt with too, so the two checks for absence below need little waiting.
    m_server.pushStanza(QStringLiteral("<iq type='get' id='%1' from='%2' to='%3'><query xmlns='urn:example:none'/></iq>")
                            .arg(unknownId, m_server.componentJid(), client->jid()));
    QVERIFY(m_server.waitComponentLine(QStringLiteral("answer error ") + unknownId));
    QCOMPARE(disconnectIq.count(), 0);
    // Expects the wait to fail; 300 ms is enough because of the order explained above.
    QVERIFY(!m_server.waitComponentLine(QStringLiteral("answer error ") + resultIq.id(), 300));
}

// Covers both ends of an announced retry: the server is back in time, or it is not. The spies are
// made after the login, so connected() counts reconnections only.
void TestXmppClient::reconnectAfterServerKill()
{
    auto client = loggedIn();
    QVERIFY(client);
    client->setReconnectEnabled(true);
    QSignalSpy reconnecting(client.get(), &XMPPClient::reconnecting);
    QSignalSpy disconnected(client.get(), &XMPPClient::disconnected);
    QSignalSpy connected(client.get(), &XMPPClient::connected);

    // Killed and back before the retry: one announced retry that succeeds.
    m_server.kill();
    QVERIFY(reconnecting.wait(5000));
    // While a retry is pending the state is the same 0 as after a logout; reconnecting() is what
    // tells the two apart.
    QCOMPARE(client->state(), 0);
    // Has to be finished before the first retry, 3000 ms after the loss.
    QVERIFY2(m_server.restart(), qPrintable(m_server.errorString()));
    QVERIFY(connected.wait(10000));
    // An announced retry takes the place of disconnected(), which stays silent as long as the
    // client is still trying.
    QCOMPARE(disconnected.count(), 0);
    QCOMPARE(reconnecting.count(), 1);
    QCOMPARE(client->state(), 2);

    // Killed and still down at the retry: the second socket error is reported, and that loss
    // is final: no reconnection behind the application's back once the server is back.
    m_server.kill();
    QVERIFY(reconnecting.wait(5000));
    // The first gap of 3000 ms and a connect time-out of 4000 ms add up to 7000 ms, so 8000 ms
    // covers even an attempt that gets no reply.
    QVERIFY(disconnected.wait(8000));
    QCOMPARE(reconnecting.count(), 2);
    QVERIFY2(m_server.restart(), qPrintable(m_server.errorString()));
    // Without this the silence checked next could simply mean that the server was not up yet.
    QVERIFY(m_server.waitComponentReady());
    // Longer than the retry interval (400 ms) and a login on loopback.
    QVERIFY(!connected.wait(2500));
    QCOMPARE(client->state(), 0);
    QCOMPARE(disconnected.count(), 1);
}

void TestXmppClient::lossReportedWithoutReconnectionFeature()
{
    // Without the feature flag the client announces no retries: a loss with the switch on must
    // still reach the application.
    QFile flags(QStringLiteral("assets/featureFlags.json"));
    QVERIFY(flags.open(QIODevice::WriteOnly | QIODevice::Truncate));
    flags.write(R"({"featureFlags": []})");
    flags.close();
    auto client = loggedIn();
    // The flag is put back before the client is checked, so that a failed login does not leave the
    // later tests without it. The client keeps the empty list it started with.
    QVERIFY(flags.open(QIODevice::WriteOnly | QIODevice::Truncate));
    flags.write(R"({"featureFlags": ["SIGNALING_RECONNECTION"]})");
    flags.close();
    QVERIFY(client);
    client->setReconnectEnabled(true);
    QSignalSpy reconnecting(client.get(), &XMPPClient::reconnecting);
    QSignalSpy disconnected(client.get(), &XMPPClient::disconnected);
    QSignalSpy connected(client.get(), &XMPPClient::connected);

    m_server.kill();
    QVERIFY(disconnected.wait(5000));
    // Here the loss arrives as disconnected() at once, with no retry announced before it, unlike
    // in reconnectAfterServerKill().
    QCOMPARE(reconnecting.count(), 0);
    QCOMPARE(client->state(), 0);
    QVERIFY2(m_server.restart(), qPrintable(m_server.errorString()));
    QVERIFY(m_server.waitComponentReady());
    QVERIFY(!connected.wait(2500));
    QCOMPARE(disconnected.count(), 1);
}

// The server is paused, not killed, so the loss has to be found by the keep-alive and not by a
// socket error.
void TestXmppClient::reconnectAfterKeepAliveLoss()
{
    auto client = loggedIn();
    QVERIFY(client);
    client->setReconnectEnabled(true);
    QSignalSpy reconnecting(client.get(), &XMPPClient::reconnecting);
    QSignalSpy disconnected(client.get(), &XMPPClient::disconnected);
    QSignalSpy connected(client.get(), &XMPPClient::connected);

    m_server.pause();
    // Kept in a variable so that the server is resumed before the check; a QVERIFY returning here
    // would leave it paused for the next test.
    const bool lost = reconnecting.wait(5000);
    m_server.resume();
    QVERIFY(lost);
    QVERIFY(connected.wait(10000));
    QCOMPARE(disconnected.count(), 0);
    QCOMPARE(client->state(), 2);
}

// Two sessions ask for the same full address, and the server ends the older one with a conflict.
// If that client retried, it would take the address back and the two would go on replacing each
// other.
void TestXmppClient::conflictIsFinal()
{
    auto first = loggedIn(QStringLiteral("shared"));
    QVERIFY(first);
    QSignalSpy error(first.get(), &XMPPClient::error);
    QSignalSpy connected(first.get(), &XMPPClient::connected);
    auto second = loggedIn(QStringLiteral("shared"));
    QVERIFY(second);
    // Polled, because the error may already have been signalled while loggedIn() was waiting for
    // the second client.
    QTRY_COMPARE_WITH_TIMEOUT(error.count(), 1, 5000);
    QCOMPARE(error.first().first().value<xmpp::StanzaError::Condition>(), xmpp::StanzaError::Conflict);
    QTest::qWait(800);
    // The spy was attached after the first login, so 0 means that this client has not come back.
    QCOMPARE(connected.count(), 0);
    QCOMPARE(second->state(), 2);
}

QTEST_MAIN(TestXmppClient)
#include "tst_xmppclient.moc"
