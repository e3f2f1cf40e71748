/*
 * Runs one DNS-SD browse and mirrors its add and remove events in a record list. The start is
 * asynchronous; once it succeeds, a socket notifier drives processResult, which calls the static
 * reply function back with this object as context.
 */
#include <net/discovery/qtbonjour/bonjourservicebrowser.h>

#include <QSocketNotifier>

namespace qtbonjour {

using namespace platform;

BonjourServiceBrowser::BonjourServiceBrowser(QObject *parent)
    : QObject(parent)
{
}

// A start still under way shares m_alive and can see from it that this object is gone.
BonjourServiceBrowser::~BonjourServiceBrowser()
{
    *m_alive = false;
    if (m_dnssref)
        dnssd::refDeallocate(m_dnssref);
}

void BonjourServiceBrowser::browseForServiceType(const QString &serviceType)
{
    // The lambda holds its own copy of these bytes, so the pointer it passes is valid whenever the
    // start runs.
    const QByteArray type = serviceType.toUtf8();
    dnssd::startAsync(
        [type, self = this](dnssd::ServiceRef *ref) {
            return dnssd::browse(ref, 0, 0, type.constData(), nullptr, &BonjourServiceBrowser::bonjourBrowseReply,
                                 self);
        },
        [this](DNSServiceErrorType errorCode, dnssd::ServiceRef ref) { onBrowseStarted(errorCode, ref); }, m_alive);
}

void BonjourServiceBrowser::onBrowseStarted(DNSServiceErrorType errorCode, dnssd::ServiceRef ref)
{
    if (errorCode != dnssd::NoError) {
        emit error(errorCode);
        return;
    }
    m_dnssref = ref;
    const int socket = dnssd::refSockFD(m_dnssref);
    if (socket == -1) {
        emit error(dnssd::ErrInvalid);
        return;
    }
    m_bonjourSocket = new QSocketNotifier(socket, QSocketNotifier::Read, this);
    connect(m_bonjourSocket, &QSocketNotifier::activated, this, &BonjourServiceBrowser::bonjourSocketReadyRead);
}

void BonjourServiceBrowser::bonjourSocketReadyRead()
{
    const DNSServiceErrorType result = dnssd::processResult(m_dnssref);
    if (result != dnssd::NoError)
        emit error(result);
}

void BonjourServiceBrowser::bonjourBrowseReply(dnssd::ServiceRef, dnssd::Flags flags, uint32_t,
                                               DNSServiceErrorType errorCode, const char *serviceName,
                                               const char *regType, const char *replyDomain, void *context)
{
    auto *browser = static_cast<BonjourServiceBrowser *>(context);
    if (errorCode != dnssd::NoError) {
        emit browser->error(errorCode);
        return;
    }
    // The interface index is ignored, so a service announced on two interfaces is listed once.
    const BonjourRecord record(serviceName, regType, replyDomain);
    if (flags & dnssd::FlagAdd) {
        if (!browser->m_bonjourRecords.contains(record))
            browser->m_bonjourRecords.append(record);
    } else {
        browser->m_bonjourRecords.removeAll(record);
    }
    // Flagged events belong to a burst: three services found together give one signal with three
    // records, not three signals.
    if (!(flags & dnssd::FlagMoreComing))
        emit browser->currentBonjourRecordsChanged(browser->m_bonjourRecords);
}

} // namespace qtbonjour
