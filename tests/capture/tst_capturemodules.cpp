// Capture modules and capturers against a scripted desktop capturer: scaling, black frames,
// failure reports, sink fan-out.
#include "framecollector.h"

#include <obrtc/capturer/basevideocaptureimpl.h>
#include <obrtc/capturer/desktopdeviceinfo.h>
#include <obrtc/capturer/vcmcapturer.h>
#include <obrtc/capturer/windowvideocaptureimpl.h>

#include <QtTest>

#include <atomic>
#include <deque>

using namespace obrtc;
using Result = platform::DesktopCapturer::Result;

namespace {

// Answers each CaptureFrame with the next scripted result; the last one repeats.
class ScriptedCapturer : public platform::DesktopCapturer
{
public:
    // A width of 0 stands for a result without a picture: the callback then gets a null frame.
    struct Step
    {
        Result result;
        int width;
        int height;
    };
    // Needs at least one step, since CaptureFrame() reads the front without checking.
    explicit ScriptedCapturer(std::deque<Step> steps) : m_steps(std::move(steps)) {}

    void Start(Callback *callback) override { m_callback = callback; }
    void CaptureFrame() override
    {
        Step step = m_steps.front();
        // The last step is never removed. With four steps, the fifth and later calls repeat the
        // fourth.
        if (m_steps.size() > 1)
            m_steps.pop_front();
        std::unique_ptr<platform::DesktopFrame> frame;
        if (step.width > 0) {
            frame = std::make_unique<platform::DesktopFrame>(step.width, step.height);
            // Four bytes per pixel, all 0xff, make a white picture. A black frame seen by a test
            // therefore came from the module and not from the script.
            std::fill(frame->data(), frame->data() + size_t(step.width) * step.height * 4, 0xff);
        }
        // The result is reported before CaptureFrame() returns. Start() must have been called, as
        // it sets the callback.
        m_callback->OnCaptureResult(step.result, std::move(frame));
    }
    bool GetSourceList(SourceList *) override { return true; }
    bool SelectSource(SourceId) override { return true; }

private:
    std::deque<Step> m_steps;
    Callback *m_callback = nullptr;
};

// Replaces only the creation of the desktop capturer, so the thread, scaling and failure handling
// of the real window module are what the tests run.
class ScriptedWindowModule : public WindowVideoCaptureImpl
{
public:
    ScriptedWindowModule(int id, std::deque<ScriptedCapturer::Step> steps)
        : WindowVideoCaptureImpl(id), m_steps(std::move(steps))
    {
    }
    // The capture has to end here, not in the base destructor: by then m_steps is destroyed and
    // the override of createDesktopCapturer() no longer applies.
    ~ScriptedWindowModule() override { stopThreadAndCapturer(); }

protected:
    std::unique_ptr<platform::DesktopCapturer>
    createDesktopCapturer(const platform::DesktopCaptureOptions *) override
    {
        // Passes a copy of the script, so a newly created capturer starts again from the first
        // step.
        return std::make_unique<ScriptedCapturer>(m_steps);
    }

private:
    std::deque<ScriptedCapturer::Step> m_steps;
};

// Callbacks can come from the capture thread while the test thread polls, hence the atomic
// counters and the mutex around the sizes.
class RecordingListener : public VideoCapturerListener
{
public:
    void onCaptureFailed(const int &id) override
    {
        failures++;
        failedId = id;
    }
    void onResolutionChanged(const int &w, const int &h) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        sizes.append(QSize(w, h));
    }
    std::atomic<int> failures{0};
    std::atomic<int> failedId{0};
    std::mutex mutex;
    QList<QSize> sizes;
};

// A capturer over a given module, for the fan-out rules.
class TestCapturer : public VcmCapturer
{
public:
    // Puts the module in place directly, without opening a device. The test then plays the source
    // by calling OnFrame() itself.
    explicit TestCapturer(std::shared_ptr<VideoCaptureModule> m) { module = std::move(m); }
};

// Captures nothing and counts the stops. It also serves as a plain VideoCaptureImpl into which a
// test can push pictures through IncomingFrame().
class CountingModule : public VideoCaptureImpl
{
public:
    int32_t StartCapture(const VideoCaptureCapability &) override { return 0; }
    int32_t StopCapture() override
    {
        stops++;
        return 0;
    }
    bool CaptureStarted() override { return true; }
    int32_t CaptureSettings(VideoCaptureCapability &) override { return 0; }
    int stops = 0;
};

