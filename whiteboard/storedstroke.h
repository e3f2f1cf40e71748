#pragma once

#include <QJsonObject>
#include <QPainterPath>
#include <QPen>
#include <QRect>
#include <QRgb>
#include <QUuid>

#include <memory>

namespace halcyon::whiteboard {

// A finished freehand stroke (pen, highlighter or eraser) loaded from the stored shapes and kept
// as data only: the canvas draws it into its raster without an item or a model. The stroke's
// JSON stays with it, so that a model and an item can be made from it when something needs the
// shape as an object (asking for it by id, a page taking the canvas's shapes...).
struct StoredStroke
{
    QUuid id;
    QJsonObject json;
    int type = 0;
    qint64 creationDate = 0;
    QRgb color = 0;
    int width = 0;
    QRect area; // what the pen can reach, in canvas coordinates

    // Made when the stroke is drawn, so that a stroke waiting in the list holds no more than its
    // JSON: in canvas coordinates.
    QPainterPath path() const;
    QPen pen() const;

    // The stroke that the JSON describes, or nothing when it is not a freehand stroke with an id
    // and points.
    static std::unique_ptr<StoredStroke> fromJson(const QJsonObject &json);
    // Whether shapes of that type can be kept as stored strokes.
    static bool isStrokeType(int type);
};

} // namespace halcyon::whiteboard
