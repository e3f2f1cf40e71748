#pragma once

#include <whiteboard/fixedshapemodel.h>
#include <whiteboard/shapeitems.h>
#include <whiteboard/whiteboardtool.h>

#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QUuid>

namespace halcyon::whiteboard {

class GroupedShape;

// Rotation of a rectangle's corner about the rectangle's centre (angles in degrees). A point
// that is no corner of the rectangle turns about (0, 0).
QPointF rotateRectCorner(const QPointF &corner, const QRectF &rect, double angle);
// The rotated top-left, top-right, bottom-right and bottom-left corners, in this order.
QPolygonF rotatedRectPolygon(const QRectF &rect, double angle);
// Whether two rectangles, each rotated about its centre, overlap.
bool rotatedRectsIntersect(const QRectF &a, double angleA, const QRectF &b, double angleB);
// The top-left corner of a rectangle scaled about its centre, and the inverse.
QPointF centreScaledPosition(const QPointF &position, const QSizeF &size, double factor);
QPointF centreUnscaledPosition(const QPointF &position, const QSizeF &size, double factor);

// A shape item that holds other shape items for a while, so that they move, scale, rotate and
// change colour together.
class GroupedShapeItem : public FixedShapeItem
{
    Q_OBJECT
public:
    explicit GroupedShapeItem(QQuickItem *parent = nullptr, FixedShapeModel *model = nullptr);

    void addShape(IShape *shape);
    bool removeShape(IShape *shape, bool restore = true);
    const QList<IShape *> &members() const { return m_members; }
    const QList<QUuid> &memberIds() const { return m_memberIds; }

    void setLineColor(const QColor &color) override;
    void setLineWidth(int width) override;
    void setBrushColor(const QColor &color) override;
    bool pinchEnabled() const override { return false; }
    void pinchFinished(double scale, double rotation, bool notify = true) override;
    void dragFinished(QPointF point, bool notify = true) override;
    void createDefaultModel() override;
    bool isInHitArea(QPointF point, int tolerance = -1) override;
    bool isValid() const override { return true; }
    double minRotation() const override { return 0; }
    double maxRotation() const override { return 0; }

protected:
    QList<IShape *> m_members;
    QList<QUuid> m_memberIds;
};

class GroupedShape final : public GroupedShapeItem
{
    Q_OBJECT
public:
    explicit GroupedShape(QQuickItem *parent = nullptr, FixedShapeModel *model = nullptr);
    bool frameHidden() const { return m_frameHidden; }

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    bool m_frameHidden = false;
};

// The selection tool: a rubber band selects the box-selectable shapes it touches; two or more
// are gathered into a group.
class MoveTool : public WhiteboardTool
{
    Q_OBJECT
public:
    explicit MoveTool(WhiteboardCanvas *canvas);
    ~MoveTool() override;

    void pressEvent(const QPointF &point, unsigned char touchId, qint64 unused) override;
    void moveEvent(const QPointF &point, unsigned char touchId, qint64 unused) override;
    void releaseEvent(const QPointF &point, unsigned char touchId, qint64 unused) override;
    void reset() override;

    void clearSelection();
    static QRectF selectionBounds(const QList<IShape *> &shapes);
    void addToSelection(IShape *shape);
    void removeFromSelection(IShape *shape);
    void onShapePressed(IShape *shape);
    void onShapeReleased(IShape *shape);
    bool isSelecting() const;

    GroupedShape *group() const { return m_group; }
    IShape *single() const { return m_single; }

signals:
    void selectionChanged(GroupedShape *selection);

public slots:
    void onLineColorChanged();
    void onBrushColorChanged();
    void onLineWidthChanged();
    void onRemoveSelection();

private:
    QRectF groupRect() const;
    void refitGroup(const QList<IShape *> &shapes);

    unsigned char m_activeTouch = 255;
    GroupedShape *m_group = nullptr;
    IShape *m_single = nullptr;
};

} // namespace halcyon::whiteboard
