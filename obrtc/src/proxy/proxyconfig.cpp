/*
 * Holds the proxy settings and reports changes through one signal per field. Proxy::setConfig
 * hands a new configuration to assign, which goes through the setters, and the signal-to-signal
 * connections made in Proxy's constructor pass their signals on. Listeners on the shared Proxy
 * therefore hear only about fields whose value really changed.
 */
#include <obrtc/proxy/proxyconfig.h>

namespace obrtc {

namespace {
const int proxyConfigMetaType = qRegisterMetaType<obrtc::ProxyConfig>("obrtc::ProxyConfig");
}

ProxyConfig::ProxyConfig(QObject *parent)
    : QObject(parent)
{
}

// QObject cannot be copied, so the base is built anew with the same parent; signal connections
// stay with the source.
ProxyConfig::ProxyConfig(const ProxyConfig &other)
    : QObject(other.parent())
    , m_type(other.m_type)
    , m_ip(other.m_ip)
    , m_port(other.m_port)
    , m_username(other.m_username)
    , m_password(other.m_password)
    , m_autoConfigURL(other.m_autoConfigURL)
    , m_agent(other.m_agent)
{
}

// The equality test keeps repeated values silent. The member is stored before the signal goes out,
// so a directly connected slot reads the new value; the other setters keep the same order.
void ProxyConfig::setType(int type)
{
    if (m_type == type)
        return;
    m_type = type;
    emit typeChanged();
}

void ProxyConfig::setIp(const QString &ip)
{
    if (m_ip == ip)
        return;
    m_ip = ip;
    emit ipChanged();
}

void ProxyConfig::setPort(int port)
{
    if (m_port == port)
        return;
    m_port = port;
    emit portChanged();
}

void ProxyConfig::setUsername(const QString &username)
{
    if (m_username == username)
        return;
    m_username = username;
    emit usernameChanged();
}

void ProxyConfig::setPassword(const QString &password)
{
    if (m_password == password)
        return;
    m_password = password;
    emit passwordChanged();
}

void ProxyConfig::setAutoConfigURL(const QString &url)
{
    if (m_autoConfigURL == url)
        return;
    m_autoConfigURL = url;
    emit autoConfigURLChanged();
}

// Signals go out between the fields: a directly connected slot on typeChanged still reads the old
// ip and port.
void ProxyConfig::assign(const ProxyConfig &other)
{
    setType(other.m_type);
    setIp(other.m_ip);
    setPort(other.m_port);
    setUsername(other.m_username);
    setPassword(other.m_password);
    setAutoConfigURL(other.m_autoConfigURL);
    if (m_agent != other.m_agent) {
        m_agent = other.m_agent;
        emit agentChanged();
    }
}

bool ProxyConfig::operator!=(const ProxyConfig &other) const
{
    return m_type != other.m_type || m_ip != other.m_ip || m_port != other.m_port
        || m_username != other.m_username || m_password != other.m_password
        || m_autoConfigURL != other.m_autoConfigURL || m_agent != other.m_agent;
}

// A script or system proxy (3, 4) maps to the same kind as HTTP. A number outside 0 to 5, such as
// 7, comes back unchanged.
int ProxyConfig::webrtcProxyType() const
{
    switch (m_type) {
    case 0:
        return 0;
    case 1:
    case 3:
    case 4:
        return 1;
    case 2:
        return 2;
    case 5:
        return 3;
    default:
        return m_type;
    }
}

Proxy *Proxy::instance()
{
    static Proxy proxy;
    return &proxy;
}

Proxy::Proxy()
{
    connect(&m_config, &ProxyConfig::typeChanged, this, &Proxy::typeChanged);
    connect(&m_config, &ProxyConfig::ipChanged, this, &Proxy::ipChanged);
    connect(&m_config, &ProxyConfig::portChanged, this, &Proxy::portChanged);
    connect(&m_config, &ProxyConfig::usernameChanged, this, &Proxy::usernameChanged);
    connect(&m_config, &ProxyConfig::passwordChanged, this, &Proxy::passwordChanged);
    connect(&m_config, &ProxyConfig::autoConfigURLChanged, this, &Proxy::autoConfigURLChanged);
    connect(&m_config, &ProxyConfig::agentChanged, this, &Proxy::agentChanged);
}

void Proxy::setConfig(const ProxyConfig &config)
{
    if (m_config != config)
        m_config.assign(config);
}

ProxyConfig Proxy::config() const { return m_config; }

} // namespace obrtc
