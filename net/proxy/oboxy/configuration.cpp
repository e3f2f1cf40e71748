/*
 * Holds one set of proxy settings as a QObject that can still be copied, assigned and compared by
 * value. Only the six settings take part in this; the parent belongs to each object separately.
 */
#include <net/proxy/oboxy/configuration.h>

#include <QNetworkProxy>

namespace oboxy {

Configuration::Configuration(QObject *parent)
    : QObject(parent)
{
}

Configuration::Configuration(int type, const QString &address, const QString &port, const QString &user,
                             const QString &password, const QString &pacUrl, QObject *parent)
    : QObject(parent)
    , m_type(type)
    , m_address(address)
    , m_port(port)
    , m_user(user)
    , m_password(password)
    , m_pacUrl(pacUrl)
{
}

// QObject has no copy constructor, so the base is built afresh: the copy gets the parent passed
// here, or none, not that of the source.
Configuration::Configuration(const Configuration &other, QObject *parent)
    : QObject(parent)
    , m_type(other.m_type)
    , m_address(other.m_address)
    , m_port(other.m_port)
    , m_user(other.m_user)
    , m_password(other.m_password)
    , m_pacUrl(other.m_pacUrl)
{
}

Configuration &Configuration::operator=(const Configuration &other)
{
    m_type = other.m_type;
    m_address = other.m_address;
    m_port = other.m_port;
    m_user = other.m_user;
    m_password = other.m_password;
    m_pacUrl = other.m_pacUrl;
    return *this;
}

// Port and address are compared as text, so "8080" and "08080" count as different.
bool Configuration::operator==(const Configuration &other) const
{
    return m_type == other.m_type && m_address == other.m_address && m_port == other.m_port
        && m_user == other.m_user && m_password == other.m_password && m_pacUrl == other.m_pacUrl;
}

QString Configuration::schemeForType() const
{
    switch (m_type) {
    case HttpProxy:
        return QStringLiteral("http");
    case Socks5:
        return QStringLiteral("socks5");
    case ProxyAutoConfiguration:
    case SystemProxy:
        // These types name no protocol themselves, so the answer follows the application proxy at
        // the time of the call and may differ between calls. With no proxy in force it is empty.
        switch (QNetworkProxy::applicationProxy().type()) {
        case QNetworkProxy::Socks5Proxy:
            return QStringLiteral("socks5");
        case QNetworkProxy::HttpProxy:
        case QNetworkProxy::HttpCachingProxy:
            return QStringLiteral("http");
        case QNetworkProxy::FtpCachingProxy:
            return QStringLiteral("ftp");
        default:
            return QString();
        }
    default:
        return QString();
    }
}

} // namespace oboxy
