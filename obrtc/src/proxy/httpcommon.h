#pragma once

#include <obrtc/proxy/cryptstring.h>
#include <obrtc/proxy/proxyendpoint.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace obrtc {

// The state of one authentication exchange with a proxy, kept across the requests of one
// connection attempt.
struct HttpAuthContext
{
    explicit HttpAuthContext(const std::string &method)
        : authMethod(method)
    {
    }
    virtual ~HttpAuthContext() = default;
    // The scheme exactly as the proxy wrote it in the challenge that started the exchange.
    std::string authMethod;
};

enum AuthResult { Respond = 0, Ignored = 1, BadCredentials = 2, Failed = 3 };

using HttpAttributeList = std::vector<std::pair<std::string, std::string>>;

void ParseAuthAttributes(const std::string &text, HttpAttributeList &attributes);
bool GetAuthAttribute(const HttpAttributeList &attributes, size_t index, std::string *name, std::string *value);
std::string QuoteValue(const std::string &text);
std::string Md5Hex(const std::string &text);
std::string SecurityStatusName(int32_t status);

// Answers one "Proxy-Authenticate:" challenge. response is set with Respond only; scheme always.
AuthResult Authenticate(const std::string &challenge, const SocketAddress &server, const std::string &method,
                        const std::string &path, const std::string &username, const CryptStringHolder &password,
                        HttpAuthContext *&context, std::string &response, std::string &scheme);

} // namespace obrtc
