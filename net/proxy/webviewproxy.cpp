/*
 * Ties the process-wide answer to address-less proxy queries to the page on show, and gives it
 * back with an empty address when the page closes or the object is destroyed. The class keeps no
 * state of its own.
 */
#include <net/proxy/webviewproxy.h>

#include <net/proxy/oboxy/pacproxyfactory.h>

#include <QDebug>
#include <QNetworkProxy>

namespace halcyon {

WebViewProxy::WebViewProxy(QObject *parent) : QObject(parent) {}

WebViewProxy::~WebViewProxy() { pageClosed(); }

void WebViewProxy::showPage(const QUrl &url)
{
    oboxy::setAddressForUnaddressedQueries(url);
    const QNetworkProxy proxy = QNetworkProxy::applicationProxy();
    // The user name, password and query are cut from the logged address because they can carry
    // secrets.
    qDebug().noquote() << "[Proxy] The web view's page" << url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)
                       << "goes"
                       << (proxy.type() == QNetworkProxy::NoProxy || proxy.type() == QNetworkProxy::DefaultProxy
                               ? QStringLiteral("directly")
                               : QStringLiteral("through %1:%2").arg(proxy.hostName()).arg(proxy.port()));
}

void WebViewProxy::pageClosed() { oboxy::setAddressForUnaddressedQueries(QUrl()); }

// Each call returns a new parentless object, so the caller has to take ownership.
QObject *WebViewProxy::qmlInstance(QQmlEngine *, QJSEngine *) { return new WebViewProxy(); }

} // namespace halcyon
