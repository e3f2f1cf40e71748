// The forwarded-display module: queueing, repetition of the last frame, format handling and
// its frame sources.
#include "framecollector.h"

#include <obrtc/capturer/activedisplaydeviceinfo.h>
#include <obrtc/capturer/capturertracksource.h>

#include <QtTest>

#include <condition_variable>

using namespace obrtc;

namespace {

std::shared_ptr<pixlane::VideoDataFrame> i420Frame(int w, int h, int64_t ts, uint8_t luma = 100,
                                                   pixlane::ColorFormat format = pixlane::CF_I420)
{
    std::vector<uint8_t> data(I420Buffer::CalcBufferSize(w, h), 128);
    std::fill(data.begin(), data.begin() + w * h, luma);
    return std::make_shared<pixlane::VideoDataFrame>(data.data(), w, w, h, format, ts, true);
}

// Holds the delivering thread inside OnFrame until released.
class BlockingSink : public FrameCollector
{
public:
    void OnFrame(const VideoFrame &frame) override
    {
        FrameCollector::OnFrame(frame);
        std::unique_lock<std::mutex> lock(m_mutex);
        m_inside = true;
        m_cv.notify_all();
        m_cv.wait(lock, [this] { return !m_blocked; });
    }
    void waitInside()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_cv.wait(lock, [this] { return m_inside; });
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_blocked = false;
        m_cv.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_blocked = true;
    bool m_inside = false;
};

} // namespace

