#include <whiteboard/whiteboardcanvas.h>

#include <whiteboard/actionsink.h>
#include <whiteboard/exporters.h>
#include <whiteboard/pixelerasableimage.h>
#include <whiteboard/resourcesmonitor.h>
#include <whiteboard/selection.h>
#include <whiteboard/settings.h>
#include <whiteboard/shapefactory.h>
#include <whiteboard/storedstroke.h>
#include <whiteboard/textitems.h>
#include <whiteboard/vellumapi.h>
#include <whiteboard/whiteboardtool.h>

#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QPointingDevice>
#include <QQuickWindow>
#include <QSGSimpleRectNode>
#include <QDateTime>
#include <QLineF>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

// Touch-rate measurement, shared by every canvas of the process.
qint64 touchBeginTime = 0;
double touchUpdateCount = 0;
double touchRate = 0;

} // namespace

WhiteboardCanvas::WhiteboardCanvas(QQuickItem *parent) : QQuickItem(parent)
{
    registerVellumMetaTypes();
    m_workerThread = new QThread;
    m_currentShape = VellumTypes::Pen;
    m_stylusTool = new DrawingTool(this);

    setObjectName(QStringLiteral("whiteboard"));
    m_currentTool = new DrawingTool(this);
    m_longPressTimer = new QTimer(this);
    connect(m_longPressTimer, &QTimer::timeout, this, &WhiteboardCanvas::onLongPressed);

    m_settings = new Settings;
    setFlag(ItemHasContents, true);
    setAcceptedMouseButtons(Qt::LeftButton);
    m_api = new VellumAPIImpl(this);

    emit lineColorChanged();
    emit brushColorChanged();
    emit currentShapeChanged();
    emit blurContourChanged();
    emit transparentChanged();
    emit lineWidthChanged();

    bool ok = false;
    const int algorithm = m_settings->value(QStringLiteral("smoothAlgorithm")).toInt(&ok);
    if (ok && algorithm != ShapeFactory::instance().smoothAlgorithm())
        ShapeFactory::instance().setSmoothAlgorithm(algorithm);
    const double scale = m_settings->value(QStringLiteral("pageScale")).toDouble(&ok);
    if (ok && scale != 0)
        m_pageScale = scale;

    m_network = new QNetworkAccessManager;

    connect(this, &QQuickItem::parentChanged, this, &WhiteboardCanvas::onParentChanged);
    connect(m_stylusTool, &WhiteboardTool::actionStart, this, &WhiteboardCanvas::onActionStarted);
    connect(m_stylusTool, &WhiteboardTool::actionEnd, this, &WhiteboardCanvas::onActionEnded);
    connectTool(m_currentTool);

    startResourcesMonitor(true);

    m_deleteTimer = new QTimer(this);
    m_deleteTimer->setInterval(0);
    connect(m_deleteTimer, &QTimer::timeout, this, &WhiteboardCanvas::deleteRemovedShapes);

    initDumpFolder();

    m_erasable = new PixelErasableImage(this);
    m_erasable->setZ(10);
    m_erasable->setSize(size());
    connect(this, &QQuickItem::widthChanged, m_erasable, [this] { m_erasable->setWidth(width()); });
    connect(this, &QQuickItem::heightChanged, m_erasable, [this] { m_erasable->setHeight(height()); });
}

WhiteboardCanvas::~WhiteboardCanvas()
{
    m_settings->setValue(QStringLiteral("smoothAlgorithm"), int(ShapeFactory::instance().smoothAlgorithm()));
    m_settings->setValue(QStringLiteral("pageScale"), m_pageScale);
    TemporaryFiles::instance().removeAll();
    m_workerThread->quit();
    m_workerThread->wait();
    delete m_workerThread;

    // The tools go before the API: a tool still inside an action ends it as it goes.
    for (WhiteboardTool *tool : {static_cast<WhiteboardTool *>(m_stylusTool), m_currentTool}) {
        if (tool)
            disconnect(tool, nullptr, this, nullptr);
    }
    delete m_stylusTool;
    m_stylusTool = nullptr;
    delete m_currentTool;
    m_currentTool = nullptr;

    for (IShape *shape : qAsConst(m_shapes)) {
        if (shape)
            disconnect(shape, nullptr, this, nullptr);
    }
    m_erasable->removeShapes({}, m_stored.values());
    qDeleteAll(m_stored);
    m_stored.clear();
    delete m_settings;
    m_settings = nullptr;
    delete m_api;
    m_api = nullptr;
    if (m_resourcesMonitor) {
        m_resourcesMonitor->stop();
        disconnect(m_resourcesMonitor, nullptr, this, nullptr);
        delete m_resourcesMonitor;
        m_resourcesMonitor = nullptr;
    }
    m_network->deleteLater();
    delete m_pdfExporter;
    m_pdfExporter = nullptr;
    delete m_imageExporter;
    m_imageExporter = nullptr;
}

