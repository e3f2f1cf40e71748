// The proxy library through real proxies: squid with Basic and Digest, tinyproxy, dante, PAC
// scripts served over HTTP or read from files, the system's settings, and a reference URL that
// never answers.

#include "testsupport.h"

#include <net/proxy/oboxy/configuration.h>
#include <logcapture.h>
#include <net/proxy/oboxy/proxy.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using oboxy::Configuration;
using oboxy::Proxy;

namespace {

// Which server a case goes through.
enum class Via { SquidBasic, SquidDigest, Tinyproxy, Dante, None };

} // namespace

// Lets Via travel in a QVariant, which addColumn<Via> and QFETCH(Via) depend on. The macro
// specializes a Qt template, so it has to stand at global scope, outside the unnamed namespace
// that holds the enum.
Q_DECLARE_METATYPE(Via)

class TestOboxyProxy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test calls this before every test function and again before every data row, while
    // initTestCase() and cleanupTestCase() run once around them all. The servers and the Proxy
    // object are therefore shared by all cases.
    void init();

    void manualProxies_data();
    void manualProxies();
    void noProxyAtOnce();
    void pacRouting_data();
    void pacRouting();
    void badPac_data();
    void badPac();
    void scriptRunsBesideTheCaller();
    void scriptTooLarge_data();
    void scriptTooLarge();
    void systemProxyFromEnvironment();
    void redirects_data();
    void redirects();
    void scriptFailsForTheCheckRedirect();
    void referenceNeverAnswers();
    void proxyAnswersMustBeWellFormed_data();
    void proxyAnswersMustBeWellFormed();

private:
    // Applies the configuration and waits for its one report.
    Proxy::Result apply(const Configuration &configuration, int timeoutMs = 15000);
    // Gives the port of the running server that stands for the case, or a port nobody should be
    // listening on for Via::None.
    quint16 portOf(Via via) const;
    QString referenceUrl() const
    {
        return QStringLiteral("http://reference.test:%1/favicon.ico").arg(m_reference->port());
    }
    // The requests that reached the reference server through tinyproxy.
    int viaTinyproxy();

    // Declared first and so destroyed last: the servers that keep their files in this folder are
    // gone before it is removed.
    QTemporaryDir m_folder;
    std::unique_ptr<nettest::ReplyServer> m_reference;
    std::unique_ptr<nettest::ReplyServer> m_pacServer;
    nettest::TestCa m_ca;
    std::unique_ptr<nettest::ReplyServer> m_pacTlsServer;
    std::unique_ptr<nettest::Squid> m_squidBasic;
    std::unique_ptr<nettest::Squid> m_squidDigest;
    std::unique_ptr<nettest::Tinyproxy> m_tinyproxy;
    std::unique_ptr<nettest::Dante> m_dante;
    // One object serves all the tests, so the configuration applied by one case is still in force
    // when the next begins. Tests that depend on a starting state set it up themselves.
    std::unique_ptr<Proxy> m_proxy;
};

// Brings up every server once, as starting them for each row would be slow. Each QVERIFY leaves
// the function on failure, so later members may still be null then, and Qt Test runs none of the
// test functions.
void TestOboxyProxy::initTestCase()
{
    // QTemporaryDir makes its folder for the owner alone, so the permissions set below open it.
    // Each hex digit is one class of user: 0x7755 gives the owner and the current user read, write
    // and enter, and the group and others read and enter but not write.
    QVERIFY(m_folder.isValid());
    // squid and dante drop to users of their own: they must reach their folders.
    QFile::setPermissions(m_folder.path(), QFileDevice::Permissions(0x7755));
    const QString folder = m_folder.path();
    QDir().mkpath(folder + QStringLiteral("/reference"));
    QDir().mkpath(folder + QStringLiteral("/pac"));
    m_reference = std::make_unique<nettest::ReplyServer>(folder + QStringLiteral("/reference"));
    QVERIFY(m_reference->start());
    m_pacServer = std::make_unique<nettest::ReplyServer>(folder + QStringLiteral("/pac"));
    QVERIFY(m_pacServer->start());
    QDir().mkpath(folder + QStringLiteral("/ca"));
    QDir().mkpath(folder + QStringLiteral("/pactls"));
    // The order matters: the authority has to exist before it can be trusted, and the TLS server
    // below is started with it. Without the trust step the script fetched over TLS in pacRouting()
    // would be refused for its certificate.
    QVERIFY(m_ca.create(folder + QStringLiteral("/ca")));
    QVERIFY(nettest::trustCa(m_ca.caCertificate));
    m_pacTlsServer = std::make_unique<nettest::ReplyServer>(folder + QStringLiteral("/pactls"));
    QVERIFY(m_pacTlsServer->start(&m_ca));
    QDir().mkpath(folder + QStringLiteral("/basic"));
    QDir().mkpath(folder + QStringLiteral("/digest"));
    m_squidBasic = std::make_unique<nettest::Squid>(folder + QStringLiteral("/basic"));
    QVERIFY2(m_squidBasic->start({QStringLiteral("alice:s3cret")}), "squid (Basic) did not start");
    m_squidDigest = std::make_unique<nettest::Squid>(folder + QStringLiteral("/digest"));
    // The second argument selects Digest instead of Basic. Both squids know the same user, so the
    // rows of manualProxies_data() differ only in the server they name.
    QVERIFY2(m_squidDigest->start({QStringLiteral("alice:s3cret")}, true), "squid (Digest) did not start");
    m_tinyproxy = std::make_unique<nettest::Tinyproxy>(folder);
    QVERIFY2(m_tinyproxy->start(), "tinyproxy did not start");
    m_dante = std::make_unique<nettest::Dante>(folder);
    QVERIFY2(m_dante->start({QStringLiteral("obsocks:s0cks")}), "dante did not start");
    // Comes last because referenceUrl() reads the port of m_reference, which has to be running by
    // then.
    m_proxy = std::make_unique<Proxy>(referenceUrl(), QString());
}

