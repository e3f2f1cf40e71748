#pragma once

#include <QDir>
#include <QFile>

#include <obrtc/obrtc.h>

// What the RTC layer holds while media flows: the screen and window capture threads of this
// process (and other threads by name), and the calls its registry keeps.
namespace rtcresources {

// The threads of this process that carry the name (as /proc shows it: 15 characters at most).
inline int threadsNamed(const QByteArray &name)
{
    int count = 0;
    const QStringList tasks = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &task : tasks) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name)
            ++count;
    }
    return count;
}

inline int captureThreads()
{
    return threadsNamed("CaptureThread");
}

inline int openCalls()
{
    return int(obrtc::OBRtc::instance()->calls().size());
}

} // namespace rtcresources
