// The canvas's content beyond strokes in a real window under X: pictures from files and from a
// web server, document placeholders, selection and group moves, text boxes and sticky notes,
// pages, the desktop grab and the action messages.

#include "../net/testsupport.h"

#include <whiteboard/actionsink.h>
#include <whiteboard/imageitems.h>
#include <logcapture.h>
#include <whiteboard/pixelerasableimage.h>
#include <whiteboard/screengrabber.h>
#include <whiteboard/selection.h>
#include <whiteboard/textitems.h>
#include <whiteboard/vellumapi.h>
#include <whiteboard/vellumqml.h>
#include <whiteboard/whiteboardcanvas.h>
#include <whiteboard/textmodel.h>
#include <whiteboard/officedocumentmodel.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QThread>
#include <QtTest>

#include <memory>

using namespace halcyon::whiteboard;

namespace {

// The image format follows from the file suffix. A failed save gives an empty path, which becomes
// an empty URL; addImage refuses that, so placeImage returns null and the calling test stops at
// its check.
QString writePicture(const QString &path, QSize size, const QColor &colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image.save(path) ? path : QString();
}

// Keeps the canvas's outgoing messages as parsed objects in arrival order, so a test can compare
// the sequence of action codes first and then look into single messages. Tests clear the list
// between steps so each comparison covers one step.
class RecordingSink : public WhiteboardActionSink
{
public:
    void sendAction(const QString &json) override
    {
        messages.append(QJsonDocument::fromJson(json.toUtf8()).object());
    }
    QList<int> actions() const
    {
        // A message that lacks "action", or that is not a JSON object, reads as 0 here. Since 0 is
        // also a code the tests expect, they check other fields of such a message as well.
        QList<int> result;
        for (const QJsonObject &m : messages)
            result.append(m.value("action").toInt());
        return result;
    }
    QList<QJsonObject> messages;
};

} // namespace

// Each test function, and each data row, gets a fresh window and canvas from init(), so shape
// counts start at zero. Input goes in as real mouse and key events on the window or as direct
// canvas calls, and results are read back from the shapes, their models, signals, the log or the
// rendered frame. Loading is asynchronous, so checks on pictures have to wait for
// actionInProgress() to fall.
class TestWhiteboardContent : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QQuickView> m_view;
    // Borrowed: it is the root object of m_view and dies with it.
    WhiteboardCanvas *m_canvas = nullptr;
    // Shared by all tests of the run, settings included, and removed at the end; the tests use
    // different file names so that one does not read another's picture.
    QTemporaryDir m_dir;

    QString file(const QString &name) const { return m_dir.filePath(name); }

    // Places a local picture and waits until it is complete.
    IShape *placeImage(const QString &path, QPointF position)
    {
        // The wait below needs an action that can end. A live selection also keeps
        // actionInProgress() true, so call this with nothing selected or it runs into the ten
        // second limit and returns null.
        const int before = m_canvas->getShapesNumber();
        QSignalSpy ended(m_canvas, &WhiteboardCanvas::actionInProgressChanged);
        m_canvas->addImage(QUrl::fromLocalFile(path), position, false);
        if (!QTest::qWaitFor([&] { return !m_canvas->actionInProgress(); }, 10000))
            return nullptr;
        // A file that fails to load leaves the count unchanged, and a refused URL never raises it,
        // so both end here as null.
        if (m_canvas->getShapesNumber() != before + 1)
            return nullptr;
        // The new shape is recognised by type and exact model position. That works because the
        // last addImage argument is false, which leaves the position as given; two pictures placed
        // on the same point could not be told apart.
        for (IShape *shape : m_canvas->shapes()) {
            if (shape->type() == VellumTypes::Image && shape->model()->position() == position)
                return shape;
        }
        return nullptr;
    }

    // Keys are sent to the window and land in the item with active focus, so the caller must call
    // forceActiveFocus() on an editor first. Characters outside Latin-1 cannot be typed this way.
    void type(const QString &text)
    {
        for (QChar c : text)
            QTest::keyClick(m_view.get(), c.toLatin1());
    }

    // Ten intermediate moves give the tool a path instead of one jump; the last one, i = 10,
    // already lies on the end point, so the release adds no further distance. Coordinates are
    // window pixels.
    void drag(QPoint from, QPoint to)
    {
        QTest::mousePress(m_view.get(), Qt::LeftButton, {}, from);
        for (int i = 1; i <= 10; ++i)
            QTest::mouseMove(m_view.get(), from + (to - from) * i / 10);
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, to);
    }

    // A rich-text editor like the one the whiteboard's screens attach to a text box.
    QQuickItem *editorFor(IShape *shape)
    {
        // The component may go out of scope once create() has returned, as the created editor does
        // not depend on it. Edits travel back through onTextChanged into shape->setText().
        QQmlComponent component(m_view->engine());
        component.setData(R"(
            import QtQuick 2.15
            TextEdit {
                property var shape
                width: 300; height: 60
                textFormat: TextEdit.RichText
                onTextChanged: if (shape) shape.setText(text, true)
            })", QUrl());
        auto *editor = qobject_cast<QQuickItem *>(component.create());
        if (!editor)
            return nullptr;
        editor->setParentItem(m_canvas);
        editor->setPosition(shape->position());
        // Lifts the editor above its siblings on the canvas, so that shapes do not cover it.
        editor->setZ(1e9);
        // The target is set before the editor learns its shape. A text change raised while the
        // shape takes hold of the editor therefore meets an unset shape property, and the guard in
        // onTextChanged keeps it from being written back as if the user had typed it.
        shape->setProperty("target", QVariant::fromValue(editor));
        editor->setProperty("shape", QVariant::fromValue(shape));
        return editor;
    }

