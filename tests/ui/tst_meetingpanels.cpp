// Each screen of the meeting interface rendered in the real window under X, with the
// stand-in client, and compared with its reference picture; and the share-screen toolbar
// driven by mouse and keyboard. tools/update-ui-references.sh writes new references.
#include "contrast.h"
#include "referenceimage.h"
#include "windowitems.h"


#include <media/meetingmedia.h>
#include <qml/uiregistration.h>
#include <session/client.h>
#include <platform/pixlane/obqtsurfaceitem.h>
#include <whiteboard/vellumqml.h>

#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

class TestMeetingPanels : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void matchesReference_data();
    void matchesReference();
    void toolbarStopsAndShowsStatistics();
    void statisticsEndWithThePresentation_data();
    void statisticsEndWithThePresentation();
    void presentingTabStopsInOneClick();
    void toolbarStopReads();
    void longPeerNameStaysInItsBox_data();
    void longPeerNameStaysInItsBox();
    void activePenShowsItsColour_data();
    void activePenShowsItsColour();

private:
    struct Scene {
        std::unique_ptr<QQmlApplicationEngine> engine;
        QQuickWindow *window = nullptr;
        QObject *scenes = nullptr;
        QObject *client = nullptr;
    };
    bool openScene(Scene &scene, const QString &name, const QString &peerName = QString());
    bool openShareToolbar(Scene &scene, QQuickWindow *&menu, QQuickWindow *&toolbar);
};

// Whether a visible item under root shows exactly that text.
static bool findShownText(QQuickItem *root, const QString &text)
{
    if (!root || !root->isVisible())
        return false;
    if (root->property("text").toString() == text)
        return true;
    for (QQuickItem *item : root->childItems()) {
        if (findShownText(item, text))
            return true;
    }
    return false;
}

static QObject *child(QObject *object, const char *name)
{
    return object ? object->property(name).value<QObject *>() : nullptr;
}

// One of the share-screen windows of the main window: menuButtonWindow (the tab at the top),
// toolbarWindow.
static QQuickWindow *shareWindow(QQuickWindow *window, const char *name)
{
    QObject *container = window->findChild<QObject *>(QStringLiteral("shareScreenWindowsContainer"));
    return container ? qobject_cast<QQuickWindow *>(child(container, name)) : nullptr;
}

// Whether the stand-in client was called to do that.
static bool called(QObject *client, const QString &method)
{
    for (const QVariant &call : client->property("calls").toList()) {
        if (call.toList().value(0).toString() == method)
            return true;
    }
    return false;
}

void TestMeetingPanels::initTestCase()
{
    QDir::setCurrent(QStringLiteral(OB_SOURCE_DIR));
    halcyon::registerUiQmlTypes();
    halcyon::whiteboard::registerVellumQmlTypes();
    // The enumerations the interface compares with, from the types that own them.
    halcyon::registerSessionTypes();
    halcyon::media::registerMediaQmlTypes();
    pixlane::OBQTSurfaceItem::registerQmlType();
    qmlRegisterSingletonType(QUrl::fromLocalFile(QStringLiteral(OB_SOURCE_DIR "/tests/ui/qml/fake/FakeClient.qml")),
                             "Halcyon", 1, 0, "Client");
    QCursor::setPos(QGuiApplication::primaryScreen(), QPoint(1919, 1079));
}

bool TestMeetingPanels::openScene(Scene &scene, const QString &name, const QString &peerName)
{
    scene.engine = std::make_unique<QQmlApplicationEngine>();
    scene.engine->addImportPath(QStringLiteral("qrc:/CustomComponents"));
    scene.engine->addImportPath(QStringLiteral("qrc:/"));
    scene.engine->load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    if (scene.engine->rootObjects().isEmpty())
        return false;
    scene.window = qobject_cast<QQuickWindow *>(scene.engine->rootObjects().first());
    scene.window->setPosition(0, 0);
    QQmlComponent component(scene.engine.get(),
                            QUrl::fromLocalFile(QStringLiteral(OB_SOURCE_DIR "/tests/ui/meeting/Scenes.qml")));
    scene.scenes = component.create();
    if (!scene.scenes) {
        qWarning() << component.errors();
        return false;
    }
    scene.scenes->setParent(scene.window);
    scene.scenes->setProperty("window", QVariant::fromValue<QObject *>(scene.window));
    scene.client = scene.engine->singletonInstance<QObject *>(
        qmlTypeId("Halcyon", 1, 0, "Client"));
    if (!QTest::qWaitForWindowExposed(scene.window))
        return false;
    if (!peerName.isEmpty())
        scene.scenes->setProperty("peerName", peerName);
    QMetaObject::invokeMethod(scene.scenes, "apply", Q_ARG(QVariant, name));
    return true;
}

