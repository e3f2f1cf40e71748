/*
 * Checks the messages a client exchanges with a receiver to join a meeting, and the Qt signals
 * that incoming messages turn into. The first tests join the receiver simulator over a WebSocket
 * in a fixed order: connect, subscribe with a uid, request capabilities if a teacher, then ask to
 * join, waiting for the answer after each step. The others use a stub messenger that records
 * outgoing messages in its sent list and takes incoming ones through deliver(), so most need no
 * waiting. The settings are shared by the whole run, so the user token is cleared before each
 * test.
 */
#include "stubmessenger.h"

#include <messaging/localclientmessenger.h>
#include <session/meetingsignaling.h>
#include <receiversim.h>
#include <session/session.h>
#include <session/sessionsignaling.h>
#include <app/settingsmanager.h>
#include <testfolders.h>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

using halcyon::LocalClientMessenger;
using halcyon::Session;
using halcyon::client::MeetingSignaling;
using halcyon::client::SessionSignaling;

namespace {
const QString kAddress = ReceiverSim::loopbackAddress(20);
// Derived from the simulator's address, as connectWithId() is given nothing but this id to find
// the simulator by. The two have to be changed together.
const QString kMeetingId = ReceiverSim::meetingIdFor(kAddress);
// In the table of receiver replies: the join goes through, no error.
constexpr int kConnects = INT_MIN;

// The local participant as the connection describes itself.
QJsonObject localNode(const QString &uid, int teacher)
{
    // The name and quillonVersion appear again as literals in joinTranscript(), so they have to be
    // changed in both places. activeDisplay is false on purpose for
    // activeDisplayChangeCarriesTheRightFlag(), which tells this flag from the one passed as an
    // argument.
    return QJsonObject{{"uid", uid},           {"name", "Room PC"},        {"width", 1920},
                       {"height", 1080},       {"deviceOS", Session::kLocalDeviceOS},
                       {"deviceType", "desktop"}, {"receiver", false},     {"activeDisplay", false},
                       {"quillonVersion", "2.49.1"}, {"screenLabel", "screen"}, {"cameraLabel", "camera"},
                       {"audioLabel", "audio"}, {"mutedScreen", true},     {"mutedMic", true},
                       {"touchback-control", true}, {"viewingActiveDisplay", false}, {"presentation", false},
                       {"teacher", teacher},   {"connection-status", 1},   {"reconnect-allow", false},
                       {"webSocket", true}};
}

// Builds a plain Session whatever the type is, so "lobby" changes the device type the signaling
// sees but not the class. The remote uid is set here because requests are addressed to it;
// addressing() replaces it with another.
std::unique_ptr<Session> localSession(const QString &uid, int teacher = 0, const QString &type = "desktop")
{
    QJsonObject node = localNode(uid, teacher);
    node.insert("deviceType", type);
    auto session = std::make_unique<Session>(node);
    session->setRemoteUid("admin-receiver");
    return session;
}

// QJsonObject returns its keys sorted, so the lists compared with this have to be written in
// alphabetical order, not in the order the message was built.
QStringList keys(const QJsonObject &object)
{
    return object.keys();
}
} // namespace

