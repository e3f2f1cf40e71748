/*
 * Runs the receiversim_xmpp program as a child process and keeps what it prints as a list of whole
 * lines. start() launches it and waits for its two ready lines, and read(), called whenever output
 * arrives, is where that list grows. waitLine() and messages() work on the collected lines alone,
 * so output moves on only while the event loop or a wait on the process runs.
 */
#include "receiversimxmpp.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QThread>

ReceiverSimXmpp::ReceiverSimXmpp(Options options) : m_options(std::move(options)) {}

ReceiverSimXmpp::~ReceiverSimXmpp()
{
    stop();
}

QString ReceiverSimXmpp::programPath()
{
    return QStringLiteral(OB_RECEIVER_SIM_XMPP);
}

bool ReceiverSimXmpp::start(int timeoutMs)
{
    QFile password(m_dir.filePath(QStringLiteral("password")));
    if (!password.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("cannot write the password file");
        return false;
    }
    // Narrowed to the owner while the file is still empty, so the password is written only once
    // the permissions are set.
    password.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    password.write(m_options.password.toUtf8());
    password.close();

    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    m_process->setStandardErrorFile(m_dir.filePath(QStringLiteral("stderr.log")));
    // Connected before the launch so that the earliest output is collected too.
    QObject::connect(m_process.get(), &QProcess::readyReadStandardOutput, [this] { read(); });
    m_process->start(programPath(),
                     {QStringLiteral("--xmpp-host"), m_options.xmppHost, QStringLiteral("--xmpp-port"),
                      QString::number(m_options.xmppPort), QStringLiteral("--domain"), m_options.domain,
                      QStringLiteral("--node"), m_options.node, QStringLiteral("--resource"), m_options.resource,
                      QStringLiteral("--password-file"), password.fileName(), QStringLiteral("--ca"),
                      m_options.caFile, QStringLiteral("--ws-host"), m_options.wsHost, QStringLiteral("--ws-port"),
                      QString::number(m_options.wsPort)});
    if (!m_process->waitForStarted(5000)) {
        m_error = QStringLiteral("receiversim_xmpp did not start: ") + m_process->errorString();
        return false;
    }
    // Each wait scans from the first line, so the two may come in either order; each has its own
    // timeoutMs, up to twice that in total.
    if (!waitLine(QStringLiteral("XMPP-READY"), timeoutMs) || !waitLine(QStringLiteral("WS-READY"), timeoutMs)) {
        QFile log(m_dir.filePath(QStringLiteral("stderr.log")));
        log.open(QIODevice::ReadOnly);
        m_error = QStringLiteral("receiversim_xmpp not ready: ") + m_lines.join(QLatin1Char('\n'))
            + QString::fromUtf8(log.readAll().right(4000));
        return false;
    }
    for (const QString &line : std::as_const(m_lines)) {
        // "XMPP-READY " is 11 characters with its space, so "XMPP-READY a@b/c" gives "a@b/c".
        if (line.startsWith(QLatin1String("XMPP-READY ")))
            m_jid = line.mid(11);
    }
    return true;
}

void ReceiverSimXmpp::stop()
{
    if (!m_process || m_process->state() == QProcess::NotRunning)
        return;
    // The program quits its event loop when it reads end of file on standard input; the kill is
    // for one that has not ended after 3 seconds.
    m_process->closeWriteChannel();
    if (!m_process->waitForFinished(3000)) {
        m_process->kill();
        m_process->waitForFinished(3000);
    }
}

void ReceiverSimXmpp::read()
{
    m_buffer += QString::fromUtf8(m_process->readAllStandardOutput());
    int end;
    // An unfinished line stays in the buffer: "IN {" followed later by "}\n" becomes the single
    // line "IN {}".
    while ((end = m_buffer.indexOf(QLatin1Char('\n'))) >= 0) {
        m_lines.append(m_buffer.left(end));
        m_buffer.remove(0, end + 1);
    }
}

QStringList ReceiverSimXmpp::lines() const
{
    return m_lines;
}

QList<QJsonObject> ReceiverSimXmpp::messages(const QString &tag) const
{
    QList<QJsonObject> result;
    // The space keeps a tag from matching a longer one that begins with it.
    const QString prefix = tag + QLatin1Char(' ');
    for (const QString &line : m_lines) {
        if (line.startsWith(prefix))
            result.append(QJsonDocument::fromJson(line.mid(prefix.size()).toUtf8()).object());
    }
    return result;
}

// Lines printed before the call count as well, so a match already collected returns at once.
bool ReceiverSimXmpp::waitLine(const QString &prefix, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    int checked = 0;
    for (;;) {
        for (; checked < m_lines.size(); ++checked) {
            if (m_lines.at(checked).startsWith(prefix))
                return true;
        }
        // Tested after the scan, so lines already collected are looked at even with a timeout of 0
        // or an ended process.
        if (deadline.hasExpired() || !m_process || m_process->state() == QProcess::NotRunning)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        m_process->waitForReadyRead(20);
    }
}
