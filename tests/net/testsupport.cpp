/*
 * Runs real servers and daemons as child processes for network tests and gives them ports,
 * certificates, accounts and mounts of their own. The server classes write their configuration
 * into the caller's folder, launch the program through a Service, and report success once it
 * answers or has written its port file. LargeBodyServer is the exception: it answers inside the
 * test process, on the event loop. Much of the wiring is process-wide state that later children
 * inherit, namely environment variables, the mount namespace and the default TLS configuration. So
 * isolateLoggedOnUser has to run before a KerberosRealm is built, and privateMounts before a Dante
 * is started.
 */
#include "testsupport.h"

#include <QDebug>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <cstdlib>

#include <signal.h>

namespace nettest {

namespace {
// The first port the kernel hands out by itself (to a server that asks for any port and to every
// outgoing connection) in this network namespace.
int firstKernelPort()
{
    // The file holds two numbers with a tab between them; simplified() turns the tab into a space,
    // so "32768\t60999\n" yields 32768.
    QFile file(QStringLiteral("/proc/sys/net/ipv4/ip_local_port_range"));
    if (file.open(QIODevice::ReadOnly)) {
        bool ok = false;
        const int low = file.readAll().simplified().split(' ').value(0).toInt(&ok);
        if (ok)
            return low;
    }
    // The usual Linux default, used when the file can't be read or its first field isn't a number.
    return 32768;
}
} // namespace

// Draws up to 100 random ports and returns the first that binds on the loopback address. With a
// kernel range starting at 32768 the draw covers 10000 to 32767. The probe closes on return, so
// the port is free at that moment but not reserved. `other` is a port the caller has already given
// away; 0 excludes nothing. The result is 0 when not even a port of the kernel's choice can be
// bound.
quint16 freePort(quint16 other)
{
    // The servers are given the port some time before they bind it (after making keys, loading
    // modules, or across a restart). A port the kernel hands out by itself could meanwhile go to
    // any other program's server or outgoing connection; below that range only a server naming
    // the very port can come in between.
    constexpr int kFirst = 10000;
    const int end = firstKernelPort();
    // Fewer than 1000 ports below the range count as no room. A range starting at 1024 makes the
    // difference negative, and bounded() needs a positive limit.
    for (int attempt = 0; end - kFirst >= 1000 && attempt < 100; ++attempt) {
        const auto port = quint16(kFirst + QRandomGenerator::global()->bounded(end - kFirst));
        QTcpServer probe;
        if (port != other && probe.listen(QHostAddress::LocalHost, port))
            return port;
    }
    // No room below that range: the kernel's choice.
    for (;;) {
        // Each pass closes its server, so a pick equal to `other` is given back before the kernel
        // is asked again.
        QTcpServer server;
        if (!server.listen(QHostAddress::LocalHost, 0))
            return 0;
        if (server.serverPort() != other)
            return server.serverPort();
    }
}

// Polls until a TCP connection succeeds. One try takes up to 200 ms plus a 50 ms pause, and the
// deadline is checked between tries, so the call can overrun timeoutMs by about 250 ms. The
// successful connection is dropped at once, and the server sees it as a client that came and went.
bool waitForPort(const QString &host, quint16 port, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        QTcpSocket socket;
        socket.connectToHost(host, port);
        if (socket.waitForConnected(200))
            return true;
        QThread::msleep(50);
    }
    return false;
}

Service::Service(const QString &name, const QString &logFolder)
    : m_name(name)
    , m_logPath(logFolder + QLatin1Char('/') + name + QStringLiteral(".log"))
{
}

// Destroying a Service ends its process; Avahi relies on this when it clears or resets the
// services it holds.
Service::~Service() { stop(); }

// Returns once the program has been launched, not once it is ready to serve; callers follow up
// with waitForPort, a port file or a probe of their own.
bool Service::start(const QString &program, const QStringList &arguments, const QStringList &extraEnvironment)
{
    // Replacing the pointer destroys an earlier QProcess, and its destructor kills a process that
    // is still running. Call stop() first where the old one should end in an orderly way.
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    // Append keeps the output of earlier runs, so log() covers restarts too. With merged channels
    // the error output lands in the same file.
    m_process->setStandardOutputFile(m_logPath, QIODevice::Append);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &entry : extraEnvironment) {
        // Splits at the first '=' so that the value may contain more of them: "A=b=c" sets A to
        // "b=c". An entry replaces an inherited variable of the same name.
        const int equals = entry.indexOf(QLatin1Char('='));
        environment.insert(entry.left(equals), entry.mid(equals + 1));
    }
    m_process->setProcessEnvironment(environment);
    m_process->start(program, arguments);
    if (!m_process->waitForStarted(5000)) {
        qWarning() << m_name << "did not start:" << m_process->errorString();
        return false;
    }
    return true;
}

// Asks with SIGTERM, waits 3 s, then kills. Does nothing when no process was started or it has
// already ended, so it can be called repeatedly.
void Service::stop()
{
    if (!m_process || m_process->state() == QProcess::NotRunning)
        return;
    // A process suspended with SIGSTOP doesn't act on SIGTERM until it is continued; without
    // SIGCONT it would sit out the 3 s and be killed.
    const qint64 id = m_process->processId();
    ::kill(static_cast<pid_t>(id), SIGCONT);
    m_process->terminate();
    if (!m_process->waitForFinished(3000)) {
        m_process->kill();
        m_process->waitForFinished(3000);
    }
}

