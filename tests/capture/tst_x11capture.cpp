// Screen and window capture on the test X server (Xvfb with openbox): what the capturers
// deliver, at which rate and size, with the pointer; the window list and its thumbnails.
#include "capturedwindows.h"
#include "framecollector.h"

#include <obrtc/capturer/capturertracksource.h>
#include <obrtc/capturer/capturesourcesmanager.h>
#include <obrtc/capturer/capturesourcesmodel.h>
#include <obrtc/capturer/screencapturereserve.h>
#include <obrtc/capturer/videocapturerlistenerimpl.h>
#include <obrtc/videodevice.h>
#include <obrtc/videosource.h>
#include <obrtc/webrtccore.h>
#include <colourwindow.h>
#include <xserver.h>

#include <QBackingStore>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QtTest>

#include <algorithm>

using namespace obrtc;
using testsupport::ColourWindow;

namespace {

VideoDevice device(bool window, int id, int width, int height, int fps)
{
    VideoDevice d(window ? "Window" : "Desktop", window ? "WindowId" : "DesktopId", {});
    VideoCaptureCapability c;
    c.width = width;
    c.height = height;
    c.maxFPS = fps;
    d.setCapability(Capability(QString(), c));
    if (window)
        d.setWindowId(id);
    else
        d.setScreenId(id);
    return d;
}

bool run(const QStringList &args)
{
    return QProcess::execute(args.first(), args.mid(1)) == 0;
}
} // namespace

