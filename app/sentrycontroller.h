#pragma once

#include <QObject>

#include <cstdarg>

namespace halcyon {

// Crash reporting for the life of the program: started at construction, its signal
// handlers re-installed once the user interface has loaded, closed at destruction.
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
