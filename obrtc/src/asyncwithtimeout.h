#pragma once

#include <obrtc/taskthread.h>

#include <QDebug>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>

namespace obrtc {

// Runs task on thread and waits for its result for at most timeoutMs. Returns
// defaultValue when there is no thread or when the time runs out; a task that
// finishes later still runs, and its result is dropped.
template <typename T, typename Task>
T asyncWithTimeout(TaskThread *thread, Task task, T defaultValue, int timeoutMs)
{
    if (!thread) {
        qWarning() << "asyncWithTimeout with nullptr thread";
        return defaultValue;
    }
    // The promise outlives the wait: a late result goes into a state nobody reads.
    auto promise = std::make_shared<std::promise<T>>();
    std::future<T> future = promise->get_future();
    thread->post([promise, task]() mutable {
        try {
            promise->set_value(task());
        } catch (const std::exception &exception) {
            qWarning() << "Raised exception performing peer task (with ResultType):" << exception.what();
        }
    });
    if (future.wait_for(std::chrono::milliseconds(timeoutMs)) == std::future_status::ready)
        return future.get();
    return defaultValue;
}

// Like asyncWithTimeout, for a task that must not take effect once its caller
// has given up (a change the caller reports as not made): when the time runs
// out before the thread has begun the task, the task is dropped and lateValue
// returned. A task the thread has begun by then is waited for, and its result
// returned, since what it does cannot be taken back.
template <typename T, typename Task>
T asyncUnlessLate(TaskThread *thread, Task task, T lateValue, T failedValue, int timeoutMs)
{
    if (!thread) {
        qWarning() << "asyncUnlessLate with nullptr thread";
        return failedValue;
    }
    enum { Queued, Begun, Dropped };
    auto state = std::make_shared<std::atomic<int>>(Queued);
    auto promise = std::make_shared<std::promise<T>>();
    std::future<T> future = promise->get_future();
    thread->post([state, promise, task, failedValue]() mutable {
        int expected = Queued;
        if (!state->compare_exchange_strong(expected, Begun))
            return;
        try {
            promise->set_value(task());
        } catch (const std::exception &exception) {
            qWarning() << "Raised exception performing peer task (with ResultType):" << exception.what();
            promise->set_value(failedValue);
        }
    });
    if (future.wait_for(std::chrono::milliseconds(timeoutMs)) == std::future_status::ready)
        return future.get();
    int expected = Queued;
    if (state->compare_exchange_strong(expected, Dropped))
        return lateValue;
    return future.get();
}

// The same for a task without result. Returns whether the task finished in time.
template <typename Task>
bool asyncWithTimeout(TaskThread *thread, Task task, int timeoutMs)
{
    if (!thread) {
        qWarning() << "asyncWithTimeout with nullptr thread";
        return false;
    }
    auto promise = std::make_shared<std::promise<void>>();
    std::future<void> future = promise->get_future();
    thread->post([promise, task]() mutable {
        try {
            task();
            promise->set_value();
        } catch (const std::exception &exception) {
            qWarning() << "Raised exception performing peer task:" << exception.what();
        }
    });
    return future.wait_for(std::chrono::milliseconds(timeoutMs)) == std::future_status::ready;
}

} // namespace obrtc
