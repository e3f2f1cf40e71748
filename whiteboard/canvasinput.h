#pragma once

// A canvas's input: mouse, touch, stylus and pen events handed to the current tool, the long
// press, the shapes held down and the rubbish bin they can be dropped on, and letting input
// through the window. Owned by the canvas, which forwards its events here.

#include <QObject>
#include <QPointF>
#include <QSet>
#include <QTimer>
#include <QUuid>

class QEvent;
class QMouseEvent;
class QPointerEvent;
class QQuickItem;
class QTouchEvent;

namespace halcyon::whiteboard {

class IShape;
class WhiteboardCanvas;

class CanvasInput : public QObject
{
public:
    explicit CanvasInput(WhiteboardCanvas *canvas);

    bool filtered(const QPointerEvent *event) const;
    void mousePressEvent(QMouseEvent *event);
    void mouseMoveEvent(QMouseEvent *event);
    void mouseReleaseEvent(QMouseEvent *event);
    // The window took the mouse away from the canvas before the button was released (Qt Quick
    // does so when the window is deactivated): a stroke under way ends where it had come to,
    // kept as drawn, instead of staying unfinished and refusing the next press.
    void mouseUngrabEvent();
    void touchEvent(QTouchEvent *event);
    // Stylus events of a native source and the eraser end of a pen, when stylus support is on.
    void stylusEvent(QEvent *event);
    void onLongPressed();
    void penPressEvent(QPointF point);
    void penMoveEvent(QPointF point);
    void penReleaseEvent(QPointF point);

    void shapeClicked(IShape *shape);
    void shapeReleased(IShape *shape);
    bool isPressed(const QUuid &id) const;
    QQuickItem *rubbishBin() const { return m_rubbishBin; }
    void setRubbishBin(QQuickItem *bin) { m_rubbishBin = bin; }
    bool shapeOverRubbishBin(IShape *shape, QPointF point);
    IShape *nextShapeInDepth(IShape *pressedShape, QPointF relativePos);
    void clickThrough(bool transparent);

private:
    WhiteboardCanvas *m_canvas;
    QTimer *m_longPressTimer = nullptr;
    QPointF m_longPressPoint{0, 0};
    // A stroke pressed with the left button and not yet released, and where it has come to.
    bool m_mouseStroke = false;
    QPointF m_lastMousePoint;
    Qt::WindowFlags m_savedWindowFlags;
    bool m_windowFlagsSaved = false;
    QSet<QUuid> m_pressedShapes;
    QQuickItem *m_rubbishBin = nullptr;
};

} // namespace halcyon::whiteboard
