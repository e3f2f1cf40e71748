/*
 * Forwards printf-style messages to the callback in m_callback, dropping them when none is set,
 * and maps levels to labels ending in a space; the callback must finish with the va_list before
 * returning.
 */
#include <analytics/logger.h>

namespace analytics {

void Logger::analytics__logger_log(logger_level_e level, const char* format, ...)
{
    if (!m_callback)
        return;
    va_list args;
    va_start(args, format);
    m_callback(level, format, args);
    va_end(args);
}

const char* Logger::analytics__logger_describe(logger_level_e level)
{
    switch (level) {
    case LOGGER_DEBUG: return "DEBUG ";
    case LOGGER_INFO: return "INFO ";
    case LOGGER_WARN: return "WARN ";
    case LOGGER_ERROR: return "ERROR ";
    case LOGGER_FATAL: return "FATAL ";
    }
    return "UNKNOWN ";
}

} // namespace analytics
