// The proxy settings controller over the real per-user settings store and real proxies: what is
// reported, what falls back, what is stored, and what the RTC layer's proxy receives.

#include "testsupport.h"

#include <net/proxy/proxystore.h>
#include <net/proxy/proxyutils.h>
#include <obrtc/proxy/proxyconfig.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using halcyon::ProxyUtils;
namespace store = halcyon::proxystore;

namespace {

// One whole proxy configuration as a plain value, so that a test can hand it to the controller or
// the store and compare what comes back from either in a single step. A row leaves fields that its
// type doesn't use empty.
struct Fields
{
    // The tests use 0 for no proxy, 1 for HTTP, 2 for SOCKS5, 3 for a configuration script and 4
    // for the system's proxy.
    int type;
    QString ip;
    // Kept as text, as in the form, so an empty port can be expressed and differs from 0.
    QString port;
    QString user;
    QString password;
    QString pac;
};

// Does what editing the form does: the controller's values change, but nothing is put in force
// until applyProxySettings() is called.
void setFields(ProxyUtils &utils, const Fields &fields)
{
    utils.setProxyType(fields.type);
    utils.setProxyIp(fields.ip);
    utils.setProxyPort(fields.port);
    utils.setProxyUser(fields.user);
    utils.setProxyPassword(fields.password);
    utils.setProxyPac(fields.pac);
}

// Writes to the store behind the controller's back, to play the settings left by an earlier run.
// It has to come before the ProxyUtils is constructed, which is when the values are read.
void storeFields(const Fields &fields)
{
    store::setType(fields.type);
    store::setIp(fields.ip);
    store::setPort(fields.port);
    store::setUser(fields.user);
    store::setPassword(fields.password);
    store::setPac(fields.pac);
}

// The order here must follow the order of the members of Fields. Five of them are strings, so two
// swapped calls would still compile.
Fields storedFields()
{
    return {store::type(), store::ip(), store::port(), store::user(), store::password(), store::pac()};
}

Fields shownFields(const ProxyUtils &utils)
{
    return {utils.proxyType(), utils.proxyIp(), utils.proxyPort(), utils.proxyUser(), utils.proxyPassword(),
            utils.proxyPac()};
}

// Compares every field, the password included; QCOMPARE needs this operator, and the tests rely on
// it to notice a single value that was lost or kept.
bool operator==(const Fields &a, const Fields &b)
{
    return a.type == b.type && a.ip == b.ip && a.port == b.port && a.user == b.user && a.password == b.password
        && a.pac == b.pac;
}

char *toString(const Fields &f)
{
    return qstrdup(QStringLiteral("{%1, %2, %3, %4, %5, %6}")
                       .arg(f.type)
                       .arg(f.ip, f.port, f.user, f.password.isEmpty() ? QString() : QStringLiteral("***"), f.pac)
                       .toUtf8()
                       .constData());
}

} // namespace

// Lets a Fields travel in a QVariant, which the data columns and QFETCH need.
Q_DECLARE_METATYPE(Fields)

class TestProxyUtils : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void noProxyClearsAndStores();
    void failedApplyFallsBackToLastGood_data();
    void failedApplyFallsBackToLastGood();
    void restartOfflineKeepsStoredProxy();
    void scriptDroppedLaterIsTold();
    void storedScriptTooLargeIsTold();
    void secondApplyInFlightWins_data();
    void secondApplyInFlightWins();
    void rtcConfiguration_data();
    void rtcConfiguration();
    void modifiedAfterNormalising();
    void stateNames_data();
    void stateNames();

private:
    // Applies with reporting on and waits until the controller is settled (the report, and for a
    // failure the silent re-apply); returns the reports.
    QList<int> applyAndSettle(ProxyUtils &utils, int settleMs = 1500);
    // The address the controller requests to check a proxy; it can be built only after the reply
    // server has started.
    QString reference() const { return QStringLiteral("http://reference.test:%1/favicon.ico").arg(m_reference->port()); }
    QString tiny() const { return QString::number(m_tinyproxy->port()); }

    // Comes before the servers so that it is destroyed after them, as their files are in it.
    QTemporaryDir m_folder;
    std::unique_ptr<nettest::ReplyServer> m_reference;
    std::unique_ptr<nettest::ReplyServer> m_pacServer;
    std::unique_ptr<nettest::Squid> m_squid;
    std::unique_ptr<nettest::Tinyproxy> m_tinyproxy;
    std::unique_ptr<nettest::Dante> m_dante;
};