void WhiteboardCanvas::startResourcesMonitor(bool relayMemoryWarning)
{
    m_resourcesMonitor = new ResourcesMonitor;
    connect(m_resourcesMonitor, &ResourcesMonitor::cpuUsage, this, &WhiteboardCanvas::cpuUsage);
    connect(m_resourcesMonitor, &ResourcesMonitor::cpuProcessUsage, this, &WhiteboardCanvas::cpuProcessUsage);
    connect(m_resourcesMonitor, &ResourcesMonitor::memoryProcessUsage, this, &WhiteboardCanvas::memoryProcessUsage);
    if (relayMemoryWarning)
        connect(m_resourcesMonitor, &ResourcesMonitor::memoryWarning, this, &WhiteboardCanvas::memoryWarning);
    m_resourcesMonitor->start();
}

void WhiteboardCanvas::setResourcesMonitor(bool enabled)
{
    if (enabled && !m_resourcesMonitor) {
        startResourcesMonitor(false);
    } else if (!enabled && m_resourcesMonitor) {
        m_resourcesMonitor->stop();
        disconnect(m_resourcesMonitor, nullptr, this, nullptr);
        delete m_resourcesMonitor;
        m_resourcesMonitor = nullptr;
    }
}

// ---------------------------------------------------------------------------------------------
// Tool and style

void WhiteboardCanvas::switchTouchModeOn()
{
    if (m_touchActions && !m_touchMode) {
        m_touchMode = true;
        emit touchModeChanged();
    }
}

void WhiteboardCanvas::connectTool(WhiteboardTool *tool)
{
    connect(tool, &WhiteboardTool::actionStart, this, &WhiteboardCanvas::onActionStarted);
    connect(tool, &WhiteboardTool::actionEnd, this, &WhiteboardCanvas::onActionEnded);
}

void WhiteboardCanvas::setCurrentShape(VellumTypes::ShapeType type)
{
    switchTouchModeOn();
    if (type == m_currentShape)
        return;
    m_currentShape = type;
    if (m_currentTool) {
        m_currentTool->reset();
        disconnect(m_currentTool, nullptr, nullptr, nullptr);
        delete m_currentTool;
        m_currentTool = nullptr;
    }
    switch (type) {
    case VellumTypes::Pen:
    case VellumTypes::Rectangle:
    case VellumTypes::Polygon:
    case VellumTypes::Ellipse:
    case VellumTypes::Line:
    case VellumTypes::Arrow:
    case VellumTypes::Highlight:
    case VellumTypes::Eraser:
    case VellumTypes::EraseSelection:
        m_currentTool = new DrawingTool(this);
        break;
    case VellumTypes::Move:
    case VellumTypes::Selection:
        m_currentTool = new MoveTool(this);
        break;
    case VellumTypes::Text:
        m_currentTool = new TextTool(this);
        break;
    case VellumTypes::PostIt:
        m_currentTool = new PostitTool(this);
        break;
    default:
        m_currentTool = new NoneTool(this);
        break;
    }
    emit currentShapeChanged();
    emit flickableChanged(nullptr);
    connectTool(m_currentTool);
    if (m_actionSink) {
        WhiteboardActionSink *sink = m_actionSink;
        connect(m_currentTool, &WhiteboardTool::shapeStart, sink, &WhiteboardActionSink::shapeStarted);
        connect(m_currentTool, &WhiteboardTool::shapeUpdate, sink, &WhiteboardActionSink::shapeUpdated);
        connect(m_currentTool, &WhiteboardTool::shapeEnd, sink, &WhiteboardActionSink::shapeEnded);
        connect(m_currentTool, &WhiteboardTool::shapeReset, sink, &WhiteboardActionSink::shapeReset);
    }
}

void WhiteboardCanvas::setSmoothFactor(double value)
{
    if (m_smoothFactor == value)
        return;
    m_smoothFactor = value;
    emit smoothFactorChanged();
}

void WhiteboardCanvas::setLineColor(QColor color)
{
    switchTouchModeOn();
    if (m_lineColor == color)
        return;
    m_lineColor = color;
    emit lineColorChanged();
}

