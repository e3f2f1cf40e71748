/*
 * Declares the scene items for freehand strokes. PenShapeItem supplies the default model and the
 * validity rule, and PenItem adds point input, hit testing and painting on top of it.
 */
#pragma once

#include <whiteboard/penmodel.h>
#include <whiteboard/shapeitems.h>

#include <limits>

namespace halcyon::whiteboard {

class Worker;

class PenShapeItem : public Shape<PenModel>
{
    Q_OBJECT
public:
    explicit PenShapeItem(QQuickItem *parent = nullptr, PenModel *model = nullptr);
    ~PenShapeItem() override;

    Q_INVOKABLE void emitShapeEnded();

    void createDefaultModel() override;
    bool isValid() const override;

protected:
    double m_hitMargin = 10.0;
    // When true, the item is valid only with a model that has points; PenItem turns this off.
    bool m_requiresPoints = true;
    Worker *m_worker = nullptr;
};

// One freehand stroke: pen, highlighter or eraser.
class PenItem final : public PenShapeItem
{
    Q_OBJECT
public:
    explicit PenItem(QQuickItem *parent = nullptr, PenModel *model = nullptr);

    void addPoint(QPointF point) override;
    void finishShape() override;
    void setPreviewItem(IShape *item) override { m_previewItem = item; }
    IShape *takePreviewItem() override
    {
        // The item is forgotten as it is handed over, so later points reach the model again.
        IShape *item = m_previewItem;
        m_previewItem = nullptr;
        return item;
    }
    bool isInHitArea(QPointF point, int tolerance = -1) override;
    void resetDrawing() override;

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    // The smallest positive normal float, not a negative extreme; it marks that no point has
    // arrived.
    static constexpr double kUnset = std::numeric_limits<float>::min();
    IShape *m_previewItem = nullptr;
    QPointF m_lastPoint{kUnset, kUnset};
};

} // namespace halcyon::whiteboard
