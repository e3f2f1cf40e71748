// Feeds arbitrary text to the proxy factory as a proxy script's FindProxyForURL answer, through
// the query Qt makes for each connection: every proxy it makes is one the client can speak to,
// with a host, and carries the configured credentials; an answer is usable when it gives a proxy
// or says DIRECT.
#include "fuzzapplication.h"

#include <net/proxy/oboxy/pacparserinterface.h>
#include <net/proxy/oboxy/pacproxyfactory.h>

#include <QByteArray>
#include <QNetworkProxy>
#include <QNetworkProxyQuery>
#include <QUrl>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// A script engine whose every call to FindProxyForURL answers the given text.
class FixedAnswer : public oboxy::PacParserInterface
{
public:
    std::string answer;
    bool parsePacString(const char *) override { return true; }
    bool parsePacFile(const char *) override { return true; }
    std::optional<std::string> findProxy(const char *, const char *) override { return answer; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::silenceMessages();
    FixedAnswer engine;
    engine.answer.assign(reinterpret_cast<const char *>(data), size);
    const QString text = QString::fromStdString(engine.answer);

    const QList<QNetworkProxy> plain = oboxy::PACProxyFactory::proxiesFromAnswer(text);
    if (plain.size() > text.count(QLatin1Char(';')) + 1)
        std::abort();
    // An answer that gives a proxy is a usable one; one without a proxy is usable only when it
    // says DIRECT.
    const bool usable = oboxy::PACProxyFactory::isUsableAnswer(text);
    if (!plain.isEmpty() && !usable)
        std::abort();
    if (plain.isEmpty() && usable && !text.contains(QLatin1String("direct"), Qt::CaseInsensitive))
        std::abort();
    for (const QNetworkProxy &proxy : plain) {
        if (proxy.hostName().isEmpty())
            std::abort();
        if (proxy.type() != QNetworkProxy::HttpProxy && proxy.type() != QNetworkProxy::Socks5Proxy)
            std::abort();
    }

    oboxy::PACProxyFactory factory(&engine, QStringLiteral("https://reference.example/"), QStringLiteral("user"),
                                   QStringLiteral("secret"));
    const QList<QNetworkProxy> asked =
        factory.queryProxy(QNetworkProxyQuery(QUrl(QStringLiteral("https://update.example/api"))));
    if (asked.size() != plain.size())
        std::abort();
    for (qsizetype i = 0; i < asked.size(); ++i) {
        if (asked.at(i).hostName() != plain.at(i).hostName() || asked.at(i).port() != plain.at(i).port()
            || asked.at(i).user() != QLatin1String("user") || asked.at(i).password() != QLatin1String("secret"))
            std::abort();
    }
    return 0;
}