void WhiteboardCanvas::setLineWidth(int value)
{
    switchTouchModeOn();
    if (m_lineWidth == value)
        return;
    m_lineWidth = value;
    emit lineWidthChanged();
}

void WhiteboardCanvas::setBrushColor(QColor color)
{
    switchTouchModeOn();
    if (m_brushColor == color)
        return;
    m_brushColor = color;
    emit brushColorChanged();
}

void WhiteboardCanvas::setBlurContour(bool value)
{
    if (m_blurContour == value)
        return;
    m_blurContour = value;
    emit blurContourChanged();
}

void WhiteboardCanvas::setTransparent(bool value)
{
    if (m_transparent == value)
        return;
    m_transparent = value;
    m_backgroundColor = value ? QColor(Qt::transparent) : QColor(255, 255, 255);
    emit transparentChanged();
    update();
}

void WhiteboardCanvas::setVisibleAreaSize(const QSizeF &size)
{
    m_visibleAreaSize = size;
    emit visibleAreaChanged();
    for (IShape *shape : qAsConst(m_shapes))
        shape->update();
    for (IShape *surface : qAsConst(m_surfaces)) {
        surface->setShapePosition(m_visibleAreaPos);
        surface->setShapeSize(m_visibleAreaSize);
        surface->update();
    }
}

void WhiteboardCanvas::setVisibleAreaPos(const QPointF &pos)
{
    m_visibleAreaPos = pos;
    emit visibleAreaChanged();
    for (IShape *shape : qAsConst(m_shapes))
        shape->update();
    for (IShape *surface : qAsConst(m_surfaces)) {
        surface->setShapePosition(m_visibleAreaPos);
        surface->setShapeSize(m_visibleAreaSize);
        surface->update();
    }
}

void WhiteboardCanvas::setTextEditorActive(bool value)
{
    if (m_textEditorActive == value)
        return;
    m_textEditorActive = value;
    emit textEditorActiveChanged();
}

void WhiteboardCanvas::setTouchMode(bool value)
{
    if (m_touchMode == value)
        return;
    m_touchMode = value;
    emit touchModeChanged();
}

void WhiteboardCanvas::setTouchActions(bool value)
{
    if (m_touchActions == value)
        return;
    m_touchActions = value;
    emit touchActionsChanged();
}

void WhiteboardCanvas::setUndoEnabled(bool value)
{
    if (m_undoEnabled == value)
        return;
    m_undoEnabled = value;
    emit undoEnabledChanged();
}

void WhiteboardCanvas::setRedoEnabled(bool value)
{
    if (m_redoEnabled == value)
        return;
    m_redoEnabled = value;
    emit redoEnabledChanged();
}

void WhiteboardCanvas::setSelecting(bool value)
{
    if (m_selecting == value)
        return;
    m_selecting = value;
    emit selectingChanged();
}

void WhiteboardCanvas::setDrawingItem(QQuickItem *item)
{
    m_drawingItem = item;
    emit drawingItemChanged();
}

void WhiteboardCanvas::setStylusSupport(bool value)
{
    if (m_stylusSupport == value)
        return;
    m_stylusSupport = value;
    emit stylusSupportChanged(value);
}

void WhiteboardCanvas::clearCurrentDrawing()
{
    if (m_currentTool)
        m_currentTool->reset();
}

double WhiteboardCanvas::maxCurrentZ() const
{
    return m_erasable->z();
}

// ---------------------------------------------------------------------------------------------
// Action counter

bool WhiteboardCanvas::actionInProgress() const
{
    QMutexLocker lock(&m_actionMutex);
    return m_actionCounter > 0;
}

void WhiteboardCanvas::setActionInProgress(bool value)
{
    bool changed = false;
    {
        QMutexLocker lock(&m_actionMutex);
        if (value) {
            changed = ++m_actionCounter == 1;
        } else if (m_actionCounter > 0) {
            changed = --m_actionCounter == 0;
        }
    }
    if (changed)
        emit actionInProgressChanged();
}

void WhiteboardCanvas::onActionStarted()
{
    if (m_api)
        emit m_api->lockUndoRedo();
    setActionInProgress(true);
}

void WhiteboardCanvas::onActionEnded()
{
    if (m_api)
        emit m_api->unlockUndoRedo();
    setActionInProgress(false);
}

// ---------------------------------------------------------------------------------------------
// Paint node

QSGNode *WhiteboardCanvas::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // The background is one rectangle, kept from frame to frame.
    auto *node = static_cast<QSGSimpleRectNode *>(oldNode);
    if (!node)
        return new QSGSimpleRectNode(boundingRect(), m_backgroundColor);
    if (node->rect() != boundingRect())
        node->setRect(boundingRect());
    if (node->color() != m_backgroundColor)
        node->setColor(m_backgroundColor);
    return node;
}