// 0 before the first start and after the process has ended, so check it before passing it to
// kill() or nsenter.
qint64 Service::pid() const { return m_process ? m_process->processId() : 0; }

bool Service::isRunning() const { return m_process && m_process->state() == QProcess::Running; }

// An empty result can also mean that the log file doesn't exist yet or can't be read.
QByteArray Service::log() const
{
    QFile file(m_logPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs a helper program to its end and succeeds only on a normal exit with code 0. The output,
// errors included, is dropped on success and goes into the warning when the program fails.
bool run(const QString &program, const QStringList &arguments, int timeoutMs, const QByteArray &input)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // QProcess buffers the input until the program has started. Closing the channel then gives the
    // program an end of file, which is what makes one that reads commands from its input, such as
    // kadmin.local, finish.
    process.write(input);
    process.closeWriteChannel();
    // Also false when the program couldn't be started, so a missing tool is reported as "did not
    // finish".
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        qWarning() << program << arguments << "did not finish";
        return false;
    }
    const QByteArray output = process.readAll();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning() << program << arguments << "failed:" << output;
        return false;
    }
    return true;
}

// Makes a throwaway CA and a server certificate signed by it, all in `folder`. The member paths
// are set before anything is created, so they mean something only after a true result.
bool TestCa::create(const QString &folder, const QStringList &hostNames)
{
    caCertificate = folder + QStringLiteral("/ca.pem");
    const QString caKey = folder + QStringLiteral("/ca.key");
    serverCertificate = folder + QStringLiteral("/server.pem");
    serverKey = folder + QStringLiteral("/server.key");
    const QString request = folder + QStringLiteral("/server.csr");
    const QString extensions = folder + QStringLiteral("/server.ext");
    QFile ext(extensions);
    if (!ext.open(QIODevice::WriteOnly))
        return false;
    QByteArray names = "IP:127.0.0.1";
    for (const QString &name : hostNames)
        names += ",DNS:" + name.toLatin1();
    ext.write("subjectAltName=" + names + "\nbasicConstraints=CA:FALSE\n");
    // Closing flushes the text to disk before openssl, a separate process, reads it.
    ext.close();
    // The order matters: the last command signs the request of the second with the CA key and
    // certificate of the first. -nodes leaves the keys unencrypted, as nobody is there to type a
    // passphrase. The certificates last 2 days, so make them per run rather than keep them.
    return run(QStringLiteral("openssl"),
               {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                QStringLiteral("-nodes"), QStringLiteral("-keyout"), caKey, QStringLiteral("-out"), caCertificate,
                QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=Test CA")})
        && run(QStringLiteral("openssl"),
               {QStringLiteral("req"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"), QStringLiteral("-nodes"),
                QStringLiteral("-keyout"), serverKey, QStringLiteral("-out"), request, QStringLiteral("-subj"),
                QStringLiteral("/CN=127.0.0.1")})
        && run(QStringLiteral("openssl"),
               {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), request, QStringLiteral("-CA"),
                caCertificate, QStringLiteral("-CAkey"), caKey, QStringLiteral("-CAcreateserial"),
                QStringLiteral("-out"), serverCertificate, QStringLiteral("-days"), QStringLiteral("2"),
                QStringLiteral("-extfile"), extensions});
}

// Adds the CA to the default configuration of the whole process. Sockets that already exist keep
// their old one, so call it before the client under test opens connections.
bool trustCa(const QString &caCertificatePath)
{
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(caCertificatePath);
    // fromPath gives an empty list for a missing file as well as for one without a certificate in
    // it.
    if (certificates.isEmpty())
        return false;
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificates(certificates);
    QSslConfiguration::setDefaultConfiguration(configuration);
    return true;
}

} // namespace nettest

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>

namespace nettest {

namespace {
// The port a server script wrote to its port file, 0 when none came within 30 s (a loaded
// machine can take several seconds to start Python).
quint16 readPortFile(const QString &portFile)
{
    // Watches for the file to appear. The callers delete it before they launch the script,
    // otherwise the port of an earlier run would be picked up at once.
    QDeadlineTimer deadline(30000);
    while (!QFile::exists(portFile) && !deadline.hasExpired())
        QThread::msleep(20);
    QFile file(portFile);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // Text that isn't a number turns into 0, which the callers treat as a failed start.
    return static_cast<quint16>(file.readAll().trimmed().toUInt());
}
} // namespace

ReplyServer::ReplyServer(const QString &folder)
    : m_folder(folder)
    , m_service(QStringLiteral("replyserver"), folder)
{
}

// Runs the script inside the network namespace of the process namespacePid. nsenter switches only
// the network here, so the script and this process still share the file system and the port file
// can be read from outside.
bool ReplyServer::startAt(const QString &host, qint64 namespacePid, quint16 port, const QString &reachHost)
{
    // `host` is what the script is told; reachHost is the address this process uses in baseUrl()
    // when the two differ.
    m_host = reachHost.isEmpty() ? host : reachHost;
    const QString portFile = m_folder + QStringLiteral("/replyserver.port");
    QFile::remove(portFile);
    const QStringList arguments{QStringLiteral("-t"), QString::number(namespacePid), QStringLiteral("-n"),
                                QStringLiteral("python3"),
                                QStringLiteral(OB_SOURCE_DIR "/tests/net/servers/replyserver.py"),
                                QStringLiteral("--port-file"), portFile, QStringLiteral("--host"), host,
                                QStringLiteral("--port"), QString::number(port)};
    if (!m_service.start(QStringLiteral("nsenter"), arguments))
        return false;
    m_port = readPortFile(portFile);
    return m_port != 0;
}

// A null `ca` means plain HTTP; otherwise the script gets the server certificate and key, and
// baseUrl() switches to https.
bool ReplyServer::start(const TestCa *ca, const QString &signingKey)
{
    const QString portFile = m_folder + QStringLiteral("/replyserver.port");
    QFile::remove(portFile);
    QStringList arguments{QStringLiteral(OB_SOURCE_DIR "/tests/net/servers/replyserver.py"),
                          QStringLiteral("--port-file"), portFile, QStringLiteral("--key"), signingKey};
    m_tls = ca != nullptr;
    if (ca)
        arguments << QStringLiteral("--cert") << ca->serverCertificate << QStringLiteral("--key-file") << ca->serverKey;
    if (!m_service.start(QStringLiteral("python3"), arguments))
        return false;
    m_port = readPortFile(portFile);
    return m_port != 0;
}

// Starts another script of the servers folder in place of replyserver.py, over TLS. It shares
// m_service and m_port with the other start methods, so one ReplyServer runs one script at a time,
// and its output goes to replyserver.log whatever the script is called.
bool ReplyServer::startScript(const QString &script, const TestCa &ca, const QStringList &extraArguments)
{
    const QString portFile = m_folder + QStringLiteral("/") + script + QStringLiteral(".port");
    QFile::remove(portFile);
    QStringList arguments{QStringLiteral(OB_SOURCE_DIR "/tests/net/servers/") + script, QStringLiteral("--port-file"),
                          portFile, QStringLiteral("--cert"), ca.serverCertificate, QStringLiteral("--key-file"),
                          ca.serverKey};
    arguments += extraArguments;
    m_tls = true;
    if (!m_service.start(QStringLiteral("python3"), arguments))
        return false;
    m_port = readPortFile(portFile);
    return m_port != 0;
}

// Makes predictable filler of exactly `size` bytes; the same size always gives the same content.
// The size has to fit an int.
QByteArray updatePackage(qint64 size)
{
    const QByteArray unit("0123456789abcdef");
    // The extra repeat covers the remainder of the division: for size 20, 20 / 16 + 1 = 2 repeats
    // give 32 bytes, which are then cut to 20.
    QByteArray data = unit.repeated(int(size / unit.size()) + 1);
    data.truncate(int(size));
    return data;
}

QString ReplyServer::baseUrl() const
{
    return QStringLiteral("%1://%2:%3")
        .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"), m_host)
        .arg(m_port);
}

// Sends one request and blocks for up to 5 s. The local event loop keeps delivering the thread's
// other events meanwhile, so the caller's slots and timers can run during the call. Errors and
// timeouts give a null QByteArray.
QByteArray ReplyServer::call(const QByteArray &method, const QString &path, const QByteArray &body)
{
    QNetworkAccessManager manager;
    // Tests may set an application-wide proxy; talking to the test server must not go through it.
    manager.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    QNetworkRequest request(QUrl(baseUrl() + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply *reply = manager.sendCustomRequest(request, method, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    const QByteArray answer = reply->isFinished() && reply->error() == QNetworkReply::NoError ? reply->readAll()
                                                                                               : QByteArray();
    // After a timeout the request is still under way and is cancelled before the reply is deleted.
    if (!reply->isFinished())
        reply->abort();
    delete reply;
    return answer;
}

// Tells failure by the null array that call() returns; the content of the answer isn't looked at.
bool ReplyServer::control(const QByteArray &json) { return !call("POST", QStringLiteral("/control"), json).isNull(); }

// Keeps the order of the server's JSON array. A failed call or invalid JSON also ends up as an
// empty list, so an empty result alone doesn't prove that no request arrived.
QList<QVariantMap> ReplyServer::requests()
{
    QList<QVariantMap> result;
    const QJsonArray all = QJsonDocument::fromJson(call("GET", QStringLiteral("/requests"), QByteArray())).array();
    for (const QJsonValue &entry : all)
        result.append(entry.toObject().toVariantMap());
    return result;
}

} // namespace nettest

namespace nettest {

Squid::Squid(const QString &folder)
    : m_folder(folder + QStringLiteral("/squid"))
    , m_service(QStringLiteral("squid"), folder)
{
}

// `users` are "name:password" entries; `digest` selects Digest instead of Basic authentication.
bool Squid::start(const QStringList &users, bool digest)
{
    m_port = freePort();
    return launch(passwordConfig(users, digest), QStringLiteral("127.0.0.1"), 0);
}

// Runs squid in another network namespace. The port is the caller's choice, since freePort() would
// probe this process's namespace. The wait in launch() connects from here, so `address` has to be
// reachable from this side.
bool Squid::startIn(qint64 namespacePid, const QString &address, quint16 port, const QStringList &users)
{
    m_port = port;
    return launch(passwordConfig(users, false), address, namespacePid);
}

bool Squid::startNegotiate(const QString &keytab, const QString &servicePrincipal)
{
    m_port = freePort();
    // The helper runs as squid's user, who must read the keytab.
    QFile::setPermissions(keytab, QFileDevice::Permissions(0x6444));
    // The helper inherits squid's environment, so KRB5_KTNAME reaches it that way and replaces the
    // value this process has.
    return launch(QStringLiteral("auth_param negotiate program /usr/lib/squid/negotiate_kerberos_auth -s %1\n"
                                 "auth_param negotiate keep_alive on\n")
                      .arg(servicePrincipal),
                  QStringLiteral("127.0.0.1"), 0, {QStringLiteral("KRB5_KTNAME=FILE:") + keytab});
}

// Writes the password files for both schemes and returns the auth_param lines for the chosen one.
// An empty string means the files couldn't be opened, and launch() turns that into a failed start.
QString Squid::passwordConfig(const QStringList &users, bool digest)
{
    QDir().mkpath(m_folder);
    QFile basic(m_folder + QStringLiteral("/basic.passwd"));
    QFile plain(m_folder + QStringLiteral("/digest.passwd"));
    if (!basic.open(QIODevice::WriteOnly) || !plain.open(QIODevice::WriteOnly))
        return QString();
    for (const QString &user : users) {
        const QString name = user.section(QLatin1Char(':'), 0, 0);
        // Takes everything after the first colon, so "user:a:b" gives the name "user" and the
        // password "a:b".
        const QString password = user.section(QLatin1Char(':'), 1);
        QProcess hash;
        hash.start(QStringLiteral("openssl"), {QStringLiteral("passwd"), QStringLiteral("-apr1"), password});
        hash.waitForFinished();
        // The Basic helper compares against a hash, while the file for the Digest helper keeps the
        // entry as given, with the password in the clear.
        basic.write(name.toUtf8() + ':' + hash.readAllStandardOutput().trimmed() + '\n');
        plain.write(user.toUtf8() + '\n');
    }
    basic.close();
    plain.close();
    // The hex digits stand for owner, user, group and others, so 0x4444 is mode 0444. The helpers
    // run as squid's user and couldn't read the files otherwise.
    QFile::setPermissions(basic.fileName(), QFileDevice::Permissions(0x4444));
    QFile::setPermissions(plain.fileName(), QFileDevice::Permissions(0x4444));

    if (digest) {
        return QStringLiteral("auth_param digest program /usr/lib/squid/digest_file_auth %1\n"
                              "auth_param digest realm testrealm\n")
            .arg(plain.fileName());
    }
    return QStringLiteral("auth_param basic program /usr/lib/squid/basic_ncsa_auth %1\n"
                          "auth_param basic realm testrealm\n")
        .arg(basic.fileName());
}

// Writes squid.conf, starts squid and waits up to 20 s for the port. m_port must be set beforehand
// because it goes into the configuration. A namespacePid of 0 means the namespace of this process.
bool Squid::launch(const QString &authConfig, const QString &address, qint64 namespacePid,
                   const QStringList &environment)
{
    if (authConfig.isEmpty())
        return false;
    // Needed for startNegotiate(), which comes here without passwordConfig() having made the
    // folder.
    QDir().mkpath(m_folder);
    // squid drops to its own user: the folders must be open to it.
    QFile::setPermissions(QFileInfo(m_folder).path(), QFileDevice::Permissions(0x7755));
    // Others need write access as well, since squid creates its logs in here under its own user.
    QFile::setPermissions(m_folder, QFileDevice::Permissions(0x7777));
    // The auth_param lines come first so that the scheme is defined when the proxy_auth acl refers
    // to it. The arguments are filled into the literal before it is joined on, so a percent sign
    // in authConfig stays untouched. http_access rules apply in order, first match wins. By
    // default squid waits 30 s for clients on shutdown, longer than the 3 s of Service::stop(),
    // hence shutdown_lifetime 0.
    const QString config = authConfig
        + QStringLiteral("acl authenticated proxy_auth REQUIRED\n"
                         "http_access allow authenticated\n"
                         "http_access deny all\n"
                         "http_port %3:%1\n"
                         "cache deny all\n"
                         "pid_filename %2/squid.pid\n"
                         "cache_log %2/cache.log\n"
                         "access_log %2/access.log\n"
                         "coredump_dir %2\n"
                         "shutdown_lifetime 0 seconds\n"
                         "dns_nameservers 127.0.0.1\n")
              .arg(m_port)
              .arg(m_folder, address);
    QFile file(m_folder + QStringLiteral("/squid.conf"));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(config.toUtf8());
    file.close();
    // -N keeps squid in the foreground. Had it gone into the background, the Service would hold
    // the id of a process that has ended and couldn't stop the real one.
    const QStringList squid{QStringLiteral("/usr/sbin/squid"), QStringLiteral("-N"), QStringLiteral("-f"),
                            file.fileName()};
    // nsenter replaces itself with squid, so the Service's process id is squid's own in both
    // cases.
    const bool started = namespacePid == 0
        ? m_service.start(squid.first(), squid.mid(1), environment)
        : m_service.start(QStringLiteral("nsenter"),
                          QStringList{QStringLiteral("-t"), QString::number(namespacePid), QStringLiteral("-n")}
                              + squid,
                          environment);
    if (!started)
        return false;
    return waitForPort(address, m_port, 20000);
}

QByteArray Squid::accessLog() const
{
    QFile log(m_folder + QStringLiteral("/access.log"));
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}

} // namespace nettest

namespace nettest {

namespace {
// Serves as the default realm in krb5.conf and as the name of the KDC database, so principals
// without a realm belong to it.
constexpr char kRealm[] = "OB.TEST";

// Derives the folder from the environment, so it is right only after isolateLoggedOnUser has
// pointed KRB5_CONFIG there.
QString realmFolder() { return QFileInfo(qEnvironmentVariable("KRB5_CONFIG")).path(); }

} // namespace

// Redirects the Kerberos and NTLM settings of this process and its later children to a temporary
// folder, away from the tickets and configuration of whoever runs the tests. It sets paths but
// creates none of the files. Call it before the Kerberos library is used and before other threads
// run, since setenv isn't thread-safe.
bool isolateLoggedOnUser()
{
    // Static, so the folder lasts until the program exits and repeated calls share it.
    static QTemporaryDir folder;
    if (!folder.isValid())
        return false;
    // squid's helper, under squid's own user, reads the keytab there.
    QFile::setPermissions(folder.path(), QFileDevice::Permissions(0x7755));
    const QByteArray path = QFile::encodeName(folder.path());
    // No replay cache, and no client keytab of the machine standing in for a missing ticket.
    return setenv("KRB5_CONFIG", path + "/krb5.conf", 1) == 0
        && setenv("KRB5_KDC_PROFILE", path + "/kdc.conf", 1) == 0
        && setenv("KRB5CCNAME", "FILE:" + path + "/ccache", 1) == 0
        && setenv("KRB5_KTNAME", "FILE:" + path + "/services.keytab", 1) == 0
        && setenv("KRB5_CLIENT_KTNAME", "FILE:" + path + "/no-client.keytab", 1) == 0
        && setenv("KRB5RCACHETYPE", "none", 1) == 0 && setenv("NTLM_USER_FILE", path + "/ntlm-users", 1) == 0;
}

// The path of the file, not its content; whoever needs NTLM users has to write it.
QString loggedOnNtlmUsers() { return qEnvironmentVariable("NTLM_USER_FILE"); }

KerberosRealm::KerberosRealm()
    : m_folder(realmFolder())
    , m_kdc(QStringLiteral("krb5kdc"), realmFolder())
{
}

// Builds a realm from nothing: configuration, database, principals, then the KDC. `users` are
// "name:password" entries; `services` are principal names, which get random keys that are exported
// to the keytab.
bool KerberosRealm::start(const QStringList &users, const QStringList &services)
{
    // Only in the folder of isolateLoggedOnUser.
    if (!qEnvironmentVariableIsSet("KRB5_KDC_PROFILE"))
        return false;
    const quint16 port = freePort();
    QFile client(m_folder + QStringLiteral("/krb5.conf"));
    QFile kdc(m_folder + QStringLiteral("/kdc.conf"));
    if (!client.open(QIODevice::WriteOnly) || !kdc.open(QIODevice::WriteOnly))
        return false;
    // Names are taken as written (no DNS), over TCP only.
    client.write(QStringLiteral("[libdefaults]\n default_realm = %1\n dns_lookup_kdc = false\n"
                                " dns_lookup_realm = false\n dns_canonicalize_hostname = false\n rdns = false\n"
                                " udp_preference_limit = 1\n[realms]\n %1 = {\n  kdc = 127.0.0.1:%2\n }\n")
                     .arg(QLatin1String(kRealm))
                     .arg(port)
                     .toUtf8());
    kdc.write(QStringLiteral("[kdcdefaults]\n kdc_listen = 127.0.0.1:%2\n kdc_tcp_listen = 127.0.0.1:%2\n"
                             "[realms]\n %1 = {\n  database_name = %3/principal\n  key_stash_file = %3/stash\n"
                             "  acl_file = %3/kadm5.acl\n }\n[logging]\n kdc = FILE:%3/kdc.log\n")
                  .arg(QLatin1String(kRealm))
                  .arg(port)
                  .arg(m_folder)
                  .toUtf8());
    // Both files have to be on disk before the tools below read them; they find them through the
    // KRB5_* variables inherited from this process.
    client.close();
    kdc.close();

    QByteArray commands;
    // "user:pw" becomes the line "addprinc -pw pw user".
    for (const QString &user : users) {
        commands += "addprinc -pw " + user.section(QLatin1Char(':'), 1).toUtf8() + ' '
            + user.section(QLatin1Char(':'), 0, 0).toUtf8() + '\n';
    }
    for (const QString &service : services)
        commands += "addprinc -randkey " + service.toUtf8() + "\nktadd -k " + QFile::encodeName(keytab()) + ' '
            + service.toUtf8() + '\n';
    // The database must exist before kadmin.local can add principals to it. -s stores the master
    // key in the stash file, so that krb5kdc starts without asking for the password.
    if (!run(QStringLiteral("kdb5_util"), {QStringLiteral("create"), QStringLiteral("-s"), QStringLiteral("-r"),
                                           QLatin1String(kRealm), QStringLiteral("-P"), QStringLiteral("master"),
                                           QStringLiteral("-W")})
        || !run(QStringLiteral("kadmin.local"), {}, 20000, commands)) {
        return false;
    }
    // -n keeps the KDC in the foreground, where the Service can stop it.
    return m_kdc.start(QStringLiteral("krb5kdc"), {QStringLiteral("-n")})
        && waitForPort(QStringLiteral("127.0.0.1"), port);
}

// The password goes in over standard input, and the ticket lands in the cache file that
// isolateLoggedOnUser named in KRB5CCNAME.
bool KerberosRealm::kinit(const QString &user, const QString &password)
{
    return run(QStringLiteral("kinit"), {user}, 20000, password.toUtf8() + '\n');
}

bool KerberosRealm::kdestroy()
{
    // kdestroy fails on a cache that is already gone; the file is what matters.
    run(QStringLiteral("kdestroy"), {});
    return !QFile::exists(m_folder + QStringLiteral("/ccache"));
}

} // namespace nettest

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nettest {

// Gives the calling thread, and what it starts afterwards, its own mount table; it takes the
// rights of an administrator. The mounts made in it vanish with the last process that uses it.
bool privateMounts()
{
    if (unshare(CLONE_NEWNS) != 0) {
        perror("unshare(CLONE_NEWNS)");
        return false;
    }
    // A new namespace keeps the propagation of the old one. Where / is shared, as systemd sets it
    // up, mounts made here would still show up on the whole machine without this step.
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        perror("mount --make-rprivate /");
        return false;
    }
    return true;
}

// Puts a file system of limited size over `folder`, so that writing past `bytes` fails as on a
// full disk. It lands in the current mount namespace; call privateMounts first to keep it from the
// rest of the machine.
bool mountTmpfs(const QString &folder, qint64 bytes)
{
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0700";
    if (mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) != 0) {
        perror("mount -t tmpfs");
        return false;
    }
    return true;
}

// Replaces /etc/hosts for this process and its later children, so that each name leads to
// 127.0.0.1. The machine's own entries aren't carried over.
bool isolateHosts(const QStringList &names)
{
    if (!privateMounts())
        return false;
    char path[] = "/tmp/ob-hosts-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0)
        return false;
    QByteArray content = "127.0.0.1 localhost\n::1 localhost ip6-localhost ip6-loopback\n";
    for (const QString &name : names)
        content += "127.0.0.1 " + name.toLatin1() + '\n';
    const bool written = write(fd, content.constData(), content.size()) == content.size();
    // mkstemp creates the file with mode 0600, but servers that run under another user have to
    // read it too.
    fchmod(fd, 0644);
    close(fd);
    const bool mounted = written && mount(path, "/etc/hosts", nullptr, MS_BIND, nullptr) == 0;
    if (!mounted)
        perror("mount --bind hosts");
    // The bind mount keeps the file's content; the name can go at once.
    unlink(path);
    return mounted;
}

} // namespace nettest

namespace nettest {

Tinyproxy::Tinyproxy(const QString &folder)
    : m_folder(folder + QStringLiteral("/tinyproxy"))
    , m_service(QStringLiteral("tinyproxy"), folder)
{
}

// Port 0 picks a free one; a given port lets a test put the proxy at an address it already knows.
// Waits up to 10 s for it to accept connections.
bool Tinyproxy::start(quint16 port)
{
    QDir().mkpath(m_folder);
    m_port = port != 0 ? port : freePort();
    QFile file(m_folder + QStringLiteral("/tinyproxy.conf"));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QStringLiteral("Port %1\n"
                              "Listen 127.0.0.1\n"
                              "Timeout 30\n"
                              "MaxClients 20\n"
                              "Allow 127.0.0.1\n"
                              "ViaProxyName \"tinyproxy\"\n"
                              "LogLevel Info\n"
                              "PidFile \"%2/tinyproxy.pid\"\n")
                   .arg(m_port)
                   .arg(m_folder)
                   .toUtf8());
    file.close();
    // -d keeps tinyproxy in the foreground, under the Service's control.
    if (!m_service.start(QStringLiteral("/usr/bin/tinyproxy"), {QStringLiteral("-d"), QStringLiteral("-c"), file.fileName()}))
        return false;
    return waitForPort(QStringLiteral("127.0.0.1"), m_port, 10000);
}

Dante::Dante(const QString &folder)
    : m_folder(folder + QStringLiteral("/dante"))
    , m_service(QStringLiteral("danted"), folder)
{
}

// Starts a SOCKS server with password login. danted checks logins against the system's accounts,
// so copies of /etc/passwd and /etc/shadow with the test users added are mounted over the real
// ones. The mounts land in this process's mount namespace: run privateMounts first, and expect
// later children to see the added accounts too.
bool Dante::start(const QStringList &users)
{
    QDir().mkpath(m_folder);
    QFile systemPasswd(QStringLiteral("/etc/passwd"));
    QFile systemShadow(QStringLiteral("/etc/shadow"));
    if (!systemPasswd.open(QIODevice::ReadOnly))
        return false;
    QByteArray passwd = systemPasswd.readAll();
    // An unreadable shadow file isn't an error; the copy then holds just the test users.
    QByteArray shadow = systemShadow.open(QIODevice::ReadOnly) ? systemShadow.readAll() : QByteArray();
    int uid = 61000;
    for (const QString &user : users) {
        const QString name = user.section(QLatin1Char(':'), 0, 0);
        const QString password = user.section(QLatin1Char(':'), 1);
        QProcess hash;
        hash.start(QStringLiteral("openssl"), {QStringLiteral("passwd"), QStringLiteral("-6"), password});
        hash.waitForFinished();
        // The first user gets the line "user:x:61000:61000::/nonexistent:/usr/sbin/nologin", the
        // second 61001. The x says that the hash is in the shadow file.
        passwd += name.toUtf8() + ":x:" + QByteArray::number(uid) + ':' + QByteArray::number(uid)
            + "::/nonexistent:/usr/sbin/nologin\n";
        shadow += name.toUtf8() + ':' + hash.readAllStandardOutput().trimmed() + ":19000:0:99999:7:::\n";
        ++uid;
    }
    const QString passwdPath = m_folder + QStringLiteral("/passwd");
    const QString shadowPath = m_folder + QStringLiteral("/shadow");
    // Each file is closed at the end of its pass, so its content is on disk before it is mounted.
    for (const auto &[path, content] : {std::make_pair(passwdPath, passwd), std::make_pair(shadowPath, shadow)}) {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size())
            return false;
    }
    // The same modes as the system's files usually have: passwd readable by all (0644), shadow by
    // its owner alone (0600).
    QFile::setPermissions(passwdPath, QFileDevice::Permissions(0x6444));
    QFile::setPermissions(shadowPath, QFileDevice::Permissions(0x6000));
    if (!run(QStringLiteral("mount"), {QStringLiteral("--bind"), passwdPath, QStringLiteral("/etc/passwd")})
        || !run(QStringLiteral("mount"), {QStringLiteral("--bind"), shadowPath, QStringLiteral("/etc/shadow")}))
        return false;

    m_port = freePort();
    QFile file(m_folder + QStringLiteral("/danted.conf"));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // "client pass" admits the TCP connection and "socks pass" the request made over it; both are
    // needed. With the external address on loopback, outgoing connections reach local servers
    // only. The log line in the socks rule is what passedConnections() counts.
    file.write(QStringLiteral("logoutput: %1/danted.log\n"
                              "internal: 127.0.0.1 port = %2\n"
                              "external: 127.0.0.1\n"
                              "socksmethod: username\n"
                              "user.privileged: root\n"
                              "user.unprivileged: nobody\n"
                              "client pass {\n from: 127.0.0.0/8 to: 0.0.0.0/0\n}\n"
                              "socks pass {\n from: 127.0.0.0/8 to: 0.0.0.0/0\n socksmethod: username\n"
                              " log: connect disconnect error\n}\n")
                   .arg(m_folder)
                   .arg(m_port)
                   .toUtf8());
    file.close();
    if (!m_service.start(QStringLiteral("/usr/sbin/danted"),
                         {QStringLiteral("-f"), file.fileName(), QStringLiteral("-N"), QStringLiteral("1")}))
        return false;
    return waitForPort(QStringLiteral("127.0.0.1"), m_port, 10000);
}

int Dante::passedConnections() const
{
    QFile log(m_folder + QStringLiteral("/danted.log"));
    if (!log.open(QIODevice::ReadOnly))
        return 0;
    // danted writes "[" when a connection opens and "]" when it closes, so including the bracket
    // counts a connection once.
    return log.readAll().count("pass(1): tcp/connect [");
}

} // namespace nettest

