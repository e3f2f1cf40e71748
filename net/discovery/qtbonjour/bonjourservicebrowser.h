/*
 * Declares an object that browses for one service type and publishes the whole record list after
 * each burst of changes. Call browseForServiceType once, then follow the signal or read
 * currentRecords.
 */
#pragma once

#include <net/discovery/qtbonjour/bonjourrecord.h>

#include <platform/dnssd.h>

#include <QList>
#include <QObject>

#include <memory>

class QSocketNotifier;

namespace qtbonjour {

// Keeps the current list of the instances of one service type.
class BonjourServiceBrowser : public QObject
{
    Q_OBJECT
public:
    explicit BonjourServiceBrowser(QObject *parent = nullptr);
    ~BonjourServiceBrowser() override;

    void browseForServiceType(const QString &serviceType);
    QList<BonjourRecord> currentRecords() const { return m_bonjourRecords; }

signals:
    // Carries the complete list, not a difference, so a receiver can replace what it holds.
    void currentBonjourRecordsChanged(const QList<BonjourRecord> &list);
    void error(DNSServiceErrorType err);

private slots:
    void bonjourSocketReadyRead();

private:
    // Static because the DNS-SD library takes a plain function pointer; context carries the
    // browser.
    static void bonjourBrowseReply(platform::dnssd::ServiceRef ref, platform::dnssd::Flags flags,
                                   uint32_t interfaceIndex, DNSServiceErrorType errorCode, const char *serviceName,
                                   const char *regType, const char *replyDomain, void *context);
    void onBrowseStarted(DNSServiceErrorType errorCode, platform::dnssd::ServiceRef ref);

    // Null until the asynchronous start has succeeded.
    platform::dnssd::ServiceRef m_dnssref = nullptr;
    QSocketNotifier *m_bonjourSocket = nullptr;
    QList<BonjourRecord> m_bonjourRecords;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace qtbonjour
