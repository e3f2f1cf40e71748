#pragma once

#include <net/proxy/oboxy/pacparserinterface.h>

namespace oboxy {

// The evaluator over pacparser, which keeps one script in one process-wide JavaScript context.
class PacParser : public PacParserInterface
{
public:
    PacParser();
    ~PacParser() override;

    bool parsePacString(const char *script) override;
    bool parsePacFile(const char *path) override;
    const char *findProxy(const char *url, const char *host) override;
};

} // namespace oboxy
