// STUN/TURN credentials against a local HTTPS credential service with a throw-away CA.

#include "fakesettings.h"
#include "testsupport.h"

#include <app/appconfigurationmanager.h>
#include <obrtc/obrtc.h>
#include <net/cloud/stunturnmanager.h>

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using halcyon::stunturn::StunTurnManager;

namespace {
// The same key goes to the reply server and into the client's settings, so that both sides sign
// and check with one value.
const char *const kKey = "0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9";
const QString kFallback = QStringLiteral("stun:stun.l.google.com:19302");

// Quotes text as a JSON string by putting a backslash before each quote and backslash: {"a":1}
// becomes "{\"a\":1}". Other bytes are copied unchanged, so a body must not contain line breaks or
// other control characters. Malformed JSON can still be sent as a body, because its quotes are
// escaped here.
QByteArray jsonString(const QByteArray &text)
{
    QByteArray quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

// Stall is written as false each time, so a reply also ends a stall set earlier. The redirect map
// is not part of the message, which is why redirects() builds its own. Only the body is escaped;
// the content type must contain no quotes or backslashes.
QByteArray reply(int status, const QByteArray &body, const QByteArray &contentType = "application/json",
                 int size = 0)
{
    return QByteArray("{\"status\":") + QByteArray::number(status) + ",\"body\":" + jsonString(body)
        + ",\"contentType\":\"" + contentType + "\",\"stall\":false,\"size\":" + QByteArray::number(size) + "}";
}
} // namespace

// Each test scripts the local server through control(), builds a StunTurnManager of its own and
// lets ask() turn the asynchronous answer into a list of the servers and the success flag. The
// server and the settings are set up once and shared, and the request log spans the tests, so
// request counts are compared before and after. A new manager per test matters because a manager
// can answer from its own cached credentials.
class TestStunTurn : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void replies_data();
    void replies();
    void redirects_data();
    void redirects();
    void stalledServerFallsBack();
    void cacheReuse_data();
    void cacheReuse();
    void errorKeepsCache();
    void autoRefresh();

private:
    // Waits for one stunTurnServerReady and returns its arguments.
    QList<QVariant> ask(StunTurnManager &manager, int timeoutMs = 8000);
    int credentialRequests();

    // Declared before the server, which works on this folder's path, and so destroyed after it.
    QTemporaryDir m_folder;
    nettest::TestCa m_ca;
    std::unique_ptr<nettest::ReplyServer> m_server;
};


// The order counts: the CA must exist before it is trusted and given to the server, and the server
// is started before its address goes into the settings. Qt Test skips the test functions when a
// check in here fails.
void TestStunTurn::initTestCase()
{
    QVERIFY(m_folder.isValid());
    QVERIFY(m_ca.create(m_folder.path()));
    QVERIFY(nettest::trustCa(m_ca.caCertificate));
    m_server = std::make_unique<nettest::ReplyServer>(m_folder.path());
    QVERIFY(m_server->start(&m_ca, QString::fromLatin1(kKey)));
    halcyon::AppConfigurationManager::instance()->setSettingsAdapter(new FakeSettings(
        {{QStringLiteral("rest/stunturnhost"), m_server->baseUrl()},
         {QStringLiteral("stunturn/sharedkey"), QString::fromLatin1(kKey)}}));
}

void TestStunTurn::cleanupTestCase() { m_server.reset(); }

// The spy is attached before the request, because a cached answer may be emitted inside
// requestCredentials() itself; the isEmpty() test then avoids waiting for a second signal. On a
// time-out the list is empty, so callers check its size or read it with value(), which gives false
// for a missing flag.
QList<QVariant> TestStunTurn::ask(StunTurnManager &manager, int timeoutMs)
{
    QSignalSpy ready(&manager, qOverload<obrtc::IceServers, bool>(&StunTurnManager::stunTurnServerReady));
    manager.requestCredentials();
    if (ready.isEmpty() && !ready.wait(timeoutMs))
        return {};
    return ready.takeFirst();
}

// Counts by path prefix over the whole log, so a redirected request to /v2/credentials is left
// out. Earlier tests are in the log too; only the difference between two calls means something.
int TestStunTurn::credentialRequests()
{
    int count = 0;
    for (const QVariantMap &request : m_server->requests()) {
        if (request.value(QStringLiteral("path")).toString().startsWith(QLatin1String("/stunturn-api/")))
            ++count;
    }
    return count;
}

