// The update panel in the real window with the real client, against the local HTTPS update
// service: the shortened re-check finds a release, the download shows its progress, the
// verified package lands in the private folder and goes to the desktop's installer only after
// the user confirms (a forced update too, offering nothing else); failed downloads show why and hand nothing
// over. Pictures of the panel's states are compared with tests/ui/reference/update-*.png.

#include "../net/fakesettings.h"
#include "../net/testsupport.h"
#include "referenceimage.h"

#include <app/appconfigurationmanager.h>
#include <session/client.h>
#include <program/qmlregistrations.h>
#include <qml/uiregistration.h>
#include <net/update/updatechecker.h>
#include <whiteboard/vellumqml.h>
#include <net/versionmanager.h>

#include <QCryptographicHash>
#include <QCursor>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using halcyon::UpdateChecker;
using halcyon::VersionManager;

namespace {
// 3 * 1024 * 1024 = 3145728 bytes. The announcements, the package the service is told to send and
// the expected bytes all start from this number, so a size error arises only where a test asks for
// one.
constexpr int kPackageSize = 3 * 1024 * 1024;

QByteArray toJson(const QJsonObject &object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }
} // namespace

// Stands in for the desktop's handler of opened files.
class InstallerCapture : public QObject
{
    Q_OBJECT
public:
    // Addresses in the order they were opened. Tests clear the list before a new download, so that
    // a size of 1 means exactly one hand-over in that test.
    QList<QUrl> opened;
public slots:
    // QDesktopServices finds this slot by the name "open", given as a string in initTestCase(); a
    // rename here is not caught when compiling.
    void open(const QUrl &url) { opened << url; }
};

// Qt runs the private slots in the order declared, and they share one window, one service and the
// VersionManager singleton. Each test starts where the one before it stopped: the download test
// clicks the offer of 2.50.0 that the first test announced, and the forced test may still find the
// error of the last failure row. Reordering the tests or running one alone can therefore break
// them.
class TestUpdatePanel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void checksAgainAndOffersTheRelease();
    void downloadShowsProgressAndWaitsForConfirmation();
    void failuresShowTheError_data();
    void failuresShowTheError();
    void forcedUpdateBlocksAndInstalls();

private:
    QVariant evaluate(const QString &expression)
    {
        // The expression runs in the window's own QML context, so names such as States resolve as
        // they do in the window, and assignments work as well as reads. An error is only logged;
        // the caller then compares an invalid value and fails there.
        QQmlExpression e(qmlContext(m_window), m_window, expression);
        const QVariant value = e.evaluate();
        if (e.hasError())
            qWarning() << e.error();
        return value;
    }
    QQuickItem *visibleItem(const QString &name, QQuickItem *root = nullptr) const;
    void click(const QString &name);
    // Announces a release: the next re-check reports it.
    void announce(const QString &tag, const QString &scheme, qint64 size, const QString &md5Sum, bool forced);
    void comparePicture(const QString &name);
    void useSettings(int requestTimeoutMs);
    int infoRequests();
    // Where the package of code 51000 lands: the application's name without blanks.
    static QString installerPath()
    {
        // 51000 is the appVersionCode that announce() sends, so the two have to change together.
        return UpdateChecker::installerFolder() + QLatin1Char('/')
            + halcyon::AppConfigurationManager::instance()->appName().remove(QLatin1Char(' '))
            + QStringLiteral(".51000.deb");
    }

    // Declared first and so destroyed last: the settings, the certificates and the service's files
    // live in it and must outlast their users.
    QTemporaryDir m_dir;
    nettest::TestCa m_ca;
    std::unique_ptr<nettest::ReplyServer> m_server;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Owned by the engine, and dangling once cleanupTestCase() has reset it.
    QQuickWindow *m_window = nullptr;
    InstallerCapture m_installer;
    // The service gets only a size, so its package has to be built by the same rule as these bytes
    // for the comparison of the downloaded file to hold.
    QByteArray m_bytes = nettest::updatePackage(kPackageSize);
    // Computed from m_bytes, which must stay declared above it because members are initialised in
    // that order.
    QString m_md5 = QString::fromLatin1(QCryptographicHash::hash(m_bytes, QCryptographicHash::Md5).toHex());
};

QQuickItem *TestUpdatePanel::visibleItem(const QString &name, QQuickItem *root) const
{
    if (!root)
        root = m_window->contentItem();
    // A hidden item ends the search of its whole subtree, so an item of the same name in a hidden
    // panel is never returned. This is what lets the tests read a null result as "not shown".
    if (!root->isVisible())
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = visibleItem(name, child))
            return found;
    }
    return nullptr;
}

