// PAC evaluation over pacparser and the proxies the PAC factory makes of the script's answers.

#include <logcapture.h>
#include <net/proxy/oboxy/pacevaluator.h>
#include <net/proxy/oboxy/pacworker/pacworkerprotocol.h>
#include <net/proxy/oboxy/pacproxyfactory.h>

#include <QElapsedTimer>
#include <QFile>
#include <QNetworkProxy>
#include <QScopeGuard>
#include <QTest>

#include <csignal>
#include <cstring>

#include <atomic>
#include <optional>
#include <thread>
#include <vector>

#include <sched.h>
#include <sys/resource.h>

using oboxy::PACProxyFactory;

namespace {
const QString kReference = QStringLiteral("https://connect.example.test/favicon.ico");

struct Entry
{
    QNetworkProxy::ProxyType type;
    QString host;
    quint16 port;
};

QByteArray answering(const QByteArray &answer)
{
    return "function FindProxyForURL(url, host) { return \"" + answer + "\"; }";
}

} // namespace

Q_DECLARE_METATYPE(QList<Entry>)
Q_DECLARE_METATYPE(QNetworkProxyQuery)

class TestPacProxyFactory : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void usableAnswers_data();
    void usableAnswers();
    void badScripts_data();
    void badScripts();
    void scriptArguments();
    void scriptAskedForTheOrigin_data();
    void scriptAskedForTheOrigin();
    void slowScriptAskedOncePerOrigin();
    void referenceSubstitution();
    void evaluatorEndsItsWorker();
    void workerWaitingForProcessor();
    void hostileScripts_data();
    void hostileScripts();
    void hostileForOneHost();
};

void TestPacProxyFactory::answers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QList<Entry>>("expected");

    using T = QNetworkProxy;
    QTest::newRow("proxy, socks, direct")
        << QByteArray("PROXY proxy1:8080; SOCKS proxy2:1080; DIRECT")
        << QList<Entry>{{T::HttpProxy, "proxy1", 8080}, {T::Socks5Proxy, "proxy2", 1080}};
    QTest::newRow("direct only") << QByteArray("DIRECT") << QList<Entry>{};
    QTest::newRow("empty") << QByteArray("") << QList<Entry>{};
    QTest::newRow("garbage") << QByteArray("%$#garbage") << QList<Entry>{};
    QTest::newRow("missing port") << QByteArray("PROXY proxy1") << QList<Entry>{{T::HttpProxy, "proxy1", 0}};
    QTest::newRow("lower-case keyword") << QByteArray("proxy p:3128") << QList<Entry>{{T::HttpProxy, "p", 3128}};
    QTest::newRow("mixed-case socks5") << QByteArray("Socks5 s:1080") << QList<Entry>{{T::Socks5Proxy, "s", 1080}};
    QTest::newRow("HTTP keyword") << QByteArray("HTTP h:80") << QList<Entry>{{T::HttpProxy, "h", 80}};
    QTest::newRow("HTTPS and SOCKS4 are skipped")
        << QByteArray("HTTPS secure:443; SOCKS4 old:1080; PROXY p:1") << QList<Entry>{{T::HttpProxy, "p", 1}};
    QTest::newRow("unknown keyword") << QByteArray("GOPHER g:70; PROXY p:1") << QList<Entry>{{T::HttpProxy, "p", 1}};
    QTest::newRow("two spaces") << QByteArray("PROXY  proxy1:8080") << QList<Entry>{{T::HttpProxy, "proxy1", 8080}};
    QTest::newRow("tab and padding") << QByteArray(" PROXY\\tproxy1:8080 ;\\tSOCKS  proxy2:1080 ")
                                     << QList<Entry>{{T::HttpProxy, "proxy1", 8080}, {T::Socks5Proxy, "proxy2", 1080}};
    QTest::newRow("IPv6 address") << QByteArray("PROXY [::1]:3128") << QList<Entry>{{T::HttpProxy, "::1", 3128}};
    QTest::newRow("empty host") << QByteArray("PROXY :8080") << QList<Entry>{};
    QTest::newRow("port not a number") << QByteArray("PROXY p:abc") << QList<Entry>{{T::HttpProxy, "p", 0}};
    QTest::newRow("empty pieces") << QByteArray(";;PROXY p:1;") << QList<Entry>{{T::HttpProxy, "p", 1}};
}

