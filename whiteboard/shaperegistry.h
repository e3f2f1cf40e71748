#pragma once

// The shapes on one canvas, by id: items, and stored freehand strokes kept as data until
// something asks for them as objects. Adds, replaces and removes them (removed items are deleted
// a slice per pass of the event loop), answers what lies in an area, and tells the canvas's API
// what changed. Owned by the canvas, which forwards its registry calls here.

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QStringList>
#include <QUuid>

class QTimer;

namespace halcyon::whiteboard {

class IShape;
class WhiteboardCanvas;
struct StoredStroke;

class ShapeRegistry : public QObject
{
public:
    explicit ShapeRegistry(WhiteboardCanvas *canvas);
    ~ShapeRegistry() override;

    void addShape(IShape *shape, bool notify);
    void deleteItem(IShape *shape, bool notify);
    void clean(bool notify);
    IShape *getShape(const QUuid &id) const;
    IShape *item() const;
    int count() const { return m_shapes.size() + m_stored.size(); }
    bool addStoredShape(const QJsonObject &json);
    int storedStrokeCount() const { return m_stored.size(); }
    void registerShape(const QByteArray &id, IShape *shape);
    void unregisterShape(IShape *shape);
    void removeShapeById(const QUuid &id, bool notify);
    void replaceShape(const QUuid &id, IShape *newShape);
    void removeShapes(const QList<IShape *> &shapes, bool notify);
    QList<IShape *> shapesIn(const QRectF &rect) const;
    void updateSelectionStates(const QRectF &rect);
    QRectF boundingRectOf(const QStringList &ids) const;
    void connectPlacedShape(IShape *shape);
    void disconnectShape(IShape *shape);
    // Every shape as an item: stored strokes are made into items first.
    const QMap<QUuid, IShape *> &shapes() const;
    // The items only, as they are.
    const QMap<QUuid, IShape *> &items() const { return m_shapes; }
    // Forgets every item without removing it (the caller has taken them).
    void forgetItems() { m_shapes.clear(); }
    // Drops the stored strokes on the canvas's going, without telling anyone.
    void dropStoredStrokes();

private:
    void deleteRemovedShapes();
    void removeShapes(const QList<IShape *> &shapes, bool notify, bool storedStrokesToo);
    IShape *makeStoredIntoItem(const QUuid &id) const;
    void makeAllStoredIntoItems() const;

    WhiteboardCanvas *m_canvas;
    QMap<QUuid, IShape *> m_shapes;
    // Removed shapes waiting to be deleted, a slice per pass of the event loop, so that taking
    // thousands away at once does not hold up a frame.
    QList<QPointer<IShape>> m_removedShapes;
    QTimer *m_deleteTimer = nullptr;
    // Stored strokes kept as data, by id; each becomes a model and an item when the shape is
    // needed as an object.
    QHash<QUuid, StoredStroke *> m_stored;
};

} // namespace halcyon::whiteboard
