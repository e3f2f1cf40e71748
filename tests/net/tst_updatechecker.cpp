// The update check and the package download against a local HTTPS update service that checks
// the release headers and the client token (tests/net/servers/updateserver.py).

#include "fakesettings.h"
#include "testsupport.h"

#include <app/appconfigurationmanager.h>
#include <app/clientos.h>
#include <net/update/tea.h>
#include <net/update/updatechecker.h>

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTest>

#include <cstdio>
#include <signal.h>

using halcyon::UpdateChecker;
using halcyon::UpdateInfo;

namespace {
const QString kAppId = QStringLiteral("6f1c2e3a-8b4d-4c5e-9f60-7a8b9c0d1e2f");
const QString kVersion = QStringLiteral("2.49.1.50571");
// The release offered by default. It has to be newer than kVersion, or the checker would report
// 204 instead of an update.
const QString kTag = QStringLiteral("2.50.0");

// Gives 32 lower-case hex digits; the upper-case row of download() converts them itself.
QByteArray md5(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex();
}

// The compact form puts no space after a colon. The "200 size not integral" row depends on that
// when it replaces the text "downloadSize":0 in a finished body.
QByteArray toJson(const QJsonObject &object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

// Every message logged while it is installed, debug lines included.
QStringList g_logged;
// A plain function writing to a global list, because qInstallMessageHandler() takes a function
// pointer and cannot carry a capture. Messages are kept and not printed while it is installed.
void keepMessage(QtMsgType, const QMessageLogContext &, const QString &message) { g_logged << message; }
} // namespace

// A test scripts the service with control(), where "info" sets the answer to the update check and
// "package" the download, then runs an UpdateChecker and watches its signals. A download needs an
// accepted update check first, so the download tests wait for newUpdateAvailable before they call
// downloadUpdate(). The server, its request log and the installer folder are shared between tests;
// requests are therefore counted as differences, and tests that download empty the folder first.
class TestUpdateChecker : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void clientToken_data();
    void clientToken();
    void requestHeaders();
    void replies_data();
    void replies();
    void download_data();
    void download();
    void onlyNewerReleases_data();
    void onlyNewerReleases();
    void partialPackageHasAnotherName();
    void killedMidDownload();

private:
    bool offerStallingPackage(bool stallOnce, QByteArray *bytes);
    void useSettings(const QString &tokenKey = QString());
    QString infoBody(const QString &url, qint64 size, const QString &md5Sum, bool forced = false,
                     const QString &tag = kTag);
    int requestsTo(const QString &prefix);

    QTemporaryDir m_folder;
    nettest::TestCa m_ca;
    std::unique_ptr<nettest::ReplyServer> m_server;
};

void TestUpdateChecker::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // On Linux this variable, with the two names below, decides where QStandardPaths places
    // application data, here inside the temporary folder. The child process of killedMidDownload()
    // inherits the variable and sets the same names, so both processes arrive at the same
    // installer folder.
    qputenv("XDG_DATA_HOME", m_folder.filePath("data").toLocal8Bit());
    QCoreApplication::setOrganizationName(QStringLiteral("UpdateTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_updatechecker"));
    QVERIFY(m_ca.create(m_folder.path()));
    QVERIFY(nettest::trustCa(m_ca.caCertificate));
    m_server = std::make_unique<nettest::ReplyServer>(m_folder.path());
    QVERIFY(m_server->startScript(QStringLiteral("updateserver.py"), m_ca));
}

void TestUpdateChecker::cleanupTestCase() { m_server.reset(); }

// Qt Test calls this before each data row, which puts the default token key back after a row of
// replies() has set another one.
void TestUpdateChecker::init() { useSettings(); }

void TestUpdateChecker::useSettings(const QString &tokenKey)
{
    // The time-out of 1500 ms keeps the stalling rows short: a first try and one retry take about
    // 3 seconds, well inside the 15 and 20 seconds those tests wait.
    QMap<QString, QString> values{{QStringLiteral("rest/updatehost"), m_server->baseUrl()},
                                  {QString::fromLatin1(UpdateChecker::kRequestTimeoutSetting), QStringLiteral("1500")}};
    // The entry is left out when no key is given, so the checker falls back on its built-in key;
    // storing an empty value would be a different case.
    if (!tokenKey.isEmpty())
        values.insert(QString::fromLatin1(UpdateChecker::kTokenKeySetting), tokenKey);
    halcyon::AppConfigurationManager::instance()->setSettingsAdapter(new FakeSettings(values));
}

