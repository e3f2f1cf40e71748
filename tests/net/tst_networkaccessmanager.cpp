// The HTTP access wrapper: time-outs, reply dispatch, proxy authentication through a real squid
// (with a Kerberos realm of the test's own for Negotiate), and TLS errors.

#include "testsupport.h"

#include <logcapture.h>
#include <net/http/networkaccessmanager.h>
#include <net/proxy/proxystore.h>

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using halcyon::NetworkAccessManager;

namespace {

// An Owner stands for the object a manager belongs to. The manager is its QObject child, and
// release(this) runs in this destructor body, before QObject's own destructor deletes children, so
// the manager is let go while the owner is still whole.
struct Owner : QObject
{
    ~Owner() override { NetworkAccessManager::release(this); }
};

// Sends a GET and waits until the registered callback has the reply.
QNetworkReply *fetch(NetworkAccessManager *manager, const QString &url, int timeout = 5000)
{
    // The callback writes to this local while qWaitFor runs the event loop below; it stays null
    // when no reply is delivered, which is why the tests check the result before reading it.
    QNetworkReply *delivered = nullptr;
    // Registration comes before get(), and under the very same text, because a finished reply is
    // matched to its callback by URL text and is deleted when nothing is registered for it.
    manager->registerReplyCallback(url, [&delivered](QNetworkReply *reply) { delivered = reply; });
    // The default limit of 5000 ms lies below the 10000 ms wait on the next line, so a request
    // that hangs is ended by the manager's own time-out and still delivers a reply with an error.
    manager->get(QNetworkRequest(QUrl(url)), timeout);
    QTest::qWaitFor([&] { return delivered != nullptr; }, 10000);
    // From here the reply belongs to the caller: each test ends its reply with delete or
    // deleteLater().
    return delivered;
}

} // namespace

// Each test makes its own Owner, and so its own manager, while the reply servers and the first
// squid are started once in initTestCase and shared. What the tests change for the whole process,
// the application proxy and the stored credentials, is put back by cleanup() after each test and
// each data row.
class TestNetworkAccessManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void timeoutAborts();
    void dispatchByUrlText();
    void registryPerOwner();
    void proxyAuthentication_data();
    void proxyAuthentication();
    void answersEachRequestOnce();
    void negotiateWithTheUsersTicket_data();
    void negotiateWithTheUsersTicket();
    void redirects_data();
    void redirects();
    void tlsErrorsReported();

private:
    // Declared first and therefore destroyed last: the servers below are given paths inside this
    // folder and must be gone before it is removed.
    QTemporaryDir m_folder;
    nettest::TestCa m_ca;
    std::unique_ptr<nettest::ReplyServer> m_http;
    std::unique_ptr<nettest::ReplyServer> m_https;
    std::unique_ptr<nettest::Squid> m_squid;
    // Stays null, like m_negotiateSquid, until the first row of negotiateWithTheUsersTicket
    // creates both; the other tests do not need them.
    std::unique_ptr<nettest::KerberosRealm> m_realm;
    std::unique_ptr<nettest::Squid> m_negotiateSquid;
};

void TestNetworkAccessManager::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // On Linux, Qt takes the user's configuration folder from this variable, so settings written
    // during the run land in the temporary folder. It has to be set before anything reads or
    // writes settings.
    qputenv("XDG_CONFIG_HOME", m_folder.filePath(QStringLiteral("config")).toUtf8());
    QCoreApplication::setOrganizationName(QStringLiteral("Test Org"));
    QCoreApplication::setApplicationName(QStringLiteral("NamTest"));
    m_http = std::make_unique<nettest::ReplyServer>(m_folder.path());
    QVERIFY(m_http->start());
    const QString tlsFolder = m_folder.filePath(QStringLiteral("tls"));
    QVERIFY(QDir().mkpath(tlsFolder));
    // The certificate is made for receiver.test because proxiedUrl() uses that name; a tunnelled
    // request to a server whose certificate lacks the name would fail the TLS host check.
    QVERIFY(m_ca.create(tlsFolder, {QStringLiteral("receiver.test")}));
    QVERIFY(nettest::trustCa(m_ca.caCertificate));
    m_https = std::make_unique<nettest::ReplyServer>(tlsFolder);
    QVERIFY(m_https->start(&m_ca));
    m_squid = std::make_unique<nettest::Squid>(m_folder.path());
    // This one account is what the proxy tests are measured against: alice with s3cret gets
    // through, alice with anything else is refused.
    QVERIFY2(m_squid->start({QStringLiteral("alice:s3cret")}), "squid did not start");
}

