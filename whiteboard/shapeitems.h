/*
 * Puts shapes on a Qt Quick canvas, each item being a view over a model that holds the lasting
 * state. Changes go to the model, whose signals come back through connectModel to move, resize,
 * recolour or restack the item; finished drags and pinches are written to the model and then
 * announced by signal. Inside a group the model keeps canvas coordinates while the item's own
 * position is relative to the group, so code that moves a shape must know which of the two it
 * holds. Concrete shapes add an outline, hit tests and a default model to the shared template.
 */
#pragma once

#include <whiteboard/fixedshapemodel.h>
#include <whiteboard/penmodel.h>
#include <whiteboard/shapemodel.h>
#include <whiteboard/vellumtypes.h>

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QPen>
#include <QPointer>
#include <QQuickItem>
#include <QUuid>

#include <cmath>
#include <limits>

class QSGNode;

namespace halcyon::whiteboard {

// Scale, rotation (degrees) and position of a shape after a gesture.
struct ShapeTransform
{
    double scale = 1;
    double rotation = 0;
    QPointF position;
    // Scale and rotation are compared exactly, while QPointF's own == is approximate, so
    // transforms whose positions differ by a rounding error can still be equal.
    bool operator==(const ShapeTransform &o) const
    {
        return scale == o.scale && rotation == o.rotation && position == o.position;
    }
};

// Position travels with the size because pulling the left or top edge moves the origin as well as
// changing the extent.
struct ShapeResize
{
    QPointF position;
    QSizeF size;
};

// The item base of every shape on a page: a view over one shape model.
class IShape : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(VellumTypes::ShapeType type READ shapeType NOTIFY typeChanged)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor)
    Q_PROPERTY(int lineWidth READ lineWidth WRITE setLineWidth)
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)
    Q_PROPERTY(bool createByUser READ createByUser WRITE setCreateByUser)
    Q_PROPERTY(VellumTypes::ShapeState currentState READ shapeState WRITE setShapeState NOTIFY currentStateChanged)
    Q_PROPERTY(double minRotation READ minRotation NOTIFY minRotationChanged)
    Q_PROPERTY(double maxRotation READ maxRotation NOTIFY maxRotationChanged)
    Q_PROPERTY(double uploadingPercent READ uploadingPercent WRITE setUploadingPercent NOTIFY uploadingPercentChanged)
    Q_PROPERTY(double downloadingPercent READ downloadingPercent WRITE setDownloadingPercent NOTIFY downloadingPercentChanged)
