// The XMPP login through the proxy the user stored, as the proxy settings controller puts it in
// force: a manual HTTP proxy (squid, HTTP CONNECT) and a manual SOCKS5 proxy (dante), a PAC
// script naming either, and the system's proxy (the environment's) naming squid. Both proxies ask
// for a user name and password; one more squid asks for Negotiate, which the user's Kerberos ticket
// answers (a realm of the test's own). The server (prosody) is named by a host name that the test's
// hosts file gives to 127.0.0.1: Qt never takes a loopback address through a proxy.

#include "../net/testsupport.h"
#include "xmppserver.h"

#include <net/proxy/proxystore.h>
#include <net/proxy/proxyutils.h>
#include <xmpp/connection.h>
#include <xmpp/xmppclient.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using halcyon::ProxyUtils;
using xmpp::XMPPClient;

namespace {
// Resolves only because main() puts this name in the test's hosts file. Squid logs a tunnel under
// the name the client asked for, so squidTunnels() searches for it too. The account's domain is
// separate: logins use XmppTestServer::kDomain.
const char *const kHost = "xmpp.meet.test";
const char *const kUser = "alice";
const char *const kPassword = "alice-secret";
} // namespace

// The servers are started once in initTestCase() and shared by the rows of loginThroughProxy();
// the Negotiate test adds a realm and a squid of its own. The proxy in force is application-wide,
// so each test configures its own through ProxyUtils before it creates a client.
class TestXmppProxy : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void loginThroughProxy_data();
    void loginThroughProxy();
    void loginThroughNegotiateProxy();

private:
    // Connections squid tunnelled to the XMPP server so far.
    int squidTunnels(const nettest::Squid &squid, const QByteArray &user) const;

    // Declared first and therefore destroyed last: the servers below keep their folders inside it.
    QTemporaryDir m_dir;
    XmppTestServer m_server;
    std::unique_ptr<nettest::ReplyServer> m_reference;
    std::unique_ptr<nettest::ReplyServer> m_pac;
    std::unique_ptr<nettest::Squid> m_squid;
    std::unique_ptr<nettest::Dante> m_dante;
};

// The order matters: settings paths come before any ProxyUtils, and prosody before the account,
// because registerAccount() reads the configuration that start() writes.
void TestXmppProxy::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Feature flags are read from assets/ under the working folder; the stored proxy goes to
    // per-user settings of the test's own.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("assets")));
    QFile flags(m_dir.filePath(QStringLiteral("assets/featureFlags.json")));
    QVERIFY(flags.open(QIODevice::WriteOnly));
    flags.write(R"({"featureFlags": []})");
    flags.close();
    QVERIFY(QDir::setCurrent(m_dir.path()));
    // The per-user settings path is built from this variable and the two names below, so all three
    // are set before a test stores a proxy.
    qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config")).toUtf8());
    QCoreApplication::setOrganizationName(QStringLiteral("XmppProxyTest"));
    QCoreApplication::setApplicationName(QStringLiteral("XmppProxyTest"));

    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    QVERIFY2(m_server.registerAccount(QLatin1String(kUser), QLatin1String(XmppTestServer::kDomain),
                                      QLatin1String(kPassword)),
             qPrintable(m_server.errorString()));
    // The clients in the tests are given no settings of their own, so the test CA has to be in the
    // shared defaults before they log in; without it prosody's certificate has no known issuer.
    xmpp::ConnectionSettings &defaults = xmpp::ConnectionSettings::defaults();
    defaults.setCaCertificates(m_server.caCertificates());
    defaults.setConnectTimeout(10000);

    const QString folder = m_dir.path();
    QDir().mkpath(folder + QStringLiteral("/reference"));
    QDir().mkpath(folder + QStringLiteral("/pac"));
    m_reference = std::make_unique<nettest::ReplyServer>(folder + QStringLiteral("/reference"));
    QVERIFY(m_reference->start());
    m_pac = std::make_unique<nettest::ReplyServer>(folder + QStringLiteral("/pac"));
    QVERIFY(m_pac->start());
    m_squid = std::make_unique<nettest::Squid>(folder);
    QVERIFY2(m_squid->start({QStringLiteral("webuser:w3b")}), "squid did not start");
    m_dante = std::make_unique<nettest::Dante>(folder);
    QVERIFY2(m_dante->start({QStringLiteral("obsocks:s0cks")}), "dante did not start");
}