// Starts every server once for the whole run, as the rows only read their ports. The data
// functions run after this, so they can already use those ports.
void TestProxyUtils::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // Has to precede any use of the store, or the tests would read and overwrite the real settings
    // of the user.
    qputenv("XDG_CONFIG_HOME", m_folder.filePath(QStringLiteral("config")).toUtf8());
    QCoreApplication::setOrganizationName(QStringLiteral("Test Org"));
    QCoreApplication::setApplicationName(QStringLiteral("ProxyUtilsTest"));
    const QString folder = m_folder.path();
    // The two reply servers get a folder each, so that their files stay apart.
    QDir().mkpath(folder + QStringLiteral("/reference"));
    QDir().mkpath(folder + QStringLiteral("/pac"));
    m_reference = std::make_unique<nettest::ReplyServer>(folder + QStringLiteral("/reference"));
    QVERIFY(m_reference->start());
    m_pacServer = std::make_unique<nettest::ReplyServer>(folder + QStringLiteral("/pac"));
    QVERIFY(m_pacServer->start());
    m_squid = std::make_unique<nettest::Squid>(folder);
    // The rows rely on this pair: alice with s3cret is let through, and alice with any other
    // password is refused.
    QVERIFY2(m_squid->start({QStringLiteral("alice:s3cret")}), "squid did not start");
    m_tinyproxy = std::make_unique<nettest::Tinyproxy>(folder);
    QVERIFY2(m_tinyproxy->start(), "tinyproxy did not start");
    m_dante = std::make_unique<nettest::Dante>(folder);
    QVERIFY2(m_dante->start({QStringLiteral("obsocks:s0cks")}), "dante did not start");
}

void TestProxyUtils::cleanupTestCase()
{
    // A factory and a fixed proxy are both process-wide, and the last test may have left either
    // one. They are cleared before the servers they lead to are stopped; the call also deletes a
    // factory that is installed.
    QNetworkProxyFactory::setApplicationProxyFactory(nullptr);
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    m_dante.reset();
    m_tinyproxy.reset();
    m_squid.reset();
    m_pacServer.reset();
    m_reference.reset();
}

// Each test starts from no proxy and empty fields, whatever the one before it stored.
void TestProxyUtils::init() { storeFields({0, {}, {}, {}, {}, {}}); }

// Returns the results in the order reported. If nothing is reported within 10 seconds the list
// stays empty, so the caller's comparison fails instead of hanging.
QList<int> TestProxyUtils::applyAndSettle(ProxyUtils &utils, int settleMs)
{
    // The spy must exist before the call, because applying "no proxy" reports inside it.
    QSignalSpy reports(&utils, &ProxyUtils::proxyConfigured);
    utils.applyProxySettings(true);
    // wait() waits for a further signal, so calling it after a report that has already come would
    // waste the whole 10 seconds.
    if (reports.isEmpty())
        reports.wait(10000);
    // Keeps the event loop running after the first report, so that a surplus one is caught in the
    // list and a fallback has time to finish.
    QTest::qWait(settleMs);
    QList<int> results;
    for (const QList<QVariant> &report : reports)
        results.append(report.first().toInt());
    return results;
}

void TestProxyUtils::noProxyClearsAndStores()
{
    // Every field that could wrongly survive is filled first; starting from empty values, the
    // clearing could not be seen.
    storeFields({1, QStringLiteral("127.0.0.1"), tiny(), QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("x")});
    ProxyUtils utils(reference());
    QVERIFY(!utils.modifiedSettings());
    utils.setProxyType(ProxyUtils::NoProxy);
    // Changing the type alone is enough to count as modified; the other fields still hold their
    // stored values here.
    QVERIFY(utils.modifiedSettings());

    QSignalSpy reports(&utils, &ProxyUtils::proxyConfigured);
    utils.applyProxySettings(true);
    // No request is needed: the report comes inside the call.
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first().first().toInt(), int(ProxyUtils::Ok));
    const Fields cleared{0, {}, {}, {}, {}, {}};
    QCOMPARE(shownFields(utils), cleared);
    QCOMPARE(storedFields(), cleared);
    // The RTC layer keeps a configuration of its own, which has to be reset along with Qt's.
    QCOMPARE(obrtc::Proxy::instance()->config().type(), 0);
    QVERIFY(!utils.usingProxy());
}

