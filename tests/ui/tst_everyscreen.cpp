// Every screen of the window at 1920x1080, at 1366x768 and at scale factor 2, in English,
// German, Arabic and Japanese, compared with its reference picture; at scale factor 2 (on a
// 1920x1080 and on a 3840x2160 screen) the window must also look like the 1920x1080 one.
// Themed images are their natural size times the interface scale, Arabic lays the window out
// mirrored, and the settings tabs show their whole texts in every language and with a fixture
// of very long texts. In every language offered, texts that share a line with another item stay
// beside it: the proxy type's title and value, the source chooser's title and close button.
//
// Each screen size runs in a child process on its own X server of that size, with the window
// filling the screen; the child switches the language at run time, as the user does, and
// writes one picture per language and screen. Pictures are compared at 960 pixels wide.
// OB_UPDATE_REFERENCE=1 writes new reference pictures (tools/update-ui-references.sh tst_everyscreen).

#include "contrast.h"
#include "referenceimage.h"
#include "windowitems.h"

#include <qml/translationsmanager.h>
#include <qml/utils.h>
#include <media/meetingmedia.h>
#include <net/proxy/proxyutils.h>
#include <qml/uiregistration.h>
#include <session/client.h>
#include <whiteboard/vellumqml.h>
#include <xserver.h>

#include <QCursor>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int kPictureWidth = 960;

struct Screen
{
    const char *name;
    QVariantMap row; // the window driver's row (tests/ui/window/Driver.qml)
};

QList<Screen> screens()
{
    const QVariantMap meeting{{"status", 3}, {"session", true}};
    auto with = [](QVariantMap row, const QVariantMap &more) {
        for (auto it = more.begin(); it != more.end(); ++it)
            row.insert(it.key(), it.value());
        return row;
    };
    const QVariantMap settings{{"status", 0}, {"settings", true}};
    return {
        {"join", {{"status", 0}}},
        {"update", {{"status", 0}, {"update", true}}},
        {"settings-streaming", with(settings, {{"tab", 0}})},
        {"settings-proxy", with(settings, {{"tab", 1}})},
        {"settings-language", with(settings, {{"tab", 2}})},
        {"settings-displays", with(settings, {{"tab", 3}})},
        {"joining", {{"status", 2}}},
        {"meeting", meeting},
        {"attendees", with(meeting, {{"teacher", true}, {"teacherStatus", 3}, {"view", "AttendeesView"}})},
        {"shareditems", with(meeting, {{"view", "SharedItemsView"}})},
        {"presenter", with(meeting, {{"isAD", true}})},
        {"remotecontrol", with(meeting, {{"teacher", true}, {"teacherStatus", 3}, {"rc", 5}, {"rcAllow", true}})},
        {"disconnecting", {{"status", 4}, {"session", true}}},
    };
}

// Language code -> name in the language list; "long" is the fixture of long texts.
const QList<QPair<QString, QString>> &languages()
{
    static const QList<QPair<QString, QString>> list{{"en-gb", QStringLiteral("English")},
                                                     {"de-de", QStringLiteral("Deutsch")},
                                                     {"ar", QStringLiteral("عربي")},
                                                     {"ja-jp", QStringLiteral("日本語")}};
    return list;
}

struct Size
{
    const char *name;
    const char *screen;
    const char *scaleFactor;
    bool everyLanguage; // else English only, compared with the 1920x1080 pictures alone
};

const QList<Size> &sizes()
{
    // Scale factor 2 on a 1920x1080 screen (the window as large as at 1, drawn with twice the
    // pixels per point) and on a 3840x2160 one (the 1920x1080 window at twice the size).
    static const QList<Size> list{{"1920x1080", "1920x1080", "1", true},
                                  {"1366x768", "1366x768", "1", true},
                                  {"scale2", "1920x1080", "2", true},
                                  {"scale2-3840x2160", "3840x2160", "2", false}};
    return list;
}

