#pragma once

#include <QObject>

#include <cstdarg>

namespace halcyon {

// Crash reporting for the life of the process: started at construction, its signal
// handlers re-installed once the user interface has loaded; they stay installed after
// destruction, until the process ends.
class SentryController : public QObject
{
    Q_OBJECT
public:
    explicit SentryController(QObject *parent = nullptr);
    ~SentryController() override;

    void reinstallBackend();

    // The options handed to the crash reporter.
    static QString release();
    static QString databasePath();
};

// Log callback of the crash reporter.
void qSentryLogger(int level, const char *format, va_list args, void *userData);

} // namespace halcyon
