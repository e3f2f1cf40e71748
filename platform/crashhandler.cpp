/*
 * Writes a crash report from inside a fatal signal and then lets the process die.
 * crashReporterInit fills g_state with the folder and a ready-made header while allocating is
 * still allowed, then install() sets onFatalSignal for the signals in kSignals. In a crash,
 * g_handling picks one thread to run writeReport, and the others wait for it. The pthread_create
 * at the end wraps new threads in startThread while g_threadStacks is set, so each can get its own
 * signal stack. Closing needs a successful init first, since that records the handlers to put
 * back.
 */
#include <platform/crashhandler.h>

#include <QDir>
#include <QFile>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <new>
#include <dlfcn.h>
#include <execinfo.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {

namespace {

// The order matters: g_state.previous uses the same indexes, so previous[0] belongs to SIGSEGV.
constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr size_t kPathSize = 4096;
constexpr size_t kHeaderSize = 4096;
constexpr size_t kAltStackSize = 64 * 1024;

// Everything the handler needs is prepared before a crash: it may not allocate.
struct State
{
    bool installed = false;
    char folder[kPathSize] = {};
    char header[kHeaderSize] = {};
    size_t headerLength = 0;
    struct sigaction previous[sizeof(kSignals) / sizeof(kSignals[0])] = {};
    CrashLogger logger = nullptr;
    void *loggerData = nullptr;
    bool debug = false;
};
// The folder and header are complete before install() sets the handlers, so a crash right
// afterwards already finds both.
State g_state;
// Signal stack of the thread that calls install(). It is static, so it needs no allocation and no
// freeing.
char g_altStack[kAltStackSize];
// Set while the handlers are installed: new threads then get a signal stack of their own.
std::atomic<bool> g_threadStacks{false};
// 0 before any crash, 1 while the first crashing thread writes its report, 2 once it is written.
std::atomic<int> g_handling{0};
static_assert(std::atomic<int>::is_always_lock_free, "the handler needs a lock-free flag");

// Silent unless a logger is set and debug is on. Called from init and close only, not from the
// signal handler, because the callback may do things a handler must not.
void log(const char *format, ...)
{
    if (!g_state.logger || !g_state.debug)
        return;
    va_list args;
    va_start(args, format);
    g_state.logger(0, format, args, g_state.loggerData);
    va_end(args);
}

// Async-signal-safe helpers.
size_t appendText(char *buffer, size_t used, size_t size, const char *text)
{
    // Stops one byte early to keep room for the terminator, so text that is too long is cut. The
    // caller must pass used below size; the returned length is the start for the next append.
    while (*text && used + 1 < size)
        buffer[used++] = *text++;
    buffer[used] = '\0';
    return used;
}

size_t appendNumber(char *buffer, size_t used, size_t size, unsigned long long value)
{
    // The largest 64-bit value has 20 digits, so 24 are enough.
    char digits[24];
    int count = 0;
    // Digits come out lowest first: 507 is stored as 7, 0, 5 and copied backwards below. Testing
    // at the end of the loop makes 0 print as "0".
    do {
        digits[count++] = char('0' + value % 10);
        value /= 10;
    } while (value && count < 24);
    while (count && used + 1 < size)
        buffer[used++] = digits[--count];
    buffer[used] = '\0';
    return used;
}

void writeAll(int fd, const char *data, size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(fd, data, length);
        // A signal that interrupts the write before anything is written is no failure, so the same
        // bytes are tried again.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        // write() may take only part of the data, so go on with the rest.
        data += written;
        length -= size_t(written);
    }
}

const char *signalName(int signal)
{
    switch (signal) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGILL: return "SIGILL";
    case SIGFPE: return "SIGFPE";
    case SIGABRT: return "SIGABRT";
    default: return "signal";
    }
}

