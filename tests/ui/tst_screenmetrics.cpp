// Screen metrics on X servers of several sizes and pixel ratios, and the small file and
// scaling helpers.

#include <app/screens.h>
#include <qml/utils.h>
#include <xserver.h>

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <cstdio>

using halcyon::Utils;

namespace {

// Child mode: print what Utils measures on the display the environment names.
int probe(int argc, char **argv)
{
    // Qt can only report screens once an application object exists, so it is created before Utils
    // measures anything.
    QGuiApplication app(argc, argv);
    Utils utils;
    // scaleOnDisplays() reads these twelve fields by position, so a field added, dropped or moved
    // here has to be matched by the indexes and the count there.
    std::printf("%.6f %d %d %d %d %.0f %.0f %d %d %.0f %.0f %.0f\n", utils.scale(), utils.width(), utils.height(),
                utils.scaledWidth(), utils.scaledHeight(), utils.scaleDimension(1), utils.scaleDimension(-20),
                halcyon::primaryDisplayIndex(), halcyon::screenSizeForDisplay(-1).width(), utils.scaleFont(16),
                utils.scaleFont(10), utils.scaleFont(48));
    return 0;
}

} // namespace

// The binary plays two roles: run normally it executes these tests, and scaleOnDisplays() starts
// it again as a child that only measures one display.
class TestScreenMetrics : public QObject
{
    Q_OBJECT
private slots:
    void scaleOnDisplays_data();
    void scaleOnDisplays();
    void scaleFormula_data();
    void scaleFormula();
    void localFiles();
};

void TestScreenMetrics::scaleOnDisplays_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("pixelRatio");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("deviceWidth");
    // Font sizes of 16, 10 and 48 design pixels: text stops shrinking at a readable size.
    QTest::addColumn<QList<int>>("fonts");

    QTest::newRow("1920x1080 at 96") << "1920x1080" << "1" << 1.0 << 1920 << QList<int>{16, 10, 48};
    QTest::newRow("3840x2160 at 144") << "3840x2160" << "1.5" << 4.0 / 3.0 << 3840 << QList<int>{22, 14, 64};
    QTest::newRow("3840x2160 at 192") << "3840x2160" << "2" << 1.0 << 3840 << QList<int>{16, 10, 48};
    // Scale factor 2 on a 1920x1080 screen: half the logical pixels, the same text on screen.
    QTest::newRow("1920x1080 at 192") << "1920x1080" << "2" << 0.5 << 1920 << QList<int>{8, 5, 24};
    // The height decides, narrowly: 768 / 2160 = 0.3556 against 1366 / 3840 = 0.3557. A 16 pixel
    // font would shrink to 6 but is held at 7, which is 14 device pixels.
    QTest::newRow("1366x768 at 192") << "1366x768" << "2" << 768.0 / 2160.0 << 1366 << QList<int>{7, 5, 18};
    // Here the width decides: 1280 / 1920 = 0.667 is below 1024 / 1080 = 0.948.
    QTest::newRow("1280x1024 at 96") << "1280x1024" << "1" << 1280.0 / 1920.0 << 1280 << QList<int>{14, 10, 32};
    QTest::newRow("1366x768 at 96") << "1366x768" << "1" << 768.0 / 1080.0 << 1366 << QList<int>{14, 10, 35};
    // Width against 1920 would give 0.5625; the expected 1.0 holds only if the long side is
    // compared with 1920 whichever way the screen is turned.
    QTest::newRow("portrait 1080x1920") << "1080x1920" << "1" << 1.0 << 1080 << QList<int>{16, 10, 48};
}

