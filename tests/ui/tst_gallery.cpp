// The component gallery rendered under X and compared with its reference picture, and the
// contrast of each field's rendered text against its own background measured in that picture.
// OB_UPDATE_REFERENCE=1 writes a new reference instead of comparing.

#include <qml/uiregistration.h>

#include <QColor>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

double relativeLuminance(QRgb c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrastRatio(QRgb a, QRgb b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// Repeater rows are children of their row as items only, not as objects.
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

class TestGallery : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void matchesReference();
    void textContrast_data();
    void textContrast();

private:
    std::unique_ptr<QQuickView> m_view;
    QImage m_picture;
};

void TestGallery::initTestCase()
{
    QDir::setCurrent(QStringLiteral(OB_SOURCE_DIR));
    halcyon::registerUiQmlTypes();
    // Keep the pointer off the window so nothing shows its hover look.
    QCursor::setPos(QGuiApplication::primaryScreen(), QPoint(1919, 1079));

    m_view = std::make_unique<QQuickView>();
    QQuickView &view = *m_view;
    view.engine()->addImportPath(QStringLiteral("qrc:/CustomComponents"));
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    view.setSource(QUrl::fromLocalFile(QStringLiteral(OB_SOURCE_DIR "/tests/ui/gallery/Gallery.qml")));
    QVERIFY2(view.status() == QQuickView::Ready, qPrintable(view.errors().isEmpty() ? QString() : view.errors().first().toString()));
    view.setPosition(0, 0);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Images load asynchronously; let every frame settle.
    QTest::qWait(1500);
    m_picture = view.grabWindow().convertToFormat(QImage::Format_RGB32);
    QVERIFY(!m_picture.isNull());
}

void TestGallery::matchesReference()
{
    const QImage &actual = m_picture;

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

// Disabled fields are left out: they are inactive controls, drawn at half opacity on purpose.
void TestGallery::textContrast_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("rightInset");
    for (const char *mode : {"default", "inverse"}) {
        for (const char *status : {"default", "hover", "active", "focus", "error"}) {
            const QString name = QStringLiteral("field-%1-%2").arg(QLatin1String(mode), QLatin1String(status));
            QTest::newRow(qPrintable(name)) << name << 0;
        }
    }
    QTest::newRow("titled dropdown") << QStringLiteral("dropdown-default") << 0;
    // The chevron at the right is an icon, not text.
    QTest::newRow("dropdown, two lines") << QStringLiteral("clientDropdown-twoLines") << 40;
    QTest::newRow("dropdown, one line") << QStringLiteral("clientDropdown-singleValue") << 40;
    QTest::newRow("dropdown, disabled") << QStringLiteral("clientDropdown-disabled") << 40;
}

// The background is the most common colour inside the box (inside its border); the text is
// the pixel furthest from it in contrast (glyph stems are fully covered at these sizes).
void TestGallery::textContrast()
{
    QFETCH(QString, control);
    QFETCH(int, rightInset);
    QQuickItem *item = findItem(m_view->rootObject(), control);
    QVERIFY2(item, qPrintable(control));
    // A text field's box is its inner input, below the title.
    const QList<QQuickItem *> children = item->findChildren<QQuickItem *>();
    for (QQuickItem *child : children) {
        if (child->inherits("QQuickTextField")) {
            item = child;
            break;
        }
    }
    const qreal dpr = m_picture.devicePixelRatio();
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QRect area = QRectF(box.x() * dpr, box.y() * dpr, box.width() * dpr, box.height() * dpr)
                           .toAlignedRect()
                           .adjusted(4, 4, -4 - rightInset, -4)
                           .intersected(m_picture.rect());
    QVERIFY(!area.isEmpty());

    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[m_picture.pixel(x, y) | 0xff000000];
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = qMax(best, contrastRatio(it.key(), background));
    QVERIFY2(best >= 4.5, qPrintable(QStringLiteral("%1: text contrast %2:1 against %3")
                                         .arg(control)
                                         .arg(best, 0, 'f', 2)
                                         .arg(QColor(background).name())));
}

QTEST_MAIN(TestGallery)
#include "tst_gallery.moc"
