#include "pacproxyfactory.h"

#include "pacparserinterface.h"

#include <QRegularExpression>
#include <QUrl>

namespace oboxy {

namespace {

// Queries without a URL, and socket-level queries for xmpp hosts, are asked for the reference URL.
bool substituted(const QUrl &url)
{
    const QString text = url.toString();
    return text.isEmpty() || text.startsWith(QLatin1String("//xmpp"));
}

} // namespace

PACProxyFactory::PACProxyFactory(PacParserInterface *parser, const QString &referenceUrl)
    : m_parser(parser)
    , m_referenceUrl(referenceUrl)
{
}

QList<QNetworkProxy> PACProxyFactory::queryProxy(const QNetworkProxyQuery &query)
{
    if (!m_parser)
        return {};
    QUrl url = query.url();
    if (substituted(url))
        url = QUrl(m_referenceUrl, QUrl::TolerantMode);
    const char *answer = m_parser->findProxy(url.toString().toUtf8().constData(),
                                             url.host(QUrl::FullyDecoded).toUtf8().constData());
    if (!answer)
        return {QNetworkProxy(QNetworkProxy::NoProxy)};
    return proxiesFromAnswer(QString::fromUtf8(answer));
}

QList<QNetworkProxy> PACProxyFactory::proxiesFromAnswer(const QString &answer)
{
    static const QRegularExpression separators(QStringLiteral("(\\ |\\:)"));
    QList<QNetworkProxy> proxies;
    for (const QString &entry : answer.split(QLatin1Char(';'))) {
        const QStringList parts = entry.trimmed().split(separators);
        if (parts.size() < 2)
            continue;
        QNetworkProxy proxy;
        if (parts.at(0) == QLatin1String("PROXY"))
            proxy.setType(QNetworkProxy::HttpProxy);
        else if (parts.at(0) == QLatin1String("SOCKS"))
            proxy.setType(QNetworkProxy::Socks5Proxy);
        proxy.setHostName(parts.at(1));
        if (parts.size() > 2)
            proxy.setPort(static_cast<quint16>(parts.at(2).toUInt()));
        proxies.append(proxy);
    }
    return proxies;
}

SystemProxyFactory::SystemProxyFactory(const QString &referenceUrl)
    : m_referenceUrl(referenceUrl)
{
}

QList<QNetworkProxy> SystemProxyFactory::queryProxy(const QNetworkProxyQuery &query)
{
    QNetworkProxyQuery copy = query;
    if (substituted(copy.url()))
        copy.setUrl(QUrl(m_referenceUrl, QUrl::TolerantMode));
    return QNetworkProxyFactory::systemProxyForQuery(copy);
}

} // namespace oboxy