// Longer than any catalogue's labels: what a verbose language does to fixed-width controls.
class LongTexts : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        static const std::map<QString, QString> texts{
            {"Streaming", QStringLiteral("Übertragungsqualitätseinstellungen")},
            {"Audio & Video", QStringLiteral("Audio- und Videoeinstellungen des Geräts")},
            {"Set proxy", QStringLiteral("Proxyserver-Verbindungseinstellungen")},
            {"Language", QStringLiteral("Sprache der Benutzeroberfläche")},
            {"Main displays", QStringLiteral("Bekannte Hauptbildschirme im Netzwerk")},
        };
        const auto it = texts.find(QString::fromUtf8(source));
        return it == texts.end() ? QString() : it->second;
    }
};

QVariant call(QObject *object, const char *method, const QVariant &argument = QVariant())
{
    QVariant result;
    if (argument.isValid())
        QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, argument));
    else
        QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result));
    return result;
}

// The settings tabs whose text does not fit: cut by the tab, elided, or outside the panel.
QStringList clippedTabs(QQuickWindow *window)
{
    QStringList clipped;
    QQuickItem *tabs = visibleItem(window->contentItem(), QStringLiteral("settingsTabs"));
    if (!tabs)
        return {QStringLiteral("no tab row")};
    const QRectF area = tabs->mapRectToScene(QRectF(0, 0, tabs->width(), tabs->height()));
    const QRectF shown = QRectF(QPointF(0, 0), window->size());
    for (QQuickItem *tab : tabs->childItems()) {
        auto *label = tab->property("contentItem").value<QQuickItem *>();
        if (!label || !tab->isVisible())
            continue;
        const QRectF box = tab->mapRectToScene(QRectF(0, 0, tab->width(), tab->height()));
        const QString text = label->property("text").toString();
        if (label->property("truncated").toBool() || label->property("contentWidth").toReal() > tab->width() + 0.5
            || label->property("contentHeight").toReal() > tab->height() + 0.5
            || !area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(box) || !shown.contains(box))
            clipped << QStringLiteral("%1 (%2 in %3)").arg(text).arg(label->property("contentWidth").toReal())
                           .arg(QDebug::toString(box));
    }
    return clipped;
}

// The picture reduced to the compared width.
QImage reduced(const QImage &picture)
{
    return picture.scaledToWidth(kPictureWidth, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
}

// Themed images shown at other than their natural size times the interface scale: scaled
// twice, or not at all.
QStringList misscaledImages(QQuickItem *item, double scale)
{
    QStringList wrong;
    if (!item || !item->isVisible())
        return wrong;
    if (QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String("CustomImage"))) {
        const QUrl source = item->property("source").toUrl();
        const QSize natural = QImageReader(source.toLocalFile()).size();
        const double expected = std::ceil(natural.width() * scale);
        if (natural.isValid() && qAbs(item->width() - expected) > 1.0)
            wrong << QStringLiteral("%1 %2 wide, natural %3").arg(source.fileName()).arg(item->width()).arg(natural.width());
        return wrong;
    }
    for (QQuickItem *child : item->childItems())
        wrong << misscaledImages(child, scale);
    return wrong;
}

// Whether the visible images under item are drawn mirrored, one entry per image.
QList<bool> imagesMirrored(QQuickItem *item)
{
    QList<bool> mirrored;
    if (!item || !item->isVisible())
        return mirrored;
    if (QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String("QQuickImage")))
        return {item->property("mirror").toBool()};
    for (QQuickItem *child : item->childItems())
        mirrored << imagesMirrored(child);
    return mirrored;
}