void TestUpdatePanel::click(const QString &name)
{
    QQuickItem *target = visibleItem(name);
    // A failed check leaves only this helper; the calling test is marked as failed but goes on
    // with its next line.
    QVERIFY2(target, qPrintable(name));
    QVERIFY2(target->isEnabled(), qPrintable(name));
    // mouseClick() takes window coordinates, while the item's own start at its top left corner,
    // hence the mapping of its centre to the scene.
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
}

int TestUpdatePanel::infoRequests()
{
    // Counts over all the requests the service reports, so callers take a count first and look at
    // the growth.
    int count = 0;
    for (const QVariantMap &request : m_server->requests())
        count += request.value("path").toString().endsWith(QLatin1String("/update/info")) ? 1 : 0;
    return count;
}

void TestUpdatePanel::announce(const QString &tag, const QString &scheme, qint64 size, const QString &md5Sum,
                               bool forced)
{
    const QString appId = halcyon::AppConfigurationManager::instance()->appId();
    // Both schemes get the same port, so the "http address" row differs from a good announcement
    // in nothing but the scheme and the tag.
    const QString url = QStringLiteral("%1://127.0.0.1:%2/packages/%3/%4/client.deb")
                            .arg(scheme).arg(m_server->port()).arg(appId, tag);
    const QJsonObject body{{"downloadUrl", url}, {"downloadSize", double(size)}, {"md5Sum", md5Sum},
                           {"appVersionCode", 51000}, {"appVersionTag", tag}, {"updateMethod", "package"},
                           {"releaseNotes", "Faster joining"}, {"forced", forced}, {"fileName", "client.deb"}};
    // Two layers of JSON: the inner object is turned into text, which the outer control message
    // hands to the service as the body to answer with.
    QVERIFY(m_server->control(toJson({{"info", QJsonObject{{"status", 200},
                                                           {"body", QString::fromUtf8(toJson(body))},
                                                           {"stall", false}}}})));
    // Nothing triggers the check here; the repeating one has to pick the release up. Each call
    // needs a tag not used before, since with the old tag this wait would be over before the new
    // answer arrived.
    QTRY_COMPARE_WITH_TIMEOUT(VersionManager::instance()->lastVersion(), tag, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(VersionManager::instance()->forced(), forced, 10000);
}

void TestUpdatePanel::comparePicture(const QString &name)
{
    // Images load and panels lay out asynchronously; let every frame settle.
    QTest::qWait(600);
    QString message;
    const auto outcome = reference::compare(m_window->grabWindow(), name, &message);
    // A newly written reference has nothing to be compared with, so it is reported and does not
    // fail the test.
    if (outcome == reference::Outcome::Written)
        qInfo() << message;
    else
        QVERIFY2(outcome == reference::Outcome::Matches, qPrintable(message));
}

// Replaces the whole adapter, not one value: the host and the interval have to be given again on
// each call, though only the request timeout differs.
void TestUpdatePanel::useSettings(int requestTimeoutMs)
{
    // The hourly check runs every 300 ms here.
    halcyon::AppConfigurationManager::instance()->setSettingsAdapter(new FakeSettings(
        {{QStringLiteral("rest/updatehost"), m_server->baseUrl()},
         {QString::fromLatin1(VersionManager::kCheckIntervalSetting), QStringLiteral("300")},
         {QString::fromLatin1(UpdateChecker::kRequestTimeoutSetting), QString::number(requestTimeoutMs)}}));
}

void TestUpdatePanel::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The data and settings locations are moved before any client object is used, so that
    // downloads and settings stay out of the user's own folders.
    qputenv("XDG_DATA_HOME", m_dir.filePath("data").toLocal8Bit());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath("config"));
    QCoreApplication::setOrganizationName(QStringLiteral("InterfaceTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_updatepanel"));
    QDir::setCurrent(QStringLiteral(OB_SOURCE_DIR));
    // The bundled font at a fixed pixel size without hinting keeps the text in the pictures from
    // depending on the machine's fonts.
    const int font = QFontDatabase::addApplicationFont(QStringLiteral(":/CustomComponents/fonts/Inter-Regular.ttf"));
    QVERIFY(font >= 0);
    QFont appFont(QFontDatabase::applicationFontFamilies(font).value(0));
    appFont.setPixelSize(13);
    appFont.setHintingPreference(QFont::PreferNoHinting);
    QGuiApplication::setFont(appFont);
    // Parks the pointer far from the window, which is placed at 0,0, so that no button is pictured
    // with its hover look.
    QCursor::setPos(QGuiApplication::primaryScreen(), QPoint(1919, 1079));
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_installer, "open");

    QVERIFY(m_ca.create(m_dir.path()));
    QVERIFY(nettest::trustCa(m_ca.caCertificate));
    m_server = std::make_unique<nettest::ReplyServer>(m_dir.path());
    QVERIFY(m_server->startScript(QStringLiteral("updateserver.py"), m_ca));
    // Status 204 with an empty body stands for "no release". It is set before the window loads, so
    // even the first check finds nothing.
    QVERIFY(m_server->control(R"({"info":{"status":204,"body":"","stall":false}})"));
    useSettings(2000);

    // The types have to be registered before main.qml is loaded, as its imports are resolved then.
    halcyon::registerUiQmlTypes();
    halcyon::whiteboard::registerVellumQmlTypes();
    halcyon::registerQmlTypes();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/CustomComponents"));
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    m_engine->load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    // load() returns nothing; an empty list of root objects is the sign that the QML failed.
    QVERIFY(!m_engine->rootObjects().isEmpty());
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
    QVERIFY(m_window);
    m_window->setPosition(0, 0);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestUpdatePanel::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // The window goes before the service, so the client's interface is not left running against a
    // closed port.
    m_engine.reset();
    m_server.reset();
}

