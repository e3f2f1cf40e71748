// The sign-in window's web view goes through the stored proxy from its first request, with the
// stored user name and password, whatever kind of proxy is stored: a manual one, one a PAC
// script names for the sign-in page only, or the system's. The test runs in network namespaces
// of its own: the sign-in service and squid (asking for a password) live in a second namespace
// behind a veth link; on this side the service's host name leads only to a stand-in that records
// and refuses, so a request that goes around the proxy never reaches the service, and is seen.
// The proxy's check address is reached directly, on this side.

#include "../net/testsupport.h"

#include <net/proxy/proxystore.h>
#include <net/proxy/proxyutils.h>
#include <program/qmlregistrations.h>
#include <qml/uiregistration.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <QtWebEngineQuick>

#include <sched.h>

using halcyon::ProxyUtils;

namespace {
const QString kService = QStringLiteral("signin.test");
const QString kCheck = QStringLiteral("check.test");
const QString kLink = QStringLiteral("obwp0");
const QString kPeerLink = QStringLiteral("obwp1");
const QString kAddress = QStringLiteral("10.82.0.1");
const QString kPeerAddress = QStringLiteral("10.82.0.2");
constexpr quint16 kSquidPort = 3128;
const QString kTitle = QStringLiteral("Sign in to the service");

bool ip(const QString &arguments) { return nettest::run(QStringLiteral("ip"), arguments.split(QLatin1Char(' '))); }

QString networkNamespace(const QString &pid) { return QFile::symLinkTarget(QStringLiteral("/proc/%1/ns/net").arg(pid)); }
} // namespace

// What the sign-in flow gives the window: its page and whether it is shown.
class LoginWindowState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl pageUrl MEMBER pageUrl NOTIFY pageUrlChanged)
    Q_PROPERTY(bool visible MEMBER visible NOTIFY visibleChanged)
public:
    QUrl pageUrl;
    bool visible = false;
signals:
    void pageUrlChanged();
    void visibleChanged();
};

class TestSignInProxy : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pageGoesThroughTheStoredProxy_data();
    void pageGoesThroughTheStoredProxy();

private:
    QList<QVariantMap> seen(nettest::ReplyServer &server, const QString &path) const;
    QQuickItem *webView() const { return m_window ? m_window->findChild<QQuickItem *>(QStringLiteral("oauthWebView")) : nullptr; }

    QTemporaryDir m_dir;
    std::unique_ptr<nettest::Service> m_peer;
    std::unique_ptr<nettest::ReplyServer> m_service;
    std::unique_ptr<nettest::ReplyServer> m_standIn;
    std::unique_ptr<nettest::ReplyServer> m_check;
    std::unique_ptr<nettest::ReplyServer> m_checkThere;
    std::unique_ptr<nettest::ReplyServer> m_pac;
    std::unique_ptr<nettest::ReplyServer> m_pacThere;
    std::unique_ptr<nettest::Squid> m_squid;
    std::unique_ptr<ProxyUtils> m_proxy;
    LoginWindowState m_state;
    QQmlEngine *m_engine = nullptr;
    QQuickWindow *m_window = nullptr;
};