private slots:
    void initTestCase()
    {
        // Test mode and the INI path keep the run away from the user's own files and settings. The
        // type registration has to come before init() loads canvas.qml, whose root is a
        // WhiteboardCanvas.
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.filePath("settings"));
        registerVellumQmlTypes();
    }

    void init()
    {
        m_view = std::make_unique<QQuickView>();
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->setSource(QUrl::fromLocalFile(QFINDTESTDATA("canvas.qml")));
        QCOMPARE(m_view->status(), QQuickView::Ready);
        m_view->resize(800, 600);
        m_view->show();
        // Simulated input and grabWindow() need a window that is really on screen, so nothing
        // proceeds until it is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        m_canvas = qobject_cast<WhiteboardCanvas *>(m_view->rootObject());
        QVERIFY(m_canvas);
        // Picture sizes derive from this area, so it is pinned to the window's size. With 800 by
        // 600, a square picture is fitted to 300 by 300, which the selection tests rely on when
        // they choose their drag points.
        m_canvas->setVisibleAreaSize(QSizeF(800, 600));
    }

    void cleanup()
    {
        // Destroying the view destroys the canvas too, so the pointer is cleared with it and
        // cannot be used by mistake in the next round.
        m_view.reset();
        m_canvas = nullptr;
    }

    void fitting_data()
    {
        QTest::addColumn<QSizeF>("area");
        QTest::addColumn<QSizeF>("content");
        QTest::addColumn<QSizeF>("fitted");
        // Content is scaled, keeping its proportions, into half the visible area. Here that is
        // 1500 by 1000, the width limits, and 4000 by 1000 times 0.375 gives 1500 by 375.
        QTest::newRow("wide picture") << QSizeF(3000, 2000) << QSizeF(4000, 1000) << QSizeF(1500, 375);
        // Scaling goes upwards too: the height of 1000 is the tighter bound, so the factor is 10.
        QTest::newRow("small picture enlarged") << QSizeF(3000, 2000) << QSizeF(100, 100) << QSizeF(1000, 1000);
        // Half the area would be 4000, but the side is capped at 2560, a factor of 2.56.
        QTest::newRow("bounded at 2560") << QSizeF(8000, 8000) << QSizeF(1000, 100) << QSizeF(2560, 256);
    }

    void fitting()
    {
        QFETCH(QSizeF, area);
        QFETCH(QSizeF, content);
        QFETCH(QSizeF, fitted);
        m_canvas->setVisibleAreaSize(area);
        QCOMPARE(m_canvas->fitSize(content), fitted);
    }

    void localPictureIsPlacedFitted()
    {
        m_canvas->setVisibleAreaPos(QPointF(10, 20));
        m_canvas->setVisibleAreaSize(QSizeF(400, 200));
        const QString path = writePicture(file("wide.png"), QSize(400, 100), Qt::red);
        QSignalSpy created(m_canvas->api(), &VellumAPIImpl::shapeCreated);
        m_canvas->addImage(QUrl::fromLocalFile(path), QPointF(500, 400), true);
        // Checked straight after the call, without running the event loop: the action must already
        // be open and the placeholder counted before any loading has finished.
        QVERIFY(m_canvas->actionInProgress());
        // A placeholder stands in while the picture loads.
        QCOMPARE(m_canvas->getShapesNumber(), 1);
        QTRY_VERIFY(!m_canvas->actionInProgress());
        IShape *image = m_canvas->shapes().first();
        // Half of 400 by 200 is 200 by 100, so the 400 by 100 picture is halved to 200 by 50. With
        // the last argument true the point is the picture's centre: 500 - 100 and 400 - 25, then
        // the visible area's offset (10, 20) is added, giving (410, 395).
        QCOMPARE(image->size(), QSizeF(200, 50));
        QCOMPARE(image->position(), QPointF(500 - 100 + 10, 400 - 25 + 20));
        // Replacing the placeholder with the finished picture must not announce a second shape.
        QCOMPARE(created.size(), 1);

        // A file that is no picture leaves nothing behind and ends the action.
        LogCapture log;
        QFile bad(file("bad.png"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("not a picture");
        bad.close();
        m_canvas->addImage(QUrl::fromLocalFile(bad.fileName()), QPointF(0, 0), false);
        QTRY_VERIFY(!m_canvas->actionInProgress());
        // The one shape left is the red picture from before; the placeholder of the bad file is
        // gone.
        QCOMPARE(m_canvas->getShapesNumber(), 1);
        QVERIFY(log.contains("Created image is not valid"));
    }

    void remotePictures_data()
    {
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<bool>("placed");
        QTest::newRow("picture") << QByteArray() << true;
        QTest::newRow("not found") << QByteArray(R"({"status": 404, "bodyBase64": "", "body": "gone"})") << false;
        QTest::newRow("too large") << QByteArray(R"({"status": 200, "size": 3000000})") << false;
        QTest::newRow("stalled") << QByteArray(R"({"stall": true})") << false;
    }

    void remotePictures()
    {
        QFETCH(QByteArray, control);
        QFETCH(bool, placed);
        QTemporaryDir folder;
        nettest::ReplyServer server(folder.path());
        QVERIFY(server.start());
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        QImage picture(400, 200, QImage::Format_ARGB32);
        picture.fill(Qt::blue);
        picture.save(&png, "PNG");
        // The good picture is set up first and a row's own control text is sent after it, so the
        // failing rows change the reply the server would otherwise give.
        QVERIFY(server.control(QJsonDocument(QJsonObject{{"status", 200}, {"contentType", "image/png"},
                                                         {"bodyBase64", QString::fromLatin1(png.data().toBase64())}})
                                       .toJson()));
        if (!control.isEmpty())
            QVERIFY(server.control(control));

        // The first limit is 1048576 bytes, which the "too large" row exceeds with 3000000. The
        // stalled reply has to be given up well inside the ten second wait below.
        m_canvas->setRemoteImageLimits(1024 * 1024, 1500);
        m_canvas->setVisibleAreaSize(QSizeF(1000, 800));
        LogCapture log;
        m_canvas->addImage(QUrl(server.baseUrl() + "/pictures/blue.png"), QPointF(30, 40), false);
        QVERIFY(m_canvas->actionInProgress());
        QTRY_VERIFY_WITH_TIMEOUT(!m_canvas->actionInProgress(), 10000);
        if (placed) {
            QCOMPARE(m_canvas->getShapesNumber(), 1);
            IShape *image = m_canvas->shapes().first();
            QCOMPARE(image->type(), int(VellumTypes::Image));
            // Half the area is 500 by 400. The factors are 1.25 for the width and 2 for the
            // height; the smaller one wins, so 400 by 200 grows to 500 by 250.
            QCOMPARE(image->size(), QSizeF(500, 250));
            QCOMPARE(image->position(), QPointF(30, 40));
            QVERIFY(image->isVisible());
        } else {
            QCOMPARE(m_canvas->getShapesNumber(), 0);
            QVERIFY2(log.contains("Error when retrieving image"), qPrintable(log.all()));
        }
    }

    void onlyWebAddressesAreFetched()
    {
        LogCapture log;
        // Another scheme fails like a failed download: the action ends and no placeholder stays.
        // The empty URL further down is refused within the call itself, which is why its checks
        // need no waiting.
        m_canvas->addImage(QUrl("ftp://127.0.0.1/picture.png"), QPointF(0, 0), false);
        QTRY_VERIFY(!m_canvas->actionInProgress());
        QCOMPARE(m_canvas->getShapesNumber(), 0);
        QVERIFY(log.contains("Error when retrieving image"));
        m_canvas->addImage(QUrl(), QPointF(0, 0), false);
        QVERIFY(log.contains("Target= is not valid"));
        QVERIFY(!m_canvas->actionInProgress());
    }

    void officeDocumentPlaceholders()
    {
        m_canvas->setVisibleAreaSize(QSizeF(1000, 800));
        QFile document(file("slides.pptx"));
        QVERIFY(document.open(QIODevice::WriteOnly));
        // Two bytes are enough, since the placeholder depends on the file being there and not on
        // its content. The missing file above adds no shape and leaves the log silent.
        document.write("PK");
        document.close();
        LogCapture log;
        m_canvas->addOfficeDocument(QUrl::fromLocalFile(file("missing.docx")), QPointF(0, 0), false);
        QCOMPARE(m_canvas->getShapesNumber(), 0);
        QVERIFY(log.lines().isEmpty());
        m_canvas->addOfficeDocument(QUrl::fromLocalFile(document.fileName()), QPointF(100, 50), false);
        QCOMPARE(m_canvas->getShapesNumber(), 1);
        auto *item = qobject_cast<OfficeDocumentItem *>(m_canvas->shapes().first());
        QVERIFY(item);
        // The placeholder has a 4:3 shape: half of 1000 by 800 allows a width of 500, and 500 * 3
        // / 4 is 375.
        QCOMPARE(item->size(), QSizeF(500, 375));
        QCOMPARE(static_cast<OfficeDocumentModel *>(item->model())->path(), document.fileName());
        QSignalSpy resized(item, &IShape::resized);
        // The first report is signalled even though the item already has this geometry; repeating
        // the same geometry must not signal again, so peers would not get a duplicate.
        item->resizeFinished(QPointF(100, 50), QSizeF(500, 375));
        item->resizeFinished(QPointF(100, 50), QSizeF(500, 375));
        QCOMPARE(resized.size(), 1);
    }

    void rubberBandGroupsAndDragMovesByTheDrag()
    {
        IShape *a = placeImage(writePicture(file("a.png"), QSize(100, 100), Qt::red), QPointF(100, 100));
        QVERIFY(a);
        IShape *b = placeImage(writePicture(file("b.png"), QSize(100, 100), Qt::blue), QPointF(400, 300));
        QVERIFY(b);
        // A pen stroke under the band is never caught.
        m_canvas->setCurrentShape(VellumTypes::Pen);
        // Both pictures are fitted to 300 by 300, so a covers (100, 100) to (400, 400) and b (400,
        // 300) to (700, 600). The stroke runs below a and left of b, inside the band drawn next.
        drag(QPoint(150, 450), QPoint(300, 460));
        QTRY_COMPARE(m_canvas->getShapesNumber(), 3);
        const QPointF aBefore = a->model()->position();
        const QPointF bBefore = b->model()->position();

        m_canvas->setCurrentShape(VellumTypes::Selection);
        QSignalSpy selection(m_canvas->api(), &VellumAPIImpl::selectionUpdated);
        // The band ends at (600, 500), inside b, so touching a picture is enough to select it; it
        // need not be enclosed.
        drag(QPoint(20, 20), QPoint(600, 500));
        auto *tool = qobject_cast<MoveTool *>(m_canvas->currentTool());
        QVERIFY(tool);
        GroupedShape *group = tool->group();
        QVERIFY(group);
        QCOMPARE(group->members().size(), 2);
        QVERIFY(group->members().contains(a) && group->members().contains(b));
        QCOMPARE(a->currentState(), int(VellumTypes::Grouped));
        QCOMPARE(selection.last().at(0).value<UpdateSelectionResult>().ids.size(), 2);
        // The group's corner is the top left of its members' common bounds, here the corner of a.
        QCOMPARE(group->position(), QPointF(100, 100));

        // The group is dragged by (60, -40) and dropped.
        QSignalSpy moved(group, &IShape::multipleTrasformed);
        const QPointF drop = group->position() + QPointF(60, -40);
        // Stands in for a pointer drag: the item is moved first and the drop is then reported with
        // the same point. The members' models must follow by the offset, a to (160, 60) and b to
        // (460, 260).
        group->setPosition(drop);
        group->dragFinished(drop);
        QCOMPARE(a->model()->position(), aBefore + QPointF(60, -40));
        QCOMPARE(b->model()->position(), bBefore + QPointF(60, -40));
        QCOMPARE(moved.size(), 1);
        // Each member reports its own new place, not the group's drop point.
        const auto ids = moved.first().at(0).value<QList<QUuid>>();
        const auto transforms = moved.first().at(1).value<QList<ShapeTransform>>();
        QCOMPARE(transforms.size(), 2);
        // The ids come in no assumed order, so each is matched to its shape by uuid. Since a's new
        // place equals the drop point, b is the member that shows the difference.
        for (int i = 0; i < 2; ++i)
            QCOMPARE(transforms.at(i).position, (ids.at(i) == a->model()->uuid() ? a : b)->model()->position());

        // Dissolving the group leaves the members where the drag put them.
        m_canvas->setCurrentShape(VellumTypes::Pen);
        // Item positions are relative to the parent, so they are compared with canvas coordinates
        // only after the members are back under the canvas; while grouped, the model positions
        // were used.
        QCOMPARE(a->currentState(), int(VellumTypes::Drawed));
        QCOMPARE(a->parentItem(), m_canvas);
        QCOMPARE(a->position(), aBefore + QPointF(60, -40));
        QCOMPARE(b->position(), bBefore + QPointF(60, -40));
    }

    void rubberBandOverOneOrNone()
    {
        IShape *a = placeImage(writePicture(file("one.png"), QSize(100, 100), Qt::red), QPointF(100, 100));
        QVERIFY(a);
        m_canvas->setCurrentShape(VellumTypes::Selection);
        // The picture starts at (100, 100), so the band overlaps just its corner. A single hit is
        // held by the tool directly and no group is made.
        drag(QPoint(50, 50), QPoint(150, 150));
        auto *tool = qobject_cast<MoveTool *>(m_canvas->currentTool());
        QVERIFY(!tool->group());
        QCOMPARE(tool->single(), a);
        QVERIFY(m_canvas->actionInProgress()); // the selection keeps the action open

        LogCapture log;
        // This band lies outside the picture, which reaches to (400, 400). An empty band drops the
        // earlier selection, and that in turn closes the action.
        drag(QPoint(600, 400), QPoint(700, 500));
        QVERIFY(!tool->group());
        QVERIFY(!tool->single());
        QVERIFY(log.contains("DELETING CURRENT SELECTION"));
        QVERIFY(!m_canvas->actionInProgress());
    }

    void rotatedPicturesMeetTheBand()
    {
        // Unrotated, the frame misses the band; turned by 45 degrees its corner reaches in.
        QVERIFY(!rotatedRectsIntersect(QRectF(0, 0, 95, 160), 0, QRectF(100, 100, 100, 100), 0));
        // The second rectangle turns about its centre (150, 150). Half its diagonal is about 70.7,
        // so its left corner comes to about (79.3, 150), inside the 95 by 160 band, while its
        // unrotated left edge at 100 stays outside.
        QVERIFY(rotatedRectsIntersect(QRectF(0, 0, 95, 160), 0, QRectF(100, 100, 100, 100), 45));
        // Pins the direction and pivot: a quarter turn about the centre (5, 5) takes the top left
        // corner to the top right.
        QCOMPARE(rotatedRectPolygon(QRectF(0, 0, 10, 10), 90).at(0), QPointF(10, 0));
    }

    void textAndNotesSurvivePageChanges()
    {
        m_canvas->setCurrentShape(VellumTypes::Text);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, QPoint(50, 60));
        QCOMPARE(m_canvas->getShapesNumber(), 1);
        IShape *text = m_canvas->shapes().first();
        QCOMPARE(text->type(), int(VellumTypes::Text));
        QCOMPARE(text->position(), QPointF(50, 60));
        // A plain click has no extent, so the box gets its minimum size, with the click as its top
        // left corner.
        QCOMPARE(text->size(), QSizeF(450, 60));
        QCOMPARE(text->currentState(), int(VellumTypes::Drawed));

        // A box dragged larger than the minimum keeps the size its drag gives it.
        drag(QPoint(100, 200), QPoint(300, 450));
        QCOMPARE(m_canvas->getShapesNumber(), 2);

        m_canvas->setCurrentShape(VellumTypes::PostIt);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, QPoint(480, 150));
        QCOMPARE(m_canvas->getShapesNumber(), 3);
        IShape *note = nullptr;
        IShape *dragged = nullptr;
        for (IShape *shape : m_canvas->shapes()) {
            if (shape->type() == VellumTypes::PostIt)
                note = shape;
            else if (shape != text)
                dragged = shape;
        }
        QVERIFY(note && dragged);
        QVERIFY2(dragged->width() > 200 && dragged->height() > 200, qPrintable(QString::number(dragged->width())));
        QCOMPARE(note->position(), QPointF(480, 150));
        QCOMPARE(note->size(), QSizeF(300, 300));
        QCOMPARE(note->property("backgroundColor").value<QColor>(), QColor("#ffe401"));
        QCOMPARE(note->property("fontSize").toInt(), 40);

        m_canvas->setCurrentShape(VellumTypes::None);
        QQuickItem *editor = editorFor(text);
        QVERIFY(editor);
        editor->forceActiveFocus();
        type("Agenda");
        QQuickItem *noteEditor = editorFor(note);
        noteEditor->forceActiveFocus();
        type("Buy milk");
        QTRY_VERIFY(text->text().contains("Agenda"));
        QTRY_VERIFY(note->text().contains("Buy milk"));
        // The editors go before the page changes, so the text checked afterwards must come from
        // the shapes and not from a live editor.
        delete editor;
        delete noteEditor;

        m_canvas->newPage();
        QCOMPARE(m_canvas->getShapesNumber(), 0);
        QCOMPARE(m_canvas->savedPages().size(), 1);
        // Leaving a page moves the items under a saved page and marks them; they are not
        // destroyed, so the pointers held here stay valid and popPage() brings back the same
        // objects.
        QCOMPARE(text->currentState(), int(VellumTypes::Saved));
        QCOMPARE(text->parentItem(), m_canvas->savedPages().first());

        m_canvas->popPage();
        QCOMPARE(m_canvas->getShapesNumber(), 3);
        QVERIFY(m_canvas->savedPages().isEmpty());
        for (IShape *shape : {text, note, dragged}) {
            QCOMPARE(shape->parentItem(), m_canvas);
            QCOMPARE(shape->currentState(), int(VellumTypes::Drawed));
            // Besides being visible again, the shapes must be found by id, or later calls that
            // address them by uuid would miss them.
            QCOMPARE(m_canvas->getShape(QUuid::fromString(QLatin1String(shape->id()))), shape);
        }
        QCOMPARE(text->position(), QPointF(50, 60));
        QQuickItem *again = editorFor(text);
        // A new editor must be filled from the shape. The length counts characters without markup,
        // so "Agenda" gives 6 although the stored text is rich text.
        QTRY_COMPARE(again->property("length").toInt(), 6);
        QVERIFY(text->text().contains("Agenda"));
        QVERIFY(note->text().contains("Buy milk"));

        LogCapture log;
        m_canvas->popPage();
        QVERIFY(log.contains("There are no saved pages"));
    }

    void strokesLeaveWithTheirPage()
    {
        // No tool or colour is chosen, so the test relies on a new canvas starting with a tool
        // that draws in red.
        drag(QPoint(100, 300), QPoint(700, 300));
        QTRY_COMPARE(m_canvas->getShapesNumber(), 1);
        QTest::qWait(50);
        auto redAt = [this](QPoint p) {
            const QImage frame = m_view->grabWindow();
            const QColor c = frame.pixelColor(p);
            // The green bound matters as much as the red one: a white background is also high in
            // red. The margins leave room for smoothed edges.
            return c.red() > 200 && c.green() < 80;
        };
        QVERIFY(redAt(QPoint(400, 300)));
        m_canvas->newPage();
        // The page change reaches the screen with a later frame, so the grab is repeated until the
        // midpoint of the stroke changes.
        QTRY_VERIFY(!redAt(QPoint(400, 300)));
        m_canvas->popPage();
        QTRY_VERIFY(redAt(QPoint(400, 300)));
    }

    void peersTextIsShownAsPlainText_data()
    {
        QTest::addColumn<bool>("ownText");
        QTest::addColumn<QString>("shown");
        // In the user's own box the markup is interpreted, so just the word remains. In a peer's
        // box the tags must appear literally, which also means the image address in them is not
        // treated as an image.
        QTest::newRow("own box") << true << QString("bold");
        QTest::newRow("peer's box") << false << QString("<b>bold</b><img src=\"http://127.0.0.1:9/x.png\">");
    }

    void peersTextIsShownAsPlainText()
    {
        QFETCH(bool, ownText);
        QFETCH(QString, shown);
        auto *model = new TextModel;
        model->setText("<b>bold</b><img src=\"http://127.0.0.1:9/x.png\">");
        model->setPosition(QPointF(10, 10));
        model->setSize(QSizeF(300, 60));
        m_canvas->addShapeModel(model, ownText, true);
        QCOMPARE(m_canvas->getShapesNumber(), 1);
        IShape *text = m_canvas->shapes().first();
        QQuickItem *editor = editorFor(text);
        auto *document = static_cast<TextShapeItem *>(text)->document();
        QVERIFY(document);
        // An interpreted image occupies one object replacement character, U+FFFC, in the plain
        // text; it is removed so that the "own box" row compares the word alone.
        QCOMPARE(document->toPlainText().trimmed().remove(QChar(0xfffc)), shown);
        delete editor;
    }

    void actionMessages()
    {
        RecordingSink sink;
        m_canvas->setActionSink(&sink);
        m_canvas->setCurrentShape(VellumTypes::PostIt);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, QPoint(100, 120));
        // One click already yields a complete pair of messages, 0 and then 2, both carrying the
        // note's data.
        QCOMPARE(sink.actions(), QList<int>({0, 2}));
        IShape *note = m_canvas->shapes().first();
        const QString id = QString::fromLatin1(note->id());
        QCOMPARE(sink.messages.at(0).value("uuid").toString(), id);
        QCOMPARE(sink.messages.at(0).value("type").toInt(), int(VellumTypes::PostIt));
        QCOMPARE(sink.messages.at(0).value("x").toDouble(), 100.0);
        QCOMPARE(sink.messages.at(1).value("y").toDouble(), 120.0);

        sink.messages.clear();
        note->setPosition(QPointF(130, 140));
        // The arguments 1 and 2 differ from the item's place on purpose, to show which of the two
        // is sent for a single shape.
        m_canvas->updatePosition(note, 1, 2);
        m_canvas->endUpdatePosition(note);
        QCOMPARE(sink.actions(), QList<int>({3, 5}));
        QCOMPARE(sink.messages.at(0).value("x").toDouble(), 130.0); // the item's place, not the call's
        QCOMPARE(sink.messages.at(1).value("y").toDouble(), 140.0);

        sink.messages.clear();
        m_canvas->deleteItem(note, true);
        QCOMPARE(sink.actions(), QList<int>({13, 15}));
        QCOMPARE(sink.messages.at(0).value("uuid").toString(), id);
        QCOMPARE(sink.messages.at(1).value("uuid").toString(), id);

        // Strokes: the first point with a translucent red, written as a signed ARGB value.
        sink.messages.clear();
        m_canvas->setCurrentShape(VellumTypes::Pen);
        m_canvas->setLineColor(QColor(255, 0, 0, 100));
        drag(QPoint(200, 200), QPoint(300, 220));
        QVERIFY(!sink.messages.isEmpty());
        QCOMPARE(sink.messages.first().value("action").toInt(), 0);
        // Alpha 100 is 0x64, so the value is 0x64FF0000, or 1694433280. It stays positive because
        // alpha is below 128; from 128 up the top bit is set and the signed number turns negative.
        QCOMPARE(sink.messages.first().value("line-color").toInt(), 1694433280);
        QCOMPARE(sink.actions().last(), 2);

        // A group moves and is deleted by its members.
        m_canvas->setCurrentShape(VellumTypes::Pen);
        IShape *a = placeImage(writePicture(file("sa.png"), QSize(50, 50), Qt::red), QPointF(100, 100));
        IShape *b = placeImage(writePicture(file("sb.png"), QSize(50, 50), Qt::red), QPointF(300, 100));
        QVERIFY(a && b);
        m_canvas->setCurrentShape(VellumTypes::Selection);
        drag(QPoint(50, 50), QPoint(700, 500));
        GroupedShape *group = qobject_cast<MoveTool *>(m_canvas->currentTool())->group();
        QVERIFY(group);
        sink.messages.clear();
        m_canvas->updatePosition(group, 7, 8);
        m_canvas->updateTransformation(group);
        // The move is one message listing both uuids and, unlike the single note, it carries the
        // coordinates of the call. The transformation is sent once per member, hence two 8s.
        QCOMPARE(sink.actions(), QList<int>({4, 8, 8}));
        QCOMPARE(sink.messages.at(0).value("uuid").toArray().size(), 2);
        QCOMPARE(sink.messages.at(0).value("x").toDouble(), 7.0);
        QCOMPARE(sink.messages.at(1).value("rotate").toDouble(), 0.0);

        sink.messages.clear();
        m_canvas->cleanSelection();
        // Deleting the group repeats, for each member, the pair that deleting the single note
        // gave.
        QCOMPARE(sink.actions(), QList<int>({13, 15, 13, 15}));
        QCOMPARE(m_canvas->getShapesNumber(), 1); // the stroke stays

        // Detached, nothing is built.
        m_canvas->setActionSink(nullptr);
        sink.messages.clear();
        m_canvas->setCurrentShape(VellumTypes::PostIt);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, QPoint(500, 120));
        QVERIFY(sink.messages.isEmpty());
    }

    void desktopGrab()
    {
        // The worker grabs on its own thread and writes a fresh file each time.
        QThread thread;
        thread.start();
        QStringList names;
        for (int i = 0; i < 2; ++i) {
            // Created here without a parent, since an object with a parent cannot be moved to
            // another thread.
            auto *worker = new halcyon::ScreenGrabber(0, 0, 200, 100);
            worker->setDelay(0);
            worker->moveToThread(&thread);
            QSignalSpy finished(worker, &halcyon::ScreenGrabber::finished);
            Qt::HANDLE workerThread = nullptr;
            // The direct connection runs the lambda in the thread that emits the signal, so the id
            // it stores is that of the thread doing the grab. A queued connection would not prove
            // this.
            connect(worker, &halcyon::ScreenGrabber::finished, worker, [&workerThread] {
                workerThread = QThread::currentThreadId();
            }, Qt::DirectConnection);
            // Queued, so process() runs in the worker's thread; a direct call would grab in the
            // test's own thread.
            QMetaObject::invokeMethod(worker, &halcyon::ScreenGrabber::process, Qt::QueuedConnection);
            QVERIFY(finished.wait(10000));
            QVERIFY(workerThread != QThread::currentThreadId());
            QCOMPARE(finished.first().at(0).toBool(), true);
            const QString path = finished.first().at(1).toString();
            QVERIFY2(QRegularExpression(R"(/\{[0-9a-f-]{36}\}\.png$)").match(path).hasMatch(), qPrintable(path));
            QCOMPARE(QImage(path).size(), QSize(200, 100));
            names.append(path);
            // The first file is gone before the second grab, so the differing names checked below
            // cannot come from merely avoiding an existing file.
            QFile::remove(path);
            delete worker;
        }
        QVERIFY(names.at(0) != names.at(1));
        // The thread's event loop must have ended before the local QThread is destroyed;
        // destroying a running one aborts the program.
        thread.quit();
        thread.wait();

        // The canvas places the grab as a picture in the middle of the visible area.
        QSignalSpy captured(m_canvas, &WhiteboardCanvas::captureFinished);
        m_canvas->attachDesktopScreenshot();
        // Two stages follow each other: the grab finishes first, then its file is loaded like any
        // other picture, so the count and the end of the action are polled separately.
        QVERIFY(captured.wait(10000));
        QTRY_COMPARE(m_canvas->getShapesNumber(), 1);
        QTRY_VERIFY(!m_canvas->actionInProgress());
        QCOMPARE(m_canvas->shapes().first()->type(), int(VellumTypes::Image));
    }
};

// Supplies main() with an application object. The moc file is included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(TestWhiteboardContent)
#include "tst_whiteboardcontent.moc"