namespace nettest {

Avahi::Avahi(const QString &folder) : m_folder(folder) {}

Avahi::~Avahi() { stop(); }

// Starts a private D-Bus daemon with an open policy, makes it the system bus of this process, then
// starts Avahi on it.
bool Avahi::start()
{
    const QString socket = m_folder + QStringLiteral("/system_bus_socket");
    QFile busConfig(m_folder + QStringLiteral("/bus.conf"));
    if (!busConfig.open(QIODevice::WriteOnly))
        return false;
    busConfig.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                                   "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                                   "<busconfig><type>system</type><listen>unix:path=%1</listen>"
                                   "<auth>EXTERNAL</auth><policy context=\"default\"><allow user=\"*\"/>"
                                   "<allow own=\"*\"/><allow send_destination=\"*\"/><allow receive_sender=\"*\"/>"
                                   "</policy></busconfig>\n")
                        .arg(socket)
                        .toUtf8());
    busConfig.close();
    m_bus = std::make_unique<Service>(QStringLiteral("dbus"), m_folder);
    if (!m_bus->start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + busConfig.fileName(),
                                                      QStringLiteral("--nofork"), QStringLiteral("--nopidfile")}))
        return false;
    // dbus-daemon creates the socket once it listens, so the file doubles as the ready signal.
    QDeadlineTimer busDeadline(5000);
    while (!QFile::exists(socket) && !busDeadline.hasExpired())
        QThread::msleep(20);
    if (!QFile::exists(socket))
        return false;
    // This process and everything it starts use the private bus as the system bus.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", ("unix:path=" + socket).toUtf8());
    return startDaemon();
}

