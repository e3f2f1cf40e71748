/*
 * Collects log text through a static Qt message handler that the constructor installs and the
 * destructor replaces with the earlier one. The list, mutex and earlier handler are static because
 * Qt takes a plain function pointer, so keep one capture alive at a time: a nested one would store
 * handle as its own predecessor.
 */
#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Records every log line written while it lives (and still passes them on).
class LogCapture
{
public:
    LogCapture()
    {
        s_lines.clear();
        s_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture() { qInstallMessageHandler(s_previous); }

    QStringList lines() const
    {
        QMutexLocker lock(&s_mutex);
        return s_lines;
    }
    // Counts matching lines, not occurrences: a line containing the text twice adds 1.
    int count(const QString &text) const { return int(lines().filter(text).size()); }
    void clear()
    {
        QMutexLocker lock(&s_mutex);
        s_lines.clear();
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        {
            QMutexLocker lock(&s_mutex);
            s_lines.append(message);
        }
        // Debug messages are recorded but not forwarded.
        if (s_previous && type != QtDebugMsg)
            s_previous(type, context, message);
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline QStringList s_lines;
    static inline QMutex s_mutex;
};
