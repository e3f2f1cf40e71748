/*
 * Keeps the whiteboard content of a session as a list of JSON shapes and mirrors it on a canvas
 * that may come and go. Attaching a canvas replays the list onto it and then registers this object
 * as listener, after which shapes reported by the canvas are added to the list. Shapes from peers
 * pass a visibility check and four limits before they take the same path as local ones.
 */
#include <whiteboard/whiteboardmanager.h>

#include <whiteboard/penmodel.h>
#include <whiteboard/shapefactory.h>
#include <whiteboard/whiteboardcanvas.h>

#include <QDebug>

namespace halcyon::whiteboard {

namespace {
// Shared by all managers in the process, whereas the counts are kept per manager. New limits apply
// from the next received shape and leave the counts as they are.
WhiteBoardManager::ReceivedLimits g_receivedLimits;
} // namespace

WhiteBoardManager::WhiteBoardManager(QObject *parent) : VellumAPIListener(parent)
{
    registerVellumMetaTypes();
}

WhiteBoardManager::~WhiteBoardManager()
{
    // Done while this object is still whole, so that the canvas can still call the overrides here
    // during clean().
    detachWhiteboard();
    m_shapes.clear();
}

void WhiteBoardManager::setWhiteboard(WhiteboardCanvas *canvas)
{
    if (canvas == m_canvas)
        return;
    if (m_canvas) {
        m_canvas->clean(true);
        m_canvas->removeApiListeners();
    }
    m_canvas = canvas;
    if (!m_canvas)
        return;
    m_canvas->clean(true);
    // Iterates over a copy, so a change to m_shapes during the replay cannot invalidate the loop.
    // Qt shares the data until one side is written to, which keeps the copy cheap.
    const QList<QJsonObject> snapshot = m_shapes;
    for (const QJsonObject &json : snapshot) {
        // Freehand strokes stay data, drawn into the canvas's raster; other shapes get items.
        if (m_canvas->addStoredShape(json))
            continue;
        ShapeModel *model = ShapeFactory::instance().create(json);
        if (!model)
            continue;
        m_canvas->addShapeModel(model, true, true);
    }
    // Comes after the replay because onShapeCreated() appends what it is told about: if the canvas
    // reported three replayed shapes to this object, the list would grow from three entries to
    // six.
    m_canvas->setApiListener(this);
}

void WhiteBoardManager::detachWhiteboard()
{
    if (!m_canvas)
        return;
    m_canvas->clean(true);
    m_canvas->removeApiListeners();
    m_canvas = nullptr;
}

void WhiteBoardManager::addShape(ShapeModel *model)
{
    if (!model)
        return;
    if (m_canvas) {
        // The canvas's item owns the model from now on, whoever held it before.
        model->setParent(nullptr);
        // Nothing is appended to m_shapes here. On this path the list grows through
        // onShapeCreated(), and appending as well would store the shape twice.
        m_canvas->addShapeModel(model, false, true);
        return;
    }
    QJsonObject json;
    model->toJson(json);
    m_shapes.append(json);
}

WhiteBoardManager::ReceivedLimits WhiteBoardManager::receivedLimits()
{
    return g_receivedLimits;
}

void WhiteBoardManager::setReceivedLimits(const ReceivedLimits &limits)
{
    g_receivedLimits = limits;
}

bool WhiteBoardManager::addReceivedShape(ShapeModel *model)
{
    // Nothing shows what is drawn on a canvas out of sight.
    if (!model || !m_canvas || !m_canvas->isVisible())
        return false;
    const auto *pen = qobject_cast<const PenModel *>(model);
    const qint64 points = pen ? pen->points().size() : 1;
    // The window opens with the first shape to arrive after the last one ran out, and it restarts
    // even if that shape is then refused.
    if (!m_second.isValid() || m_second.hasExpired(1000)) {
        m_second.start();
        m_secondShapes = 0;
        m_secondPoints = 0;
    }
    const ReceivedLimits &limits = g_receivedLimits;
    // With the default 5000 points a second and 4900 already counted, a stroke of 100 fits and one
    // of 101 is refused. The counts rise only after all four tests pass, so a refused shape uses
    // up no room.
    if (m_receivedShapes >= limits.shapes || m_receivedPoints + points > limits.points
        || m_secondShapes >= limits.shapesPerSecond || m_secondPoints + points > limits.pointsPerSecond) {
        if (!m_dropReported)
            qWarning() << "Whiteboard: shapes from the peer beyond" << limits.shapes << "shapes or" << limits.points
                       << "points, or" << limits.shapesPerSecond << "shapes or" << limits.pointsPerSecond
                       << "points a second, are dropped";
        m_dropReported = true;
        return false;
    }
    ++m_receivedShapes;
    m_receivedPoints += points;
    ++m_secondShapes;
    m_secondPoints += points;
    addShape(model);
    return true;
}

void WhiteBoardManager::forgetReceived()
{
    // The one-second counts are left alone, so clearing the board does not make room for another
    // burst within the running second.
    m_receivedShapes = 0;
    m_receivedPoints = 0;
    m_dropReported = false;
}

void WhiteBoardManager::onShapeCreated(const AddShapeResult &result, bool notifyPersistence)
{
    if (!result.model)
        return;
    QJsonObject json;
    result.model->toJson(json);
    // Stored before the signal, so a directly connected slot already finds the shape in shapes().
    m_shapes.append(json);
    if (notifyPersistence)
        emit shapeCreated(result.model);
}

void WhiteBoardManager::clear()
{
    forgetReceived();
    if (!m_canvas) {
        m_shapes.clear();
        return;
    }
    while (!m_shapes.isEmpty()) {
        // The entry leaves the list before the canvas is called, so the loop still ends properly
        // if that call empties m_shapes through onCleared().
        const QJsonObject json = m_shapes.takeFirst();
        const QUuid id = QUuid::fromString(json.value(QStringLiteral("uuid")).toString());
        m_canvas->removeShape(RemoveShapeCommand(id), true);
    }
}

void WhiteBoardManager::onCleared()
{
    // Resets only this object's own records; calling the canvas from its own notification could
    // start the clearing again.
    forgetReceived();
    m_shapes.clear();
}

void WhiteBoardManager::onShapeUpdated(const UpdateShapeResult &, bool)
{
    qDebug() << "Unimplemented function:" << Q_FUNC_INFO;
}

void WhiteBoardManager::onShapeRemoved(const RemoveShapeResult &, bool)
{
    qDebug() << "Unimplemented function:" << Q_FUNC_INFO;
}

void WhiteBoardManager::onMultipleShapesRemoved(const RemoveShapesResult &, bool)
{
    qDebug() << "Unimplemented function:" << Q_FUNC_INFO;
}

void WhiteBoardManager::onShapeTransformed(const TransformShapeResult &, bool)
{
    qDebug() << "Unimplemented function:" << Q_FUNC_INFO;
}

void WhiteBoardManager::onMultipleShapesTransformed(const TransformShapesResult &, bool)
{
    qDebug() << "Unimplemented function:" << Q_FUNC_INFO;
}

void WhiteBoardManager::onShapeResized(const ResizeShapeResult &, bool)
{
    qDebug() << "Unimplemented function:" << Q_FUNC_INFO;
}

void WhiteBoardManager::onSelectionUpdated(const UpdateSelectionResult &)
{
    qDebug() << "Unimplemented function:" << Q_FUNC_INFO;
}

void WhiteBoardManager::onBackgroundChanged(const BackgroundChangedResult &)
{
    qDebug() << "Unimplemented function:" << Q_FUNC_INFO;
}

void WhiteBoardManager::onTextShapeChanged(ShapeModel *, bool)
{
    qDebug() << "Unimplemented function:" << Q_FUNC_INFO;
}

void WhiteBoardManager::onLockUndoRedo()
{
    qDebug() << "Unimplemented function:" << Q_FUNC_INFO;
}

void WhiteBoardManager::onUnlockUndoRedo()
{
    qDebug() << "Unimplemented function:" << Q_FUNC_INFO;
}

} // namespace halcyon::whiteboard