void TestNetworkAccessManager::cleanup()
{
    // The application proxy is global to the process. Left in place, it would make the next test's
    // requests depend on a squid that test never asked for.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    halcyon::proxystore::setUser(QString());
    halcyon::proxystore::setPassword(QString());
}

// The reply server under a name that Qt sends through the proxy (over a tunnel when tls).
static QString proxiedUrl(const nettest::ReplyServer &server, const QString &path, bool tls = false)
{
    return QStringLiteral("%1://receiver.test:%2%3")
        .arg(tls ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(server.port())
        .arg(path);
}

void TestNetworkAccessManager::cleanupTestCase()
{
    // Torn down in reverse order of creation: the Negotiate squid was started with the realm's
    // keytab, so it stops before the realm does.
    m_negotiateSquid.reset();
    m_realm.reset();
    m_squid.reset();
    m_https.reset();
    m_http.reset();
}

void TestNetworkAccessManager::timeoutAborts()
{
    // Accepts the connection and never answers.
    QTcpServer silent;
    // Port 0 lets the system pick a free port, which serverPort() then reports for the URL.
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    const QString url = QStringLiteral("http://127.0.0.1:%1/never").arg(silent.serverPort());

    Owner owner;
    LogCapture log;
    QElapsedTimer clock;
    clock.start();
    // The request is limited to 300 ms. The 3000 ms bound below leaves room for a slow machine,
    // yet is short enough to tell this limit from the 5000 ms default of fetch().
    QNetworkReply *reply = fetch(NetworkAccessManager::instance(&owner), url, 300);
    QVERIFY(reply);
    QVERIFY(clock.elapsed() < 3000);
    QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
    QVERIFY(log.contains(QStringLiteral("Network Reply error OperationCanceledError")));
    reply->deleteLater();
}

void TestNetworkAccessManager::dispatchByUrlText()
{
    QVERIFY(m_http->control(R"({"status":200,"body":"hello","stall":false,"size":0})"));
    Owner owner;
    NetworkAccessManager *manager = NetworkAccessManager::instance(&owner);
    const QString url = m_http->baseUrl() + QStringLiteral("/same");

    // Both replies of one URL text reach the latest registration.
    QList<QNetworkReply *> first;
    // A second registration for the same text replaces the first instead of adding to it, so this
    // list must get both replies and the one above none.
    QList<QNetworkReply *> latest;
    manager->registerReplyCallback(url, [&first](QNetworkReply *reply) { first.append(reply); });
    manager->registerReplyCallback(url, [&latest](QNetworkReply *reply) { latest.append(reply); });
    QNetworkReply *a = manager->get(QNetworkRequest(QUrl(url)), 5000);
    QNetworkReply *b = manager->get(QNetworkRequest(QUrl(url)), 5000);
    QVERIFY(QTest::qWaitFor([&] { return latest.size() == 2; }, 5000));
    QVERIFY(first.isEmpty());
    QVERIFY(latest.contains(a) && latest.contains(b));
    // The replies are deleted but the list keeps its two entries. The size of 2 compared at the
    // end therefore shows that the stray reply was not appended; the pointers themselves must not
    // be used any more.
    qDeleteAll(latest);

    // A reply whose URL text has no registration is deleted and reaches nobody.
    QPointer<QNetworkReply> stray = manager->get(QNetworkRequest(QUrl(url + QStringLiteral("?other"))), 5000);
    // The QPointer turns null when the reply is destroyed, which lets the test see the deletion
    // without owning the reply.
    QVERIFY(QTest::qWaitFor([&] { return stray.isNull(); }, 5000));
    QCOMPARE(latest.size(), 2);
}

void TestNetworkAccessManager::registryPerOwner()
{
    auto *owner = new Owner;
    NetworkAccessManager *manager = NetworkAccessManager::instance(owner);
    QCOMPARE(NetworkAccessManager::instance(owner), manager);
    QCOMPARE(manager->parent(), owner);
    QPointer<NetworkAccessManager> guard = manager;
    // release() must destroy the manager at once: the guard is checked on the next line without
    // the event loop running, so a deferred deletion would fail here.
    NetworkAccessManager::release(owner);
    QVERIFY(guard.isNull());
    // The new manager is not compared with the old pointer, since the allocator may hand out the
    // same address again.
    NetworkAccessManager *fresh = NetworkAccessManager::instance(owner);
    QVERIFY(fresh);
    // Deleting the owner releases its manager; a new owner never gets a stale one.
    delete owner;
}

void TestNetworkAccessManager::proxyAuthentication_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("logLine");

    QTest::newRow("right credentials") << "alice"
                                       << "s3cret" << int(QNetworkReply::NoError) << QString();
    QTest::newRow("wrong password") << "alice"
                                    << "wrong" << int(QNetworkReply::ProxyAuthenticationRequiredError)
                                    << "Incorrect user or password.";
    // A user name without a password counts as no credentials: the request ends with the same
    // error as for a wrong password, and the log line is what tells the two cases apart.
    QTest::newRow("no password") << "alice" << QString() << int(QNetworkReply::ProxyAuthenticationRequiredError)
                                 << "Proxy authentication info is not set up.";
}