// ---------------------------------------------------------------------------------------------
// The API listener

void WhiteboardCanvas::setApiListener(VellumAPIListener *listener)
{
    if (!listener)
        return;
    connect(m_api, &VellumAPIImpl::shapeCreated, listener, &VellumAPIListener::onShapeCreated);
    connect(m_api, &VellumAPIImpl::shapeUpdated, listener, &VellumAPIListener::onShapeUpdated);
    connect(m_api, &VellumAPIImpl::shapeRemoved, listener, &VellumAPIListener::onShapeRemoved);
    connect(m_api, &VellumAPIImpl::multipleShapesRemoved, listener, &VellumAPIListener::onMultipleShapesRemoved);
    connect(m_api, &VellumAPIImpl::shapeTransformed, listener, &VellumAPIListener::onShapeTransformed);
    connect(m_api, &VellumAPIImpl::multipleShapesTransformed, listener, &VellumAPIListener::onMultipleShapesTransformed);
    connect(m_api, &VellumAPIImpl::shapeResized, listener, &VellumAPIListener::onShapeResized);
    connect(m_api, &VellumAPIImpl::selectionUpdated, listener, &VellumAPIListener::onSelectionUpdated);
    connect(m_api, &VellumAPIImpl::cleared, listener, &VellumAPIListener::onCleared);
    connect(m_api, &VellumAPIImpl::backgroundChanged, listener, &VellumAPIListener::onBackgroundChanged);
    connect(m_api, &VellumAPIImpl::textShapeChanged, listener, &VellumAPIListener::onTextShapeChanged);
    connect(m_api, &VellumAPIImpl::lockUndoRedo, listener, &VellumAPIListener::onLockUndoRedo);
    connect(m_api, &VellumAPIImpl::unlockUndoRedo, listener, &VellumAPIListener::onUnlockUndoRedo);
}

void WhiteboardCanvas::removeApiListeners()
{
    disconnect(m_api, nullptr, nullptr, nullptr);
}

void WhiteboardCanvas::addShapeModel(ShapeModel *model, bool notify, bool visible)
{
    m_api->addShapeModel(model, notify, visible);
}

bool WhiteboardCanvas::addStoredShape(const QJsonObject &json)
{
    std::unique_ptr<StoredStroke> stroke = StoredStroke::fromJson(json);
    if (!stroke || m_shapes.contains(stroke->id))
        return false;
    if (m_stored.contains(stroke->id)) {
        VELLUM_WARN(QStringLiteral("Discard %1 because it is in collection").arg(stroke->id.toString()));
        return true;
    }
    StoredStroke *kept = stroke.release();
    m_stored.insert(kept->id, kept);
    m_erasable->addStroke(kept);
    return true;
}

IShape *WhiteboardCanvas::makeStoredIntoItem(const QUuid &id) const
{
    // Callers that only read the registry (getShape, shapes) still see every shape as an item:
    // the stroke turns into one here, which changes what is held but not what is shown.
    auto *self = const_cast<WhiteboardCanvas *>(this);
    StoredStroke *stroke = self->m_stored.take(id);
    if (!stroke)
        return nullptr;
    ShapeModel *model = ShapeFactory::instance().create(stroke->json);
    IShape *item = model ? ShapeFactory::instance().createItem(model, self) : nullptr;
    if (!item) {
        delete model;
        self->m_erasable->removeShapes({}, {stroke});
        delete stroke;
        return nullptr;
    }
    item->setCreateByUser(true);
    item->setVisible(false);
    self->connectPlacedShape(item);
    self->m_shapes.insert(id, item);
    // The item takes the stroke's place in the raster: same pixels, nothing to repaint.
    self->m_erasable->replaceStroke(stroke, item);
    delete stroke;
    emit self->itemCompleted(item);
    if (m_erasable->z() < item->z())
        m_erasable->setZ(item->z() + 1);
    return item;
}

void WhiteboardCanvas::makeAllStoredIntoItems() const
{
    const QList<QUuid> ids = m_stored.keys();
    for (const QUuid &id : ids)
        makeStoredIntoItem(id);
}

const QMap<QUuid, IShape *> &WhiteboardCanvas::shapes() const
{
    makeAllStoredIntoItems();
    return m_shapes;
}

void WhiteboardCanvas::removeShape(const ShapeCommand &command, bool notify)
{
    m_api->removeShape(RemoveShapeCommand(command.id), notify);
}

