// Snapshots and exports of a canvas in a real window under X, read back with the PDF tools.

#include <whiteboard/exporters.h>
#include <whiteboard/settings.h>
#include <whiteboard/vellumqml.h>
#include <whiteboard/whiteboardcanvas.h>

#include <QGuiApplication>
#include <QImageReader>
#include <QProcess>
#include <QQuickView>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace halcyon::whiteboard;

namespace {

// Returns the path on success and an empty string when the image can't be saved, so a failed write
// shows up in the later checks on the export. The file format follows from the path's suffix.
QString writePicture(const QString &path, QSize size, const QColor &colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path) ? path : QString();
}

// Gives the program's standard output, or an empty string when it can't start, takes over 30
// seconds or exits with a non-zero code. Callers match the text against a pattern, so such a
// failure turns up as a mismatch.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The PDF's pages as pictures, read back with pdftoppm.
QList<QImage> pages(const QString &pdf, const QString &folder)
{
    // pdftoppm adds a page number and ".png" to this prefix, which is why the listing below looks
    // for page*.png.
    const QString prefix = folder + "/page";
    QProcess process;
    // At 30 dots per inch a page of 10 x 7.5 inches becomes 300 x 225 pixels, enough to sample
    // colours.
    process.start("pdftoppm", {"-r", "30", "-png", pdf, prefix});
    QList<QImage> result;
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return result;
    QDir dir(folder);
    // Name order is page order for the one to three pages these tests make.
    for (const QString &name : dir.entryList({"page*.png"}, QDir::Files, QDir::Name)) {
        result.append(QImage(dir.filePath(name)));
        // The picture is already in memory. Removing its file lets the same folder be used again
        // without old pages mixing in.
        dir.remove(name);
    }
    return result;
}

// Compares channel by channel and ignores alpha. The limit is strict: against a red of 255, 226
// still matches and 225 does not.
bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) < 30 && qAbs(a.green() - b.green()) < 30 && qAbs(a.blue() - b.blue()) < 30;
}

} // namespace

// Qt Test runs init() and cleanup() around every test function and data row, so each gets its own
// window and canvas. The temporary folder lasts for the whole run, so files written by one test
// are still there for the next, and tests that check for absent files need names of their own.
class TestWhiteboardExport : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QQuickView> m_view;
    // Not owned: it is the root object of m_view and is destroyed with it.
    WhiteboardCanvas *m_canvas = nullptr;
    QTemporaryDir m_dir;

    QString file(const QString &name) const { return m_dir.filePath(name); }

    // Draws a horizontal line at half the height of the 800 x 600 window, from x = 100 to x = 700.
    // Tests that sample the middle of an export rely on this position.
    void drawStroke()
    {
        QTest::mousePress(m_view.get(), Qt::LeftButton, {}, QPoint(100, 300));
        // The last move ends at 100 + 20 * 30 = 700, the point where the button is released.
        for (int i = 1; i <= 20; ++i)
            QTest::mouseMove(m_view.get(), QPoint(100 + i * 30, 300));
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, QPoint(700, 300));
        // Runs the event loop for a moment so that work queued by the mouse events is done before
        // the export.
        QTest::qWait(50);
    }

