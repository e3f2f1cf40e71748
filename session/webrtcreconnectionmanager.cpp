/*
 * Gives a failed session up to three restarts, then gives it up. handleSessionFailure schedules a
 * retry timer; when it fires, retryTimerFinished asks for the restart and a disconnection timer
 * starts. Another failure stops that wait and schedules the next restart, after 0, 3000 and 5000
 * ms in turn, and a fourth failure closes the session. timerFinished reports the end, whether the
 * restarts or the wait ran out.
 */
#include <session/webrtcreconnectionmanager.h>

#include <QDebug>
#include <QTimer>

namespace halcyon {

namespace {
QList<int> &testDelays()
{
    static QList<int> delays;
    return delays;
}

int retryDelay(int retry)
{
    static const int kDelays[WebRTCReconnectionManager::kMaxRetries] = {0, 3000, 5000};
    // The override is shared by all managers and counts only with exactly kMaxRetries entries; a
    // list of another length leaves the built-in delays in force.
    if (testDelays().size() == WebRTCReconnectionManager::kMaxRetries)
        return testDelays().at(retry);
    return kDelays[retry];
}
} // namespace

WebRTCReconnectionManager::WebRTCReconnectionManager(QObject *parent)
    : QObject(parent), disconnectionManager(new DisconnectionManager)
{
    connect(disconnectionManager.data(), &IDisconnectionManager::timerFinished, this,
            &WebRTCReconnectionManager::onDisconnectionTimerFinished);
}

WebRTCReconnectionManager::~WebRTCReconnectionManager()
{
    disconnect(disconnectionManager.data(), nullptr, this, nullptr);
    for (const auto &timer : std::as_const(retryTimers))
        timer->stop();
}

void WebRTCReconnectionManager::setRetryDelaysForTesting(const QList<int> &delays)
{
    testDelays() = delays;
}

void WebRTCReconnectionManager::handleSessionFailure(const QString &sessionID)
{
    disconnectionManager->stopDisconnectionTimer(sessionID);
    if (retryTimers.contains(sessionID))
        return;
    const int count = retryCounts.value(sessionID, 0);
    // Stored even when 0: startRetryTimer requires an entry, and with retries disabled the entry
    // lets setRetriesEnabled find the session later.
    retryCounts.insert(sessionID, count);
    if (count >= kMaxRetries) {
        forceClose(sessionID);
        return;
    }
    if (m_retriesEnabled)
        startRetryTimer(sessionID);
}

void WebRTCReconnectionManager::forceClose(const QString &sessionID)
{
    qDebug() << "[WebRTCReconnectionManager] Session id:" << sessionID << "reached 3 retries. Force closing";
    // Cleared before the signal, so a slot that reports a new failure of this id starts again from
    // count 0.
    clearSession(sessionID);
    Q_EMIT timerFinished(sessionID);
}

void WebRTCReconnectionManager::startRetryTimer(const QString &sessionID)
{
    if (!retryCounts.contains(sessionID)) {
        qDebug() << "[WebRTCReconnectionManager] session not found:" << sessionID;
        return;
    }
    const int count = retryCounts.value(sessionID);
    // Every restart is used up: there is no delay left to schedule.
    if (count >= kMaxRetries)
        return;
    qDebug() << "[WebRTCReconnectionManager] creating timer for session:" << sessionID;
    // Deletion is deferred because onRetryTimerFinished drops the last reference while the timer
    // is still emitting timeout.
    QSharedPointer<QTimer> timer(new QTimer, &QObject::deleteLater);
    timer->setSingleShot(true);
    timer->setInterval(retryDelay(count));
    retryTimers.insert(sessionID, timer);
    connect(timer.data(), &QTimer::timeout, this, [this, sessionID] { onRetryTimerFinished(sessionID); });
    retryCounts.insert(sessionID, count + 1);
    qDebug() << "[WebRTCReconnectionManager] Starting retry timer for user:" << sessionID << "Retry number:"
             << count + 1;
    timer->start();
}

void WebRTCReconnectionManager::onRetryTimerFinished(const QString &sessionID)
{
    qDebug() << "[WebRTCReconnectionManager] Finished retry timer for user:" << sessionID;
    // Removed before the signal: while the entry exists, handleSessionFailure ignores failures of
    // this session.
    retryTimers.remove(sessionID);
    Q_EMIT retryTimerFinished(sessionID);
    qDebug() << "[WebRTCReconnectionManager] Starting reconnection timer for user:" << sessionID;
    disconnectionManager->startDisconnectionTimer(sessionID);
}

void WebRTCReconnectionManager::onDisconnectionTimerFinished(QString sessionID)
{
    qDebug() << "[WebRTCReconnectionManager] Finished reconnection timer for user:" << sessionID;
    // The wait after a restart ran out, so the session is given up even if restarts remain.
    clearSession(sessionID);
    Q_EMIT timerFinished(sessionID);
}

void WebRTCReconnectionManager::clearSession(const QString &sessionID)
{
    const auto timer = retryTimers.take(sessionID);
    if (timer)
        timer->stop();
    disconnectionManager->stopDisconnectionTimer(sessionID);
    retryCounts.remove(sessionID);
}

void WebRTCReconnectionManager::resetAll()
{
    while (!retryTimers.isEmpty())
        clearSession(retryTimers.constBegin().key());
    // Sessions already past their retry timer are not in retryTimers, so their waits and counts
    // are cleared here.
    disconnectionManager->stopAllDisconnectionTimers();
    retryCounts.clear();
}

void WebRTCReconnectionManager::setRetriesEnabled(bool enabled)
{
    m_retriesEnabled = enabled;
    // Disabling only holds back new retry timers; those already running still fire.
    if (!enabled)
        return;
    // Iterates over a copy of the keys, since forceClose removes entries from retryCounts.
    const QList<QString> ids = retryCounts.keys();
    for (const QString &id : ids) {
        if (retryTimers.contains(id))
            continue;
        if (retryCounts.value(id) < kMaxRetries)
            startRetryTimer(id);
        else if (!disconnectionManager->hasDisconnectionTimer(id))
            forceClose(id); // restarts used up and no wait left: give the session up
    }
}

} // namespace halcyon