void TestScreenMetrics::scaleOnDisplays()
{
    QFETCH(QString, screen);
    QFETCH(QString, pixelRatio);
    QFETCH(double, scale);
    QFETCH(int, deviceWidth);
    QFETCH(QList<int>, fonts);

    const testsupport::XServer server({screen, false, false});
    QVERIFY2(!server.display().isEmpty(), "Xvfb did not start");

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", server.display());
    env.insert("QT_QPA_PLATFORM", "xcb");
    // Sends the child into probe() from main(). Without it the child would run the whole test
    // again and start children of its own.
    env.insert("OB_SCREEN_PROBE", "1");
    env.insert("QT_SCALE_FACTOR", pixelRatio);
    // A per-screen factor inherited from the caller's environment would also affect the ratio, and
    // the row's value would no longer be the only one in force.
    env.remove("QT_SCREEN_SCALE_FACTORS");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(20000));
    // The last field keeps the newline, which toInt() ignores as trailing whitespace.
    const QStringList values = QString::fromLatin1(child.readAllStandardOutput()).split(' ', Qt::SkipEmptyParts);
    QVERIFY2(values.size() == 12, qPrintable(child.readAllStandardError()));

    QVERIFY2(qAbs(values[0].toDouble() - scale) < 1e-3, qPrintable(values[0]));
    QCOMPARE(values[1].toInt(), deviceWidth);
    // Logical width is the device width divided by the pixel ratio.
    QCOMPARE(values[3].toInt(), qRound(deviceWidth / pixelRatio.toDouble()));
    // One pixel stays one pixel for any scale up to 1; negative margins scale too.
    if (scale <= 1.0)
        QCOMPARE(values[5], QStringLiteral("1"));
    // Rounding up moves a negative value towards zero: at scale 4/3, -26.67 becomes -26.
    QCOMPARE(values[6].toInt(), int(std::ceil(-20 * scale)));
    QCOMPARE(values[7].toInt(), 0);
    QCOMPARE(values[8].toInt(), deviceWidth);
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    QCOMPARE((QList<int>{values[9].toInt(), values[10].toInt(), values[11].toInt()}), fonts);
}

void TestScreenMetrics::scaleFormula_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("scale");
    QTest::newRow("design size") << QSize(1920, 1080) << 96.0 << 1.0;
    QTest::newRow("ultra-wide") << QSize(3440, 1440) << 96.0 << 1440.0 / 1080.0;
    QTest::newRow("high dpi") << QSize(3840, 2160) << 192.0 << 1.0;
    // A default QSize is invalid (-1 by -1) and has to give the neutral scale, not a negative one.
    QTest::newRow("nothing measured") << QSize() << 96.0 << 1.0;
}

void TestScreenMetrics::scaleFormula()
{
    QFETCH(QSize, size);
    QFETCH(double, dpi);
    QFETCH(double, scale);
    QVERIFY(qAbs(Utils::scaleFor(size, dpi) - scale) < 1e-9);
}

void TestScreenMetrics::localFiles()
{
    Utils utils;
    QTemporaryDir dir;
    // Resizing sets the length without writing any content, and the file is closed when the lambda
    // returns, before its URL is used.
    auto make = [&](const QString &name, qint64 size) {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.resize(size);
        return QUrl::fromLocalFile(file.fileName()).toString();
    };
    // The limit is inclusive: 2 * 1024 * 1024 = 2097152 bytes pass and one byte more does not.
    QVERIFY(utils.isBackgroundValid(make("limit.png", 2097152)));
    QVERIFY(!utils.isBackgroundValid(make("over.png", 2097153)));
    QVERIFY(utils.isBackgroundValid(QUrl::fromLocalFile(dir.filePath("missing.png")).toString()));
    // The same file was accepted as a URL above; a plain path is refused.
    QVERIFY(!utils.isBackgroundValid(dir.filePath("limit.png")));

    const QString url = make("a.txt", 1);
    QVERIFY(utils.isLocalFile(url));
    // The scheme is matched case-sensitively, so "File:" is refused. The copy is needed because
    // replace() changes the string in place.
    QVERIFY(!utils.isLocalFile(QString(url).replace(0, 1, "F")));
    QVERIFY(!utils.isLocalFile("http://example.org/a.txt"));
    QCOMPARE(utils.scaleDimension(0), 0.0);
}

int main(int argc, char **argv)
{
    // Checked before the application object below is built, since probe() creates its own and a
    // process may hold only one.
    if (qEnvironmentVariableIsSet("OB_SCREEN_PROBE"))
        return probe(argc, argv);
    QGuiApplication app(argc, argv);
    TestScreenMetrics test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenmetrics.moc"
