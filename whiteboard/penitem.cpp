/*
 * Connects a freehand stroke's model to the scene. Incoming points go to the PenModel, finishing
 * gives the stroke its dot and frame, and painting is passed on to the model's smoother. Hit tests
 * work on a copy of the model's stored path.
 */
#include <whiteboard/penitem.h>

#include <whiteboard/penmodel.h>
#include <whiteboard/strokesmoother.h>
#include <whiteboard/workerpool.h>

#include <QLineF>
#include <QMutexLocker>

namespace halcyon::whiteboard {

PenShapeItem::PenShapeItem(QQuickItem *parent, PenModel *model) : Shape<PenModel>(parent, model)
{
    m_boxSelectable = false;
}

PenShapeItem::~PenShapeItem()
{
    if (m_worker) {
        // Waiting tasks are dropped before the worker goes back to the pool.
        m_worker->clearTasks();
        WorkerPool::instance().release(m_worker);
    }
}

void PenShapeItem::emitShapeEnded()
{
    emit shapeEnded();
    update();
}

void PenShapeItem::createDefaultModel()
{
    if (!m_model)
        m_model = new PenModel;
}

bool PenShapeItem::isValid() const
{
    return !(m_requiresPoints && (!m_model || m_model->points().isEmpty()));
}

PenItem::PenItem(QQuickItem *parent, PenModel *model) : PenShapeItem(parent, model)
{
    m_requiresPoints = false;
}

void PenItem::addPoint(QPointF point)
{
    // A repeated point is dropped; the check on x lets the first point through.
    if (m_lastPoint.x() != kUnset && point == m_lastPoint)
        return;
    m_lastPoint = point;
    // While a preview item is set, points are remembered but kept out of the model.
    if (!m_previewItem && m_model) {
        m_model->addPoint(point);
        update();
    }
}

void PenItem::finishShape()
{
    if (m_model) {
        if (m_model->finishShortStroke())
            update();
        m_model->fitFrame();
    }
    emit shapeEnded();
}

bool PenItem::isInHitArea(QPointF point, int tolerance)
{
    if (currentState() == VellumTypes::Selected)
        return boundingRect().contains(point);
    if (!m_model)
        return false;
    // A tolerance of -1 means the line width. With a width of 4 and the margin of 10, reach is 8 +
    // 6 = 14, a square 28 wide.
    const double w = tolerance == -1 ? lineWidth() : tolerance;
    const double reach = 2 * w + std::trunc(m_hitMargin - w);
    const QRectF square(point.x() - reach, point.y() - reach, 2 * reach, 2 * reach);
    const QPainterPath path = m_model->currentPath();
    const int count = path.elementCount();
    if (count == 0)
        return false;
    QPointF previous(path.elementAt(0).x, path.elementAt(0).y);
    if (square.contains(previous))
        return true;
    for (int i = 1; i < count; ++i) {
        const QPointF current(path.elementAt(i).x, path.elementAt(i).y);
        const double length = QLineF(previous, current).length();
        // Segments longer than the square could pass through it with both ends outside, so they
        // are sampled. A length of 100 with a square of 28 is tested at t = 0, 0.28, 0.56 and
        // 0.84; the end point is tested below.
        if (length > square.width()) {
            const double step = square.width() / length;
            for (double t = 0; t <= 1; t += step) {
                if (square.contains(previous + (current - previous) * t))
                    return true;
            }
        }
        if (square.contains(current))
            return true;
        previous = current;
    }
    return false;
}

void PenItem::resetDrawing()
{
    if (m_model)
        m_model->clearPoints();
}

QSGNode *PenItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data)
{
    // A hidden stroke (a stored one, shown by the canvas's raster) builds no geometry.
    if (!m_model || !m_model->smoother() || !isVisible())
        return oldNode;
    return m_model->smoother()->updatePaintNode(this, oldNode, data);
}

} // namespace halcyon::whiteboard
