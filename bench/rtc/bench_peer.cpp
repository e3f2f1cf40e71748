// Calls to headless Chromium in a network namespace of the bench's own:
// call-up to connected and to an open data channel; sharing the real X11
// screen showing each kind of content (a desktop, a page scrolling, the page still, noise),
// from the track being added to the first picture Chromium presents
// (alternating with Chromium's own getDisplayMedia share to a connection of its page,
// the reference); then 1080p screen video at 15 and 30 frames per second with
// the capture-to-decoded latency (a time stamp painted into each pushed frame,
// read back from the frame Chromium presents) and this process's CPU while
// sending.
// The content part shares six kinds of screen content in turn (an ordinary desktop with its log
// panel scrolling ten lines and one line a second, a page scrolling, the page standing still, a
// noise window on the still page, full-screen noise), ours and then Chromium's share, and
// prints bitrate, mean QP, frame rate and sender CPU with their ratios, and where our bits went
// (the encoder's output: frames, key frames, sizes).
// Run: cd build && ../tools/test-env.sh bench/bin/bench_peer [setup] [share] [cpu] [content] [latency] [busy=N]
// (the parts named, or all of them; busy=N keeps N more processes spinning on the CPU meanwhile,
// a loaded machine made on purpose, and prints the load average beside the figures).
#include "rtcbench.h"

#include <obrtc/call.h>
#include <obrtc/capturer/capturedvideosource.h>
#include <obrtc/capturer/capturesourcesmanager.h>
#include <obrtc/gstincludes.h>
#include <obrtc/obrtc.h>
#include <obrtc/peer.h>
#include <obrtc/stillframes.h>
#include <obrtc/webrtccore.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QJsonDocument>
#include <QTest>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <csignal>
#include <functional>
#include <mutex>

using namespace obrtc;
using realpeer::RemotePeer;
using namespace rtcbench;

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

// CPU seconds of a process and every process below it (Chromium's renderers,
// GPU and utility processes), from /proc.
double treeCpuSeconds(qint64 root)
{
    QHash<qint64, qint64> parents;
    QHash<qint64, double> seconds;
    const long ticks = sysconf(_SC_CLK_TCK);
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = file.readAll();
        // The fields after the command name, which is in parentheses and may hold spaces.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 13)
            continue;
        parents.insert(pid, fields.at(1).toLongLong());
        seconds.insert(pid, double(fields.at(11).toLongLong() + fields.at(12).toLongLong()) / ticks);
    }
    double total = 0;
    for (auto it = seconds.cbegin(); it != seconds.cend(); ++it) {
        for (qint64 pid = it.key(); pid > 1; pid = parents.value(pid)) {
            if (pid == root) {
                total += it.value();
                break;
            }
        }
    }
    return total;
}

// What the receiver saw over a measured stretch of sending.
struct Received
{
    double fps = 0;
    double megabits = 0;
    double qp = 0;
    int width = 0;
    int height = 0;
    QString codec;
    int keyFrames = 0;
    int plis = 0;
    int nacks = 0;
    // Since the stream started.
    int allKeyFrames = 0;
    int allPlis = 0;
    int allNacks = 0;
};

Received receivedBetween(const QJsonObject &before, const QJsonObject &after, double seconds)
{
    Received result;
    const double frames = after.value(QStringLiteral("framesDecoded")).toDouble()
        - before.value(QStringLiteral("framesDecoded")).toDouble();
    result.fps = frames / seconds;
    result.megabits = (after.value(QStringLiteral("bytesReceived")).toDouble()
                       - before.value(QStringLiteral("bytesReceived")).toDouble()) * 8 / 1e6 / seconds;
    result.qp = frames > 0 ? (after.value(QStringLiteral("qpSum")).toDouble()
                              - before.value(QStringLiteral("qpSum")).toDouble()) / frames : 0;
    result.width = after.value(QStringLiteral("frameWidth")).toInt();
    result.height = after.value(QStringLiteral("frameHeight")).toInt();
    result.codec = after.value(QStringLiteral("codec")).toString();
    const auto delta = [&](const char *name) {
        return after.value(QLatin1String(name)).toInt() - before.value(QLatin1String(name)).toInt();
    };
    result.keyFrames = delta("keyFramesDecoded");
    result.plis = delta("pliCount");
    result.nacks = delta("nackCount");
    result.allKeyFrames = after.value(QStringLiteral("keyFramesDecoded")).toInt();
    result.allPlis = after.value(QStringLiteral("pliCount")).toInt();
    result.allNacks = after.value(QStringLiteral("nackCount")).toInt();
    return result;
}

