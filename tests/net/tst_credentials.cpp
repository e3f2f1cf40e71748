// The session credentials: session tokens checked with their algorithm, key, issuer and time
// claims, and the session service's replies (a local HTTPS service, tests/net/servers/authserver.py)
// turned into a session or into the error the user is shown.

#include "fakesettings.h"
#include "testsupport.h"

#include <app/appconfigurationmanager.h>
#include <app/clientos.h>
#include <net/cloud/credentialsmanager.h>
#include <logcapture.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QSignalSpy>
#include <QTest>

using halcyon::credentials::CredentialsManager;
using halcyon::credentials::SessionInfo;
using halcyon::credentials::UserInfo;

namespace {
// Hashing a fixed text gives the same 64 raw bytes on every run. Raw bytes cannot travel as text,
// so the script's argument and the setting both carry the key in base64, while makeToken signs
// with the bytes themselves.
const QByteArray kKey = QCryptographicHash::hash("the test service's key", QCryptographicHash::Sha512);
const QByteArray kOtherKey = QCryptographicHash::hash("somebody else's key", QCryptographicHash::Sha512);
const QString kIssuer = QStringLiteral("auth.test.example/id");

// Token parts use the URL alphabet without "=" padding. That alphabet has no dot, so splitting a
// token at its dots always gives back the parts.
QByteArray b64url(const QByteArray &data)
{
    return data.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

QByteArray json(const QJsonObject &object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

// A token made here, independently of the library the client verifies with.
QString makeToken(const QString &alg, const QJsonObject &payload, const QByteArray &key)
{
    // The signature covers exactly these encoded bytes, so the same string is signed and then put
    // into the token. Encoding the JSON a second time could change the bytes and break the match.
    const QByteArray signing = b64url(json({{"alg", alg}, {"typ", "JWT"}})) + '.' + b64url(json(payload));
    QByteArray signature;
    // Any other algorithm name leaves the signature empty: a "none" token ends in a dot and still
    // has three parts, the last one empty.
    if (alg == QLatin1String("HS512"))
        signature = QMessageAuthenticationCode::hash(signing, key, QCryptographicHash::Sha512);
    else if (alg == QLatin1String("HS256"))
        signature = QMessageAuthenticationCode::hash(signing, key, QCryptographicHash::Sha256);
    return QString::fromLatin1(signing + '.' + b64url(signature));
}

// Serves both as the user claim inside a token and as the user_details of a reply. tokenChecks
// compares with these values spelled out again, so the two places must change together.
QJsonObject user()
{
    return {{"email", "ada@school.example"}, {"name", "Ada Byron"},
            {"avatar_url", "https://img.example/ada.png"}, {"user_id", "u-1815"}};
}

// Offsets are seconds from the moment of the call. The defaults give a token issued a minute ago
// that runs for another hour; claims(-7200, -3600) was issued two hours ago and ran out one hour
// ago.
QJsonObject claims(qint64 iatOffset = -60, qint64 expOffset = 3600)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    return {{"iss", kIssuer}, {"iat", double(now + iatOffset)}, {"exp", double(now + expOffset)}, {"qln-ud", user()}};
}
} // namespace

class TestCredentials : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void tokenChecks_data();
    void tokenChecks();
    void sessionRequest();
    void sessionReplies_data();
    void sessionReplies();

private:
    // Members are destroyed in reverse order, so the server goes before the folder it was given.
    QTemporaryDir m_folder;
    nettest::TestCa m_ca;
    std::unique_ptr<nettest::ReplyServer> m_server;
};

