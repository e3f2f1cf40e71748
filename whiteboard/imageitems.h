#pragma once

#include <whiteboard/imagemodel.h>
#include <whiteboard/officedocumentmodel.h>
#include <whiteboard/shapeitems.h>

namespace halcyon::whiteboard {

// A picture placed on the page, drawn from its model's image as a texture.
class ImageShapeItem : public Shape<ImageModel>
{
    Q_OBJECT
public:
    explicit ImageShapeItem(QQuickItem *parent = nullptr, ImageModel *model = nullptr);
    void createDefaultModel() override;
    void connectModel() override;
    bool isValid() const override;
    bool pinchEnabled() const override { return true; }
    bool isInHitArea(QPointF point, int tolerance = -1) override;
};

class ImageItem final : public ImageShapeItem
{
    Q_OBJECT
public:
    explicit ImageItem(QQuickItem *parent = nullptr, ImageModel *model = nullptr);

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
};

// Stands for an office document placed on the page by its address; it draws nothing itself.
class OfficeDocumentItem : public Shape<OfficeDocumentModel>
{
    Q_OBJECT
    Q_PROPERTY(QString url READ url NOTIFY urlChanged)
public:
    explicit OfficeDocumentItem(QQuickItem *parent = nullptr, OfficeDocumentModel *model = nullptr);
    QString url() const { return m_model ? m_model->url() : QString(); }
    void createDefaultModel() override;
    void connectModel() override;
    bool isValid() const override { return true; }
    bool pinchEnabled() const override { return false; }
    bool isInHitArea(QPointF point, int tolerance = -1) override;
    Q_INVOKABLE void resizeFinished(QPointF positionValue, QSizeF sizeValue, bool notifyPersistence = true);

signals:
    void urlChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
};

} // namespace halcyon::whiteboard
