/*
 * Puts image and office document models on the canvas as Qt Quick items. Changes of state,
 * position, rotation, size and creation date reach the items through signal connections. The image
 * item uploads a scaled copy of its picture as a texture, while the document item paints nothing
 * and hands finished resizes to its model and its listeners.
 */
#include <whiteboard/imageitems.h>

#include <whiteboard/imagemodel.h>
#include <whiteboard/officedocumentmodel.h>

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

namespace halcyon::whiteboard {

ImageShapeItem::ImageShapeItem(QQuickItem *parent, ImageModel *model) : Shape<ImageModel>(parent, model)
{
    m_boxSelectable = true;
}

void ImageShapeItem::createDefaultModel()
{
    if (!m_model)
        m_model = new ImageModel(QString());
}

void ImageShapeItem::connectModel()
{
    if (!m_model)
        return;
    // These connections carry later changes only; values the model already holds are not copied
    // here.
    connect(m_model, &ShapeModel::currentStateChanged, this, &IShape::currentStateChanged);
    connect(m_model, &ShapeModel::positionChanged, this, [this] {
        // While grouped, the item does not follow the model's position and rotation, but size and
        // stacking still apply.
        if (m_model->currentState() != VellumTypes::Grouped)
            setPosition(m_model->position());
    });
    connect(m_model, &ShapeModel::rotationChanged, this, [this] {
        if (m_model->currentState() != VellumTypes::Grouped)
            setRotation(m_model->rotation());
    });
    connect(m_model, &ShapeModel::sizeChanged, this, [this] {
        setSize(m_model->size());
        update();
    });
    // The creation date serves as the z value, so a newer sibling is stacked above an older one.
    connect(m_model, &ShapeModel::creationDateChanged, this, [this] { setZ(double(m_model->creationDate())); });
    connect(m_model, &ShapeModel::uploadingPercentChanged, this, &IShape::uploadingPercentChanged);
    connect(m_model, &ShapeModel::downloadingPercentChanged, this, &IShape::downloadingPercentChanged);
    connect(m_model, &ImageModel::imageLoaded, this, [this] { update(); });
}

bool ImageShapeItem::isValid() const
{
    return m_model && !m_model->image().isNull();
}

bool ImageShapeItem::isInHitArea(QPointF point, int)
{
    // The whole rectangle counts as a hit, transparent parts included, and the second argument is
    // ignored.
    return boundingRect().contains(point);
}

ImageItem::ImageItem(QQuickItem *parent, ImageModel *model) : ImageShapeItem(parent, model)
{
}

QSGNode *ImageItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // Qt Quick calls this while the GUI thread is blocked, so the model can be read here.
    // Returning the old node leaves the last picture on screen.
    if (!m_model || !m_model->isLoaded() || !window())
        return oldNode;
    auto *node = static_cast<QSGImageNode *>(oldNode);
    if (!node)
        node = window()->createImageNode();
    const QSize size(int(m_model->size().width()), int(m_model->size().height()));
    const QImage scaled = m_model->image().scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation);
    QSGTexture *texture = scaled.isNull() ? nullptr : window()->createTextureFromImage(scaled);
    if (!texture) {
        // Returning null leaves the old node to this method, so it is deleted here.
        delete node;
        return nullptr;
    }
    // The node owns its texture and deletes it when the next one is set or the node itself goes,
    // so repeated repaints do not pile up textures.
    node->setOwnsTexture(true);
    node->setTexture(texture);
    node->setRect(boundingRect());
    return node;
}

OfficeDocumentItem::OfficeDocumentItem(QQuickItem *parent, OfficeDocumentModel *model)
    : Shape<OfficeDocumentModel>(parent, model)
{
    m_boxSelectable = true;
}

void OfficeDocumentItem::createDefaultModel()
{
    if (!m_model)
        m_model = new OfficeDocumentModel;
    // This runs for an existing model too, so a second call on the same model would pass each url
    // change on twice.
    connect(m_model, &OfficeDocumentModel::urlChanged, this, &OfficeDocumentItem::urlChanged);
}

void OfficeDocumentItem::connectModel()
{
    if (!m_model)
        return;
    connect(m_model, &ShapeModel::currentStateChanged, this, &IShape::currentStateChanged);
    connect(m_model, &ShapeModel::positionChanged, this, [this] {
        if (m_model->currentState() != VellumTypes::Grouped)
            setPosition(m_model->position());
    });
    connect(m_model, &ShapeModel::rotationChanged, this, [this] {
        if (m_model->currentState() != VellumTypes::Grouped)
            setRotation(m_model->rotation());
    });
    // No update() is needed after a resize, because this item has no node to repaint.
    connect(m_model, &ShapeModel::sizeChanged, this, [this] { setSize(m_model->size()); });
    connect(m_model, &ShapeModel::creationDateChanged, this, [this] { setZ(double(m_model->creationDate())); });
}

bool OfficeDocumentItem::isInHitArea(QPointF point, int)
{
    return boundingRect().contains(point);
}

void OfficeDocumentItem::resizeFinished(QPointF positionValue, QSizeF sizeValue, bool notifyPersistence)
{
    if (!m_model)
        return;
    bool changed = false;
    // Each value is compared with the one last recorded here. If only the size changes, only
    // setSize() is called, yet the single signal still carries both values; if neither changes,
    // nothing is emitted.
    if (positionValue != m_lastDragPosition) {
        m_lastDragPosition = positionValue;
        m_model->setPosition(positionValue);
        changed = true;
    }
    if (sizeValue != m_lastSize) {
        m_lastSize = sizeValue;
        m_model->setSize(sizeValue);
        changed = true;
    }
    if (changed)
        emit resized(QString::fromLatin1(id()), ShapeResize{positionValue, sizeValue}, notifyPersistence);
}

QSGNode *OfficeDocumentItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    delete oldNode;
    return nullptr;
}

} // namespace halcyon::whiteboard
