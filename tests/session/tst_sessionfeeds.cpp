// A participant's session shows what its call receives through video sources of its own, which
// go with the session. The call is the RTC layer's: it may go on delivering pictures after the
// session is gone (it is still closing, or nobody ended it, as when the program's exit deletes
// the connection while leaving the meeting has not finished), and must hand none to a source
// freed with the session. A source left behind on the call's track is called in freed memory: the
// sanitizer build reports it, and the normal build's run fills freed memory (MALLOC_PERTURB_,
// without the per-thread cache, set by CTest) so that the call crashes.
//
// The client joins the receiver simulator, whose WebRTC peer (aiortc) answers the call and sends
// the receiver's screen on it.
#include <app/globals.h>
#include <app/settingsmanager.h>
#include <messaging/localclientmessenger.h>
#include <obrtc/call.h>
#include <obrtc/capturer/capturedvideosource.h>
#include <obrtc/obrtc.h>
#include <obrtc/videosource.h>
#include <obrtc/webrtccore.h>
#include <receiversim.h>
#include <session/connection.h>
#include <session/webrtcsession.h>
#include <testfolders.h>

#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>

using halcyon::LocalClientMessenger;
using halcyon::Session;
using halcyon::WebRTCSession;
using halcyon::client::Connection;

namespace {
const QString kAddress = ReceiverSim::loopbackAddress(46);
const QString kMeetingId = ReceiverSim::meetingIdFor(kAddress);

class PictureCounter : public obrtc::VideoSinkInterface<obrtc::VideoFrame>
{
public:
    void OnFrame(const obrtc::VideoFrame &) override { frames.fetch_add(1); }
    std::atomic<int> frames{0};
};
} // namespace

class TestSessionFeeds : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    std::unique_ptr<ReceiverSim> m_sim;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        testsupport::useTestFolders(m_dir.path(), "SessionTests", "tst_sessionfeeds");
        halcyon::Globals::instance();
        halcyon::SettingsManager::instance()->setName("Room PC");
        LocalClientMessenger::clearReceiverCertificatePins();
        obrtc::WebRTCCore::setIceLocalAddresses({QStringLiteral("127.0.0.1")});
        obrtc::WebRTCCore::setVideoSourceFactory(&obrtc::createCapturedVideoSource);
        obrtc::OBRtc::instance()->init();
        ReceiverSim::Options options{kAddress};
        options.scenario = QJsonObject{{"meetingId", kMeetingId}, {"webrtc", true}};
        m_sim = std::make_unique<ReceiverSim>(options);
        QVERIFY2(m_sim->start(), qPrintable(m_sim->error()));
    }

    void cleanupTestCase()
    {
        obrtc::OBRtc::instance()->shutdown();
        m_sim.reset();
    }

    // The connection, and the session with it, is deleted while the receiver's screen comes in:
    // the call stays with the RTC layer, connected, and its pictures go on arriving there.
    void sessionDeletedWhileItsCallReceives()
    {
        auto connection = std::make_unique<Connection>();
        connection->connectWithID(kMeetingId);
        QTRY_COMPARE_WITH_TIMEOUT(connection->status(), Connection::Connected, 20000);
        auto *session = qobject_cast<WebRTCSession *>(connection->session());
        QVERIFY(session && session->hasCall());
        QCOMPARE(obrtc::OBRtc::instance()->calls().size(), 1);
        const QSharedPointer<obrtc::Call> call = obrtc::OBRtc::instance()->calls().first();

        // The receiver's screen reaches the session's source.
        QSignalSpy added(session, &Session::sourceAdded);
        m_sim->command({{"cmd", "rtc-screen"}, {"on", true}});
        QTRY_VERIFY_WITH_TIMEOUT(added.contains(QVariantList{QStringLiteral("screen")}), 15000);
        QPointer<obrtc::VideoSource> shown = qobject_cast<obrtc::VideoSource *>(session->getSource(QStringLiteral("screen")));
        QVERIFY(shown);
        QTRY_VERIFY_WITH_TIMEOUT(shown && shown->framesSet() >= 5, 15000);

        // A renderer of the test's own on the same track tells that the pictures go on.
        PictureCounter pictures;
        call->addRemoteVideoSink(QStringLiteral("screen"), &pictures);
        auto end = qScopeGuard([&] {
            call->removeRemoteVideoSink(QStringLiteral("screen"), &pictures);
            obrtc::OBRtc::instance()->removeCall(call);
            QTRY_COMPARE_WITH_TIMEOUT(call->state(), obrtc::Call::Disconnected, 10000);
        });
        QTRY_VERIFY_WITH_TIMEOUT(pictures.frames.load() >= 5, 15000);

        connection.reset();
        QVERIFY(shown.isNull());
        QCOMPARE(obrtc::OBRtc::instance()->calls().size(), 1);
        const int before = pictures.frames.load();
        QTRY_VERIFY_WITH_TIMEOUT(pictures.frames.load() >= before + 10, 15000);
        QCOMPARE(call->state(), obrtc::Call::Connected);
    }
};

QTEST_MAIN(TestSessionFeeds)
#include "tst_sessionfeeds.moc"