void TestPacProxyFactory::answers()
{
    QFETCH(QByteArray, answer);
    QFETCH(QList<Entry>, expected);
    oboxy::PacParser parser;
    QVERIFY(parser.parsePacString(answering(answer).constData()));
    PACProxyFactory factory(&parser, kReference);
    const QList<QNetworkProxy> proxies = factory.queryProxy(QNetworkProxyQuery(QUrl("http://receiver.test/x")));
    QCOMPARE(proxies.size(), expected.size());
    for (int i = 0; i < proxies.size(); ++i) {
        QCOMPARE(proxies.at(i).type(), expected.at(i).type);
        QCOMPARE(proxies.at(i).hostName(), expected.at(i).host);
        QCOMPARE(proxies.at(i).port(), expected.at(i).port);
    }
}

void TestPacProxyFactory::usableAnswers_data()
{
    QTest::addColumn<QByteArray>("returned"); // what FindProxyForURL returns, as JavaScript
    QTest::addColumn<bool>("usable");

    QTest::newRow("DIRECT") << QByteArray("'DIRECT'") << true;
    QTest::newRow("direct, lower case, padded") << QByteArray("' direct '") << true;
    QTest::newRow("one proxy") << QByteArray("'PROXY p:3128'") << true;
    QTest::newRow("proxy, socks, direct") << QByteArray("'PROXY a:1; SOCKS b:2; DIRECT'") << true;
    QTest::newRow("proxy then garbage") << QByteArray("'PROXY a:1; GARBAGE'") << true;
    QTest::newRow("garbage then direct") << QByteArray("'GARBAGE ;;; @@@; DIRECT'") << true;
    QTest::newRow("garbage") << QByteArray("'GARBAGE ;;; @@@ 12 <>'") << false;
    QTest::newRow("empty text") << QByteArray("''") << false;
    QTest::newRow("only separators") << QByteArray("' ; ;; '") << false;
    QTest::newRow("nothing returned") << QByteArray("undefined") << false;
    QTest::newRow("null") << QByteArray("null") << false;
    QTest::newRow("a number") << QByteArray("42") << false;
    QTest::newRow("an object") << QByteArray("{}") << false;
    QTest::newRow("a proxy without a host") << QByteArray("'PROXY :8080'") << false;
    QTest::newRow("only proxies this client cannot use") << QByteArray("'HTTPS s:443; SOCKS4 o:1080'") << false;
}

// What the script's engine makes of a return value, and whether that names a way to go.
void TestPacProxyFactory::usableAnswers()
{
    QFETCH(QByteArray, returned);
    QFETCH(bool, usable);
    oboxy::PacParser parser;
    QVERIFY(parser.parsePacString(("function FindProxyForURL(url, host) { return " + returned + "; }").constData()));
    const std::optional<std::string> answer = parser.findProxy("http://receiver.test/", "receiver.test");
    QVERIFY(answer);
    const QString text = QString::fromStdString(*answer);
    QVERIFY2(PACProxyFactory::isUsableAnswer(text) == usable, qPrintable(QStringLiteral("\"%1\"").arg(text)));
    // A usable answer with no DIRECT names at least one proxy.
    if (usable && !text.contains(QLatin1String("direct"), Qt::CaseInsensitive))
        QVERIFY(!PACProxyFactory::proxiesFromAnswer(text).isEmpty());
}

void TestPacProxyFactory::badScripts_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<bool>("parses");

    QTest::newRow("not JavaScript") << QByteArray("this is { not JavaScript") << false;
    QTest::newRow("throws while loading") << QByteArray("throw new Error('broken');") << false;
    QTest::newRow("throws when asked") << QByteArray("function FindProxyForURL(u, h) { throw new Error('no'); }")
                                       << true;
    QTest::newRow("no FindProxyForURL") << QByteArray("var x = 1;") << true;
}

