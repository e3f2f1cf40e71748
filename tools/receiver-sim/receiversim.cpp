#include "receiversim.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QTest>

ReceiverSim::ReceiverSim(Options options) : m_options(std::move(options)) {}

ReceiverSim::~ReceiverSim()
{
    stop();
}

QString ReceiverSim::scriptPath()
{
    return QStringLiteral(OB_RECEIVER_SIM_SCRIPT);
}

QString ReceiverSim::loopbackAddress(int host)
{
    bool ok = false;
    int net = qEnvironmentVariableIntValue("OB_LOOPBACK_NET", &ok);
    if (!ok || net < 0 || net > 255)
        net = 0;
    return QStringLiteral("127.%1.0.%2").arg(net).arg(host);
}

QString ReceiverSim::meetingIdFor(const QString &address)
{
    return QString::number(QHostAddress(address).toIPv4Address()).rightJustified(10, QLatin1Char('0'));
}

bool ReceiverSim::start()
{
    stop();
    const QString certDir = m_options.certDir.isEmpty() ? m_dir.filePath(QStringLiteral("cert")) : m_options.certDir;
    m_transcriptPath = m_dir.filePath(QStringLiteral("transcript-%1.jsonl").arg(m_options.host));
    QFile::remove(m_transcriptPath);
    QStringList args{scriptPath(),
                     QStringLiteral("--host"), m_options.host,
                     QStringLiteral("--port"), QString::number(m_options.port),
                     QStringLiteral("--cert-dir"), certDir,
                     QStringLiteral("--transcript"), m_transcriptPath};
    if (!m_options.scenario.isEmpty()) {
        const QString scenarioPath = m_dir.filePath(QStringLiteral("scenario.json"));
        QFile file(scenarioPath);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(QJsonDocument(m_options.scenario).toJson());
        file.close();
        args << QStringLiteral("--scenario") << scenarioPath;
    }
    if (m_options.stall)
        args << QStringLiteral("--mode") << QStringLiteral("stall");

    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    // What the simulator prints on errors is kept and shown when it stops.
    m_process->setStandardErrorFile(m_dir.filePath(QStringLiteral("sim-stderr.log")));
    // The system interpreter, which has the Debian packages the simulator needs.
    m_process->start(QStringLiteral("/usr/bin/python3"), args);
    QDeadlineTimer deadline(10000);
    QByteArray out;
    while (!deadline.hasExpired()) {
        if (m_process->state() == QProcess::NotRunning)
            break;
        m_process->waitForReadyRead(100);
        out += m_process->readAllStandardOutput();
        const int at = out.indexOf("READY ");
        if (at >= 0 && out.indexOf('\n', at) > at) {
            const QList<QByteArray> words = out.mid(at, out.indexOf('\n', at) - at).split(' ');
            m_fingerprint = QString::fromLatin1(words.value(3));
            return true;
        }
    }
    m_error = QString::fromLocal8Bit(errorOutput().right(600));
    stop();
    return false;
}

void ReceiverSim::stop()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->write("{\"cmd\":\"quit\"}\n");
        if (!m_process->waitForFinished(5000)) {
            m_process->kill();
            m_process->waitForFinished(2000);
        }
    }
    m_process.reset();
    const QByteArray errors = errorOutput();
    if (!errors.trimmed().isEmpty())
        qWarning().noquote() << "The receiver simulator wrote:\n" << QString::fromLocal8Bit(errors.right(4000));
}

QByteArray ReceiverSim::errorOutput() const
{
    QFile file(m_dir.filePath(QStringLiteral("sim-stderr.log")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ReceiverSim::command(const QJsonObject &command)
{
    if (m_process)
        m_process->write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
}

QList<QJsonObject> ReceiverSim::transcript() const
{
    QList<QJsonObject> entries;
    QFile file(m_transcriptPath);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.endsWith('}'))
            entries.append(QJsonDocument::fromJson(line).object());
    }
    return entries;
}

QList<QJsonObject> ReceiverSim::events(const QString &kind) const
{
    QList<QJsonObject> found;
    for (const QJsonObject &entry : transcript()) {
        if (entry.value(QStringLiteral("event")).toString() == kind)
            found.append(entry);
    }
    return found;
}

QList<QJsonObject> ReceiverSim::messages() const
{
    QList<QJsonObject> found;
    for (const QJsonObject &entry : events(QStringLiteral("message")))
        found.append(entry.value(QStringLiteral("data")).toObject());
    return found;
}

bool ReceiverSim::waitFor(const std::function<bool(const QList<QJsonObject> &)> &predicate, int timeoutMs) const
{
    return QTest::qWaitFor([&] { return predicate(transcript()); }, timeoutMs);
}

bool ReceiverSim::waitForEvents(const QString &kind, int count, int timeoutMs) const
{
    return QTest::qWaitFor([&] { return events(kind).size() >= count; }, timeoutMs);
}
