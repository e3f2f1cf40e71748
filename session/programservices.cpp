/*
 * Supplies the program's concrete helpers to classes that create them through installed makers:
 * receiver lookup, proxy support and the system cursor. The resolver wraps a service manager and
 * forwards its results as its own signals.
 */
#include "programservices.h"

#include <bonjourservicemanager.h>
#include <desktopsystemcursor.h>
#include <localclientmessenger.h>
#include <proxyutils.h>
#include <systemmanager.h>

namespace halcyon {

DnsSdReceiverResolver::DnsSdReceiverResolver(const QString &serviceType, QObject *parent)
    : ReceiverServiceResolver(parent)
    , m_manager(new BonjourServiceManager(serviceType))
{
    connect(m_manager, &BonjourServiceManager::resolvedService, this, &ReceiverServiceResolver::resolvedService);
    connect(m_manager, &BonjourServiceManager::errorResolvingService, this,
            &ReceiverServiceResolver::errorResolvingService);
}

DnsSdReceiverResolver::~DnsSdReceiverResolver()
{
    // Cut off first, so that nothing the manager emits while being deleted can reach this partly
    // destroyed object.
    m_manager->disconnect(this);
    delete m_manager;
}

void DnsSdReceiverResolver::resolveService(const QString &service) { m_manager->resolveService(service); }

void installProgramServices()
{
    // The makers capture nothing, so they stay valid after this function returns.
    LocalClientMessenger::setServiceResolverMaker(
        [](const QString &serviceType) -> ReceiverServiceResolver * { return new DnsSdReceiverResolver(serviceType); });
    SystemManager::setProxyMaker([](QObject *parent) -> QObject * { return new ProxyUtils(parent); });
    systemcursor::SystemCursor::setFactory([] { return new systemcursor::DesktopSystemCursor; });
}

} // namespace halcyon