// ---------------------------------------------------------------------------------------------
// Shape registry

void WhiteboardCanvas::addShape(IShape *shape, bool notify)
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
        registered->setCurrentState(VellumTypes::Drawed);
        deleteItem(registered, false);
    }

    connectPlacedShape(shape);
    registerShape(shape->id(), shape);
    if (shape->hasContent())
        m_api->notifyShapeCreated(shape->model(), notify);
}

void WhiteboardCanvas::connectPlacedShape(IShape *shape)
{
    connect(shape, &IShape::clicked, this, &WhiteboardCanvas::onShapeClicked, Qt::UniqueConnection);
    connect(shape, &IShape::trasformed, m_api, [this](const QString &id, const ShapeTransform &t, bool n) {
        m_api->notifyShapeTransformed(QUuid::fromString(id), t, n);
    });
    connect(shape, &IShape::multipleTrasformed, m_api, &VellumAPIImpl::notifyShapesTransformed,
            Qt::UniqueConnection);
    connect(shape, &IShape::resized, m_api, [this](const QString &id, const ShapeResize &r, bool n) {
        m_api->notifyShapeResized(QUuid::fromString(id), r, n);
    });
    connect(shape, &IShape::textChanged, m_api, [this](const QString &id, bool n) {
        m_api->notifyTextShapeChanged(QUuid::fromString(id), n);
    });
    connect(shape, &IShape::currentStateChanged, this, &WhiteboardCanvas::onShapeStateChanged,
            Qt::UniqueConnection);
    connect(shape, &IShape::removed, this, [this, shape] { deleteItem(shape, false); });
}

void WhiteboardCanvas::registerShape(const QByteArray &id, IShape *shape)
{
    m_shapes.insert(QUuid::fromString(QLatin1String(id)), shape);
    if (IShape::isVectorType(shape->type())) {
        shape->setVisible(false);
        m_erasable->addShape(shape);
    }
    emit itemCompleted(shape);
    if (m_erasable->z() < shape->z())
        m_erasable->setZ(shape->z() + 1);
}

void WhiteboardCanvas::unregisterShape(IShape *shape)
{
    m_shapes.remove(QUuid::fromString(QLatin1String(shape->id())));
    if (IShape::isVectorType(shape->type()))
        m_erasable->removeShape(shape);
}

void WhiteboardCanvas::disconnectShape(IShape *shape)
{
    disconnect(shape, nullptr, this, nullptr);
    disconnect(shape, nullptr, m_api, nullptr);
}

void WhiteboardCanvas::deleteItem(IShape *shape, bool notify)
{
    if (!shape)
        return;
    const int state = shape->currentState();
    if (state == VellumTypes::Locked) {
        shape->markRemoved();
        return;
    }
    if (qobject_cast<GroupedShape *>(shape)) {
        emit removeSelection();
        return;
    }
    if (state == VellumTypes::Persisting) {
        shape->markRemoved();
        shape->setVisible(false);
        return;
    }
    const bool selectionTool = m_currentShape == VellumTypes::Move || m_currentShape == VellumTypes::Selection;
    if (!selectionTool) {
        if (state == VellumTypes::Selected) {
            shape->markRemoved();
            return;
        }
    } else if (m_currentTool) {
        if (MoveTool *tool = this->moveTool())
            tool->removeFromSelection(shape);
        m_currentTool->reset();
    }
    const QUuid uuid = QUuid::fromString(QLatin1String(shape->id()));
    if (notify && m_actionSink)
        m_actionSink->deleted(shape);
    unregisterShape(shape);
    if (m_pressedShapes.contains(uuid))
        shapeReleased(shape);
    disconnectShape(shape);
    m_selectedShapes.remove(shape);
    shape->setVisible(false);
    shape->deleteLater();
    m_api->notifyShapeRemoved(uuid, notify);
}

void WhiteboardCanvas::removeShapes(const QList<IShape *> &shapes, bool notify)
{
    removeShapes(shapes, notify, false);
}

