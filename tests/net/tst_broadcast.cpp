// The broadcast check against the local HTTPS broadcast API (tests/net/servers/directoryserver.py)
// and the viewer page it opens, captured with a URL handler in place of the web browser; also
// behind a proxy that a PAC script names and that asks for a password (squid).

#include "fakesettings.h"
#include "testsupport.h"

#include <app/appconfigurationmanager.h>
#include <net/cloud/broadcastmanager.h>
#include <net/proxy/proxyutils.h>
#include <logcapture.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

using halcyon::BroadcastManager;

namespace {
QByteArray toJson(const QJsonObject &object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }
} // namespace

// Stands in for the web browser.
class BrowserCapture : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Has to stay a slot with this name: setUrlHandler is given "open" as a string, and Qt looks
    // it up in the meta-object when a URL is opened.
    void open(const QUrl &url) { opened << url; }
};

class TestBroadcast : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void check_data();
    void check();
    void failedCheckForgetsTheMeeting();
    void newerCheckAnswers();
    void channels_data();
    void channels();
    void throughPacProxyWithPassword();

private:
    // Writes the configuration file of an edition and reads it again.
    void useEdition(const QString &flavour, const QString &channel);
    QList<QVariantMap> checks();
    // Tests send just the fields they change. check(), for instance, sets broadcastStall alone and
    // still relies on the broadcast list that init sent.
    bool control(const QJsonObject &state) { return m_server->control(toJson(state)); }
    // Takes the oldest signal off the spy, so the next call waits for a new one and the spy's size
    // counts only unread signals. An empty list means that nothing came in time. The default of 15
    // s has to outlast the manager's own time-out, or the stalled row would see no signal.
    static QList<QVariant> answer(QSignalSpy &spy, int timeoutMs = 15000)
    {
        if (spy.isEmpty() && !spy.wait(timeoutMs))
            return {};
        return spy.takeFirst();
    }

    // Declared first and so destroyed last, after the members that were given its path.
    QTemporaryDir m_folder;
    nettest::TestCa m_ca;
    std::unique_ptr<nettest::ReplyServer> m_server;
    BrowserCapture m_browser;
    int m_seenBefore = 0;
};

void TestBroadcast::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // The proxy settings are stored in per-user settings of the test's own.
    qputenv("XDG_CONFIG_HOME", m_folder.filePath(QStringLiteral("config")).toUtf8());
    QCoreApplication::setOrganizationName(QStringLiteral("Test Org"));
    QCoreApplication::setApplicationName(QStringLiteral("BroadcastTest"));
    // The certificate needs this host name because the proxy test reaches the same server as
    // bcast.test instead of by its base URL.
    QVERIFY(m_ca.create(m_folder.path(), {QStringLiteral("bcast.test")}));
    QVERIFY(nettest::trustCa(m_ca.caCertificate));
    m_server = std::make_unique<nettest::ReplyServer>(m_folder.path());
    QVERIFY(m_server->startScript(QStringLiteral("directoryserver.py"), m_ca,
                                  {QStringLiteral("--key"), QStringLiteral("unused")}));
    // This setting is what sends the manager's requests to the local server. The proxy test swaps
    // the adapter and puts an equal one back.
    halcyon::AppConfigurationManager::instance()->setSettingsAdapter(
        new FakeSettings({{QString::fromLatin1(BroadcastManager::kBaseUrlSetting), m_server->baseUrl()}}));
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_browser, "open");
    QVERIFY(QDir(m_folder.path()).mkpath(QStringLiteral("edition/assets")));
    // useEdition writes assets/config.json by a relative path, so the current directory must be
    // this folder before the first init runs.
    QDir::setCurrent(m_folder.filePath(QStringLiteral("edition")));
}

void TestBroadcast::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    m_server.reset();
}

void TestBroadcast::init()
{
    useEdition(QStringLiteral("Quillon"), QStringLiteral("alpha"));
    // Switching the stall off matters after the "stalled" row, which leaves it on. The IDs are
    // listed unescaped, while the requests for them carry the percent-encoded form.
    QVERIFY(control({{"broadcasts", QJsonArray{"1111111111", "12 34", "../x"}}, {"broadcastStall", false}}));
    m_browser.opened.clear();
    // The server's list runs on across tests, so this marks where the current one begins: with 5
    // requests recorded so far, checks() starts at index 5.
    m_seenBefore = int(m_server->requests().size());
}

