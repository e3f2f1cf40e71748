/*
 * Provides rotation and scaling geometry, a group that makes several shapes act as one, and the
 * tool that selects shapes on a canvas. A press creates a group used as a rubber band, moves
 * stretch it, and the release collects the shapes under it: several become its members, one is
 * kept as a single selection without a group, and none leaves nothing selected. The group passes
 * styling, drags and pinches to its members and reports their new transforms in one signal. In the
 * tool, touch id 255 means that no touch is active, and most changes of selection depend on it.
 */
#include <whiteboard/selection.h>

#include <whiteboard/fixedshapemodel.h>
#include <whiteboard/outlinenode.h>
#include <whiteboard/shapefactory.h>
#include <whiteboard/whiteboardcanvas.h>

#include <QPainterPathStroker>
#include <QSGNode>
#include <QTransform>

#include <cmath>

namespace halcyon::whiteboard {

// ---------------------------------------------------------------------------------------------
// Geometry

QPointF rotateRectCorner(const QPointF &corner, const QRectF &rect, double angle)
{
    const double w2 = rect.width() / 2;
    const double h2 = rect.height() / 2;
    // The centre is derived from the corner that was passed, so a point matching no corner is
    // turned about the origin instead. For the rectangle (0, 0, 10, 20), corner (10, 0) gives
    // centre (5, 10), and 90 degrees moves the corner to (15, 15).
    QPointF centre(0, 0);
    if (qFuzzyCompare(corner.x(), rect.topLeft().x()) && qFuzzyCompare(corner.y(), rect.topLeft().y()))
        centre = corner + QPointF(w2, h2);
    else if (qFuzzyCompare(corner.x(), rect.topRight().x()) && qFuzzyCompare(corner.y(), rect.topRight().y()))
        centre = corner + QPointF(-w2, h2);
    else if (qFuzzyCompare(corner.x(), rect.bottomLeft().x()) && qFuzzyCompare(corner.y(), rect.bottomLeft().y()))
        centre = corner + QPointF(w2, -h2);
    else if (qFuzzyCompare(corner.x(), rect.bottomRight().x()) && qFuzzyCompare(corner.y(), rect.bottomRight().y()))
        centre = corner + QPointF(-w2, -h2);
    // With y growing downwards, a positive angle turns clockwise on the screen.
    const double a = angle * M_PI / 180;
    const double dx = corner.x() - centre.x();
    const double dy = corner.y() - centre.y();
    return QPointF(dx * std::cos(a) - dy * std::sin(a) + centre.x(), dx * std::sin(a) + dy * std::cos(a) + centre.y());
}

QPolygonF rotatedRectPolygon(const QRectF &rect, double angle)
{
    // The corners are rotated about the centre directly: a degenerate rectangle has corners
    // that coincide, which the corner test above could not tell apart.
    const QPointF c = rect.center();
    const double a = angle * M_PI / 180;
    auto turn = [&](const QPointF &p) {
        const double dx = p.x() - c.x();
        const double dy = p.y() - c.y();
        return QPointF(dx * std::cos(a) - dy * std::sin(a) + c.x(), dx * std::sin(a) + dy * std::cos(a) + c.y());
    };
    return QPolygonF({turn(rect.topLeft()), turn(rect.topRight()), turn(rect.bottomRight()), turn(rect.bottomLeft())});
}

bool rotatedRectsIntersect(const QRectF &a, double angleA, const QRectF &b, double angleB)
{
    // Unrotated rectangles take the cheap test; otherwise the turned outlines are clipped against
    // each other and must leave some overlap.
    if (angleA == 0 && angleB == 0)
        return a.intersects(b);
    return !rotatedRectPolygon(a, angleA).intersected(rotatedRectPolygon(b, angleB)).isEmpty();
}

QPointF centreScaledPosition(const QPointF &position, const QSizeF &size, double factor)
{
    // Scaling about the centre moves the top left corner out by half the growth: size 100 x 50 at
    // (100, 100) with factor 2 starts at (50, 75).
    const double w = size.width();
    const double h = size.height();
    return position - QPointF((factor * w - w) / 2, (factor * h - h) / 2);
}

QPointF centreUnscaledPosition(const QPointF &position, const QSizeF &size, double factor)
{
    // The inverse of centreScaledPosition() for the same unscaled size and factor: (50, 75) goes
    // back to (100, 100).
    const double w = size.width();
    const double h = size.height();
    return position + QPointF((factor * w - w) / 2, (factor * h - h) / 2);
}

// ---------------------------------------------------------------------------------------------
// Group item

GroupedShapeItem::GroupedShapeItem(QQuickItem *parent, FixedShapeModel *model) : FixedShapeItem(parent, model)
{
    m_boxSelectable = true;
}

void GroupedShapeItem::createDefaultModel()
{
    // A model passed to the constructor is kept and only has its type changed.
    if (!m_model)
        m_model = new RectangleModel;
    m_model->setType(VellumTypes::GroupedShape);
}

void GroupedShapeItem::addShape(IShape *shape)
{
    if (!shape)
        return;
    // Members and ids are appended together and stay in the same order, because the group's signal
    // pairs each id with the transform at the same index.
    m_members.append(shape);
    m_memberIds.append(QUuid::fromString(QLatin1String(shape->id())));
    shape->joinGroup(this);
}

bool GroupedShapeItem::removeShape(IShape *shape, bool restore)
{
    const int index = m_members.indexOf(shape);
    if (index < 0)
        return false;
    m_members.removeAt(index);
    m_memberIds.removeOne(QUuid::fromString(QLatin1String(shape->id())));
    // Without restore the shape is only dropped from the lists and leaveGroup() is not called, as
    // removeFromSelection() does.
    if (restore && shape)
        shape->leaveGroup(parentItem());
    return true;
}

void GroupedShapeItem::setLineColor(const QColor &color)
{
    // Styling goes to the members alone; the group's own frame does not change.
    for (IShape *member : qAsConst(m_members))
        member->setLineColor(color);
}

void GroupedShapeItem::setLineWidth(int width)
{
    for (IShape *member : qAsConst(m_members))
        member->setLineWidth(width);
}

void GroupedShapeItem::setBrushColor(const QColor &color)
{
    for (IShape *member : qAsConst(m_members))
        member->setBrushColor(color);
}

void GroupedShapeItem::pinchFinished(double scale, double rotation, bool notify)
{
    // The group itself finishes with rotation 0. The members are then given the rotation it holds
    // after this call, so the base must run first. The base is always told to notify, while the
    // members follow the caller's flag.
    FixedShapeItem::pinchFinished(scale, 0, true);
    QList<ShapeTransform> transforms;
    for (IShape *member : qAsConst(m_members)) {
        member->pinchFinished(scale, this->rotation(), notify);
        const ShapeModel *m = member->model();
        // The model's position is preferred, with the item's own position used when there is no
        // model.
        transforms.append(ShapeTransform{member->scale(), member->rotation(), m ? m->position() : member->position()});
    }
    emit multipleTrasformed(m_memberIds, transforms, notify);
}

void GroupedShapeItem::dragFinished(QPointF point, bool notify)
{
    // A drop at the last drag position moves nothing, so neither the members nor the signal are
    // touched.
    if (qFuzzyCompare(point.x(), m_lastDragPosition.x()) && qFuzzyCompare(point.y(), m_lastDragPosition.y()))
        return;
    FixedShapeItem::dragFinished(point, true);
    QList<ShapeTransform> transforms;
    for (IShape *member : qAsConst(m_members)) {
        member->dragFinished(point, notify);
        // Each member has moved with the group by the drag: it reports its own new place on
        // the page, not the point where the group was dropped.
        const ShapeModel *m = member->model();
        const double rotation = m ? m->rotation() : member->rotation();
        transforms.append(ShapeTransform{member->scale(), rotation, m ? m->position() : member->position()});
    }
    emit multipleTrasformed(m_memberIds, transforms, notify);
}

bool GroupedShapeItem::isInHitArea(QPointF point, int)
{
    // The whole bounding rectangle counts, so the group can also be caught in the gaps between its
    // members.
    return boundingRect().contains(point);
}

GroupedShape::GroupedShape(QQuickItem *parent, FixedShapeModel *model) : GroupedShapeItem(parent, model)
{
    connect(this, &IShape::currentStateChanged, this, [this] {
        // The frame is hidden while the group is in the Selected state; update() schedules the
        // call to updatePaintNode() that adds or removes it.
        m_frameHidden = currentState() == VellumTypes::Selected;
        update();
    });
}

QSGNode *GroupedShape::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (m_frameHidden) {
        // The scene graph expects an old node that is not returned to be deleted here.
        delete oldNode;
        return nullptr;
    }
    const QRectF r = boundingRect();
    QPainterPath path(r.bottomLeft());
    path.addRect(r);
    QPainterPathStroker stroker;
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setWidth(3);
    stroker.setDashPattern(Qt::DashLine);
    // createStroke() turns the dashed line into a closed outline that can be filled, with the
    // dashes and the width of 3 already part of its shape.
    return outlineNode(this, stroker.createStroke(path), QColor(250, 0, 0, 100), oldNode);
}

