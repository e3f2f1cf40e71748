// The teacher's sign-in in the real window with the real client, against a local HTTPS OAuth
// provider and session service (tests/net/servers/authserver.py): the sign-in button opens the
// sign-in window on the provider's page, the test fills in and sends the page's form with the
// mouse and keyboard, the code comes back to the loopback listener and is exchanged, and the
// join form shows the signed-in teacher. The session token is stored enciphered and a second
// start of the program shows the teacher signed in. Also the region selector, signing out, and
// pictures of the start screen signed out and signed in (tests/ui/reference/signin-*.png).

#include "../net/fakesettings.h"
#include "../net/testsupport.h"
#include "referenceimage.h"
#include "windowitems.h"

#include <app/appconfigurationmanager.h>
#include <app/cipher.h>
#include <session/client.h>
#include <net/cloud/credentialsmanager.h>
#include <program/qmlregistrations.h>
#include <app/settingsmanager.h>
#include <qml/uiregistration.h>
#include <whiteboard/vellumqml.h>

#include <QCryptographicHash>
#include <QCursor>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <xscreen.h>

using halcyon::Client;
using halcyon::credentials::CredentialsManager;
using halcyon::credentials::SessionInfo;

namespace {
const QByteArray kTokenKey = QCryptographicHash::hash("sign-in test key", QCryptographicHash::Sha512).toBase64();
const QString kIssuer = QStringLiteral("auth.test.example/id");

// The settings both starts of the program use: the service's address, the provider's
// configuration and the token checks.
FakeSettings *testSettings(const QString &base, quint16 port)
{
    return new FakeSettings({{"rest/authhost", base},
                             {"oauth/google/client_id", "window-client"},
                             {"oauth/google/client_secret", "window-secret"},
                             {"oauth/google/auth_url", base + "/oauth/auth"},
                             {"oauth/google/token_url", base + "/api/oauth2/token"},
                             {"oauth/google/redirect_uri", QStringLiteral("http://127.0.0.1:%1/").arg(port)},
                             {CredentialsManager::kTokenKeySetting, QString::fromLatin1(kTokenKey)},
                             {CredentialsManager::kTokenIssuerSetting, kIssuer}});
}

void useFolders(const QString &dir)
{
    qputenv("XDG_DATA_HOME", (dir + "/data").toLocal8Bit());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir + "/config");
    QCoreApplication::setOrganizationName(QStringLiteral("InterfaceTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_signin"));
    QDir::setCurrent(QStringLiteral(OB_SOURCE_DIR));
}

std::unique_ptr<QQmlApplicationEngine> loadWindow(QObject *probe)
{
    halcyon::registerUiQmlTypes();
    halcyon::whiteboard::registerVellumQmlTypes();
    halcyon::registerQmlTypes();
    auto engine = std::make_unique<QQmlApplicationEngine>();
    if (probe)
        engine->rootContext()->setContextProperty(QStringLiteral("signInProbe"), probe);
    engine->addImportPath(QStringLiteral("qrc:/CustomComponents"));
    engine->addImportPath(QStringLiteral("qrc:/"));
    engine->load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    return engine;
}

// The second start of the program: the stored session shows the teacher signed in.
int checkSecondStart()
{
    const QString dir = qEnvironmentVariable("OB_SIGNIN_DIR");
    useFolders(dir);
    halcyon::AppConfigurationManager::instance()->setSettingsAdapter(
        testSettings(qEnvironmentVariable("OB_SIGNIN_BASE"), 1));
    auto engine = loadWindow(nullptr);
    if (engine->rootObjects().isEmpty())
        return 2;
    auto *window = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QQuickItem *name = visibleItem(window->contentItem(), QStringLiteral("txtTeacherName"));
        if (name && name->property("text").toString() == qEnvironmentVariable("OB_SIGNIN_NAME")) {
            printf("signed in as %s\n", qPrintable(name->property("text").toString()));
            return 0;
        }
    }
    printf("not signed in: name \"%s\"\n", qPrintable(Client::instance()->oAuthName()));
    return 1;
}
} // namespace

// Takes the results of scripts run in the sign-in page.
class PageProbe : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant result MEMBER result)
public:
    QVariant result;
};

class TestSignIn : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void signInThroughThePage();
    void secondStartShowsTheTeacher();
    void regionSelector();
    void signOut();
    void busyPortIsShown();
    void sessionErrorIsShown();
    void foreignRedirectIsIgnored();