void TestStunTurn::replies_data()
{
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<bool>("withSuccess");
    QTest::addColumn<QStringList>("stun");
    QTest::addColumn<QStringList>("turn");

    const QByteArray credentials = R"({"username":"u1","password":"p1","ttl":600,)"
                                   R"("uris":["turns:t.example:5349","stun:s.example:3478","ftp:f.example",)"
                                   R"("STUN:upper.example","turn:t.example:3478?transport=tcp"]})";
    // Of the five addresses, ftp: is dropped and so is STUN:, since the scheme is matched in lower
    // case only. The two TURN addresses stay together in the order they were sent.
    QTest::newRow("200 filters and orders") << reply(200, credentials) << true << QStringList{"stun:s.example:3478"}
                                            << QStringList{"turns:t.example:5349", "turn:t.example:3478?transport=tcp"};
    // An object without servers is the service's answer: success with no servers.
    QTest::newRow("200 without uris") << reply(200, R"({"username":"u","password":"p","ttl":600})") << true
                                      << QStringList() << QStringList();
    // A 200 that is not a credentials object is a failure: the fall-back server is used.
    QTest::newRow("200 malformed JSON") << reply(200, "{\"uris\": [\"stun:x") << false << QStringList{kFallback}
                                        << QStringList();
    QTest::newRow("200 HTML page") << reply(200, "<html>stun:x</html>", "text/html") << false
                                   << QStringList{kFallback} << QStringList();
    QTest::newRow("200 JSON array") << reply(200, R"(["stun:a.example"])") << false << QStringList{kFallback}
                                    << QStringList();
    QTest::newRow("200 oversized body") << reply(200, "", "application/json", 3 * 1024 * 1024) << false
                                        << QStringList{kFallback} << QStringList();
    // The number and the null are skipped without failing the reply. The missing username and
    // password do not matter, as a STUN server carries none.
    QTest::newRow("200 non-string uris") << reply(200, R"({"uris":[42,"stun:a.example",null]})") << true
                                         << QStringList{"stun:a.example"} << QStringList();
    QTest::newRow("401") << reply(401, R"({"message":"denied"})") << false << QStringList{kFallback} << QStringList();
    QTest::newRow("500 not JSON") << reply(500, "oops", "text/plain") << false << QStringList{kFallback}
                                  << QStringList();
}

void TestStunTurn::replies()
{
    QFETCH(QByteArray, control);
    QFETCH(bool, withSuccess);
    QFETCH(QStringList, stun);
    QFETCH(QStringList, turn);
    QVERIFY(m_server->control(control));

    StunTurnManager manager;
    const QList<QVariant> result = ask(manager);
    QCOMPARE(result.size(), 2);
    QCOMPARE(result.at(1).toBool(), withSuccess);
    const auto servers = result.at(0).value<obrtc::IceServers>();
    QList<obrtc::IceServer> expected;
    // STUN is expected first and TURN second, and an empty list adds no entry. Only the TURN entry
    // carries the username and password of the reply.
    if (!stun.isEmpty())
        expected.append(obrtc::IceServer{stun, QString(), QString()});
    if (!turn.isEmpty())
        expected.append(obrtc::IceServer{turn, QStringLiteral("u1"), QStringLiteral("p1")});
    QCOMPARE(servers.servers(), expected);
    // What was reported is what the RTC layer now holds.
    QCOMPARE(obrtc::OBRtc::instance()->iceServers().servers(), expected);

    // The request carried the service's headers; a bad signature would have been answered 401.
    const QVariantMap headers = m_server->requests().constLast().value(QStringLiteral("headers")).toMap();
    QCOMPARE(headers.value(QStringLiteral("x-stunturn-client-category")).toString(), QStringLiteral("quillon"));
    QCOMPARE(headers.value(QStringLiteral("x-stunturn-client-flavour")).toString(), QStringLiteral("plainora"));
    QCOMPARE(headers.value(QStringLiteral("Content-Type")).toString(), QStringLiteral("application/json"));
}

void TestStunTurn::redirects_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<bool>("withSuccess");
    const QString path = QStringLiteral("/stunturn-api/rest/credentials");
    QTest::newRow("same server, other path") << "/v2/credentials" << true;
    QTest::newRow("absolute https URL") << "%base/v2/credentials" << true;
    // The location is the redirected path itself, so following it leads back to the same redirect.
    QTest::newRow("redirect loop") << path << false;
    QTest::newRow("down to http") << "http://127.0.0.1:%free/v2/credentials" << false;
}

void TestStunTurn::redirects()
{
    QFETCH(QString, location);
    QFETCH(bool, withSuccess);
    location.replace(QLatin1String("%base"), m_server->baseUrl());
    location.replace(QLatin1String("%free"), QString::number(nettest::freePort()));
    const QJsonObject control{
        {QStringLiteral("status"), 200},
        {QStringLiteral("body"), QStringLiteral(R"({"uris":["stun:moved.example"],"ttl":600})")},
        {QStringLiteral("contentType"), QStringLiteral("application/json")},
        {QStringLiteral("redirects"), QJsonObject{{QStringLiteral("/stunturn-api/rest/credentials"), location}}}};
    QVERIFY(m_server->control(QJsonDocument(control).toJson()));

    StunTurnManager manager;
    const QList<QVariant> result = ask(manager);
    // Cleared before the result is checked, because a failing QCOMPARE leaves the function at once
    // and later tests request the same path.
    QVERIFY(m_server->control(R"({"redirects":{}})"));
    // Whatever the redirect leads to, the request reports.
    QCOMPARE(result.size(), 2);
    QCOMPARE(result.at(1).toBool(), withSuccess);
    QCOMPARE(result.at(0).value<obrtc::IceServers>().servers().constFirst().urls,
             QStringList{withSuccess ? QStringLiteral("stun:moved.example") : kFallback});
}

