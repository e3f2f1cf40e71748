// The proxy tab under X: it shows the controller's state, validates its fields, applies a proxy
// from them through a real tinyproxy and shows the outcome.

#include "testsupport.h"

#include <net/proxy/proxystore.h>
#include <net/proxy/proxyutils.h>
#include <qml/uiregistration.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QNetworkProxy>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using halcyon::ProxyUtils;
namespace store = halcyon::proxystore;

// Drives the real proxy settings page in a window and checks what it shows against three other
// places: the controller, the stored settings and the process-wide application proxy. One reply
// server and one tinyproxy serve the whole run, while a cleared store, a new controller and a new
// view are made for each test. Input goes in through click() and type(), then travels from the
// form to the controller, whose result comes back as a signal and as a dialog read by
// dialogTitle(). Results arrive through the event loop, so the tests poll or wait for them.
class TestProxySettingsPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void showsStoredState();
    void appliesManualProxyFromFields();
    void incompleteFieldsAreRefused_data();
    void incompleteFieldsAreRefused();
    void failureShowsResultNumber();
    void tooLargeScriptIsTold();
    void scriptFailingWhenAskedIsTold_data();
    void scriptFailingWhenAskedIsTold();
    void stalledApplyAndPreviousValues_data();
    void stalledApplyAndPreviousValues();

private:
    // Finds an item by its objectName anywhere under the root object; a name that isn't there
    // gives null, so callers need names that the page really has.
    QQuickItem *item(const QString &name) const;
    void click(const QString &name);
    void type(const QString &field, const QString &text);
    // Gives an empty string while the dialog is hidden or absent, so comparing with an empty
    // string is also the way to wait for it to close.
    QString dialogTitle() const;

    // Declared before the servers that use its path: members are destroyed in reverse order, so
    // the folder is removed after them.
    QTemporaryDir m_folder;
    std::unique_ptr<nettest::ReplyServer> m_reference;
    std::unique_ptr<nettest::Tinyproxy> m_tinyproxy;
    // The view holds a plain pointer to this controller, so the controller has to outlive the
    // view.
    std::unique_ptr<ProxyUtils> m_utils;
    std::unique_ptr<QQuickView> m_view;
};

void TestProxySettingsPanel::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // Set before the first use of the settings store, so that configuration paths taken from this
    // variable lie in the temporary folder and not in the user's own.
    qputenv("XDG_CONFIG_HOME", m_folder.filePath(QStringLiteral("config")).toUtf8());
    QCoreApplication::setOrganizationName(QStringLiteral("Test Org"));
    QCoreApplication::setApplicationName(QStringLiteral("ProxyPanelTest"));
    QDir::setCurrent(QStringLiteral(OB_SOURCE_DIR));
    m_reference = std::make_unique<nettest::ReplyServer>(m_folder.path());
    QVERIFY(m_reference->start());
    m_tinyproxy = std::make_unique<nettest::Tinyproxy>(m_folder.path());
    QVERIFY(m_tinyproxy->start());
    // The types must be registered before init() loads the page, or its imports and enum names
    // would not resolve.
    halcyon::registerUiQmlTypes();
    // Uncreatable means that the page can name the enum values of ProxyUtils but can't make an
    // instance; the one it works with is handed in by init().
    qmlRegisterUncreatableType<ProxyUtils>("Halcyon", 1, 0, "ProxyUtils", QString());
}

void TestProxySettingsPanel::cleanupTestCase()
{
    // The application proxy is shared by the whole process, so it is taken out of force before the
    // proxy server it may point at stops.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    m_tinyproxy.reset();
    m_reference.reset();
}

