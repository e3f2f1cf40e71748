/*
 * Runs Xvfb and, if asked, openbox as child processes, and waits in the constructor until each is
 * ready or its time is up. The display name read from Xvfb ties the parts together: openbox, xprop
 * and this process are all pointed at it, and it stays empty when the server did not start.
 */
#include "xserver.h"

#include <QDeadlineTimer>
#include <QThread>

#include <signal.h>
#include <sys/prctl.h>

namespace testsupport {

namespace {
std::unique_ptr<QProcess> childProcess()
{
    // The modifier runs in the child before the program is executed, and the setting survives
    // that. Linux sends the signal when the thread that started the child ends, so create the
    // XServer on a thread that outlives it.
    auto process = std::make_unique<QProcess>();
    // Goes with the test, also when it crashes.
    process->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    return process;
}
} // namespace

XServer::XServer(const Options &options)
    : m_server(childProcess())
{
    QStringList arguments{QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                          options.size + QStringLiteral("x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")};
    if (options.randr)
        arguments << QStringLiteral("+extension") << QStringLiteral("RANDR");
    // Error output goes straight to the test's own, which leaves standard output to the display
    // number.
    m_server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The server writes its display number to the descriptor -displayfd names.
    m_server->start(QStringLiteral("Xvfb"), arguments);
    if (!m_server->waitForStarted() || !m_server->waitForReadyRead(10000)) {
        qCritical("Xvfb did not start");
        return;
    }
    // Xvfb writes for example "99" and a newline, which becomes ":99".
    m_display = QLatin1Char(':') + QString::fromLatin1(m_server->readLine().trimmed());
    if (!options.windowManager)
        return;
    m_windowManager = childProcess();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    m_windowManager->setProcessEnvironment(environment);
    m_windowManager->start(QStringLiteral("openbox"), {});
    m_windowManager->waitForStarted();
    // The window manager lists the client windows once it has taken over the screen: a window
    // mapped before then may be left unmanaged and never shown.
    if (!waitForWindowManager(10000))
        qWarning("openbox did not take over the screen");
}

XServer::~XServer()
{
    // The window manager goes first, while the server it is connected to still runs.
    for (QProcess *process : {m_windowManager.get(), m_server.get()}) {
        if (process && process->state() != QProcess::NotRunning) {
            process->terminate();
            process->waitForFinished(3000);
        }
    }
}

void XServer::useForThisProcess() const
{
    qputenv("DISPLAY", m_display.toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
}

bool XServer::waitForWindowManager(int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"),
                    {QStringLiteral("-display"), m_display, QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")});
        xprop.waitForFinished();
        // xprop prints these words even for an empty list, so no client window has to exist yet.
        if (xprop.readAll().contains("window id"))
            return true;
        QThread::msleep(100);
    }
    return false;
}

} // namespace testsupport
