/*
 * Holds actions back while the stored proxy settings are being put in force, and finds the proxy
 * for an address. whenSettled queues actions during an apply; applied() lifts the flag, emits its
 * signals and posts the queued actions to their contexts.
 */
#include <app/networkproxystate.h>

#include <app/settingsmanager.h>

#include <QNetworkProxyFactory>
#include <QUrl>

#include <utility>

namespace halcyon {

NetworkProxyState *NetworkProxyState::instance()
{
    static NetworkProxyState state;
    return &state;
}

void NetworkProxyState::whenSettled(QObject *context, std::function<void()> action)
{
    if (!action)
        return;
    if (!m_applying) {
        action();
        return;
    }
    m_waiting.append(Waiting{QPointer<QObject>(context), std::move(action)});
}

void NetworkProxyState::beginApplying()
{
    if (m_applying)
        return;
    m_applying = true;
    emit settledChanged();
}

void NetworkProxyState::applied()
{
    // The flag falls before the signals go out, so a slot of proxyChanged already finds settled()
    // true.
    const bool wasApplying = std::exchange(m_applying, false);
    emit proxyChanged();
    if (!wasApplying)
        return;
    emit settledChanged();
    // The actions run from the event loop, not inside the controller's report.
    const QList<Waiting> waiting = std::exchange(m_waiting, {});
    // The member list is already empty here; an entry whose context has been destroyed is dropped.
    for (const Waiting &entry : waiting) {
        if (entry.context)
            QMetaObject::invokeMethod(entry.context, entry.action, Qt::QueuedConnection);
    }
}

QNetworkProxy NetworkProxyState::proxyFor(const QUrl &url)
{
    const QList<QNetworkProxy> proxies = QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(url));
    // Qt lists proxies in order of preference, so the first is taken.
    QNetworkProxy proxy = proxies.isEmpty() ? QNetworkProxy(QNetworkProxy::NoProxy) : proxies.first();
    if (proxy.type() == QNetworkProxy::DefaultProxy)
        proxy = QNetworkProxy(QNetworkProxy::NoProxy);
    if (proxy.type() != QNetworkProxy::NoProxy && proxy.user().isEmpty()) {
        const SettingsManager *settings = SettingsManager::instance();
        proxy.setUser(settings->proxyUser());
        proxy.setPassword(settings->proxyPassword());
    }
    return proxy;
}

} // namespace halcyon