// The steps build on each other: the certificate needs the folder, the server needs the
// certificate, and the settings need the address of the started server. The script and the client
// get the same key and issuer, so a token signed with kKey suits both.
void TestCredentials::initTestCase()
{
    QVERIFY(m_folder.isValid());
    QVERIFY(m_ca.create(m_folder.path()));
    QVERIFY(nettest::trustCa(m_ca.caCertificate));
    m_server = std::make_unique<nettest::ReplyServer>(m_folder.path());
    QVERIFY(m_server->startScript(
        QStringLiteral("authserver.py"), m_ca,
        {"--client-id", "test-client", "--client-secret", "test-secret", "--redirect-uri", "http://127.0.0.1:1/",
         "--token-key", QString::fromLatin1(kKey.toBase64()), "--issuer", kIssuer}));
    halcyon::AppConfigurationManager::instance()->setSettingsAdapter(new FakeSettings(
        {{"rest/authhost", m_server->baseUrl()},
         {CredentialsManager::kTokenKeySetting, QString::fromLatin1(kKey.toBase64())},
         {CredentialsManager::kTokenIssuerSetting, kIssuer}}));
}

// Each refused row made from claims() departs from the good token in one respect, so the logged
// reason can be tied to it. An empty third column means that no log text is checked.
void TestCredentials::tokenChecks_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("logged");

    QJsonObject otherIssuer = claims();
    otherIssuer.insert("iss", "auth.other.example/id");
    QJsonObject noIssuer = claims();
    noIssuer.remove("iss");
    QJsonObject noUser = claims();
    noUser.remove("qln-ud");
    QJsonObject notYet = claims();
    // Issue and expiry times stay valid, which leaves the start time, ten minutes ahead, as the
    // only ground for refusal.
    notYet.insert("nbf", double(QDateTime::currentSecsSinceEpoch() + 600));
    const QString good = makeToken("HS512", claims(), kKey);
    QString tampered = good;
    {
        // The payload of another user under the good token's signature.
        QJsonObject mallory = claims();
        mallory.insert("qln-ud", QJsonObject{{"email", "m@x.example"}, {"name", "M"}, {"user_id", "m"}});
        const QStringList parts = good.split('.');
        // Header and signature are kept and only the middle part is swapped, so the signature no
        // longer belongs to the bytes it stands behind.
        tampered = parts[0] + '.' + QString::fromLatin1(b64url(json(mallory))) + '.' + parts[2];
    }

    QTest::newRow("good") << good << true << QString();
    // The signature is correct for HS256 and made with the right key, so only the algorithm can be
    // what is refused.
    QTest::newRow("HS256") << makeToken("HS256", claims(), kKey) << false << "algorithm HS256 is not allowed";
    QTest::newRow("alg none") << makeToken("none", claims(), kKey) << false << "algorithm none is not allowed";
    QTest::newRow("other issuer") << makeToken("HS512", otherIssuer, kKey) << false << "issuer mismatch";
    QTest::newRow("no issuer") << makeToken("HS512", noIssuer, kKey) << false << "issuer missing";
    QTest::newRow("other key") << makeToken("HS512", claims(), kOtherKey) << false << "signature verification failed";
    QTest::newRow("tampered payload") << tampered << false << "signature verification failed";
    QTest::newRow("expired") << makeToken("HS512", claims(-7200, -3600), kKey) << false << "Token expiration:";
    // The expiry equals the second in which the row is built, so it is reached or past when the
    // check runs: a token is no longer good at its expiry time itself.
    QTest::newRow("expires now") << makeToken("HS512", claims(-7200, 0), kKey) << false << "token expired";
    QTest::newRow("not yet valid") << makeToken("HS512", notYet, kKey) << false << "Token not valid before:";
    // Ten minutes ahead is refused here, while sessionReplies accepts a token issued 30 seconds
    // ahead. The tolerated clock difference must stay between the two.
    QTest::newRow("issued in the future") << makeToken("HS512", claims(600, 3600), kKey) << false
                                          << "Token issued at:";
    QTest::newRow("no user claim") << makeToken("HS512", noUser, kKey) << false << QString();
    QTest::newRow("garbage") << QStringLiteral("not.a.token") << false << "Error reading quillon token:";
    QTest::newRow("two parts") << QStringLiteral("eyJhbGciOiJIUzUxMiJ9.e30") << false << "Error reading quillon token:";
    QTest::newRow("empty") << QString() << false << "Empty quillon token to check";
}

