/*
 * Turns press, move and release input into canvas shapes. The base class counts open presses and
 * brackets them with actionStart and actionEnd; the drawing tool creates one shape per touch,
 * feeds it points and asks it to finish on release. The shape answers with its shapeEnded signal,
 * and only then is it added to the canvas and its press counted as released. A second path, from
 * startShape() to endShape(), drives one shape made elsewhere, outside the touch map and the press
 * counter.
 */
#include <whiteboard/whiteboardtool.h>

#include <whiteboard/shapefactory.h>
#include <whiteboard/shapeitems.h>
#include <whiteboard/whiteboardcanvas.h>

#include <QDebug>

namespace halcyon::whiteboard {

WhiteboardTool::WhiteboardTool(WhiteboardCanvas *canvas) : QObject(canvas), m_canvas(canvas)
{
}

WhiteboardTool::~WhiteboardTool()
{
    m_canvas = nullptr;
    m_shapesInProgress.clear();
    if (m_pressCounter != 0)
        emit actionEnd();
    m_pressCounter = 0;
}

void WhiteboardTool::pressEvent(const QPointF &, unsigned char, qint64)
{
    // Overlapping touches share one action: two presses take the counter from 0 to 1 to 2 and emit
    // actionStart once; two releases take it back to 0 and emit actionEnd once.
    if (m_pressCounter == 0)
        emit actionStart();
    ++m_pressCounter;
}

void WhiteboardTool::releaseEvent(const QPointF &, unsigned char, qint64)
{
    if (m_pressCounter == 0)
        return;
    if (--m_pressCounter == 0)
        emit actionEnd();
}

void WhiteboardTool::startShape(IShape *, const QPointF &) {}
void WhiteboardTool::updateShape(const QPointF &) {}
void WhiteboardTool::endShape(const QPointF &, bool) {}

void WhiteboardTool::reset()
{
    // The shapes are only forgotten here, not deleted; DrawingTool::reset() disposes of its own
    // before it calls this.
    m_shapesInProgress.clear();
    if (m_pressCounter != 0)
        emit actionEnd();
    m_pressCounter = 0;
}

bool WhiteboardTool::hasShapesInProgress() const
{
    return !m_shapesInProgress.isEmpty();
}

// ---------------------------------------------------------------------------------------------

void DrawingTool::pressEvent(const QPointF &point, unsigned char touchId, qint64 unused)
{
    if (!m_canvas)
        return;
    if (m_shapesInProgress.contains(touchId)) {
        VELLUM_WARN(QStringLiteral("%1 already in use").arg(touchId));
        return;
    }
    if (m_shapesInProgress.size() >= m_canvas->maxTouchPoints())
        return;
    const int type = m_canvas->currentShapeType();
    IShape *item = ShapeFactory::instance().createItemOfType(type, m_canvas);
    if (!item)
        return;
    // Counted only after the shape exists, so a refused press opens no action.
    WhiteboardTool::pressEvent(point, touchId, unused);

    const bool freehand = type == VellumTypes::Pen || type == VellumTypes::Highlight || type == VellumTypes::Eraser;
    if (freehand) {
        // With a surface at hand the stroke is previewed on it, and the item stays hidden until
        // complete().
        IShape *surface = m_canvas->takeSurface();
        if (surface) {
            surface->setShapePosition(m_canvas->visibleAreaPos());
            surface->setZ(item->z());
            surface->setSmoothParameters(m_canvas->smoothFactorValue(), m_canvas->smoothStretchSizeValue(),
                                         m_canvas->smoothBackwardMatchValue());
            surface->setBlurContour(m_canvas->blurContour());
            surface->setLineColor(m_canvas->lineColor());
            surface->setLineWidth(m_canvas->lineWidthValue());
            surface->setBrushColor(m_canvas->brushColor());
            if (type == VellumTypes::Highlight)
                surface->setAlphaLevel(100);
            item->setShapePosition(m_canvas->visibleAreaPos());
            item->setPreviewItem(surface);
            item->setVisible(false);
        } else {
            // Without a surface the item shows itself, in a box centred on the press: a point at
            // (200, 300) gives position (128, 228) and size 144 by 144.
            item->setShapePosition(point - QPointF(72, 72));
            item->setShapeSize(QSizeF(144, 144));
        }
    } else {
        item->setShapePosition(m_canvas->visibleAreaPos());
        item->setShapeSize(m_canvas->visibleAreaSize());
    }

    item->setSmoothParameters(m_canvas->smoothFactorValue(), m_canvas->smoothStretchSizeValue(),
                              m_canvas->smoothBackwardMatchValue());
    item->setBlurContour(m_canvas->blurContour());
    item->setLineColor(m_canvas->lineColor());
    item->setLineWidth(m_canvas->lineWidthValue());
    item->setBrushColor(m_canvas->brushColor());
    // Must follow the common style above, which would otherwise overwrite the eraser colours and
    // widths.
    switch (type) {
    case VellumTypes::Highlight:
        item->setAlphaLevel(100);
        break;
    case VellumTypes::Eraser:
        item->setLineColor(QColor(0, 0, 0));
        item->setLineWidth(72);
        item->setAlphaLevel(50);
        break;
    case VellumTypes::EraseSelection:
        item->setLineColor(QColor(0, 0, 0));
        item->setLineWidth(2);
        item->setAlphaLevel(50);
        item->setBrushColor(QColor(0, 0, 0, 50));
        break;
    default:
        break;
    }
    // The press point goes in twice, so the shape has a start and an end even if no move follows.
    item->addPoint(point);
    item->addPoint(point);
    m_shapesInProgress.insert(touchId, item);
    emit shapeStart(item, point);
}

// Starts an eraser stroke whatever shape type the canvas has selected. Later moves and the release
// take the same path as for other touches.
void DrawingTool::pressEventForEraser(const QPointF &point, unsigned char touchId, qint64 unused)
{
    if (!m_canvas)
        return;
    if (m_shapesInProgress.contains(touchId)) {
        VELLUM_WARN(QStringLiteral("%1 already in use").arg(touchId));
        return;
    }
    if (m_shapesInProgress.size() >= m_canvas->maxTouchPoints())
        return;
    IShape *item = ShapeFactory::instance().createItemOfType(VellumTypes::Eraser, m_canvas);
    if (!item)
        return;
    WhiteboardTool::pressEvent(point, touchId, unused);
    item->setShapePosition(point - QPointF(500, 500));
    item->setShapeSize(QSizeF(1000, 1000));
    item->setSmoothParameters(m_canvas->smoothFactorValue(), m_canvas->smoothStretchSizeValue(),
                              m_canvas->smoothBackwardMatchValue());
    item->setLineColor(QColor(0, 0, 0));
    item->setLineWidth(72);
    item->setAlphaLevel(50);
    item->addPoint(point);
    item->addPoint(point);
    m_shapesInProgress.insert(touchId, item);
    emit shapeStart(item, point);
}

void DrawingTool::moveEvent(const QPointF &point, unsigned char touchId, qint64)
{
    IShape *item = m_shapesInProgress.value(touchId);
    if (!item)
        return;
    item->addPoint(point);
    // The type comes from the item because the canvas's current type may change during the stroke.
    emit shapeUpdate(item->id(), VellumTypes::ShapeType(item->type()), point);
}

void DrawingTool::releaseEvent(const QPointF &point, unsigned char touchId, qint64 unused)
{
    IShape *item = m_shapesInProgress.value(touchId);
    if (!item) {
        WhiteboardTool::releaseEvent(point, touchId, unused);
        return;
    }
    // The handle exists only after connect() returns, so the lambda reaches it through shared
    // storage and disconnects itself, which makes complete() run once per shape.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(item, &IShape::shapeEnded, this, [this, item, point, touchId, connection] {
        disconnect(*connection);
        complete(item, point, touchId);
    }, Qt::DirectConnection);
    // Frees the touch id for a new press even if the shape ends later. The connection is made
    // before finishShape(), which may emit at once.
    m_shapesInProgress.remove(touchId);
    item->finishShape();
}

