// The join state machine end to end over the TLS WebSocket against the receiver simulator:
// subscription, capability checks, the connected message turned into sessions, refusals, leaving.
#include <logcapture.h>

#include <session/connection.h>
#include <session/datachannelmessage.h>
#include <session/limitations.h>
#include <messaging/localclientmessenger.h>
#include <session/meeting.h>
#include <receiversim.h>
#include <session/session.h>
#include <app/settingsmanager.h>
#include <testfolders.h>
#include <session/webrtcsession.h>
#include <whiteboard/shapemodel.h>
#include <whiteboard/vellumtypes.h>
#include <whiteboard/whiteboardcanvas.h>
#include <whiteboard/whiteboardmanager.h>

#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace halcyon::whiteboard;

using halcyon::LocalClientMessenger;
using halcyon::Session;
using halcyon::client::Connection;
using halcyon::client::Meeting;

namespace {
// The simulator listens on this address and the meeting ID is derived from it, so a client that
// joins by ID alone ends up at the simulator. Both constants have to come from the same address.
const QString kAddress = ReceiverSim::loopbackAddress(31);
const QString kMeetingId = ReceiverSim::meetingIdFor(kAddress);

// Gives one entry per message in the order of sim.messages(). A message without a subject yields
// an empty string instead of being skipped, so an index here is also valid in sim.messages().
QStringList subjects(const ReceiverSim &sim)
{
    QStringList found;
    for (const QJsonObject &message : sim.messages())
        found << message.value("subject").toString();
    return found;
}

// Describes a participant other than the receiver as a node list carries it. It names no
// presenter; tests that need one insert "activeDisplay" into the result.
QJsonObject otherNode(const QString &uid, const QString &name)
{
    return QJsonObject{{"uid", uid}, {"name", name}, {"deviceType", "desktop"}, {"deviceOS", "windows"},
                       {"connection-status", 2}, {"receiver", false}};
}
} // namespace

// Each test starts its own simulator before its Connection. Locals are destroyed in reverse order,
// so the client goes before the server it talks to.
class TestConnection : public QObject
{
    Q_OBJECT
private:
    // A member, so the folder outlives all test functions and is removed with the test object.
    QTemporaryDir m_dir;

    // Builds the answer to "connect". "$from" and "$node" are placeholders for the simulator to
    // fill with the joining client's uid and node, which the test can't know beforehand. A message
    // sent outside a reply needs the real values put in first.
    static QJsonObject connectedReply(const QJsonArray &extraNodes, const QJsonObject &limitations = {})
    {
        // The positions matter: the receiver is at index 0, the client's own node at index 1, and
        // the extra nodes follow. laterNodeListsReplaceSessions overwrites index 1.
        QJsonArray nodes{QJsonObject{{"uid", "admin-receiver"}, {"name", "Receiver"}, {"deviceType", "desktop"},
                                     {"receiver", true}, {"connection-status", 2}},
                         "$node"};
        for (const QJsonValue &node : extraNodes)
            nodes.append(node);
        QJsonObject reply{{"subject", "connected_to_quillon"}, {"from", "admin-receiver"}, {"to", "$from"},
                          {"meeting-unique-id", "sim-meeting"}, {"body", QJsonObject{{"nodes", nodes}}}};
        // Limitations go in at the top level of the message, beside "body" and not inside it. A
        // key that the reply already has would be replaced.
        for (auto it = limitations.begin(); it != limitations.end(); ++it)
            reply.insert(it.key(), it.value());
        return reply;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        testsupport::useTestFolders(m_dir.path(), "SessionTests", "tst_connection");
        // Set after the switch to the test folders, so that the settings manager is first used
        // here with those folders in place.
        halcyon::SettingsManager::instance()->setName("Room PC");
    }

    // QtTest runs this before each test function and before each data row. The simulators here
    // share one address, so pins from an earlier one must not carry over. The token must go too:
    // after a teacher row, the next row would otherwise also join as a teacher.
    void init()
    {
        LocalClientMessenger::clearReceiverCertificatePins();
        halcyon::SettingsManager::instance()->setUserToken(QString());
    }

