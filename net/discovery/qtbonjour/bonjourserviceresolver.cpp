/*
 * Resolves DNS-SD records, each through its own heap-allocated context. A context waits in
 * m_starting until its asynchronous start ends, then moves to m_contexts under its socket number,
 * where a notifier triggers processResult. The first reply takes it out of the map, signals the
 * result and frees it through finish. Each context must therefore be freed exactly once, by
 * whichever step ends it.
 */
#include <net/discovery/qtbonjour/bonjourserviceresolver.h>

#include <net/discovery/qtbonjour/txtrecord.h>

#include <QSocketNotifier>
#include <QtEndian>

namespace qtbonjour {

using namespace platform;

BonjourServiceResolver::BonjourServiceResolver(QObject *parent)
    : QObject(parent)
{
}

BonjourServiceResolver::~BonjourServiceResolver()
{
    // Starts still on their way deallocate their operation themselves once they end.
    *m_alive = false;
    // These contexts have neither a notifier nor a reference yet, so deleting them is enough.
    qDeleteAll(m_starting);
    m_starting.clear();
    for (ResolveContext *context : std::as_const(m_contexts)) {
        delete context->notifier;
        dnssd::refDeallocate(context->reference);
        delete context;
    }
    m_contexts.clear();
}

void BonjourServiceResolver::resolveBonjourRecord(const BonjourRecord &record)
{
    auto *context = new ResolveContext{record, this, nullptr, nullptr, -1};
    m_starting.append(context);
    const QByteArray name = record.serviceName.toUtf8();
    const QByteArray type = record.registeredType.toUtf8();
    const QByteArray domain = record.replyDomain.toUtf8();
    dnssd::startAsync(
        [name, type, domain, context](dnssd::ServiceRef *ref) {
            return dnssd::resolve(ref, 0, 0, name.constData(), type.constData(), domain.constData(),
                                  &BonjourServiceResolver::bonjourResolveReply, context);
        },
        [this, context](DNSServiceErrorType errorCode, dnssd::ServiceRef ref) {
            onResolveStarted(context, errorCode, ref);
        },
        m_alive);
}

void BonjourServiceResolver::onResolveStarted(ResolveContext *context, DNSServiceErrorType errorCode,
                                              dnssd::ServiceRef ref)
{
    // From here the context is owned either by m_contexts or by the failure path below, no longer
    // by the list.
    m_starting.removeOne(context);
    context->reference = ref;
    if (errorCode == dnssd::NoError) {
        const int socket = dnssd::refSockFD(ref);
        if (socket != -1) {
            // Has no parent, so the destructor and finish have to delete it explicitly.
            context->notifier = new QSocketNotifier(socket, QSocketNotifier::Read);
            connect(context->notifier, &QSocketNotifier::activated, this,
                    [this](QSocketDescriptor socket) { bonjourSocketReadyRead(static_cast<int>(socket)); });
            m_contexts.insert(socket, context);
            return;
        }
        errorCode = dnssd::ErrInvalid;
    }
    // Copied because the context is deleted before the signal goes out.
    const BonjourRecord record = context->record;
    delete context->notifier;
    if (context->reference)
        dnssd::refDeallocate(context->reference);
    delete context;
    emit error(record, errorCode);
}

void BonjourServiceResolver::bonjourSocketReadyRead(int socket)
{
    // The lookup gives null for a socket whose resolve has already ended, so a late activation
    // does nothing.
    ResolveContext *context = m_contexts.value(socket);
    if (!context)
        return;
    const BonjourRecord record = context->record;
    // The reply handler may end the resolve and free its context.
    const DNSServiceErrorType result = dnssd::processResult(context->reference);
    if (result != dnssd::NoError)
        emit error(record, result);
}

void BonjourServiceResolver::bonjourResolveReply(dnssd::ServiceRef ref, dnssd::Flags, uint32_t,
                                                 DNSServiceErrorType errorCode, const char *, const char *hostTarget,
                                                 uint16_t port, uint16_t txtLength, const unsigned char *txtRecord,
                                                 void *contextPointer)
{
    auto *context = static_cast<ResolveContext *>(contextPointer);
    BonjourServiceResolver *resolver = context->resolver;
    // Taken out before any signal, and while the reference is still open, since its descriptor is
    // the map key.
    resolver->m_contexts.remove(dnssd::refSockFD(ref));

    if (errorCode != dnssd::NoError) {
        emit resolver->error(BonjourRecord(context->record), errorCode);
        resolver->finish(context);
        return;
    }
    // The port comes in network byte order: the bytes 0x1F 0x90 become 8080 on any host.
    context->port = qFromBigEndian<quint16>(port);
    if (!readTxtRecord(txtLength, txtRecord, &context->record.txt)) {
        // An unreadable TXT record is reported with code 0, so receivers must take the signal
        // itself as the failure.
        emit resolver->error(BonjourRecord(context->record), 0);
        resolver->finish(context);
        return;
    }
    emit resolver->bonjourRecordResolved(BonjourRecord(context->record), QString::fromUtf8(hostTarget),
                                         context->port);
    resolver->finish(context);
}

void BonjourServiceResolver::finish(ResolveContext *context)
{
    // Called from inside the notifier's own signal: let the event loop delete it.
    if (context->notifier) {
        // Disabled at once because its deletion is deferred, while the socket it watches goes away
        // with the reference below.
        context->notifier->setEnabled(false);
        context->notifier->deleteLater();
    }
    dnssd::refDeallocate(context->reference);
    delete context;
}

} // namespace qtbonjour