void TestOboxyProxy::cleanupTestCase()
{
    // The Proxy goes first, then the process-wide proxy settings it installed, and only then the
    // servers, so that nothing still points at a server that has stopped. Resetting a pointer that
    // was never set does nothing, so this also works after a failed start.
    m_proxy.reset();
    QNetworkProxyFactory::setApplicationProxyFactory(nullptr);
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    m_dante.reset();
    m_tinyproxy.reset();
    m_squidDigest.reset();
    m_squidBasic.reset();
    m_pacTlsServer.reset();
    m_pacServer.reset();
    m_reference.reset();
}

void TestOboxyProxy::init()
{
    // Puts the reference server back to plain answers, which undoes the stall left by
    // referenceNeverAnswers(). Redirects are not named here, so the tests that set them have to
    // clear them before they end.
    QVERIFY(m_reference->control(R"({"status": 200, "body": "ok", "stall": false})"));
}

Proxy::Result TestOboxyProxy::apply(const Configuration &configuration, int timeoutMs)
{
    // The spy has to exist before setConfiguration(), because some configurations are reported
    // inside that call and the signal would be missed.
    QSignalSpy reports(m_proxy.get(), &Proxy::proxyConfigured);
    m_proxy->setConfiguration(configuration);
    // wait() waits for a new signal, not for one already recorded. Without this check a report
    // made inside setConfiguration() would cost the full timeout.
    if (reports.isEmpty())
        reports.wait(timeoutMs);
    // Exactly one report per configuration: nothing further arrives.
    QTest::qWait(50);
    // Covers both no report within the timeout and more than one. The -1 is no result that any
    // test expects, so the caller's comparison fails, and the warning tells which of the two
    // happened.
    if (reports.size() != 1) {
        qWarning() << "reports:" << reports.size();
        return static_cast<Proxy::Result>(-1);
    }
    return reports.first().first().value<Proxy::Result>();
}

// The switch has no default, so a compiler can warn when an enumerator is added without a port.
quint16 TestOboxyProxy::portOf(Via via) const
{
    switch (via) {
    case Via::SquidBasic:
        return m_squidBasic->port();
    case Via::SquidDigest:
        return m_squidDigest->port();
    case Via::Tinyproxy:
        return m_tinyproxy->port();
    case Via::Dante:
        return m_dante->port();
    case Via::None:
        break;
    }
    // Each call may give another port. A test that needs the same unused port twice has to keep
    // the first answer.
    return nettest::freePort();
}

// Counts over all requests the reference server has recorded, so the number grows from test to
// test. Callers take it before and after a step and compare the difference. It relies on the Via
// header that tinyproxy adds to what it forwards.
int TestOboxyProxy::viaTinyproxy()
{
    int count = 0;
    for (const QVariantMap &request : m_reference->requests()) {
        const QVariantMap headers = request.value(QStringLiteral("headers")).toMap();
        if (headers.value(QStringLiteral("Via")).toString().contains(QLatin1String("tinyproxy")))
            ++count;
    }
    return count;
}

// Each row is one manual configuration and the result it must give. The column types have to match
// the QFETCH types in manualProxies() exactly, so the enum values of the library go in as int.
void TestOboxyProxy::manualProxies_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<Via>("via");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("expected");

    const int http = Configuration::HttpProxy;
    const int socks = Configuration::Socks5;
    const QString ip = QStringLiteral("127.0.0.1");
    const QString user = QStringLiteral("alice");
    const QString good = QStringLiteral("s3cret");
    const QString bad = QStringLiteral("wrong");
    // The port column "*" stands for the chosen server's port.
    QTest::newRow("basic, right credentials") << http << Via::SquidBasic << ip << "*" << user << good << int(Proxy::Ok);
    QTest::newRow("basic, wrong password") << http << Via::SquidBasic << ip << "*" << user << bad
                                           << int(Proxy::ProxyAuthenticationRequired);
    // Missing credentials must give the same result as wrong ones, not IncompleteParameters: the
    // user and password are optional, and only the proxy can tell that it wants them.
    QTest::newRow("basic, no credentials") << http << Via::SquidBasic << ip << "*" << "" << ""
                                           << int(Proxy::ProxyAuthenticationRequired);
    QTest::newRow("digest, right credentials") << http << Via::SquidDigest << ip << "*" << user << good
                                               << int(Proxy::Ok);
    QTest::newRow("digest, wrong password") << http << Via::SquidDigest << ip << "*" << user << bad
                                            << int(Proxy::ProxyAuthenticationRequired);
    QTest::newRow("tinyproxy, as an http URL") << http << Via::Tinyproxy << "http://127.0.0.1" << "*" << "" << ""
                                               << int(Proxy::Ok);
    QTest::newRow("dante, right credentials") << socks << Via::Dante << ip << "*" << "obsocks" << "s0cks"
                                              << int(Proxy::Ok);
    QTest::newRow("dante, as a socks5 URL") << socks << Via::Dante << "socks5://127.0.0.1" << "*" << "obsocks"
                                            << "s0cks" << int(Proxy::Ok);
    QTest::newRow("dante, wrong password") << socks << Via::Dante << ip << "*" << "obsocks" << bad
                                           << int(Proxy::ProxyAuthenticationRequired);
    QTest::newRow("nothing listening") << http << Via::None << ip << "*" << "" << "" << int(Proxy::NetworkError);
    // A port text that is not a number still counts as given, so the configuration is tried and
    // fails on the network. Only the empty port further down is turned away as incomplete.
    QTest::newRow("non-numeric port is port 0") << http << Via::Tinyproxy << ip << "http" << "" << ""
                                                << int(Proxy::NetworkError);
    QTest::newRow("https scheme for an http proxy") << http << Via::Tinyproxy << "https://127.0.0.1" << "*" << ""
                                                    << "" << int(Proxy::IncompleteParameters);
    QTest::newRow("http scheme for a socks proxy") << socks << Via::Dante << "http://127.0.0.1" << "*" << "" << ""
                                                   << int(Proxy::IncompleteParameters);
    // The port has a column of its own. An address that carries one as well is refused, even
    // though the port column holds a usable number.
    QTest::newRow("host:port in the address") << http << Via::Tinyproxy << "proxyhost:3128" << "*" << "" << ""
                                              << int(Proxy::IncompleteParameters);
    QTest::newRow("empty port") << http << Via::Tinyproxy << ip << "" << "" << "" << int(Proxy::IncompleteParameters);
    QTest::newRow("empty address") << http << Via::Tinyproxy << "" << "*" << "" << ""
                                   << int(Proxy::IncompleteParameters);
    QTest::newRow("unknown type") << int(Configuration::UnknownProxy) << Via::Tinyproxy << ip << "*" << "" << ""
                                  << int(Proxy::IncompleteParameters);
}