void TestUpdatePanel::checksAgainAndOffersTheRelease()
{
    // No release yet: the start screen, and the check keeps coming back.
    QCOMPARE(evaluate("States.state").toString(), QStringLiteral("Join"));
    const int before = infoRequests();
    // Two more requests, not one: a single one could be a check already under way, the second
    // shows that it repeats.
    QTRY_VERIFY_WITH_TIMEOUT(infoRequests() >= before + 2, 10000);
    QCOMPARE(VersionManager::instance()->updateAvailable(), false);

    announce("2.50.0", "https", kPackageSize, m_md5, false);
    QTRY_COMPARE(evaluate("States.state").toString(), QStringLiteral("Update"));
    QVERIFY(visibleItem("updateNewVersionLayout"));
    QVERIFY(visibleItem("btnRemindLater"));
    QVERIFY(!visibleItem("txtUpdateForced"));
    comparePicture("update-new-version");
}

void TestUpdatePanel::downloadShowsProgressAndWaitsForConfirmation()
{
    // The service stops once after 1 MiB, long enough to see the progress; the stalled transfer
    // then times out and its retry gets the whole package.
    useSettings(6000);
    QVERIFY(m_server->control(toJson({{"package", QJsonObject{{"size", kPackageSize}, {"status", 200},
                                                              {"stallAfter", 1024 * 1024}, {"stallOnce", true}}}})));
    click("btnDownloadUpdate");
    // The stall holds the count at exactly 1048576 bytes, so an exact comparison is possible. The
    // 6000 ms timeout leaves room for the picture, which alone waits 600 ms, before the retry
    // starts.
    QTRY_COMPARE_WITH_TIMEOUT(VersionManager::instance()->downloadBytesReceived(), 1024LL * 1024, 10000);
    QTRY_VERIFY(visibleItem("updateDownloadingLayout"));
    // The text counts in units of 1024 * 1024: 1048576 bytes read as 1.0 MB and 3145728 as 3.0 MB.
    QCOMPARE(visibleItem("txtUpdateProgress")->property("text").toString(), QStringLiteral("1.0 MB of 3.0 MB"));
    comparePicture("update-downloading");

    // The wait covers the 6 s until the stalled request times out plus the second transfer.
    QTRY_VERIFY_WITH_TIMEOUT(VersionManager::instance()->installReady(), 15000);
    useSettings(2000);
    QTRY_VERIFY(visibleItem("updateReadyLayout"));
    // Being ready must not open the package by itself; only the click below may.
    QVERIFY(m_installer.opened.isEmpty());
    const QString path = installerPath();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll() == m_bytes);
    comparePicture("update-ready");

    click("btnInstallUpdate");
    QTRY_COMPARE(m_installer.opened.size(), 1);
    QCOMPARE(m_installer.opened.first(), QUrl::fromLocalFile(path));
}

void TestUpdatePanel::failuresShowTheError_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<qint64>("announcedSize");
    QTest::addColumn<bool>("wrongMd5");
    QTest::addColumn<bool>("folderBlocked");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("picture");

    // One byte too many is announced, 3145729 against the 3145728 sent. Only this row names a
    // picture; the empty names of the others skip the comparison.
    QTest::newRow("wrong size") << "2.50.1" << "https" << qint64(kPackageSize + 1) << false << false
                                << "Incorrect file size" << "update-error";
    QTest::newRow("wrong MD5") << "2.50.2" << "https" << qint64(kPackageSize) << true << false << "File is corrupt"
                               << "";
    QTest::newRow("http address") << "2.50.3" << "http" << qint64(kPackageSize) << false << false
                                  << "The download address is not HTTPS" << "";
    QTest::newRow("folder cannot be written") << "2.50.4" << "https" << qint64(kPackageSize) << false << true
                                              << "Cannot write the update file" << "";
}

