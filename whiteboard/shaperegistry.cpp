/*
 * Keeps a canvas's shapes in two maps, items in m_shapes and data-only strokes in m_stored, and
 * the adding methods check both so that an id is held once. Asking for a stroke by id turns it
 * into an item, which moves it from one map to the other and takes its place in the canvas's
 * raster. Removal runs through deleteItem for one shape or removeShapes for many; both take the
 * shape out of the map, the raster, the selection and the signal connections before it is deleted.
 * The raster holds plain pointers to strokes, so it has to let go of a stroke before that stroke
 * is freed.
 */
#include <whiteboard/shaperegistry.h>

#include <whiteboard/actionsink.h>
#include <whiteboard/canvasinput.h>
#include <whiteboard/pixelerasableimage.h>
#include <whiteboard/selection.h>
#include <whiteboard/shapefactory.h>
#include <whiteboard/storedstroke.h>
#include <whiteboard/vellumapi.h>
#include <whiteboard/whiteboardcanvas.h>
#include <whiteboard/whiteboardtool.h>

#include <QSet>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>

namespace halcyon::whiteboard {

ShapeRegistry::ShapeRegistry(WhiteboardCanvas *canvas) : QObject(nullptr), m_canvas(canvas)
{
    m_deleteTimer = new QTimer(this);
    // A zero interval fires on each pass of the event loop. The timer stays stopped until
    // removeShapes has queued something.
    m_deleteTimer->setInterval(0);
    connect(m_deleteTimer, &QTimer::timeout, this, &ShapeRegistry::deleteRemovedShapes);
}

ShapeRegistry::~ShapeRegistry()
{
    // Frees the strokes without telling the raster. After dropStoredStrokes the hash is empty and
    // there is nothing left to free here.
    qDeleteAll(m_stored);
}

void ShapeRegistry::dropStoredStrokes()
{
    // The raster is told first, while the pointers still lead to live strokes.
    m_canvas->m_erasable->removeShapes({}, m_stored.values());
    qDeleteAll(m_stored);
    // Without this the destructor would delete the same strokes a second time.
    m_stored.clear();
}

// False means the JSON was not taken: it is no usable stroke, or its id already belongs to an
// item. A duplicate of a stored stroke is dropped but gives true, as the shape is already held.
bool ShapeRegistry::addStoredShape(const QJsonObject &json)
{
    std::unique_ptr<StoredStroke> stroke = StoredStroke::fromJson(json);
    if (!stroke || m_shapes.contains(stroke->id))
        return false;
    if (m_stored.contains(stroke->id)) {
        VELLUM_WARN(QStringLiteral("Discard %1 because it is in collection").arg(stroke->id.toString()));
        return true;
    }
    // From here m_stored owns the stroke, and the raster shares the pointer.
    StoredStroke *kept = stroke.release();
    m_stored.insert(kept->id, kept);
    m_canvas->m_erasable->addStroke(kept);
    return true;
}

IShape *ShapeRegistry::makeStoredIntoItem(const QUuid &id) const
{
    // Callers that only read the registry (getShape, shapes) still see every shape as an item:
    // the stroke turns into one here, which changes what is held but not what is shown.
    auto *self = const_cast<ShapeRegistry *>(this);
    // Taking the stroke out of the hash makes this method its owner, so both exits below have to
    // delete it.
    StoredStroke *stroke = self->m_stored.take(id);
    if (!stroke)
        return nullptr;
    ShapeModel *model = ShapeFactory::instance().create(stroke->json);
    IShape *item = model ? ShapeFactory::instance().createItem(model, m_canvas) : nullptr;
    // When no item can be made, the stroke leaves the raster as well and the id is gone from the
    // registry. The model may be null here, which delete accepts.
    if (!item) {
        delete model;
        m_canvas->m_erasable->removeShapes({}, {stroke});
        delete stroke;
        return nullptr;
    }
    item->setCreateByUser(true);
    // The raster already draws the shape; a visible item would paint it twice.
    item->setVisible(false);
    self->connectPlacedShape(item);
    self->m_shapes.insert(id, item);
    // The item takes the stroke's place in the raster: same pixels, nothing to repaint.
    m_canvas->m_erasable->replaceStroke(stroke, item);
    delete stroke;
    emit m_canvas->itemCompleted(item);
    if (m_canvas->m_erasable->z() < item->z())
        m_canvas->m_erasable->setZ(item->z() + 1);
    return item;
}

void ShapeRegistry::makeAllStoredIntoItems() const
{
    // A copy of the keys, because makeStoredIntoItem removes entries from the hash during the
    // loop.
    const QList<QUuid> ids = m_stored.keys();
    for (const QUuid &id : ids)
        makeStoredIntoItem(id);
}

// Returns the live map, so a caller that adds or removes shapes while looping needs its own copy.
const QMap<QUuid, IShape *> &ShapeRegistry::shapes() const
{
    makeAllStoredIntoItems();
    return m_shapes;
}

// Takes over the shape: one whose id is already in use is discarded with deleteLater, unless the
// registered one is marked as removed and can give way.
void ShapeRegistry::addShape(IShape *shape, bool notify)
{
    if (!shape)
        return;
    QUuid uuid = QUuid::fromString(QLatin1String(shape->id()));
    if (uuid.isNull() && shape->model()) {
        // A shape without a usable identity gets its own, so that it is not taken for another
        // shape that has none either.
        shape->model()->setUuid(QUuid::createUuid());
        uuid = shape->model()->uuid();
    }
    if (m_stored.contains(uuid)) {
        VELLUM_WARN(QStringLiteral("Discard %1 because it is in collection").arg(QString::fromLatin1(shape->id())));
        shape->deleteLater();
        return;
    }
    if (IShape *registered = m_shapes.value(uuid)) {
        if (!registered->isRemoved()) {
            VELLUM_WARN(QStringLiteral("Discard %1 because it is in collection").arg(QString::fromLatin1(shape->id())));
            shape->deleteLater();
            return;
        }
        // deleteItem only marks a Locked or Persisting shape, and a Selected one under other
        // tools, and would leave it in the map. Setting Drawed first lets the removal go through
        // and frees the id.
        registered->setCurrentState(VellumTypes::Drawed);
        deleteItem(registered, false);
    }

    connectPlacedShape(shape);
    // The id is read again, since the shape may have been given a new uuid above.
    registerShape(shape->id(), shape);
    // A shape that is still empty is registered without being announced as created.
    if (shape->hasContent())
        m_canvas->m_api->notifyShapeCreated(shape->model(), notify);
}

// To be called once per shape: Qt::UniqueConnection does not cover lambdas, so a second call would
// double the transform, resize and text notifications. The receivers are the canvas and its API,
// which is what disconnectShape relies on.
void ShapeRegistry::connectPlacedShape(IShape *shape)
{
    connect(shape, &IShape::clicked, m_canvas, &WhiteboardCanvas::onShapeClicked, Qt::UniqueConnection);
    connect(shape, &IShape::trasformed, m_canvas->m_api, [this](const QString &id, const ShapeTransform &t, bool n) {
        m_canvas->m_api->notifyShapeTransformed(QUuid::fromString(id), t, n);
    });
    connect(shape, &IShape::multipleTrasformed, m_canvas->m_api, &VellumAPIImpl::notifyShapesTransformed,
            Qt::UniqueConnection);
    connect(shape, &IShape::resized, m_canvas->m_api, [this](const QString &id, const ShapeResize &r, bool n) {
        m_canvas->m_api->notifyShapeResized(QUuid::fromString(id), r, n);
    });
    connect(shape, &IShape::textChanged, m_canvas->m_api, [this](const QString &id, bool n) {
        m_canvas->m_api->notifyTextShapeChanged(QUuid::fromString(id), n);
    });
    connect(shape, &IShape::currentStateChanged, m_canvas, &WhiteboardCanvas::onShapeStateChanged,
            Qt::UniqueConnection);
    connect(shape, &IShape::removed, m_canvas, [this, shape] { deleteItem(shape, false); });
}

void ShapeRegistry::registerShape(const QByteArray &id, IShape *shape)
{
    m_shapes.insert(QUuid::fromString(QLatin1String(id)), shape);
    // Vector shapes are drawn by the raster, so their items stay hidden; other types show
    // themselves.
    if (IShape::isVectorType(shape->type())) {
        shape->setVisible(false);
        m_canvas->m_erasable->addShape(shape);
    }
    emit m_canvas->itemCompleted(shape);
    // Keeps the raster from lying below the shape: with the raster at 4 and a shape at 7 it moves
    // to 8, while a raster already at 7 stays.
    if (m_canvas->m_erasable->z() < shape->z())
        m_canvas->m_erasable->setZ(shape->z() + 1);
}

// Undoes the map and raster part of registerShape only; connections and the item's lifetime are
// left to the caller.
void ShapeRegistry::unregisterShape(IShape *shape)
{
    m_shapes.remove(QUuid::fromString(QLatin1String(shape->id())));
    if (IShape::isVectorType(shape->type()))
        m_canvas->m_erasable->removeShape(shape);
}

// Drops every connection from the shape to these two receivers, including those made outside
// connectPlacedShape.
void ShapeRegistry::disconnectShape(IShape *shape)
{
    disconnect(shape, nullptr, m_canvas, nullptr);
    disconnect(shape, nullptr, m_canvas->m_api, nullptr);
}

// Removes one item, or only marks it when its state forbids removal now. A marked shape stays in
// m_shapes, where addShape can later replace it.
void ShapeRegistry::deleteItem(IShape *shape, bool notify)
{
    if (!shape)
        return;
    const int state = shape->currentState();
    if (state == VellumTypes::Locked) {
        shape->markRemoved();
        return;
    }
    // A group is not removed as a shape; the canvas is asked to remove the selection instead.
    if (qobject_cast<GroupedShape *>(shape)) {
        emit m_canvas->removeSelection();
        return;
    }
    if (state == VellumTypes::Persisting) {
        shape->markRemoved();
        shape->setVisible(false);
        return;
    }
    const bool selectionTool = m_canvas->m_currentShape == VellumTypes::Move || m_canvas->m_currentShape == VellumTypes::Selection;
    if (!selectionTool) {
        // Under a tool other than Move or Selection, a selected shape is only marked.
        if (state == VellumTypes::Selected) {
            shape->markRemoved();
            return;
        }
    } else if (m_canvas->m_currentTool) {
        if (MoveTool *tool = m_canvas->moveTool())
            tool->removeFromSelection(shape);
        m_canvas->m_currentTool->reset();
    }
    const QUuid uuid = QUuid::fromString(QLatin1String(shape->id()));
    // Reported before the shape is taken apart, so the sink still gets it registered and
    // connected.
    if (notify && m_canvas->m_actionSink)
        m_canvas->m_actionSink->deleted(shape);
    unregisterShape(shape);
    // Ends a press that is still on the shape, before its connections are cut.
    if (m_canvas->m_input->isPressed(uuid))
        m_canvas->shapeReleased(shape);
    disconnectShape(shape);
    m_canvas->m_selectedShapes.remove(shape);
    shape->setVisible(false);
    // Deferred, because this can run inside the shape's own removed signal, where a direct delete
    // would destroy the sender in mid-emit.
    shape->deleteLater();
    m_canvas->m_api->notifyShapeRemoved(uuid, notify);
}

// Items only: stored strokes stay on the canvas.
void ShapeRegistry::removeShapes(const QList<IShape *> &shapes, bool notify)
{
    removeShapes(shapes, notify, false);
}

// Does for many shapes what deleteItem does for one, with a single raster update and a single
// notification. Locked and Persisting shapes are passed over without being marked.
void ShapeRegistry::removeShapes(const QList<IShape *> &shapes, bool notify, bool storedStrokesToo)
{
    QList<IShape *> removed;
    QList<IShape *> vectorShapes;
    QList<QUuid> ids;
    removed.reserve(shapes.size());
    ids.reserve(shapes.size());
    for (IShape *shape : shapes) {
        if (!shape)
            continue;
        const int state = shape->currentState();
        if (state == VellumTypes::Locked || state == VellumTypes::Persisting)
            continue;
        const QUuid uuid = QUuid::fromString(QLatin1String(shape->id()));
        if (MoveTool *tool = m_canvas->moveTool())
            tool->removeFromSelection(shape);
        if (notify && m_canvas->m_actionSink)
            m_canvas->m_actionSink->deleted(shape);
        // Not unregisterShape, which would go to the raster once per shape; the vector shapes are
        // collected for one call below.
        m_shapes.remove(uuid);
        if (IShape::isVectorType(shape->type()))
            vectorShapes.append(shape);
        disconnectShape(shape);
        m_canvas->m_selectedShapes.remove(shape);
        shape->setVisible(false);
        removed.append(shape);
        ids.append(uuid);
    }
    bool strokesDropped = false;
    if (storedStrokesToo && !m_stored.isEmpty()) {
        // Stored strokes are data only: dropping them is all there is to do.
        strokesDropped = true;
        ids.reserve(ids.size() + m_stored.size());
        for (auto it = m_stored.cbegin(); it != m_stored.cend(); ++it) {
            if (notify && m_canvas->m_actionSink)
                m_canvas->m_actionSink->deleted(it.key());
            ids.append(it.key());
        }
    }
    // Tested after the items have left the map, so one skipped Locked shape is enough to send this
    // to the other branch.
    if (m_shapes.isEmpty() && (strokesDropped || m_stored.isEmpty())) {
        // Nothing is left on the canvas: the raster is emptied in one go.
        m_canvas->m_erasable->clear();
    } else {
        m_canvas->m_erasable->removeShapes(vectorShapes, strokesDropped ? m_stored.values() : QList<StoredStroke *>());
    }
    if (strokesDropped) {
        // Each stroke holds its JSON, thousands of small allocations for a full canvas: they are
        // freed on a pool thread, the canvas is empty at once.
        auto dropped = std::make_shared<QHash<QUuid, StoredStroke *>>();
        // Comes after the raster update, which needs the strokes alive. The swap empties m_stored
        // at once. Strokes are plain data and can be freed on another thread, unlike the items,
        // which are QObjects.
        dropped->swap(m_stored);
        QThreadPool::globalInstance()->start([dropped = std::move(dropped)] { qDeleteAll(*dropped); });
    }
    if (removed.size() <= 1) {
        for (IShape *shape : qAsConst(removed))
            shape->deleteLater();
    } else {
        // Deleted in the order they were made, a slice at a time: each leaves the front of this
        // item's children, so taking all of them away stays linear.
        const QSet<IShape *> wanted(removed.cbegin(), removed.cend());
        QSet<IShape *> queued;
        queued.reserve(removed.size());
        for (QQuickItem *child : m_canvas->childItems()) {
            auto *shape = qobject_cast<IShape *>(child);
            if (shape && wanted.contains(shape)) {
                m_removedShapes.append(shape);
                queued.insert(shape);
            }
        }
        // Shapes that are not direct children of the canvas were missed by the loop above and go
        // last.
        for (IShape *shape : qAsConst(removed)) {
            if (!queued.contains(shape))
                m_removedShapes.append(shape);
        }
        m_deleteTimer->start();
    }
    // The ids hold the removed items first, then the dropped strokes. A call with no shapes that
    // drops no strokes stays silent.
    if (!shapes.isEmpty() || strokesDropped)
        m_canvas->m_api->notifyShapesRemoved(ids, notify);
}

void ShapeRegistry::deleteRemovedShapes()
{
    constexpr int kSlice = 250;
    // With 600 shapes waiting, three passes delete 250, 250 and 100.
    const int count = std::min<int>(kSlice, m_removedShapes.size());
    // An entry whose shape was destroyed in the meantime is a null QPointer, and deleting null
    // does nothing.
    for (int i = 0; i < count; ++i)
        delete m_removedShapes.at(i).data();
    m_removedShapes.remove(0, count);
    // A zero-interval timer left running would wake the event loop without pause.
    if (m_removedShapes.isEmpty())
        m_deleteTimer->stop();
}

void ShapeRegistry::clean(bool notify)
{
    if (m_canvas->m_currentTool)
        m_canvas->m_currentTool->reset();
    // Uses m_shapes and not shapes(), which would build an item for each stroke only to remove it.
    // values() is a copy, as the map shrinks during the removal.
    removeShapes(m_shapes.values(), notify, true);
}

void ShapeRegistry::removeShapeById(const QUuid &id, bool notify)
{
    // A stored stroke is removed as data, without becoming an item first. An id found in neither
    // map does nothing.
    if (StoredStroke *stroke = m_stored.take(id)) {
        if (notify && m_canvas->m_actionSink)
            m_canvas->m_actionSink->deleted(id);
        m_canvas->m_erasable->removeShapes({}, {stroke});
        delete stroke;
        m_canvas->m_api->notifyShapeRemoved(id, notify);
        return;
    }
    if (IShape *shape = m_shapes.value(id))
        deleteItem(shape, notify);
}

void ShapeRegistry::replaceShape(const QUuid &id, IShape *newShape)
{
    // getShape turns a stored stroke into an item, so the old shape goes the same way whichever
    // map held it.
    IShape *old = getShape(id);
    // Read before the old shape is removed; MAX_SHAPE_STATE stands for there having been none.
    const int oldState = old ? old->currentState() : int(VellumTypes::MAX_SHAPE_STATE);
    if (old)
        deleteItem(old, false);
    // The new shape is filed under its own id, not under the id passed in.
    addShape(newShape, false);
    // Removing the old shape can take it out of the move tool's selection, so its replacement is
    // put back in.
    if (oldState == VellumTypes::Grouped) {
        if (MoveTool *tool = m_canvas->moveTool())
            tool->addToSelection(newShape);
    }
}

// Const for callers, yet a lookup can move a stroke into m_shapes and emit itemCompleted. Null
// means that the id is unknown or that no item could be made.
IShape *ShapeRegistry::getShape(const QUuid &id) const
{
    if (IShape *shape = m_shapes.value(id))
        return shape;
    return makeStoredIntoItem(id);
}

IShape *ShapeRegistry::item() const
{
    makeAllStoredIntoItems();
    // QMap sorts by key, so this is the item with the highest id and not the one added last.
    return m_shapes.isEmpty() ? nullptr : m_shapes.last();
}

// Looks at items as they are; stored strokes are neither tested nor converted.
QList<IShape *> ShapeRegistry::shapesIn(const QRectF &rect) const
{
    QList<IShape *> result;
    for (IShape *shape : m_shapes) {
        const int state = shape->currentState();
        if (state == VellumTypes::Locked || state == VellumTypes::Persisting || !shape->isBoxSelectable())
            continue;
        // Fractions of the size are cut off: 100.7 by 50.2 is tested as 100 by 50.
        const QRectF frame(shape->position(), QSizeF(std::trunc(shape->width()), std::trunc(shape->height())));
        if (rotatedRectsIntersect(rect, 0, frame, shape->rotation()))
            result.append(shape);
    }
    return result;
}

// Applies the same tests as shapesIn, so the two should change together. Shapes outside the area
// go back to Drawed, which also deselects earlier hits; skipped ones keep their state.
void ShapeRegistry::updateSelectionStates(const QRectF &rect)
{
    for (IShape *shape : m_shapes) {
        const int state = shape->currentState();
        if (state == VellumTypes::Locked || state == VellumTypes::Persisting || !shape->isBoxSelectable())
            continue;
        const QRectF frame(shape->position(), QSizeF(std::trunc(shape->width()), std::trunc(shape->height())));
        shape->setCurrentState(rotatedRectsIntersect(rect, 0, frame, shape->rotation()) ? VellumTypes::Selected
                                                                                         : VellumTypes::Drawed);
    }
}

// Turns stored strokes among the ids into items and ignores unknown ids; with no match the result
// is a null rectangle. Frames of 10 by 10 at (0, 0) and (20, 5) give 30 by 15 at (0, 0).
QRectF ShapeRegistry::boundingRectOf(const QStringList &ids) const
{
    QRectF result;
    bool found = false;
    for (const QString &id : ids) {
        IShape *shape = getShape(QUuid::fromString(id));
        if (!shape)
            continue;
        result = found ? result.united(shape->sceneRect()) : shape->sceneRect();
        found = true;
    }
    return result;
}

} // namespace halcyon::whiteboard
