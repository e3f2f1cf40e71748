// The application window as the program loads it: qrc:/qml/main.qml with the real client.
// It opens the client, shows the start screen, reacts to the connection's invitation, and
// closes at once on the start screen but asks first in a meeting.

#include "windowitems.h"

#include <session/client.h>
#include <session/connection.h>
#include <program/qmlregistrations.h>
#include <qml/uiregistration.h>
#include <whiteboard/vellumqml.h>

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestMainWindowClient : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void showsTheStartScreen();
    void startScreenBuildsOnlyWhatItShows();
    void invitationAsksAndWithdrawalCloses();
    void closingAsksOnlyInAMeeting();

private:
    QVariant evaluate(const QString &expression)
    {
        QQmlExpression e(qmlContext(m_window), m_window, expression);
        const QVariant value = e.evaluate();
        if (e.hasError())
            qWarning() << e.error();
        return value;
    }
    QQuickItem *item(const char *name) const
    {
        return m_window->findChild<QQuickItem *>(QString::fromLatin1(name));
    }

    QTemporaryDir m_dir;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    std::unique_ptr<QSignalSpy> m_opened;
};

void TestMainWindowClient::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("XDG_DATA_HOME", m_dir.filePath("data").toLocal8Bit());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath("config"));
    QCoreApplication::setOrganizationName(QStringLiteral("InterfaceTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_mainwindowclient"));
    // The configuration and the theme are read from the working folder.
    QDir::setCurrent(QStringLiteral(OB_SOURCE_DIR));
    halcyon::registerUiQmlTypes();
    halcyon::whiteboard::registerVellumQmlTypes();
    halcyon::registerQmlTypes();

    m_opened = std::make_unique<QSignalSpy>(halcyon::Client::instance(), &halcyon::Client::clientOpened);
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/CustomComponents"));
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    m_engine->load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    QVERIFY(!m_engine->rootObjects().isEmpty());
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestMainWindowClient::cleanupTestCase()
{
    m_engine.reset();
}

// Whether a shared library whose file name contains part is mapped into this process.
static bool libraryLoaded(const char *part)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(part);
}

void TestMainWindowClient::showsTheStartScreen()
{
    // The client opens (media engine, devices, discovery) once the window has drawn.
    QTRY_COMPARE(m_opened->count(), 1);
    QCOMPARE(int(halcyon::Client::instance()->connection()->status()), int(halcyon::client::Connection::Idle));
    QCOMPARE(evaluate(QStringLiteral("States.state")).toString(), QStringLiteral("Join"));
    QQuickItem *join = item("joinMeetingPanel");
    QQuickItem *left = item("leftPanel");
    QVERIFY(join && left);
    QVERIFY(join->isVisible());
    QVERIFY(!left->isVisible());
    QVERIFY(item("meetingIdField") && item("meetingIdField")->isVisible());
}

