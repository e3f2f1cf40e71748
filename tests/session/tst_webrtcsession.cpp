// A participant's call end to end: the client joins the receiver simulator, which answers the
// call as a real WebRTC peer (aiortc) over the real WebSocket. The call is set up, addressed
// as the signalling bridge promises, carries the peer's data-channel messages to the touch-back
// injector, accepts offered files and reports statistics.
#include <logcapture.h>

#include <session/connection.h>
#include <session/datachannelmessage.h>
#include <app/globals.h>
#include <messaging/localclientmessenger.h>
#include <session/meeting.h>
#include <receiversim.h>
#include <app/settingsmanager.h>
#include <remotecontrol/systemcursor.h>
#include <obrtc/datachannelmanager.h>
#include <obrtc/obrtc.h>
#include <obrtc/capturer/capturedvideosource.h>
#include <testfolders.h>
#include <obrtc/webrtccore.h>
#include <session/webrtcsession.h>

#include <QCryptographicHash>
#include <QScopeGuard>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using halcyon::DataChannelMessage;
using halcyon::LocalClientMessenger;
using halcyon::Session;
using halcyon::WebRTCSession;
using halcyon::client::Connection;

namespace {
const QString kAddress = ReceiverSim::loopbackAddress(32);
const QString kMeetingId = ReceiverSim::meetingIdFor(kAddress);

class RecordingCursor : public halcyon::systemcursor::SystemCursor
{
public:
    static inline QStringList calls;
    void mouseEvent(const halcyon::DataChannelMouseEvent &e, const QSize &, const QSize &, int id) override
    {
        calls << QStringLiteral("mouse %1,%2 on %3").arg(e.x).arg(e.y).arg(id);
    }
    void wheelEvent(const halcyon::DataChannelWheelEvent &e, const QSize &, const QSize &, int id) override
    {
        calls << QStringLiteral("wheel %1 on %2").arg(e.angleDelta.y()).arg(id);
    }
    void touchEvent(const halcyon::DataChannelTouchEvent &e, const QSize &, int id) override
    {
        calls << QStringLiteral("touch #%1 on %2").arg(e.contactId).arg(id);
    }
    void keyPress(quint32 key, quint32, bool) override { calls << QStringLiteral("press %1").arg(key); }
    void keyRelease(quint32 key, quint32, bool) override { calls << QStringLiteral("release %1").arg(key); }
};

QByteArray mouse(int x, int y)
{
    halcyon::DataChannelMouseEvent e;
    e.accepted = true;
    e.x = x;
    e.y = y;
    return DataChannelMessage::mouse(e);
}

QList<QJsonObject> withSubject(const ReceiverSim &sim, const QString &subject)
{
    QList<QJsonObject> found;
    for (const QJsonObject &m : sim.messages())
        if (m.value("subject").toString() == subject)
            found << m;
    return found;
}
} // namespace

