#include <net/proxy/oboxy/pacevaluator.h>

#include <net/proxy/oboxy/pacworker/pacworkerprotocol.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace oboxy {

namespace {

using Clock = std::chrono::steady_clock;
using namespace pacworker;

// How long the worker program may take to start (it is ours, not the script's).
constexpr int kStartLimitMs = 10000;
// A script first runs alone; then FindProxyForURL is asked once for this address, so that a script
// that never answers fails when it is set rather than at the first request.
constexpr const char *kProbeUrl = "http://localhost/";
constexpr const char *kProbeHost = "localhost";
// A script goes to the worker in one frame.
static_assert(PacParser::kMaxScriptBytes <= kMaxFrameBytes);
// The longest the evaluator waits for one evaluation however busy the computer is.
constexpr int kLongestWaitMs = 10 * kWallLimitMs;
// How often a worker past the limit but ready to run is looked at again.
constexpr int kRunnableRecheckMs = 20;

// The time a thread has spent ready to run but waiting for a processor (the second field of its
// schedstat file in /proc), or nothing where the kernel does not keep it.
std::optional<std::chrono::nanoseconds> waitedForProcessor(const char *path)
{
    std::FILE *file = std::fopen(path, "re");
    if (!file)
        return std::nullopt;
    unsigned long long ran = 0, waited = 0;
    const int fields = std::fscanf(file, "%llu %llu", &ran, &waited);
    std::fclose(file);
    if (fields != 2)
        return std::nullopt;
    return std::chrono::nanoseconds(waited);
}

// Both sides' waits for a processor: the worker's (its main thread runs the script) and the
// calling thread's (while it has not yet sent the request or read the answer, the worker idles).
std::optional<std::chrono::nanoseconds> waitedForProcessor(pid_t worker)
{
    char path[48];
    std::snprintf(path, sizeof(path), "/proc/%d/schedstat", int(worker));
    const auto workerWaited = waitedForProcessor(path);
    const auto callerWaited = waitedForProcessor("/proc/thread-self/schedstat");
    if (!workerWaited || !callerWaited)
        return std::nullopt;
    return *workerWaited + *callerWaited;
}

// True while the worker is running or ready to run (not waiting for something, not stopped).
bool runnable(pid_t worker)
{
    char path[48];
    std::snprintf(path, sizeof(path), "/proc/%d/stat", int(worker));
    std::FILE *file = std::fopen(path, "re");
    if (!file)
        return false;
    char text[512];
    const std::size_t size = std::fread(text, 1, sizeof(text) - 1, file);
    std::fclose(file);
    text[size] = '\0';
    // "pid (name) state ...", where the name may hold anything.
    const char *end = std::strrchr(text, ')');
    return end && end[1] == ' ' && end[2] == 'R';
}

// When a wait for the worker ends. The limit counts the time the worker ran or waited for
// something (a name lookup, a stopped process), not the time it or the caller was ready but had
// no processor: on a busy computer that can be any length and says nothing about the script. The
// kernel adds a wait for a processor to its figures only once it is over, so a worker still ready
// to run when the limit passes is waited for further. A script that computes is stopped by its
// processor time limit, one that waits by this one, and no wait lasts more than kLongestWaitMs.
class Deadline
{
public:
    // A plain deadline, limitMs from now.
    explicit Deadline(int limitMs)
        : m_start(Clock::now()), m_limit(std::chrono::milliseconds(limitMs)), m_longest(m_limit)
    {
    }
    // limitMs of the worker's time, pid being the worker.
    Deadline(int limitMs, pid_t pid)
        : m_start(Clock::now()),
          m_limit(std::chrono::milliseconds(limitMs)),
          m_longest(std::chrono::milliseconds(std::max(limitMs, kLongestWaitMs))),
          m_pid(pid),
          m_waitedBefore(waitedForProcessor(pid))
    {
    }

