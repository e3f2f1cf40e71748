// Starts the real client program with a stored PAC proxy on a network where the services are
// reached only through that proxy. The client runs in the test's network namespace; the
// services and squid (asking for a password) live in a second namespace behind a veth link.
// The services' host name stands for 127.0.0.1 in both: in the second namespace it is the
// services, on the client's side only a stand-in that answers 503 and records what reaches it,
// so a request that goes around the proxy never reaches its service, and is seen. The PAC
// script is fetched from the client's side, as it must be. From the first request on, the
// update check and the internet check reach the services through squid, and nothing goes
// directly.

#include "../net/testsupport.h"

#include <app/appconfigurationmanager.h>
#include <app/appdatainterface.h>
#include <app/globals.h>
#include <app/settingsmanager.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sched.h>
#include <unistd.h>

namespace {
const QString kBin = QStringLiteral(OB_BINARY_DIR "/bin");
const QString kServices = QStringLiteral("cloud.test");
const QString kLink = QStringLiteral("obsp0");
const QString kPeerLink = QStringLiteral("obsp1");
const QString kAddress = QStringLiteral("10.81.0.1");
const QString kPeerAddress = QStringLiteral("10.81.0.2");
constexpr quint16 kSquidPort = 3128;

bool ip(const QString &arguments)
{
    return nettest::run(QStringLiteral("ip"), arguments.split(QLatin1Char(' ')));
}

bool copyFolder(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + file.mid(from.size());
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(file, target))
            return false;
    }
    return true;
}

QString networkNamespace(const QString &pid)
{
    return QFile::symLinkTarget(QStringLiteral("/proc/%1/ns/net").arg(pid));
}
} // namespace

class TestStartupProxy : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyRequestGoesThroughTheStoredProxy();

private:
    // The requests a server saw, by method and path prefix.
    static QList<QVariantMap> seen(nettest::ReplyServer &server, const QString &method, const QString &pathPrefix);

    QTemporaryDir m_dir;
    std::unique_ptr<nettest::Service> m_peer;
    std::unique_ptr<nettest::ReplyServer> m_services;
    std::unique_ptr<nettest::ReplyServer> m_standIn;
    std::unique_ptr<nettest::ReplyServer> m_pac;
    std::unique_ptr<nettest::Squid> m_squid;
    std::unique_ptr<QProcess> m_client;
};

