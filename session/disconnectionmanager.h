#pragma once

#include <QHash>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class QTimer;

namespace halcyon {

// Waits for lost sessions to come back: one reconnection wait per session id; timerFinished
// names the ids whose wait expired.
class IDisconnectionManager : public QObject
{
    Q_OBJECT
public:
    explicit IDisconnectionManager(QObject *parent = nullptr) : QObject(parent) {}

    virtual void startDisconnectionTimer(const QString &id) = 0;
    virtual void stopDisconnectionTimer(const QString &id) = 0;
    virtual void stopAllDisconnectionTimers() = 0;
    virtual bool hasDisconnectionTimer(const QString &id) const = 0;
    virtual int disconnectionTimerCount() const = 0;

Q_SIGNALS:
    void timerFinished(QString sessionID);
};

class DisconnectionManager : public IDisconnectionManager
{
    Q_OBJECT
public:
    static constexpr int kWaitMs = 30000;

    explicit DisconnectionManager(QObject *parent = nullptr);
    ~DisconnectionManager() override;

    void startDisconnectionTimer(const QString &id) override;
    void stopDisconnectionTimer(const QString &id) override;
    void stopAllDisconnectionTimers() override;
    bool hasDisconnectionTimer(const QString &id) const override;
    int disconnectionTimerCount() const override;

    // Tests only: the length of every later wait (0 or less: the default).
    static void setWaitIntervalForTesting(int ms);

private:
    QHash<QString, QSharedPointer<QTimer>> timers;
};

} // namespace halcyon