public:
    explicit IShape(QQuickItem *parent = nullptr);

    // drawing input
    virtual void addPoint(QPointF point);
    virtual void finishShape();
    virtual void setPreviewItem(IShape *item);
    virtual IShape *takePreviewItem();
    // identity
    Q_INVOKABLE virtual QByteArray id() const;
    virtual void setId(const QByteArray &id);
    Q_INVOKABLE virtual QByteArray externalId() const;
    virtual void setExternalId(const QByteArray &id);
    virtual int type() const;
    virtual void setType(int type);
    virtual bool createByUser() const;
    virtual void setCreateByUser(bool value);
    // smoothing
    virtual void setSmoothParameters(double factor, int stretchSize, int backwardMatch);
    // appearance
    virtual QColor lineColor() const;
    virtual quint32 lineColorRgba() const;
    virtual void setLineColor(const QColor &color);
    virtual int lineWidth() const;
    virtual void setLineWidth(int width);
    virtual QColor brushColor() const;
    virtual quint32 brushColorRgba() const;
    virtual void setBrushColor(const QColor &color);
    Q_INVOKABLE virtual int alphaLevel() const;
    Q_INVOKABLE virtual void setAlphaLevel(int alpha);
    // model binding
    virtual ShapeModel *model() const;
    virtual void replaceModel(ShapeModel *model);
    virtual QPen pen() const;
    virtual ShapeProperties properties() const;
    // state
    virtual void setCurrentState(int state);
    virtual int currentState() const;
    // transfer
    Q_INVOKABLE virtual void setUploadingPercent(double percent);
    Q_INVOKABLE virtual void setDownloadingPercent(double percent);
    Q_INVOKABLE virtual double uploadingPercent() const;
    Q_INVOKABLE virtual double downloadingPercent() const;
    // rotation limits
    virtual double minRotation() const;
    virtual double maxRotation() const;
    // contour
    virtual bool blurContour() const;
    virtual void setBlurContour(bool value);
    // gestures
    Q_INVOKABLE virtual bool pinchEnabled() const;
    // In Shape, notify is just handed on as the last argument of trasformed; passing false stops
    // neither the model change nor the signal.
    Q_INVOKABLE virtual void pinchFinished(double scale, double rotation, bool notify = true);
    Q_INVOKABLE virtual void dragFinished(QPointF point, bool notify = true);
    // state shortcuts
    virtual void markSaved();
    virtual void markDrawn();
    // grouping
    virtual void joinGroup(QQuickItem *group);
    virtual void leaveGroup(QQuickItem *parent);
    virtual QRectF sceneRect() const;
    // model set-up
    virtual void setModel(ShapeModel *model);
    // A virtual call from a base constructor would not reach the leaf class's override, so this
    // belongs after construction is complete.
    virtual void createDefaultModel();
    virtual void connectModel();
    // geometry
    virtual void setShapePosition(QPointF point);
    virtual void setShapeX(double x);
    virtual void setShapeY(double y);
    virtual void setDepth(double depth);
    virtual void setShapeSize(QSizeF size);
    virtual void setShapeWidth(double width);
    virtual void setShapeHeight(double height);
    // companion
    virtual void setDrawingCompanion(QObject *companion);
    virtual QObject *drawingCompanion() const;
    // content
    virtual bool isValid() const;
    Q_INVOKABLE virtual bool hasContent() const;
    Q_INVOKABLE virtual QString text() const;
    Q_INVOKABLE virtual void setText(QString text, bool notify);
    Q_INVOKABLE virtual bool isInHitArea(QPointF point, int tolerance = -1);
    // dates
    Q_INVOKABLE virtual void setCreationDate(double date);
    Q_INVOKABLE virtual void setModificationDate(double date);
    // removal
    virtual void markRemoved();
    virtual bool isRemoved() const;
    // drawing reset
    virtual void resetDrawing();
    // area queries
    virtual bool isBoxSelectable() const;
    virtual void setBoxSelectable(bool value);

    // The enum accessors wrap the int virtuals, so a subclass overrides type() or currentState()
    // and the Qt properties follow.
    VellumTypes::ShapeType shapeType() const { return VellumTypes::ShapeType(type()); }
    VellumTypes::ShapeState shapeState() const { return VellumTypes::ShapeState(currentState()); }
    void setShapeState(VellumTypes::ShapeState state) { setCurrentState(state); }

    static bool isVectorType(int type);

signals:
    void clicked(IShape *item);
    void unlocked();
    void typeChanged();
    void currentStateChanged();
    // Shares its name with the const query above, so a connection by member pointer has to pick
    // this one, for example with qOverload<bool>.
    void pinchEnabled(bool enabled);
    void minRotationChanged();
    void maxRotationChanged();
    void updated(QString shapeId, ShapeProperties properties, bool notifyPersistence);
    void trasformed(QString shapeId, ShapeTransform properties, bool notifyPersistence);
    void multipleTrasformed(QList<QUuid> shapeIds, QList<ShapeTransform> properties, bool notifyPersistence);
    void resized(QString shapeId, ShapeResize resize, bool notifyPersistence);
    void textChanged(QString shapeId, bool notifyPersistence);
    void shapeEnded();
    void removed();
    void uploadingPercentChanged();
    void downloadingPercentChanged();

protected:
    // A hidden shape builds no paint node; shown again, it asks for one.
    void itemChange(ItemChange change, const ItemChangeData &value) override;

    // While set, a finished drag or pinch is answered with removed() and changes nothing in the
    // model.
    bool m_removed = false;
    bool m_boxSelectable = true;
    bool m_createByUser = true;
};

// Binds an item to its model class T (the item owns the model).
template<typename T>
class Shape : public IShape
{
public:
    // Takes ownership of the model and builds the pens from it, but does not connect its signals.
    // Until connectModel runs, later model changes do not reach the item.
    explicit Shape(QQuickItem *parent = nullptr, T *model = nullptr) : IShape(parent), m_model(model)
    {
        // Without a model there is no creation date to stack by, so the item goes to the very top.
        // The creationDateChanged handler replaces that z once a model is set through
        // setTypedModel.
        if (m_model)
            buildPens();
        else
            setZ(std::numeric_limits<double>::max());
        // Without this flag the scene graph would not ask the item for a paint node.
        setFlag(ItemHasContents, true);
        setAcceptedMouseButtons(Qt::AllButtons);
        // Scaling about the centre spreads growth evenly to both sides, which sceneRect relies on
        // when it has no model.
        setTransformOrigin(QQuickItem::Center);
        emit typeChanged();
        emit currentStateChanged();
        emit minRotationChanged();
        emit maxRotationChanged();
    }