// Can run again after stopDaemon() while the bus stays up, which gives a restarted daemon on the
// same bus.
bool Avahi::startDaemon()
{
    QFile avahiConfig(m_folder + QStringLiteral("/avahi.conf"));
    if (!avahiConfig.open(QIODevice::WriteOnly))
        return false;
    avahiConfig.write("[server]\nhost-name=obtest\nuse-ipv4=yes\nuse-ipv6=no\nallow-interfaces=lo\n"
                      "enable-dbus=yes\nratelimit-burst=1000\n[wide-area]\nenable-wide-area=no\n"
                      "[publish]\npublish-hinfo=no\npublish-workstation=no\n");
    avahiConfig.close();
    // Own network namespace with only lo, and a private /run for the daemon's pid file.
    const QString script = QStringLiteral("ip link set lo up && ip link set lo multicast on && "
                                          "mount -t tmpfs tmpfs /run && mkdir -p /run/avahi-daemon && "
                                          "exec avahi-daemon -f %1 --no-drop-root --no-chroot --no-rlimits "
                                          "--no-proc-title")
                               .arg(avahiConfig.fileName());
    // Assigning the new Service stops the old daemon before the new one starts. unshare and sh
    // each replace themselves by exec, so the process id is that of avahi-daemon and other
    // programs can enter its namespaces by it. The script covers /run with a tmpfs before the
    // daemon opens its configuration, so m_folder must lie outside /run.
    m_avahi = std::make_unique<Service>(QStringLiteral("avahi"), m_folder);
    if (!m_avahi->start(QStringLiteral("unshare"), {QStringLiteral("--net"), QStringLiteral("--mount"),
                                                    QStringLiteral("sh"), QStringLiteral("-c"), script}))
        return false;
    // A running process isn't enough: the daemon still has to claim its name on the bus. dbus-send
    // fails until then, and run() logs a warning for each failed try.
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        if (run(QStringLiteral("dbus-send"),
                {QStringLiteral("--system"), QStringLiteral("--print-reply"),
                 QStringLiteral("--dest=org.freedesktop.Avahi"), QStringLiteral("/"),
                 QStringLiteral("org.freedesktop.Avahi.Server.GetVersionString")}))
            return true;
        QThread::msleep(100);
    }
    return false;
}

