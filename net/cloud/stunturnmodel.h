#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

namespace halcyon {
namespace stunturn {

// One set of STUN/TURN credentials as the credential service hands them out.
class StunTurnModel : public QObject
{
    Q_OBJECT
public:
    StunTurnModel() = default;

    QString username() const { return m_username; }
    void setUsername(const QString &username) { m_username = username; }
    QString password() const { return m_password; }
    void setPassword(const QString &password) { m_password = password; }
    QStringList uris() const { return m_uris; }
    void setUris(const QStringList &uris) { m_uris = uris; }
    // Invalid until the credentials are cached.
    QDateTime expiry() const { return m_expiry; }
    void setExpiry(const QDateTime &expiry) { m_expiry = expiry; }
    // Seconds.
    qint32 ttl() const { return m_ttl; }
    void setTtl(qint32 ttl) { m_ttl = ttl; }

private:
    QString m_username;
    QString m_password;
    QStringList m_uris;
    QDateTime m_expiry;
    qint32 m_ttl = 0;
};

} // namespace stunturn
} // namespace halcyon
