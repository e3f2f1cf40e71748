#pragma once

typedef struct _GstPromise GstPromise;
typedef struct _GstStructure GstStructure;

namespace obrtc {

// Waits for a webrtcbin action that answers through a GstPromise, at most
// timeoutMs (gst_promise_wait itself has no time-out).
class PromiseWaiter
{
public:
    PromiseWaiter();
    ~PromiseWaiter();

    PromiseWaiter(const PromiseWaiter &) = delete;
    PromiseWaiter &operator=(const PromiseWaiter &) = delete;

    // The promise to hand to the action (the waiter keeps its own reference).
    GstPromise *promise() const { return m_promise; }
    // True when the promise was answered in time; reply() is then its reply.
    bool wait(int timeoutMs);
    const GstStructure *reply() const;

public:
    struct State;

private:
    State *m_state;
    void *m_keep;
    GstPromise *m_promise;
};

} // namespace obrtc