class TestSessionSignaling : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        testsupport::useTestFolders(m_dir.path(), "SessionTests", "tst_sessionsignaling");
        // The same name as in localNode(), so the two sources of the participant's name agree.
        halcyon::SettingsManager::instance()->setName("Room PC");
    }

    // Runs before each test and each data row. Without it the token set by the teacher row of
    // joinTranscript() or by tokenOnlyToAVerifiedReceiver() would stay in the settings for later
    // tests, and so would certificate pins from an earlier simulator.
    void init()
    {
        LocalClientMessenger::clearReceiverCertificatePins();
        halcyon::SettingsManager::instance()->setUserToken(QString());
    }

    // ---- over the WebSocket, against the receiver simulator ----

    void joinTranscript_data()
    {
        QTest::addColumn<bool>("teacher");
        QTest::newRow("attendee") << false;
        QTest::newRow("signed-in teacher") << true;
    }
    // Plays a complete join and then goes through what the simulator received, in order. An
    // attendee sends two messages, the subscription and the join; a teacher sends the capabilities
    // request between them, and adds credentials to the join.
    void joinTranscript()
    {
        QFETCH(bool, teacher);
        // The session only carries the teacher flag; the token itself is taken from the settings
        // and has to be there before the join is sent.
        if (teacher)
            halcyon::SettingsManager::instance()->setUserToken("teacher-token");
        ReceiverSim::Options options{kAddress};
        // The flavour has to be the client's own, or the subscription is answered with
        // "wrong_flavour" and the join does not go on. teacherInModeratorAllow and maxUsers are
        // looked for again in the answers below.
        options.scenario = QJsonObject{{"meetingId", kMeetingId},
                                       {"flavour", "Quillon"},
                                       {"capabilities", QJsonObject{{"loginAsTeacherAllow", true},
                                                                    {"teacherInModeratorAllow", true},
                                                                    {"moderatorMode", true}}},
                                       {"limitations", QJsonObject{{"activeDisplayAllow", true}, {"maxUsers", 8}}}};
        ReceiverSim sim(options);
        QVERIFY2(sim.start(), qPrintable(sim.error()));

        // Declared before the signaling object that works through it, so that it is destroyed
        // after it.
        LocalClientMessenger messenger;
        SessionSignaling signaling(&messenger, nullptr);
        // A spy records only what is emitted after its construction, so they are set up before the
        // connection starts.
        QSignalSpy connecting(&signaling, &SessionSignaling::connecting);
        QSignalSpy subscribed(&signaling, &SessionSignaling::websocketConnected);
        QSignalSpy capabilities(&signaling, &SessionSignaling::capabilitiesReceived);
        QSignalSpy connected(&signaling, &SessionSignaling::connected);
        QSignalSpy errors(&signaling, &SessionSignaling::connectionError);

        signaling.connectWithId(kMeetingId);
        // wait() runs the event loop until the signal comes and fails after 5 s. It only sees
        // signals emitted after it is called, so nothing that runs the event loop may stand
        // between a request and its wait.
        QVERIFY(connecting.wait(5000));
        QCOMPARE(connecting.first().first().toInt(), 1);
        const QString uid = QUuid::createUuid().toString(QUuid::WithBraces);
        signaling.sendLocalSubscription(uid);
        QVERIFY(subscribed.wait(5000));
        QCOMPARE(subscribed.first().first().toString(), QString("ok"));

        // Has to carry the uid that was subscribed: the later messages name it as their sender.
        auto session = localSession(uid, teacher ? 1 : 0);
        if (teacher) {
            signaling.requestCapabilities(session.get());
            QVERIFY(capabilities.wait(5000));
            QCOMPARE(capabilities.first().first().toJsonObject().value("teacherInModeratorAllow"), QJsonValue(true));
        }
        signaling.sendConnect(session.get());
        QVERIFY(connected.wait(5000));
        QCOMPARE(errors.count(), 0);
        const QJsonObject reply = connected.first().first().toJsonObject();
        QCOMPARE(reply.value("maxUsers").toInt(), 8);
        QCOMPARE(reply.value("body").toObject().value("nodes").toArray().size(), 2);

        const QList<QJsonObject> sent = sim.messages();
        QCOMPARE(sent.size(), teacher ? 3 : 2);
        // Compared as a whole, so an extra key fails as well. The parentheses around the object
        // keep the macro from taking the commas inside the braces as separators of its own
        // arguments.
        QCOMPARE(sent[0], (QJsonObject{{"subject", "local-subscription"},
                                       {"localSubscription",
                                        QJsonObject{{"uid", uid}, {"channel", kMeetingId}, {"flavour", "Quillon"}}}}));
        // 32 hex digits, 4 hyphens and 2 braces make 38 characters.
        QVERIFY(uid.startsWith('{') && uid.endsWith('}') && uid.size() == 38);
        // Index of the next message to check: the join is at 1 for an attendee and at 2 for a
        // teacher, whose request is taken out first.
        int next = 1;
        if (teacher) {
            const QJsonObject request = sent[next++];
            // The exact set of keys is fixed here, but the values of "branding" and "source" are
            // compared only for the join.
            QCOMPARE(keys(request), (QStringList{"branding", "deviceOS", "deviceType", "from", "name",
                                                 "quillonVersion", "source", "subject", "to"}));
            QCOMPARE(request.value("subject").toString(), QString("get-capabilities"));
            QCOMPARE(request.value("from").toString(), uid);
            QCOMPARE(request.value("to").toString(), QString("admin-receiver"));
            QCOMPARE(request.value("name").toString(), QString("Room PC"));
            QCOMPARE(request.value("deviceOS").toString(), QString(Session::kLocalDeviceOS));
            QCOMPARE(request.value("quillonVersion").toString(), QString("2.49.1"));
        }
        const QJsonObject join = sent[next];
        QCOMPARE(keys(join), (QStringList{"body", "branding", "from", "meetingId", "source", "subject", "to"}));
        QCOMPARE(join.value("subject").toString(), QString("connect"));
        QCOMPARE(join.value("from").toString(), uid);
        QCOMPARE(join.value("source").toString(), uid);
        QCOMPARE(join.value("to").toString(), QString("admin-receiver"));
        QCOMPARE(join.value("meetingId").toString(), kMeetingId);
        QCOMPARE(join.value("branding").toString(), QString("Quillon"));
        // Taken from the session rather than from localNode(), since toJson() decides what goes
        // out. The credentials are the single addition, so an attendee's join must not have that
        // key at all.
        QJsonObject expectedNode = session->toJson();
        if (teacher)
            expectedNode.insert("teacher-credentials", QJsonObject{{"token", "teacher-token"}});
        QCOMPARE(join.value("body").toObject(), (QJsonObject{{"node", expectedNode}}));
    }

    // The state column is the answer to the subscription, the error column the answer to the join.
    // A row whose state is not "ok" ends before the join, so its error value is not read.
    void receiverReplies_data()
    {
        QTest::addColumn<QJsonObject>("scenario");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("error");
        const QJsonObject base{{"meetingId", kMeetingId}, {"flavour", "Quillon"}};
        // Makes a scenario in which the simulator answers "connect" with a refusal carrying the
        // given body.
        const auto refusing = [&](const QJsonObject &body) {
            QJsonObject scenario = base;
            QJsonObject reply{{"subject", "connection-refused"}, {"from", "admin-receiver"}, {"to", "$from"}};
            // An empty body is left out of the reply, so "refused without reason" tests a message
            // with no body at all.
            if (!body.isEmpty())
                reply.insert("body", body);
            scenario.insert("subjects", QJsonObject{{"connect", QJsonObject{{"reply", reply}}}});
            return scenario;
        };
        QTest::newRow("ok, then connected") << base << "ok" << kConnects;
        // The client still finds the simulator, as it works from its own id; the simulator knows
        // itself under another one and says so in its answer.
        QTest::newRow("wrong meeting id")
            << QJsonObject{{"meetingId", "0000000001"}, {"flavour", "Quillon"}} << "wrong_meeting_id" << kConnects;
        QTest::newRow("wrong flavour") << QJsonObject{{"meetingId", kMeetingId}, {"flavour", "Other"}}
                                       << "wrong_flavour" << kConnects;
        // A whole number passes through unchanged, whether it has a name (2) or not (99), and a
        // missing reason is read as 0. Other values must not end up as 0 too: text, booleans and
        // objects are no numbers, 2.5 is not whole, and 1e12 is beyond the int range.
        QTest::newRow("refused, duplicated uid") << refusing({{"reason", 2}}) << "ok" << 2;
        QTest::newRow("refused, unnamed reason") << refusing({{"reason", 99}}) << "ok" << 99;
        QTest::newRow("refused without reason") << refusing({}) << "ok" << 0;
        // A reason this client cannot read is shown as the generic error, never as "meeting full".
        for (const QJsonValue &reason : {QJsonValue("two"), QJsonValue("0"), QJsonValue(2.5), QJsonValue(true),
                                         QJsonValue(QJsonObject{{"code", 1}}), QJsonValue(1e12)})
            QTest::newRow(qPrintable("refused, reason " + QString::fromUtf8(QJsonDocument(QJsonArray{reason}).toJson(QJsonDocument::Compact))))
                << refusing({{"reason", reason}}) << "ok" << int(SessionSignaling::UnrecognisedRefusal);
    }
    void receiverReplies()
    {
        QFETCH(QJsonObject, scenario);
        QFETCH(QString, state);
        QFETCH(int, error);
        ReceiverSim::Options options{kAddress};
        options.scenario = scenario;
        ReceiverSim sim(options);
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        LocalClientMessenger messenger;
        SessionSignaling signaling(&messenger, nullptr);
        QSignalSpy connecting(&signaling, &SessionSignaling::connecting);
        QSignalSpy subscribed(&signaling, &SessionSignaling::websocketConnected);
        QSignalSpy connected(&signaling, &SessionSignaling::connected);
        QSignalSpy errors(&signaling, &SessionSignaling::connectionError);
        signaling.connectWithId(kMeetingId);
        QVERIFY(connecting.wait(5000));
        const QString uid = QUuid::createUuid().toString();
        signaling.sendLocalSubscription(uid);
        QVERIFY(subscribed.wait(5000));
        QCOMPARE(subscribed.first().first().toString(), state);
        // The join is not tried after a refused subscription, so there is nothing more to compare.
        if (state != "ok")
            return;
        auto session = localSession(uid);
        signaling.sendConnect(session.get());
        // The two outcomes exclude each other, so each branch also checks that the other signal
        // did not come.
        if (error == kConnects) {
            QVERIFY(connected.wait(5000));
            QCOMPARE(errors.count(), 0);
        } else {
            QVERIFY(errors.wait(5000));
            QCOMPARE(errors.first().first().toInt(), error);
            QCOMPARE(connected.count(), 0);
        }
    }

    // ---- without transport ----

    void noAnswerTimesOutOnceAfterTheLastRequest()
    {
        // Takes about 14 s: the request for capabilities starts a 10 s wait, and the join sent 4 s
        // later starts it again, so the error is due at 14 s. Had the join left the first wait
        // running, the error would come at about 10 s and fail the check of the clock.
        StubMessenger messenger;
        SessionSignaling signaling(&messenger, nullptr);
        QSignalSpy errors(&signaling, &SessionSignaling::connectionError);
        auto session = localSession("{t}", 1);

        // Alongside, waits that an answer ends: none of them times out.
        const QList<QJsonObject> answers{
            {{"subject", "connected_to_quillon"}},
            {{"subject", "result-capabilities"}},
            {{"subject", "connection-refused"}, {"body", QJsonObject{{"reason", 1}}}},
            {{"subject", "local-subscription"}, {"localSubscription", QJsonObject{{"state", "wrong_flavour"}}}}};
        // QObjects cannot be copied or moved, hence the pointers. The messengers are declared
        // first, so they are destroyed after the signaling objects that use them.
        std::vector<std::unique_ptr<StubMessenger>> answered;
        std::vector<std::unique_ptr<SessionSignaling>> answeredSignaling;
        QList<int> answeredErrors;
        for (const QJsonObject &answer : answers) {
            answered.push_back(std::make_unique<StubMessenger>());
            answeredSignaling.push_back(std::make_unique<SessionSignaling>(answered.back().get(), nullptr));
            connect(answeredSignaling.back().get(), &SessionSignaling::connectionError, this,
                    [&answeredErrors](SessionSignaling::SignalingError code) { answeredErrors.append(code); });
            // Three requests are open when the single answer arrives. If an answer left the wait
            // running, a timeout error would be added to answeredErrors during the long wait
            // below.
            answeredSignaling.back()->sendLocalSubscription("{u}");
            answeredSignaling.back()->requestCapabilities(session.get());
            answeredSignaling.back()->sendConnect(session.get());
            answered.back()->deliver(answer);
        }
        // No event loop has run since deliver(), so the refusal has to be reported within that
        // call. The "wrong_flavour" answer adds nothing here: its state goes out through
        // websocketConnected.
        QCOMPARE(answeredErrors, QList<int>{1}); // the refusal itself

        QElapsedTimer clock;
        clock.start();
        // Has to be announced before the warning is logged. It is a check as well: the test fails
        // if the announced warning does not come.
        QTest::ignoreMessage(QtWarningMsg, "Connection to meeting Timeout...");
        signaling.requestCapabilities(session.get());
        // Keeps the event loop running, so the timers of the answered objects go on too.
        QTest::qWait(4000);
        signaling.sendConnect(session.get()); // restarts the wait
        // The error is due 10 s after the join, which leaves 2 s to spare.
        QVERIFY(errors.wait(12000));
        // The whole 10 s after the restart, never early.
        QVERIFY2(clock.elapsed() >= 14000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(errors.first().first().toInt(), 15);
        // Gives a second error time to arrive before the count is checked.
        QTest::qWait(300);
        QCOMPARE(errors.count(), 1);
        QCOMPARE(answeredErrors, QList<int>{1});
    }

    // Answers nobody asked for (before the request, or a second one) start nothing: a receiver
    // cannot restart the join or steer it with them.
    void unaskedAnswersIgnored()
    {
        StubMessenger messenger;
        SessionSignaling signaling(&messenger, nullptr);
        QSignalSpy subscribed(&signaling, &SessionSignaling::websocketConnected);
        QSignalSpy capabilities(&signaling, &SessionSignaling::capabilitiesReceived);
        auto session = localSession("{t}", 1);
        const QJsonObject ok{{"subject", "local-subscription"}, {"localSubscription", QJsonObject{{"state", "ok"}}}};
        const QJsonObject result{{"subject", "result-capabilities"}};
        // One announcement covers one warning, so each pair here stands for one unasked delivery
        // of both answers; the second pair is for the repeat in the loop.
        QTest::ignoreMessage(QtWarningMsg, "[Signaling] Ignoring a subscription answer that was not asked for");
        QTest::ignoreMessage(QtWarningMsg, "[Signaling] Ignoring a capabilities answer that was not asked for");
        messenger.deliver(ok);
        messenger.deliver(result);
        QCOMPARE(subscribed.count(), 0);
        QCOMPARE(capabilities.count(), 0);
        // Only from here on is an answer of each kind expected.
        signaling.sendLocalSubscription("{u}");
        signaling.requestCapabilities(session.get());
        QTest::ignoreMessage(QtWarningMsg, "[Signaling] Ignoring a subscription answer that was not asked for");
        QTest::ignoreMessage(QtWarningMsg, "[Signaling] Ignoring a capabilities answer that was not asked for");
        // The first pass delivers the answers asked for, the second repeats them. Of three
        // deliveries of each kind in this test, one gets through.
        for (int i = 0; i < 2; ++i) {
            messenger.deliver(ok);
            messenger.deliver(result);
        }
        QCOMPARE(subscribed.count(), 1);
        QCOMPARE(capabilities.count(), 1);
    }

    // An attendee sends the four subjects of the loop to "all", while a lobby session sends them
    // to its remote uid. The two rows after the loop go to the remote uid even for an attendee.
    void addressing_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("to");
        for (const char *subject : {"client-info", "screen-size", "mute-screen", "drawing_cleared"}) {
            QTest::addRow("%s, attendee", subject) << subject << "desktop" << "all";
            QTest::addRow("%s, lobby", subject) << subject << "lobby" << "receiver@meetings/abc";
        }
        QTest::newRow("active-camera, attendee") << "active-camera" << "desktop" << "receiver@meetings/abc";
        QTest::newRow("presentation-mode, attendee") << "presentation-mode" << "desktop" << "receiver@meetings/abc";
    }
    void addressing()
    {
        QFETCH(QString, subject);
        QFETCH(QString, type);
        QFETCH(QString, to);
        StubMessenger messenger;
        SessionSignaling signaling(&messenger, nullptr);
        auto session = localSession("{me}", 0, type);
        // Differs from the "admin-receiver" set by localSession(), so an address fixed in the code
        // would not pass for the session's own.
        session->setRemoteUid("receiver@meetings/abc");
        // Picks the method that sends the subject. The last branch takes whatever is left, so a
        // row with a new subject needs a branch of its own or it fails the subject check below.
        if (subject == "client-info")
            signaling.sendClientInfo(session.get());
        else if (subject == "screen-size")
            signaling.sendScreenSize(session.get());
        else if (subject == "mute-screen")
            signaling.sendMuteScreen(session.get());
        else if (subject == "drawing_cleared")
            signaling.sendDrawingCleared(session.get(), session.get());
        else if (subject == "active-camera")
            signaling.sendActiveCamera(session.get());
        else
            signaling.sendPresentationMode(session.get(), true);
        QCOMPARE(messenger.sent.size(), 1);
        const QJsonObject message = messenger.sent.first().toObject();
        QCOMPARE(message.value("subject").toString(), subject);
        QCOMPARE(message.value("to").toString(), to);
        QCOMPARE(message.value("from").toString(), QString("{me}"));
    }

    // Without a second session the participant speaks for itself and the argument true is not
    // used: the message carries its own activeDisplay, which is false. With one, the argument is
    // sent, "target" names the participant concerned and "from" the one acting.
    void activeDisplayChangeCarriesTheRightFlag()
    {
        StubMessenger messenger;
        SessionSignaling signaling(&messenger, nullptr);
        auto self = localSession("{me}");
        auto other = localSession("{other}");
        signaling.sendActiveDisplayChange(self.get(), nullptr, true); // itself: its own flag (false)
        signaling.sendActiveDisplayChange(other.get(), self.get(), true);
        QCOMPARE(messenger.sent[0].toObject().value("activate"), QJsonValue(false));
        const QJsonObject onBehalf = messenger.sent[1].toObject();
        QCOMPARE(onBehalf.value("activate"), QJsonValue(true));
        QCOMPARE(onBehalf.value("target").toString(), QString("{other}"));
        QCOMPARE(onBehalf.value("from").toString(), QString("{me}"));
    }

    // To a receiver that is not verified, the join still goes out but without the token, and the
    // teacher info is not sent at all. That is why one message is expected after two calls.
    void tokenOnlyToAVerifiedReceiver()
    {
        halcyon::SettingsManager::instance()->setUserToken("secret");
        StubMessenger messenger; // verifies no receiver
        SessionSignaling signaling(&messenger, nullptr);
        auto teacher = localSession("{t}", 1);
        // The patterns differ in the case of the first letter, which tells the warning of the join
        // from that of the teacher info.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Receiver not verified"));
        signaling.sendConnect(teacher.get());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("receiver not verified"));
        signaling.sendTeacherInfo(teacher.get());
        QCOMPARE(messenger.sent.size(), 1);
        // Searches the whole message as text, so the token is found under whatever key it might
        // be.
        QVERIFY(!QJsonDocument(messenger.sent.first().toObject()).toJson().contains("secret"));
        signaling.logout();
    }

    // Each row gives a message, the one signal expected for it and the signal's arguments in
    // order. An empty signal name means that nothing may be emitted.
    void receivedSubjects_data()
    {
        QTest::addColumn<QJsonObject>("message");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QVariantList>("arguments");
        // Each user becomes a list of uid, position and maximized. User "b" has only a uid, so the
        // other two are filled in as 0 and false.
        QTest::newRow("presentation with users")
            << QJsonObject{{"subject", "presentation"}, {"from", "admin-receiver"},
                           {"body", QJsonObject{{"message", "user-list"}, {"presentationId", "m1"}, {"quality", "hd"},
                                                {"share-audio", true},
                                                {"users", QJsonArray{QJsonObject{{"client-uid", "a"}, {"position", 1}, {"maximized", true}},
                                                                     QJsonObject{{"client-uid", "b"}}}}}}}
            << QByteArray("presentationMessage")
            << QVariantList{"admin-receiver", "user-list", "m1", "hd", true,
                            QVariant::fromValue(QList<QVariantList>{{"a", 1, true}, {"b", 0, false}})};
        // Values of the wrong type count as missing: the number in "from" becomes an empty string,
        // and the text in "users" an empty list.
        QTest::newRow("result-presentation, users not an array")
            << QJsonObject{{"subject", "result-presentation"}, {"from", 5}, {"body", QJsonObject{{"users", "x"}}}}
            << QByteArray("resultPresentationMessage")
            << QVariantList{"", "", "", "", false, QVariant::fromValue(QList<QVariantList>{})};
        QTest::newRow("presentation-mode without success")
            << QJsonObject{{"subject", "presentation-mode"}, {"from", "admin-receiver"}}
            << QByteArray("presentationModeMessage") << QVariantList{"admin-receiver", false};
        // The first argument is the "to" of the message, not its sender. Approval needs the action
        // "approve"; the next row shows that a missing action counts as a no.
        QTest::newRow("preview approve") << QJsonObject{{"subject", "receiver-preview-screen"}, {"to", "{me}"},
                                                        {"body", QJsonObject{{"action", "approve"}}}}
                                         << QByteArray("receiverPreviewScreenAction") << QVariantList{"{me}", true};
        QTest::newRow("preview, no action") << QJsonObject{{"subject", "receiver-preview-screen"}, {"to", "{me}"}}
                                            << QByteArray("receiverPreviewScreenAction") << QVariantList{"{me}", false};
        QTest::newRow("lobby user, body not an object")
            << QJsonObject{{"subject", "lobby-user-add"}, {"body", QJsonArray{1}}} << QByteArray("lobbyUserAdd")
            << QVariantList{"", ""};
        QTest::newRow("drawing cleared") << QJsonObject{{"subject", "drawing_cleared"}, {"from", "x"},
                                                        {"body", QJsonObject{{"target", "y"}}}}
                                         << QByteArray("clearWhiteboard") << QVariantList{"x", "y"};
        QTest::newRow("unknown subject") << QJsonObject{{"subject", "connect-me"}} << QByteArray() << QVariantList{};
        // This subject belongs to MeetingSignaling, where meetingSubjects() expects a signal for
        // it. Emitting one here too would report it twice.
        QTest::newRow("meeting-level subject") << QJsonObject{{"subject", "mute-mic"}} << QByteArray() << QVariantList{};
    }
    void receivedSubjects()
    {
        QFETCH(QJsonObject, message);
        QFETCH(QByteArray, signal);
        QFETCH(QVariantList, arguments);
        StubMessenger messenger;
        SessionSignaling signaling(&messenger, nullptr);
        QList<QPair<QByteArray, QVariantList>> emitted;
        // Spies on the signals declared by the class itself, found through its meta object, so
        // that an unexpected extra signal is noticed too and a newly added one is covered without
        // a change here. methodOffset() skips inherited ones such as destroyed().
        const QMetaObject *meta = signaling.metaObject();
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal)
                spies.push_back(std::make_unique<QSignalSpy>(&signaling, method));
        }
        messenger.deliver(message);
        QList<QByteArray> fired;
        QVariantList firedArguments;
        for (const auto &spy : spies) {
            if (!spy->isEmpty()) {
                // The spy gives the full signature, for example clearWhiteboard(QString,QString);
                // the part before the bracket is the name used in the rows.
                fired.append(spy->signal().left(spy->signal().indexOf('(')));
                // Overwritten by each spy that fired, which does no harm: the arguments are
                // compared only once a single signal is known to have fired.
                firedArguments = spy->first();
            }
        }
        if (signal.isEmpty()) {
            QVERIFY2(fired.isEmpty(), fired.join(' ').constData());
            return;
        }
        QCOMPARE(fired, QList<QByteArray>{signal});
        // Has to come before the loop, which uses the same index in both lists.
        QCOMPARE(firedArguments.size(), arguments.size());
        for (int i = 0; i < arguments.size(); ++i) {
            // The user lists are compared as lists, since as text they would both be empty and
            // differences would go unseen. The rest is compared as text, which ignores the exact
            // type: an int 1 and the string "1" are equal here.
            if (arguments[i].canConvert<QList<QVariantList>>() && arguments[i].userType() != QMetaType::QString)
                QCOMPARE(firedArguments[i].value<QList<QVariantList>>(), arguments[i].value<QList<QVariantList>>());
            else
                QCOMPARE(firedArguments[i].toString(), arguments[i].toString());
        }
    }

    // A meeting is available only if the branding is empty or the client's own and the status is
    // 0. One failing condition is enough for the error.
    void receiverJidReplies_data()
    {
        QTest::addColumn<QString>("branding");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("available");
        QTest::newRow("empty branding, ongoing") << "" << 0 << true;
        QTest::newRow("own branding, ongoing") << "Quillon" << 0 << true;
        QTest::newRow("other branding") << "Other" << 0 << false;
        QTest::newRow("offline") << "Quillon" << 3 << false;
        QTest::newRow("unknown status") << "" << 7 << false;
    }
    void receiverJidReplies()
    {
        QFETCH(QString, branding);
        QFETCH(int, status);
        QFETCH(bool, available);
        StubMessenger messenger;
        SessionSignaling signaling(&messenger, nullptr);
        QSignalSpy meeting(&signaling, &SessionSignaling::xmppMeetingAvailable);
        QSignalSpy errors(&signaling, &SessionSignaling::connectionError);
        // Announced for this row alone, since an announced warning that does not come would fail
        // the others.
        if (branding == "Other")
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Error connecting to meeting"));
        // Emitted straight from the stub, in place of an answer from the network. Of its
        // arguments, the receiver's address, the own address, the number 2 and "uuid" are passed
        // on, in another order; "m", the branding and the status are not.
        emit messenger.receiverJidReceived("m", "uuid", branding, "rx@x", status, 2, "me@x");
        QCOMPARE(meeting.count(), available ? 1 : 0);
        QCOMPARE(errors.count(), available ? 0 : 1);
        if (available)
            QCOMPARE(meeting.first(), (QVariantList{"rx@x", "me@x", 2, "uuid"}));
        else
            QCOMPARE(errors.first().first().toInt(), 10);
    }

    // connectWithId() was not called, so there is no meeting to ask about. The error comes within
    // the call itself, without waiting for a timeout.
    void identificationWithoutMeetingId()
    {
        StubMessenger messenger;
        SessionSignaling signaling(&messenger, nullptr);
        QSignalSpy errors(&signaling, &SessionSignaling::connectionError);
        signaling.requestReceiverIdentification();
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().first().toInt(), 13);
    }

    // Two subjects share presenterChanged, so a receiver of that signal has to look into the
    // message to tell them apart.
    void meetingSubjects_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QByteArray>("signal");
        QTest::newRow("connect") << "connect" << QByteArray("userConnected");
        QTest::newRow("disconnect") << "disconnect" << QByteArray("userDisconnected");
        QTest::newRow("active-display") << "active-display" << QByteArray("presenterChanged");
        QTest::newRow("active-display-update") << "active-display-update" << QByteArray("presenterChanged");
        QTest::newRow("active-display-response") << "active-display-response" << QByteArray("presenterResponse");
        QTest::newRow("mute-screen") << "mute-screen" << QByteArray("muteScreenChanged");
        QTest::newRow("mute-mic") << "mute-mic" << QByteArray("muteMicChanged");
        QTest::newRow("screen-size") << "screen-size" << QByteArray("screenSizeChanged");
        QTest::newRow("status-camera-ad") << "status-camera-ad" << QByteArray("presenterCameraChanged");
        QTest::newRow("active-camera") << "active-camera" << QByteArray("activeCameraChanged");
        QTest::newRow("set-teacher") << "set-teacher" << QByteArray("setTeacherChanged");
        QTest::newRow("set-connection-status") << "set-connection-status"
                                               << QByteArray("setConnectionStatusMessageReceived");
        // This is an answer to the join, which SessionSignaling handles; here it must be passed
        // over in silence.
        QTest::newRow("connected_to_quillon is not a meeting subject") << "connected_to_quillon" << QByteArray();
    }
    // Works like receivedSubjects(), with a spy on each signal of the class, but these signals
    // carry the message itself instead of values read from it.
    void meetingSubjects()
    {
        QFETCH(QString, subject);
        QFETCH(QByteArray, signal);
        StubMessenger messenger;
        MeetingSignaling signaling(&messenger, nullptr);
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        const QMetaObject *meta = signaling.metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            if (meta->method(i).methodType() == QMetaMethod::Signal)
                spies.push_back(std::make_unique<QSignalSpy>(&signaling, meta->method(i)));
        }
        // Missing keys and wrong types are passed on as they are.
        const QJsonObject message{{"subject", subject}, {"body", 3}};
        messenger.deliver(message);
        QList<QByteArray> fired;
        for (const auto &spy : spies) {
            if (!spy->isEmpty()) {
                fired.append(spy->signal().left(spy->signal().indexOf('(')));
                // The number in "body" arrives unchanged, so whoever handles these signals has to
                // check the types itself.
                QCOMPARE(spy->first().first().toJsonObject(), message);
            }
        }
        // Comparing the whole list also catches a second signal for the same subject.
        QCOMPARE(fired, signal.isEmpty() ? QList<QByteArray>{} : QList<QByteArray>{signal});
    }
};

// Uses a QCoreApplication, so the test runs without a display but still has the event loop that
// the sockets and timers need.
QTEST_GUILESS_MAIN(TestSessionSignaling)
#include "tst_sessionsignaling.moc"
