#pragma once

#include <optional>
#include <string>

namespace oboxy {

// Evaluates a proxy auto-configuration script.
class PacParserInterface
{
public:
    virtual ~PacParserInterface() = default;
    // True when the script was evaluated.
    virtual bool parsePacString(const char *script) = 0;
    // True when the file was read and evaluated.
    virtual bool parsePacFile(const char *path) = 0;
    // The script's FindProxyForURL(url, host), or nothing. May be called from any thread.
    virtual std::optional<std::string> findProxy(const char *url, const char *host) = 0;

protected:
    bool m_initialized = false;
};

} // namespace oboxy
