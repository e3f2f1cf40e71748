/*
 * Defines the two directions of traffic around a canvas: commands go in through an abstract
 * interface, and results come out through the signals of its implementation to a listener with
 * matching slots. Commands and results are small value objects that name shapes by id and may
 * carry raw model pointers. The persistence flag travels beside a command or result, not inside
 * it. A listener hears nothing until its slots have been connected, which the canvas does on
 * request.
 */
#pragma once

#include <whiteboard/shapeitems.h>

#include <QList>
#include <QObject>
#include <QUuid>

namespace halcyon::whiteboard {

class WhiteboardCanvas;

// Commands handed to the API.
class ShapeCommand
{
public:
    // A command built without an id carries the null UUID, not a fresh one.
    explicit ShapeCommand(const QUuid &id = QUuid()) : id(id) {}
    // Virtual so that a derived command can be deleted through a ShapeCommand pointer.
    virtual ~ShapeCommand() = default;
    virtual void print(QDebug &debug) const { debug << "id=" << id; }
    QUuid id;
};

class RemoveShapeCommand : public ShapeCommand
{
public:
    using ShapeCommand::ShapeCommand;
    // nospace() stays in force on the stream after this call, so whatever the caller prints next
    // is run together too.
    void print(QDebug &debug) const override { debug.nospace() << "id=" << id; }
};

class AddShapeCommand : public ShapeCommand
{
public:
    AddShapeCommand(const QUuid &id = QUuid(), ShapeModel *model = nullptr) : ShapeCommand(id), model(model) {}
    // No destructor here frees the model. If the factory can make no item for it, the API deletes
    // a parentless model later, so the caller must not go on using it.
    ShapeModel *model;
};

class UpdateShapeCommand : public ShapeCommand
{
public:
    UpdateShapeCommand(const QUuid &id = QUuid(), const ShapeProperties &properties = {})
        : ShapeCommand(id), properties(properties) {}
    // There is no partial update: all three values are written to the item, so fields left at
    // their defaults turn it black-lined and white-filled with width 0.
    ShapeProperties properties;
};

class TransformShapeCommand : public ShapeCommand
{
public:
    TransformShapeCommand(const QUuid &id = QUuid(), const ShapeTransform &transform = {}, ShapeModel *model = nullptr)
        : ShapeCommand(id), transform(transform), model(model) {}
    ShapeTransform transform;
    // The replacement item is built from this model, whose rotation and position are then what the
    // report carries.
    ShapeModel *model;
};

// Results carried by the API's change reports (they do not own the models).
struct AddShapeResult
{
    // Every default-constructed result gets its own random id, unlike the other results, whose id
    // starts out null.
    QUuid id = QUuid::createUuid();
    ShapeModel *model = nullptr;
};
struct UpdateShapeResult
{
    QUuid id;
    ShapeProperties properties;
    ShapeModel *model = nullptr;
};
struct RemoveShapeResult
{
    QUuid id;
};
struct RemoveShapesResult
{
    QList<QUuid> ids;
};
struct TransformShapeResult
{
    QUuid id;
    ShapeTransform transform;
    ShapeModel *model = nullptr;
};
struct TransformShapesResult
{
    QList<QUuid> ids;
    // Runs parallel to ids: models[i] belongs to ids[i] and is null if that id was not found when
    // the report was built.
    QList<ShapeModel *> models;
};
struct ResizeShapeResult
{
    QUuid id;
    ShapeResize resize;
    ShapeModel *model = nullptr;
};
struct UpdateSelectionResult
{
    // Ids as text, where the other results use QUuid, so a receiver must convert before comparing
    // the two.
    QList<QString> ids;
};
struct BackgroundChangedResult
{
    QUuid id;
    QColor color;
};

// The engine's programmatic interface to one canvas.
class VellumAPI
{
public:
    // Lets an implementation be destroyed through this interface, which is not itself a QObject.
    virtual ~VellumAPI() = default;
    // The implementation returns null for an id that no item on the canvas has.
    virtual ShapeModel *shapeModel(const QUuid &id) = 0;
    virtual QList<ShapeModel *> shapesIn(const QRectF &rect) = 0;
    virtual QList<ShapeModel *> shapesAt(const QPointF &point) = 0;
    virtual QList<ShapeModel *> allShapes() = 0;
    // The implementation also uses notifyPersistence as the new item's created-by-user flag, so it
    // affects more than the reporting.
    virtual void addShape(const AddShapeCommand &command, bool notifyPersistence) = 0;
    virtual void removeShape(const RemoveShapeCommand &command, bool notifyPersistence) = 0;
    virtual void updateShape(const UpdateShapeCommand &command) = 0;
    virtual void transformShape(const TransformShapeCommand &command, bool notifyPersistence) = 0;
    virtual void groupShapes(const QStringList &ids) = 0;
    virtual void cleanShapes() = 0;
    virtual void setBackground(const QColor &color) = 0;
    virtual void setBackgroundImage(const QString &path) = 0;
};

} // namespace halcyon::whiteboard

// Lets qobject_cast find VellumAPI on a QObject. The macro must stand outside any namespace and
// before the class that names the interface in Q_INTERFACES, hence the namespace closed above and
// reopened below.
Q_DECLARE_INTERFACE(halcyon::whiteboard::VellumAPI, "VellumAPI")

namespace halcyon::whiteboard {

// QObject has to be the first base class, because moc requires it with multiple inheritance.
class VellumAPIImpl : public QObject, public VellumAPI
{
    Q_OBJECT
    Q_INTERFACES(halcyon::whiteboard::VellumAPI)
public:
    explicit VellumAPIImpl(WhiteboardCanvas *canvas);