    ~Shape() override
    {
        delete m_outlinePen;
        delete m_haloPen;
        if (m_model) {
            // deleteLater keeps the model alive until the event loop runs, so the connections are
            // cut first and a late signal cannot reach a half-destroyed item.
            QObject::disconnect(m_model, nullptr, this, nullptr);
            m_model->deleteLater();
        }
    }

    T *typedModel() const { return m_model; }

    QByteArray id() const override { return m_model ? m_model->id() : QByteArray(); }
    void setId(const QByteArray &id) override { if (m_model) m_model->setId(id); }
    QByteArray externalId() const override { return m_model ? m_model->externalId() : QByteArray(); }
    void setExternalId(const QByteArray &id) override { if (m_model) m_model->setExternalId(id); }
    // MAX_SHAPE_TYPE stands for "no model", as MAX_SHAPE_STATE does in currentState and -1 in
    // lineWidth and alphaLevel. Callers must not treat these as real values.
    int type() const override { return m_model ? m_model->type() : int(VellumTypes::MAX_SHAPE_TYPE); }
    void setType(int type) override { if (m_model) m_model->setType(type); }

    void addPoint(QPointF point) override { if (m_model) m_model->addPoint(point); }
    // Leaves the model untouched and just announces the end of the stroke; subclasses with work to
    // do at that point override it.
    void finishShape() override { emit shapeEnded(); }

    void setSmoothParameters(double factor, int stretchSize, int backwardMatch) override
    {
        if (m_model)
            m_model->setSmoothParameters(factor, stretchSize, backwardMatch);
    }

    QColor lineColor() const override { return m_model ? m_model->lineColor() : QColor(); }
    quint32 lineColorRgba() const override { return lineColor().rgba(); }
    void setLineColor(const QColor &color) override { if (m_model) m_model->setLineColor(color); }
    int lineWidth() const override { return m_model ? m_model->lineWidth() : -1; }
    void setLineWidth(int width) override { if (m_model) m_model->setLineWidth(width); }
    QColor brushColor() const override { return m_model ? m_model->brushColor() : QColor(); }
    quint32 brushColorRgba() const override { return brushColor().rgba(); }
    void setBrushColor(const QColor &color) override { if (m_model) m_model->setBrushColor(color); }
    int alphaLevel() const override { return m_model ? m_model->lineColor().alpha() : -1; }
    // Alpha is part of the line colour, so the change goes through setLineColor and rebuilds the
    // pens by way of lineColorChanged. The brush colour keeps its own alpha.
    void setAlphaLevel(int alpha) override
    {
        if (!m_model || m_model->lineColor().alpha() == alpha)
            return;
        QColor color = m_model->lineColor();
        color.setAlpha(alpha);
        m_model->setLineColor(color);
    }

    ShapeModel *model() const override { return m_model; }
    // Unlike setTypedModel, this does nothing on an item that has no model yet, and it does not
    // replay the new model's values. The item keeps its present geometry and pens until the new
    // model next reports a change.
    void replaceModel(ShapeModel *model) override
    {
        if (!m_model)
            return;
        QObject::disconnect(m_model, nullptr, this, nullptr);
        m_model->deleteLater();
        m_model = qobject_cast<T *>(model);
        connectModel();
    }
    QPen pen() const override { return m_outlinePen ? *m_outlinePen : QPen(); }
    ShapeProperties properties() const override { return m_model ? m_model->properties() : ShapeProperties(); }

    // The item holds no copy of the state: the model stores it and its signal returns as the
    // item's currentStateChanged through connectModel.
    void setCurrentState(int state) override { if (m_model) m_model->setCurrentState(state); }
    int currentState() const override { return m_model ? m_model->currentState() : int(VellumTypes::MAX_SHAPE_STATE); }

    void setUploadingPercent(double p) override { if (m_model) m_model->setUploadingPercent(p); }
    void setDownloadingPercent(double p) override { if (m_model) m_model->setDownloadingPercent(p); }
    double uploadingPercent() const override { return m_model ? m_model->uploadingPercent() : 0; }
    double downloadingPercent() const override { return m_model ? m_model->downloadingPercent() : 0; }

