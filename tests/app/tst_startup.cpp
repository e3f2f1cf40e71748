// Starts the real client program as separate processes.

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonObject>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <receiversim.h>
#include <sqlitefiles.h>
#include <session/connection.h>
#include <xscreen.h>

#include <signal.h>

namespace {
const QString kBin = QStringLiteral(OB_BINARY_DIR "/bin");
const QString kAddress = ReceiverSim::loopbackAddress(57);
const QString kMeetingId = ReceiverSim::meetingIdFor(kAddress);
}

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void secondInstanceRefused();
    void otherApplicationNameRunsBeside();
    void rootQmlFailureExitsMinusOne();
    void startScreenLoadsNoWebEngine();
    void programQmlCompiledAhead();
    void repeatedCloses();
    void closeDuringUnansweredJoin();

private:
    QProcess *start(const QString &program, const QString &workingDir = kBin, const QString &dataDir = QString());
    bool waitForBanner(int count, int timeoutMs = 30000) const;
    QString logPath(const QString &app = QStringLiteral("OrbanoApp")) const;
    QByteArray log(const QString &app = QStringLiteral("OrbanoApp")) const;
    static QPair<QByteArray, int> xdotool(const QStringList &arguments);
    static qint64 focusedWindowPid();

    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<QTemporaryDir> m_runtime;
    // Environment of the next start, beside the test's own.
    QProcessEnvironment m_env;
    QList<QProcess *> m_processes;
};

void TestStartup::init()
{
    m_data = std::make_unique<QTemporaryDir>();
    m_runtime = std::make_unique<QTemporaryDir>();
    QVERIFY(m_data->isValid() && m_runtime->isValid());
    QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "needs the test environment's X server");
    m_env = QProcessEnvironment::systemEnvironment();
}

void TestStartup::cleanup()
{
    for (QProcess *p : m_processes) {
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(5000);
        }
        delete p;
    }
    m_processes.clear();
}

QProcess *TestStartup::start(const QString &program, const QString &workingDir, const QString &dataDir)
{
    auto *process = new QProcess;
    QProcessEnvironment env = m_env;
    env.insert("XDG_DATA_HOME", dataDir.isEmpty() ? m_data->path() : dataDir);
    env.insert("XDG_RUNTIME_DIR", m_runtime->path());
    env.insert("OB_WARNING_BOX_TO_STDERR", "1");
    process->setProcessEnvironment(env);
    process->setWorkingDirectory(workingDir);
    process->start(kBin + '/' + program, {});
    m_processes << process;
    return process;
}

QString TestStartup::logPath(const QString &app) const
{
    return m_data->path() + "/OrbanoTechnologiesLtd/" + app + "/log/" + app + ".log";
}

QByteArray TestStartup::log(const QString &app) const
{
    QFile file(logPath(app));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QPair<QByteArray, int> TestStartup::xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(10000))
        return {QByteArray(), -1};
    return {process.readAllStandardOutput().trimmed(), process.exitCode()};
}

// The process that owns the window with the keyboard focus; 0 when it names none.
qint64 TestStartup::focusedWindowPid()
{
    return xdotool({"getwindowfocus", "getwindowpid"}).first.toLongLong();
}

bool TestStartup::waitForBanner(int count, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (log().count("     OS version: ") >= count)
            return true;
        QTest::qWait(100);
    }
    return false;
}