// The application-wide proxy is cleared before the servers stop, so nothing is left pointing at a
// port that no longer answers.
void TestXmppProxy::cleanupTestCase()
{
    QNetworkProxyFactory::setApplicationProxyFactory(nullptr);
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    m_dante.reset();
    m_squid.reset();
    m_pac.reset();
    m_reference.reset();
}

// Adds one for each access log line that holds both the CONNECT target and the user. With port
// 5222 the target reads "CONNECT xmpp.meet.test:5222". The spaces around the user make it match as
// a whole field, and requiring it shows that the tunnel was opened under that login.
int TestXmppProxy::squidTunnels(const nettest::Squid &squid, const QByteArray &user) const
{
    const QByteArray tunnel = "CONNECT " + QByteArray(kHost) + ':' + QByteArray::number(m_server.c2sPort());
    int count = 0;
    for (const QByteArray &line : squid.accessLog().split('\n'))
        count += line.contains(tunnel) && line.contains(' ' + user + ' ');
    return count;
}

// An empty pacAnswer means the row uses no script. The %1 in the others is filled in by the test
// with the port of the proxy that socks selects. That flag also picks the credentials and the log
// that must show the connection, so it is false for the system row, whose environment names squid.
void TestXmppProxy::loginThroughProxy_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("pacAnswer");
    QTest::addColumn<bool>("socks");

    QTest::newRow("manual HTTP proxy") << int(ProxyUtils::HttpProxy) << QString() << false;
    QTest::newRow("manual SOCKS5 proxy") << int(ProxyUtils::Socks5Proxy) << QString() << true;
    QTest::newRow("PAC script naming an HTTP proxy") << int(ProxyUtils::ProxyAutoConfiguration)
                                                     << QStringLiteral("PROXY 127.0.0.1:%1") << false;
    QTest::newRow("PAC script naming a SOCKS5 proxy") << int(ProxyUtils::ProxyAutoConfiguration)
                                                      << QStringLiteral("SOCKS 127.0.0.1:%1") << true;
    QTest::newRow("system proxy") << int(ProxyUtils::SystemProxy) << QString() << false;
}

void TestXmppProxy::loginThroughProxy()
{
    QFETCH(int, type);
    QFETCH(QString, pacAnswer);
    QFETCH(bool, socks);
    const quint16 proxyPort = socks ? m_dante->port() : m_squid->port();
    const QString proxyUser = socks ? QStringLiteral("obsocks") : QStringLiteral("webuser");
    const QString proxyPassword = socks ? QStringLiteral("s0cks") : QStringLiteral("w3b");

    // The system's proxy, as the environment gives it.
    qputenv("http_proxy", QStringLiteral("http://127.0.0.1:%1").arg(m_squid->port()).toUtf8());
    ProxyUtils utils(QStringLiteral("http://reference.test:%1/favicon.ico").arg(m_reference->port()));
    utils.setProxyType(type);
    // Only the manual types get an address here; the other rows must find theirs through the
    // script or the environment.
    if (type == ProxyUtils::HttpProxy || type == ProxyUtils::Socks5Proxy) {
        utils.setProxyIp(QStringLiteral("127.0.0.1"));
        utils.setProxyPort(QString::number(proxyPort));
    }
    if (!pacAnswer.isEmpty()) {
        const QString script = QStringLiteral("function FindProxyForURL(url, host) { return \"%1\"; }")
                                   .arg(pacAnswer.arg(proxyPort));
        // The answer has to be in place before applyProxySettings(), which puts the script's
        // address to use.
        QVERIFY(m_pac->control(QJsonDocument(QJsonObject{{"status", 200},
                                                         {"contentType", "application/x-ns-proxy-autoconfig"},
                                                         {"body", script}})
                                   .toJson(QJsonDocument::Compact)));
        utils.setProxyPac(QStringLiteral("http://pac.test:%1/proxy.pac").arg(m_pac->port()));
    }
    utils.setProxyUser(proxyUser);
    utils.setProxyPassword(proxyPassword);
    // Connected before the settings are applied. The wait() below counts only signals that arrive
    // after it begins, so the test relies on the result being reported from the event loop.
    QSignalSpy configured(&utils, &ProxyUtils::proxyConfigured);
    utils.applyProxySettings(true);
    QVERIFY(configured.wait(15000));
    QCOMPARE(configured.first().first().toInt(), int(ProxyUtils::Ok));
    // Checks that the type was also stored, not just put in force.
    QCOMPARE(halcyon::proxystore::type(), type);

    // The proxies serve several rows and their logs keep growing, so the check at the end compares
    // with counts read just before this login.
    const int tunnelsBefore = squidTunnels(*m_squid, "webuser");
    const int socksBefore = m_dante->passedConnections();
    XMPPClient client;
    QSignalSpy connected(&client, &XMPPClient::connected);
    QSignalSpy loginFail(&client, &XMPPClient::loginFail);
    QVERIFY(client.login(QLatin1String(kHost), m_server.c2sPort(), QLatin1String(kUser),
                         QLatin1String(XmppTestServer::kDomain), QStringLiteral("desk"), QLatin1String(kPassword)));
    // On a timeout the last 2000 characters of prosody's log become the failure message.
    QVERIFY2(connected.wait(20000), qPrintable(m_server.log().right(2000)));
    QCOMPARE(loginFail.count(), 0);
    QCOMPARE(client.jid(), QStringLiteral("alice@meet.test/desk"));
    // Has to precede the checks below: while the stream stays open, squid has no line to count.
    client.logout();
    // The connection went through the proxy, not around it (squid logs a tunnel as it closes).
    if (socks)
        QTRY_VERIFY_WITH_TIMEOUT(m_dante->passedConnections() > socksBefore, 10000);
    else
        QTRY_VERIFY_WITH_TIMEOUT(squidTunnels(*m_squid, "webuser") > tunnelsBefore, 10000);
}

