/*
 * Captures the screen, a window and a single item through ScreenshotWorker, and checks the PNG
 * files that reach the media folder of Globals. The worker answers each capture with either
 * finished, carrying a success flag and the path, or error, carrying a message. One 400x300 view,
 * opened in initTestCase(), is shared by the tests that follow. The test that deletes the media
 * folder comes last and puts the folder back when it is done.
 */
#include <app/globals.h>
#include <session/screenshotworker.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using halcyon::ScreenshotWorker;

class TestScreenshot : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void kinds_data();
    void kinds();
    void sameSecondKeepsBoth();
    void failures();

private:
    // Declared before the view, so the folder is removed only after the view is destroyed.
    QTemporaryDir m_data;
    std::unique_ptr<QQuickView> m_view;
};

void TestScreenshot::initTestCase()
{
    // The data folder and the names are set before this test first asks for Globals, so that paths
    // derived from them lead into the temporary folder.
    qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
    // The space is deliberate: kinds() expects file names to start with "RoomClient".
    QCoreApplication::setApplicationName(QStringLiteral("Room Client"));
    QCoreApplication::setOrganizationName(QStringLiteral("Test Org"));
    halcyon::Globals::instance();

    m_view = std::make_unique<QQuickView>();
    m_view->setColor(Qt::darkCyan);
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->setGeometry(100, 120, 400, 300);
    m_view->show();
    // A window that is not yet exposed may have nothing drawn to grab.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void TestScreenshot::kinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("size");
    QTest::newRow("screen") << "screen" << QGuiApplication::primaryScreen()->size();
    QTest::newRow("window") << "window" << QSize(400, 300);
    QTest::newRow("item") << "item" << QSize(120, 80);
}

void TestScreenshot::kinds()
{
    QFETCH(QString, kind);
    QFETCH(QSize, size);

    ScreenshotWorker worker;
    QSignalSpy finished(&worker, &ScreenshotWorker::finished);
    QSignalSpy failed(&worker, &ScreenshotWorker::error);
    // The constructor argument makes the view's content item the visual parent, which puts the
    // item in a scene that can be rendered.
    QQuickItem item(m_view->contentItem());
    item.setSize(QSizeF(120, 80));
    item.setFlag(QQuickItem::ItemHasContents, false);

    if (kind == "screen")
        worker.captureScreen();
    else if (kind == "window")
        worker.captureWindow(m_view.get());
    else
        worker.captureItem(&item);
    // Counting both signals ends the wait at once on an error too, and the next line then fails
    // without running into the timeout.
    QTRY_COMPARE(finished.count() + failed.count(), 1);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(0).toBool(), true);

    const QString path = finished.first().at(1).toString();
    const QString media = halcyon::Globals::instance()->mediaDir().absolutePath();
    QCOMPARE(QFileInfo(path).absolutePath(), media);
    QVERIFY2(QRegularExpression(R"(^RoomClient-screenshot-\d{4}-\d\d-\d\d-\d\d-\d\d-\d\d(-\d+)?\.png$)")
                 .match(QFileInfo(path).fileName()).hasMatch(), qPrintable(path));
    const QImage image(path);
    // An unreadable file loads as a null image of size 0x0, so this also proves that the PNG can
    // be decoded.
    QCOMPARE(image.size(), size);
}

void TestScreenshot::sameSecondKeepsBoth()
{
    ScreenshotWorker worker;
    QSignalSpy finished(&worker, &ScreenshotWorker::finished);
    worker.captureWindow(m_view.get());
    worker.captureWindow(m_view.get());
    // Checked without running the event loop: window captures have to finish before the call
    // returns.
    QCOMPARE(finished.count(), 2);
    const QString first = finished.at(0).at(1).toString();
    const QString second = finished.at(1).at(1).toString();
    // File names resolve to one second, so two captures in a row normally need the numeric suffix
    // to stay apart.
    QVERIFY(first != second);
    QVERIFY(QFile::exists(first));
    QVERIFY(QFile::exists(second));
}

void TestScreenshot::failures()
{
    ScreenshotWorker worker;
    QSignalSpy failed(&worker, &ScreenshotWorker::error);
    QSignalSpy finished(&worker, &ScreenshotWorker::finished);
    worker.captureItem(nullptr);
    worker.captureWindow(nullptr);
    QCOMPARE(failed.count(), 2);
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Cannot grab desktop"));
    QCOMPARE(failed.at(1).at(0).toString(), QStringLiteral("Cannot grab desktop"));

    // Without the media folder nothing can be written.
    const QDir media = halcyon::Globals::instance()->mediaDir();
    // removeRecursively() is not const, hence the copy; media itself is still needed to recreate
    // the folder.
    QVERIFY(QDir(media).removeRecursively());
    worker.captureScreen();
    QCOMPARE(failed.count(), 3);
    QCOMPARE(failed.at(2).at(0).toString(), QStringLiteral("Cannot save file"));
    QCOMPARE(finished.count(), 0);
    QDir().mkpath(media.absolutePath());
}

QTEST_MAIN(TestScreenshot)
#include "tst_screenshot.moc"