    // Handshake answers that come twice or late: "connect" goes once, and the join completes.
    void handshakeAnswersOutOfOrder_data()
    {
        QTest::addColumn<QJsonArray>("subscriptionAnswers");
        const QJsonObject ok{{"reply", QJsonObject{{"subject", "local-subscription"},
                                                   {"localSubscription", QJsonObject{{"state", "ok"}}}}}};
        // A copy of the same answer, held back by one second so that it arrives once the join is
        // through. The two-second wait in the test has to stay longer than this delay.
        QJsonObject late = ok;
        late.insert("delay_ms", 1000);
        QTest::newRow("subscription answered twice") << QJsonArray{ok, ok};
        QTest::newRow("second answer after the join") << QJsonArray{ok, late};
    }
    void handshakeAnswersOutOfOrder()
    {
        QFETCH(QJsonArray, subscriptionAnswers);
        ReceiverSim::Options options{kAddress};
        options.scenario = QJsonObject{{"meetingId", kMeetingId},
                                       {"subjects", QJsonObject{{"local-subscription", subscriptionAnswers}}}};
        ReceiverSim sim(options);
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        Connection connection;
        QSignalSpy sessionChanged(&connection, &Connection::sessionChanged);
        connection.connectWithID(kMeetingId);
        QVERIFY(sessionChanged.wait(8000));
        QVERIFY(connection.session());
        // A second "connect" can only be ruled out by letting time pass. The wait also runs the
        // event loop, so the delayed answer is really delivered before the count.
        QTest::qWait(2000);
        QCOMPARE(subjects(sim).count("connect"), 1);
        // This scenario scripts no answer to "connect", so the two sessions come from the
        // simulator's own reply and not from connectedReply().
        QCOMPARE(connection.meeting()->sessions()->count(), 2);
        connection.disconnectFromMeeting();
        QTRY_COMPARE_WITH_TIMEOUT(connection.status(), Connection::Idle, 5000);
    }

    // Subscription, join and the connected message: the node list becomes the meeting's sessions.
    void joinBuildsTheMeeting()
    {
        ReceiverSim::Options options{kAddress};
        options.scenario = QJsonObject{
            {"meetingId", kMeetingId},
            {"subjects", QJsonObject{{"connect", QJsonObject{{"reply", connectedReply(
                                         {otherNode("{peer-1}", "Ann"), otherNode("{peer-2}", "Bob")},
                                         {{"activeDisplayAllow", true}, {"maxUsers", 8}})}}}}}};
        ReceiverSim sim(options);
        QVERIFY2(sim.start(), qPrintable(sim.error()));

        Connection connection;
        QSignalSpy statuses(&connection, &Connection::statusChanged);
        QSignalSpy sessionChanged(&connection, &Connection::sessionChanged);
        // Collects the status names as they are at the moment of each signal, so a brief status in
        // between would show up in the comparison further down.
        QStringList seen;
        connect(&connection, &Connection::statusChanged, &connection,
                [&] { seen << QMetaEnum::fromType<Connection::Status>().valueToKey(connection.status()); });
        connection.connectWithID(kMeetingId);
        QCOMPARE(connection.status(), Connection::Connecting);
        // The uid is already there when connectWithID() returns, before any network traffic. It is
        // kept to show that the second call doesn't start a new join under another uid.
        const QString uid = connection.clientUid();
        QVERIFY(QRegularExpression("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$")
                    .match(uid).hasMatch());
        // A second join while connecting changes nothing.
        connection.connectWithID(kMeetingId);
        QCOMPARE(connection.clientUid(), uid);

        // The wait runs the event loop that the join needs. It sees only signals emitted after it
        // begins, which holds here because the answers can't arrive before the loop runs.
        QVERIFY(sessionChanged.wait(8000));
        QVERIFY(connection.session());
        QCOMPARE(connection.session()->uid(), uid);
        QVERIFY(qobject_cast<halcyon::WebRTCSession *>(connection.session()));
        Meeting *meeting = connection.meeting();
        QVERIFY(meeting->receiver());
        QCOMPARE(meeting->receiver()->uid(), QString("admin-receiver"));
        // The receiver, the two peers and this client's own node as the receiver lists it.
        QCOMPARE(meeting->sessions()->count(), 4);
        QCOMPARE(meeting->attendees()->count(), 3);
        QCOMPARE(meeting->id(), kMeetingId);
        QCOMPARE(connection.meetingUniqueId(), QString("sim-meeting"));
        QCOMPARE(connection.limitations()->maxUsers(), 8);
        // Fixes the order of the handshake and also guards the next line: on a mismatch QCOMPARE
        // leaves the function, so message 1 exists and is the "connect".
        QCOMPARE(subjects(sim).mid(0, 2), (QStringList{"local-subscription", "connect"}));
        const QJsonObject node = sim.messages().at(1).value("body").toObject().value("node").toObject();
        QCOMPARE(node.value("uid").toString(), uid);
        QCOMPARE(node.value("deviceOS").toString(), QString(Session::kLocalDeviceOS));
        QCOMPARE(node.value("webSocket").toBool(), true);
        // Having a session doesn't change the status: up to this point "Connecting" is the only
        // one signalled.
        QCOMPARE(seen, QStringList{"Connecting"});

        // Leaving: "disconnect", the session closes, the connection returns to Idle and logs out.
        connection.disconnectFromMeeting();
        QTRY_COMPARE_WITH_TIMEOUT(connection.status(), Connection::Idle, 5000);
        // The client can be Idle before the simulator has recorded the close, so the transcript is
        // polled for it. Without this wait, first() below could be called on an empty list.
        QVERIFY(sim.waitFor([](const QList<QJsonObject> &t) {
            for (const QJsonObject &e : t)
                if (e.value("event").toString() == "close")
                    return true;
            return false;
        }));
        QVERIFY(subjects(sim).contains("disconnect"));
        // 1000 is the WebSocket code for a normal closure, so the client said goodbye properly
        // instead of dropping the socket.
        QCOMPARE(sim.events("close").first().value("code").toInt(), 1000);
        QCOMPARE(connection.session(), nullptr);
        // The Meeting object outlives the leaving; only its sessions are gone.
        QCOMPARE(meeting->sessions()->count(), 0);
    }