QString TestUpdateChecker::infoBody(const QString &url, qint64 size, const QString &md5Sum, bool forced,
                                    const QString &tag)
{
    // The size passes through a double, which holds whole numbers exactly up to 2^53, so the
    // 3000000000 of the forced row arrives unchanged. The version code 51000 returns in the name
    // of the downloaded file, MyApp.51000.deb.
    return QString::fromUtf8(toJson({{"downloadUrl", url},
                                     {"downloadSize", double(size)},
                                     {"md5Sum", md5Sum},
                                     {"appVersionCode", 51000},
                                     {"appVersionTag", tag},
                                     {"updateMethod", "package"},
                                     {"releaseNotes", "Faster joining"},
                                     {"forced", forced},
                                     {"fileName", "client.deb"}}));
}

// Update checks are counted with the prefix /api/ and downloads with /packages/. The log is never
// cleared here, so callers take a count beforehand and compare against it.
int TestUpdateChecker::requestsTo(const QString &prefix)
{
    int count = 0;
    for (const QVariantMap &request : m_server->requests())
        count += request.value(QStringLiteral("path")).toString().startsWith(prefix) ? 1 : 0;
    return count;
}

void TestUpdateChecker::clientToken_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("token");
    // Computed by tests/net/servers/clienttoken.py, written independently of this client.
    QFile vectors(QStringLiteral(OB_SOURCE_DIR "/tests/net/data/client-token-vectors.txt"));
    QVERIFY(vectors.open(QIODevice::ReadOnly | QIODevice::Text));
    while (!vectors.atEnd()) {
        // Cuts off the line break, so the last line of the file must end with one too. An empty
        // text between two tabs still counts as a field, whereas a blank line would give one field
        // and fail the check for three.
        const QString line = QString::fromUtf8(vectors.readLine()).chopped(1);
        if (line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        QCOMPARE(fields.size(), 3);
        QTest::addRow("%s, %d characters", qPrintable(fields[0].left(12)), int(fields[1].size()))
            << fields[0] << fields[1] << fields[2];
    }
}

// The length rule worked through: the 49 characters of the application id, a slash and the version
// need (49 + 7) / 8 = 7 blocks, which makes 8 * (1 + 2 * 7) = 120 characters. An empty text leaves
// only the 8 characters of the length word.
void TestUpdateChecker::clientToken()
{
    QFETCH(QString, sentence);
    QFETCH(QString, text);
    QFETCH(QString, token);
    QCOMPARE(halcyon::TEA(sentence.toLatin1()).encrypt(text), token);
    // The length word in clear, then whole 8-byte blocks.
    QCOMPARE(token.size(), 8 * (1 + 2 * ((text.size() + 7) / 8)));
}

