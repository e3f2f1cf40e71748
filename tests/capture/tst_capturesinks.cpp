// Sinks and listeners of capturers freed while frames flow: the source list's thumbnails, the
// camera's previews and a window capture's listener. Each is freed once its owner is done with
// it, while the capture thread goes on delivering to the others; the capturer must have let go
// of it by then. A capturer that calls a freed object reads freed memory: the sanitizer build
// reports it, and the normal build's run fills freed memory (MALLOC_PERTURB_, without the
// per-thread cache, set by CTest) so that the call crashes instead of reading a stale table.
#include <obrtc/cameramanager.h>
#include <obrtc/capturer/cameracapturemodule.h>
#include <obrtc/capturer/capturedvideosource.h>
#include <obrtc/capturer/capturesourcesmanager.h>
#include <obrtc/capturer/capturesourcesmodel.h>
#include <obrtc/capturer/videocapturerlistenerimpl.h>
#include <obrtc/localtrack.h>
#include <obrtc/taskthread.h>
#include <obrtc/videodevice.h>
#include <obrtc/videosource.h>
#include <obrtc/webrtccore.h>
#include <colourwindow.h>
#include <xserver.h>

#include "capturedwindows.h"
#include "framecollector.h"

#include <QGuiApplication>
#include <QPointer>
#include <QSemaphore>
#include <QtTest>

#include <memory>

using namespace obrtc;
using testsupport::ColourWindow;

namespace {

// Keeps one of the core's task threads busy from its construction (once started() says the
// thread took the task) to its destruction, as a long task there does: a capture source being
// made or restarted.
class HeldThread
{
public:
    explicit HeldThread(TaskThread *thread)
    {
        auto started = m_started;
        auto release = m_release;
        thread->post([started, release] {
            started->release();
            release->acquire();
        });
    }
    ~HeldThread() { m_release->release(); }
    bool started() { return m_started->tryAcquire(1, 20000); }

private:
    std::shared_ptr<QSemaphore> m_started = std::make_shared<QSemaphore>();
    std::shared_ptr<QSemaphore> m_release = std::make_shared<QSemaphore>();
};
} // namespace

