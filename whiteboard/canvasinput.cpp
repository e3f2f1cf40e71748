/*
 * Routes mouse, touch, stylus and pen input from the canvas to its current tool or its stylus
 * tool, with positions mapped to canvas coordinates where they arrive in others. Presses start a
 * shared 800 ms long-press timer, and moving away or releasing stops it. The handlers work
 * directly on the canvas's state and emit its signals. The class also tracks which shapes are
 * pressed, tests whether a shape is over the rubbish bin, finds the shape below another, and makes
 * the window transparent to input.
 */
#include <whiteboard/canvasinput.h>

#include <whiteboard/selection.h>
#include <whiteboard/touchratemeter.h>
#include <whiteboard/whiteboardcanvas.h>
#include <whiteboard/whiteboardtool.h>

#include <QLineF>
#include <QPointingDevice>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace halcyon::whiteboard {

// It has no QObject parent, so Qt does not delete it along with the canvas. The timer calls the
// canvas, not onLongPressed() here directly.
CanvasInput::CanvasInput(WhiteboardCanvas *canvas) : QObject(nullptr), m_canvas(canvas)
{
    m_longPressTimer = new QTimer(this);
    connect(m_longPressTimer, &QTimer::timeout, canvas, &WhiteboardCanvas::onLongPressed);
}

bool CanvasInput::isPressed(const QUuid &id) const
{
    return m_pressedShapes.contains(id);
}

bool CanvasInput::filtered(const QPointerEvent *event) const
{
    // An event without a device is let through. The eraser end is refused even with stylus support
    // on, because stylusEvent() handles it; other stylus input is refused only when support is
    // off.
    const QPointingDevice *device = event->pointingDevice();
    if (!device)
        return false;
    if (device->pointerType() == QPointingDevice::PointerType::Eraser)
        return true;
    if (!m_canvas->m_stylusSupport && device->type() == QInputDevice::DeviceType::Stylus)
        return true;
    return false;
}

void CanvasInput::mousePressEvent(QMouseEvent *event)
{
    if (filtered(event))
        return;
    m_canvas->m_flickable = true;
    emit m_canvas->flickableChanged(nullptr);
    // Rounded to whole pixels, so (10.6, 3.2) is kept as (11, 3). Any mouse button starts the long
    // press, but only the left one starts a stroke.
    m_longPressPoint = QPointF(event->position().toPoint());
    m_longPressTimer->start(800);
    if (event->button() == Qt::LeftButton) {
        m_mouseStroke = true;
        m_lastMousePoint = event->position();
    }
    if (event->button() == Qt::LeftButton && m_canvas->m_currentTool)
        m_canvas->m_currentTool->pressEvent(event->position(), 0, 0);
}

void CanvasInput::mouseMoveEvent(QMouseEvent *event)
{
    if (filtered(event))
        return;
    // Small jitter does not cancel the long press: a distance of exactly 3 still counts as holding
    // still.
    if (QLineF(m_longPressPoint, event->position()).length() > 3)
        m_longPressTimer->stop();
    if (m_mouseStroke)
        m_lastMousePoint = event->position();
    if (m_canvas->m_currentTool)
        m_canvas->m_currentTool->moveEvent(event->position(), 0, 0);
}

void CanvasInput::mouseReleaseEvent(QMouseEvent *event)
{
    if (filtered(event))
        return;
    m_longPressTimer->stop();
    // Cleared before the tool is told, so an ungrab that follows a normal release does not end the
    // stroke a second time.
    if (event->button() == Qt::LeftButton)
        m_mouseStroke = false;
    if (event->button() == Qt::LeftButton && m_canvas->m_currentTool)
        m_canvas->m_currentTool->releaseEvent(event->position(), 0, 0);
    emit m_canvas->releaseEvent(event->position().toPoint());
}

// When the mouse grab is lost in mid-stroke no release will come, so the stroke is ended here at
// the last known point. Without this the tool would stay in its pressed state.
void CanvasInput::mouseUngrabEvent()
{
    if (!m_mouseStroke)
        return;
    m_mouseStroke = false;
    m_longPressTimer->stop();
    if (m_canvas->m_currentTool)
        m_canvas->m_currentTool->releaseEvent(m_lastMousePoint, 0, 0);
    emit m_canvas->releaseEvent(m_lastMousePoint.toPoint());
}