// Waits for the page's next stats report (twice a second) and returns its video stream.
QJsonObject nextInbound(const RemotePeer &peer)
{
    const QJsonObject last = peer.lastEvent(QStringLiteral("stats"));
    QElapsedTimer timer;
    timer.start();
    while (peer.lastEvent(QStringLiteral("stats")) == last && timer.elapsed() < 2000)
        QTest::qWait(5);
    return inboundVideo(peer);
}

// Whether the command line asks for this part of the bench: all parts when it names none.
bool partChosen(int argc, char **argv, const char *part)
{
    bool named = false;
    for (int i = 1; i < argc; ++i) {
        if (qstrncmp(argv[i], "busy=", 5) == 0)
            continue;
        named = true;
        if (qstrcmp(argv[i], part) == 0)
            return true;
    }
    return !named;
}

// The processes of busy=N: each spins until the bench ends (or dies: they go with it).
QList<pid_t> busyProcesses;

void stopBusyProcesses()
{
    for (pid_t pid : qAsConst(busyProcesses)) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    busyProcesses.clear();
}

void startBusyProcesses(int argc, char **argv)
{
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        if (qstrncmp(argv[i], "busy=", 5) == 0)
            count = atoi(argv[i] + 5);
    }
    for (int i = 0; i < count; ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            volatile unsigned long spin = 0;
            for (;;)
                spin = spin + 1;
        }
        if (pid > 0)
            busyProcesses << pid;
    }
    if (count > 0)
        atexit(stopBusyProcesses);
}

// The encoder of a call's video: its output frames, their sizes and which are key frames, and the
// pictures that went into it, counted by pad probes from the time it is watched.
class EncoderWatch
{
public:
    ~EncoderWatch() { stop(); }

    // Finds the H.264 encoder in the call's pipeline; false when there is none (yet).
    bool watch(Call &call)
    {
        stop();
        GstElement *webrtc = call.peer() ? call.peer()->webrtc() : nullptr;
        GstObject *pipeline = webrtc ? gst_object_get_parent(GST_OBJECT(webrtc)) : nullptr;
        if (!pipeline)
            return false;
        GstIterator *it = gst_bin_iterate_recurse(GST_BIN(pipeline));
        GValue item = G_VALUE_INIT;
        while (gst_iterator_next(it, &item) == GST_ITERATOR_OK) {
            auto *element = GST_ELEMENT(g_value_get_object(&item));
            GstElementFactory *factory = gst_element_get_factory(element);
            if (!m_encoder && factory && qstrcmp(GST_OBJECT_NAME(factory), "openh264enc") == 0)
                m_encoder = GST_ELEMENT(gst_object_ref(element));
            g_value_reset(&item);
        }
        g_value_unset(&item);
        gst_iterator_free(it);
        gst_object_unref(pipeline);
        if (!m_encoder)
            return false;
        m_repeats = StillFrames::framesSent(m_encoder);
        m_src = gst_element_get_static_pad(m_encoder, "src");
        m_sink = gst_element_get_static_pad(m_encoder, "sink");
        m_srcProbe = gst_pad_add_probe(m_src, GST_PAD_PROBE_TYPE_BUFFER, &EncoderWatch::onOutput, this, nullptr);
        m_sinkProbe = gst_pad_add_probe(m_sink, GST_PAD_PROBE_TYPE_BUFFER, &EncoderWatch::onInput, this, nullptr);
        return true;
    }
    void stop()
    {
        if (m_src) {
            gst_pad_remove_probe(m_src, m_srcProbe);
            gst_object_unref(m_src);
        }
        if (m_sink) {
            gst_pad_remove_probe(m_sink, m_sinkProbe);
            gst_object_unref(m_sink);
        }
        if (m_encoder)
            gst_object_unref(m_encoder);
        m_src = m_sink = nullptr;
        m_encoder = nullptr;
    }
    struct Figures
    {
        int pictures = 0;  // encoded
        uint64_t repeats = 0; // sent without encoding (StillFrames)
        QList<double> sizes; // bytes of each frame out of it
        QList<double> keySizes;
    };
    // What came since the last call.
    Figures take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Figures figures = m_figures;
        m_figures = Figures();
        const uint64_t repeats = m_encoder ? StillFrames::framesSent(m_encoder) : 0;
        figures.repeats = repeats - m_repeats;
        m_repeats = repeats;
        return figures;
    }