private:
    QVariant evaluate(const QString &expression, QObject *scope = nullptr)
    {
        QQmlExpression e(qmlContext(scope ? scope : m_window), scope ? scope : m_window, expression);
        const QVariant value = e.evaluate();
        if (e.hasError())
            qWarning() << e.error();
        return value;
    }
    QQuickItem *visible(const QString &name) const { return visibleItem(m_window->contentItem(), name); }
    void click(const QString &name);
    void comparePicture(const QString &name);
    QQuickWindow *loginWindow() const;
    bool pageDrawn() const;
    QQuickItem *webView() const;
    // Runs script in the sign-in page and returns its result.
    QVariant runInPage(const QString &script);
    void clickInPage(const QString &elementId);
    // Waits for the provider's page in the sign-in window, then fills in its form and sends it
    // with the mouse and the keyboard.
    void signInOnPage(const QByteArray &name, const QByteArray &email);
    // Types text with key presses into the sign-in window.
    void typeText(const QByteArray &text)
    {
        for (const char c : text)
            QTest::keyClick(loginWindow(), c);
    }

    QTemporaryDir m_dir;
    nettest::TestCa m_ca;
    std::unique_ptr<nettest::ReplyServer> m_server;
    quint16 m_port = 0;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    PageProbe m_probe;
    QString m_token;
};

void TestSignIn::click(const QString &name)
{
    QQuickItem *target = visible(name);
    QVERIFY2(target, qPrintable(name));
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(target->window(), Qt::LeftButton, {}, centre.toPoint());
}

void TestSignIn::comparePicture(const QString &name)
{
    QTest::qWait(600);
    QString message;
    const auto outcome = reference::compare(m_window->grabWindow(), name, &message);
    if (outcome == reference::Outcome::Written)
        qInfo() << message;
    else
        QVERIFY2(outcome == reference::Outcome::Matches, qPrintable(message));
}

bool TestSignIn::pageDrawn() const
{
    // What the X server shows of the window, as the user (and a screen capture) sees it.
    QQuickWindow *window = loginWindow();
    const QImage shot = testsupport::xscreen::grab(QRect(window->mapToGlobal(QPoint(0, 0)), window->size()));
    if (shot.isNull())
        return false;
    int dark = 0;
    int light = 0;
    for (int y = 0; y < shot.height(); y += 2) {
        for (int x = 0; x < shot.width(); x += 2) {
            const int grey = qGray(shot.pixel(x, y));
            dark += grey < 80 ? 1 : 0;
            light += grey > 220 ? 1 : 0;
        }
    }
    const int samples = (shot.width() / 2) * (shot.height() / 2);
    return dark > 30 && light > samples / 2;
}

QQuickWindow *TestSignIn::loginWindow() const
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->objectName() == QLatin1String("oauthLoginWebWindow"))
            return qobject_cast<QQuickWindow *>(window);
    }
    return nullptr;
}

QQuickItem *TestSignIn::webView() const
{
    QQuickWindow *window = loginWindow();
    return window ? window->findChild<QQuickItem *>(QStringLiteral("oauthWebView")) : nullptr;
}

QVariant TestSignIn::runInPage(const QString &script)
{
    m_probe.result = QVariant();
    evaluate(QStringLiteral("runJavaScript(%1, function (r) { signInProbe.result = (r === undefined ? null : r) })")
                 .arg(QString::fromUtf8(QJsonDocument(QJsonArray{script}).toJson(QJsonDocument::Compact)).mid(1).chopped(1)),
             webView());
    QTest::qWaitFor([this] { return m_probe.result.isValid(); }, 10000);
    return m_probe.result;
}

void TestSignIn::clickInPage(const QString &elementId)
{
    const QVariantMap box = runInPage(QStringLiteral("(function () { const r = document.getElementById('%1')"
                                                     ".getBoundingClientRect(); return {x: r.x + r.width / 2, "
                                                     "y: r.y + r.height / 2}; })()")
                                          .arg(elementId))
                                .toMap();
    QVERIFY2(box.contains("x"), qPrintable(elementId));
    const QPointF inView(box.value("x").toDouble(), box.value("y").toDouble());
    const QPoint point = webView()->mapToScene(inView).toPoint();
    QTest::mouseClick(loginWindow(), Qt::LeftButton, {}, point);
}