void TestSignInProxy::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "needs the test environment's X server");
    const QString folder = m_dir.path();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder + QStringLiteral("/config")));
    QCoreApplication::setOrganizationName(QStringLiteral("InterfaceTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_signinproxy"));

    // The network: our namespace's loopback, and the service's namespace behind a veth link.
    QVERIFY(ip(QStringLiteral("link set lo up")));
    m_peer = std::make_unique<nettest::Service>(QStringLiteral("peer"), folder);
    QVERIFY(m_peer->start(QStringLiteral("unshare"),
                          {QStringLiteral("--net"), QStringLiteral("sleep"), QStringLiteral("600")}));
    const QString peer = QString::number(m_peer->pid());
    QTRY_VERIFY(networkNamespace(peer) != networkNamespace(QStringLiteral("self")));
    const auto inPeer = [&](const QString &arguments) {
        return nettest::run(QStringLiteral("nsenter"),
                            QStringList{QStringLiteral("-t"), peer, QStringLiteral("-n")} + arguments.split(QLatin1Char(' ')));
    };
    QVERIFY(ip(QStringLiteral("link add %1 type veth peer name %2").arg(kLink, kPeerLink)));
    QVERIFY(ip(QStringLiteral("link set %1 netns %2").arg(kPeerLink, peer)));
    QVERIFY(inPeer(QStringLiteral("ip link set lo up")));
    QVERIFY(inPeer(QStringLiteral("ip addr add %1/24 dev %2").arg(kPeerAddress, kPeerLink)));
    QVERIFY(inPeer(QStringLiteral("ip link set %1 up").arg(kPeerLink)));
    QVERIFY(ip(QStringLiteral("addr add %1/24 dev %2").arg(kAddress, kLink)));
    QVERIFY(ip(QStringLiteral("link set %1 up").arg(kLink)));

    for (const char *name : {"standin", "service", "check", "checkthere", "pac", "pacthere"})
        QVERIFY(QDir(folder).mkpath(QString::fromLatin1(name)));
    m_standIn = std::make_unique<nettest::ReplyServer>(folder + QStringLiteral("/standin"));
    QVERIFY(m_standIn->start());
    QVERIFY(m_standIn->control(R"({"status": 503})"));
    m_service = std::make_unique<nettest::ReplyServer>(folder + QStringLiteral("/service"));
    QVERIFY(m_service->startAt(QStringLiteral("0.0.0.0"), m_peer->pid(), m_standIn->port(), kPeerAddress));
    QVERIFY(m_service->control(QJsonDocument(QJsonObject{{"status", 200},
                                                         {"contentType", "text/html"},
                                                         {"body", QStringLiteral("<html><head><title>%1</title></head>"
                                                                                 "<body>Sign in</body></html>")
                                                                      .arg(kTitle)}})
                                   .toJson(QJsonDocument::Compact)));
    // The check address answers on both sides: directly here, and through squid over there.
    m_check = std::make_unique<nettest::ReplyServer>(folder + QStringLiteral("/check"));
    QVERIFY(m_check->start());
    m_checkThere = std::make_unique<nettest::ReplyServer>(folder + QStringLiteral("/checkthere"));
    QVERIFY(m_checkThere->startAt(QStringLiteral("0.0.0.0"), m_peer->pid(), m_check->port(), kPeerAddress));
    m_squid = std::make_unique<nettest::Squid>(folder);
    QVERIFY2(m_squid->startIn(m_peer->pid(), kPeerAddress, kSquidPort, {QStringLiteral("alice:s3cret")}),
             "squid did not start");
    // The script names squid for the sign-in service only: the check address goes directly.
    m_pac = std::make_unique<nettest::ReplyServer>(folder + QStringLiteral("/pac"));
    QVERIFY(m_pac->start());
    const QString script = QStringLiteral("function FindProxyForURL(url, host) {"
                                          " if (host == \"%1\") return \"PROXY %2:%3\"; return \"DIRECT\"; }")
                               .arg(kService, kPeerAddress)
                               .arg(kSquidPort);
    // Fetched through the proxy in force before, the script comes from over there.
    m_pacThere = std::make_unique<nettest::ReplyServer>(folder + QStringLiteral("/pacthere"));
    QVERIFY(m_pacThere->startAt(QStringLiteral("0.0.0.0"), m_peer->pid(), m_pac->port(), kPeerAddress));
    for (nettest::ReplyServer *server : {m_pac.get(), m_pacThere.get()}) {
        QVERIFY(server->control(QJsonDocument(QJsonObject{{"status", 200},
                                                          {"contentType", "application/x-ns-proxy-autoconfig"},
                                                          {"body", script}})
                                    .toJson(QJsonDocument::Compact)));
    }
    // The system's settings, as the environment gives them; the check address is excepted.
    qputenv("http_proxy", QStringLiteral("http://%1:%2").arg(kPeerAddress).arg(kSquidPort).toUtf8());
    qputenv("no_proxy", kCheck.toUtf8());

    halcyon::proxystore::setType(ProxyUtils::NoProxy);
    m_proxy = std::make_unique<ProxyUtils>(QStringLiteral("http://%1:%2/favicon.ico").arg(kCheck).arg(m_check->port()));

    // The sign-in window as the program loads it.
    halcyon::registerUiQmlTypes();
    halcyon::registerQmlTypes();
    m_engine = new QQmlEngine(this);
    m_engine->addImportPath(QStringLiteral("qrc:/CustomComponents"));
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    m_engine->rootContext()->setContextProperty(QStringLiteral("oauthLoginWindow"), &m_state);
    QQmlComponent component(m_engine, QUrl(QStringLiteral("qrc:/qml/signin/OAuthLoginWindow.qml")));
    QObject *created = component.create();
    QVERIFY2(created, qPrintable(component.errorString()));
    m_window = qobject_cast<QQuickWindow *>(created);
    QVERIFY(m_window);
    connect(&m_state, &LoginWindowState::visibleChanged, m_window, [this] { m_window->setVisible(m_state.visible); });
}

void TestSignInProxy::cleanupTestCase()
{
    delete m_window;
    m_window = nullptr;
    m_squid.reset();
    m_pacThere.reset();
    m_pac.reset();
    m_checkThere.reset();
    m_check.reset();
    m_service.reset();
    m_standIn.reset();
    m_peer.reset();
}