// What does not follow the language's direction on the screen shown: the navigation column
// and the join form's side, the arrow of Connect (flipped) and the logo (never flipped).
QStringList directionFaults(QQuickWindow *window, const char *screen, bool rightToLeft)
{
    QStringList faults;
    QQuickItem *root = window->contentItem();
    auto centre = [](QQuickItem *item) { return item->mapToScene(QPointF(item->width() / 2, 0)).x(); };
    const double middle = window->width() / 2.0;
    if (QByteArray(screen) == "meeting") {
        QQuickItem *column = visibleItem(root, QStringLiteral("leftPanel"));
        if (!column || (centre(column) > middle) != rightToLeft)
            faults << QStringLiteral("navigation column on the wrong side");
    }
    if (QByteArray(screen) == "join") {
        QQuickItem *field = visibleItem(root, QStringLiteral("meetingIdField"));
        if (!field || (centre(field) > middle) != rightToLeft)
            faults << QStringLiteral("join form on the wrong side");
        const QList<bool> arrow = imagesMirrored(visibleItem(root, QStringLiteral("btnConnect")));
        if (arrow != QList<bool>{rightToLeft})
            faults << QStringLiteral("Connect arrow mirrored: %1").arg(QDebug::toString(arrow));
        if (imagesMirrored(visibleItem(root, QStringLiteral("imgVersionLogo"))).contains(true))
            faults << QStringLiteral("logo mirrored");
    }
    return faults;
}

// Where a text item draws its text along its line, in the coordinates of `within`.
QPair<qreal, qreal> paintedSpan(QQuickItem *text, QQuickItem *within)
{
    const qreal left = text->mapToItem(within, QPointF(0, 0)).x();
    const qreal width = text->property("contentWidth").toReal();
    const bool right = text->property("effectiveHorizontalAlignment").toInt() == Qt::AlignRight;
    const qreal from = right ? left + text->width() - width : left;
    return {from, from + width};
}

QString spanText(QQuickItem *item, const QPair<qreal, qreal> &span)
{
    const QString text = item->property("text").toString();
    return QStringLiteral("\"%1\" [%2, %3]").arg(text.isEmpty() ? item->objectName() : text)
        .arg(span.first, 0, 'f', 1).arg(span.second, 0, 'f', 1);
}

// The proxy tab's type dropdown: its title and the chosen type (each in turn; SOCKS5 is the
// longer) drawn side by side inside it, the title not elided to nothing.
QStringList proxyTypeFaults(QQuickWindow *window)
{
    QQuickItem *kind = visibleItem(window->contentItem(), QStringLiteral("proxyKind"));
    if (!kind || kind->property("count").toInt() != 2)
        return {QStringLiteral("no proxy type dropdown with its two types")};
    auto *line = kind->property("contentItem").value<QQuickItem *>();
    QStringList faults;
    const int chosen = kind->property("currentIndex").toInt();
    for (int row = 0; row < 2; ++row) {
        kind->setProperty("currentIndex", row);
        // The line's two texts: the title, then the chosen row's text.
        const QList<QQuickItem *> texts = line ? line->childItems() : QList<QQuickItem *>();
        if (texts.size() != 2)
            return {QStringLiteral("the dropdown's line holds %1 items").arg(texts.size())};
        const auto title = paintedSpan(texts[0], kind);
        const auto value = paintedSpan(texts[1], kind);
        const QString where = QStringLiteral("%1 and %2 in %3").arg(spanText(texts[0], title), spanText(texts[1], value))
                                  .arg(kind->width());
        if (texts[0]->property("text").toString().isEmpty() || texts[1]->property("text").toString().isEmpty())
            faults << QStringLiteral("a text is empty: ") + where;
        if (title.second > value.first && value.second > title.first)
            faults << QStringLiteral("overlap: ") + where;
        if (qMin(title.first, value.first) < 0 || qMax(title.second, value.second) > kind->width())
            faults << QStringLiteral("outside the dropdown: ") + where;
        if (title.second - title.first < 1)
            faults << QStringLiteral("no title left: ") + where;
    }
    kind->setProperty("currentIndex", chosen);

    // The open list: each type's row shows its text, drawn as wide as the text takes and
    // readable on the row.
    auto *list = kind->property("popup").value<QObject *>();
    QMetaObject::invokeMethod(list, "open");
    if (!QTest::qWaitFor([&] { return list->property("opened").toBool(); }, 5000))
        return faults << QStringLiteral("the list does not open");
    QImage picture;
    if (!QTest::qWaitFor([&] {
            const QImage shot = window->grabWindow();
            return std::exchange(picture, shot) == shot;
        }, 5000))
        return faults << QStringLiteral("the open list does not settle");
    auto *rows = list->property("contentItem").value<QQuickItem *>();
    for (int row = 0; row < 2; ++row) {
        QString text;
        QMetaObject::invokeMethod(kind, "textAt", Q_RETURN_ARG(QString, text), Q_ARG(int, row));
        QQuickItem *shown = findItem(rows, [&](QQuickItem *item) {
            return item->property("text").toString() == qApp->translate("Strings", qPrintable(text)) && item->property("font").isValid();
        });
        if (text.isEmpty() || !shown) {
            faults << QStringLiteral("list row %1 shows no text \"%2\"").arg(row).arg(text);
            continue;
        }
        // The picture is in device pixels.
        const qreal ratio = picture.devicePixelRatio();
        const QRect area = QTransform::fromScale(ratio, ratio)
                               .mapRect(shown->mapRectToScene(QRectF(0, 0, shown->width(), shown->height())))
                               .toAlignedRect();
        const qreal written = ratio * QFontMetricsF(shown->property("font").value<QFont>()).horizontalAdvance(shown->property("text").toString());
        const int ink = contrast::inkWidth(picture, area);
        const double readable = contrast::textContrast(picture, area);
        if (ink < written * 0.8 || readable < 4.5)
            faults << QStringLiteral("list row %1 \"%2\": %3 px of ink for %4 px of text, contrast %5")
                          .arg(row).arg(text).arg(ink).arg(written).arg(readable, 0, 'f', 1);
    }
    QMetaObject::invokeMethod(list, "close");
    if (!QTest::qWaitFor([&] { return !list->property("visible").toBool(); }, 5000))
        faults << QStringLiteral("the list does not close");
    return faults;
}

