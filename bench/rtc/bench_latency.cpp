// Capture to presented frame over the real X11 screen, ours against Chromium's getDisplayMedia
// share, both to the same headless Chromium receiver in a network namespace of the bench's own.
// A painter (bench_screenpainter --clock, a process of its own) keeps a 1280x32 window in the top
// left corner of the screen showing the wall clock in ms modulo 2^40 as 40 blocks of 32x32
// pixels, white for a one bit, repainted every millisecond. Each sender shares the whole screen
// at 30 fps; the receiver page reads the blocks back from every frame it presents and takes the
// difference to its own clock (one machine, one clock): the time from the screen to the
// receiver's picture, capture, encoding, transport, decoding and presentation together.
// With a second argument, the clock is painted only every that many ms, the screen still in
// between: each time is the first change after a still spell (the page reads each stamp at its
// first presentation). Further arguments name kinds of content shown on the rest of the screen
// (desktop: the ordinary desktop with ten log lines a second; scrolling: the scrolling page;
// still: the page standing still; noise-window: a noise window on the still page; noise: the
// whole screen noise), each measured in turn for both senders. Beside each figure: the mean time
// a frame spent in the receiver's jitter buffer and in its decoder.
// Run: cd build && ../tools/test-env.sh bench/bin/bench_latency [seconds per sender] [ms between paints] [content...]
#include "rtcbench.h"

#include <obrtc/call.h>
#include <obrtc/capturer/capturedvideosource.h>
#include <obrtc/obrtc.h>
#include <obrtc/peer.h>
#include <obrtc/webrtccore.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <cstdio>

using namespace obrtc;
using realpeer::RemotePeer;
using namespace rtcbench;

namespace {

int framesDecoded(const RemotePeer &peer)
{
    return inboundVideo(peer).value(QStringLiteral("framesDecoded")).toInt();
}

// Where the receiver's part of the time went, as its statistics give it: the mean time from a
// frame's first packet arriving to the frame leaving the jitter buffer for the decoder, and the
// mean time a frame took to decode.
struct ReceiverTimes
{
    double jitterBufferMs = 0;
    double decodeMs = 0;
};

// The latencies the receiver read over the next `seconds`, once the stream has settled.
QList<double> measure(const RemotePeer &remote, int seconds, ReceiverTimes *times)
{
    QTest::qWait(3000);
    const int first = remote.events(QStringLiteral("latency")).size();
    const QJsonObject before = inboundVideo(remote);
    QTest::qWait(seconds * 1000);
    const QJsonObject after = inboundVideo(remote);
    const auto delta = [&](const char *key) {
        return after.value(QLatin1String(key)).toDouble() - before.value(QLatin1String(key)).toDouble();
    };
    if (delta("jitterBufferEmittedCount") > 0)
        times->jitterBufferMs = delta("jitterBufferDelay") * 1000 / delta("jitterBufferEmittedCount");
    if (delta("framesDecoded") > 0)
        times->decodeMs = delta("totalDecodeTime") * 1000 / delta("framesDecoded");
    QList<double> latency;
    const QList<QJsonObject> events = remote.events(QStringLiteral("latency"));
    for (int i = first; i < events.size(); ++i) {
        for (const QJsonValue &value : events.at(i).value(QStringLiteral("values")).toArray())
            latency << value.toDouble();
    }
    return latency;
}

} // namespace

