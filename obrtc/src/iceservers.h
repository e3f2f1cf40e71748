#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace obrtc {

// One ICE server entry: its URIs and, for TURN, the credentials.
struct IceServer
{
    QStringList urls;
    QString username;
    QString password;

    bool operator==(const IceServer &other) const
    {
        return urls == other.urls && username == other.username && password == other.password;
    }
};

// The STUN and TURN servers that new calls are configured with.
class IceServers
{
public:
    IceServers() = default;

    // One entry holding these URIs and no credentials.
    void addStunServers(const QStringList &urls);
    // One entry holding these URIs with the current user name and password.
    void addTurnServers(const QStringList &urls);

    void setUsername(const QString &username) { m_username = username; }
    void setPassword(const QString &password) { m_password = password; }
    QString username() const { return m_username; }
    QString password() const { return m_password; }
    QList<IceServer> servers() const { return m_servers; }
    bool isEmpty() const { return m_servers.isEmpty(); }

private:
    QList<IceServer> m_servers;
    QString m_username;
    QString m_password;
};

} // namespace obrtc

Q_DECLARE_METATYPE(obrtc::IceServers)