// The log capture has to exist before the token is parsed, or the reason for a refusal would be
// missed. A refused token must give an entirely empty user, not a partly filled one.
void TestCredentials::tokenChecks()
{
    QFETCH(QString, token);
    QFETCH(bool, accepted);
    QFETCH(QString, logged);

    CredentialsManager manager;
    LogCapture log;
    const UserInfo info = manager.parseUserInfo(token);
    if (accepted) {
        QCOMPARE(info.email, QStringLiteral("ada@school.example"));
        QCOMPARE(info.name, QStringLiteral("Ada Byron"));
        QCOMPARE(info.avatarUrl, QStringLiteral("https://img.example/ada.png"));
        QCOMPARE(info.userId, QStringLiteral("u-1815"));
    } else {
        QVERIFY(info.isEmpty());
    }
    if (!logged.isEmpty())
        QVERIFY2(log.contains(logged), qPrintable(log.all()));
    // The reason is logged, never the token or its signature.
    if (token.size() > 20) {
        // Short rows are left out because their parts are ordinary words: the last part of
        // "not.a.token" is "token", which also occurs in the expected message.
        QVERIFY(!log.all().contains(token));
        // Every string contains the empty string, so the "none" token with its empty signature
        // would fail the next check without this condition.
        if (!token.section('.', 2).isEmpty())
            QVERIFY(!log.all().contains(token.section('.', 2)));
    }
}

// The service is set to answer 400 so that each accepted call ends in an error signal to wait for.
// Waiting for the first answer before the second call fixes the order of the recorded requests.
void TestCredentials::sessionRequest()
{
    QVERIFY(m_server->control(json({{"session", QJsonObject{{"status", 400}, {"body", "{}"}}}})));
    CredentialsManager manager;
    QSignalSpy errors(&manager, &CredentialsManager::createSessionError);
    // Without an access token the call is refused at once, and the count of two below shows that
    // nothing was sent. A missing region is no obstacle; the field is just left out of the body.
    QVERIFY(!manager.createSession(QString(), "EU"));
    QVERIFY(manager.createSession("at-1", QString()));
    QVERIFY(errors.wait(10000));
    QVERIFY(manager.createSession("at-2", "EU"));
    QVERIFY(errors.wait(10000));

    QList<QJsonObject> bodies;
    for (const QVariantMap &request : m_server->requests()) {
        if (request.value("path").toString() != QLatin1String("/api/sessions"))
            continue;
        const QVariantMap headers = request.value("headers").toMap();
        QCOMPARE(headers.value("accept").toString(), QStringLiteral("application/json"));
        QCOMPARE(headers.value("x-oauth-provider").toString(), QStringLiteral("GOOGLE"));
        bodies << QJsonDocument::fromJson(request.value("body").toString().toUtf8()).object();
    }
    // The server's record is not limited to this test, so sessionRequest has to run before
    // sessionReplies, which posts to the same service. Qt Test runs the slots in the order of
    // their declaration.
    QCOMPARE(bodies.size(), 2);
    QCOMPARE(bodies[0].value("oauth_token").toString(), QStringLiteral("at-1"));
    QVERIFY(!bodies[0].contains("region"));
    QCOMPARE(bodies[0].value("client_flavour").toString(), QStringLiteral("plainora"));
    QCOMPARE(bodies[0].value("client_platform").toString(), QString::fromLatin1(halcyon::kClientOsName));
    QCOMPARE(bodies[0].value("user_registration_consent").toBool(), true);
    // Two dots mean at least three parts, as in 1.2.3.
    QVERIFY(bodies[0].value("client_version").toString().count('.') >= 2);
    QCOMPARE(bodies[1].value("region").toString(), QStringLiteral("EU"));
}

