// The RTC core: its status machine and named threads, asyncWithTimeout and
// the worker executor.
#include <obrtc/asyncwithtimeout.h>
#include <obrtc/webrtccore.h>
#include <obrtc/workerexecutor.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSemaphore>
#include <QtTest>

#include <atomic>
#include <thread>

using namespace obrtc;

namespace {

// The names of this process's threads, by thread id.
QMap<QString, QString> threads()
{
    QMap<QString, QString> names;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly))
            names.insert(task, QString::fromUtf8(comm.readAll()).trimmed());
    }
    return names;
}

QStringList threadNames()
{
    return threads().values();
}

// Looked up by its id, not found in a listing of the folder: a listing made while other threads
// end can leave out threads that are still there.
bool threadRuns(const QString &id)
{
    return QFileInfo::exists(QStringLiteral("/proc/self/task/") + id);
}

QStringList messages;
QtMessageHandler previousHandler = nullptr;
void collect(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    messages << text;
    if (previousHandler)
        previousHandler(type, context, text);
}

} // namespace

class TestRtcCore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void beforeInitRefuses();
    void initStartsNamedThreads();
    void asyncWithTimeoutResults();
    void asyncWithTimeoutGivesUpAfterTimeout();
    void asyncUnlessLateDropsQueuedTask();
    void workerExecutorRunsInOrder();
    void workerExecutorDestroy();
    void deinitStopsThreads();
    void deinitWhilePreparing();
};

void TestRtcCore::beforeInitRefuses()
{
    WebRTCCore *core = WebRTCCore::instance();
    QCOMPARE(core->status(), int(WebRTCCore::Stopped));
    QTest::ignoreMessage(QtWarningMsg,
                         "Impossible to retrieve webrtc worker thread. WebRTCCore is not initialized. Current status 0");
    QVERIFY(!core->workerThread());
    QTest::ignoreMessage(QtWarningMsg,
                         "Impossible to retrieve webrtc signaling thread. WebRTCCore is not initialized. Current status 0");
    QVERIFY(!core->signalingThread());
    QTest::ignoreMessage(QtWarningMsg,
                         "Impossible to create a peer. WebRTCCore is not initialized. Current status 0");
    QVERIFY(!core->createPeerConnection(RTCConfiguration()));
    QTest::ignoreMessage(QtWarningMsg,
                         "Impossible to deinit WebRTCCore singleton instance. WebRTCCore is not initialized. Current status 0");
    core->deinit();
    QCOMPARE(core->maxDesktopSize(), QSize(1920, 1080));
    QCOMPARE(core->maxScreenCaptureFps(), 15);
    QCOMPARE(core->maxPreviewSize(), QSize(192, 108));
    QCOMPARE(core->windowPreviewFps(), 1);
    QVERIFY(core->preferH264());
}

void TestRtcCore::initStartsNamedThreads()
{
    WebRTCCore *core = WebRTCCore::instance();
    messages.clear();
    previousHandler = qInstallMessageHandler(collect);
    core->init();
    qInstallMessageHandler(previousHandler);
    QCOMPARE(core->status(), int(WebRTCCore::Initialized));
    const QStringList expected{QStringLiteral("Old Status:  0 , New Status:  2"), QStringLiteral("Factory created"),
                               QStringLiteral("Old Status:  2 , New Status:  3")};
    int at = -1;
    for (const QString &line : expected) {
        const int found = messages.indexOf(line, at + 1);
        QVERIFY2(found > at, qPrintable(line));
        at = found;
    }

    // Linux keeps 15 bytes of a thread name.
    const QStringList names = threadNames();
    QVERIFY2(names.contains(QStringLiteral("OBRTCWorkerThre")), qPrintable(names.join(',')));
    QVERIFY(names.contains(QStringLiteral("OBRTCNetworkThr")));
    QVERIFY(names.contains(QStringLiteral("OBRTCSignalingT")));
    QVERIFY(core->workerThread());
    QVERIFY(core->signalingThread());
    QVERIFY(core->peerConnectionFactory());

    QTest::ignoreMessage(QtWarningMsg,
                         "Impossible to init webrtc resources, WebRTCCore is not stopped. Current status 3");
    core->init();
    QCOMPARE(core->status(), int(WebRTCCore::Initialized));
}

