#pragma once

#include <QObject>
#include <QUrl>

class QJSEngine;
class QQmlEngine;

namespace halcyon {

// The stored proxy for a web view. Qt WebEngine follows only the application proxy (a manual
// proxy as it stands; with a PAC script or the system's settings, the factory's answer to a
// query without an address) and answers a proxy's challenge with that proxy's user name and
// password. While a page is shown, queries without an address are answered for that page, so
// the web engine gets the proxy the stored configuration names for it, with the stored
// credentials. The web engine reads the proxy when a profile's network starts: a view made
// after showPage goes through that proxy from its first request.
class WebViewProxy : public QObject
{
    Q_OBJECT
public:
    explicit WebViewProxy(QObject *parent = nullptr);
    ~WebViewProxy() override;

    // Routes the web engine for url until pageClosed.
    Q_INVOKABLE void showPage(const QUrl &url);
    Q_INVOKABLE void pageClosed();

    static QObject *qmlInstance(QQmlEngine *, QJSEngine *);
};

} // namespace halcyon
