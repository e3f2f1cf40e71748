// Two calls of our own stack in a network namespace of the bench's own: the
// time from call-up to both calls Connected with their data channels open, and
// a file sent over the data channel with its throughput and the process's peak
// memory, beside the same number of bytes sent over a data channel between two
// headless Chromium processes on the same address, their call messages relayed
// by the bench (the reference; ratio = ours / its).
//
// Run: cd build && ../tools/test-env.sh bench/bin/bench_datachannel [MiB ...]
#include "callpair.h"
#include "remotepeer.h"
#include "testfiles.h"

#include <obrtc/obrtc.h>
#include <obrtc/webrtccore.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstdio>

namespace {

qint64 statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    const QRegularExpression pattern(QStringLiteral("%1:\\s+(\\d+)").arg(QLatin1String(field)));
    return pattern.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong();
}

// Lowers the peak mark to the present size, so that each run measures its own peak.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}


} // namespace

int main(int argc, char **argv)
{
    if (!realpeer::enterTestNetwork())
        return 1;
    QCoreApplication app(argc, argv);
    QList<int> sizesMiB;
    for (int i = 1; i < argc; ++i)
        sizesMiB << QByteArray(argv[i]).toInt();
    if (sizesMiB.isEmpty())
        sizesMiB = {50, 200};

    obrtc::WebRTCCore::setIceLocalAddresses({QLatin1String(realpeer::Address)});
    obrtc::OBRtc::instance()->init();
    QTemporaryDir dir;
    // The reference: two browsers, one calling the other.
    realpeer::RemotePeer chromium(realpeer::RemotePeer::Chromium, QStringLiteral(OB_SOURCE_DIR "/tests/obrtc"));
    realpeer::RemotePeer caller(realpeer::RemotePeer::Chromium, QStringLiteral(OB_SOURCE_DIR "/tests/obrtc"));
    if (!chromium.start() || !caller.start()) {
        std::fprintf(stderr, "Chromium did not start\n");
        return 1;
    }
    chromium.relay = [&caller](const QJsonObject &message) { caller.sendMessage(message); };
    caller.relay = [&chromium](const QJsonObject &message) { chromium.sendMessage(message); };

    // Call set-up, five times.
    QList<qint64> setups;
    for (int round = 0; round < 5; ++round) {
        CallPair pair;
        QElapsedTimer clock;
        clock.start();
        if (!pair.connect(20000)) {
            std::fprintf(stderr, "call set-up failed\n");
            return 1;
        }
        setups << clock.elapsed() - 50; // connect() waits 50 ms after both channels are open
    }
    std::sort(setups.begin(), setups.end());
    std::printf("call set-up (call-up to both Connected, channels open): median %lld ms, min %lld ms, max %lld ms\n",
                setups.at(setups.size() / 2), setups.first(), setups.last());

    std::printf("| file | time (s) | MB/s | peak RSS growth while sending (MiB) | peak RSS of the process (MiB) "
                "| Chromium<->Chromium (two browsers) MB/s | ratio |\n"
                "|---|---|---|---|---|---|---|\n");
    for (int mib : qAsConst(sizesMiB)) {
        const QString source = dir.filePath(QStringLiteral("bench.bin"));
        const QString downloads = dir.filePath(QStringLiteral("downloads"));
        QDir().mkpath(downloads);
        if (!writeFile(source, qint64(mib) << 20))
            return 1;
        CallPair pair(downloads);
        if (!pair.connect(20000))
            return 1;
        bool done = false;
        QObject::connect(pair.b.data(), &obrtc::Call::receiveFileCompleted, [&] { done = true; });
        QUrl received;
        QObject::connect(pair.b.data(), &obrtc::Call::fileReceived, [&](QUuid, QUrl url) { received = url; });
        resetPeak();
        const qint64 before = statusKiB("VmRSS");
        QElapsedTimer clock;
        clock.start();
        pair.a->sendFile(QUrl::fromLocalFile(source), QUuid::createUuid());
        if (!QTest::qWaitFor([&] { return done; }, 600000)) {
            std::fprintf(stderr, "transfer of %d MiB did not complete\n", mib);
            return 1;
        }
        const double seconds = clock.elapsed() / 1000.0;
        const qint64 peak = statusKiB("VmHWM");
        // The same bytes from one browser to the other, in a call of their own.
        const int channels = chromium.events(QStringLiteral("datachannel")).size();
        caller.sendMessage({{QStringLiteral("command"), QStringLiteral("call-peer")},
                            {QStringLiteral("callId"), QUuid::createUuid().toString()}});
        if (!QTest::qWaitFor([&] { return chromium.events(QStringLiteral("datachannel")).size() > channels; }, 20000)) {
            std::fprintf(stderr, "the Chromium call did not connect\n");
            return 1;
        }
        const int reports = chromium.events(QStringLiteral("sink-done")).size();
        caller.sendMessage({{QStringLiteral("command"), QStringLiteral("send-bytes")},
                            {QStringLiteral("size"), double(qint64(mib) << 20)}});
        if (!QTest::qWaitFor([&] { return chromium.events(QStringLiteral("sink-done")).size() > reports; }, 600000)) {
            std::fprintf(stderr, "Chromium's transfer of %d MiB did not complete\n", mib);
            return 1;
        }
        const double referenceMs = chromium.lastEvent(QStringLiteral("sink-done")).value(QStringLiteral("at")).toDouble()
            - caller.lastEvent(QStringLiteral("send-started")).value(QStringLiteral("at")).toDouble();
        const double reference = (qint64(mib) << 20) / 1e6 / (referenceMs / 1000.0);
        caller.sendMessage({{QStringLiteral("subject"), QStringLiteral("hang-up")}});
        chromium.sendMessage({{QStringLiteral("subject"), QStringLiteral("hang-up")}});
        const double ours = (qint64(mib) << 20) / 1e6 / seconds;
        std::printf("| %d MiB | %.1f | %.1f | %.1f | %.0f | %.1f | %.2f |\n", mib, seconds, ours,
                    (peak - before) / 1024.0, peak / 1024.0, reference, ours / reference);
        std::fflush(stdout);
        QFile::remove(source);
        QFile::remove(received.toLocalFile());
    }
    return 0;
}