// The realm comes first because squid needs its keytab, and the ticket must exist before the proxy
// settings are applied. Being declared before squid, the realm also outlives it.
void TestXmppProxy::loginThroughNegotiateProxy()
{
    // No proxy user name or password: the proxy check and the login answer Negotiate with the
    // user's ticket.
    nettest::KerberosRealm realm;
    QVERIFY(realm.start({QStringLiteral("carol:k3rb")}, {QStringLiteral("HTTP/127.0.0.1")}));
    QVERIFY(realm.kinit(QStringLiteral("carol"), QStringLiteral("k3rb")));
    nettest::Squid squid(m_dir.filePath(QStringLiteral("negotiate")));
    QVERIFY2(squid.startNegotiate(realm.keytab(), QStringLiteral("HTTP/127.0.0.1@OB.TEST")),
             "squid (Negotiate) did not start");

    ProxyUtils utils(QStringLiteral("http://reference.test:%1/favicon.ico").arg(m_reference->port()));
    utils.setProxyType(ProxyUtils::HttpProxy);
    utils.setProxyIp(QStringLiteral("127.0.0.1"));
    utils.setProxyPort(QString::number(squid.port()));
    // Emptied explicitly, because loginThroughProxy() used a name and password with the same
    // per-user settings and the ticket alone should count here.
    utils.setProxyUser(QString());
    utils.setProxyPassword(QString());
    QSignalSpy configured(&utils, &ProxyUtils::proxyConfigured);
    utils.applyProxySettings(true);
    QVERIFY(configured.wait(15000));
    QCOMPARE(configured.first().first().toInt(), int(ProxyUtils::Ok));

    XMPPClient client;
    QSignalSpy connected(&client, &XMPPClient::connected);
    QVERIFY(client.login(QLatin1String(kHost), m_server.c2sPort(), QLatin1String(kUser),
                         QLatin1String(XmppTestServer::kDomain), QStringLiteral("desk"), QLatin1String(kPassword)));
    QVERIFY2(connected.wait(20000), qPrintable(m_server.log().right(2000)));
    client.logout();
    // This squid has its own folder and serves only this test, so no earlier count is needed. The
    // user is logged as the full Kerberos principal, realm included.
    QTRY_VERIFY_WITH_TIMEOUT(squidTunnels(squid, "carol@OB.TEST") > 0, 10000);
}

int main(int argc, char **argv)
{
    // Both isolations come before the application object and before any server starts; if either
    // fails, the program exits with 1 and runs no test. A host name newly used by a test has to be
    // added to this list.
    if (!nettest::isolateHosts({QStringLiteral("xmpp.meet.test"), QStringLiteral("reference.test"),
                                QStringLiteral("pac.test")})
        || !nettest::isolateLoggedOnUser())
        return 1;
    QCoreApplication app(argc, argv);
    TestXmppProxy test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_xmppproxy.moc"
