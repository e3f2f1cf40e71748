#pragma once

#include <QByteArray>
#include <QTcpServer>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

// Servers the network tests run for themselves: started on loopback (or in a namespace of the
// test's own), stopped by the process id they were started with.
namespace nettest {

// A TCP port on 127.0.0.1 other than `other` that nothing listens on at the moment, below the
// range the kernel hands out by itself, so that no other program's socket takes it before the
// server it is meant for binds it.
quint16 freePort(quint16 other = 0);
// Waits until something accepts TCP connections on host:port.
bool waitForPort(const QString &host, quint16 port, int timeoutMs = 10000);

// Runs one program until stopped; its output goes to a log file in the test's folder.
class Service
{
public:
    Service(const QString &name, const QString &logFolder);
    ~Service();
    bool start(const QString &program, const QStringList &arguments, const QStringList &extraEnvironment = {});
    void stop();
    qint64 pid() const;
    QByteArray log() const;
    bool isRunning() const;

private:
    QString m_name;
    QString m_logPath;
    std::unique_ptr<QProcess> m_process;
};

// A throw-away certificate authority and a server certificate for 127.0.0.1 (and the host
// names given), made with openssl.
struct TestCa
{
    QString caCertificate;
    QString serverCertificate;
    QString serverKey;
    bool create(const QString &folder, const QStringList &hostNames = {});
};

// Installs the CA as trusted in the default TLS configuration of this process.
bool trustCa(const QString &caCertificatePath);

// Runs a command to its end, input given on its standard input; false when it failed. Output
// goes to the debug log.
bool run(const QString &program, const QStringList &arguments, int timeoutMs = 20000,
         const QByteArray &input = QByteArray());

// An HTTP server on 127.0.0.1, in this thread, that answers every request with a body of the
// given size, made as it is sent: a little at a time, only when what waits in the socket has gone
// out, so that what was sent tells how much the client read. The body's length is declared, or
// left to the end of the connection.
class LargeBodyServer
{
public:
    LargeBodyServer(qint64 bodyBytes, bool declareLength);
    ~LargeBodyServer();
    bool start();
    quint16 port() const;
    // Bytes of body handed to the sockets so far.
    qint64 sent() const { return m_sent; }

private:
    void answer(QTcpSocket *socket);
    void fill(QTcpSocket *socket);

    std::unique_ptr<QTcpServer> m_server;
    qint64 m_bodyBytes;
    bool m_declareLength;
    qint64 m_sent = 0;
};

} // namespace nettest

namespace nettest {

// The scriptable server of servers/replyserver.py, over HTTPS when given a certificate.
class ReplyServer
{
public:
    explicit ReplyServer(const QString &folder);
    bool start(const TestCa *ca = nullptr, const QString &signingKey = QString());
    // Runs another script of servers/ that follows the same conventions (--port-file, --cert,
    // --key-file, POST /control, GET /requests), such as the update service updateserver.py.
    bool startScript(const QString &script, const TestCa &ca, const QStringList &arguments = {});
    // Listens on host, inside the network namespace of process namespacePid, on port (a free one
    // when 0); the test reaches it at reachHost (host when empty).
    bool startAt(const QString &host, qint64 namespacePid, quint16 port = 0, const QString &reachHost = QString());
    void stop() { m_service.stop(); }
    quint16 port() const { return m_port; }
    QString baseUrl() const;
    // Sets how the following requests are answered (see the script).
    bool control(const QByteArray &json);
    // Headers of every request the server has seen, oldest first.
    QList<QVariantMap> requests();

private:
    QByteArray call(const QByteArray &method, const QString &path, const QByteArray &body);

    QString m_folder;
    Service m_service;
    quint16 m_port = 0;
    bool m_tls = false;
    QString m_host = QStringLiteral("127.0.0.1");
};

} // namespace nettest

namespace nettest {

// The bytes of a package that servers/updateserver.py sends: "0123456789abcdef" repeated, cut
// at size.
QByteArray updatePackage(qint64 size);

} // namespace nettest

namespace nettest {

// squid on 127.0.0.1 asking for Basic (and, when digest is set, Digest) proxy authentication.
class Squid
{
public:
    explicit Squid(const QString &folder);
    // users: "name:password" entries.
    bool start(const QStringList &users, bool digest = false);
    // The same on address:port inside the network namespace of process namespacePid (the test
    // reaches it at that address).
    bool startIn(qint64 namespacePid, const QString &address, quint16 port, const QStringList &users);
    // squid asking for Negotiate, taking the Kerberos tickets made for servicePrincipal
    // ("HTTP/127.0.0.1@OB.TEST"), whose key is in keytab (see KerberosRealm).
    bool startNegotiate(const QString &keytab, const QString &servicePrincipal);
    void stop() { m_service.stop(); }
    quint16 port() const { return m_port; }
    // The access log: one line per request (a tunnel's when it closes), with the method, the
    // address and the authenticated user.
    QByteArray accessLog() const;

private:
    // The authentication lines for the users' password files, written into the folder.
    QString passwordConfig(const QStringList &users, bool digest);
    bool launch(const QString &authConfig, const QString &address, qint64 namespacePid,
                const QStringList &environment = {});