// Each row gives a configuration that works, one that fails, and the result that the failure must
// be reported as.
void TestProxyUtils::failedApplyFallsBackToLastGood_data()
{
    QTest::addColumn<Fields>("good");
    QTest::addColumn<Fields>("bad");
    QTest::addColumn<int>("expected");

    const QString ip = QStringLiteral("127.0.0.1");
    const QString squid = QString::number(m_squid->port());
    const QString user = QStringLiteral("alice");
    // Both rows with the password "wrong" get the same refusal from squid. The result depends on
    // the configuration applied before: with alice's credentials already stored it is "incorrect",
    // with none stored it is "required", even though the failing fields carry a user and a
    // password.
    QTest::newRow("refused with stored credentials is incorrect")
        << Fields{1, ip, squid, user, QStringLiteral("s3cret"), {}}
        << Fields{1, ip, squid, user, QStringLiteral("wrong"), {}} << int(ProxyUtils::ProxyAuthenticationIncorrect);
    QTest::newRow("refused without stored credentials is required")
        << Fields{1, ip, tiny(), {}, {}, {}} << Fields{1, ip, squid, user, QStringLiteral("wrong"), {}}
        << int(ProxyUtils::ProxyAuthenticationRequired);
    QTest::newRow("nothing listening") << Fields{1, ip, tiny(), {}, {}, {}}
                                       << Fields{1, ip, QString::number(nettest::freePort()), {}, {}, {}}
                                       << int(ProxyUtils::NetworkError);
    // The port is empty, so this fails for want of a value and not because of the network.
    QTest::newRow("incomplete") << Fields{1, ip, tiny(), {}, {}, {}} << Fields{1, ip, {}, {}, {}, {}}
                                << int(ProxyUtils::IncompleteParameters);
    QTest::newRow("bad script location") << Fields{1, ip, tiny(), {}, {}, {}}
                                         << Fields{3, {}, {}, {}, {}, QStringLiteral("/nonexistent.pac")}
                                         << int(ProxyUtils::InvalidPacFile);
}

void TestProxyUtils::failedApplyFallsBackToLastGood()
{
    QFETCH(Fields, good);
    QFETCH(Fields, bad);
    QFETCH(int, expected);

    ProxyUtils utils(reference());
    setFields(utils, good);
    // A success is followed by no fallback, so 100 ms of settling are enough here; the failing
    // apply below uses the longer default.
    QCOMPARE(applyAndSettle(utils, 100), QList<int>{int(ProxyUtils::Ok)});
    QCOMPARE(storedFields(), good);

    setFields(utils, bad);
    // One report: the silent re-apply of the good configuration reports nothing.
    QCOMPARE(applyAndSettle(utils), QList<int>{expected});
    // The failed values leave the form as well as the network settings, so the user sees the
    // configuration that is in force.
    QCOMPARE(shownFields(utils), good);
    QCOMPARE(storedFields(), good);
    QVERIFY(!utils.modifiedSettings());
    // All the good rows are of type 1, which sets a fixed application proxy; the port text becomes
    // a number for the comparison, for example "3128" becomes 3128.
    QCOMPARE(QNetworkProxy::applicationProxy().port(), good.port.toUShort());
}