void TestSignIn::signInOnPage(const QByteArray &name, const QByteArray &email)
{
    QTRY_VERIFY_WITH_TIMEOUT(loginWindow() && loginWindow()->isExposed(), 20000);
    // The window is named as the button that opened it.
    QQuickItem *button = m_window->findChild<QQuickItem *>(QStringLiteral("btnOAuthSignIn"));
    QVERIFY(button);
    QCOMPARE(loginWindow()->title(), button->property("text").toString());
    QCOMPARE(nettest::listenersOn(m_port), QStringList{"0100007F"});
    loginWindow()->requestActivate();
    QTRY_VERIFY(webView());
    // The provider's page has loaded in the window.
    const auto pageReady = [this] {
        return runInPage("location.pathname + ' ' + document.readyState").toString()
            == QLatin1String("/oauth/auth complete");
    };
    if (!QTest::qWaitFor(pageReady, 30000)) {
        int served = 0;
        for (const QVariantMap &request : m_server->requests())
            served += request.value("path").toString().startsWith("/oauth/auth") ? 1 : 0;
        QFAIL(qPrintable(QStringLiteral("page not shown: %1; served %2 times")
                             .arg(runInPage("location.href + ' ' + document.readyState").toString())
                             .arg(served)));
    }
    // The page is drawn in the window: dark text on a light page, not an empty view.
    QTRY_VERIFY_WITH_TIMEOUT(pageDrawn(), 10000);
    // The user fills in the provider's form and sends it.
    clickInPage("name");
    QTRY_COMPARE(runInPage("document.activeElement.id").toString(), QStringLiteral("name"));
    typeText(name);
    clickInPage("email");
    QTRY_COMPARE(runInPage("document.activeElement.id").toString(), QStringLiteral("email"));
    typeText(email);
    QTRY_COMPARE(runInPage("document.getElementById('name').value").toString(), QString::fromUtf8(name));
    QCOMPARE(runInPage("document.getElementById('email').value").toString(), QString::fromUtf8(email));
    clickInPage("signin");
}