    double minRotation() const override { return -std::numeric_limits<double>::infinity(); }
    double maxRotation() const override { return std::numeric_limits<double>::infinity(); }

    bool blurContour() const override { return m_blurContour; }
    void setBlurContour(bool value) override { m_blurContour = value; }

    bool pinchEnabled() const override { return true; }
    void pinchFinished(double scale, double rotation, bool notify = true) override;
    void dragFinished(QPointF point, bool notify = true) override;

    void markSaved() override { setCurrentState(VellumTypes::Saved); }
    void markDrawn() override { setCurrentState(VellumTypes::Drawed); }

    void joinGroup(QQuickItem *group) override
    {
        // The state comes first because the model's position and rotation handlers skip grouped
        // items. The model goes on holding canvas coordinates while the item takes on group
        // coordinates.
        setCurrentState(VellumTypes::Grouped);
        // This must run before the parent changes, since parentItem() still has to name the frame
        // that position() is measured in.
        setPosition(group->mapFromItem(parentItem(), position()));
        setParentItem(group);
    }
    void leaveGroup(QQuickItem *newParent) override;
    QRectF sceneRect() const override;

    // A model of another class becomes null in the cast; the old model is still released and the
    // item is left without one.
    void setModel(ShapeModel *model) override { setTypedModel(qobject_cast<T *>(model)); }
    void setTypedModel(T *model)
    {
        if (m_model) {
            QObject::disconnect(m_model, nullptr, this, nullptr);
            m_model->deleteLater();
        }
        m_model = model;
        // Connect first, then replay: emitAllChanged drives the handlers that copy position, size,
        // rotation and z to the item and build its pens. In the reverse order those signals would
        // find no listener.
        connectModel();
        if (m_model)
            m_model->emitAllChanged();
    }
    void connectModel() override;

    void setShapePosition(QPointF point) override;
    // The other coordinate is read from the model, not the item, because a grouped item's own y is
    // relative to the group while setShapePosition expects canvas coordinates.
    void setShapeX(double x) override { if (m_model) setShapePosition(QPointF(x, m_model->position().y())); }
    void setShapeY(double y) override { if (m_model) setShapePosition(QPointF(m_model->position().x(), y)); }
    // Depth and creation date are one value: the model stores the date, and its signal turns it
    // into z. Fractions of the depth are cut off.
    void setDepth(double depth) override { if (m_model) m_model->setCreationDate(static_cast<qint64>(depth)); }
    void setShapeSize(QSizeF size) override { if (m_model) m_model->setSize(size); }
    void setShapeWidth(double w) override { if (m_model) m_model->setSize(QSizeF(w, m_model->size().height())); }
    void setShapeHeight(double h) override { if (m_model) m_model->setSize(QSizeF(m_model->size().width(), h)); }

    void setDrawingCompanion(QObject *companion) override
    {
        // The mutex guards reads and writes of the pointer, not the companion's lifetime; the item
        // does not own the companion and does not delete it.
        QMutexLocker lock(&m_mutex);
        m_companion = companion;
    }
    QObject *drawingCompanion() const override
    {
        QMutexLocker lock(&m_mutex);
        return m_companion;
    }

    void setCreationDate(double date) override { if (m_model) m_model->setCreationDate(static_cast<qint64>(date)); }
    void setModificationDate(double date) override { if (m_model) m_model->setModificationDate(static_cast<qint64>(date)); }

    // Hook for shapes that keep data for hit tests; pinchFinished calls it last, when the model
    // already has its new geometry.
    virtual void updateHitArea() {}

protected:
    // The pens are allocated once and then assigned over, so repeated style changes reuse the same
    // objects that the destructor deletes.
    void buildPens()
    {
        if (!m_model)
            return;
        const QColor color = m_model->lineColor();
        const int width = m_model->lineWidth();
        if (!m_outlinePen)
            m_outlinePen = new QPen;
        *m_outlinePen = PenModel::strokePen(color, width);
        if (!m_haloPen)
            m_haloPen = new QPen;
        // The halo is the line colour at alpha 31 of 255, about 12 percent, and a tenth wider than
        // the line: a width of 10 gives 11.
        QColor halo = color;
        halo.setAlpha(31);
        *m_haloPen = QPen(QBrush(halo), width * 1.1);
    }
    void onStyleChanged()
    {
        // The pens must be fresh before the repaint is requested and before listeners of updated()
        // read pen().
        buildPens();
        update();
        emit updated(QString::fromLatin1(id()), properties(), true);
    }
    QPointF groupToCanvas(double scale) const;