private:
    static GstPadProbeReturn onOutput(GstPad *, GstPadProbeInfo *info, gpointer user)
    {
        auto *self = static_cast<EncoderWatch *>(user);
        GstBuffer *buffer = GST_PAD_PROBE_INFO_BUFFER(info);
        std::lock_guard<std::mutex> lock(self->m_mutex);
        self->m_figures.sizes << double(gst_buffer_get_size(buffer));
        if (!GST_BUFFER_FLAG_IS_SET(buffer, GST_BUFFER_FLAG_DELTA_UNIT))
            self->m_figures.keySizes << double(gst_buffer_get_size(buffer));
        return GST_PAD_PROBE_OK;
    }
    static GstPadProbeReturn onInput(GstPad *, GstPadProbeInfo *, gpointer user)
    {
        auto *self = static_cast<EncoderWatch *>(user);
        std::lock_guard<std::mutex> lock(self->m_mutex);
        ++self->m_figures.pictures;
        return GST_PAD_PROBE_OK;
    }

    GstElement *m_encoder = nullptr;
    GstPad *m_src = nullptr;
    GstPad *m_sink = nullptr;
    gulong m_srcProbe = 0;
    gulong m_sinkProbe = 0;
    std::mutex m_mutex;
    Figures m_figures;
    uint64_t m_repeats = 0;
};

double sum(const QList<double> &values)
{
    double total = 0;
    for (double value : values)
        total += value;
    return total;
}

} // namespace

