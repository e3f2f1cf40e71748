#pragma once

#include <QObject>
#include <QQuickWindow>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace halcyon {

struct WindowShapeRenderState;

// Keeps a top-level window with transparent parts showing only what it paints, on an X server
// where no compositing manager blends those parts with what lies below (the server would draw
// them opaque, as black). After each frame the pixels the window painted (at least half opaque)
// become its shape on the X server, read back on the render thread before the frame is shown.
// The render thread touches only what the scene graph's synchronisation hands it (the window's
// size, id and whether it is shaped, copied while the window's thread waits) and state of its own.
// While `pointerCaptured` is set, the pointer's events anywhere on the screen (other windows of
// this program aside) come to the window, so that it can be drawn on outside what it shows: the
// pointer is taken as soon as the window is on the screen, and, when the X server refuses it (the
// window not yet mapped, another program holding the pointer for a moment), taken again shortly
// after until it is held. A press while it is not held would go through the window to whatever
// lies below, and the stroke would be lost. While it is set, the window also keeps the mouse for
// the item drawing when the focus goes to another window of the program during a stroke.
// Where a compositing manager runs (checked each time the window is shown), the window is left
// whole and nothing is read back.
class PaintedWindowShape : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(bool pointerCaptured READ pointerCaptured WRITE setPointerCaptured NOTIFY pointerCapturedChanged)
    Q_PROPERTY(bool shaped READ shaped NOTIFY shapedChanged)

public:
    explicit PaintedWindowShape(QObject *parent = nullptr);
    ~PaintedWindowShape() override;

    QQuickWindow *window() const;
    void setWindow(QQuickWindow *window);
    bool pointerCaptured() const { return m_pointerCaptured; }
    void setPointerCaptured(bool captured);
    // The window shows only its painted pixels (no compositing manager runs).
    bool shaped() const { return m_shaped; }

Q_SIGNALS:
    void windowChanged();
    void pointerCapturedChanged();
    void shapedChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using RenderState = WindowShapeRenderState;

    void attach(QQuickWindow *window);
    void detach();
    void onShow();
    void onHide();
    void updatePointerGrab();

    QPointer<QQuickWindow> m_window;
    bool m_pointerCaptured = false;
    bool m_grabbed = false;
    bool m_watching = false;
    bool m_shaped = false;
    // Tries the pointer again while it is wanted and the X server refused it.
    QTimer m_retryGrab;
    // The times the window was shown: each showing starts its shape again from one pixel.
    int m_showings = 0;
    // What the render thread reads back with, shared with the connections that run there (they
    // may still run while this object goes).
    std::shared_ptr<RenderState> m_render;
    QList<QMetaObject::Connection> m_renderConnections;
};

} // namespace halcyon
