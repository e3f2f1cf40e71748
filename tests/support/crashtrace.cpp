// Every test program: a fatal signal (a crash, or an abort such as the C library's on a damaged
// heap) ends the program at once with the stack of the thread that took it, written to standard
// error and to crash-<program>-<pid>.txt in the folder the program started in (the run's folder,
// whatever folder a test changes to later); then the signal ends the program as it would have
// (with a core in that folder where the core size limit allows one and the core pattern is a
// plain name).
//
// QtTest's own handler starts a debugger for its stack trace, forking inside the handler: after
// a heap found damaged, the aborting thread holds the allocator's lock, which the fork waits for,
// and the test hung until its time-out without a word. That debugger is turned off here (unless
// QTEST_DISABLE_STACK_DUMP says otherwise); the rest of QtTest's handler (its "Received signal"
// line) is safe in a signal handler and hands the signal on to this one, installed as the
// program loads, before QtTest's. Everything here is safe in a signal handler. A handler of the
// sanitizers, installed earlier still, is left in place.
#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

extern char *program_invocation_short_name;

namespace {

char startFolder[PATH_MAX];
const int fatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

void writeAll(int fd, const char *text, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, text, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        text += written;
        size -= size_t(written);
    }
}

void writeText(int fd, const char *text) { writeAll(fd, text, std::strlen(text)); }

// Appends a number's decimal digits to `out` (which has room) and returns the end.
char *appendNumber(char *out, long value)
{
    char digits[24];
    int n = 0;
    do {
        digits[n++] = char('0' + value % 10);
        value /= 10;
    } while (value > 0 && n < int(sizeof digits));
    while (n > 0)
        *out++ = digits[--n];
    return out;
}

char *appendText(char *out, const char *end, const char *text)
{
    while (*text && out < end)
        *out++ = *text++;
    return out;
}

const char *signalName(int signal)
{
    switch (signal) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    default: return "a fatal signal";
    }
}

void onFatalSignal(int signal)
{
    void *frames[128];
    const int count = backtrace(frames, 128);

    char path[PATH_MAX + 128];
    char *end = path + sizeof path - 32;
    char *at = appendText(path, end, startFolder);
    at = appendText(at, end, "/crash-");
    at = appendText(at, end, program_invocation_short_name);
    at = appendText(at, end, "-");
    at = appendNumber(at, long(::getpid()));
    at = appendText(at, end, ".txt");
    *at = '\0';
    const int file = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);

    for (const int fd : {STDERR_FILENO, file}) {
        if (fd < 0)
            continue;
        writeText(fd, "\n*** ");
        writeText(fd, program_invocation_short_name);
        writeText(fd, ": ");
        writeText(fd, signalName(signal));
        writeText(fd, "; the stack of the thread that took it:\n");
        backtrace_symbols_fd(frames, count, fd);
        if (fd == STDERR_FILENO && file >= 0) {
            writeText(fd, "(also in ");
            writeText(fd, path);
            writeText(fd, ")\n");
        }
    }
    if (file >= 0)
        ::close(file);

    // The signal's own ending, on its return: the handler was reset as it ran, and the signal
    // is held until then.
    if (::chdir(startFolder) != 0) {
        // The core, if any, goes wherever the program was.
    }
    ::raise(signal);
}

struct Install
{
    Install()
    {
        ::setenv("QTEST_DISABLE_STACK_DUMP", "1", 0);
        if (!::getcwd(startFolder, sizeof startFolder))
            std::strcpy(startFolder, "/tmp");
        // The first backtrace loads the unwinder (and allocates): done now, not in the handler.
        void *frame[1];
        backtrace(frame, 1);

        // A stack of its own for the handler, so that an overflowing stack still gets its trace.
        static char altStack[64 * 1024];
        stack_t stack{};
        stack.ss_sp = altStack;
        stack.ss_size = sizeof altStack;
        ::sigaltstack(&stack, nullptr);

        for (const int signal : fatalSignals) {
            struct sigaction present{};
            if (::sigaction(signal, nullptr, &present) != 0)
                continue;
            if ((present.sa_flags & SA_SIGINFO) || present.sa_handler != SIG_DFL)
                continue;
            struct sigaction action{};
            action.sa_handler = onFatalSignal;
            sigemptyset(&action.sa_mask);
            action.sa_flags = SA_RESETHAND | SA_ONSTACK;
            ::sigaction(signal, &action, nullptr);
        }
    }
} install;

} // namespace
