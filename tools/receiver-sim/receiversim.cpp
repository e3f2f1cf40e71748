#include "receiversim.h"

#include <QElapsedTimer>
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

QString ReceiverSim::sharedCertificateDir()
{
    // Made by the first simulator that starts and removed when the program ends.
    static QTemporaryDir dir;
    return dir.filePath(QStringLiteral("cert"));
}

bool ReceiverSim::start()
{
    stop();
    m_error.clear();
    m_fingerprint.clear();
    const QString certDir = m_options.certDir.isEmpty() ? sharedCertificateDir() : m_options.certDir;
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

    // Up once the READY line is out, failed once the process ends without it. There is no time
    // limit: on a busy computer the interpreter's start and the imports (a third of a second of
    // processor time with the WebRTC peer) stretch to any length, and that is no fault of the
    // simulator's. Every simulator start either listens or ends; one that hangs all the same is
    // left to the test's own time limit, with a note while it is waited for.
    QElapsedTimer waiting;
    waiting.start();
    qint64 noteAfterMs = 10000;
    QByteArray out;
    for (;;) {
        if (!m_process->waitForReadyRead(1000) && m_process->state() != QProcess::NotRunning) {
            // Also where standard output is already closed and the process is on its way out.
            m_process->waitForFinished(50);
        }
        out += m_process->readAllStandardOutput();
        const int at = out.indexOf("READY ");
        const int end = at >= 0 ? out.indexOf('\n', at) : -1;
        if (end > at) {
            const QList<QByteArray> words = out.mid(at, end - at).split(' ');
            m_fingerprint = QString::fromLatin1(words.value(3));
            m_relayPort = words.value(4).toInt();
            m_output = out.mid(end + 1);
            QObject::connect(m_process.get(), &QProcess::readyReadStandardOutput, [this] {
                m_output += m_process->readAllStandardOutput();
                int end;
                while ((end = m_output.indexOf('\n')) >= 0) {
                    const QByteArray line = m_output.left(end);
                    m_output.remove(0, end + 1);
                    const bool toPeer = line.startsWith("CALL ");
                    if ((!toPeer && !line.startsWith("PEER ")) || !m_callWatch)
                        continue;
                    const int json = line.indexOf(' ', 5);
                    m_callWatch(toPeer, QJsonDocument::fromJson(line.mid(json + 1)).object(),
                                line.mid(5, json - 5).toDouble());
                }
            });
            return true;
        }
        if (m_process->state() == QProcess::NotRunning)
            break;
        if (waiting.elapsed() >= noteAfterMs) {
            qWarning().noquote() << "Still waiting for the receiver simulator on" << m_options.host << "after"
                                 << waiting.elapsed() / 1000 << "s; it wrote:\n"
                                 << QString::fromLocal8Bit(errorOutput().right(600));
            noteAfterMs *= 2;
        }
    }
    m_error = QString::fromLocal8Bit(errorOutput().right(600));
    if (m_process->error() == QProcess::FailedToStart)
        m_error = QStringLiteral("the interpreter did not start: ") + m_process->errorString();
    else if (m_error.trimmed().isEmpty())
        m_error = QStringLiteral("the simulator ended (exit code %1) without listening").arg(m_process->exitCode());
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
