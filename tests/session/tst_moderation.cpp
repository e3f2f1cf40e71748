// Moderation in a meeting, end to end over the TLS WebSocket against the receiver simulator:
// each row joins, lets the receiver send its messages, makes the user's calls, and checks the
// messages the client sent and the state it reached. Rows that need media run once calls exist.
#include <logcapture.h>

#include <session/connection.h>
#include <app/globals.h>
#include <session/limitations.h>
#include <messaging/localclientmessenger.h>
#include <session/meeting.h>
#include <receiversim.h>
#include <session/session.h>
#include <session/sessionsmodel.h>
#include <app/settingsmanager.h>
#include <testfolders.h>
#include <obrtc/obrtc.h>
#include <obrtc/capturer/capturedvideosource.h>
#include <obrtc/webrtccore.h>

#include <QFile>
#include <QJsonArray>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using halcyon::Session;
using halcyon::client::Connection;
using halcyon::client::Meeting;

namespace {
const QString kAddress = ReceiverSim::loopbackAddress(64);
// The id is derived from the address, and it is all the client is given to connect with. A
// simulator listening on another address would not be found by it.
const QString kMeetingId = ReceiverSim::meetingIdFor(kAddress);
const QString kReceiver = QStringLiteral("admin-receiver");

// A participant's entry for the node list of the connect reply. The uid is the name by which the
// rows' calls and checks refer to it.
QJsonObject node(const QString &uid, const QString &name)
{
    return QJsonObject{{"uid", uid}, {"name", name}, {"deviceType", "desktop"}, {"deviceOS", "windows"},
                       {"connection-status", 2}, {"receiver", false}};
}

// Replaces "$me" and "$id" anywhere in value.
QJsonValue substitute(const QJsonValue &value, const QString &me)
{
    // toObject() and toArray() return copies, so the replacing is done in the copy and value stays
    // as it was. Keys are not replaced, just values.
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = substitute(it.value(), me);
        return object;
    }
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (auto it = array.begin(); it != array.end(); ++it)
            *it = substitute(*it, me);
        return array;
    }
    // A placeholder has to be the whole string; "$me" inside a longer text stays. For numbers and
    // booleans toString() is empty, so they fall through unchanged.
    if (value.toString() == QLatin1String("$me"))
        return me;
    if (value.toString() == QLatin1String("$id"))
        return kMeetingId;
    return value;
}

// Every key of expected holds the same value in actual (objects compared key by key).
bool matches(const QJsonValue &actual, const QJsonValue &expected)
{
    // Anything but an object has to be equal as a whole, arrays included: an expected array cannot
    // leave out elements or parts of them.
    if (!expected.isObject())
        return actual == expected;
    const QJsonObject want = expected.toObject();
    const QJsonObject have = actual.toObject();
    // Keys that only actual has are ignored. An expected {"body": {"message": "accept"}} thus
    // matches a body that also carries a presentationId. If actual is no object, have is empty and
    // the first wanted key fails.
    for (auto it = want.begin(); it != want.end(); ++it)
        if (!have.contains(it.key()) || !matches(have.value(it.key()), it.value()))
            return false;
    return true;
}

QJsonObject fromReceiver(const QString &subject, const QJsonObject &fields)
{
    // The defaults go in first and fields after them, so a row can override any of them. "$me"
    // stays a placeholder until deliver() fills it in, because the uid is not known when the table
    // is built.
    QJsonObject message{{"subject", subject}, {"from", kReceiver}, {"source", kReceiver}, {"to", "$me"}};
    for (auto it = fields.begin(); it != fields.end(); ++it)
        message.insert(it.key(), it.value());
    return message;
}

QJsonObject presentation(const QString &text, const QJsonObject &extra = {}, const QString &from = kReceiver)
{
    // extra is inserted after the defaults, which lets a row replace the meeting's id with a
    // foreign one.
    QJsonObject body{{"message", text}, {"presentationId", "$id"}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        body.insert(it.key(), it.value());
    QJsonObject message = fromReceiver("presentation", {{"body", body}});
    // Only "from" is changed; "source" remains the receiver. A refused message in the row with
    // another participant is therefore refused for its "from".
    message.insert("from", from);
    return message;
}

// Put first in the split-view rows, so that the meeting is in grid mode when the invitation
// arrives. These constants use kReceiver and must stay below it, as initialisation follows the
// order in the file.
const QJsonObject kGridOn = fromReceiver("presentation-mode", {{"body", QJsonObject{{"success", true}}}});
const QJsonObject kTeacher = fromReceiver("set-teacher", {{"target", "$me"}, {"teacher", 3}});
} // namespace

