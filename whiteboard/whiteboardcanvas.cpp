/*
 * Puts the whiteboard on screen as a Qt Quick item and ties its helpers together. Shape
 * bookkeeping is forwarded to the registry and input to the input handler, while the current tool,
 * line style, visible area and selection flag are kept here. A model added through the canvas
 * passes through the API object and the shape factory and comes back to addShape as an item. Tools
 * announce the start and end of an action, which locks and unlocks undo for listeners.
 * Construction and destruction follow a deliberate order, because helpers can call back into a
 * half-built or half-destroyed canvas.
 */
#include <whiteboard/whiteboardcanvas.h>

#include <whiteboard/actionsink.h>
#include <whiteboard/canvasinput.h>
#include <whiteboard/exporters.h>
#include <whiteboard/pixelerasableimage.h>
#include <whiteboard/resourcesmonitor.h>
#include <whiteboard/selection.h>
#include <whiteboard/settings.h>
#include <whiteboard/shapefactory.h>
#include <whiteboard/shaperegistry.h>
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

namespace halcyon::whiteboard {

WhiteboardCanvas::WhiteboardCanvas(QQuickItem *parent) : QQuickItem(parent)
{
    registerVellumMetaTypes();
    // First of all: creating the children below already sends this item events.
    m_registry = new ShapeRegistry(this);
    m_input = new CanvasInput(this);
    m_workerThread = new QThread;
    m_currentShape = VellumTypes::Pen;
    // The stylus keeps its own drawing tool for the canvas's whole life; setCurrentShape replaces
    // only m_currentTool.
    m_stylusTool = new DrawingTool(this);

    setObjectName(QStringLiteral("whiteboard"));
    // Made by hand because m_currentShape is already Pen, so setCurrentShape(Pen) would return
    // before creating a tool.
    m_currentTool = new DrawingTool(this);

    m_settings = new Settings;
    // Without this flag the scene graph never calls updatePaintNode, and the background would not
    // appear.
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
    // A missing or non-numeric setting leaves ok false and the factory as it was. The factory is a
    // shared instance, so a stored value applies beyond this canvas.
    const int algorithm = m_settings->value(QStringLiteral("smoothAlgorithm")).toInt(&ok);
    if (ok && algorithm != ShapeFactory::instance().smoothAlgorithm())
        ShapeFactory::instance().setSmoothAlgorithm(algorithm);
    const double scale = m_settings->value(QStringLiteral("pageScale")).toDouble(&ok);
    // Zero is refused as a scale, and the default stays.
    if (ok && scale != 0)
        m_pageScale = scale;

    m_network = new QNetworkAccessManager;

    connect(this, &QQuickItem::parentChanged, this, &WhiteboardCanvas::onParentChanged);
    connect(m_stylusTool, &WhiteboardTool::actionStart, this, &WhiteboardCanvas::onActionStarted);
    connect(m_stylusTool, &WhiteboardTool::actionEnd, this, &WhiteboardCanvas::onActionEnded);
    connectTool(m_currentTool);

    startResourcesMonitor(true);

    initDumpFolder();

    m_erasable = new PixelErasableImage(this);
    // Raised above siblings with a lower z; maxCurrentZ reports this same value, so the two change
    // together.
    m_erasable->setZ(10);
    m_erasable->setSize(size());
    // m_erasable is the context object, so the link ends with it and the lambda never runs on a
    // deleted item.
    connect(this, &QQuickItem::widthChanged, m_erasable, [this] { m_erasable->setWidth(width()); });
    connect(this, &QQuickItem::heightChanged, m_erasable, [this] { m_erasable->setHeight(height()); });
}

WhiteboardCanvas::~WhiteboardCanvas()
{
    // Saved first, while m_settings still exists; the constructor reads back the same two keys.
    m_settings->setValue(QStringLiteral("smoothAlgorithm"), int(ShapeFactory::instance().smoothAlgorithm()));
    m_settings->setValue(QStringLiteral("pageScale"), m_pageScale);
    TemporaryFiles::instance().removeAll();
    // A QThread must not be destroyed while running: quit ends its event loop and wait blocks
    // until it has finished.
    m_workerThread->quit();
    m_workerThread->wait();
    delete m_workerThread;

    // The tools go before the API: a tool still inside an action ends it as it goes.
    for (WhiteboardTool *tool : {static_cast<WhiteboardTool *>(m_stylusTool), m_currentTool}) {
        // Cut before the tools are deleted, so an action end sent from a tool's destructor does
        // not run slots of a canvas being torn down.
        if (tool)
            disconnect(tool, nullptr, this, nullptr);
    }
    delete m_stylusTool;
    m_stylusTool = nullptr;
    delete m_currentTool;
    m_currentTool = nullptr;

    // Shapes may still emit while the members below are released; with the links cut, none of that
    // reaches this object.
    for (IShape *shape : qAsConst(m_registry->items())) {
        if (shape)
            disconnect(shape, nullptr, this, nullptr);
    }
    m_registry->dropStoredStrokes();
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
    delete m_input;
    // event() tests this pointer, so an event delivered while the registry is being deleted skips
    // the input handler.
    m_input = nullptr;
    delete m_registry;
    m_registry = nullptr;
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
    // Both branches test the pointer, so repeating a request neither starts a second monitor nor
    // stops a missing one.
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
    // Turns the mode on but never off, and only if touch actions are enabled; leaving touch mode
    // is up to setTouchMode.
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
    // Comes before the equality test, so choosing the active shape again still switches touch mode
    // on. The colour and width setters keep the same order.
    switchTouchModeOn();
    if (type == m_currentShape)
        return;
    m_currentShape = type;
    if (m_currentTool) {
        // Reset while the links still stand, so anything the tool signals as it drops its work is
        // still heard; only then is it cut off and deleted. Deletion is immediate, so this must
        // not be reached from code running inside the old tool.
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
    // Both erasers use the same tool class as the pen and the figures, so the class alone does not
    // tell which shape is active.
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
        // Covers None, Image, GroupedShape, Cursor and OfficeDocument, so m_currentTool is
        // non-null after the switch whatever the type.
        m_currentTool = new NoneTool(this);
        break;
    }
    emit currentShapeChanged();
    emit flickableChanged(nullptr);
    connectTool(m_currentTool);
    // The sink's links went with the old tool and are made again for the new one.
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
    // A fully transparent colour makes updatePaintNode drop its node, and switching back gives
    // white. The update() below is needed for that function to run again.
    m_backgroundColor = value ? QColor(Qt::transparent) : QColor(255, 255, 255);
    emit transparentChanged();
    update();
}

void WhiteboardCanvas::setVisibleAreaSize(const QSizeF &size)
{
    // No equality test: every call signals, repaints each shape and refits the surfaces.
    m_visibleAreaSize = size;
    emit visibleAreaChanged();
    for (IShape *shape : qAsConst(m_registry->items()))
        shape->update();
    for (IShape *surface : qAsConst(m_surfaces)) {
        // Position and size are set together here and in setVisibleAreaPos, so a surface matches
        // the whole visible area whichever of the two changed.
        surface->setShapePosition(m_visibleAreaPos);
        surface->setShapeSize(m_visibleAreaSize);
        surface->update();
    }
}

void WhiteboardCanvas::setVisibleAreaPos(const QPointF &pos)
{
    m_visibleAreaPos = pos;
    emit visibleAreaChanged();
    for (IShape *shape : qAsConst(m_registry->items()))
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
    return m_actions.inProgress();
}

void WhiteboardCanvas::setActionInProgress(bool value)
{
    // Shared by the stylus tool and the current tool; the signal follows only when change()
    // returns true, not on every call.
    if (m_actions.change(value))
        emit actionInProgressChanged();
}

void WhiteboardCanvas::onActionStarted()
{
    // Every start sends a lock, even if the other tool's action is already running, so a listener
    // can receive two locks before the first unlock.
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
    // The background is one rectangle, kept from frame to frame; a transparent one is not drawn
    // at all (it would blend nothing over the whole item every frame).
    if (m_backgroundColor.alpha() == 0) {
        // The scene graph leaves the old node to this function, so it must be deleted before null
        // is returned or it would leak.
        delete oldNode;
        return nullptr;
    }
    // The cast holds because this function returns either null or a QSGSimpleRectNode; returning
    // another node class would break it on the next frame.
    auto *node = static_cast<QSGSimpleRectNode *>(oldNode);
    if (!node)
        return new QSGSimpleRectNode(boundingRect(), m_backgroundColor);
    // Set only on a difference, since each setter marks the node dirty and costs the renderer
    // work.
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
    // Null is ignored and removes nothing; removeApiListeners does that. Listeners add up, and
    // passing the same one twice makes it receive each report twice.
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
    // Cuts every receiver of the API's signals, including any connected elsewhere and not through
    // setApiListener.
    disconnect(m_api, nullptr, nullptr, nullptr);
}

void WhiteboardCanvas::addShapeModel(ShapeModel *model, bool notify, bool visible)
{
    // The notify flag doubles as the item's created-by-user mark once it reaches the API.
    m_api->addShapeModel(model, notify, visible);
}

bool WhiteboardCanvas::addStoredShape(const QJsonObject &json)
{
    return m_registry->addStoredShape(json);
}

const QMap<QUuid, IShape *> &WhiteboardCanvas::shapes() const
{
    return m_registry->shapes();
}

int WhiteboardCanvas::storedStrokeCount() const
{
    return m_registry->storedStrokeCount();
}

int WhiteboardCanvas::getShapesNumber() const
{
    return m_registry->count();
}

void WhiteboardCanvas::removeShape(const ShapeCommand &command, bool notify)
{
    // Only the id is taken from the command, whatever its class. The request goes out to the API
    // and comes back through removeShapeById to the registry.
    m_api->removeShape(RemoveShapeCommand(command.id), notify);
}

// ---------------------------------------------------------------------------------------------
// Shape registry

void WhiteboardCanvas::addShape(IShape *shape, bool notify)
{
    m_registry->addShape(shape, notify);
}

void WhiteboardCanvas::connectPlacedShape(IShape *shape)
{
    m_registry->connectPlacedShape(shape);
}

void WhiteboardCanvas::registerShape(const QByteArray &id, IShape *shape)
{
    m_registry->registerShape(id, shape);
}

void WhiteboardCanvas::unregisterShape(IShape *shape)
{
    m_registry->unregisterShape(shape);
}

void WhiteboardCanvas::disconnectShape(IShape *shape)
{
    m_registry->disconnectShape(shape);
}

void WhiteboardCanvas::deleteItem(IShape *shape, bool notify)
{
    m_registry->deleteItem(shape, notify);
}

void WhiteboardCanvas::removeShapes(const QList<IShape *> &shapes, bool notify)
{
    m_registry->removeShapes(shapes, notify);
}

void WhiteboardCanvas::clean(bool notify)
{
    m_registry->clean(notify);
}

void WhiteboardCanvas::cleanSelection()
{
    // Only sends a signal: m_selectedShapes and the shapes' states are not touched here.
    emit removeSelection();
}

void WhiteboardCanvas::removeShapeById(const QUuid &id, bool notify)
{
    m_registry->removeShapeById(id, notify);
}

void WhiteboardCanvas::replaceShape(const QUuid &id, IShape *newShape)
{
    m_registry->replaceShape(id, newShape);
}

IShape *WhiteboardCanvas::getShape(ShapeId id) const
{
    return m_registry->getShape(id);
}

IShape *WhiteboardCanvas::item() const
{
    return m_registry->item();
}

QList<IShape *> WhiteboardCanvas::shapesIn(const QRectF &rect) const
{
    return m_registry->shapesIn(rect);
}

void WhiteboardCanvas::updateSelectionStates(const QRectF &rect)
{
    m_registry->updateSelectionStates(rect);
}

QRectF WhiteboardCanvas::boundingRectOf(const QStringList &ids) const
{
    return m_registry->boundingRectOf(ids);
}

void WhiteboardCanvas::onShapeClicked(IShape *item)
{
    // The reset happens even for a null item; only the style copy below needs one.
    if (m_currentTool)
        m_currentTool->reset();
    if (!item)
        return;
    // Written directly rather than through the setters, so picking up a shape's style does not
    // switch touch mode on, and all three signals go out even if nothing differs.
    m_lineColor = item->lineColor();
    m_brushColor = item->brushColor();
    m_lineWidth = item->lineWidth();
    emit lineWidthChanged();
    emit lineColorChanged();
    emit brushColorChanged();
}

void WhiteboardCanvas::onShapeStateChanged()
{
    // sender() is set only while a signal is being delivered, so a direct call ends at the null
    // test.
    auto *shape = qobject_cast<IShape *>(sender());
    if (!shape)
        return;
    if (shape->currentState() == VellumTypes::Selected)
        m_selectedShapes.insert(shape);
    else
        m_selectedShapes.remove(shape);
    // Signals only when the set turns empty or non-empty: selecting two shapes sends one signal,
    // deselecting the first sends none, deselecting the second sends one more.
    const bool has = !m_selectedShapes.isEmpty();
    if (has != m_hasSelected) {
        m_hasSelected = has;
        emit hasSelectedChanged();
    }
}

// ---------------------------------------------------------------------------------------------
// Input

void WhiteboardCanvas::mousePressEvent(QMouseEvent *event)
{
    m_input->mousePressEvent(event);
}

void WhiteboardCanvas::mouseMoveEvent(QMouseEvent *event)
{
    m_input->mouseMoveEvent(event);
}

void WhiteboardCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    m_input->mouseReleaseEvent(event);
}

