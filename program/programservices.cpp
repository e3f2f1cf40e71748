/*
 * Hands the libraries maker functions, so that the objects they return are built when asked for,
 * not at installation. The proxy controller can exist earlier: the start-up call makes it and
 * parks it in a shared slot, and the system state's maker takes it from there, or makes one itself
 * if the slot is empty.
 */
#include <program/programservices.h>

#include <app/appconfigurationmanager.h>
#include <net/discovery/bonjourservicemanager.h>
#include <obrtc/capturer/capturedvideosource.h>
#include <remotecontrol/desktopsystemcursor.h>
#include <messaging/localclientmessenger.h>
#include <net/networkstate/monitor.h>
#include <net/proxy/proxyutils.h>
#include <app/systemmanager.h>
#include <obrtc/webrtccore.h>
#include <messaging/xmppmessenger.h>
#include <media/meetingmedia.h>

#include <utility>

namespace halcyon {

namespace {
// The controller applyStoredProxySettings() made, until the system state takes it.
ProxyUtils *&startProxy()
{
    // Null before the start-up call and again after the hand-over; in between the controller has
    // no parent that would delete it.
    static ProxyUtils *proxy = nullptr;
    return proxy;
}
} // namespace

DnsSdReceiverResolver::DnsSdReceiverResolver(const QString &serviceType, QObject *parent)
    : ReceiverServiceResolver(parent)
    , m_manager(new BonjourServiceManager(serviceType))
{
    // The manager's signals are passed on directly as the resolver's own.
    connect(m_manager, &BonjourServiceManager::resolvedService, this, &ReceiverServiceResolver::resolvedService);
    connect(m_manager, &BonjourServiceManager::errorResolvingService, this,
            &ReceiverServiceResolver::errorResolvingService);
}

DnsSdReceiverResolver::~DnsSdReceiverResolver()
{
    // Cut first, so that nothing the manager emits while it is deleted goes out through a resolver
    // already being destroyed. The manager was given no parent, so it is deleted here.
    m_manager->disconnect(this);
    delete m_manager;
}

void DnsSdReceiverResolver::resolveService(const QString &service) { m_manager->resolveService(service); }

void installProgramServices()
{
    LocalClientMessenger::setServiceResolverMaker(
        [](const QString &serviceType) -> ReceiverServiceResolver * { return new DnsSdReceiverResolver(serviceType); });
    LocalClientMessenger::setXmppMessengerMaker(
        [](QObject *parent) -> XmppRouteMessenger * { return new XMPPClientMessenger(parent); });
    SystemManager::setProxyMaker([](QObject *parent) -> QObject * {
        // Taking the controller empties the slot, so it gets one parent only; a later call makes a
        // new one.
        ProxyUtils *proxy = std::exchange(startProxy(), nullptr);
        if (proxy)
            proxy->setParent(parent);
        else
            proxy = new ProxyUtils(parent);
        // A stored proxy that did not work on the last network is tried again on the next one.
        if (auto *system = qobject_cast<SystemManager *>(parent)) {
            // With a parent of another type the controller is still returned, but without these
            // retries.
            QObject::connect(system, &SystemManager::onlineChanged, proxy, &ProxyUtils::networkChanged);
            QObject::connect(system, &SystemManager::internetChanged, proxy, &ProxyUtils::networkChanged);
        }
        return proxy;
    });
    SystemManager::setNetworkStateMaker([](QObject *parent) -> NetworkStateSource * {
        // Read when the monitor is made: main() installs the makers before it first asks for the
        // configuration.
        AppConfigurationManager *config = AppConfigurationManager::instance();
        return new networkstate::Monitor(config->internetCheckUrl(), config->internetCheckInterval(),
                                         config->apCheckUrl(), parent);
    });
    // Video tracks take their pictures from the shared capturers of the RTC layer.
    obrtc::WebRTCCore::setVideoSourceFactory(&obrtc::createCapturedVideoSource);
    systemcursor::SystemCursor::setFactory([] { return new systemcursor::DesktopSystemCursor; });
    // Every meeting keeps its shared-media list.
    media::installMeetingMedia();
}

void applyStoredProxySettings()
{
    if (startProxy())
        return;
    // This must run before the system state asks for its controller, or the maker finds the slot
    // empty and builds a different one.
    startProxy() = new ProxyUtils();
    startProxy()->applyStoredSettings();
}

} // namespace halcyon
