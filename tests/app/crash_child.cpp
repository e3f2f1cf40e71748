// A program that starts crash reporting as the client does and then crashes at the stage
// named by its argument: "running" (default), "thread" (a worker thread), "threads" (two
// threads at once), "shutdown" (after the crash reporter object is gone, as the program's
// shut-down deletes it before the application object), "shutdown-thread" (a thread, at that
// stage), "exit" (a static object's destructor, after main has returned), "overflow" (the main
// thread runs out of stack) or "overflow-thread" (a worker thread runs out of stack).

#include <app/appconfigurationmanager.h>
#include <app/globals.h>
#include <app/sentrycontroller.h>

#include <QCoreApplication>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>
#include <thread>

namespace {

int crash()
{
    volatile int *nowhere = nullptr;
    return *nowhere;
}

// Recurses until the stack is used up; the frame is used after the call, so it stays a call.
int overflow(int depth)
{
    volatile char frame[512];
    frame[depth % 512] = char(depth);
    return overflow(depth + 1) + frame[depth % 512];
}

struct CrashAtExit
{
    ~CrashAtExit() { crash(); }
};

void crashInThreads(int count)
{
    std::atomic<int> ready{0};
    std::thread threads[2];
    for (int i = 0; i < count; ++i)
        threads[i] = std::thread([&ready, count] {
            ++ready;
            while (ready.load() < count) {
            }
            crash();
        });
    for (int i = 0; i < count; ++i)
        threads[i].join();
}

} // namespace

int main(int argc, char *argv[])
{
    const QByteArray stage = argc > 1 ? QByteArray(argv[1]) : QByteArray("running");
    auto *app = new QCoreApplication(argc, argv);
    QCoreApplication::setApplicationName("Crash Child");
    QCoreApplication::setOrganizationName("Test Org");
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);

    halcyon::Globals::instance();
    auto *sentry = new halcyon::SentryController();
    sentry->reinstallBackend();
    std::fflush(stdout);

    if (stage == "running")
        return crash();
    if (stage == "thread")
        crashInThreads(1);
    if (stage == "threads")
        crashInThreads(2);
    if (stage == "overflow")
        return overflow(0);
    if (stage == "overflow-thread")
        std::thread([] { overflow(0); }).join();

    // Shut-down in the program's order.
    delete sentry;
    if (stage == "shutdown")
        return crash();
    if (stage == "shutdown-thread")
        crashInThreads(1);
    delete app;
    if (stage == "exit") {
        static CrashAtExit crashAtExit;
    }
    return 0;
}
