#pragma once

#include <atomic>
#include <string>

namespace snowplow {

// Result of one POST: the HTTP status, or 0 with an error text when no answer arrived.
struct HttpResult {
    long status = 0;
    std::string error;
};

// Posts request bodies for the emitter. Used from the emitter's thread only.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    // Posts body as "application/json; charset=utf-8". Gives up soon after cancel becomes true.
    virtual HttpResult http_post(const std::string& url, const std::string& body,
                                 const std::atomic<bool>& cancel) = 0;
};

// The HTTP client over libcurl. One connection is kept open between requests. Proxies come from
// the usual environment variables (http_proxy, https_proxy, no_proxy); HTTPS peers are verified
// against the system's certificate store. Connecting may take 10 s, a whole request 60 s.
class CurlHttpClient : public HttpClient {
public:
    // cookie_file: where cookies are read from and written to; empty keeps no cookies.
    explicit CurlHttpClient(std::string cookie_file = "");
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    HttpResult http_post(const std::string& url, const std::string& body,
                         const std::atomic<bool>& cancel) override;

    // Whether url is an address libcurl accepts.
    static bool is_valid_url(const std::string& url);

private:
    std::string m_cookie_file;
    void* m_curl = nullptr; // CURL easy handle, made on first use
};

} // namespace snowplow