// The presenting scene, its tab at the top (menu) shown and the toolbar there to be opened; false,
// with what did not come in a warning, when it does not come.
bool TestMeetingPanels::openShareToolbar(Scene &scene, QQuickWindow *&menu, QQuickWindow *&toolbar)
{
    if (!openScene(scene, QStringLiteral("share-toolbar")))
        return false;
    menu = shareWindow(scene.window, "menuButtonWindow");
    toolbar = shareWindow(scene.window, "toolbarWindow");
    if (!menu || !toolbar) {
        qWarning("the scene has no share-screen windows");
        return false;
    }
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); })) {
        qWarning("the tab at the top is not shown");
        return false;
    }
    return true;
}

void TestMeetingPanels::matchesReference_data()
{
    QTest::addColumn<QString>("scene");
    for (const char *name : {"join", "join-invalid", "meeting-idle", "meeting-presenting-elsewhere", "presenter-waiting",
                             "grid-view", "presenting", "preview", "attendees-four", "attendees-six", "attendees-grid",
                             "source-selection", "other-presenter-question", "share-toolbar",
                             "streaming-quality", "connection-error"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestMeetingPanels::matchesReference()
{
    QFETCH(QString, scene);
    Scene s;
    QVERIFY(openScene(s, scene));

    QQuickWindow *shown = s.window;
    if (scene == QLatin1String("source-selection")) {
        QObject *dialog = dialogOf(s.window, "sourceSelectionDialog");
        QVERIFY(dialog);
        QMetaObject::invokeMethod(dialog, "showDialog");
    }
    if (scene == QLatin1String("share-toolbar")) {
        shown = shareWindow(s.window, "toolbarWindow");
        QVERIFY(shown);
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
    }
    // Images load and popups open asynchronously; let every frame settle.
    QTest::qWait(700);
    QString message;
    const reference::Outcome outcome =
        reference::compare(shown->grabWindow(), QStringLiteral("meeting-%1").arg(scene), &message);
    if (outcome == reference::Outcome::Written)
        QSKIP(qPrintable(message));
    QVERIFY2(outcome == reference::Outcome::Matches, qPrintable(message));
}

void TestMeetingPanels::toolbarStopsAndShowsStatistics()
{
    Scene s;
    QQuickWindow *menu = nullptr, *toolbar = nullptr;
    QVERIFY(openShareToolbar(s, menu, toolbar));
    QVERIFY(QTest::qWaitForWindowExposed(menu));

    // The menu button opens the toolbar; while it is open, its own Stop is the only one.
    QQuickItem *menuButton = menu->findChild<QQuickItem *>(QStringLiteral("btnShareScreenMenu"));
    QVERIFY(menuButton);
    QTest::mouseClick(menu, Qt::LeftButton, {},
                      menuButton->mapToScene(QPointF(menuButton->width() / 2, menuButton->height() / 2)).toPoint());
    QTRY_VERIFY(toolbar->isVisible());
    QTRY_VERIFY(!menu->findChild<QQuickItem *>(QStringLiteral("btnMenuStopPresenting"))->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(toolbar));
    toolbar->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(toolbar));

    // Ctrl+S, Ctrl+T turns statistics on and shows the reports of the local session.
    QObject *session = child(child(s.client, "connection"), "session");
    QVERIFY(session);
    QTest::keyClick(toolbar, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(toolbar, Qt::Key_T, Qt::ControlModifier);
    QTRY_VERIFY(session->property("stats").toBool());
    auto *stats = qobject_cast<QQuickWindow *>(child(toolbar, "statsWindow"));
    QVERIFY(stats);
    QTRY_VERIFY(stats->isVisible());
    const QString line = QStringLiteral("bitrate: 2400 kbps, fps: 30, resolution: 1920x1080");
    QMetaObject::invokeMethod(session, "localReportCompleted", Q_ARG(QString, QStringLiteral("screen")),
                              Q_ARG(QString, line));
    QTRY_VERIFY2(findShownText(stats->contentItem(), line), "the statistics line is not shown");

    // The stop button stops presenting and the statistics.
    QQuickItem *stop = toolbar->findChild<QQuickItem *>(QStringLiteral("TopBarStop"));
    QVERIFY(stop);
    const QPointF centre = stop->mapToScene(QPointF(stop->width() / 2, stop->height() / 2));
    QTest::mouseClick(toolbar, Qt::LeftButton, {}, centre.toPoint());
    QTRY_VERIFY(!session->property("stats").toBool());
    QVERIFY(called(s.client, QStringLiteral("stopPresent")));
}

void TestMeetingPanels::statisticsEndWithThePresentation_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("stopped on the toolbar") << "stop";
    QTest::newRow("the receiver gives the screen to another") << "taken over";
    QTest::newRow("the meeting is left") << "left";
}

// The statistics window (a window of its own, kept above the others) goes when the presentation
// ends, whichever way it ends: it shows nothing once the call stops sending, and left behind it
// would cover the main window, which comes back.
void TestMeetingPanels::statisticsEndWithThePresentation()
{
    QFETCH(QString, end);
    Scene s;
    QQuickWindow *menu = nullptr, *toolbar = nullptr;
    QVERIFY(openShareToolbar(s, menu, toolbar));
    toolbar->show();
    QVERIFY(QTest::qWaitForWindowExposed(toolbar));
    toolbar->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(toolbar));
    QObject *connection = child(s.client, "connection");
    QObject *session = child(connection, "session");
    QVERIFY(session);
    QTest::keyClick(toolbar, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(toolbar, Qt::Key_T, Qt::ControlModifier);
    const QPointer<QQuickWindow> stats = qobject_cast<QQuickWindow *>(child(toolbar, "statsWindow"));
    QVERIFY(stats);
    QTRY_VERIFY(stats->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(stats));
    QVERIFY(session->property("stats").toBool());

    if (end == QLatin1String("stop")) {
        QQuickItem *stop = toolbar->findChild<QQuickItem *>(QStringLiteral("TopBarStop"));
        QVERIFY(stop);
        QTest::mouseClick(toolbar, Qt::LeftButton, {},
                          stop->mapToScene(QPointF(stop->width() / 2, stop->height() / 2)).toPoint());
        QTRY_VERIFY(!s.client->property("calls").toList().isEmpty()
                    && s.client->property("calls").toList().constLast().toList().value(0).toString()
                        == QLatin1String("stopPresent"));
        // The receiver confirms: this client presents no more.
        session->setProperty("isAD", false);
    } else if (end == QLatin1String("taken over")) {
        session->setProperty("isAD", false);
    } else {
        connection->setProperty("status", 8); // Connection.Closed
        s.client->setProperty("hasSession", false);
    }
    QTRY_VERIFY(!menu->isVisible());
    QTRY_VERIFY2(!stats || !stats->isVisible(), "the statistics window outlived the presentation");
    QVERIFY(!session->property("stats").toBool());
    QVERIFY(!child(toolbar, "statsWindow"));
}

// While presenting with the toolbar closed, the tab at the top says so and stops in one click.
void TestMeetingPanels::presentingTabStopsInOneClick()
{
    Scene s;
    QQuickWindow *menu = nullptr, *toolbar = nullptr;
    QVERIFY(openShareToolbar(s, menu, toolbar));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QVERIFY(!toolbar->isVisible());
    QQuickItem *indicator = menu->findChild<QQuickItem *>(QStringLiteral("presentingIndicator"));
    QVERIFY(indicator && indicator->isVisible());
    QVERIFY(findShownText(menu->contentItem(), QStringLiteral("Screen being presented...")));
    QQuickItem *stop = menu->findChild<QQuickItem *>(QStringLiteral("btnMenuStopPresenting"));
    QVERIFY(stop && stop->isVisible());
    QVERIFY(findShownText(menu->contentItem(), QStringLiteral("Stop presenting")));
    QTest::qWait(300);
    QTest::mouseClick(menu, Qt::LeftButton, {}, stop->mapToScene(QPointF(stop->width() / 2, stop->height() / 2)).toPoint());
    QTRY_VERIFY(called(s.client, QStringLiteral("stopPresent")));
    QVERIFY(!toolbar->isVisible());
}

// The toolbar's Stop reads as an action that is there: its caption's colour against the button's
// red (and against the hover colour), as drawn, has the contrast the accessibility guidelines ask
// of text, and the glyphs drawn show most of it (their thin stems are never fully covered at
// this size); its icon has the contrast asked of a graphic.
void TestMeetingPanels::toolbarStopReads()
{
    Scene s;
    QVERIFY(openScene(s, QStringLiteral("share-toolbar")));
    QQuickWindow *toolbar = shareWindow(s.window, "toolbarWindow");
    QVERIFY(toolbar);
    toolbar->show();
    QVERIFY(QTest::qWaitForWindowExposed(toolbar));
    QQuickItem *stop = toolbar->findChild<QQuickItem *>(QStringLiteral("TopBarStop"));
    QVERIFY(stop && stop->isVisible());
    QQuickItem *caption = findItem(stop, [](QQuickItem *item) {
        return item->property("text").toString() == QLatin1String("Stop presenting") && item->inherits("QQuickText");
    });
    QQuickItem *icon = findItem(stop, [](QQuickItem *item) { return item->inherits("QQuickImage"); });
    QVERIFY(caption && icon);
    QTRY_COMPARE(icon->property("status").toInt(), 1); // Image.Ready

    const qreal dpr = toolbar->effectiveDevicePixelRatio();
    const auto pixels = [&](QQuickItem *item) {
        const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        return QRect(QPointF(area.topLeft() * dpr).toPoint(), QPointF(area.bottomRight() * dpr).toPoint());
    };
    const auto measure = [&](const char *state) {
        const QImage picture = toolbar->grabWindow();
        QRgb background = 0;
        const double drawn = contrast::textContrast(picture, pixels(caption), &background);
        const QColor colour = caption->property("color").value<QColor>();
        const double text = contrast::ratio(colour.rgb(), background);
        QVERIFY2(text >= 4.5 && drawn >= 3.0,
                 qPrintable(QStringLiteral("%1: caption %2 on %3, %4:1, its glyphs drawn at %5:1")
                                .arg(QLatin1String(state), colour.name(), QColor(background).name())
                                .arg(text, 0, 'f', 2).arg(drawn, 0, 'f', 2)));
        const double graphic = contrast::textContrast(picture, pixels(icon), &background);
        QVERIFY2(graphic >= 3.0, qPrintable(QStringLiteral("%1: icon contrast %2:1 on %3")
                                                .arg(QLatin1String(state)).arg(graphic, 0, 'f', 2)
                                                .arg(QColor(background).name())));
    };
    QCOMPARE(stop->property("look").toString(), QStringLiteral("default"));
    measure("default");
    if (QTest::currentTestFailed())
        return;
    QTest::mouseMove(toolbar, stop->mapToScene(QPointF(stop->width() / 2, stop->height() / 2)).toPoint());
    QTRY_COMPARE(stop->property("look").toString(), QStringLiteral("hovered"));
    measure("hovered");
}

// A participant named with a million characters, in each place that shows another participant's
// name: the text stays inside its own box (the meeting panel, the participant's row, the dialog),
// and the window's picture changes only inside the text's box when the text is drawn.
void TestMeetingPanels::longPeerNameStaysInItsBox_data()
{
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("box");
    QTest::newRow("presenter's screen shown") << "meeting-presenting-elsewhere" << "txtBeingPresentedInfo" << "mainPanel";
    QTest::newRow("header") << "meeting-presenting-elsewhere" << "txtPresenterName" << "mainPanel";
    QTest::newRow("waiting on the presenter") << "presenter-waiting" << "txtPresenterEmptyTitle" << "mainPanel";
    QTest::newRow("question before presenting") << "other-presenter-question" << "txtDialogTitle" << "dialog";
    QTest::newRow("participant's row") << "attendees-four" << "txtAttendeeName" << "row";
    QTest::newRow("removing the participant") << "attendees-four" << "txtDialogMessage" << "dialog";
}

void TestMeetingPanels::longPeerNameStaysInItsBox()
{
    QFETCH(QString, scene);
    QFETCH(QString, item);
    QFETCH(QString, box);
    const QString name(1000000, QLatin1Char('W'));
    Scene s;
    QVERIFY(openScene(s, scene, name));
    QObject *dialog = dialogOf(s.window, "mainModalDialog");
    QVERIFY(dialog);
    // The participant's row: the one of the long name (the other is the user's own).
    const auto peerRow = [&] {
        return findItem(s.window->contentItem(), [](QQuickItem *candidate) {
            return candidate->property("uid").toString() == QLatin1String("p1") && candidate->property("isInGrid").isValid();
        });
    };
    if (item == QLatin1String("txtDialogMessage")) {
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = peerRow()));
        click(s.window, named(row, QStringLiteral("btnAttendeeRemove")));
        QTRY_VERIFY(dialog->property("opened").toBool());
    }
    QQuickItem *text = nullptr;
    QTRY_VERIFY((text = item == QLatin1String("txtAttendeeName") ? named(peerRow(), item) : named(s.window->contentItem(), item)));
    QQuickItem *frame = box == QLatin1String("dialog") ? dialog->property("background").value<QQuickItem *>()
                      : box == QLatin1String("row")    ? text->parentItem()
                                                       : named(s.window->contentItem(), box);
    QVERIFY(frame);

    // Two pictures in a row that agree: the window has settled.
    QImage shown;
    const auto settled = [&] {
        const QImage picture = s.window->grabWindow();
        return std::exchange(shown, picture) == picture;
    };
    QTRY_VERIFY_WITH_TIMEOUT(settled(), 10000);
    const QRectF own = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
    const QRectF inside = frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height()));
    QVERIFY2(inside.contains(own), qPrintable(QStringLiteral("the text at %1,%2 %3x%4 leaves its box at %5,%6 %7x%8")
                                                  .arg(own.x()).arg(own.y()).arg(own.width()).arg(own.height())
                                                  .arg(inside.x()).arg(inside.y()).arg(inside.width()).arg(inside.height())));
    QVERIFY(text->property("contentWidth").toReal() <= text->width() + 1);
    QVERIFY(text->property("contentHeight").toReal() <= text->height() + 1);
    // Shown elided: the name's end is left out, the rest of a sentence around it is not.
    QVERIFY(text->property("truncated").toBool() || text->property("text").toString().contains(QChar(0x2026)));

    // Without the text drawn, the picture differs only inside the text's box.
    text->setOpacity(0);
    QImage hidden;
    QTRY_VERIFY_WITH_TIMEOUT((hidden = s.window->grabWindow()) != shown, 5000);
    const QRect area = own.toAlignedRect().adjusted(-1, -1, 1, 1);
    int changed = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) == hidden.pixel(x, y))
                continue;
            QVERIFY2(area.contains(x, y), qPrintable(QStringLiteral("drawn at %1,%2, outside %3,%4 %5x%6")
                                                         .arg(x).arg(y).arg(area.x()).arg(area.y())
                                                         .arg(area.width()).arg(area.height())));
            ++changed;
        }
    }
    QVERIFY(changed > 0);
}