    // A node list that drops a participant removes its session; a new one adds it.
    void laterNodeListsReplaceSessions()
    {
        ReceiverSim::Options options{kAddress};
        options.scenario = QJsonObject{
            {"meetingId", kMeetingId},
            {"subjects", QJsonObject{{"connect", QJsonObject{{"reply", connectedReply({otherNode("{peer-1}", "Ann")})}}}}}};
        ReceiverSim sim(options);
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        Connection connection;
        QSignalSpy sessionChanged(&connection, &Connection::sessionChanged);
        connection.connectWithID(kMeetingId);
        QVERIFY(sessionChanged.wait(8000));
        Meeting *meeting = connection.meeting();
        QVERIFY(meeting->sessions()->hasSession("{peer-1}"));

        // A complete new list and not a difference: it holds the receiver, the client and
        // {peer-3}. {peer-1} is dropped simply by not being in it.
        QJsonObject update = connectedReply({otherNode("{peer-3}", "Cid")});
        QJsonArray nodes = update.value("body").toObject().value("nodes").toArray();
        // This message goes out by command and not as a reply, so the real node replaces the
        // "$node" placeholder, and the real uid replaces "$from" in "to" below.
        nodes[1] = connection.session()->toJson();
        update.insert("body", QJsonObject{{"nodes", nodes}});
        update.insert("to", connection.clientUid());
        sim.command(QJsonObject{{"cmd", "send"}, {"json", update}});
        QTRY_VERIFY_WITH_TIMEOUT(meeting->sessions()->hasSession("{peer-3}"), 5000);
        // Polled separately from the arrival of {peer-3}, so the test doesn't depend on whether
        // sessions are added or removed first.
        QTRY_VERIFY(!meeting->sessions()->hasSession("{peer-1}"));
        connection.disconnectFromMeeting();
        QTRY_COMPARE_WITH_TIMEOUT(connection.status(), Connection::Idle, 5000);
    }

