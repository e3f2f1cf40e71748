#pragma once

#include <net/discovery/qtbonjour/bonjourrecord.h>

#include <platform/dnssd.h>

#include <QList>
#include <QMap>
#include <QObject>

#include <memory>

class QSocketNotifier;

namespace qtbonjour {

// Turns service records into a host name, a port and TXT entries. Several resolves may run at
// once; each ends with its first reply.
class BonjourServiceResolver : public QObject
{
    Q_OBJECT
public:
    explicit BonjourServiceResolver(QObject *parent = nullptr);
    ~BonjourServiceResolver() override;

    void resolveBonjourRecord(const BonjourRecord &record);

signals:
    void bonjourRecordResolved(const BonjourRecord &record, const QString &hostname, int port);
    void error(const BonjourRecord &record, DNSServiceErrorType error);

private slots:
    void bonjourSocketReadyRead(int socket);

private:
    struct ResolveContext
    {
        BonjourRecord record;
        BonjourServiceResolver *resolver = nullptr;
        platform::dnssd::ServiceRef reference = nullptr;
        QSocketNotifier *notifier = nullptr;
        int port = -1;
    };

    static void bonjourResolveReply(platform::dnssd::ServiceRef ref, platform::dnssd::Flags flags,
                                    uint32_t interfaceIndex, DNSServiceErrorType errorCode, const char *fullName,
                                    const char *hostTarget, uint16_t port, uint16_t txtLength,
                                    const unsigned char *txtRecord, void *context);
    void onResolveStarted(ResolveContext *context, DNSServiceErrorType errorCode, platform::dnssd::ServiceRef ref);
    void finish(ResolveContext *context);

    QMap<int, ResolveContext *> m_contexts;
    // Resolves whose start is still on its way.
    QList<ResolveContext *> m_starting;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace qtbonjour