void DrawingTool::complete(IShape *item, const QPointF &point, unsigned char touchId)
{
    if (IShape *surface = item->takePreviewItem()) {
        surface->resetDrawing();
        surface->update();
        item->setVisible(true);
        if (m_canvas)
            m_canvas->returnSurface(surface);
    }
    item->setCurrentState(VellumTypes::Drawed);
    if (item->isValid() && m_canvas) {
        m_canvas->addShape(item, true);
        emit shapeEnd(item->id(), VellumTypes::ShapeType(item->type()), point);
    } else {
        VELLUM_WARN(QStringLiteral("Shape with id %1 is not valid").arg(QString::fromLatin1(item->id())));
        delete item;
    }
    // Called on the base class by name: the override would look up the touch id, which a new
    // stroke may already hold, and end that one. It runs for invalid shapes too, to balance their
    // press.
    WhiteboardTool::releaseEvent(point, touchId, 0);
}

void DrawingTool::reset()
{
    // Walks a copy, since slots of shapeReset may alter the map.
    const auto inProgress = m_shapesInProgress;
    for (IShape *item : inProgress) {
        emit shapeReset(item->id(), VellumTypes::ShapeType(item->type()));
        item->deleteLater();
        // Takes back one press per shape; the base ignores the touch id, so 0 will do.
        WhiteboardTool::releaseEvent(QPointF(0, 0), 0, 0);
    }
    m_shapesInProgress.clear();
    if (m_adoptedShape) {
        m_adoptedShape->setVisible(false);
        m_adoptedShape->deleteLater();
        m_adoptedShape = nullptr;
    }
    WhiteboardTool::reset();
}

// Adopts a shape made by the caller. It has no touch id and no press count, so it emits no action
// signals and hasShapesInProgress() doesn't see it.
void DrawingTool::startShape(IShape *shape, const QPointF &point)
{
    if (!shape)
        return;
    m_adoptedShape = shape;
    shape->setShapePosition(point - QPointF(500, 500));
    shape->setShapeSize(QSizeF(1000, 1000));
    shape->addPoint(point);
    shape->addPoint(point);
}

void DrawingTool::updateShape(const QPointF &point)
{
    if (m_adoptedShape)
        m_adoptedShape->addPoint(point);
}

// Ends the adopted shape. The point is ignored, so the last updateShape() sets where it stops.
void DrawingTool::endShape(const QPointF &, bool notify)
{
    IShape *shape = m_adoptedShape;
    if (!shape)
        return;
    m_adoptedShape = nullptr;
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(shape, &IShape::shapeEnded, this, [this, shape, notify, connection] {
        disconnect(*connection);
        shape->setCurrentState(VellumTypes::Drawed);
        if (shape->isValid() && m_canvas) {
            m_canvas->addShape(shape, notify);
        } else {
            VELLUM_WARN(QStringLiteral("Shape with id %1 is not valid").arg(QString::fromLatin1(shape->id())));
            shape->deleteLater();
        }
        // Deletes the tool itself, so a tool serves just one adopted shape.
        deleteLater();
    }, Qt::DirectConnection);
    shape->finishShape();
}

} // namespace halcyon::whiteboard