// The expected error is the HTTP status even when that is 200: a successful reply with an unusable
// body is reported as error 200.
void TestCredentials::sessionReplies_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("error"); // -1: a session
    QTest::addColumn<QString>("logged");

    const QString good = QString::fromUtf8(json(
        {{"user_details", user()}, {"quillon_token", makeToken("HS512", claims(), kKey)}}));
    QTest::newRow("200 session") << 200 << good << -1 << QString();
    // The token still names the user, but the session's email and user id are expected to be
    // empty, since they are compared with the reply's absent user_details.
    QTest::newRow("200 without user details")
        << 200 << QString::fromUtf8(json({{"quillon_token", makeToken("HS512", claims(), kKey)}})) << -1 << QString();
    QTest::newRow("400 empty body") << 400 << QString() << 400 << "FATAL: Cannot read the body of reply";
    QTest::newRow("400") << 400 << "{\"message\":\"no token\"}" << 400
                         << "Bad request, token not present or is not an string";
    QTest::newRow("502") << 502 << "{\"message\":\"upstream\"}" << 502 << "Calling the Google endpoint failed";
    QTest::newRow("500") << 500 << "oops" << 500 << "Error in request with unknown code: 500";
    QTest::newRow("200 empty body") << 200 << QString() << 200 << "FATAL: Cannot read the body of reply";
    QTest::newRow("200 {}") << 200 << "{}" << 200 << "FATAL: Cannot parse reply.";
    QTest::newRow("200 unparsable") << 200 << "{\"user_details\": " << 200 << "FATAL: Cannot parse reply.";
    // Valid JSON, but not an object, and so refused like text that cannot be parsed.
    QTest::newRow("200 array") << 200 << "[1,2]" << 200 << "FATAL: Cannot parse reply.";
    QTest::newRow("200 without token") << 200 << QString::fromUtf8(json({{"user_details", user()}})) << 200
                                       << "holds no session token";
    QTest::newRow("200 token of another key")
        << 200
        << QString::fromUtf8(json({{"user_details", user()}, {"quillon_token", makeToken("HS512", claims(), kOtherKey)}}))
        << 200 << "signature verification failed";
    QTest::newRow("200 expired token")
        << 200
        << QString::fromUtf8(json({{"user_details", user()}, {"quillon_token", makeToken("HS512", claims(-7200, -3600), kKey)}}))
        << 200 << "token expired";
    QTest::newRow("200 token issued a little ahead")
        << 200 << QString::fromUtf8(json({{"user_details", user()}, {"quillon_token", makeToken("HS512", claims(30, 3600), kKey)}}))
        << -1 << QString();
    // The body is the one accepted with status 200, so the status alone makes this an error.
    QTest::newRow("201") << 201 << good << 201 << "Error in request with unknown code: 201";
    QTest::newRow("204") << 204 << QString() << 204 << "FATAL: Cannot read the body of reply";
}

void TestCredentials::sessionReplies()
{
    QFETCH(int, status);
    QFETCH(QString, body);
    QFETCH(int, error);
    QFETCH(QString, logged);

    QVERIFY(m_server->control(json({{"session", QJsonObject{{"status", status}, {"body", body}}}})));
    CredentialsManager manager;
    QSignalSpy finished(&manager, &CredentialsManager::createSessionFinished);
    QSignalSpy errors(&manager, &CredentialsManager::createSessionError);
    LogCapture log;
    QVERIFY(manager.createSession("at-reply", "US"));
    // Either signal ends the wait, so an unexpected outcome shows up in the checks below instead
    // of running into the time-out.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size() + errors.size(), 1, 10000);
    if (error < 0) {
        QCOMPARE(finished.size(), 1);
        const SessionInfo info = finished.first().first().value<SessionInfo>();
        // Expected values are read from the body that was sent, so a missing field becomes an
        // empty string on this side and the session must match it.
        const QJsonObject reply = QJsonDocument::fromJson(body.toUtf8()).object();
        QCOMPARE(info.token, reply.value("quillon_token").toString());
        QCOMPARE(info.email, reply.value("user_details").toObject().value("email").toString());
        QCOMPARE(info.userId, reply.value("user_details").toObject().value("user_id").toString());
    } else {
        QCOMPARE(errors.first().first().toInt(), error);
        QVERIFY2(log.contains(logged), qPrintable(log.all()));
    }
    // Nothing more arrives later.
    QTest::qWait(100);
    // The wait keeps the event loop running, so a second signal for the same request would be
    // counted here.
    QCOMPARE(finished.size() + errors.size(), 1);
}

QTEST_MAIN(TestCredentials)
#include "tst_credentials.moc"
