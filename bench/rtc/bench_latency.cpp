// Capture to presented frame over the real X11 screen, ours against Chromium's getDisplayMedia
// share, both to the same headless Chromium receiver in a network namespace of the bench's own.
// A painter (this program with --paint, a process of its own) keeps a 1280x32 window in the top
// left corner of the screen showing the wall clock in ms modulo 2^40 as 40 blocks of 32x32
// pixels, white for a one bit, repainted every millisecond. Each sender shares the whole screen
// at 30 fps; the receiver page reads the blocks back from every frame it presents and takes the
// difference to its own clock (one machine, one clock): the time from the screen to the
// receiver's picture, capture, encoding, transport, decoding and presentation together.
// Run: cd build && ../tools/test-env.sh bench/bin/bench_latency [seconds per sender]
#include "remotepeer.h"

#include <obrtc/call.h>
#include <obrtc/capturer/capturedvideosource.h>
#include <obrtc/capturer/capturesourcesmanager.h>
#include <obrtc/obrtc.h>
#include <obrtc/peer.h>
#include <obrtc/webrtccore.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QProcess>
#include <QTest>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

using namespace obrtc;
using realpeer::RemotePeer;

namespace {

const int Bits = 40;
const int Block = 32;

// The painter: runs until it is killed.
int paintClock()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t values[] = {screen->black_pixel, 1};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, Bits * Block, Block, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT,
                      values);
    xcb_map_window(connection, window);
    const xcb_gcontext_t gc = xcb_generate_id(connection);
    xcb_create_gc(connection, gc, window, 0, nullptr);
    // One image request a time (the server carries out a request whole: a capture never sees
    // half of one time and half of the next).
    std::vector<uint32_t> strip(size_t(Bits) * Block * Block);
    for (int round = 0;; ++round) {
        // Above any window mapped since (the sharing browser's).
        if (round % 100 == 0) {
            const uint32_t above = XCB_STACK_MODE_ABOVE;
            xcb_configure_window(connection, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        }
        const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
        const uint64_t stamp = uint64_t(now) % (uint64_t(1) << Bits);
        for (int bit = 0; bit < Bits; ++bit) {
            const uint32_t colour = (stamp >> (Bits - 1 - bit)) & 1 ? 0xffffffu : 0u;
            for (int y = 0; y < Block; ++y)
                std::fill_n(&strip[size_t(y) * Bits * Block + size_t(bit) * Block], Block, colour);
        }
        xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, gc, Bits * Block, Block, 0, 0, 0,
                      screen->root_depth, uint32_t(strip.size() * 4), reinterpret_cast<const uint8_t *>(strip.data()));
        // Round trip: the blocks are in the frame buffer before the next time is taken.
        free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        if (xcb_connection_has_error(connection))
            return 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

double percentile(QList<double> values, double p)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(qMin(values.size() - 1, int(p * values.size())));
}

bool wait(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs)
        QTest::qWait(5);
    return done();
}

TrackConfig screenTrack()
{
    TrackConfig track(TrackConfig::Screen, QStringLiteral("screen"));
    const auto screens = CaptureSourcesManager::screens();
    if (!screens.isEmpty())
        track.setScreenId(screens.firstKey());
    return track;
}

int framesDecoded(const RemotePeer &peer)
{
    int frames = 0;
    for (const QJsonValue &value : peer.lastEvent(QStringLiteral("stats")).value(QStringLiteral("inbound")).toArray()) {
        const QJsonObject in = value.toObject();
        if (in.value(QStringLiteral("kind")).toString() == QLatin1String("video"))
            frames = std::max(frames, in.value(QStringLiteral("framesDecoded")).toInt());
    }
    return frames;
}