// The stored script works, then runs past its limits answering for one host: it is dropped, this
// run goes without a proxy, the user is told once, and the stored settings stay.
void TestProxyUtils::scriptDroppedLaterIsTold()
{
    const QString path = m_folder.filePath(QStringLiteral("trap.pac"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The loop is entered only for trap.test, so the check against reference.test passes and the
    // script is in force before it misbehaves.
    file.write(QStringLiteral("function FindProxyForURL(url, host) {"
                              " if (host == 'trap.test') while (true) {} return 'PROXY 127.0.0.1:%1'; }")
                   .arg(tiny())
                   .toUtf8());
    file.close();
    const Fields stored{3, {}, {}, {}, {}, path};
    storeFields(stored);
    ProxyUtils utils(reference());
    QSignalSpy reports(&utils, &ProxyUtils::proxyConfigured);
    QSignalSpy told(&utils, &ProxyUtils::storedSettingsFailureChanged);
    utils.applyProxySettings(true);
    QTRY_COMPARE_WITH_TIMEOUT(reports.size(), 1, 15000);
    QCOMPARE(reports.first().first().toInt(), int(ProxyUtils::Ok));
    // Asks Qt which proxy a request would use, without sending one, so the hosts need not exist.
    // On an empty list value(0) gives a default proxy, whose type is not NoProxy, so an empty
    // answer would not pass for "direct".
    const auto proxyFor = [](const char *url) {
        return QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(QUrl(QString::fromLatin1(url)))).value(0);
    };
    QCOMPARE(proxyFor("http://receiver.test/").port(), m_tinyproxy->port());
    // Up to here the script has worked, so no failure may have been announced.
    QVERIFY(told.isEmpty());

    // This query is what triggers the endless loop; it comes back once the script's limit is
    // reached, with a direct connection as the answer.
    QCOMPARE(proxyFor("http://trap.test/").type(), QNetworkProxy::NoProxy);
    QTRY_VERIFY(utils.runningWithoutStoredProxy());
    QCOMPARE(told.size(), 1);
    QCOMPARE(utils.storedSettingsFailure(), ProxyUtils::InvalidPacFile);
    // The same host went through tinyproxy a moment ago: the script is dropped for all hosts, not
    // only for the one it failed on.
    QCOMPARE(proxyFor("http://receiver.test/").type(), QNetworkProxy::NoProxy);
    // The later failure is told through storedSettingsFailure and not as a second result of the
    // apply, which had succeeded.
    QCOMPARE(reports.size(), 1);
    QCOMPARE(storedFields(), stored);
    QCOMPARE(shownFields(utils), stored);
    utils.acknowledgeStoredSettingsFailure();
    QCOMPARE(utils.storedSettingsFailure(), ProxyUtils::Ok);
    // Acknowledging sets the failure back to Ok, which is a change too: one signal for the failure
    // and one for clearing it make two.
    QCOMPARE(told.size(), 2);
}

// The stored script's location answers at start-up with far more than a script may hold: the
// user is told that the script is too large, this run goes without a proxy, the settings stay.
void TestProxyUtils::storedScriptTooLargeIsTold()
{
    // 300 MiB are on offer, so a controller that read everything before judging the size would go
    // past the 32 MiB bound checked below.
    nettest::LargeBodyServer server(300ll << 20, false);
    QVERIFY(server.start());
    const Fields stored{3, {}, {}, {}, {}, QStringLiteral("http://127.0.0.1:%1/proxy.pac").arg(server.port())};
    storeFields(stored);
    ProxyUtils utils(reference());
    // Applied without reporting, as at start-up; the failure is therefore looked up in the
    // controller's state and not in a signal.
    utils.applyProxySettings(false);
    QTRY_VERIFY_WITH_TIMEOUT(utils.runningWithoutStoredProxy(), 10000);
    QCOMPARE(utils.storedSettingsFailure(), ProxyUtils::PacFileTooLarge);
    QVERIFY2(server.sent() < (32ll << 20), qPrintable(QString::number(server.sent())));
    QCOMPARE(storedFields(), stored);
    QCOMPARE(shownFields(utils), stored);
}

void TestProxyUtils::restartOfflineKeepsStoredProxy()
{
    // The stored proxy cannot be reached at start-up, as off the company network.
    const quint16 port = nettest::freePort();
    // The user and password are there to show that credentials survive the failure too.
    const Fields stored{1, QStringLiteral("127.0.0.1"), QString::number(port), QStringLiteral("u"),
                        QStringLiteral("p"), {}};
    storeFields(stored);
    ProxyUtils utils(reference());
    QCOMPARE(shownFields(utils), stored);
    QSignalSpy reports(&utils, &ProxyUtils::proxyConfigured);
    // The start-up apply reports nothing.
    utils.applyProxySettings(false);
    // The refused connection is noticed in the event loop, so the switch to running without the
    // proxy is polled for.
    QTRY_VERIFY_WITH_TIMEOUT(utils.runningWithoutStoredProxy(), 10000);
    // This run goes without a proxy; what the user chose stays, shown and stored.
    QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
    QCOMPARE(obrtc::Proxy::instance()->config().type(), 0);
    QCOMPARE(storedFields(), stored);
    QCOMPARE(shownFields(utils), stored);
    // What is shown still equals what was chosen and stored, so going without a proxy must not
    // look like an edit waiting to be saved.
    QVERIFY(!utils.modifiedSettings());

    // The next start finds the stored proxy again.
    {
        // A second controller on the same store stands for the next start. It is only constructed
        // and read, never applied, so it leaves the proxy in force alone.
        ProxyUtils next(reference());
        QCOMPARE(shownFields(next), stored);
    }

    // A network change while the proxy is still out of reach: tried, and without it again.
    utils.networkChanged();
    // No event loop runs between the call and this check: the stored proxy is put in force inside
    // networkChanged(), and taken out again when its check fails.
    QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::HttpProxy);
    QTRY_COMPARE_WITH_TIMEOUT(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy, 10000);
    QVERIFY(utils.runningWithoutStoredProxy());
    QCOMPARE(storedFields(), stored);

    // Back on the network where the proxy answers: the next change puts it in force again.
    nettest::Tinyproxy later(m_folder.filePath(QStringLiteral("later")));
    // The port must be the stored one, since the controller tries that address again and no other.
    QVERIFY2(later.start(port), "tinyproxy did not start");
    // Without this wait the change could be announced before tinyproxy accepts connections, and
    // the attempt would fail like the one before.
    QVERIFY(nettest::waitForPort(QStringLiteral("127.0.0.1"), port));
    utils.networkChanged();
    QTRY_VERIFY_WITH_TIMEOUT(!utils.runningWithoutStoredProxy(), 10000);
    QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::HttpProxy);
    QCOMPARE(QNetworkProxy::applicationProxy().port(), port);
    QCOMPARE(obrtc::Proxy::instance()->config().port(), int(port));
    QCOMPARE(storedFields(), stored);
    // Covers the start-up apply and both network changes: none of them was asked for by the user,
    // so none may report a result.
    QVERIFY(reports.isEmpty());
}

