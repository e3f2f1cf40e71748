/*
 * Runs a private prosody in a temporary folder, plus a helper process that connects to it as an
 * XMPP component. start() makes certificates, chooses ports, writes the configuration and calls
 * launch(), which follows prosody's log until it shows whether the ports were bound. restart()
 * reuses those files and ports, so start() has to come first, as it does for accounts and the
 * component. The helper's output is gathered into lines while the event loop runs, and the wait
 * methods consume them. A failed command or launch leaves its reason in m_error.
 */
#include "xmppserver.h"

#include "../net/testsupport.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <iterator>

#include <signal.h>

namespace {
// Goes both into prosody's configuration and to the helper's command line; the two must agree for
// the component to be let in.
const char *const kSecret = "component-secret";
const char *const kMeetingsNs = "https://www.quillon.example/ns/meetings";
} // namespace

XmppTestServer::XmppTestServer()
{
    // Sends standard error to prosody.out as well, which launch() quotes when prosody ends early.
    m_prosody.setProcessChannelMode(QProcess::MergedChannels);
    m_prosody.setStandardOutputFile(m_dir.filePath(QStringLiteral("prosody.out")));
    QObject::connect(&m_component, &QProcess::readyReadStandardOutput, [this] { readComponent(); });
}

XmppTestServer::~XmppTestServer()
{
    if (m_component.state() != QProcess::NotRunning) {
        // End of input is the helper's cue to finish; it gets two seconds before it is killed.
        m_component.closeWriteChannel();
        if (!m_component.waitForFinished(2000)) {
            m_component.kill();
            m_component.waitForFinished(2000);
        }
    }
    resume();
    kill();
}

// For the domain meet.test this gives meetings.fennick.service.meet.test. The configuration and
// the helper both take the name from here, so they cannot differ.
QString XmppTestServer::componentJid() const
{
    return QStringLiteral("meetings.fennick.service.") + QLatin1String(kDomain);
}

// Blocks for up to 30 seconds. A program that cannot be started also ends up in the failure
// branch, as waitForFinished() then returns false. The exit status is tested before the code,
// which means nothing after a crash.
bool XmppTestServer::run(const QString &program, const QStringList &args)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        m_error = program + QLatin1Char(' ') + args.join(QLatin1Char(' ')) + QStringLiteral(": ")
            + QString::fromLocal8Bit(process.readAll());
        return false;
    }
    return true;
}