class TestWebRTCSession : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    std::unique_ptr<ReceiverSim> m_sim;
    std::unique_ptr<Connection> m_connection;
    bool m_screenShared = false;

    WebRTCSession *session() const { return qobject_cast<WebRTCSession *>(m_connection->session()); }

    // The payload travels in the peer's raw frame; a marker of an unknown kind behind it tells when
    // everything before it has been handled (the channel is ordered, and the session handles each
    // frame when the call emits it, before the spy connected after it sees the frame).
    QStringList deliver(const QByteArray &payload)
    {
        RecordingCursor::calls.clear();
        const QList<QSharedPointer<obrtc::Call>> calls = obrtc::OBRtc::instance()->calls();
        if (calls.size() != 1)
            return {"(no single call)"};
        QSignalSpy frames(calls.first().data(), &obrtc::Call::dataChannelRawData);
        QByteArray marker = mouse(9, 9);
        qToLittleEndian<qint32>(0x7eadbeef, marker.data());
        m_sim->command(QJsonObject{{"cmd", "dc-raw"}, {"hex", QString::fromLatin1(payload.toHex())}});
        m_sim->command(QJsonObject{{"cmd", "dc-raw"}, {"hex", QString::fromLatin1(marker.toHex())}});
        const auto markerSeen = [&] {
            for (const QList<QVariant> &frame : qAsConst(frames))
                if (frame.at(0).toByteArray() == marker)
                    return true;
            return false;
        };
        if (!QTest::qWaitFor(markerSeen, 5000))
            return {"(marker lost)"};
        return RecordingCursor::calls;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        testsupport::useTestFolders(m_dir.path(), "SessionTests", "tst_webrtcsession");
        halcyon::Globals::instance();
        halcyon::SettingsManager::instance()->setName("Room PC");
        halcyon::SettingsManager::instance()->setEnableTouchback(true);
        LocalClientMessenger::clearReceiverCertificatePins();
        halcyon::systemcursor::SystemCursor::setFactory([] { return new RecordingCursor; });
        obrtc::WebRTCCore::setIceLocalAddresses({QStringLiteral("127.0.0.1")});
        // What Client::open does for the application.
        // Video tracks from the captured sources, as the program installs them.
        obrtc::WebRTCCore::setVideoSourceFactory(&obrtc::createCapturedVideoSource);
        obrtc::OBRtc::instance()->init();

        ReceiverSim::Options options{kAddress};
        options.scenario = QJsonObject{{"meetingId", kMeetingId}, {"webrtc", true}};
        m_sim = std::make_unique<ReceiverSim>(options);
        QVERIFY2(m_sim->start(), qPrintable(m_sim->error()));
    }

    void cleanupTestCase()
    {
        if (m_connection) {
            m_connection->disconnectFromMeeting();
            QTRY_COMPARE_WITH_TIMEOUT(m_connection->status(), Connection::Idle, 10000);
        }
        m_connection.reset();
        m_sim.reset();
    }

    // Joining calls the receiver up; offer, answer and candidates bring the session to Connected.
    void callConnects()
    {
        m_connection = std::make_unique<Connection>();
        QStringList statuses;
        const QMetaObject::Connection recording = connect(m_connection.get(), &Connection::statusChanged, this, [&] {
            statuses << QMetaEnum::fromType<Connection::Status>().valueToKey(m_connection->status());
        });
        auto stopRecording = qScopeGuard([&] { disconnect(recording); });
        QElapsedTimer clock;
        clock.start();
        LogCapture capture;
        m_connection->connectWithID(kMeetingId);
        QTRY_COMPARE_WITH_TIMEOUT(m_connection->status(), Connection::Connected, 20000);
        // Every call message of the join is addressed to this client: none is refused, also
        // not by the sessions of the other participants (here the receiver's).
        QVERIFY(m_connection->meeting()->sessions()->count() >= 1);
        QCOMPARE(capture.count("The message is not for me"), 0);
        qInfo() << "joined in" << clock.elapsed() << "ms";
        QCOMPARE(statuses.first(), QString("Connecting"));
        QCOMPARE(statuses.last(), QString("Connected"));
        QVERIFY(session()->hasCall());
        QCOMPARE(session()->status(), Session::SessionConnected);

        const QString uid = m_connection->clientUid();
        const QJsonObject callUp = withSubject(*m_sim, "call-up").value(0);
        QCOMPARE(callUp.value("source").toString(), uid);
        QCOMPARE(callUp.value("from").toString(), uid);
        QCOMPARE(callUp.value("dest").toString(), QString("admin-receiver"));
        QCOMPARE(callUp.value("to").toString(), QString("admin-receiver"));
        QVERIFY(!callUp.value("callId").toString().startsWith('{'));
        const QList<QJsonObject> negotiation = withSubject(*m_sim, "negotiating");
        QVERIFY(!negotiation.isEmpty());
        QCOMPARE(negotiation.first().value("type").toString(), QString("offer"));
        // After the call: the screen size, then the active-display view.
        const auto sizeThenView = [&] {
            const QList<QJsonObject> all = m_sim->messages();
            int sizeAt = -1, viewAt = -1;
            for (int i = 0; i < all.size(); ++i) {
                if (all[i].value("subject") == "screen-size" && sizeAt < 0)
                    sizeAt = i;
                if (all[i].value("subject") == "view-active-display" && viewAt < 0)
                    viewAt = i;
            }
            return sizeAt >= 0 && viewAt > sizeAt;
        };
        QTRY_VERIFY_WITH_TIMEOUT(sizeThenView(), 5000);
    }

    // A burst of resolution changes of the received picture sets the session's size once, to
    // the last one, after the burst.
    void resolutionChangesDebounced()
    {
        QVERIFY(session() && session()->getCall());
        QSignalSpy sizes(session(), &Session::sizeChanged);
        const QSize before = session()->size();
        const QList<QSize> burst{{640, 360}, {800, 600}, {1024, 768}, {1280, 720}};
        for (const QSize &size : burst)
            Q_EMIT session()->getCall()->resolutionChanged(size);
        QCOMPARE(session()->size(), before);
        QTRY_COMPARE(session()->size(), QSize(1280, 720));
        QTest::qWait(400);
        QCOMPARE(sizes.size(), 1);
    }

    // Call messages for another participant reach no call.
    void foreignMessagesRefused()
    {
        QVERIFY(session());
        LogCapture capture;
        const QString callId = withSubject(*m_sim, "call-up").value(0).value("callId").toString();
        m_sim->command(QJsonObject{{"cmd", "send"},
                                   {"json", QJsonObject{{"subject", "hang-up"}, {"callId", callId},
                                                        {"source", "admin-receiver"}, {"from", "admin-receiver"},
                                                        {"dest", "{someone-else}"}, {"to", "{someone-else}"}}}});
        // Every session's signalling sees the message and refuses it.
        QTRY_VERIFY_WITH_TIMEOUT(capture.count("The message is not for me") >= 1, 5000);
        QTest::qWait(300);
        QCOMPARE(session()->status(), Session::SessionConnected);
    }

    void dataChannel_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("touchback");
        QTest::addColumn<bool>("screenShared");
        QTest::addColumn<QStringList>("injected");
        halcyon::DataChannelWheelEvent wheel;
        wheel.accepted = true;
        wheel.angleDelta = {0, 120};
        // Rows that share the screen come first: the screen is presented once and stopped once.
        QTest::newRow("mouse") << mouse(3, 4) << true << true << QStringList{"mouse 3,4 on 0"};
        QTest::newRow("mouse, touch-back off") << mouse(3, 4) << false << true << QStringList{};
        QTest::newRow("mouse, short") << mouse(3, 4).left(20) << true << true << QStringList{};
        QTest::newRow("wheel") << DataChannelMessage::wheel(wheel) << true << true << QStringList{"wheel 120 on 0"};
        QTest::newRow("key") << DataChannelMessage::keyboard({1, 'k', 0, true}) << true << true
                             << QStringList{"press 107"};
        QTest::newRow("key, touch-back off") << DataChannelMessage::keyboard({1, 'k', 0, true}) << false << true
                                             << QStringList{};
        QByteArray negative = DataChannelMessage::penStroke({1, {}, {}, 0, 1, 0, {{1, 1}}});
        qToLittleEndian<qint32>(-4, negative.data() + 40);
        QTest::newRow("pen stroke, negative count") << negative << true << true << QStringList{};
        QByteArray unknown = mouse(1, 1);
        qToLittleEndian<qint32>(42, unknown.data());
        QTest::newRow("unknown kind") << unknown << true << true << QStringList{};
        QTest::newRow("mouse, nothing shared") << mouse(3, 4) << true << false << QStringList{};
        QTest::newRow("key, nothing shared") << DataChannelMessage::keyboard({1, 'k', 0, true}) << true << false
                                             << QStringList{};
    }
    void dataChannel()
    {
        QFETCH(QByteArray, payload);
        QFETCH(bool, touchback);
        QFETCH(bool, screenShared);
        QFETCH(QStringList, injected);
        QVERIFY(session());
        QVERIFY(m_sim->waitForEvents("dc-open", 1, 10000));
        halcyon::SettingsManager::instance()->setEnableTouchback(touchback);
        if (screenShared != m_screenShared) {
            session()->enableScreenTrack(screenShared, 0);
            m_screenShared = screenShared;
        }
        QCOMPARE(deliver(payload), injected);
        halcyon::SettingsManager::instance()->setEnableTouchback(true);
    }

    // An offered file is accepted at once and lands in the media folder.
    void offeredFileArrives()
    {
        QVERIFY(session());
        const QByteArray content = QByteArray("meeting notes\n").repeated(3000);
        QSignalSpy completed(session(), &WebRTCSession::receiveFileCompleted);
        m_sim->command(QJsonObject{{"cmd", "offer-file"}, {"name", "notes.txt"},
                                   {"hex", QString::fromLatin1(content.toHex())}});
        QVERIFY(completed.wait(15000));
        QVERIFY(!withSubject(*m_sim, "accept-file").isEmpty());
        const QString media = halcyon::Globals::instance()->mediaDir().absolutePath();
        QStringList matching;
        QDirIterator files(media, QDir::Files);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly) && file.readAll() == content)
                matching << QFileInfo(file).fileName();
        }
        QCOMPARE(matching.size(), 1);
        QVERIFY(matching.first().endsWith(".txt"));
        // Readable by this user alone.
        QCOMPARE(QFile(QDir(media).filePath(matching.first())).permissions() & 0x0777,
                 QFileDevice::ReadUser | QFileDevice::WriteUser);
    }

    // A peer that goes quiet mid-file: the transfer ends after the stall time-out, the partial
    // file is removed and the failure is reported.
    void stalledFileEnds()
    {
        QVERIFY(session());
        obrtc::DataChannelManager::setStallTimeout(1500);
        auto restore = qScopeGuard([] { obrtc::DataChannelManager::setStallTimeout(obrtc::DataChannelManager::DefaultStallTimeoutMs); });
        const QString media = halcyon::Globals::instance()->mediaDir().absolutePath();
        const QStringList before = QDir(media).entryList(QDir::Files);
        QSignalSpy canceled(session(), &WebRTCSession::receiveFileCanceled);
        QSignalSpy completed(session(), &WebRTCSession::receiveFileCompleted);
        QSignalSpy errors(session(), &WebRTCSession::dataChannelError);
        const QByteArray content = QByteArray("half a file\n").repeated(20000);
        m_sim->command(QJsonObject{{"cmd", "offer-file"}, {"name", "half.txt"},
                                   {"hex", QString::fromLatin1(content.toHex())}, {"stallAfter", 40000}});
        QVERIFY(m_sim->waitForEvents("file-stalled", 1, 15000));
        QVERIFY(canceled.wait(15000));
        QCOMPARE(completed.count(), 0);
        QTRY_VERIFY(!errors.isEmpty());
        QCOMPARE(errors.last().first().toInt(), int(obrtc::Call::TimedOutError));
        QCOMPARE(QDir(media).entryList(QDir::Files), before);
    }

    // With the screen presented, the statistics tick once a second with the bytes really sent.
    void statisticsTickEverySecond()
    {
        QVERIFY(session());
        QSignalSpy added(session(), &WebRTCSession::localTrackAdded);
        session()->enableScreenTrack(true, 0);
        QVERIFY(added.wait(10000));
        QVERIFY(m_sim->waitForEvents("video-frame", 1, 10000));
        QSignalSpy reports(session(), &WebRTCSession::localReportCompleted);
        session()->setStats(true);
        QTest::qWait(3300);
        session()->setStats(false);
        session()->enableScreenTrack(false, 0);
        QVERIFY2(reports.size() >= 2 && reports.size() <= 4, qPrintable(QString::number(reports.size())));
        // The report covers the call's outgoing streams; their bytes grow from tick to tick.
        const QRegularExpression sent(QStringLiteral("bytesSent: (\\d+)"));
        qint64 previous = -1;
        for (const QList<QVariant> &report : qAsConst(reports)) {
            QCOMPARE(report.at(0).toString(), QString("screen"));
            qint64 bytes = 0;
            for (auto it = sent.globalMatch(report.at(1).toString()); it.hasNext();)
                bytes += it.next().captured(1).toLongLong();
            QVERIFY2(bytes > previous, qPrintable(report.at(1).toString()));
            previous = bytes;
        }
    }
};

QTEST_MAIN(TestWebRTCSession)
#include "tst_webrtcsession.moc"
