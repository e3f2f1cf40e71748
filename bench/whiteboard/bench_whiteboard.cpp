// Whiteboard canvas figures under a real window (OpenGL through Mesa):
// - replay: attaching a manager that holds N stored strokes;
// - frame time while a new stroke is drawn over N stored strokes;
// - pointer-to-pixel delay: from a pointer event to the end of the frame that shows it;
// - finish: from the release of a stroke to the frame showing it in the stored layer.

#include <shapemodel.h>
#include <vellumqml.h>
#include <whiteboardcanvas.h>
#include <whiteboardmanager.h>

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

} // namespace

int main(int argc, char **argv)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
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
    std::printf("| stored strokes | replay (ms) | frame while drawing, median / p95 (ms) | pointer to pixel, median / p95 (ms) | stroke release to stored pixel, median (ms) |\n");
    std::printf("|---|---|---|---|---|\n");
    for (int count : {1000, 10000}) {
        QQuickView view;
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.setSource(QUrl::fromLocalFile(qml));
        view.resize(area);
        QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [] { ++swaps; }, Qt::DirectConnection);
        view.show();
        if (!QTest::qWaitForWindowExposed(&view))
            return 1;
        auto *canvas = qobject_cast<WhiteboardCanvas *>(view.rootObject());

        QRandomGenerator random(42);
        halcyon::WhiteBoardManager manager;
        for (int i = 0; i < count; ++i) {
            QJsonObject json = storedStroke(random, area);
            auto *model = new PenModel;
            model->fromJson(json);
            manager.addShape(model); // detached: stored only
            delete model;
        }
        QElapsedTimer timer;
        timer.start();
        const int before = swaps.load();
        manager.setWhiteboard(canvas);
        waitForSwap(before, 60000);
        const double replayMs = timer.nsecsElapsed() / 1e6;

        QList<double> frames, delays, finishes;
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
        std::printf("| %d | %.0f | %.1f / %.1f | %.1f / %.1f | %.1f |\n", count, replayMs, median(frames),
                    percentile(frames, 0.95), median(delays), percentile(delays, 0.95), median(finishes));
        std::fflush(stdout);
        manager.detachWhiteboard();
    }
    return 0;
}