// The source chooser's title: whole (wrapped, never elided) beside the close button and inside
// the dialog's header line.
QStringList sourceTitleFaults(QQuickWindow *window)
{
    QObject *dialog = dialogOf(window, "sourceSelectionDialog");
    if (!dialog)
        return {QStringLiteral("no source chooser")};
    QMetaObject::invokeMethod(dialog, "showDialog");
    if (!QTest::qWaitFor([&] { return dialog->property("opened").toBool(); }, 10000))
        return {QStringLiteral("the source chooser did not open")};
    QStringList faults;
    QQuickItem *close = named(window->contentItem(), QStringLiteral("btnSourceSelectionClose"));
    QQuickItem *header = close ? close->parentItem() : nullptr;
    QQuickItem *title = nullptr;
    for (QQuickItem *item : header ? header->childItems() : QList<QQuickItem *>())
        if (item != close && item->property("text").isValid())
            title = item;
    if (!title) {
        faults << QStringLiteral("no title beside the close button");
    } else {
        const auto text = paintedSpan(title, header);
        const QPointF closeAt = close->mapToItem(header, QPointF(0, 0));
        const QPair<qreal, qreal> button{closeAt.x(), closeAt.x() + close->width()};
        const qreal top = title->mapToItem(header, QPointF(0, 0)).y();
        const qreal bottom = top + title->property("contentHeight").toReal();
        const QString where = QStringLiteral("%1 beside the close button [%2, %3], lines %4 to %5 of a header %6 x %7")
                                  .arg(spanText(title, text)).arg(button.first).arg(button.second)
                                  .arg(top, 0, 'f', 1).arg(bottom, 0, 'f', 1).arg(header->width()).arg(header->height());
        if (text.second > button.first && button.second > text.first)
            faults << QStringLiteral("under the close button: ") + where;
        if (text.first < -0.5 || text.second > header->width() + 0.5)
            faults << QStringLiteral("past the header's side: ") + where;
        if (top < -0.5 || bottom > header->height() + 0.5)
            faults << QStringLiteral("past the header's height: ") + where;
        if (title->property("truncated").toBool())
            faults << QStringLiteral("elided: ") + where;
    }
    QMetaObject::invokeMethod(dialog, "close");
    if (!QTest::qWaitFor([&] { return !dialog->property("visible").toBool(); }, 10000))
        faults << QStringLiteral("the source chooser did not close");
    return faults;
}

