/*
 * Supplies the shared vocabulary of the whiteboard: enumerations made visible to Qt's meta-object
 * system, and a small value class for a shape's style. The enumerations sit in a QObject subclass
 * so that QML and QVariant can use them by name. The style class keeps the raw width apart from
 * the width it reports, so the unset marker survives copying.
 */
#pragma once

#include <QColor>
#include <QMetaType>
#include <QObject>
#include <QtGlobal>

namespace halcyon::whiteboard {

// The whiteboard's enumerations, shared by models, items, tools and QML.
class VellumTypes : public QObject
{
    Q_OBJECT
public:
    enum ShapeType {
        None = 0,
        Pen = 1,
        Rectangle = 2,
        Polygon = 3,
        Ellipse = 4,
        Line = 5,
        Arrow = 6,
        Highlight = 7,
        Image = 8,
        Eraser = 9,
        EraseSelection = 10,
        GroupedShape = 11,
        Move = 12,
        Cursor = 13,
        Selection = 14,
        Text = 15,
        PostIt = 16,
        OfficeDocument = 17,
        // One past the last real type, so it has to move up when a type is added.
        MAX_SHAPE_TYPE = 18
    };
    Q_ENUM(ShapeType)

    enum ShapeState {
        Drawing = 0,
        Drawed = 1,
        Selected = 2,
        Grouped = 3,
        Saved = 4,
        Locked = 5,
        Persisting = 6,
        Reading = 7,
        MAX_SHAPE_STATE = 8
    };
    Q_ENUM(ShapeState)

    enum SmoothAlgorithm {
        // The canvas saves the algorithm in its settings as a plain integer, so renumbering would
        // change what a stored value means.
        NoiseReductionSmooth = 0,
        MAX_SMOOTH_ALGORITHM = 1
    };
    Q_ENUM(SmoothAlgorithm)
};

// Line colour, fill colour and line width of a shape. The width is stored as given (-1 means
// "not set") and read back clamped at 0.
class ShapeProperties
{
public:
    ShapeProperties() = default;
    ShapeProperties(const QColor &lineColor, const QColor &brushColor, qint32 lineWidth)
        : m_lineColor(lineColor), m_brushColor(brushColor), m_lineWidth(lineWidth) {}

    QColor lineColor() const { return m_lineColor; }
    void setLineColor(const QColor &color) { m_lineColor = color; }
    QColor brushColor() const { return m_brushColor; }
    void setBrushColor(const QColor &color) { m_brushColor = color; }
    qint32 lineWidth() const { return qMax(0, m_lineWidth); }
    qint32 storedLineWidth() const { return m_lineWidth; }
    void setLineWidth(qint32 width) { m_lineWidth = width; }

    bool operator==(const ShapeProperties &other) const
    {
        // Widths are compared after clamping, so a stored -1 and a stored 0 count as equal;
        // storedLineWidth tells them apart.
        return m_lineColor == other.m_lineColor && m_brushColor == other.m_brushColor
                && lineWidth() == other.lineWidth();
    }
    bool operator!=(const ShapeProperties &other) const { return !(*this == other); }

private:
    QColor m_lineColor = QColor(0, 0, 0);
    QColor m_brushColor = QColor(255, 255, 255);
    qint32 m_lineWidth = -1;
};

} // namespace halcyon::whiteboard

Q_DECLARE_METATYPE(halcyon::whiteboard::ShapeProperties)