    T *m_model = nullptr;
    QObject *m_companion = nullptr;
    mutable QMutex m_mutex;
    QPen *m_outlinePen = nullptr;
    QPen *m_haloPen = nullptr;
    bool m_blurContour = false;
    // The largest double marks "no gesture yet", so a first drag to (0, 0) is not mistaken for a
    // repeat. The pinch fields below start the same way.
    QPointF m_lastDragPosition{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    double m_lastPinchScale = std::numeric_limits<double>::max();
    double m_lastPinchRotation = std::numeric_limits<double>::max();
    QSizeF m_lastSize{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
};

// Call this once for each model: the lambdas are not unique connections, so a second call would
// run every handler twice. Since the item is the context object, the connections end with it.
template<typename T>
void Shape<T>::connectModel()
{
    if (!m_model)
        return;
    QObject::connect(m_model, &ShapeModel::typeChanged, this, &IShape::typeChanged);
    QObject::connect(m_model, &ShapeModel::lineColorChanged, this, [this] { onStyleChanged(); });
    QObject::connect(m_model, &ShapeModel::lineWidthChanged, this, [this] { onStyleChanged(); });
    // The pens take nothing from the brush, so a repaint is enough here and they are not rebuilt.
    QObject::connect(m_model, &ShapeModel::brushColorChanged, this, [this] {
        update();
        emit updated(QString::fromLatin1(id()), properties(), true);
    });
    QObject::connect(m_model, &ShapeModel::currentStateChanged, this, &IShape::currentStateChanged);
    QObject::connect(m_model, &ShapeModel::positionChanged, this, [this] {
        // The model reports canvas coordinates, which would misplace an item whose position is
        // counted from its group.
        if (m_model->currentState() != VellumTypes::Grouped)
            setPosition(m_model->position());
    });
    QObject::connect(m_model, &ShapeModel::rotationChanged, this, [this] {
        if (m_model->currentState() != VellumTypes::Grouped)
            setRotation(m_model->rotation());
    });
    QObject::connect(m_model, &ShapeModel::sizeChanged, this, [this] { setSize(m_model->size()); });
    // Later creation dates lie on top. A model that has been given no date starts two years ahead,
    // so it stacks above shapes with past dates.
    QObject::connect(m_model, &ShapeModel::creationDateChanged, this,
                     [this] { setZ(static_cast<double>(m_model->creationDate())); });
    QObject::connect(m_model, &ShapeModel::uploadingPercentChanged, this, &IShape::uploadingPercentChanged);
    QObject::connect(m_model, &ShapeModel::downloadingPercentChanged, this, &IShape::downloadingPercentChanged);
}

// Takes canvas coordinates in either state. The item is moved directly and not just through
// positionChanged, because the model stays silent when it already holds the point; leaveGroup
// depends on this.
template<typename T>
void Shape<T>::setShapePosition(QPointF point)
{
    if (!m_model)
        return;
    // The group's parent is the canvas, so the point is mapped from there into the group for the
    // item, while the model below gets it unmapped.
    if (currentState() == VellumTypes::Grouped && parentItem() && parentItem()->parentItem())
        setPosition(parentItem()->mapFromItem(parentItem()->parentItem(), point));
    else
        setPosition(point);
    m_model->setPosition(point);
}

template<typename T>
QPointF Shape<T>::groupToCanvas(double scale) const
{
    // The item's position seen from the group's parent (the canvas), with the group's scale and
    // rotation about the group's frame applied.
    QQuickItem *group = parentItem();
    // Without a group inside a canvas there is nothing to convert, and the item's own position
    // already is the answer.
    if (!group || !group->parentItem())
        return position();
    const QPointF centre(group->width() / 2, group->height() / 2);
    QTransform t;
    // QTransform applies the last call first: move the centre to the origin, scale, rotate, then
    // move to the group's place. For an unrotated 200 x 100 group at (100, 50) with scale 2, an
    // item at (10, 20) becomes (-90, -30), then (-180, -60), then (20, 40).
    t.translate(group->x() + centre.x(), group->y() + centre.y());
    t.rotate(group->rotation());
    t.scale(scale, scale);
    t.translate(-centre.x(), -centre.y());
    return t.map(position());
}

// Commits a finished drag to the model. Outside a group the given point is the new position;
// inside one it is ignored and the canvas position is worked out from where the item sits in the
// group.
template<typename T>
void Shape<T>::dragFinished(QPointF point, bool notify)
{
    if (m_removed) {
        emit removed();
        return;
    }
    QPointF p = point;
    const bool grouped = currentState() == VellumTypes::Grouped;
    if (grouped)
        p = groupToCanvas(parentItem() ? parentItem()->scale() : 1.0);
    // A repeat of the last reported position ends here, so a gesture that is delivered twice is
    // stored and announced once.
    if (p == m_lastDragPosition)
        return;
    m_lastDragPosition = p;
    if (!m_model)
        return;
    // With an item scale of 1, setTransform changes just the position, as the rotation passed is
    // the one the model already has. Any other scale is also worked into the model's size and line
    // width.
    m_model->setTransform(p, m_model->rotation(), scale(), true);
    // A grouped shape updates its model silently, without a trasformed signal of its own.
    if (!grouped)
        emit trasformed(QString::fromLatin1(id()), ShapeTransform{scale(), m_model->rotation(), p}, notify);
}

template<typename T>
void Shape<T>::pinchFinished(double pinchScale, double pinchRotation, bool notify)
{
    if (m_removed) {
        emit removed();
        return;
    }
    if (pinchScale == m_lastPinchScale && pinchRotation == m_lastPinchRotation)
        return;
    if (!m_model)
        return;
    const bool grouped = currentState() == VellumTypes::Grouped;
    QPointF p;
    double r;
    if (grouped) {
        setPosition(position() * pinchScale);
        p = groupToCanvas(pinchScale);
        r = rotation() + pinchRotation;
    } else {
        // Outside a group the item's current position and rotation are taken as final, so
        // pinchRotation is not added to them.
        p = position();
        r = rotation();
    }
    m_lastPinchScale = pinchScale;
    m_lastPinchRotation = r;
    // The model's size is about to absorb the factor; leaving the item scaled as well would show
    // the enlargement twice.
    setScale(1);
    // Directly on the whiteboard, or with no parent, the top-left corner stays as given. Under
    // another parent, setScale moves it by half the growth so that the centre stays put.
    m_model->setTransform(p, r, pinchScale, parentItem() == nullptr || parentItem()->objectName() == QLatin1String("whiteboard"));
    if (!grouped)
        emit trasformed(QString::fromLatin1(id()), ShapeTransform{pinchScale, r, p}, notify);
    updateHitArea();
}

// Undoes joinGroup. The model has kept canvas coordinates throughout, so the item can take its
// place from there, provided newParent uses the same frame.
template<typename T>
void Shape<T>::leaveGroup(QQuickItem *newParent)
{
    QQuickItem *group = parentItem();
    // Leaving the Grouped state has to come first; otherwise setShapePosition would map the canvas
    // point into the group again.
    setCurrentState(VellumTypes::Drawed);
    if (m_model) {
        setShapePosition(m_model->position());
        setRotation(m_model->rotation());
        m_model->setRotation(m_model->rotation());
    }
    // The group's scale no longer applies once the parent changes, so the item takes it over and
    // keeps its apparent size.
    if (group)
        setScale(scale() * group->scale());
    // A change of parent keeps x and y as plain numbers, so the canvas coordinates set above
    // become correct with this step.
    setParentItem(newParent);
}

template<typename T>
QRectF Shape<T>::sceneRect() const
{
    const QRectF bounds = boundingRect();
    // Uses the right and bottom edges, which equal width and height as long as the bounds start at
    // (0, 0).
    const QSizeF scaled(bounds.right() * scale(), bounds.bottom() * scale());
    if (m_model)
        return QRectF(m_model->position(), scaled);
    // With no model, the corner is derived from scaling about the centre: a 100 x 40 item at (10,
    // 10) with scale 2 grows by (50, 20) on each side and yields (-40, -10), 200 x 80.
    const QPointF growth((scaled.width() - bounds.width()) / 2, (scaled.height() - bounds.height()) / 2);
    return QRectF(position() - growth, scaled);
}

// Two-point shapes.
class FixedShape : public Shape<FixedShapeModel>
{
    Q_OBJECT
public:
    explicit FixedShape(QQuickItem *parent = nullptr, FixedShapeModel *model = nullptr);
    bool isValid() const override;
};

class FixedShapeItem : public FixedShape
{
    Q_OBJECT
public:
    explicit FixedShapeItem(QQuickItem *parent = nullptr, FixedShapeModel *model = nullptr);

    // The scene-graph node of a stroked path: the path's outline with the item's line width,
    // triangulated, in one flat colour (the brush colour, or the line colour when the brush is
    // transparent). Refreshes oldNode's geometry when given one; a path without any segment
    // returns oldNode.
    static QSGNode *strokeNode(IShape *item, const QPainterPath &path, QSGNode *oldNode, bool rounded);

protected:
    // With a threaded render loop Qt calls this on the render thread while the GUI thread is
    // blocked, so it may read the item and model but should not be called from elsewhere.
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    // The empty default has no segments, so passing it to strokeNode just returns the old node.
    // Shapes that want a stroke override this.
    virtual QPainterPath outline() const { return QPainterPath(); }
};

class LineShapeItem : public FixedShapeItem
{
    Q_OBJECT
public:
    explicit LineShapeItem(QQuickItem *parent = nullptr, FixedShapeModel *model = nullptr);
    bool isInHitArea(QPointF point, int tolerance = -1) override;
    // Reached from pinchFinished, after the model has its new size; samples taken along the old
    // line would no longer match it.
    void updateHitArea() override;
    // The points sampled along the line for hit tests.
    QList<QPointF> samplePath();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    QPainterPath outline() const override;

private:
    QList<QPointF> m_samples;
    bool m_samplesBuilt = false;
};

class LineItem : public LineShapeItem
{
    Q_OBJECT
public:
    explicit LineItem(QQuickItem *parent = nullptr, FixedShapeModel *model = nullptr);
    void createDefaultModel() override;
};

// Inherits sampling and hit tests from the line, so a change to those in LineShapeItem affects
// arrows as well; what differs is the outline.
class ArrowShapeItem : public LineItem
{
    Q_OBJECT
public:
    explicit ArrowShapeItem(QQuickItem *parent = nullptr, FixedShapeModel *model = nullptr);
    // The head's two outer corners for a line from s to e.
    static QPair<QPointF, QPointF> headCorners(const QPointF &s, const QPointF &e, int lineWidth);

protected:
    QPainterPath outline() const override;
};

class ArrowItem final : public ArrowShapeItem
{
    Q_OBJECT
public:
    explicit ArrowItem(QQuickItem *parent = nullptr, FixedShapeModel *model = nullptr);
    // Needed because the class would otherwise inherit LineItem's version and start out with a
    // line's model.
    void createDefaultModel() override;
};

class EllipseShapeItem : public FixedShapeItem
{
    Q_OBJECT
public:
    explicit EllipseShapeItem(QQuickItem *parent = nullptr, FixedShapeModel *model = nullptr);
    bool isInHitArea(QPointF point, int tolerance = -1) override;
    void updateHitArea() override;
    QList<QPointF> samplePoints();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    QPainterPath outline() const override;

private:
    QList<QPointF> m_samples;
    QPainterPath m_filled;
    bool m_built = false;
};

class EllipseItem final : public EllipseShapeItem
{
    Q_OBJECT
public:
    explicit EllipseItem(QQuickItem *parent = nullptr, FixedShapeModel *model = nullptr);
    void createDefaultModel() override;
};

// Keeps no samples and leaves updateHitArea as the empty default, unlike lines and ellipses.
class RectangleShapeItem : public FixedShapeItem
{
    Q_OBJECT
public:
    explicit RectangleShapeItem(QQuickItem *parent = nullptr, FixedShapeModel *model = nullptr);
    bool isInHitArea(QPointF point, int tolerance = -1) override;

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    QPainterPath outline() const override;
};

class RectangleItem final : public RectangleShapeItem
{
    Q_OBJECT
public:
    explicit RectangleItem(QQuickItem *parent = nullptr, FixedShapeModel *model = nullptr);
    void createDefaultModel() override;
};

// The square a hit test looks in: 72 x 72 by default, else tolerance / 2 on each side.
QRectF hitSquare(const QPointF &point, int tolerance);

} // namespace halcyon::whiteboard

// Must stay outside the namespace, because the macro specialises a Qt template that lives in the
// global one.
Q_DECLARE_METATYPE(halcyon::whiteboard::ShapeTransform)
Q_DECLARE_METATYPE(halcyon::whiteboard::ShapeResize)