void TestStartupProxy::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "needs the test environment's X server");
    const QString folder = m_dir.path();

    // The network: our namespace's loopback, and the services' namespace behind a veth link.
    QVERIFY(ip(QStringLiteral("link set lo up")));
    m_peer = std::make_unique<nettest::Service>(QStringLiteral("peer"), folder);
    QVERIFY(m_peer->start(QStringLiteral("unshare"), {QStringLiteral("--net"), QStringLiteral("sleep"),
                                                      QStringLiteral("600")}));
    const QString peer = QString::number(m_peer->pid());
    QTRY_VERIFY(networkNamespace(peer) != networkNamespace(QStringLiteral("self")));
    const auto inPeer = [&](const QString &arguments) {
        return nettest::run(QStringLiteral("nsenter"), QStringList{QStringLiteral("-t"), peer, QStringLiteral("-n")}
                                                           + arguments.split(QLatin1Char(' ')));
    };
    QVERIFY(ip(QStringLiteral("link add %1 type veth peer name %2").arg(kLink, kPeerLink)));
    QVERIFY(ip(QStringLiteral("link set %1 netns %2").arg(kPeerLink, peer)));
    QVERIFY(inPeer(QStringLiteral("ip link set lo up")));
    QVERIFY(inPeer(QStringLiteral("ip addr add %1/24 dev %2").arg(kPeerAddress, kPeerLink)));
    QVERIFY(inPeer(QStringLiteral("ip link set %1 up").arg(kPeerLink)));
    QVERIFY(ip(QStringLiteral("addr add %1/24 dev %2").arg(kAddress, kLink)));
    QVERIFY(ip(QStringLiteral("link set %1 up").arg(kLink)));

    // On our side the services' name leads to a stand-in that records and refuses; over there,
    // on the same port, to the services. squid sits over there.
    for (const char *name : {"standin", "services", "pac"})
        QVERIFY(QDir(folder).mkpath(QString::fromLatin1(name)));
    m_standIn = std::make_unique<nettest::ReplyServer>(folder + QStringLiteral("/standin"));
    QVERIFY(m_standIn->start());
    QVERIFY(m_standIn->control(R"({"status": 503})"));
    m_services = std::make_unique<nettest::ReplyServer>(folder + QStringLiteral("/services"));
    QVERIFY(m_services->startAt(QStringLiteral("0.0.0.0"), m_peer->pid(), m_standIn->port(), kPeerAddress));
    m_squid = std::make_unique<nettest::Squid>(folder);
    QVERIFY2(m_squid->startIn(m_peer->pid(), kPeerAddress, kSquidPort, {QStringLiteral("alice:s3cret")}),
             "squid did not start");
    m_pac = std::make_unique<nettest::ReplyServer>(folder + QStringLiteral("/pac"));
    QVERIFY(m_pac->start());
    const QString script = QStringLiteral("function FindProxyForURL(url, host) { return \"PROXY %1:%2\"; }")
                               .arg(kPeerAddress)
                               .arg(kSquidPort);
    QVERIFY(m_pac->control(QJsonDocument(QJsonObject{{"status", 200},
                                                     {"contentType", "application/x-ns-proxy-autoconfig"},
                                                     {"body", script}})
                               .toJson(QJsonDocument::Compact)));

    // The client's folders, settings file and per-user settings, written as the client keeps
    // them: the services' addresses, and the stored proxy with its user name and password.
    const QString services = QStringLiteral("http://%1:%2").arg(kServices).arg(m_standIn->port());
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder + QStringLiteral("/data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder + QStringLiteral("/config")));
    QCoreApplication::setOrganizationName(QStringLiteral("OrbanoTechnologiesLtd"));
    QCoreApplication::setApplicationName(QStringLiteral("OrbanoApp"));
    halcyon::Globals *globals = halcyon::Globals::instance();
    globals->setServerIdentity(QStringLiteral(OB_SOURCE_DIR "/certificates/ssl_cert.pem"),
                               QStringLiteral(OB_SOURCE_DIR "/certificates/quillonbox_key-nopass.pem"));
    globals->setSettingsFileName(QStringLiteral("ClientSettings.ob"));
    halcyon::AppConfigurationManager *config = halcyon::AppConfigurationManager::instance();
    config->setSettingsFile();
    QVERIFY(config->settingsAdapter()->setValue(QStringLiteral("rest/updatehost"), services));
    QVERIFY(config->settingsAdapter()->setValue(QStringLiteral("analytics/collector"), services));
    halcyon::SettingsManager *settings = halcyon::SettingsManager::instance();
    settings->setProxyType(3);
    settings->setProxyPAC(QStringLiteral("http://127.0.0.1:%1/proxy.pac").arg(m_pac->port()));
    settings->setProxyUser(QStringLiteral("alice"));
    settings->setProxyPassword(QStringLiteral("s3cret"));

    // The program's assets, with the internet check at the services.
    const QString work = folder + QStringLiteral("/work");
    QVERIFY(copyFolder(kBin + QStringLiteral("/assets"), work + QStringLiteral("/assets")));
    QFile configFile(work + QStringLiteral("/assets/config.json"));
    QVERIFY(configFile.open(QIODevice::ReadOnly));
    QJsonObject configJson = QJsonDocument::fromJson(configFile.readAll()).object();
    configFile.close();
    QJsonObject network = configJson.value(QStringLiteral("network")).toObject();
    network.insert(QStringLiteral("internetCheckUrl"), services + QStringLiteral("/favicon.ico"));
    configJson.insert(QStringLiteral("network"), network);
    QVERIFY(configFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    configFile.write(QJsonDocument(configJson).toJson());
    configFile.close();
    QVERIFY(QDir(folder).mkpath(QStringLiteral("runtime")));
    QVERIFY(QFile::setPermissions(folder + QStringLiteral("/runtime"),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
}

void TestStartupProxy::cleanupTestCase()
{
    if (m_client && m_client->state() != QProcess::NotRunning) {
        m_client->kill();
        m_client->waitForFinished(10000);
    }
    m_client.reset();
    m_squid.reset();
    m_pac.reset();
    m_services.reset();
    m_standIn.reset();
    m_peer.reset();
}

QList<QVariantMap> TestStartupProxy::seen(nettest::ReplyServer &server, const QString &method,
                                          const QString &pathPrefix)
{
    QList<QVariantMap> found;
    for (const QVariantMap &request : server.requests()) {
        if (request.value(QStringLiteral("method")).toString() == method
            && request.value(QStringLiteral("path")).toString().startsWith(pathPrefix))
            found << request;
    }
    return found;
}

void TestStartupProxy::everyRequestGoesThroughTheStoredProxy()
{
    const QString folder = m_dir.path();
    m_client = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("OB_WARNING_BOX_TO_STDERR"), QStringLiteral("1"));
    m_client->setProcessEnvironment(env);
    m_client->setWorkingDirectory(folder + QStringLiteral("/work"));
    m_client->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_client->setStandardOutputFile(folder + QStringLiteral("/client.out"));
    m_client->start(kBin + QStringLiteral("/client"), {});
    QVERIFY(m_client->waitForStarted());

    // A request reaches either the services (through squid, the only way there) or, sent
    // directly, the stand-in: once it has reached one of them, where it went is known.
    const QString update = QStringLiteral("/api/quillon/rest/pub/releases/generic/");
    const QString check = QStringLiteral("/favicon.ico");
    const auto count = [&](const QString &method, const QString &path) {
        return seen(*m_services, method, path).size() + seen(*m_standIn, method, path).size();
    };
    // The update check, and the proxy's own test request and the internet check, both to the
    // check address.
    QVERIFY(QTest::qWaitFor([&] { return count(QStringLiteral("GET"), update) >= 1; }, 90000));
    QVERIFY(QTest::qWaitFor([&] { return count(QStringLiteral("HEAD"), check) >= 2; }, 60000));
    // Nothing went around the proxy.
    const QList<QVariantMap> direct = m_standIn->requests();
    QVERIFY2(direct.isEmpty(),
             qPrintable(QStringLiteral("%1 request(s) went directly, the first %2 %3")
                            .arg(direct.size())
                            .arg(direct.value(0).value(QStringLiteral("method")).toString(),
                                 direct.value(0).value(QStringLiteral("path")).toString())));
    // Through squid, as alice, the user stored.
    for (const QVariantMap &request : m_services->requests()) {
        QVERIFY2(request.value(QStringLiteral("headers")).toMap().value(QStringLiteral("Via")).toString().contains(
                     QStringLiteral("squid")),
                 qPrintable(request.value(QStringLiteral("path")).toString()));
    }
    QVERIFY2(m_squid->accessLog().contains(" alice "), m_squid->accessLog().constData());
    QCOMPARE(m_client->state(), QProcess::Running);
}

int main(int argc, char **argv)
{
    // A network namespace of our own (the client runs in it too), then the hosts file in which
    // the services' name stands for 127.0.0.1; both before any thread starts.
    if (unshare(CLONE_NEWNET) != 0) {
        perror("unshare(CLONE_NEWNET)");
        return 1;
    }
    if (!nettest::isolateHosts({kServices}))
        return 1;
    QCoreApplication app(argc, argv);
    TestStartupProxy test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startupproxy.moc"