class TestModeration : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    static QJsonObject connectedReply()
    {
        // "$node" here and "$from" below are left for the simulator: the reply is part of its
        // scenario and does not pass through substitute().
        QJsonArray nodes{QJsonObject{{"uid", kReceiver}, {"name", "Receiver"}, {"deviceType", "desktop"},
                                     {"receiver", true}, {"connection-status", 2}},
                         "$node", node("{peer-1}", "Ann"), node("{peer-2}", "Bob")};
        // The flags are state the rows rely on. In moderator mode a participant may not clear
        // another's annotations, and with the screen preview on a kick can report that the screen
        // was not approved.
        return QJsonObject{{"subject", "connected_to_quillon"}, {"from", kReceiver}, {"to", "$from"},
                           {"meeting-unique-id", "sim-meeting"}, {"moderatorMode", true},
                           {"preview-screen-allow", true}, {"moderator-preview-screen-allow", true},
                           {"body", QJsonObject{{"nodes", nodes}}}};
    }

    // Sends the messages, then a frame that is no JSON; once the client has logged that one, it
    // has handled every message before it.
    static void deliver(ReceiverSim &sim, const LogCapture &log, const QJsonArray &messages, const QString &me)
    {
        static const QString marker = QStringLiteral("that is no JSON object");
        // The log may hold markers of earlier calls. A second deliver() in the same case starts
        // from a count of 1 and waits for 2, so the old marker does not end the wait.
        const int before = log.count(marker);
        for (const QJsonValue &message : messages)
            sim.command(QJsonObject{{"cmd", "send"}, {"json", substitute(message, me)}});
        // Goes last over the same connection, whose frames arrive in the order sent. Its log entry
        // can thus stand for all the messages before it.
        sim.command(QJsonObject{{"cmd", "send"}, {"hex", "73796e63"}});
        // A timeout returns from deliver() only: the case is marked failed, but its caller runs
        // on.
        QTRY_VERIFY_WITH_TIMEOUT(log.count(marker) > before, 5000);
    }

    static void invoke(Connection &connection, const QString &call, const QString &me)
    {
        // The call is a method name with at most one argument after a space: "inviteToPresent
        // {peer-1}" becomes inviteToPresent("{peer-1}"). Arguments are passed as QString.
        const QStringList parts = call.split(QLatin1Char(' '));
        // Kept in a variable because invokeMethod() and the failure message use a pointer into its
        // data.
        const QByteArray method = parts.first().toLatin1();
        bool ok;
        if (parts.size() > 1) {
            const QString argument = parts.at(1) == QLatin1String("$me") ? me : parts.at(1);
            ok = QMetaObject::invokeMethod(&connection, method.constData(), Q_ARG(QString, argument));
        } else {
            ok = QMetaObject::invokeMethod(&connection, method.constData());
        }
        // invokeMethod() finds just slots, signals and invokable methods, by name and argument
        // type. A misspelt call in a row would otherwise do nothing and go unnoticed.
        QVERIFY2(ok, method.constData());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        testsupport::useTestFolders(m_dir.path(), "SessionTests", "tst_moderation");
        QDir().mkpath("assets");
        // Written and closed before the singletons below are first touched, so that the flags are
        // on disk whenever they come to be read.
        QFile flags("assets/featureFlags.json");
        QVERIFY(flags.open(QIODevice::WriteOnly));
        flags.write(R"({"featureFlags": ["PREVIEW_SCREEN", "MODERATOR_PREVIEW_SCREEN"]})");
        flags.close();
        halcyon::SettingsManager::instance()->setName("Room PC");
        // A call asks the application's folders for its download folder; they set up logging
        // once, before the log captures of the cases.
        halcyon::Globals::instance();
        // As Client::open does; the call stays on loopback, where the simulator's peer is.
        obrtc::WebRTCCore::setIceLocalAddresses({QStringLiteral("127.0.0.1")});
        // Video tracks from the captured sources, as the program installs them.
        obrtc::WebRTCCore::setVideoSourceFactory(&obrtc::createCapturedVideoSource);
        // Comes last, once the local address and the video source factory are in place.
        obrtc::OBRtc::instance()->init();
    }

    // The cases start a simulator of their own on the same address. A pin kept from an earlier one
    // would carry over to the next.
    void init() { halcyon::LocalClientMessenger::clearReceiverCertificatePins(); }

    void scenarios_data()
    {
        // How scenarios() reads a row: incoming is sent by the simulator, calls are then made on
        // the Connection, outgoing lists the messages expected after that, in order and matched in
        // part, and state holds "key=value" checks. Two entries are steps instead:
        // "then-preview-request" among the calls and "then-kick" in state.
        QTest::addColumn<QJsonArray>("incoming");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QJsonArray>("outgoing");
        QTest::addColumn<QStringList>("state");

        // Used by the accepting, rejecting and kicking rows. "$id" in it becomes the id of this
        // meeting, without which the invitation would be ignored.
        const QJsonObject invite = presentation("invite", {{"share-audio", false}});
        QTest::newRow("split-view invitation accepted")
            << QJsonArray{kGridOn, invite} << QStringList{"acceptInvitation"}
            << QJsonArray{QJsonObject{{"subject", "presentation"}, {"to", kReceiver},
                                      {"body", QJsonObject{{"message", "accept"}, {"presentationId", kMeetingId}}}}}
            << QStringList{"invited=0", "splitView=1", "meeting=2"};
        QTest::newRow("split-view invitation rejected")
            << QJsonArray{kGridOn, invite} << QStringList{"rejectInvitation"}
            << QJsonArray{QJsonObject{{"subject", "presentation"},
                                      {"body", QJsonObject{{"message", "reject"}, {"presentationId", kMeetingId}}}}}
            << QStringList{"invited=0", "splitView=0"};
        // The screen was never approved (preview on): the kick also says so.
        QTest::newRow("kicked from the split view")
            << QJsonArray{kGridOn, invite} << QStringList{"acceptInvitation"}
            << QJsonArray{QJsonObject{{"subject", "presentation"}, {"body", QJsonObject{{"message", "accept"}}}}}
            << QStringList{"then-kick", "invited=0", "splitView=0", "previewNotApproved=1"};
        // The log check tells this refusal from an invitation that got lost: the message arrived
        // and was turned down for its sender.
        QTest::newRow("invitation from another participant ignored")
            << QJsonArray{kGridOn, presentation("invite", {}, "{peer-1}")} << QStringList{} << QJsonArray{}
            << QStringList{"invited=0", "log=Presentation message not sent by receiver:"};
        // The sender is right but the presentationId is not this meeting's, so the user is not
        // invited and no answer goes out.
        QTest::newRow("invitation for another meeting ignored")
            << QJsonArray{kGridOn, presentation("invite", {{"presentationId", "9999999999"}})} << QStringList{}
            << QJsonArray{} << QStringList{"invited=0"};

        // The three calls give one message apiece. In the two presentation messages "source" names
        // the participant the call is about, not the sender, so inviting oneself carries "$me"
        // there.
        QTest::newRow("grid: open, invite self, maximise")
            << QJsonArray{} << QStringList{"openGridView", "inviteClientToGrid $me", "maximizeClientInGrid {peer-1}"}
            << QJsonArray{QJsonObject{{"subject", "presentation-mode"}, {"to", kReceiver},
                                      {"body", QJsonObject{{"success", true}}}},
                          QJsonObject{{"subject", "presentation"}, {"source", "$me"},
                                      {"body", QJsonObject{{"message", "invite"}, {"presentationId", kMeetingId}}}},
                          QJsonObject{{"subject", "presentation"}, {"source", "{peer-1}"},
                                      {"body", QJsonObject{{"message", "maximize"}}}}}
            << QStringList{"selfInvited=1"};
        // {peer-2} is missing on purpose: a participant not in the list is at position -1.
        const QJsonArray users{QJsonObject{{"client-uid", "{peer-1}"}, {"position", 0}, {"maximized", true}},
                               QJsonObject{{"client-uid", "$me"}, {"position", 1}}};
        QTest::newRow("grid: user-list positions")
            << QJsonArray{kGridOn, presentation("user-list", {{"users", users}})} << QStringList{} << QJsonArray{}
            << QStringList{"position:{peer-1}=0", "position:$me=1", "position:{peer-2}=-1"};
        // {peer-1} is first placed at 0 by the user list. Closing the grid has to take that back
        // to -1, not just change the meeting's status.
        QTest::newRow("grid: closed by the receiver")
            << QJsonArray{kGridOn, presentation("user-list", {{"users", users}}),
                          fromReceiver("presentation-mode", {{"body", QJsonObject{{"success", false}}}})}
            << QStringList{} << QJsonArray{} << QStringList{"meeting=0", "position:{peer-1}=-1"};

        // Both messages go to the receiver, which does the moderating. The one for the disconnect
        // names {peer-2} as its source, and "connected=1" checks that this client does not take it
        // for its own leaving.
        QTest::newRow("set-teacher, then moderating a participant")
            << QJsonArray{kTeacher} << QStringList{"inviteToPresent {peer-1}", "disconnectClient {peer-2}"}
            << QJsonArray{QJsonObject{{"subject", "active-display-change"}, {"from", "$me"}, {"to", kReceiver},
                                      {"target", "{peer-1}"}, {"source", "{peer-1}"}, {"activate", true}},
                          QJsonObject{{"subject", "disconnect"}, {"from", "$me"}, {"to", kReceiver},
                                      {"source", "{peer-2}"}}}
            << QStringList{"teacher=3", "previewSession={peer-1}", "connected=1"};
        // No set-teacher arrives, so the status stays 0 and the call ends in a log entry without a
        // message.
        QTest::newRow("moderating without being teacher")
            << QJsonArray{} << QStringList{"disconnectClient {peer-2}"} << QJsonArray{}
            << QStringList{"teacher=0", "log=local session not available or it's not a teacher"};

        // inviteToPresent makes {peer-1} the previewed client, while the request is about
        // {peer-2}. The refusal has to carry the request's id, "req-7", so that the receiver can
        // pair the two. The message of the invitation itself is not listed, which the matching
        // allows.
        QTest::newRow("preview request for the wrong client")
            << QJsonArray{kTeacher} << QStringList{"inviteToPresent {peer-1}", "then-preview-request"}
            << QJsonArray{QJsonObject{{"subject", "moderator-preview-screen"}, {"type", "result"}, {"id", "req-7"},
                                      {"body", QJsonObject{{"action", "add-track"}, {"success", false},
                                                           {"client-uid", "{peer-2}"}, {"track-uuid", "t-1"},
                                                           {"reason", "Not controlling preview for this client: "
                                                                      "'{peer-2}'"}}}}}
            << QStringList{};
        // The same request, but now {peer-2} is the one previewed, so it succeeds.
        QTest::newRow("preview request for the previewed client")
            << QJsonArray{kTeacher}
            << QStringList{"inviteToPresent {peer-2}", "then-preview-request"}
            << QJsonArray{QJsonObject{{"subject", "moderator-preview-screen"}, {"type", "result"}, {"id", "req-7"},
                                      {"body", QJsonObject{{"action", "add-track"}, {"success", true}}}}}
            << QStringList{};

        // from is who clears, target is whose annotations go. The three rows vary this pair:
        // another's, one's own, and anyone's by the receiver.
        const auto cleared = [](const QString &from, const QString &target) {
            return QJsonObject{{"subject", "drawing_cleared"}, {"from", from}, {"to", "all"},
                               {"body", QJsonObject{{"target", target}}}};
        };
        // What the client did is seen in its log, so the rows check both that the expected entry
        // is there and that the opposite one is not.
        QTest::newRow("drawing_cleared by another participant, moderator mode")
            << QJsonArray{cleared("{peer-1}", "{peer-2}")} << QStringList{} << QJsonArray{}
            << QStringList{"log=to clear annotations rejected.", "nolog=whiteboardClear"};
        QTest::newRow("drawing_cleared of the sender's own annotations")
            << QJsonArray{cleared("{peer-1}", "{peer-1}")} << QStringList{} << QJsonArray{}
            << QStringList{"log=whiteboardClear", "nolog=to clear annotations rejected."};
        QTest::newRow("drawing_cleared by the receiver")
            << QJsonArray{cleared(kReceiver, "$me")} << QStringList{} << QJsonArray{}
            << QStringList{"log=whiteboardClear", "nolog=to clear annotations rejected."};
    }

    void scenarios()
    {
        QFETCH(QJsonArray, incoming);
        QFETCH(QStringList, calls);
        QFETCH(QJsonArray, outgoing);
        QFETCH(QStringList, state);

        ReceiverSim::Options options{kAddress};
        options.scenario = QJsonObject{{"meetingId", kMeetingId},
                                       {"subjects", QJsonObject{{"connect", QJsonObject{{"reply", connectedReply()}}}}}};
        ReceiverSim sim(options);
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        // Declared before the connection, and so destroyed after it: the capture is still there
        // for what the connection logs while it closes.
        LogCapture log;

        Connection connection;
        QSignalSpy sessionChanged(&connection, &Connection::sessionChanged);
        connection.connectWithID(kMeetingId);
        QVERIFY(sessionChanged.wait(8000));
        Session *session = connection.session();
        QVERIFY(session);
        Meeting *meeting = connection.meeting();
        // The client's uid is known only once it has joined, which is why the table works with
        // "$me".
        const QString me = connection.clientUid();
        QSignalSpy previewNotApproved(meeting, &Meeting::previewNotApproved);
        QSignalSpy kicked(meeting, &Meeting::disconnected);

        // Drops what joining has logged, so that the "log" and "nolog" checks see nothing older
        // than the row's own messages.
        log.clear();
        deliver(sim, log, incoming, me);
        // Answers to the receiver's messages reach the transcript a moment later.
        QTest::qWait(200);
        // The check of the sent messages starts here. Whatever the client sent while joining or in
        // answer to incoming is before the mark and does not count.
        const int mark = int(sim.messages().size());
        for (const QString &call : calls) {
            // Not a method but a message from the receiver. It stands among the calls because it
            // must come after inviteToPresent has chosen the previewed client.
            if (call == QLatin1String("then-preview-request")) {
                deliver(sim, log,
                        {fromReceiver("moderator-preview-screen",
                                      {{"id", "req-7"},
                                       {"body", QJsonObject{{"action", "add-track"}, {"client-uid", "{peer-2}"},
                                                            {"track-uuid", "t-1"}}}})},
                        me);
                continue;
            }
            invoke(connection, call, me);
        }
        // The kick has to follow the acceptance, so it is sent after all the calls and not with
        // incoming.
        if (state.contains("then-kick"))
            deliver(sim, log, {presentation("kick")}, me);

        // The client's messages after the receiver's, in order.
        const QJsonArray wanted = substitute(outgoing, me).toArray();
        // Reads the transcript from the mark on and leaves the list it is passed unused, as that
        // knows nothing of the mark.
        const auto sentInOrder = [&](const QList<QJsonObject> &) {
            const QList<QJsonObject> sent = sim.messages().mid(mark);
            int next = 0;
            // Walks the transcript once and moves on in wanted at a match, so unlisted messages in
            // between are skipped. With one message wanted and "mute-screen", then "accept" sent,
            // next stays 0 and then becomes 1, which is the size. A wrong order leaves next short
            // of it.
            for (const QJsonObject &message : sent)
                if (next < wanted.size() && matches(message, wanted.at(next)))
                    ++next;
            return next == wanted.size();
        };
        if (!sim.waitFor(sentInOrder, 5000)) {
            // Shows what was sent instead, since the failure message does not say which expected
            // message was missing.
            for (const QJsonObject &message : sim.messages().mid(mark))
                qWarning().noquote() << "sent:" << QJsonDocument(message).toJson(QJsonDocument::Compact);
            QFAIL("the expected messages were not sent");
        }
        // With nothing wanted the wait above succeeds at once (0 equals 0), so silence has to be
        // checked separately. The two subjects let through below may be sent without a call of the
        // user's.
        if (wanted.isEmpty()) {
            // Nothing to wait for: give a wrong send time to show up.
            QTest::qWait(300);
            for (const QJsonObject &message : sim.messages().mid(mark)) {
                const QString subject = message.value("subject").toString();
                QVERIFY2(subject == QLatin1String("mute-screen") || subject == QLatin1String("view-active-display"),
                         qPrintable(subject));
            }
        }

        for (const QString &check : state) {
            if (check == QLatin1String("then-kick"))
                continue;
            // The key ends at the first "=", and the value is all that follows, so a log text may
            // contain further ones.
            const QString key = check.section(QLatin1Char('='), 0, 0);
            const QString value = check.section(QLatin1Char('='), 1);
            if (key == QLatin1String("invited")) {
                QCOMPARE(int(connection.invited()), value.toInt());
            } else if (key == QLatin1String("splitView")) {
                QCOMPARE(int(session->splitView()), value.toInt());
            } else if (key == QLatin1String("meeting")) {
                QCOMPARE(int(meeting->status()), value.toInt());
            } else if (key == QLatin1String("previewNotApproved")) {
                QCOMPARE(int(previewNotApproved.size()), value.toInt());
            } else if (key == QLatin1String("selfInvited")) {
                // The value in the row is not read; the check is for this one status.
                QCOMPARE(int(session->invitationStatus()), int(Session::InvitationSelfInvited));
            } else if (key == QLatin1String("teacher")) {
                QCOMPARE(int(session->teacherStatus()), value.toInt());
            } else if (key == QLatin1String("previewSession")) {
                // Verified first because the next line uses the pointer.
                QVERIFY(meeting->previewSession());
                QCOMPARE(meeting->previewSession()->uid(), value);
            } else if (key == QLatin1String("connected")) {
                // Moderating others leaves this client in the meeting.
                QCOMPARE(kicked.size(), 0);
                QCOMPARE(connection.session(), session);
            } else if (key.startsWith(QLatin1String("position:"))) {
                // Nine characters, "position:", are cut off. "$me" is replaced by hand because
                // state does not go through substitute().
                QString uid = key.mid(9);
                if (uid == QLatin1String("$me"))
                    uid = me;
                Session *target = meeting->sessions()->sessionByUid(uid);
                QVERIFY2(target, qPrintable(uid));
                QCOMPARE(target->positionInPresentation(), value.toInt());
            } else if (key == QLatin1String("log")) {
                QVERIFY2(log.count(value) > 0, qPrintable(value));
            } else if (key == QLatin1String("nolog")) {
                // Absence means something here because deliver() has waited until the client
                // handled the messages.
                QCOMPARE(log.count(value), 0);
            } else {
                // A mistyped key fails instead of passing unchecked.
                QFAIL(qPrintable("unknown check " + check));
            }
        }

        // Leaves while the simulator still runs and waits for the end, so that the next row, on
        // the same address, does not meet a connection half closed.
        connection.disconnectFromMeeting();
        QTRY_COMPARE_WITH_TIMEOUT(connection.status(), Connection::Idle, 5000);
    }

    // Accepting a split-view invitation in a connected call adds the screen track: its
    // announcement and a new offer follow the acceptance.
    void acceptedInvitationAddsTrack()
    {
        ReceiverSim::Options options{kAddress};
        // No connect reply of the test's own this time: with "webrtc" the simulator is also the
        // peer of a real call.
        options.scenario = QJsonObject{{"meetingId", kMeetingId}, {"webrtc", true}};
        ReceiverSim sim(options);
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        LogCapture log;
        Connection connection;
        connection.connectWithID(kMeetingId);
        // Waits for Connected, where scenarios() is content with a session, since a track can only
        // be added to a call that is up.
        QTRY_COMPARE_WITH_TIMEOUT(connection.status(), Connection::Connected, 20000);
        const QString me = connection.clientUid();
        deliver(sim, log, {kGridOn, presentation("invite", {{"share-audio", false}})}, me);
        QVERIFY(connection.invited());
        // Taken just before accepting, so that the tracks and the offer of the first call set-up
        // are not mistaken for new ones.
        const int mark = int(sim.messages().size());
        connection.acceptInvitation();
        QVERIFY(sim.waitFor(
            [&](const QList<QJsonObject> &) {
                // The flags start afresh on each look at the transcript. Track and offer count
                // only after the acceptance has been seen, so one sent too early does not satisfy
                // the test; the order of those two between themselves is left open.
                bool accepted = false, track = false, offer = false;
                for (const QJsonObject &m : sim.messages().mid(mark)) {
                    const QString subject = m.value("subject").toString();
                    accepted = accepted || (subject == "presentation"
                                            && m.value("body").toObject().value("message") == "accept");
                    track = track || (accepted && subject == "track-uuid" && m.value("trackId") == "screen");
                    offer = offer || (accepted && subject == "negotiating" && m.value("type") == "offer");
                }
                return accepted && track && offer;
            },
            15000));
        connection.disconnectFromMeeting();
        QTRY_COMPARE_WITH_TIMEOUT(connection.status(), Connection::Idle, 10000);
    }
};

QTEST_MAIN(TestModeration)
#include "tst_moderation.moc"
