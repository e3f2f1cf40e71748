// The worker process that runs proxy auto-configuration scripts for the client. The script
// engine cannot be interrupted from inside, so it runs here, under limits the operating system
// enforces: a script that loops or grows without end ends this process, not the client's.

#include <net/proxy/oboxy/pacworker/pacworkerprotocol.h>

#include <pacparser.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

using namespace oboxy::pacworker;

bool writeAll(const char *data, std::size_t size)
{
    // One write may take only part of the data, so the loop goes on from where it stopped; a call
    // interrupted by a signal is repeated.
    while (size > 0) {
        const ssize_t written = ::write(STDOUT_FILENO, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= std::size_t(written);
    }
    return true;
}

bool readAll(char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t got = ::read(STDIN_FILENO, data, size);
        if (got < 0 && errno == EINTR)
            continue;
        // The end of the input counts as a failure too, even in the middle of a frame.
        if (got <= 0)
            return false;
        data += got;
        size -= std::size_t(got);
    }
    return true;
}

bool sendFrame(char kind, const std::string &payload)
{
    const std::uint32_t length = std::uint32_t(payload.size());
    char header[1 + sizeof(length)];
    header[0] = kind;
    // The length starts at offset 1, which is not aligned for a 32-bit value, so it is copied
    // bytewise.
    std::memcpy(header + 1, &length, sizeof(length));
    return writeAll(header, sizeof(header)) && writeAll(payload.data(), payload.size());
}

bool sendResult(bool ok, const std::string &text = std::string())
{
    // The status byte counts towards the length: a successful "DIRECT" goes out as a payload of
    // seven bytes, "1DIRECT".
    return sendFrame(kResult, std::string(1, ok ? kOk : kFailed) + text);
}

// The engine's error lines go to the client, which logs them.
int forwardMessage(const char *format, va_list arguments)
{
    char text[1024];
    // A longer message is cut to 1023 characters, while the returned length is that of the whole
    // text, as with printf.
    const int length = std::vsnprintf(text, sizeof(text), format, arguments);
    std::string line(text);
    while (!line.empty() && line.back() == '\n')
        line.pop_back();
    if (!line.empty())
        sendFrame(kMessage, line);
    return length;
}

// The signal can arrive at any point inside the engine, so only _exit will do: exit would run
// cleanup handlers over half-changed state.
void cpuLimitReached(int) { ::_exit(kExitCpuLimit); }

// Processor time for the next evaluation only: the budget is set again before each one.
void armCpuLimit(bool on)
{
    // All zeros disarms the timer. 300 ms becomes 0 s and 300000 µs, and the zero interval makes
    // it fire once. ITIMER_PROF counts processor time, so waiting for a name lookup uses none of
    // it.
    itimerval timer{};
    if (on) {
        timer.it_value.tv_sec = kCpuLimitMs / 1000;
        timer.it_value.tv_usec = (kCpuLimitMs % 1000) * 1000;
    }
    ::setitimer(ITIMER_PROF, &timer, nullptr);
}

void setLimits()
{
    const rlimit memory{rlim_t(kMemoryLimitBytes), rlim_t(kMemoryLimitBytes)};
    ::setrlimit(RLIMIT_AS, &memory);
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    ::prctl(PR_SET_DUMPABLE, 0);
    // The handler must be in place before the timer is first armed, since SIGPROF by default kills
    // the process without the agreed exit code.
    std::signal(SIGPROF, &cpuLimitReached);
    // With SIGPIPE ignored, writing to a closed stream returns an error, and main can leave by its
    // own return.
    std::signal(SIGPIPE, SIG_IGN);
}

} // namespace

int main()
{
    // The limits come before any use of the engine, so that its own memory falls under them, and
    // before the frame that reports the worker ready.
    setLimits();
    pacparser_set_error_printer(&forwardMessage);
    bool loaded = false;
    if (!sendResult(true))
        return 1;
    for (;;) {
        char header[1 + sizeof(std::uint32_t)];
        if (!readAll(header, sizeof(header)))
            return 0;
        std::uint32_t length = 0;
        std::memcpy(&length, header + 1, sizeof(length));
        // Checked before the payload is allocated, so that a wrong length cannot claim the memory.
        if (length > kMaxFrameBytes)
            return 1;
        std::string payload(length, '\0');
        if (!readAll(payload.data(), length))
            return 0;

        if (header[0] == kScript) {
            // An engine exists between frames only while loaded is true: a failed parse cleans up
            // after itself, so no engine is cleaned up twice and each script starts in a new one.
            if (loaded)
                pacparser_cleanup();
            loaded = false;
            if (!payload.empty() && pacparser_init()) {
                armCpuLimit(true);
                loaded = pacparser_parse_pac_string(payload.c_str()) != 0;
                armCpuLimit(false);
                if (!loaded)
                    pacparser_cleanup();
            }
            if (!sendResult(loaded))
                return 1;
        } else if (header[0] == kQuery) {
            const std::size_t separator = payload.find('\0');
            const char *answer = nullptr;
            if (loaded && separator != std::string::npos) {
                const std::string url = payload.substr(0, separator);
                const std::string host = payload.substr(separator + 1);
                armCpuLimit(true);
                answer = pacparser_find_proxy(url.c_str(), host.c_str());
                armCpuLimit(false);
            }
            // A null answer covers a missing script, a payload without the zero byte and a failed
            // call; each still sends a result, because the client waits for one.
            if (!(answer ? sendResult(true, answer) : sendResult(false)))
                return 1;
        } else {
            return 1;
        }
    }
}