    // "error" is the number of the expected SignalingError. "lastSubject" shows how far the join
    // got: refused on the subscription answer, on the capabilities that the teacher rows ask for,
    // or on the answer to "connect".
    void refusals_data()
    {
        QTest::addColumn<QJsonObject>("scenario");
        QTest::addColumn<bool>("teacher");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("lastSubject");
        QTest::newRow("wrong meeting id") << QJsonObject{{"meetingId", "2130706400"}} << false << 13
                                          << "local-subscription";
        QTest::newRow("wrong flavour") << QJsonObject{{"flavour", "Other"}} << false << 10 << "local-subscription";
        // The teacher rows differ in which keys are present. Without "teacherInModeratorAllow" the
        // receiver counts as old, giving 23 with "moderatorMode" on and 22 without it. With that
        // key but no "moderatorMode" the error is 21.
        const auto capabilities = [](const QJsonObject &c) { return QJsonObject{{"capabilities", c}}; };
        QTest::newRow("teacher, not allowed") << capabilities({{"loginAsTeacherAllow", false}}) << true << 16
                                              << "get-capabilities";
        QTest::newRow("teacher, old receiver, moderator on")
            << capabilities({{"loginAsTeacherAllow", true}, {"moderatorMode", true}}) << true << 23 << "get-capabilities";
        QTest::newRow("teacher, old receiver, moderator off")
            << capabilities({{"loginAsTeacherAllow", true}}) << true << 22 << "get-capabilities";
        QTest::newRow("teacher, moderator mode off")
            << capabilities({{"loginAsTeacherAllow", true}, {"teacherInModeratorAllow", true}}) << true << 21
            << "get-capabilities";
        QJsonObject refused{{"subjects", QJsonObject{{"connect", QJsonObject{{"reply",
            QJsonObject{{"subject", "connection-refused"}, {"from", "admin-receiver"}, {"to", "$from"},
                        {"body", QJsonObject{{"reason", 0}}}}}}}}}};
        QTest::newRow("meeting full") << refused << false << 0 << "connect";
        // A receiver that accepts the socket and then says nothing ends the join after 10 s.
        QTest::newRow("silent receiver")
            << QJsonObject{{"subjects", QJsonObject{{"local-subscription", QJsonObject{{"drop", true}}}}}} << false
            << 15 << "local-subscription";
    }
    void refusals()
    {
        QFETCH(QJsonObject, scenario);
        QFETCH(bool, teacher);
        QFETCH(int, error);
        QFETCH(QString, lastSubject);
        // Must be set before connectWithID(), since the token makes this join a teacher's. init()
        // clears it again for the next row.
        if (teacher)
            halcyon::SettingsManager::instance()->setUserToken("teacher-token");
        ReceiverSim::Options options{kAddress};
        options.scenario = scenario;
        ReceiverSim sim(options);
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        Connection connection;
        QSignalSpy errors(&connection, &Connection::connectionError);
        connection.connectWithID(kMeetingId);
        // The limit has to stay above the 10 seconds that the silent receiver row takes to fail.
        QVERIFY(errors.wait(15000));
        QCOMPARE(errors.first().first().value<Connection::SignalingError>(), Connection::SignalingError(error));
        QCOMPARE(connection.status(), Connection::Idle);
        QCOMPARE(connection.session(), nullptr);
        // Every refusal must also close the socket, and only once. The simulator records the close
        // in its own time, hence the polling.
        QTRY_COMPARE_WITH_TIMEOUT(sim.events("close").size(), 1, 5000);
        // Being the last subject, it also shows that a refused client sends nothing further, not
        // even "disconnect".
        QCOMPARE(subjects(sim).last(), lastSubject);
    }

