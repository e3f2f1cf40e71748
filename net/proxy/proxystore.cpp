/*
 * Forwards each read and write of the stored proxy settings to the SettingsManager singleton,
 * keeping no copy here.
 */
#include <net/proxy/proxystore.h>

#include <app/settingsmanager.h>

namespace halcyon {
namespace proxystore {

// Passed on as a plain int that ProxyUtils reads as its ProxyType: 3 is ProxyAutoConfiguration.
int type() { return SettingsManager::instance()->proxyType(); }
QString ip() { return SettingsManager::instance()->proxyIp(); }
// Kept as text; ProxyUtils::pushRtcProxyConfig turns it into a number, taking 0 when it does not
// parse.
QString port() { return SettingsManager::instance()->proxyPort(); }
QString user() { return SettingsManager::instance()->proxyUser(); }
QString password() { return SettingsManager::instance()->proxyPassword(); }
QString pac() { return SettingsManager::instance()->proxyPAC(); }

// ProxyUtils::persist calls the six setters in turn, only after a configuration passed its check.
void setType(int type) { SettingsManager::instance()->setProxyType(type); }
void setIp(const QString &ip) { SettingsManager::instance()->setProxyIp(ip); }
void setPort(const QString &port) { SettingsManager::instance()->setProxyPort(port); }
void setUser(const QString &user) { SettingsManager::instance()->setProxyUser(user); }
void setPassword(const QString &password) { SettingsManager::instance()->setProxyPassword(password); }
void setPac(const QString &pac) { SettingsManager::instance()->setProxyPAC(pac); }

} // namespace proxystore
} // namespace halcyon