int main(int argc, char **argv)
{
    quietMessages();
    if (!realpeer::enterTestNetwork())
        return 1;
    startBusyProcesses(argc, argv);
    QCoreApplication app(argc, argv);
    WebRTCCore::setIceLocalAddresses({QLatin1String(realpeer::Address)});
    WebRTCCore::instance()->setMaxDesktopSize(QSize(1920, 1080));
    OBRtc::instance()->init();
    WebRTCCore::setVideoSourceFactory(&stampedSource);

    // The receiver, headless Chromium answering every call, and the reference sender, a second
    // Chromium with a window on the display, which can share the screen.
    Chromiums chromiums;
    if (!chromiums.start())
        return 1;
    const QSharedPointer<RemotePeer> &remote = chromiums.receiver;
    const QSharedPointer<RemotePeer> &sharer = chromiums.sharer;

    // Call set-up, five times.
    if (partChosen(argc, argv, "setup")) {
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
            QTest::qWait(300);
        }
        // The reference: a small Python client (aiortc) making the same handshake with the same receiver.
        QList<double> pythonConnected;
        QList<double> pythonOpen;
        {
            const QList<QJsonObject> reports = runCaller(
                    *remote, QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral(OB_SOURCE_DIR "/bench/rtc/aiortc_caller.py"), QStringLiteral("5")});
            for (const QJsonObject &report : reports) {
                if (report.value(QStringLiteral("event")) == QLatin1String("caller-setup")) {
                    pythonConnected << report.value(QStringLiteral("connected")).toDouble();
                    pythonOpen << report.value(QStringLiteral("open")).toDouble();
                }
            }
        }
        printf("call-up to connected: median %.0f ms, max %.0f ms", percentile(connected, 0.5), percentile(connected, 1.0));
        if (pythonConnected.isEmpty())
            printf("; the Python reference did not connect\n");
        else
            printf("; Python client (aiortc): median %.0f ms, max %.0f ms; ratio %.2f\n", percentile(pythonConnected, 0.5),
                   percentile(pythonConnected, 1.0), percentile(connected, 0.5) / percentile(pythonConnected, 0.5));
        printf("call-up to data channel open at the peer: median %.0f ms, max %.0f ms", percentile(channelOpen, 0.5),
               percentile(channelOpen, 1.0));
        if (!pythonOpen.isEmpty())
            printf("; Python client's channel open: median %.0f ms", percentile(pythonOpen, 0.5));
        printf("\n");
    }

    // Share -> first picture, with the real screen showing each kind of content: five presentations
    // of ours, each in a call of its own, alternating with five of Chromium's getDisplayMedia share
    // in a call of the sharing browser to the same receiver, connected first as ours are, from the
    // request to the first picture.
    if (partChosen(argc, argv, "share")) {
        WebRTCCore::setVideoSourceFactory(&createCapturedVideoSource);
        WebRTCCore::instance()->setMaxScreenCaptureFps(30);
        struct Content
        {
            const char *name;
            QStringList arguments;
        };
        const QList<Content> contents = {{"ordinary desktop", {QStringLiteral("--desktop")}},
                                         {"page scrolling", {}},
                                         {"page still", {QStringLiteral("--still")}},
                                         {"full-screen noise", {QStringLiteral("--noise")}}};
        QProcess painter;
        struct Figures
        {
            QList<double> toOffer;
            QList<double> toFrame;
            QList<double> reference;
        };
        QList<Figures> figures;
        bool referenceRan = true;
        for (const Content &content : contents) {
            painter.kill();
            painter.waitForFinished(3000);
            painter.setProcessChannelMode(QProcess::ForwardedChannels);
            painter.start(QCoreApplication::applicationDirPath() + QStringLiteral("/bench_screenpainter"), content.arguments);
            QTest::qWait(1500);
            Figures f;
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
                f.toOffer << timer.elapsed();
                if (!wait([&]() { return remote->events(QStringLiteral("first-frame")).size() > frames; }, 20000)) {
                    fprintf(stderr, "no picture after sharing\n");
                    return 1;
                }
                f.toFrame << remote->lastEvent(QStringLiteral("first-frame")).value(QStringLiteral("at")).toDouble() - start;
                call->hangUp();
                wait([&]() { return call->state() == Call::Disconnected; }, 5000);
                call->setSignalingInterface({});
                OBRtc::instance()->removeCall(call);
                WebRTCCore::instance()->cleanDesktopSources();

                if (!referenceRan || !chromiums.callFromSharer()) {
                    referenceRan = false;
                    continue;
                }
                QTest::qWait(300);
                const int referenceFrames = remote->events(QStringLiteral("first-frame")).size();
                const qint64 referenceStart = QDateTime::currentMSecsSinceEpoch();
                sharer->sendMessage({{QStringLiteral("command"), QStringLiteral("share")}, {QStringLiteral("fps"), 30}});
                referenceRan = wait([&]() { return remote->events(QStringLiteral("first-frame")).size() > referenceFrames; }, 20000);
                if (referenceRan)
                    f.reference << remote->lastEvent(QStringLiteral("first-frame")).value(QStringLiteral("at")).toDouble() - referenceStart;
                chromiums.endSharerCall();
            }
            figures << f;
        }
        painter.kill();
        painter.waitForFinished(3000);
        printf("load average %s\n", loadAverage().constData());
        for (int i = 0; i < contents.size(); ++i) {
            const Figures &f = figures.at(i);
            printf("%s: share -> offer sent: median %.0f ms, max %.0f ms\n", contents.at(i).name, percentile(f.toOffer, 0.5),
                   percentile(f.toOffer, 1.0));
            printf("%s: share -> first picture at the peer: median %.0f ms, max %.0f ms\n", contents.at(i).name,
                   percentile(f.toFrame, 0.5), percentile(f.toFrame, 1.0));
            if (f.reference.isEmpty())
                continue;
            printf("%s: Chromium's getDisplayMedia share -> first picture: median %.0f ms, max %.0f ms; ratio %.2f (goal <= 0.3)\n",
                   contents.at(i).name, percentile(f.reference, 0.5), percentile(f.reference, 1.0),
                   percentile(f.toFrame, 0.5) / percentile(f.reference, 0.5));
        }
        if (!referenceRan)
            printf("Chromium's own share: no picture (%s)\n",
                   qPrintable(sharer->lastEvent(QStringLiteral("error")).value(QStringLiteral("text")).toString()));
    }

    // Sender CPU at 1080p30 of the real screen, a page scrolling in a window on it (another
    // process paints it), then the same page standing still, against the sharing Chromium (all
    // its processes) sending the same screen to the same receiver. With OB_BENCH_FRAMES naming a
    // folder, the picture the receiver shows at the end of each is saved there as a PNG.
    if (partChosen(argc, argv, "cpu")) {
        QProcess painter;
        const auto paint = [&](bool still) {
            if (painter.state() != QProcess::NotRunning) {
                painter.kill();
                painter.waitForFinished(3000);
            }
            painter.setProcessChannelMode(QProcess::ForwardedChannels);
            painter.start(QCoreApplication::applicationDirPath() + QStringLiteral("/bench_screenpainter"),
                          still ? QStringList{QStringLiteral("--still")} : QStringList());
            QTest::qWait(1500);
        };
        const QString framesFolder = qEnvironmentVariable("OB_BENCH_FRAMES");
        const auto saveFrame = [&](const QString &name) {
            if (framesFolder.isEmpty())
                return;
            const int count = remote->events(QStringLiteral("snapshot")).size();
            remote->sendMessage({{QStringLiteral("command"), QStringLiteral("snapshot")}});
            if (!wait([&]() { return remote->events(QStringLiteral("snapshot")).size() > count; }, 5000))
                return;
            const QString url = remote->lastEvent(QStringLiteral("snapshot")).value(QStringLiteral("png")).toString();
            QFile file(QDir(framesFolder).filePath(name + QStringLiteral(".png")));
            if (file.open(QIODevice::WriteOnly))
                file.write(QByteArray::fromBase64(url.mid(url.indexOf(QLatin1Char(',')) + 1).toLatin1()));
        };
        struct Sample
        {
            double cpu = 0;
            Received received;
        };
        // The scrolling page for 10 s, then the still page for 5 s, the sender already sending.
        const auto measure = [&](const std::function<double()> &cpuSecondsOf, const QString &who) {
            QList<Sample> samples;
            for (bool still : {false, true}) {
                if (still)
                    paint(true);
                else
                    QTest::qWait(3000);
                const QJsonObject before = nextInbound(*remote);
                const double cpuBefore = cpuSecondsOf();
                QElapsedTimer timer;
                timer.start();
                QTest::qWait(still ? 5000 : 10000);
                const QJsonObject after = nextInbound(*remote);
                const double seconds = timer.elapsed() / 1000.0;
                samples << Sample{(cpuSecondsOf() - cpuBefore) / seconds * 100.0, receivedBetween(before, after, seconds)};
                saveFrame(who + (still ? QStringLiteral("-still") : QStringLiteral("-scrolling")));
            }
            paint(false);
            return samples;
        };
        paint(false);
        WebRTCCore::setVideoSourceFactory(&createCapturedVideoSource);
        WebRTCCore::instance()->setMaxScreenCaptureFps(30);
        QSharedPointer<Call> call = OBRtc::instance()->createCall(QUuid::createUuid());
        call->setSignalingInterface(remote);
        call->callUp();
        if (!wait([&]() { return call->state() == Call::Connected; }, 20000))
            return 1;
        call->addTrack(screenTrack());
        if (!wait([&]() { return inboundVideo(*remote).value(QStringLiteral("framesDecoded")).toInt() > 30; }, 20000)) {
            fprintf(stderr, "no screen video\n");
            return 1;
        }
        const QList<Sample> ours = measure(&cpuSeconds, QStringLiteral("ours"));
        call->hangUp();
        wait([&]() { return call->state() == Call::Disconnected; }, 5000);
        call->setSignalingInterface({});
        OBRtc::instance()->removeCall(call);
        WebRTCCore::instance()->cleanDesktopSources();
        QTest::qWait(500);

        bool referenceRan = chromiums.callFromSharer();
        if (referenceRan) {
            const int frames = remote->events(QStringLiteral("first-frame")).size();
            sharer->sendMessage({{QStringLiteral("command"), QStringLiteral("share")}, {QStringLiteral("fps"), 30}});
            referenceRan = wait([&]() { return remote->events(QStringLiteral("first-frame")).size() > frames; }, 20000);
        }
        QList<Sample> chromium;
        if (referenceRan) {
            const qint64 pid = sharer->processId();
            chromium = measure([pid]() { return treeCpuSeconds(pid); }, QStringLiteral("chromium"));
        }
        chromiums.endSharerCall();
        painter.kill();
        painter.waitForFinished(3000);
        const auto line = [](const char *who, const char *content, const Sample &s) {
            const Received &r = s.received;
            printf("1080p30 real screen, a page %s, %s: sender CPU %.0f %% of one core; received %dx%d %s at %.1f fps, "
                   "%.2f Mbit/s, mean QP %.1f\n",
                   content, who, s.cpu, r.width, r.height, qPrintable(r.codec), r.fps, r.megabits, r.qp);
        };
        const char *contents[] = {"scrolling", "still"};
        for (int i = 0; i < 2; ++i) {
            line("ours", contents[i], ours.at(i));
            if (referenceRan) {
                line("Chromium", contents[i], chromium.at(i));
                printf("1080p30 real screen, a page %s: sender CPU ratio %.2f, bitrate ratio %.2f, mean QP %.1f vs %.1f\n",
                       contents[i], ours.at(i).cpu / chromium.at(i).cpu,
                       ours.at(i).received.megabits / chromium.at(i).received.megabits, ours.at(i).received.qp,
                       chromium.at(i).received.qp);
            }
        }
        if (!referenceRan)
            printf("Chromium's share did not run (%s)\n",
                   qPrintable(sharer->lastEvent(QStringLiteral("error")).value(QStringLiteral("text")).toString()));
        WebRTCCore::setVideoSourceFactory(&stampedSource);
    }

    // Bitrate, quality and CPU on four kinds of real screen content, ours against Chromium's share
    // of the same screen to the same receiver, each sender in one call through all four.
    if (partChosen(argc, argv, "content")) {
        struct Content
        {
            const char *name;
            QStringList arguments;
            int seconds;
        };
        const QList<Content> contents = {{"desktop, ten lines a second", {QStringLiteral("--desktop"), QStringLiteral("10")}, 10},
                                         {"desktop, one line a second", {QStringLiteral("--desktop"), QStringLiteral("1")}, 10},
                                         {"page scrolling", {}, 10},
                                         {"page still", {QStringLiteral("--still")}, 10},
                                         {"noise window on a still page", {QStringLiteral("--noise-window")}, 10},
                                         {"full-screen noise", {QStringLiteral("--noise")}, 10}};
        QProcess painter;
        const auto paint = [&](const QStringList &arguments) {
            if (painter.state() != QProcess::NotRunning) {
                painter.kill();
                painter.waitForFinished(3000);
            }
            painter.setProcessChannelMode(QProcess::ForwardedChannels);
            painter.start(QCoreApplication::applicationDirPath() + QStringLiteral("/bench_screenpainter"), arguments);
        };
        struct Sample
        {
            double cpu = 0;
            Received received;
            EncoderWatch::Figures encoded;
            double seconds = 0;
        };
        EncoderWatch encoder;
        // The sender's CPU and what the receiver got over the measured stretch of one share.
        const auto measure = [&](const Content &content, const std::function<double()> &cpuSecondsOf, bool ours) {
            QTest::qWait(3000); // past the first frames
            const QJsonObject before = nextInbound(*remote);
            const double cpuBefore = cpuSecondsOf();
            if (ours)
                encoder.take();
            QElapsedTimer timer;
            timer.start();
            QTest::qWait(content.seconds * 1000);
            const QJsonObject after = nextInbound(*remote);
            Sample sample;
            sample.seconds = timer.elapsed() / 1000.0;
            sample.cpu = (cpuSecondsOf() - cpuBefore) / sample.seconds * 100.0;
            sample.received = receivedBetween(before, after, sample.seconds);
            if (ours)
                sample.encoded = encoder.take();
            return sample;
        };
        WebRTCCore::setVideoSourceFactory(&createCapturedVideoSource);
        WebRTCCore::instance()->setMaxScreenCaptureFps(30);
        // Each content shown first, then shared by ours and by Chromium in turn, each in a call
        // of its own: the share starts with the content on the screen.
        QList<Sample> ours;
        QList<Sample> chromium;
        bool referenceRan = true;
        for (const Content &content : contents) {
            paint(content.arguments);
            QTest::qWait(1500);
            QSharedPointer<Call> call = OBRtc::instance()->createCall(QUuid::createUuid());
            call->setSignalingInterface(remote);
            call->callUp();
            if (!wait([&]() { return call->state() == Call::Connected; }, 20000))
                return 1;
            const int decoded = inboundVideo(*remote).value(QStringLiteral("framesDecoded")).toInt();
            call->addTrack(screenTrack());
            if (!wait([&]() { return inboundVideo(*remote).value(QStringLiteral("framesDecoded")).toInt() > decoded; },
                      20000)) {
                fprintf(stderr, "no screen video\n");
                return 1;
            }
            encoder.watch(*call);
            ours << measure(content, &cpuSeconds, true);
            encoder.stop();
            call->hangUp();
            wait([&]() { return call->state() == Call::Disconnected; }, 5000);
            call->setSignalingInterface({});
            OBRtc::instance()->removeCall(call);
            WebRTCCore::instance()->cleanDesktopSources();
            QTest::qWait(500);

            if (!referenceRan || !chromiums.callFromSharer()) {
                referenceRan = false;
                continue;
            }
            const int frames = remote->events(QStringLiteral("first-frame")).size();
            sharer->sendMessage({{QStringLiteral("command"), QStringLiteral("share")}, {QStringLiteral("fps"), 30}});
            referenceRan = wait([&]() { return remote->events(QStringLiteral("first-frame")).size() > frames; }, 20000);
            if (referenceRan) {
                const qint64 pid = sharer->processId();
                chromium << measure(content, [pid]() { return treeCpuSeconds(pid); }, false);
            }
            chromiums.endSharerCall();
            QTest::qWait(500);
        }
        painter.kill();
        painter.waitForFinished(3000);
        printf("load average %s\n", loadAverage().constData());
        const auto line = [](const char *who, const char *content, const Sample &s) {
            const Received &r = s.received;
            printf("%s, %s: sender CPU %.1f %% of one core; received %dx%d at %.1f fps, %.3f Mbit/s, mean QP %.1f, "
                   "%d key frames, %d PLI, %d NACK (since the share started: %d, %d, %d)\n",
                   content, who, s.cpu, r.width, r.height, r.fps, r.megabits, r.qp, r.keyFrames, r.plis, r.nacks,
                   r.allKeyFrames, r.allPlis, r.allNacks);
        };
        for (int i = 0; i < contents.size(); ++i) {
            const char *content = contents.at(i).name;
            const Sample &o = ours.at(i);
            line("ours", content, o);
            const EncoderWatch::Figures &e = o.encoded;
            const double bytes = sum(e.sizes);
            printf("%s, ours, the encoder: %d pictures encoded, %d repeats sent without encoding, %d frames out (%.1f/s), "
                   "%d key frames holding %.0f %% of the bytes; frame bytes p50 %.0f, p95 %.0f, max %.0f; %.3f Mbit/s\n",
                   content, e.pictures, int(e.repeats), int(e.sizes.size()), e.sizes.size() / o.seconds, int(e.keySizes.size()),
                   bytes > 0 ? sum(e.keySizes) * 100 / bytes : 0.0, percentile(e.sizes, 0.5), percentile(e.sizes, 0.95),
                   percentile(e.sizes, 1.0), bytes * 8 / 1e6 / o.seconds);
            if (!referenceRan)
                continue;
            const Sample &c = chromium.at(i);
            line("Chromium", content, c);
            printf("%s: bitrate ratio %.2f at mean QP %.1f against %.1f, %.1f against %.1f fps; sender CPU ratio %.2f "
                   "(goal <= 1)\n",
                   content, c.received.megabits > 0 ? o.received.megabits / c.received.megabits : 0.0, o.received.qp,
                   c.received.qp, o.received.fps, c.received.fps, c.cpu > 0 ? o.cpu / c.cpu : 0.0);
        }
        if (!referenceRan)
            printf("Chromium's share did not run (%s)\n",
                   qPrintable(sharer->lastEvent(QStringLiteral("error")).value(QStringLiteral("text")).toString()));
        WebRTCCore::setVideoSourceFactory(&stampedSource);
    }

    // Latency with the synthetic stamped picture.
    for (int fps : {15, 30}) {
        if (!partChosen(argc, argv, "latency"))
            break;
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