// Save pressed twice in quick succession (the same fields twice, or fields changed between the
// two): the second apply replaces the first, which reports nothing, even where it would have
// failed; the one report is the last apply's success, and its proxy stays in force.
void TestProxyUtils::secondApplyInFlightWins_data()
{
    // The first column is applied and then replaced by the second; pacAnswer is empty for rows
    // without a script.
    QTest::addColumn<Fields>("first");
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QString>("pacAnswer");
    const QString ip = QStringLiteral("127.0.0.1");
    const QString squid = QString::number(m_squid->port());
    const QString user = QStringLiteral("alice");
    const QString password = QStringLiteral("s3cret");
    const Fields bySquid{1, ip, squid, user, password, {}};
    // Address and port are empty because the script supplies them, while the credentials still
    // come from the fields.
    const Fields byScript{3, {}, {}, user, password, QStringLiteral("http://pac.test:%1/proxy.pac").arg(m_pacServer->port())};
    QTest::newRow("squid with Basic authentication") << bySquid << bySquid << QString();
    QTest::newRow("script choosing squid") << byScript << byScript << QStringLiteral("PROXY 127.0.0.1:%1").arg(squid);
    // Here and in the next row the first apply would fail by itself, so a report from it would
    // show up as a result other than Ok.
    QTest::newRow("a proxy nothing listens on, then squid")
        << Fields{1, ip, QString::number(nettest::freePort()), {}, {}, {}} << bySquid << QString();
    QTest::newRow("squid with a wrong password, then the right one")
        << Fields{1, ip, squid, user, QStringLiteral("wrong"), {}} << bySquid << QString();
}