void TestUpdateChecker::requestHeaders()
{
    QVERIFY(m_server->control(R"({"info":{"status":204,"body":"","stall":false}})"));
    UpdateChecker checker(UpdateInfo{kAppId, "My App", "plainora", "beta", kVersion});
    QSignalSpy error(&checker, &UpdateChecker::getUpdateInfoError);
    g_logged.clear();
    // The handler stays installed only for the request and its answer. Both results are stored and
    // checked after the old handler is back, since a failing QVERIFY would return from the
    // function and leave the replacement in place.
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    const bool sent = checker.requestUpdateInfo();
    const bool answered = error.wait(8000);
    qInstallMessageHandler(previous);
    QVERIFY(sent);
    QVERIFY(answered);
    // The service checked the token (it answers 400 or 403 otherwise).
    QCOMPARE(error.first().first().toInt(), 204);
    const QVariantMap last = m_server->requests().last();
    QCOMPARE(last.value("path").toString(),
             QStringLiteral("/api/quillon/rest/pub/releases/generic/%1/%2/update/info").arg(kAppId, kVersion));
    const QVariantMap headers = last.value("headers").toMap();
    QCOMPARE(headers.value("X-Release-Flavour").toString(), QStringLiteral("plainora"));
    QCOMPARE(headers.value("X-Release-Channel").toString(), QStringLiteral("beta"));
    QCOMPARE(headers.value("X-Os-Name").toString(), QString::fromLatin1(halcyon::kClientOsName));
    QCOMPARE(headers.value("X-Os-Version").toString(), QSysInfo::kernelVersion());
    // Computed with the default key because init() stored no other, so the client must have used
    // its built-in key for the two to match.
    const QString token = halcyon::TEA(UpdateChecker::kDefaultTokenKey).encrypt(kAppId + "/" + kVersion);
    QCOMPARE(headers.value("X-Client-Token-Secret").toString(), token);
    // The token is a credential: no log line carries it, in clear or in Base64.
    QVERIFY(!g_logged.isEmpty());
    // The check above makes sure that something was logged; with an empty list the loop below
    // would pass without testing anything.
    const QString base64 = QString::fromLatin1(token.toLatin1().toBase64());
    for (const QString &line : std::as_const(g_logged))
        QVERIFY2(!line.contains(token) && !line.contains(base64), qPrintable(line));
}

void TestUpdateChecker::replies_data()
{
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<QString>("tokenKey"); // empty: the built-in key the service also uses
    QTest::addColumn<int>("error");        // -1: newUpdateAvailable; -2: no signal at all
    QTest::addColumn<qlonglong>("size");
    QTest::addColumn<bool>("forced");
    QTest::addColumn<int>("attempts");

    // Wraps one answer to the update check. The body is passed as text, so it can hold JSON, HTML
    // or nothing, and stall is written each time, which ends the stall of an earlier row.
    auto info = [](int status, const QString &body, bool stall = false) {
        return toJson({{"info", QJsonObject{{"status", status}, {"body", body}, {"stall", stall}}}});
    };
    // This address is only announced and never fetched, as replies() does not start a download;
    // the sum "00" in the rows is equally unused.
    const QString url = QStringLiteral("https://127.0.0.1:1/packages/a/b/c.deb");
    QTest::newRow("200 update") << info(200, infoBody(url, 1234, "00", false)) << QString() << -1 << 1234LL
                                << false << 1;
    // 3000000000 lies above 2^31 = 2147483648, so a size cut to a signed 32-bit number would come
    // out negative and fail the comparison.
    QTest::newRow("200 forced, size beyond 2^31") << info(200, infoBody(url, 3000000000LL, "00", true)) << QString()
                                                  << -1 << 3000000000LL << true << 1;
    // A fractional size does not spoil the offer: the update is still announced, with size 0.
    QTest::newRow("200 size not integral")
        << info(200, infoBody(url, 0, "00").replace("\"downloadSize\":0", "\"downloadSize\":1.5")) << QString() << -1
        << 0LL << false << 1;
    // An unusable 200 answer is silent, in contrast to 204, which arrives through the error
    // signal.
    QTest::newRow("200 garbage") << info(200, "<html>not json") << QString() << -2 << 0LL << false << 1;
    QTest::newRow("200 empty object") << info(200, "{}") << QString() << -2 << 0LL << false << 1;
    QTest::newRow("204 no update") << info(204, "") << QString() << 204 << 0LL << false << 1;
    QTest::newRow("400") << info(400, "{}") << QString() << 400 << 0LL << false << 1;
    QTest::newRow("403 answered") << info(403, "{}") << QString() << 403 << 0LL << false << 1;
    // The scripted 204 is not reached here; the service rejects the token first and answers 403 by
    // itself.
    QTest::newRow("403 token made with another key") << info(204, "") << QStringLiteral("Another key sentence")
                                                     << 403 << 0LL << false << 1;
    QTest::newRow("404") << info(404, "{}") << QString() << 404 << 0LL << false << 1;
    QTest::newRow("500") << info(500, "{}") << QString() << 500 << 0LL << false << 1;
    // Error 0 stands for an answer that never came. Two requests are counted, the first one and
    // its single retry.
    QTest::newRow("stall: time-out, one retry") << info(200, "", true) << QString() << 0 << 0LL << false << 2;
}

