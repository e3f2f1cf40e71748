#pragma once

#include <net/discovery/qtbonjour/bonjourrecord.h>
#include <platform/dnssd.h>

#include <QMap>
#include <QMutex>
#include <QSet>
#include <QObject>
#include <QString>

class QTimer;

namespace qtbonjour {
class BonjourServiceBrowser;
class BonjourServiceResolver;
} // namespace qtbonjour

// Browses the receivers' service type for as long as it lives and resolves a meeting ID (the
// instance name) into the receiver's address and port.
class BonjourServiceManager : public QObject
{
    Q_OBJECT
public:
    BonjourServiceManager(const QString &serviceType, QObject *parent = nullptr);
    ~BonjourServiceManager() override;

    // Answers with resolvedService or errorResolvingService.
    void resolveService(const QString &service);

signals:
    void resolvedService(QString service, QString hostName, int port);
    void errorResolvingService(QString service);
    void startTimer();

private slots:
    void start();
    void stop();
    void browseType();
    void onCurrentBonjourRecordsChanged(const QList<BonjourRecord> &list);
    void onError(DNSServiceErrorType error);
    void onBonjourRecordResolved(const BonjourRecord &record, const QString &hostname, int port);
    void onErrorWithRecord(const BonjourRecord &record, DNSServiceErrorType error);
    void onStartTimer();
    void onResolvedServiceTimeout();

private:
    void failResolve(const BonjourRecord &record, DNSServiceErrorType error);
    void makeConnections();
    void undoConnections();
    static QString errorName(DNSServiceErrorType error);

    qtbonjour::BonjourServiceBrowser *m_browser = nullptr;
    qtbonjour::BonjourServiceResolver *m_resolver = nullptr;
    QMap<QString, BonjourRecord> m_records;
    QString m_serviceType;
    QMutex m_recordsMutex;
    QTimer *m_resolveTimer = nullptr;
    BonjourRecord m_currentRecord;
    // Services whose resolve has neither answered nor failed nor timed out: a reply for any
    // other service comes too late and is dropped.
    QSet<QString> m_pendingResolves;
    // Wait before browsing again after a browse error; grows while the errors go on.
    int m_browseRetryDelay = 0;
    QTimer *m_browseRetryTimer = nullptr;
};