    ShapeModel *shapeModel(const QUuid &id) override;
    QList<ShapeModel *> shapesIn(const QRectF &rect) override;
    QList<ShapeModel *> shapesAt(const QPointF &point) override;
    QList<ShapeModel *> allShapes() override;
    void addShape(const AddShapeCommand &command, bool notifyPersistence) override;
    void removeShape(const RemoveShapeCommand &command, bool notifyPersistence) override;
    void updateShape(const UpdateShapeCommand &command) override;
    void transformShape(const TransformShapeCommand &command, bool notifyPersistence) override;
    void groupShapes(const QStringList &ids) override;
    void cleanShapes() override;
    void setBackground(const QColor &) override {}
    void setBackgroundImage(const QString &) override {}

    // The common end of addShape and the canvas's own addShapeModel; visible lets a caller add an
    // item hidden, which addShape does not offer.
    void addShapeModel(ShapeModel *model, bool createByUser, bool visible);

    void notifyShapeCreated(ShapeModel *model, bool notifyPersistence);
    // Only the id travels, so the report can be sent when the shape and its model no longer exist.
    void notifyShapeRemoved(const QUuid &id, bool notifyPersistence);
    void notifyShapesRemoved(const QList<QUuid> &ids, bool notifyPersistence);
    void notifyShapesTransformed(const QList<QUuid> &ids, const QList<ShapeTransform> &transforms, bool notifyPersistence);
    void notifyShapeResized(const QUuid &id, const ShapeResize &resize, bool notifyPersistence);
    void notifyShapeTransformed(const QUuid &id, const ShapeTransform &transform, bool notifyPersistence);
    void notifyTextShapeChanged(const QUuid &id, bool notifyPersistence);
    void notifySelectionUpdated(const QList<QString> &ids);

signals:
    // The result holds a bare model pointer, so a receiver on a queued connection may run after
    // the model has been deleted.
    void shapeCreated(const AddShapeResult &result, bool notifyPersistence);
    void shapeUpdated(const UpdateShapeResult &result, bool notifyPersistence);
    void shapeRemoved(const RemoveShapeResult &result, bool notifyPersistence);
    void multipleShapesRemoved(const RemoveShapesResult &result, bool notifyPersistence);
    void shapeTransformed(const TransformShapeResult &result, bool notifyPersistence);
    void multipleShapesTransformed(const TransformShapesResult &result, bool notifyPersistence);
    void shapeResized(const ResizeShapeResult &result, bool notifyPersistence);
    void selectionUpdated(const UpdateSelectionResult &result);
    void cleared();
    void backgroundChanged(const BackgroundChangedResult &result);
    void textShapeChanged(ShapeModel *model, bool notifyPersistence);
    // Emitted by the canvas rather than by this class, once for each tool action that starts;
    // unlockUndoRedo answers it when the action ends.
    void lockUndoRedo();
    void unlockUndoRedo();

private:
    // Also this object's parent, so the pointer stays valid for as long as the API object lives.
    WhiteboardCanvas *m_canvas;
};

// Receives the change reports of a canvas's API.
class VellumAPIListener : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

public slots:
    // Each slot mirrors one signal of VellumAPIImpl. The canvas connects them by member pointer,
    // so changing a signature on one side stops the build, and the virtual call reaches the
    // subclass's override.
    virtual void onShapeCreated(const AddShapeResult &result, bool notifyPersistence) = 0;
    virtual void onShapeUpdated(const UpdateShapeResult &result, bool notifyPersistence) = 0;
    virtual void onShapeRemoved(const RemoveShapeResult &result, bool notifyPersistence) = 0;
    virtual void onMultipleShapesRemoved(const RemoveShapesResult &result, bool notifyPersistence) = 0;
    virtual void onShapeTransformed(const TransformShapeResult &result, bool notifyPersistence) = 0;
    virtual void onMultipleShapesTransformed(const TransformShapesResult &result, bool notifyPersistence) = 0;
    virtual void onShapeResized(const ResizeShapeResult &result, bool notifyPersistence) = 0;
    virtual void onSelectionUpdated(const UpdateSelectionResult &result) = 0;
    virtual void onCleared() = 0;
    virtual void onBackgroundChanged(const BackgroundChangedResult &result) = 0;
    virtual void onTextShapeChanged(ShapeModel *model, bool notifyPersistence) = 0;
    virtual void onLockUndoRedo() = 0;
    virtual void onUnlockUndoRedo() = 0;
};

// Registers the whiteboard's value types with the meta-type system.
void registerVellumMetaTypes();

} // namespace halcyon::whiteboard

// These macros must be used at global scope and after the full definitions; qRegisterMetaType and
// QVariant rely on them.
Q_DECLARE_METATYPE(halcyon::whiteboard::AddShapeResult)
Q_DECLARE_METATYPE(halcyon::whiteboard::UpdateShapeResult)
Q_DECLARE_METATYPE(halcyon::whiteboard::RemoveShapeResult)
Q_DECLARE_METATYPE(halcyon::whiteboard::RemoveShapesResult)
Q_DECLARE_METATYPE(halcyon::whiteboard::TransformShapeResult)
Q_DECLARE_METATYPE(halcyon::whiteboard::TransformShapesResult)
Q_DECLARE_METATYPE(halcyon::whiteboard::ResizeShapeResult)
Q_DECLARE_METATYPE(halcyon::whiteboard::UpdateSelectionResult)
Q_DECLARE_METATYPE(halcyon::whiteboard::BackgroundChangedResult)