void TestNetworkAccessManager::proxyAuthentication()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, error);
    QFETCH(QString, logLine);
    QVERIFY(m_http->control(R"({"status":200,"body":"through","stall":false,"size":0})"));
    halcyon::proxystore::setUser(user);
    halcyon::proxystore::setPassword(password);
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), m_squid->port()));

    Owner owner;
    LogCapture log;
    QNetworkReply *reply = fetch(NetworkAccessManager::instance(&owner), proxiedUrl(*m_http, QStringLiteral("/p")));
    QVERIFY(reply);
    // The data column holds the error as an int, so the enum is converted for the comparison.
    QCOMPARE(int(reply->error()), error);
    if (error == QNetworkReply::NoError)
        QCOMPARE(reply->readAll(), QByteArray("through"));
    else
        QVERIFY(log.contains(logLine));
    // The password never reaches the log.
    QVERIFY(password.isEmpty() || !log.contains(password));
    reply->deleteLater();
}

void TestNetworkAccessManager::negotiateWithTheUsersTicket_data()
{
    QTest::addColumn<bool>("tls");
    QTest::addColumn<bool>("ticket");
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("through");
    const bool through = true;
    const bool refused = false;
    QTest::newRow("ticket") << false << true << QString() << through;
    QTest::newRow("ticket, tunnel") << true << true << QString() << through;
    // Here user is bob, for whom the test stores the password "wrong". The request must still get
    // through, so stored credentials that are of no use to the proxy may not keep the ticket from
    // being used.
    QTest::newRow("set credentials the proxy refuses, ticket") << false << true << QStringLiteral("bob") << through;
    QTest::newRow("no ticket") << false << false << QString() << refused;
    QTest::newRow("no ticket, tunnel") << true << false << QString() << refused;
}

