// The component gallery rendered under X and compared with its reference picture.
// OB_UPDATE_REFERENCE=1 writes a new reference instead of comparing.

#include <uiregistration.h>

#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QtTest>

class TestGallery : public QObject
{
    Q_OBJECT
private slots:
    void matchesReference();
};

void TestGallery::matchesReference()
{
    QDir::setCurrent(QStringLiteral(OB_SOURCE_DIR));
    halcyon::registerUiQmlTypes();
    // Keep the pointer off the window so nothing shows its hover look.
    QCursor::setPos(QGuiApplication::primaryScreen(), QPoint(1919, 1079));

    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/CustomComponents"));
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    view.setSource(QUrl::fromLocalFile(QStringLiteral(OB_SOURCE_DIR "/tests/ui/gallery/Gallery.qml")));
    QVERIFY2(view.status() == QQuickView::Ready, qPrintable(view.errors().isEmpty() ? QString() : view.errors().first().toString()));
    view.setPosition(0, 0);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Images load asynchronously; let every frame settle.
    QTest::qWait(1500);
    const QImage actual = view.grabWindow().convertToFormat(QImage::Format_RGB32);
    QVERIFY(!actual.isNull());

    const QString referencePath = QStringLiteral(OB_SOURCE_DIR "/tests/ui/reference/gallery.png");
    if (qEnvironmentVariableIsSet("OB_UPDATE_REFERENCE")) {
        QVERIFY(actual.save(referencePath));
        QSKIP("reference written");
    }
    QImage reference(referencePath);
    QVERIFY2(!reference.isNull(), "no reference picture: run with OB_UPDATE_REFERENCE=1");
    reference = reference.convertToFormat(QImage::Format_RGB32);
    QCOMPARE(actual.size(), reference.size());

    // Anti-aliasing may differ slightly: count pixels that differ clearly.
    qint64 differing = 0;
    for (int y = 0; y < actual.height(); ++y) {
        const QRgb *a = reinterpret_cast<const QRgb *>(actual.constScanLine(y));
        const QRgb *r = reinterpret_cast<const QRgb *>(reference.constScanLine(y));
        for (int x = 0; x < actual.width(); ++x) {
            const int d = qAbs(qRed(a[x]) - qRed(r[x])) + qAbs(qGreen(a[x]) - qGreen(r[x]))
                + qAbs(qBlue(a[x]) - qBlue(r[x]));
            if (d > 48)
                ++differing;
        }
    }
    const double share = double(differing) / (double(actual.width()) * actual.height());
    if (share > 0.004)
        actual.save(QDir::temp().filePath(QStringLiteral("gallery-actual.png")));
    QVERIFY2(share <= 0.004, qPrintable(QStringLiteral("%1 % of the pixels differ (picture saved in %2)")
                                            .arg(share * 100).arg(QDir::tempPath())));
}

QTEST_MAIN(TestGallery)
#include "tst_gallery.moc"