void TestProxyUtils::secondApplyInFlightWins()
{
    QFETCH(Fields, first);
    QFETCH(Fields, fields);
    QFETCH(QString, pacAnswer);
    if (!pacAnswer.isEmpty()) {
        // Sends the check of reference.test through the proxy under test and everything else
        // directly.
        const QString script = QStringLiteral("function FindProxyForURL(url, host) {"
                                              " return host == 'reference.test' ? '%1' : 'DIRECT'; }")
                                   .arg(pacAnswer);
        // Sets the reply before the controller is constructed, so that its first fetch of the
        // script already gets this row's text.
        QVERIFY(m_pacServer->control(QJsonDocument(QJsonObject{{QStringLiteral("status"), 200},
                                                               {QStringLiteral("body"), script}})
                                         .toJson()));
    }
    ProxyUtils utils(reference());
    setFields(utils, first);
    QSignalSpy reports(&utils, &ProxyUtils::proxyConfigured);
    // Control doesn't return to the event loop before the second apply, so the first can't have
    // finished by then.
    utils.applyProxySettings(true);
    setFields(utils, fields);
    utils.applyProxySettings(true);
    QVERIFY(reports.wait(10000));
    QList<int> results;
    for (const QList<QVariant> &report : reports)
        results.append(report.first().toInt());
    // A list with exactly one Ok also rules out a failure of the first apply that came in before
    // the success.
    QCOMPARE(results, QList<int>{int(ProxyUtils::Ok)});
    QVERIFY(!utils.runningWithoutStoredProxy());
    QCOMPARE(storedFields(), fields);
    QCOMPARE(obrtc::Proxy::instance()->config().port(), int(m_squid->port()));
    // Requests go through squid.
    const QList<QNetworkProxy> used = QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(QUrl(reference())));
    // Asked through the factory interface, which covers both cases: a fixed proxy in three rows
    // and a script's answer in the other. The empty check protects the first() calls below.
    QVERIFY(!used.isEmpty());
    QCOMPARE(used.first().type(), QNetworkProxy::HttpProxy);
    QCOMPARE(used.first().port(), m_squid->port());
}

// The first three columns describe the input and the last three what the RTC layer must receive.
// Scripts and the system setting are resolved on the way, so types 3 and 4 never appear as an
// expected type.
void TestProxyUtils::rtcConfiguration_data()
{
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QString>("pacAnswer");
    QTest::addColumn<bool>("systemFromEnvironment");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<int>("port");

    const QString ip = QStringLiteral("127.0.0.1");
    const QString dante = QString::number(m_dante->port());
    const QString pac = QStringLiteral("http://pac.test:%1/proxy.pac").arg(m_pacServer->port());
    QTest::newRow("http") << Fields{1, ip, tiny(), QStringLiteral("u"), QStringLiteral("p"), {}} << QString() << false
                          << 1 << ip << int(m_tinyproxy->port());
    QTest::newRow("socks5") << Fields{2, ip, dante, QStringLiteral("obsocks"), QStringLiteral("s0cks"), {}}
                            << QString() << false << 2 << ip << int(m_dante->port());
    QTest::newRow("pac choosing an http proxy")
        << Fields{3, {}, {}, QStringLiteral("u"), QStringLiteral("p"), pac}
        << QStringLiteral("PROXY 127.0.0.1:%1; DIRECT").arg(tiny()) << false << 1 << ip << int(m_tinyproxy->port());
    QTest::newRow("pac choosing socks") << Fields{3, {}, {}, QStringLiteral("obsocks"), QStringLiteral("s0cks"), pac}
                                        << QStringLiteral("SOCKS 127.0.0.1:%1").arg(dante) << false << 2 << ip
                                        << int(m_dante->port());
    // A script that answers DIRECT leaves the RTC layer with type 0, an empty address and port 0,
    // although a script is configured.
    QTest::newRow("pac going direct") << Fields{3, {}, {}, {}, {}, pac} << QStringLiteral("DIRECT") << false << 0
                                      << QString() << 0;
    QTest::newRow("system proxy") << Fields{4, {}, {}, {}, {}, {}} << QString() << true << 1 << ip
                                  << int(m_tinyproxy->port());
}

