#include <net/proxy/oboxy/pacevaluator.h>

#include <QDebug>

#include <pacparser.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace oboxy {

namespace {

// pacparser's messages (script errors among them) go to the application log.
int logPacMessage(const char *format, va_list arguments)
{
    char text[1024];
    const int length = std::vsnprintf(text, sizeof(text), format, arguments);
    QByteArray line(text);
    while (line.endsWith('\n'))
        line.chop(1);
    if (!line.isEmpty())
        qWarning().noquote() << "[PAC parser]" << QString::fromUtf8(line);
    return length;
}

bool evaluate(bool &initialized, const char *argument, int (*parse)(const char *))
{
    if (initialized) {
        pacparser_cleanup();
        initialized = false;
    }
    if (!argument || !*argument)
        return false;
    pacparser_set_error_printer(&logPacMessage);
    if (!pacparser_init())
        return false;
    if (parse(argument)) {
        initialized = true;
        return true;
    }
    pacparser_cleanup();
    return false;
}

} // namespace

PacParser::PacParser() = default;

// The script's JavaScript context goes with the evaluator.
PacParser::~PacParser()
{
    if (m_initialized)
        pacparser_cleanup();
    m_initialized = false;
}

bool PacParser::parsePacString(const char *script)
{
    return evaluate(m_initialized, script, &pacparser_parse_pac_string);
}

bool PacParser::parsePacFile(const char *path) { return evaluate(m_initialized, path, &pacparser_parse_pac_file); }

const char *PacParser::findProxy(const char *url, const char *host)
{
    if (!m_initialized || !url || !host || !*url || !*host)
        return nullptr;
    return pacparser_find_proxy(url, host);
}

} // namespace oboxy