void TestOboxyProxy::manualProxies()
{
    QFETCH(int, type);
    QFETCH(Via, via);
    QFETCH(QString, address);
    QFETCH(QString, port);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, expected);

    // Any other text goes through untouched, so "http" and the empty port reach the Configuration
    // as the row spells them.
    if (port == QLatin1String("*"))
        port = QString::number(portOf(via));
    // Both counts run on across rows, so they are taken before the configuration is applied and
    // only their growth is judged.
    const int beforeTiny = viaTinyproxy();
    const int beforeDante = m_dante->passedConnections();
    const Configuration configuration(type, address, port, user, password, QString());
    QCOMPARE(int(apply(configuration)), expected);

    if (expected == Proxy::Ok) {
        const QNetworkProxy installed = QNetworkProxy::applicationProxy();
        QCOMPARE(installed.type(), type == Configuration::HttpProxy ? QNetworkProxy::HttpProxy
                                                                      : QNetworkProxy::Socks5Proxy);
        QCOMPARE(installed.hostName(), QStringLiteral("127.0.0.1"));
        QCOMPARE(installed.port(), portOf(via));
        // The test request really travelled through the chosen server.
        if (via == Via::Tinyproxy)
            QCOMPARE(viaTinyproxy(), beforeTiny + 1);
        // The count is polled because it may lag behind the report, and growth is enough. For
        // tinyproxy the request is already recorded at the reference server when the report comes,
        // so exactly one more is asked for.
        if (via == Via::Dante)
            QTRY_VERIFY(m_dante->passedConnections() > beforeDante);
    }
}

void TestOboxyProxy::noProxyAtOnce()
{
    // Installs another proxy first, so that finding NoProxy at the end proves that the call
    // replaced it and not that nothing was ever set.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 9));
    QSignalSpy reports(m_proxy.get(), &Proxy::proxyConfigured);
    // The host, port and credentials are filled in on purpose: with the type NoProxy they must
    // have no effect. apply() is not used here because it would wait, which would hide a report
    // that came late.
    m_proxy->setConfiguration(Configuration(Configuration::NoProxy, QStringLiteral("127.0.0.1"),
                                            QStringLiteral("3128"), QStringLiteral("u"), QStringLiteral("p"),
                                            QString()));
    // Reported inside the call, without a request.
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first().first().value<Proxy::Result>(), Proxy::Ok);
    QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
}

// The answer column is the text the script returns for the reference host. %tiny and %dante stand
// for the ports of the two servers and are filled in by pacRouting().
void TestOboxyProxy::pacRouting_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<Via>("via");
    QTest::addColumn<bool>("fromFile");
    QTest::addColumn<bool>("withoutScheme");

    QTest::newRow("PROXY to tinyproxy") << "PROXY 127.0.0.1:%tiny" << Via::Tinyproxy << false << false;
    QTest::newRow("SOCKS to dante") << "SOCKS 127.0.0.1:%dante" << Via::Dante << false << false;
    // The first entry cannot be used and must be passed over, not end the search. The second shows
    // that the keyword is read without regard to case and that a tab separates as well as a space
    // does.
    QTest::newRow("lower case, tab, HTTPS skipped")
        << "HTTPS 127.0.0.1:1; proxy\t127.0.0.1:%tiny" << Via::Tinyproxy << false << false;
    QTest::newRow("SOCKS5 with two spaces") << "SOCKS5  127.0.0.1:%dante" << Via::Dante << false << false;
    QTest::newRow("PROXY, then an entry nobody can use")
        << "PROXY 127.0.0.1:%tiny; GARBAGE ;;; @@@ 12 <>" << Via::Tinyproxy << false << false;
    // Via::None here means that the request must arrive without passing either proxy.
    QTest::newRow("DIRECT") << "DIRECT" << Via::None << false << false;
    QTest::newRow("location without scheme") << "PROXY 127.0.0.1:%tiny" << Via::Tinyproxy << false << true;
    QTest::newRow("local file") << "PROXY 127.0.0.1:%tiny" << Via::Tinyproxy << true << false;
}

