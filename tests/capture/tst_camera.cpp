// The camera manager and the camera capturer over a synthetic camera (these machines have
// none); the system's V4L2 cameras where there are some.
#include "framecollector.h"

#include <obrtc/cameramanager.h>
#include <obrtc/capturer/cameracapturemodule.h>
#include <obrtc/capturer/capturertracksource.h>
#include <obrtc/webrtccore.h>

#include <QtTest>

using namespace obrtc;

namespace {

// The id is derived from the name, "pattern" giving "pattern-id"; the element is written as a
// GStreamer pipeline description.
CameraDescription synthetic(const QString &name, const QString &element)
{
    return {name, name + "-id", element};
}

Capability cap(const QString &name, int w, int h, int fps)
{
    VideoCaptureCapability c;
    c.width = w;
    c.height = h;
    c.maxFPS = fps;
    return Capability(name, c);
}

} // namespace

// The tests share the manager singleton and the camera list provider, and Qt Test runs them in
// declaration order. noCameraOpens() replaces the provider for good, so tests that need the
// working pattern camera belong before it.
class TestCamera : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // The broken camera comes first, so that opening one has to fall through to the second.
        CameraEnumeration::setCameraListProvider([] {
            return QList<CameraDescription>{
                    synthetic("broken", "v4l2src device=/nonexistent/video9"),
                    synthetic("pattern", "videotestsrc is-live=true pattern=green")};
        });
        WebRTCCore::instance()->init();
    }

    void deviceList()
    {
        CameraManager *manager = CameraManager::instance();
        manager->refreshDevices();
        // The two provided cameras show up as one entry with a fixed name and id, not under their
        // own names.
        QCOMPARE(manager->devices().size(), 1);
        const VideoDevice device = manager->devices().first();
        QCOMPARE(device.name(), QString("Camera"));
        QCOMPARE(device.id(), QString("CameraId"));
        QVERIFY(device.capabilities().isEmpty());
        QCOMPARE(device.windowId(), 0);
        QCOMPARE(device.screenId(), -1);
        QCOMPARE(manager->currentDevice().name(), QString("Camera"));

        QSignalSpy stopped(manager, &CameraManager::stopped);
        // Qt Test fails the test if this message is not logged, so the refusal itself is checked
        // as well as the missing stopped signal.
        QTest::ignoreMessage(QtDebugMsg, "Couldn't set device because it's not in the list.");
        manager->setDevice(VideoDevice("Other", "OtherId", {}));
        QCOMPARE(stopped.count(), 0);
    }

    // Sizes and rates compared as numbers, not as texts.
    void preferredCapability_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("expected");
        // As texts "640x480" would sort after "1280x720", since '6' is greater than '1', and a
        // text comparison would pick the smaller picture.
        QTest::newRow("larger picture") << QStringList{"640x480", "1280x720"} << "1280x720";
        QTest::newRow("higher rate") << QStringList{"1280x720@15", "1280x720@30"} << "1280x720@30";
    }
    void preferredCapability()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, expected);
        // The map is sorted by its text keys, so the order in which a row lists its names does not
        // reach bestCapability().
        QMap<QString, Capability> map;
        for (const QString &name : names) {
            // "1280x720@15" splits into 1280, 720 and 15. "640x480" has no third part and takes
            // the default rate of 30.
            const QStringList parts = name.split(QRegularExpression("[x@]"));
            map.insert(name, cap(name, parts[0].toInt(), parts[1].toInt(), parts.value(2, "30").toInt()));
        }
        QCOMPARE(CameraManager::bestCapability(map).name(), expected);
    }

    // The first camera that starts is opened: the broken one is passed over.
    void firstCameraThatStarts()
    {
        auto source = CapturerTrackSource::createCamera();
        QVERIFY(source);
        FrameCollector frames;
        source->AddOrUpdateSink(&frames, {});
        QTRY_VERIFY(frames.count() > 2);
        // Green can only come from the pattern camera. The tolerance is wider than the default of
        // near().
        QVERIFY(near(pixelAt(frames.last(), 4, 4), QColor(0, 255, 0), 30));
        // The collector is declared after the source and so is destroyed before it; it has to be
        // unregistered first.
        source->RemoveSink(&frames);
    }

    // Adding a preview starts the camera; several previews see the same frames; removing the
    // last one stops it; a sink added twice is kept once.
    void previews()
    {
        CameraManager *manager = CameraManager::instance();
        QSignalSpy started(manager, &CameraManager::started);
        QSignalSpy stopped(manager, &CameraManager::stopped);
        FrameCollector first, second;
        manager->addSink(&first);
        // Compared without waiting: the signal must have been emitted by the time addSink()
        // returns.
        QCOMPARE(started.count(), 1);
        QVERIFY(manager->isRunning());
        manager->addSink(&second);
        // Added twice on purpose. The single removeSink(&second) below must still be enough to
        // stop the camera.
        manager->addSink(&second);
        QCOMPARE(started.count(), 1);
        QTRY_VERIFY(first.count() > 2 && second.count() > 2);

        manager->removeSink(&first);
        QCOMPARE(stopped.count(), 0);
        const int before = first.count();
        // Several frame intervals pass here, so a frame still reaching the removed sink would
        // change its count.
        QTest::qWait(300);
        QCOMPARE(first.count(), before);
        manager->removeSink(&second);
        QCOMPARE(stopped.count(), 1);
        QVERIFY(!manager->isRunning());
        const int secondBefore = second.count();
        QTest::qWait(300);
        QCOMPARE(second.count(), secondBefore);
    }

    // A camera that does not open is reported as stopped, not as started.
    void noCameraOpens()
    {
        // Leaves only the camera that cannot open, so there is nothing to fall back to.
        CameraEnumeration::setCameraListProvider([] {
            return QList<CameraDescription>{synthetic("broken", "v4l2src device=/nonexistent/video9")};
        });
        WebRTCCore::instance()->cleanCameraSources(); // the registry's camera of the tests above
        CameraManager *manager = CameraManager::instance();
        QSignalSpy started(manager, &CameraManager::started);
        QSignalSpy stopped(manager, &CameraManager::stopped);
        QTest::ignoreMessage(QtWarningMsg, "The CameraSource is NULL");
        manager->start();
        QCOMPARE(started.count(), 0);
        QCOMPARE(stopped.count(), 1);
        QVERIFY(!manager->isRunning());
    }

    void systemCameras()
    {
        // Asks the system directly, so the provider set by the earlier tests has no influence
        // here.
        const QList<CameraDescription> cameras = CameraEnumeration::systemCameras();
        if (cameras.isEmpty())
            QSKIP("This machine has no V4L2 camera.");
        std::unique_ptr<CameraCaptureModule> module(new CameraCaptureModule(cameras.first()));
        FrameCollector frames;
        module->RegisterCaptureDataCallback(&frames);
        VideoCaptureCapability c;
        // Only the rate is requested; the other fields keep their defaults.
        c.maxFPS = 30;
        QCOMPARE(module->StartCapture(c), 0);
        QTRY_VERIFY(frames.count() > 0);
        // Capture has to end before the collector goes, as it is destroyed before the module.
        module->StopCapture();
    }
};

QTEST_GUILESS_MAIN(TestCamera)
#include "tst_camera.moc"
