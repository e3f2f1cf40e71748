// The canvas in a real window under X: drawing, erasing, the session's whiteboard manager, touch
// input and the shape registry. It runs with Qt Quick's OpenGL renderer and again with its
// software renderer (QT_QUICK_BACKEND=software).

#include <whiteboard/fixedshapemodel.h>
#include <whiteboard/penitem.h>
#include <whiteboard/penmodel.h>
#include <whiteboard/pixelerasableimage.h>
#include <whiteboard/shapefactory.h>
#include <whiteboard/vellumapi.h>
#include <whiteboard/vellumqml.h>
#include <whiteboard/whiteboardcanvas.h>
#include <whiteboard/whiteboardmanager.h>

#include <QGuiApplication>
#include <QPointingDevice>
#include <QQmlEngine>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace halcyon::whiteboard;

namespace {

bool isColour(QRgb pixel, const QColor &colour)
{
    return qAbs(qRed(pixel) - colour.red()) < 40 && qAbs(qGreen(pixel) - colour.green()) < 40
            && qAbs(qBlue(pixel) - colour.blue()) < 40;
}

} // namespace

class TestWhiteboardCanvas : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QQuickView> m_view;
    WhiteboardCanvas *m_canvas = nullptr;
    QTemporaryDir m_settingsDir;

    void drag(const QList<QPoint> &path)
    {
        QTest::mousePress(m_view.get(), Qt::LeftButton, {}, path.first());
        for (int i = 1; i < path.size(); ++i) {
            QTest::mouseMove(m_view.get(), path.at(i));
            QTest::qWait(2);
        }
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, path.last());
    }
    static QList<QPoint> line(QPoint from, QPoint to, int steps)
    {
        QList<QPoint> points;
        for (int i = 0; i <= steps; ++i)
            points.append(from + (to - from) * i / steps);
        return points;
    }
    QImage frame()
    {
        QTest::qWait(50); // let a frame with the newest state be rendered
        return m_view->grabWindow();
    }

