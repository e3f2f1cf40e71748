#pragma once

#include <QProcess>
#include <QString>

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

} // namespace testsupport