    // How long one poll may wait; 0 once the limit has passed.
    int remainingMs() const
    {
        auto end = m_start + m_limit;
        if (m_waitedBefore) {
            if (const auto waited = waitedForProcessor(m_pid); waited && *waited > *m_waitedBefore)
                end += std::chrono::duration_cast<Clock::duration>(*waited - *m_waitedBefore);
        }
        const auto now = Clock::now();
        const auto longest = m_start + m_longest;
        if (end <= now && m_waitedBefore && now < longest && runnable(m_pid))
            end = std::min(now + std::chrono::milliseconds(kRunnableRecheckMs), longest);
        end = std::min(end, longest);
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - now).count();
        return left > 0 ? int(left) : 0;
    }

private:
    Clock::time_point m_start;
    Clock::duration m_limit;
    Clock::duration m_longest;
    pid_t m_pid = 0;
    std::optional<std::chrono::nanoseconds> m_waitedBefore;
};

bool waitFor(int fd, short events, const Deadline &deadline)
{
    for (;;) {
        const int left = deadline.remainingMs();
        pollfd item{fd, events, 0};
        const int ready = ::poll(&item, 1, left);
        if (ready < 0 && errno == EINTR)
            continue;
        // A wait that ran out is taken up again when the worker's limit moved on meanwhile.
        if (ready == 0 && left > 0)
            continue;
        return ready > 0;
    }
}

bool sendAll(int fd, const char *data, std::size_t size, const Deadline &deadline)
{
    while (size > 0) {
        if (!waitFor(fd, POLLOUT, deadline))
            return false;
        const ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (sent <= 0)
            return false;
        data += sent;
        size -= std::size_t(sent);
    }
    return true;
}

bool receiveAll(int fd, char *data, std::size_t size, const Deadline &deadline)
{
    while (size > 0) {
        if (!waitFor(fd, POLLIN, deadline))
            return false;
        const ssize_t got = ::recv(fd, data, size, MSG_DONTWAIT);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got <= 0)
            return false;
        data += got;
        size -= std::size_t(got);
    }
    return true;
}

bool receiveFrame(int fd, char &kind, std::string &payload, const Deadline &deadline)
{
    char header[1 + sizeof(std::uint32_t)];
    if (!receiveAll(fd, header, sizeof(header), deadline))
        return false;
    std::uint32_t length = 0;
    std::memcpy(&length, header + 1, sizeof(length));
    if (length > kMaxFrameBytes)
        return false;
    kind = header[0];
    payload.assign(length, '\0');
    return receiveAll(fd, payload.data(), length, deadline);
}

} // namespace

PacParser::PacParser() = default;

// The worker, and the script in it, go with the evaluator.
PacParser::~PacParser()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    stopWorker();
    m_initialized = false;
}

std::string PacParser::workerProgram()
{
    static const char kName[] = "ob-pac-worker";
    if (QCoreApplication::instance()) {
        const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(kName));
        if (QFileInfo(beside).isExecutable())
            return QFile::encodeName(beside).toStdString();
    }
    return OB_PAC_WORKER_PATH;
}

void PacParser::setDroppedHandler(std::function<void()> handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_dropped = std::move(handler);
}

bool PacParser::hasScript() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_initialized;
}

pid_t PacParser::workerPid() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pid;
}