// ---------------------------------------------------------------------------------------------
// Selection tool

MoveTool::MoveTool(WhiteboardCanvas *canvas) : WhiteboardTool(canvas)
{
    connect(canvas, &WhiteboardCanvas::lineWidthChanged, this, &MoveTool::onLineWidthChanged);
    connect(canvas, &WhiteboardCanvas::lineColorChanged, this, &MoveTool::onLineColorChanged);
    connect(canvas, &WhiteboardCanvas::brushColorChanged, this, &MoveTool::onBrushColorChanged);
    connect(canvas, &WhiteboardCanvas::removeSelection, this, &MoveTool::onRemoveSelection);
    connect(this, &MoveTool::selectionChanged, canvas, &WhiteboardCanvas::onSelectionChanged);
}

MoveTool::~MoveTool()
{
    // Canvas signals are cut first, so releasing the shapes below cannot call back into a tool
    // that is being destroyed.
    if (m_canvas)
        disconnect(m_canvas, nullptr, this, nullptr);
    if (m_group) {
        // A copy is walked because removeShape() edits the group's own list.
        const QList<IShape *> members = m_group->members();
        for (IShape *member : members)
            m_group->removeShape(member, true);
        m_group->setCurrentState(VellumTypes::Drawed);
        m_group->deleteLater();
        m_group = nullptr;
    }
    if (m_single)
        m_single->setCurrentState(VellumTypes::Drawed);
    m_single = nullptr;
    // This must come before the final disconnect, or the canvas would not learn that the selection
    // is gone.
    emit selectionChanged(nullptr);
    disconnect(this, nullptr, nullptr, nullptr);
}