void TestProxyUtils::rtcConfiguration()
{
    QFETCH(Fields, fields);
    QFETCH(QString, pacAnswer);
    QFETCH(bool, systemFromEnvironment);
    QFETCH(int, type);
    QFETCH(QString, ip);
    QFETCH(int, port);

    if (!pacAnswer.isEmpty()) {
        const QString script = QStringLiteral("function FindProxyForURL(url, host) {"
                                              " return host == 'reference.test' ? '%1' : 'DIRECT'; }")
                                   .arg(pacAnswer);
        QVERIFY(m_pacServer->control(QJsonDocument(QJsonObject{{QStringLiteral("status"), 200},
                                                               {QStringLiteral("body"), script}})
                                         .toJson()));
    }
    const QByteArray proxyUrl = "http://127.0.0.1:" + tiny().toLatin1();
    if (systemFromEnvironment) {
        // Both spellings are set, so the result doesn't depend on which one is looked up.
        qputenv("http_proxy", proxyUrl);
        qputenv("HTTP_PROXY", proxyUrl);
    }
    ProxyUtils utils(reference());
    setFields(utils, fields);
    const QList<int> reports = applyAndSettle(utils, 100);
    // The environment belongs to the whole process, so it is restored before the first comparison:
    // a failing QCOMPARE returns at once and would leave the variables to later rows.
    qunsetenv("http_proxy");
    qunsetenv("HTTP_PROXY");
    QCOMPARE(reports, QList<int>{int(ProxyUtils::Ok)});

    const obrtc::ProxyConfig config = obrtc::Proxy::instance()->config();
    QCOMPARE(config.type(), type);
    QCOMPARE(config.ip(), ip);
    QCOMPARE(config.port(), port);
    // User and password are taken from the fields even when the address comes from a script or the
    // system.
    QCOMPARE(config.username(), fields.user);
    QCOMPARE(config.password(), fields.password);
    // The script's location is passed on for type 3, next to the address the script chose; for the
    // other types it stays empty.
    QCOMPARE(config.autoConfigURL(), fields.type == 3 ? fields.pac : QString());
    QVERIFY(config.agent().isEmpty());
}

// Applies the system type with a host and port left over from a manual setup, which that type has
// no use for.
void TestProxyUtils::modifiedAfterNormalising()
{
    ProxyUtils utils(reference());
    // Set for the apply alone and removed before the comparisons, so that a failure can't carry it
    // into another test.
    qputenv("http_proxy", "http://127.0.0.1:" + tiny().toLatin1());
    setFields(utils, {4, QStringLiteral("old.host"), QStringLiteral("8080"), {}, {}, {}});
    const QList<int> reports = applyAndSettle(utils, 100);
    qunsetenv("http_proxy");
    QCOMPARE(reports, QList<int>{int(ProxyUtils::Ok)});
    QVERIFY(utils.proxyIp().isEmpty());
    QVERIFY(utils.proxyPort().isEmpty());
    // The last applied configuration keeps the values from before the clearing.
    QVERIFY(utils.modifiedSettings());
    QCOMPARE(store::type(), 4);
    // The store gets the values from after the clearing, unlike the last applied configuration,
    // which still holds old.host and 8080.
    QVERIFY(store::ip().isEmpty());
}

void TestProxyUtils::stateNames_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("typeText");

    QTest::newRow("none") << 0 << "none" << "No Proxy";
    // Types 1 and 2 share one state and one text, so the state alone can't tell HTTP from SOCKS5.
    QTest::newRow("http") << 1 << "manual" << "Setup proxy manually";
    QTest::newRow("socks5") << 2 << "manual" << "Setup proxy manually";
    QTest::newRow("pac") << 3 << "pac" << "Use auto configuration script";
    QTest::newRow("system") << 4 << "system" << "Auto detect settings";
    // 5 is still accepted as a type, with a state of its own and an empty text, while 9 is outside
    // the range and is treated as no proxy.
    QTest::newRow("unknown") << 5 << "unknown" << "";
    QTest::newRow("out of range") << 9 << "none" << "No Proxy";
}

// Sets the type without applying it: the names follow the value being edited, not the proxy in
// force.
void TestProxyUtils::stateNames()
{
    QFETCH(int, type);
    QFETCH(QString, state);
    QFETCH(QString, typeText);
    ProxyUtils utils(reference());
    utils.setProxyType(type);
    QCOMPARE(utils.proxyState(), state);
    QCOMPARE(utils.proxyTypeStr(), typeText);
}

// Lists the names that requests really go to. trap.test and receiver.test are left out because
// they are used only in proxy queries, which connect to nothing.
NETTEST_MAIN_WITH_HOSTS(TestProxyUtils, {QStringLiteral("reference.test"), QStringLiteral("pac.test")})
#include "tst_proxyutils.moc"