// The store is cleared first because the controller takes its starting values from it when it is
// constructed; cleared later, the values of the previous test would still be shown.
void TestProxySettingsPanel::init()
{
    store::setType(0);
    store::setIp(QString());
    store::setPort(QString());
    store::setUser(QString());
    store::setPassword(QString());
    store::setPac(QString());
    // This address is what the controller requests to check a proxy. The port is known only at run
    // time, after the reply server has started.
    m_utils = std::make_unique<ProxyUtils>(
        QStringLiteral("http://reference.test:%1/favicon.ico").arg(m_reference->port()));
    m_view = std::make_unique<QQuickView>();
    m_view->engine()->addImportPath(QStringLiteral("qrc:/CustomComponents"));
    m_view->engine()->addImportPath(QStringLiteral("qrc:/"));
    // Initial properties take effect when the root object is created, so they have to be set
    // before setSource() loads the page.
    m_view->setInitialProperties({{QStringLiteral("proxy"), QVariant::fromValue<QObject *>(m_utils.get())}});
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->resize(1280, 900);
    m_view->setSource(QUrl(QStringLiteral("qrc:/qml/settings/ProxySettingsPanel.qml")));
    // A page that fails to load ends the test here with its first error; the empty check keeps
    // first() from being called on an empty list.
    QVERIFY2(m_view->status() == QQuickView::Ready,
             qPrintable(m_view->errors().isEmpty() ? QString() : m_view->errors().first().toString()));
    m_view->show();
    // Mouse events sent to a window that isn't exposed yet could be lost, so the tests start only
    // once it is.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void TestProxySettingsPanel::cleanup()
{
    // The view goes first, while the controller its bindings read from still exists.
    m_view.reset();
    m_utils.reset();
}

QQuickItem *TestProxySettingsPanel::item(const QString &name) const
{
    return m_view->rootObject()->findChild<QQuickItem *>(name);
}

// Sends a real mouse click through the window, so whatever lies on top at that point receives it.
// A missing or disabled item fails the test, but the check returns only from this helper, not from
// the test that called it.
void TestProxySettingsPanel::click(const QString &name)
{
    QQuickItem *target = item(name);
    QVERIFY2(target, qPrintable(name));
    QVERIFY2(target->isEnabled(), qPrintable(name + QStringLiteral(" is disabled")));
    // The click goes to the middle of the item in scene coordinates. An unscaled item of 100 by 40
    // whose corner is at (20, 10) in the scene is clicked at (70, 30).
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void TestProxySettingsPanel::type(const QString &field, const QString &text)
{
    QQuickItem *target = item(field);
    QVERIFY2(target, qPrintable(field));
    // Sets the property directly, without focus or key events, so only what follows from the
    // text's change is exercised, not the handling of keys.
    target->setProperty("text", text);
}

// Shown texts equal to text anywhere in the window, the dialogs' layer included.
static int shownTexts(QQuickItem *root, const QString &text)
{
    // isVisible() also takes hidden ancestors into account. An item without a text property yields
    // an empty string, so the text looked for must not be empty or such items would be counted
    // too.
    int count = root->isVisible() && root->property("text").toString() == text ? 1 : 0;
    // Walks the visual tree, not the QObject tree, since an open popup is shown under the window's
    // overlay and not under the item that declares it.
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children)
        count += shownTexts(child, text);
    return count;
}

QString TestProxySettingsPanel::dialogTitle() const
{
    // Searches the QObject tree and asks for a plain QObject, so the title is found through its
    // owner wherever it is drawn.
    QObject *title = m_view->rootObject()->findChild<QObject *>(QStringLiteral("proxyResultTitle"));
    return title && title->property("visible").toBool() ? title->property("text").toString() : QString();
}

void TestProxySettingsPanel::showsStoredState()
{
    QVERIFY(item(QStringLiteral("proxyNone"))->property("checked").toBool());
    QVERIFY(!item(QStringLiteral("proxyHostAddress"))->isEnabled());
    QVERIFY(!item(QStringLiteral("proxyUserName"))->isEnabled());
    QVERIFY(!item(QStringLiteral("btnProxySave"))->isEnabled());

    // The change is made on the controller, not in the form, so the form has to follow it. The
    // system supplies the address, which leaves the host field disabled, but credentials may still
    // be needed; the type now differs from the applied one, so saving becomes possible.
    m_utils->setProxyType(ProxyUtils::SystemProxy);
    QVERIFY(item(QStringLiteral("proxySystem"))->property("checked").toBool());
    QVERIFY(!item(QStringLiteral("proxyHostAddress"))->isEnabled());
    QVERIFY(item(QStringLiteral("proxyUserName"))->isEnabled());
    QVERIFY(item(QStringLiteral("btnProxySave"))->isEnabled());
}

void TestProxySettingsPanel::appliesManualProxyFromFields()
{
    click(QStringLiteral("proxyManual"));
    // The manual option stands for HTTP when it is chosen from the cleared state.
    QCOMPARE(m_utils->proxyType(), ProxyUtils::HttpProxy);
    QVERIFY(item(QStringLiteral("proxyHostAddress"))->isEnabled());
    type(QStringLiteral("proxyHostAddress"), QStringLiteral("127.0.0.1"));
    type(QStringLiteral("proxyPort"), QString::number(m_tinyproxy->port()));

    // Created before the click, so that the report can't be missed.
    QSignalSpy reports(m_utils.get(), &ProxyUtils::proxyConfigured);
    click(QStringLiteral("btnProxySave"));
    QVERIFY(reports.wait(10000));
    QCOMPARE(reports.first().first().toInt(), int(ProxyUtils::Ok));
    QTRY_COMPARE(dialogTitle(), QStringLiteral("Success"));
    // The title once, not again in a dialog header.
    QCOMPARE(shownTexts(m_view->contentItem(), QStringLiteral("Success")), 1);
    // Settings reach the store after the proxy has passed its check; 1 is the number of the HTTP
    // type.
    QCOMPARE(store::type(), 1);
    QCOMPARE(store::ip(), QStringLiteral("127.0.0.1"));
    QCOMPARE(store::port(), QString::number(m_tinyproxy->port()));
    QCOMPARE(QNetworkProxy::applicationProxy().port(), m_tinyproxy->port());
    // The form now equals what is applied, so there is nothing left to save.
    QVERIFY(!item(QStringLiteral("btnProxySave"))->isEnabled());
}

// Each entry of the fields column is an item name and its text joined by "=", and marked names the
// field that must show the error.
void TestProxySettingsPanel::incompleteFieldsAreRefused_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("marked");

    // Two spaces stand in the port field: text made of blanks has to count as missing.
    QTest::newRow("blank port") << "proxyManual" << QStringList{"proxyHostAddress=127.0.0.1", "proxyPort=  "}
                                << "proxyPort";
    // No proxy needs to listen on 3128, because the form is refused before a connection is tried.
    QTest::newRow("user without password") << "proxyManual"
                                           << QStringList{"proxyHostAddress=127.0.0.1", "proxyPort=3128",
                                                          "proxyUserName=alice"}
                                           << "proxyPassword";
    QTest::newRow("blank script address") << "proxyPac" << QStringList{"proxyScriptUrl= "} << "proxyScriptUrl";
}