QRectF MoveTool::groupRect() const
{
    // The size is cut to whole units and the position is kept: a width of 99.8 counts as 99, and
    // -0.5 as 0.
    return QRectF(m_group->position(), QSizeF(std::trunc(m_group->width()), std::trunc(m_group->height())));
}

void MoveTool::pressEvent(const QPointF &point, unsigned char touchId, qint64 unused)
{
    // One touch owns the gesture; further fingers are ignored until it is released.
    if (!m_canvas || m_activeTouch != 255)
        return;
    if (m_group && m_group->currentState() == VellumTypes::Selected)
        return;
    m_canvas->setSelecting(true);
    if (!m_group && !m_single)
        WhiteboardTool::pressEvent(point, touchId, unused);
    // clearSelection() returns early while a touch is active, so it has to run before
    // m_activeTouch is set below.
    clearSelection();
    auto *group = new GroupedShape(m_canvas);
    group->createDefaultModel();
    group->connectModel();
    group->addPoint(point);
    m_group = group;
    m_activeTouch = touchId;
    m_shapesInProgress.insert(touchId, group);
}

void MoveTool::moveEvent(const QPointF &point, unsigned char touchId, qint64)
{
    if (!m_canvas || touchId != m_activeTouch || !m_group)
        return;
    m_group->addPoint(point);
    // The canvas gets the band's current area on every move, before the selection is settled on
    // release.
    m_canvas->updateSelectionStates(groupRect());
}

