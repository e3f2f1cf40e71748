#pragma once

#include <obrtc/proxy/cryptstring.h>

#include <QHostAddress>
#include <QString>

#include <string>

namespace obrtc {

// The proxy kind of the socket layer.
enum class ProxyKind : int { None = 0, Https = 1, Socks5 = 2, Unknown = 3 };

// A host name or address with a port.
struct SocketAddress
{
    SocketAddress() = default;
    SocketAddress(const QString &host, quint16 port)
        : host(host)
        , port(port)
    {
    }
    QString host;
    quint16 port = 0;

    bool isNil() const { return host.isEmpty() && port == 0; }
    // An IPv4 or IPv6 literal, or a null address for a host name.
    QHostAddress address() const { return QHostAddress(host); }
    bool isUnresolvedName() const { return !host.isEmpty() && address().isNull(); }
    bool isIPv6() const { return address().protocol() == QAbstractSocket::IPv6Protocol; }
    // The host, with an IPv6 address in brackets.
    QString hostForUrl() const { return isIPv6() ? QLatin1Char('[') + host + QLatin1Char(']') : host; }
    QString toString() const { return hostForUrl() + QLatin1Char(':') + QString::number(port); }
};

// The proxy a peer's TCP sockets go through.
struct ProxyEndpoint
{
    int kind = int(ProxyKind::None);
    SocketAddress address;
    QString autoConfigUrl;
    bool autoDetect = false;
    QString bypassList;
    std::string username;
    CryptStringHolder password;
};

} // namespace obrtc