// Takes things down in the reverse order of their start, clients before the servers they depend
// on.
void Avahi::stop()
{
    m_published.clear();
    m_avahi.reset();
    m_bus.reset();
}

// Leaves the bus up, so that clients see Avahi disappear rather than lose their connection. The
// publishers go as well, since they depend on the daemon.
void Avahi::stopDaemon()
{
    m_published.clear();
    if (m_avahi)
        m_avahi->stop();
}

// The entry stays published as long as avahi-publish runs, so the Service is kept in m_published.
// True means the program was launched; the entry may become visible somewhat later.
bool Avahi::publish(const QString &name, const QString &type, int port, const QString &txtWords)
{
    auto service = std::make_unique<Service>(QStringLiteral("publish-") + name, m_folder);
    // The shell splits txtWords, so "a=1 b=2" becomes two TXT strings. It splits the name too, so
    // a name with spaces or special characters has to arrive quoted.
    const QString script = QStringLiteral("exec avahi-publish -s %1 %2 %3 %4").arg(name, type).arg(port).arg(txtWords);
    if (!service->start(QStringLiteral("sh"), {QStringLiteral("-c"), script}))
        return false;
    m_published.push_back(std::move(service));
    return true;
}

} // namespace nettest

namespace nettest {

QStringList listenersOn(quint16 port)
{
    QStringList addresses;
    for (const char *path : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile file(QString::fromLatin1(path));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // The first line holds the column titles.
        file.readLine();
        while (!file.atEnd()) {
            const QStringList fields = QString::fromLatin1(file.readLine()).simplified().split(QLatin1Char(' '));
            // Field 3 is the state; 0A is LISTEN.
            if (fields.size() < 4 || fields[3] != QLatin1String("0A"))
                continue;
            // For example "0100007F:1F90", where 1F90 is port 8080 in hex.
            const QString local = fields[1];
            if (local.section(QLatin1Char(':'), 1).toUInt(nullptr, 16) == port)
                addresses << local.section(QLatin1Char(':'), 0, 0);
        }
    }
    return addresses;
}

} // namespace nettest

