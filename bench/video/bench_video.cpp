// Rendering cost of received video: 1080p I420 frames pushed from a streaming thread into a
// video source shown by the surface item in a window under X. Reports the GUI thread's CPU per
// frame shown, the render thread's when there is one, and what a slow GUI thread loses.
#include <platform/pixlane/obqtsurfaceitem.h>
#include <obrtc/videosource.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QThread>
#include <QTimer>

#include <libyuv/convert_from_argb.h>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <thread>

#include <pthread.h>

using namespace obrtc;

namespace {

// Reads the CPU time, in seconds, that the thread behind the clock has used. Time spent asleep or
// waiting does not count, so the difference of two readings is the work done between them.
double threadCpu(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

// The id stands for the calling thread's CPU clock, so this has to run on the thread to be
// measured. Other threads may then read that clock through the id, which is how the GUI thread
// gets the render thread's figure.
clockid_t currentThreadClock()
{
    clockid_t clock{};
    pthread_getcpuclockid(pthread_self(), &clock);
    return clock;
}

// A few different 1080p pictures, so that every frame really changes.
std::vector<std::shared_ptr<I420Buffer>> pictures(int w, int h)
{
    std::vector<std::shared_ptr<I420Buffer>> result;
    std::vector<uint32_t> argb(size_t(w) * h);
    for (int k = 0; k < 8; ++k) {
        // Red moves on by 32 and green by 16 from one picture to the next, wrapping at 256, and
        // blue rises by 30. The top left pixel of picture 1 is 0xff20101e; blue ends at 210 for k
        // = 7, so it stays within its byte.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                argb[size_t(y) * w + x] = 0xff000000u | uint32_t(((x + 32 * k) & 0xff) << 16)
                                          | uint32_t(((y + 16 * k) & 0xff) << 8) | uint32_t(k * 30);
        auto buffer = I420Buffer::Create(w, h);
        libyuv::ARGBToI420(reinterpret_cast<const uint8_t *>(argb.data()), w * 4,
                           buffer->MutableDataY(), buffer->StrideY(), buffer->MutableDataU(),
                           buffer->StrideU(), buffer->MutableDataV(), buffer->StrideV(), w, h);
        result.push_back(buffer);
    }
    return result;
}

// Runs the event loop for `ms`, sleeping while there is nothing to do.
void spin(int ms)
{
    // A handler that blocks the GUI thread also delays the quit, so this can last longer than ms.
    // That is why run() measures the elapsed time itself.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Result
{
    int pushed = 0;
    quint64 shown = 0;
    quint64 dropped = 0;
    double seconds = 0;
    double guiCpu = 0;
    double renderCpu = 0;
    bool renderThread = false;
};

// Pushes frames at `fps` for `seconds`; with `busyMs`
// the GUI thread is blocked that long every 100 ms.
Result run(QQuickWindow *window, pixlane::OBQTSurfaceItem *item, int fps, double seconds,
           int busyMs)
{
    // Made before any clock is read, so that drawing and converting the pictures does not count as
    // rendering cost.
    const auto frames = pictures(1920, 1080);
    VideoSource source;
    item->setSource(&source);
    QCoreApplication::processEvents();

    std::atomic<bool> renderSeen{false};
    std::atomic<clockid_t> renderClock{};
    QThread *gui = QThread::currentThread();
    // The direct connection runs the lambda on the thread that renders, so currentThreadClock()
    // names that thread. If rendering happens on the GUI thread, renderSeen stays false and no
    // separate figure is given. The exchange makes only the first frame store the clock.
    auto conn = QObject::connect(window, &QQuickWindow::afterRendering, window, [&] {
        if (QThread::currentThread() != gui && !renderSeen.exchange(true))
            renderClock = currentThreadClock();
    }, Qt::DirectConnection);
    QTimer busy;
    if (busyMs > 0) {
        busy.setInterval(100);
        QObject::connect(&busy, &QTimer::timeout, [busyMs] { QThread::msleep(busyMs); });
        busy.start();
    }
    // Let the render thread show itself before the clocks start.
    source.OnFrame(VideoFrame(frames[0], 0, 0));
    spin(300);

    const clockid_t guiClock = currentThreadClock();
    const double gui0 = threadCpu(guiClock);
    const double render0 = renderSeen ? threadCpu(renderClock) : 0;
    const quint64 shown0 = item->framesRendered();
    const quint64 dropped0 = source.droppedFrames();
    std::atomic<bool> stop{false};
    std::atomic<int> pushed{0};
    // Each due time is counted from the start, so sleep errors do not add up: at 30 fps frame 3 is
    // due at 100000 µs. A producer that is late pushes without sleeping until it has caught up.
    std::thread producer([&] {
        QElapsedTimer clock;
        clock.start();
        int n = 0;
        while (!stop) {
            const qint64 due = qint64(n) * 1000000 / fps;
            const qint64 now = clock.nsecsElapsed() / 1000;
            if (due > now)
                std::this_thread::sleep_for(std::chrono::microseconds(due - now));
            source.OnFrame(VideoFrame(frames[size_t(n) % frames.size()], 0, n));
            ++n;
            ++pushed;
        }
    });
    QElapsedTimer timer;
    timer.start();
    spin(int(seconds * 1000));
    stop = true;
    // After the join no more frames arrive, so the counters below belong to a finished run and the
    // source can go out of scope.
    producer.join();
    Result r;
    r.seconds = timer.elapsed() / 1000.0;
    r.guiCpu = threadCpu(guiClock) - gui0;
    r.renderThread = renderSeen;
    r.renderCpu = renderSeen ? threadCpu(renderClock) - render0 : 0;
    r.pushed = pushed;
    // The item is shared by all runs and the source has already had the warm-up frame, so both
    // counters are taken as differences.
    r.shown = item->framesRendered() - shown0;
    r.dropped = source.droppedFrames() - dropped0;
    busy.stop();
    QObject::disconnect(conn);
    // The source is local to this function, so the item has to let go of it before returning. The
    // lambda disconnected above refers to locals as well.
    item->setSource(nullptr);
    QCoreApplication::processEvents();
    return r;
}

void print(const char *label, const Result &r)
{
    // For example, 0.6 s of GUI CPU over 150 shown frames in 5 s prints 4.00 ms per frame and 12.0
    // % of a core. With no frame shown the cost per frame is printed as 0.
    std::printf("%-34s pushed %5d  shown %5llu (%5.1f/s)  dropped at source %5llu  "
                "GUI CPU %5.2f ms/frame shown (%4.1f %% of a core)",
                label, r.pushed, static_cast<unsigned long long>(r.shown), r.shown / r.seconds,
                static_cast<unsigned long long>(r.dropped),
                r.shown ? 1000.0 * r.guiCpu / r.shown : 0.0, 100.0 * r.guiCpu / r.seconds);
    if (r.renderThread)
        std::printf("  render thread %5.2f ms/frame", r.shown ? 1000.0 * r.renderCpu / r.shown : 0.0);
    std::printf("\n");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    // The QML below imports Pixlane, so the type has to be registered before the component is
    // created.
    pixlane::OBQTSurfaceItem::registerQmlType();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Pixlane 1.0\n"
                      "Window { width: 1280; height: 720; visible: true; color: 'black'\n"
                      "  OBQTSurfaceItem { objectName: 'surface'; anchors.fill: parent } }",
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    if (!window) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    auto *item = root->findChild<pixlane::OBQTSurfaceItem *>("surface");
    // Waits up to about 5 s (50 times 100 ms), since a window that is not exposed renders no
    // frames.
    for (int i = 0; i < 50 && !window->isExposed(); ++i)
        spin(100);

    std::printf("1920x1080 I420 frames into a 1280x720 window\n");
    print("30 fps", run(window, item, 30, 5, 0));
    print("60 fps", run(window, item, 60, 5, 0));
    print("240 fps (more than it can show)", run(window, item, 240, 5, 0));
    print("30 fps, GUI blocked 80 of 100 ms", run(window, item, 30, 5, 80));
    print("30 fps, GUI blocked 300 ms a time", run(window, item, 30, 5, 300));
    return 0;
}
