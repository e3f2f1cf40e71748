#pragma once

#include <QString>

#include <cstdarg>

namespace platform {

// Log callback of the crash reporter (level, printf format, arguments, user data).
using CrashLogger = void (*)(int level, const char *format, va_list args, void *userData);

struct CrashReporterOptions
{
    QString dsn;          // where reports would be sent; reports are only kept on disk
    QString release;
    QString environment;
    QString databasePath; // folder the reports are written to
    bool debug = false;
    CrashLogger logger = nullptr;
    void *loggerData = nullptr;
};

// An in-process crash reporter: on a fatal signal (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT)
// it writes a report (signal, thread, backtrace, release, environment) into the database
// folder, flushes it to disk, and lets the process die of the same signal. When several
// threads crash at once the first one's report is written and the others wait for it.
// Each returns 0 on success and a non-zero code otherwise.
int crashReporterInit(const CrashReporterOptions &options);
// Installs the signal handlers again (a library may have replaced them since).
int crashReporterReinstall();
// Puts back the handlers that were there before (for a program that ends reporting early).
int crashReporterClose();

} // namespace platform
