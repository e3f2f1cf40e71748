// Losing and regaining the receiver, end to end against the receiver simulator: the socket is
// aborted and the client comes back under the same uid, or the retry is refused and it leaves;
// the receiver's peer dies with WebRTC reconnection on (restarts on the table, then leaving) and
// off (leaving at once); the call's messages sent while the socket is down wait for the new one.
#include "rtcresources.h"

#include <logcapture.h>

#include <session/connection.h>
#include <session/disconnectionmanager.h>
#include <messaging/localclientmessenger.h>
#include <receiversim.h>
#include <session/session.h>
#include <app/settingsmanager.h>
#include <testfolders.h>
#include <session/webrtcreconnectionmanager.h>
#include <session/webrtcsession.h>
#include <session/webrtcsignaling.h>

#include <obrtc/obrtc.h>
#include <obrtc/capturer/capturedvideosource.h>
#include <obrtc/webrtccore.h>

#include <QElapsedTimer>
#if defined(QT_WIDGETS_LIB)
#include <QApplication>
#elif defined(QT_GUI_LIB)
#include <QGuiApplication>
#endif
#include <QFile>
#include <QJsonArray>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using halcyon::client::Connection;

namespace {
const QString kAddress = ReceiverSim::loopbackAddress(63);
const QString kMeetingId = ReceiverSim::meetingIdFor(kAddress);

void writeFlags(const QStringList &flags)
{
    QDir().mkpath("assets");
    QFile file("assets/featureFlags.json");
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(QJsonObject{{"featureFlags", QJsonArray::fromStringList(flags)}}).toJson());
}

QJsonObject scenario(bool webrtc)
{
    return QJsonObject{{"meetingId", kMeetingId}, {"webrtc", webrtc},
                       {"limitations", QJsonObject{{"reconnect-allow", true}}}};
}

int countSubject(const ReceiverSim &sim, const QString &subject)
{
    int n = 0;
    for (const QJsonObject &message : sim.messages())
        n += message.value("subject").toString() == subject;
    return n;
}
} // namespace

