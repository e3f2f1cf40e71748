#pragma once

#include <QGuiApplication>
#include <QProcess>
#include <QString>
#include <QtTest>

#include <functional>
#include <memory>

namespace testsupport {

// An X server of the test's own (Xvfb with one screen), optionally with a window manager
// (openbox). Both end with the object, and with the test process when it dies.
class XServer
{
public:
    struct Options
    {
        QString size = QStringLiteral("1920x1080"); // width x height of the screen, 24-bit colour
        bool randr = true;                          // the RANDR extension
        bool windowManager = false;                 // openbox, waited for until it manages the screen
    };

    explicit XServer(const Options &options);
    ~XServer();

    // ":<number>", empty when the server did not start.
    QString display() const { return m_display; }
    // Makes Qt of this process, and the programs it starts, use the server (DISPLAY and
    // QT_QPA_PLATFORM=xcb). Call before the application object exists.
    void useForThisProcess() const;

private:
    bool waitForWindowManager(int timeoutMs) const;

    std::unique_ptr<QProcess> m_server;
    std::unique_ptr<QProcess> m_windowManager;
    QString m_display;
};

// The main function of a test program that runs on an X server of its own: starts the server
// (the program fails at once without it) and makes Qt use it, runs beforeApplication, then makes
// the application object (App) and runs the test object's functions (Test) as QTest::qExec does.
// The server ends with the program.
template <typename Test, typename App = QGuiApplication>
int execOnOwnXServer(int argc, char **argv, const XServer::Options &options,
                     const std::function<void()> &beforeApplication = {})
{
    const XServer server(options);
    if (server.display().isEmpty())
        return 1;
    server.useForThisProcess();
    if (beforeApplication)
        beforeApplication();
    App app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace testsupport
