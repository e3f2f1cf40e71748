#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Records every log line written while it lives, from any thread. Warnings and worse still
// reach the handler that was installed before it; debug lines only the capture.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QStringList lines() const;
    // The lines, one a line.
    QString all() const { return lines().join(QLatin1Char('\n')); }
    bool contains(const QString &text) const { return count(text) > 0; }
    // How many lines contain text.
    int count(const QString &text) const { return int(lines().filter(text).size()); }
    void clear();
};