void MoveTool::releaseEvent(const QPointF &point, unsigned char touchId, qint64 unused)
{
    if (!m_canvas || touchId != m_activeTouch)
        return;
    if (m_group) {
        m_group->addPoint(point);
        m_group->setCurrentState(VellumTypes::Drawed);
        const QList<IShape *> found = m_canvas->shapesIn(groupRect());
        if (found.size() == 1) {
            // A single hit is not added to the group, so the empty band is dropped below and the
            // shape alone stays selected.
            m_single = found.first();
        } else if (found.size() > 1) {
            // The band's area is replaced by the shapes' joint bounds. The group is placed while
            // still empty, so no member has to be put back as in refitGroup().
            const QRectF bounds = selectionBounds(found);
            m_group->setShapePosition(bounds.topLeft());
            m_group->setShapeSize(bounds.size());
            for (IShape *shape : found)
                m_group->addShape(shape);
        }
        if (m_group->members().isEmpty()) {
            qInfo().noquote() << whiteboardLogLine(Q_FUNC_INFO, "INFO", QStringLiteral("DELETING CURRENT SELECTION"));
            // The entry is removed while m_activeTouch still holds its key and before the group is
            // deleted, so the map keeps no pointer to it.
            m_shapesInProgress.remove(m_activeTouch);
            m_group->deleteLater();
            m_group = nullptr;
        }
    }
    m_activeTouch = 255;
    emit selectionChanged(m_group);
    m_canvas->setSelecting(false);
    // The base class sees the release only when nothing was selected.
    if (!m_group && !m_single)
        WhiteboardTool::releaseEvent(point, touchId, unused);
}

void MoveTool::reset()
{
    // A gesture in progress, or a group in the Selected state, keeps its selection through a
    // reset.
    if (m_activeTouch != 255)
        return;
    if (m_group && m_group->currentState() == VellumTypes::Selected)
        return;
    clearSelection();
    WhiteboardTool::reset();
}

void MoveTool::clearSelection()
{
    if (m_activeTouch != 255)
        return;
    if (m_group) {
        const QList<IShape *> members = m_group->members();
        for (IShape *member : members)
            m_group->removeShape(member, true);
        // The touch that made the group is over, so its key is found by value, with 255 as the
        // answer when there is no entry.
        m_shapesInProgress.remove(m_shapesInProgress.key(m_group, 255));
        delete m_group;
        m_group = nullptr;
    }
    if (m_single) {
        m_single->setCurrentState(VellumTypes::Drawed);
        m_single = nullptr;
    }
    m_activeTouch = 255;
    // The group is null by now, so listeners are told of an empty selection, even when there was
    // none before.
    emit selectionChanged(m_group);
}

QRectF MoveTool::selectionBounds(const QList<IShape *> &shapes)
{
    QRectF bounds;
    for (IShape *shape : shapes) {
        // Each shape counts with the upright box around its rotated outline: (0, 0, 100, 20)
        // turned by 90 degrees contributes (40, -40, 20, 100).
        const QRectF r = rotatedRectPolygon(shape->sceneRect(), shape->rotation()).boundingRect();
        // A null rectangle marks that nothing has been gathered yet; uniting with it is avoided by
        // taking the next box as it is.
        bounds = bounds.isNull() ? r : bounds.united(r);
    }
    return bounds;
}

void MoveTool::refitGroup(const QList<IShape *> &shapes)
{
    const QRectF bounds = selectionBounds(shapes);
    // This is read before the group is repositioned, since afterwards both positions would agree.
    const bool moved = bounds.topLeft() != m_group->position();
    m_group->setShapePosition(bounds.topLeft());
    m_group->setShapeSize(bounds.size());
    if (moved) {
        for (IShape *member : m_group->members()) {
            // The model's position is applied again so that a shift of the group's origin does not
            // displace the member.
            if (member->model())
                member->setShapePosition(member->model()->position());
        }
    }
}