void TestProxySettingsPanel::incompleteFieldsAreRefused()
{
    QFETCH(QString, option);
    QFETCH(QStringList, fields);
    QFETCH(QString, marked);

    // The option comes first, since it decides which fields belong to the form being checked.
    click(option);
    for (const QString &field : fields)
        type(field.section(QLatin1Char('='), 0, 0), field.section(QLatin1Char('='), 1));
    // Splits at the first "=": "proxyPort=3128" gives the item proxyPort and the text 3128, and an
    // "=" further on would stay in the text.
    QSignalSpy reports(m_utils.get(), &ProxyUtils::proxyConfigured);
    click(QStringLiteral("btnProxySave"));
    QTRY_COMPARE(dialogTitle(), QStringLiteral("Incomplete proxy parameters"));
    QVERIFY(item(marked)->property("errorMode").toBool());
    // Absence can't be polled for, so a short wait gives a wrongly started apply the time to
    // report before the spy is checked.
    QTest::qWait(200);
    QVERIFY(reports.isEmpty());
    QCOMPARE(store::type(), 0);
}

void TestProxySettingsPanel::failureShowsResultNumber()
{
    click(QStringLiteral("proxyManual"));
    type(QStringLiteral("proxyHostAddress"), QStringLiteral("127.0.0.1"));
    // Nothing listens on this port, so the connection is refused at once and the result is a
    // network error, shown as number 4.
    type(QStringLiteral("proxyPort"), QString::number(nettest::freePort()));
    click(QStringLiteral("btnProxySave"));
    QTRY_COMPARE_WITH_TIMEOUT(dialogTitle(), QStringLiteral("Error applying Proxy Settings"), 10000);
    QObject *message = m_view->rootObject()->findChild<QObject *>(QStringLiteral("proxyResultMessage"));
    QCOMPARE(message->property("text").toString(), QStringLiteral("Error type: 4"));
    // The fields return to what was applied before.
    QTRY_VERIFY(item(QStringLiteral("proxyNone"))->property("checked").toBool());
    QCOMPARE(store::type(), 0);
}

