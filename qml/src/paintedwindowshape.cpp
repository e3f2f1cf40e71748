#include <qml/paintedwindowshape.h>

#include <platform/window/windowshape.h>

#include <QEvent>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>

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

} // namespace

PaintedWindowShape::PaintedWindowShape(QObject *parent) : QObject(parent)
{
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &PaintedWindowShape::updatePointerGrab);
}

PaintedWindowShape::~PaintedWindowShape()
{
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
    if (m_window) {
        m_window->removeEventFilter(this);
        disconnect(m_window, nullptr, this, nullptr);
    }
    m_window = window;
    if (m_window) {
        m_window->installEventFilter(this);
        connect(m_window, &QQuickWindow::afterRendering, this, &PaintedWindowShape::readBackShape,
                Qt::DirectConnection);
        connect(m_window, &QWindow::activeChanged, this, &PaintedWindowShape::updatePointerGrab);
        if (m_window->isVisible())
            onShow();
    }
    Q_EMIT windowChanged();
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
        // open and lets it go when it closes): the pointer comes back to this window after.
        QMetaObject::invokeMethod(this, &PaintedWindowShape::updatePointerGrab, Qt::QueuedConnection);
    }
    if (watched == m_window) {
        // The show event comes before the window is mapped, the hide event after it is unmapped.
        if (event->type() == QEvent::Show)
            onShow();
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
    if (shaped) {
        // Until its first frame the window shows one pixel: an empty shape would get no expose
        // event, and without one the window would never draw the frame that gives its shape.
        m_region = QRegion(0, 0, 1, 1);
        platform::setWindowShape(id, m_region);
    } else {
        platform::clearWindowShape(id);
    }
    if (m_shaped.exchange(shaped) != shaped)
        Q_EMIT shapedChanged();
    updatePointerGrab();
}

void PaintedWindowShape::onHide() { updatePointerGrab(); }

void PaintedWindowShape::readBackShape()
{
    // Render thread, the window's OpenGL context current, the frame drawn and not yet shown.
    QQuickWindow *window = m_window;
    if (!window || !m_shaped)
        return;
    QOpenGLContext *context = QOpenGLContext::currentContext();
    if (!context)
        return;
    const QSize size = window->size() * window->devicePixelRatio();
    if (size.isEmpty())
        return;
    std::vector<uchar> pixels(size_t(size.width()) * size_t(size.height()) * 4);
    window->beginExternalCommands();
    QOpenGLFunctions *gl = context->functions();
    gl->glBindFramebuffer(GL_FRAMEBUFFER, context->defaultFramebufferObject());
    gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
    gl->glReadPixels(0, 0, size.width(), size.height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    window->endExternalCommands();
    const QRegion region = paintedRegion(pixels.data(), size.width(), size.height());
    if (region == m_region)
        return;
    m_region = region;
    platform::setWindowShape(window->winId(), region);
}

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
    } else if (want) {
        // Taken again each time: the pop-ups let it go when they close.
        m_grabbed = platform::grabPointer(m_window->winId());
    } else if (m_grabbed) {
        m_grabbed = false;
        platform::ungrabPointer();
    }
}

} // namespace halcyon