void TestPacProxyFactory::badScripts()
{
    QFETCH(QByteArray, script);
    QFETCH(bool, parses);
    oboxy::PacParser parser;
    LogCapture log;
    QCOMPARE(parser.parsePacString(script.constData()), parses);
    PACProxyFactory factory(&parser, kReference);
    // No usable answer: exactly one no-proxy entry.
    const QList<QNetworkProxy> proxies = factory.queryProxy(QNetworkProxyQuery(QUrl("http://receiver.test/x")));
    QCOMPARE(proxies.size(), 1);
    QCOMPARE(proxies.constFirst().type(), QNetworkProxy::NoProxy);
    QVERIFY(log.contains(QStringLiteral("[PAC parser]")));
}

void TestPacProxyFactory::scriptArguments()
{
    oboxy::PacParser parser;
    QVERIFY(parser.parsePacString("function FindProxyForURL(url, host) { return 'PROXY ' + host + ':' + url.length; }"));
    PACProxyFactory factory(&parser, kReference);
    const QString url = QStringLiteral("http://receiver.test:8080/a/b?c=d");
    const QList<QNetworkProxy> proxies = factory.queryProxy(QNetworkProxyQuery(QUrl(url)));
    QCOMPARE(proxies.size(), 1);
    QCOMPARE(proxies.constFirst().hostName(), QStringLiteral("receiver.test"));
    QCOMPARE(int(proxies.constFirst().port()), QStringLiteral("http://receiver.test:8080/").length());
    // Parsing a new script replaces the old one; an empty one leaves no script at all.
    QVERIFY(!parser.parsePacString(""));
    QCOMPARE(factory.queryProxy(QNetworkProxyQuery(QUrl(url))).constFirst().type(), QNetworkProxy::NoProxy);
}

void TestPacProxyFactory::scriptAskedForTheOrigin_data()
{
    QTest::addColumn<QNetworkProxyQuery>("query");
    QTest::addColumn<QString>("asked");

    QTest::newRow("path and query") << QNetworkProxyQuery(QUrl("http://receiver.test:8080/a/b?token=secret"))
                                    << "http://receiver.test:8080/";
    QTest::newRow("https, user and fragment")
        << QNetworkProxyQuery(QUrl("https://alice:pw@receiver.test/x/y#part")) << "https://receiver.test/";
    QTest::newRow("web socket") << QNetworkProxyQuery(QUrl("wss://signal.test:4443/room?id=7"))
                                << "wss://signal.test:4443/";
    QTest::newRow("nothing but the origin") << QNetworkProxyQuery(QUrl("https://receiver.test"))
                                            << "https://receiver.test/";
}

// The script learns where a request goes, not what it carries: its answer then holds for the whole
// origin.
void TestPacProxyFactory::scriptAskedForTheOrigin()
{
    QFETCH(QNetworkProxyQuery, query);
    QFETCH(QString, asked);
    oboxy::PacParser parser;
    QVERIFY(parser.parsePacString(QStringLiteral("function FindProxyForURL(url, host) {"
                                                 " return url == '%1' ? 'PROXY asked:1' : 'PROXY other:1'; }")
                                      .arg(asked)
                                      .toUtf8()
                                      .constData()));
    PACProxyFactory factory(&parser, kReference);
    QCOMPARE(factory.queryProxy(query).value(0).hostName(), QStringLiteral("asked"));
}

