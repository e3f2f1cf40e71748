// The source chooser's manager on the test X server: the screen and a test window appear in
// the models while polling runs, choosing one records it, and the models empty when it stops.
#include <session/sourcemanager.h>
#include <app/screens.h>

#include <obrtc/capturer/capturesourcesmodel.h>
#include <obrtc/webrtccore.h>

#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QSignalSpy>
#include <QtTest>

using halcyon::SourceManager;

namespace {

class ColourWindow : public QRasterWindow
{
public:
    explicit ColourWindow(const QString &title)
    {
        setTitle(title);
        setGeometry(QRect(120, 120, 320, 200));
        setFlag(Qt::WindowDoesNotAcceptFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(QRect(QPoint(), size()), QColor(30, 160, 60)); }
};

// Gives the first row with this title, or -1, which also serves as the check that a title is not
// listed.
int rowOf(const obrtc::CaptureSourcesModel *model, const QString &title)
{
    for (int row = 0; row < model->count(); ++row)
        if (model->title(row) == title)
            return row;
    return -1;
}

} // namespace

class TestSourceManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Started once for all tests; a failed comparison here makes Qt Test skip the test
        // functions.
        obrtc::WebRTCCore::instance()->init();
        QCOMPARE(obrtc::WebRTCCore::instance()->status(), int(obrtc::WebRTCCore::Initialized));
    }

    void listsAndSelects()
    {
        // The process id keeps the title apart from a window of another run on the same X server.
        const QString title = QStringLiteral("source-manager-%1").arg(QCoreApplication::applicationPid());
        ColourWindow window(title);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, 20000));

        SourceManager manager;
        // Before start the manager points at the primary display.
        QCOMPARE(manager.selectedSourceType(), int(SourceManager::SCREEN));
        QCOMPARE(manager.selectedSourceId(), halcyon::primaryDisplayIndex());

        QSignalSpy typeChanged(&manager, &SourceManager::selectedSourceTypeChanged);
        QSignalSpy idChanged(&manager, &SourceManager::selectedSourceIdChanged);
        QSignalSpy sizes(&manager, &SourceManager::selectedScreenSize);
        // Set to true only so that the reset is visible: start returns the flag to false, the type
        // to UNKNOWN and the id to -1.
        manager.setShareAudio(true);
        manager.start();
        QCOMPARE(manager.selectedSourceType(), int(SourceManager::UNKNOWN));
        QCOMPARE(manager.selectedSourceId(), -1);
        QCOMPARE(manager.primaryScreenCapture(), 0);
        QVERIFY(!manager.shareAudio());

        obrtc::CaptureSourcesModel *screens = manager.availableScreens();
        obrtc::CaptureSourcesModel *windows = manager.availableWindows();
        // Polling fills the models asynchronously, so a row may be read only after these waits.
        QTRY_VERIFY_WITH_TIMEOUT(screens->count() >= 1, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(rowOf(windows, title) >= 0, 5000);
        QCOMPARE(screens->sourcetype(0), obrtc::CaptureSource::SCREEN);
        QCOMPARE(rowOf(screens, title), -1);

        // The start above changed type and id, so these spies are emptied; sizes is not, and the
        // single entry expected below also shows that start announced no size.
        typeChanged.clear();
        idChanged.clear();
        manager.selectScreen(0);
        QCOMPARE(manager.selectedSourceType(), int(SourceManager::SCREEN));
        QCOMPARE(manager.selectedSourceId(), screens->id(0));
        QCOMPARE(typeChanged.size(), 1);
        QCOMPARE(idChanged.size(), 1);
        QCOMPARE(sizes.size(), 1);
        QCOMPARE(sizes.first().first().toSize(), halcyon::screenSizeForDisplay(screens->id(0)));
        // Two invalid sizes would compare equal, so validity is checked apart.
        QVERIFY(sizes.first().first().toSize().isValid());
        // The same row again: no change, but the size again.
        manager.selectScreen(0);
        QCOMPARE(typeChanged.size(), 1);
        QCOMPARE(sizes.size(), 2);

        // Looked up again right before use, since polling may have shifted the rows.
        const int row = rowOf(windows, title);
        manager.selectWindow(row);
        QCOMPARE(manager.selectedSourceType(), int(SourceManager::WINDOW));
        QCOMPARE(manager.selectedSourceId(), windows->id(row));
        // The id of a window source is the native window id, not its row.
        QCOMPARE(manager.selectedSourceId(), int(window.winId()));
        QCOMPARE(manager.primaryScreenCapture(), 0);
        // Choosing a window announces no screen size, so the count stays at 2.
        QCOMPARE(sizes.size(), 2);

        // Rows that do not exist change nothing.
        typeChanged.clear();
        idChanged.clear();
        // Must stand before the call it covers and match the text exactly, the row number
        // included. Row 5 presumes fewer than six screens.
        QTest::ignoreMessage(QtWarningMsg, "Selected screen doesn't exist!!! 5");
        manager.selectScreen(5);
        QTest::ignoreMessage(QtWarningMsg, "Selected window doesn't exist!!! -1");
        manager.selectWindow(-1);
        QCOMPARE(typeChanged.size() + idChanged.size(), 0);
        QCOMPARE(manager.selectedSourceType(), int(SourceManager::WINDOW));

        // Stopping empties the models and keeps the choice; starting again (also before the
        // poller has wound down) lists the sources afresh.
        manager.stop();
        QTRY_COMPARE_WITH_TIMEOUT(screens->count(), 0, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(windows->count(), 0, 5000);
        QCOMPARE(manager.selectedSourceType(), int(SourceManager::WINDOW));
        // No wait between these calls: the last start must win even if the earlier poller is still
        // ending.
        manager.start();
        manager.stop();
        manager.start();
        QTRY_VERIFY_WITH_TIMEOUT(screens->count() >= 1, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(rowOf(windows, title) >= 0, 5000);
        manager.stop();
    }
};

QTEST_MAIN(TestSourceManager)
#include "tst_sourcemanager.moc"
