#pragma once

#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace obrtc {

// A named thread that runs posted tasks one after another, in order. The core
// keeps three of them (worker, network, signalling); code that must run on one
// of them posts a task, usually through asyncWithTimeout.
class TaskThread
{
public:
    explicit TaskThread(const QString &name);
    ~TaskThread();

    TaskThread(const TaskThread &) = delete;
    TaskThread &operator=(const TaskThread &) = delete;

    // Starts the thread. False when the platform cannot start one.
    bool start();
    // Runs what is queued, then ends the thread and waits for it. Tasks posted
    // afterwards are dropped.
    void stop();

    void post(std::function<void()> task);
    bool isCurrent() const;
    bool isRunning() const;
    QString name() const { return m_name; }

    // The name the kernel keeps for the thread (at most 15 bytes on Linux).
    static QByteArray systemName(const QString &name);

private:
    void run();

    QString m_name;
    std::thread m_thread;
    std::deque<std::function<void()>> m_tasks;
    std::mutex m_mutex;
    std::condition_variable m_condition;
    bool m_running = false;
    std::thread::id m_threadId;
};

} // namespace obrtc