VideoCaptureCapability capability(int w, int h, int fps)
{
    VideoCaptureCapability c;
    c.width = w;
    c.height = h;
    c.maxFPS = fps;
    c.videoType = int(VideoType::I420);
    return c;
}

} // namespace

class TestCaptureModules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void scaling_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("expected");
        // The tighter side decides: 1080 / 1600 = 0.675 is less than 1920 / 2560 = 0.75, and 2560
        // * 0.675 = 1728.
        QTest::newRow("larger screen") << QSize(2560, 1600) << QSize(1920, 1080) << QSize(1728, 1080);
        QTest::newRow("4k screen") << QSize(3840, 2160) << QSize(1920, 1080) << QSize(1920, 1080);
        // A picture that already fits keeps its size; it is never enlarged.
        QTest::newRow("smaller window") << QSize(1280, 720) << QSize(1920, 1080) << QSize(1280, 720);
        // Height limits here: 1080 / 3000 = 0.36, so the width becomes 360.
        QTest::newRow("tall window") << QSize(1000, 3000) << QSize(1920, 1080) << QSize(360, 1080);
        // 768 * 192 / 1366 is about 107.95, and the expected 107 shows that the fraction is cut
        // off, not rounded.
        QTest::newRow("thumbnail") << QSize(1366, 768) << QSize(192, 108) << QSize(192, 107);
        QTest::newRow("exact") << QSize(1920, 1080) << QSize(1920, 1080) << QSize(1920, 1080);
    }
    void scaling()
    {
        QFETCH(QSize, frame);
        QFETCH(QSize, requested);
        QFETCH(QSize, expected);
        QCOMPARE(BaseVideoCaptureImpl::scaledSize(frame.width(), frame.height(), requested.width(),
                                                  requested.height()),
                 expected);
    }

    // A window that stops giving pictures keeps the stream alive with black frames of the
    // last size; before any picture nothing is delivered; a permanent error is reported once.
    void windowBlackFramesAndFailure()
    {
        // One real picture, then a 1x1 success, a temporary error and a permanent error that
        // repeats as the last step.
        auto module = std::make_shared<ScriptedWindowModule>(
                42, std::deque<ScriptedCapturer::Step>{{Result::SUCCESS, 800, 600},
                                                       {Result::SUCCESS, 1, 1},
                                                       {Result::ERROR_TEMPORARY, 0, 0},
                                                       {Result::ERROR_PERMANENT, 0, 0}});
        RecordingListener listener;
        FrameCollector frames;
        module->setCaptureListener(&listener);
        module->RegisterCaptureDataCallback(&frames);
        module->Init("");
        QCOMPARE(module->StartCapture(capability(1920, 1080, 0)), 0);
        // Polls until the script has reached the permanent error; the steps before it have been
        // answered by then.
        QTRY_COMPARE(listener.failures.load(), 1);
        // Leaves time for a second report, which the check after the stop would catch.
        QTest::qWait(50);
        // Stopping first also means that the frames and the listener's sizes no longer change
        // while they are read below.
        module->StopCapture();
        QCOMPARE(listener.failures.load(), 1);
        QCOMPARE(listener.failedId.load(), 42);
        // The picture and two black frames.
        QCOMPARE(frames.count(), 3);
        const VideoFrame black = frames.last();
        QCOMPARE(QSize(black.width(), black.height()), QSize(800, 600));
        QVERIFY(near(pixelAt(black, 400, 300), Qt::black));
        // The 1x1 result must not be announced as a new resolution.
        QCOMPARE(listener.sizes, QList<QSize>{QSize(800, 600)});

        auto early = std::make_shared<ScriptedWindowModule>(
                7, std::deque<ScriptedCapturer::Step>{{Result::ERROR_TEMPORARY, 0, 0}});
        FrameCollector none;
        early->RegisterCaptureDataCallback(&none);
        early->Init("");
        // At 100 frames per second the interval is 10 ms, so the 100 ms below allow about ten
        // attempts. None may deliver, as there is no earlier size for a black frame.
        early->StartCapture(capability(1920, 1080, 100));
        QTest::qWait(100);
        early->StopCapture();
        QCOMPARE(none.count(), 0);
    }

    // A new frame rate alone does not restart the capture; a new size does.
    void startCaptureKeepsRateForSameSize()
    {
        auto module = std::make_shared<ScriptedWindowModule>(
                1, std::deque<ScriptedCapturer::Step>{{Result::SUCCESS, 320, 240}});
        module->Init("");
        module->StartCapture(capability(640, 480, 5));
        // Reports success although the running capture keeps its rate: the settings read back
        // below still say 5, not 30.
        QCOMPARE(module->StartCapture(capability(640, 480, 30)), 0);
        VideoCaptureCapability settings;
        module->CaptureSettings(settings);
        QCOMPARE(settings.maxFPS, 5);
        // The size differs from 640x480, so this request takes effect together with its rate.
        module->StartCapture(capability(320, 240, 30));
        module->CaptureSettings(settings);
        QCOMPARE(settings.maxFPS, 30);
        QVERIFY(module->CaptureStarted());
        module->StopCapture();
        QVERIFY(!module->CaptureStarted());
    }

    // Frames are taken once per frame interval (1000 / fps ms, integer division).
    void pacing_data()
    {
        QTest::addColumn<int>("fps");
        QTest::newRow("shared screen") << 15;
        QTest::newRow("fast") << 30;
        QTest::newRow("slow") << 4;
    }
    void pacing()
    {
        QFETCH(int, fps);
        auto module = std::make_shared<ScriptedWindowModule>(
                3, std::deque<ScriptedCapturer::Step>{{Result::SUCCESS, 64, 48}});
        FrameCollector frames;
        module->RegisterCaptureDataCallback(&frames);
        module->Init("");
        module->StartCapture(capability(1920, 1080, fps));
        // Long enough for the slowest row: at 4 frames per second the interval is 250 ms, which
        // gives about six frames, and the measurement needs three.
        QTest::qWait(1600);
        module->StopCapture();
        const QList<qint64> times = frames.times();
        QVERIFY(times.size() >= 3);
        // n frames span n - 1 intervals. Counting from the first arrival keeps the start-up time
        // of the capture out of the result.
        const double measured = 1000.0 * (times.size() - 1) / double(times.last() - times.first());
        // Follows the integer interval: 15 frames per second give 66 ms and thus about 15.15, and
        // 30 give 33 ms and about 30.3.
        const double expected = 1000.0 / (1000 / fps);
        // Never faster than the interval allows; slower only by what a busy machine takes from
        // the capture thread's timer.
        QVERIFY2(measured <= expected * 1.1 && measured >= expected * 0.7,
                 qPrintable(QString::number(measured)));
    }

    void sinkFanOut()
    {
        auto module = std::make_shared<CountingModule>();
        TestCapturer capturer(module);
        FrameCollector a, b;
        capturer.AddOrUpdateSink(&a, {});
        // The repeated sink must not be stored again, and removing a null sink must change
        // nothing, so three additions leave two sinks.
        capturer.AddOrUpdateSink(&a, {});
        capturer.AddOrUpdateSink(&b, {});
        capturer.RemoveSink(nullptr);
        QCOMPARE(capturer.sinkCount(), 2);
        const VideoFrame frame(I420Buffer::Create(4, 4), 0, 0);
        capturer.OnFrame(frame);
        // A sink stored twice would have received the frame twice.
        QCOMPARE(a.count(), 1);
        QCOMPARE(b.count(), 1);
        capturer.RemoveSink(&a);
        capturer.OnFrame(frame);
        QCOMPARE(a.count(), 1);
        QCOMPARE(b.count(), 2);
        capturer.stop();
        // The second stop must not reach the module, whose counter stays at 1.
        capturer.stop();
        QCOMPARE(module->stops, 1);
        // b was never removed, yet a stopped capturer passes nothing on to it.
        capturer.OnFrame(frame);
        QCOMPARE(b.count(), 2);
    }

    // Pictures are converted into recycled buffers: one that a sink still holds (the encoder, a
    // preview) is never written again, one that every sink has let go of is, and a new size
    // gets buffers of its own.
    void recycledPicturesHeldDownstreamStayIntact()
    {
        // Pictures are pushed on the test thread and the counts are compared at once, so no
        // waiting is needed.
        CountingModule module;
        FrameCollector held;
        module.RegisterCaptureDataCallback(&held);
        const QList<QColor> colours = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta,
                                       Qt::white, Qt::gray, Qt::darkRed};
        const auto push = [&module](const QColor &colour, int w, int h) {
            std::vector<uint8_t> argb(size_t(w) * h * 4);
            // ARGB names the 32-bit value; in memory the bytes lie in the order blue, green, red,
            // alpha.
            for (size_t i = 0; i < argb.size(); i += 4) {
                argb[i] = uint8_t(colour.blue());
                argb[i + 1] = uint8_t(colour.green());
                argb[i + 2] = uint8_t(colour.red());
                argb[i + 3] = 0xff;
            }
            VideoCaptureCapability info = capability(w, h, 30);
            info.videoType = int(VideoType::ARGB);
            return module.IncomingFrame(argb.data(), argb.size(), info);
        };
        // More pictures held at once than the module keeps for reuse.
        for (const QColor &colour : colours)
            QCOMPARE(push(colour, 64, 32), 0);
        // This copy holds the picture buffers too, in addition to the collector.
        QList<VideoFrame> frames = held.frames();
        QCOMPARE(frames.size(), colours.size());
        for (int i = 0; i < colours.size(); ++i)
            QVERIFY2(near(pixelAt(frames.at(i), 5, 5), colours.at(i)), qPrintable(QString::number(i)));
        // Nine different luma addresses for nine held pictures show that no two share a buffer.
        // The comparison relies on ToI420() returning the frame's own planes.
        QSet<const uint8_t *> planes;
        for (const VideoFrame &frame : frames)
            planes.insert(frame.video_frame_buffer()->ToI420()->DataY());
        QCOMPARE(planes.size(), colours.size());

        // Released: the next pictures reuse those buffers, with their own content.
        frames.clear();
        // Both lists have to be emptied: a frame left in either would keep its buffer from being
        // reused.
        held.clear();
        QCOMPARE(push(Qt::black, 64, 32), 0);
        QCOMPARE(push(Qt::white, 64, 32), 0);
        frames = held.frames();
        QCOMPARE(frames.size(), 2);
        // The old addresses are only compared, never read, since their buffers may have been
        // rewritten or released.
        QVERIFY(planes.contains(frames.at(0).video_frame_buffer()->ToI420()->DataY()));
        QVERIFY(near(pixelAt(frames.at(0), 5, 5), Qt::black));
        QVERIFY(near(pixelAt(frames.at(1), 5, 5), Qt::white));

        // Another size while pictures of the old one are held.
        QCOMPARE(push(Qt::blue, 32, 16), 0);
        frames = held.frames();
        QCOMPARE(frames.size(), 3);
        QCOMPARE(frames.at(2).video_frame_buffer()->width(), 32);
        QCOMPARE(frames.at(2).video_frame_buffer()->height(), 16);
        QVERIFY(near(pixelAt(frames.at(2), 5, 5), Qt::blue));
        // The black picture of the old size must have survived the change of size, as the
        // collector still holds it.
        QVERIFY(near(pixelAt(frames.at(0), 5, 5), Qt::black));
        // The collector is declared after the module and is destroyed first, so the module must
        // let go of it here.
        module.DeRegisterCaptureDataCallback();
    }

    void deviceNames_data()
    {
        QTest::addColumn<bool>("window");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("uniqueId");
        QTest::newRow("desktop 0") << false << 0 << "Desktop" << "DesktopId";
        // A different number must not change the name or the id.
        QTest::newRow("desktop 7") << false << 7 << "Desktop" << "DesktopId";
        QTest::newRow("window 7") << true << 7 << "Window" << "WindowId";
    }
    void deviceNames()
    {
        QFETCH(bool, window);
        QFETCH(int, number);
        std::unique_ptr<DeviceInfoImpl> info(window ? WindowDeviceInfo::create()
                                                    : new DesktopDeviceInfo);
        QFETCH(QString, name);
        QFETCH(QString, uniqueId);
        char nameOut[256], id[256];
        // Filled with a non-zero character, so a name written without its terminating zero would
        // fail the comparison.
        std::memset(nameOut, 'x', sizeof nameOut);
        QCOMPARE(info->GetDeviceName(uint32_t(number), nameOut, sizeof nameOut, id, sizeof id), 0);
        QCOMPARE(QString(nameOut), name);
        QCOMPARE(QString(id), uniqueId);
        VideoCaptureCapability c;
        // Uses the id that GetDeviceName() has just written, so that call has to come first.
        QCOMPARE(info->NumberOfCapabilities(id), 2);
        QCOMPARE(info->GetCapability(id, 0, c), 0);
        QCOMPARE(c.videoType, int(VideoType::ARGB));
    }
};

QTEST_GUILESS_MAIN(TestCaptureModules)
#include "tst_capturemodules.moc"
