// A program that starts crash reporting as the client does and then crashes.

#include <appconfigurationmanager.h>
#include <globals.h>
#include <sentrycontroller.h>

#include <QCoreApplication>

#include <cstdio>
#include <sys/resource.h>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("Crash Child");
    QCoreApplication::setOrganizationName("Test Org");
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);

    halcyon::Globals::instance();
    auto *sentry = new halcyon::SentryController();
    sentry->reinstallBackend();
    std::fflush(stdout);

    volatile int *nowhere = nullptr;
    return *nowhere;
}
