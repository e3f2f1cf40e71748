// The program's start with a stored proxy script that never answers: the window comes up and
// answers, the user is told that the stored proxy settings are not in use, and they are kept.
// Started as the program starts: its services, the stored proxy settings put in force, then
// qrc:/qml/main.qml with the real client.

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

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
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

void TestStartupProxyNotice::loopingScriptStored()
{
    // A script that runs for ever when it is asked where a request goes, stored as the user's
    // proxy with a user name and password.
    const QString script = m_dir.filePath(QStringLiteral("looping.pac"));
    QFile file(script);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("function FindProxyForURL(url, host) { while (true) {} }");
    file.close();
    namespace store = halcyon::proxystore;
    store::setType(halcyon::ProxyUtils::ProxyAutoConfiguration);
    store::setPac(script);
    store::setUser(QStringLiteral("room"));
    store::setPassword(QStringLiteral("s3cret"));
    const QVariantMap stored = storedOnDisk();
    QCOMPARE(stored.value("proxy-pac").toString(), script);

    halcyon::installProgramServices();
    halcyon::applyStoredProxySettings();
    halcyon::registerUiQmlTypes();
    halcyon::whiteboard::registerVellumQmlTypes();
    halcyon::registerQmlTypes();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/CustomComponents"));
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    m_engine->load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    QVERIFY(!m_engine->rootObjects().isEmpty());
    auto *window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window, 30000));

    // The user is told, once the script has failed, why the stored settings are not in use.
    QObject *dialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((dialog = dialogOf(window, "mainModalDialog")) && dialog->property("visible").toBool()
                                 && dialog->property("titleText").toString() == QStringLiteral("Proxy settings not in use"),
                             15000);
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

QTEST_MAIN(TestStartupProxyNotice)
#include "tst_startupproxynotice.moc"
