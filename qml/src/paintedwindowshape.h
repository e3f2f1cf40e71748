#pragma once

#include <QObject>
#include <QQuickWindow>
#include <QPointer>
#include <QRegion>

#include <atomic>

namespace halcyon {

// Keeps a top-level window with transparent parts showing only what it paints, on an X server
// where no compositing manager blends those parts with what lies below (the server would draw
// them opaque, as black). After each frame the pixels the window painted (at least half opaque)
// become its shape on the X server, read back on the render thread before the frame is shown.
// While `pointerCaptured` is set, the pointer's events anywhere on the screen (other windows of
// this program aside) come to the window, so that it can be drawn on outside what it shows.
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
    void onShow();
    void onHide();
    void readBackShape();
    void updatePointerGrab();

    QPointer<QQuickWindow> m_window;
    bool m_pointerCaptured = false;
    bool m_grabbed = false;
    bool m_watching = false;
    std::atomic<bool> m_shaped{false};
    // The shape last given to the X server (render thread once shown).
    QRegion m_region;
};

} // namespace halcyon
