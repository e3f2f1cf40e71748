#pragma once

#include <QList>
#include <QObject>
#include <QPainterPath>
#include <QPointF>
#include <QQuickItem>

class QSGNode;

namespace halcyon::whiteboard {

class IShape;

// Turns the input points of a freehand stroke into a smooth curve and draws it into the
// scene graph.
class SmoothAlgorithm : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

public slots:
    virtual void setParameters(const double &factor, const int &stretchSize, const int &backwardMatch);
    virtual void addPoint(const QPointF &point, const QPointF &origin) = 0;
    virtual bool takePath(QPainterPath &out, const QPointF &origin) = 0;
    virtual QSGNode *updatePaintNode(IShape *item, QSGNode *oldNode, QQuickItem::UpdatePaintNodeData *data) = 0;
    virtual void reset() = 0;
    virtual void translate(const double &dx, const double &dy);
    virtual void scale(const double &factor);
    // Room for a stroke of that many points, known in advance (a stored stroke being loaded).
    virtual void reserve(int points);
};

// Quadratic segments through the midpoints of consecutive points. The curve is drawn in pieces
// of 50 points, each piece's node a child of the previous one, so that only the newest piece is
// rebuilt while the user draws.
class NoiseReductionSmooth : public SmoothAlgorithm
{
    Q_OBJECT
public:
    static constexpr int kPiecePoints = 50;

    explicit NoiseReductionSmooth(QObject *parent = nullptr);

    void setParameters(const double &factor, const int &stretchSize, const int &backwardMatch) override;
    void addPoint(const QPointF &point, const QPointF &origin) override;
    bool takePath(QPainterPath &out, const QPointF &origin) override;
    QSGNode *updatePaintNode(IShape *item, QSGNode *oldNode, QQuickItem::UpdatePaintNodeData *data) override;
    void reserve(int points) override;
    void reset() override;
    void translate(const double &dx, const double &dy) override;
    void scale(const double &factor) override;

    // Read access for inspection.
    const QList<QPointF> &points() const { return m_points; }
    const QPainterPath &wholePath() const { return m_wholePath; }
    const QPainterPath &segmentPath() const { return m_segmentPath; }
    const QList<QPainterPath> &finishedSegments() const { return m_finishedSegments; }
    QSGNode *rootNode() const { return m_rootNode; }
    double factor() const { return m_factor; }
    int stretchSize() const { return m_stretchSize; }
    int backwardMatch() const { return m_backwardMatch; }

private:
    QList<QPointF> m_points;
    double m_factor = 0.9;
    int m_stretchSize = 10;
    int m_backwardMatch = 2;
    int m_segmentIndex = 0;
    QPainterPath m_wholePath;
    QPainterPath m_segmentPath;
    QList<QPainterPath> m_finishedSegments;
    bool m_pathTaken = false;
    bool m_newSegmentRequested = true;
    bool m_freshNode = true;
    QSGNode *m_rootNode = nullptr;
};

} // namespace halcyon::whiteboard