// The latencies the receiver read over the next `seconds`, once the stream has settled.
QList<double> measure(const RemotePeer &remote, int seconds)
{
    QTest::qWait(3000);
    const int first = remote.events(QStringLiteral("latency")).size();
    QTest::qWait(seconds * 1000);
    QList<double> latency;
    const QList<QJsonObject> events = remote.events(QStringLiteral("latency"));
    for (int i = first; i < events.size(); ++i) {
        for (const QJsonValue &value : events.at(i).value(QStringLiteral("values")).toArray())
            latency << value.toDouble();
    }
    return latency;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--paint") == 0)
        return paintClock();
    setvbuf(stdout, nullptr, _IOLBF, 0);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            fprintf(stderr, "%s\n", qPrintable(text));
    });
    if (!realpeer::enterTestNetwork())
        return 1;
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(2, atoi(argv[1])) : 10;
    WebRTCCore::setIceLocalAddresses({QLatin1String(realpeer::Address)});
    WebRTCCore::instance()->setMaxDesktopSize(QSize(1920, 1080));
    WebRTCCore::instance()->setMaxScreenCaptureFps(30);
    OBRtc::instance()->init();
    WebRTCCore::setVideoSourceFactory(&createCapturedVideoSource);

    QProcess painter;
    painter.setProcessChannelMode(QProcess::ForwardedChannels);
    painter.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--paint")});
    if (!painter.waitForStarted(5000)) {
        fprintf(stderr, "the painter did not start\n");
        return 1;
    }
    auto stopPainter = qScopeGuard([&painter]() {
        painter.kill();
        painter.waitForFinished(3000);
    });

    auto remote = QSharedPointer<RemotePeer>::create(RemotePeer::Chromium, QStringLiteral(OB_SOURCE_DIR "/tests/obrtc"));
    remote->measureLatency = true;
    if (!remote->start()) {
        fprintf(stderr, "Chromium did not start\n");
        return 1;
    }
    auto sharer = QSharedPointer<RemotePeer>::create(RemotePeer::Chromium, QStringLiteral(OB_SOURCE_DIR "/tests/obrtc"));
    sharer->headed = true;
    sharer->allowScreenShare = true;
    if (!sharer->start()) {
        fprintf(stderr, "the sharing Chromium did not start\n");
        return 1;
    }
    sharer->relay = [remote](const QJsonObject &message) { remote->sendMessage(message); };

    // Ours.
    QList<double> ours;
    int oursFrames = 0;
    {
        QSharedPointer<Call> call = OBRtc::instance()->createCall(QUuid::createUuid());
        call->setSignalingInterface(remote);
        call->callUp();
        if (!wait([&]() { return call->state() == Call::Connected; }, 20000)) {
            fprintf(stderr, "our call did not connect\n");
            return 1;
        }
        call->addTrack(screenTrack());
        if (!wait([&]() { return framesDecoded(*remote) > 30; }, 20000)) {
            fprintf(stderr, "no screen video from ours\n");
            return 1;
        }
        const int before = framesDecoded(*remote);
        ours = measure(*remote, seconds);
        oursFrames = framesDecoded(*remote) - before;
        call->hangUp();
        wait([&]() { return call->state() == Call::Disconnected; }, 5000);
        call->setSignalingInterface({});
        OBRtc::instance()->removeCall(call);
        WebRTCCore::instance()->cleanDesktopSources();
        QTest::qWait(500);
    }

    // Chromium's share of the same screen to the same receiver.
    QList<double> chromium;
    int chromiumFrames = 0;
    {
        remote->relay = [sharer](const QJsonObject &message) { sharer->sendMessage(message); };
        const int channels = remote->events(QStringLiteral("datachannel")).size();
        sharer->sendMessage({{QStringLiteral("command"), QStringLiteral("call-peer")},
                             {QStringLiteral("callId"), QUuid::createUuid().toString()}});
        bool running = wait([&]() { return remote->events(QStringLiteral("datachannel")).size() > channels; }, 20000);
        if (running) {
            const int frames = remote->events(QStringLiteral("first-frame")).size();
            sharer->sendMessage({{QStringLiteral("command"), QStringLiteral("share")}, {QStringLiteral("fps"), 30}});
            running = wait([&]() { return remote->events(QStringLiteral("first-frame")).size() > frames; }, 20000);
        }
        if (running) {
            const int before = framesDecoded(*remote);
            chromium = measure(*remote, seconds);
            chromiumFrames = framesDecoded(*remote) - before;
        }
        sharer->sendMessage({{QStringLiteral("subject"), QStringLiteral("hang-up")}});
        remote->sendMessage({{QStringLiteral("subject"), QStringLiteral("hang-up")}});
        QTest::qWait(300);
        remote->relay = nullptr;
    }

    const auto line = [seconds](const char *who, const QList<double> &values, int frames) {
        printf("real screen at 30 fps, %s: screen to presented frame p50 %.0f ms, p95 %.0f ms (%d frames read of %d "
               "decoded in %d s)\n",
               who, percentile(values, 0.5), percentile(values, 0.95), int(values.size()), frames, seconds + 3);
    };
    line("ours", ours, oursFrames);
    if (chromium.isEmpty()) {
        printf("Chromium's share gave no readable frame (%s)\n",
               qPrintable(sharer->lastEvent(QStringLiteral("error")).value(QStringLiteral("text")).toString()));
        return ours.isEmpty() ? 1 : 0;
    }
    line("Chromium's getDisplayMedia share", chromium, chromiumFrames);
    if (!ours.isEmpty())
        printf("ratio: p50 %.2f (goal <= 0.5), p95 %.2f (goal <= 0.6)\n", percentile(ours, 0.5) / percentile(chromium, 0.5),
               percentile(ours, 0.95) / percentile(chromium, 0.95));
    return ours.isEmpty() ? 1 : 0;
}
