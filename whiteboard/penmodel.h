#pragma once

#include <whiteboard/shapemodel.h>

#include <QList>
#include <QMutex>
#include <QPainterPath>
#include <QPen>

namespace halcyon::whiteboard {

class PenModel;
class SmoothAlgorithm;

// Keeps a pen model's frame around its points, padded by 27 (at scale 1) on every side.
class PenFrameCreator : public QObject
{
    Q_OBJECT
public:
    explicit PenFrameCreator(PenModel *model);
    void addPoint(const QPointF &point);
    void reset();
    void fitModel();

    QRectF box() const { return QRectF(QPointF(m_minX, m_minY), QPointF(m_maxX, m_maxY)); }

private:
    PenModel *m_model;
    double m_minX, m_minY, m_maxX, m_maxY;
};

// A freehand stroke: pen, highlighter or eraser.
class PenModel : public ShapeModel
{
    Q_OBJECT
public:
    explicit PenModel(QObject *parent = nullptr);
    ~PenModel() override;

    QList<QPointF> points() const { return m_points; }
    void reservePoints(int count);
    void fitFrame();
    void setPointsOffset(const QPointF &offset) { m_pointsOffset = offset; }
    QPointF pointsOffset() const { return m_pointsOffset; }
    void translate(double dx, double dy);
    void clearPoints();
    SmoothAlgorithm *smoother() const { return m_smoother; }
    // The path to draw, relative to the position (see the implementation for the steps).
    QPainterPath path();
    // The pen a shape's outline and a stroke are drawn with.
    static QPen strokePen(const QColor &color, int width);
    // A copy of the stored path as it stands, without the smoother's hand-over.
    QPainterPath currentPath() const;
    bool finishShortStroke();

    void addPoint(const QPointF &point) override;
    void setSmoothParameters(const double &factor, const int &stretchSize, const int &backwardMatch) override;
    void toVariantMap(QVariantMap &map) const override;
    void fromVariantMap(const QVariantMap &map, bool *changed = nullptr) override;
    void toJson(QJsonObject &json) const override;
    void fromJson(const QJsonObject &json) override;
    void setScale(double factor, bool keepPosition) override;

signals:
    void pointsChanged(QPointF point);
    void translated(double offsetX, double offsetY);

private:
    friend class PenItem;
    void addDotSegment();

    QPainterPath m_path;
    mutable QMutex m_pathMutex;
    bool m_pathStarted = false;
    QList<QPointF> m_points;
    PenFrameCreator *m_frameCreator;
    SmoothAlgorithm *m_smoother;
    QPointF m_pointsOffset;
};

} // namespace halcyon::whiteboard
