// The OAuth sign-in against a local HTTPS provider (tests/net/servers/authserver.py), with this
// test in the browser's place: the authorization request carries a PKCE S256 challenge, the
// redirect listener takes 127.0.0.1 only and goes with the flow, the provider checks the client
// secret and the verifier, a busy port is reported, and a new sign-in has its own configuration.

#include "fakesettings.h"
#include "testsupport.h"

#include <app/appconfigurationmanager.h>
#include <net/cloud/oauthlogin.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QUrlQuery>

using halcyon::oauth::OAuthLogin;

namespace {
// Runs the event loop until the reply has finished and returns its body. The sign-in's redirect
// listener lives in this same process, so it can only answer the test's requests while a loop like
// this one is running.
QByteArray waitFor(QNetworkReply *reply)
{
    QSignalSpy finished(reply, &QNetworkReply::finished);
    // A reply that has already finished does not emit finished() again, and waiting for it would
    // cost the full 10 seconds.
    if (!reply->isFinished())
        finished.wait(10000);
    const QByteArray body = reply->readAll();
    // deleteLater() leaves the reply usable until control returns to the event loop, and
    // actAsBrowser() relies on that: it reads the status and the Location header after this
    // function has returned.
    reply->deleteLater();
    return body;
}
} // namespace

// Every sign-in test follows one path: enable() starts a flow, openUrl hands over the provider's
// page, actAsBrowser() plays the user there, and oAuthToken or oAuthDenied tells the outcome. The
// provider, its settings and one redirect port are shared, so each test must leave the port free
// and the settings as initTestCase made them.
class TestOAuthLogin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void configurationChoice_data();
    void configurationChoice();
    void signInWithPkce();
    void busyPortIsReported();
    void newSignInHasItsOwnConfiguration();
    void refusalsAreReported_data();
    void refusalsAreReported();
    void strayRedirectsAreIgnored_data();
    void strayRedirectsAreIgnored();
    void tokenAnswersWithoutToken_data();
    void tokenAnswersWithoutToken();

private:
    // Signs in (or refuses) on the provider's page as the browser would and follows the redirect.
    void actAsBrowser(const QUrl &page, bool deny = false);
    void useSettings(const QString &clientSecret);

    QTemporaryDir m_folder;
    nettest::TestCa m_ca;
    std::unique_ptr<nettest::ReplyServer> m_server;
    // One port serves the whole run: the provider is started with it in its redirect address, so
    // it cannot change between tests.
    quint16 m_port = 0;
    QNetworkAccessManager m_browser;
};