    // Pen strokes the receiver sends while no whiteboard can show them (nobody presents, or the
    // presenter has no whiteboard attached) are dropped, and freed: none is left behind.
    void strokesNobodyShowsAreFreed_data()
    {
        QTest::addColumn<bool>("presenter");
        QTest::newRow("no presenter") << false;
        QTest::newRow("presenter without a whiteboard") << true;
    }
    void strokesNobodyShowsAreFreed()
    {
        QFETCH(bool, presenter);
        QJsonObject peer = otherNode("{peer-1}", "Ann");
        // "activeDisplay" in the node list is what makes this peer the meeting's presenter on
        // joining; with false, presenter() stays null.
        peer.insert("activeDisplay", presenter);
        ReceiverSim::Options options{kAddress};
        options.scenario = QJsonObject{{"meetingId", kMeetingId},
                                       {"subjects", QJsonObject{{"connect", QJsonObject{{"reply", connectedReply({peer})}}}}}};
        ReceiverSim sim(options);
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        Connection connection;
        QSignalSpy sessionChanged(&connection, &Connection::sessionChanged);
        connection.connectWithID(kMeetingId);
        QVERIFY(sessionChanged.wait(8000));
        auto *session = qobject_cast<halcyon::WebRTCSession *>(connection.session());
        QVERIFY(session);
        QCOMPARE(connection.meeting()->presenter() != nullptr, presenter);
        // Nothing attaches a whiteboard to the presenter here.
        if (presenter)
            QCOMPARE(connection.meeting()->presenter()->uid(), QString("{peer-1}"));

        // A QPointer turns null when its object is deleted, so the list can tell freed strokes
        // from living ones without owning them.
        QList<QPointer<ShapeModel>> strokes;
        // Ties the lambda's lifetime to this function. It is declared after the list and so
        // destroyed before it, which ends the connection while the list the lambda writes to still
        // exists.
        QObject context;
        connect(session, &Session::shapeReceived, &context, [&](ShapeModel *shape) { strokes << shape; });
        halcyon::PenStroke stroke;
        stroke.shapeType = VellumTypes::Pen;
        for (int i = 0; i < 200; ++i)
            stroke.points.append(QPoint(i, 2 * i));
        stroke.first = stroke.points.first();
        stroke.last = stroke.points.last();
        stroke.lineColor = 0xff112233;
        stroke.lineWidth = 4;
        // Encoded once and handed straight to the session's receiving method, so decoding is
        // exercised without a data channel or an established call.
        const QByteArray message = halcyon::DataChannelMessage::penStroke(stroke);
        for (int i = 0; i < 50; ++i)
            session->onDataChannelRawData(message);
        // The signal comes for each stroke, also for those about to be dropped, and during the
        // call itself: no event loop runs between sending and counting.
        QCOMPARE(strokes.size(), 50);
        // Deliberately a plain QCOMPARE. The strokes must be gone when the calls return; a
        // deletion left to the event loop would fail here.
        QCOMPARE(std::count_if(strokes.begin(), strokes.end(), [](const QPointer<ShapeModel> &s) { return !s.isNull(); }),
                 0);

        connection.disconnectFromMeeting();
        QTRY_COMPARE_WITH_TIMEOUT(connection.status(), Connection::Idle, 5000);
    }

