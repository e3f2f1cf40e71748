// Whiteboard canvas figures under a real window, with Qt Quick's OpenGL renderer (Mesa) or,
// given "software", its software renderer:
// - replay: attaching a manager that holds N stored strokes (the call on the GUI thread, until
//   the first frame after it, until the frame by which every stroke is in the raster, and the
//   longest time between two frames meanwhile: the raster takes in new strokes within a time
//   budget per frame);
// - frame time while a new stroke is drawn over N stored strokes;
// - pointer-to-pixel delay: from a pointer event to the end of the frame that shows it;
// - finish: from the release of a stroke to the frame showing it in the stored layer;
// - clear: detaching the manager (every shape removed) until the next frame, and the longest
//   pass of the event loop while the removed items are deleted afterwards.
// The rows for 1,000 stored strokes are the reference: the last table gives the growth from
// 1,000 to 10,000 strokes (10 is linear) and the 10,000-stroke figures against one frame at 60 Hz.
// A minimal Qt Quick window of the same size (a white rectangle and a dot following the pointer,
// no whiteboard) is measured first the same way: the frame time this renderer gets on this
// machine at that moment without the whiteboard.
//   bench_whiteboard [software]

#include <whiteboard/penmodel.h>
#include <whiteboard/pixelerasableimage.h>
#include <whiteboard/shapemodel.h>
#include <whiteboard/vellumqml.h>
#include <whiteboard/whiteboardcanvas.h>
#include <whiteboard/whiteboardmanager.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QQuickView>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cstdio>

using namespace halcyon::whiteboard;

namespace {

std::atomic<int> swaps{0};

bool waitForSwap(int after, int timeoutMs = 2000)
{
    QElapsedTimer t;
    t.start();
    while (swaps.load() <= after && t.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    return swaps.load() > after;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

double percentile(QList<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(qMin(int(values.size() * p), int(values.size()) - 1));
}

QJsonObject storedStroke(QRandomGenerator &random, const QSize &area)
{
    PenModel model;
    QPointF p(random.bounded(area.width()), random.bounded(area.height()));
    model.setPosition(p);
    model.setLineColor(QColor::fromHsv(random.bounded(360), 255, 200));
    model.setLineWidth(6);
    model.setBrushColor(Qt::transparent);
    for (int i = 0; i < 20; ++i) {
        model.addPoint(p);
        p += QPointF(random.bounded(21) - 10, random.bounded(21) - 10);
    }
    model.fitFrame();
    QJsonObject json;
    model.toJson(json);
    return json;
}

// Shows the QML file in the view at the given size, counting its frames in swaps.
bool showView(QQuickView &view, const QString &qml, const QSize &size)
{
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl::fromLocalFile(qml));
    view.resize(size);
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [] { ++swaps; }, Qt::DirectConnection);
    view.show();
    return QTest::qWaitForWindowExposed(&view);
}

// Presses, moves the pointer every 4 px along a line and releases, five times: the time between
// the frames that follow the moves and from each move to its frame.
void drawStrokes(QQuickView &view, QList<double> &frames, QList<double> &delays, QList<double> &finishes)
{
    for (int stroke = 0; stroke < 5; ++stroke) {
        const int y = 100 + stroke * 120;
        QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(100, y));
        waitForSwap(swaps.load());
        QElapsedTimer frameTimer;
        frameTimer.start();
        for (int x = 104; x < 1100; x += 4) {
            const int seen = swaps.load();
            QElapsedTimer delay;
            delay.start();
            QTest::mouseMove(&view, QPoint(x, y + (x / 4) % 9));
            if (waitForSwap(seen)) {
                delays.append(delay.nsecsElapsed() / 1e6);
                frames.append(frameTimer.nsecsElapsed() / 1e6);
                frameTimer.restart();
            }
        }
        const int seen = swaps.load();
        QElapsedTimer finish;
        finish.start();
        QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(1100, y));
        if (waitForSwap(seen))
            finishes.append(finish.nsecsElapsed() / 1e6);
    }
}

} // namespace