void TestOAuthLogin::initTestCase()
{
    QVERIFY(m_folder.isValid());
    QVERIFY(m_ca.create(m_folder.path()));
    // Must come before the first request, since both the test's browser and the sign-in's own
    // token request talk to the provider over HTTPS.
    QVERIFY(nettest::trustCa(m_ca.caCertificate));
    m_port = nettest::freePort();
    const QString redirect = QStringLiteral("http://127.0.0.1:%1/").arg(m_port);
    m_server = std::make_unique<nettest::ReplyServer>(m_folder.path());
    // The client id, the secret and the redirect address given here must match those in
    // useSettings(); the "wrong client secret" row departs from them on purpose.
    QVERIFY(m_server->startScript(QStringLiteral("authserver.py"), m_ca,
                                  {"--client-id", "test-client", "--client-secret", "test-secret", "--redirect-uri",
                                   redirect, "--token-key", "AAAA", "--issuer", "test"}));
    useSettings("test-secret");
    m_browser.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    // Qt would otherwise follow the provider's 302 by itself, and actAsBrowser() could not look at
    // the status and the Location header before it goes on to the listener.
    m_browser.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

// Installs a complete new set of settings on each call; only the Google client secret differs
// between calls.
void TestOAuthLogin::useSettings(const QString &clientSecret)
{
    const QString redirect = QStringLiteral("http://127.0.0.1:%1/").arg(m_port);
    const QString base = m_server->baseUrl();
    QMap<QString, QString> settings{{"oauth/google/client_id", "test-client"},
                                    {"oauth/google/client_secret", clientSecret},
                                    {"oauth/google/auth_url", base + "/oauth/auth"},
                                    {"oauth/google/token_url", base + "/api/oauth2/token"},
                                    {"oauth/google/redirect_uri", redirect}};
    // The two regions get different client ids, eu-client and us-client, which is how a test tells
    // from the opened page which configuration a flow was built with. They have no token address,
    // so the tests do not take these sign-ins beyond the page.
    for (const QString &region : {QStringLiteral("eu"), QStringLiteral("us")}) {
        settings.insert("oauth/tavlo-" + region + "/client_id", region + "-client");
        settings.insert("oauth/tavlo-" + region + "/auth_url", base + "/oauth/auth");
        settings.insert("oauth/tavlo-" + region + "/redirect_uri",
                        QStringLiteral("http://127.0.0.1:%1/auth/tavlo").arg(m_port));
    }
    halcyon::AppConfigurationManager::instance()->setSettingsAdapter(new FakeSettings(settings));
}

void TestOAuthLogin::configurationChoice_data()
{
    QTest::addColumn<QString>("provider");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("configuration");
    QTest::newRow("Tavlo, no region") << "Tavlo" << "" << "released" << "tavlo-us";
    QTest::newRow("Tavlo, EU") << "Tavlo" << "EU" << "alpha" << "tavlo-eu";
    QTest::newRow("Tavlo, US") << "Tavlo" << "US" << "alpha" << "tavlo-us";
    // The provider name is compared with its case: "tavlo" is not taken for "Tavlo", so the region
    // is ignored and the general choice, google, applies.
    QTest::newRow("tavlo lower case") << "tavlo" << "EU" << "beta" << "google";
    // Only the released channel picks google-released; beta and alpha both pick google, whatever
    // the region.
    QTest::newRow("Quillon, released") << "Quillon" << "EU" << "released" << "google-released";
    QTest::newRow("Quillon, beta") << "Quillon" << "" << "beta" << "google";
    QTest::newRow("Quillon, alpha") << "Quillon" << "US" << "alpha" << "google";
}

void TestOAuthLogin::configurationChoice()
{
    QFETCH(QString, provider);
    QFETCH(QString, region);
    QFETCH(QString, channel);
    QFETCH(QString, configuration);
    QCOMPARE(OAuthLogin::configurationName(provider, region, channel), configuration);
    const auto values = OAuthLogin::providerConfiguration(provider, region, channel);
    // All six keys must be there for every configuration, even those useSettings() gives no value
    // for, such as scope. They are listed alphabetically, the order in which keys() has to return
    // them.
    QCOMPARE(values.keys(), QStringList({"auth_url", "client_id", "client_secret", "redirect_uri", "scope",
                                         "token_url"}));
    // This also holds for google-released, which has no entry in the test's settings, so its
    // redirect address has to come from elsewhere.
    QVERIFY(QUrl(values.value("redirect_uri")).host() == QLatin1String("127.0.0.1"));
}

void TestOAuthLogin::actAsBrowser(const QUrl &page, bool deny)
{
    const QByteArray html = waitFor(m_browser.get(QNetworkRequest(page)));
    // The page carries a key in its form that ties the posted login to this authorization request,
    // so it has to be read from the page and sent back.
    const QRegularExpressionMatch key = QRegularExpression(R"re(name="key" value="([^"]+)")re").match(QString::fromUtf8(html));
    QVERIFY2(key.hasMatch(), html.constData());
    QNetworkRequest post(QUrl(m_server->baseUrl() + "/oauth/login"));
    post.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    QUrlQuery form;
    form.addQueryItem("key", key.captured(1));
    form.addQueryItem("name", "Grace Hopper");
    form.addQueryItem("email", "grace@school.example");
    if (deny)
        form.addQueryItem("deny", "1");
    // Fully encoded, the form is plain ASCII, and toLatin1() loses nothing.
    QNetworkReply *login = m_browser.post(post, form.toString(QUrl::FullyEncoded).toLatin1());
    waitFor(login);
    QCOMPARE(login->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 302);
    const QUrl redirect = login->header(QNetworkRequest::LocationHeader).toUrl();
    QCOMPARE(redirect.port(), int(m_port));
    // This request goes to the sign-in's own listener and delivers the provider's answer, a code
    // or an error, together with the state.
    waitFor(m_browser.get(QNetworkRequest(redirect)));
}

void TestOAuthLogin::signInWithPkce()
{
    OAuthLogin login;
    QSignalSpy pages(&login, &OAuthLogin::openUrl);
    QSignalSpy tokens(&login, &OAuthLogin::oAuthToken);
    QVERIFY(nettest::listenersOn(m_port).isEmpty());
    login.enable("Quillon", "", "beta");
    // The page is announced from the event loop, not from within enable(), hence the wait.
    QTRY_COMPARE(pages.size(), 1);
    const QUrl page = pages.first().first().toUrl();
    const QUrlQuery query(page);
    QCOMPARE(query.queryItemValue("code_challenge_method"), QStringLiteral("S256"));
    // An S256 challenge is a SHA-256 digest of 32 bytes in base64url without padding: 256 bits at
    // 6 bits a character make 43 characters.
    QVERIFY(QRegularExpression("^[A-Za-z0-9_-]{43}$").match(query.queryItemValue("code_challenge")).hasMatch());
    QCOMPARE(query.queryItemValue("client_id"), QStringLiteral("test-client"));

    // While the flow waits, the listener is on 127.0.0.1 alone.
    QCOMPARE(nettest::listenersOn(m_port), QStringList{"0100007F"});

    actAsBrowser(page);
    QTRY_COMPARE_WITH_TIMEOUT(tokens.size(), 1, 10000);
    QVERIFY(tokens.first().at(0).toString().startsWith("at-"));
    QCOMPARE(tokens.first().at(1).toString(), QString());
    QVERIFY(!login.isActive());
    QTRY_VERIFY(nettest::listenersOn(m_port).isEmpty());

    // The provider saw the secret and a verifier that matches the challenge (else no token).
    bool tokenRequestSeen = false;
    for (const QVariantMap &request : m_server->requests()) {
        if (request.value("path").toString() != QLatin1String("/api/oauth2/token"))
            continue;
        const QUrlQuery body(request.value("body").toString());
        // PKCE allows a verifier of 43 to 128 characters; this client uses 72.
        QCOMPARE(body.queryItemValue("code_verifier").size(), 72);
        // Applies to every token request the server has recorded so far, so the tests in which the
        // provider refuses a token have to run after this one. Qt Test runs the slots in the order
        // of their declaration.
        QCOMPARE(request.value("status").toInt(), 200);
        tokenRequestSeen = true;
    }
    QVERIFY(tokenRequestSeen);

    // A new sign-in builds a new flow with new PKCE codes.
    login.enable("Quillon", "", "beta");
    // The spy keeps the first page as well, so the second sign-in brings the count to 2.
    QTRY_COMPARE(pages.size(), 2);
    QVERIFY(QUrlQuery(pages.last().first().toUrl()).queryItemValue("code_challenge")
            != query.queryItemValue("code_challenge"));
    login.disable();
    QTRY_VERIFY(nettest::listenersOn(m_port).isEmpty());
}

void TestOAuthLogin::busyPortIsReported()
{
    QTcpServer other;
    // Takes the same address and port the sign-in needs, so that its attempt to listen must fail.
    QVERIFY(other.listen(QHostAddress::LocalHost, m_port));
    OAuthLogin login;
    QSignalSpy pages(&login, &OAuthLogin::openUrl);
    QSignalSpy failed(&login, &OAuthLogin::listenFailed);
    login.enable("Quillon", "", "beta");
    // The failure is reported from within enable(): no event loop has run between the call and
    // this check.
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.first().first().toInt(), int(m_port));
    QVERIFY(!login.isActive());
    // Gives a page announced late the chance to show up, since openUrl comes from the event loop;
    // without the wait the count of 0 would prove nothing.
    QTest::qWait(50);
    QCOMPARE(pages.size(), 0);
    other.close();
    // Once the port is free the sign-in starts.
    login.enable("Quillon", "", "beta");
    QTRY_COMPARE(pages.size(), 1);
    login.disable();
}

void TestOAuthLogin::newSignInHasItsOwnConfiguration()
{
    OAuthLogin login;
    QSignalSpy pages(&login, &OAuthLogin::openUrl);
    login.enable("Tavlo", "EU", "released");
    QTRY_COMPARE(pages.size(), 1);
    QCOMPARE(QUrlQuery(pages.last().first().toUrl()).queryItemValue("client_id"), QStringLiteral("eu-client"));
    QCOMPARE(login.region(), QStringLiteral("EU"));
    // The user goes back and picks the other region while the first sign-in is still open.
    login.enable("Tavlo", "US", "released");
    QTRY_COMPARE(pages.size(), 2);
    const QUrlQuery second(pages.last().first().toUrl());
    QCOMPARE(second.queryItemValue("client_id"), QStringLiteral("us-client"));
    QCOMPARE(second.queryItemValue("redirect_uri"), QStringLiteral("http://127.0.0.1:%1/auth/tavlo").arg(m_port));
    QCOMPARE(login.region(), QStringLiteral("US"));
    QCOMPARE(nettest::listenersOn(m_port), QStringList{"0100007F"});
    login.disable();
}

void TestOAuthLogin::refusalsAreReported_data()
{
    QTest::addColumn<bool>("deny");
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QString>("error");
    QTest::newRow("consent refused") << true << "test-secret" << "access_denied";
    // The consent succeeds here and the redirect brings a code; the refusal comes only when that
    // code is exchanged with a secret other than the one the provider was started with.
    QTest::newRow("wrong client secret") << false << "not-the-secret" << "invalid_client";
}

void TestOAuthLogin::refusalsAreReported()
{
    QFETCH(bool, deny);
    QFETCH(QString, secret);
    QFETCH(QString, error);
    // The secret has to be in place before enable(), which builds the flow from the settings.
    useSettings(secret);
    OAuthLogin login;
    QSignalSpy pages(&login, &OAuthLogin::openUrl);
    QSignalSpy tokens(&login, &OAuthLogin::oAuthToken);
    QSignalSpy denied(&login, &OAuthLogin::oAuthDenied);
    login.enable("Quillon", "", "beta");
    QTRY_COMPARE(pages.size(), 1);
    actAsBrowser(pages.first().first().toUrl(), deny);
    // Put back before the outcome is checked, because a failing check returns at once and would
    // leave the wrong secret to the tests that follow.
    useSettings("test-secret");
    QTRY_COMPARE_WITH_TIMEOUT(denied.size(), 1, 10000);
    QCOMPARE(denied.first().first().toString(), error);
    QCOMPARE(tokens.size(), 0);
    // The flow stays until the window closes, which stops it.
    login.disable();
    QTRY_VERIFY(nettest::listenersOn(m_port).isEmpty());
}

// The provider answers the token request with success but gives no access token (an error in a
// success answer, a body that cannot be read, a token left out): the sign-in ends with an error
// instead of waiting for ever with its listener open.
void TestOAuthLogin::tokenAnswersWithoutToken_data()
{
    QTest::addColumn<QString>("contentType");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("error");
    // An error code named by the provider is passed on as it stands; the other rows name none and
    // end with the general token_request_failed.
    QTest::newRow("error in a success answer") << "application/json" << R"({"error":"invalid_grant"})" << "invalid_grant";
    QTest::newRow("no access token") << "application/json" << R"({"token_type":"Bearer","expires_in":3600})"
                                     << "token_request_failed";
    QTest::newRow("empty access token") << "application/json" << R"({"access_token":"","token_type":"Bearer"})"
                                        << "token_request_failed";
    QTest::newRow("not JSON") << "application/json" << "<html>busy</html>" << "token_request_failed";
    QTest::newRow("form without token") << "application/x-www-form-urlencoded" << "token_type=bearer"
                                        << "token_request_failed";
    QTest::newRow("empty") << "application/json" << "" << "token_request_failed";
}

void TestOAuthLogin::tokenAnswersWithoutToken()
{
    QFETCH(QString, contentType);
    QFETCH(QString, body);
    QFETCH(QString, error);
    // Only the answer to the token request is replaced. The page, the login and the redirect work
    // as usual, so the sign-in gets as far as exchanging its code.
    QVERIFY(m_server->control(QJsonDocument(QJsonObject{{"token", QJsonObject{{"status", 200}, {"body", body},
                                                                              {"contentType", contentType}}}})
                                  .toJson(QJsonDocument::Compact)));
    // A default QJsonValue is null, so this sends {"token":null} to take the replacement away. The
    // guard does so even when a check returns early.
    auto reset = qScopeGuard([this] {
        m_server->control(QJsonDocument(QJsonObject{{"token", QJsonValue()}}).toJson(QJsonDocument::Compact));
    });
    OAuthLogin login;
    QSignalSpy pages(&login, &OAuthLogin::openUrl);
    QSignalSpy tokens(&login, &OAuthLogin::oAuthToken);
    QSignalSpy denied(&login, &OAuthLogin::oAuthDenied);
    login.enable("Quillon", "", "beta");
    QTRY_COMPARE(pages.size(), 1);
    actAsBrowser(pages.first().first().toUrl());
    QTRY_COMPARE_WITH_TIMEOUT(denied.size(), 1, 10000);
    QCOMPARE(denied.first().first().toString(), error);
    QCOMPARE(tokens.size(), 0);
    // The sign-in is over: its listener is gone.
    QVERIFY(!login.isActive());
    // Unlike after a refusal, the listener has to close without a call to disable().
    QTRY_VERIFY(nettest::listenersOn(m_port).isEmpty());
}

// A redirect that anyone on this computer could send (or make the browser open: a page naming the
// listener's address) ends nothing unless it carries this sign-in's state: it is answered with a
// page that says so, and the sign-in then completes with the provider's own redirect.
void TestOAuthLogin::strayRedirectsAreIgnored_data()
{
    QTest::addColumn<QString>("query");
    QTest::newRow("code, no state") << "code=abc";
    QTest::newRow("code, wrong state") << "code=abc&state=not-the-state";
    QTest::newRow("code, empty state") << "code=abc&state=";
    QTest::newRow("nothing") << "";
    QTest::newRow("error, wrong state") << "error=access_denied&state=not-the-state";
    QTest::newRow("error, no state") << "error=access_denied";
    // The error rows matter as much as those with a code: believing such an error would let a
    // stray request end the sign-in as denied.
    QTest::newRow("error, empty state") << "error=server_error&error_description=x&state=";
}

void TestOAuthLogin::strayRedirectsAreIgnored()
{
    QFETCH(QString, query);
    OAuthLogin login;
    QSignalSpy pages(&login, &OAuthLogin::openUrl);
    QSignalSpy tokens(&login, &OAuthLogin::oAuthToken);
    QSignalSpy denied(&login, &OAuthLogin::oAuthDenied);
    login.enable("Quillon", "", "beta");
    QTRY_COMPARE(pages.size(), 1);
    const QUrl page = pages.first().first().toUrl();
    // Were the sign-in's own state empty, the rows with an empty state would match it and be taken
    // for the real answer.
    QVERIFY(!QUrlQuery(page).queryItemValue("state").isEmpty());
    // The listener answers once it has handled the redirect.
    const QByteArray answer =
        waitFor(m_browser.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/?%2").arg(m_port).arg(query)))));
    QVERIFY2(answer.contains("not the answer to the sign-in under way"), answer.constData());
    QVERIFY(login.isActive());
    // A sign-in it ended would be told from the event loop, before the provider's redirect, which
    // would then find no listener.
    actAsBrowser(page);
    QTRY_COMPARE_WITH_TIMEOUT(tokens.size(), 1, 10000);
    // One token and no denial: the stray request left no trace in the outcome.
    QCOMPARE(denied.size(), 0);
}

QTEST_MAIN(TestOAuthLogin)
#include "tst_oauthlogin.moc"
