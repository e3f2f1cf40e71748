/*
 * Declares the Qt Quick item that shows a page of whiteboard shapes, together with the event type
 * that carries stylus input. QML steers it through properties and invokable methods, the session
 * side hands it models, stored JSON and commands, and mouse, touch and custom events enter through
 * the overridden handlers. A freehand stroke from storage can stay as raster data until a caller
 * needs it as an item, so the number of items and the number of strokes on show may differ.
 * Outcomes go back to QML as signals, many of which double as change signals of the properties.
 */
#pragma once

#include <whiteboard/actioncounter.h>
#include <whiteboard/shapeitems.h>
#include <whiteboard/vellumtypes.h>

#include <QColor>
#include <QHash>
#include <QJsonObject>
#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QSizeF>
#include <QThread>
#include <QTimer>
#include <QUuid>

class QNetworkAccessManager;

namespace halcyon::whiteboard {

// These types appear below by pointer or reference at most, so a forward declaration is enough and
// files that include this header need not rebuild when they change. ActionCounter is a member held
// by value, which is why its header has to be included above.
class CanvasInput;
class PixelErasableImage;
struct StoredStroke;
class ResourcesMonitor;
class ShapeRegistry;
class Settings;
class VellumAPIImpl;
class VellumAPIListener;
class WhiteboardTool;
class DrawingTool;
class ShapeCommand;
class GroupedShape;
class ImageExporter;
class MoveTool;
class PDFExporter;
class WhiteboardActionSink;
class WhiteboardPage;

using ShapeId = QUuid;

// Custom event posted by a native stylus source: device kind, global position, action
// (0 press, 1 move, 2 release).
class StylusEvent : public QEvent
{
public:
    // QEvent::User is 1000, so this type is 1001. The number is fixed here rather than obtained
    // from QEvent::registerEventType(), so no other custom event that can reach the same receiver
    // may use User + 1, or it would be cast to the wrong class.
    static constexpr QEvent::Type kType = QEvent::Type(QEvent::User + 1);
    StylusEvent(int deviceKind, const QPointF &globalPosition, int action)
        : QEvent(kType), deviceKind(deviceKind), globalPosition(globalPosition), action(action) {}
    int deviceKind;
    // In global coordinates, unlike the positions in Qt Quick's own mouse events, so a receiver
    // has to map it into the item before comparing it with shape positions.
    QPointF globalPosition;
    int action;
};

// The Qt Quick item on which one page of whiteboard shapes lives.
class WhiteboardCanvas : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool resourcesMonitor READ resourcesMonitor WRITE setResourcesMonitor NOTIFY resourcesMonitorChanged)
    Q_PROPERTY(VellumTypes::ShapeType currentShape READ currentShapeType WRITE setCurrentShape NOTIFY currentShapeChanged)
    Q_PROPERTY(double smoothFactor READ smoothFactorValue WRITE setSmoothFactor NOTIFY smoothFactorChanged)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor NOTIFY lineColorChanged)
    Q_PROPERTY(int lineWidth READ lineWidthValue WRITE setLineWidth NOTIFY lineWidthChanged)
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor NOTIFY brushColorChanged)
    Q_PROPERTY(bool blurContour READ blurContour WRITE setBlurContour NOTIFY blurContourChanged)
    Q_PROPERTY(bool transparent READ transparent WRITE setTransparent NOTIFY transparentChanged)
    Q_PROPERTY(IShape *item READ item NOTIFY itemCompleted)
    Q_PROPERTY(int minThickness READ minThickness NOTIFY minThicknessChanged)
    Q_PROPERTY(int maxThickness READ maxThickness NOTIFY maxThicknessChanged)
    Q_PROPERTY(bool flickable READ flickable NOTIFY flickableChanged)
    Q_PROPERTY(QSizeF visibleAreaSize READ visibleAreaSize WRITE setVisibleAreaSize NOTIFY visibleAreaChanged)
    Q_PROPERTY(QPointF visibleAreaPos READ visibleAreaPos WRITE setVisibleAreaPos NOTIFY visibleAreaChanged)
    Q_PROPERTY(bool textEditorActive READ textEditorActive WRITE setTextEditorActive NOTIFY textEditorActiveChanged)
    Q_PROPERTY(bool touchMode READ touchMode WRITE setTouchMode NOTIFY touchModeChanged)
    Q_PROPERTY(bool touchActions READ touchActions WRITE setTouchActions NOTIFY touchActionsChanged)
    Q_PROPERTY(bool hasSelected READ hasSelected NOTIFY hasSelectedChanged)
    Q_PROPERTY(bool undoEnabled READ undoEnabled WRITE setUndoEnabled NOTIFY undoEnabledChanged)
    Q_PROPERTY(bool redoEnabled READ redoEnabled WRITE setRedoEnabled NOTIFY redoEnabledChanged)
    Q_PROPERTY(bool actionInProgress READ actionInProgress WRITE setActionInProgress NOTIFY actionInProgressChanged)
    Q_PROPERTY(bool selecting READ selecting NOTIFY selectingChanged)
    Q_PROPERTY(QQuickItem *drawingItem READ drawingItem WRITE setDrawingItem NOTIFY drawingItemChanged)
    Q_PROPERTY(bool stylusSupport READ stylusSupport WRITE setStylusSupport NOTIFY stylusSupportChanged)
    Q_PROPERTY(QString dumpFolder READ dumpFolder WRITE setDumpFolder NOTIFY dumpFolderChanged)