void TestBroadcast::useEdition(const QString &flavour, const QString &channel)
{
    QFile file(QStringLiteral("assets/config.json"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(toJson({{"app", QJsonObject{{"flavour", flavour}, {"channel", channel}}}}));
    // Closing flushes the buffered bytes, so that reload() reads the complete file.
    file.close();
    halcyon::AppConfigurationManager::instance()->reload();
}

// Returns the broadcast API requests recorded since init, in the server's order. Other paths are
// filtered out, so a size of 1 means that exactly one check reached the server.
QList<QVariantMap> TestBroadcast::checks()
{
    QList<QVariantMap> found;
    const QList<QVariantMap> all = m_server->requests();
    for (const QVariantMap &request : all.mid(m_seenBefore)) {
        if (request.value("path").toString().startsWith(QLatin1String("/broadcast-api/")))
            found << request;
    }
    return found;
}

void TestBroadcast::check_data()
{
    QTest::addColumn<QString>("meetingId");
    QTest::addColumn<bool>("stall");
    QTest::addColumn<bool>("available");
    QTest::addColumn<QString>("path");

    QTest::newRow("broadcasting") << "1111111111" << false << true
                                  << "/broadcast-api/v2/bcast/room/1111111111/version";
    QTest::newRow("not broadcasting (404)") << "2222222222" << false << false
                                            << "/broadcast-api/v2/bcast/room/2222222222/version";
    // The meeting ID stays one path segment, whatever it holds.
    QTest::newRow("blank in the ID") << "12 34" << false << true << "/broadcast-api/v2/bcast/room/12%2034/version";
    // Dots are legal in a path and stay as they are; the slash is what must be escaped. Left raw,
    // "room/../x/version" would resolve to "x/version" beside "room", which is another resource.
    QTest::newRow("slashes in the ID") << "../x" << false << true << "/broadcast-api/v2/bcast/room/..%2Fx/version";
    // A service that never answers: "no broadcast" after the time-out.
    QTest::newRow("stalled") << "1111111111" << true << false << "/broadcast-api/v2/bcast/room/1111111111/version";
}

void TestBroadcast::check()
{
    QFETCH(QString, meetingId);
    QFETCH(bool, stall);
    QFETCH(bool, available);
    QFETCH(QString, path);
    QVERIFY(control({{"broadcastStall", stall}}));
    BroadcastManager manager;
    QSignalSpy checked(&manager, &BroadcastManager::broadcastChecked);
    LogCapture log;
    manager.checkBroadcastAvailability(meetingId);
    const QList<QVariant> result = answer(checked);
    // An empty list would also read as false through value(0).toBool(), so without this line the
    // unavailable rows could pass with no signal at all.
    QVERIFY(!result.isEmpty());
    QCOMPARE(result.value(0).toBool(), available);
    // The ID is kept only after a successful check, and openBroadcastPage further down depends on
    // it.
    QCOMPARE(manager.meetingId(), available ? meetingId : QString());
    // The two failures differ in the log: a stalled request is given up and shows as a cancelled
    // operation, whereas a 404 is a real answer and shows as content not found.
    if (!available)
        QVERIFY2(log.contains(stall ? "Broadcast unavailable:  OperationCanceledError"
                                    : "Broadcast unavailable:  ContentNotFoundError"),
                 qPrintable(log.all()));
    if (!stall) {
        const QList<QVariantMap> seen = checks();
        // A repeated request for the same check would make this 2.
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].value("path").toString(), path);
        const QVariantMap headers = seen[0].value("headers").toMap();
        QCOMPARE(headers.value("Content-Type").toString(), QStringLiteral("application/json"));
        // These follow from the edition init wrote, "Quillon" on "alpha": the channel goes out
        // unchanged, but the flavour is translated to "plainora".
        QCOMPARE(headers.value("x-app-environment").toString(), QStringLiteral("alpha"));
        QCOMPARE(headers.value("x-app-id").toString(), QStringLiteral("qil"));
        QCOMPARE(headers.value("x-app-flavour").toString(), QStringLiteral("plainora"));
    }
    // Called for the failing rows too: with no meeting kept, it must open nothing, not a page
    // address that lacks an ID.
    manager.openBroadcastPage();
    if (available)
        QCOMPARE(m_browser.opened, QList<QUrl>{manager.broadcastPageUrl(meetingId)});
    else
        QVERIFY(m_browser.opened.isEmpty());
}