void TestUpdateChecker::replies()
{
    QFETCH(QByteArray, info);
    QFETCH(QString, tokenKey);
    QFETCH(int, error);
    QFETCH(qlonglong, size);
    QFETCH(bool, forced);
    QFETCH(int, attempts);

    useSettings(tokenKey);
    QVERIFY(m_server->control(info));
    const QString infoPrefix = QStringLiteral("/api/");
    const int before = requestsTo(infoPrefix);
    UpdateChecker checker(UpdateInfo{kAppId, "My App", "plainora", "beta", kVersion});
    QSignalSpy available(&checker, &UpdateChecker::newUpdateAvailable);
    QSignalSpy failed(&checker, &UpdateChecker::getUpdateInfoError);
    QVERIFY(checker.requestUpdateInfo());

    // Silence cannot be waited for, so the test waits until the service has logged the request,
    // then allows another 500 ms for the reply to be handled before it expects both spies to be
    // empty.
    if (error == -2) {
        QTRY_COMPARE_WITH_TIMEOUT(requestsTo(infoPrefix), before + attempts, 8000);
        QTest::qWait(500);
        QCOMPARE(available.size() + failed.size(), 0);
        return;
    }
    // Waiting for the sum ends the wait on either signal, so an unexpected one fails at the checks
    // below without running into the time-out.
    QTRY_COMPARE_WITH_TIMEOUT(available.size() + failed.size(), 1, 15000);
    if (error == -1) {
        QCOMPARE(available.size(), 1);
        QCOMPARE(available.first().value(0).toString(), kTag);
        QCOMPARE(available.first().value(1).toString(), QStringLiteral("Faster joining"));
        QCOMPARE(available.first().value(2).toLongLong(), size);
        QCOMPARE(available.first().value(3).toBool(), forced);
    } else {
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().first().toInt(), error);
    }
    QCOMPARE(requestsTo(infoPrefix), before + attempts);
}

void TestUpdateChecker::download_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<qint64>("announcedSize");
    QTest::addColumn<QString>("announcedMd5"); // "lower", "upper" or a fixed wrong sum
    QTest::addColumn<QByteArray>("package");
    QTest::addColumn<bool>("folderBlocked");
    QTest::addColumn<QString>("failure"); // empty: the verified file is handed on
    QTest::addColumn<int>("downloadError"); // -1: none
    QTest::addColumn<int>("attempts");

    // A stallAfter of -1 is sent as an explicit JSON null, meaning that the package comes through
    // without a stop.
    auto package = [](int size, int status = 200, int stallAfter = -1) {
        QJsonObject p{{"size", size}, {"status", status}};
        p.insert("stallAfter", stallAfter >= 0 ? QJsonValue(stallAfter) : QJsonValue());
        return toJson({{"package", p}});
    };
    const int size = 300000;
    QTest::newRow("verified") << "https" << qint64(size) << "lower" << package(size) << false << "" << -1 << 1;
    QTest::newRow("upper-case MD5") << "https" << qint64(size) << "upper" << package(size) << false << "" << -1 << 1;
    // Here and in the next row the MD5 is right and the size is off by one byte, 299999 or 300001
    // against 300000, so only the size check can refuse the file.
    QTest::newRow("announced smaller than sent") << "https" << qint64(size - 1) << "lower" << package(size) << false
                                                 << "Incorrect file size" << -1 << 1;
    QTest::newRow("announced larger than sent") << "https" << qint64(size + 1) << "lower" << package(size) << false
                                                << "Incorrect file size" << -1 << 1;
    QTest::newRow("wrong MD5") << "https" << qint64(size) << "0123456789abcdef0123456789abcdef" << package(size)
                               << false << "File is corrupt" << -1 << 1;
    // Refused for its scheme alone: size and sum are right, yet no request may reach the service.
    QTest::newRow("http address") << "http" << qint64(size) << "lower" << package(size) << false
                                  << "The download address is not HTTPS" << -1 << 0;
    QTest::newRow("404") << "https" << qint64(size) << "lower" << package(size, 404) << false << "Error in request"
                         << 404 << 1;
    // Sending stops after 70000 of 300000 bytes. The download is tried once more, stalls again and
    // ends with error 0 after two requests.
    QTest::newRow("stall: time-out, one retry") << "https" << qint64(size) << "lower" << package(size, 200, 70000)
                                                << false << "Error in request" << 0 << 2;
    QTest::newRow("folder cannot be written") << "https" << qint64(size) << "lower" << package(size) << true
                                              << "Cannot write the update file" << -1 << 0;
}