private slots:
    // Runs once, before the first canvas exists. The settings must be redirected before any
    // QSettings object is made, and the QML types must be registered before canvas.qml is loaded.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Both calls are needed: this one makes INI the default format, and the next one moves
        // user-scope INI files into the temporary folder.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.filePath("settings"));
        registerVellumQmlTypes();
    }

    void init()
    {
        m_view = std::make_unique<QQuickView>();
        // Makes the canvas take the size of the window, so window coordinates are also canvas
        // coordinates.
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->setSource(QUrl::fromLocalFile(QFINDTESTDATA("canvas.qml")));
        QCOMPARE(m_view->status(), QQuickView::Ready);
        m_view->resize(800, 600);
        m_view->show();
        // The scene has to be on screen before it can be drawn on and captured. If a check in here
        // fails, the test function is not run.
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        m_canvas = qobject_cast<WhiteboardCanvas *>(m_view->rootObject());
        QVERIFY(m_canvas);
    }

    void cleanup()
    {
        // Destroys the canvas along with the view, so the pointer to it is cleared next.
        m_view.reset();
        m_canvas = nullptr;
    }

    // With sources given, every picture becomes one page, in list order, and the canvas itself is
    // not drawn.
    void picturesArePages()
    {
        const QStringList sources{writePicture(file("red.png"), QSize(640, 360), Qt::red),
                                  writePicture(file("green.png"), QSize(640, 360), Qt::green),
                                  writePicture(file("blue.png"), QSize(640, 360), Qt::blue)};
        QSignalSpy completed(m_canvas, &WhiteboardCanvas::exportToPDFCompleted);
        m_canvas->saveAsPDF(QUrl::fromLocalFile(file("board")), sources);
        // Nothing runs the event loop between the call and this check, so the signal has to come
        // before saveAsPDF() returns.
        QCOMPARE(completed.size(), 1);
        QCOMPARE(completed.first().at(0).toString(), file("board.pdf"));
        QVERIFY(!m_canvas->isExportingPDF());

        const QString info = run("pdfinfo", {file("board.pdf")});
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+3\\n")), qPrintable(info));
        // Executive (as Qt sizes it, 7.5 x 10 inches), landscape.
        QVERIFY2(info.contains(QRegularExpression("Page size:\\s+720 x 540 pts")), qPrintable(info));

        QTemporaryDir out;
        const QList<QImage> images = pages(file("board.pdf"), out.path());
        QCOMPARE(images.size(), 3);
        const QList<QColor> colours{Qt::red, Qt::green, Qt::blue};
        for (int i = 0; i < 3; ++i) {
            const QImage &page = images.at(i);
            QVERIFY(page.width() > page.height());
            // The centre is sampled because a 16:9 picture does not have the proportions of a 4:3
            // page, so the edges may be blank.
            QVERIFY2(near(page.pixelColor(page.width() / 2, page.height() / 2), colours.at(i)),
                     qPrintable(page.pixelColor(page.width() / 2, page.height() / 2).name()));
        }
    }

    // The suffix is compared without regard to case and kept as typed; any other name gets ".pdf"
    // added, so "notes.txt" becomes "notes.txt.pdf".
    void fileNames_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension") << "plain" << "plain.pdf";
        QTest::newRow("capital letters") << "shout.PDF" << "shout.PDF";
        QTest::newRow("mixed case") << "mixed.Pdf" << "mixed.Pdf";
        QTest::newRow("other extension") << "notes.txt" << "notes.txt.pdf";
    }

    void fileNames()
    {
        QFETCH(QString, target);
        QFETCH(QString, written);
        QSignalSpy completed(m_canvas, &WhiteboardCanvas::exportToPDFCompleted);
        m_canvas->saveAsPDF(QUrl::fromLocalFile(file(target)), {writePicture(file("p.png"), QSize(64, 36), Qt::red)});
        QCOMPARE(completed.size(), 1);
        QCOMPARE(completed.first().at(0).toString(), file(written));
        QVERIFY(QFile::exists(file(written)));
        // Catches a suffix added twice, such as shout.PDF.pdf.
        QVERIFY(!QFile::exists(file(written + ".pdf")));
    }

    // An empty source list means that the canvas itself is captured, as a single page.
    void snapshotShowsTheStrokes()
    {
        drawStroke();
        QSignalSpy completed(m_canvas, &WhiteboardCanvas::exportToPDFCompleted);
        m_canvas->saveAsPDF(QUrl::fromLocalFile(file("snapshot.pdf")), {});
        QCOMPARE(completed.size(), 1);
        QTemporaryDir out;
        const QList<QImage> images = pages(file("snapshot.pdf"), out.path());
        QCOMPARE(images.size(), 1);
        const QImage &page = images.first();
        // The stroke crosses the middle of the page; the corners stay white.
        int red = 0;
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, page.height() / 2);
            if (c.red() > 180 && c.green() < 100 && c.blue() < 100)
                ++red;
        }
        // The stroke covers 600 of the window's 800 pixels in width, three quarters, so more than
        // half of the row has to be red even with some margin.
        QVERIFY2(red > page.width() / 2, qPrintable(QString::number(red)));
        QVERIFY(near(page.pixelColor(page.width() / 2, page.height() / 5), Qt::white));
    }

    void cancelledSnapshotRestoresTheFile()
    {
        drawStroke();
        // The length is passed because the data contains a zero byte, at which a plain C string
        // would end.
        const QByteArray original("%PDF-1.4 an earlier export\n\x00\x01\xff", 31);
        QFile existing(file("kept.pdf"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write(original);
        existing.close();

        QSignalSpy canceled(m_canvas, &WhiteboardCanvas::exportToPDFCanceled);
        QSignalSpy completed(m_canvas, &WhiteboardCanvas::exportToPDFCompleted);
        // Cancelled from the event loop that waits for the snapshot.
        QTimer::singleShot(0, m_canvas, [this] {
            // A failed check returns from the lambda alone. The cancel is then skipped and the
            // count of canceled signals below fails as well.
            QVERIFY(m_canvas->isExportingPDF());
            m_canvas->cancelExportToPDF();
        });
        // Does not return until the snapshot is finished or cancelled. The zero timer set above
        // fires in the event loop that runs inside this call.
        m_canvas->saveAsPDF(QUrl::fromLocalFile(file("kept.pdf")), {});
        QCOMPARE(canceled.size(), 1);
        QCOMPARE(completed.size(), 0);
        QVERIFY(existing.open(QIODevice::ReadOnly));
        QCOMPARE(existing.readAll(), original);
        existing.close();
        // No backup is left behind.
        QCOMPARE(QDir(QDir::tempPath()).entryList({"vellum_backup_*"}).size(), 0);

        // Without an earlier file, a cancelled export leaves none.
        QTimer::singleShot(0, m_canvas, [this] { m_canvas->cancelExportToPDF(); });
        m_canvas->saveAsPDF(QUrl::fromLocalFile(file("new.pdf")), {});
        // The spy keeps the first cancellation, so the second one brings the count to 2.
        QCOMPARE(canceled.size(), 2);
        QVERIFY(!QFile::exists(file("new.pdf")));
    }

    void snapshotThatCannotStartFails()
    {
        // An item in no window cannot be captured: the run reports failure at once and the
        // earlier file stays.
        QFile existing(file("earlier.pdf"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("earlier");
        existing.close();
        // Declared before the exporter that points to it, so it is destroyed after it.
        QQuickItem loose;
        PDFExporter exporter(&loose);
        QSignalSpy failed(&exporter, &PDFExporter::failed);
        exporter.run(false, QUrl::fromLocalFile(file("earlier.pdf")), {});
        QCOMPARE(failed.size(), 1);
        QVERIFY(existing.open(QIODevice::ReadOnly));
        QCOMPARE(existing.readAll(), QByteArray("earlier"));
        QVERIFY(!exporter.isRunning());

        // All boards are not exported: nothing is reported.
        QSignalSpy completed(&exporter, &PDFExporter::completed);
        exporter.run(true, QUrl::fromLocalFile(file("all.pdf")), {});
        // The sum stays at the one failure from the first run, so this run has sent neither
        // signal.
        QCOMPARE(completed.size() + failed.size(), 1);
    }

    void secondRequestWhileExportingIsIgnored()
    {
        QSignalSpy completed(m_canvas, &WhiteboardCanvas::exportToPDFCompleted);
        // Fires while the first export waits in its own event loop. The second request must
        // neither queue nor disturb the first: one signal, one file.
        QTimer::singleShot(0, m_canvas, [this] {
            m_canvas->saveAsPDF(QUrl::fromLocalFile(file("second.pdf")), {});
        });
        m_canvas->saveAsPDF(QUrl::fromLocalFile(file("first.pdf")), {});
        QCOMPARE(completed.size(), 1);
        QVERIFY(QFile::exists(file("first.pdf")));
        QVERIFY(!QFile::exists(file("second.pdf")));
    }

    // Unlike the PDF export, this one reports later through the event loop. The signal carries the
    // path, the id, the width and the height.
    void imageExports()
    {
        drawStroke();
        QSignalSpy exported(m_canvas, &WhiteboardCanvas::exportedAsImage);
        m_canvas->saveAsImage(QSize(640, 480));
        QVERIFY(exported.wait(10000));
        QString path = exported.first().at(0).toString();
        QVERIFY(path.endsWith(".png"));
        QCOMPARE(exported.first().at(1).toString(), QString());
        QCOMPARE(exported.first().at(2).toInt(), 640);
        QCOMPARE(exported.first().at(3).toInt(), 480);
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("png"));
        const QImage image = reader.read();
        QCOMPARE(image.size(), QSize(640, 480));
        // The middle of the 640 x 480 picture matches the middle of the window, which lies on the
        // stroke.
        QVERIFY(near(image.pixelColor(320, 240), Qt::red));
        QFile::remove(path);

        // Two exports without a target never share a name.
        m_canvas->saveAsImage(QSize(64, 48), "-thumb");
        // The spy still holds earlier emissions, so the newest is read with last().
        QVERIFY(exported.wait(10000));
        const QString first = exported.last().at(0).toString();
        m_canvas->saveAsImage(QSize(64, 48), "-thumb");
        QVERIFY(exported.wait(10000));
        const QString second = exported.last().at(0).toString();
        QVERIFY(first.endsWith("-thumb.png") && second.endsWith("-thumb.png"));
        QVERIFY(first != second);
        QFile::remove(first);
        QFile::remove(second);

        // A target that cannot be written is reported as a failure.
        m_canvas->saveAsImage(QSize(64, 48), "id", QUrl::fromLocalFile(file("missing-folder/board.png")));
        // On failure the path is empty, while the id and the size still come back, so the caller
        // can tell which request failed.
        QVERIFY(exported.wait(10000));
        QCOMPARE(exported.last().at(0).toString(), QString());
        QCOMPARE(exported.last().at(1).toString(), QString("id"));
        QCOMPARE(exported.last().at(2).toInt(), 64);
    }

    // As with PDF names, a ".PNG" suffix is kept and another one gets ".png" added. The failing
    // row still reports the path it tried.
    void snapshots_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("done");
        QTest::newRow("capital suffix kept") << "shot.PNG" << "shot.PNG" << true;
        QTest::newRow("other suffix") << "shot.jpg" << "shot.jpg.png" << true;
        QTest::newRow("unwritable") << "missing-folder/shot.png" << "missing-folder/shot.png" << false;
    }

    void snapshots()
    {
        QFETCH(QString, target);
        QFETCH(QString, written);
        QFETCH(bool, done);
        drawStroke();
        QSignalSpy captured(m_canvas, &WhiteboardCanvas::screenCaptured);
        // The half-second wait runs on a timer: the call returns at once and the GUI keeps on.
        m_canvas->saveSnapshot(QUrl::fromLocalFile(file(target)));
        QCOMPARE(captured.size(), 0);
        QVERIFY(captured.wait(10000));
        QCOMPARE(captured.first().at(0).toString(), file(written));
        QCOMPARE(captured.first().at(1).toBool(), done);
        if (done) {
            QImageReader reader(file(written));
            QCOMPARE(reader.format(), QByteArray("png"));
            // The capture is in device pixels: at a ratio of 2 an 800 x 600 window gives 1600 x
            // 1200.
            QCOMPARE(reader.read().size(), m_view->size() * m_view->devicePixelRatio());
        }
    }

    // Setting the current folder again sends no signal, missing parent folders are made, and a
    // folder that can't be made leaves the old value in place.
    void dumpFolder()
    {
        // Made in the documents folder when the canvas is made.
        const QString expected = QDir(knownFolderLocation(QStandardPaths::DocumentsLocation)).absoluteFilePath("vellum_dumps");
        QCOMPARE(m_canvas->dumpFolder(), expected);
        QVERIFY(QDir(expected).exists());
        QSignalSpy changed(m_canvas, &WhiteboardCanvas::dumpFolderChanged);
        m_canvas->setDumpFolder(expected);
        QCOMPARE(changed.size(), 0);
        m_canvas->setDumpFolder(file("dumps/deeper"));
        QCOMPARE(changed.size(), 1);
        QVERIFY(QDir(file("dumps/deeper")).exists());
        // Must come before the call that warns. The test also fails if this message never appears.
        QTest::ignoreMessage(QtWarningMsg, "Error creating /proc/no-such-folder/dumps");
        m_canvas->setDumpFolder("/proc/no-such-folder/dumps");
        QCOMPARE(changed.size(), 1);
        QCOMPARE(m_canvas->dumpFolder(), file("dumps/deeper"));
        QCOMPARE(m_canvas->picturesLocation(), QUrl::fromLocalFile(knownFolderLocation(QStandardPaths::PicturesLocation)));
    }
};

QTEST_MAIN(TestWhiteboardExport)
#include "tst_whiteboardexport.moc"