bool XmppTestServer::makeCertificates()
{
    const QString d = m_dir.path() + QLatin1Char('/');
    // The key is written without a passphrase (-nodes), so the later signing runs unattended.
    auto ca = [&](const QString &name, const QString &cn) {
        return run(QStringLiteral("openssl"),
                   {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                    QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                    QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=") + cn,
                    QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                    QStringLiteral("-keyout"), d + name + QStringLiteral(".key"), QStringLiteral("-out"),
                    d + name + QStringLiteral(".crt")});
    };
    // Makes a key and a request, then has "ca" sign it. The host name goes through an extension
    // file because signing with x509 -req does not by default take extensions from the request,
    // and TLS clients compare the alternative name with the host.
    auto leaf = [&](const QString &host, const QString &cn) {
        QFile ext(d + host + QStringLiteral(".ext"));
        if (!ext.open(QIODevice::WriteOnly))
            return false;
        ext.write("subjectAltName=DNS:" + cn.toLatin1() + "\n");
        ext.close();
        return run(QStringLiteral("openssl"),
                   {QStringLiteral("req"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                    QStringLiteral("-nodes"), QStringLiteral("-subj"), QStringLiteral("/CN=") + cn,
                    QStringLiteral("-keyout"), d + host + QStringLiteral(".key"), QStringLiteral("-out"),
                    d + host + QStringLiteral(".csr")})
            && run(QStringLiteral("openssl"),
                   {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                    d + host + QStringLiteral(".csr"), QStringLiteral("-CA"), d + QStringLiteral("ca.crt"),
                    QStringLiteral("-CAkey"), d + QStringLiteral("ca.key"), QStringLiteral("-CAcreateserial"),
                    QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-out"),
                    d + host + QStringLiteral(".crt"), QStringLiteral("-extfile"), d + host + QStringLiteral(".ext")});
    };
    return ca(QStringLiteral("ca"), QStringLiteral("Meeting Test CA"))
        && ca(QStringLiteral("foreign"), QStringLiteral("Foreign Test CA"))
        && leaf(QLatin1String(kDomain), QLatin1String(kDomain))
        && leaf(QLatin1String(kWrongNameDomain), QStringLiteral("wrong.test"));
}

// Called again for each attempt in start(); opening with WriteOnly truncates the file, so the new
// ports replace the old ones.
bool XmppTestServer::writeConfig()
{
    const QString d = m_dir.path();
    QFile file(d + QStringLiteral("/prosody.cfg.lua"));
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("cannot write the configuration");
        return false;
    }
    auto host = [&](const char *name) {
        return QStringLiteral("VirtualHost \"%1\"\n  ssl = { key = \"%2/%1.key\", certificate = \"%2/%1.crt\" }\n")
            .arg(QLatin1String(name), d);
    };
    // The global options must stay ahead of the VirtualHost and Component blocks, because prosody
    // applies what follows such a line to that host alone. The empty port lists keep services the
    // tests do not use from binding ports.
    const QString config =
        QStringLiteral("run_as_root = true\n"
                       "pidfile = \"%1/prosody.pid\"\n"
                       "data_path = \"%1/data\"\n"
                       "certificates = \"%1\"\n"
                       "log = { { levels = { min = \"info\" }, to = \"file\", filename = \"%1/prosody.log\" } }\n"
                       "interfaces = { \"127.0.0.1\" }\n"
                       "local_interfaces = { \"127.0.0.1\" }\n"
                       "c2s_ports = { %2 }\n"
                       "c2s_interfaces = { \"127.0.0.1\" }\n"
                       "component_ports = { %3 }\n"
                       "component_interfaces = { \"127.0.0.1\" }\n"
                       "c2s_direct_tls_ports = { }\n"
                       "legacy_ssl_ports = { }\n"
                       "s2s_ports = { }\n"
                       "http_ports = { }\n"
                       "https_ports = { }\n"
                       "c2s_require_encryption = true\n"
                       "authentication = \"internal_hashed\"\n"
                       "modules_enabled = { \"roster\", \"saslauth\", \"tls\", \"disco\", \"ping\", \"posix\" }\n"
                       "modules_disabled = { \"s2s\", \"offline\" }\n")
            .arg(d)
            .arg(m_c2sPort)
            .arg(m_componentPort)
        + host(kDomain) + host(kWrongNameDomain)
        + QStringLiteral("Component \"%1\"\n  component_secret = \"%2\"\n")
              .arg(componentJid(), QLatin1String(kSecret));
    // The text reaches the disk when the local QFile is closed on return, before launch() starts
    // prosody.
    file.write(config.toUtf8());
    return true;
}

// Uses the same configuration file as the server, and so the same data folder.
bool XmppTestServer::registerAccount(const QString &user, const QString &domain, const QString &password)
{
    return run(QStringLiteral("prosodyctl"),
               {QStringLiteral("--config"), m_dir.filePath(QStringLiteral("prosody.cfg.lua")),
                QStringLiteral("register"), user, domain, password});
}

bool XmppTestServer::start()
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    if (!makeCertificates())
        return false;
    // A port taken by another program between choosing it and prosody binding it is chosen again.
    constexpr int kAttempts = 5;
    // Only PortTaken leads to another round. Any other failure, or a fifth taken port, returns
    // false with the message launch() left.
    for (int attempt = 1;; ++attempt) {
        m_c2sPort = nettest::freePort();
        m_componentPort = nettest::freePort(quint16(m_c2sPort));
        if (m_c2sPort == 0 || m_componentPort == 0) {
            m_error = QStringLiteral("no free port for prosody");
            return false;
        }
        if (!writeConfig())
            return false;
        const Launch launched = launch();
        if (launched == Launch::Ready)
            return true;
        if (launched == Launch::Failed || attempt == kAttempts)
            return false;
        qInfo().noquote() << m_error + QStringLiteral("; trying other ports");
        // After PortTaken prosody may still be running with its other port bound, and QProcess
        // does not start a second process while one is running.
        kill();
    }
}