public:
    explicit WhiteboardCanvas(QQuickItem *parent = nullptr);
    ~WhiteboardCanvas() override;

    // Properties
    Q_INVOKABLE bool resourcesMonitor() const { return m_resourcesMonitor != nullptr; }
    // The getter reports whether m_resourcesMonitor is set and there is no separate flag, so
    // switching the monitor off has to leave that pointer null for the property to read false.
    void setResourcesMonitor(bool enabled);
    VellumTypes::ShapeType currentShapeType() const { return m_currentShape; }
    Q_INVOKABLE void setCurrentShape(VellumTypes::ShapeType type);
    double smoothFactorValue() const { return m_smoothFactor; }
    Q_INVOKABLE void setSmoothFactor(double value);
    // Stored as given, with no range check and no signal. No property exposes this value or the
    // backward match below, so code that needs them has to read the getters again after a change.
    Q_INVOKABLE void setSmoothStretchSize(int value) { m_smoothStretchSize = value; }
    Q_INVOKABLE void setSmoothBackwardMatch(int value) { m_smoothBackwardMatch = value; }
    Q_INVOKABLE QColor lineColor() const { return m_lineColor; }
    Q_INVOKABLE void setLineColor(QColor color);
    int lineWidthValue() const { return m_lineWidth; }
    Q_INVOKABLE void setLineWidth(int value);
    Q_INVOKABLE QColor brushColor() const { return m_brushColor; }
    Q_INVOKABLE void setBrushColor(QColor color);
    bool blurContour() const { return m_blurContour; }
    void setBlurContour(bool value);
    bool transparent() const { return m_transparent; }
    void setTransparent(bool value);
    IShape *item() const;
    // Thickness runs from 2 to 18 for each canvas, and the starting line width of 6 lies inside
    // that range. Should a limit ever vary, its change signal has to be emitted or QML bindings
    // keep the old number.
    int minThickness() const { return 2; }
    int maxThickness() const { return 18; }
    bool flickable() const { return m_flickable; }
    // Size and position share visibleAreaChanged, so a QML binding on one is evaluated again when
    // the other changes. Until a size is set this returns -1 by -1, which QSizeF::isValid()
    // rejects; check for that before scaling or dividing by it.
    QSizeF visibleAreaSize() const { return m_visibleAreaSize; }
    void setVisibleAreaSize(const QSizeF &size);
    QPointF visibleAreaPos() const { return m_visibleAreaPos; }
    void setVisibleAreaPos(const QPointF &pos);
    bool textEditorActive() const { return m_textEditorActive; }
    void setTextEditorActive(bool value);
    bool touchMode() const { return m_touchMode; }
    void setTouchMode(bool value);
    bool touchActions() const { return m_touchActions; }
    void setTouchActions(bool value);
    bool hasSelected() const { return m_hasSelected; }
    Q_INVOKABLE bool undoEnabled() const { return m_undoEnabled; }
    void setUndoEnabled(bool value);
    Q_INVOKABLE bool redoEnabled() const { return m_redoEnabled; }
    void setRedoEnabled(bool value);
    bool actionInProgress() const;
    void setActionInProgress(bool value);
    Q_INVOKABLE bool selecting() const { return m_selecting; }
    void setSelecting(bool value);
    Q_INVOKABLE QQuickItem *drawingItem() const { return m_drawingItem; }
    Q_INVOKABLE void setDrawingItem(QQuickItem *item);
    bool stylusSupport() const { return m_stylusSupport; }
    void setStylusSupport(bool value);

    // Registry (QML)
    Q_INVOKABLE void addShape(IShape *shape, bool notify = true);
    Q_INVOKABLE void deleteItem(IShape *shape, bool notify = true);
    Q_INVOKABLE void clean(bool notify = true);
    Q_INVOKABLE void cleanSelection();
    Q_INVOKABLE IShape *getShape(ShapeId id) const;
    Q_INVOKABLE int getShapesNumber() const;
    // True on a new canvas, because m_currentShape starts as Pen. VellumTypes::None is the one
    // value that counts as no tool.
    Q_INVOKABLE bool isToolSelected() const { return m_currentShape != VellumTypes::None; }
    Q_INVOKABLE bool currentSelectionInProgress() const;
    Q_INVOKABLE void clearCurrentDrawing();
    Q_INVOKABLE void clickThrough(bool transparent);
    Q_INVOKABLE void shapeClicked(IShape *shape);
    Q_INVOKABLE void shapeReleased(IShape *shape);
    Q_INVOKABLE QQuickItem *rubbishBin() const;
    Q_INVOKABLE void setRubbishBin(QQuickItem *bin);
    Q_INVOKABLE bool shapeOverRubbishBin(IShape *shape, QPointF point);
    Q_INVOKABLE IShape *nextShapeInDepth(IShape *pressedShape, QPointF relativePos);
    // Does nothing, like setSurfaceReady() below. Both are invokable, so QML that calls them runs
    // without an error.
    Q_INVOKABLE void standUpSurface() {}
    Q_INVOKABLE void setSurfaceReady() {}
    Q_INVOKABLE double maxCurrentZ() const;
    // The three pen calls are plain invokable methods, not Qt event handlers, so QML can pass in
    // pen points itself. A native source posts a StylusEvent instead.
    Q_INVOKABLE void penPressEvent(QPointF point);
    Q_INVOKABLE void penMoveEvent(QPointF point);
    Q_INVOKABLE void penReleaseEvent(QPointF point);

    // For the session bridge and the rest of the engine
    void setApiListener(VellumAPIListener *listener);
    void removeApiListeners();
    // The canvas's item takes over the model, so the model must have no other owner by then.
    // WhiteBoardManager::addShape() clears the Qt parent before the call; otherwise the old parent
    // would delete the model along with its other children while the item still uses it.
    void addShapeModel(ShapeModel *model, bool notify, bool visible);
    // Puts a stored shape on the canvas as data drawn into the raster, without an item or a model,
    // when it is a freehand stroke; false (nothing done) for any other shape, which needs its item.
    bool addStoredShape(const QJsonObject &json);
    // Stored strokes not made into items yet.
    int storedStrokeCount() const;
    // Takes the command base class by reference, so a derived RemoveShapeCommand fits.
    // WhiteBoardManager::clear() passes a temporary that ends with the call, so the address of the
    // command must not be kept.
    void removeShape(const ShapeCommand &command, bool notify);
    // The id arrives as bytes here, while getShape(), removeShapeById() and shapes() work with
    // QUuid. Both forms have to denote the same id, or a registered shape cannot be found again.
    void registerShape(const QByteArray &id, IShape *shape);
    void unregisterShape(IShape *shape);
    void removeShapeById(const QUuid &id, bool notify);
    void replaceShape(const QUuid &id, IShape *newShape);
    void removeShapes(const QList<IShape *> &shapes, bool notify);
    QList<IShape *> shapesIn(const QRectF &rect) const;
    void updateSelectionStates(const QRectF &rect);
    QRectF boundingRectOf(const QStringList &ids) const;
    IShape *takeSurface();
    void returnSurface(IShape *surface);

    // Images, documents, pages and drawing surfaces
    Q_INVOKABLE void addImage(QUrl target, QPointF position, bool centerAtPosition);
    Q_INVOKABLE void addLocalImage(QUrl target, QPointF position, bool centerAtPosition);
    Q_INVOKABLE void addRemoteImage(QUrl target, QPointF position, bool centerAtPosition);
    Q_INVOKABLE void addOfficeDocument(QUrl target, QPointF position, bool centerAtPosition);
    Q_INVOKABLE void attachDesktopScreenshot();
    Q_INVOKABLE void newPage();
    // Nothing but popPage() under a second name, so a change to popPage() also reaches QML that
    // calls this.
    Q_INVOKABLE void reloadPage() { popPage(); }
    Q_INVOKABLE void popPage();
    Q_INVOKABLE void createCanvasSurface(int numSurfaces = 0);
    QSizeF fitSize(const QSizeF &content) const;
    // A reference to the live list, not a copy. Iterators into it do not survive a change to
    // m_savedPages, so copy the list before a loop that may add or drop pages.
    const QList<WhiteboardPage *> &savedPages() const { return m_savedPages; }
    int surfaceCount() const { return m_surfaces.size(); }
    // Limits of a picture fetched over the network: its size and how long it may take.
    void setRemoteImageLimits(qint64 maxBytes, int timeoutMs);

    // Snapshots, exports and folders
    Q_INVOKABLE void saveSnapshot(QUrl target);
    Q_INVOKABLE void saveAsPDF(QUrl target, QStringList source);
    Q_INVOKABLE void cancelExportToPDF();
    Q_INVOKABLE bool isExportingPDF() const;
    Q_INVOKABLE void saveAsImage(QSize targetSize, QString identifier = QString(), QUrl target = QUrl());
    Q_INVOKABLE QUrl picturesLocation() const;
    QString dumpFolder() const;
    void setDumpFolder(const QString &path);
    PDFExporter *pdfExporter() const { return m_pdfExporter; }

    // Action messages
    void setActionSink(WhiteboardActionSink *sink);
    WhiteboardActionSink *actionSink() const { return m_actionSink; }
    Q_INVOKABLE void updatePosition(IShape *shape, int x, int y);
    // The omitted y is passed as 0, not as the shape's present y: updatePosition(shape, 40) is the
    // same call as updatePosition(shape, 40, 0).
    Q_INVOKABLE void updatePosition(IShape *shape, int x) { updatePosition(shape, x, 0); }
    Q_INVOKABLE void updatePosition(IShape *shape) { updatePosition(shape, 0, 0); }
    Q_INVOKABLE void endUpdatePosition(IShape *shape);
    Q_INVOKABLE void updateTransformation(IShape *shape);
    Q_INVOKABLE void endTransformation(IShape *shape);
    Q_INVOKABLE void updateText(IShape *shape, QString text);
    Q_INVOKABLE void updateSize(IShape *shape);
    Q_INVOKABLE void lock(IShape *shape);
    Q_INVOKABLE void unlock(IShape *shape);

    VellumAPIImpl *api() const { return m_api; }
    PixelErasableImage *erasableImage() const { return m_erasable; }
    WhiteboardTool *currentTool() const { return m_currentTool; }
    DrawingTool *stylusTool() const { return m_stylusTool; }
    // Every shape as an item: stored strokes are made into items first.
    const QMap<QUuid, IShape *> &shapes() const;
    quint16 maxTouchPoints() const { return m_maxTouchPoints; }
    int smoothStretchSizeValue() const { return m_smoothStretchSize; }
    int smoothBackwardMatchValue() const { return m_smoothBackwardMatch; }
    double pageScale() const { return m_pageScale; }
    QColor backgroundColor() const { return m_backgroundColor; }

