#pragma once

#include <QString>

namespace halcyon {
namespace proxystore {

// The user's stored proxy settings: the per-user values "proxy-type", "proxy-ip", "proxy-port",
// "proxy-user", "proxy-password" (kept enciphered) and "proxy-pac", as the per-user settings hold them.
int type();
QString ip();
QString port();
QString user();
QString password();
QString pac();

void setType(int type);
void setIp(const QString &ip);
void setPort(const QString &port);
void setUser(const QString &user);
void setPassword(const QString &password);
void setPac(const QString &pac);

} // namespace proxystore
} // namespace halcyon
