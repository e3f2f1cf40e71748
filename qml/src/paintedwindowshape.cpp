#include <qml/paintedwindowshape.h>

#include <platform/window/windowshape.h>

#include <QEvent>
#include <QGuiApplication>
#include <QMutex>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <utility>
#include <vector>

namespace halcyon {

namespace {

// The region of the pixels at least half opaque, from a bottom-up RGBA picture: runs of each
// row, rows with the same runs made one band.
QRegion paintedRegion(const uchar *pixels, int width, int height)
{
    std::vector<QRect> rects;
    std::vector<QRect> previous;
    std::vector<QRect> row;
    size_t bandStart = 0;
    for (int y = 0; y < height; ++y) {
        const uchar *line = pixels + size_t(height - 1 - y) * size_t(width) * 4;
        row.clear();
        int x = 0;
        while (x < width) {
            while (x < width && line[x * 4 + 3] < 128)
                ++x;
            const int start = x;
            while (x < width && line[x * 4 + 3] >= 128)
                ++x;
            if (x > start)
                row.emplace_back(start, y, x - start, 1);
        }
        bool same = !previous.empty() && previous.size() == row.size();
        for (size_t i = 0; same && i < row.size(); ++i)
            same = row[i].left() == previous[i].left() && row[i].right() == previous[i].right();
        if (same) {
            for (size_t i = bandStart; i < rects.size(); ++i)
                rects[i].setBottom(y);
        } else {
            bandStart = rects.size();
            rects.insert(rects.end(), row.begin(), row.end());
        }
        previous.swap(row);
    }
    QRegion region;
    region.setRects(rects.data(), int(rects.size()));
    return region;
}

// How soon a pointer grab the X server refused is tried again.
constexpr int kGrabRetryMs = 50;

} // namespace

// What the render thread reads the shape back with. The window's thread sets `shaped`, `showings`
// and the window's id under the lock; the window's pixel size is copied at the scene graph's
// synchronisation, while the window's thread waits for it; the rest is the render thread's own.
struct WindowShapeRenderState
{
    QMutex lock;
    bool attached = true;
    bool shaped = false;
    int showings = 0;
    quintptr windowId = 0;
    QSize pixelSize;
    // The shape last given to the X server, and the showing it was given in.
    QRegion region;
    int regionShowing = -1;