class TestConnectionReconnect : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    // Joins; with a call, waits for Connected.
    static bool join(Connection &connection, bool call)
    {
        QSignalSpy sessionChanged(&connection, &Connection::sessionChanged);
        connection.connectWithID(kMeetingId);
        if (!sessionChanged.wait(8000) || !connection.session())
            return false;
        if (call) {
            QElapsedTimer clock;
            clock.start();
            while (connection.status() != Connection::Connected && clock.elapsed() < 20000)
                QTest::qWait(50);
        }
        return !call || connection.status() == Connection::Connected;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        testsupport::useTestFolders(m_dir.path(), "SessionTests", "tst_connectionreconnect");
        halcyon::SettingsManager::instance()->setName("Room PC");
        // The messenger reads its flags once, when it is made.
        writeFlags({"SIGNALING_RECONNECTION"});
        halcyon::LocalClientMessenger::instance();
        // Scaled by 1/10: restarts after 0, 300 and 500 ms, a 3 s wait after each.
        halcyon::WebRTCReconnectionManager::setRetryDelaysForTesting({0, 300, 500});
        halcyon::DisconnectionManager::setWaitIntervalForTesting(3000);
        obrtc::WebRTCCore::setIceLocalAddresses({QStringLiteral("127.0.0.1")});
        // As Client::open does.
        // Video tracks from the captured sources, as the program installs them.
        obrtc::WebRTCCore::setVideoSourceFactory(&obrtc::createCapturedVideoSource);
        obrtc::OBRtc::instance()->init();
    }

    void init() { halcyon::LocalClientMessenger::clearReceiverCertificatePins(); }

    // The socket is aborted: the client reports reconnecting, opens a new socket after about 5 s
    // and subscribes again under the same uid, keeping its session (and its call: no new
    // "call-up").
    void socketAbortedAndRegained()
    {
        const bool call = true;
        writeFlags({"SIGNALING_RECONNECTION"});
        ReceiverSim::Options options{kAddress};
        options.scenario = scenario(call);
        ReceiverSim sim(options);
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        Connection connection;
        QVERIFY(join(connection, call));
        auto *session = connection.session();
        const QString uid = connection.clientUid();
        const int callUps = countSubject(sim, "call-up");
        QSignalSpy reconnecting(&connection, &Connection::reconnectingChanged);

        QElapsedTimer clock;
        clock.start();
        sim.command({{"cmd", "abort"}});
        QTRY_VERIFY_WITH_TIMEOUT(connection.reconnecting(), 3000);
        QVERIFY(sim.waitForEvents("open", 2, 9000));
        QVERIFY2(clock.elapsed() >= 4500, QByteArray::number(clock.elapsed()));
        QVERIFY(sim.waitFor([&](const QList<QJsonObject> &) { return countSubject(sim, "local-subscription") == 2; }));
        QJsonObject again;
        for (const QJsonObject &message : sim.messages())
            if (message.value("subject") == "local-subscription")
                again = message;
        QCOMPARE(again.value("localSubscription").toObject().value("uid").toString(), uid);
        QTRY_VERIFY_WITH_TIMEOUT(!connection.reconnecting(), 5000);
        QCOMPARE(connection.session(), session);
        QCOMPARE(countSubject(sim, "disconnect"), 0);
        if (call) {
            QTRY_COMPARE_WITH_TIMEOUT(connection.status(), Connection::Connected, 10000);
            QTest::qWait(500);
            QCOMPARE(countSubject(sim, "call-up"), callUps);
        }
        connection.disconnectFromMeeting();
        QTRY_COMPARE_WITH_TIMEOUT(connection.status(), Connection::Idle, 10000);
    }

    // The call sets itself up again ("call-up") while the socket is down: its messages wait for
    // the new socket, reach the receiver after the new subscription, and the call connects.
    void callMessagesWaitForTheNewSocket()
    {
        writeFlags({"SIGNALING_RECONNECTION"});
        ReceiverSim::Options options{kAddress};
        options.scenario = scenario(true);
        ReceiverSim sim(options);
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        Connection connection;
        QVERIFY(join(connection, true));
        auto *session = qobject_cast<halcyon::WebRTCSession *>(connection.session());
        QVERIFY(session);
        const int callUps = countSubject(sim, "call-up");

        sim.command({{"cmd", "abort"}});
        QTRY_VERIFY_WITH_TIMEOUT(connection.reconnecting(), 3000);
        session->reconnect();
        QTRY_VERIFY_WITH_TIMEOUT(session->getSignaling()->heldCount() > 0, 3000);
        QVERIFY(connection.reconnecting());
        QTRY_VERIFY_WITH_TIMEOUT(!connection.reconnecting(), 12000);
        QVERIFY(sim.waitFor([&](const QList<QJsonObject> &) { return countSubject(sim, "call-up") > callUps; }, 10000));
        // Sent on the new socket, after the client subscribed again.
        int subscription = -1;
        int callUp = -1;
        const QList<QJsonObject> messages = sim.messages();
        for (int i = 0; i < messages.size(); ++i) {
            const QString subject = messages[i].value("subject").toString();
            if (subject == "local-subscription")
                subscription = i;
            if (subject == "call-up")
                callUp = i;
        }
        QVERIFY2(callUp > subscription, qPrintable(QStringLiteral("%1 %2").arg(callUp).arg(subscription)));
        QCOMPARE(session->getSignaling()->heldCount(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(connection.status(), Connection::Connected, 20000);
        QCOMPARE(connection.session(), session);
        connection.disconnectFromMeeting();
        QTRY_COMPARE_WITH_TIMEOUT(connection.status(), Connection::Idle, 10000);
    }

    // The receiver is gone when the retry comes: the client leaves the meeting.
    void retryRefused()
    {
        writeFlags({"SIGNALING_RECONNECTION"});
        ReceiverSim::Options options{kAddress};
        options.scenario = scenario(false);
        ReceiverSim sim(options);
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        Connection connection;
        QVERIFY(join(connection, false));
        sim.command({{"cmd", "abort"}});
        QTRY_VERIFY_WITH_TIMEOUT(connection.reconnecting(), 3000);
        sim.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!connection.session(), 12000);
        QCOMPARE(connection.status(), Connection::Idle);
        QVERIFY(!connection.reconnecting());
    }

    void presentingKeptAcrossSocketReset_data()
    {
        QTest::addColumn<bool>("receiverForgets");
        QTest::newRow("receiver keeps the presenter") << false;
        QTest::newRow("receiver lists no presenter") << true;
    }

    // The receiver's socket is reset while the client presents its screen: after the
    // reconnection the presentation goes on, and nothing the client sends contradicts it.
    void presentingKeptAcrossSocketReset()
    {
        QFETCH(bool, receiverForgets);
        writeFlags({"SIGNALING_RECONNECTION"});
        const QString address = ReceiverSim::loopbackAddress(166);
        ReceiverSim::Options options{address};
        QJsonObject scene = scenario(true);
        scene["meetingId"] = ReceiverSim::meetingIdFor(address);
        scene["resetOnPresent"] = 1500;
        if (receiverForgets)
            scene["node"] = QJsonObject{{"activeDisplay", false}};
        options.scenario = scene;
        ReceiverSim sim(options);
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        Connection connection;
        QSignalSpy sessionChanged(&connection, &Connection::sessionChanged);
        QSignalSpy ended(&connection, &Connection::meetingEnded);
        connection.connectWithID(ReceiverSim::meetingIdFor(address));
        QVERIFY(sessionChanged.wait(8000) && connection.session());
        QTRY_COMPARE_WITH_TIMEOUT(connection.status(), Connection::Connected, 20000);

        connection.startPresent();
        QVERIFY(sim.waitForEvents("video-frame", 1, 15000));
        QTRY_VERIFY_WITH_TIMEOUT(connection.reconnecting(), 5000);
        const int resetAt = int(sim.transcript().size());
        QTRY_VERIFY_WITH_TIMEOUT(!connection.reconnecting(), 12000);
        QTRY_COMPARE_WITH_TIMEOUT(connection.status(), Connection::Connected, 10000);
        // The picture keeps coming after the reconnection.
        const int frames = int(sim.events("video-frames").size());
        QVERIFY(sim.waitForEvents("video-frames", frames + 1, 10000));
        QTest::qWait(1000);

        auto *session = connection.session();
        QVERIFY(session);
        QVERIFY(session->isAD());
        QVERIFY(session->screenEnabled());
        QVERIFY(ended.isEmpty());
        const QList<QJsonObject> entries = sim.transcript();
        QJsonObject lastConnect;
        int askedAgain = 0;
        for (int i = resetAt; i < entries.size(); ++i) {
            const QJsonObject data = entries[i].value("data").toObject();
            const QString subject = data.value("subject").toString();
            const QJsonObject body = data.value("body").toObject();
            QVERIFY2(!(subject == "mute-screen" && body.value("mute").toBool()), qPrintable(subject));
            QVERIFY2(!(subject == "active-display-change" && !data.value("activate").toBool(true)), qPrintable(subject));
            if (subject == "connect")
                lastConnect = data;
            if (subject == "active-display-change")
                ++askedAgain;
        }
        QVERIFY(!lastConnect.isEmpty());
        QCOMPARE(lastConnect.value("body").toObject().value("node").toObject().value("activeDisplay").toBool(), true);
        // A receiver that forgot the presenter is asked for the active display again.
        QCOMPARE(askedAgain, receiverForgets ? 1 : 0);
        connection.disconnectFromMeeting();
        QTRY_COMPARE_WITH_TIMEOUT(connection.status(), Connection::Idle, 10000);
    }

    void peerKilled_data()
    {
        QTest::addColumn<bool>("webrtcReconnection");
        QTest::addColumn<bool>("otherLeftFirst");
        QTest::addColumn<QString>("address");
        // Addresses of their own: the rows run as CTest runs of their own, side by side.
        QTest::newRow("WebRTC reconnection on") << true << false << ReceiverSim::loopbackAddress(163);
        QTest::newRow("WebRTC reconnection off") << false << false << ReceiverSim::loopbackAddress(164);
        // Another participant leaving before does not stop the watch over the receiver.
        QTest::newRow("another participant left") << false << true << ReceiverSim::loopbackAddress(165);
    }

    // The receiver's peer dies as a killed process would: no "hang-up", no goodbye on the
    // wire, and its WebRTC side stays dead. The call, which carries the client's screen,
    // fails when the ICE checks of its connection go unanswered (after the agent's keep-alive
    // interval of 25 s at most, and its retransmissions).
    // With WebRTC reconnection the call is restarted on the delay table (the first restart
    // at once, a new "call-up" that nobody answers) and the client leaves when the wait after
    // it expires; without it the client leaves at once.
    void peerKilled()
    {
        QFETCH(bool, webrtcReconnection);
        QFETCH(bool, otherLeftFirst);
        QFETCH(QString, address);
        writeFlags(webrtcReconnection ? QStringList{"SIGNALING_RECONNECTION", "WEBRTC_RECONNECTION"}
                                      : QStringList{"SIGNALING_RECONNECTION"});
        ReceiverSim::Options options{address};
        QJsonObject scene = scenario(true);
        const QString meetingId = ReceiverSim::meetingIdFor(address);
        scene["meetingId"] = meetingId;
        const QString other = QStringLiteral("{0e5a3c1d-7a40-4c1e-9d62-3f1b2a9c8e71}");
        if (otherLeftFirst)
            scene["participants"] = QJsonArray{QJsonObject{{"uid", other}, {"name", "Other PC"}, {"deviceType", "desktop"},
                                                           {"deviceOS", "linux"}, {"receiver", false},
                                                           {"connection-status", 2}}};
        options.scenario = scene;
        ReceiverSim sim(options);
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        Connection connection;
        QSignalSpy sessionChanged(&connection, &Connection::sessionChanged);
        connection.connectWithID(meetingId);
        QVERIFY(sessionChanged.wait(8000) && connection.session());
        QTRY_COMPARE_WITH_TIMEOUT(connection.status(), Connection::Connected, 20000);
        QCOMPARE(countSubject(sim, "call-up"), 1);
        // The client presents its screen: the call carries media, so the receiver's
        // control reports keep coming while it lives.
        auto *session = qobject_cast<halcyon::WebRTCSession *>(connection.session());
        QVERIFY(session);
        session->enableScreenTrack(true, 0);
        QVERIFY(sim.waitForEvents("video-frame", 1, 15000));
        if (otherLeftFirst) {
            auto *sessions = connection.meeting()->sessions();
            QVERIFY(sessions->hasSession(other));
            sim.command({{"cmd", "send"},
                         {"json", QJsonObject{{"subject", "disconnect"}, {"source", other}, {"from", other},
                                              {"to", "all"}}}});
            QTRY_VERIFY_WITH_TIMEOUT(!sessions->hasSession(other), 5000);
        }
        QCOMPARE(connection.status(), Connection::Connected);

        QElapsedTimer clock;
        QList<QPair<int, qint64>> seen; // status, time since the kill
        connect(&connection, &Connection::statusChanged, &connection,
                [&] { seen << qMakePair(int(connection.status()), clock.elapsed()); });
        QList<qint64> restarts;
        connect(connection.reconnectionManager(), &halcyon::WebRTCReconnectionManager::retryTimerFinished,
                &connection, [&] { restarts << clock.elapsed(); });
        clock.start();
        sim.command({{"cmd", "rtc-kill"}});
        // The agent gives up on a pair some 50 s after its last answer; with reconnection on, the
        // restart and the wait after it come on top.
        QTRY_COMPARE_WITH_TIMEOUT(connection.status(), Connection::Idle, 65000);
        // The failed call left the RTC layer: no call open, no screen captured any longer.
        QTRY_COMPARE_WITH_TIMEOUT(rtcresources::openCalls(), 0, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(rtcresources::captureThreads(), 0, 5000);

        auto indexOf = [&](int status) {
            for (int i = 0; i < seen.size(); ++i)
                if (seen[i].first == status)
                    return i;
            return -1;
        };
        auto firstAt = [&](int status) { return indexOf(status) < 0 ? qint64(-1) : seen[indexOf(status)].second; };
        const qint64 failedAt = firstAt(Connection::Failed);
        QVERIFY2(failedAt >= 0, "the call never failed");
        const qint64 idleAt = firstAt(Connection::Idle);
        // The simulator enters what it heard in its transcript in its own time.
        QTRY_COMPARE_WITH_TIMEOUT(countSubject(sim, "disconnect"), 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(countSubject(sim, "hang-up"), 1, 5000);
        if (webrtcReconnection) {
            // One restart, at once (the table's first delay), setting the call up again.
            QCOMPARE(restarts.size(), 1);
            QVERIFY2(restarts.first() - failedAt < 1000, QByteArray::number(restarts.first() - failedAt));
            QTRY_COMPARE_WITH_TIMEOUT(countSubject(sim, "call-up"), 2, 2000);
            QVERIFY(indexOf(Connection::Reconnecting) > indexOf(Connection::Failed));
            // Leaving when the (shortened) wait after the restart expires.
            QVERIFY2(idleAt - restarts.first() >= 2500, QByteArray::number(idleAt - restarts.first()));
        } else {
            QVERIFY(restarts.isEmpty());
            QCOMPARE(indexOf(Connection::Reconnecting), -1);
            QVERIFY2(idleAt - failedAt < 2000, QByteArray::number(idleAt - failedAt));
            QCOMPARE(countSubject(sim, "call-up"), 1);
        }
    }
};

int main(int argc, char **argv)
{
#if defined(QT_WIDGETS_LIB)
    QApplication app(argc, argv);
#elif defined(QT_GUI_LIB)
    QGuiApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    TestConnectionReconnect test;
    QTEST_SET_MAIN_SOURCE_PATH
    // CTest's runs name their functions (and rows) in the environment.
    QStringList arguments = app.arguments();
    if (arguments.size() == 1 && qEnvironmentVariableIsSet("OB_RECONNECT_RUN"))
        arguments << qEnvironmentVariable("OB_RECONNECT_RUN").split(QLatin1Char(','));
    return QTest::qExec(&test, arguments);
}
#include "tst_connectionreconnect.moc"
