/*
 * Declares the model of a shape spanned by two points, the helper that frames it during a drag,
 * and thin subclasses that differ only in the type they set. The model holds the helper as a
 * member and the helper points back at it, so both share one lifetime.
 */
#pragma once

#include <whiteboard/shapemodel.h>

#include <limits>

namespace halcyon::whiteboard {

class FixedShapeModel;

// Sizes a two-point shape while it is dragged: anchor, current point, a margin of 36 and a
// limit of 2560 x 1440 on the span.
class ShapeFrameCreator : public QObject
{
    Q_OBJECT
public:
    explicit ShapeFrameCreator(FixedShapeModel *model);
    void addPoint(const QPointF &point);

private:
    // Not owned: this is the model that contains the creator.
    FixedShapeModel *m_model;
    QPointF m_anchor{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
};

// A shape spanned by two points: line, arrow, ellipse, rectangle, erase selection.
class FixedShapeModel : public ShapeModel
{
    Q_OBJECT
public:
    explicit FixedShapeModel(QObject *parent = nullptr);

    QPointF startPoint() const { return m_startPoint; }
    void setStartPoint(const QPointF &point);
    QPointF endPoint() const { return m_endPoint; }
    void setEndPoint(const QPointF &point);

    void addPoint(const QPointF &point) override;
    void toVariantMap(QVariantMap &map) const override;
    void fromVariantMap(const QVariantMap &map, bool *changed = nullptr) override;
    void toJson(QJsonObject &json) const override;
    void fromJson(const QJsonObject &json) override;
    void emitAllChanged() override;
    void setScale(double factor, bool keepPosition) override;

signals:
    void startPointChanged();
    void endPointChanged();

private:
    // After a drag both points are relative to the frame's top left corner; until something sets
    // them they hold kLargest.
    QPointF m_startPoint{kLargest, kLargest};
    QPointF m_endPoint{kLargest, kLargest};
    // Gets this while the model is still under construction, which works because the creator's
    // constructor only stores the pointer.
    ShapeFrameCreator m_frameCreator{this};
};

// The subclasses set m_type in the constructor body because an inherited member cannot appear in
// their initializer list. They have no Q_OBJECT, so qobject_cast cannot tell them apart; m_type
// does.
class LineModel : public FixedShapeModel
{
public:
    explicit LineModel(QObject *parent = nullptr) : FixedShapeModel(parent) { m_type = VellumTypes::Line; }
};
class ArrowModel : public FixedShapeModel
{
public:
    explicit ArrowModel(QObject *parent = nullptr) : FixedShapeModel(parent) { m_type = VellumTypes::Arrow; }
};
class EllipseModel : public FixedShapeModel
{
public:
    explicit EllipseModel(QObject *parent = nullptr) : FixedShapeModel(parent) { m_type = VellumTypes::Ellipse; }
};
class RectangleModel : public FixedShapeModel
{
public:
    explicit RectangleModel(QObject *parent = nullptr) : FixedShapeModel(parent) { m_type = VellumTypes::Rectangle; }
};

} // namespace halcyon::whiteboard