class TestX11Capture : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        WebRTCCore::instance()->init();
        QCOMPARE(WebRTCCore::instance()->status(), int(WebRTCCore::Initialized));
    }

    // The coloured window's pixels appear in the screen frame at its position, and the
    // pointer is drawn in once it is moved there.
    void screenShowsWindowAndPointer()
    {
        ColourWindow red(QColor(220, 30, 30), "capture-red", QRect(200, 150, 400, 300));
        red.show();
        QVERIFY(QTest::qWaitForWindowExposed(&red, 20000));
        const QPoint centre = red.centre();
        QVERIFY(run({"xdotool", "mousemove", "1900", "1060"}));

        auto source = CapturerTrackSource::createDesktop(device(false, 0, 1920, 1080, 15));
        QVERIFY(source);
        FrameCollector frames;
        source->AddOrUpdateSink(&frames, {});
        QTRY_VERIFY(frames.count() > 1);
        VideoFrame frame = frames.last();
        QCOMPARE(QSize(frame.width(), frame.height()), QSize(1920, 1080));
        QVERIFY2(near(pixelAt(frame, centre.x(), centre.y()), QColor(220, 30, 30)),
                 qPrintable(pixelAt(frame, centre.x(), centre.y()).name()));

        QVERIFY(run({"xdotool", "mousemove", QString::number(centre.x()), QString::number(centre.y())}));
        auto pointerDrawn = [&] {
            const VideoFrame f = frames.last();
            for (int dy = 0; dy < 12; ++dy)
                for (int dx = 0; dx < 12; ++dx)
                    if (!near(pixelAt(f, centre.x() + dx, centre.y() + dy), QColor(220, 30, 30), 40))
                        return true;
            return false;
        };
        QTRY_VERIFY(pointerDrawn());
        source->RemoveSink(&frames);
    }

    // A screen capturer made ready while nothing is shared, as a connected call keeps one: the
    // screen capture that starts next at the size presentations are sent at takes it, and its
    // pictures show the screen as it is then (a window opened after the reserve was made), at
    // the screen's size. The source list's preview of the screen, small and started first (the
    // user picks the screen in it), leaves it to the presentation. A reserve let go and held
    // again is made anew.
    void reservedCapturer()
    {
        QVERIFY(run({"xdotool", "mousemove", "1900", "1060"}));
        auto reserve = ScreenCaptureReserve::hold();
        QVERIFY(reserve);
        QTRY_VERIFY(ScreenCaptureReserve::ready());
        ColourWindow yellow(QColor(230, 200, 20), "capture-yellow", QRect(500, 300, 300, 200));
        yellow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&yellow, 20000));
        const QPoint centre = yellow.centre();

        const QSize previewSize = WebRTCCore::instance()->maxPreviewSize();
        auto preview = CapturerTrackSource::createDesktop(
                device(false, 0, previewSize.width(), previewSize.height(), WebRTCCore::instance()->windowPreviewFps()));
        QVERIFY(preview);
        FrameCollector thumbnails;
        preview->AddOrUpdateSink(&thumbnails, {});
        QTRY_VERIFY(thumbnails.count() > 0);
        QCOMPARE(thumbnails.frames().first().width(), previewSize.width());
        QVERIFY(ScreenCaptureReserve::ready());

        auto source = CapturerTrackSource::createDesktop(device(false, 0, 1920, 1080, 15));
        QVERIFY(source);
        FrameCollector frames;
        source->AddOrUpdateSink(&frames, {});
        QTRY_VERIFY(frames.count() > 0);
        QVERIFY(!ScreenCaptureReserve::ready());
        const VideoFrame first = frames.frames().first();
        QCOMPARE(QSize(first.width(), first.height()), QSize(1920, 1080));
        QTRY_VERIFY(near(pixelAt(frames.last(), centre.x(), centre.y()), QColor(230, 200, 20)));
        source->RemoveSink(&frames);
        source.reset();
        preview->RemoveSink(&thumbnails);
        preview.reset();

        reserve.reset();
        QVERIFY(!ScreenCaptureReserve::ready());
        reserve = ScreenCaptureReserve::hold();
        QTRY_VERIFY(ScreenCaptureReserve::ready());
    }

    // While nothing on the screen changes, frames keep coming at the rate with the picture of
    // the last grab; a window drawn or the pointer moved shows in the next pictures.
    void stillScreenRepeatsPicture()
    {
        QVERIFY(run({"xdotool", "mousemove", "1900", "1060"}));
        auto source = CapturerTrackSource::createDesktop(device(false, 0, 1920, 1080, 15));
        QVERIFY(source);
        FrameCollector frames;
        source->AddOrUpdateSink(&frames, {});
        const auto lastShareOnePicture = [&frames](int count) {
            const QList<VideoFrame> list = frames.frames();
            if (list.size() < count)
                return false;
            for (int i = list.size() - count; i < list.size(); ++i) {
                if (list.at(i).video_frame_buffer() != list.last().video_frame_buffer())
                    return false;
            }
            return true;
        };
        // Without the server's damage reports every frame is a picture of its own.
        const bool damageReports = !qEnvironmentVariableIsSet("OB_CAPTURE_NO_DAMAGE");
        if (damageReports) {
            QTRY_VERIFY_WITH_TIMEOUT(lastShareOnePicture(8), 10000);
            const QList<qint64> times = frames.times();
            const double rate = 1000.0 * 7 / double(times.last() - times.at(times.size() - 8));
            QVERIFY2(rate >= 15 * 0.5, qPrintable(QString::number(rate)));
        } else {
            QTRY_VERIFY(frames.count() > 8);
            QVERIFY(!lastShareOnePicture(2));
        }

        ColourWindow green(QColor(30, 200, 60), "capture-green", QRect(700, 400, 300, 200));
        green.show();
        QVERIFY(QTest::qWaitForWindowExposed(&green, 20000));
        const QPoint centre = green.centre();
        QTRY_VERIFY(near(pixelAt(frames.last(), centre.x(), centre.y()), QColor(30, 200, 60)));

        if (damageReports)
            QTRY_VERIFY_WITH_TIMEOUT(lastShareOnePicture(3), 10000);
        QVERIFY(run({"xdotool", "mousemove", QString::number(centre.x()), QString::number(centre.y())}));
        QTRY_VERIFY(!near(pixelAt(frames.last(), centre.x() + 2, centre.y() + 4), QColor(30, 200, 60), 40));
        // And back off it: the window without the pointer again.
        QVERIFY(run({"xdotool", "mousemove", "1900", "1060"}));
        QTRY_VERIFY(near(pixelAt(frames.last(), centre.x() + 2, centre.y() + 4), QColor(30, 200, 60)));
        source->RemoveSink(&frames);
    }

    // Frames come at about the requested rate and fit the requested size.
    void rateAndSize_data()
    {
        QTest::addColumn<int>("fps");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("shared screen") << 15 << QSize(1920, 1080) << QSize(1920, 1080);
        QTest::newRow("half size") << 15 << QSize(960, 540) << QSize(960, 540);
        QTest::newRow("larger than screen") << 15 << QSize(2560, 1440) << QSize(1920, 1080);
        QTest::newRow("thumbnail") << 1 << QSize(192, 108) << QSize(192, 108);
        QTest::newRow("tall box") << 15 << QSize(1280, 1024) << QSize(1280, 720);
    }
    void rateAndSize()
    {
        QFETCH(int, fps);
        QFETCH(QSize, requested);
        QFETCH(QSize, expected);
        auto source = CapturerTrackSource::createDesktop(
                device(false, 0, requested.width(), requested.height(), fps));
        QVERIFY(source);
        FrameCollector frames;
        source->AddOrUpdateSink(&frames, {});
        // Enough frames for a rate: about two seconds' worth at 15 frames/s, five at 1 frame/s.
        // On a busy machine the capturer's start can take seconds; the count is what matters.
        const int wanted = fps == 1 ? 5 : 30;
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= wanted, 60000);
        source->RemoveSink(&frames);
        const VideoFrame last = frames.last();
        QCOMPARE(QSize(last.width(), last.height()), expected);
        const QList<qint64> times = frames.times();
        // About the asked rate; the exact pacing is checked without the X server in
        // tst_capturemodules, since a real 1080p grab here shares a loaded test machine. The rate
        // is read from the median interval between frames, the first frame left out: on a busy
        // machine a frame arrives late while the following ones keep their schedule, and over the
        // few intervals at 1 frame/s one such frame moved the mean span out of the margin.
        QList<qint64> intervals;
        for (int i = 2; i < times.size(); ++i)
            intervals << times.at(i) - times.at(i - 1);
        std::sort(intervals.begin(), intervals.end());
        const double measured = 1000.0 / double(std::max<qint64>(1, intervals.at(intervals.size() / 2)));
        QVERIFY2(measured <= fps * 1.3 && measured >= fps * 0.5, qPrintable(QString::number(measured)));
    }

    // A window's own pixels are captured when another window covers it; hidden, it gives
    // black frames of the last size; a window that goes away is reported once.
    void windowCapture()
    {
        ColourWindow blue(QColor(30, 40, 220), "capture-blue", QRect(300, 200, 320, 240));
        blue.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blue, 20000));
        ColourWindow green(QColor(30, 200, 40), "capture-green", QRect(300, 200, 320, 240));
        green.show();
        QVERIFY(QTest::qWaitForWindowExposed(&green, 20000));
        green.raise();
        QTRY_VERIFY(windowIdByTitle("capture-blue") != 0);
        const int blueId = windowIdByTitle("capture-blue");

        auto source = CapturerTrackSource::createWindow(device(true, blueId, 1920, 1080, 10));
        QVERIFY(source);
        VideoCapturerListenerImpl listener;
        QSignalSpy errors(&listener, &VideoCapturerListenerImpl::capturerError);
        QSignalSpy sizes(&listener, &VideoCapturerListenerImpl::resolutionChanged);
        source->setCaptureListener(&listener);
        FrameCollector frames;
        source->AddOrUpdateSink(&frames, {});
        QTRY_VERIFY(frames.count() > 1);
        VideoFrame frame = frames.last();
        QCOMPARE(QSize(frame.width(), frame.height()), QSize(320, 240));
        QVERIFY(near(pixelAt(frame, 160, 120), QColor(30, 40, 220)));
        QCOMPARE(sizes.count(), 1);
        QCOMPARE(sizes.first().first().toSize(), QSize(320, 240));

        blue.hide();
        QTRY_VERIFY(near(pixelAt(frames.last(), 160, 120), Qt::black, 4));
        QCOMPARE(QSize(frames.last().width(), frames.last().height()), QSize(320, 240));
        QCOMPARE(errors.count(), 0);

        source->RemoveSink(&frames);
    }

    void killedWindowReportsOnce()
    {
        QProcess xlogo;
        xlogo.start("xlogo", {"-geometry", "200x150+50+700"});
        QVERIFY(xlogo.waitForStarted());
        QTRY_VERIFY(windowIdByTitle("xlogo") != 0);
        auto source = CapturerTrackSource::createWindow(
                device(true, windowIdByTitle("xlogo"), 1920, 1080, 20));
        QVERIFY(source);
        VideoCapturerListenerImpl listener;
        QSignalSpy errors(&listener, &VideoCapturerListenerImpl::capturerError);
        source->setCaptureListener(&listener);
        FrameCollector frames;
        source->AddOrUpdateSink(&frames, {});
        QTRY_VERIFY(frames.count() > 0);
        xlogo.kill();
        xlogo.waitForFinished();
        QTRY_COMPARE(errors.count(), 1);
        QTest::qWait(300);
        QCOMPARE(errors.count(), 1);
        source->RemoveSink(&frames);
    }

    // The source list: "Screen 1" and the windows with their titles; a retitled window is
    // announced once; a killed window is withdrawn within the polling interval; each source
    // has a 192 x 108 thumbnail at one frame a second.
    void sourceList()
    {
        QProcess xlogo;
        xlogo.start("xlogo", {"-geometry", "200x150+900+500"});
        QVERIFY(xlogo.waitForStarted());
        QTRY_VERIFY(windowIdByTitle("xlogo") != 0);
        const int logoId = windowIdByTitle("xlogo");

        CaptureSourcesManager manager;
        CaptureSourcesModel screensModel, windowsModel;
        QSignalSpy titles(&manager, &CaptureSourcesManager::updateTitle);
        // The screen thumbnail's figures, watched from its announcement on: its first frame
        // comes after that.
        std::unique_ptr<QSignalSpy> stats;
        connect(&manager, &CaptureSourcesManager::sourceChanged, this,
                [&](QSharedPointer<CaptureSource> source, bool added) {
                    auto &model = source->sourceType() == CaptureSource::WINDOW ? windowsModel
                                                                                  : screensModel;
                    added ? model.addSource(source) : model.removeSource(source);
                    if (added && source->sourceType() == CaptureSource::SCREEN && !stats)
                        stats = std::make_unique<QSignalSpy>(source->snapshot(), &VideoSource::frameStats);
                });
        connect(&manager, &CaptureSourcesManager::updateTitle, &windowsModel,
                &CaptureSourcesModel::updateSource);
        manager.startPolling();

        auto rowOf = [&](int id) {
            for (int i = 0; i < windowsModel.count(); ++i)
                if (windowsModel.id(i) == id)
                    return i;
            return -1;
        };
        QTRY_COMPARE(screensModel.count(), 1);
        QCOMPARE(screensModel.title(0), QString("Screen 1"));
        QCOMPARE(screensModel.sourcetype(0), CaptureSource::SCREEN);
        QTRY_VERIFY(rowOf(logoId) >= 0);
        QCOMPARE(windowsModel.title(rowOf(logoId)), QString("xlogo"));

        VideoSource *thumbnail = screensModel.snapshot(0);
        QVERIFY(thumbnail);
        QTRY_VERIFY_WITH_TIMEOUT(thumbnail->framesSet() >= 2, 4000);
        const auto shown = thumbnail->currentFrame();
        QCOMPARE(QSize(shown->width, shown->height), QSize(192, 108));
        QVERIFY(stats && stats->isValid());
        QVERIFY(stats->count() >= 1);
        QCOMPARE(stats->first().at(0).toInt(), 192);

        QVERIFY(run({"xdotool", "set_window", "--name", "renamed logo", QString::number(logoId)}));
        QTRY_COMPARE(windowsModel.title(rowOf(logoId)), QString("renamed logo"));
        QTest::qWait(1500);
        QCOMPARE(titles.count(), 1);

        QElapsedTimer gone;
        xlogo.kill();
        xlogo.waitForFinished();
        gone.start();
        QTRY_COMPARE_WITH_TIMEOUT(rowOf(logoId), -1, 2500);
        QVERIFY(gone.elapsed() < 2000);

        manager.stopPolling();
        QVERIFY(manager.wait(5000));
        QTRY_COMPARE(screensModel.count(), 0);
    }
};

// The capture timings are measured on an X server of this test's own: the shared one is busy
// with the other tests' windows.
int main(int argc, char **argv)
{
    // Window lists need the window manager's client list.
    return testsupport::execOnOwnXServer<TestX11Capture>(argc, argv, {QStringLiteral("1920x1080"), true, true});
}
#include "tst_x11capture.moc"