void TestOboxyProxy::pacRouting()
{
    QFETCH(QString, answer);
    QFETCH(Via, via);
    QFETCH(bool, fromFile);
    QFETCH(bool, withoutScheme);

    answer.replace(QLatin1String("%tiny"), QString::number(m_tinyproxy->port()));
    answer.replace(QLatin1String("%dante"), QString::number(m_dante->port()));
    // Only the reference host goes through the proxy; everything else (the script's own server)
    // is fetched directly.
    const QString script = QStringLiteral("function FindProxyForURL(url, host) {"
                                          " if (host == 'reference.test') return '%1'; return 'DIRECT'; }")
                               .arg(answer);
    QString location;
    if (fromFile) {
        location = m_folder.filePath(QStringLiteral("routing.pac"));
        // The file is closed when this block ends, so the whole script is on disk before apply()
        // has it read.
        QFile file(location);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(script.toUtf8());
    } else {
        // Building the control message as JSON escapes the quotes and the tab that the script may
        // contain, which pasting it into a string would not.
        QJsonObject control{{QStringLiteral("status"), 200}, {QStringLiteral("body"), script},
                            {QStringLiteral("contentType"), QStringLiteral("application/x-ns-proxy-autoconfig")}};
        // Without a scheme the script's server is named by its address (a host name followed by
        // a colon would be read as a scheme), and it is asked over TLS.
        nettest::ReplyServer &server = withoutScheme ? *m_pacTlsServer : *m_pacServer;
        QVERIFY(server.control(QJsonDocument(control).toJson()));
        location = withoutScheme ? QStringLiteral("127.0.0.1:%1/proxy.pac").arg(server.port())
                                 : QStringLiteral("http://pac.test:%1/proxy.pac").arg(server.port());
    }

    const int beforeTiny = viaTinyproxy();
    const int beforeDante = m_dante->passedConnections();
    // The total catches what the two proxy counts cannot: a check that never reached the reference
    // server, or one that reached it twice.
    const int beforeAll = m_reference->requests().size();
    // A script's answer names only a proxy and has no place for credentials, so they come with the
    // configuration. Dante asks for them; the other rows must work with them present.
    const Configuration configuration(Configuration::ProxyAutoConfiguration, QString(), QString(),
                                      QStringLiteral("obsocks"), QStringLiteral("s0cks"), location);
    QCOMPARE(apply(configuration), Proxy::Ok);
    QCOMPARE(m_reference->requests().size(), beforeAll + 1);
    QCOMPARE(viaTinyproxy(), beforeTiny + (via == Via::Tinyproxy ? 1 : 0));
    // A connection through dante may be counted a little late and is waited for. In the other
    // cases the count must not have moved at all.
    if (via == Via::Dante)
        QTRY_VERIFY(m_dante->passedConnections() > beforeDante);
    else
        QCOMPARE(m_dante->passedConnections(), beforeDante);
}

// An empty location serves the row's script from the plain HTTP script server, "-" stands for a
// location that really is empty, and %pac and %free are replaced by ports. Any other location is
// used as written. An empty logLine means that the log is not checked.
void TestOboxyProxy::badPac_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("location");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("logLine");

    QTest::newRow("not JavaScript") << 200 << "this is { not JavaScript" << "" << int(Proxy::InvalidPacFile)
                                    << "could not be evaluated";
    QTest::newRow("script throws") << 200 << "throw new Error('broken');" << "" << int(Proxy::InvalidPacFile)
                                   << "could not be evaluated";
    // The two results differ by where things went wrong: InvalidPacURL when the script could not
    // be fetched from a server, InvalidPacFile when a local file could not be read or when a
    // script that was received turned out to be unusable.
    QTest::newRow("download fails") << 404 << "" << "" << int(Proxy::InvalidPacURL) << "could not be downloaded";
    QTest::newRow("nothing listening") << 200 << "" << "http://pac.test:%free/proxy.pac" << int(Proxy::InvalidPacURL)
                                       << "could not be downloaded";
    QTest::newRow("missing local file") << 200 << "" << "/nonexistent/proxy.pac" << int(Proxy::InvalidPacFile)
                                        << "could not be read";
    QTest::newRow("empty location") << 200 << "" << "-" << int(Proxy::InvalidPacFile) << "";
    QTest::newRow("script loops when asked") << 200 << "function FindProxyForURL(url, host) { while (true) {} }" << ""
                                             << int(Proxy::InvalidPacFile) << "ran past its limits";
    // This one fails while it loads, before it is asked anything. The text doubles with each turn:
    // 30 turns make 2^30, more than a thousand million characters, so the memory limit is met
    // quickly.
    QTest::newRow("script grows without end") << 200 << "var s = 'x'; while (true) { s = s + s; }" << ""
                                              << int(Proxy::InvalidPacFile) << "could not be evaluated";
    // Scripts that load and fail only when asked where a request goes.
    QTest::newRow("script recurses when asked")
        << 200 << "function FindProxyForURL(url, host) { return FindProxyForURL(url, host); }" << ""
        << int(Proxy::InvalidPacFile) << "could not be evaluated";
    QTest::newRow("script calls alert 200000 times when asked")
        << 200 << "function FindProxyForURL(url, host) { for (var i = 0; i < 200000; ++i) alert(host); return 'DIRECT'; }"
        << "" << int(Proxy::InvalidPacFile) << "could not be evaluated";
    // The counter lives in the script between calls: the first question makes it 1 and is answered
    // with DIRECT, the second makes it 2 and never ends. A script that has answered once must
    // therefore stay under the limits for later questions too.
    QTest::newRow("script loops after the first host")
        << 200 << "var asked = 0; function FindProxyForURL(url, host) { if (++asked > 1) while (true) {} return 'DIRECT'; }"
        << "" << int(Proxy::InvalidPacFile) << "ran past its limits answering";
    QTest::newRow("script grows after the first host")
        << 200
        << "var asked = 0; function FindProxyForURL(url, host) {"
           " if (++asked > 1) { var s = host; while (true) s = s + s; } return 'DIRECT'; }"
        << "" << int(Proxy::InvalidPacFile) << "could not be evaluated";
    // Scripts that load and answer, but with nothing that names a way to go: no proxy was named,
    // so none can be blamed; the script failed to answer.
    const auto answering = [](const QString &returned) {
        // The argument is JavaScript source and not the answer itself, so a text needs its own
        // quotes: "''" makes the script return an empty text, while "42" makes it return a number.
        return QStringLiteral("function FindProxyForURL(url, host) { return %1; }").arg(returned);
    };
    QTest::newRow("script answers garbage") << 200 << answering("'GARBAGE ;;; @@@ 12 <>'") << ""
                                            << int(Proxy::InvalidPacFile) << "names neither a proxy";
    QTest::newRow("script answers an empty text") << 200 << answering("''") << "" << int(Proxy::InvalidPacFile)
                                                  << "names neither a proxy";
    // A function without a return statement gives undefined, which must be treated like a text
    // that names nothing.
    QTest::newRow("script answers nothing") << 200 << "function FindProxyForURL(url, host) { }" << ""
                                            << int(Proxy::InvalidPacFile) << "names neither a proxy";
    QTest::newRow("script answers a number") << 200 << answering("42") << "" << int(Proxy::InvalidPacFile)
                                             << "names neither a proxy";
    QTest::newRow("script answers only an HTTPS proxy")
        << 200 << answering("'HTTPS 127.0.0.1:443'") << "" << int(Proxy::InvalidPacFile) << "names neither a proxy";
    // Without a scheme the location is asked over TLS: a server that speaks only plain HTTP
    // does not get the request.
    QTest::newRow("location without scheme, plain HTTP server")
        << 200 << "function FindProxyForURL(url, host) { return 'DIRECT'; }" << "127.0.0.1:%pac/proxy.pac"
        << int(Proxy::InvalidPacURL) << "could not be downloaded";
}

