/*
 * Measures how much processor time and resident memory the process uses, and keeps a list of
 * temporary files to delete. Each sample compares wall and CPU clocks with a baseline that every
 * monitor shares, then moves that baseline forward, so a percentage covers the time since the last
 * sample or monitor construction, whichever came later. The memory warning is signalled only when
 * the threshold is crossed.
 */
#include <whiteboard/resourcesmonitor.h>

#include <QDir>
#include <QFile>
#include <QTimer>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace halcyon::whiteboard {

namespace {

// The sampling baseline, shared by every monitor and reset by each new one.
struct Baseline {
    long processors = 1;
    qint64 wallNs = 0;
    qint64 cpuNs = 0;
};
Baseline baseline;

qint64 wallClockNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

qint64 processCpuNs()
{
    // Kernel and user time of every thread of the process.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ns = [](const timeval &tv) { return qint64(tv.tv_sec) * 1000000000 + qint64(tv.tv_usec) * 1000; };
    return ns(usage.ru_utime) + ns(usage.ru_stime);
}

} // namespace

ResourcesMonitor::ResourcesMonitor(QObject *parent) : QObject(parent), m_timer(new QTimer)
{
    // sysconf() returns -1 on failure; the lower bound of 1 keeps the divisor in sample() usable.
    baseline.processors = qMax(1L, sysconf(_SC_NPROCESSORS_ONLN));
    baseline.wallNs = wallClockNs();
    baseline.cpuNs = processCpuNs();
}

ResourcesMonitor::~ResourcesMonitor()
{
    // The timer was created without a parent, so it has to be deleted here.
    m_timer->stop();
    delete m_timer;
}

void ResourcesMonitor::start()
{
    if (m_timer->isActive())
        return;
    m_timer->setInterval(1000);
    m_timer->setSingleShot(false);
    // The connection outlives stop(), so without UniqueConnection a restart would run sample()
    // twice per tick.
    connect(m_timer, &QTimer::timeout, this, &ResourcesMonitor::sample, Qt::UniqueConnection);
    m_timer->start();
}

void ResourcesMonitor::stop()
{
    if (m_timer->isActive())
        m_timer->stop();
}

qint64 ResourcesMonitor::residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2)
        return 0;
    // The second field counts resident pages: 25600 pages of 4096 bytes give 104857600 bytes,
    // reported by sample() as 100.
    return fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

void ResourcesMonitor::sample()
{
    const qint64 now = wallClockNs();
    const qint64 cpu = processCpuNs();
    const qint64 elapsed = now - baseline.wallNs;
    // The share is of all online processors: 500 ms of CPU time in 1000 ms on 4 processors gives
    // 12.5.
    const double percent = elapsed > 0 ? double(cpu - baseline.cpuNs) / double(elapsed) / baseline.processors * 100 : 0;
    baseline.wallNs = now;
    baseline.cpuNs = cpu;
    emit cpuProcessUsage(percent);

    const qint64 resident = residentBytes();
    // m_memoryWarning remembers the last state sent, so staying on one side of the limit emits
    // nothing; exactly the limit already warns.
    if (resident < kMemoryWarningBytes && m_memoryWarning) {
        m_memoryWarning = false;
        emit memoryWarning(false);
    } else if (resident >= kMemoryWarningBytes && !m_memoryWarning) {
        m_memoryWarning = true;
        emit memoryWarning(true);
    }
    emit memoryProcessUsage(int(resident / 1048576));
}

TemporaryFiles &TemporaryFiles::instance()
{
    static TemporaryFiles files;
    return files;
}

TemporaryFiles::~TemporaryFiles()
{
    removeAll();
}

void TemporaryFiles::removeAll()
{
    const QString temp = QDir::tempPath();
    for (const QString &path : qAsConst(m_files)) {
        // A path outside the temporary folder stays on disk, but its entry is dropped with the
        // rest.
        if (path.startsWith(temp, Qt::CaseSensitive) && QFile::exists(path))
            QFile::remove(path);
    }
    m_files.clear();
}

} // namespace halcyon::whiteboard
