// The system state's view of the network in a network namespace of the test's own: the link
// comes up with an address and a route, goes down and comes back, and the system state
// follows it (online, addresses). The internet check goes to an HTTP server on the far end of
// the link: while it fails the network has no internet, once it answers there is internet, and
// the internet goes with the link. The client starts and stops receiver discovery with it.

#include "../net/testsupport.h"

#include <app/appconfigurationmanager.h>
#include <session/client.h>
#include <net/networkstate/monitor.h>
#include <app/systemmanager.h>
#include <platform/netlinkstate.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkInterface>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <linux/if.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

using halcyon::SystemManager;

namespace {
const QString kLink = QStringLiteral("obsys0");
const QString kPeer = QStringLiteral("obsys1");
const QString kPeerAddress = QStringLiteral("10.78.0.2");

// What the client says about receiver discovery.
QStringList g_discovery;
QtMessageHandler g_previousHandler = nullptr;
void captureDiscovery(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QStringLiteral("[Discovery manager]")))
        g_discovery << message;
    g_previousHandler(type, context, message);
}

bool ip(const QString &arguments)
{
    return nettest::run(QStringLiteral("ip"), arguments.split(QLatin1Char(' ')));
}

// The operational state the kernel reports for a link ("UP", "DORMANT", "DOWN"...).
QString operState(const QString &name)
{
    QProcess show;
    show.start(QStringLiteral("ip"), {QStringLiteral("-o"), QStringLiteral("link"), QStringLiteral("show"),
                                      QStringLiteral("dev"), name});
    if (!show.waitForFinished(20000) || show.exitStatus() != QProcess::NormalExit || show.exitCode() != 0)
        return QString();
    static const QRegularExpression state(QStringLiteral(" state (\\S+)"));
    return state.match(QString::fromUtf8(show.readAllStandardOutput())).captured(1);
}

// Says a link is operational, as a supplicant does once it has authenticated on a link in
// dormant mode (ip(8) cannot set the operational state).
bool setOperational(const QString &name)
{
    const int socketFd = socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (socketFd < 0)
        return false;
    struct
    {
        nlmsghdr header;
        ifinfomsg info;
        alignas(NLMSG_ALIGNTO) char attribute[RTA_SPACE(1)];
    } request{};
    request.header.nlmsg_len = sizeof(request);
    request.header.nlmsg_type = RTM_SETLINK;
    request.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_ACK;
    request.info.ifi_family = AF_UNSPEC;
    request.info.ifi_index = QNetworkInterface::interfaceIndexFromName(name);
    auto *attribute = reinterpret_cast<rtattr *>(request.attribute);
    attribute->rta_type = IFLA_OPERSTATE;
    attribute->rta_len = RTA_LENGTH(1);
    *static_cast<unsigned char *>(RTA_DATA(attribute)) = IF_OPER_UP;
    bool done = send(socketFd, &request, sizeof(request), 0) == ssize_t(sizeof(request));
    alignas(nlmsghdr) char reply[1024];
    const ssize_t length = done ? recv(socketFd, reply, sizeof(reply), 0) : -1;
    const auto *answer = reinterpret_cast<const nlmsghdr *>(reply);
    done = length >= ssize_t(NLMSG_LENGTH(sizeof(nlmsgerr))) && answer->nlmsg_type == NLMSG_ERROR
        && static_cast<const nlmsgerr *>(NLMSG_DATA(answer))->error == 0;
    close(socketFd);
    return done;
}
} // namespace

