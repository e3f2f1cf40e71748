#pragma once

#include <QNetworkProxyFactory>
#include <QString>
#include <QUrl>

#include <memory>

namespace oboxy {

// The address both factories ask for a query that names none, in place of their reference URL.
// Qt WebEngine takes the application proxy, which Qt answers with such a query, for every page
// it loads: a web view points it at its page while it is shown, and clears it (an empty URL)
// afterwards.
void setAddressForUnaddressedQueries(const QUrl &url);
QUrl addressForUnaddressedQueries();

class PacParserInterface;

// Answers Qt's proxy queries from a proxy auto-configuration script. The proxies it answers carry
// the configured user name and password, as a manually set proxy does, so that every
// connection of the process can answer the proxy's challenge.
//
// The script is asked for a request's origin (scheme, host and port), not for its path and query:
// its answer then holds for every request to that origin, which the evaluator answers again
// without running the script, and what a request carries in its path stays out of the script.
class PACProxyFactory : public QNetworkProxyFactory
{
public:
    // The evaluator goes with the factory (and the last of its other owners).
    PACProxyFactory(std::shared_ptr<PacParserInterface> parser, const QString &referenceUrl,
                    const QString &user = QString(), const QString &password = QString());
    // The evaluator stays owned by the caller and must outlive the factory.
    PACProxyFactory(PacParserInterface *parser, const QString &referenceUrl, const QString &user = QString(),
                    const QString &password = QString());
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query = QNetworkProxyQuery()) override;

    // What the script is asked for a request to url: its origin, with an empty path.
    static QUrl scriptQuestion(const QUrl &url);

    // The proxies of a FindProxyForURL answer, in its order. Keywords are read in any letter
    // case and separated by any white space: PROXY and HTTP give an HTTP proxy, SOCKS and
    // SOCKS5 a SOCKS5 proxy. Entries this client cannot use (HTTPS and SOCKS4 proxies, DIRECT,
    // unknown keywords, no host) add nothing.
    static QList<QNetworkProxy> proxiesFromAnswer(const QString &answer);
    // Whether an answer gives this client a way to go: a proxy it can use (as proxiesFromAnswer
    // reads them) or DIRECT. One that gives none (empty, "undefined", a number, words that name
    // no proxy) says nothing of where a request goes: the script failed to answer.
    static bool isUsableAnswer(const QString &answer);

private:
    // The proxies of an answer; *direct is set when one of its entries is DIRECT.
    static QList<QNetworkProxy> readAnswer(const QString &answer, bool *direct);

    std::shared_ptr<PacParserInterface> m_parser;
    QString m_referenceUrl;
    QString m_user;
    QString m_password;
};

// Answers Qt's proxy queries with the system's proxy settings; a proxy without credentials of
// its own carries the configured user name and password.
class SystemProxyFactory : public QNetworkProxyFactory
{
public:
    explicit SystemProxyFactory(const QString &referenceUrl, const QString &user = QString(),
                                const QString &password = QString());
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query = QNetworkProxyQuery()) override;

private:
    QString m_referenceUrl;
    QString m_user;
    QString m_password;
};

} // namespace oboxy