// Polls the log until both services are reported, prosody exits or 60 seconds pass. Ready means
// that each service listed its own address.
XmppTestServer::Launch XmppTestServer::launch()
{
    const QString logPath = m_dir.filePath(QStringLiteral("prosody.log"));
    // If an earlier run left 4000 bytes, reading begins at 4000, so its "Activated" lines cannot
    // pass for this run's. A log that does not exist yet has size 0.
    const qint64 logStart = QFileInfo(logPath).size(); // a restart appends to the same log
    // -F keeps prosody in the foreground, so the process id that kill(), pause() and resume()
    // signal is prosody's own.
    m_prosody.start(QStringLiteral("prosody"),
                    {QStringLiteral("--config"), m_dir.filePath(QStringLiteral("prosody.cfg.lua")),
                     QStringLiteral("-F")});
    if (!m_prosody.waitForStarted(5000)) {
        m_error = QStringLiteral("prosody did not start: ") + m_prosody.errorString();
        return Launch::Failed;
    }

    // Prosody logs, per service, the ports it listens on once it has bound them, and each port it
    // could not bind with the reason. Something else answering on a port proves nothing.
    struct Service
    {
        const char *name;
        int port;
    };
    const Service services[] = {{"c2s", m_c2sPort}, {"component", m_componentPort}};
    const QString address = QStringLiteral("[127.0.0.1]:%1");
    QDeadlineTimer deadline(60000);
    for (;;) {
        QFile file(logPath);
        QString text;
        if (file.open(QIODevice::ReadOnly) && file.seek(logStart))
            text = QString::fromUtf8(file.readAll());
        int activated = 0;
        QStringList missing;
        QList<int> taken;
        for (const Service &service : services) {
            // Only a whole line: the log may be read while prosody is writing it.
            const QRegularExpression line(
                QStringLiteral("Activated service '%1' on ([^\n]*)\n").arg(QLatin1String(service.name)));
            const QRegularExpressionMatch match = line.match(text);
            if (!match.hasMatch())
                continue;
            ++activated;
            if (match.captured(1).split(QStringLiteral(", ")).contains(address.arg(service.port)))
                continue;
            missing.append(QStringLiteral("%1 on port %2").arg(QLatin1String(service.name)).arg(service.port));
            const QRegularExpression failed(
                QStringLiteral("Failed to open server port %1 on 127\\.0\\.0\\.1, .*in use").arg(service.port));
            if (failed.match(text).hasMatch())
                taken.append(service.port);
        }
        // Nothing is decided until both services have reported, so two taken ports are named in
        // one message.
        if (activated == int(std::size(services))) {
            if (missing.isEmpty())
                return Launch::Ready;
            // Trying other ports helps only if each missing port was in use. With two missing and
            // one of them in use, 1 differs from 2 and the launch counts as failed.
            if (taken.size() == missing.size()) {
                QStringList ports;
                for (int port : taken)
                    ports.append(QString::number(port));
                // The wording up to "is taken" is what tst_xmppserver.cpp looks for.
                m_error = QStringLiteral("prosody's port %1 is taken by another program")
                              .arg(ports.join(QStringLiteral(", ")));
                return Launch::PortTaken;
            }
            return failWithLog(QStringLiteral("prosody does not listen for ") + missing.join(QStringLiteral(", ")));
        }
        // This wait is also the pause between two readings of the log.
        if (m_prosody.waitForFinished(20)) {
            QFile out(m_dir.filePath(QStringLiteral("prosody.out")));
            out.open(QIODevice::ReadOnly);
            return failWithLog(QStringLiteral("prosody ended before listening: ") + QString::fromLocal8Bit(out.readAll()));
        }
        if (deadline.hasExpired())
            return failWithLog(QStringLiteral("prosody did not report its ports"));
    }
}

// Keeps m_error short and prints the full log as a warning. It returns Failed so that launch() can
// report and return in one statement.
XmppTestServer::Launch XmppTestServer::failWithLog(const QString &reason)
{
    m_error = reason;
    qWarning().noquote() << "prosody's log:\n" + log();
    return Launch::Failed;
}

// SIGKILL gives prosody no chance to close its streams. Waiting afterwards lets QProcess see the
// exit, without which a following start() would be refused. The :: is needed because this method
// hides the system call.
void XmppTestServer::kill()
{
    if (m_prosody.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(m_prosody.processId()), SIGKILL);
    m_prosody.waitForFinished(5000);
}

