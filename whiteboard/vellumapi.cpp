/*
 * Carries commands and queries from callers to one canvas, and sends change reports back out as
 * signals. Additions and transformations first ask the shape factory for an item built from the
 * model, then hand that item to the canvas; queries walk the canvas's items and return their
 * models. The notify methods alter nothing: they pack ids and looked-up models into result structs
 * and emit them.
 */
#include <whiteboard/vellumapi.h>

#include <whiteboard/shapefactory.h>
#include <whiteboard/whiteboardcanvas.h>

namespace halcyon::whiteboard {

void registerVellumMetaTypes()
{
    // Queued connections and QVariant need these types known at run time. Registering a type again
    // is harmless, which matters because this runs for each canvas.
    qRegisterMetaType<ShapeProperties>();
    qRegisterMetaType<ShapeTransform>();
    qRegisterMetaType<QList<ShapeTransform>>();
    qRegisterMetaType<ShapeResize>();
    qRegisterMetaType<AddShapeResult>();
    qRegisterMetaType<UpdateShapeResult>();
    qRegisterMetaType<RemoveShapeResult>();
    qRegisterMetaType<RemoveShapesResult>();
    qRegisterMetaType<TransformShapeResult>();
    qRegisterMetaType<TransformShapesResult>();
    qRegisterMetaType<ResizeShapeResult>();
    qRegisterMetaType<UpdateSelectionResult>();
    qRegisterMetaType<BackgroundChangedResult>();
    qRegisterMetaType<ShapeModel *>();
    qRegisterMetaType<const ShapeModel *>();
}

VellumAPIImpl::VellumAPIImpl(WhiteboardCanvas *canvas) : QObject(canvas), m_canvas(canvas)
{
    registerVellumMetaTypes();
}

ShapeModel *VellumAPIImpl::shapeModel(const QUuid &id)
{
    // Item ids are compared as byte text, so the UUID must be written with braces to match; the
    // search walks the items one by one.
    const QByteArray text = id.toByteArray(QUuid::WithBraces);
    for (IShape *item : m_canvas->shapes()) {
        if (item && item->id() == text)
            return item->model();
    }
    return nullptr;
}

QList<ShapeModel *> VellumAPIImpl::shapesIn(const QRectF &rect)
{
    QList<ShapeModel *> models;
    for (IShape *item : m_canvas->shapesIn(rect)) {
        if (item && item->model())
            models.append(item->model());
    }
    return models;
}

QList<ShapeModel *> VellumAPIImpl::shapesAt(const QPointF &point)
{
    // The point becomes the top-left corner of a 1 by 1 square: (10, 20) asks for x 10 to 11 and y
    // 20 to 21.
    return shapesIn(QRectF(point, QSizeF(1, 1)));
}

QList<ShapeModel *> VellumAPIImpl::allShapes()
{
    QList<ShapeModel *> models;
    // A null item yields a null entry here, whereas shapesIn leaves it out, so callers must test
    // each pointer.
    for (IShape *item : m_canvas->shapes())
        models.append(item ? item->model() : nullptr);
    return models;
}

void VellumAPIImpl::addShape(const AddShapeCommand &command, bool notifyPersistence)
{
    addShapeModel(command.model, notifyPersistence, true);
}

void VellumAPIImpl::addShapeModel(ShapeModel *model, bool createByUser, bool visible)
{
    IShape *item = ShapeFactory::instance().createItem(model, m_canvas);
    if (!item) {
        // No item shows this kind of shape here: the model has no owner, so it goes now.
        if (model && !model->parent())
            model->deleteLater();
        return;
    }
    // Both flags are set before the canvas takes the item, so whatever the insertion sets off
    // already sees them.
    item->setCreateByUser(createByUser);
    item->setVisible(visible);
    m_canvas->addShape(item, createByUser);
}

void VellumAPIImpl::removeShape(const RemoveShapeCommand &command, bool notifyPersistence)
{
    m_canvas->removeShapeById(command.id, notifyPersistence);
}

void VellumAPIImpl::updateShape(const UpdateShapeCommand &command)
{
    IShape *item = m_canvas->getShape(command.id);
    if (!item)
        return;
    // Properties are set by name, and a misspelt name would merely create a dynamic property. The
    // width arrives clamped, so an unset -1 is written as 0.
    item->setProperty("lineColor", command.properties.lineColor());
    item->setProperty("brushColor", command.properties.brushColor());
    item->setProperty("lineWidth", command.properties.lineWidth());
}

void VellumAPIImpl::transformShape(const TransformShapeCommand &command, bool notifyPersistence)
{
    if (!m_canvas->getShape(command.id))
        return;
    IShape *item = ShapeFactory::instance().createItem(command.model, m_canvas);
    if (!item)
        return;
    m_canvas->replaceShape(command.id, item);
    ShapeModel *model = command.model;
    // The report follows the swap and reads rotation and position back from the model, with zeros
    // when there is no model.
    emit shapeTransformed(TransformShapeResult{command.id,
                                               ShapeTransform{1, model ? model->rotation() : 0,
                                                              model ? model->position() : QPointF()},
                                               model},
                          notifyPersistence);
}

void VellumAPIImpl::groupShapes(const QStringList &)
{
    // Grouping needs the selection group item, which this engine does not have yet.
}

void VellumAPIImpl::cleanShapes()
{
    m_canvas->clean(true);
}

void VellumAPIImpl::notifyShapeCreated(ShapeModel *model, bool notifyPersistence)
{
    AddShapeResult result;
    // The model must not be null here. Text that is not a valid UUID gives a null id, which
    // replaces the random one the result started with.
    result.id = QUuid::fromString(QLatin1String(model->id()));
    result.model = model;
    emit shapeCreated(result, notifyPersistence);
}

void VellumAPIImpl::notifyShapeRemoved(const QUuid &id, bool notifyPersistence)
{
    emit shapeRemoved(RemoveShapeResult{id}, notifyPersistence);
}

void VellumAPIImpl::notifyShapesRemoved(const QList<QUuid> &ids, bool notifyPersistence)
{
    emit multipleShapesRemoved(RemoveShapesResult{ids}, notifyPersistence);
}

void VellumAPIImpl::notifyShapesTransformed(const QList<QUuid> &ids, const QList<ShapeTransform> &, bool notifyPersistence)
{
    TransformShapesResult result;
    result.ids = ids;
    // Each id costs a walk over the canvas's items, and appending even a null result keeps the
    // positions aligned with ids.
    for (const QUuid &id : ids)
        result.models.append(shapeModel(id));
    emit multipleShapesTransformed(result, notifyPersistence);
}

void VellumAPIImpl::notifyShapeResized(const QUuid &id, const ShapeResize &resize, bool notifyPersistence)
{
    emit shapeResized(ResizeShapeResult{id, resize, shapeModel(id)}, notifyPersistence);
}

void VellumAPIImpl::notifyShapeTransformed(const QUuid &id, const ShapeTransform &transform, bool notifyPersistence)
{
    emit shapeTransformed(TransformShapeResult{id, transform, shapeModel(id)}, notifyPersistence);
}

void VellumAPIImpl::notifyTextShapeChanged(const QUuid &id, bool notifyPersistence)
{
    emit textShapeChanged(shapeModel(id), notifyPersistence);
}

void VellumAPIImpl::notifySelectionUpdated(const QList<QString> &ids)
{
    emit selectionUpdated(UpdateSelectionResult{ids});
}

} // namespace halcyon::whiteboard
