/*
 * Sends stored events to a collector from a background thread. add writes an event to the store
 * and wakes the thread; run reads a batch, send_rows divides it into request bodies, and
 * post_request deletes the rows of each body that is accepted or refused for good. Other failures
 * leave the rows stored for another try after a growing wait. m_mutex guards the flags that m_wake
 * waits on, and m_lifecycle keeps start and stop from overlapping.
 */
#include <analytics/snowplow/emitter.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <iostream>
#include <stdexcept>

namespace snowplow {

namespace {

constexpr const char* kEnvelopeHead =
    "{\"schema\":\"iglu:com.snowplowanalytics.snowplow/payload_data/jsonschema/1-0-4\",\"data\":[";
constexpr const char* kEnvelopeTail = "]}";
constexpr std::chrono::milliseconds kFirstBackoff{100};
constexpr std::chrono::milliseconds kLongestBackoff{60000};

bool startsWithNoCase(const std::string& text, const std::string& prefix)
{
    return text.size() >= prefix.size()
        && std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char wanted, char c) { return std::tolower(static_cast<unsigned char>(c)) == wanted; });
}

// Statuses after which the same events are not sent again. Others, such as 404, 429 or 500, count
// as temporary.
bool isPermanentRejection(long status)
{
    switch (status) {
    case 400: case 401: case 403: case 410: case 413: case 422:
        return true;
    default:
        return false;
    }
}

std::string nowMs()
{
    using namespace std::chrono;
    return std::to_string(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

} // namespace

Emitter::Emitter(const NetworkConfiguration& network, const EmitterConfiguration& config,
                 std::shared_ptr<HttpClient> http_client)
    : m_store(config.get_event_store()), m_http(std::move(http_client)),
      m_batch_size(std::max(1, config.get_batch_size())), m_byte_limit(config.get_byte_limit_post()),
      m_waiting_for_proxy(config.get_wait_for_proxy())
{
    if (!m_store)
        throw std::invalid_argument("Invalid emitter event store");
    const std::string& host = network.get_collector_hostname();
    if (host.empty())
        throw std::invalid_argument("FATAL: Emitter URI cannot be empty.");
    if (startsWithNoCase(host, "http://") || startsWithNoCase(host, "https://"))
        throw std::invalid_argument("FATAL: Emitter URI (" + host + ") must not start with http:// or https://");
    m_url = std::string(network.get_protocol() == Protocol::HTTP ? "http" : "https") + "://" + host + kPostPath;
    if (!CurlHttpClient::is_valid_url(m_url))
        throw std::invalid_argument("FATAL: Emitter URL is not valid - " + m_url);
    if (!m_http)
        m_http = std::make_shared<CurlHttpClient>(network.get_curl_cookie_file());
}

Emitter::~Emitter()
{
    stop();
}

// A second call while the thread exists does nothing. m_stopping is cleared before the thread
// starts, or run would end at once after an earlier stop.
void Emitter::start()
{
    std::lock_guard<std::mutex> lifecycle(m_lifecycle);
    if (m_thread.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = false;
        m_pending = true;
    }
    m_thread = std::thread(&Emitter::run, this);
}

// m_stopping is also the cancel flag of a request in progress, so the join need not wait for that
// request to time out.
void Emitter::stop()
{
    std::lock_guard<std::mutex> lifecycle(m_lifecycle);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (!m_thread.joinable())
        return;
    // A thread cannot join itself, so a stop made on the sending thread detaches it.
    if (m_thread.get_id() == std::this_thread::get_id())
        m_thread.detach();
    else
        m_thread.join();
}

bool Emitter::is_running() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_thread.joinable() && !m_stopping;
}

void Emitter::add(const Payload& payload)
{
    // Stored before m_pending is set: in the other order the thread could wake, find nothing,
    // clear the flag and sleep while the event arrives.
    m_store->add_event(payload);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pending = true;
    }
    m_wake.notify_one();
}

