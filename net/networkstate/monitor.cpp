/*
 * Turns an observer's signals into stored state with change notifications. The constructor creates
 * the observer, connects it and starts it; from then on each report goes to a slot that stores the
 * value before it emits, so a receiver reading the property sees the new one.
 */
#include <net/networkstate/monitor.h>

#include <net/networkstate/observer.h>

namespace networkstate {

Monitor::Monitor(const QString &checkUrl, int interval, const QString &apUrl, QObject *parent)
    : halcyon::NetworkStateSource(parent)
    , m_checkUrl(checkUrl)
    , m_interval(interval)
    , m_apUrl(apUrl)
{
    m_observer = new Observer(checkUrl, interval, apUrl, this);
    connect(m_observer, &ObserverInterface::inetConnectionChanged, this, &Monitor::onInternetStateChanged);
    connect(m_observer, &ObserverInterface::apConnected, this, &Monitor::onAccessPointStateChanged);
    connect(m_observer, &ObserverInterface::onlineStateChanged, this, &Monitor::onOnlineStateChanged);
    connect(m_observer, &ObserverInterface::networksChanged, this, &Monitor::onNetworksChanged);
    // Started last, so that a state reported during start() already finds its slot connected.
    m_observer->start();
}

Monitor::~Monitor()
{
    // Disconnected first, so nothing the observer emits while being destroyed reaches this
    // half-destroyed object.
    m_observer->disconnect(this);
    delete m_observer;
}

void Monitor::onOnlineStateChanged(bool onlineState)
{
    if (m_online == onlineState)
        return;
    m_online = onlineState;
    emit onlineChanged();
}

void Monitor::onInternetStateChanged(bool internetState)
{
    if (m_internet == internetState)
        return;
    m_internet = internetState;
    emit internetChanged();
}

void Monitor::onAccessPointStateChanged(bool accessPointState)
{
    if (m_accessPoint == accessPointState)
        return;
    m_accessPoint = accessPointState;
    emit accessPointChanged();
}

void Monitor::onNetworksChanged(QStringList networks)
{
    // Unlike the three flags, the list is not compared: an identical list is announced again.
    m_networks = networks;
    emit networksChanged();
}

} // namespace networkstate