void TestNetworkAccessManager::negotiateWithTheUsersTicket()
{
    // A proxy that asks for Negotiate only; the user's ticket, if any, is all there is to answer it.
    QFETCH(bool, tls);
    QFETCH(bool, ticket);
    QFETCH(QString, user);
    QFETCH(bool, through);
    if (!m_realm) {
        m_realm = std::make_unique<nettest::KerberosRealm>();
        QVERIFY(m_realm->start({QStringLiteral("alice:s3cret")}, {QStringLiteral("HTTP/127.0.0.1")}));
        m_negotiateSquid = std::make_unique<nettest::Squid>(m_folder.filePath(QStringLiteral("negotiate")));
        QVERIFY2(m_negotiateSquid->startNegotiate(m_realm->keytab(), QStringLiteral("HTTP/127.0.0.1@OB.TEST")),
                 "squid (Negotiate) did not start");
    }
    // Every row sets the ticket state itself, by kinit or kdestroy, because a ticket fetched for
    // an earlier row would otherwise still be there in a "no ticket" row.
    QVERIFY(ticket ? m_realm->kinit(QStringLiteral("alice"), QStringLiteral("s3cret")) : m_realm->kdestroy());
    halcyon::proxystore::setUser(user);
    halcyon::proxystore::setPassword(user.isEmpty() ? QString() : QStringLiteral("wrong"));
    nettest::ReplyServer &server = tls ? *m_https : *m_http;
    QVERIFY(server.control(R"({"status":200,"body":"through","stall":false,"size":0})"));
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), m_negotiateSquid->port()));

    Owner owner;
    const QString url = proxiedUrl(server, QStringLiteral("/k"), tls);
    QNetworkReply *reply = fetch(NetworkAccessManager::instance(&owner), url);
    QVERIFY(reply);
    // Refused, Qt reports a plain request as needing proxy authentication and a tunnel as a
    // proxy challenge it could not answer ("Error parsing authentication request from proxy").
    QCOMPARE(reply->error() == QNetworkReply::NoError, through);
    if (through) {
        QCOMPARE(reply->readAll(), QByteArray("through"));
        // squid logs the user the ticket was made for (a tunnel's line comes only when it closes).
        if (!tls)
            QTRY_VERIFY(m_negotiateSquid->accessLog().contains("alice@OB.TEST"));
    }
    reply->deleteLater();
}

void TestNetworkAccessManager::answersEachRequestOnce()
{
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), m_squid->port()));
    QVERIFY(m_http->control(R"({"status":200,"body":"ok","stall":false,"size":0})"));
    Owner owner;
    NetworkAccessManager *manager = NetworkAccessManager::instance(&owner);

    // A wrong stored password is offered once and then refused: the request ends.
    halcyon::proxystore::setUser(QStringLiteral("alice"));
    halcyon::proxystore::setPassword(QStringLiteral("wrong"));
    {
        LogCapture log;
        QNetworkReply *refused = fetch(manager, proxiedUrl(*m_http, QStringLiteral("/1")));
        QVERIFY(refused);
        QCOMPARE(refused->error(), QNetworkReply::ProxyAuthenticationRequiredError);
        // Exactly one line means that the repeated challenge ended the request; offering the same
        // password again would go round in circles with the proxy.
        QCOMPARE(log.count(QStringLiteral("Incorrect user or password.")), 1);
        delete refused;
    }

    // The user corrects the password: the same manager answers the next challenge with it.
    halcyon::proxystore::setPassword(QStringLiteral("s3cret"));
    QNetworkReply *ok = fetch(manager, proxiedUrl(*m_http, QStringLiteral("/2")));
    QCOMPARE(ok->error(), QNetworkReply::NoError);
    delete ok;

    // An error reply clears the cached credentials; the next request is challenged and answered.
    QVERIFY(m_http->control(R"({"status":404,"body":"none","stall":false,"size":0})"));
    QNetworkReply *missing = fetch(manager, proxiedUrl(*m_http, QStringLiteral("/3")));
    QCOMPARE(missing->error(), QNetworkReply::ContentNotFoundError);
    delete missing;
    QVERIFY(m_http->control(R"({"status":200,"body":"ok","stall":false,"size":0})"));
    QNetworkReply *again = fetch(manager, proxiedUrl(*m_http, QStringLiteral("/4")));
    QCOMPARE(again->error(), QNetworkReply::NoError);
    QCOMPARE(again->readAll(), QByteArray("ok"));
    delete again;
}