void TestOboxyProxy::badPac()
{
    QFETCH(int, status);
    QFETCH(QString, script);
    QFETCH(QString, location);
    QFETCH(int, expected);
    QFETCH(QString, logLine);

    // The script server is set up only for rows that reach it. Such a location is then completed
    // with the server's port: an empty one becomes the address of bad.pac, and one with %pac keeps
    // its own spelling.
    if (location.isEmpty() || location.contains(QLatin1String("%pac"))) {
        QJsonObject control{{QStringLiteral("status"), status}, {QStringLiteral("body"), script}};
        QVERIFY(m_pacServer->control(QJsonDocument(control).toJson()));
        if (location.isEmpty())
            location = QStringLiteral("http://pac.test:%1/bad.pac").arg(m_pacServer->port());
        location.replace(QLatin1String("%pac"), QString::number(m_pacServer->port()));
    } else if (location == QLatin1String("-")) {
        // The row cannot simply leave the location empty, because that already means "serve the
        // script".
        location.clear();
    }
    location.replace(QLatin1String("%free"), QString::number(nettest::freePort()));

    // Has to be in place before apply(), since the line looked for is written while the
    // configuration is being loaded.
    LogCapture log;
    QCOMPARE(int(apply(Configuration(Configuration::ProxyAutoConfiguration, QString(), QString(), QString(),
                                     QString(), location))),
             expected);
    if (!logLine.isEmpty())
        QVERIFY2(log.contains(logLine), qPrintable(log.all()));
}

namespace {
// The script workers this process started.
QList<qint64> pacWorkers()
{
    // Reads /proc and picks the processes whose name is that of the worker and whose parent is
    // this process, so workers of another test run on the same machine do not count. One that has
    // ended but was not yet waited for still has its entry and is listed.
    QList<qint64> workers;
    const QByteArray self = QByteArray::number(QCoreApplication::applicationPid());
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
        // Not every folder in /proc belongs to a process, and a process may end between the
        // listing and this line. Both are passed over.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // pid (name) state ppid ...
        const QByteArray stat = file.readAll();
        // The name stands in brackets and may itself hold spaces or brackets, so it runs from the
        // first opening bracket to the last closing one.
        const int open = stat.indexOf('(');
        const int close = stat.lastIndexOf(')');
        // For "1234 (ob-pac-worker) S 1000 ..." the text from close + 2 is "S 1000 ...", so the
        // second field, 1000, is the parent. The name has 13 characters, and the kernel keeps no
        // more than 15: a longer one would arrive cut off and never match.
        if (open < 0 || close < open || stat.mid(open + 1, close - open - 1) != "ob-pac-worker"
            || stat.mid(close + 2).split(' ').value(1) != self)
            continue;
        workers << pid.toLongLong();
    }
    return workers;
}

