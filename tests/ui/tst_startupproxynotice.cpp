// The program's start with a stored proxy script that never answers, fails when asked or gives an
// answer that names no way to go: the window comes up and answers, the user is told that the
// stored proxy settings are not in use, and they are kept.
// Started as the program starts: its services, the stored proxy settings put in force, then
// qrc:/qml/main.qml with the real client. The stored settings are put in force once a run: each
// function, and each row of one, is a start of its own, run in a process of its own (CTest names
// one a run: function:row).

#include "windowitems.h"

#include <net/proxy/proxystore.h>
#include <net/proxy/proxyutils.h>
#include <program/programservices.h>
#include <program/qmlregistrations.h>
#include <qml/uiregistration.h>
#include <session/client.h>
#include <whiteboard/vellumqml.h>
#include <app/networkproxystate.h>
#include <app/settingsmanager.h>
#include <app/systemmanager.h>

#include <QGuiApplication>
#include <QNetworkProxy>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The stored proxy settings as the settings file on disk holds them.
QVariantMap storedOnDisk()
{
    QSettings file(halcyon::SettingsManager::instance()->storePath(), QSettings::NativeFormat);
    QVariantMap values;
    for (const char *key : {"proxy-type", "proxy-ip", "proxy-port", "proxy-user", "proxy-password", "proxy-pac"})
        values.insert(QString::fromLatin1(key), file.value(QString::fromLatin1(key)));
    return values;
}
} // namespace

class TestStartupProxyNotice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void loopingScriptStored();
    void failingScriptStored_data();
    void failingScriptStored();

private:
    // Stores the script as the user's proxy, with a user name and password (*stored: the stored
    // settings as the file then holds them), and starts as the program does; the dialog that
    // tells why the stored settings are not in use, once shown.
    QObject *startWithStoredScript(const QByteArray &script, QVariantMap *stored = nullptr);

    QTemporaryDir m_dir;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
};

void TestStartupProxyNotice::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("XDG_DATA_HOME", m_dir.filePath("data").toLocal8Bit());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath("config"));
    QCoreApplication::setOrganizationName(QStringLiteral("InterfaceTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_startupproxynotice"));
    // The configuration and the theme are read from the working folder.
    QDir::setCurrent(QStringLiteral(OB_SOURCE_DIR));
}

void TestStartupProxyNotice::cleanupTestCase()
{
    m_engine.reset();
    QNetworkProxyFactory::setApplicationProxyFactory(nullptr);
}