void TestNetworkAccessManager::redirects_data()
{
    QTest::addColumn<bool>("tls");
    QTest::addColumn<QString>("location");
    QTest::addColumn<int>("error");

    QTest::newRow("http to another path") << false << "/final" << int(QNetworkReply::NoError);
    QTest::newRow("https to https") << true << "%https/final" << int(QNetworkReply::NoError);
    QTest::newRow("http up to https") << false << "%https/final" << int(QNetworkReply::NoError);
    // /start redirects to itself, so Qt follows it until its redirect limit is reached and then
    // reports the error.
    QTest::newRow("redirect loop") << false << "/start" << int(QNetworkReply::TooManyRedirectsError);
    QTest::newRow("https down to http") << true << "%http/final" << int(QNetworkReply::InsecureRedirectError);
}

void TestNetworkAccessManager::redirects()
{
    QFETCH(bool, tls);
    QFETCH(QString, location);
    QFETCH(int, error);
    // "%https" has to be replaced first because "%http" is its prefix: the other way round,
    // "%https/final" would become the http base URL followed by "s/final".
    location.replace(QLatin1String("%https"), m_https->baseUrl());
    location.replace(QLatin1String("%http"), m_http->baseUrl());
    nettest::ReplyServer &server = tls ? *m_https : *m_http;
    const QByteArray control = QJsonDocument(QJsonObject{
        {QStringLiteral("status"), 200},
        {QStringLiteral("body"), QStringLiteral("moved")},
        {QStringLiteral("redirects"), QJsonObject{{QStringLiteral("/start"), location}}}}).toJson();
    // Both servers get the same redirect table and body, since a redirect may end on the other
    // one: "http up to https" asks m_http for /start and gets /final from m_https.
    QVERIFY(m_http->control(control));
    QVERIFY(m_https->control(control));

    Owner owner;
    // The reply reaches the callback of the URL that was asked for, wherever it ended up.
    QNetworkReply *reply = fetch(NetworkAccessManager::instance(&owner), server.baseUrl() + QStringLiteral("/start"));
    // The table is emptied before any check on the reply, because a failing check returns from the
    // function and would leave the redirect active on the shared servers.
    QVERIFY(m_http->control(R"({"redirects":{}})"));
    QVERIFY(m_https->control(R"({"redirects":{}})"));
    QVERIFY(reply);
    QCOMPARE(int(reply->error()), error);
    if (error == QNetworkReply::NoError) {
        // url() gives the address the reply ended at, /final, although the callback was registered
        // under the /start address.
        QCOMPARE(reply->url().path(), QStringLiteral("/final"));
        QCOMPARE(reply->readAll(), QByteArray("moved"));
    }
    delete reply;
}

void TestNetworkAccessManager::tlsErrorsReported()
{
    // A server whose CA this process does not trust.
    nettest::TestCa ca;
    QVERIFY(ca.create(m_folder.filePath(QStringLiteral("untrusted"))) || ca.create(m_folder.path()));
    nettest::ReplyServer tls(m_folder.path());
    QVERIFY(tls.start(&ca));

    Owner owner;
    LogCapture log;
    QNetworkReply *reply = fetch(NetworkAccessManager::instance(&owner), tls.baseUrl() + QStringLiteral("/secure"));
    QVERIFY(reply);
    QCOMPARE(reply->error(), QNetworkReply::SslHandshakeFailedError);
    // The log carries the numeric value of the QSslError code, so the expected text is built from
    // the enum rather than from a translated message.
    QVERIFY(log.contains(QStringLiteral("SSL error %1").arg(int(QSslError::UnableToGetLocalIssuerCertificate))));
    QVERIFY(reply->readAll().isEmpty());
    delete reply;
}

int main(int argc, char **argv)
{
    // Both calls come before the QCoreApplication is created, while the process has not yet
    // started threads of its own. If either fails, the program ends with exit code 1 and no test
    // runs.
    if (!nettest::isolateHosts({QStringLiteral("receiver.test")}) || !nettest::isolateLoggedOnUser())
        return 1;
    QCoreApplication app(argc, argv);
    TestNetworkAccessManager test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_networkaccessmanager.moc"