void TestStartup::secondInstanceRefused()
{
    QProcess *first = start("client");
    QVERIFY(first->waitForStarted());
    QVERIFY2(waitForBanner(1), log().constData());

    // The banner is nine consecutive lines in the log's layout.
    const QList<QByteArray> lines = log().split('\n');
    int first_ = -1;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].contains("|    App start...  \"")) { first_ = i; break; }
    QVERIFY(first_ >= 0);
    const char *labels[] = {"    App start... ", "      Init time: ", "       App name: ", "    App version: ",
                            "    Environment: ", "Release flavour: ", "Release channel: ", "             OS: ",
                            "     OS version: "};
    const QRegularExpression layout(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d,\d{3}\|INFO\|[^|]+\|(.*)$)");
    for (int i = 0; i < 9; ++i) {
        const auto match = layout.match(QString::fromUtf8(lines.value(first_ + i)));
        QVERIFY2(match.hasMatch(), lines.value(first_ + i).constData());
        QVERIFY(match.captured(1).startsWith(QString::fromLatin1(labels[i]) + " \""));
    }
    // The log opens with information (the settings file in use), not with a warning.
    QVERIFY2(QRegularExpression(R"(^[^|]+\|INFO\|)").match(QString::fromUtf8(lines.value(0))).hasMatch(),
             lines.value(0).constData());
    QVERIFY(lines.value(0).contains("ClientSettings.ob"));
    const QByteArray before = log();

    // Another program's window has the keyboard when the second start comes (taken once the
    // client's own window is up, as its first showing takes the keyboard).
    bool windowShown = false;
    QTRY_VERIFY_WITH_TIMEOUT(
        windowShown = windowShown
            || xdotool({"search", "--onlyvisible", "--pid", QString::number(first->processId())}).second == 0,
        90000);
    QTest::qWait(500);
    QProcess other;
    other.start(QStringLiteral("xmessage"), {QStringLiteral("-name"), QStringLiteral("obstartupother"),
                                             QStringLiteral("-title"), QStringLiteral("obstartupother"),
                                             QStringLiteral("other")});
    QVERIFY(other.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(xdotool({"search", "--name", "obstartupother", "windowfocus"}).second == 0, 10000);
    QTRY_VERIFY(focusedWindowPid() != first->processId());

    // The refused start gets a data folder of its own: it must not create anything there.
    QTemporaryDir secondData;
    QProcess *second = start("client", kBin, secondData.path());
    QVERIFY(second->waitForFinished(30000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 255); // -1
    QVERIFY(second->readAllStandardError().contains("OrbanoApp: OrbanoApp is already running."));
    QVERIFY(QDir(secondData.path()).isEmpty());
    QCOMPARE(log().count("    App start... "), 1);
    QCOMPARE(first->state(), QProcess::Running);
    // ... and brings the running window to the front with the keyboard.
    QTRY_VERIFY(log().contains("Another start asked for this instance: bringing its window to the front"));
    QTRY_COMPARE_WITH_TIMEOUT(focusedWindowPid(), first->processId(), 10000);
    other.kill();
    other.waitForFinished();

    // A crashed first instance does not block the next start.
    ::kill(pid_t(first->processId()), SIGKILL);
    QVERIFY(first->waitForFinished(5000));
    QProcess *third = start("client");
    QVERIFY(waitForBanner(2));
    QTest::qWait(500);
    QCOMPARE(third->state(), QProcess::Running);
    // The second run appended to the existing log file.
    QVERIFY(log().startsWith(before));
}

void TestStartup::otherApplicationNameRunsBeside()
{
    QProcess *first = start("client");
    QVERIFY(waitForBanner(1));

    QTemporaryDir other;
    QDir(other.path()).mkpath("assets");
    QFile config(other.path() + "/assets/config.json");
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(R"({"app": {"appName": "Other App"}})");
    config.close();

    QProcess *second = start("client", other.path());
    QDeadlineTimer deadline(30000);
    while (!log("OtherApp").contains("     OS version: ") && !deadline.hasExpired())
        QTest::qWait(100);
    QVERIFY(log("OtherApp").contains("       App name:  \"Other App"));
    QCOMPARE(second->state(), QProcess::Running);
    QCOMPARE(first->state(), QProcess::Running);
}

void TestStartup::rootQmlFailureExitsMinusOne()
{
    QProcess *client = start("client_badqml");
    QVERIFY(client->waitForFinished(60000));
    QCOMPARE(client->exitStatus(), QProcess::NormalExit);
    QCOMPARE(client->exitCode(), 255);
    QVERIFY(log().contains("     OS version: "));
}

// The libraries mapped into a running process.
static QByteArray mappedFiles(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

void TestStartup::startScreenLoadsNoWebEngine()
{
    QProcess *client = start("client");
    QVERIFY(client->waitForStarted());
    // The root QML's controls style is loaded once the start screen is built.
    QTRY_VERIFY_WITH_TIMEOUT(mappedFiles(client->processId()).contains("libqtquickcontrols2basicstyleplugin"),
                             60000);
    QTest::qWait(1000);
    const QByteArray maps = mappedFiles(client->processId());
    QCOMPARE(client->state(), QProcess::Running);
    QVERIFY2(!maps.contains("libQt6WebEngine"), "the web engine is loaded although no screen shows a web page");
}

// The program's QML is compiled when the program is built: a first start with the compiled-QML
// disk cache on (the test environment turns it off) compiles none of it from source, so the
// cache stays empty. A build that compiles it at run time leaves some 45 files there.
void TestStartup::programQmlCompiledAhead()
{
    QTemporaryDir cache;
    QVERIFY(cache.isValid());
    m_env.remove("QML_DISABLE_DISK_CACHE");
    m_env.insert("XDG_CACHE_HOME", cache.path());
    m_env.insert("QML_DISK_CACHE_PATH", cache.path() + "/qmlcache");
    QProcess *client = start("client");
    QVERIFY(client->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(mappedFiles(client->processId()).contains("libqtquickcontrols2basicstyleplugin"),
                             60000);
    QTest::qWait(1000);
    QCOMPARE(client->state(), QProcess::Running);
    QStringList compiled;
    QDirIterator files(cache.path(), {"*.qmlc", "*.jsc"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        compiled << files.next();
    QVERIFY2(compiled.isEmpty(), qPrintable(compiled.join('\n')));
}

// Start and close, over and over, as a user does with the window's close button: each time the
// program ends by itself, normally, with exit code 0 (the threads it started are gone before it
// exits; none is left to run, and log, while it goes), and its event database is one file again.
void TestStartup::repeatedCloses()
{
    for (int round = 0; round < 10; ++round) {
        QProcess *client = start("client");
        QVERIFY(client->waitForStarted());
        QVERIFY2(waitForBanner(round + 1), log().right(2000).constData());
        QList<quint32> windows;
        QTRY_VERIFY_WITH_TIMEOUT(!(windows = testsupport::xscreen::windowsOfProcess(client->processId())).isEmpty(), 30000);
        QVERIFY(testsupport::xscreen::requestClose(windows.first()));
        QVERIFY2(client->waitForFinished(30000), qPrintable(QStringLiteral("round %1: the client did not end").arg(round)));
        const QString errors = QString::fromLocal8Bit(client->readAllStandardError().right(6000));
        QVERIFY2(client->exitStatus() == QProcess::NormalExit,
                 qPrintable(QStringLiteral("round %1: the client crashed\n").arg(round) + errors));
        // A sanitizer's report ends the program with a failure code.
        QVERIFY2(client->exitCode() == 0,
                 qPrintable(QStringLiteral("round %1: exit code %2\n").arg(round).arg(client->exitCode()) + errors));
        // The event database was closed with the program: its journal went back into it.
        const QString events = m_data->path() + "/OrbanoTechnologiesLtd/OrbanoApp/events.db";
        QVERIFY2(QFile::exists(events), qPrintable(QStringLiteral("round %1: no event database").arg(round)));
        const QStringList left = testsupport::sqlitefiles::filesBeside(events);
        QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("round %1: %2 left").arg(round).arg(left.join(", "))));
    }
}

// The user joins through the window a receiver that takes the connection and never answers the
// subscription, then closes the window through the window manager: the program gives the join
// up and ends by itself, normally, long before the join would have timed out.
void TestStartup::closeDuringUnansweredJoin()
{
    ReceiverSim::Options options{kAddress};
    options.scenario = QJsonObject{{"meetingId", kMeetingId},
                                   {"subjects", QJsonObject{{"local-subscription", QJsonArray()}}}};
    ReceiverSim sim(options);
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    // The user once chose a streaming quality and had it remembered: Connect joins at once.
    QTemporaryDir config;
    QVERIFY(config.isValid());
    QVERIFY(QDir(config.path()).mkpath("OrbanoTechnologiesLtd"));
    QFile settings(config.path() + "/OrbanoTechnologiesLtd/OrbanoApp.conf");
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[General]\naskResolution=false\n");
    settings.close();
    m_env.insert("XDG_CONFIG_HOME", config.path());

    QProcess *client = start("client");
    QVERIFY(client->waitForStarted());
    QVERIFY2(waitForBanner(1), log().right(2000).constData());
    QList<quint32> windows;
    QTRY_VERIFY_WITH_TIMEOUT(!(windows = testsupport::xscreen::windowsOfProcess(client->processId())).isEmpty(), 60000);
    const QString window = QString::number(windows.first());
    // The join form takes the keyboard with its session ID field; the name is the next field.
    QTRY_VERIFY_WITH_TIMEOUT(xdotool({"windowactivate", "--sync", window}).second == 0
                                 && focusedWindowPid() == client->processId(),
                             30000);
    QCOMPARE(xdotool({"type", "--delay", "30", kMeetingId}).second, 0);
    QCOMPARE(xdotool({"key", "Tab"}).second, 0);
    QCOMPARE(xdotool({"type", "--delay", "30", "Room PC"}).second, 0);
    QCOMPARE(xdotool({"key", "Return"}).second, 0);

    const auto subscribed = [&](const QList<QJsonObject> &) {
        for (const QJsonObject &message : sim.messages())
            if (message.value("subject").toString() == QLatin1String("local-subscription"))
                return true;
        return false;
    };
    QVERIFY2(sim.waitFor(subscribed, 60000), log().right(3000).constData());
    QDeadlineTimer tooLate(halcyon::client::Connection::CallAnswerTimeoutMs);

    QVERIFY(testsupport::xscreen::askWindowManagerToClose(windows.first()));
    QVERIFY2(client->waitForFinished(int(tooLate.remainingTime())),
             qPrintable(QStringLiteral("the client was still running when the join would have timed out\n")
                        + QString::fromUtf8(log().right(3000))));
    QVERIFY(!tooLate.hasExpired());
    const QString errors = QString::fromLocal8Bit(client->readAllStandardError().right(6000));
    QVERIFY2(client->exitStatus() == QProcess::NormalExit, qPrintable(errors));
    QVERIFY2(client->exitCode() == 0, qPrintable(QStringLiteral("exit code %1\n").arg(client->exitCode()) + errors));
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
