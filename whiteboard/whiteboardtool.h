/*
 * Declares the input interface of the canvas tools and two tools built on it. The base supplies
 * the press count and the action signals and leaves moveEvent() to each tool; the drawing tool
 * overrides the handlers and emits the shape signals. Both work on the same protected members,
 * which the drawing tool reads and changes directly.
 */
#pragma once

#include <whiteboard/vellumtypes.h>

#include <QMap>
#include <QObject>
#include <QPointF>
#include <QPointer>

namespace halcyon::whiteboard {

class IShape;
class WhiteboardCanvas;

// Turns the pointer input of a canvas into shapes. Input arrives per touch id, so that several
// fingers can draw at once.
class WhiteboardTool : public QObject
{
    Q_OBJECT
public:
    explicit WhiteboardTool(WhiteboardCanvas *canvas);
    ~WhiteboardTool() override;

public slots:
    virtual void pressEvent(const QPointF &point, unsigned char touchId, qint64 unused);
    virtual void releaseEvent(const QPointF &point, unsigned char touchId, qint64 unused);
    virtual void moveEvent(const QPointF &point, unsigned char touchId, qint64 unused) = 0;
    virtual void startShape(IShape *shape, const QPointF &point);
    virtual void updateShape(const QPointF &point);
    virtual void endShape(const QPointF &point, bool notify);
    virtual void reset();
    virtual bool hasShapesInProgress() const;

signals:
    void shapeStart(IShape *shape, QPointF position);
    void shapeUpdate(QByteArray id, VellumTypes::ShapeType type, QPointF position);
    void shapeEnd(QByteArray id, VellumTypes::ShapeType type, QPointF position);
    void shapeReset(QByteArray id, VellumTypes::ShapeType type);
    void actionStart();
    void actionEnd();

protected:
    // Turns null by itself when the canvas is destroyed, hence the checks before use.
    QPointer<WhiteboardCanvas> m_canvas;
    // Keyed by touch id; an entry lasts from the accepted press until release or reset.
    QMap<int, IShape *> m_shapesInProgress;
    // Presses not yet balanced by a release; never below 0.
    int m_pressCounter = 0;
    // Kept apart from the map because no touch id belongs to it.
    IShape *m_adoptedShape = nullptr;
};

// Ignores all input.
class NoneTool : public WhiteboardTool
{
    Q_OBJECT
public:
    using WhiteboardTool::WhiteboardTool;
    // Overridden as well, since the base versions would count presses and emit the action signals.
    void pressEvent(const QPointF &, unsigned char, qint64) override {}
    void releaseEvent(const QPointF &, unsigned char, qint64) override {}
    void moveEvent(const QPointF &, unsigned char, qint64) override {}
};

// Draws freehand strokes (pen, highlighter, eraser) and two-point shapes.
class DrawingTool : public WhiteboardTool
{
    Q_OBJECT
public:
    using WhiteboardTool::WhiteboardTool;

    void pressEvent(const QPointF &point, unsigned char touchId, qint64 unused) override;
    void releaseEvent(const QPointF &point, unsigned char touchId, qint64 unused) override;
    void moveEvent(const QPointF &point, unsigned char touchId, qint64 unused) override;
    void startShape(IShape *shape, const QPointF &point) override;
    void updateShape(const QPointF &point) override;
    void endShape(const QPointF &point, bool notify) override;
    void reset() override;

    void pressEventForEraser(const QPointF &point, unsigned char touchId, qint64 unused);

private:
    // Runs when the shape reports its end, which may be after releaseEvent() has returned.
    void complete(IShape *item, const QPointF &point, unsigned char touchId);
};

} // namespace halcyon::whiteboard