void TestSignIn::initTestCase()
{
    QVERIFY(m_dir.isValid());
    useFolders(m_dir.path());
    const int font = QFontDatabase::addApplicationFont(QStringLiteral(":/CustomComponents/fonts/Inter-Regular.ttf"));
    QVERIFY(font >= 0);
    QFont appFont(QFontDatabase::applicationFontFamilies(font).value(0));
    appFont.setPixelSize(13);
    appFont.setHintingPreference(QFont::PreferNoHinting);
    QGuiApplication::setFont(appFont);
    QCursor::setPos(QGuiApplication::primaryScreen(), QPoint(1919, 1079));

    // The provider's certificate comes from a throw-away CA: this process trusts it, and so does
    // the web engine through the NSS store of the test's own home folder.
    QVERIFY(m_ca.create(m_dir.path()));
    QVERIFY(nettest::trustCa(m_ca.caCertificate));
    const QString nssdb = QStringLiteral("sql:") + qEnvironmentVariable("HOME") + QStringLiteral("/.pki/nssdb");
    QVERIFY(QDir().mkpath(qEnvironmentVariable("HOME") + QStringLiteral("/.pki/nssdb")));
    QVERIFY(nettest::run("certutil", {"-N", "-d", nssdb, "--empty-password"}));
    QVERIFY(nettest::run("certutil", {"-A", "-d", nssdb, "-n", "sign-in test CA", "-t", "C,,", "-i", m_ca.caCertificate}));

    m_port = nettest::freePort();
    m_server = std::make_unique<nettest::ReplyServer>(m_dir.path());
    QVERIFY(m_server->startScript(QStringLiteral("authserver.py"), m_ca,
                                  {"--client-id", "window-client", "--client-secret", "window-secret",
                                   "--redirect-uri", QStringLiteral("http://127.0.0.1:%1/").arg(m_port),
                                   "--token-key", QString::fromLatin1(kTokenKey), "--issuer", kIssuer}));
    halcyon::AppConfigurationManager::instance()->setSettingsAdapter(testSettings(m_server->baseUrl(), m_port));

    m_engine = loadWindow(&m_probe);
    QVERIFY(!m_engine->rootObjects().isEmpty());
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
    QVERIFY(m_window);
    m_window->setPosition(0, 0);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestSignIn::cleanupTestCase()
{
    m_engine.reset();
    m_server.reset();
}

void TestSignIn::signInThroughThePage()
{
    QCOMPARE(evaluate("States.state").toString(), QStringLiteral("Join"));
    QTRY_VERIFY(visible("btnOAuthSignIn"));
    QVERIFY(!visible("teacherInfoPanel"));
    comparePicture("signin-signed-out");

    QSignalSpy sessions(Client::instance()->credentialsManager(), &CredentialsManager::createSessionFinished);
    QVERIFY(nettest::listenersOn(m_port).isEmpty());
    click("btnOAuthSignIn");
    signInOnPage("Grace Hopper", "grace@school.example");
    if (QTest::currentTestFailed())
        return;

    QTRY_COMPARE_WITH_TIMEOUT(sessions.size(), 1, 20000);
    const SessionInfo info = sessions.first().first().value<SessionInfo>();
    QCOMPARE(info.name, QStringLiteral("Grace Hopper"));
    QCOMPARE(info.email, QStringLiteral("grace@school.example"));
    QVERIFY(!info.userId.isEmpty());
    QVERIFY(!info.token.isEmpty());
    m_token = info.token;

    QTRY_VERIFY(visible("teacherInfoPanel"));
    QCOMPARE(visible("txtTeacherName")->property("text").toString(), QStringLiteral("Grace Hopper"));
    QCOMPARE(visible("txtTeacherEmail")->property("text").toString(), QStringLiteral("grace@school.example"));
    QVERIFY(!visible("btnOAuthSignIn"));
    QTRY_VERIFY(!loginWindow()->isVisible());
    // The listener went with the flow.
    QTRY_VERIFY(nettest::listenersOn(m_port).isEmpty());

    // The token is stored enciphered: not in the file as it is, and it deciphers to the token.
    const QString storePath = halcyon::SettingsManager::instance()->storePath();
    QFile store(storePath);
    QVERIFY(store.open(QIODevice::ReadOnly));
    const QByteArray stored = store.readAll();
    QVERIFY(!stored.contains(m_token.toLatin1()));
    QVERIFY(!stored.contains(m_token.section('.', 1, 1).toLatin1()));
    QSettings settings(storePath, QSettings::NativeFormat);
    Cipher cipher;
    QCOMPARE(cipher.decryptWithKey(settings.value("userToken").toString(),
                                   halcyon::AppConfigurationManager::instance()->serialNumber()),
             m_token);
    comparePicture("signin-signed-in");
}

void TestSignIn::secondStartShowsTheTeacher()
{
    QVERIFY(!m_token.isEmpty());
    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("OB_SIGNIN_SECOND_START", "1");
    environment.insert("OB_SIGNIN_DIR", m_dir.path());
    environment.insert("OB_SIGNIN_BASE", m_server->baseUrl());
    environment.insert("OB_SIGNIN_NAME", "Grace Hopper");
    second.setProcessEnvironment(environment);
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(second.waitForFinished(60000));
    const QByteArray output = second.readAll();
    QVERIFY2(second.exitCode() == 0, output.right(3000).constData());
}

void TestSignIn::regionSelector()
{
    // The region chosen goes with the sign-in; Cancel starts nothing.
    halcyon::oauth::OAuthLogin *login = Client::instance()->oAuthLogin();
    QSignalSpy pages(Client::instance(), &Client::oAuthOpenUrl);
    evaluate("mainWindow.dialog(\"regionSelectorDialog\").open()");
    QTRY_VERIFY(visible("btnRegionCancel"));
    click("btnRegionCancel");
    QTRY_VERIFY(!visible("btnRegionCancel"));
    QCOMPARE(pages.size(), 0);
    QVERIFY(!login->isActive());

    evaluate("mainWindow.dialog(\"regionSelectorDialog\").open()");
    QTRY_VERIFY(visible("radioRegionEU"));
    click("radioRegionEU");
    QTRY_COMPARE(evaluate("mainWindow.dialog(\"regionSelectorDialog\").regionSelected").toString(), QStringLiteral("EU"));
    click("btnRegionContinue");
    QTRY_COMPARE(pages.size(), 1);
    QVERIFY(login->isActive());
    QCOMPARE(login->region(), QStringLiteral("EU"));
    QTRY_VERIFY(loginWindow() && loginWindow()->isVisible());
    // Closing the sign-in window stops the sign-in and its listener.
    loginWindow()->close();
    QTRY_VERIFY(!login->isActive());
    QTRY_VERIFY(nettest::listenersOn(m_port).isEmpty());
    QCOMPARE(evaluate("oauthLoginWindow.visible").toBool(), false);
}

void TestSignIn::signOut()
{
    QTRY_VERIFY(visible("btnSignOut"));
    click("btnSignOut");
    QTRY_VERIFY(visible("btnOAuthSignIn"));
    QVERIFY(!visible("teacherInfoPanel"));
    QCOMPARE(Client::instance()->oAuthName(), QString());
    QCOMPARE(halcyon::SettingsManager::instance()->userToken(), QString());
    QSettings settings(halcyon::SettingsManager::instance()->storePath(), QSettings::NativeFormat);
    QCOMPARE(Cipher().decryptWithKey(settings.value("userToken").toString(),
                                     halcyon::AppConfigurationManager::instance()->serialNumber()),
             QString());
}

void TestSignIn::busyPortIsShown()
{
    QTcpServer other;
    QVERIFY(other.listen(QHostAddress::LocalHost, m_port));
    click("btnOAuthSignIn");
    QTRY_VERIFY(visible("mainModalDialog") || evaluate("mainWindow.dialog(\"mainModalDialog\").visible").toBool());
    QCOMPARE(evaluate("mainWindow.dialog(\"mainModalDialog\").titleText").toString(), QStringLiteral("Unable to Sign In"));
    QVERIFY(evaluate("mainWindow.dialog(\"mainModalDialog\").messageText").toString().contains(QString::number(m_port)));
    QVERIFY(!Client::instance()->oAuthLogin()->isActive());
    evaluate("mainWindow.dialog(\"mainModalDialog\").close()");
}

void TestSignIn::sessionErrorIsShown()
{
    // The session service fails after a good sign-in at the provider: the user is told and
    // stays signed out.
    const QJsonObject failure{{"status", 502}, {"body", "{\"message\": \"upstream\"}"}};
    QVERIFY(m_server->control(QJsonDocument(QJsonObject{{"session", failure}}).toJson()));
    QSignalSpy errors(Client::instance(), &Client::credentialsCreateSessionError);
    QTRY_VERIFY(visible("btnOAuthSignIn"));
    click("btnOAuthSignIn");
    signInOnPage("Alan Turing", "alan@school.example");
    QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, 20000);
    QCOMPARE(errors.first().first().toInt(), 502);
    QTRY_VERIFY(evaluate("mainWindow.dialog(\"mainModalDialog\").visible").toBool());
    QCOMPARE(evaluate("mainWindow.dialog(\"mainModalDialog\").titleText").toString(), evaluate("Strings.oauthTokenErrorDialogTitle").toString());
    QVERIFY(!visible("teacherInfoPanel"));
    QCOMPARE(Client::instance()->oAuthName(), QString());
    QTRY_VERIFY(!loginWindow()->isVisible());
    QTRY_VERIFY(nettest::listenersOn(m_port).isEmpty());
    evaluate("mainWindow.dialog(\"mainModalDialog\").close()");
    QVERIFY(m_server->control(QJsonDocument(QJsonObject{{"session", QJsonValue()}}).toJson()));
}