// The Pen in use, on the share-screen toolbar and in the navigation column's tools, is drawn in the
// colour its strokes get: of the pixels of its icon as the button shows it, more are of the chosen
// colour than of any other pen colour, and they are a good part of the icon.
void TestMeetingPanels::activePenShowsItsColour_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("colour");
    for (const char *place : {"toolbar", "tools"}) {
        for (const char *colour : {"Black", "Red", "Blue", "Green", "Yellow"})
            QTest::addRow("%s %s", place, colour) << QString::fromLatin1(place) << QString::fromLatin1(colour);
    }
}

void TestMeetingPanels::activePenShowsItsColour()
{
    QFETCH(QString, place);
    QFETCH(QString, colour);
    const bool toolbarPen = place == QLatin1String("toolbar");
    Scene s;
    QVERIFY(openScene(s, toolbarPen ? QStringLiteral("share-toolbar") : QStringLiteral("presenter-waiting")));
    const auto run = [&](const QString &script) {
        QQmlExpression expression(qmlContext(s.scenes), s.scenes, script);
        const QVariant result = expression.evaluate();
        if (expression.hasError())
            qWarning() << expression.error();
        return result;
    };
    QQuickWindow *window = s.window;
    if (toolbarPen) {
        window = shareWindow(s.window, "toolbarWindow");
        QVERIFY(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    } else {
        // Someone presents a screen on the display: the navigation column shows the tools.
        run(QStringLiteral("Client.meeting.presenter.screenEnabled = true"));
    }
    run(QStringLiteral("States.wbTool = %1; States.wbColor = States.pen%2").arg(1).arg(colour));
    const QColor strokes = run(QStringLiteral("States.pen") + colour).value<QColor>();
    QVERIFY(strokes.isValid());

    QQuickItem *pen = nullptr;
    QTRY_VERIFY((pen = named(window->contentItem(), toolbarPen ? QStringLiteral("TopBarPen") : QStringLiteral("Pen"))));
    QQuickItem *icon = findItem(pen, [](QQuickItem *item) { return item->inherits("QQuickImage"); });
    QVERIFY(icon);
    QTRY_COMPARE(icon->property("status").toInt(), 1); // Image.Ready
    QVERIFY(icon->property("source").toUrl().toString().endsWith(
        QStringLiteral("ic-pen-%1-focus.svg").arg(colour.toLower())));

    // The icon as the button shows it, once the picture has settled.
    const QColor pens[] = {QColor(0x00, 0x00, 0x00), QColor(0xff, 0x00, 0x1f), QColor(0x5e, 0xb3, 0xe4),
                           QColor(0xa7, 0xd1, 0x86), QColor(0xff, 0xd1, 0x00)};
    const qreal dpr = window->effectiveDevicePixelRatio();
    const QRectF area = icon->mapRectToScene(QRectF(0, 0, icon->width(), icon->height()));
    const QRect pixels(QPointF(area.topLeft() * dpr).toPoint(), QPointF(area.bottomRight() * dpr).toPoint());
    QImage shown;
    const auto settled = [&] {
        const QImage picture = window->grabWindow().copy(pixels);
        return std::exchange(shown, picture) == picture;
    };
    QTRY_VERIFY_WITH_TIMEOUT(settled(), 10000);
    // Each pixel counted by the pen colour it is (nearly) in, and the icon's own most frequent
    // colour besides its background (the corner's), for the message.
    QMap<QRgb, int> counts;
    QMap<QRgb, int> drawn;
    const QRgb background = shown.pixel(0, 0);
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb pixel = shown.pixel(x, y);
            if (pixel != background)
                ++drawn[pixel];
            for (const QColor &pen : pens) {
                if (qAbs(qRed(pixel) - pen.red()) <= 16 && qAbs(qGreen(pixel) - pen.green()) <= 16
                    && qAbs(qBlue(pixel) - pen.blue()) <= 16)
                    ++counts[pen.rgb()];
            }
        }
    }
    const auto mostOf = [](const QMap<QRgb, int> &tally) {
        QRgb most = 0;
        for (auto it = tally.cbegin(); it != tally.cend(); ++it) {
            if (it.value() > tally.value(most))
                most = it.key();
        }
        return most;
    };
    const QRgb dominant = mostOf(counts);
    const int all = shown.width() * shown.height();
    QVERIFY2(counts.value(strokes.rgb()) * 12 >= all && dominant == strokes.rgb(),
             qPrintable(QStringLiteral("%1 pen: %2 of its icon's %3 pixels in %4; the icon drawn mostly in %5")
                            .arg(colour)
                            .arg(counts.value(strokes.rgb()))
                            .arg(all)
                            .arg(strokes.name(), QColor(mostOf(drawn)).name())));
}

QTEST_MAIN(TestMeetingPanels)
#include "tst_meetingpanels.moc"