QList<QVariantMap> TestSignInProxy::seen(nettest::ReplyServer &server, const QString &path) const
{
    QList<QVariantMap> found;
    for (const QVariantMap &request : server.requests()) {
        if (request.value(QStringLiteral("path")).toString() == path)
            found << request;
    }
    return found;
}

void TestSignInProxy::pageGoesThroughTheStoredProxy_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("manual");
    QTest::newRow("manual HTTP proxy") << int(ProxyUtils::HttpProxy) << true;
    QTest::newRow("PAC script naming the proxy for the sign-in page") << int(ProxyUtils::ProxyAutoConfiguration) << false;
    QTest::newRow("system proxy") << int(ProxyUtils::SystemProxy) << false;
    QTest::newRow("PAC script again, after the system proxy")
        << int(ProxyUtils::ProxyAutoConfiguration) << false;
    // Back to the manual proxy after the others: the window follows the proxy now stored.
    QTest::newRow("manual HTTP proxy again") << int(ProxyUtils::HttpProxy) << true;
}

void TestSignInProxy::pageGoesThroughTheStoredProxy()
{
    QFETCH(int, type);
    QFETCH(bool, manual);
    m_proxy->setProxyType(type);
    m_proxy->setProxyIp(manual ? kPeerAddress : QString());
    m_proxy->setProxyPort(manual ? QString::number(kSquidPort) : QString());
    m_proxy->setProxyUser(QStringLiteral("alice"));
    m_proxy->setProxyPassword(QStringLiteral("s3cret"));
    m_proxy->setProxyPac(type == ProxyUtils::ProxyAutoConfiguration
                             ? QStringLiteral("http://%1:%2/proxy.pac").arg(kCheck).arg(m_pac->port())
                             : QString());
    QSignalSpy reports(m_proxy.get(), &ProxyUtils::proxyConfigured);
    m_proxy->applyProxySettings(true);
    QVERIFY(reports.wait(15000));
    QCOMPARE(reports.first().first().value<ProxyUtils::ProxyResult>(), ProxyUtils::Ok);

    // The sign-in flow shows the window on the service's page.
    const QString path = QStringLiteral("/oauth/auth?row=%1").arg(QString::fromLatin1(QTest::currentDataTag()).size());
    const int standInBefore = m_standIn->requests().size();
    const QByteArray squidBefore = m_squid->accessLog();
    m_state.pageUrl = QUrl(QStringLiteral("http://%1:%2%3").arg(kService).arg(m_standIn->port()).arg(path));
    emit m_state.pageUrlChanged();
    m_state.visible = true;
    emit m_state.visibleChanged();

    // The page's request reaches the service (through squid, the only way there) or, sent
    // directly, the stand-in: once it has reached one of them, where it went is known.
    QTRY_VERIFY_WITH_TIMEOUT(seen(*m_service, path).size() + m_standIn->requests().size() > standInBefore, 30000);
    const QList<QVariantMap> direct = m_standIn->requests().mid(standInBefore);
    QVERIFY2(direct.isEmpty(), qPrintable(QStringLiteral("%1 request(s) went directly, the first %2")
                                              .arg(direct.size())
                                              .arg(direct.value(0).value(QStringLiteral("path")).toString())));
    const QList<QVariantMap> reached = seen(*m_service, path);
    QCOMPARE(reached.size(), 1);
    QVERIFY(reached.first().value(QStringLiteral("headers")).toMap().value(QStringLiteral("Via")).toString().contains(
        QStringLiteral("squid")));
    // The page is shown: no password was asked of the user.
    QTRY_VERIFY_WITH_TIMEOUT(webView(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(webView()->property("title").toString(), kTitle, 20000);
    // As alice, the user stored.
    QTRY_VERIFY_WITH_TIMEOUT(m_squid->accessLog().mid(squidBefore.size()).contains(" alice "), 10000);

    m_state.visible = false;
    emit m_state.visibleChanged();
    QTRY_VERIFY(!webView());
}

int main(int argc, char **argv)
{
    // A network namespace of our own, then the hosts file in which the service's and the
    // check's names stand for 127.0.0.1; both before any thread starts.
    if (unshare(CLONE_NEWNET) != 0) {
        perror("unshare(CLONE_NEWNET)");
        return 1;
    }
    if (!nettest::isolateHosts({kService, kCheck}))
        return 1;
    // What the web engine needs before the application exists, as the program does.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QtWebEngineQuick::initialize();
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QGuiApplication app(argc, argv);
    TestSignInProxy test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_signinproxy.moc"
