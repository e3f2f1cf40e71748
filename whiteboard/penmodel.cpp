/*
 * Builds a stroke from points as they arrive and keeps three forms of it: the raw points in page
 * coordinates, a curve path relative to the position, and the smoother's own data. PenFrameCreator
 * gathers the padded bounds, and fitFrame() turns them into position and size while shifting the
 * path to match. The path is guarded by a mutex that is not recursive, so methods that lock it
 * must not be called with it held.
 */
#include <whiteboard/penmodel.h>

#include <whiteboard/shapejson.h>
#include <whiteboard/strokesmoother.h>

#include <QJsonArray>
#include <QMutexLocker>

#include <cmath>
#include <limits>

namespace halcyon::whiteboard {

using namespace ShapeJson;

// ---------------------------------------------------------------------------------------------
// PenFrameCreator

PenFrameCreator::PenFrameCreator(PenModel *model) : QObject(model), m_model(model)
{
    reset();
}

void PenFrameCreator::addPoint(const QPointF &point)
{
    // The padding follows the scale at the time the point is added: 27 at scale 1, 54 at scale 2.
    const double margin = m_model->scale() * 18 * 1.5;
    m_minX = qMin(m_minX, point.x() - margin);
    m_minY = qMin(m_minY, point.y() - margin);
    m_maxX = qMax(m_maxX, point.x() + margin);
    m_maxY = qMax(m_maxY, point.y() + margin);
}

void PenFrameCreator::reset()
{
    // An inside-out box stands for "empty", so the first point sets all four sides: (100, 50) at
    // scale 1 gives 73 to 127 and 23 to 77.
    m_minX = m_minY = std::numeric_limits<double>::max();
    m_maxX = m_maxY = -std::numeric_limits<double>::max();
}

void PenFrameCreator::fitModel()
{
    if (m_maxX < m_minX || m_maxY < m_minY)
        return; // no point yet
    const QPointF r = m_model->position();
    m_model->setPosition(QPointF(m_minX, m_minY));
    m_model->setSize(QSizeF(m_maxX - m_minX, m_maxY - m_minY));
    // The path is relative to the position, so it moves the opposite way. With the position going
    // from (0, 0) to (73, 23), a path point at (100, 50) becomes (27, 27) and stays in place on
    // the page.
    m_model->translate(r.x() - m_minX, r.y() - m_minY);
}

// ---------------------------------------------------------------------------------------------
// PenModel

PenModel::PenModel(QObject *parent)
    : ShapeModel(parent), m_frameCreator(new PenFrameCreator(this)), m_smoother(new NoiseReductionSmooth)
{
    m_type = VellumTypes::Pen;
    m_path.setFillRule(Qt::WindingFill);
    m_points.reserve(250);
}

PenModel::~PenModel()
{
    // The frame creator is a QObject child and is deleted with the model; the smoother has to be
    // deleted here.
    delete m_smoother;
}

void PenModel::reservePoints(int count)
{
    m_points.reserve(count);
    {
        QMutexLocker lock(&m_pathMutex);
        m_path.reserve(3 * count + 2); // a curve per point, and a dot segment
    }
    if (m_smoother)
        m_smoother->reserve(count);
}

void PenModel::fitFrame()
{
    m_frameCreator->fitModel();
}

// Moves the path and the smoother only; m_points keeps its page coordinates.
void PenModel::translate(double dx, double dy)
{
    if (m_smoother)
        m_smoother->translate(dx, dy);
    {
        QMutexLocker lock(&m_pathMutex);
        m_path.translate(dx, dy);
    }
    emit translated(dx, dy);
}

void PenModel::clearPoints()
{
    {
        QMutexLocker lock(&m_pathMutex);
        m_pathStarted = false;
        m_path = QPainterPath();
        // A new QPainterPath starts with the odd-even rule, so the winding rule is set again.
        m_path.setFillRule(Qt::WindingFill);
    }
    m_points.resize(0);
    m_frameCreator->reset();
    if (m_smoother)
        m_smoother->reset();
}

void PenModel::addPoint(const QPointF &point)
{
    if (m_smoother)
        m_smoother->addPoint(point, m_position);
    m_frameCreator->addPoint(point);
    // A full list of 250 reserves 300. Below 5 points the product rounds down to the same size and
    // append() does the growing.
    if (m_points.size() == m_points.capacity())
        m_points.reserve(static_cast<int>(m_points.size() * 1.2));
    const QPointF r = point - m_position;
    {
        QMutexLocker lock(&m_pathMutex);
        if (!m_pathStarted) {
            m_pathStarted = true;
            m_path.moveTo(r);
        } else {
            // The previous point is the control point and the curve ends halfway to the new one,
            // which rounds the corners. For x values 0, 10, 30 the curves end at 5 and 20, so the
            // path trails the last point.
            const QPointF q = m_points.constLast() - m_position;
            m_path.quadTo(q, q + (r - q) * 0.5);
        }
    }
    // Appended last, because the curve above needs constLast() to be the previous point.
    m_points.append(point);
}

// Needs at least one point, as constLast() on an empty list is undefined.
void PenModel::addDotSegment()
{
    // A click without movement still leaves a visible dot. The segment is added once: asking for
    // the path again does not lengthen it.
    const QPointF target = m_points.constLast() - m_position + QPointF(1, 1);
    QMutexLocker lock(&m_pathMutex);
    const int count = m_path.elementCount();
    if (count > 1) {
        const QPainterPath::Element last = m_path.elementAt(count - 1);
        if (last.isLineTo() && QPointF(last.x, last.y) == target)
            return;
    }
    m_path.lineTo(target);
}

// Applies to strokes of one or two points, and returns true even if the dot was already there.
bool PenModel::finishShortStroke()
{
    if (m_points.isEmpty() || m_points.size() > 2)
        return false;
    addDotSegment();
    return true;
}

QPainterPath PenModel::path()
{
    if (m_smoother) {
        bool replaced;
        {
            QMutexLocker lock(&m_pathMutex);
            replaced = m_smoother->takePath(m_path, m_position);
        }
        if (replaced) {
            // Fitting makes the replaced path relative to its frame's corner and moves the
            // position there; restoring the position keeps this call from moving the model.
            const QPointF remembered = m_position;
            fitFrame();
            setPosition(remembered);
        }
    }
    // Called between the two locked sections, because addDotSegment() takes the mutex itself.
    finishShortStroke();
    QMutexLocker lock(&m_pathMutex);
    return m_path;
}

QPen PenModel::strokePen(const QColor &color, int width)
{
    return QPen(QBrush(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPainterPath PenModel::currentPath() const
{
    QMutexLocker lock(&m_pathMutex);
    return m_path;
}

void PenModel::setSmoothParameters(const double &factor, const int &stretchSize, const int &backwardMatch)
{
    if (m_smoother)
        m_smoother->setParameters(factor, stretchSize, backwardMatch);
}

void PenModel::toVariantMap(QVariantMap &map) const
{
    ShapeModel::toVariantMap(map);
    QVariantList list;
    {
        QMutexLocker lock(&m_pathMutex);
        // These are path elements relative to the position, curve control points included, unlike
        // the raw points toJson() writes.
        for (int i = 0; i < m_path.elementCount(); ++i) {
            const QPainterPath::Element e = m_path.elementAt(i);
            list.append(QPointF(e.x, e.y));
        }
    }
    map.insert(QStringLiteral("points"), list);
}

void PenModel::fromVariantMap(const QVariantMap &map, bool *changed)
{
    ShapeModel::fromVariantMap(map, changed);
    const QVariantList list = map.value(QStringLiteral("points")).toList();
    if (list.isEmpty())
        return;
    QMutexLocker lock(&m_pathMutex);
    m_path.moveTo(list.first().toPointF());
    m_pathStarted = true;
    for (int i = 1; i < list.size(); ++i)
        m_path.lineTo(list.at(i).toPointF());
}

void PenModel::toJson(QJsonObject &json) const
{
    ShapeModel::toJson(json);
    QJsonArray points;
    for (const QPointF &p : m_points)
        points.append(pointToJson(p));
    json.insert(QStringLiteral("points"), points);
}

void PenModel::fromJson(const QJsonObject &json)
{
    ShapeModel::fromJson(json);
    // A provisional size that stays only if there are no points; otherwise fitFrame() replaces it.
    setSize(QSizeF(1000, 1000));
    const QPointF remembered = m_position;
    const QJsonArray points = json.value(QStringLiteral("points")).toArray();
    if (points.isEmpty())
        return;
    reservePoints(points.size());
    for (const QJsonValue &value : points) {
        const QJsonObject object = value.toObject();
        const double y = object.value(QStringLiteral("y")).toDouble(0);
        const double x = object.value(QStringLiteral("x")).toDouble(0);
        addPoint(QPointF(x, y));
    }
    fitFrame();
    // The distance from the stored position to the frame's corner: a corner at (73, 23) and a
    // position of (10, 10) give (63, 13).
    m_pointsOffset = m_position - remembered;
    setPosition(remembered);
    // fitFrame() shifted the smoother by the opposite amount, here (-63, -13), so this cancels
    // that shift.
    if (m_smoother)
        m_smoother->translate(m_pointsOffset.x(), m_pointsOffset.y());
}

void PenModel::setScale(double factor, bool keepPosition)
{
    ShapeModel::setScale(factor, keepPosition);
    if (m_smoother)
        m_smoother->scale(factor);
    {
        QMutexLocker lock(&m_pathMutex);
        // The factor multiplies the coordinates as they stand, so two calls with 2 enlarge them
        // four times.
        for (int i = 0; i < m_path.elementCount(); ++i) {
            const QPainterPath::Element e = m_path.elementAt(i);
            m_path.setElementPositionAt(i, e.x * factor, e.y * factor);
        }
    }
    for (QPointF &p : m_points)
        p *= factor;
}

} // namespace halcyon::whiteboard
