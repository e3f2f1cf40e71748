// Usage events reach the collector through the proxy the user stored: a PAC script naming squid,
// which asks for a user name and password. Analytics starts and tracks while the stored proxy is
// still being put in force (the script not yet fetched); those events wait for it, and none goes
// to the collector directly. The collector is named by a host name of the test's hosts file: Qt
// never takes a loopback address through a proxy.

#include "../analytics/collector_process.h"
#include "../net/fakesettings.h"
#include "../net/testsupport.h"

#include <app/analyticsmanager.h>
#include <app/appconfigurationmanager.h>
#include <app/networkproxystate.h>
#include <app/obanalyticscontroller.h>
#include <net/proxy/proxystore.h>
#include <net/proxy/proxyutils.h>
#include <testfolders.h>

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QTemporaryDir>
#include <QtTest>

using nlohmann::json;

class TestAnalyticsProxy : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void eventsGoThroughTheStoredProxy();

private:
    QTemporaryDir m_dir;
    CollectorProcess m_collector;
    std::unique_ptr<nettest::ReplyServer> m_reference;
    std::unique_ptr<nettest::ReplyServer> m_pac;
    std::unique_ptr<nettest::Squid> m_squid;
};

void TestAnalyticsProxy::initTestCase()
{
    QVERIFY(m_dir.isValid());
    testsupport::useTestFolders(m_dir.path(), "AnalyticsTests", "tst_analyticsproxy");
    QVERIFY(m_collector.start(OB_SOURCE_DIR "/tests/tools/analytics-collector.py"));
    const QString folder = m_dir.path();
    QVERIFY(QDir(folder).mkpath(QStringLiteral("reference")) && QDir(folder).mkpath(QStringLiteral("pac")));
    m_reference = std::make_unique<nettest::ReplyServer>(folder + QStringLiteral("/reference"));
    QVERIFY(m_reference->start());
    m_pac = std::make_unique<nettest::ReplyServer>(folder + QStringLiteral("/pac"));
    QVERIFY(m_pac->start());
    m_squid = std::make_unique<nettest::Squid>(folder);
    QVERIFY2(m_squid->start({QStringLiteral("alice:s3cret")}), "squid did not start");
    const QString script =
        QStringLiteral("function FindProxyForURL(url, host) { return \"PROXY 127.0.0.1:%1\"; }").arg(m_squid->port());
    QVERIFY(m_pac->control(QJsonDocument(QJsonObject{{"status", 200},
                                                     {"contentType", "application/x-ns-proxy-autoconfig"},
                                                     {"body", script}})
                               .toJson(QJsonDocument::Compact)));

    // What the user stored: the script, and the proxy's user name and password.
    namespace store = halcyon::proxystore;
    store::setType(halcyon::ProxyUtils::ProxyAutoConfiguration);
    store::setPac(QStringLiteral("http://pac.test:%1/proxy.pac").arg(m_pac->port()));
    store::setUser(QStringLiteral("alice"));
    store::setPassword(QStringLiteral("s3cret"));
    halcyon::AppConfigurationManager::instance()->setSettingsAdapter(new FakeSettings(
        {{QStringLiteral("analytics/collector"), QStringLiteral("http://collector.test:%1").arg(m_collector.port())}}));
}

void TestAnalyticsProxy::cleanupTestCase()
{
    QNetworkProxyFactory::setApplicationProxyFactory(nullptr);
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    m_squid.reset();
    m_pac.reset();
    m_reference.reset();
}

void TestAnalyticsProxy::eventsGoThroughTheStoredProxy()
{
    // As the program starts: the stored settings are put in force, then analytics starts and
    // reports while the script is still to be fetched.
    auto *proxy = new halcyon::ProxyUtils(QStringLiteral("http://reference.test:%1/favicon.ico").arg(m_reference->port()));
    proxy->applyStoredSettings();
    QVERIFY(!halcyon::NetworkProxyState::instance()->settled());
    using halcyon::client::AnalyticsManager;
    AnalyticsManager::instance()->trackEvent(halcyon::obanalytics::OBAnalyticsEvent::HomeConfigButtonPressed);
    QVERIFY(halcyon::obanalytics::OBAnalyticsController::instance().isReporting());
    AnalyticsManager::instance()->trackEvent(halcyon::obanalytics::OBAnalyticsEvent::JoinMeeting);

    QTRY_VERIFY_WITH_TIMEOUT(halcyon::NetworkProxyState::instance()->settled(), 15000);
    QVERIFY(proxy->usingProxy());
    json events;
    QTRY_VERIFY_WITH_TIMEOUT((events = m_collector.deliveredEvents()).size() >= 2, 20000);
    QCOMPARE(events.size(), size_t(2));
    QCOMPARE(events[0]["ue"]["data"]["id"].get<std::string>(), std::string("home-config-button-pressed"));
    QCOMPARE(events[1]["ue"]["data"]["id"].get<std::string>(), std::string("join-meeting"));
    // Every request came through squid, none directly.
    const json requests = m_collector.requests();
    QVERIFY(!requests.empty());
    for (const auto &request : requests)
        QVERIFY2(request.value("via", std::string()).find("squid") != std::string::npos, request.dump().c_str());
    // As alice.
    const QByteArray post = "POST http://collector.test:" + QByteArray::number(m_collector.port()) + "/obt/sp";
    bool asAlice = false;
    for (const QByteArray &line : m_squid->accessLog().split('\n'))
        asAlice = asAlice || (line.contains(post) && line.contains(" alice "));
    QVERIFY2(asAlice, m_squid->accessLog().constData());
}

int main(int argc, char **argv)
{
    if (!nettest::isolateHosts({QStringLiteral("collector.test"), QStringLiteral("reference.test"),
                                QStringLiteral("pac.test")}))
        return 1;
    QGuiApplication app(argc, argv);
    TestAnalyticsProxy test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_analyticsproxy.moc"