    void readBack();
};

void WindowShapeRenderState::readBack()
{
    // Render thread, the window's OpenGL context current, the frame drawn and not yet shown.
    const QSize size = pixelSize;
    {
        QMutexLocker locked(&lock);
        if (!attached || !shaped || size.isEmpty())
            return;
    }
    QOpenGLContext *context = QOpenGLContext::currentContext();
    if (!context)
        return;
    std::vector<uchar> pixels(size_t(size.width()) * size_t(size.height()) * 4);
    QOpenGLFunctions *gl = context->functions();
    gl->glBindFramebuffer(GL_FRAMEBUFFER, context->defaultFramebufferObject());
    gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
    gl->glReadPixels(0, 0, size.width(), size.height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const QRegion painted = paintedRegion(pixels.data(), size.width(), size.height());
    // The shape goes to the X server under the lock, in order with what the window's thread
    // gives it when the window shows.
    QMutexLocker locked(&lock);
    if (!attached || !shaped || (regionShowing == showings && painted == region))
        return;
    region = painted;
    regionShowing = showings;
    platform::setWindowShape(windowId, region);
}

PaintedWindowShape::PaintedWindowShape(QObject *parent) : QObject(parent)
{
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &PaintedWindowShape::updatePointerGrab);
    m_retryGrab.setSingleShot(true);
    m_retryGrab.setInterval(kGrabRetryMs);
    connect(&m_retryGrab, &QTimer::timeout, this, &PaintedWindowShape::updatePointerGrab);
}

PaintedWindowShape::~PaintedWindowShape()
{
    detach();
    if (m_watching)
        qApp->removeEventFilter(this);
    if (m_grabbed)
        platform::ungrabPointer();
}

QQuickWindow *PaintedWindowShape::window() const { return m_window; }

void PaintedWindowShape::setWindow(QQuickWindow *window)
{
    if (m_window == window)
        return;
    detach();
    if (window)
        attach(window);
    Q_EMIT windowChanged();
}

void PaintedWindowShape::attach(QQuickWindow *window)
{
    m_window = window;
    m_render = std::make_shared<RenderState>();
    m_window->installEventFilter(this);
    // Both run on the render thread; they hold the state, not this object, and use the window
    // only while it emits them.
    const std::shared_ptr<RenderState> state = m_render;
    m_renderConnections = {
        connect(window, &QQuickWindow::afterSynchronizing, window,
                [state, window] { state->pixelSize = window->size() * window->devicePixelRatio(); },
                Qt::DirectConnection),
        connect(window, &QQuickWindow::afterRendering, window,
                [state, window] {
                    window->beginExternalCommands();
                    state->readBack();
                    window->endExternalCommands();
                },
                Qt::DirectConnection),
    };
    connect(m_window, &QWindow::activeChanged, this, &PaintedWindowShape::updatePointerGrab);
    if (m_window->isVisible())
        onShow();
}

void PaintedWindowShape::detach()
{
    if (m_render) {
        for (const QMetaObject::Connection &connection : std::as_const(m_renderConnections))
            disconnect(connection);
        m_renderConnections.clear();
        // A read-back under way gives the X server nothing more.
        QMutexLocker locked(&m_render->lock);
        m_render->attached = false;
    }
    m_render.reset();
    if (m_window) {
        m_window->removeEventFilter(this);
        disconnect(m_window, nullptr, this, nullptr);
    }
    m_window = nullptr;
}

void PaintedWindowShape::setPointerCaptured(bool captured)
{
    if (m_pointerCaptured == captured)
        return;
    m_pointerCaptured = captured;
    updatePointerGrab();
    Q_EMIT pointerCapturedChanged();
}

bool PaintedWindowShape::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window && (event->type() == QEvent::Hide || event->type() == QEvent::Show) && m_watching
        && qobject_cast<QWindow *>(watched)) {
        // Another window of the program came or went (a pop-up takes the pointer while it is
        // open and lets it go when it closes): the pointer comes back to this window after. A
        // window is hidden once it is unmapped: the pointer is taken at once, in order after the
        // unmapping, so that no press gets between the two (a colour chosen, then a stroke).
        if (event->type() == QEvent::Hide)
            updatePointerGrab();
        else
            QMetaObject::invokeMethod(this, &PaintedWindowShape::updatePointerGrab, Qt::QueuedConnection);
    }
    if (watched == m_window && event->type() == QEvent::WindowDeactivate && m_pointerCaptured
        && QGuiApplication::mouseButtons() != Qt::NoButton && QGuiApplication::focusWindow()) {
        // The focus went to another window of the program while a button is held down: a
        // window manager carrying out late the activation a click on the toolbar asked for,
        // in the middle of the stroke drawn next. On a window's deactivation Qt Quick takes
        // the mouse from the item that has it, and the stroke would end there, the rest of the
        // drag drawing nothing. The window keeps the mouse until the button is released.
        return true;
    }
    if (watched == m_window) {
        // The show event comes before the window is mapped (the X server refuses a grab on it
        // then), the expose event once it is on the screen, the hide event after it is unmapped.
        if (event->type() == QEvent::Show)
            onShow();
        else if (event->type() == QEvent::Expose)
            updatePointerGrab();
        else if (event->type() == QEvent::Hide)
            onHide();
    }
    return QObject::eventFilter(watched, event);
}

void PaintedWindowShape::onShow()
{
    const bool shaped = m_window->rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL
        && !platform::compositingManagerRunning();
    const quintptr id = m_window->winId();
    {
        QMutexLocker locked(&m_render->lock);
        m_render->shaped = shaped;
        m_render->windowId = id;
        // Each showing starts from its first frame's shape, whatever the last one was.
        m_render->showings = ++m_showings;
        if (shaped) {
            // Until its first frame the window shows one pixel: an empty shape would get no
            // expose event, and without one the window would never draw the frame that gives
            // its shape.
            platform::setWindowShape(id, QRegion(0, 0, 1, 1));
        } else {
            platform::clearWindowShape(id);
        }
    }
    if (std::exchange(m_shaped, shaped) != shaped)
        Q_EMIT shapedChanged();
    updatePointerGrab();
}

void PaintedWindowShape::onHide() { updatePointerGrab(); }

void PaintedWindowShape::updatePointerGrab()
{
    const bool want = m_pointerCaptured && m_shaped && m_window && m_window->isVisible();
    // While the pointer is wanted, the hiding of any window of the program is watched.
    if (want != m_watching) {
        if (want)
            qApp->installEventFilter(this);
        else
            qApp->removeEventFilter(this);
        m_watching = want;
    }
    // A pop-up of the program holds the pointer itself while it is open (and hands what
    // happens outside it on): it is not taken from it.
    bool popupOpen = false;
    for (QWindow *window : QGuiApplication::topLevelWindows())
        popupOpen = popupOpen || (window != m_window && window->isVisible() && window->type() == Qt::Popup);
    if (want && popupOpen) {
        m_grabbed = false;
        m_retryGrab.stop();
    } else if (want) {
        // Taken again each time: the pop-ups let it go when they close. Refused (the window not
        // yet on the screen, another program holding the pointer), it is tried again shortly:
        // nothing else need come that would take it.
        m_grabbed = platform::grabPointer(m_window->winId());
        if (m_grabbed)
            m_retryGrab.stop();
        else
            m_retryGrab.start();
    } else {
        m_retryGrab.stop();
        if (m_grabbed) {
            m_grabbed = false;
            platform::ungrabPointer();
        }
    }
}

} // namespace halcyon
