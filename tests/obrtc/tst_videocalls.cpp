// Video between calls of our own stack on 127.0.0.1: a received stream shown in the QML surface
// item with its frame statistics, and a presenter's picture received in one call sent on in
// another through the forwarded-display module, repeating its last frame while the source stalls.
#include "callpair.h"

#include "../capture/framecollector.h"

#include <obrtc/capturer/activedisplaydeviceinfo.h>
#include <obrtc/capturer/capturedvideosource.h>
#include <obrtc/gstincludes.h>
#include <platform/pixlane/obqtsurfaceitem.h>
#include <obrtc/obrtc.h>
#include <obrtc/videosource.h>
#include <obrtc/webrtccore.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <thread>

using namespace obrtc;

namespace {

constexpr int Width = 640;
constexpr int Height = 360;
constexpr int Fps = 30;

// The camera of these tests: an appsrc that a thread fills with solid-colour I420 pictures at
// 30 frames per second until it is told to stop (the stalled source).
class PatternCamera
{
public:
    ~PatternCamera() { stop(); }

    GstElement *createElement()
    {
        GstElement *appsrc = gst_element_factory_make("appsrc", nullptr);
        GstCaps *caps = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "I420", "width",
                                            G_TYPE_INT, Width, "height", G_TYPE_INT, Height,
                                            "framerate", GST_TYPE_FRACTION, Fps, 1, nullptr);
        g_object_set(appsrc, "caps", caps, "is-live", TRUE, "do-timestamp", TRUE, "format",
                     GST_FORMAT_TIME, "block", FALSE, nullptr);
        gst_caps_unref(caps);
        GstElement *previous = m_appsrc.exchange(GST_ELEMENT(gst_object_ref(appsrc)));
        if (previous)
            gst_object_unref(previous);
        return appsrc;
    }

    void setColour(const QColor &colour) { m_colour = colour.rgb(); }

    void start()
    {
        m_running = true;
        m_thread = std::thread([this] {
            QElapsedTimer clock;
            clock.start();
            for (qint64 n = 0; m_running; ++n) {
                const qint64 due = n * 1000 / Fps;
                if (due > clock.elapsed())
                    std::this_thread::sleep_for(std::chrono::milliseconds(due - clock.elapsed()));
                push();
            }
        });
    }

    void stop()
    {
        m_running = false;
        if (m_thread.joinable())
            m_thread.join();
        if (GstElement *appsrc = m_appsrc.exchange(nullptr))
            gst_object_unref(appsrc);
    }

private:
    void push()
    {
        GstElement *appsrc = m_appsrc.load();
        if (!appsrc)
            return; // no track yet
        const QColor c = QColor::fromRgb(m_colour.load());
        // BT.601 limited range, as the decoder side reads it back.
        const int y = (66 * c.red() + 129 * c.green() + 25 * c.blue() + 128) / 256 + 16;
        const int u = (-38 * c.red() - 74 * c.green() + 112 * c.blue() + 128) / 256 + 128;
        const int v = (112 * c.red() - 94 * c.green() - 18 * c.blue() + 128) / 256 + 128;
        const gsize size = gsize(Width) * Height * 3 / 2;
        GstBuffer *buffer = gst_buffer_new_allocate(nullptr, size, nullptr);
        GstMapInfo map;
        gst_buffer_map(buffer, &map, GST_MAP_WRITE);
        std::fill(map.data, map.data + Width * Height, uint8_t(y));
        std::fill(map.data + Width * Height, map.data + Width * Height * 5 / 4, uint8_t(u));
        std::fill(map.data + Width * Height * 5 / 4, map.data + size, uint8_t(v));
        gst_buffer_unmap(buffer, &map);
        gst_app_src_push_buffer(GST_APP_SRC(appsrc), buffer);
    }

    std::atomic<GstElement *> m_appsrc{nullptr};
    std::atomic<QRgb> m_colour{qRgb(40, 180, 90)};
    std::atomic<bool> m_running{false};
    std::thread m_thread;
};

PatternCamera *camera = nullptr;