void WhiteboardCanvas::mouseUngrabEvent()
{
    m_input->mouseUngrabEvent();
}

void WhiteboardCanvas::touchEvent(QTouchEvent *event)
{
    m_input->touchEvent(event);
}

bool WhiteboardCanvas::event(QEvent *event)
{
    // Events can arrive before the constructor has made m_input, hence the test. The outcome of
    // stylusEvent is not used, so the base class sees every event as well.
    if (m_input)
        m_input->stylusEvent(event);
    return QQuickItem::event(event);
}

void WhiteboardCanvas::onLongPressed()
{
    m_input->onLongPressed();
}

void WhiteboardCanvas::penPressEvent(QPointF point)
{
    // The three pen methods take a plain point instead of a Qt event, so a stroke can be fed in by
    // code as press, moves and release.
    m_input->penPressEvent(point);
}

void WhiteboardCanvas::penMoveEvent(QPointF point)
{
    m_input->penMoveEvent(point);
}

void WhiteboardCanvas::penReleaseEvent(QPointF point)
{
    m_input->penReleaseEvent(point);
}

void WhiteboardCanvas::shapeClicked(IShape *shape)
{
    m_input->shapeClicked(shape);
}

void WhiteboardCanvas::shapeReleased(IShape *shape)
{
    m_input->shapeReleased(shape);
}

bool WhiteboardCanvas::shapeOverRubbishBin(IShape *shape, QPointF point)
{
    return m_input->shapeOverRubbishBin(shape, point);
}

QQuickItem *WhiteboardCanvas::rubbishBin() const
{
    // The bin is kept by the input handler, which also answers shapeOverRubbishBin, so the canvas
    // has no copy to keep in step.
    return m_input->rubbishBin();
}

void WhiteboardCanvas::setRubbishBin(QQuickItem *bin)
{
    m_input->setRubbishBin(bin);
}

IShape *WhiteboardCanvas::nextShapeInDepth(IShape *pressedShape, QPointF relativePos)
{
    return m_input->nextShapeInDepth(pressedShape, relativePos);
}

void WhiteboardCanvas::clickThrough(bool transparent)
{
    m_input->clickThrough(transparent);
}

} // namespace halcyon::whiteboard