public slots:
    void onShapeClicked(IShape *item);
    void onShapeStateChanged();
    void onActionStarted();
    void onActionEnded();
    void onLongPressed();
    void onParentChanged() {}
    void onCaptureDesktopFinish(bool result, QString filePath);
    void onPDFExportCompleted(QString filePath);
    void onPDFExportFailed();
    void onPDFExportCanceled();
    void onSelectionChanged(GroupedShape *selection);

signals:
    void resourcesMonitorChanged();
    // Also the change signal of the item property, so bindings to item are evaluated again when a
    // shape is completed.
    void itemCompleted(IShape *shape);
    void screenCaptured(QString filePath, bool done);
    void smoothFactorChanged();
    void lineColorChanged();
    void brushColorChanged();
    void lineWidthChanged();
    void currentShapeChanged();
    void currentTransformChanged();
    void blurContourChanged();
    void dumpFolderChanged();
    void transparentChanged();
    void removeSelection();
    void maxThicknessChanged();
    void minThicknessChanged();
    // The change signal of flickable, yet its argument is the clicked shape and not the new value;
    // a handler has to read the property for that.
    void flickableChanged(IShape *clickedShape);
    void longPressStarted(QPointF longPressPoint);
    void captureFinished();
    void visibleAreaChanged();
    // A signal despite its name, as is releaseEvent. The Qt handlers are mousePressEvent and
    // mouseReleaseEvent below, so declaring an override under this name would not receive any
    // input.
    void pressEvent(QPoint pos);
    void releaseEvent(QPoint pos);
    void selectionChanged(int count);
    void openRubbishBin();
    void closeRubbishBin();
    void textEditorActiveChanged();
    void touchModeChanged();
    void touchActionsChanged();
    void hasSelectedChanged();
    void surfaceReady();
    void surfaceTimerFired();
    void exportToPDFCompleted(QString filePath);
    void exportToPDFFailed();
    void exportToPDFCanceled();
    void loadImageFinished(QByteArray id);
    void touchEventMeasure(double eps);
    void cpuUsage(double percent);
    void cpuProcessUsage(double percent);
    void memoryProcessUsage(int usage);
    void memoryWarning(bool warning);
    void undoEnabledChanged();
    void redoEnabledChanged();
    void exportedAsImage(QString filePath, QString identifier, int width, int height);
    void actionInProgressChanged();
    void selectingChanged();
    void drawingItemChanged();
    void failWhenLoadingImage();
    void penPressed(QPointF pos);
    void penMoved(QPointF pos);
    void penReleased(QPointF pos);
    void stylusSupportChanged(bool stylusSupport);

