/*
 * Keeps one single-shot timer per session id in a hash, where an entry means that a wait is
 * running. Stopping a wait and its expiry both remove the entry.
 */
#include <session/disconnectionmanager.h>

#include <QDebug>
#include <QTimer>

namespace halcyon {

namespace {
// Shared by all managers in the process; 0 selects kWaitMs.
int &testWait()
{
    static int ms = 0;
    return ms;
}

// A timer may be released from its own timeout: delete it at the next event-loop turn.
QSharedPointer<QTimer> makeTimer(int interval)
{
    QSharedPointer<QTimer> timer(new QTimer, &QObject::deleteLater);
    timer->setSingleShot(true);
    timer->setInterval(interval);
    return timer;
}
} // namespace

DisconnectionManager::DisconnectionManager(QObject *parent) : IDisconnectionManager(parent) {}

DisconnectionManager::~DisconnectionManager()
{
    // deleteLater can keep a timer alive after this object is gone, so each one is stopped here.
    for (const auto &timer : std::as_const(timers))
        timer->stop();
}

void DisconnectionManager::setWaitIntervalForTesting(int ms)
{
    testWait() = ms;
}

void DisconnectionManager::startDisconnectionTimer(const QString &id)
{
    qInfo() << "Client connection lost. Waiting for reconnection...";
    // A repeated loss does not extend a wait that is already running.
    if (timers.contains(id))
        return;
    auto timer = makeTimer(testWait() > 0 ? testWait() : kWaitMs);
    timers.insert(id, timer);
    connect(timer.data(), &QTimer::timeout, this, [this, id] {
        qInfo() << "Client reconnection wait has expired. Disconnecting client.";
        // The entry goes before the signal, so a slot sees the id as no longer waiting and can
        // start a new wait for it.
        stopDisconnectionTimer(id);
        Q_EMIT timerFinished(id);
    });
    qDebug() << "Starting disconnection timer for user:" << id;
    timer->start();
}

void DisconnectionManager::stopDisconnectionTimer(const QString &id)
{
    const auto timer = timers.take(id);
    if (timer)
        timer->stop();
}

void DisconnectionManager::stopAllDisconnectionTimers()
{
    while (!timers.isEmpty())
        stopDisconnectionTimer(timers.constBegin().key());
}

bool DisconnectionManager::hasDisconnectionTimer(const QString &id) const
{
    return timers.contains(id);
}

int DisconnectionManager::disconnectionTimerCount() const
{
    return int(timers.size());
}

} // namespace halcyon
