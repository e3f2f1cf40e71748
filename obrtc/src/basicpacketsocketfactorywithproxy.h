#pragma once

#include <obrtc/proxy/proxyendpoint.h>

#include <QMutex>
#include <QObject>
#include <QString>
#include <QThread>

#include <string>

class QTcpServer;
typedef struct _GstElement GstElement;

namespace obrtc {

// Sends the RTC engine's TCP connections through the user's proxy. The engine's ICE agent can
// only use an HTTP proxy with Basic authentication, so this factory listens on 127.0.0.1 as such a
// proxy: every CONNECT it receives is opened towards the configured proxy with an HTTP CONNECT
// request or a SOCKS5 handshake, answering Basic, Digest, NTLM and Negotiate challenges, and then
// joined byte for byte. Its sockets run on a thread of their own. Other processes of this
// computer can reach the listener too, so it forwards only requests that carry its own secret,
// which only the ICE agents it was applied to are given.
class BasicPacketSocketFactoryWithProxy : public QObject
{
    Q_OBJECT
public:
    BasicPacketSocketFactoryWithProxy();
    ~BasicPacketSocketFactoryWithProxy() override;

    // Every connection accepted afterwards uses these.
    void SetProxyInformation(const ProxyEndpoint &endpoint, const std::string &userAgent);
    // The proxy the ICE agent is given: "http://127.0.0.1:<port>"; empty when listening failed.
    QString loopbackProxyUrl() const;
    quint16 loopbackPort() const { return m_port; }
    // The "Proxy-Authorization" value a request to the listener must carry: Basic credentials
    // with a secret made for this listener.
    QByteArray loopbackAuthorization() const;
    // Makes the ICE agent of a webrtcbin send its TCP TURN connections through this listener;
    // false when there is no listener or no agent.
    bool applyTo(GstElement *webrtcbin) const;

    // A copy of what SetProxyInformation stored.
    ProxyEndpoint endpoint() const;
    std::string userAgent() const;

private:
    QThread m_thread;
    QTcpServer *m_server = nullptr;
    quint16 m_port = 0;
    const QByteArray m_secret;
    mutable QMutex m_mutex;
    ProxyEndpoint m_endpoint;
    std::string m_userAgent;
};

} // namespace obrtc
