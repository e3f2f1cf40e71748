/*
 * Starts the crash reporter with the application's release, channel, database path and logger, and
 * passes the reporter's messages on to Qt's debug log. Construction does the start, so the
 * configuration manager and Globals must be usable by then. A failed start is logged and leaves
 * the object in place; reinstallBackend() is a separate, later step.
 */
#include <app/sentrycontroller.h>

#include <app/appconfigurationmanager.h>
#include <app/globals.h>

#include <platform/crashhandler.h>

#include <QDebug>
#include <QDir>

#include <cstdio>
#include <vector>

#ifndef OB_RELEASE
// Used when the build defines no OB_RELEASE; a definition must be a string literal, as release()
// wraps it in QStringLiteral.
#define OB_RELEASE "@2.49.1+50571"
#endif

namespace halcyon {

QString SentryController::release()
{
    return QStringLiteral(OB_RELEASE);
}

QString SentryController::databasePath()
{
    return Globals::instance()->dataDir().path() + QDir::separator() + QStringLiteral(".sentry_native");
}

SentryController::SentryController(QObject *parent)
    : QObject(parent)
{
    qDebug() << "Initializing Sentry.";
    AppConfigurationManager *config = AppConfigurationManager::instance();
    platform::CrashReporterOptions options;
    options.dsn = config->crashReportDsn();
    options.release = release();
    options.environment = config->releaseChannel();
    options.databasePath = databasePath();
    options.debug = true;
    options.logger = qSentryLogger;
    const int result = platform::crashReporterInit(options);
    if (result != 0)
        qCritical() << "Fatal: Sentry cannot start. Error code " << result;
}

SentryController::~SentryController()
{
    // The handlers stay until the process ends: a crash later in shut-down (the application
    // object, the process-wide objects, a thread still winding down) still leaves a report.
    qDebug() << "Crash reporting stays on until the process ends.";
}

void SentryController::reinstallBackend()
{
    if (platform::crashReporterReinstall() == 0)
        qDebug() << "Sentry backend reinstalled correctly";
    else
        qDebug() << "Error reinstalling Sentry backend";
}

void qSentryLogger(int level, const char *format, va_list args, void *userData)
{
    Q_UNUSED(level)
    Q_UNUSED(userData)
    if (!format)
        return;
    // The measuring pass uses up the list it is given, so it works on a copy and args stays fresh
    // for the second pass.
    va_list copy;
    va_copy(copy, args);
    const int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (size < 0)
        return;
    // One more than the measured length, for the closing null: a 5-character message needs 6
    // bytes.
    std::vector<char> buffer(size_t(size) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    qDebug() << Q_FUNC_INFO << buffer.data();
}

} // namespace halcyon