void TestUpdatePanel::failuresShowTheError()
{
    QFETCH(QString, tag);
    QFETCH(QString, scheme);
    QFETCH(qint64, announcedSize);
    QFETCH(bool, wrongMd5);
    QFETCH(bool, folderBlocked);
    QFETCH(QString, error);
    QFETCH(QString, picture);

    m_installer.opened.clear();
    QVERIFY(m_server->control(toJson({{"package", QJsonObject{{"size", kPackageSize}, {"status", 200}}}})));
    const QString folder = UpdateChecker::installerFolder();
    // Removes what earlier downloads left, so that the check for an empty folder at the end speaks
    // of this row alone.
    QDir(folder).removeRecursively();
    // A plain file in the folder's place makes it impossible to create the folder, even for a user
    // whom permission bits would not stop.
    if (folderBlocked) {
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    // The wrong sum is well formed, 32 hex digits, so it is the comparison that fails and not the
    // reading of it.
    announce(tag, scheme, announcedSize, wrongMd5 ? QStringLiteral("0123456789abcdef0123456789abcdef") : m_md5, false);
    evaluate("States.updatePanelActive = true");
    QTRY_COMPARE(evaluate("States.state").toString(), QStringLiteral("Update"));

    // After an earlier row the panel may still show that failure, with a retry button in place of
    // the download button.
    click(visibleItem("btnRetryUpdate") ? "btnRetryUpdate" : "btnDownloadUpdate");
    // Every row expects a different error, so the text left by the previous row cannot satisfy
    // this wait.
    QTRY_COMPARE_WITH_TIMEOUT(VersionManager::instance()->updateError(), error, 15000);
    QTRY_VERIFY(visibleItem("updateErrorLayout"));
    QCOMPARE(visibleItem("txtUpdateError")->property("text").toString(), error);
    QVERIFY(!VersionManager::instance()->installReady());
    QVERIFY(m_installer.opened.isEmpty());
    // The blocking file has to go before the next test needs the folder; that it can be removed as
    // a file also shows that the client did not replace it.
    if (folderBlocked)
        QVERIFY(QFile::remove(folder));
    else
        QVERIFY(QDir(folder).isEmpty(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden));
    if (!picture.isEmpty())
        comparePicture(picture);
}

void TestUpdatePanel::forcedUpdateBlocksAndInstalls()
{
    m_installer.opened.clear();
    QVERIFY(m_server->control(toJson({{"package", QJsonObject{{"size", kPackageSize}, {"status", 200}}}})));
    // The user has left the start screen: only a forced update comes back.
    evaluate("States.updatePanelActive = false");
    QTRY_COMPARE(evaluate("States.state").toString(), QStringLiteral("Join"));
    announce("2.51.0", "https", kPackageSize, m_md5, true);
    QTRY_COMPARE(evaluate("States.state").toString(), QStringLiteral("Update"));
    // A new release clears the last failure only when its download starts.
    click(visibleItem("btnRetryUpdate") ? "btnRetryUpdate" : "btnDownloadUpdate");
    // The verified package waits for the user's word, forced or not; only installing is offered.
    QTRY_VERIFY_WITH_TIMEOUT(visibleItem("updateReadyLayout"), 15000);
    QVERIFY(!visibleItem("btnInstallLater"));
    QVERIFY(m_installer.opened.isEmpty());
    click("btnInstallUpdate");
    QTRY_COMPARE(m_installer.opened.size(), 1);
    const QString path = installerPath();
    QCOMPARE(m_installer.opened.first(), QUrl::fromLocalFile(path));
    // Handing the package over does not end the client, so the panel returns to the offer, now
    // with the forced notice and without the button to be reminded later.
    QTRY_VERIFY(visibleItem("updateNewVersionLayout"));
    QVERIFY(visibleItem("txtUpdateForced"));
    QVERIFY(!visibleItem("btnRemindLater"));
    comparePicture("update-forced");
    // Nothing leads away from it.
    evaluate("States.updatePanelActive = false");
    // The flag was just set to false, which led back to "Join" at the start of this test; with a
    // forced release the state has to stay.
    QCOMPARE(evaluate("States.state").toString(), QStringLiteral("Update"));
}

QTEST_MAIN(TestUpdatePanel)
#include "tst_updatepanel.moc"
