#pragma once

#include <net/proxy/oboxy/pacparserinterface.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

#include <sys/types.h>

namespace oboxy {

// The evaluator over pacparser. The scripts run in a worker process of their own, with a limit on
// processor time, waiting time and memory for each evaluation (see pacworkerprotocol.h): pacparser's
// engine cannot be stopped from inside, and a script is data from outside. A script that runs past
// a limit is a failed script: its parse gives false, and when a later FindProxyForURL call runs
// past one the script is dropped (the evaluator then has no script, as after a failed parse). The
// caller waits for an answer at most the waiting-time limit, not counting the time the worker was
// ready to run but had no processor (a busy computer is not the script's fault), and never longer
// than ten times that limit.
//
// Each answer (an error too) is kept for kKeptAnswerMs and given again, without the worker, to the
// same question: a script that takes its time costs its caller that time once per question, not
// once per request. A new script, or the script being dropped, forgets them.
class PacParser : public PacParserInterface
{
public:
    PacParser();
    ~PacParser() override;

    bool parsePacString(const char *script) override;
    bool parsePacFile(const char *path) override;
    std::optional<std::string> findProxy(const char *url, const char *host) override;

    // True while a script is in use (parsed and not dropped).
    bool hasScript() const;
    // Called in the asking thread, once, when the script in use is dropped for running past a
    // limit while answering; it must not wait for anything.
    void setDroppedHandler(std::function<void()> handler);
    // The longest script run, in bytes; a longer one is refused unread.
    static constexpr std::size_t kMaxScriptBytes = 4u << 20;
    // The worker process, or 0 when none runs (for tests).
    pid_t workerPid() const;
    // The program that runs the scripts: the one beside the application, else the one the build made.
    static std::string workerProgram();

    // How long an answer is given again without asking the script: long enough that a slow
    // script is not felt on every request, short enough that answers that depend on the network
    // (the script may look up names and this computer's address) follow it when it changes.
    static constexpr int kKeptAnswerMs = 5 * 60 * 1000;
    // The most answers kept; past it the kept ones are forgotten together.
    static constexpr std::size_t kMaxKeptAnswers = 256;

private:
    enum class Outcome { Ok, Failed, Broken };
    bool startWorker();
    void stopWorker();
    // Sends one request and reads its result, logging the engine's messages. Broken means the
    // worker ran past a limit or the stream failed: the worker is gone.
    Outcome exchange(char kind, const std::string &payload, std::string *answer, int limitMs);
    bool parse(const std::string &script);

    struct Kept
    {
        std::optional<std::string> answer;
        std::chrono::steady_clock::time_point at;
    };

    mutable std::mutex m_mutex;
    pid_t m_pid = 0;
    int m_socket = -1;
    // By question: the URL, a zero byte, the host.
    std::unordered_map<std::string, Kept> m_kept;
    std::function<void()> m_dropped;
};

} // namespace oboxy