void writeReport(int signal, siginfo_t *info)
{
    // The 64 extra bytes hold the slash, two numbers of up to 20 digits, the dash, the suffix and
    // the terminator, 49 bytes at most, so even the longest folder fits.
    char path[kPathSize + 64];
    size_t used = appendText(path, 0, sizeof(path), g_state.folder);
    used = appendText(path, used, sizeof(path), "/");
    // With folder /data/crash, time 1700000000 and process 42 the file is
    // /data/crash/1700000000-42.crash.
    used = appendNumber(path, used, sizeof(path), (unsigned long long)time(nullptr));
    used = appendText(path, used, sizeof(path), "-");
    used = appendNumber(path, used, sizeof(path), (unsigned long long)getpid());
    appendText(path, used, sizeof(path), ".crash");
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // Without a file there is nothing to write to; the caller still goes on to end the process.
    if (fd < 0)
        return;

    char text[1024];
    size_t n = appendText(text, 0, sizeof(text), "signal: ");
    n = appendText(text, n, sizeof(text), signalName(signal));
    n = appendText(text, n, sizeof(text), " (");
    n = appendNumber(text, n, sizeof(text), (unsigned long long)signal);
    n = appendText(text, n, sizeof(text), ")\naddress: 0x");
    {
        const auto address = reinterpret_cast<unsigned long long>(info ? info->si_addr : nullptr);
        char hex[17];
        // Highest four bits first, always 16 digits: for address 0x10, i = 1 puts the '1' at index
        // 14 and the other places are '0'.
        for (int i = 15; i >= 0; --i)
            hex[15 - i] = "0123456789abcdef"[(address >> (i * 4)) & 0xf];
        hex[16] = '\0';
        n = appendText(text, n, sizeof(text), hex);
    }
    // The kernel gives at most 16 bytes including the terminator.
    char threadName[17] = {};
    prctl(PR_GET_NAME, threadName, 0, 0, 0);
    n = appendText(text, n, sizeof(text), "\nprocess: ");
    n = appendNumber(text, n, sizeof(text), (unsigned long long)getpid());
    n = appendText(text, n, sizeof(text), "\nthread: ");
    n = appendNumber(text, n, sizeof(text), (unsigned long long)syscall(SYS_gettid));
    n = appendText(text, n, sizeof(text), " ");
    n = appendText(text, n, sizeof(text), threadName);
    n = appendText(text, n, sizeof(text), "\n");
    writeAll(fd, g_state.header, g_state.headerLength);
    writeAll(fd, text, n);

    static const char kBacktrace[] = "backtrace:\n";
    writeAll(fd, kBacktrace, sizeof(kBacktrace) - 1);
    void *frames[128];
    // Keeps the innermost 128 frames, so the report of an endless recursion shows its deepest
    // calls and not where it began.
    const int count = backtrace(frames, 128);
    // Writes straight to the file; backtrace_symbols() would allocate its result.
    backtrace_symbols_fd(frames, count, fd);
    fsync(fd);
    ::close(fd);
}

void onFatalSignal(int signal, siginfo_t *info, void *)
{
    int expected = 0;
    // Only one thread can change 0 to 1. The flag never returns to 0, so a process writes at most
    // one report.
    if (g_handling.compare_exchange_strong(expected, 1)) {
        writeReport(signal, info);
        // Releases the threads waiting in the loop below.
        g_handling.store(2);
    } else {
        // Another thread crashed first: its report is written before this thread lets the
        // process die (at most 10 s).
        const timespec pause{0, 10 * 1000 * 1000};
        for (int i = 0; i < 1000 && g_handling.load() == 1; ++i)
            nanosleep(&pause, nullptr);
    }
    // Die of the same signal: the default action, raised again on return or at once.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    // A fault happens again when the handler returns to the failing instruction, but a sent signal
    // does not, so it is raised here. It is blocked while its own handler runs and so takes effect
    // on return.
    if (info && info->si_code <= 0) // sent by a process (kill, raise, abort)
        raise(signal);
}

// A signal stack for the calling thread, so that the handler can still run when the thread
// has run out of its own stack. Taken down again when the thread's start routine ends.
class ThreadSignalStack
{
public:
    ThreadSignalStack()
    {
        stack_t current {};
        // Passing nullptr as the new stack only asks for the current one. A thread that already
        // has a signal stack keeps it.
        if (!g_threadStacks.load() || sigaltstack(nullptr, &current) != 0 || !(current.ss_flags & SS_DISABLE))
            return;
        void *memory = mmap(nullptr, kAltStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK,
                            -1, 0);
        if (memory == MAP_FAILED)
            return;
        stack_t stack {};
        stack.ss_sp = memory;
        stack.ss_size = kAltStackSize;
        if (sigaltstack(&stack, nullptr) != 0) {
            munmap(memory, kAltStackSize);
            return;
        }
        // Set only once the stack is in use, so the destructor does nothing after an early return.
        m_memory = memory;
    }
    ~ThreadSignalStack()
    {
        if (!m_memory)
            return;
        stack_t current {};
        if (sigaltstack(nullptr, &current) != 0 || current.ss_sp != m_memory || (current.ss_flags & SS_ONSTACK))
            return; // replaced by someone else (or in use): leave it
        stack_t off {};
        off.ss_flags = SS_DISABLE;
        // The memory is unmapped only after the kernel has let go of it; otherwise a later signal
        // would run on an unmapped stack.
        if (sigaltstack(&off, nullptr) == 0)
            munmap(m_memory, kAltStackSize);
    }
    ThreadSignalStack(const ThreadSignalStack &) = delete;
    ThreadSignalStack &operator=(const ThreadSignalStack &) = delete;

private:
    void *m_memory = nullptr;
};

struct ThreadStart
{
    void *(*routine)(void *);
    void *argument;
};

