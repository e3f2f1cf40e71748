#pragma once

#include <QString>

namespace halcyon::logging {

// Layout of every log line: date and time, level, thread name, message.
inline constexpr const char kPattern[] = "%d{ISO8601}|%p|%t|%m%n";
inline constexpr qint64 kMaxFileSize = 10485760; // bytes
inline constexpr int kMaxBackupIndex = 5;

// Sets up the root logger: a rolling file appender on logFilePath (appending, at most
// kMaxFileSize bytes, kMaxBackupIndex backups) and a console appender on standard output,
// both at threshold INFO, and routes Qt's messages into them. Safe to call once per process.
void setUp(const QString &logFilePath);

// Name of the level logging is set to ("INFO").
QString levelName();

// Flushes and closes the appenders (used before a process exits abnormally).
void shutDown();

} // namespace halcyon::logging