// A script location that answers with far more than a script may hold: the user is told that the
// script is too large, and the form returns to what was applied.
void TestProxySettingsPanel::tooLargeScriptIsTold()
{
    // The server offers 300 MiB (300 × 1048576 = 314572800 bytes), far over the 4 MiB that the
    // message names.
    nettest::LargeBodyServer server(300ll << 20, false);
    QVERIFY(server.start());
    click(QStringLiteral("proxyPac"));
    type(QStringLiteral("proxyScriptUrl"), QStringLiteral("http://127.0.0.1:%1/proxy.pac").arg(server.port()));
    click(QStringLiteral("btnProxySave"));
    QTRY_COMPARE_WITH_TIMEOUT(dialogTitle(), QStringLiteral("Error applying Proxy Settings"), 10000);
    QObject *message = m_view->rootObject()->findChild<QObject *>(QStringLiteral("proxyResultMessage"));
    QCOMPARE(message->property("text").toString(),
             QStringLiteral("The auto configuration script is larger than 4 MiB, so it was not used."));
    // The bound is 32 MiB, not 4, because the server can also have written data that was still in
    // socket buffers when the download was cut off. It still proves that the 300 MiB were not
    // fetched.
    QVERIFY2(server.sent() < (32ll << 20), qPrintable(QString::number(server.sent())));
    QTRY_VERIFY(item(QStringLiteral("proxyNone"))->property("checked").toBool());
    QCOMPARE(store::type(), 0);
}

// All four scripts are valid JavaScript and define the expected function, so loading them succeeds
// and the failure comes from calling it. The last two return undefined and a number where a string
// is needed.
void TestProxySettingsPanel::scriptFailingWhenAskedIsTold_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::newRow("recurses without end")
        << QByteArray("function FindProxyForURL(url, host) { return FindProxyForURL(url, host); }");
    QTest::newRow("answers garbage") << QByteArray("function FindProxyForURL(url, host) { return 'GARBAGE ;;; @@@ 12 <>'; }");
    QTest::newRow("answers nothing") << QByteArray("function FindProxyForURL(url, host) { }");
    QTest::newRow("answers a number") << QByteArray("function FindProxyForURL(url, host) { return 42; }");
}

// A script that loads and fails only when it is asked where a request goes (it recurses without
// end, or gives an answer that names no way to go): the user is told of a script that failed
// (type 3), as for one that fails to load, not of a proxy that could not be reached, and the form
// returns to what was applied.
void TestProxySettingsPanel::scriptFailingWhenAskedIsTold()
{
    QFETCH(QByteArray, script);
    const QString path = m_folder.filePath(QStringLiteral("failing.pac"));
    QFile file(path);
    // The rows share one file name, so the previous script is cut off before the new one is
    // written.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(script);
    // Closing writes out the buffered script; the controller opens the file by its path and must
    // find it complete.
    file.close();
    click(QStringLiteral("proxyPac"));
    type(QStringLiteral("proxyScriptUrl"), path);
    click(QStringLiteral("btnProxySave"));
    QTRY_COMPARE_WITH_TIMEOUT(dialogTitle(), QStringLiteral("Error applying Proxy Settings"), 10000);
    QObject *message = m_view->rootObject()->findChild<QObject *>(QStringLiteral("proxyResultMessage"));
    QCOMPARE(message->property("text").toString(), QStringLiteral("Error type: 3"));
    QTRY_VERIFY(item(QStringLiteral("proxyNone"))->property("checked").toBool());
    QCOMPARE(store::type(), 0);
}

// A proxy that never answers is applied; while its check runs the user types back the values in
// force before. They can be saved, and whichever way it ends, what the user is told, the form and
// the proxy in force agree: the stalled proxy failed, the one before is in force and shown.
void TestProxySettingsPanel::stalledApplyAndPreviousValues_data()
{
    QTest::addColumn<bool>("saveAgain");
    QTest::newRow("typed back") << false;
    QTest::newRow("typed back and saved") << true;
}