int main(int argc, char **argv)
{
    quietMessages();
    if (!realpeer::enterTestNetwork())
        return 1;
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(2, atoi(argv[1])) : 10;
    const int paintEveryMs = argc > 2 ? std::max(1, atoi(argv[2])) : 1;
    WebRTCCore::setIceLocalAddresses({QLatin1String(realpeer::Address)});
    WebRTCCore::instance()->setMaxDesktopSize(QSize(1920, 1080));
    WebRTCCore::instance()->setMaxScreenCaptureFps(30);
    OBRtc::instance()->init();
    WebRTCCore::setVideoSourceFactory(&createCapturedVideoSource);

    QProcess painter;
    painter.setProcessChannelMode(QProcess::ForwardedChannels);
    painter.start(QCoreApplication::applicationDirPath() + QStringLiteral("/bench_screenpainter"),
                  {QStringLiteral("--clock"), QString::number(paintEveryMs)});
    if (!painter.waitForStarted(5000)) {
        fprintf(stderr, "the painter did not start\n");
        return 1;
    }
    auto stopPainter = qScopeGuard([&painter]() {
        painter.kill();
        painter.waitForFinished(3000);
    });

    Chromiums chromiums;
    if (!chromiums.start())
        return 1;
    const QSharedPointer<RemotePeer> &remote = chromiums.receiver;
    const QSharedPointer<RemotePeer> &sharer = chromiums.sharer;

    // The kinds of content asked for (none: the clock alone).
    QList<QPair<QString, QStringList>> contents;
    for (int i = 3; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        contents << qMakePair(name, name == QLatin1String("scrolling") ? QStringList()
                                       : QStringList{QStringLiteral("--") + name});
    }
    if (contents.isEmpty())
        contents << qMakePair(QStringLiteral("the clock alone"), QStringList());
    QProcess content;
    auto stopContent = qScopeGuard([&content]() {
        content.kill();
        content.waitForFinished(3000);
    });
    if (paintEveryMs > 1)
        printf("the clock painted every %d ms, the screen still in between\n", paintEveryMs);
    int failed = 0;
    for (const auto &kind : contents) {
        content.kill();
        content.waitForFinished(3000);
        if (argc > 3) {
            content.setProcessChannelMode(QProcess::ForwardedChannels);
            content.start(QCoreApplication::applicationDirPath() + QStringLiteral("/bench_screenpainter"), kind.second);
            QTest::qWait(1500);
        }
        // Ours.
        QList<double> ours;
        int oursFrames = 0;
        ReceiverTimes oursTimes;
        {
            QSharedPointer<Call> call = OBRtc::instance()->createCall(QUuid::createUuid());
            call->setSignalingInterface(remote);
            call->callUp();
            if (!wait([&]() { return call->state() == Call::Connected; }, 20000)) {
                fprintf(stderr, "our call did not connect\n");
                return 1;
            }
            const int decoded = framesDecoded(*remote);
            call->addTrack(screenTrack());
            if (!wait([&]() { return framesDecoded(*remote) > decoded; }, 20000)) {
                fprintf(stderr, "no screen video from ours\n");
                return 1;
            }
            const int before = framesDecoded(*remote);
            ours = measure(*remote, seconds, &oursTimes);
            oursFrames = framesDecoded(*remote) - before;
            call->hangUp();
            wait([&]() { return call->state() == Call::Disconnected; }, 5000);
            call->setSignalingInterface({});
            OBRtc::instance()->removeCall(call);
            WebRTCCore::instance()->cleanDesktopSources();
            QTest::qWait(500);
        }

        // Chromium's share of the same screen to the same receiver.
        QList<double> chromium;
        int chromiumFrames = 0;
        ReceiverTimes chromiumTimes;
        {
            bool running = chromiums.callFromSharer();
            if (running) {
                const int frames = remote->events(QStringLiteral("first-frame")).size();
                sharer->sendMessage({{QStringLiteral("command"), QStringLiteral("share")}, {QStringLiteral("fps"), 30}});
                running = wait([&]() { return remote->events(QStringLiteral("first-frame")).size() > frames; }, 20000);
            }
            if (running) {
                const int before = framesDecoded(*remote);
                chromium = measure(*remote, seconds, &chromiumTimes);
                chromiumFrames = framesDecoded(*remote) - before;
            }
            chromiums.endSharerCall();
            QTest::qWait(500);
        }

        const auto line = [&](const char *who, const QList<double> &values, int frames, const ReceiverTimes &times) {
            printf("%s, real screen at 30 fps, %s: screen to presented frame p50 %.0f ms, p95 %.0f ms (%d frames read of "
                   "%d decoded in %d s); at the receiver a frame waited %.0f ms in the jitter buffer and took %.1f ms "
                   "to decode\n",
                   qPrintable(kind.first), who, percentile(values, 0.5), percentile(values, 0.95), int(values.size()),
                   frames, seconds + 3, times.jitterBufferMs, times.decodeMs);
        };
        line("ours", ours, oursFrames, oursTimes);
        if (chromium.isEmpty()) {
            printf("Chromium's share gave no readable frame (%s)\n",
                   qPrintable(sharer->lastEvent(QStringLiteral("error")).value(QStringLiteral("text")).toString()));
        } else {
            line("Chromium's getDisplayMedia share", chromium, chromiumFrames, chromiumTimes);
            if (!ours.isEmpty())
                printf("%s: ratio p50 %.2f, p95 %.2f (goal <= 1)\n", qPrintable(kind.first),
                       percentile(ours, 0.5) / percentile(chromium, 0.5), percentile(ours, 0.95) / percentile(chromium, 0.95));
        }
        failed += ours.isEmpty() ? 1 : 0;
    }
    printf("load average %s\n", loadAverage().constData());
    return failed > 0 ? 1 : 0;
}
