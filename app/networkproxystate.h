#pragma once

#include <QList>
#include <QNetworkProxy>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QUrl;

namespace halcyon {

// Whether the proxy the user stored is in force for this process's requests. While the proxy
// settings controller puts the stored settings in force at start-up (a PAC script being
// downloaded, say), requests that would otherwise go out directly wait here; without such an
// apply under way (no controller, or its apply has ended) nothing waits.
class NetworkProxyState : public QObject
{
    Q_OBJECT
public:
    static NetworkProxyState *instance();

    // False from beginApplying() until applied().
    bool settled() const { return !m_applying; }
    // Runs action once the proxy is settled: at once when it is, else (on context's thread, from
    // its event loop) after applied() has come, unless context has gone by then.
    void whenSettled(QObject *context, std::function<void()> action);

    // The proxy settings controller: the stored settings are being put in force...
    void beginApplying();
    // ... and are (or, where they do not work, the fall-back is). Every apply that ends also
    // reports here, as the proxy in force may have changed.
    void applied();

    // The proxy the application's requests to url go through, as Qt's networking chooses it
    // (a PAC script or the system's settings answer per address); a no-proxy entry when they go
    // directly. An entry without credentials of its own gets the stored proxy user name and
    // password.
    static QNetworkProxy proxyFor(const QUrl &url);

signals:
    void settledChanged();
    // The proxy in force may have changed (an apply ended).
    void proxyChanged();

private:
    NetworkProxyState() = default;

    struct Waiting
    {
        QPointer<QObject> context;
        std::function<void()> action;
    };
    bool m_applying = false;
    QList<Waiting> m_waiting;
};

} // namespace halcyon
