#include "proxystore.h"

#include <QCoreApplication>
#include <QSettings>

#include <memory>

namespace halcyon {
namespace proxystore {

namespace {

QString withoutBlanks(QString text)
{
    text.remove(QLatin1Char(' '));
    return text;
}

std::unique_ptr<QSettings> store()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       withoutBlanks(QCoreApplication::organizationName()),
                                       withoutBlanks(QCoreApplication::applicationName()));
}

QString text(const char *key) { return store()->value(QLatin1String(key)).toString(); }

void write(const char *key, const QVariant &value)
{
    auto settings = store();
    if (settings->contains(QLatin1String(key)) && settings->value(QLatin1String(key)) == value)
        return;
    settings->setValue(QLatin1String(key), value);
    settings->sync();
}

} // namespace

int type() { return store()->value(QStringLiteral("proxy-type"), 0).toInt(); }
QString ip() { return text("proxy-ip"); }
QString port() { return text("proxy-port"); }
QString user() { return text("proxy-user"); }
QString password() { return text("proxy-password"); }
QString pac() { return text("proxy-pac"); }

void setType(int type) { write("proxy-type", type); }
void setIp(const QString &ip) { write("proxy-ip", ip); }
void setPort(const QString &port) { write("proxy-port", port); }
void setUser(const QString &user) { write("proxy-user", user); }
void setPassword(const QString &password) { write("proxy-password", password); }
void setPac(const QString &pac) { write("proxy-pac", pac); }

} // namespace proxystore
} // namespace halcyon
