/*
 * Posts JSON bodies with libcurl and reports an HTTP status or an error text. One handle is
 * created on first use and kept until destruction, while its options are set anew for each
 * request. set_proxy may be called from another thread, but the handle has no lock, so calls to
 * http_post on one object must not overlap.
 */
#include <analytics/snowplow/http_client.h>

#include <mutex>

#include <curl/curl.h>

namespace snowplow {

namespace {

void ensureCurlInitialised()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// libcurl takes a smaller count as a write error. Without this callback the response would go to
// stdout.
size_t discardBody(char*, size_t size, size_t count, void*)
{
    return size * count;
}

// A non-zero result makes libcurl abort the transfer, so http_post then returns with an error
// text.
int checkCancel(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<const std::atomic<bool>*>(cancel)->load() ? 1 : 0;
}

} // namespace

CurlHttpClient::CurlHttpClient(std::string cookie_file) : m_cookie_file(std::move(cookie_file)) {}

CurlHttpClient::~CurlHttpClient()
{
    if (m_curl)
        curl_easy_cleanup(static_cast<CURL*>(m_curl));
}

void CurlHttpClient::set_proxy(const Proxy& proxy)
{
    std::lock_guard<std::mutex> lock(m_proxy_mutex);
    m_proxy = proxy;
}

bool CurlHttpClient::is_valid_url(const std::string& url)
{
    ensureCurlInitialised();
    CURLU* parsed = curl_url();
    if (!parsed)
        return false;
    const CURLUcode rc = curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0);
    char* host = nullptr;
    const bool hasHost = rc == CURLUE_OK && curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK
        && host && *host;
    // curl_url_get allocates the host text, so it is freed here; null is accepted.
    curl_free(host);
    curl_url_cleanup(parsed);
    return hasHost;
}

HttpResult CurlHttpClient::http_post(const std::string& url, const std::string& body,
                                     const std::atomic<bool>& cancel)
{
    ensureCurlInitialised();
    if (!m_curl)
        m_curl = curl_easy_init();
    CURL* curl = static_cast<CURL*>(m_curl);
    HttpResult result;
    if (!curl) {
        result.error = "cannot create an HTTP handle";
        return result;
    }
    // Drops the options of the last request, such as an old proxy, but keeps open connections and
    // cookies.
    curl_easy_reset(curl);

    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json; charset=utf-8");
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    // libcurl does not copy the body, so it must stay alive until the transfer ends.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discardBody);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 10L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 60L);
    // Progress calls are off by default, and checkCancel would not run without this.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, checkCancel);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &cancel);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    std::optional<Proxy> proxy;
    {
        // Copied so that the lock is not held during the transfer; a later change applies to the
        // next request.
        std::lock_guard<std::mutex> lock(m_proxy_mutex);
        proxy = m_proxy;
    }
    if (proxy) {
        // An empty text turns the environment's proxies off as well.
        curl_easy_setopt(curl, CURLOPT_PROXY, proxy->url.c_str());
        if (!proxy->url.empty() && !proxy->user.empty()) {
            curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, proxy->user.c_str());
            curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, proxy->password.c_str());
            // Whatever scheme the proxy asks for; nothing is offered before it asks.
            curl_easy_setopt(curl, CURLOPT_PROXYAUTH, CURLAUTH_ANY);
        }
    }
    if (!m_cookie_file.empty()) {
        curl_easy_setopt(curl, CURLOPT_COOKIEFILE, m_cookie_file.c_str());
        curl_easy_setopt(curl, CURLOPT_COOKIEJAR, m_cookie_file.c_str());
    }

    const CURLcode rc = curl_easy_perform(curl);
    // An answer such as 404 or 500 also counts as CURLE_OK, so the caller judges the status.
    if (rc == CURLE_OK)
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    else
        result.error = curl_easy_strerror(rc);
    curl_slist_free_all(headers);
    // Writes the cookies to the file now; otherwise that waits until the handle is cleaned up.
    if (!m_cookie_file.empty())
        curl_easy_setopt(curl, CURLOPT_COOKIELIST, "FLUSH");
    return result;
}

} // namespace snowplow