void CanvasInput::touchEvent(QTouchEvent *event)
{
    if (filtered(event))
        return;
    const QList<QEventPoint> &points = event->points();
    double rate = 0;
    if (m_canvas->m_resourcesMonitor && TouchRateMeter::measure(event, &rate))
        emit m_canvas->touchEventMeasure(rate);
    m_canvas->m_flickable = true;
    if (!points.isEmpty()) {
        const QEventPoint &first = points.first();
        const double distance = QLineF(m_longPressPoint, first.position()).length();
        // Only a single finger going down starts a long press. A second finger, a lift, or a move
        // of more than 3 stops it.
        if (points.size() == 1 && first.state() == QEventPoint::State::Pressed) {
            m_longPressPoint = m_canvas->mapFromScene(first.scenePosition());
            m_longPressTimer->start(800);
        } else if ((first.state() == QEventPoint::State::Updated && distance > 3)
                   || first.state() != QEventPoint::State::Updated) {
            m_longPressTimer->stop();
        }
    }
    // A new touch sequence starts with a clean tool, before its first points are delivered below.
    if (event->type() == QEvent::TouchBegin) {
        emit m_canvas->flickableChanged(nullptr);
        if (m_canvas->m_currentTool)
            m_canvas->m_currentTool->reset();
    }
    // Points reach the tool if touch mode is on or touch actions are off; with touch mode off and
    // touch actions on, they stop here.
    if (!(m_canvas->m_touchMode || !m_canvas->m_touchActions) || !m_canvas->m_currentTool)
        return;
    for (const QEventPoint &point : points) {
        // The tool gets the low eight bits of the point's id, so id 257 arrives as 1. Mouse and
        // pen input use 0.
        const unsigned char id = static_cast<unsigned char>(point.id() & 0xff);
        switch (point.state()) {
        case QEventPoint::State::Pressed:
            m_canvas->m_currentTool->pressEvent(point.position(), id, 0);
            break;
        case QEventPoint::State::Updated:
            m_canvas->m_currentTool->moveEvent(point.position(), id, 0);
            break;
        case QEventPoint::State::Released:
            m_canvas->m_currentTool->releaseEvent(point.position(), id, 0);
            break;
        default:
            break;
        }
    }
}

void CanvasInput::stylusEvent(QEvent *event)
{
    // Two kinds of event are handled: the program's own StylusEvent, with global positions, and Qt
    // pointer events from an eraser tip, with scene positions. Each type is checked before its
    // cast.
    if (m_canvas->m_stylusSupport) {
        if (event->type() == StylusEvent::kType) {
            auto *stylus = static_cast<StylusEvent *>(event);
            if (stylus->deviceKind == 2) {
                const QPointF p = m_canvas->mapFromGlobal(stylus->globalPosition);
                if (stylus->action == 0)
                    m_canvas->m_stylusTool->pressEvent(p, 0, 0);
                else if (stylus->action == 1)
                    m_canvas->m_stylusTool->moveEvent(p, 0, 0);
                else if (stylus->action == 2)
                    m_canvas->m_stylusTool->releaseEvent(p, 0, 0);
            }
        } else if (event->isPointerEvent()) {
            auto *pointer = static_cast<QPointerEvent *>(event);
            const QPointingDevice *device = pointer->pointingDevice();
            if (device && device->pointerType() == QPointingDevice::PointerType::Eraser) {
                for (const QEventPoint &point : pointer->points()) {
                    const QPointF p = m_canvas->mapFromScene(point.scenePosition());
                    switch (point.state()) {
                    case QEventPoint::State::Pressed:
                        // The current tool is reset before the eraser starts, so that it holds no
                        // half-made stroke while the stylus tool works.
                        if (m_canvas->m_currentTool)
                            m_canvas->m_currentTool->reset();
                        m_canvas->m_stylusTool->pressEventForEraser(p, 0, 0);
                        break;
                    case QEventPoint::State::Updated:
                        m_canvas->m_stylusTool->moveEvent(p, 0, 0);
                        break;
                    case QEventPoint::State::Released:
                        m_canvas->m_stylusTool->releaseEvent(p, 0, 0);
                        break;
                    default:
                        break;
                    }
                }
            }
        }
    }
}

void CanvasInput::onLongPressed()
{
    // The timer is not single shot, so without this stop it would fire again every 800 ms while
    // the press lasts.
    m_longPressTimer->stop();
    if (m_canvas->m_currentTool)
        m_canvas->m_currentTool->reset();
    // The point is scaled from canvas units: (100, 50) at scale 2 is reported as (200, 100).
    emit m_canvas->longPressStarted(m_longPressPoint * m_canvas->scale());
}