// Child mode: shows every screen in every language on the display it was given and writes
// the pictures to OB_SCREENS_OUT; prints the settings tabs that do not fit.
int child(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QCoreApplication::setOrganizationName(QStringLiteral("InterfaceTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_everyscreen"));
    QDir::setCurrent(QStringLiteral(OB_SOURCE_DIR));
    const int font = QFontDatabase::addApplicationFont(QStringLiteral(":/CustomComponents/fonts/Inter-Regular.ttf"));
    QFont appFont(QFontDatabase::applicationFontFamilies(font).value(0));
    appFont.setPixelSize(13);
    appFont.setHintingPreference(QFont::PreferNoHinting);
    QGuiApplication::setFont(appFont);
    QCursor::setPos(QGuiApplication::primaryScreen(), QGuiApplication::primaryScreen()->geometry().bottomRight());
    // Arabic is offered as a configured extra language is.
    halcyon::uiLanguageNames().insert(QStringLiteral("ar"), QStringLiteral("عربي"));

    halcyon::registerUiQmlTypes();
    halcyon::whiteboard::registerVellumQmlTypes();
    // The enumerations the interface compares with, from the types that own them.
    halcyon::registerSessionTypes();
    halcyon::media::registerMediaQmlTypes();
    // The proxy tab's type dropdown lists its types by the proxy controller's values.
    qmlRegisterUncreatableType<halcyon::ProxyUtils>("Halcyon", 1, 0, "ProxyUtils", QString());
    qmlRegisterSingletonType(QUrl::fromLocalFile(QStringLiteral(OB_SOURCE_DIR "/tests/ui/qml/fake/FakeClient.qml")),
                             "Halcyon", 1, 0, "Client");
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/CustomComponents"));
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    if (engine.rootObjects().isEmpty())
        return 2;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(OB_SOURCE_DIR "/tests/ui/window/Driver.qml")));
    QObject *driver = component.create();
    if (!window || !driver) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 2;
    }
    driver->setParent(window);
    window->setMinimumSize(QSize(1, 1));
    window->setGeometry(QGuiApplication::primaryScreen()->geometry());
    if (!QTest::qWaitForWindowExposed(window))
        return 2;
    auto *manager = engine.singletonInstance<QObject *>(qmlTypeId("Halcyon", 1, 0, "TranslatorManager"));
    auto *utils = engine.singletonInstance<halcyon::Utils *>(qmlTypeId("Screen", 1, 0, "Utils"));
    if (!manager || !utils)
        return 2;

    const QDir out(qEnvironmentVariable("OB_SCREENS_OUT"));
    LongTexts longTexts;
    QList<QPair<QString, QString>> all = languages();
    all.append({QStringLiteral("long"), QStringLiteral("English")});
    if (qEnvironmentVariableIsSet("OB_SCREENS_ENGLISH_ONLY"))
        all = {languages().first()};
    for (const auto &[code, name] : all) {
        manager->setProperty("language", name);
        if (code == QLatin1String("long"))
            QCoreApplication::installTranslator(&longTexts);
        engine.retranslate();
        for (const Screen &screen : screens()) {
            const bool settings = screen.row.value(QStringLiteral("settings")).toBool();
            if (code == QLatin1String("long") && !settings)
                continue;
            call(driver, "apply", screen.row);
            if (settings) {
                if (QQuickItem *panel = visibleItem(window->contentItem(), QStringLiteral("pnlSettings")))
                    panel->setProperty("currentTab", screen.row.value(QStringLiteral("tab")));
            }
            // Images load and panels lay out asynchronously; let every frame settle.
            QTest::qWait(350);
            if (settings) {
                for (const QString &tab : clippedTabs(window))
                    std::printf("clipped %s %s: %s\n", qPrintable(code), screen.name, tab.toUtf8().constData());
            }
            for (const QString &fault : directionFaults(window, screen.name, code == QLatin1String("ar")))
                std::printf("direction %s %s: %s\n", qPrintable(code), screen.name, fault.toUtf8().constData());
            if (code == QLatin1String("en-gb")) {
                for (const QString &image : misscaledImages(window->contentItem(), utils->scale()))
                    std::printf("misscaled %s: %s\n", screen.name, image.toUtf8().constData());
            }
            if (code != QLatin1String("long"))
                reduced(window->grabWindow()).save(out.filePath(QStringLiteral("%1-%2.png").arg(code, screen.name)));
        }
        if (code == QLatin1String("long"))
            QCoreApplication::removeTranslator(&longTexts);
    }
    // Every language offered, the pictured ones and the others: texts that share a line with
    // another item stay beside it.
    QStringList offered = manager->property("languages").toStringList();
    if (qEnvironmentVariableIsSet("OB_SCREENS_ENGLISH_ONLY"))
        offered = {languages().first().second};
    const QVariantMap proxyTab{{"status", 0}, {"settings", true}, {"tab", 1}};
    const QVariantMap meeting{{"status", 3}, {"session", true}};
    for (const QString &name : offered) {
        manager->setProperty("language", name);
        engine.retranslate();
        call(driver, "apply", proxyTab);
        if (QQuickItem *panel = visibleItem(window->contentItem(), QStringLiteral("pnlSettings")))
            panel->setProperty("currentTab", 1);
        for (const QString &fault : proxyTypeFaults(window))
            std::printf("layout proxy-type %s: %s\n", name.toUtf8().constData(), fault.toUtf8().constData());
        call(driver, "apply", meeting);
        for (const QString &fault : sourceTitleFaults(window))
            std::printf("layout source-title %s: %s\n", name.toUtf8().constData(), fault.toUtf8().constData());
        std::printf("laid out %s\n", name.toUtf8().constData());
    }
    manager->setProperty("language", languages().first().second);
    call(driver, "reset");
    std::printf("done\n");
    std::fflush(stdout);
    return 0;
}