// A script location whose reader waits until the test hands it the script: a named pipe. Should
// the test never hand it over (its thread blocked in the reader), the reader is given an empty
// script after a while, so that such a failure ends.
class HandedScript
{
public:
    explicit HandedScript(const QString &path)
        : m_path(QFile::encodeName(path))
    {
        ::unlink(m_path.constData());
        // The pipe cannot be made while something of that name exists, hence the unlink before it.
        // The result is kept for isValid(), as a constructor cannot use QVERIFY.
        m_valid = ::mkfifo(m_path.constData(), 0600) == 0;
        // The guard thread sleeps until the script is handed over or 30 seconds have passed. It
        // has to be a thread of its own, because the case it guards against is the test's thread
        // being stuck in the reader.
        m_guard = std::thread([this] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_handedOver.wait_for(lock, std::chrono::seconds(30), [this] { return m_handed; }))
                return;
            // Opening the writing end lets a reader that is blocked in its own open go on, and
            // closing it at once gives that reader the end of the file. With O_NONBLOCK the open
            // fails when there is no reader, instead of blocking this thread in turn.
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
        });
    }
    // Setting the flag wakes the guard, so joining it does not take the rest of the 30 seconds.
    // The join is required: destroying a std::thread that is still joinable ends the program.
    ~HandedScript()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_handed = true;
        }
        m_handedOver.notify_all();
        m_guard.join();
        ::unlink(m_path.constData());
    }
    bool isValid() const { return m_valid; }
    // Waits for the reader, then writes the script and closes: the reader reads it to its end.
    bool hand(const QByteArray &script)
    {
        // The open fails for as long as nobody reads the pipe, so it is tried again and again.
        // qWaitFor() runs the event loop between the attempts, which keeps the library under test
        // working.
        int fd = -1;
        if (!QTest::qWaitFor([&] { return (fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) >= 0; },
                             15000))
            return false;
        ::fcntl(fd, F_SETFL, 0);
        // The descriptor was just switched back to blocking, so a script larger than the free room
        // in the pipe waits for the reader and is not cut short.
        const bool whole = ::write(fd, script.constData(), size_t(script.size())) == script.size();
        ::close(fd);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_handed = true;
        }
        // The guard has nothing left to do and ends now; the destructor only collects it.
        m_handedOver.notify_all();
        return whole;
    }

private:
    QByteArray m_path;
    bool m_valid = false;
    // Guarded by m_mutex and used as the condition of the wait, so neither a wakeup without cause
    // nor a notification sent before the guard began to wait can mislead it.
    bool m_handed = false;
    std::mutex m_mutex;
    std::condition_variable m_handedOver;
    std::thread m_guard;
};
} // namespace

// A script is read and run beside the caller, not in its thread: setConfiguration returns while
// the script is still to come, the configuration before stays in force meanwhile, and the report
// follows once the script has run. A load that a newer configuration replaced is not put in force
// when it ends.
void TestOboxyProxy::scriptRunsBesideTheCaller()
{
    const auto noProxy = [] {
        return Configuration(Configuration::NoProxy, QString(), QString(), QString(), QString(), QString());
    };
    const auto pacAt = [](const QString &location) {
        return Configuration(Configuration::ProxyAutoConfiguration, QString(), QString(), QString(), QString(),
                             location);
    };
    // Asks Qt which proxy it would use for the reference URL, which takes an installed factory
    // into account as well as a fixed proxy. An empty list would give a default QNetworkProxy,
    // whose type is not NoProxy, and so fail the comparison.
    const auto inForce = [this] {
        return QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(QUrl(referenceUrl()))).value(0).type();
    };
    // The script of an earlier case goes with its factory.
    m_proxy->setConfiguration(noProxy());
    QTRY_VERIFY(pacWorkers().isEmpty());

    // Created after the reset above, so that the report of that configuration is not counted.
    QSignalSpy reports(m_proxy.get(), &Proxy::proxyConfigured);
    {
        HandedScript script(m_folder.filePath(QStringLiteral("handed.pac")));
        QVERIFY(script.isValid());
        // Nothing has been written to the pipe yet. If the script were read in this thread, the
        // call would block until the guard steps in, and the checks below would find a report
        // already made.
        m_proxy->setConfiguration(pacAt(m_folder.filePath(QStringLiteral("handed.pac"))));
        QCOMPARE(reports.size(), 0);
        QCOMPARE(inForce(), QNetworkProxy::NoProxy);
        // This script loads well and loops only when it is asked, so the report shows that it was
        // also run, and not merely read, away from this thread.
        QVERIFY(script.hand("function FindProxyForURL(url, host) { while (true) {} }"));
        QTRY_COMPARE_WITH_TIMEOUT(reports.size(), 1, 15000);
    }
    QCOMPARE(reports.first().first().value<Proxy::Result>(), Proxy::InvalidPacFile);
    QCOMPARE(inForce(), QNetworkProxy::NoProxy);
    QTRY_VERIFY(pacWorkers().isEmpty());

    // A good script, replaced while it is read: the newer configuration alone is reported and in force.
    reports.clear();
    {
        HandedScript script(m_folder.filePath(QStringLiteral("replaced.pac")));
        QVERIFY(script.isValid());
        m_proxy->setConfiguration(pacAt(m_folder.filePath(QStringLiteral("replaced.pac"))));
        // Replaces the load while its reader still waits at the pipe. NoProxy is reported inside
        // the call, which accounts for the one report expected next.
        m_proxy->setConfiguration(noProxy());
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.first().first().value<Proxy::Result>(), Proxy::Ok);
        // The reader is still there although its result is no longer wanted, so the script can be
        // handed over. It names tinyproxy, so putting it in force by mistake would show in
        // inForce().
        QVERIFY(script.hand(QStringLiteral("function FindProxyForURL(url, host) { return 'PROXY 127.0.0.1:%1'; }")
                                .arg(m_tinyproxy->port())
                                .toUtf8()));
    }
    // The replaced load ends, and its evaluator with it.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(15000));
    QTRY_VERIFY(pacWorkers().isEmpty());
    QCOMPARE(reports.size(), 1);
    QCOMPARE(inForce(), QNetworkProxy::NoProxy);
}