// A script that takes its time is run once for an origin: later requests there, whatever their
// path, get the answer it gave without the worker being asked, even when it could not answer.
void TestPacProxyFactory::slowScriptAskedOncePerOrigin()
{
    oboxy::PacParser parser;
    // Each call takes 50 ms and answers with how many calls the script has had.
    QVERIFY(parser.parsePacString("var calls = 0; function FindProxyForURL(url, host) {"
                                  " var end = Date.now() + 50; while (Date.now() < end) {}"
                                  " calls++; return 'PROXY n' + calls + ':1'; }"));
    PACProxyFactory factory(&parser, kReference);
    const auto hostFor = [&](const char *url) {
        return factory.queryProxy(QNetworkProxyQuery(QUrl(QString::fromLatin1(url)))).value(0).hostName();
    };
    const QString first = hostFor("https://receiver.test/api/a?x=1");
    QVERIFY2(first.startsWith(QLatin1Char('n')), qPrintable(first));
    for (const char *url : {"https://receiver.test/api/b?y=2", "https://receiver.test/", "https://receiver.test/c"})
        QCOMPARE(hostFor(url), first);

    // With the worker stopped, the kept answer still comes; a question not asked before waits for
    // the limit, ends the worker and goes without a proxy.
    const pid_t worker = parser.workerPid();
    QVERIFY(worker > 0);
    QCOMPARE(::kill(worker, SIGSTOP), 0);
    QCOMPARE(hostFor("https://receiver.test/d?z=3"), first);
    QCOMPARE(hostFor("https://connect.example.test/favicon.ico"), QString());
    QCOMPARE(parser.workerPid(), pid_t(0));

    // The next script starts with nothing kept; another scheme, host or port is another question.
    QVERIFY(parser.parsePacString("var calls = 0; function FindProxyForURL(url, host) {"
                                  " calls++; return 'PROXY m' + calls + ':1'; }"));
    const QString again = hostFor("https://receiver.test/api/a?x=1");
    QVERIFY2(again.startsWith(QLatin1Char('m')), qPrintable(again));
    QStringList answers{again};
    for (const char *url : {"http://receiver.test/", "https://receiver.test:8443/", "https://other.test/"}) {
        const QString answer = hostFor(url);
        QVERIFY2(!answers.contains(answer), qPrintable(url + QStringLiteral(": ") + answer));
        answers << answer;
    }
    QCOMPARE(hostFor("https://receiver.test/elsewhere"), again);
}

void TestPacProxyFactory::referenceSubstitution()
{
    oboxy::PacParser parser;
    QVERIFY(parser.parsePacString("function FindProxyForURL(url, host) { return 'PROXY ' + host + ':1'; }"));
    PACProxyFactory factory(&parser, kReference);
    const auto hostFor = [&](const QNetworkProxyQuery &query) {
        return factory.queryProxy(query).value(0).hostName();
    };
    QCOMPARE(hostFor(QNetworkProxyQuery()), QStringLiteral("connect.example.test"));
    QCOMPARE(hostFor(QNetworkProxyQuery(QStringLiteral("xmpp.example.test"), 5222)),
             QStringLiteral("connect.example.test"));
    // Only a host that begins with "xmpp" (Qt keeps host names in lower case) is substituted.
    QCOMPARE(hostFor(QNetworkProxyQuery(QStringLiteral("chat.example.test"), 5222)),
             QStringLiteral("chat.example.test"));

    // While a web view shows a page, a query without an address is asked for that page, for
    // both factories; xmpp hosts keep the reference. Cleared, the reference is back.
    auto clear = qScopeGuard([] { oboxy::setAddressForUnaddressedQueries(QUrl()); });
    oboxy::setAddressForUnaddressedQueries(QUrl(QStringLiteral("https://signin.example.test/auth")));
    QCOMPARE(hostFor(QNetworkProxyQuery()), QStringLiteral("signin.example.test"));
    QCOMPARE(hostFor(QNetworkProxyQuery(QStringLiteral("xmpp.example.test"), 5222)),
             QStringLiteral("connect.example.test"));
    qputenv("http_proxy", "http://system-proxy.test:3128");
    qputenv("https_proxy", "http://system-proxy.test:3128");
    qputenv("no_proxy", "connect.example.test");
    oboxy::SystemProxyFactory system(kReference);
    QCOMPARE(system.queryProxy(QNetworkProxyQuery()).value(0).hostName(), QStringLiteral("system-proxy.test"));
    oboxy::setAddressForUnaddressedQueries(QUrl());
    QCOMPARE(system.queryProxy(QNetworkProxyQuery()).value(0).type(), QNetworkProxy::NoProxy);
    QCOMPARE(hostFor(QNetworkProxyQuery()), QStringLiteral("connect.example.test"));
    qunsetenv("http_proxy");
    qunsetenv("https_proxy");
    qunsetenv("no_proxy");
}

