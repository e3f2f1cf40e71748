#include <net/networkstate/observer.h>

#include <app/networkproxystate.h>
#include <platform/netlinkstate.h>

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>

namespace networkstate {

namespace {
// The longest a connectivity check may take, and never longer than the check interval.
const int kMaxCheckTimeout = 5000;
} // namespace

Observer::Observer(const QString &checkUrl, int interval, const QString &apUrl, QObject *parent)
    : ObserverInterface(checkUrl, interval, apUrl, parent)
{
    m_checkTimer.setInterval(std::max(interval, 100));
    connect(&m_checkTimer, &QTimer::timeout, this, &Observer::checkInternet);
    connect(m_networkAccessManager, &QNetworkAccessManager::finished, this, &Observer::onCheckFinished);
}

Observer::~Observer()
{
    m_checkTimer.stop();
    for (auto it = m_pendingChecks.cbegin(); it != m_pendingChecks.cend(); ++it)
        delete it.value();
    m_pendingChecks.clear();
}

void Observer::start()
{
    if (m_netlink)
        return;
    m_netlink = new platform::NetlinkState(this);
    connect(m_netlink, &platform::NetlinkState::stateChanged, this, &Observer::onNetworkStateChanged);
    if (!m_netlink->start())
        qWarning() << "[Network state] Network state is not available; the machine counts as offline.";
}

void Observer::onNetworkStateChanged(bool online, const QStringList &networks)
{
    m_online = online;
    if (!online) {
        m_checkTimer.stop();
        emit inetConnectionChanged(false);
    }
    emit onlineStateChanged(online);
    emit networksChanged(networks);
    if (online) {
        // A change of the networks may change the way out: check at once, then every interval.
        checkInternet();
        m_checkTimer.start();
    }
}

void Observer::checkInternet()
{
    if (!m_online || !m_checkUrl.isValid() || !m_pendingChecks.isEmpty() || m_waitingForProxy)
        return;
    halcyon::NetworkProxyState *proxy = halcyon::NetworkProxyState::instance();
    if (!proxy->settled()) {
        // Made directly it would say nothing about the way out through the proxy.
        m_waitingForProxy = true;
        proxy->whenSettled(this, [this] {
            m_waitingForProxy = false;
            checkInternet();
        });
        return;
    }
    QNetworkRequest request(m_checkUrl);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply *reply = m_networkAccessManager->head(request);
    auto *timer = new QTimer();
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, reply, [reply] {
        if (!reply->isFinished())
            reply->abort();
    });
    timer->start(std::min(kMaxCheckTimeout, std::max(m_interval, 100)));
    m_pendingChecks.insert(reply, timer);
}

void Observer::onCheckFinished(QNetworkReply *reply)
{
    delete m_pendingChecks.take(reply);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool reachable = reply->error() == QNetworkReply::NoError && status >= 200 && status < 400;
    reply->deleteLater();
    // A check that ends after the machine went offline says nothing any more.
    if (m_online)
        emit inetConnectionChanged(reachable);
}

} // namespace networkstate
