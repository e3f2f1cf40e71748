// Presenting through the application root, end to end: the client joins the receiver simulator
// (a real WebRTC peer) and shares the screen of an X server of its own, a window, the camera (a
// synthetic source) and the computer's sound; the simulator decodes what arrives and reports the
// average colour of each new video track's first picture.
#include "../net/fakesettings.h"
#include "gstobjectledger.h"
#include "localcredentials.h"
#include "rtcresources.h"

#include <app/appconfigurationmanager.h>
#include <app/localaudio.h>
#include <session/client.h>
#include <session/connection.h>
#include <messaging/localclientmessenger.h>
#include <session/meeting.h>
#include <receiversim.h>
#include <session/session.h>
#include <app/settingsmanager.h>
#include <session/sourcemanager.h>

#include <obrtc/call.h>
#include <obrtc/cameramanager.h>
#include <obrtc/capturer/capturedvideosource.h>
#include <obrtc/capturer/cameracapturemodule.h>
#include <obrtc/capturer/capturesourcesmodel.h>
#include <obrtc/obrtc.h>
#include <testfolders.h>
#include <obrtc/videoframe.h>
#include <obrtc/videosource.h>
#include <obrtc/webrtccore.h>
#include <xserver.h>

#include <QDateTime>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QRasterWindow>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>

using halcyon::Client;
using halcyon::client::Meeting;
using halcyon::Session;
using halcyon::client::Connection;

namespace {
const QString kAddress = ReceiverSim::loopbackAddress(35);
const QString kMeetingId = ReceiverSim::meetingIdFor(kAddress);
const QColor kCameraColour(40, 200, 90);

class ColourWindow : public QRasterWindow
{
public:
    explicit ColourWindow(const QString &title) { setTitle(title); }
    void paint(const QColor &colour)
    {
        m_colour = colour;
        m_painted = false;
        update();
    }
    bool painted() const { return m_painted; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(QRect(QPoint(), size()), m_colour);
        m_painted = true;
    }

private:
    QColor m_colour = Qt::black;
    bool m_painted = false;
};

// Counts the pictures of a remote video track.
class PictureCounter : public obrtc::VideoSinkInterface<obrtc::VideoFrame>
{
public:
    void OnFrame(const obrtc::VideoFrame &) override { frames.fetch_add(1); }
    std::atomic<int> frames{0};
};

QString describe(const QJsonObject &entry)
{
    return QString::fromUtf8(QJsonDocument(entry).toJson(QJsonDocument::Compact));
}

// H.264 and the YUV round trip move a flat colour by a few levels at most.
// The media of the sections of a description that send ("video", "audio"), in order.
QStringList sendingSections(const QString &sdp)
{
    QStringList sending;
    QString media;
    for (const QString &line : sdp.split(QStringLiteral("\r\n"))) {
        if (line.startsWith(QLatin1String("m=")))
            media = line.mid(2).section(QLatin1Char(' '), 0, 0);
        else if (line == QLatin1String("a=sendonly") || line == QLatin1String("a=sendrecv"))
            sending << media;
    }
    return sending;
}

bool near(const QJsonObject &frame, const QColor &colour)
{
    const QJsonArray rgb = frame.value("rgb").toArray();
    if (rgb.size() != 3)
        return false;
    const int expected[] = {colour.red(), colour.green(), colour.blue()};
    for (int i = 0; i < 3; ++i) {
        if (qAbs(rgb.at(i).toDouble() - expected[i]) > 16)
            return false;
    }
    return true;
}
} // namespace

