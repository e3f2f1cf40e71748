// Two calls of our own stack on 127.0.0.1: the time from call-up to both
// calls Connected with their data channels open, and a file sent over the
// data channel with its throughput and the process's peak memory.
//
// Run: cd build && ../tools/test-env.sh bench/bin/bench_datachannel [MiB ...]
#include "callpair.h"
#include "testfiles.h"

#include <obrtc.h>
#include <webrtccore.h>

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
    QCoreApplication app(argc, argv);
    QList<int> sizesMiB;
    for (int i = 1; i < argc; ++i)
        sizesMiB << QByteArray(argv[i]).toInt();
    if (sizesMiB.isEmpty())
        sizesMiB = {50, 200};

    obrtc::WebRTCCore::setIceLocalAddresses({QStringLiteral("127.0.0.1")});
    obrtc::OBRtc::instance()->init();
    QTemporaryDir dir;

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

    std::printf("| file | time (s) | MB/s | peak RSS growth while sending (MiB) | peak RSS of the process (MiB) |\n"
                "|---|---|---|---|---|\n");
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
        std::printf("| %d MiB | %.1f | %.1f | %.1f | %.0f |\n", mib, seconds, (qint64(mib) << 20) / 1e6 / seconds,
                    (peak - before) / 1024.0, peak / 1024.0);
        std::fflush(stdout);
        QFile::remove(source);
        QFile::remove(received.toLocalFile());
    }
    return 0;
}