// Share of pixels that differ clearly between two pictures of the same size.
double differingShare(const QImage &a, const QImage &b)
{
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (qAbs(qRed(p[x]) - qRed(q[x])) + qAbs(qGreen(p[x]) - qGreen(q[x])) + qAbs(qBlue(p[x]) - qBlue(q[x])) > 96)
                ++differing;
        }
    }
    return double(differing) / (double(a.width()) * a.height());
}

} // namespace

class TestEveryScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void screens_data();
    void screens();
    void imagesScaledOnce_data();
    void imagesScaledOnce();
    void followsTheLanguagesDirection_data();
    void followsTheLanguagesDirection();
    void settingsTabsFit_data();
    void settingsTabsFit();
    void textsBesideTheirNeighbours_data();
    void textsBesideTheirNeighbours();

private:
    struct Run
    {
        std::shared_ptr<QTemporaryDir> pictures;
        QStringList clipped;
        QStringList misscaled;
        QStringList direction;
        QStringList layout;
        QStringList laidOut;
        QString error;
    };
    const Run &run(int size) const { return m_runs.at(size); }

    std::vector<Run> m_runs;
};

// The three sizes run side by side, each on its own X server.
void TestEveryScreen::initTestCase()
{
    QVERIFY(QFile::exists(QStringLiteral(OB_SOURCE_DIR "/tests/ui/window/Driver.qml")));
    std::vector<std::unique_ptr<testsupport::XServer>> servers;
    std::vector<std::unique_ptr<QProcess>> children;
    m_runs.resize(sizes().size());
    for (int i = 0; i < sizes().size(); ++i) {
        const Size &size = sizes()[i];
        Run &result = m_runs[i];
        result.pictures = std::make_shared<QTemporaryDir>();
        servers.push_back(std::make_unique<testsupport::XServer>(
            testsupport::XServer::Options{QString::fromLatin1(size.screen), true, false}));
        children.push_back(std::make_unique<QProcess>());
        if (servers.back()->display().isEmpty()) {
            result.error = QStringLiteral("Xvfb did not start");
            continue;
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", servers.back()->display());
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("OB_SCREENS_CHILD", "1");
        env.insert("OB_SCREENS_OUT", result.pictures->path());
        env.insert("QT_ENABLE_HIGHDPI_SCALING", "1");
        env.insert("QT_SCALE_FACTOR", QString::fromLatin1(size.scaleFactor));
        if (!size.everyLanguage)
            env.insert("OB_SCREENS_ENGLISH_ONLY", "1");
        env.insert("QT_FONT_DPI", "96");
        env.remove("QT_SCREEN_SCALE_FACTORS");
        env.remove("QT_AUTO_SCREEN_SCALE_FACTOR");
        children.back()->setProcessEnvironment(env);
        // Children run side by side: their output goes to files, their warnings to the log.
        children.back()->setStandardOutputFile(QDir(result.pictures->path()).filePath(QStringLiteral("report.txt")));
        children.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        children.back()->start(QCoreApplication::applicationFilePath(), {});
    }
    for (int i = 0; i < sizes().size(); ++i) {
        Run &result = m_runs[i];
        QProcess &child = *children[i];
        if (!result.error.isEmpty())
            continue;
        if (!child.waitForFinished(240000) || child.exitCode() != 0) {
            result.error = QStringLiteral("the window did not show its screens (its warnings are above)");
            continue;
        }
        QFile report(QDir(result.pictures->path()).filePath(QStringLiteral("report.txt")));
        report.open(QIODevice::ReadOnly);
        const QStringList lines = QString::fromUtf8(report.readAll()).split(QLatin1Char('\n'));
        if (!lines.contains(QStringLiteral("done")))
            result.error = QStringLiteral("the window stopped before its last screen");
        for (const QString &line : lines) {
            if (line.startsWith(QLatin1String("clipped ")))
                result.clipped << line.mid(8);
            else if (line.startsWith(QLatin1String("misscaled ")))
                result.misscaled << line.mid(10);
            else if (line.startsWith(QLatin1String("direction ")))
                result.direction << line.mid(10);
            else if (line.startsWith(QLatin1String("layout ")))
                result.layout << line.mid(7);
            else if (line.startsWith(QLatin1String("laid out ")))
                result.laidOut << line.mid(9);
        }
    }
}

void TestEveryScreen::screens_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("screen");
    for (int s = 0; s < sizes().size(); ++s) {
        for (const auto &language : languages()) {
            if (!sizes()[s].everyLanguage && language != languages().first())
                continue;
            for (const Screen &screen : ::screens())
                QTest::addRow("%s %s %s", sizes()[s].name, qPrintable(language.first), screen.name)
                    << s << language.first << QString::fromLatin1(screen.name);
        }
    }
}