// A redirect to the listener that is not this sign-in's (another state, or none) is not the
// provider's: it is answered with a page saying so and not exchanged, and the sign-in window stays
// open, waiting for the real one.
void TestSignIn::foreignRedirectIsIgnored()
{
    for (const QString &query : {QStringLiteral("code=forged&state=not-this-one"), QStringLiteral("state=x"),
                                 QStringLiteral("code=abc")}) {
        const qsizetype exchanges = m_server->requests().size();
        QTRY_VERIFY(visible("btnOAuthSignIn"));
        click("btnOAuthSignIn");
        QTRY_VERIFY_WITH_TIMEOUT(loginWindow() && loginWindow()->isVisible(), 20000);
        QTRY_COMPARE(nettest::listenersOn(m_port), QStringList{"0100007F"});
        QNetworkAccessManager browser;
        std::unique_ptr<QNetworkReply> reply(
            browser.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/?%2").arg(m_port).arg(query)))));
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
        QVERIFY2(reply->readAll().contains("not the answer to the sign-in under way"), qPrintable(query));
        QCoreApplication::processEvents();
        QVERIFY(loginWindow()->isVisible());
        QVERIFY(Client::instance()->oAuthLogin()->isActive());
        QVERIFY(!evaluate("mainWindow.dialog(\"mainModalDialog\").visible").toBool());
        QCOMPARE(nettest::listenersOn(m_port), QStringList{"0100007F"});
        for (qsizetype i = exchanges; i < m_server->requests().size(); ++i)
            QVERIFY(!m_server->requests().at(i).value("path").toString().startsWith("/api/oauth2/token"));
        // The user gives up: closing the sign-in window ends it.
        loginWindow()->close();
        QTRY_VERIFY(!Client::instance()->oAuthLogin()->isActive());
        QTRY_VERIFY(nettest::listenersOn(m_port).isEmpty());
        QCOMPARE(Client::instance()->oAuthName(), QString());
    }
}

int main(int argc, char **argv)
{
    // What the web engine needs before the application exists, as the program does.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qEnvironmentVariableIsSet("OB_SIGNIN_SECOND_START")) {
        QGuiApplication app(argc, argv);
        return checkSecondStart();
    }
    // The web engine reads its certificate store from the home folder: a throw-away one.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QGuiApplication app(argc, argv);
    TestSignIn test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_signin.moc"