void WhiteboardCanvas::removeShapes(const QList<IShape *> &shapes, bool notify, bool storedStrokesToo)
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
        if (MoveTool *tool = moveTool())
            tool->removeFromSelection(shape);
        if (notify && m_actionSink)
            m_actionSink->deleted(shape);
        m_shapes.remove(uuid);
        if (IShape::isVectorType(shape->type()))
            vectorShapes.append(shape);
        disconnectShape(shape);
        m_selectedShapes.remove(shape);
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
            if (notify && m_actionSink)
                m_actionSink->deleted(it.key());
            ids.append(it.key());
        }
    }
    if (m_shapes.isEmpty() && (strokesDropped || m_stored.isEmpty())) {
        // Nothing is left on the canvas: the raster is emptied in one go.
        m_erasable->clear();
    } else {
        m_erasable->removeShapes(vectorShapes, strokesDropped ? m_stored.values() : QList<StoredStroke *>());
    }
    if (strokesDropped) {
        qDeleteAll(m_stored);
        m_stored.clear();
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
        for (QQuickItem *child : childItems()) {
            auto *shape = qobject_cast<IShape *>(child);
            if (shape && wanted.contains(shape)) {
                m_removedShapes.append(shape);
                queued.insert(shape);
            }
        }
        for (IShape *shape : qAsConst(removed)) {
            if (!queued.contains(shape))
                m_removedShapes.append(shape);
        }
        m_deleteTimer->start();
    }
    if (!shapes.isEmpty() || strokesDropped)
        m_api->notifyShapesRemoved(ids, notify);
}

void WhiteboardCanvas::deleteRemovedShapes()
{
    constexpr int kSlice = 250;
    const int count = std::min<int>(kSlice, m_removedShapes.size());
    for (int i = 0; i < count; ++i)
        delete m_removedShapes.at(i).data();
    m_removedShapes.remove(0, count);
    if (m_removedShapes.isEmpty())
        m_deleteTimer->stop();
}

void WhiteboardCanvas::clean(bool notify)
{
    if (m_currentTool)
        m_currentTool->reset();
    removeShapes(m_shapes.values(), notify, true);
}

void WhiteboardCanvas::cleanSelection()
{
    emit removeSelection();
}

void WhiteboardCanvas::removeShapeById(const QUuid &id, bool notify)
{
    if (StoredStroke *stroke = m_stored.take(id)) {
        if (notify && m_actionSink)
            m_actionSink->deleted(id);
        m_erasable->removeShapes({}, {stroke});
        delete stroke;
        m_api->notifyShapeRemoved(id, notify);
        return;
    }
    if (IShape *shape = m_shapes.value(id))
        deleteItem(shape, notify);
}

void WhiteboardCanvas::replaceShape(const QUuid &id, IShape *newShape)
{
    IShape *old = getShape(id);
    const int oldState = old ? old->currentState() : int(VellumTypes::MAX_SHAPE_STATE);
    if (old)
        deleteItem(old, false);
    addShape(newShape, false);
    if (oldState == VellumTypes::Grouped) {
        if (MoveTool *tool = moveTool())
            tool->addToSelection(newShape);
    }
}

IShape *WhiteboardCanvas::getShape(ShapeId id) const
{
    if (IShape *shape = m_shapes.value(id))
        return shape;
    return makeStoredIntoItem(id);
}

IShape *WhiteboardCanvas::item() const
{
    makeAllStoredIntoItems();
    return m_shapes.isEmpty() ? nullptr : m_shapes.last();
}

QList<IShape *> WhiteboardCanvas::shapesIn(const QRectF &rect) const
{
    QList<IShape *> result;
    for (IShape *shape : m_shapes) {
        const int state = shape->currentState();
        if (state == VellumTypes::Locked || state == VellumTypes::Persisting || !shape->isBoxSelectable())
            continue;
        const QRectF frame(shape->position(), QSizeF(std::trunc(shape->width()), std::trunc(shape->height())));
        if (rotatedRectsIntersect(rect, 0, frame, shape->rotation()))
            result.append(shape);
    }
    return result;
}

void WhiteboardCanvas::updateSelectionStates(const QRectF &rect)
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

QRectF WhiteboardCanvas::boundingRectOf(const QStringList &ids) const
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

void WhiteboardCanvas::onShapeClicked(IShape *item)
{
    if (m_currentTool)
        m_currentTool->reset();
    if (!item)
        return;
    m_lineColor = item->lineColor();
    m_brushColor = item->brushColor();
    m_lineWidth = item->lineWidth();
    emit lineWidthChanged();
    emit lineColorChanged();
    emit brushColorChanged();
}

void WhiteboardCanvas::onShapeStateChanged()
{
    auto *shape = qobject_cast<IShape *>(sender());
    if (!shape)
        return;
    if (shape->currentState() == VellumTypes::Selected)
        m_selectedShapes.insert(shape);
    else
        m_selectedShapes.remove(shape);
    const bool has = !m_selectedShapes.isEmpty();
    if (has != m_hasSelected) {
        m_hasSelected = has;
        emit hasSelectedChanged();
    }
}

