// A child process that starts crash reporting and dereferences a null pointer, in the main
// thread or others, while running or at any stage of shutting down.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <spawn.h>
#include <sys/wait.h>

extern char **environ;

class TestCrashReporting : public QObject
{
    Q_OBJECT
private slots:
    void crashLeavesReport_data();
    void crashLeavesReport();
};

void TestCrashReporting::crashLeavesReport_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QByteArray>("stage");
    QTest::newRow("default channel") << QByteArray() << "alpha" << QByteArray("running");
    QTest::newRow("beta channel") << QByteArray(R"({"app": {"channel": "beta"}})") << "beta" << QByteArray("running");
    QTest::newRow("worker thread") << QByteArray() << "alpha" << QByteArray("thread");
    QTest::newRow("two threads at once") << QByteArray() << "alpha" << QByteArray("threads");
    QTest::newRow("shut-down, reporter object gone") << QByteArray() << "alpha" << QByteArray("shutdown");
    QTest::newRow("shut-down, worker thread") << QByteArray() << "alpha" << QByteArray("shutdown-thread");
    QTest::newRow("after main returned") << QByteArray() << "alpha" << QByteArray("exit");
    QTest::newRow("stack overflow, main thread") << QByteArray() << "alpha" << QByteArray("overflow");
    QTest::newRow("stack overflow, worker thread") << QByteArray() << "alpha" << QByteArray("overflow-thread");
}

void TestCrashReporting::crashLeavesReport()
{
    QFETCH(QByteArray, config);
    QFETCH(QString, environment);
    QFETCH(QByteArray, stage);
    QTemporaryDir data;
    QTemporaryDir work;
    if (!config.isNull()) {
        QDir(work.path()).mkpath("assets");
        QFile file(work.filePath("assets/config.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(config);
    }

    // Spawned directly, to see the signal the child died of.
    const QByteArray program = OB_BINARY_DIR "/tests/bin/crash_child";
    QByteArrayList environmentList;
    for (char **entry = environ; *entry; ++entry) {
        if (!QByteArray(*entry).startsWith("XDG_DATA_HOME="))
            environmentList << QByteArray(*entry);
    }
    environmentList << "XDG_DATA_HOME=" + QFile::encodeName(data.path());
    std::vector<char *> envp;
    for (QByteArray &entry : environmentList)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    char *argv[] = {const_cast<char *>(program.constData()), stage.data(), nullptr};
    const QByteArray previous = QDir::currentPath().toUtf8();
    QDir::setCurrent(work.path());
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.constData(), nullptr, nullptr, argv, envp.data());
    QDir::setCurrent(QString::fromUtf8(previous));
    QCOMPARE(spawned, 0);
    int status = 0;
    QCOMPARE(waitpid(pid, &status, 0), pid);
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), SIGSEGV);

    const QDir database(data.path() + "/TestOrg/CrashChild/.sentry_native");
    const QStringList reports = database.entryList({"*.crash"}, QDir::Files);
    QCOMPARE(reports.size(), 1);
    QFile report(database.filePath(reports.first()));
    QVERIFY(report.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(report.readAll());
    QVERIFY2(text.contains("signal: SIGSEGV (11)"), qPrintable(text));
    QVERIFY2(text.contains("release: @2.49.1+50571\n"), qPrintable(text));
    QVERIFY2(text.contains("environment: " + environment + "\n"), qPrintable(text));
    QVERIFY2(text.contains(QRegularExpression("thread: \\d+ \\S+")), qPrintable(text));
    QVERIFY2(text.contains("backtrace:\n") && text.count('\n') > 8, qPrintable(text));
    QVERIFY2(text.contains("crash_child"), qPrintable(text));
}

QTEST_GUILESS_MAIN(TestCrashReporting)
#include "tst_crashreporting.moc"
