#pragma once

#include <cstdarg>

namespace analytics {

enum logger_level_e {
    LOGGER_DEBUG = -1,
    LOGGER_INFO = 0,
    LOGGER_WARN = 1,
    LOGGER_ERROR = 2,
    LOGGER_FATAL = 3,
};

// Receives the library's log messages: a printf format and its arguments.
typedef void (*logger_callback_t)(logger_level_e level, const char* format, va_list args);

// Passes log messages to the host's callback; without a callback messages are dropped.
class Logger {
public:
    Logger() = default;
    explicit Logger(logger_callback_t callback) : m_callback(callback) {}

    void analytics__logger_log(logger_level_e level, const char* format, ...);
    bool has_callback() const { return m_callback != nullptr; }

private:
    static const char* analytics__logger_describe(logger_level_e level);

    logger_callback_t m_callback = nullptr;
};

} // namespace analytics