void TestMainWindowClient::startScreenBuildsOnlyWhatItShows()
{
    // Nothing of the dialogs, the navigation column, the meeting's and settings' panels or the
    // windows over a shared screen is built for the start screen, and the file choosers' module
    // is not loaded.
    const char *dialogs[] = {"mainModalDialog", "clearAnnotationsDialog", "denyPreviewDialog",
                             "sourceSelectionDialog", "stopSharingScreenDialog", "streamingQualityDialog",
                             "fileBrowser", "popMain", "regionSelectorDialog", "downloadDialog", "shareLinkDialog"};
    for (const char *name : dialogs) {
        QVERIFY2(!m_window->findChild<QObject *>(QString::fromLatin1(name)), name);
        QVERIFY2(evaluate(QStringLiteral("existingDialog(\"%1\") === null").arg(QLatin1String(name))).toBool(), name);
    }
    for (const char *name : {"meetingPanel", "presentingScreenPanel", "attendeesPanel", "remoteControlPanel",
                             "sharedItemsPanel", "settingsPanel", "leftPanel"}) {
        QObject *loader = m_window->findChild<QObject *>(QString::fromLatin1(name));
        QVERIFY2(loader, name);
        QVERIFY2(!loader->property("item").value<QObject *>(), name);
    }
    QObject *container = m_window->findChild<QObject *>(QStringLiteral("shareScreenWindowsContainer"));
    QVERIFY(container);
    for (const char *name : {"toolbarWindow", "menuButtonWindow", "whiteboardWindow", "penPanelWindow"})
        QVERIFY2(!container->property(name).value<QObject *>(), name);
    QVERIFY(!libraryLoaded("libQt6QuickDialogs2"));

    // Asked for by name, a dialog is built once and found as before by its object name.
    for (const char *name : dialogs) {
        QObject *dialog = dialogOf(m_window, name);
        QVERIFY2(dialog, name);
        QCOMPARE(dialog->objectName(), QString::fromLatin1(name));
        QCOMPARE(dialogOf(m_window, name), dialog);
        QCOMPARE(m_window->findChild<QObject *>(QString::fromLatin1(name)), dialog);
        QVERIFY2(!dialog->property("visible").toBool(), name);
    }
    QVERIFY(libraryLoaded("libQt6QuickDialogs2"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No dialog named noSuchDialog")));
    QVERIFY(!dialogOf(m_window, "noSuchDialog"));

    // Opening the settings builds their panel, which stays when they are left.
    evaluate(QStringLiteral("States.state = States.settingsState"));
    QObject *settings = m_window->findChild<QObject *>(QStringLiteral("settingsPanel"));
    QTRY_VERIFY(visibleItem(m_window->contentItem(), QStringLiteral("pnlSettings")));
    QObject *panel = settings->property("item").value<QObject *>();
    evaluate(QStringLiteral("States.state = States.joinState"));
    QTRY_VERIFY(item("meetingIdField") && item("meetingIdField")->isVisible());
    QCOMPARE(settings->property("item").value<QObject *>(), panel);
}

void TestMainWindowClient::invitationAsksAndWithdrawalCloses()
{
    halcyon::client::Connection *connection = halcyon::Client::instance()->connection();
    QObject *dialog = dialogOf(m_window, "mainModalDialog");
    QVERIFY(dialog);

    connection->setInvited(true);
    QTRY_VERIFY(dialog->property("opened").toBool());
    QCOMPARE(dialog->property("titleText").toString(), evaluate(QStringLiteral("Strings.invitedToPresentDialogTitle")));
    QCOMPARE(dialog->property("primaryText").toString(),
             evaluate(QStringLiteral("Strings.invitedToPresentDialogShareScreenBtn")));

    connection->setInvited(false);
    QTRY_VERIFY(!dialog->property("visible").toBool());
}

void TestMainWindowClient::closingAsksOnlyInAMeeting()
{
    QSignalSpy closed(halcyon::Client::instance(), &halcyon::Client::closed);
    QSignalSpy quit(m_engine.get(), &QQmlEngine::quit);
    QObject *dialog = dialogOf(m_window, "mainModalDialog");
    QVERIFY(dialog);

    // In a meeting (as the navigation column sets it) closing asks; Cancel keeps the client.
    evaluate(QStringLiteral("States.state = States.meetingState"));
    QCOMPARE(evaluate(QStringLiteral("States.state")).toString(), QStringLiteral("Meeting"));
    m_window->close();
    QTRY_VERIFY(dialog->property("opened").toBool());
    QCOMPARE(dialog->property("titleText").toString(), evaluate(QStringLiteral("Strings.exitDialogTitle")));
    QMetaObject::invokeMethod(dialog, "reject");
    QTRY_VERIFY(!dialog->property("visible").toBool());
    QTest::qWait(100);
    QCOMPARE(closed.count(), 0);
    QVERIFY(m_window->isVisible());

    // On the start screen it closes the client at once, which quits.
    evaluate(QStringLiteral("States.state = States.joinState"));
    m_window->close();
    QTRY_COMPARE(closed.count(), 1);
    QTRY_COMPARE(quit.count(), 1);
    QVERIFY(!dialog->property("visible").toBool());
}

QTEST_MAIN(TestMainWindowClient)
#include "tst_mainwindowclient.moc"