protected:
    // QQuickItem has no dedicated handler for a custom type such as StylusEvent::kType, so this is
    // where one can be picked out. Other events have to go on to QQuickItem::event(), which calls
    // the mouse and touch handlers below.
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // Qt calls this when the item loses the mouse grab, for instance to a surrounding Flickable.
    // No release follows in that case, so work begun on a press cannot rely on mouseReleaseEvent()
    // to end it.
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent *event) override;
    // With a threaded render loop this runs on the render thread while the GUI thread is blocked,
    // so it may read the canvas's members without a lock. Scene graph nodes must not be touched
    // from the GUI-side methods.
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    // Both friends can read and write the private members directly, bypassing the setters and
    // their signals. Check them too before renaming a member or changing what it means.
    friend class ShapeRegistry;
    friend class CanvasInput;

    void switchTouchModeOn();
    void connectTool(WhiteboardTool *tool);
    void disconnectShape(IShape *shape);
    void startResourcesMonitor(bool relayMemoryWarning);
    MoveTool *moveTool() const;
    void connectPlacedShape(IShape *item);
    QPointF placement(const QPointF &position, const QSizeF &size, bool centerAtPosition) const;
    void finishPDFExport();
    void initDumpFolder();

    // Has no default value, unlike the other pointers here, so it is indeterminate until the
    // constructor sets it.
    QThread *m_workerThread;
    VellumTypes::ShapeType m_currentShape = VellumTypes::Pen;
    WhiteboardTool *m_currentTool = nullptr;
    DrawingTool *m_stylusTool = nullptr;
    double m_smoothFactor = 0.9;
    int m_smoothStretchSize = 10;
    int m_smoothBackwardMatch = 2;
    QColor m_lineColor = QColor(0, 0, 0);
    int m_lineWidth = 6;
    // Alpha is 0, so a fill with this colour paints nothing until a brush colour is set.
    QColor m_brushColor = Qt::transparent;
    bool m_blurContour = false;
    Settings *m_settings = nullptr;
    bool m_transparent = false;
    QColor m_backgroundColor = QColor(255, 255, 255);
    // 0.1f widened to double is about 0.1000000015, not the double 0.1, so comparing pageScale()
    // with 0.1 for equality fails.
    double m_pageScale = double(0.1f);
    VellumAPIImpl *m_api = nullptr;
    bool m_flickable = true;
    QSizeF m_visibleAreaSize{-1, -1};
    QPointF m_visibleAreaPos{0, 0};
    ResourcesMonitor *m_resourcesMonitor = nullptr;
    bool m_textEditorActive = false;
    QNetworkAccessManager *m_network = nullptr;
    // hasSelected() reads this flag and not the set below, so the two have to be changed together
    // for QML to see the right state.
    bool m_hasSelected = false;
    // Holds bare pointers, which are not cleared when a shape is deleted, so a shape has to leave
    // the set before it goes.
    QSet<IShape *> m_selectedShapes;
    bool m_touchMode = true;
    bool m_touchActions = true;
    quint16 m_maxTouchPoints = 10;
    bool m_undoEnabled = false;
    bool m_redoEnabled = false;
    bool m_selecting = false;
    QQuickItem *m_drawingItem = nullptr;
    bool m_stylusSupport = false;
    ActionCounter m_actions;
    PixelErasableImage *m_erasable = nullptr;
    ShapeRegistry *m_registry = nullptr;
    CanvasInput *m_input = nullptr;

    QList<WhiteboardPage *> m_savedPages;
    QList<IShape *> m_surfaces;
    PDFExporter *m_pdfExporter = nullptr;
    ImageExporter *m_imageExporter = nullptr;
    WhiteboardActionSink *m_actionSink = nullptr;
    // 67,108,864 bytes, that is 64 MiB. The product is computed as int before it is widened, so a
    // first factor of 2048 or more would overflow and needs a 64-bit operand.
    qint64 m_remoteImageMaxBytes = 64 * 1024 * 1024;
    // In milliseconds, so 30 seconds.
    int m_remoteImageTimeout = 30000;
};

} // namespace halcyon::whiteboard