class TestCaptureSinks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        CameraEnumeration::setCameraListProvider([] {
            return QList<CameraDescription>{{"pattern", "pattern-id", "videotestsrc is-live=true pattern=green"}};
        });
        WebRTCCore::instance()->init();
        QCOMPARE(WebRTCCore::instance()->status(), int(WebRTCCore::Initialized));
    }

    // The source list asks the window's thread for each source's thumbnail and feeds it once it
    // comes. A list closed and opened again at once (the source dialog closed and opened) gets
    // the thumbnails asked for by the list before as well as its own: each source takes one, the
    // one it shows and announces once, and the other is freed without ever having been fed,
    // while the source's capturer goes on feeding the one it took.
    void thumbnailsAskedForTwice()
    {
        CaptureSourcesManager manager;
        CaptureSourcesModel screens, windows;
        connect(&manager, &CaptureSourcesManager::sourceChanged, this,
                [&](QSharedPointer<CaptureSource> source, bool added) {
                    auto &model = source->sourceType() == CaptureSource::WINDOW ? windows : screens;
                    added ? model.addSource(source) : model.removeSource(source);
                });
        // The requests, seen on the polling thread as it makes them; they are handled on this
        // thread, whose events wait while the test does not run them.
        QSemaphore requested;
        connect(&manager, &CaptureSourcesManager::createVideoSink, this, [&requested](int) { requested.release(); },
                Qt::DirectConnection);

        manager.startPolling();
        QVERIFY(requested.tryAcquire(1, 20000));
        manager.stopPolling();
        QVERIFY(manager.wait(20000));
        requested.acquire(requested.available());
        manager.startPolling();
        QVERIFY(requested.tryAcquire(1, 20000));

        // Both lists' requests are handled now, and the thumbnails go to the running list. A
        // window shown afterwards is listed by a later poll, which has dealt with them all
        // by the time the window is announced.
        QCoreApplication::processEvents();
        ColourWindow marker(QColor(40, 90, 200), "capture-sinks-marker", QRect(300, 300, 320, 200));
        marker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&marker, 20000));
        auto announced = [&] {
            for (int i = 0; i < windows.count(); ++i)
                if (windows.title(i) == QLatin1String("capture-sinks-marker"))
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(announced(), 20000);
        QCOMPARE(screens.count(), 1);
        QPointer<VideoSource> shown = screens.snapshot(0);
        QVERIFY(shown);
        // The screen's capturer feeds on: frames after the other thumbnail was freed.
        const quint64 before = shown->framesSet();
        QTRY_VERIFY_WITH_TIMEOUT(shown && shown->framesSet() >= before + 2, 20000);
        QCOMPARE(screens.count(), 1);
        QCOMPARE(screens.snapshot(0), shown.data());

        manager.stopPolling();
        QVERIFY(manager.wait(20000));
        QTRY_COMPARE(screens.count(), 0);
        QTRY_COMPARE(windows.count(), 0);
    }

    // A preview taken off the camera is freed by its owner as soon as removeSink returns, also
    // while the core's worker thread is busy: the camera goes on feeding the other preview.
    void cameraPreviewRemovedWhileWorkerBusy()
    {
        CameraManager *manager = CameraManager::instance();
        manager->refreshDevices();
        auto kept = std::make_unique<VideoSource>();
        auto removed = std::make_unique<VideoSource>();
        manager->addSink(kept.get());
        manager->addSink(removed.get());
        QVERIFY(manager->isRunning());
        QTRY_VERIFY_WITH_TIMEOUT(kept->framesSet() >= 2 && removed->framesSet() >= 2, 20000);

        {
            HeldThread worker(WebRTCCore::instance()->workerThread());
            QVERIFY(worker.started());
            manager->removeSink(removed.get());
            removed.reset();
            const quint64 before = kept->framesSet();
            QTRY_VERIFY_WITH_TIMEOUT(kept->framesSet() >= before + 5, 20000);
        }
        manager->removeSink(kept.get());
        QVERIFY(!manager->isRunning());
        WebRTCCore::instance()->cleanCameraSources();
    }

    // A window's capture tells a listener of the call that presents it of new sizes. The call's
    // side takes the listener back before freeing it, also while the core's signalling thread
    // is busy: the window, resized afterwards, is captured at its new size with nobody told.
    void windowListenerReleasedWhileSignalingBusy()
    {
        ColourWindow window(QColor(200, 60, 40), "capture-sinks-window", QRect(200, 200, 300, 200));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, 20000));
        QTRY_VERIFY(windowIdByTitle("capture-sinks-window") != 0);

        WebRTCCore *core = WebRTCCore::instance();
        WebRTCCore::setVideoSourceFactory(&createCapturedVideoSource);
        TrackConfig config(TrackConfig::Window, QStringLiteral("window-track"));
        config.setUuid(QStringLiteral("window-track-uuid"));
        config.setWindowId(windowIdByTitle("capture-sinks-window"));
        auto listener = std::make_unique<VideoCapturerListenerImpl>();
        QList<QSize> reported;
        connect(listener.get(), &VideoCapturerListenerImpl::resolutionChanged, this,
                [&reported](QSize size) { reported << size; });
        std::shared_ptr<LocalTrack> track = core->createTrack(config, listener.get());
        QVERIFY(track);

        VideoDevice device(QStringLiteral("Window"), QStringLiteral("WindowId"), {});
        device.setWindowId(config.windowId());
        auto source = core->getOrCreateVideoSource(device, WebRTCCore::Window);
        QVERIFY(source);
        FrameCollector frames;
        source->AddOrUpdateSink(&frames, {});
        auto frameSize = [&frames] {
            const VideoFrame last = frames.last();
            return frames.count() ? QSize(last.width(), last.height()) : QSize();
        };
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 0, 20000);
        // The listener is told of a new size.
        const QSize first = frameSize();
        window.resize(360, 240);
        QTRY_VERIFY_WITH_TIMEOUT(frameSize() != first, 20000);
        const QSize resized = frameSize();
        QTRY_VERIFY_WITH_TIMEOUT(reported.contains(resized), 20000);
        {
            HeldThread signaling(core->signalingThread());
            QVERIFY(signaling.started());
            core->releaseCaptureListener(listener.get());
            listener.reset();
            window.resize(420, 280);
            QTRY_VERIFY_WITH_TIMEOUT(frameSize() != resized && frameSize() != first, 20000);
        }
        QVERIFY(!reported.contains(frameSize()));
        source->RemoveSink(&frames);
        source.reset();
        track.reset();
        core->cleanWindowSources();
    }
};

// An X server of the test's own: the windows it shows and lists are its own.
int main(int argc, char **argv)
{
    return testsupport::execOnOwnXServer<TestCaptureSinks>(argc, argv, {QStringLiteral("1920x1080"), true, true});
}
#include "tst_capturesinks.moc"