class TestForwardedDisplay : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void deviceNames()
    {
        ActiveDisplayDeviceInfo info;
        char name[256], id[256];
        QCOMPARE(info.GetDeviceName(1, name, 256, id, 256), 0);
        QCOMPARE(QString(id), QString("ADCameraId"));
        std::strcpy(name, "untouched");
        QCOMPARE(info.GetDeviceName(2, name, 256, id, 256), -1);
        QCOMPARE(QString(name), QString("untouched"));
        QCOMPARE(info.NumberOfCapabilities("other"), -1);
        QCOMPARE(info.NumberOfCapabilities("ADScreenId"), 2);
    }

    // With the delivering thread busy, seven new frames leave the six newest queued.
    void queueKeepsSixNewest()
    {
        auto source = CapturerTrackSource::createActiveDisplay();
        QVERIFY(source);
        auto *module = static_cast<ActiveDisplayVideoCaptureImpl *>(source->captureModule());
        BlockingSink sink;
        source->AddOrUpdateSink(&sink, {});
        module->onFrameReceived(i420Frame(64, 32, 0), 0);
        sink.waitInside();
        for (int i = 1; i <= 7; ++i)
            module->onFrameReceived(i420Frame(64, 32, i, uint8_t(10 * i)), 0);
        QCOMPARE(module->queuedFrames(), 6);
        sink.release();
        QTRY_VERIFY(sink.count() >= 7);
        source->RemoveSink(&sink);
        // After the first, frames 2 to 7 came in order: frame 1 was dropped.
        QList<int> lumas;
        for (const VideoFrame &f : sink.frames().mid(1, 6))
            lumas.append(f.video_frame_buffer()->ToI420()->DataY()[0]);
        QCOMPARE(lumas, (QList<int>{20, 30, 40, 50, 60, 70}));
    }

    // The last frame is delivered again every 500 ms while no new one comes. The waits can only
    // be longer on a busy machine, so what is checked is that the repeats come, that none comes
    // sooner than the interval allows, and that each is the newest frame, not an older one.
    void lastFrameRepeats()
    {
        auto source = CapturerTrackSource::createActiveDisplay();
        auto *module = static_cast<ActiveDisplayVideoCaptureImpl *>(source->captureModule());
        FrameCollector frames;
        source->AddOrUpdateSink(&frames, {});
        module->onFrameReceived(i420Frame(32, 32, 1, 40), 0);
        QTRY_VERIFY(frames.count() >= 1);
        module->onFrameReceived(i420Frame(32, 32, 2, 90), 0);
        // The second frame and three repeats of it.
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 5, 15000);
        source->RemoveSink(&frames);

        const QList<VideoFrame> got = frames.frames();
        const QList<qint64> times = frames.times();
        QCOMPARE(got.first().video_frame_buffer()->ToI420()->DataY()[0], 40);
        int second = 1;
        while (second < got.size() && got[second].video_frame_buffer()->ToI420()->DataY()[0] != 90)
            ++second;
        QVERIFY2(second < got.size() - 3, "the second frame was not repeated three times");
        for (int i = second + 1; i < got.size(); ++i) {
            QCOMPARE(got[i].video_frame_buffer()->ToI420()->DataY()[0], 90);
            QCOMPARE(got[i].width(), 32);
            // The interval is a 500 ms wait, which a coarse timer may end up to 5 % early.
            const qint64 gap = times[i] - times[i - 1];
            QVERIFY2(gap >= 475, qPrintable(QStringLiteral("repeat %1 came %2 ms after the frame before")
                                                    .arg(i - second).arg(gap)));
        }
    }

    void formats()
    {
        auto source = CapturerTrackSource::createActiveDisplay();
        auto *module = static_cast<ActiveDisplayVideoCaptureImpl *>(source->captureModule());
        FrameCollector frames;
        source->AddOrUpdateSink(&frames, {});

        QTest::ignoreMessage(QtWarningMsg, "Warning: Incorrect format: 5");
        module->onFrameReceived(i420Frame(16, 16, 1, 50, pixlane::CF_BGRA), 0);
        QTest::qWait(600);
        QCOMPARE(frames.count(), 0);

        // NV12: a luma plane, then interleaved chroma; delivered as I420 of the same size.
        const int w = 1280, h = 720;
        std::vector<uint8_t> nv12(size_t(w) * h * 3 / 2, 0);
        std::fill(nv12.begin(), nv12.begin() + w * h, 81);
        for (size_t i = size_t(w) * h; i < nv12.size(); i += 2) {
            nv12[i] = 90;      // U
            nv12[i + 1] = 240; // V
        }
        module->onFrameReceived(std::make_shared<pixlane::VideoDataFrame>(nv12.data(), w, w, h,
                                                                          pixlane::CF_NV12, 1, true),
                                90);
        QTRY_VERIFY(frames.count() >= 1);
        const VideoFrame frame = frames.last();
        auto i420 = frame.video_frame_buffer()->ToI420();
        QCOMPARE(QSize(i420->width(), i420->height()), QSize(w, h));
        QCOMPARE(i420->size(), size_t(w) * h * 3 / 2);
        QCOMPARE(int(i420->DataU()[100]), 90);
        QCOMPARE(int(i420->DataV()[100]), 240);
        QCOMPARE(frame.rotation(), 90);
        source->RemoveSink(&frames);
    }

    void frameSources()
    {
        auto source = CapturerTrackSource::createActiveDisplay();
        auto *module = static_cast<ActiveDisplayVideoCaptureImpl *>(source->captureModule());
        FrameCollector frames;
        source->AddOrUpdateSink(&frames, {});
        VideoCapturer capturer;
        module->setSource(&capturer);
        QVERIFY(module->hasSource());
        module->setSource(&capturer);
        capturer.onFrame(i420Frame(48, 48, 1), 0);
        QTRY_COMPARE(frames.count(), 1);
        QTest::ignoreMessage(QtDebugMsg, "The frame is not valid.");
        capturer.onFrame(nullptr, 0);

        module->setSource(nullptr);
        QVERIFY(!module->hasSource());
        QCOMPARE(module->source(), nullptr);
        const int before = module->queuedFrames();
        capturer.onFrame(i420Frame(48, 48, 2), 0);
        QCOMPARE(module->queuedFrames(), before);
        source->RemoveSink(&frames);
    }
};

QTEST_GUILESS_MAIN(TestForwardedDisplay)
#include "tst_forwardeddisplay.moc"
