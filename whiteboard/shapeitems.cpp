/*
 * Supplies neutral defaults for canvas shapes and the drawing and hit testing of lines, arrows,
 * ellipses and rectangles. The geometry comes from the model's start and end points: outline()
 * turns them into a path, and updatePaintNode() passes that path to strokeNode(), which makes a
 * scene graph node from its stroke. Hit tests compare a square around the pointer with the same
 * two points. Lines and unfilled ellipses use sampled points for this, cached until
 * updateHitArea() runs again. Filled or selected shapes also respond inside their area.
 */
#include <whiteboard/shapeitems.h>

#include <whiteboard/fixedshapemodel.h>
#include <whiteboard/outlinenode.h>

#include <QPainterPathStroker>
#include <QSGNode>

#include <cmath>

namespace halcyon::whiteboard {

// ---------------------------------------------------------------------------------------------
// IShape defaults

IShape::IShape(QQuickItem *parent) : QQuickItem(parent)
{
}

// The paint methods below return the old node while an item is hidden, so changes made meanwhile
// are not drawn. The repaint requested here on becoming visible catches up with them.
void IShape::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged && value.boolValue)
        update();
}

// Setters with an empty body drop their argument, so a subclass that overrides only the setter
// still reports the default from the getter. Missing values show as -1, an invalid QColor, null or
// a MAX_ constant.
void IShape::addPoint(QPointF) {}
void IShape::finishShape() {}
void IShape::setPreviewItem(IShape *) {}
IShape *IShape::takePreviewItem() { return nullptr; }
QByteArray IShape::id() const { return QByteArray(); }
void IShape::setId(const QByteArray &) {}
QByteArray IShape::externalId() const { return QByteArray(); }
void IShape::setExternalId(const QByteArray &) {}
int IShape::type() const { return VellumTypes::MAX_SHAPE_TYPE; }
void IShape::setType(int) {}
bool IShape::createByUser() const { return m_createByUser; }
void IShape::setCreateByUser(bool value) { m_createByUser = value; }
void IShape::setSmoothParameters(double, int, int) {}
QColor IShape::lineColor() const { return QColor(); }
quint32 IShape::lineColorRgba() const { return quint32(-1); }
void IShape::setLineColor(const QColor &) {}
int IShape::lineWidth() const { return -1; }
void IShape::setLineWidth(int) {}
QColor IShape::brushColor() const { return QColor(); }
quint32 IShape::brushColorRgba() const { return quint32(-1); }
void IShape::setBrushColor(const QColor &) {}
int IShape::alphaLevel() const { return -1; }
void IShape::setAlphaLevel(int) {}
ShapeModel *IShape::model() const { return nullptr; }
void IShape::replaceModel(ShapeModel *) {}
QPen IShape::pen() const { return QPen(); }
ShapeProperties IShape::properties() const { return ShapeProperties(); }
void IShape::setCurrentState(int) {}
int IShape::currentState() const { return VellumTypes::MAX_SHAPE_STATE; }
void IShape::setUploadingPercent(double) {}
void IShape::setDownloadingPercent(double) {}
double IShape::uploadingPercent() const { return 0; }
double IShape::downloadingPercent() const { return 0; }
double IShape::minRotation() const { return 0; }
double IShape::maxRotation() const { return 0; }
bool IShape::blurContour() const { return false; }
void IShape::setBlurContour(bool) {}
bool IShape::pinchEnabled() const { return false; }
void IShape::pinchFinished(double, double, bool) {}
void IShape::dragFinished(QPointF, bool) {}
void IShape::markSaved() {}
void IShape::markDrawn() {}
void IShape::joinGroup(QQuickItem *) {}
void IShape::leaveGroup(QQuickItem *) {}
// position() is relative to the parent item, so this rectangle is in the parent's coordinates and
// ignores scale and rotation.
QRectF IShape::sceneRect() const { return QRectF(position(), size()); }
void IShape::setModel(ShapeModel *) {}
void IShape::createDefaultModel() {}
void IShape::connectModel() {}
void IShape::setShapePosition(QPointF) {}
void IShape::setShapeX(double) {}
void IShape::setShapeY(double) {}
void IShape::setDepth(double) {}
void IShape::setShapeSize(QSizeF) {}
void IShape::setShapeWidth(double) {}
void IShape::setShapeHeight(double) {}
void IShape::setDrawingCompanion(QObject *) {}
QObject *IShape::drawingCompanion() const { return nullptr; }
bool IShape::isValid() const { return false; }
bool IShape::hasContent() const { return true; }
QString IShape::text() const { return QStringLiteral("Shape"); }
void IShape::setText(QString, bool) {}
bool IShape::isInHitArea(QPointF, int) { return false; }
void IShape::setCreationDate(double) {}
void IShape::setModificationDate(double) {}
void IShape::markRemoved() { m_removed = true; }
bool IShape::isRemoved() const { return m_removed; }
void IShape::resetDrawing() {}
bool IShape::isBoxSelectable() const { return m_boxSelectable; }
void IShape::setBoxSelectable(bool value) { m_boxSelectable = value; }

