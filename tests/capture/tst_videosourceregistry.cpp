// The core's registry of local video sources: one capturer per device id, shared by its
// holders, stopped when the last one lets go.
#include "framecollector.h"

#include <obrtc/capturer/capturertracksource.h>
#include <obrtc/taskthread.h>
#include <obrtc/videodevice.h>
#include <obrtc/videotracksource.h>
#include <obrtc/webrtccore.h>

#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QtTest>

#include <memory>

using namespace obrtc;

namespace {

int captureThreads()
{
    int n = 0;
    const QDir tasks("/proc/self/task");
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + "/comm"));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "CaptureThread")
            ++n;
    }
    return n;
}

VideoDevice fixedDevice(const QString &name, const QString &id)
{
    VideoDevice device(name, id, {});
    VideoCaptureCapability c;
    c.width = 640;
    c.height = 360;
    c.maxFPS = 10;
    device.setCapability(Capability(QString(), c));
    device.setScreenId(0);
    return device;
}

// Keeps the core's worker thread busy from its construction (once started() says the thread took
// the task) to its destruction, as a long task there does.
class HeldWorker
{
public:
    HeldWorker()
    {
        auto started = m_started;
        auto release = m_release;
        WebRTCCore::instance()->workerThread()->post([started, release] {
            started->release();
            release->acquire();
        });
    }
    ~HeldWorker() { m_release->release(); }
    bool started() { return m_started->tryAcquire(1, 20000); }

private:
    std::shared_ptr<QSemaphore> m_started = std::make_shared<QSemaphore>();
    std::shared_ptr<QSemaphore> m_release = std::make_shared<QSemaphore>();
};

} // namespace

class TestVideoSourceRegistry : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void refusedBeforeInit()
    {
        QTest::ignoreMessage(QtWarningMsg,
                             "Impossible to create a Video Source. WebRTCCore is not initialized. Current status 0");
        QVERIFY(!WebRTCCore::instance()->getOrCreateVideoSource(fixedDevice("Desktop", "DesktopId"),
                                                                WebRTCCore::Desktop));
        WebRTCCore::instance()->init();
        QCOMPARE(WebRTCCore::instance()->status(), int(WebRTCCore::Initialized));
    }

    // Two holders of the screen share one capturer and one capture thread; the registry entry
    // and the holders all gone, the thread ends.
    void sharedScreenCapturer()
    {
        WebRTCCore *core = WebRTCCore::instance();
        const VideoDevice desktop = fixedDevice("Desktop", "DesktopId");
        auto first = core->getOrCreateVideoSource(desktop, WebRTCCore::Desktop);
        QVERIFY(first);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("No need to create Video Source with id: \"DesktopId\" as it already exists."));
        auto second = core->getOrCreateVideoSource(desktop, WebRTCCore::Desktop);
        QCOMPARE(second.get(), first.get());
        QCOMPARE(captureThreads(), 1);

        FrameCollector a, b;
        first->AddOrUpdateSink(&a, {});
        second->AddOrUpdateSink(&b, {});
        QTRY_VERIFY(a.count() > 2 && b.count() > 2);
        QCOMPARE(QSize(a.last().width(), a.last().height()), QSize(640, 360));

        auto window = core->getOrCreateVideoSource(fixedDevice("Window", "WindowId"), WebRTCCore::Window);
        QVERIFY(window.get() != first.get());
        QCOMPARE(core->videoSourceCount(), 2);
        window.reset();
        core->cleanWindowSources();

        // Cleaning is called once no call holds the screen any longer: the capture stops then,
        // even while a late holder (a track still being torn down) has the source.
        core->cleanDesktopSources();
        QCOMPARE(core->videoSourceCount(), 0);
        QCOMPARE(captureThreads(), 0);
        first->RemoveSink(&a);
        first.reset();
        second->RemoveSink(&b);
        second.reset();
        QCOMPARE(captureThreads(), 0);
    }

    void removeUnknown()
    {
        QTest::ignoreMessage(QtWarningMsg, "No exist a VideoTrackSourceInterface for the id \"nothing\"");
        WebRTCCore::instance()->removeVideoSource(fixedDevice("x", "nothing"));
    }

    // A new capability restarts the stored capturer with it.
    void setCapability()
    {
        WebRTCCore *core = WebRTCCore::instance();
        auto source = core->getOrCreateVideoSource(fixedDevice("Desktop", "DesktopId"), WebRTCCore::Desktop);
        FrameCollector frames;
        source->AddOrUpdateSink(&frames, {});
        QTRY_VERIFY(frames.count() > 0);
        VideoCaptureCapability smaller;
        smaller.width = 320;
        smaller.height = 180;
        smaller.maxFPS = 10;
        core->setCapability("DesktopId", smaller);
        QTRY_COMPARE(QSize(frames.last().width(), frames.last().height()), QSize(320, 180));
        source->RemoveSink(&frames);
        QTest::ignoreMessage(QtWarningMsg, "Device \"unknown\" not found");
        core->setCapability("unknown", smaller);
        core->cleanDesktopSources();
    }

    // A source is out of the registry when its removal returns, also when the worker thread,
    // which stops and drops it, is busy then (the registry is not changed afterwards by a task
    // its caller gave up waiting for); it stops once the worker gets to it.
    void removedWhileWorkerBusy()
    {
        WebRTCCore *core = WebRTCCore::instance();
        auto source = core->getOrCreateVideoSource(fixedDevice("Desktop", "DesktopId"), WebRTCCore::Desktop);
        QVERIFY(source);
        FrameCollector frames;
        source->AddOrUpdateSink(&frames, {});
        QTRY_VERIFY(frames.count() > 0);
        const int count = core->videoSourceCount();
        {
            HeldWorker worker;
            QVERIFY(worker.started());
            core->cleanDesktopSources();
            QCOMPARE(core->videoSourceCount(), count - 1);
            QCOMPARE(captureThreads(), 1);
        }
        QTRY_COMPARE(captureThreads(), 0);
        source->RemoveSink(&frames);
    }

    // De-initialisation empties the registry except for the forwarding source.
    void deinitKeepsForwarding()
    {
        WebRTCCore *core = WebRTCCore::instance();
        QVERIFY(core->createActiveDisplaySource(fixedDevice("ADScreen", "ADScreenId")));
        QVERIFY(core->createForwardingSource(fixedDevice("ForwardScreen", "ForwardScreenId")));
        QVERIFY(core->activeDisplaySource("ADScreenId"));
        QVERIFY(core->getOrCreateVideoSource(fixedDevice("Desktop", "DesktopId"), WebRTCCore::Desktop));
        QCOMPARE(core->videoSourceCount(), 3);
        core->deinit();
        QCOMPARE(core->videoSourceCount(), 1);
    }
};

QTEST_MAIN(TestVideoSourceRegistry)
#include "tst_videosourceregistry.moc"