void TestUpdateChecker::download()
{
    QFETCH(QString, scheme);
    QFETCH(qint64, announcedSize);
    QFETCH(QString, announcedMd5);
    QFETCH(QByteArray, package);
    QFETCH(bool, folderBlocked);
    QFETCH(QString, failure);
    QFETCH(int, downloadError);
    QFETCH(int, attempts);

    // The size is read back from the row's own control message, so the expected bytes cannot drift
    // away from what the service is told to send.
    const QByteArray bytes =
        nettest::updatePackage(QJsonDocument::fromJson(package).object()["package"].toObject()["size"].toInt());
    const QString sum = announcedMd5 == "lower" ? QString::fromLatin1(md5(bytes))
        : announcedMd5 == "upper"               ? QString::fromLatin1(md5(bytes)).toUpper()
                                                : announcedMd5;
    const QString url = QStringLiteral("%1://127.0.0.1:%2/packages/%3/%4/client.deb")
                            .arg(scheme).arg(m_server->port()).arg(kAppId, kTag);
    QVERIFY(m_server->control(toJson({{"info", QJsonObject{{"status", 200},
                                                           {"body", infoBody(url, announcedSize, sum)},
                                                           {"stall", false}}}})));
    QVERIFY(m_server->control(package));

    // Two removals are needed because the path may hold either a folder from a finished download
    // or a plain file left by the blocked row; each call deals with one of them.
    const QString folder = UpdateChecker::installerFolder();
    QDir(folder).removeRecursively();
    QFile::remove(folder);
    // A plain file takes the place of the folder, so the folder cannot be created. Unlike
    // withdrawn write permission, this also stops a test run as root.
    if (folderBlocked) {
        QVERIFY(QDir().mkpath(QFileInfo(folder).path()));
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }

    UpdateChecker checker(UpdateInfo{kAppId, "My App", "plainora", "beta", kVersion});
    QSignalSpy available(&checker, &UpdateChecker::newUpdateAvailable);
    QVERIFY(checker.requestUpdateInfo());
    QVERIFY(available.wait(8000));

    QSignalSpy downloaded(&checker, &UpdateChecker::downloaded);
    QSignalSpy incorrect(&checker, &UpdateChecker::incorrectDownload);
    QSignalSpy errors(&checker, &UpdateChecker::downloadError);
    QSignalSpy progress(&checker, &UpdateChecker::downloadProgress);
    // Both failure signals are watched in one order.
    QStringList order;
    connect(&checker, &UpdateChecker::incorrectDownload, this, [&order] { order << "incorrect"; });
    connect(&checker, &UpdateChecker::downloadError, this, [&order] { order << "error"; });
    const int before = requestsTo(QStringLiteral("/packages/"));
    const bool started = checker.downloadUpdate();
    // Rows with 0 attempts are refused before a request goes out: downloadUpdate() returns false
    // and still emits incorrectDownload. The spies must be attached by then.
    QCOMPARE(started, attempts > 0);
    QTRY_COMPARE_WITH_TIMEOUT(downloaded.size() + incorrect.size(), 1, 20000);
    QCOMPARE(requestsTo(QStringLiteral("/packages/")), before + attempts);

    if (failure.isEmpty()) {
        QCOMPARE(downloaded.size(), 1);
        const QString path = downloaded.first().first().toString();
        // The name is made from the application name without its space and the version code, not
        // from the announced client.deb.
        QCOMPARE(path, folder + QStringLiteral("/MyApp.51000.deb"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
        // Qt stores each permission group in one hex digit, so 0x0777 keeps user, group and others
        // and drops the separate owner digit. Reading and writing for the user alone gives 0x0600;
        // a right for group or others would change the value.
        QCOMPARE(QFileInfo(path).permissions() & 0x0777, QFile::ReadUser | QFile::WriteUser);
        QCOMPARE(QFileInfo(folder).permissions() & 0x0777, QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last().value(0).toLongLong(), qlonglong(bytes.size()));
        return;
    }
    QCOMPARE(downloaded.size(), 0);
    QCOMPARE(incorrect.first().first().toString(), failure);
    // A failed transfer reports twice, first incorrectDownload and then downloadError with its
    // code. A file that arrived but was refused gives only the first signal.
    if (downloadError >= 0) {
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().first().toInt(), downloadError);
        QCOMPARE(order, (QStringList{"incorrect", "error"}));
    } else {
        QCOMPARE(errors.size(), 0);
    }
    // Nothing is left behind for anyone to start.
    if (!folderBlocked)
        QVERIFY(QDir(folder).isEmpty(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden));
}

// The running version is 2.49.1 build 50571: an answer offering it again, or anything older,
// or a version that cannot be compared, is no update at all, and nothing can be downloaded.
void TestUpdateChecker::onlyNewerReleases_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("offered");
    QTest::newRow("older release") << "2.48.9" << false;
    // The first three parts are equal, so the fourth decides: 50000 is below 50571.
    QTest::newRow("older build of the running version") << "2.49.1.50000" << false;
    QTest::newRow("the running version and build") << "2.49.1.50571" << false;
    QTest::newRow("the running version without a build") << "2.49.1" << false;
    // The second part does not fit into 32 bits, but the first part already settles it, as 1 is
    // below 2.
    QTest::newRow("much older, long numbers") << "1.99999999999.0" << false;
    QTest::newRow("not a version") << "latest" << false;
    // Without the suffix this would be newer than 2.49.1; a part that is not purely numeric rules
    // the whole tag out.
    QTest::newRow("letters in a part") << "2.50.0-beta" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("newer build") << "2.49.1.50600" << true;
    QTest::newRow("newer release") << "2.50.0" << true;
    // A tag may have fewer parts than the running version: 3 against 2 decides at the first one.
    QTest::newRow("newer major") << "3" << true;
}