// Text, notes, images and office documents give false, as does an unknown type.
bool IShape::isVectorType(int type)
{
    switch (type) {
    case VellumTypes::Pen:
    case VellumTypes::Highlight:
    case VellumTypes::Eraser:
    case VellumTypes::Line:
    case VellumTypes::Arrow:
    case VellumTypes::Ellipse:
    case VellumTypes::Rectangle:
    case VellumTypes::EraseSelection:
        return true;
    default:
        return false;
    }
}

// A tolerance of -1 selects the default half side of 36, a square 72 wide. Otherwise the integer
// division drops a remainder: 5 gives a half side of 2 and a square 4 wide. 0 and 1 give an empty
// square, which contains no point.
QRectF hitSquare(const QPointF &point, int tolerance)
{
    const double half = tolerance == -1 ? 36 : tolerance / 2;
    return QRectF(point.x() - half, point.y() - half, 2 * half, 2 * half);
}

// ---------------------------------------------------------------------------------------------
// Two-point shapes

FixedShape::FixedShape(QQuickItem *parent, FixedShapeModel *model) : Shape<FixedShapeModel>(parent, model)
{
}

// Only coinciding points make a shape with a model invalid. A flat line from (0, 0) to (10, 0) is
// valid; a press without a drag, which leaves both points equal, is not.
bool FixedShape::isValid() const
{
    return m_model && m_model->startPoint() != m_model->endPoint();
}

FixedShapeItem::FixedShapeItem(QQuickItem *parent, FixedShapeModel *model) : FixedShape(parent, model)
{
}

// The item owns the node it was handed, so it must delete it before returning null; the base class
// itself draws nothing.
QSGNode *FixedShapeItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    delete oldNode;
    return nullptr;
}

QSGNode *FixedShapeItem::strokeNode(IShape *item, const QPainterPath &path, QSGNode *oldNode, bool rounded)
{
    // A shape without a model has an empty outline, so its previous node, if there is one, stays
    // on screen.
    if (path.isEmpty())
        return oldNode;
    const QColor brush = item->brushColor();
    const QColor colour = brush == QColor(Qt::transparent) ? item->lineColor() : brush;
    // createStroke() returns the area the pen would cover, so line width, caps and joins become
    // part of the geometry. With round caps a line of width 10 from x = 0 to x = 100 covers -5 to
    // 105.
    QPainterPathStroker stroker;
    stroker.setCapStyle(rounded ? Qt::RoundCap : Qt::FlatCap);
    stroker.setJoinStyle(rounded ? Qt::RoundJoin : Qt::MiterJoin);
    stroker.setWidth(item->lineWidth());
    stroker.setDashPattern(Qt::SolidLine);
    return outlineNode(item, stroker.createStroke(path), colour, oldNode);
}

// Line

LineShapeItem::LineShapeItem(QQuickItem *parent, FixedShapeModel *model) : FixedShapeItem(parent, model)
{
    // Arrows inherit this start value, since ArrowShapeItem derives from LineItem;
    // setBoxSelectable(true) can change it per item.
    m_boxSelectable = false;
}

QPainterPath LineShapeItem::outline() const
{
    QPainterPath path;
    if (!m_model)
        return path;
    path.moveTo(m_model->startPoint());
    path.lineTo(m_model->endPoint());
    return path;
}

QSGNode *LineShapeItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (!isVisible())
        return oldNode; // shown by the canvas's raster while hidden
    return strokeNode(this, outline(), oldNode, true);
}

// Lays points along the line for the hit test. The built flag is set even without a model, so the
// empty result is cached too; after the end points change, this has to run again before
// samplePath() sees them.
void LineShapeItem::updateHitArea()
{
    m_samples.clear();
    m_samplesBuilt = true;
    if (!m_model)
        return;
    const QPointF s = m_model->startPoint();
    const QPointF e = m_model->endPoint();
    const double dx = e.x() - s.x();
    const double dy = e.y() - s.y();
    // Dividing by the longer axis keeps each step at 1 or less per axis. From (0, 0) to (10, 5)
    // there are 10 steps of (1, 0.5), giving 11 samples with the start.
    const double steps = qMax(qAbs(dx), qAbs(dy));
    QPointF p = s;
    m_samples.append(p);
    // Equal end points leave just the start as a sample and would otherwise divide by zero below.
    if (steps <= 0)
        return;
    const QPointF step(dx / steps, dy / steps);
    for (int i = 0; i < int(steps); ++i) {
        // Sample until the end point is reached (both coordinates), so that horizontal and
        // vertical lines are sampled along their whole length.
        if (p == e)
            break;
        p += step;
        m_samples.append(p);
    }
}

