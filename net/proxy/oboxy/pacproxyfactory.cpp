/*
 * Turns Qt's proxy queries into lists of proxies, either by asking an auto-configuration script
 * through the evaluator or by asking the system settings. Both ways first settle which URL the
 * query stands for and end by filling in the configured credentials. On the script's way the URL
 * is also cut to its origin before the evaluator gets it, and the answer text is then parsed into
 * proxies. The address for queries without a URL is state of the whole process, kept behind a
 * mutex, so it may be set in one thread while another answers queries.
 */
#include <net/proxy/oboxy/pacproxyfactory.h>

#include <net/proxy/oboxy/pacparserinterface.h>

#include <QDebug>
#include <QMutex>
#include <QRegularExpression>
#include <QUrl>

namespace oboxy {

namespace {

QMutex unaddressedMutex;
QUrl unaddressed;

// The URL a query is answered for: queries without a URL are asked for the address set for them
// or else the reference URL, socket-level queries for xmpp hosts for the reference URL.
QUrl addressFor(const QUrl &url, const QString &referenceUrl)
{
    const QString text = url.toString();
    if (text.isEmpty()) {
        const QUrl set = addressForUnaddressedQueries();
        if (!set.isEmpty())
            return set;
    }
    if (text.isEmpty() || text.startsWith(QLatin1String("//xmpp")))
        return QUrl(referenceUrl, QUrl::TolerantMode);
    return url;
}

// Proxies without credentials of their own get the configured ones.
QList<QNetworkProxy> withCredentials(QList<QNetworkProxy> proxies, const QString &user, const QString &password)
{
    if (user.isEmpty() && password.isEmpty())
        return proxies;
    for (QNetworkProxy &proxy : proxies) {
        // A proxy that has even one of the two values is left alone, so that a user name from one
        // source is never paired with a password from another.
        if (proxy.type() == QNetworkProxy::NoProxy || proxy.type() == QNetworkProxy::DefaultProxy
            || !proxy.user().isEmpty() || !proxy.password().isEmpty())
            continue;
        proxy.setUser(user);
        proxy.setPassword(password);
    }
    return proxies;
}

} // namespace

void setAddressForUnaddressedQueries(const QUrl &url)
{
    QMutexLocker lock(&unaddressedMutex);
    unaddressed = url;
}

QUrl addressForUnaddressedQueries()
{
    QMutexLocker lock(&unaddressedMutex);
    return unaddressed;
}

PACProxyFactory::PACProxyFactory(std::shared_ptr<PacParserInterface> parser, const QString &referenceUrl,
                                 const QString &user, const QString &password)
    : m_parser(std::move(parser))
    , m_referenceUrl(referenceUrl)
    , m_user(user)
    , m_password(password)
{
}

PACProxyFactory::PACProxyFactory(PacParserInterface *parser, const QString &referenceUrl, const QString &user,
                                 const QString &password)
    : PACProxyFactory(std::shared_ptr<PacParserInterface>(std::shared_ptr<void>(), parser), referenceUrl, user,
                      password)
{
}

QUrl PACProxyFactory::scriptQuestion(const QUrl &url)
{
    QUrl origin = url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
    if (!origin.host().isEmpty())
        origin.setPath(QStringLiteral("/"));
    return origin;
}

QList<QNetworkProxy> PACProxyFactory::queryProxy(const QNetworkProxyQuery &query)
{
    if (!m_parser)
        return {};
    const QUrl url = scriptQuestion(addressFor(query.url(), m_referenceUrl));
    // The byte arrays are temporaries that last until the end of this full expression, so both
    // pointers stay valid for the whole call.
    const std::optional<std::string> answer = m_parser->findProxy(
        url.toString().toUtf8().constData(), url.host(QUrl::FullyDecoded).toUtf8().constData());
    // No answer at all means a direct connection, whereas an answer without a usable proxy gives
    // an empty list below.
    if (!answer)
        return {QNetworkProxy(QNetworkProxy::NoProxy)};
    return withCredentials(proxiesFromAnswer(QString::fromStdString(*answer)), m_user, m_password);
}

QList<QNetworkProxy> PACProxyFactory::proxiesFromAnswer(const QString &answer)
{
    return readAnswer(answer, nullptr);
}

bool PACProxyFactory::isUsableAnswer(const QString &answer)
{
    // DIRECT adds no proxy, so the list alone could not tell "DIRECT" from "undefined"; the flag
    // does.
    bool direct = false;
    const QList<QNetworkProxy> proxies = readAnswer(answer, &direct);
    return direct || !proxies.isEmpty();
}

QList<QNetworkProxy> PACProxyFactory::readAnswer(const QString &answer, bool *direct)
{
    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    QList<QNetworkProxy> proxies;
    // "PROXY a.example:3128; SOCKS b.example; DIRECT" gives an HTTP proxy with port 3128, then a
    // SOCKS5 proxy with port 0, and sets the flag.
    for (const QString &entry : answer.split(QLatin1Char(';'))) {
        const QStringList parts = entry.split(whitespace, Qt::SkipEmptyParts);
        // This has to come before the size test, which skips DIRECT because it is a single word.
        if (direct && !parts.isEmpty() && parts.at(0).compare(QLatin1String("DIRECT"), Qt::CaseInsensitive) == 0)
            *direct = true;
        if (parts.size() < 2)
            continue;
        const QString keyword = parts.at(0).toUpper();
        QNetworkProxy::ProxyType type;
        if (keyword == QLatin1String("PROXY") || keyword == QLatin1String("HTTP")) {
            type = QNetworkProxy::HttpProxy;
        } else if (keyword == QLatin1String("SOCKS") || keyword == QLatin1String("SOCKS5")) {
            type = QNetworkProxy::Socks5Proxy;
        } else {
            // HTTPS and SOCKS4 proxies cannot be spoken to from here; a PAC engine that cannot
            // use an entry goes on to the next one.
            qDebug().noquote() << "[PAC] Skipping an entry this client cannot use:" << entry.trimmed();
            continue;
        }
        // host, host:port, or [IPv6 address]:port
        const QString &address = parts.at(1);
        QString host = address;
        QString port;
        if (address.startsWith(QLatin1Char('['))) {
            const int end = address.indexOf(QLatin1Char(']'));
            // For "[::1]:8080" end is 4: the three characters from index 1 are the host "::1", and
            // the port starts at index 6.
            host = address.mid(1, end - 1);
            if (end > 0 && address.mid(end + 1).startsWith(QLatin1Char(':')))
                port = address.mid(end + 2);
        } else if (address.count(QLatin1Char(':')) == 1) {
            const int colon = address.indexOf(QLatin1Char(':'));
            host = address.left(colon);
            port = address.mid(colon + 1);
        }
        if (host.isEmpty())
            continue;
        bool numeric = false;
        const uint number = port.toUInt(&numeric, 10);
        // A port that is missing, not a number or above 65535 becomes 0; the entry itself is kept.
        proxies.append(QNetworkProxy(type, host, numeric && number <= 0xffff ? quint16(number) : 0));
    }
    return proxies;
}

SystemProxyFactory::SystemProxyFactory(const QString &referenceUrl, const QString &user, const QString &password)
    : m_referenceUrl(referenceUrl)
    , m_user(user)
    , m_password(password)
{
}

QList<QNetworkProxy> SystemProxyFactory::queryProxy(const QNetworkProxyQuery &query)
{
    QNetworkProxyQuery copy = query;
    // Only the URL is replaced, so the query's other details still reach the system lookup. Unlike
    // the script, it gets the URL with its path.
    copy.setUrl(addressFor(query.url(), m_referenceUrl));
    return withCredentials(QNetworkProxyFactory::systemProxyForQuery(copy), m_user, m_password);
}

} // namespace oboxy
