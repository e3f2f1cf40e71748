#pragma once

#include <obrtc/taskthread.h>

#include <QDebug>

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
    try {
        promise->set_value(defaultValue);
    } catch (const std::future_error &) {
        // The task answered in the very instant we gave up: take its result.
        return future.get();
    }
    return defaultValue;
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
    if (future.wait_for(std::chrono::milliseconds(timeoutMs)) == std::future_status::ready)
        return true;
    try {
        promise->set_value();
    } catch (const std::future_error &) {
        return true;
    }
    return false;
}

} // namespace obrtc
