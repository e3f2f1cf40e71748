/*
 * Checks the order, threads and stopping of WorkerExecutor tasks, running two of the three tests
 * for both the plain and the joinable form. The end of a worker is seen in two ways: threadCount()
 * returning to the value read at the start of a test, and a message handler that counts the
 * "Stopping Worker" log lines. The handler is installed once before the tests and its counter is
 * reset before each of them. Promises and futures hold a task at a known point, so the tests
 * decide what is still queued when a stop arrives.
 */
#include <app/workerexecutor.h>

#include <QtTest>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

using halcyon::WorkerExecutor;
using namespace std::chrono_literals;

namespace {
// Atomic because a worker thread can log the message while the test thread polls the counter.
std::atomic<int> g_stoppedWorkers{0};
QtMessageHandler g_previous = nullptr;
// Counted messages are swallowed here. Others go on to the handler that was installed before, so
// the rest of the log still appears.
void countStops(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains("Stopping Worker"))
        ++g_stoppedWorkers;
    else if (g_previous)
        g_previous(type, context, message);
}

// Polls every 10 ms for at most 500 rounds, about 5 s. The condition is asked once more at the
// end, so a change during the last sleep still counts; it must therefore bear being called
// repeatedly.
bool waitUntil(const std::function<bool()> &condition)
{
    for (int i = 0; i < 500 && !condition(); ++i)
        std::this_thread::sleep_for(10ms);
    return condition();
}
} // namespace

class TestWorkerExecutor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { g_previous = qInstallMessageHandler(countStops); }
    // Runs before each test and each data row, which is what lets them compare the counter with
    // exactly 1.
    void init() { g_stoppedWorkers = 0; }
    void runsInOrderOnOneThread_data();
    void runsInOrderOnOneThread();
    void plainEndsItselfFromATask();
    void stopDropsQueuedTasks_data();
    void stopDropsQueuedTasks();
};

void TestWorkerExecutor::runsInOrderOnOneThread_data()
{
    QTest::addColumn<bool>("joinable");
    QTest::newRow("plain") << false;
    QTest::newRow("joinable") << true;
}

void TestWorkerExecutor::runsInOrderOnOneThread()
{
    QFETCH(bool, joinable);
    // A baseline, so that the later checks need not assume that no other executor thread is alive.
    const int threadsBefore = WorkerExecutor::threadCount();
    WorkerExecutor *executor = WorkerExecutor::create(joinable);
    std::mutex mutex;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<void> done;
    // The first task blocks; those posted meanwhile wait for it.
    executor->post([&, released] {
        released.wait();
        std::lock_guard<std::mutex> lock(mutex);
        order.push_back(1);
        threads.push_back(std::this_thread::get_id());
    });
    for (int i = 2; i <= 4; ++i) {
        // i is captured by value: the loop variable has changed or is gone by the time the task
        // runs.
        executor->post([&, i] {
            std::lock_guard<std::mutex> lock(mutex);
            order.push_back(i);
            threads.push_back(std::this_thread::get_id());
        });
    }
    // A task may post to its own executor.
    executor->post([&, executor] { executor->post([&] { done.set_value(); }); });
    // Gives a task that wrongly overtakes the blocked one time to show itself in order.
    std::this_thread::sleep_for(50ms);
    {
        std::lock_guard<std::mutex> lock(mutex);
        QVERIFY(order.empty());
    }
    release.set_value();
    // done is set by a task queued after the four that write, so once it is ready both vectors are
    // complete and can be read without the mutex.
    QVERIFY(done.get_future().wait_for(5s) == std::future_status::ready);
    QCOMPARE(order, (std::vector<int>{1, 2, 3, 4}));
    QVERIFY(threads[0] != std::this_thread::get_id());
    QVERIFY(std::all_of(threads.begin(), threads.end(), [&](auto id) { return id == threads[0]; }));

    QCOMPARE(WorkerExecutor::threadCount(), threadsBefore + 1);

    if (joinable) {
        WorkerExecutor::stopAndJoin(executor);
        // Joined: the thread has run to its end.
        QCOMPARE(WorkerExecutor::threadCount(), threadsBefore);
    } else {
        // The plain form is stopped from a task of its own, so there is nothing to join and the
        // end has to be polled for. The executor must not be used after this.
        executor->post([executor] { WorkerExecutor::stopAndJoin(executor); });
        QVERIFY(waitUntil([&] { return WorkerExecutor::threadCount() == threadsBefore; }));
    }
    QVERIFY(waitUntil([] { return g_stoppedWorkers == 1; }));
}

void TestWorkerExecutor::plainEndsItselfFromATask()
{
    // Never given work: no thread yet; the ending task starts it, and the thread then
    // deletes the executor.
    const int threadsBefore = WorkerExecutor::threadCount();
    WorkerExecutor *executor = WorkerExecutor::create(false);
    std::this_thread::sleep_for(20ms);
    QCOMPARE(int(g_stoppedWorkers), 0);
    QCOMPARE(WorkerExecutor::threadCount(), threadsBefore);
    executor->post([executor] { WorkerExecutor::stopAndJoin(executor); });
    QVERIFY(waitUntil([] { return g_stoppedWorkers == 1; }));
}

void TestWorkerExecutor::stopDropsQueuedTasks_data()
{
    QTest::addColumn<bool>("joinable");
    QTest::newRow("plain") << false;
    QTest::newRow("joinable") << true;
}

void TestWorkerExecutor::stopDropsQueuedTasks()
{
    QFETCH(bool, joinable);
    WorkerExecutor *executor = WorkerExecutor::create(joinable);
    std::promise<void> started;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> ranAfter{0};
    // The tasks below share this value, and the weak pointer tells when the last of their captures
    // is destroyed.
    auto captured = std::make_shared<int>(7);
    std::weak_ptr<int> watch = captured;

    executor->post([&started, released] {
        started.set_value();
        released.wait();
    });
    // Stopping before the first task runs would test something else: here it must be running and
    // blocked, with everything later still queued.
    started.get_future().wait();
    // Queued behind the blocked task but ahead of the three counting ones, so those are still
    // waiting when the stop is carried out.
    if (!joinable)
        executor->post([executor] { WorkerExecutor::stopAndJoin(executor); });
    for (int i = 0; i < 3; ++i)
        executor->post([&ranAfter, captured] { ++ranAfter; });
    // Drops the test's own reference, leaving only the queued captures to keep the value alive.
    captured.reset();

    if (joinable) {
        // stopAndJoin() cannot return while the first task is blocked, so another thread has to
        // release it. The 50 ms let the stop be requested first; released earlier, the worker
        // could run the counting tasks.
        std::thread releaser([&] {
            std::this_thread::sleep_for(50ms);
            release.set_value();
        });
        WorkerExecutor::stopAndJoin(executor); // returns once the thread has ended
        releaser.join();
        QCOMPARE(int(g_stoppedWorkers), 1);
    } else {
        release.set_value();
        QVERIFY(waitUntil([] { return g_stoppedWorkers == 1; }));
    }
    QCOMPARE(int(ranAfter), 0);
    QVERIFY(watch.expired()); // the dropped tasks' captures were released
}

QTEST_GUILESS_MAIN(TestWorkerExecutor)
#include "tst_workerexecutor.moc"
