#pragma once

// JSON forms of the values the shape models keep: colours, points and the default expiry date.

#include <QColor>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QPointF>

namespace halcyon::whiteboard {

namespace ShapeJson {

inline qint32 colorToJson(const QColor &color)
{
    return static_cast<qint32>(color.rgba());
}

inline QJsonObject pointToJson(const QPointF &point)
{
    return QJsonObject{{QStringLiteral("x"), point.x()}, {QStringLiteral("y"), point.y()}};
}

inline QPointF pointFromJson(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    return QPointF(object.value(QStringLiteral("x")).toDouble(0), object.value(QStringLiteral("y")).toDouble(0));
}

inline qint64 twoYearsFromNow()
{
    // The local calendar is consulted at most once a second per thread: replaying thousands of
    // stored shapes would otherwise spend much of its time on time-zone rules.
    thread_local bool known = false;
    thread_local qint64 computedAt = 0;
    thread_local qint64 computed = 0;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (!known || now < computedAt || now - computedAt >= 1000) {
        known = true;
        const QDateTime current = QDateTime::fromMSecsSinceEpoch(now);
        computed = current.addYears(2).toMSecsSinceEpoch();
        computedAt = now;
        return computed;
    }
    return computed + (now - computedAt);
}

} // namespace ShapeJson

} // namespace halcyon::whiteboard