void TestRtcCore::asyncWithTimeoutResults()
{
    WebRTCCore *core = WebRTCCore::instance();
    TaskThread *worker = core->workerThread();
    QVERIFY(worker);

    // The task runs on the named thread and its result comes back.
    const bool onWorker = asyncWithTimeout(worker, [worker]() { return worker->isCurrent(); }, false, 5000);
    QVERIFY(onWorker);

    // No thread: the default at once.
    QElapsedTimer timer;
    timer.start();
    QTest::ignoreMessage(QtWarningMsg, "asyncWithTimeout with nullptr thread");
    QCOMPARE(asyncWithTimeout(static_cast<TaskThread *>(nullptr), []() { return 7; }, -1, 5000), -1);
    QVERIFY(timer.elapsed() < 100);

    // A task that throws leaves the caller with the default after the wait.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Raised exception performing peer task \\(with ResultType\\):"));
    QCOMPARE(asyncWithTimeout(worker, []() -> int { throw std::runtime_error("broken"); }, -2, 300), -2);
}

void TestRtcCore::asyncWithTimeoutGivesUpAfterTimeout()
{
    TaskThread *worker = WebRTCCore::instance()->signalingThread();
    QVERIFY(worker);
    std::atomic<bool> finished{false};
    QElapsedTimer timer;
    timer.start();
    // The late task ends on the thread without a word (its result has nowhere to go).
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Raised exception|Promise already satisfied")));
    const int result = asyncWithTimeout(
        worker,
        [&finished]() {
            std::this_thread::sleep_for(std::chrono::milliseconds(5600));
            finished = true;
            return 42;
        },
        -1, 5000);
    const qint64 elapsed = timer.elapsed();
    QCOMPARE(result, -1);
    QVERIFY2(elapsed >= 4990 && elapsed < 5500, qPrintable(QString::number(elapsed)));
    QTRY_VERIFY_WITH_TIMEOUT(finished.load(), 2000);
    // The thread goes on serving tasks.
    QCOMPARE(asyncWithTimeout(worker, []() { return 5; }, 0, 5000), 5);
}

