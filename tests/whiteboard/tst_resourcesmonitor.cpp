// The resource monitor's processor and memory readings.

#include <whiteboard/resourcesmonitor.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include <pthread.h>
#include <time.h>
#include <unistd.h>

using namespace halcyon::whiteboard;

namespace {

// Processor time, in seconds, used so far by the thread that the clock belongs to; it stands still
// while that thread is not running.
double threadSeconds(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

} // namespace

class TestResourcesMonitor : public QObject
{
    Q_OBJECT

private slots:
    // One thread spinning reads as one processor's share of the machine: 100 / processors %.
    // On a busy machine the thread gets less than a whole processor, so each reading is held
    // against what the thread really used in the same second.
    void cpuOfOneBusyThread()
    {
        std::atomic<bool> running{true};
        std::thread burner([&running] {
            // volatile keeps the compiler from removing the counting, so the thread really spins.
            volatile unsigned long long n = 0;
            while (running.load(std::memory_order_relaxed))
                n = n + 1;
        });
        clockid_t burnerClock;
        QCOMPARE(pthread_getcpuclockid(burner.native_handle(), &burnerClock), 0);
        const double processors = sysconf(_SC_NPROCESSORS_ONLN);

        ResourcesMonitor monitor;
        QList<double> readings, burnerShares;
        QElapsedTimer wall;
        double lastBurner = threadSeconds(burnerClock);
        wall.start();
        // The thread's share is taken inside the monitor's signal, so both figures cover nearly
        // the same interval. With 8 processors, 0.9 s used in 1.0 s gives 0.9 / 1.0 / 8 * 100 =
        // 11.25 %.
        connect(&monitor, &ResourcesMonitor::cpuProcessUsage, this, [&](double percent) {
            const double burnerNow = threadSeconds(burnerClock);
            const double elapsed = wall.nsecsElapsed() / 1e9;
            wall.restart();
            readings.append(percent);
            burnerShares.append((burnerNow - lastBurner) / elapsed / processors * 100);
            lastBurner = burnerNow;
        });
        monitor.start();
        QTRY_VERIFY_WITH_TIMEOUT(readings.size() >= 3, 10000);
        running = false;
        // The clock belongs to the thread and must not be read after the join; no event loop runs
        // from here on, so the handler is not called again.
        burner.join();

        const double expected = 100.0 / processors;
        // The first reading is left out, as its interval need not match the one measured here.
        for (int i = 1; i < readings.size(); ++i) {
            const QString what = QString("read %1 %, the spinning thread used %2 %, one processor is %3 %")
                                         .arg(readings.at(i)).arg(burnerShares.at(i)).arg(expected);
            // With 8 processors and a share of 12.5 %, the three limits are at least 10.75, at
            // most 17.25 and at most 16.25 %.
            QVERIFY2(readings.at(i) >= burnerShares.at(i) * 0.9 - 0.5, qPrintable(what));
            QVERIFY2(readings.at(i) <= burnerShares.at(i) + expected * 0.3 + 1, qPrintable(what));
            QVERIFY2(readings.at(i) <= expected * 1.3, qPrintable(what));
        }
    }

    void memoryGrowsWithAllocation()
    {
        ResourcesMonitor monitor;
        QSignalSpy memory(&monitor, &ResourcesMonitor::memoryProcessUsage);
        // Called directly, without start(): the signal has to arrive before sample() returns, as
        // the next line reads it.
        monitor.sample();
        const int before = memory.last().first().toInt();
        // 200u << 20 is 200 MiB. Writing to the block makes its pages resident instead of merely
        // reserved.
        std::vector<char> block(200u << 20);
        std::memset(block.data(), 1, block.size());
        monitor.sample();
        const int after = memory.last().first().toInt();
        // 10 MiB of slack allows for other memory being given back between the samples.
        QVERIFY2(after - before >= 190, qPrintable(QString("%1 -> %2 MiB").arg(before).arg(after)));
        // Reading the block after the second sample keeps it in use until then.
        QVERIFY(block[12345] == 1);
    }
};

QTEST_GUILESS_MAIN(TestResourcesMonitor)
#include "tst_resourcesmonitor.moc"