// The wait of 9000 ms is longer than the accepted 8000 ms, so an answer that is slightly late is
// reported with its measured time and not as an empty result. The lower bound of 4500 ms shows
// that the client did wait for the server.
void TestStunTurn::stalledServerFallsBack()
{
    QVERIFY(m_server->control(R"({"stall":true})"));
    StunTurnManager manager;
    QElapsedTimer clock;
    clock.start();
    const QList<QVariant> result = ask(manager, 9000);
    QVERIFY(m_server->control(R"({"stall":false})"));
    QCOMPARE(result.size(), 2);
    QVERIFY2(clock.elapsed() >= 4500 && clock.elapsed() < 8000, QByteArray::number(clock.elapsed()));
    QCOMPARE(result.at(1).toBool(), false);
    QCOMPARE(result.at(0).value<obrtc::IceServers>().servers().constFirst().urls, QStringList{kFallback});
}

void TestStunTurn::cacheReuse_data()
{
    QTest::addColumn<int>("ttl");
    QTest::addColumn<int>("requests");
    // Reused only while valid for more than 60 seconds.
    QTest::newRow("ttl 3600 reused") << 3600 << 1;
    // Exactly on the limit: a reply with ttl 60 never has more than 60 seconds left, so the second
    // ask() goes to the server as well.
    QTest::newRow("ttl 60 never reused") << 60 << 2;
    QTest::newRow("ttl 0 never reused") << 0 << 2;
}

void TestStunTurn::cacheReuse()
{
    QFETCH(int, ttl);
    QFETCH(int, requests);
    QVERIFY(m_server->control(reply(200, QByteArray(R"({"uris":["stun:c.example"],"ttl":)") + QByteArray::number(ttl)
                                             + "}")));
    const int before = credentialRequests();
    StunTurnManager manager;
    QCOMPARE(ask(manager).value(1).toBool(), true);
    const QList<QVariant> second = ask(manager);
    QCOMPARE(second.value(1).toBool(), true);
    QCOMPARE(second.at(0).value<obrtc::IceServers>().servers().constFirst().urls, QStringList{"stun:c.example"});
    QCOMPARE(credentialRequests() - before, requests);

    // Every request carries a token and signature of its own.
    if (requests == 2) {
        const QList<QVariantMap> all = m_server->requests();
        const auto token = [](const QVariantMap &r) {
            return r.value(QStringLiteral("headers")).toMap().value(QStringLiteral("x-stunturn-rnd")).toString();
        };
        QVERIFY(token(all.at(all.size() - 1)) != token(all.at(all.size() - 2)));
    }
}

void TestStunTurn::errorKeepsCache()
{
    QVERIFY(m_server->control(reply(200, R"({"uris":["stun:kept.example"],"ttl":3600})")));
    StunTurnManager manager;
    QCOMPARE(ask(manager).value(1).toBool(), true);
    // An error reply for a later request (after the cache was bypassed) leaves the cache alone.
    QVERIFY(m_server->control(reply(401, R"({"message":"denied"})")));
    // A second manager is needed to reach the server: the first would answer from its cache and
    // never meet the 401.
    StunTurnManager other;
    QCOMPARE(ask(other).value(1).toBool(), false);
    // Taken after the failed request, so the last check shows that the first manager sent nothing
    // more.
    const int before = credentialRequests();
    const QList<QVariant> again = ask(manager);
    QCOMPARE(again.value(1).toBool(), true);
    QCOMPARE(again.at(0).value<obrtc::IceServers>().servers().constFirst().urls, QStringList{"stun:kept.example"});
    QCOMPARE(credentialRequests(), before);
}

void TestStunTurn::autoRefresh()
{
    QVERIFY(m_server->control(reply(200, R"({"uris":["stun:r.example"],"ttl":3600})")));
    StunTurnManager manager;
    // The timer is reached as a child object, so the test relies on the manager owning it and on
    // findChild() returning this one.
    auto *timer = manager.findChild<QTimer *>();
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 60000);

    // Off: no refresh is pending after an answer.
    QVERIFY(!ask(manager).isEmpty());
    QVERIFY(!timer->isActive());

    manager.setAutoRefresh(true);
    QVERIFY(timer->isActive());
    QSignalSpy ready(&manager, qOverload<obrtc::IceServers, bool>(&StunTurnManager::stunTurnServerReady));
    // Starting with 50 replaces the one-minute interval, so the refresh falls within the 3-second
    // wait. The spy must be attached before this.
    timer->start(50);
    QVERIFY(ready.wait(3000));
    // Each answer arms the next refresh.
    QVERIFY(timer->isActive());

    manager.setAutoRefresh(false);
    QVERIFY(!timer->isActive());
    QVERIFY(!ask(manager).isEmpty());
    QVERIFY(!timer->isActive());
}


// Supplies a main() with a QCoreApplication, whose event loop the network requests, timers and
// spies need, without a GUI.
QTEST_GUILESS_MAIN(TestStunTurn)
#include "tst_stunturn.moc"