class TestPresenting : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    LocalCredentials m_credentials;
    std::unique_ptr<ReceiverSim> m_sim;
    std::unique_ptr<ColourWindow> m_screen;

    Connection *connection() const { return Client::instance()->connection(); }
    Session *local() const { return connection()->session(); }

    QList<QJsonObject> sent(const QString &subject) const
    {
        QList<QJsonObject> found;
        for (const QJsonObject &m : m_sim->messages())
            if (m.value("subject").toString() == subject)
                found << m;
        return found;
    }

    // The first decoded picture of a video track that arrived after the first `before` ones and
    // shows `colour`; failing that, the last such picture (or an empty object) to report.
    QJsonObject nextFrame(int before, const QColor &colour, int timeoutMs = 15000) const
    {
        QJsonObject found;
        m_sim->waitFor(
                [&](const QList<QJsonObject> &) {
                    const QList<QJsonObject> frames = m_sim->events("video-frame");
                    for (int i = before; i < frames.size(); ++i) {
                        found = frames.at(i);
                        if (near(found, colour))
                            return true;
                    }
                    return false;
                },
                timeoutMs);
        return found;
    }

    obrtc::Call *call() const
    {
        const auto calls = obrtc::OBRtc::instance()->calls();
        return calls.size() == 1 ? calls.first().data() : nullptr;
    }

    bool paintScreen(const QColor &colour)
    {
        m_screen->paint(colour);
        return QTest::qWaitFor([&] { return m_screen->painted(); }, 5000);
    }

    // Presents through the connection as the user's button does; the time from the request to
    // the simulator's first decoded picture goes to the log.
    QJsonObject present(const QString &what, const QColor &colour)
    {
        const int frames = m_sim->events("video-frame").size();
        const int requests = sent("active-display-change").size();
        const qint64 start = QDateTime::currentMSecsSinceEpoch();
        connection()->startPresent();
        const QJsonObject frame = nextFrame(frames, colour);
        if (!frame.isEmpty())
            qInfo().noquote() << what << "presented, first decoded picture after"
                              << qRound64(frame.value("wall").toDouble() * 1000) - start << "ms";
        if (sent("active-display-change").size() != requests + 1)
            return {};
        return frame;
    }

    // Whether the simulator has heard, since the first `before` messages of the subject, one that
    // says `on` in its body's `field`, the last of them.
    bool heardLast(const QString &subject, int before, const char *field, bool on) const
    {
        const QList<QJsonObject> heard = sent(subject);
        return heard.size() > before && heard.last().value("body").toObject().value(field).toBool(!on) == on;
    }

    // Stops presenting; true once the receiver has heard the request to stop and the screen's
    // mute, and the call has removed the track.
    bool stop()
    {
        QSignalSpy removed(call(), &obrtc::Call::localTrackRemoved);
        const int requests = sent("active-display-change").size();
        const int mutes = sent("mute-screen").size();
        connection()->stopPresent();
        if (!QTest::qWaitFor([&] { return removed.contains(QVariantList{QStringLiteral("screen")}); }, 10000))
            return false;
        // The simulator enters what it heard in its transcript in its own time, one message after
        // the other: the request to stop, then the mute.
        if (!QTest::qWaitFor([&] { return sent("active-display-change").size() > requests && heardLast("mute-screen", mutes, "mute", true); },
                             5000))
            return false;
        const QList<QJsonObject> changes = sent("active-display-change");
        if (changes.size() != requests + 1 || changes.last().value("activate").toBool(true))
            return false;
        return !local()->screenEnabled() && Meeting::instance()->status() == Meeting::MeetingIdle;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        testsupport::useTestFolders(m_dir.path(), "SessionTests", "tst_presenting");
        QVERIFY(m_credentials.isListening());
        halcyon::AppConfigurationManager::instance()->setSettingsAdapter(
                new FakeSettings({{QStringLiteral("rest/stunturnhost"), m_credentials.baseUrl()}}));
        halcyon::LocalClientMessenger::clearReceiverCertificatePins();
        obrtc::WebRTCCore::setIceLocalAddresses({QStringLiteral("127.0.0.1")});
        obrtc::CameraEnumeration::setCameraListProvider([] {
            const QString element = QStringLiteral("videotestsrc is-live=true pattern=solid-color foreground-color=0xff%1")
                                            .arg(kCameraColour.rgb() & 0xffffff, 6, 16, QLatin1Char('0'));
            return QList<obrtc::CameraDescription>{{"pattern", "pattern-id", element}};
        });

        m_screen = std::make_unique<ColourWindow>(QStringLiteral("Whole screen"));
        m_screen->setGeometry(QGuiApplication::primaryScreen()->geometry());
        m_screen->setFlags(Qt::FramelessWindowHint);
        m_screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_screen.get(), 15000));

        ReceiverSim::Options options{kAddress};
        options.scenario = QJsonObject{{"meetingId", kMeetingId}, {"webrtc", true}};
        m_sim = std::make_unique<ReceiverSim>(options);
        QVERIFY2(m_sim->start(), qPrintable(m_sim->error()));

        Client *client = Client::instance();
        // Video tracks from the captured sources, as the program installs them.
        obrtc::WebRTCCore::setVideoSourceFactory(&obrtc::createCapturedVideoSource);
        client->open();
        QSignalSpy joined(client, &Client::joinedMeeting);
        QElapsedTimer clock;
        clock.start();
        client->startConnectionProcess(QStringLiteral("Room PC"), kMeetingId);
        QVERIFY(joined.wait(20000));
        qInfo() << "meeting ID to Connected:" << clock.elapsed() << "ms";
        QVERIFY(local());
        QVERIFY(call());
    }

    void cleanupTestCase()
    {
        if (!m_sim)
            return;
        Client *client = Client::instance();
        QSignalSpy closed(client, &Client::closed);
        client->close();
        // Out of a meeting the close is immediate.
        QVERIFY(!closed.isEmpty() || closed.wait(10000));
        m_sim.reset();
    }

    // Each round paints the screen anew, so each first picture shows that round's colour.
    void presentScreenThreeTimes()
    {
        const QList<QColor> colours{QColor(220, 40, 40), QColor(30, 160, 230), QColor(240, 210, 30)};
        const QString self = local()->uid();
        for (int round = 0; round < colours.size(); ++round) {
            const QByteArray label = "round " + QByteArray::number(round + 1);
            QVERIFY2(paintScreen(colours[round]), label);
            const QJsonObject frame = present(QStringLiteral("screen, ") + label, colours[round]);
            QVERIFY2(!frame.isEmpty(), label);
            const QJsonObject request = sent("active-display-change").last();
            QCOMPARE(request.value("target").toString(), self);
            QVERIFY(request.value("activate").toBool());
            QVERIFY2(near(frame, colours[round]), qPrintable(describe(frame)));
            QCOMPARE(frame.value("width").toInt(), m_screen->width());
            QCOMPARE(Meeting::instance()->status(), Meeting::MeetingPresenting);
            QVERIFY(local()->isAD());
            QVERIFY2(stop(), label);
        }
        QCOMPARE(call()->state(), obrtc::Call::Connected);
    }

    // The user switching the screen on and off faster than the call negotiates: the changes
    // apply in order (an addition and a removal that meet in one batch cancel out), the call
    // stays up, and presenting afterwards shows the screen.
    void rapidScreenToggle()
    {
        QSignalSpy added(call(), &obrtc::Call::localTrackAdded);
        QSignalSpy removed(call(), &obrtc::Call::localTrackRemoved);
        // Switched off before the call takes the track in.
        for (int i = 0; i < 4; ++i) {
            local()->setScreenEnabled(true);
            local()->setScreenEnabled(false);
        }
        // Switched off while the offer with the new track is on its way.
        for (int i = 0; i < 3; ++i) {
            const int before = added.size();
            local()->setScreenEnabled(true);
            QVERIFY(QTest::qWaitFor([&] { return added.size() > before; }, 10000));
            local()->setScreenEnabled(false);
        }
        // Once every track of the storm is gone, a picture in the new colour can only come
        // from the presentation below.
        QVERIFY(QTest::qWaitFor([&] { return removed.size() == added.size(); }, 15000));
        QVERIFY(paintScreen(QColor(200, 60, 200)));
        const QJsonObject frame = present(QStringLiteral("screen after toggling"), QColor(200, 60, 200));
        QVERIFY2(near(frame, QColor(200, 60, 200)), qPrintable(describe(frame)));
        QVERIFY(stop());
        QCOMPARE(call()->state(), obrtc::Call::Connected);
    }

    // A window chosen in the source list is presented instead of the screen.
    void presentWindow()
    {
        halcyon::SourceManager *sources = connection()->sourceManager();
        ColourWindow shared(QStringLiteral("Presented test window"));
        shared.setGeometry(100, 100, 480, 360);
        shared.paint(QColor(250, 130, 20));
        m_screen->paint(Qt::black);
        shared.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shared));
        sources->start();
        obrtc::CaptureSourcesModel *windows = sources->availableWindows();
        int index = -1;
        QTRY_VERIFY_WITH_TIMEOUT(
                [&] {
                    for (int i = 0; i < windows->count(); ++i)
                        if (windows->title(i) == shared.title())
                            return (index = i) >= 0;
                    return false;
                }(),
                10000);
        sources->selectWindow(index);
        sources->stop();
        QCOMPARE(sources->selectedSourceType(), int(halcyon::SourceManager::WINDOW));

        const QJsonObject frame = present(QStringLiteral("window"), QColor(250, 130, 20));
        QVERIFY(!frame.isEmpty());
        QVERIFY2(near(frame, QColor(250, 130, 20)), qPrintable(describe(frame)));
        QCOMPARE(frame.value("width").toInt(), 480);
        QVERIFY(stop());
        sources->selectScreen(0);
    }

    // The camera goes into the call and out again; the receiver hears about each switch.
    void shareCamera()
    {
        QSignalSpy added(call(), &obrtc::Call::localTrackAdded);
        QSignalSpy removed(call(), &obrtc::Call::localTrackRemoved);
        const int frames = m_sim->events("video-frame").size();
        int switches = sent("active-camera").size();
        connection()->setCamEnabled(true);
        QTRY_VERIFY(added.contains(QVariantList{QStringLiteral("camera")}));
        const QJsonObject frame = nextFrame(frames, kCameraColour);
        QVERIFY2(near(frame, kCameraColour), qPrintable(describe(frame)));
        QVERIFY(m_sim->waitFor([&](const QList<QJsonObject> &) { return heardLast("active-camera", switches, "onoff", true); }));

        switches = sent("active-camera").size();
        connection()->setCamEnabled(false);
        QTRY_VERIFY(removed.contains(QVariantList{QStringLiteral("camera")}));
        QVERIFY(m_sim->waitFor([&](const QList<QJsonObject> &) { return heardLast("active-camera", switches, "onoff", false); }));
        QVERIFY(!local()->camEnabled());
    }

    // The user's own view of the camera: one picture source for every start, fed while the
    // camera runs and no longer once it stops.
    void localCameraPreview()
    {
        Client *client = Client::instance();
        QSignalSpy changed(client, &Client::localCameraSourceChanged);
        client->startLocalCamera();
        auto *source = qobject_cast<obrtc::VideoSource *>(client->localCameraSource());
        QVERIFY(source);
        QCOMPARE(changed.size(), 1);
        // Counted on the delivering thread, which may still be in the count after the test.
        const auto counted = std::make_shared<std::atomic<int>>(0);
        std::atomic<int> &pictures = *counted;
        connect(source, &obrtc::VideoSource::frameReceived, this, [counted] { ++*counted; }, Qt::DirectConnection);
        QTRY_VERIFY_WITH_TIMEOUT(pictures > 0, 10000);

        client->stopLocalCamera();
        QTest::qWait(300); // a picture already on its way
        const int stopped = pictures;
        QTest::qWait(500);
        QCOMPARE(int(pictures), stopped);

        client->startLocalCamera();
        QCOMPARE(client->localCameraSource(), source);
        QCOMPARE(changed.size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(pictures > stopped, 10000);
        client->stopLocalCamera();
        disconnect(source, nullptr, this, nullptr);
    }

    // Presenting with the computer's sound, as the source dialog asks for it with its sound box
    // ticked: the offer that starts the picture sends no sound, a later one adds it, and the
    // receiver takes both; stopping ends both. The speakers are muted for it (as the settings ask)
    // once the call carries the sound, not before the picture goes into the call.
    void presentWithSound()
    {
        halcyon::SettingsManager::instance()->setMuteLocalAudio(true);
        QMap<QString, bool> mutedWhenAdded;
        const QMetaObject::Connection watch = connect(call(), &obrtc::Call::localTrackAdded, this, [&](const QString &id) {
            mutedWhenAdded.insert(id, halcyon::LocalAudio::instance()->outputMutedForSharing());
        });
        auto unwatch = qScopeGuard([watch] { disconnect(watch); });
        // The whole screen with its sound, chosen as the user does.
        halcyon::SourceManager *sources = connection()->sourceManager();
        sources->start();
        QTRY_VERIFY_WITH_TIMEOUT(sources->availableScreens()->count() >= 1, 10000);
        sources->selectScreen(0);
        sources->stop();
        sources->setShareAudio(true);
        auto noSound = qScopeGuard([sources] { sources->setShareAudio(false); });
        QSignalSpy removed(call(), &obrtc::Call::localTrackRemoved);
        const auto offers = [this] {
            QStringList sdps;
            for (const QJsonObject &m : sent("negotiating"))
                if (m.value("type").toString() == QLatin1String("offer"))
                    sdps << m.value("sdp").toString();
            return sdps;
        };
        const int before = offers().size();
        const int heard = m_sim->events("audio-frame").size();
        QVERIFY(paintScreen(QColor(90, 200, 120)));
        const QJsonObject frame = present(QStringLiteral("screen with sound"), QColor(90, 200, 120));
        QVERIFY2(near(frame, QColor(90, 200, 120)), qPrintable(describe(frame)));
        QVERIFY(local()->outputEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(offers().size() >= before + 2 && sendingSections(offers().last()).contains("audio"), 10000);
        const QStringList made = offers().mid(before);
        QCOMPARE(sendingSections(made.first()), QStringList{"video"});
        QCOMPARE(sendingSections(made.last()), (QStringList{"video", "audio"}));
        QVERIFY(m_sim->waitForEvents("audio-frame", heard + 1, 15000));
        QCOMPARE(mutedWhenAdded.value(QStringLiteral("screen"), true), false);
        QCOMPARE(mutedWhenAdded.value(QStringLiteral("audioloopback"), false), true);

        QVERIFY(stop());
        QTRY_VERIFY(removed.contains(QVariantList{QStringLiteral("audioloopback")}));
        QVERIFY(!local()->outputEnabled());
        QVERIFY(!halcyon::LocalAudio::instance()->outputMutedForSharing());
    }

    // The computer's sound (what the speakers play) is shared only when the user asked for audio.
    void shareComputerSound()
    {
        QSignalSpy added(call(), &obrtc::Call::localTrackAdded);
        QSignalSpy removed(call(), &obrtc::Call::localTrackRemoved);
        halcyon::SourceManager *sources = connection()->sourceManager();
        sources->setShareAudio(false);
        connection()->setOutputEnabled(true);
        QVERIFY(!local()->outputEnabled());

        const int heard = m_sim->events("audio-frame").size();
        sources->setShareAudio(true);
        connection()->setOutputEnabled(true);
        QVERIFY(local()->outputEnabled());
        QTRY_VERIFY(added.contains(QVariantList{QStringLiteral("audioloopback")}));
        QVERIFY(m_sim->waitForEvents("audio-frame", heard + 1, 15000));

        connection()->setOutputEnabled(false);
        QTRY_VERIFY(removed.contains(QVariantList{QStringLiteral("audioloopback")}));
        QCOMPARE(added.size(), 1);
        sources->setShareAudio(false);
    }

    // As the receiver does when remote control starts while the client presents: it offers its
    // screen on the running call, numbering its formats anew, those of the screen and the sound
    // the client sends too. The offer is answered, the receiver's pictures arrive here, and the
    // client's screen and sound go on reaching the receiver.
    void receiverOffersWhilePresenting()
    {
        halcyon::SourceManager *sources = connection()->sourceManager();
        sources->start();
        QTRY_VERIFY_WITH_TIMEOUT(sources->availableScreens()->count() >= 1, 10000);
        sources->selectScreen(0);
        sources->stop();
        sources->setShareAudio(true);
        auto unshare = qScopeGuard([&] {
            connection()->setOutputEnabled(false);
            sources->setShareAudio(false);
        });
        QVERIFY(paintScreen(QColor(200, 90, 150)));
        QVERIFY(!present(QStringLiteral("screen before the receiver's"), QColor(200, 90, 150)).isEmpty());
        const int heard = m_sim->events("audio-level").size();
        connection()->setOutputEnabled(true);
        QVERIFY(m_sim->waitForEvents("audio-level", heard + 1, 15000));

        PictureCounter pictures;
        QSignalSpy received(call(), &obrtc::Call::remoteTrackAdded);
        m_sim->command({{"cmd", "rtc-screen"}, {"on", true}});
        QTRY_VERIFY_WITH_TIMEOUT(received.contains(QVariantList{QStringLiteral("screen")}), 15000);
        call()->addRemoteVideoSink(QStringLiteral("screen"), &pictures);
        auto detach = qScopeGuard([&] { call()->removeRemoteVideoSink(QStringLiteral("screen"), &pictures); });
        QTRY_VERIFY_WITH_TIMEOUT(pictures.frames >= 10, 15000);

        // The screen's pictures, as the receiver reports every fifth, show the new colour; the
        // sound goes on.
        const int reports = m_sim->events("video-frames").size();
        const int heardSince = m_sim->events("audio-level").size();
        QVERIFY(paintScreen(QColor(150, 200, 90)));
        QVERIFY(m_sim->waitFor(
                [&](const QList<QJsonObject> &) {
                    const QList<QJsonObject> seen = m_sim->events("video-frames");
                    for (int i = reports; i < seen.size(); ++i) {
                        if (near(seen.at(i), QColor(150, 200, 90)))
                            return true;
                    }
                    return false;
                },
                15000));
        QVERIFY(m_sim->waitForEvents("audio-level", heardSince + 1, 15000));
        QCOMPARE(call()->state(), obrtc::Call::Connected);

        detach.dismiss();
        call()->removeRemoteVideoSink(QStringLiteral("screen"), &pictures);
        m_sim->command({{"cmd", "rtc-screen"}, {"on", false}});
        QVERIFY(stop());
    }

    // Screen capture runs only while the screen is presented: none after Stop presenting, and
    // neither a capture thread nor a call is left after leaving the meeting.
    void captureEndsWithPresentingAndMeeting()
    {
        // The whole screen, chosen as the user does.
        halcyon::SourceManager *sources = connection()->sourceManager();
        sources->start();
        QTRY_VERIFY_WITH_TIMEOUT(sources->availableScreens()->count() >= 1, 10000);
        sources->selectScreen(0);
        sources->stop();
        QCOMPARE(sources->selectedSourceType(), int(halcyon::SourceManager::SCREEN));
        QTRY_COMPARE_WITH_TIMEOUT(rtcresources::captureThreads(), 0, 5000);
        QVERIFY(paintScreen(QColor(60, 90, 200)));
        QVERIFY(!present(QStringLiteral("screen before stopping"), QColor(60, 90, 200)).isEmpty());
        QVERIFY(rtcresources::captureThreads() >= 1);
        QVERIFY(stop());
        QTRY_COMPARE_WITH_TIMEOUT(rtcresources::captureThreads(), 0, 5000);
        QCOMPARE(rtcresources::openCalls(), 1);

        QVERIFY(paintScreen(QColor(200, 120, 40)));
        QVERIFY(!present(QStringLiteral("screen before leaving"), QColor(200, 120, 40)).isEmpty());
        QVERIFY(rtcresources::captureThreads() >= 1);
        Client::instance()->disconnectFromMeeting();
        QTRY_COMPARE_WITH_TIMEOUT(connection()->status(), Connection::Idle, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(rtcresources::openCalls(), 0, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(rtcresources::captureThreads(), 0, 5000);
    }

    // Nothing of a meeting's call outlives it: after the leave, no GStreamer object made since
    // the join is alive (GStreamer's leaks tracer), no ICE agent's thread runs and the camera is
    // closed. Two meetings, each with everything a call carries: the receiver's screen received,
    // the screen, the camera and the computer's sound sent, the data channel. The first makes
    // what GStreamer makes once for the process (pad templates, the receiving side's plugins).
    void nothingOfTheCallRemains()
    {
        Client *client = Client::instance();
        if (connection()->status() != Connection::Idle) {
            client->disconnectFromMeeting();
            QTRY_COMPARE_WITH_TIMEOUT(connection()->status(), Connection::Idle, 10000);
        }
        GstObjectLedger ledger;
        for (int round = 1; round <= 2; ++round) {
            const QByteArray label = "meeting " + QByteArray::number(round);
            QVERIFY2(ledger.start(), "GStreamer runs without its leaks tracer");
            QSignalSpy joined(client, &Client::joinedMeeting);
            client->startConnectionProcess(QStringLiteral("Room PC"), kMeetingId);
            QVERIFY2(joined.wait(20000), label);
            QVERIFY(call());
            // The receiver's screen first, then what the client sends.
            QSignalSpy received(call(), &obrtc::Call::remoteTrackAdded);
            m_sim->command({{"cmd", "rtc-screen"}, {"on", true}});
            QTRY_VERIFY2_WITH_TIMEOUT(!received.isEmpty(), label, 15000);
            QVERIFY(paintScreen(QColor(90, 200, 200)));
            QVERIFY2(!present(QStringLiteral("screen in the ") + label, QColor(90, 200, 200)).isEmpty(), label);
            const int frames = m_sim->events("video-frame").size();
            const int heard = m_sim->events("audio-frame").size();
            connection()->setCamEnabled(true);
            connection()->sourceManager()->setShareAudio(true);
            connection()->setOutputEnabled(true);
            QVERIFY2(near(nextFrame(frames, kCameraColour), kCameraColour), label);
            QVERIFY2(m_sim->waitForEvents("audio-frame", heard + 1, 15000), label);
            QVERIFY(obrtc::CameraManager::instance()->isRunning());
            QVERIFY(rtcresources::threadsNamed("webrtcbin:ice") >= 1);
            QVERIFY(!ledger.alive().isEmpty());

            client->disconnectFromMeeting();
            QTRY_COMPARE_WITH_TIMEOUT(connection()->status(), Connection::Idle, 10000);
            QTRY_COMPARE_WITH_TIMEOUT(rtcresources::openCalls(), 0, 5000);
            QVERIFY2(!obrtc::CameraManager::instance()->isRunning(), label);
            connection()->sourceManager()->setShareAudio(false);
        }
        QTRY_VERIFY2_WITH_TIMEOUT(ledger.alive().isEmpty(), qPrintable("still alive: " + ledger.summary()), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(rtcresources::threadsNamed("webrtcbin:ice"), 0, 5000);
    }
};

// The screen to present is an X server of the test's own, so that no other test's window shows
// up in it; its window manager lists the windows.
int main(int argc, char **argv)
{
    // GStreamer with its leaks tracer: what a call leaves behind is found.
    return testsupport::execOnOwnXServer<TestPresenting>(argc, argv, {QStringLiteral("1280x720"), true, true},
                                                         &GstObjectLedger::traceThisProcess);
}

#include "tst_presenting.moc"
