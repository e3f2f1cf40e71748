/*
 * Turns the change callback of a GstPromise into a condition variable, so that a caller can wait
 * for an answer with a time limit.
 */
#include <obrtc/promisewaiter.h>

#include <obrtc/gstincludes.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace obrtc {

// Shared by the waiter and the promise's callback through separate shared_ptr copies, as either
// may go first.
struct PromiseWaiter::State
{
    std::mutex mutex;
    std::condition_variable condition;
    bool done = false;
};

namespace {
void promiseChanged(GstPromise *, gpointer user)
{
    auto *state = static_cast<std::shared_ptr<PromiseWaiter::State> *>(user);
    {
        std::lock_guard<std::mutex> lock((*state)->mutex);
        (*state)->done = true;
    }
    (*state)->condition.notify_all();
}

void freeState(gpointer user)
{
    delete static_cast<std::shared_ptr<PromiseWaiter::State> *>(user);
}
} // namespace

// The promise owns one copy and frees it through freeState, so a late answer still finds a live
// state after the waiter is destroyed.
PromiseWaiter::PromiseWaiter()
{
    auto shared = std::make_shared<State>();
    m_state = shared.get();
    m_promise = gst_promise_new_with_change_func(promiseChanged, new std::shared_ptr<State>(shared), freeState);
    // Keep the state alive as long as this waiter too.
    m_keep = new std::shared_ptr<State>(shared);
}

PromiseWaiter::~PromiseWaiter()
{
    gst_promise_unref(m_promise);
    delete static_cast<std::shared_ptr<State> *>(m_keep);
}

bool PromiseWaiter::wait(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_state->mutex);
    const bool done = m_state->condition.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                                  [this] { return m_state->done; });
    if (!done) {
        // Interrupting a pending promise runs promiseChanged on this thread, which takes the same
        // mutex; holding it here would deadlock.
        lock.unlock();
        gst_promise_interrupt(m_promise);
        return false;
    }
    // Done only means changed: an interrupted or expired promise also ends the wait, but gives
    // false.
    return gst_promise_wait(m_promise) == GST_PROMISE_RESULT_REPLIED;
}

const GstStructure *PromiseWaiter::reply() const
{
    return gst_promise_get_reply(m_promise);
}

} // namespace obrtc