// ---------------------------------------------------------------------------------------------
// Input

bool WhiteboardCanvas::filtered(const QPointerEvent *event) const
{
    const QPointingDevice *device = event->pointingDevice();
    if (!device)
        return false;
    if (device->pointerType() == QPointingDevice::PointerType::Eraser)
        return true;
    if (!m_stylusSupport && device->type() == QInputDevice::DeviceType::Stylus)
        return true;
    return false;
}

void WhiteboardCanvas::mousePressEvent(QMouseEvent *event)
{
    if (filtered(event))
        return;
    m_flickable = true;
    emit flickableChanged(nullptr);
    m_longPressPoint = QPointF(event->position().toPoint());
    m_longPressTimer->start(800);
    if (event->button() == Qt::LeftButton && m_currentTool)
        m_currentTool->pressEvent(event->position(), 0, 0);
}

void WhiteboardCanvas::mouseMoveEvent(QMouseEvent *event)
{
    if (filtered(event))
        return;
    if (QLineF(m_longPressPoint, event->position()).length() > 3)
        m_longPressTimer->stop();
    if (m_currentTool)
        m_currentTool->moveEvent(event->position(), 0, 0);
}

void WhiteboardCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (filtered(event))
        return;
    m_longPressTimer->stop();
    if (event->button() == Qt::LeftButton && m_currentTool)
        m_currentTool->releaseEvent(event->position(), 0, 0);
    emit releaseEvent(event->position().toPoint());
}

void WhiteboardCanvas::touchEvent(QTouchEvent *event)
{
    if (filtered(event))
        return;
    const QList<QEventPoint> &points = event->points();
    if (m_resourcesMonitor) {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        if (event->type() == QEvent::TouchBegin) {
            touchBeginTime = now;
        } else if (event->type() == QEvent::TouchEnd) {
            touchUpdateCount = 0;
            touchRate = 0;
        } else if (!points.isEmpty() && points.first().state() == QEventPoint::State::Updated) {
            const qint64 elapsed = now - touchBeginTime;
            touchRate = elapsed > 0 ? touchUpdateCount * 1000 / elapsed : 0;
            touchUpdateCount += 1;
            emit touchEventMeasure(touchRate);
        }
    }
    m_flickable = true;
    if (!points.isEmpty()) {
        const QEventPoint &first = points.first();
        const double distance = QLineF(m_longPressPoint, first.position()).length();
        if (points.size() == 1 && first.state() == QEventPoint::State::Pressed) {
            m_longPressPoint = mapFromScene(first.scenePosition());
            m_longPressTimer->start(800);
        } else if ((first.state() == QEventPoint::State::Updated && distance > 3)
                   || first.state() != QEventPoint::State::Updated) {
            m_longPressTimer->stop();
        }
    }
    if (event->type() == QEvent::TouchBegin) {
        emit flickableChanged(nullptr);
        if (m_currentTool)
            m_currentTool->reset();
    }
    if (!(m_touchMode || !m_touchActions) || !m_currentTool)
        return;
    for (const QEventPoint &point : points) {
        const unsigned char id = static_cast<unsigned char>(point.id() & 0xff);
        switch (point.state()) {
        case QEventPoint::State::Pressed:
            m_currentTool->pressEvent(point.position(), id, 0);
            break;
        case QEventPoint::State::Updated:
            m_currentTool->moveEvent(point.position(), id, 0);
            break;
        case QEventPoint::State::Released:
            m_currentTool->releaseEvent(point.position(), id, 0);
            break;
        default:
            break;
        }
    }
}

bool WhiteboardCanvas::event(QEvent *event)
{
    if (m_stylusSupport) {
        if (event->type() == StylusEvent::kType) {
            auto *stylus = static_cast<StylusEvent *>(event);
            if (stylus->deviceKind == 2) {
                const QPointF p = mapFromGlobal(stylus->globalPosition);
                if (stylus->action == 0)
                    m_stylusTool->pressEvent(p, 0, 0);
                else if (stylus->action == 1)
                    m_stylusTool->moveEvent(p, 0, 0);
                else if (stylus->action == 2)
                    m_stylusTool->releaseEvent(p, 0, 0);
            }
        } else if (event->isPointerEvent()) {
            auto *pointer = static_cast<QPointerEvent *>(event);
            const QPointingDevice *device = pointer->pointingDevice();
            if (device && device->pointerType() == QPointingDevice::PointerType::Eraser) {
                for (const QEventPoint &point : pointer->points()) {
                    const QPointF p = mapFromScene(point.scenePosition());
                    switch (point.state()) {
                    case QEventPoint::State::Pressed:
                        if (m_currentTool)
                            m_currentTool->reset();
                        m_stylusTool->pressEventForEraser(p, 0, 0);
                        break;
                    case QEventPoint::State::Updated:
                        m_stylusTool->moveEvent(p, 0, 0);
                        break;
                    case QEventPoint::State::Released:
                        m_stylusTool->releaseEvent(p, 0, 0);
                        break;
                    default:
                        break;
                    }
                }
            }
        }
    }
    return QQuickItem::event(event);
}

