/*
 * Declares a proxy configuration that is passed around by value, including inside a QVariant. It
 * stores the fields as given: setters neither check them nor signal a change.
 */
#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

namespace oboxy {

// One proxy configuration as the user entered it.
class Configuration : public QObject
{
    Q_OBJECT
public:
    // The type travels as a plain int through the constructor, type() and setType(), with no range
    // check; schemeForType answers an empty string for a number outside this list.
    enum ProxyType { NoProxy = 0, HttpProxy = 1, Socks5 = 2, ProxyAutoConfiguration = 3, SystemProxy = 4, UnknownProxy = 5 };
    Q_ENUM(ProxyType)

    explicit Configuration(QObject *parent = nullptr);
    Configuration(int type, const QString &address, const QString &port, const QString &user,
                  const QString &password, const QString &pacUrl, QObject *parent = nullptr);
    Configuration(const Configuration &other, QObject *parent = nullptr);
    Configuration &operator=(const Configuration &other);
    ~Configuration() override = default;

    bool operator==(const Configuration &other) const;
    bool operator!=(const Configuration &other) const { return !(*this == other); }

    int type() const { return m_type; }
    void setType(int type) { m_type = type; }
    QString address() const { return m_address; }
    void setAddress(const QString &address) { m_address = address; }
    QString port() const { return m_port; }
    void setPort(const QString &port) { m_port = port; }
    QString user() const { return m_user; }
    void setUser(const QString &user) { m_user = user; }
    QString password() const { return m_password; }
    void setPassword(const QString &password) { m_password = password; }
    QString pacUrl() const { return m_pacUrl; }
    void setPacUrl(const QString &pacUrl) { m_pacUrl = pacUrl; }

    // The URL scheme a manual proxy address must carry; for PAC and system proxies, the scheme
    // of the application proxy in force.
    QString schemeForType() const;

private:
    // A default-built configuration is UnknownProxy (5), not NoProxy (0), so it does not compare
    // equal to one that explicitly asks for no proxy.
    int m_type = UnknownProxy;
    QString m_address;
    QString m_port;
    QString m_user;
    QString m_password;
    QString m_pacUrl;
};

} // namespace oboxy

// Has to stand outside the namespace, because the macro specializes a Qt template at global scope.
Q_DECLARE_METATYPE(oboxy::Configuration)