void TestUpdateChecker::onlyNewerReleases()
{
    QFETCH(QString, tag);
    QFETCH(bool, offered);
    const QByteArray bytes = nettest::updatePackage(1000);
    const QString url = QStringLiteral("https://127.0.0.1:%1/packages/%2/%3/client.deb")
                            .arg(m_server->port()).arg(kAppId, tag);
    // The offer is marked as forced, which shows that even a forced release is not accepted unless
    // it is newer.
    QVERIFY(m_server->control(toJson({{"info", QJsonObject{{"status", 200},
                                                           {"body", infoBody(url, bytes.size(),
                                                                             QString::fromLatin1(md5(bytes)), true, tag)},
                                                           {"stall", false}}}})));
    QVERIFY(m_server->control(toJson({{"package", QJsonObject{{"size", 1000}, {"status", 200}}}})));
    UpdateChecker checker(UpdateInfo{kAppId, "My App", "plainora", "beta", kVersion});
    QSignalSpy available(&checker, &UpdateChecker::newUpdateAvailable);
    QSignalSpy failed(&checker, &UpdateChecker::getUpdateInfoError);
    QVERIFY(checker.requestUpdateInfo());
    QTRY_COMPARE_WITH_TIMEOUT(available.size() + failed.size(), 1, 15000);
    QCOMPARE(available.size(), offered ? 1 : 0);
    if (offered)
        return;
    // The service answered 200, but a release that is not newer is reported as 204, just like the
    // absence of an update.
    QCOMPARE(failed.first().first().toInt(), 204);
    const int before = requestsTo(QStringLiteral("/packages/"));
    // The package is available at the service, so the false result and the unchanged count come
    // from the checker's own refusal.
    QVERIFY(!checker.downloadUpdate());
    QCOMPARE(requestsTo(QStringLiteral("/packages/")), before);
}

