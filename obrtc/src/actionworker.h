#pragma once

#include <obrtc/trackconfig.h>

#include <QList>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace obrtc {

class ActionProcessor;

// The per-call worker that hands queued track and connection changes to the
// peer as one batch when woken (the call wakes it at once for a track added
// after a quiet spell, else 150 ms after the last request), so that a burst of
// changes costs one renegotiation.
class ActionWorker
{
public:
    enum ActionType : int {
        AddTrack = 0,
        RemoveTrack = 1,
        Reconnect = 2,
        Close = 3,
    };

    struct Action
    {
        Action(ActionType type, const TrackConfig &track = TrackConfig(), const QString &streamId = QString());
        ActionType type;
        TrackConfig track;
        QString streamId;
    };

    static ActionWorker *create(bool joinable);
    static void destroy(ActionWorker *worker);

    void setPeer(ActionProcessor *peer);
    void enqueue(Action *action);
    void wake();
    void clear();
    void stop();

private:
    explicit ActionWorker(bool joinable);
    ~ActionWorker();
    void run();

    bool m_running = true;
    bool m_woken = false;
    std::thread m_thread;
    QList<Action *> m_queue;
    std::condition_variable m_condition;
    std::mutex m_mutex;
    const bool m_joinable;
    ActionProcessor *m_peer = nullptr;
};

// What runs the worker's batches: the peer.
class ActionProcessor
{
public:
    virtual ~ActionProcessor();
    virtual void processActions(const QList<ActionWorker::Action *> &actions) = 0;
};

} // namespace obrtc