QObject *TestStartupProxyNotice::startWithStoredScript(const QByteArray &script, QVariantMap *stored)
{
    const QString path = m_dir.filePath(QStringLiteral("stored.pac"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(script) != script.size())
        return nullptr;
    file.close();
    namespace store = halcyon::proxystore;
    store::setType(halcyon::ProxyUtils::ProxyAutoConfiguration);
    store::setPac(path);
    store::setUser(QStringLiteral("room"));
    store::setPassword(QStringLiteral("s3cret"));
    const QVariantMap onDisk = storedOnDisk();
    if (onDisk.value("proxy-pac").toString() != path)
        return nullptr;
    if (stored)
        *stored = onDisk;

    halcyon::installProgramServices();
    halcyon::applyStoredProxySettings();
    halcyon::registerUiQmlTypes();
    halcyon::whiteboard::registerVellumQmlTypes();
    halcyon::registerQmlTypes();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/CustomComponents"));
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    m_engine->load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    if (m_engine->rootObjects().isEmpty())
        return nullptr;
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
    if (!m_window || !QTest::qWaitForWindowExposed(m_window, 30000))
        return nullptr;
    // The user is told, once the script has failed, why the stored settings are not in use.
    QObject *dialog = nullptr;
    const bool told = QTest::qWaitFor([&] {
        return (dialog = dialogOf(m_window, "mainModalDialog")) && dialog->property("visible").toBool()
            && dialog->property("titleText").toString() == QStringLiteral("Proxy settings not in use");
    }, 15000);
    return told ? dialog : nullptr;
}

void TestStartupProxyNotice::loopingScriptStored()
{
    // A script that runs for ever when it is asked where a request goes, stored as the user's
    // proxy with a user name and password.
    QVariantMap stored;
    QObject *dialog = startWithStoredScript("function FindProxyForURL(url, host) { while (true) {} }", &stored);
    QVERIFY(dialog);
    QQuickWindow *window = m_window;
    const QString script = stored.value("proxy-pac").toString();
    const QString message = dialog->property("messageText").toString();
    QVERIFY2(message.contains(QStringLiteral("auto configuration script could not be run")), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("without a proxy")), qPrintable(message));

    // The window answers: its OK button closes the message.
    QQuickItem *ok = named(window, "btnDialogWarning");
    click(window, ok);
    QTRY_VERIFY(!dialog->property("visible").toBool());

    // This run goes without a proxy; the stored settings, on disk and in the proxy panel, are the
    // user's still, and said once.
    auto *proxy = qobject_cast<halcyon::ProxyUtils *>(halcyon::SystemManager::instance()->proxy());
    QVERIFY(proxy);
    QVERIFY(proxy->runningWithoutStoredProxy());
    QCOMPARE(proxy->storedSettingsFailure(), halcyon::ProxyUtils::Ok);
    QCOMPARE(QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(QUrl("https://connect.example.test/"))).value(0).type(),
             QNetworkProxy::NoProxy);
    QCOMPARE(storedOnDisk(), stored);
    QCOMPARE(proxy->proxyType(), halcyon::ProxyUtils::ProxyAutoConfiguration);
    QCOMPARE(proxy->proxyPac(), script);
    QCOMPARE(proxy->proxyUser(), QStringLiteral("room"));
    QCOMPARE(proxy->proxyPassword(), QStringLiteral("s3cret"));
    QVERIFY(!proxy->modifiedSettings());

    // Tried again when the network changes, failing again: not said a second time.
    QSignalSpy ended(halcyon::NetworkProxyState::instance(), &halcyon::NetworkProxyState::proxyChanged);
    proxy->networkChanged();
    QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 15000);
    QVERIFY(proxy->runningWithoutStoredProxy());
    QCOMPARE(proxy->storedSettingsFailure(), halcyon::ProxyUtils::Ok);
    QVERIFY(!dialog->property("visible").toBool());
    QCOMPARE(storedOnDisk(), stored);
}

// A stored script that loads but gives no way to go when it is asked where a request goes: no
// proxy was ever named, so the user is told that the script could not be run, not that the proxy
// could not be reached; the stored script is kept.
void TestStartupProxyNotice::failingScriptStored_data()
{
    QTest::addColumn<QByteArray>("script");
    // It fails only when asked: it recurses without end.
    QTest::newRow("asked") << QByteArray("function FindProxyForURL(url, host) { return FindProxyForURL(url, host); }");
    // It answers, but with text that names no proxy and not DIRECT.
    QTest::newRow("unusable") << QByteArray("function FindProxyForURL(url, host) { return 'GARBAGE ;;; @@@ 12 <>'; }");
}

void TestStartupProxyNotice::failingScriptStored()
{
    QFETCH(QByteArray, script);
    QObject *dialog = startWithStoredScript(script);
    QVERIFY(dialog);
    const QString message = dialog->property("messageText").toString();
    QVERIFY2(message.contains(QStringLiteral("auto configuration script could not be run")), qPrintable(message));
    QVERIFY2(!message.contains(QStringLiteral("could not be reached")), qPrintable(message));
    auto *proxy = qobject_cast<halcyon::ProxyUtils *>(halcyon::SystemManager::instance()->proxy());
    QVERIFY(proxy);
    QVERIFY(proxy->runningWithoutStoredProxy());
    QCOMPARE(proxy->proxyPac(), m_dir.filePath(QStringLiteral("stored.pac")));
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    TestStartupProxyNotice test;
    QTEST_SET_MAIN_SOURCE_PATH
    // CTest's runs name their function in the environment.
    QStringList arguments = app.arguments();
    if (arguments.size() == 1 && qEnvironmentVariableIsSet("OB_STARTUP_RUN"))
        arguments << qEnvironmentVariable("OB_STARTUP_RUN");
    return QTest::qExec(&test, arguments);
}
#include "tst_startupproxynotice.moc"
