#pragma once

#include <session/disconnectionmanager.h>

#include <QHash>
#include <QList>
#include <QObject>
#include <QSharedPointer>

class QTimer;

namespace halcyon {

// Restarts a failed call up to three times (after 0, 3000 and 5000 ms), waiting after each
// restart for the session to come back; retryTimerFinished asks the owner to restart the call,
// timerFinished to give the session up.
class WebRTCReconnectionManager : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxRetries = 3;

    explicit WebRTCReconnectionManager(QObject *parent = nullptr);
    ~WebRTCReconnectionManager() override;

    void handleSessionFailure(const QString &sessionID);
    void resetAll();
    void setRetriesEnabled(bool enabled);
    bool retriesEnabled() const { return m_retriesEnabled; }

    // Tests only: the three retry delays of every later retry (empty: the defaults).
    static void setRetryDelaysForTesting(const QList<int> &delays);

Q_SIGNALS:
    void timerFinished(QString sessionID);
    void retryTimerFinished(QString sessionID);

private Q_SLOTS:
    void onDisconnectionTimerFinished(QString sessionID);

private:
    void startRetryTimer(const QString &sessionID);
    void onRetryTimerFinished(const QString &sessionID);
    void clearSession(const QString &sessionID);
    void forceClose(const QString &sessionID);

    QSharedPointer<IDisconnectionManager> disconnectionManager;
    QHash<QString, QSharedPointer<QTimer>> retryTimers;
    QHash<QString, int> retryCounts;
    bool m_retriesEnabled = true;
};

} // namespace halcyon