void WhiteboardCanvas::onLongPressed()
{
    m_longPressTimer->stop();
    if (m_currentTool)
        m_currentTool->reset();
    emit longPressStarted(m_longPressPoint * scale());
}

void WhiteboardCanvas::penPressEvent(QPointF point)
{
    const QPointF local = mapFromGlobal(point);
    const QPointF p(std::round(local.x()), std::round(local.y()));
    m_flickable = true;
    emit flickableChanged(nullptr);
    m_longPressPoint = p;
    m_longPressTimer->start(800);
    if (m_currentTool)
        m_currentTool->pressEvent(p, 0, 0);
}

void WhiteboardCanvas::penMoveEvent(QPointF point)
{
    const QPointF local = mapFromGlobal(point);
    const QPointF p(std::round(local.x()), std::round(local.y()));
    if (QLineF(m_longPressPoint, p).length() > 3)
        m_longPressTimer->stop();
    if (m_currentTool)
        m_currentTool->moveEvent(p, 0, 0);
}

void WhiteboardCanvas::penReleaseEvent(QPointF point)
{
    const QPointF local = mapFromGlobal(point);
    const QPointF p(std::round(local.x()), std::round(local.y()));
    m_longPressTimer->stop();
    if (m_currentTool)
        m_currentTool->releaseEvent(p, 0, 0);
    emit releaseEvent(p.toPoint());
}

void WhiteboardCanvas::shapeClicked(IShape *shape)
{
    if (!shape)
        return;
    if (MoveTool *tool = moveTool())
        tool->onShapePressed(shape);
    m_pressedShapes.insert(QUuid::fromString(QLatin1String(shape->id())));
    emit selectionChanged(m_pressedShapes.size());
    m_flickable = false;
    emit flickableChanged(shape);
}

void WhiteboardCanvas::shapeReleased(IShape *shape)
{
    if (shape) {
        if (MoveTool *tool = moveTool())
            tool->onShapeReleased(shape);
        m_pressedShapes.remove(QUuid::fromString(QLatin1String(shape->id())));
    }
    emit closeRubbishBin();
    emit selectionChanged(m_pressedShapes.size());
}

bool WhiteboardCanvas::shapeOverRubbishBin(IShape *shape, QPointF point)
{
    if (!m_rubbishBin || !shape)
        return false;
    const double s = scale() != 0 ? scale() : 1;
    const QSizeF binSize(std::round(int(m_rubbishBin->width()) / s), std::round(int(m_rubbishBin->height()) / s));
    const QPointF mapped = m_rubbishBin->mapFromItem(shape, point);
    const bool over = QRectF(QPointF(0, 0), binSize).contains(mapped);
    if (over)
        emit openRubbishBin();
    else
        emit closeRubbishBin();
    return over;
}

IShape *WhiteboardCanvas::nextShapeInDepth(IShape *pressedShape, QPointF relativePos)
{
    if (!pressedShape)
        return nullptr;
    const QPointF p = mapFromItem(pressedShape, relativePos);
    QList<IShape *> candidates = shapesIn(QRectF(p - QPointF(5, 5), QSizeF(5, 5)));
    std::stable_sort(candidates.begin(), candidates.end(), [](IShape *a, IShape *b) { return a->z() > b->z(); });
    for (IShape *shape : candidates) {
        if (shape->z() < pressedShape->z())
            return shape;
    }
    return nullptr;
}

void WhiteboardCanvas::clickThrough(bool transparent)
{
    QQuickWindow *w = window();
    if (!w)
        return;
    if (transparent) {
        m_savedWindowFlags = w->flags();
        m_windowFlagsSaved = true;
        // Input passes through the window to whatever lies below it.
        w->setFlags(m_savedWindowFlags | Qt::WindowTransparentForInput);
    } else if (m_windowFlagsSaved) {
        w->setFlags(m_savedWindowFlags);
    } else {
        w->setFlag(Qt::WindowTransparentForInput, false);
    }
}