void Emitter::set_proxy(const Proxy& proxy)
{
    m_http->set_proxy(proxy);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_waiting_for_proxy = false;
        m_proxy_changed = true;
    }
    m_wake.notify_all();
}

// Rounds 1, 2 and 3 wait 100, 200 and 400 ms, and round 10 waits 51200. Round 11 reaches 102400
// and is cut to 60000; the loop stops there, so a high count cannot overflow.
std::chrono::milliseconds Emitter::backoff(int failed_rounds) const
{
    auto wait = kFirstBackoff;
    for (int i = 1; i < failed_rounds && wait < kLongestBackoff; ++i)
        wait *= 2;
    return std::min(wait, kLongestBackoff);
}

void Emitter::run()
{
    int failed_rounds = 0;
    while (!m_stopping) {
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_waiting_for_proxy; });
            if (m_stopping)
                break;
            // Cleared before the read, so an event added meanwhile sets it again and the wait for
            // new events ends at once.
            m_pending = false;
            m_proxy_changed = false;
        }
        std::list<EventRow> rows;
        m_store->get_event_rows_batch(&rows, m_batch_size);
        if (m_stopping)
            break;
        if (rows.empty()) {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || m_pending; });
            continue;
        }
        if (send_rows(rows)) {
            failed_rounds = 0;
            // No wait here, as the store may hold more than one batch.
            continue;
        }
        if (m_stopping)
            break;
        if (++failed_rounds == 1)
            std::cerr << "WARN: Sending events to " << m_url << " failed (" << m_last_failure
                      << "); they stay stored and are sent again later" << std::endl;
        // m_pending is not part of this condition: new events do not shorten the wait after a
        // failure.
        std::unique_lock<std::mutex> lock(m_mutex);
        // A new way to the collector is tried at once.
        m_wake.wait_for(lock, backoff(failed_rounds), [this] { return m_stopping || m_proxy_changed; });
    }
}

bool Emitter::send_rows(const std::list<EventRow>& rows)
{
    const size_t overhead = std::char_traits<char>::length(kEnvelopeHead) + std::char_traits<char>::length(kEnvelopeTail);
    std::string items;
    std::list<int> ids;
    for (const EventRow& row : rows) {
        // The send time goes into a copy, so each retry carries a fresh one.
        Payload payload = row.event;
        payload.add("stm", nowMs());
        const std::string item = payload.to_json_string();
        // The body size with this item and its comma. With an overhead of 100, 600 bytes gathered
        // and an item of 350, it is 1051; a limit of 1000 then sends the gathered items first. An
        // item that is too large by itself still goes out alone.
        const size_t size = overhead + items.size() + (items.empty() ? 0 : 1) + item.size();
        if (!ids.empty() && size > static_cast<size_t>(m_byte_limit)) {
            if (!post_request(ids, kEnvelopeHead + items + kEnvelopeTail))
                return false;
            items.clear();
            ids.clear();
        }
        if (!items.empty())
            items += ',';
        items += item;
        ids.push_back(row.id);
    }
    return ids.empty() || post_request(ids, kEnvelopeHead + items + kEnvelopeTail);
}

// True means the rows are settled and the next ones can follow. That includes a permanent
// rejection, since keeping those rows would hold up the ones behind them.
bool Emitter::post_request(const std::list<int>& ids, const std::string& body)
{
    const HttpResult result = m_http->http_post(m_url, body, m_stopping);
    if (result.status >= 200 && result.status < 300) {
        m_store->delete_event_rows_with_ids(ids);
        return true;
    }
    if (isPermanentRejection(result.status)) {
        std::cerr << "ERROR: The collector rejected " << ids.size() << " events with HTTP status " << result.status
                  << "; they are dropped" << std::endl;
        m_store->delete_event_rows_with_ids(ids);
        return true;
    }
    m_last_failure = result.status ? "HTTP status " + std::to_string(result.status) : result.error;
    return false;
}

} // namespace snowplow