void MoveTool::addToSelection(IShape *shape)
{
    if (!m_group || !shape)
        return;
    // The group stands in for its present members, so the new bounds cover its old area plus the
    // new shape. The shape joins after the refit and is not among the members placed again there.
    QList<IShape *> shapes{shape, m_group};
    refitGroup(shapes);
    m_group->addShape(shape);
}

void MoveTool::removeFromSelection(IShape *shape)
{
    if (!m_group || !m_group->members().contains(shape))
        return;
    m_group->removeShape(shape, false);
    if (m_group->members().isEmpty()) {
        // An emptied group is kept at zero size instead of being deleted, and the base class is
        // told that the gesture has ended.
        m_group->setShapeSize(QSizeF(0, 0));
        WhiteboardTool::releaseEvent(QPointF(0, 0), 0, 0);
    } else {
        refitGroup(m_group->members());
    }
}

void MoveTool::onShapePressed(IShape *shape)
{
    // Holding the single shape occupies touch 0, so pressEvent() starts no new band and
    // clearSelection() leaves the shape selected until onShapeReleased().
    if (shape && shape == m_single && m_activeTouch == 255)
        m_activeTouch = 0;
}

void MoveTool::onShapeReleased(IShape *shape)
{
    if (shape && shape == m_single && m_activeTouch == 0) {
        m_activeTouch = 255;
        WhiteboardTool::releaseEvent(QPointF(0, 0), 0, 0);
    }
}

bool MoveTool::isSelecting() const
{
    // This is true only while a band is being drawn; holding a single shape does not count, as
    // there is no group then.
    return m_group && m_activeTouch != 255;
}

void MoveTool::onLineColorChanged()
{
    // A group takes precedence over a single shape, here and in the other two style handlers; with
    // neither, the change is ignored.
    IShape *target = m_group ? static_cast<IShape *>(m_group) : m_single;
    if (target && m_canvas)
        target->setLineColor(m_canvas->lineColor());
}

void MoveTool::onBrushColorChanged()
{
    IShape *target = m_group ? static_cast<IShape *>(m_group) : m_single;
    if (target && m_canvas)
        target->setBrushColor(m_canvas->brushColor());
}

void MoveTool::onLineWidthChanged()
{
    IShape *target = m_group ? static_cast<IShape *>(m_group) : m_single;
    if (target && m_canvas)
        target->setLineWidth(m_canvas->lineWidthValue());
}

void MoveTool::onRemoveSelection()
{
    if (!m_canvas)
        return;
    // A group is removed only once it has settled in the Drawed state, not while it is Selected.
    if (m_group && m_group->currentState() == VellumTypes::Drawed) {
        // The list is copied because the removal works on it after the tool has let go of the
        // group.
        const QList<IShape *> members = m_group->members();
        for (IShape *member : members)
            member->setVisible(false);
        GroupedShape *group = m_group;
        m_group = nullptr; // the canvas's removal must not find a selection to refit
        m_canvas->removeShapes(members, true);
        // m_group is already null, so the map entry is looked up through the local pointer, before
        // the group is scheduled for deletion.
        m_shapesInProgress.remove(m_shapesInProgress.key(group, 255));
        group->deleteLater();
        m_activeTouch = 255;
        emit selectionChanged(nullptr);
        WhiteboardTool::releaseEvent(QPointF(0, 0), 0, 0);
    } else if (m_single) {
        IShape *single = m_single;
        // The member is cleared before the canvas is called, so no handler reached from there
        // still finds this shape selected.
        m_single = nullptr;
        m_canvas->deleteItem(single, true);
        single->deleteLater();
        m_activeTouch = 255;
        emit selectionChanged(m_group);
        WhiteboardTool::releaseEvent(QPointF(0, 0), 0, 0);
    }
}

} // namespace halcyon::whiteboard
