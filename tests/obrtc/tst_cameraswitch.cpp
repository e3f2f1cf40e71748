// Switching the camera through the RTC facade while calls send it: the calls keep their camera
// senders (no new offer) and carry the new device's pictures.
#include "callpair.h"

#include "../capture/framecollector.h"

#include <obrtc/cameramanager.h>
#include <obrtc/capturer/capturedvideosource.h>
#include <obrtc/capturer/cameracapturemodule.h>
#include <obrtc/obrtc.h>
#include <obrtc/webrtccore.h>

#include <QtTest>

using namespace obrtc;

namespace {

// The pattern the synthetic camera shows; read each time the camera is opened.
QString cameraPattern = QStringLiteral("green");

const TrackConfig cameraTrack(TrackConfig::Camera, QStringLiteral("camera"));

int offersSent(const RelaySignaling &signaling)
{
    int offers = 0;
    for (const QJsonObject &message : signaling.sent) {
        if (message.value(QStringLiteral("subject")).toString() == QLatin1String("negotiating")
            && message.value(QStringLiteral("type")).toString() == QLatin1String("offer"))
            ++offers;
    }
    return offers;
}

bool lastFrameNear(FrameCollector &frames, const QColor &colour)
{
    const VideoFrame frame = frames.last();
    return frame.width() > 8 && near(pixelAt(frame, frame.width() / 2, frame.height() / 2), colour, 40);
}

} // namespace

class TestCameraSwitch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        CameraEnumeration::setCameraListProvider([] {
            return QList<CameraDescription>{
                    {QStringLiteral("pattern"), QStringLiteral("pattern-id"),
                     QStringLiteral("videotestsrc is-live=true pattern=") + cameraPattern}};
        });
        WebRTCCore::setIceLocalAddresses({QStringLiteral("127.0.0.1")});
        // Video tracks from the captured sources, as the program installs them.
        WebRTCCore::setVideoSourceFactory(&createCapturedVideoSource);
        OBRtc::instance()->init();
        QCOMPARE(WebRTCCore::instance()->status(), int(WebRTCCore::Initialized));
        QCOMPARE(OBRtc::instance()->cameraDevices().size(), 1);
        QCOMPARE(OBRtc::instance()->currentCameraDevice().name(), QStringLiteral("Camera"));
    }

    void switchWhileSending()
    {
        CallPair pair;
        QVERIFY(pair.connect());
        QSignalSpy remoteAdded(pair.b.data(), &Call::remoteTrackAdded);
        pair.a->addTrack(cameraTrack);
        QTRY_COMPARE_WITH_TIMEOUT(remoteAdded.size(), 1, 10000);
        FrameCollector frames;
        pair.b->addRemoteVideoSink(cameraTrack, &frames);
        QTRY_VERIFY_WITH_TIMEOUT(lastFrameNear(frames, QColor(0, 255, 0)), 10000);
        const int offers = offersSent(*pair.signalingA);

        // The current device again: nothing changes.
        QTest::ignoreMessage(QtDebugMsg, "Old device is the same as new device.");
        QVERIFY(!OBRtc::instance()->setCameraDevice(OBRtc::instance()->currentCameraDevice()));
        frames.clear();
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 5, 5000);
        QVERIFY(lastFrameNear(frames, QColor(0, 255, 0)));

        // Another device: the old capturer goes and the senders take the pictures of the camera
        // opened anew (here the synthetic camera, now red).
        cameraPattern = QStringLiteral("red");
        QVERIFY(OBRtc::instance()->setCameraDevice(VideoDevice(QStringLiteral("Other"), QStringLiteral("OtherId"), {})));
        QTRY_VERIFY_WITH_TIMEOUT(lastFrameNear(frames, QColor(255, 0, 0)), 10000);
        QTest::qWait(500);
        QCOMPARE(offersSent(*pair.signalingA), offers);
        pair.b->removeRemoteVideoSink(cameraTrack, &frames);
    }
};

QTEST_MAIN(TestCameraSwitch)
#include "tst_cameraswitch.moc"