class TestSystemNetwork : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // As the program installs it.
        SystemManager::setNetworkStateMaker([](QObject *parent) -> halcyon::NetworkStateSource * {
            halcyon::AppConfigurationManager *config = halcyon::AppConfigurationManager::instance();
            return new networkstate::Monitor(config->internetCheckUrl(), config->internetCheckInterval(),
                                             config->apCheckUrl(), parent);
        });
        m_peer = std::make_unique<nettest::Service>(QStringLiteral("peer"), m_folder.path());
        QVERIFY(m_peer->start(QStringLiteral("unshare"), {QStringLiteral("--net"), QStringLiteral("sleep"),
                                                          QStringLiteral("600")}));
        QTest::qWait(100);
        QVERIFY(ip(QStringLiteral("link add %1 type veth peer name %2").arg(kLink, kPeer)));
        QVERIFY(ip(QStringLiteral("link set %1 netns %2").arg(kPeer).arg(m_peer->pid())));
        QVERIFY(nettest::run(QStringLiteral("nsenter"), {QStringLiteral("-t"), QString::number(m_peer->pid()),
                                                         QStringLiteral("-n"), QStringLiteral("ip"), QStringLiteral("link"),
                                                         QStringLiteral("set"), kPeer, QStringLiteral("up")}));
        QVERIFY(nettest::run(QStringLiteral("nsenter"),
                             {QStringLiteral("-t"), QString::number(m_peer->pid()), QStringLiteral("-n"),
                              QStringLiteral("ip"), QStringLiteral("addr"), QStringLiteral("add"),
                              kPeerAddress + QStringLiteral("/24"), QStringLiteral("dev"), kPeer}));
        // The internet check goes to the far end of the link, which answers as told.
        m_checkServer = std::make_unique<nettest::ReplyServer>(m_folder.path());
        QVERIFY(m_checkServer->startAt(kPeerAddress, m_peer->pid()));
        QVERIFY(QDir::setCurrent(m_folder.path()));
        QVERIFY(QDir().mkpath(QStringLiteral("assets")));
        QFile config(QStringLiteral("assets/config.json"));
        QVERIFY(config.open(QIODevice::WriteOnly));
        QUrl check;
        check.setScheme(QStringLiteral("http"));
        check.setHost(kPeerAddress);
        check.setPort(m_checkServer->port());
        check.setPath(QStringLiteral("/favicon.ico"));
        const QJsonObject network{{QStringLiteral("internetCheckUrl"), check.toString()}};
        config.write(QJsonDocument(QJsonObject{{QStringLiteral("network"), network}}).toJson());
        config.close();
        halcyon::AppConfigurationManager::instance()->reload();
    }

    void cleanupTestCase()
    {
        if (g_previousHandler)
            qInstallMessageHandler(g_previousHandler);
        m_checkServer.reset();
        m_peer.reset();
    }

    void followsTheLinkAndTheInternet()
    {
        SystemManager *system = SystemManager::instance();
        QVERIFY(!system->online());
        QVERIFY(!system->internet());
        g_previousHandler = qInstallMessageHandler(captureDiscovery);
        // The client starts the monitor and follows the internet.
        halcyon::Client::instance();
        // Our end is down: offline.
        QTest::qWait(200);
        QVERIFY(!system->online());

        QSignalSpy online(system, &SystemManager::onlineChanged);
        QSignalSpy internet(system, &SystemManager::internetChanged);
        QVERIFY(ip(QStringLiteral("addr add 10.78.0.1/24 dev %1").arg(kLink)));
        // The check host answers: internet, found by the check made as the link comes up. The
        // link has its carrier before it is operational (here held so by the dormant mode; the
        // kernel also reports the operational state up to a second after the carrier): it
        // counts, and its address with it, once it is operational.
        QVERIFY(ip(QStringLiteral("link set %1 mode dormant").arg(kLink)));
        QVERIFY(ip(QStringLiteral("link set %1 up").arg(kLink)));
        // The kernel turns the link dormant in its own time after it has seen the carrier. Said
        // to be operational before that, the link keeps its state and then turns dormant, and
        // stays so; a supplicant only ever authenticates on a link that is dormant already.
        QTRY_COMPARE_WITH_TIMEOUT(operState(kLink), QStringLiteral("DORMANT"), 10000);
        {
            platform::NetlinkState reading;
            QVERIFY(reading.start());
            QVERIFY2(!reading.online(), qPrintable(reading.networks().join(QLatin1Char(' '))));
        }
        QVERIFY(setOperational(kLink));
        QCOMPARE(operState(kLink), QStringLiteral("UP"));
        QVERIFY(ip(QStringLiteral("link set %1 mode default").arg(kLink)));
        QTRY_VERIFY_WITH_TIMEOUT(system->online(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(system->ip(), QStringLiteral("10.78.0.1"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(system->internet(), 10000);
        QCOMPARE(online.count(), 1);
        QCOMPARE(internet.count(), 1);
        QVERIFY2(!g_discovery.isEmpty() && g_discovery.last().startsWith(QStringLiteral("[Discovery manager] started.")),
                 qPrintable(g_discovery.join(QLatin1Char('\n'))));

        // The link goes: the internet with it.
        QVERIFY(m_checkServer->control(R"({"status": 503})"));
        QVERIFY(ip(QStringLiteral("link set %1 down").arg(kLink)));
        QTRY_VERIFY_WITH_TIMEOUT(!system->online(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!system->internet(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(system->ip(), QString(), 10000);
        QCOMPARE(online.count(), 2);
        QCOMPARE(internet.count(), 2);
        QVERIFY(g_discovery.contains(QStringLiteral("[Discovery manager] Internet required. Stopping manager")));
        QCOMPARE(g_discovery.last(), QStringLiteral("[Discovery manager] stopped"));

        // The link comes back but the check host answers with an error: a network without internet.
        const int checksBefore = checkRequests();
        QVERIFY(ip(QStringLiteral("link set %1 up").arg(kLink)));
        QTRY_VERIFY_WITH_TIMEOUT(system->online(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(checkRequests() > checksBefore, 10000);
        QTest::qWait(300);
        QVERIFY(!system->internet());
        QCOMPARE(internet.count(), 2);

        // The check host answers again: internet with the next check (the link going down and up).
        QVERIFY(m_checkServer->control(R"({"status": 200})"));
        QVERIFY(ip(QStringLiteral("link set %1 down").arg(kLink)));
        QTRY_VERIFY_WITH_TIMEOUT(!system->online(), 10000);
        QVERIFY(ip(QStringLiteral("link set %1 up").arg(kLink)));
        QTRY_VERIFY_WITH_TIMEOUT(system->internet(), 10000);
        QVERIFY(system->online());
    }

private:
    // Requests for the check file that the check host has seen.
    int checkRequests()
    {
        int count = 0;
        for (const QVariantMap &request : m_checkServer->requests())
            count += request.value(QStringLiteral("path")).toString() == QStringLiteral("/favicon.ico");
        return count;
    }

    QTemporaryDir m_folder;
    std::unique_ptr<nettest::Service> m_peer;
    std::unique_ptr<nettest::ReplyServer> m_checkServer;
};

int main(int argc, char **argv)
{
    // A network namespace of our own, made before any thread starts.
    if (unshare(CLONE_NEWNET) != 0) {
        perror("unshare(CLONE_NEWNET)");
        return 1;
    }
    QGuiApplication app(argc, argv);
    TestSystemNetwork test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_systemnetwork.moc"