// A check that fails after a successful one never offers the earlier meeting's broadcast.
void TestBroadcast::failedCheckForgetsTheMeeting()
{
    BroadcastManager manager;
    QSignalSpy checked(&manager, &BroadcastManager::broadcastChecked);
    // No check has been made yet, so there is no meeting to open.
    manager.openBroadcastPage();
    QVERIFY(m_browser.opened.isEmpty());
    manager.checkBroadcastAvailability(QStringLiteral("1111111111"));
    QCOMPARE(answer(checked).value(0).toBool(), true);
    manager.checkBroadcastAvailability(QStringLiteral("2222222222"));
    QCOMPARE(answer(checked).value(0).toBool(), false);
    // The failed check must have cleared the ID that 1111111111 left behind. If only successes
    // touched it, this call would open the earlier meeting's page.
    manager.openBroadcastPage();
    QVERIFY(m_browser.opened.isEmpty());
    manager.checkBroadcastAvailability(QStringLiteral("1111111111"));
    QCOMPARE(answer(checked).value(0).toBool(), true);
    manager.openBroadcastPage();
    // The list holds one entry because both earlier calls opened nothing.
    QCOMPARE(m_browser.opened, QList<QUrl>{QUrl("https://cdn.orbano.example/qil/alpha/bcast/1111111111")});
}

// A check made while another is still out answers alone, for the newer meeting.
void TestBroadcast::newerCheckAnswers()
{
    QVERIFY(control({{"broadcastStall", true}}));
    BroadcastManager manager;
    QSignalSpy checked(&manager, &BroadcastManager::broadcastChecked);
    // This meeting is on the broadcast list too, so a late answer for it would also say
    // "available"; the meeting ID compared at the end tells the two checks apart.
    manager.checkBroadcastAvailability(QStringLiteral("12 34"));
    // The stall may be lifted only once the server holds the first request. Lifted sooner, that
    // request could be answered normally and the two checks would not overlap.
    QTRY_COMPARE_WITH_TIMEOUT(int(checks().size()), 1, 10000);
    QVERIFY(control({{"broadcastStall", false}}));
    manager.checkBroadcastAvailability(QStringLiteral("1111111111"));
    QCOMPARE(answer(checked).value(0).toBool(), true);
    QTest::qWait(300);
    // answer() has taken the newer check's signal, so anything left here would come from the
    // replaced check, whether as a result or as a failure.
    QCOMPARE(checked.size(), 0);
    QCOMPARE(manager.meetingId(), QStringLiteral("1111111111"));
}

void TestBroadcast::channels_data()
{
    QTest::addColumn<QString>("flavour");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("flavourHeader");
    QTest::addColumn<QString>("page");

    // On alpha and beta the page address carries both edition and channel in its path; the
    // released rows use a host for each flavour and no channel.
    QTest::newRow("alpha") << "Quillon" << "alpha" << "alpha" << "plainora"
                           << "https://cdn.orbano.example/qil/alpha/bcast/1111111111";
    QTest::newRow("beta Tavlo") << "Tavlo" << "beta" << "beta" << "tavlo"
                                << "https://cdn.orbano.example/tavlo/beta/bcast/1111111111";
    // The channel name and the header value differ here: "released" is sent as "prod".
    QTest::newRow("released") << "Quillon" << "released" << "prod" << "plainora"
                              << "https://view.orbano.example/bcast/1111111111";
    QTest::newRow("released Tavlo") << "Tavlo" << "released" << "prod" << "tavlo"
                                    << "https://view.tavlo.example/bcast/1111111111";
    // An unknown channel: an empty environment header, the last row of the page table.
    QTest::newRow("devel") << "Quillon" << "devel" << "" << "plainora"
                           << "https://view.orbano.example/bcast/1111111111";
}

void TestBroadcast::channels()
{
    QFETCH(QString, flavour);
    QFETCH(QString, channel);
    QFETCH(QString, environment);
    QFETCH(QString, flavourHeader);
    QFETCH(QString, page);
    // Replaces the alpha edition that init has just written; the next init puts it back.
    useEdition(flavour, channel);
    BroadcastManager manager;
    QSignalSpy checked(&manager, &BroadcastManager::broadcastChecked);
    LogCapture log;
    manager.checkBroadcastAvailability(QStringLiteral("1111111111"));
    QCOMPARE(answer(checked).value(0).toBool(), true);
    // Compared both ways: the warning must appear for "devel", whose environment is empty, and
    // must be absent for the known channels.
    QCOMPARE(log.contains("Undefined release channel header."), environment.isEmpty());
    const QVariantMap headers = checks().value(0).value("headers").toMap();
    // A missing header would also read as an empty string, so the "devel" row needs this line to
    // show that the header is sent with an empty value.
    QVERIFY(headers.contains("x-app-environment"));
    QCOMPARE(headers.value("x-app-environment").toString(), environment);
    QCOMPARE(headers.value("x-app-flavour").toString(), flavourHeader);
    manager.openBroadcastPage();
    QCOMPARE(m_browser.opened, QList<QUrl>{QUrl(page)});
}

