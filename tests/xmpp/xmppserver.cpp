#include "xmppserver.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>

#include <signal.h>

namespace {
const char *const kSecret = "component-secret";
const char *const kMeetingsNs = "https://www.quillon.example/ns/meetings";

int freePort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}
} // namespace

XmppTestServer::XmppTestServer()
{
    m_prosody.setProcessChannelMode(QProcess::MergedChannels);
    m_prosody.setStandardOutputFile(m_dir.filePath(QStringLiteral("prosody.out")));
    QObject::connect(&m_component, &QProcess::readyReadStandardOutput, [this] { readComponent(); });
}

XmppTestServer::~XmppTestServer()
{
    if (m_component.state() != QProcess::NotRunning) {
        m_component.closeWriteChannel();
        if (!m_component.waitForFinished(2000)) {
            m_component.kill();
            m_component.waitForFinished(2000);
        }
    }
    resume();
    kill();
}

QString XmppTestServer::componentJid() const
{
    return QStringLiteral("meetings.fennick.service.") + QLatin1String(kDomain);
}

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
    auto ca = [&](const QString &name, const QString &cn) {
        return run(QStringLiteral("openssl"),
                   {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                    QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                    QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=") + cn,
                    QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                    QStringLiteral("-keyout"), d + name + QStringLiteral(".key"), QStringLiteral("-out"),
                    d + name + QStringLiteral(".crt")});
    };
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
    file.write(config.toUtf8());
    return true;
}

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
    m_c2sPort = freePort();
    m_componentPort = freePort();
    return makeCertificates() && writeConfig() && launch();
}

bool XmppTestServer::launch()
{
    m_prosody.start(QStringLiteral("prosody"),
                    {QStringLiteral("--config"), m_dir.filePath(QStringLiteral("prosody.cfg.lua")),
                     QStringLiteral("-F")});
    if (!m_prosody.waitForStarted(5000)) {
        m_error = QStringLiteral("prosody did not start");
        return false;
    }
    if (!waitForPort(m_c2sPort, 15000) || !waitForPort(m_componentPort, 5000)) {
        m_error = QStringLiteral("prosody does not listen: ") + log();
        return false;
    }
    return true;
}

bool XmppTestServer::waitForPort(int port, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (m_prosody.state() == QProcess::NotRunning)
            return false;
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, quint16(port));
        if (socket.waitForConnected(200))
            return true;
        QThread::msleep(50);
    }
    return false;
}

void XmppTestServer::kill()
{
    if (m_prosody.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(m_prosody.processId()), SIGKILL);
    m_prosody.waitForFinished(5000);
}

bool XmppTestServer::restart()
{
    kill();
    return launch();
}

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

bool XmppTestServer::startComponent()
{
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/meetingsservice");
    m_component.start(program, {QStringLiteral("127.0.0.1"), QString::number(m_componentPort), componentJid(),
                                QLatin1String(kSecret), QLatin1String(kMeetingsNs), meetingsTablePath()});
    if (!m_component.waitForStarted(5000)) {
        m_error = QStringLiteral("the meetings service did not start: ") + m_component.errorString();
        return false;
    }
    return waitComponentReady();
}

QString XmppTestServer::meetingsTablePath() const
{
    return m_dir.filePath(QStringLiteral("meetings.txt"));
}

bool XmppTestServer::setMeetings(const QStringList &lines)
{
    QFile file(meetingsTablePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (const QString &line : lines)
        file.write(line.toUtf8() + '\n');
    return true;
}

void XmppTestServer::readComponent()
{
    m_componentBuffer += QString::fromUtf8(m_component.readAllStandardOutput());
    int end;
    while ((end = m_componentBuffer.indexOf(QLatin1Char('\n'))) >= 0) {
        m_componentLines.append(m_componentBuffer.left(end));
        m_componentBuffer.remove(0, end + 1);
    }
}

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
        QTest::qWait(20);
    }
}

bool XmppTestServer::waitComponentReady(int timeoutMs)
{
    return waitComponentLine(QStringLiteral("ready"), timeoutMs);
}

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

QList<QSslCertificate> XmppTestServer::foreignCaCertificates() const
{
    return QSslCertificate::fromPath(m_dir.filePath(QStringLiteral("foreign.crt")));
}

QString XmppTestServer::log() const
{
    QFile file(m_dir.filePath(QStringLiteral("prosody.log")));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}