void TestPacProxyFactory::evaluatorEndsItsWorker()
{
    pid_t worker = 0;
    {
        oboxy::PacParser parser;
        QVERIFY(parser.parsePacString(answering("PROXY p:1").constData()));
        worker = parser.workerPid();
        QVERIFY(worker > 0);
        QCOMPARE(::kill(worker, 0), 0);
    }
    // The worker and the script in it went with the evaluator (and it was waited for).
    QCOMPARE(::kill(worker, 0), -1);
    QCOMPARE(errno, ESRCH);
}

namespace {
// The time a process has waited, ready to run, for a processor (from /proc), or -1.
qint64 waitedForProcessorMs(pid_t pid)
{
    QFile file(QStringLiteral("/proc/%1/schedstat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = file.readAll().split(' ');
    return fields.size() >= 2 ? fields[1].toLongLong() / 1000000 : -1;
}
} // namespace

// A worker that gets no processor for longer than the waiting-time limit (a busy computer) is not
// a script running past its limits: a good script set then still parses and answers. The worker
// is put on one processor with busy threads of this process, at the lowest scheduling class, and
// the busy threads run until the evaluator has had its answers.
void TestPacProxyFactory::workerWaitingForProcessor()
{
    oboxy::PacParser parser;
    QVERIFY(parser.parsePacString(answering("PROXY first:1").constData()));
    const pid_t worker = parser.workerPid();
    QVERIFY(worker > 0);
    if (waitedForProcessorMs(worker) < 0)
        QSKIP("the kernel keeps no scheduling figures");
    cpu_set_t mine;
    QCOMPARE(::sched_getaffinity(0, sizeof(mine), &mine), 0);
    int cpu = 0;
    while (!CPU_ISSET(cpu, &mine))
        ++cpu;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    QCOMPARE(::sched_setaffinity(worker, sizeof(one), &one), 0);
    const sched_param lowest{0};
    QCOMPARE(::sched_setscheduler(worker, SCHED_IDLE, &lowest), 0);

    std::atomic<bool> done{false};
    std::atomic<int> spinning{0};
    std::vector<std::thread> busy;
    for (int i = 0; i < 2; ++i) {
        busy.emplace_back([&] {
            ::sched_setaffinity(0, sizeof(one), &one);
            ++spinning;
            while (!done.load(std::memory_order_relaxed)) {
            }
        });
    }
    const auto stopBusy = [&] {
        if (!done.exchange(true)) {
            for (std::thread &thread : busy)
                thread.join();
        }
    };
    auto stopOnFailure = qScopeGuard(stopBusy);
    // The script is asked only once both busy threads spin on the worker's processor.
    QTRY_COMPARE_WITH_TIMEOUT(spinning.load(), 2, 10000);
    const qint64 waitedBefore = waitedForProcessorMs(worker);
    const bool parsed = parser.parsePacString(answering("PROXY second:2").constData());
    const std::optional<std::string> answer = parser.findProxy("http://receiver.test/", "receiver.test");
    const qint64 waited = waitedForProcessorMs(worker) - waitedBefore;
    stopBusy();
    QVERIFY2(parsed, "a good script failed while its worker waited for a processor");
    QCOMPARE(QString::fromStdString(answer.value_or("none")), QStringLiteral("PROXY second:2"));
    QCOMPARE(parser.workerPid(), worker);
    // What was shown: the worker did wait past the limit.
    QVERIFY2(waited > oboxy::pacworker::kWallLimitMs, qPrintable(QString::number(waited)));
}

namespace {
// A figure of this process's /proc status in KiB ("VmRSS:" the resident memory, "VmHWM:" its
// peak so far).
long statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const int length = int(std::strlen(field));
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(length).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}
long residentKiB() { return statusKiB("VmRSS:"); }
long peakResidentKiB() { return statusKiB("VmHWM:"); }
} // namespace

void TestPacProxyFactory::hostileScripts_data()
{
    QTest::addColumn<QByteArray>("script");

    QTest::newRow("endless loop when asked") << QByteArray("function FindProxyForURL(url, host) { while (true) {} }");
    QTest::newRow("endless loop when loaded") << QByteArray("while (true) {}");
    QTest::newRow("memory bomb when loaded") << QByteArray("var s = 'x'; while (true) { s = s + s; }");
    QTest::newRow("memory bomb when asked")
        << QByteArray("function FindProxyForURL(url, host) { var a = []; while (true) a.push({x: a.length}); }");
    QTest::newRow("deep recursion") << QByteArray("function f(n) { return f(n + 1) + 1; } f(0);");
}

// A script that never ends, or grows without end, is a failed script: parsing it gives false
// within the limits, this process does not grow, and the evaluator takes a good script next.
void TestPacProxyFactory::hostileScripts()
{
    QFETCH(QByteArray, script);
    oboxy::PacParser parser;
    const long residentBefore = residentKiB();
    const long peakBefore = peakResidentKiB();
    LogCapture log;
    QVERIFY(!parser.parsePacString(script.constData()));
    QVERIFY2(log.contains(QStringLiteral("ran past its limits")) || log.contains(QStringLiteral("[PAC parser]")),
             qPrintable(log.all()));
    // The script's memory was the worker's, not ours: this process neither kept it nor took it
    // for a while (an engine that gives up when memory runs out would have taken it all first).
    QVERIFY2(residentKiB() - residentBefore < 32 * 1024, qPrintable(QString::number(residentKiB() - residentBefore)));
    QVERIFY2(peakResidentKiB() - peakBefore < 32 * 1024,
             qPrintable(QStringLiteral("the peak grew by %1 KiB").arg(peakResidentKiB() - peakBefore)));
    PACProxyFactory factory(&parser, kReference);
    const QList<QNetworkProxy> none = factory.queryProxy(QNetworkProxyQuery(QUrl("http://receiver.test/x")));
    QCOMPARE(none.size(), 1);
    QCOMPARE(none.constFirst().type(), QNetworkProxy::NoProxy);

    QVERIFY(parser.parsePacString(answering("PROXY good:3128").constData()));
    const QList<QNetworkProxy> proxies = factory.queryProxy(QNetworkProxyQuery(QUrl("http://receiver.test/x")));
    QCOMPARE(proxies.size(), 1);
    QCOMPARE(proxies.constFirst().hostName(), QStringLiteral("good"));
}

// A script that behaves for the first question and loops for one host: that query gets no proxy,
// and the script is not asked again.
void TestPacProxyFactory::hostileForOneHost()
{
    oboxy::PacParser parser;
    QVERIFY(parser.parsePacString("function FindProxyForURL(url, host) {"
                                  " if (host == 'trap.test') while (true) {} return 'PROXY ok:1'; }"));
    PACProxyFactory factory(&parser, kReference);
    QCOMPARE(factory.queryProxy(QNetworkProxyQuery(QUrl("http://receiver.test/"))).value(0).hostName(),
             QStringLiteral("ok"));
    LogCapture log;
    QCOMPARE(factory.queryProxy(QNetworkProxyQuery(QUrl("http://trap.test/"))).value(0).type(),
             QNetworkProxy::NoProxy);
    QVERIFY2(log.contains(QStringLiteral("no longer used")), qPrintable(log.all()));
    QCOMPARE(parser.workerPid(), pid_t(0));
    QCOMPARE(factory.queryProxy(QNetworkProxyQuery(QUrl("http://receiver.test/"))).value(0).type(),
             QNetworkProxy::NoProxy);
}

QTEST_GUILESS_MAIN(TestPacProxyFactory)
#include "tst_pacproxyfactory.moc"