// The service offers a 300,000-byte package and stops sending after 100,000 bytes of it (once,
// or for good); the installer folder starts empty (a file left in its place by an earlier case
// goes too).
bool TestUpdateChecker::offerStallingPackage(bool stallOnce, QByteArray *bytes)
{
    const int size = 300000;
    *bytes = nettest::updatePackage(size);
    const QString url = QStringLiteral("https://127.0.0.1:%1/packages/%2/%3/client.deb").arg(m_server->port()).arg(kAppId, kTag);
    // Failures are returned to the caller, because QVERIFY contains a bare return and cannot be
    // used in a function with a bool result.
    if (!m_server->control(toJson({{"info", QJsonObject{{"status", 200},
                                                       {"body", infoBody(url, size, QString::fromLatin1(md5(*bytes)))},
                                                       {"stall", false}}}}))
        || !m_server->control(toJson({{"package", QJsonObject{{"size", size}, {"status", 200}, {"stallAfter", 100000},
                                                             {"stallOnce", stallOnce}}}})))
        return false;
    QDir(UpdateChecker::installerFolder()).removeRecursively();
    QFile::remove(UpdateChecker::installerFolder());
    return true;
}

// While the package comes in (here: the service stops sending for a while after 100000
// bytes, as a process killed then would leave it) nothing lies under the package's name; it
// takes the name once whole and verified.
void TestUpdateChecker::partialPackageHasAnotherName()
{
    QByteArray bytes;
    QVERIFY(offerStallingPackage(true, &bytes));
    UpdateChecker checker(UpdateInfo{kAppId, "My App", "plainora", "beta", kVersion});
    QSignalSpy available(&checker, &UpdateChecker::newUpdateAvailable);
    QVERIFY(checker.requestUpdateInfo());
    QVERIFY(available.wait(8000));
    QSignalSpy progress(&checker, &UpdateChecker::downloadProgress);
    QSignalSpy downloaded(&checker, &UpdateChecker::downloaded);
    QVERIFY(checker.downloadUpdate());
    // Progress stands at exactly 100000 while the service is silent. The folder must be examined
    // in this gap, which lasts until the checker's time-out of 1500 ms starts the retry.
    QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty() && progress.last().first().toLongLong() == 100000, 10000);
    const QString path = checker.installerPath();
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(QDir(UpdateChecker::installerFolder()).entryList(QDir::Files), QStringList{QFileInfo(path).fileName() + ".part"});
    // The stall happens only once, so the retry receives the whole package and the download can
    // finish.
    QTRY_COMPARE_WITH_TIMEOUT(downloaded.size(), 1, 20000);
    QCOMPARE(downloaded.first().first().toString(), path);
    QCOMPARE(QDir(UpdateChecker::installerFolder()).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll() == bytes);
}

// The update check and download of killedMidDownload, in a process of its own: it checks
// against the service at `baseUrl`, trusting `caPath`, downloads the offered package and writes
// "midway <package path>" on its standard output once `bytes` of it have come in.
int downloadUntilKilled(const QString &baseUrl, const QString &caPath, qint64 bytes)
{
    // Exit codes 1 and 2 mark a child that ended by itself; the parent expects it to be ended by a
    // signal.
    if (!nettest::trustCa(caPath))
        return 2;
    // No stall is ended meanwhile: the service stops sending and the process is killed.
    halcyon::AppConfigurationManager::instance()->setSettingsAdapter(
        new FakeSettings({{QStringLiteral("rest/updatehost"), baseUrl},
                          {QString::fromLatin1(UpdateChecker::kRequestTimeoutSetting), QStringLiteral("600000")}}));
    UpdateChecker checker(UpdateInfo{kAppId, "My App", "plainora", "beta", kVersion});
    QObject::connect(&checker, &UpdateChecker::newUpdateAvailable, &checker, [&checker] {
        if (!checker.downloadUpdate())
            QCoreApplication::exit(1);
    });
    // Reports at or beyond the limit each print a line, and the parent needs only the first.
    // Nothing stops the download here; the process has to stay in the middle of it until it is
    // killed.
    QObject::connect(&checker, &UpdateChecker::downloadProgress, &checker, [&checker, bytes](qlonglong received) {
        if (received < bytes)
            return;
        std::printf("midway %s\n", checker.installerPath().toLocal8Bit().constData());
        // Standard output is a pipe here and therefore buffered. Without the flush the line would
        // stay in the child, and the parent would wait for it in vain.
        std::fflush(stdout);
    });
    // A completed download means that the service did not stall, so the child exits and the parent
    // finds no line to read.
    QObject::connect(&checker, &UpdateChecker::downloaded, &checker, [] { QCoreApplication::exit(1); });
    if (!checker.requestUpdateInfo())
        return 1;
    return QCoreApplication::exec();
}