void CanvasInput::penPressEvent(QPointF point)
{
    // Pen points come in global coordinates and are rounded to whole canvas units after mapping,
    // in all three pen handlers.
    const QPointF local = m_canvas->mapFromGlobal(point);
    const QPointF p(std::round(local.x()), std::round(local.y()));
    m_canvas->m_flickable = true;
    emit m_canvas->flickableChanged(nullptr);
    m_longPressPoint = p;
    m_longPressTimer->start(800);
    if (m_canvas->m_currentTool)
        m_canvas->m_currentTool->pressEvent(p, 0, 0);
}

void CanvasInput::penMoveEvent(QPointF point)
{
    const QPointF local = m_canvas->mapFromGlobal(point);
    const QPointF p(std::round(local.x()), std::round(local.y()));
    if (QLineF(m_longPressPoint, p).length() > 3)
        m_longPressTimer->stop();
    if (m_canvas->m_currentTool)
        m_canvas->m_currentTool->moveEvent(p, 0, 0);
}

void CanvasInput::penReleaseEvent(QPointF point)
{
    const QPointF local = m_canvas->mapFromGlobal(point);
    const QPointF p(std::round(local.x()), std::round(local.y()));
    m_longPressTimer->stop();
    if (m_canvas->m_currentTool)
        m_canvas->m_currentTool->releaseEvent(p, 0, 0);
    emit m_canvas->releaseEvent(p.toPoint());
}

void CanvasInput::shapeClicked(IShape *shape)
{
    if (!shape)
        return;
    if (MoveTool *tool = m_canvas->moveTool())
        tool->onShapePressed(shape);
    // A set, so clicking a shape that is already pressed does not raise the count sent with
    // selectionChanged. Flicking then stays off until the next press turns it on.
    m_pressedShapes.insert(QUuid::fromString(QLatin1String(shape->id())));
    emit m_canvas->selectionChanged(m_pressedShapes.size());
    m_canvas->m_flickable = false;
    emit m_canvas->flickableChanged(shape);
}

void CanvasInput::shapeReleased(IShape *shape)
{
    if (shape) {
        if (MoveTool *tool = m_canvas->moveTool())
            tool->onShapeReleased(shape);
        m_pressedShapes.remove(QUuid::fromString(QLatin1String(shape->id())));
    }
    // A null shape skips the bookkeeping, but the bin is still closed and the count reported.
    emit m_canvas->closeRubbishBin();
    emit m_canvas->selectionChanged(m_pressedShapes.size());
}

bool CanvasInput::shapeOverRubbishBin(IShape *shape, QPointF point)
{
    if (!m_rubbishBin || !shape)
        return false;
    // The bin's size is divided by the canvas scale: a width of 64 at scale 2 tests as 32. A scale
    // of 0 is taken as 1 to avoid dividing by zero.
    const double s = m_canvas->scale() != 0 ? m_canvas->scale() : 1;
    const QSizeF binSize(std::round(int(m_rubbishBin->width()) / s), std::round(int(m_rubbishBin->height()) / s));
    const QPointF mapped = m_rubbishBin->mapFromItem(shape, point);
    const bool over = QRectF(QPointF(0, 0), binSize).contains(mapped);
    if (over)
        emit m_canvas->openRubbishBin();
    else
        emit m_canvas->closeRubbishBin();
    return over;
}

IShape *CanvasInput::nextShapeInDepth(IShape *pressedShape, QPointF relativePos)
{
    if (!pressedShape)
        return nullptr;
    const QPointF p = m_canvas->mapFromItem(pressedShape, relativePos);
    QList<IShape *> candidates = m_canvas->shapesIn(QRectF(p - QPointF(5, 5), QSizeF(5, 5)));
    // Topmost first, so the first candidate with a lower z is the nearest one below. With z values
    // 5, 3 and 1 and the shape at 5 pressed, the one at 3 is returned. Shapes level with the
    // pressed one are skipped, as is the pressed shape itself.
    std::stable_sort(candidates.begin(), candidates.end(), [](IShape *a, IShape *b) { return a->z() > b->z(); });
    for (IShape *shape : candidates) {
        if (shape->z() < pressedShape->z())
            return shape;
    }
    return nullptr;
}

void CanvasInput::clickThrough(bool transparent)
{
    QQuickWindow *w = m_canvas->window();
    if (!w)
        return;
    if (transparent) {
        m_savedWindowFlags = w->flags();
        m_windowFlagsSaved = true;
        // Input passes through the window to whatever lies below it.
        w->setFlags(m_savedWindowFlags | Qt::WindowTransparentForInput);
    } else if (m_windowFlagsSaved) {
        w->setFlags(m_savedWindowFlags);
    } else {
        w->setFlag(Qt::WindowTransparentForInput, false);
    }
}

} // namespace halcyon::whiteboard