QList<QPointF> LineShapeItem::samplePath()
{
    if (!m_samplesBuilt)
        updateHitArea();
    return m_samples;
}

// A selected line reacts anywhere in its bounding rectangle, and the tolerance is then unused.
// Otherwise one sample within the square is enough: for a line from (0, 0) to (10, 0), the point
// (5, 20) hits with the default half side of 36.
bool LineShapeItem::isInHitArea(QPointF point, int tolerance)
{
    if (currentState() == VellumTypes::Selected)
        return boundingRect().contains(point);
    const QRectF square = hitSquare(point, tolerance);
    for (const QPointF &p : samplePath()) {
        if (square.contains(p))
            return true;
    }
    return false;
}

LineItem::LineItem(QQuickItem *parent, FixedShapeModel *model) : LineShapeItem(parent, model)
{
}

void LineItem::createDefaultModel()
{
    if (!m_model)
        m_model = new LineModel;
}

// Arrow

ArrowShapeItem::ArrowShapeItem(QQuickItem *parent, FixedShapeModel *model) : LineItem(parent, model)
{
}

// Finds the two rear corners of the arrow head, each lineWidth + 10 from the tip and 30 degrees
// off the shaft. For (0, 0) to (100, 0) and width 2 the distance is 12, and the corners are about
// (89.6, -6) and (89.6, 6).
QPair<QPointF, QPointF> ArrowShapeItem::headCorners(const QPointF &s, const QPointF &e, int lineWidth)
{
    const double dx = e.x() - s.x();
    const double dy = e.y() - s.y();
    const double length = std::hypot(dx, dy);
    // acos() covers only 0 to pi and loses the sign of dy, which the next test restores. With zero
    // length the angle falls back to 0, so the head points right.
    double theta = length > 0 ? std::acos(dx / length) : 0;
    if (dy >= 0)
        theta = 2 * M_PI - theta;
    const int a = lineWidth + 10;
    const QPointF p1(e.x() - a * std::sin(theta + M_PI / 3), e.y() - a * std::cos(theta + M_PI / 3));
    const QPointF p2(e.x() - a * std::sin(theta + M_PI - M_PI / 3), e.y() - a * std::cos(theta + M_PI - M_PI / 3));
    return {p1, p2};
}

QPainterPath ArrowShapeItem::outline() const
{
    QPainterPath path = LineShapeItem::outline();
    if (!m_model)
        return path;
    const auto corners = headCorners(m_model->startPoint(), m_model->endPoint(), lineWidth());
    // Closes the shaft by running back to its start, so that the head begins as a separate
    // subpath. The head is a closed triangle with its tip on the end point; the samples of
    // LineShapeItem cover the shaft but not the head.
    path.closeSubpath();
    path.moveTo(corners.first);
    path.lineTo(m_model->endPoint());
    path.lineTo(corners.second);
    path.closeSubpath();
    return path;
}

ArrowItem::ArrowItem(QQuickItem *parent, FixedShapeModel *model) : ArrowShapeItem(parent, model)
{
}

// Replaces the version inherited from LineItem, which would give an arrow a LineModel.
void ArrowItem::createDefaultModel()
{
    if (!m_model)
        m_model = new ArrowModel;
}

// Ellipse

EllipseShapeItem::EllipseShapeItem(QQuickItem *parent, FixedShapeModel *model) : FixedShapeItem(parent, model)
{
    m_boxSelectable = false;
}

QPainterPath EllipseShapeItem::outline() const
{
    QPainterPath path;
    if (!m_model)
        return path;
    const QPointF s = m_model->startPoint();
    const QPointF e = m_model->endPoint();
    path.addEllipse(QRectF(s.x(), s.y(), e.x() - s.x(), e.y() - s.y()));
    return path;
}

QSGNode *EllipseShapeItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (!isVisible())
        return oldNode; // shown by the canvas's raster while hidden
    return strokeNode(this, outline(), oldNode, true);
}

