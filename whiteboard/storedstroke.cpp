#include <whiteboard/storedstroke.h>

#include <whiteboard/penmodel.h>
#include <whiteboard/shapemodel.h>
#include <whiteboard/vellumtypes.h>

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace halcyon::whiteboard {

bool StoredStroke::isStrokeType(int type)
{
    return type == VellumTypes::Pen || type == VellumTypes::Highlight || type == VellumTypes::Eraser;
}

std::unique_ptr<StoredStroke> StoredStroke::fromJson(const QJsonObject &json)
{
    const int type = json.value(QLatin1String("type")).toInt(0);
    if (!isStrokeType(type))
        return nullptr;
    const QUuid id = QUuid::fromString(json.value(QLatin1String("uuid")).toString());
    const QJsonArray points = json.value(QLatin1String("points")).toArray();
    if (id.isNull() || points.isEmpty())
        return nullptr;

    auto stroke = std::make_unique<StoredStroke>();
    stroke->id = id;
    stroke->json = json;
    stroke->type = type;
    stroke->creationDate = ShapeModel::dateFromJson(json.value(QLatin1String("creationDate")));
    stroke->color = ShapeModel::colorFromJson(json.value(QLatin1String("lineColor"))).rgba();
    stroke->width = std::max(0, json.value(QLatin1String("lineWidth")).toInt(0));

    // The curve stays inside its points' box (and the dot of a short stroke one pixel beyond);
    // the pen reaches half its width further.
    double left = 0, top = 0, right = 0, bottom = 0;
    bool first = true;
    for (const QJsonValue &value : points) {
        const QJsonObject object = value.toObject();
        const double x = object.value(QLatin1String("x")).toDouble(0);
        const double y = object.value(QLatin1String("y")).toDouble(0);
        if (first) {
            left = right = x;
            top = bottom = y;
            first = false;
            continue;
        }
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    // Points beyond any canvas still give an area that ints can hold.
    constexpr double kFarthest = 1e9;
    left = std::clamp(left, -kFarthest, kFarthest);
    right = std::clamp(right, -kFarthest, kFarthest);
    top = std::clamp(top, -kFarthest, kFarthest);
    bottom = std::clamp(bottom, -kFarthest, kFarthest);
    const int reach = int(std::ceil(stroke->width / 2.0)) + 3;
    stroke->area = QRect(QPoint(int(std::floor(left)) - reach, int(std::floor(top)) - reach),
                         QPoint(int(std::ceil(right)) + reach, int(std::ceil(bottom)) + reach));
    return stroke;
}

QPen StoredStroke::pen() const
{
    return PenModel::strokePen(QColor::fromRgba(color), width);
}

QPainterPath StoredStroke::path() const
{
    // The same curve as a stroke's model draws: quadratic segments through the midpoints of
    // consecutive distinct points, and a dot for a stroke of one or two points.
    const QJsonArray points = json.value(QLatin1String("points")).toArray();
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.reserve(3 * int(points.size()) + 2);
    QPointF previous;
    bool first = true;
    for (const QJsonValue &value : points) {
        const QJsonObject object = value.toObject();
        const QPointF p(object.value(QLatin1String("x")).toDouble(0), object.value(QLatin1String("y")).toDouble(0));
        if (first) {
            path.moveTo(p);
            first = false;
        } else if (p != previous) {
            path.quadTo(previous, previous + (p - previous) * 0.5);
        }
        previous = p;
    }
    if (!first && points.size() <= 2)
        path.lineTo(previous + QPointF(1, 1));
    return path;
}

} // namespace halcyon::whiteboard