// A task whose caller has given up is dropped while still queued, and waited for once begun.
void TestRtcCore::asyncUnlessLateDropsQueuedTask()
{
    TaskThread *worker = WebRTCCore::instance()->signalingThread();
    QVERIFY(worker);
    std::atomic<bool> release{false};
    std::atomic<bool> begun{false};
    worker->post([&release, &begun]() {
        begun = true;
        while (!release.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    });
    QTRY_VERIFY(begun.load());

    // Queued behind the busy task: given up and never run.
    std::atomic<int> runs{0};
    QCOMPARE(asyncUnlessLate<int>(
                 worker,
                 [&runs]() {
                     ++runs;
                     return 1;
                 },
                 -1000, -1, 200),
             -1000);
    release = true;
    QVERIFY(asyncWithTimeout(worker, []() {}, 5000));
    QCOMPARE(runs.load(), 0);

    // Begun within the time but ending after it: waited for, and its own result comes back.
    std::atomic<bool> lateBegun{false};
    std::atomic<bool> lateRelease{false};
    std::thread releaser([&lateBegun, &lateRelease]() {
        while (!lateBegun.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        lateRelease = true;
    });
    QElapsedTimer timer;
    timer.start();
    const int late = asyncUnlessLate<int>(
        worker,
        [&lateBegun, &lateRelease]() {
            lateBegun = true;
            while (!lateRelease.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return 7;
        },
        -1000, -1, 1000);
    const qint64 elapsed = timer.elapsed();
    releaser.join();
    QCOMPARE(late, 7);
    QVERIFY2(elapsed > 1000, qPrintable(QString::number(elapsed)));

    // A task that throws answers the failure value.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Raised exception performing peer task"));
    QCOMPARE(asyncUnlessLate<int>(worker, []() -> int { throw std::runtime_error("broken"); }, -1000, -1, 5000), -1);
}

void TestRtcCore::workerExecutorRunsInOrder()
{
    WorkerExecutor *executor = WorkerExecutor::create(true);
    QVERIFY(executor);
    std::vector<int> order;
    std::mutex mutex;
    for (int i = 0; i < 50; ++i) {
        executor->post([i, &order, &mutex]() {
            std::lock_guard<std::mutex> lock(mutex);
            order.push_back(i);
        });
    }
    WorkerExecutor::destroy(executor); // runs what is queued, then joins
    QCOMPARE(int(order.size()), 50);
    for (int i = 0; i < 50; ++i)
        QCOMPARE(order[size_t(i)], i);
}

void TestRtcCore::workerExecutorDestroy()
{
    QTest::ignoreMessage(QtDebugMsg, "No worker executor available");
    WorkerExecutor::destroy(nullptr);

    // Non-joinable: destroy returns at once, the queue still runs, then the
    // executor ends itself.
    auto ran = std::make_shared<std::atomic<int>>(0);
    auto gate = std::make_shared<QSemaphore>(0);
    WorkerExecutor *executor = WorkerExecutor::create(false);
    executor->post([gate]() { gate->acquire(); });
    for (int i = 0; i < 3; ++i)
        executor->post([ran]() { ++*ran; });
    QElapsedTimer timer;
    timer.start();
    WorkerExecutor::destroy(executor);
    QVERIFY(timer.elapsed() < 100);
    QCOMPARE(ran->load(), 0);
    gate->release();
    QTRY_COMPARE(ran->load(), 3);

    // clear drops what has not started.
    WorkerExecutor *joinable = WorkerExecutor::create(true);
    auto hold = std::make_shared<QSemaphore>(0);
    auto cleared = std::make_shared<std::atomic<int>>(0);
    joinable->post([hold]() { hold->acquire(); });
    QTest::qWait(20);
    joinable->post([cleared]() { ++*cleared; });
    joinable->clear();
    hold->release();
    WorkerExecutor::destroy(joinable);
    QCOMPARE(cleared->load(), 0);
}

void TestRtcCore::deinitStopsThreads()
{
    WebRTCCore *core = WebRTCCore::instance();
    core->deinit();
    QCOMPARE(core->status(), int(WebRTCCore::Stopped));
    QTRY_VERIFY(!threadNames().contains(QStringLiteral("OBRTCWorkerThre")));
    QVERIFY(!threadNames().contains(QStringLiteral("OBRTCNetworkThr")));
    QVERIFY(!threadNames().contains(QStringLiteral("OBRTCSignalingT")));
    QVERIFY(!threadNames().contains(QString::fromLatin1(WebRTCCore::PreparationThreadName)));
    // It can start again, as at the next application start.
    core->init();
    QCOMPARE(core->status(), int(WebRTCCore::Initialized));
}

// A start ended at once, as a program closed right after it opened: deinit waits for the thread
// that prepares the call engine, and no thread of the core is left to run (and log) while the
// program ends; the preparation of the next start ends on its own.
void TestRtcCore::deinitWhilePreparing()
{
    const QString preparationName = QString::fromLatin1(WebRTCCore::PreparationThreadName);
    WebRTCCore *core = WebRTCCore::instance();
    QStringList preparing;
    for (int round = 0; round < 3; ++round) {
        core->deinit();
        QCOMPARE(core->status(), int(WebRTCCore::Stopped));
        core->init();
        QCOMPARE(core->status(), int(WebRTCCore::Initialized));
        core->deinit();
        const QStringList names = threadNames();
        QVERIFY2(!names.contains(preparationName), qPrintable(names.join(',')));
        QVERIFY(!names.contains(QStringLiteral("OBRTCWorkerThre")));
        core->init();
        // The thread carries its name from init() on; it may have ended already.
        preparing = threads().keys(preparationName);
    }
    QTRY_VERIFY_WITH_TIMEOUT(core->callEnginePrepared(), 20000);
    // Once prepared the flag stays set, so it says nothing of the last start's thread: that one is
    // waited for by its id.
    for (const QString &id : std::as_const(preparing))
        QTRY_VERIFY2(!threadRuns(id), qPrintable(id));
}

QTEST_GUILESS_MAIN(TestRtcCore)
#include "tst_rtccore.moc"