// Behind a proxy that a PAC script names and that asks for a password, the check goes through it
// with the stored credentials and finds the broadcast.
void TestBroadcast::throughPacProxyWithPassword()
{
    const QString folder = m_folder.path();
    QVERIFY(QDir(folder).mkpath(QStringLiteral("reference")) && QDir(folder).mkpath(QStringLiteral("pac")));
    nettest::ReplyServer reference(folder + QStringLiteral("/reference"));
    QVERIFY(reference.start());
    nettest::ReplyServer pac(folder + QStringLiteral("/pac"));
    QVERIFY(pac.start());
    nettest::Squid squid(folder);
    QVERIFY2(squid.start({QStringLiteral("alice:s3cret")}), "squid did not start");
    const QString script =
        QStringLiteral("function FindProxyForURL(url, host) { return \"PROXY 127.0.0.1:%1\"; }").arg(squid.port());
    QVERIFY(pac.control(toJson({{"status", 200}, {"contentType", "application/x-ns-proxy-autoconfig"}, {"body", script}})));

    halcyon::ProxyUtils proxy(QStringLiteral("http://reference.test:%1/favicon.ico").arg(reference.port()));
    proxy.setProxyType(halcyon::ProxyUtils::ProxyAutoConfiguration);
    proxy.setProxyPac(QStringLiteral("http://pac.test:%1/proxy.pac").arg(pac.port()));
    proxy.setProxyUser(QStringLiteral("alice"));
    proxy.setProxyPassword(QStringLiteral("s3cret"));
    QSignalSpy configured(&proxy, &halcyon::ProxyUtils::proxyConfigured);
    proxy.applyProxySettings(true);
    // wait() sees only signals emitted after it is called, so the result has to come from the
    // event loop and not from within applyProxySettings.
    QVERIFY(configured.wait(15000));
    QCOMPARE(configured.first().first().toInt(), int(halcyon::ProxyUtils::Ok));
    // The application proxy is shared by the whole process, and a failing QVERIFY returns early,
    // so a guard resets it on every way out. Declared after squid, it also runs before squid is
    // destroyed.
    auto direct = qScopeGuard([] {
        QNetworkProxyFactory::setApplicationProxyFactory(nullptr);
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    });

    // The API by a name of its own: Qt never takes a loopback address through a proxy.
    const QString api = QStringLiteral("https://bcast.test:%1").arg(m_server->port());
    halcyon::AppConfigurationManager::instance()->setSettingsAdapter(
        new FakeSettings({{QString::fromLatin1(BroadcastManager::kBaseUrlSetting), api}}));
    // The adapter is process-wide as well, so the server's direct address is put back even when a
    // check below fails.
    auto restoreApi = qScopeGuard([this] {
        halcyon::AppConfigurationManager::instance()->setSettingsAdapter(
            new FakeSettings({{QString::fromLatin1(BroadcastManager::kBaseUrlSetting), m_server->baseUrl()}}));
    });
    {
        // The inner block destroys the manager before the log is polled. A manager kept alive
        // could hold its connection open and so delay the line that squid writes on closing.
        BroadcastManager manager;
        QSignalSpy checked(&manager, &BroadcastManager::broadcastChecked);
        manager.checkBroadcastAvailability(QStringLiteral("1111111111"));
        QCOMPARE(answer(checked).value(0).toBool(), true);
        // A CONNECT that squid turns down for lack of a password ends at the proxy, so the server
        // still sees a single request.
        QCOMPARE(checks().size(), 1);
    }
    // The check went through squid as alice (the tunnel is logged once its connection closes).
    const QByteArray tunnel = "CONNECT bcast.test:" + QByteArray::number(m_server->port());
    // Both parts must stand on the same line: squid can also log a CONNECT it refused before the
    // login, so the host alone would not show that alice's credentials were used.
    const auto tunnelled = [&] {
        for (const QByteArray &line : squid.accessLog().split('\n')) {
            if (line.contains(tunnel) && line.contains(" alice "))
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(tunnelled(), 10000);
}

// The proxy test reaches the API, the reference page and the PAC script by these names, so a host
// name added there belongs in this list too.
NETTEST_MAIN_WITH_HOSTS(TestBroadcast, {QStringLiteral("bcast.test"), QStringLiteral("reference.test"),
                                        QStringLiteral("pac.test")})
#include "tst_broadcast.moc"