// Prepares either a filled path, when there is a brush, or points along the contour, never both.
// As with lines, the result stays cached until this is called again.
void EllipseShapeItem::updateHitArea()
{
    m_samples.clear();
    m_filled = QPainterPath();
    m_built = true;
    if (!m_model)
        return;
    const QPointF s = m_model->startPoint();
    const QPointF e = m_model->endPoint();
    if (brushColor() != QColor(Qt::transparent)) {
        m_filled.addEllipse(QRectF(s, e).normalized());
        return;
    }
    const double w = qAbs(s.x() - e.x());
    const double h = qAbs(s.y() - e.y());
    // One sample for every 4 units of width plus height: 200 by 100 gives 75 points, 4.8 degrees
    // apart. A sum below 4 gives none, and the loop that divides by n does not run.
    const int n = int((w + h) * 0.25);
    const QPointF c = (s + e) / 2;
    for (int k = 0; k < n; ++k) {
        const double angle = k * 2 * M_PI / n;
        m_samples.append(QPointF(c.x() + w / 2 * std::cos(angle), c.y() + h / 2 * std::sin(angle)));
    }
}

QList<QPointF> EllipseShapeItem::samplePoints()
{
    if (!m_built)
        updateHitArea();
    return m_samples;
}

bool EllipseShapeItem::isInHitArea(QPointF point, int tolerance)
{
    const QRectF square = hitSquare(point, tolerance);
    if (!m_model)
        return false;
    // The path is built here from the current model, because a selected ellipse without a brush
    // has no filled path from updateHitArea(). For an ellipse of 200 by 100 at (0, 0), a click on
    // the centre hits when it is filled or selected; otherwise the default square, 72 wide,
    // reaches no contour point and misses.
    if (brushColor() != QColor(Qt::transparent) || currentState() == VellumTypes::Selected) {
        QPainterPath filled;
        filled.addEllipse(QRectF(m_model->startPoint(), m_model->endPoint()).normalized());
        return filled.intersects(square);
    }
    for (const QPointF &p : samplePoints()) {
        if (square.contains(p))
            return true;
    }
    return false;
}

EllipseItem::EllipseItem(QQuickItem *parent, FixedShapeModel *model) : EllipseShapeItem(parent, model)
{
}

void EllipseItem::createDefaultModel()
{
    if (!m_model)
        m_model = new EllipseModel;
}

// Rectangle

RectangleShapeItem::RectangleShapeItem(QQuickItem *parent, FixedShapeModel *model) : FixedShapeItem(parent, model)
{
    m_boxSelectable = false;
}

QPainterPath RectangleShapeItem::outline() const
{
    QPainterPath path;
    if (!m_model)
        return path;
    const QPointF s = m_model->startPoint();
    const QPointF e = m_model->endPoint();
    path.moveTo(s);
    path.addRect(QRectF(s.x(), s.y(), e.x() - s.x(), e.y() - s.y()));
    return path;
}

QSGNode *RectangleShapeItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (!isVisible())
        return oldNode; // shown by the canvas's raster while hidden
    return strokeNode(this, outline(), oldNode, true);
}

bool RectangleShapeItem::isInHitArea(QPointF point, int tolerance)
{
    if (!m_model)
        return false;
    const QPointF s = m_model->startPoint();
    const QPointF e = m_model->endPoint();
    // The end point may lie left of or above the start, so the corners are sorted first: (50, 40)
    // to (10, 20) becomes a rectangle at (10, 20) of 40 by 20.
    QRectF r = QRectF(s, e).normalized();
    // QRectF::intersected() returns an empty rectangle when a side is zero, so a flat rectangle
    // gets a thickness of 1 to stay hittable.
    if (s.x() == e.x())
        r.setWidth(1);
    if (s.y() == e.y())
        r.setHeight(1);
    const QRectF square = hitSquare(point, tolerance);
    const QRectF intersection = r.intersected(square);
    if (intersection.isEmpty())
        return false;
    if (brushColor() != QColor(Qt::transparent) || currentState() == VellumTypes::Selected)
        return true;
    // If uniting the two leaves the rectangle unchanged, the square lies wholly inside and does
    // not cross the border, which is a miss for an unfilled shape. With 200 by 100 at (0, 0), the
    // point (100, 50) misses, while (10, 50) hits because its square starts at x = -26. The small
    // margin absorbs rounding in the sizes.
    const QRectF united = r.united(square);
    const bool squareInside = united.topLeft() == r.topLeft()
            && qAbs(united.width() - r.width()) <= 1e-12 && qAbs(united.height() - r.height()) <= 1e-12;
    return !squareInside;
}

RectangleItem::RectangleItem(QQuickItem *parent, FixedShapeModel *model) : RectangleShapeItem(parent, model)
{
}

// Also serves EraseSelection, which the factory builds as a RectangleItem; setType() records the
// difference afterwards.
void RectangleItem::createDefaultModel()
{
    if (!m_model)
        m_model = new RectangleModel;
}

} // namespace halcyon::whiteboard