// Keeps ports, certificates and accounts, so clients can come back to the same address. Unlike
// start() it does not move to other ports: a taken one makes it return false.
bool XmppTestServer::restart()
{
    kill();
    return launch() == Launch::Ready;
}

// A stopped prosody keeps its sockets open but answers nothing, so clients see silence and not a
// closed connection, until resume().
void XmppTestServer::pause()
{
    if (m_prosody.state() != QProcess::NotRunning)
        ::kill(pid_t(m_prosody.processId()), SIGSTOP);
}

void XmppTestServer::resume()
{
    if (m_prosody.state() != QProcess::NotRunning)
        ::kill(pid_t(m_prosody.processId()), SIGCONT);
}

// Needs a started prosody, whose component port it passes on. The program is looked up beside the
// test's own executable. It counts as started only once it has printed a line beginning with
// "ready".
bool XmppTestServer::startComponent()
{
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/meetingsservice");
    m_component.start(program, {QStringLiteral("127.0.0.1"), QString::number(m_componentPort), componentJid(),
                                QLatin1String(kSecret), QLatin1String(kMeetingsNs), meetingsTablePath()});
    if (!m_component.waitForStarted(5000)) {
        m_error = QStringLiteral("the meetings service did not start: ") + m_component.errorString();
        return false;
    }
    if (!waitComponentReady()) {
        failWithLog(QStringLiteral("the meetings service did not connect; it printed: ")
                    + m_componentLines.join(QStringLiteral(" | ")));
        return false;
    }
    return true;
}

QString XmppTestServer::meetingsTablePath() const
{
    return m_dir.filePath(QStringLiteral("meetings.txt"));
}

// Replaces the whole table; an empty list leaves an empty file.
bool XmppTestServer::setMeetings(const QStringList &lines)
{
    QFile file(meetingsTablePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (const QString &line : lines)
        file.write(line.toUtf8() + '\n');
    return true;
}

// Output arrives in arbitrary pieces, so an unfinished line stays in the buffer: "rea" followed by
// "dy\nfoo" yields the line "ready" and keeps "foo".
void XmppTestServer::readComponent()
{
    m_componentBuffer += QString::fromUtf8(m_component.readAllStandardOutput());
    int end;
    while ((end = m_componentBuffer.indexOf(QLatin1Char('\n'))) >= 0) {
        m_componentLines.append(m_componentBuffer.left(end));
        m_componentBuffer.remove(0, end + 1);
    }
}

// Drops the lines up to and including the match: waiting for "ready" in "a", "ready", "b" leaves
// "b". Waits therefore have to follow the order of printing. On a timeout nothing is dropped.
bool XmppTestServer::waitComponentLine(const QString &prefix, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        for (int i = 0; i < m_componentLines.size(); ++i) {
            if (m_componentLines.at(i).startsWith(prefix)) {
                m_componentLines.remove(0, i + 1);
                return true;
            }
        }
        if (deadline.hasExpired())
            return false;
        // Runs the event loop, which is what lets readComponent() add new lines.
        QTest::qWait(20);
    }
}

bool XmppTestServer::waitComponentReady(int timeoutMs)
{
    return waitComponentLine(QStringLiteral("ready"), timeoutMs);
}

// The helper's input is one stanza per line, so line breaks inside the XML become spaces.
void XmppTestServer::pushStanza(const QString &xml)
{
    QString line = xml;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    m_component.write(line.toUtf8() + '\n');
}

QList<QSslCertificate> XmppTestServer::caCertificates() const
{
    return QSslCertificate::fromPath(m_dir.filePath(QStringLiteral("ca.crt")));
}

// No certificate made here is signed by this authority, so a client that trusts it alone has no
// valid chain to either host.
QList<QSslCertificate> XmppTestServer::foreignCaCertificates() const
{
    return QSslCertificate::fromPath(m_dir.filePath(QStringLiteral("foreign.crt")));
}

// Returns the whole file, earlier launches included, whereas launch() looks only at its own part.
QString XmppTestServer::log() const
{
    QFile file(m_dir.filePath(QStringLiteral("prosody.log")));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}