namespace nettest {

LargeBodyServer::LargeBodyServer(qint64 bodyBytes, bool declareLength)
    : m_server(std::make_unique<QTcpServer>())
    , m_bodyBytes(bodyBytes)
    , m_declareLength(declareLength)
{
}

LargeBodyServer::~LargeBodyServer() = default;

// Listens on a loopback port of the kernel's choice. There is no thread behind it, so it serves
// only while the event loop of its thread runs. The sockets are children of m_server and go away
// with it, and so do the connections that capture `this`.
bool LargeBodyServer::start()
{
    QObject::connect(m_server.get(), &QTcpServer::newConnection, m_server.get(), [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
            QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket] { fill(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    return m_server->listen(QHostAddress::LocalHost);
}

quint16 LargeBodyServer::port() const { return m_server->serverPort(); }

// Answers once per connection, whatever the path or method. readyRead can fire several times for
// one request, so the state is kept in properties of the socket: "answered", and "left" for the
// body bytes still to be written.
void LargeBodyServer::answer(QTcpSocket *socket)
{
    // peek leaves the data in place until the blank line that ends the headers has come, so a
    // request split over several packets is recognised in the end.
    if (socket->property("answered").toBool() || !socket->peek(64 * 1024).contains("\r\n\r\n"))
        return;
    socket->readAll();
    socket->setProperty("answered", true);
    socket->setProperty("left", m_bodyBytes);
    QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/x-ns-proxy-autoconfig\r\nConnection: close\r\n";
    // Without a declared length the client learns the end of the body from the closing of the
    // connection.
    if (m_declareLength)
        head += "Content-Length: " + QByteArray::number(m_bodyBytes) + "\r\n";
    socket->write(head + "\r\n");
    fill(socket);
}

// Tops up the socket's buffer and returns; bytesWritten calls it again as data leaves. A body of
// any size thus needs little memory, and a client that stops reading stops the flow.
void LargeBodyServer::fill(QTcpSocket *socket)
{
    // 3 + 8188 + 1 = 8192 bytes, a JavaScript comment line, so the body stays valid for a script
    // parser however many lines it has.
    static const QByteArray line = "// " + QByteArray(8 * 1024 - 4, 'x') + '\n';
    qint64 left = socket->property("left").toLongLong();
    // At most one line beyond 64 KiB is queued. A body of 20000 bytes goes out as 8192, 8192 and
    // 3616. m_sent adds up what was handed to the sockets of all connections, which can be
    // slightly more than the clients received.
    while (left > 0 && socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 64 * 1024) {
        const QByteArray chunk = line.left(int(std::min<qint64>(left, line.size())));
        socket->write(chunk);
        left -= chunk.size();
        m_sent += chunk.size();
    }
    socket->setProperty("left", left);
    // Closes after the last byte has left the buffer. With an empty body the headers are still
    // queued on the first call, and the close follows on the next bytesWritten.
    if (left == 0 && socket->bytesToWrite() == 0)
        socket->disconnectFromHost();
}

} // namespace nettest