bool PacParser::startWorker()
{
    int sockets[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) {
        qWarning().noquote() << "[PAC] Cannot make the worker's socket:" << std::strerror(errno);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, sockets[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, sockets[1], STDOUT_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    const std::string program = workerProgram();
    char *arguments[] = {const_cast<char *>(program.c_str()), nullptr};
    pid_t pid = 0;
    const int error = ::posix_spawn(&pid, program.c_str(), &actions, &attributes, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(sockets[1]);
    if (error != 0) {
        ::close(sockets[0]);
        qWarning().noquote() << "[PAC] Cannot start" << QString::fromStdString(program) << ":" << std::strerror(error);
        return false;
    }
    m_pid = pid;
    m_socket = sockets[0];
    char kind = 0;
    std::string ready;
    if (!receiveFrame(m_socket, kind, ready, Deadline(kStartLimitMs))
        || kind != kResult || ready != std::string(1, kOk)) {
        qWarning().noquote() << "[PAC] The script worker did not start";
        stopWorker();
        return false;
    }
    return true;
}

void PacParser::stopWorker()
{
    if (m_socket >= 0)
        ::close(m_socket);
    m_socket = -1;
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        while (::waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    m_pid = 0;
}

PacParser::Outcome PacParser::exchange(char kind, const std::string &payload, std::string *answer, int limitMs)
{
    const Deadline deadline(limitMs, m_pid);
    const std::uint32_t length = std::uint32_t(payload.size());
    char header[1 + sizeof(length)];
    header[0] = kind;
    std::memcpy(header + 1, &length, sizeof(length));
    if (payload.size() > kMaxFrameBytes || !sendAll(m_socket, header, sizeof(header), deadline)
        || !sendAll(m_socket, payload.data(), payload.size(), deadline)) {
        stopWorker();
        return Outcome::Broken;
    }
    for (;;) {
        char replyKind = 0;
        std::string reply;
        if (!receiveFrame(m_socket, replyKind, reply, deadline)) {
            stopWorker();
            return Outcome::Broken;
        }
        if (replyKind == kMessage) {
            qWarning().noquote() << "[PAC parser]" << QString::fromUtf8(reply.data(), int(reply.size()));
            continue;
        }
        if (replyKind != kResult || reply.empty()) {
            stopWorker();
            return Outcome::Broken;
        }
        if (reply.front() != kOk)
            return Outcome::Failed;
        if (answer)
            *answer = reply.substr(1);
        return Outcome::Ok;
    }
}

bool PacParser::parse(const std::string &script)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_initialized = false;
    m_kept.clear();
    if (script.empty()) {
        // Nothing to run: the worker drops the script it holds.
        if (m_socket >= 0)
            exchange(kScript, script, nullptr, kWallLimitMs);
        return false;
    }
    if (script.size() > kMaxScriptBytes) {
        qWarning().noquote() << "[PAC] The auto-configuration script is too large:" << script.size()
                             << "bytes, more than" << (kMaxScriptBytes >> 20) << "MiB";
        return false;
    }
    if (m_socket < 0 && !startWorker())
        return false;
    const Outcome outcome = exchange(kScript, script, nullptr, kWallLimitMs);
    if (outcome == Outcome::Ok) {
        std::string probe(kProbeUrl);
        probe.push_back('\0');
        probe.append(kProbeHost);
        // An error or an answer of any kind is fine here; running past a limit is not.
        if (exchange(kQuery, probe, nullptr, kWallLimitMs) != Outcome::Broken) {
            m_initialized = true;
            return true;
        }
    }
    if (outcome != Outcome::Failed)
        qWarning().noquote() << "[PAC] The auto-configuration script ran past its limits (" << kCpuLimitMs
                             << "ms of processor time," << kWallLimitMs << "ms in all," << (kMemoryLimitBytes >> 20)
                             << "MiB of memory)";
    return false;
}

bool PacParser::parsePacString(const char *script) { return parse(script ? std::string(script) : std::string()); }

bool PacParser::parsePacFile(const char *path)
{
    if (!path || !*path)
        return parse(std::string());
    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "[PAC parser] Cannot read" << file.fileName() << ":" << file.errorString();
        return parse(std::string());
    }
    const QByteArray text = file.read(qint64(kMaxScriptBytes) + 1);
    if (text.size() > qint64(kMaxScriptBytes)) {
        qWarning().noquote() << "[PAC parser] The script file is too large:" << file.fileName();
        return parse(std::string());
    }
    return parse(text.toStdString());
}

std::optional<std::string> PacParser::findProxy(const char *url, const char *host)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_initialized || !url || !host || !*url || !*host || m_socket < 0)
        return std::nullopt;
    std::string query(url);
    query.push_back('\0');
    query.append(host);
    const auto now = Clock::now();
    const auto kept = m_kept.find(query);
    if (kept != m_kept.end() && now - kept->second.at < std::chrono::milliseconds(kKeptAnswerMs))
        return kept->second.answer;
    std::string answer;
    std::optional<std::string> result;
    switch (exchange(kQuery, query, &answer, kWallLimitMs)) {
    case Outcome::Ok:
        result = std::move(answer);
        break;
    case Outcome::Failed:
        break;
    case Outcome::Broken:
        m_initialized = false;
        m_kept.clear();
        qWarning().noquote() << "[PAC] The auto-configuration script ran past its limits answering for" << host
                             << "; it is no longer used";
        if (m_dropped)
            m_dropped();
        return std::nullopt;
    }
    if (m_kept.size() >= kMaxKeptAnswers && kept == m_kept.end())
        m_kept.clear();
    m_kept[query] = Kept{result, now};
    return result;
}

} // namespace oboxy
