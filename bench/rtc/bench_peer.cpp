// Calls to headless Chromium in a network namespace of the bench's own:
// call-up to connected and to an open data channel; sharing the real X11
// screen, from the track being added to the first picture Chromium presents
// (beside Chromium's own getDisplayMedia share to a connection of its page,
// the reference); then 1080p screen video at 15 and 30 frames per second with
// the capture-to-decoded latency (a time stamp painted into each pushed frame,
// read back from the frame Chromium presents) and this process's CPU while
// sending.
// Run: cd build && ../tools/test-env.sh bench/bin/bench_peer
#include "remotepeer.h"

#include <obrtc/call.h>
#include <obrtc/capturer/capturedvideosource.h>
#include <obrtc/capturer/capturesourcesmanager.h>
#include <obrtc/gstincludes.h>
#include <obrtc/obrtc.h>
#include <obrtc/peer.h>
#include <obrtc/webrtccore.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QTest>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

using namespace obrtc;
using realpeer::RemotePeer;

namespace {

// Writes the wall clock (ms, modulo 2^40) into the top row of an I420 frame:
// 40 blocks of 32x32 luma pixels, bright for a one bit.
GstPadProbeReturn paintTimestamp(GstPad *, GstPadProbeInfo *info, gpointer)
{
    GstBuffer *buffer = gst_buffer_make_writable(GST_PAD_PROBE_INFO_BUFFER(info));
    GST_PAD_PROBE_INFO_DATA(info) = buffer;
    GstMapInfo map;
    if (!gst_buffer_map(buffer, &map, GST_MAP_WRITE))
        return GST_PAD_PROBE_OK;
    const quint64 stamp = quint64(QDateTime::currentMSecsSinceEpoch()) % (quint64(1) << 40);
    const int width = 1920;
    for (int bit = 0; bit < 40; ++bit) {
        const guint8 luma = (stamp >> (39 - bit)) & 1 ? 235 : 16;
        for (int y = 0; y < 32; ++y)
            memset(map.data + y * width + bit * 32, luma, 32);
    }
    gst_buffer_unmap(buffer, &map);
    return GST_PAD_PROBE_OK;
}

GstElement *stampedSource(const TrackConfig &)
{
    const QByteArray description = QStringLiteral("videotestsrc is-live=true pattern=ball ! "
                                                  "capsfilter name=caps caps=video/x-raw,format=I420,width=1920,"
                                                  "height=1080,framerate=%1/1")
                                       .arg(WebRTCCore::instance()->maxScreenCaptureFps())
                                       .toUtf8();
    GstElement *bin = gst_parse_bin_from_description(description.constData(), TRUE, nullptr);
    GstElement *caps = gst_bin_get_by_name(GST_BIN(bin), "caps");
    GstPad *pad = gst_element_get_static_pad(caps, "src");
    gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, paintTimestamp, nullptr, nullptr);
    gst_object_unref(pad);
    gst_object_unref(caps);
    return bin;
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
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

} // namespace