// The package download killed (SIGKILL) midway leaves only the partial package, under a name of
// its own: nothing under the package's name.
void TestUpdateChecker::killedMidDownload()
{
    QByteArray bytes;
    QVERIFY(offerStallingPackage(false, &bytes));
    QProcess child;
    // Starting from the current environment passes on XDG_DATA_HOME as set in initTestCase(). The
    // first added variable makes main() act as the downloading child, and the second tells it
    // which CA to trust.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("OB_UPDATE_DOWNLOAD_CHILD"), m_server->baseUrl());
    environment.insert(QStringLiteral("OB_UPDATE_DOWNLOAD_CA"), m_ca.caCertificate);
    child.setProcessEnvironment(environment);
    // Error messages go straight to the parent's own error output, while standard output stays
    // readable for the "midway" line.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForStarted());
    // A failing check returns early, and this guard then ends the child. After a successful run
    // the child has already finished and there is nothing left to kill.
    auto stopChild = qScopeGuard([&child] {
        child.kill();
        child.waitForFinished();
    });
    // A child that ends early also stops the wait; the line is then empty and the next check fails
    // at once.
    QTRY_VERIFY_WITH_TIMEOUT(child.canReadLine() || child.state() == QProcess::NotRunning, 20000);
    const QString line = QString::fromLocal8Bit(child.readLine()).trimmed();
    QVERIFY2(line.startsWith(QLatin1String("midway ")), qPrintable(line));
    // The prefix "midway " is 7 characters long, so the rest is the package path.
    const QString path = line.mid(7);
    QCOMPARE(QFileInfo(path).path(), UpdateChecker::installerFolder());
    const auto bytesInFolder = [] {
        qint64 total = 0;
        for (const QFileInfo &file : QDir(UpdateChecker::installerFolder()).entryInfoList(QDir::Files))
            total += file.size();
        return total;
    };
    // Progress counts received bytes, which need not be in the file yet. Killing the child before
    // something is on disk would leave no partial package to examine.
    QTRY_VERIFY_WITH_TIMEOUT(bytesInFolder() > 0, 10000);
    // SIGKILL cannot be caught, so no code of the child can tidy up or rename the file before it
    // ends.
    QCOMPARE(::kill(pid_t(child.processId()), SIGKILL), 0);
    QVERIFY(child.waitForFinished());
    // Qt reports an end by signal as CrashExit, which confirms that the child did not exit by
    // itself shortly before.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QVERIFY2(!QFileInfo::exists(path), "a partial package lies under the package's name");
    QCOMPARE(QDir(UpdateChecker::installerFolder()).entryList(QDir::Files),
             QStringList{QFileInfo(path).fileName() + QStringLiteral(".part")});
}

// The program has a main() of its own because it plays two parts: normally it runs the tests, and
// with the child variable set it performs only the download that killedMidDownload() interrupts.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString childOf = qEnvironmentVariable("OB_UPDATE_DOWNLOAD_CHILD");
    if (!childOf.isEmpty()) {
        QCoreApplication::setOrganizationName(QStringLiteral("UpdateTests"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_updatechecker"));
        // The limit equals the 100000 bytes after which offerStallingPackage() lets the service
        // stop; a higher one would never be reached.
        return downloadUntilKilled(childOf, qEnvironmentVariable("OB_UPDATE_DOWNLOAD_CA"), 100000);
    }
    TestUpdateChecker test;
    // Tells Qt Test where the source file lies, which its ready-made main macros would otherwise
    // do.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_updatechecker.moc"
