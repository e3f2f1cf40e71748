// The shared-items list under a grid of cards: a receiver's list of N videos put into the list
// model item by item (as the media manager does) while a GridView of card-sized delegates shows
// the filtered list in a window. Prints, for each N, the time the GUI thread spends on it, the
// delegates built on the way, the growth of the peak resident size, and what stays resident
// once the list is emptied again. Run inside tools/test-env.sh:
//   bench_medialist [largest list, default 1000]
#include <media/media.h>
#include <media/medialistmodel.h>

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTest>

#include <cstdio>

using namespace halcyon::media;

namespace {

qint64 statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toLongLong();
    return -1;
}

void resetPeak()
{
    QFile file(QStringLiteral("/proc/self/clear_refs"));
    if (file.open(QIODevice::WriteOnly))
        file.write("5");
}

const char *kQml = R"(
import QtQuick
Window {
    width: 1280; height: 800; visible: true
    property int built: 0
    GridView {
        anchors.fill: parent
        model: cards
        cellWidth: 336; cellHeight: 374
        delegate: Rectangle {
            width: 320; height: 350; radius: 7; color: "#eeeeee"
            Component.onCompleted: built++
            Column {
                Rectangle { width: 320; height: 200; color: "#336699" }
                Text { text: model.name; font.bold: true }
                Text { text: model.filesize + " bytes" }
            }
        }
    }
}
)";

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int largest = argc > 1 ? QByteArray(argv[1]).toInt() : 1000;
    registerMediaTypes();
    MediaListModel model;
    FilterProxyModel filter;
    filter.setSourceModel(&model);
    filter.setFilterRole(MediaListModel::TypeRole);
    filter.setFilterMediaStatus({0, 1, 2, 3, 4, 5, 6, 7});
    filter.setFilterMediaType({1});
    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("cards"), &filter);
    engine.loadData(kQml);
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window || !QTest::qWaitForWindowExposed(window))
        return 1;

    std::printf("%8s %12s %10s %16s %14s\n", "items", "GUI ms", "delegates", "peak growth KiB", "left KiB");
    for (int count = 10; count <= largest; count *= 10) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const qint64 before = statusKiB("VmRSS");
        resetPeak();
        window->setProperty("built", 0);
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < count; ++i)
            model.addMedia(new VideoFile(QString("clip-%1.mp4").arg(i), 10485760, "Bob", "u-bob", false,
                                         Media::StatusReady));
        // Until the grid shows its first cards (the next frame at the latest).
        QTest::qWaitFor([&] { return window->property("built").toInt() > 0; }, 10000);
        const qint64 elapsed = timer.elapsed();
        const int built = window->property("built").toInt();
        const qint64 peak = statusKiB("VmHWM") - before;
        const QList<QObject *> items(model.children().begin(), model.children().end());
        model.clear();
        qDeleteAll(items);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::printf("%8d %12lld %10d %16lld %14lld\n", count, elapsed, built, peak, statusKiB("VmRSS") - before);
    }
    return 0;
}