    // Strokes received while another participant presents: a whiteboard in sight shows them up
    // to the limits on strokes and points, in all and per second, and drops the rest; one out of
    // sight keeps none. When the presenter stops, everything kept goes.
    void strokesWhileAnotherPresents_data()
    {
        QTest::addColumn<int>("shapes");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("shapesPerSecond");
        QTest::addColumn<int>("pointsPerSecond");
        QTest::addColumn<bool>("inSight");
        // The test sends 15 strokes of 200 points, 3000 points in all, and "kept" follows from the
        // one limit that bites. A limit of 1000 points keeps 1000 / 200 = 5 strokes, and 600
        // points a second keeps 600 / 200 = 3.
        QTest::addColumn<int>("kept");
        QTest::addColumn<bool>("perSecond"); // kept in each second the strokes took to send
        // The defaults, also used for the row out of sight, so that there only the hidden canvas
        // can be the reason that nothing is kept.
        const WhiteBoardManager::ReceivedLimits d;
        QTest::newRow("in sight, within the limits") << d.shapes << d.points << d.shapesPerSecond << d.pointsPerSecond
                                                     << true << 15 << false;
        QTest::newRow("more strokes than the limit") << 8 << 1000000 << 1000 << 1000000 << true << 8 << false;
        QTest::newRow("more points than the limit") << 1000 << 1000 << 1000 << 1000000 << true << 5 << false;
        QTest::newRow("more strokes a second") << 1000 << 1000000 << 4 << 1000000 << true << 4 << true;
        QTest::newRow("more points a second") << 1000 << 1000000 << 1000 << 600 << true << 3 << true;
        QTest::newRow("out of sight") << d.shapes << d.points << d.shapesPerSecond << d.pointsPerSecond << false << 0
                                      << false;
    }
    void strokesWhileAnotherPresents()
    {
        QFETCH(int, shapes);
        QFETCH(int, points);
        QFETCH(int, shapesPerSecond);
        QFETCH(int, pointsPerSecond);
        QFETCH(bool, inSight);
        QFETCH(int, kept);
        QFETCH(bool, perSecond);
        QJsonObject peer = otherNode("{peer-1}", "Ann");
        peer.insert("activeDisplay", true);
        ReceiverSim::Options options{kAddress};
        options.scenario = QJsonObject{{"meetingId", kMeetingId},
                                       {"subjects", QJsonObject{{"connect", QJsonObject{{"reply", connectedReply({peer})}}}}}};
        ReceiverSim sim(options);
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        Connection connection;
        QSignalSpy sessionChanged(&connection, &Connection::sessionChanged);
        connection.connectWithID(kMeetingId);
        QVERIFY(sessionChanged.wait(8000));
        auto *session = qobject_cast<halcyon::WebRTCSession *>(connection.session());
        QVERIFY(session);
        // A QPointer, because the test uses this session again after the presenting has stopped
        // and checks first that it still exists.
        QPointer<Session> presenter = connection.meeting()->presenter();
        QVERIFY(presenter);
        QCOMPARE(presenter->uid(), QString("{peer-1}"));
        // The presenter's picture with its whiteboard, as the window shows it.
        WhiteboardCanvas canvas;
        // Visibility is what the "in sight" rows vary. It is set before the canvas is attached and
        // before any stroke arrives.
        canvas.setVisible(inSight);
        presenter->setWhiteboard(&canvas);
        // The limits are static and so apply beyond this presenter. They are put back right after
        // the sending, with no check in between that could leave the function early and pass them
        // on to the next row.
        WhiteBoardManager::setReceivedLimits({shapes, points, shapesPerSecond, pointsPerSecond});

        QList<QPointer<ShapeModel>> strokes;
        QObject context;
        connect(session, &Session::shapeReceived, &context, [&](ShapeModel *shape) { strokes << shape; });
        halcyon::PenStroke stroke;
        stroke.shapeType = VellumTypes::Pen;
        for (int i = 0; i < 200; ++i)
            stroke.points.append(QPoint(i, 2 * i));
        stroke.first = stroke.points.first();
        stroke.last = stroke.points.last();
        stroke.lineColor = 0xff112233;
        stroke.lineWidth = 4;
        const QByteArray message = halcyon::DataChannelMessage::penStroke(stroke);
        QElapsedTimer sending;
        sending.start();
        for (int i = 0; i < 15; ++i)
            session->onDataChannelRawData(message);
        // Rounds up to the seconds begun, for the upper bound below: 300 ms gives 1, 1200 ms gives
        // 2. With 4 strokes a second, a slow run of 1200 ms may therefore show 4 to 8 strokes.
        const qint64 seconds = 1 + sending.elapsed() / 1000;
        WhiteBoardManager::setReceivedLimits({});
        const auto alive = [&] {
            return int(std::count_if(strokes.begin(), strokes.end(), [](const QPointer<ShapeModel> &s) { return !s.isNull(); }));
        };
        // Dropped strokes are announced too, so the limits show in the canvas and in the manager's
        // list, not in this count.
        QCOMPARE(strokes.size(), 15);
        const int shown = canvas.getShapesNumber();
        // A limit per second can let through more on a slow machine, so these rows check a range;
        // limits in all give an exact number.
        if (perSecond)
            QVERIFY2(shown >= kept && shown <= kept * seconds, qPrintable(QString::number(shown)));
        else
            QCOMPARE(shown, kept);
        QCOMPARE(presenter->whiteBoardManager()->shapes().size(), shown);
        // Strokes in memory must match those shown, so the dropped ones are freed. Polling allows
        // for deletions that wait for the event loop.
        QTRY_COMPARE(alive(), shown);

        // The presenter stops: its strokes go, from the whiteboard and from memory.
        QJsonObject nobody{{"subject", "active-display"}, {"from", "admin-receiver"}, {"source", "admin-receiver"},
                           {"to", connection.clientUid()}, {"target", ""}};
        sim.command(QJsonObject{{"cmd", "send"}, {"json", nobody}});
        QTRY_VERIFY_WITH_TIMEOUT(!connection.meeting()->presenter(), 5000);
        // Only the presenting has ended. The participant stays in the meeting with its session and
        // whiteboard manager, which the checks below still read.
        QVERIFY(presenter);
        QCOMPARE(canvas.getShapesNumber(), 0);
        QVERIFY(presenter->whiteBoardManager()->shapes().isEmpty());
        QTRY_COMPARE(alive(), 0);

        // The meeting is left while the canvas still exists. The canvas was declared after the
        // connection, so it is destroyed first when the function ends.
        connection.disconnectFromMeeting();
        QTRY_COMPARE_WITH_TIMEOUT(connection.status(), Connection::Idle, 5000);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_MAIN(TestConnection)
#include "tst_connection.moc"