int main(int argc, char **argv)
{
    const bool software = argc > 1 && qstrcmp(argv[1], "software") == 0;
    QQuickWindow::setGraphicsApi(software ? QSGRendererInterface::Software : QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    QTemporaryDir settingsDir;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    registerVellumQmlTypes();

    const QString qml = settingsDir.filePath("canvas.qml");
    QFile file(qml);
    file.open(QIODevice::WriteOnly);
    file.write("import QtQuick 2.15\nimport Halcyon 1.0\n"
               "Whiteboard { currentShape: VellumTypes.Pen; lineColor: 'red'; lineWidth: 6 }\n");
    file.close();

    const QSize area(1280, 720);

    QList<double> referenceFrames, referenceDelays;
    {
        const QString minimal = settingsDir.filePath("minimal.qml");
        QFile minimalFile(minimal);
        minimalFile.open(QIODevice::WriteOnly);
        minimalFile.write("import QtQuick 2.15\n"
                          "Rectangle { color: 'white'\n"
                          "  Rectangle { id: dot; width: 6; height: 6; color: 'red' }\n"
                          "  MouseArea { anchors.fill: parent\n"
                          "    onPositionChanged: (mouse) => { dot.x = mouse.x; dot.y = mouse.y } } }\n");
        minimalFile.close();
        QQuickView view;
        if (!showView(view, minimal, area))
            return 1;
        QList<double> finishes;
        drawStrokes(view, referenceFrames, referenceDelays, finishes);
    }
    struct Row {
        int count;
        double replayCall, replay, replayAll, replayGap, frameMedian, frameP95, delayMedian, delayP95, finish, clearCall, clear, clearPass;
    };
    QList<Row> rows;
    for (int count : {1000, 10000}) {
        QQuickView view;
        if (!showView(view, qml, area))
            return 1;
        auto *canvas = qobject_cast<WhiteboardCanvas *>(view.rootObject());

        QRandomGenerator random(42);
        WhiteBoardManager manager;
        for (int i = 0; i < count; ++i) {
            QJsonObject json = storedStroke(random, area);
            auto *model = new PenModel;
            model->fromJson(json);
            manager.addShape(model); // detached: stored only
            delete model;
        }
        Row row{count, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        QElapsedTimer timer;
        timer.start();
        int before = swaps.load();
        manager.setWhiteboard(canvas);
        row.replayCall = timer.nsecsElapsed() / 1e6;
        waitForSwap(before, 60000);
        row.replay = timer.nsecsElapsed() / 1e6;
        double lastSwap = row.replay;
        row.replayGap = row.replay - row.replayCall;
        while (canvas->erasableImage()->pendingCount() > 0 && waitForSwap(swaps.load(), 60000)) {
            const double now = timer.nsecsElapsed() / 1e6;
            row.replayGap = std::max(row.replayGap, now - lastSwap);
            lastSwap = now;
        }
        row.replayAll = timer.nsecsElapsed() / 1e6;

        QList<double> frames, delays, finishes;
        drawStrokes(view, frames, delays, finishes);
        row.frameMedian = median(frames);
        row.frameP95 = percentile(frames, 0.95);
        row.delayMedian = median(delays);
        row.delayP95 = percentile(delays, 0.95);
        row.finish = median(finishes);

        timer.restart();
        before = swaps.load();
        manager.detachWhiteboard();
        row.clearCall = timer.nsecsElapsed() / 1e6;
        waitForSwap(before, 60000);
        row.clear = timer.nsecsElapsed() / 1e6;
        // The removed items are deleted in slices afterwards: the longest pass of the event
        // loop while that goes on is the GUI thread's longest stall.
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 2000) {
            QElapsedTimer pass;
            pass.start();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            row.clearPass = std::max(row.clearPass, pass.nsecsElapsed() / 1e6);
        }
        rows.append(row);
    }

    std::printf("Renderer: %s\n\n", software ? "Qt Quick software" : "Qt Quick OpenGL (Mesa)");
    std::printf("Minimal window (no whiteboard), frame while moving the pointer, median / p95: %.1f / %.1f ms\n\n",
                median(referenceFrames), percentile(referenceFrames, 0.95));
    std::printf("| stored strokes | replay: call / first frame / all drawn / longest frame meanwhile (ms) | frame while drawing, median / p95 (ms) | pointer to pixel, median / p95 (ms) | stroke release to stored pixel, median (ms) | clear: call / to frame / longest later pass (ms) |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (const Row &r : rows)
        std::printf("| %d | %.1f / %.1f / %.1f / %.1f | %.1f / %.1f | %.1f / %.1f | %.1f | %.1f / %.1f / %.1f |\n", r.count,
                    r.replayCall, r.replay, r.replayAll, r.replayGap, r.frameMedian, r.frameP95, r.delayMedian, r.delayP95, r.finish,
                    r.clearCall, r.clear, r.clearPass);
    const Row &small = rows.first();
    const Row &large = rows.last();
    const double frame = 1000.0 / 60;
    auto ratio = [](double a, double b) { return b > 0 ? a / b : 0; };
    std::printf("\n| 10,000 strokes against | replay call | replay, all drawn | release | clear call | frame p95 | pointer to pixel p95 |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    std::printf("| 1,000 strokes (x) | %.1f | %.1f | %.1f | %.1f | %.1f | %.1f |\n", ratio(large.replayCall, small.replayCall),
                ratio(large.replayAll, small.replayAll), ratio(large.finish, small.finish), ratio(large.clearCall, small.clearCall),
                ratio(large.frameP95, small.frameP95), ratio(large.delayP95, small.delayP95));
    std::printf("| one frame, 16.7 ms (x) | %.2f per 1,000 | %.2f per 1,000 | %.2f | %.2f | %.2f | %.2f |\n",
                ratio(large.replayCall / 10, frame), ratio(large.replayAll / 10, frame), ratio(large.finish, frame),
                ratio(large.clearCall, frame), ratio(large.frameP95, frame), ratio(large.delayP95, frame));
    std::printf("| minimal window (x) | | | | | %.2f | %.2f |\n", ratio(large.frameP95, percentile(referenceFrames, 0.95)),
                ratio(large.delayP95, percentile(referenceDelays, 0.95)));
    return 0;
}
