#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>

namespace snowplow {

// Result of one POST: the HTTP status, or 0 with an error text when no answer arrived.
struct HttpResult {
    long status = 0;
    std::string error;
};

// How requests reach the collector.
struct Proxy {
    // "http://host:port" for an HTTP proxy (HTTPS goes through it with CONNECT),
    // "socks5h://host:port" for a SOCKS5 proxy that resolves host names; empty: directly.
    std::string url;
    // Offered when the proxy asks for them (Basic, Digest, NTLM or SOCKS5 user and password).
    std::string user;
    std::string password;
};

// Posts request bodies for the emitter. http_post is used from the emitter's thread only.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    // Posts body as "application/json; charset=utf-8". Gives up soon after cancel becomes true.
    virtual HttpResult http_post(const std::string& url, const std::string& body,
                                 const std::atomic<bool>& cancel) = 0;
    // The way to the collector from the next request on; any thread may call it.
    virtual void set_proxy(const Proxy& proxy) { (void)proxy; }
};

// The HTTP client over libcurl. One connection is kept open between requests. Until set_proxy
// is called, proxies come from the usual environment variables (http_proxy, https_proxy,
// no_proxy); after it, only the proxy given is used. HTTPS peers are verified against the
// system's certificate store. Connecting may take 10 s, a whole request 60 s.
class CurlHttpClient : public HttpClient {
public:
    // cookie_file: where cookies are read from and written to; empty keeps no cookies.
    explicit CurlHttpClient(std::string cookie_file = "");
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    HttpResult http_post(const std::string& url, const std::string& body,
                         const std::atomic<bool>& cancel) override;
    void set_proxy(const Proxy& proxy) override;

    // Whether url is an address libcurl accepts.
    static bool is_valid_url(const std::string& url);

private:
    std::string m_cookie_file;
    void* m_curl = nullptr; // CURL easy handle, made on first use
    std::mutex m_proxy_mutex;
    std::optional<Proxy> m_proxy; // none: from the environment
};

} // namespace snowplow
