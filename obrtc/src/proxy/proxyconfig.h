#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

namespace obrtc {

// The proxy the RTC layer's TCP sockets go through. Type numbers are the application's proxy
// types: 0 none, 1 HTTP, 2 SOCKS5, 3 auto-configuration script, 4 system, 5 unknown.
class ProxyConfig : public QObject
{
    Q_OBJECT
public:
    explicit ProxyConfig(QObject *parent = nullptr);
    ProxyConfig(const ProxyConfig &other);
    ~ProxyConfig() override = default;

    void setType(int type);
    void setIp(const QString &ip);
    void setPort(int port);
    void setUsername(const QString &username);
    void setPassword(const QString &password);
    void setAutoConfigURL(const QString &url);

    int type() const { return m_type; }
    QString ip() const { return m_ip; }
    int port() const { return m_port; }
    QString username() const { return m_username; }
    QString password() const { return m_password; }
    QString autoConfigURL() const { return m_autoConfigURL; }
    QString agent() const { return m_agent; }

    // Copies every field that differs from the other's, emitting that field's signal.
    void assign(const ProxyConfig &other);
    bool operator!=(const ProxyConfig &other) const;
    // The socket layer's proxy kind: 0 none, 1 HTTPS, 2 SOCKS5, 3 unknown.
    int webrtcProxyType() const;

signals:
    void typeChanged();
    void ipChanged();
    void portChanged();
    void usernameChanged();
    void passwordChanged();
    void autoConfigURLChanged();
    void agentChanged();

private:
    int m_type = 0;
    QString m_ip;
    int m_port = 0;
    QString m_username;
    QString m_password;
    QString m_autoConfigURL;
    QString m_agent;
};

// The process-wide holder of the RTC layer's proxy configuration.
class Proxy : public QObject
{
    Q_OBJECT
public:
    static Proxy *instance();

    // Takes over exactly the fields that differ from the current configuration.
    void setConfig(const ProxyConfig &config);
    ProxyConfig config() const;

signals:
    void typeChanged();
    void ipChanged();
    void portChanged();
    void usernameChanged();
    void passwordChanged();
    void autoConfigURLChanged();
    void agentChanged();

private:
    Proxy();

    ProxyConfig m_config;
};

} // namespace obrtc

Q_DECLARE_METATYPE(obrtc::ProxyConfig)