    QString m_folder;
    Service m_service;
    quint16 m_port = 0;
};

} // namespace nettest

namespace nettest {

// Gives this process (and what it starts) a logged-on user's credentials of the test's own, in a
// private folder: the Kerberos configuration, ticket cache and keytab of KerberosRealm (through
// KRB5_CONFIG, KRB5CCNAME and KRB5_KTNAME; the machine's own are never read) and the NTLM
// credentials gss-ntlmssp finds (NTLM_USER_FILE, loggedOnNtlmUsers()). Call before any thread
// starts.
bool isolateLoggedOnUser();
// The file of "DOMAIN:user:password" lines the NTLM mechanism takes the logged-on user from
// (none at first).
QString loggedOnNtlmUsers();

// An MIT Kerberos realm of the test's own, OB.TEST, with its KDC on 127.0.0.1, in the folder of
// isolateLoggedOnUser (one realm a process).
class KerberosRealm
{
public:
    KerberosRealm();
    // Starts the KDC with the users ("name:password") and the services ("HTTP/127.0.0.1"),
    // whose keys go into keytab().
    bool start(const QStringList &users, const QStringList &services);
    // The user's ticket in the cache, as kinit with the password gets it.
    bool kinit(const QString &user, const QString &password);
    // An empty cache: the user has no ticket.
    bool kdestroy();
    QString keytab() const { return m_folder + QStringLiteral("/services.keytab"); }

private:
    QString m_folder;
    Service m_kdc;
};

} // namespace nettest

namespace nettest {

// Gives this process (and what it starts) a hosts file of its own in which the names below
// stand for 127.0.0.1, so that requests can name a host that Qt does not take for loopback (Qt
// never sends loopback requests through a proxy) while every address stays local. Call before
// any thread starts; false when the mount namespace cannot be made.
bool isolateHosts(const QStringList &names);

// Gives this process (and what it starts) a mount namespace of its own, whose mounts stay
// inside it. Call before any thread starts. isolateHosts makes one too.
bool privateMounts();

// Mounts an empty tmpfs of the given size over folder (which must exist), inside the private
// mount namespace.
bool mountTmpfs(const QString &folder, qint64 bytes);

} // namespace nettest

// A test main for tests that need isolateHosts.
#define NETTEST_MAIN_WITH_HOSTS(TestClass, ...)                                                                  \
    int main(int argc, char **argv)                                                                              \
    {                                                                                                            \
        if (!nettest::isolateHosts(__VA_ARGS__))                                                                 \
            return 1;                                                                                            \
        QCoreApplication app(argc, argv);                                                                        \
        TestClass test;                                                                                          \
        QTEST_SET_MAIN_SOURCE_PATH                                                                               \
        return QTest::qExec(&test, argc, argv);                                                                  \
    }

namespace nettest {

// tinyproxy on 127.0.0.1 without authentication. It marks what it forwards with a Via header.
class Tinyproxy
{
public:
    explicit Tinyproxy(const QString &folder);
    // On the given port, or on a free one.
    bool start(quint16 port = 0);
    void stop() { m_service.stop(); }
    quint16 port() const { return m_port; }

private:
    QString m_folder;
    Service m_service;
    quint16 m_port = 0;
};

// dante as a SOCKS5 server on 127.0.0.1 asking for a user name and password. Its users live in
// passwd and shadow files of the test's own, mounted over the system's: call isolateHosts first,
// so that the mounts stay inside the test's mount namespace.
class Dante
{
public:
    explicit Dante(const QString &folder);
    // users: "name:password" entries.
    bool start(const QStringList &users);
    void stop() { m_service.stop(); }
    quint16 port() const { return m_port; }
    // Connections the server passed, as its log reports them.
    int passedConnections() const;

private:
    QString m_folder;
    Service m_service;
    quint16 m_port = 0;
};

} // namespace nettest

namespace nettest {

// avahi-daemon in a network namespace of its own (only "lo"), reached over a private system bus
// that this process (and what it starts) uses from start() on. Nothing is sent on a real link.
class Avahi
{
public:
    explicit Avahi(const QString &folder);
    ~Avahi();
    // Starts the bus and the daemon and waits until the daemon answers on the bus.
    bool start();
    void stop();
    // Stops the daemon only: the bus stays, with nobody answering for DNS-SD.
    void stopDaemon();
    // Starts the daemon again on the bus of start() and waits until it answers.
    bool startDaemon();
    qint64 daemonPid() const { return m_avahi ? m_avahi->pid() : 0; }
    // Publishes an instance until unpublishAll or stop; the TXT items are shell words (printf
    // escapes allowed).
    bool publish(const QString &name, const QString &type, int port, const QString &txtWords);
    void unpublishAll() { m_published.clear(); }

private:
    QString m_folder;
    std::unique_ptr<Service> m_bus;
    std::unique_ptr<Service> m_avahi;
    std::vector<std::unique_ptr<Service>> m_published;
};

} // namespace nettest

namespace nettest {

// The local addresses that listen on TCP port, as /proc/net/tcp and tcp6 write them
// ("0100007F" is 127.0.0.1, "00000000" every IPv4 interface).
QStringList listenersOn(quint16 port);

} // namespace nettest