void TestEveryScreen::screens()
{
    QFETCH(int, size);
    QFETCH(QString, language);
    QFETCH(QString, screen);
    const Size &shown = sizes()[size];
    const Run &result = run(size);
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));

    const QImage grabbed(QDir(result.pictures->path()).filePath(QStringLiteral("%1-%2.png").arg(language, screen)));
    QVERIFY(!grabbed.isNull());
    const QImage picture = grabbed.convertToFormat(QImage::Format_RGB32);
    const QString name = QStringLiteral("everyscreen-%1-%2-%3").arg(QLatin1String(shown.name), language, screen);

    // At scale factor 2 the window is the 1920x1080 window at twice the size: nothing is
    // scaled twice or not at all.
    if (QLatin1String(shown.scaleFactor) == QLatin1String("2")) {
        const QImage single(QStringLiteral(OB_SOURCE_DIR "/tests/ui/reference/everyscreen-1920x1080-%1-%2.png")
                                .arg(language, screen));
        if (!single.isNull()) {
            const QImage reference = single.convertToFormat(QImage::Format_RGB32);
            QCOMPARE(picture.size(), reference.size());
            const double share = differingShare(picture, reference);
            QVERIFY2(share < 0.02, qPrintable(QStringLiteral("%1 % of the pixels differ from the 1920x1080 picture")
                                                  .arg(share * 100, 0, 'f', 2)));
        }
    }

    if (!shown.everyLanguage)
        return;
    QString message;
    const auto outcome = reference::compare(picture, name, &message);
    if (outcome == reference::Outcome::Written)
        QSKIP(qPrintable(message));
    QVERIFY2(outcome == reference::Outcome::Matches, qPrintable(message));
}