// First puts a working proxy in force, then applies one that hangs, and types the working port
// back while the check is running. The rows differ in whether that is saved too; the checks after
// the branch are the same for both.
void TestProxySettingsPanel::stalledApplyAndPreviousValues()
{
    QFETCH(bool, saveAgain);
    const QString working = QString::number(m_tinyproxy->port());
    click(QStringLiteral("proxyManual"));
    type(QStringLiteral("proxyHostAddress"), QStringLiteral("127.0.0.1"));
    type(QStringLiteral("proxyPort"), working);
    click(QStringLiteral("btnProxySave"));
    QTRY_COMPARE_WITH_TIMEOUT(dialogTitle(), QStringLiteral("Success"), 10000);
    click(QStringLiteral("btnProxyDialogOk"));
    // The dialog must be gone before the next step, or a later wait for "Success" could be met by
    // this old one.
    QTRY_COMPARE(dialogTitle(), QString());

    // It takes connections and never answers.
    QTcpServer stalled;
    // Without a port argument the system picks a free one. The connection is accepted by the
    // listening socket, but no code reads from it or replies.
    QVERIFY(stalled.listen(QHostAddress::LocalHost));
    type(QStringLiteral("proxyPort"), QString::number(stalled.serverPort()));
    click(QStringLiteral("btnProxySave"));
    // A pending connection proves that the check is under way, so the steps that follow really
    // happen during it.
    QTRY_VERIFY(stalled.hasPendingConnections());
    // The new proxy is in force already during its check, not only after it has passed.
    QCOMPARE(QNetworkProxy::applicationProxy().port(), stalled.serverPort());
    // The fields equal the configuration being applied, so Save is off; typing the old port makes
    // them differ from it and turns Save on, although that port is the stored one.
    QVERIFY(!item(QStringLiteral("btnProxySave"))->isEnabled());
    type(QStringLiteral("proxyPort"), working);
    QVERIFY(item(QStringLiteral("btnProxySave"))->isEnabled());

    // Created after the first success, so it counts only what is reported from here on.
    QSignalSpy reports(m_utils.get(), &ProxyUtils::proxyConfigured);
    if (saveAgain) {
        click(QStringLiteral("btnProxySave"));
        QTRY_COMPARE_WITH_TIMEOUT(dialogTitle(), QStringLiteral("Success"), 10000);
        // One report, not two: the second apply replaces the stalled one, which then says nothing.
        QCOMPARE(reports.size(), 1);
    } else {
        // The stalled check runs out: that is what the user is told.
        QTRY_COMPARE_WITH_TIMEOUT(dialogTitle(), QStringLiteral("Error applying Proxy Settings"), 10000);
        QObject *message = m_view->rootObject()->findChild<QObject *>(QStringLiteral("proxyResultMessage"));
        QCOMPARE(message->property("text").toString(), QStringLiteral("Error type: 4"));
        QCOMPARE(reports.size(), 1);
    }
    // The return to the working proxy may finish after the dialog has appeared, so it is polled
    // for.
    QTRY_COMPARE(QNetworkProxy::applicationProxy().port(), m_tinyproxy->port());
    QTRY_VERIFY(!m_utils->runningWithoutStoredProxy() && !m_utils->modifiedSettings());
    QCOMPARE(item(QStringLiteral("proxyPort"))->property("text").toString(), working);
    QVERIFY(!item(QStringLiteral("btnProxySave"))->isEnabled());
    QCOMPARE(store::type(), 1);
    QCOMPARE(store::port(), working);
}

int main(int argc, char **argv)
{
    // Done before the application object and any request exist. If the names can't be set up the
    // program ends with 1, as the reference address depends on them.
    if (!nettest::isolateHosts({QStringLiteral("reference.test")}))
        return 1;
    QGuiApplication app(argc, argv);
    // Declared after the application, so it is destroyed first; windows must not outlive the
    // QGuiApplication.
    TestProxySettingsPanel test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_proxysettingspanel.moc"