namespace {
// A field of /proc/self/status, in bytes.
qint64 statusBytes(const QByteArray &field)
{
    // A line such as "VmRSS:   5120 kB" is cut behind the colon, trimmed and split, and 5120 *
    // 1024 gives 5242880 bytes. A file that cannot be opened or a field that is not there gives
    // -1.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}
} // namespace

// A script location that answers with 300 MiB, made as it is sent: the download stops once the
// script is larger than the evaluator takes, so the server can send no more than that and what
// the sockets hold, this process grows by no more, and the report and the log say why.
void TestOboxyProxy::scriptTooLarge_data()
{
    // With a declared length the size can be known before the body comes; without one it shows
    // only while the body arrives. Both ways have to end in the same result.
    QTest::addColumn<bool>("declared");
    QTest::newRow("length declared") << true;
    QTest::newRow("length not declared") << false;
}

void TestOboxyProxy::scriptTooLarge()
{
    QFETCH(bool, declared);
    // 300 << 20 is 314572800 bytes, far above both bounds checked below, so a download that did
    // not stop would break them clearly.
    nettest::LargeBodyServer server(300ll << 20, declared);
    QVERIFY(server.start());
    // The peak of this process's memory starts again from what it holds now.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    // Writing 5 to this file sets the kernel's peak value, VmHWM, back to the present size. QFile
    // buffers the write, so it takes effect with the close() that follows, which therefore has to
    // come before the first measurement.
    QVERIFY(clear.open(QIODevice::WriteOnly) && clear.write("5") == 1);
    clear.close();
    const qint64 before = statusBytes("VmRSS");
    LogCapture log;
    QCOMPARE(apply(Configuration(Configuration::ProxyAutoConfiguration, QString(), QString(), QString(), QString(),
                                 QStringLiteral("http://127.0.0.1:%1/proxy.pac").arg(server.port()))),
             Proxy::PacFileTooLarge);
    // The bound is 32 MiB, which leaves room for what the sockets hold beyond the part that was
    // read.
    QVERIFY2(server.sent() < (32ll << 20), qPrintable(QString::number(server.sent())));
    // The peak is compared and not the present size, since memory taken and given back during the
    // download would otherwise go unseen.
    const qint64 growth = statusBytes("VmHWM") - before;
    QVERIFY2(growth < (64ll << 20), qPrintable(QString::number(growth)));
    QVERIFY2(log.contains(QStringLiteral("is too large")), qPrintable(log.all()));
    // Being too large must not be logged as a script that ran too long: the two have different
    // remedies for the user.
    QVERIFY2(!log.contains(QStringLiteral("past its limits")), qPrintable(log.all()));
}

void TestOboxyProxy::systemProxyFromEnvironment()
{
    const QByteArray proxyUrl = "http://127.0.0.1:" + QByteArray::number(m_tinyproxy->port());
    // Both spellings are set because programs differ in which one they read, and a value from the
    // surrounding environment could otherwise win.
    qputenv("http_proxy", proxyUrl);
    qputenv("HTTP_PROXY", proxyUrl);
    const int beforeTiny = viaTinyproxy();
    const Proxy::Result result = apply(Configuration(Configuration::SystemProxy, QString(), QString(), QString(),
                                                     QString(), QString()));
    // The result is kept and the variables are removed before anything is compared. A failing
    // QCOMPARE leaves the function at once, and the settings would then reach the tests that
    // follow.
    qunsetenv("http_proxy");
    qunsetenv("HTTP_PROXY");
    QCOMPARE(result, Proxy::Ok);
    QCOMPARE(viaTinyproxy(), beforeTiny + 1);
}

void TestOboxyProxy::redirects_data()
{
    QTest::addColumn<bool>("script");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("expected");

    QTest::newRow("reference moved") << false << "/favicon.ico" << "/moved.ico" << int(Proxy::Ok);
    // The address sends the request back to itself, so only a limit on the number of redirects
    // ends it. The outcome depends on what was being fetched: a network error for the reference, a
    // bad script address for the script.
    QTest::newRow("reference redirect loop") << false << "/favicon.ico" << "/favicon.ico" << int(Proxy::NetworkError);
    QTest::newRow("script moved") << true << "/proxy.pac" << "/moved.pac" << int(Proxy::Ok);
    QTest::newRow("script redirect loop") << true << "/proxy.pac" << "/proxy.pac" << int(Proxy::InvalidPacURL);
}

void TestOboxyProxy::redirects()
{
    QFETCH(bool, script);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, expected);

    // Maps a path to where it is sent, for example "/favicon.ico" to "/moved.ico".
    const QJsonObject redirect{{from, to}};
    nettest::ReplyServer &server = script ? *m_pacServer : *m_reference;
    QJsonObject control{{QStringLiteral("status"), 200}, {QStringLiteral("redirects"), redirect}};
    if (script) {
        // Only the script server needs a body that means something; for the reference, that the
        // request succeeds is enough.
        control.insert(QStringLiteral("body"),
                       QStringLiteral("function FindProxyForURL(url, host) { return 'PROXY 127.0.0.1:%1'; }")
                           .arg(m_tinyproxy->port()));
    }
    QVERIFY(server.control(QJsonDocument(control).toJson()));
    const Configuration configuration =
        script ? Configuration(Configuration::ProxyAutoConfiguration, QString(), QString(), QString(), QString(),
                               QStringLiteral("http://pac.test:%1/proxy.pac").arg(m_pacServer->port()))
               : Configuration(Configuration::HttpProxy, QStringLiteral("127.0.0.1"),
                               QString::number(m_tinyproxy->port()), QString(), QString(), QString());
    // One report, whatever the redirect leads to.
    const int result = int(apply(configuration));
    // Cleared before the comparison, which may leave the function. init() does not reset
    // redirects, and it never touches the script server.
    QVERIFY(server.control(R"({"redirects": {}})"));
    QCOMPARE(result, expected);
}