void TestEveryScreen::imagesScaledOnce_data()
{
    QTest::addColumn<int>("size");
    for (int s = 0; s < sizes().size(); ++s)
        QTest::addRow("%s", sizes()[s].name) << s;
}

// Every themed image on every screen is its natural size times the interface scale.
void TestEveryScreen::imagesScaledOnce()
{
    QFETCH(int, size);
    const Run &result = run(size);
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    QVERIFY2(result.misscaled.isEmpty(), qPrintable(result.misscaled.join(QLatin1Char('\n'))));
}

void TestEveryScreen::followsTheLanguagesDirection_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("language");
    for (int s = 0; s < sizes().size(); ++s) {
        for (const auto &language : languages()) {
            if (sizes()[s].everyLanguage)
                QTest::addRow("%s %s", sizes()[s].name, qPrintable(language.first)) << s << language.first;
        }
    }
}

// Arabic lays the window out mirrored, with arrows flipped and other images not; the languages
// chosen after it (at run time, in the same window) are left to right again.
void TestEveryScreen::followsTheLanguagesDirection()
{
    QFETCH(int, size);
    QFETCH(QString, language);
    const Run &result = run(size);
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    const QStringList faults = result.direction.filter(QRegularExpression(QStringLiteral("^%1 ").arg(language)));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestEveryScreen::settingsTabsFit_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("language");
    for (int s = 0; s < sizes().size(); ++s) {
        if (!sizes()[s].everyLanguage)
            continue;
        for (const auto &language : languages())
            QTest::addRow("%s %s", sizes()[s].name, qPrintable(language.first)) << s << language.first;
        QTest::addRow("%s long texts", sizes()[s].name) << s << QStringLiteral("long");
    }
}

void TestEveryScreen::settingsTabsFit()
{
    QFETCH(int, size);
    QFETCH(QString, language);
    const Run &result = run(size);
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    const QStringList clipped = result.clipped.filter(QRegularExpression(QStringLiteral("^%1 ").arg(language)));
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

void TestEveryScreen::textsBesideTheirNeighbours_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("place");
    for (int s = 0; s < sizes().size(); ++s) {
        QTest::addRow("%s proxy type", sizes()[s].name) << s << QStringLiteral("proxy-type");
        QTest::addRow("%s source title", sizes()[s].name) << s << QStringLiteral("source-title");
    }
}

// In every language offered (English alone on the largest screen): the proxy type's title beside
// its value, and the source chooser's title beside its close button, neither over the other.
void TestEveryScreen::textsBesideTheirNeighbours()
{
    QFETCH(int, size);
    QFETCH(QString, place);
    const Run &result = run(size);
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    QVERIFY(result.laidOut.contains(QStringLiteral("English")));
    if (sizes()[size].everyLanguage) {
        for (const QString &needed : {QStringLiteral("Deutsch"), QStringLiteral("Français")})
            QVERIFY2(result.laidOut.contains(needed), qPrintable(needed + QStringLiteral(" was not laid out")));
    }
    const QStringList faults = result.layout.filter(QRegularExpression(QStringLiteral("^%1 ").arg(place)));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet("OB_SCREENS_CHILD"))
        return child(argc, argv);
    QCoreApplication app(argc, argv);
    TestEveryScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_everyscreen.moc"
