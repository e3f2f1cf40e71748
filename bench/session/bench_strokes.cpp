// Pen strokes from the receiver while another participant presents, its picture and whiteboard
// in sight: each stroke comes over the local session's data channel and goes to the presenter's
// whiteboard as the connection hands it on. For a flood sent at once, and for one within the
// per-second limits (those lifted) twice, as for two presenters in turn, it prints what the
// whiteboard keeps, the growth of the resident size, and that size once the presenter has
// stopped. Run inside tools/test-env.sh:
//   bench_strokes [strokes, default 20000] [points a stroke, default 500]
#include <session/datachannelmessage.h>
#include <session/webrtcsession.h>
#include <session/whiteboardsession.h>
#include <testfolders.h>
#include <whiteboard/vellumtypes.h>
#include <whiteboard/whiteboardcanvas.h>
#include <whiteboard/whiteboardmanager.h>

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using halcyon::whiteboard::WhiteboardCanvas;
using halcyon::whiteboard::WhiteBoardManager;

namespace {

qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

void run(const char *name, int strokes, int points)
{
    halcyon::WebRTCSession local(QJsonObject{{"uid", "{aaaaaaaa-0000-0000-0000-000000000001}"},
                                             {"name", "Room PC"}, {"deviceType", "desktop"}});
    halcyon::WhiteboardSession presenter;
    WhiteboardCanvas canvas;
    canvas.setSize(QSizeF(1920, 1080));
    presenter.setWhiteboard(&canvas);
    QObject::connect(&local, &halcyon::Session::shapeReceived, &presenter, &halcyon::Session::whiteboardAddShape);

    halcyon::PenStroke stroke;
    stroke.shapeType = halcyon::whiteboard::VellumTypes::Pen;
    for (int i = 0; i < points; ++i)
        stroke.points.append(QPoint(i % 1900, (i * 7) % 1000));
    stroke.first = stroke.points.first();
    stroke.last = stroke.points.last();
    stroke.lineColor = 0xff112233;
    stroke.lineWidth = 4;
    const QByteArray message = halcyon::DataChannelMessage::penStroke(stroke);

    const qint64 before = residentKiB();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < strokes; ++i)
        local.onDataChannelRawData(message);
    QCoreApplication::processEvents();
    const qint64 ms = timer.elapsed();
    const qint64 grown = residentKiB() - before;
    const int kept = canvas.getShapesNumber();
    presenter.removeWhiteboard();
    QTest::qWait(500);
    std::printf("%-32s %6d strokes of %d points in %6lld ms: %5d kept, resident +%7lld KiB, "
                "+%7lld KiB once the presenter stopped\n",
                name, strokes, points, static_cast<long long>(ms), kept, static_cast<long long>(grown),
                static_cast<long long>(residentKiB() - before));
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    testsupport::useTestFolders(dir.path(), "Bench", "bench_strokes");
    const QStringList args = app.arguments();
    const int strokes = args.size() > 1 ? args.at(1).toInt() : 20000;
    const int points = args.size() > 2 ? args.at(2).toInt() : 500;

    run("sent at once", strokes, points);
    WhiteBoardManager::ReceivedLimits paced;
    paced.shapesPerSecond = paced.shapes;
    paced.pointsPerSecond = paced.points;
    WhiteBoardManager::setReceivedLimits(paced);
    run("per-second limits lifted", strokes, points);
    // What the first presenter's strokes took is taken again, not added to.
    run("the same, the next presenter", strokes, points);
    return 0;
}
