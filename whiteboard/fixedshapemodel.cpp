/*
 * Keeps the two points of a shape and the frame around them in step. During a drag each new point
 * goes to the frame creator, which measures it from the first one and writes position, size and
 * both points back through the model's setters. The overrides for saving, loading, notifying and
 * scaling run the base class first and then treat the two points.
 */
#include <whiteboard/fixedshapemodel.h>

#include <whiteboard/shapejson.h>

#include <limits>

namespace halcyon::whiteboard {

using namespace ShapeJson;

// ---------------------------------------------------------------------------------------------
// Two-point shapes

ShapeFrameCreator::ShapeFrameCreator(FixedShapeModel *model) : QObject(nullptr), m_model(model)
{
}

void ShapeFrameCreator::addPoint(const QPointF &point)
{
    // The largest double in both coordinates means no anchor yet. The first point replaces it and
    // stays the anchor from then on.
    if (m_anchor.x() == std::numeric_limits<double>::max() && m_anchor.y() == std::numeric_limits<double>::max())
        m_anchor = point;
    const QPointF a = m_anchor;
    // With anchor (100, 100) and point (3000, 50), c is limited to (2660, 50). The position
    // becomes (64, 14), the size 2632 x 122, the start (36, 86) and the end (2596, 36), both
    // relative to the frame.
    const QPointF c(qBound(a.x() - 2560, point.x(), a.x() + 2560), qBound(a.y() - 1440, point.y(), a.y() + 1440));
    const QPointF position(qMin(a.x(), c.x()) - 36, qMin(a.y(), c.y()) - 36);
    m_model->setPosition(position);
    m_model->setSize(QSizeF(qAbs(a.x() - c.x()) + 72, qAbs(a.y() - c.y()) + 72));
    m_model->setStartPoint(a - position);
    m_model->setEndPoint(c - position);
}

FixedShapeModel::FixedShapeModel(QObject *parent) : ShapeModel(parent)
{
}

void FixedShapeModel::setStartPoint(const QPointF &point)
{
    if (m_startPoint == point)
        return;
    m_startPoint = point;
    emit startPointChanged();
}

void FixedShapeModel::setEndPoint(const QPointF &point)
{
    if (m_endPoint == point)
        return;
    m_endPoint = point;
    emit endPointChanged();
}

void FixedShapeModel::addPoint(const QPointF &point)
{
    m_frameCreator.addPoint(point);
}

void FixedShapeModel::toVariantMap(QVariantMap &map) const
{
    ShapeModel::toVariantMap(map);
    map.insert(QStringLiteral("startPoint"), m_startPoint);
    map.insert(QStringLiteral("endPoint"), m_endPoint);
}

void FixedShapeModel::fromVariantMap(const QVariantMap &map, bool *changed)
{
    ShapeModel::fromVariantMap(map, changed);
    // A missing key keeps the current point. The members are written directly, so the point
    // signals are left to emitAllChanged().
    m_startPoint = map.value(QStringLiteral("startPoint"), m_startPoint).toPointF();
    m_endPoint = map.value(QStringLiteral("endPoint"), m_endPoint).toPointF();
}

void FixedShapeModel::toJson(QJsonObject &json) const
{
    ShapeModel::toJson(json);
    json.insert(QStringLiteral("startPoint"), pointToJson(m_startPoint));
    json.insert(QStringLiteral("endPoint"), pointToJson(m_endPoint));
}

void FixedShapeModel::fromJson(const QJsonObject &json)
{
    ShapeModel::fromJson(json);
    m_startPoint = pointFromJson(json.value(QStringLiteral("startPoint")));
    m_endPoint = pointFromJson(json.value(QStringLiteral("endPoint")));
}

void FixedShapeModel::emitAllChanged()
{
    ShapeModel::emitAllChanged();
    emit startPointChanged();
    emit endPointChanged();
}

void FixedShapeModel::setScale(double factor, bool keepPosition)
{
    ShapeModel::setScale(factor, keepPosition);
    // The points are relative to the frame, so they scale without regard to its position; the
    // margin grows with them.
    setStartPoint(m_startPoint * factor);
    setEndPoint(m_endPoint * factor);
}

} // namespace halcyon::whiteboard