int main(int argc, char **argv)
{
    setvbuf(stdout, nullptr, _IOLBF, 0);
    // Only warnings and worse: the layer's debug lines would cost time of their own.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            fprintf(stderr, "%s\n", qPrintable(text));
    });
    if (!realpeer::enterTestNetwork())
        return 1;
    QCoreApplication app(argc, argv);
    WebRTCCore::setIceLocalAddresses({QLatin1String(realpeer::Address)});
    WebRTCCore::instance()->setMaxDesktopSize(QSize(1920, 1080));
    OBRtc::instance()->init();
    WebRTCCore::setVideoSourceFactory(&stampedSource);

    auto remote = QSharedPointer<RemotePeer>::create(RemotePeer::Chromium, QStringLiteral(OB_SOURCE_DIR "/tests/obrtc"));
    remote->measureLatency = true;
    remote->allowScreenShare = true;
    if (!remote->start()) {
        fprintf(stderr, "Chromium did not start\n");
        return 1;
    }

    // Call set-up, five times.
    QList<double> connected;
    QList<double> channelOpen;
    for (int i = 0; i < 5; ++i) {
        QSharedPointer<Call> call = OBRtc::instance()->createCall(QUuid::createUuid());
        call->setSignalingInterface(remote);
        const int channels = remote->events(QStringLiteral("datachannel")).size();
        QElapsedTimer timer;
        timer.start();
        call->callUp();
        if (!wait([&]() { return call->state() == Call::Connected; }, 20000)) {
            fprintf(stderr, "call %d did not connect\n", i);
            return 1;
        }
        connected << timer.elapsed();
        if (!wait([&]() { return remote->events(QStringLiteral("datachannel")).size() > channels; }, 20000))
            return 1;
        channelOpen << timer.elapsed();
        call->hangUp();
        wait([&]() { return call->state() == Call::Disconnected; }, 5000);
        call->setSignalingInterface({});
        OBRtc::instance()->removeCall(call);
    }
    printf("call-up to connected: median %.0f ms, max %.0f ms\n", percentile(connected, 0.5),
           percentile(connected, 1.0));
    printf("call-up to data channel open at the peer: median %.0f ms, max %.0f ms\n", percentile(channelOpen, 0.5),
           percentile(channelOpen, 1.0));

    // Share -> first picture, with the real screen: five presentations, each in a call of its own.
    {
        WebRTCCore::setVideoSourceFactory(&createCapturedVideoSource);
        WebRTCCore::instance()->setMaxScreenCaptureFps(30);
        QList<double> toOffer;
        QList<double> toFrame;
        for (int i = 0; i < 5; ++i) {
            QSharedPointer<Call> call = OBRtc::instance()->createCall(QUuid::createUuid());
            call->setSignalingInterface(remote);
            const int channels = remote->events(QStringLiteral("datachannel")).size();
            call->callUp();
            if (!wait([&]() { return call->state() == Call::Connected
                                     && remote->events(QStringLiteral("datachannel")).size() > channels; }, 20000))
                return 1;
            QTest::qWait(300);
            const int offers = remote->offers().size();
            const int frames = remote->events(QStringLiteral("first-frame")).size();
            const qint64 start = QDateTime::currentMSecsSinceEpoch();
            QElapsedTimer timer;
            timer.start();
            call->addTrack(screenTrack());
            if (!wait([&]() { return remote->offers().size() > offers; }, 20000))
                return 1;
            toOffer << timer.elapsed();
            if (!wait([&]() { return remote->events(QStringLiteral("first-frame")).size() > frames; }, 20000)) {
                fprintf(stderr, "no picture after sharing\n");
                return 1;
            }
            toFrame << remote->lastEvent(QStringLiteral("first-frame")).value(QStringLiteral("at")).toDouble() - start;
            call->hangUp();
            wait([&]() { return call->state() == Call::Disconnected; }, 5000);
            call->setSignalingInterface({});
            OBRtc::instance()->removeCall(call);
        }
        WebRTCCore::instance()->cleanDesktopSources();
        QList<double> reference;
        for (int i = 0; i < 5; ++i) {
            const int reports = remote->events(QStringLiteral("share-reference")).size();
            remote->sendMessage({{QStringLiteral("command"), QStringLiteral("share-reference")},
                                 {QStringLiteral("fps"), 30}});
            if (!wait([&]() { return remote->events(QStringLiteral("share-reference")).size() > reports; }, 20000))
                break;
            reference << remote->lastEvent(QStringLiteral("share-reference")).value(QStringLiteral("ms")).toDouble();
        }
        printf("share -> offer sent: median %.0f ms, max %.0f ms\n", percentile(toOffer, 0.5), percentile(toOffer, 1.0));
        printf("share -> first picture at the peer: median %.0f ms, max %.0f ms\n", percentile(toFrame, 0.5),
               percentile(toFrame, 1.0));
        if (reference.isEmpty())
            printf("Chromium's own share: no picture (%s)\n",
                   qPrintable(remote->lastEvent(QStringLiteral("error")).value(QStringLiteral("text")).toString()));
        else
            printf("Chromium's getDisplayMedia share -> first picture: median %.0f ms, max %.0f ms; ratio %.2f\n",
                   percentile(reference, 0.5), percentile(reference, 1.0),
                   percentile(toFrame, 0.5) / percentile(reference, 0.5));
        WebRTCCore::setVideoSourceFactory(&stampedSource);
    }

    for (int fps : {15, 30}) {
        WebRTCCore::instance()->setMaxScreenCaptureFps(fps);
        QSharedPointer<Call> call = OBRtc::instance()->createCall(QUuid::createUuid());
        call->setSignalingInterface(remote);
        call->callUp();
        if (!wait([&]() { return call->state() == Call::Connected; }, 20000))
            return 1;
        call->addTrack(screenTrack());
        if (!wait([&]() { return !remote->videoTracks().isEmpty()
                                 && remote->videoTracks().first().value("count").toInt() > 30; }, 20000)) {
            fprintf(stderr, "no video at %d fps\n", fps);
            return 1;
        }
        QTest::qWait(3000); // settled
        const int latencyEvents = remote->events(QStringLiteral("latency")).size();
        const int framesBefore = remote->videoTracks().first().value("count").toInt();
        const double cpuBefore = cpuSeconds();
        QElapsedTimer timer;
        timer.start();
        QTest::qWait(10000);
        const double cpu = (cpuSeconds() - cpuBefore) / (timer.elapsed() / 1000.0) * 100.0;
        const double decodedFps = (remote->videoTracks().first().value("count").toInt() - framesBefore)
            / (timer.elapsed() / 1000.0);
        QList<double> latency;
        const QList<QJsonObject> events = remote->events(QStringLiteral("latency"));
        for (int i = latencyEvents; i < events.size(); ++i) {
            for (const QJsonValue &value : events.at(i).value(QStringLiteral("values")).toArray())
                latency << value.toDouble();
        }
        const QJsonObject track = remote->videoTracks().first();
        printf("1080p%d: %dx%d decoded at %.1f fps, latency p50 %.0f ms, p95 %.0f ms (%d frames), sender CPU %.0f %% of one core\n",
               fps, track.value("width").toInt(), track.value("height").toInt(), decodedFps, percentile(latency, 0.5),
               percentile(latency, 0.95), int(latency.size()), cpu);
        call->hangUp();
        wait([&]() { return call->state() == Call::Disconnected; }, 5000);
        call->setSignalingInterface({});
        OBRtc::instance()->removeCall(call);
    }
    return 0;
}
