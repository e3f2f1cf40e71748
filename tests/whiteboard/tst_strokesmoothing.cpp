// Stroke smoothing: the scene-graph pieces of a long stroke, the dot of a tap, the pen frame.

#include <whiteboard/penitem.h>
#include <whiteboard/penmodel.h>
#include <whiteboard/shapefactory.h>
#include <whiteboard/strokesmoother.h>

#include <QGuiApplication>
#include <QSGGeometryNode>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace halcyon::whiteboard;

class TestStrokeSmoothing : public QObject
{
    Q_OBJECT

private:
    static std::unique_ptr<IShape> penAt(const QPointF &first)
    {
        std::unique_ptr<IShape> item(ShapeFactory::instance().createItemOfType(VellumTypes::Pen, nullptr));
        item->setShapePosition(first - QPointF(72, 72));
        item->setShapeSize(QSizeF(144, 144));
        item->setLineColor(Qt::red);
        item->setLineWidth(6);
        item->setBrushColor(Qt::transparent);
        return item;
    }
    static NoiseReductionSmooth *smootherOf(IShape *item)
    {
        return static_cast<NoiseReductionSmooth *>(static_cast<PenModel *>(item->model())->smoother());
    }
    static int vertexCount(QSGNode *node)
    {
        auto *geometryNode = static_cast<QSGGeometryNode *>(node);
        return geometryNode && geometryNode->geometry() ? geometryNode->geometry()->vertexCount() : 0;
    }

private slots:
    // Painted after every point, 120 points make three pieces of 50: the second starts at the
    // midpoint of points 49 and 50, the third at that of points 99 and 100 (counting from 1).
    void longStrokeIsDrawnInPieces()
    {
        QList<QPointF> points;
        for (int i = 0; i < 120; ++i)
            points.append(QPointF(20 + i * 4, 200 + 60 * std::sin(i / 9.0)));
        auto item = penAt(points.first());
        NoiseReductionSmooth *smoother = smootherOf(item.get());
        const QPointF origin = item->model()->position();

        QSGNode *node = nullptr;
        QList<QSGNode *> built;
        for (const QPointF &p : points) {
            item->addPoint(p);
            node = smoother->updatePaintNode(item.get(), node, nullptr);
            if (node && !built.contains(node))
                built.append(node);
        }
        QCOMPARE(built.size(), 3);
        QCOMPARE(smoother->rootNode(), built.at(0));
        QCOMPARE(built.at(0)->firstChild(), built.at(1));
        QCOMPARE(built.at(1)->firstChild(), built.at(2));
        for (QSGNode *piece : built)
            QVERIFY(vertexCount(piece) > 0);

        const QList<QPainterPath> &finished = smoother->finishedSegments();
        QCOMPARE(finished.size(), 2);
        QCOMPARE(QPointF(finished.at(0).elementAt(0)), points.at(0) - origin);
        QCOMPARE(QPointF(finished.at(1).elementAt(0)), (points.at(48) + points.at(49)) / 2 - origin);
        QCOMPARE(QPointF(smoother->segmentPath().elementAt(0)), (points.at(98) + points.at(99)) / 2 - origin);
        // The newest point is reached only as a control point.
        const QPainterPath &last = smoother->segmentPath();
        QCOMPARE(QPointF(last.elementAt(last.elementCount() - 1)), (points.at(118) + points.at(119)) / 2 - origin);

        // The finished stroke refreshes the whole chain once and answers with its first node.
        item->setCurrentState(VellumTypes::Drawed);
        QCOMPARE(smoother->updatePaintNode(item.get(), node, nullptr), built.at(0));
        QVERIFY(smoother->points().isEmpty());
        delete built.at(0);
    }

    void noPieceWithoutPaintAtMultipleOf50()
    {
        auto item = penAt(QPointF(10, 10));
        NoiseReductionSmooth *smoother = smootherOf(item.get());
        QSGNode *node = nullptr;
        for (int i = 0; i < 80; ++i) {
            item->addPoint(QPointF(10 + i * 3, 10 + (i % 7) * 2));
            if (i != 49) // no paint while the count is exactly 50
                node = smoother->updatePaintNode(item.get(), node, nullptr);
        }
        QVERIFY(smoother->finishedSegments().isEmpty());
        delete smoother->rootNode();
    }

    void tapLeavesDot()
    {
        auto item = penAt(QPointF(100, 100));
        NoiseReductionSmooth *smoother = smootherOf(item.get());
        item->addPoint(QPointF(100, 100));
        item->addPoint(QPointF(100, 100)); // repeated: ignored
        QCOMPARE(smoother->points().size(), 1);
        QSGNode *node = smoother->updatePaintNode(item.get(), nullptr, nullptr);
        QCOMPARE(node, nullptr); // a lone move draws nothing yet
        item->finishShape();
        item->setCurrentState(VellumTypes::Drawed);
        node = smoother->updatePaintNode(item.get(), node, nullptr);
        QVERIFY(node);
        const QPainterPath &path = smoother->segmentPath();
        QCOMPARE(path.elementCount(), 2);
        const QPointF step = QPointF(path.elementAt(1)) - QPointF(path.elementAt(0));
        QCOMPARE(step, QPointF(0.1, 0.1));
        QVERIFY(vertexCount(node) > 0);
        QVERIFY(item->isValid());
        delete node;

        // The model's own path ends one pixel right of and below the point.
        auto *model = static_cast<PenModel *>(item->model());
        const QPainterPath modelPath = model->path();
        QCOMPARE(QPointF(modelPath.elementAt(modelPath.elementCount() - 1)) + model->position(), QPointF(101, 101));
    }

    void translateAndScaleMoveThePieces()
    {
        NoiseReductionSmooth smoother;
        smoother.addPoint(QPointF(10, 10), QPointF());
        smoother.addPoint(QPointF(20, 30), QPointF());
        const QPainterPath before = smoother.segmentPath();
        smoother.translate(0, 0);
        smoother.scale(1);
        QCOMPARE(smoother.segmentPath(), before);
        smoother.scale(2);
        QCOMPARE(QPointF(smoother.segmentPath().elementAt(1)), QPointF(before.elementAt(1)) * 2);
        QCOMPARE(QPointF(smoother.wholePath().elementAt(1)), QPointF(before.elementAt(1)));
    }

    void penFrameAroundOnePoint()
    {
        PenModel model;
        model.setPosition(QPointF(0, 0));
        model.addPoint(QPointF(100, 100));
        model.fitFrame();
        QCOMPARE(model.position(), QPointF(73, 73));
        QCOMPARE(model.size(), QSizeF(54, 54));
    }

    void penHitArea()
    {
        auto item = penAt(QPointF(0, 0));
        item->setLineWidth(4);
        item->addPoint(QPointF(0, 0));
        item->addPoint(QPointF(400, 0));
        item->addPoint(QPointF(800, 0));
        const QPointF origin = item->model()->position();
        // The first path point is at the origin of the path; 14 away along an axis is a hit.
        const QPointF first = QPointF(0, 0) - origin;
        QVERIFY(item->isInHitArea(first + QPointF(0, -14)));
        QVERIFY(!item->isInHitArea(first + QPointF(-15, 0)));
        // The middle of the long first segment is hit, though no path point lies near it.
        QVERIFY(item->isInHitArea(QPointF(100, 0) - origin + QPointF(0, 5)));
    }
};

QTEST_MAIN(TestStrokeSmoothing)
#include "tst_strokesmoothing.moc"
