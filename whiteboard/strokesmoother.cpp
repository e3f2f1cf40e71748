/*
 * Turns the raw points of a freehand stroke into quadratic curves and keeps them twice: as one
 * whole path in the coordinates the points arrive in, and as pieces relative to the item's origin
 * for the scene graph. addPoint extends both, takePath hands out the whole path, and
 * updatePaintNode draws the newest piece and decides when the next point must start another.
 * addPoint and updatePaintNode share m_segmentIndex and m_newSegmentRequested, so a change in one
 * has to be matched in the other.
 */
#include <whiteboard/strokesmoother.h>

#include <whiteboard/shapeitems.h>

#include <QSGNode>

namespace halcyon::whiteboard {

void SmoothAlgorithm::setParameters(const double &, const int &, const int &)
{
}

void SmoothAlgorithm::translate(const double &, const double &)
{
}

void SmoothAlgorithm::scale(const double &)
{
}

void SmoothAlgorithm::reserve(int)
{
}

NoiseReductionSmooth::NoiseReductionSmooth(QObject *parent) : SmoothAlgorithm(parent)
{
    m_wholePath.setFillRule(Qt::WindingFill);
    m_segmentPath.setFillRule(Qt::WindingFill);
}

void NoiseReductionSmooth::setParameters(const double &factor, const int &stretchSize, const int &backwardMatch)
{
    m_factor = factor;
    m_stretchSize = stretchSize;
    m_backwardMatch = backwardMatch;
}

void NoiseReductionSmooth::addPoint(const QPointF &point, const QPointF &origin)
{
    // A repeat of the last point is dropped before it can count towards a piece or mark the path
    // as changed.
    if (!m_points.isEmpty() && m_points.constLast() == point)
        return;
    m_points.append(point);
    m_pathTaken = false;

    if (m_points.size() == 1) {
        m_wholePath.moveTo(point);
    } else {
        const QPointF q = m_points.at(m_points.size() - 2);
        // The curve ends halfway to the new point, with the previous point as control. For x = 0,
        // 10, 20 it runs to 5, then bends at 10 to reach 15.
        m_wholePath.quadTo(q, q + (point - q) * 0.5);
    }

    const QList<QPointF> &p = m_points;
    int &k = m_segmentIndex;
    if (m_newSegmentRequested) {
        if (!m_segmentPath.isEmpty())
            m_finishedSegments.append(m_segmentPath);
        m_segmentPath = QPainterPath();
        m_segmentPath.setFillRule(Qt::WindingFill);
        m_newSegmentRequested = false;
        if (k == 0) {
            m_segmentPath.moveTo(p.at(0) - origin);
            k = 1;
            return;
        }
        // The new piece starts at the midpoint where the last one ended. After a paint at 50
        // points k is 49, so this moves to the middle of points 48 and 49, and the curve below
        // runs on to the middle of 49 and 50.
        m_segmentPath.moveTo((p.at(k - 1) + p.at(k)) * 0.5 - origin);
        ++k;
    }
    if (k < 1 || k >= p.size())
        return;
    m_segmentPath.quadTo(p.at(k - 1) - origin, (p.at(k - 1) + p.at(k)) * 0.5 - origin);
    ++k;
}

bool NoiseReductionSmooth::takePath(QPainterPath &out, const QPointF &origin)
{
    if (m_pathTaken)
        return false;
    out = m_wholePath.translated(-origin);
    m_pathTaken = true;
    return true;
}

QSGNode *NoiseReductionSmooth::updatePaintNode(IShape *item, QSGNode *oldNode, QQuickItem::UpdatePaintNodeData *)
{
    const bool rounded = item->alphaLevel() == 255;
    if (item->currentState() == VellumTypes::Drawed) {
        // A single tap leaves a lone moveTo with no length to stroke, so a tiny line makes it a
        // dot. Clearing m_points below keeps a later paint from adding the line again.
        if (m_points.size() == 1 && m_segmentPath.elementCount() > 0) {
            const QPainterPath::Element first = m_segmentPath.elementAt(0);
            m_segmentPath.lineTo(QPointF(first.x, first.y) + QPointF(0.1, 0.1));
        }
        if (!oldNode) {
            m_rootNode = FixedShapeItem::strokeNode(item, m_segmentPath, nullptr, rounded);
        } else {
            QSGNode *node = m_rootNode;
            for (const QPainterPath &segment : qAsConst(m_finishedSegments)) {
                if (!node)
                    break;
                FixedShapeItem::strokeNode(item, segment, node, rounded);
                if (node->childCount() > 0)
                    node = node->firstChild();
            }
            QSGNode *target = (oldNode == m_rootNode) ? node : oldNode;
            if (target)
                FixedShapeItem::strokeNode(item, m_segmentPath, target, rounded);
        }
        m_points.clear();
        return m_rootNode;
    }

    const int n = m_points.size();
    bool nextFresh = false;
    if (n > 1 && n % kPiecePoints == 0) {
        m_segmentIndex = n - 1;
        m_newSegmentRequested = true;
        nextFresh = true;
    }
    // Passing no old node asks for a separate node for a fresh piece, which then hangs under the
    // previous piece's node.
    QSGNode *node = FixedShapeItem::strokeNode(item, m_segmentPath, m_freshNode ? nullptr : oldNode, rounded);
    if (oldNode && m_freshNode && node && node != oldNode)
        oldNode->appendChildNode(node);
    if (!m_rootNode)
        m_rootNode = node;
    m_freshNode = nextFresh;
    return node;
}

void NoiseReductionSmooth::reserve(int points)
{
    // A point adds one curve: three path elements.
    m_points.reserve(points);
    m_wholePath.reserve(3 * points + 1);
}

void NoiseReductionSmooth::reset()
{
    m_points.clear();
    m_factor = 0.9;
    m_stretchSize = 10;
    m_backwardMatch = 2;
    m_segmentIndex = 0;
    m_pathTaken = false;
    m_wholePath = QPainterPath();
    // A new QPainterPath starts with odd-even fill, so the winding rule has to be set again.
    m_wholePath.setFillRule(Qt::WindingFill);
    m_newSegmentRequested = true;
    m_freshNode = true;
}

void NoiseReductionSmooth::translate(const double &dx, const double &dy)
{
    if (dx == 0 && dy == 0)
        return;
    for (QPainterPath &segment : m_finishedSegments)
        segment.translate(dx, dy);
    m_segmentPath.translate(dx, dy);
}

void NoiseReductionSmooth::scale(const double &factor)
{
    if (factor == 1)
        return;
    // Scales about (0, 0) and includes the control points, so the curve keeps its shape.
    auto scalePath = [factor](QPainterPath &path) {
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            path.setElementPositionAt(i, e.x * factor, e.y * factor);
        }
    };
    for (QPainterPath &segment : m_finishedSegments)
        scalePath(segment);
    scalePath(m_segmentPath);
}

} // namespace halcyon::whiteboard