// The script answers for the reference and runs past its limits for the host the reference
// sends the check on to: it is dropped while it is checked, and the check reports a script that
// failed, not whatever the request then gave without it.
void TestOboxyProxy::scriptFailsForTheCheckRedirect()
{
    // The target is the same server under another host name. The new name makes the redirect a new
    // question to the script, so its loop is reached only after it has answered for
    // reference.test.
    const QString moved = QStringLiteral("http://moved.test:%1/moved.ico").arg(m_reference->port());
    QVERIFY(m_reference->control(
        QJsonDocument(QJsonObject{{QStringLiteral("status"), 200},
                                  {QStringLiteral("redirects"), QJsonObject{{QStringLiteral("/favicon.ico"), moved}}}})
            .toJson()));
    const QString script = QStringLiteral("function FindProxyForURL(url, host) {"
                                          " if (host == 'moved.test') while (true) {} return 'DIRECT'; }");
    QVERIFY(m_pacServer->control(
        QJsonDocument(QJsonObject{{QStringLiteral("status"), 200}, {QStringLiteral("body"), script}}).toJson()));
    // Watches the signal for a script that fails, which must stay silent here because the failure
    // is already the result of the configuration.
    QSignalSpy failed(m_proxy.get(), &Proxy::scriptFailed);
    LogCapture log;
    const Proxy::Result result = apply(Configuration(Configuration::ProxyAutoConfiguration, QString(), QString(), QString(),
                                                     QString(),
                                                     QStringLiteral("http://pac.test:%1/moved.pac").arg(m_pacServer->port())));
    // Done before the first comparison, so that a failure here does not leave the redirect to
    // later tests.
    QVERIFY(m_reference->control(R"({"redirects": {}})"));
    QCOMPARE(result, Proxy::InvalidPacFile);
    QVERIFY2(log.contains(QStringLiteral("ran past its limits answering for moved.test")), qPrintable(log.all()));
    // Said once, as the outcome of the configuration.
    QCOMPARE(failed.size(), 0);
}

void TestOboxyProxy::referenceNeverAnswers()
{
    // Shows first that the same configuration works, so the failure below can only come from the
    // reference server's silence.
    QVERIFY(apply(Configuration(Configuration::HttpProxy, QStringLiteral("127.0.0.1"),
                                QString::number(m_tinyproxy->port()), QString(), QString(), QString()))
            == Proxy::Ok);
    QVERIFY(m_reference->control(R"({"stall": true})"));
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(apply(Configuration(Configuration::HttpProxy, QStringLiteral("127.0.0.1"),
                                 QString::number(m_tinyproxy->port()), QString(), QString(), QString()),
                   15000),
             Proxy::NetworkError);
    // The lower bound shows that the check really waited for an answer and did not fail at once.
    // The upper one comes from apply(), which would return -1 after 15 seconds without a report.
    QVERIFY2(clock.elapsed() >= 4500, qPrintable(QString::number(clock.elapsed())));
}

// A "proxy" that answers every request itself with the given head and closes: the test request
// passes only when the answer is one an HTTP server could have given.
void TestOboxyProxy::proxyAnswersMustBeWellFormed_data()
{
    // Each head ends after its last header line, without the blank line that closes it; the fake
    // proxy adds that. A new row has to end in "\r\n" too.
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<int>("expected");
    QTest::newRow("negative length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: -5\r\n") << int(Proxy::NetworkError);
    QTest::newRow("length not a number") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: five\r\n")
                                         << int(Proxy::NetworkError);
    QTest::newRow("sound answer") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n") << int(Proxy::Ok);
    // An answer with status 204 has no body by definition, so the missing length is not a fault.
    QTest::newRow("sound answer without a length") << QByteArray("HTTP/1.1 204 No Content\r\n") << int(Proxy::Ok);
}

void TestOboxyProxy::proxyAnswersMustBeWellFormed()
{
    QFETCH(QByteArray, head);
    QFETCH(int, expected);
    // The fake proxy lives in the test's own thread and answers only while apply() runs the event
    // loop. Its sockets belong to the server object and go with it at the end of the row.
    QTcpServer fake;
    QVERIFY(fake.listen(QHostAddress::LocalHost));
    connect(&fake, &QTcpServer::newConnection, &fake, [&fake, head] {
        // One signal may stand for several waiting connections, so they are taken until none is
        // left.
        while (QTcpSocket *socket = fake.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [socket, head] {
                // peek() leaves the bytes in place. A request that comes in pieces is looked at
                // from its start each time, until the blank line that ends its head has arrived.
                if (!socket->peek(64 * 1024).contains("\r\n\r\n"))
                    return;
                socket->readAll();
                // Adds a last header and the blank line to the row's head. disconnectFromHost()
                // then closes only after the waiting bytes have been sent.
                socket->write(head + "Connection: close\r\n\r\n");
                socket->disconnectFromHost();
            });
        }
    });
    LogCapture log;
    QCOMPARE(int(apply(Configuration(Configuration::HttpProxy, QStringLiteral("127.0.0.1"),
                                     QString::number(fake.serverPort()), QString(), QString(), QString()))),
             expected);
    // Either line will do, because the bad answer may be caught by a check of its own or show up
    // as a failure of the request.
    if (expected != int(Proxy::Ok))
        QVERIFY2(log.contains(QStringLiteral("malformed answer")) || log.contains(QStringLiteral("test request failed")),
                 qPrintable(log.all()));
}

// Lists the host names that the tests put in the URLs of their local servers. A test that uses a
// further name for one of them needs it added here.
NETTEST_MAIN_WITH_HOSTS(TestOboxyProxy, {QStringLiteral("reference.test"), QStringLiteral("pac.test"),
                                         QStringLiteral("moved.test")})
#include "tst_oboxyproxy.moc"