const TrackConfig cameraTrack(TrackConfig::Camera, QStringLiteral("camera"));

// Counts the frames a call delivers and hands each on to the item's source.
class CountingTap : public VideoSinkInterface<VideoFrame>
{
public:
    explicit CountingTap(VideoSource *next) : m_next(next) {}
    void OnFrame(const VideoFrame &frame) override
    {
        ++m_count;
        m_next->OnFrame(frame);
    }
    qint64 count() const { return m_count; }

private:
    VideoSource *m_next;
    std::atomic<qint64> m_count{0};
};

// The count after `label` ("framesEncoded", "framesDecoded") in a statistics line, or -1.
qint64 countIn(const QString &line, const QString &label)
{
    const QRegularExpressionMatch match =
            QRegularExpression(QRegularExpression::escape(label) + QStringLiteral(": (\\d+)")).match(line);
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

} // namespace

class TestVideoCalls : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        WebRTCCore::setIceLocalAddresses({QStringLiteral("127.0.0.1")});
        // Camera tracks take the test pattern; every other kind the real captured sources.
        WebRTCCore::setVideoSourceFactory([](const TrackConfig &config) -> GstElement * {
            if (config.type() == TrackConfig::Camera && camera)
                return camera->createElement();
            return createCapturedVideoSource(config);
        });
        OBRtc::instance()->init();
        QCOMPARE(WebRTCCore::instance()->status(), int(WebRTCCore::Initialized));
        pixlane::OBQTSurfaceItem::registerQmlType();
    }

    void init() { camera = new PatternCamera; }
    void cleanup()
    {
        delete camera;
        camera = nullptr;
    }

    // A received 30 fps stream of one colour shows in the item, and the first frame reports its
    // size. When the stream ends, the receiver has decoded every frame the sender encoded, and
    // every decoded frame that reached the item's source was shown or replaced by a newer one.
    // How many frames a second the item shows is not checked: the sender's queue drops frames
    // its encoder has no time for, and the source the frames its thread had no time to show, so
    // on a loaded machine the rate falls with the spare CPU (a benchmark figure).
    void receivedStreamShows()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Pixlane 1.0\n"
                          "Window { width: 320; height: 180; visible: true; color: 'black'\n"
                          "  OBQTSurfaceItem { objectName: 'surface'; anchors.fill: parent } }",
                          QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *item = root->findChild<pixlane::OBQTSurfaceItem *>("surface");

        CallPair pair;
        QVERIFY(pair.connect());
        QSignalSpy remoteAdded(pair.b.data(), &Call::remoteTrackAdded);
        camera->start();
        QCOMPARE(pair.a->addTrack(cameraTrack), Call::TrackAddResult::Deferred);
        QTRY_COMPARE_WITH_TIMEOUT(remoteAdded.size(), 1, 10000);

        VideoSource source;
        CountingTap tap(&source);
        QSignalSpy stats(&source, &VideoSource::frameStats);
        item->setSource(&source);
        pair.b->addRemoteVideoSink(cameraTrack, &tap);
        QTRY_VERIFY_WITH_TIMEOUT(stats.size() >= 1, 10000);
        QCOMPARE(stats.first(), (QList<QVariant>{Width, Height, 1LL, -1LL}));
        QTRY_COMPARE(item->frameSize(), QSize(Width, Height));
        const QColor colour(40, 180, 90);
        QTRY_VERIFY_WITH_TIMEOUT(near(window->grabWindow().pixelColor(160, 90), colour, 16), 5000);

        // The stream ends. The sender's count is asked for once a report of the receiver's has
        // come: when the two are equal, every frame encoded by then has been decoded.
        camera->stop();
        QSignalSpy sent(pair.a.data(), &Call::localReportCompleted);
        QSignalSpy received(pair.b.data(), &Call::remoteReportCompleted);
        qint64 decoded = -1;
        qint64 encoded = -1;
        bool asked = false;
        bool equal = false;
        auto caughtUp = [&] {
            if (equal)
                return true;
            if (!asked && !received.isEmpty()) {
                decoded = countIn(received.last().at(1).toString(), QStringLiteral("framesDecoded"));
                received.clear();
                sent.clear();
                pair.a->requestLocalStats();
                asked = true;
            } else if (asked && !sent.isEmpty()) {
                encoded = countIn(sent.last().at(1).toString(), QStringLiteral("framesEncoded"));
                asked = false;
                equal = encoded > 0 && encoded == decoded;
            }
            return equal;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(caughtUp(), qPrintable(QStringLiteral("%1 frames encoded, %2 decoded")
                                                                 .arg(encoded)
                                                                 .arg(decoded)),
                                  10000);
        // Every frame delivered to the item's source was shown or replaced by a newer one.
        QTRY_COMPARE(qint64(source.framesSet() + source.droppedFrames()), tap.count());
        QVERIFY(source.framesSet() > 0);
        pair.b->removeRemoteVideoSink(cameraTrack, &tap);
    }

    // The presenter's camera arrives in call 1; the forwarded-display module takes it from there
    // and call 2 sends it on. When the presenter's source stalls, the second call's receiver
    // keeps getting the last picture every 500 ms.
    void forwardedToSecondCall()
    {
        CallPair presenter;
        CallPair viewer;
        QVERIFY(presenter.connect());
        QVERIFY(viewer.connect());

        QSignalSpy presenterTrack(presenter.b.data(), &Call::remoteTrackAdded);
        camera->start();
        presenter.a->addTrack(cameraTrack);
        QTRY_COMPARE_WITH_TIMEOUT(presenterTrack.size(), 1, 10000);

        // The viewer's forwarded track makes the module; fed from the presenter's track, its
        // pictures reach the viewer's receiver.
        const TrackConfig forwarded(TrackConfig::ScreenAD, QStringLiteral("screenAD"));
        QSignalSpy viewerTrack(viewer.b.data(), &Call::remoteTrackAdded);
        QSignalSpy localAdded(viewer.a.data(), &Call::localTrackAdded);
        viewer.a->addTrack(forwarded);
        QTRY_COMPARE_WITH_TIMEOUT(localAdded.size(), 1, 10000);
        auto *module = static_cast<ActiveDisplayVideoCaptureImpl *>(
                WebRTCCore::instance()->activeDisplaySource(QStringLiteral("ADScreenId")));
        QVERIFY(module);
        presenter.b->addRemoteVideoSink(cameraTrack, module);
        module->setHasSource(true);
        QTRY_COMPARE_WITH_TIMEOUT(viewerTrack.size(), 1, 10000);
        QCOMPARE(viewerTrack.first().first().toString(), QStringLiteral("screenAD"));

        FrameCollector received;
        viewer.b->addRemoteVideoSink(forwarded, &received);
        // The picture arrives through both calls, at the presenter's size and colour.
        QTRY_VERIFY_WITH_TIMEOUT(received.count() >= 10
                                         && near(pixelAt(received.last(), 320, 180), QColor(40, 180, 90), 16),
                                 10000);
        QCOMPARE(received.last().width(), Width);
        QCOMPARE(received.last().height(), Height);

        // A last picture of another colour, then the source stalls.
        camera->setColour(QColor(200, 60, 40));
        QTest::qWait(400);
        camera->stop();
        QTest::qWait(800);
        received.clear();
        QTest::qWait(2300);
        const QList<qint64> times = received.times();
        const QList<VideoFrame> frames = received.frames();
        QVERIFY2(times.size() >= 4 && times.size() <= 5, qPrintable(QString::number(times.size())));
        for (int i = 1; i < times.size(); ++i) {
            const qint64 gap = times[i] - times[i - 1];
            QVERIFY2(qAbs(gap - 500) <= 120, qPrintable(QString("gap %1 ms").arg(gap)));
        }
        for (const VideoFrame &frame : frames)
            QVERIFY(near(pixelAt(frame, 320, 180), QColor(200, 60, 40), 16));

        presenter.b->removeRemoteVideoSink(cameraTrack, module);
        viewer.b->removeRemoteVideoSink(forwarded, &received);
    }
};

QTEST_MAIN(TestVideoCalls)
#include "tst_videocalls.moc"
