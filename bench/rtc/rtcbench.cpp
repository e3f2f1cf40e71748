/*
 * Drives real calls between browsers or a calling process and measures them. Each RemotePeer hands
 * its outgoing call messages to its relay callback, and that callback delivers them to the other
 * side. A peer's relay is a single slot, so runCaller and callFromSharer both take over the
 * receiver's and must not overlap. Replies and events arrive only while the event loop turns,
 * which is why waiting goes through wait() or qWait and not a plain sleep.
 */
#include "rtcbench.h"

#include <obrtc/capturer/capturesourcesmanager.h>

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTest>
#include <QUuid>

#include <algorithm>
#include <cstdio>

using realpeer::RemotePeer;

namespace rtcbench {

// The list comes by value, so sorting leaves the caller's order alone. The index is cut to a whole
// number and capped at the last one: with 10 values, p 0.5 gives index 5, and p 1 gives 10, capped
// to 9.
double percentile(QList<double> values, double p)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(qMin(values.size() - 1, int(p * values.size())));
}

bool wait(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs)
        QTest::qWait(5);
    // Asked once more, so a condition met during the last 5 ms still counts.
    return done();
}

obrtc::TrackConfig screenTrack()
{
    obrtc::TrackConfig track(obrtc::TrackConfig::Screen, QStringLiteral("screen"));
    const auto screens = obrtc::CaptureSourcesManager::screens();
    if (!screens.isEmpty())
        track.setScreenId(screens.firstKey());
    return track;
}

QJsonObject inboundVideo(const RemotePeer &peer)
{
    QJsonObject best;
    for (const QJsonValue &value : peer.lastEvent(QStringLiteral("stats")).value(QStringLiteral("inbound")).toArray()) {
        const QJsonObject in = value.toObject();
        // A missing count reads as 0, so with >= even a video stream without a decoded frame
        // replaces the empty object. Counts of 0, 120 and 40 give the 120 one.
        if (in.value(QStringLiteral("kind")).toString() == QLatin1String("video")
            && in.value(QStringLiteral("framesDecoded")).toDouble() >= best.value(QStringLiteral("framesDecoded")).toDouble())
            best = in;
    }
    return best;
}

QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').value(0) : QByteArray("?");
}

void quietMessages()
{
    setvbuf(stdout, nullptr, _IOLBF, 0);
    // OB_BENCH_DEBUG=<text>: the debug messages containing it are shown as well.
    static const QString shown = qEnvironmentVariable("OB_BENCH_DEBUG");
    // The handler must be a plain function pointer, so the lambda captures nothing and reads the
    // static text instead.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if ((type != QtDebugMsg && type != QtInfoMsg) || (!shown.isEmpty() && text.contains(shown)))
            fprintf(stderr, "%s\n", qPrintable(text));
    });
}

bool Chromiums::restartReceiver()
{
    receiver.reset();
    receiver = QSharedPointer<RemotePeer>::create(RemotePeer::Chromium, QStringLiteral(OB_SOURCE_DIR "/tests/obrtc"));
    receiver->measureLatency = true;
    receiver->playSound = receiverPlaysSound;
    receiver->callPort = receiverCallPort;
    // OB_BENCH_RECEIVER_ARGS: further arguments of the receiving browser (its logging, say).
    receiver->extraArguments = qEnvironmentVariable("OB_BENCH_RECEIVER_ARGS").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!receiver->start()
        || (receiverCallPort > 0 && !wait([&] { return !receiver->lastEvent(QStringLiteral("call-socket")).isEmpty(); }, 10000))) {
        fprintf(stderr, "Chromium did not start\n");
        return false;
    }
    // The relay holds its own pointer to the receiver it was made with, so it has to be made anew
    // for each new one. On the first start there is no sharer yet, and start() sets it.
    if (sharer)
        sharer->relay = [to = receiver](const QJsonObject &message) { to->sendMessage(message); };
    return true;
}

bool Chromiums::start()
{
    if (!restartReceiver())
        return false;
    sharer = QSharedPointer<RemotePeer>::create(RemotePeer::Chromium, QStringLiteral(OB_SOURCE_DIR "/tests/obrtc"));
    sharer->headed = true;
    sharer->allowScreenShare = true;
    if (!sharer->start()) {
        fprintf(stderr, "the sharing Chromium did not start\n");
        return false;
    }
    sharer->relay = [to = receiver](const QJsonObject &message) { to->sendMessage(message); };
    return true;
}

bool Chromiums::callFromSharer()
{
    receiver->relay = [to = sharer](const QJsonObject &message) { to->sendMessage(message); };
    // Counted before the call is asked for, so channels of earlier calls don't pass for this one:
    // after two, only a third ends the wait.
    const int channels = receiver->events(QStringLiteral("datachannel")).size();
    sharer->sendMessage({{QStringLiteral("command"), QStringLiteral("call-peer")},
                         {QStringLiteral("callId"), QUuid::createUuid().toString()}});
    return wait([&]() { return receiver->events(QStringLiteral("datachannel")).size() > channels; }, 20000);
}

void Chromiums::endSharerCall()
{
    sharer->sendMessage({{QStringLiteral("subject"), QStringLiteral("hang-up")}});
    receiver->sendMessage({{QStringLiteral("subject"), QStringLiteral("hang-up")}});
    QTest::qWait(300);
    // Each relay holds a shared pointer to the other browser; clearing this one breaks that
    // circle.
    receiver->relay = nullptr;
}

// Runs one calling process to its end, its call messages relayed to the receiver; its reports.
QList<QJsonObject> runCaller(RemotePeer &receiver, const QString &program, const QStringList &arguments)
{
    QList<QJsonObject> reports;
    QProcess process;
    QByteArray buffer;
    receiver.relay = [&process](const QJsonObject &message) {
        process.write(QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n');
    };
    QObject::connect(&process, &QProcess::readyReadStandardOutput, [&]() {
        buffer += process.readAllStandardOutput();
        int end;
        // Output arrives in arbitrary pieces: complete lines are taken out, and an unfinished tail
        // stays in the buffer for the next read. Lines that aren't JSON objects parse as empty and
        // are dropped.
        while ((end = buffer.indexOf('\n')) >= 0) {
            const QJsonObject message = QJsonDocument::fromJson(buffer.left(end)).object();
            buffer.remove(0, end + 1);
            if (message.contains(QStringLiteral("event")))
                reports << message;
            else if (!message.isEmpty())
                receiver.sendMessage(message);
        }
    });
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    wait([&]() {
        return process.state() == QProcess::NotRunning
               || (!reports.isEmpty() && reports.last().value(QStringLiteral("event")) == QLatin1String("caller-done"));
    }, 60000);
    // End of input for the caller, which then has 10 seconds to exit before it is killed; the
    // reports gathered so far are returned either way.
    process.closeWriteChannel();
    if (!process.waitForFinished(10000))
        process.kill();
    // The relay refers to the local process, so it must be gone before this function returns.
    receiver.relay = nullptr;
    // The receiver's late messages of the call just ended go nowhere.
    QTest::qWait(300);
    return reports;
}

} // namespace rtcbench
