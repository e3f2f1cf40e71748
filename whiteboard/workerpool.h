#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace halcyon::whiteboard {

// One thread that runs posted tasks in order.
class Worker
{
public:
    Worker();
    Worker(const Worker &) = delete;
    Worker &operator=(const Worker &) = delete;

    void post(std::function<void()> task);
    // Drops every queued task; a running task goes on.
    void clearTasks();

private:
    void run();

    bool m_running = true;
    std::thread m_thread;
    std::vector<std::function<void()>> m_queue;
    std::condition_variable m_condition;
    std::mutex m_mutex;
};

// Process-wide pool of workers: five made on first use, one more whenever none is free. Workers
// are never stopped; their threads end with the process.
class WorkerPool
{
public:
    static WorkerPool &instance();

    Worker *acquire();
    // Puts a worker back on the free list (once: a worker already on it is not added again).
    void release(Worker *worker);
    int freeCount();

private:
    WorkerPool();

    std::mutex m_mutex;
    std::vector<Worker *> m_free;
};

} // namespace halcyon::whiteboard