private slots:
    void initTestCase()
    {
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
        registerVellumQmlTypes();
    }

    void init()
    {
        m_view = std::make_unique<QQuickView>();
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        const QString qml = m_settingsDir.filePath("canvas.qml");
        QFile file(qml);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"(
            import QtQuick 2.15
            import Halcyon 1.0
            Whiteboard {
                width: 400; height: 300
                currentShape: VellumTypes.Pen
                lineColor: "red"
                lineWidth: 6
            })");
        file.close();
        m_view->setSource(QUrl::fromLocalFile(qml));
        QCOMPARE(m_view->status(), QQuickView::Ready);
        m_view->resize(400, 300);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        m_canvas = qobject_cast<WhiteboardCanvas *>(m_view->rootObject());
        QVERIFY(m_canvas);
    }

    void cleanup()
    {
        m_view.reset();
        m_canvas = nullptr;
    }

    // What each tool draws shows in the window while the pointer is still down, and stays once it
    // is released (a stroke in the stored raster, a shape as its own item).
    void toolsDrawWhileAndAfterDrawing_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QList<QPoint>>("path");
        QTest::addColumn<QPoint>("onShape");
        const QList<QPoint> across = line(QPoint(40, 150), QPoint(360, 150), 64);
        QTest::newRow("pen") << int(VellumTypes::Pen) << across << QPoint(200, 150);
        QTest::newRow("line") << int(VellumTypes::Line) << across << QPoint(200, 150);
        QTest::newRow("rectangle") << int(VellumTypes::Rectangle) << line(QPoint(100, 100), QPoint(300, 200), 16)
                                   << QPoint(200, 100);
        QTest::newRow("ellipse") << int(VellumTypes::Ellipse) << line(QPoint(100, 100), QPoint(300, 200), 16)
                                 << QPoint(100, 150);
    }

    void toolsDrawWhileAndAfterDrawing()
    {
        QFETCH(int, tool);
        QFETCH(QList<QPoint>, path);
        QFETCH(QPoint, onShape);
        m_canvas->setCurrentShape(VellumTypes::ShapeType(tool));
        QTest::mousePress(m_view.get(), Qt::LeftButton, {}, path.first());
        for (int i = 1; i < path.size(); ++i) {
            QTest::mouseMove(m_view.get(), path.at(i));
            QTest::qWait(2);
        }
        const QImage drawing = frame();
        QVERIFY2(isColour(drawing.pixel(onShape), Qt::red), "not shown while drawn");
        QVERIFY(isColour(drawing.pixel(200, 40), Qt::white));
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, path.last());
        QTRY_COMPARE(m_canvas->getShapesNumber(), 1);
        const QImage drawn = frame();
        QVERIFY2(isColour(drawn.pixel(onShape), Qt::red), "not shown once drawn");
        QVERIFY(isColour(drawn.pixel(200, 40), Qt::white));
    }

    void drawEraseAndDrawAgain()
    {
        WhiteBoardManager manager;
        manager.setWhiteboard(m_canvas);
        QSignalSpy created(&manager, &WhiteBoardManager::shapeCreated);

        drag(line(QPoint(40, 150), QPoint(360, 150), 64));
        QImage image = frame();
        for (int x = 50; x <= 350; x += 10)
            QVERIFY2(isColour(image.pixel(x, 150), Qt::red), qPrintable(QString("x=%1").arg(x)));
        QVERIFY(isColour(image.pixel(200, 120), Qt::white));
        QCOMPARE(created.count(), 1);
        QCOMPARE(manager.shapes().size(), 1);
        QCOMPARE(manager.shapes().first()["type"].toInt(), int(VellumTypes::Pen));
        QCOMPARE(manager.shapes().first()["lineColor"].toInt(), int(QColor(Qt::red).rgba()));
        QCOMPARE(manager.shapes().first()["lineWidth"].toInt(), 6);
        QCOMPARE(m_canvas->getShapesNumber(), 1);

        m_canvas->setCurrentShape(VellumTypes::Eraser);
        drag(line(QPoint(200, 60), QPoint(200, 240), 30));
        image = frame();
        QVERIFY(isColour(image.pixel(200, 150), Qt::white));
        QVERIFY(isColour(image.pixel(100, 150), Qt::red));
        QVERIFY(isColour(image.pixel(300, 150), Qt::red));
        QCOMPARE(manager.shapes().size(), 2);

        m_canvas->setCurrentShape(VellumTypes::Pen);
        m_canvas->setLineColor(Qt::blue);
        drag(line(QPoint(200, 110), QPoint(200, 190), 16));
        image = frame();
        QVERIFY(isColour(image.pixel(200, 150), Qt::blue));
        QCOMPARE(created.count(), 3);

        // Detached, the canvas is empty and the list stays; attached again, it is replayed.
        manager.detachWhiteboard();
        QCOMPARE(m_canvas->getShapesNumber(), 0);
        QCOMPARE(manager.shapes().size(), 3);
        image = frame();
        QVERIFY(isColour(image.pixel(100, 150), Qt::white));

        manager.setWhiteboard(m_canvas);
        QCOMPARE(m_canvas->getShapesNumber(), 3);
        QCOMPARE(manager.shapes().size(), 3);
        QCOMPARE(created.count(), 3);
        image = frame();
        QVERIFY(isColour(image.pixel(100, 150), Qt::red));
        QVERIFY(isColour(image.pixel(200, 150), Qt::blue));
        QVERIFY(isColour(image.pixel(200, 140), Qt::blue));
        QVERIFY(isColour(image.pixel(215, 150), Qt::white)); // erased, not drawn again

        // A shape applied for a peer is stored but raises no notice.
        auto *received = new PenModel;
        received->setLineColor(Qt::green);
        received->setLineWidth(6);
        received->setBrushColor(Qt::green);
        received->setCurrentState(VellumTypes::Drawed);
        received->setPosition(QPointF(60, 60));
        received->addPoint(QPointF(60, 60));
        received->addPoint(QPointF(120, 60));
        received->addPoint(QPointF(180, 60));
        received->fitFrame();
        manager.addShape(received);
        QCOMPARE(manager.shapes().size(), 4);
        QCOMPARE(created.count(), 3);
        image = frame();
        QVERIFY(isColour(image.pixel(120, 60), Qt::green));

        manager.clear();
        QCOMPARE(m_canvas->getShapesNumber(), 0);
        QVERIFY(manager.shapes().isEmpty());
    }

    void removalRepaintsTouchedTiles_data()
    {
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QColor>("atCrossing"); // where the two strokes cross
        QTest::addColumn<QColor>("onRedOnly");
        QTest::addColumn<QColor>("onBlueOnly");
        QTest::addColumn<QColor>("onGreen");
        QTest::addColumn<int>("redrawn"); // strokes sharing a tile with the removed one
        // The blue stroke's tiles hold the red one only; the red one crosses every column.
        QTest::newRow("upper stroke") << "blue" << QColor(Qt::red) << QColor(Qt::red) << QColor(Qt::white)
                                      << QColor(Qt::green) << 1;
        QTest::newRow("lower stroke") << "red" << QColor(Qt::blue) << QColor(Qt::white) << QColor(Qt::blue)
                                      << QColor(Qt::green) << 2;
        QTest::newRow("all") << "all" << QColor(Qt::white) << QColor(Qt::white) << QColor(Qt::white)
                             << QColor(Qt::white) << 0;
    }

    // Stored strokes are shown from one raster: taking one away repaints the tiles it covered
    // from the strokes lying there (in their order), and no stroke elsewhere is drawn again.
    void removalRepaintsTouchedTiles()
    {
        QFETCH(QString, removed);
        QSignalSpy completed(m_canvas, &WhiteboardCanvas::itemCompleted);
        m_canvas->setLineColor(Qt::red);
        drag(line(QPoint(40, 150), QPoint(360, 150), 40));
        m_canvas->setLineColor(Qt::blue);
        drag(line(QPoint(200, 60), QPoint(200, 240), 20));
        m_canvas->setLineColor(Qt::green);
        drag(line(QPoint(320, 270), QPoint(380, 270), 10));
        QCOMPARE(completed.count(), 3);
        QImage image = frame();
        QVERIFY(isColour(image.pixel(200, 150), Qt::blue));
        QVERIFY(isColour(image.pixel(350, 270), Qt::green));
        const auto shape = [&completed](int i) { return completed.at(i).first().value<IShape *>(); };
        for (int i = 0; i < 3; ++i)
            QVERIFY(!shape(i)->isVisible());

        PixelErasableImage *raster = m_canvas->erasableImage();
        const qint64 drawnBefore = raster->shapesDrawn();
        if (removed == "all")
            m_canvas->clean();
        else
            m_canvas->removeShapeById(QUuid::fromString(QLatin1String(shape(removed == "red" ? 0 : 1)->id())), true);
        image = frame();
        QFETCH(QColor, atCrossing);
        QFETCH(QColor, onRedOnly);
        QFETCH(QColor, onBlueOnly);
        QFETCH(QColor, onGreen);
        QVERIFY(isColour(image.pixel(200, 150), atCrossing));
        QVERIFY(isColour(image.pixel(100, 150), onRedOnly));
        QVERIFY(isColour(image.pixel(200, 80), onBlueOnly));
        QVERIFY(isColour(image.pixel(350, 270), onGreen));
        // Only the strokes that share tiles with the removed one are drawn again.
        QFETCH(int, redrawn);
        QCOMPARE(int(raster->shapesDrawn() - drawnBefore), redrawn);
    }

    void rasterFilteringFollowsPlacement_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("x");
        QTest::addColumn<bool>("filtered");
        QTest::newRow("one to one") << 1.0 << 0.0 << false;
        QTest::newRow("whole-pixel offset") << 1.0 << 3.0 << false;
        QTest::newRow("half-pixel offset") << 1.0 << 0.5 << true;
        QTest::newRow("scaled") << 1.5 << 0.0 << true;
    }

    // The raster's texture is sampled unfiltered only while its texels lie 1:1 on the window's
    // pixels, and filtered once the canvas is scaled or moved by part of a pixel; the stroke shows
    // where it was drawn either way.
    void rasterFilteringFollowsPlacement()
    {
        QFETCH(double, scale);
        QFETCH(double, x);
        QFETCH(bool, filtered);
        m_canvas->setTransformOrigin(QQuickItem::TopLeft);
        m_canvas->setScale(scale);
        m_canvas->setX(x);
        drag(line(QPoint(40, 100), QPoint(300, 100), 30));
        const QImage image = frame();
        QTRY_COMPARE(m_canvas->erasableImage()->smooth(), filtered);
        QVERIFY(isColour(image.pixel(170, 100), Qt::red));
        QVERIFY(isColour(image.pixel(170, 40), Qt::white));

        m_canvas->setScale(1);
        m_canvas->setX(0);
        QTRY_COMPARE(m_canvas->erasableImage()->smooth(), false);
    }

    // A transparent canvas shows what lies under it: no background is drawn.
    void transparentCanvasShowsWhatIsUnder()
    {
        m_view->setColor(Qt::green);
        drag(line(QPoint(40, 100), QPoint(300, 100), 30));
        QImage image = frame();
        QVERIFY(isColour(image.pixel(170, 200), Qt::white));
        m_canvas->setTransparent(true);
        image = frame();
        QVERIFY(isColour(image.pixel(170, 200), Qt::green));
        QVERIFY(isColour(image.pixel(170, 100), Qt::red));
        m_canvas->setTransparent(false);
        image = frame();
        QVERIFY(isColour(image.pixel(170, 200), Qt::white));
    }

    // Stored freehand strokes are replayed as data drawn into the raster, without items; they
    // draw the same pixels as their items, become items when asked for, and go with the rest.
    void storedStrokesDrawLikeTheirItems()
    {
        struct Stroke {
            VellumTypes::ShapeType type;
            QColor colour;
            QList<QPointF> points;
        };
        const QList<Stroke> strokes{
            {VellumTypes::Pen, Qt::red, {{40, 150}, {90, 140}, {90, 140}, {160, 170}, {240, 120}, {360, 150}}},
            {VellumTypes::Highlight, QColor(255, 200, 0, 120), {{60, 100}, {200, 200}, {300, 90}}},
            {VellumTypes::Eraser, Qt::white, {{150, 60}, {150, 240}}}, // two points: a dot segment too
            {VellumTypes::Pen, Qt::blue, {{250, 250}}}, // a dot
            {VellumTypes::Pen, Qt::darkGreen, {{330, 40}, {331, 41}, {380, 200}, {200, 260}}},
        };
        WhiteBoardManager manager;
        QList<QUuid> ids;
        for (int i = 0; i < strokes.size(); ++i) {
            PenModel model;
            model.setType(strokes.at(i).type);
            model.setLineColor(strokes.at(i).colour);
            model.setLineWidth(8);
            model.setPosition(strokes.at(i).points.first());
            for (const QPointF &p : strokes.at(i).points)
                model.addPoint(p);
            model.fitFrame();
            QJsonObject json;
            model.toJson(json);
            json["creationDate"] = 1000 + i;
            auto *stored = ShapeFactory::instance().create(json);
            manager.addShape(stored); // detached: kept as JSON
            delete stored;
            ids.append(model.uuid());
        }
        QSignalSpy completed(m_canvas, &WhiteboardCanvas::itemCompleted);
        manager.setWhiteboard(m_canvas);
        QCOMPARE(m_canvas->getShapesNumber(), strokes.size());
        QCOMPARE(m_canvas->storedStrokeCount(), strokes.size());
        QCOMPARE(completed.count(), 0); // no item made
        // Drawn into the raster within a time budget per frame: on a loaded machine that can take
        // more than one frame.
        QTRY_COMPARE(m_canvas->erasableImage()->pendingCount(), 0);
        const QImage stored = frame();
        QVERIFY(isColour(stored.pixel(65, 145), Qt::red)); // the end of the first curve
        QVERIFY(isColour(stored.pixel(150, 150), Qt::white)); // erased

        // Asked for by id, a stroke becomes an item in its place: nothing changes on screen.
        IShape *item = m_canvas->getShape(ids.at(0));
        QVERIFY(item && !item->isVisible());
        QCOMPARE(QUuid::fromString(QLatin1String(item->id())), ids.at(0));
        QCOMPARE(m_canvas->storedStrokeCount(), strokes.size() - 1);
        QCOMPARE(m_canvas->getShapesNumber(), strokes.size());
        QCOMPARE(frame(), stored);

        // Every stroke as an item, the raster painted afresh from the items: the same picture.
        QCOMPARE(m_canvas->shapes().size(), strokes.size());
        QCOMPARE(m_canvas->storedStrokeCount(), 0);
        QCOMPARE(completed.count(), strokes.size());
        m_view->resize(m_view->size() + QSize(1, 0));
        QTRY_COMPARE(int(m_canvas->width()), stored.width() + 1);
        m_view->resize(stored.size());
        QTRY_COMPARE(int(m_canvas->width()), stored.width());
        QCOMPARE(frame(), stored);

        // Replayed again: removing one stored stroke repaints its tiles from the others.
        manager.detachWhiteboard();
        QCOMPARE(m_canvas->getShapesNumber(), 0);
        QVERIFY(isColour(frame().pixel(65, 145), Qt::white));
        manager.setWhiteboard(m_canvas);
        QCOMPARE(m_canvas->storedStrokeCount(), strokes.size());
        QSignalSpy removed(m_canvas->api(), &VellumAPIImpl::shapeRemoved);
        m_canvas->removeShapeById(ids.at(0), true);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(m_canvas->getShapesNumber(), strokes.size() - 1);
        QImage image = frame();
        QVERIFY(isColour(image.pixel(65, 145), Qt::white));
        QVERIFY(isColour(image.pixel(250, 250), Qt::blue));

        // A shape with the id of a stored stroke is one already on the canvas.
        QJsonObject again;
        PenModel copy;
        copy.setUuid(ids.at(3));
        copy.addPoint(QPointF(10, 10));
        copy.toJson(again);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Discard \\{.*\\} because it is in collection$"));
        QVERIFY(m_canvas->addStoredShape(again));
        QCOMPARE(m_canvas->getShapesNumber(), strokes.size() - 1);

        // Cleared: the stored strokes are dropped with one notice.
        QSignalSpy removedMany(m_canvas->api(), &VellumAPIImpl::multipleShapesRemoved);
        m_canvas->clean();
        QCOMPARE(m_canvas->getShapesNumber(), 0);
        QCOMPARE(removedMany.count(), 1);
        QCOMPARE(removedMany.first().first().value<RemoveShapesResult>().ids.size(), strokes.size() - 1);
        QVERIFY(isColour(frame().pixel(250, 250), Qt::white));
        // They leave the canvas at once (freed later, elsewhere): the same stroke can come back.
        QVERIFY(m_canvas->addStoredShape(again));
        QCOMPARE(m_canvas->storedStrokeCount(), 1);
        QCOMPARE(m_canvas->erasableImage()->paintList().size(), size_t(1));
    }

    // Many strokes arriving at once are drawn over several frames, a time budget each; a stroke
    // removed meanwhile leaves the same picture as a raster painted afresh (nothing drawn twice).
    void replayIsDrawnOverFrames()
    {
        WhiteBoardManager manager;
        QRandomGenerator random(7);
        QList<QUuid> ids;
        for (int i = 0; i < 1500; ++i) {
            PenModel model;
            // Translucent: a stroke drawn twice would show.
            model.setType(VellumTypes::Highlight);
            model.setLineColor(QColor::fromHsv(random.bounded(360), 255, 200, 60));
            model.setLineWidth(6);
            QPointF p(random.bounded(400), random.bounded(300));
            model.setPosition(p);
            for (int k = 0; k < 20; ++k) {
                model.addPoint(p);
                p += QPointF(random.bounded(41) - 20, random.bounded(41) - 20);
            }
            model.fitFrame();
            QJsonObject json;
            model.toJson(json);
            json["creationDate"] = 1000 + i;
            auto *stored = ShapeFactory::instance().create(json);
            manager.addShape(stored);
            delete stored;
            ids.append(model.uuid());
        }
        manager.setWhiteboard(m_canvas);
        PixelErasableImage *raster = m_canvas->erasableImage();
        QVERIFY(raster->pendingCount() > 0);
        // Strokes taken away while others still wait to be drawn: as soon as the first frame
        // has drawn some.
        QElapsedTimer waited;
        waited.start();
        while (raster->pendingCount() == 1500 && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        const int waiting = raster->pendingCount();
        m_canvas->removeShapeById(ids.at(10), true);
        m_canvas->removeShapeById(ids.last(), true);
        QTRY_VERIFY_WITH_TIMEOUT(raster->pendingCount() == 0, 60000);
        const QImage drawn = frame();
        if (waiting == 0)
            QSKIP("every stroke was drawn in one frame");

        m_view->resize(m_view->size() + QSize(1, 0));
        QTRY_COMPARE(int(m_canvas->width()), drawn.width() + 1);
        m_view->resize(drawn.size());
        QTRY_COMPARE(int(m_canvas->width()), drawn.width());
        QTRY_VERIFY_WITH_TIMEOUT(raster->pendingCount() == 0, 60000);
        QCOMPARE(frame(), drawn);
    }

    void attachingSameCanvasTwiceDoesNothing()
    {
        WhiteBoardManager manager;
        manager.setWhiteboard(m_canvas);
        drag(line(QPoint(50, 50), QPoint(150, 80), 10));
        QSignalSpy removed(m_canvas->api(), &VellumAPIImpl::multipleShapesRemoved);
        manager.setWhiteboard(m_canvas);
        QCOMPARE(removed.count(), 0);
        QCOMPARE(m_canvas->getShapesNumber(), 1);
        QCOMPARE(manager.shapes().size(), 1);
    }

    void twoFingersDrawTwoStrokesInOneAction()
    {
        WhiteBoardManager manager;
        manager.setWhiteboard(m_canvas);
        QSignalSpy created(&manager, &WhiteBoardManager::shapeCreated);
        QSignalSpy action(m_canvas, &WhiteboardCanvas::actionInProgressChanged);
        QSignalSpy locks(m_canvas->api(), &VellumAPIImpl::lockUndoRedo);
        QSignalSpy unlocks(m_canvas->api(), &VellumAPIImpl::unlockUndoRedo);
        m_canvas->setAcceptTouchEvents(true);
        QPointingDevice *device = QTest::createTouchDevice();

        QTest::touchEvent(m_view.get(), device).press(0, QPoint(50, 80)).press(1, QPoint(50, 220));
        for (int x = 60; x <= 300; x += 20)
            QTest::touchEvent(m_view.get(), device).move(0, QPoint(x, 80)).move(1, QPoint(x, 220));
        QVERIFY(m_canvas->actionInProgress());
        QTest::touchEvent(m_view.get(), device).release(0, QPoint(300, 80)).release(1, QPoint(300, 220));

        QCOMPARE(created.count(), 2);
        QCOMPARE(action.count(), 2); // in, then out
        QVERIFY(!m_canvas->actionInProgress());
        QCOMPARE(locks.count(), 1);
        QCOMPARE(unlocks.count(), 1);
        const QImage image = frame();
        QVERIFY(isColour(image.pixel(200, 80), Qt::red));
        QVERIFY(isColour(image.pixel(200, 220), Qt::red));
    }

    // Shapes without an identity of their own are not taken for one another.
    void shapesWithoutUuidAreKept()
    {
        const QJsonObject json{{"type", 5}, {"position", QJsonObject{{"x", 10}, {"y", 10}}},
                               {"size", QJsonObject{{"width", 100}, {"height", 80}}},
                               {"startPoint", QJsonObject{{"x", 36}, {"y", 36}}},
                               {"endPoint", QJsonObject{{"x", 64}, {"y", 44}}},
                               {"lineColor", -16777216}, {"lineWidth", 3}};
        m_canvas->addShapeModel(ShapeFactory::instance().create(json), false, true);
        m_canvas->addShapeModel(ShapeFactory::instance().create(json), false, true);
        QCOMPARE(m_canvas->getShapesNumber(), 2);
        const auto uuids = m_canvas->shapes().keys();
        QVERIFY(!uuids.at(0).isNull() && !uuids.at(1).isNull());
    }

    void duplicateUuidIsDiscarded()
    {
        auto *first = new LineModel;
        first->setPosition(QPointF(10, 10));
        first->setSize(QSizeF(100, 100));
        first->setStartPoint(QPointF(36, 36));
        first->setEndPoint(QPointF(60, 60));
        QJsonObject json;
        first->toJson(json);
        m_canvas->addShapeModel(first, false, true);
        IShape *registered = m_canvas->item();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("\\[WARN\\].*Discard \\{.*\\} because it is in collection$"));
        m_canvas->addShapeModel(ShapeFactory::instance().create(json), false, true);
        QCOMPARE(m_canvas->getShapesNumber(), 1);
        QCOMPARE(m_canvas->item(), registered);

        // Once marked removed, the registered shape gives way to the new one.
        registered->markRemoved();
        m_canvas->addShapeModel(ShapeFactory::instance().create(json), false, true);
        QCOMPARE(m_canvas->getShapesNumber(), 1);
        QVERIFY(m_canvas->item() != registered);
    }

    void registryRules()
    {
        QSignalSpy removed(m_canvas->api(), &VellumAPIImpl::multipleShapesRemoved);
        m_canvas->clean();
        QCOMPARE(removed.count(), 0); // nothing registered, nothing reported

        drag(line(QPoint(50, 50), QPoint(150, 80), 10));
        IShape *stroke = m_canvas->item();
        QVERIFY(stroke && !stroke->isVisible()); // painted by the raster from now on
        QVERIFY(m_canvas->erasableImage()->z() >= stroke->z());

        stroke->setCurrentState(VellumTypes::Locked);
        m_canvas->clean();
        QCOMPARE(removed.count(), 1);
        QVERIFY(removed.first().first().value<RemoveShapesResult>().ids.isEmpty());
        QCOMPARE(m_canvas->getShapesNumber(), 1);

        stroke->setCurrentState(VellumTypes::Selected);
        QVERIFY(m_canvas->hasSelected());
        m_canvas->deleteItem(stroke);
        QCOMPARE(m_canvas->getShapesNumber(), 1); // the pen tool only marks a selected shape
        stroke->setCurrentState(VellumTypes::Drawed);
        QVERIFY(!m_canvas->hasSelected());
        m_canvas->deleteItem(stroke);
        QCOMPARE(m_canvas->getShapesNumber(), 0);
    }

    void clickWithRectangleToolCreatesNothing()
    {
        m_canvas->setCurrentShape(VellumTypes::Rectangle);
        QSignalSpy action(m_canvas, &WhiteboardCanvas::actionInProgressChanged);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Shape with id \\{.*\\} is not valid$"));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, QPoint(100, 100));
        QCOMPARE(m_canvas->getShapesNumber(), 0);
        QCOMPARE(action.count(), 2);
    }

    void longPressCancelsStroke()
    {
        QSignalSpy longPress(m_canvas, &WhiteboardCanvas::longPressStarted);
        QTest::mousePress(m_view.get(), Qt::LeftButton, {}, QPoint(120, 130));
        QTest::mouseMove(m_view.get(), QPoint(123, 130)); // exactly 3 keeps the timer
        QVERIFY(longPress.wait(2000));
        QCOMPARE(longPress.first().first().toPointF(), QPointF(120, 130));
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, QPoint(123, 130));
        QCOMPARE(m_canvas->getShapesNumber(), 0);
    }

    // The window takes the mouse from the canvas in the middle of a stroke (Qt Quick does so when
    // the window is deactivated) and the release never reaches it: the stroke is kept as drawn up
    // to there, and the next one draws as usual.
    void strokeTakenAwayIsKeptAndNextDraws()
    {
        QSignalSpy ended(m_canvas, &WhiteboardCanvas::releaseEvent);
        const QList<QPoint> first = line(QPoint(40, 60), QPoint(360, 60), 16);
        QTest::mousePress(m_view.get(), Qt::LeftButton, {}, first.first());
        for (int i = 1; i < first.size() / 2; ++i)
            QTest::mouseMove(m_view.get(), first.at(i));
        m_canvas->ungrabMouse();
        QCOMPARE(ended.count(), 1);
        QTRY_COMPARE(m_canvas->getShapesNumber(), 1);
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, first.last());

        drag(line(QPoint(40, 200), QPoint(360, 200), 16));
        QTRY_COMPARE(m_canvas->getShapesNumber(), 2);
        const QImage shown = frame();
        QVERIFY(isColour(shown.pixel(100, 60), Qt::red));
        QVERIFY(!isColour(shown.pixel(300, 60), Qt::red));
        QVERIFY(isColour(shown.pixel(300, 200), Qt::red));
    }
};

QTEST_MAIN(TestWhiteboardCanvas)
#include "tst_whiteboardcanvas.moc"