void *startThread(void *start)
{
    const ThreadStart thread = *static_cast<ThreadStart *>(start);
    // Copied and freed before the routine runs, so nothing leaks if the thread ends without
    // returning from it.
    delete static_cast<ThreadStart *>(start);
    // Must live across the routine call: the stack is taken down only after the routine has ended.
    const ThreadSignalStack stack;
    return thread.routine(thread.argument);
}

int install()
{
    g_threadStacks.store(true);
    stack_t stack {};
    stack.ss_sp = g_altStack;
    stack.ss_size = sizeof(g_altStack);
    sigaltstack(&stack, nullptr);

    for (size_t i = 0; i < sizeof(kSignals) / sizeof(kSignals[0]); ++i) {
        struct sigaction action {};
        action.sa_sigaction = onFatalSignal;
        // Without SA_ONSTACK the handler would run on the thread's normal stack, which has no room
        // left after an overflow.
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        struct sigaction previous {};
        if (sigaction(kSignals[i], &action, &previous) != 0)
            return 2;
        // On a reinstall the current handler may be onFatalSignal itself. Saving it would make
        // crashReporterClose put it back instead of the original.
        if (!g_state.installed)
            g_state.previous[i] = previous;
    }
    return 0;
}

} // namespace

int crashReporterInit(const CrashReporterOptions &options)
{
    // Set first, so that a failure below can already be logged.
    g_state.logger = options.logger;
    g_state.loggerData = options.loggerData;
    g_state.debug = options.debug;

    if (!QDir().mkpath(options.databasePath)) {
        log("cannot create the crash database folder %s", qPrintable(options.databasePath));
        return 1;
    }
    QFile::setPermissions(options.databasePath, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // An absolute path stays right when the program later changes its working directory.
    const QByteArray folder = QFile::encodeName(QDir(options.databasePath).absolutePath());
    // A folder of exactly kPathSize bytes is refused too, as the copy includes the terminator.
    if (size_t(folder.size()) >= kPathSize)
        return 1;
    std::memcpy(g_state.folder, folder.constData(), size_t(folder.size()) + 1);

    // Both values go into one arg() call, so a "%2" inside the release text is not replaced in
    // turn. The cut to 4095 bytes leaves room for the terminator.
    const QByteArray header = QStringLiteral("release: %1\nenvironment: %2\n")
                                  .arg(options.release, options.environment)
                                  .toUtf8()
                                  .left(int(kHeaderSize) - 1);
    std::memcpy(g_state.header, header.constData(), size_t(header.size()) + 1);
    g_state.headerLength = size_t(header.size());

    // The first backtrace() loads the unwinder, which allocates: never in the handler.
    void *frame[1];
    backtrace(frame, 1);

    const int result = install();
    g_state.installed = result == 0;
    log("crash handler installed, reports go to %s", folder.constData());
    return result;
}

int crashReporterReinstall()
{
    if (!g_state.installed)
        return 1;
    return install();
}

int crashReporterClose()
{
    if (!g_state.installed)
        return 0;
    for (size_t i = 0; i < sizeof(kSignals) / sizeof(kSignals[0]); ++i)
        sigaction(kSignals[i], &g_state.previous[i], nullptr);
    // Lets a later init record the handlers it finds then.
    g_state.installed = false;
    // Threads started from now on get no signal stack from here; running ones keep theirs until
    // they end.
    g_threadStacks.store(false);
    log("crash handler closed");
    return 0;
}

} // namespace platform

#if !defined(__SANITIZE_ADDRESS__)
// Every thread made through pthread_create (std::thread, QThread, the media and network
// libraries' threads) starts on a signal stack of its own once crash reporting is on, so that a
// stack overflow in any thread still leaves a report. (The address sanitizer gives its threads a
// signal stack itself and has its own pthread_create.)
extern "C" __attribute__((visibility("default"))) int pthread_create(pthread_t *thread, const pthread_attr_t *attributes,
                                                                     void *(*routine)(void *), void *argument) noexcept
{
    using Create = int (*)(pthread_t *, const pthread_attr_t *, void *(*)(void *), void *);
    // Finds the next pthread_create in library search order, the one this definition hides. Looked
    // up once, on the first call.
    static const Create next = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    if (!next)
        return EAGAIN;
    // While reporting is off the thread starts exactly as the caller asked.
    if (!platform::g_threadStacks.load())
        return next(thread, attributes, routine, argument);
    auto *start = new (std::nothrow) platform::ThreadStart{routine, argument};
    // Out of memory costs the thread its signal stack, not its start.
    if (!start)
        return next(thread, attributes, routine, argument);
    const int result = next(thread, attributes, &platform::startThread, start);
    // On success the new thread owns start and frees it in startThread. On failure that never
    // runs, so it is freed here.
    if (result != 0)
        delete start;
    return result;
}
#endif
