// The session family: which class a participant's node becomes, the lobby session's own
// status and split-view rules without a call, and the whiteboard session's JSON form.
#include <logcapture.h>

#include <session/lobbysession.h>
#include <session/sessionfactory.h>
#include <testfolders.h>
#include <session/webrtcsession.h>
#include <session/whiteboardsession.h>

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using halcyon::LobbySession;
using halcyon::Session;
using halcyon::WebRTCSession;
using halcyon::WhiteboardSession;
using halcyon::client::SessionFactory;

// Qt Test runs the private slots in the order they are declared, with initTestCase() first. Each
// test builds its own sessions, so only the folders set up at the start are shared between them.
class TestSessionFactory : public QObject
{
    Q_OBJECT
private:
    // A member rather than a local of initTestCase(), because the directory is removed with this
    // object and the later tests still run against it.
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // A failure in initTestCase() makes Qt Test skip the tests, so none runs without a usable
        // folder.
        QVERIFY(m_dir.isValid());
        testsupport::useTestFolders(m_dir.path(), "SessionTests", "tst_sessionfactory");
    }

    // Three groups of rows: types with a session class of their own, known types that stay a plain
    // Session without a warning, and values that fall back to a plain Session with one.
    void classes_data()
    {
        QTest::addColumn<QJsonValue>("deviceType");
        QTest::addColumn<QString>("className");
        QTest::addColumn<bool>("warned");
        QTest::newRow("desktop") << QJsonValue("desktop") << "halcyon::WebRTCSession" << false;
        QTest::newRow("webapp") << QJsonValue("webapp") << "halcyon::WebRTCSession" << false;
        QTest::newRow("mobile") << QJsonValue("mobile") << "halcyon::WebRTCSession" << false;
        QTest::newRow("whiteboard") << QJsonValue("whiteboard") << "halcyon::WhiteboardSession" << false;
        QTest::newRow("lobby") << QJsonValue("lobby") << "halcyon::LobbySession" << false;
        QTest::newRow("airplay") << QJsonValue("airplay") << "halcyon::Session" << false;
        QTest::newRow("miracast") << QJsonValue("miracast") << "halcyon::Session" << false;
        QTest::newRow("googleCast") << QJsonValue("googleCast") << "halcyon::Session" << false;
        // Undefined is a mark for classes() to leave the key out of the node; it is not stored as
        // a value.
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << "halcyon::Session" << true;
        QTest::newRow("not a string") << QJsonValue(1) << "halcyon::Session" << true;
        // Types are matched by case: "desktop" gives a WebRTCSession, "Desktop" counts as unknown.
        QTest::newRow("other case") << QJsonValue("Desktop") << "halcyon::Session" << true;
        QTest::newRow("unknown") << QJsonValue("toaster") << "halcyon::Session" << true;
    }
    void classes()
    {
        QFETCH(QJsonValue, deviceType);
        QFETCH(QString, className);
        QFETCH(bool, warned);
        QJsonObject node{{"uid", "u-1"}, {"name", "Someone"}};
        if (!deviceType.isUndefined())
            node.insert("deviceType", deviceType);
        // Has to exist before createSession(), since the warning counted below is logged during
        // that call.
        LogCapture capture;
        std::unique_ptr<Session> session(SessionFactory::instance()->createSession(node));
        QVERIFY(session);
        // The meta object names the exact class. A cast would not do for the plain rows, as a
        // WebRTCSession is a Session too.
        QCOMPARE(QString(session->metaObject()->className()), className);
        // The session comes without a parent and the unique_ptr owns it. A parent could delete it
        // while the unique_ptr still held it.
        QCOMPARE(session->parent(), nullptr);
        QCOMPARE(session->uid(), QString("u-1"));
        QCOMPARE(capture.count("Unknown session type."), warned ? 1 : 0);
    }

    void plainSessionHasNoMedia()
    {
        std::unique_ptr<Session> session(
            SessionFactory::instance()->createSession({{"uid", "a"}, {"deviceType", "airplay"}}));
        // Started after the session is created, so the count covers enableScreenTrack() alone.
        LogCapture capture;
        session->enableScreenTrack(true, 0);
        QCOMPARE(capture.count("Unimplemented code."), 1);
        QVERIFY(!qobject_cast<WebRTCSession *>(session.get()));
    }

    // The steps after the address checks share one lobby session and build on each other:
    // connected, then split view, then closed. Moving one changes the state the next starts from.
    void lobbySession()
    {
        std::unique_ptr<Session> withAdmin(SessionFactory::instance()->createSession(
            {{"uid", "l-1"}, {"deviceType", "lobby"}, {"admin-receiver", "receiver@meetings/r"}}));
        // Only a view of the object; withAdmin keeps the ownership until the end of the test.
        auto *lobby = qobject_cast<LobbySession *>(withAdmin.get());
        QVERIFY(lobby);
        QCOMPARE(lobby->remoteUid(), QString("receiver@meetings/r"));
        QCOMPARE(lobby->localUid(), QString("l-1"));
        // A lobby session counts as connected from the start, although it has no call yet.
        QCOMPARE(lobby->status(), Session::SessionConnected);
        QCOMPARE(lobby->type(), Session::SessionTypeLobby);
        QVERIFY(!lobby->hasCall());

        std::unique_ptr<Session> without(
            SessionFactory::instance()->createSession({{"uid", "l-2"}, {"deviceType", "lobby"}}));
        // Without "admin-receiver" the remote uid is empty; there is no default address as in a
        // WebRTCSession.
        QCOMPARE(without->remoteUid(), QString());

        // A lobby session that does not place the call waits for the peer in split view.
        QSignalSpy split(lobby, &Session::splitViewChanged);
        lobby->setSplitView(true);
        QCOMPARE(split.size(), 1);
        QVERIFY(!lobby->hasCall());
        QVERIFY(!lobby->screenEnabled());
        QCOMPARE(lobby->status(), Session::SessionConnected);

        // Closing without a call ends at once.
        lobby->close();
        // Checked without running the event loop, so the status has to change within close()
        // itself.
        QCOMPARE(lobby->status(), Session::SessionDisconnected);
        LogCapture capture;
        // A second close is harmless to the caller: it only logs. The capture starts after the
        // first close, so the one message belongs to this call.
        lobby->close();
        QCOMPARE(capture.count("The session is already closed or in process of being closed."), 1);
    }

    // Unlike a lobby session, a WebRTCSession does not take its remote uid from the node: the
    // value "ignored" is dropped and the address is the literal "admin-receiver" until
    // setRemoteUid() replaces it.
    void webrtcSessionAddressing()
    {
        WebRTCSession session({{"uid", "me"}, {"deviceType", "desktop"}, {"admin-receiver", "ignored"}});
        QCOMPARE(session.localUid(), QString("me"));
        QCOMPARE(session.remoteUid(), QString("admin-receiver"));
        session.setRemoteUid("attendee");
        QCOMPARE(session.remoteUid(), QString("attendee"));
        // Without a call, a non-initiator init creates nothing and a close ends at once.
        session.init();
        QVERIFY(!session.hasCall());
        // Still idle, whereas a lobby session without a call already reports connected.
        QCOMPARE(session.status(), Session::SessionIdle);
    }

    // The JSON form is not a copy of the node. Of the input here, "linux" becomes the client's own
    // OS name, receiver turns from true to false, and "teacher" and "connection-status" are left
    // out, while absent labels and flags are filled in as "" and false.
    void whiteboardJson()
    {
        WhiteboardSession fromNode(QJsonObject{{"uid", "wb-1"}, {"name", "Board"}, {"deviceType", "whiteboard"},
                                               {"deviceOS", "linux"}, {"width", 800}, {"height", 600},
                                               {"connection-status", 2}, {"teacher", 3}, {"activeDisplay", true},
                                               {"mutedScreen", false}, {"receiver", true}});
        const QJsonObject json = fromNode.toJson();
        // The objects are compared as a whole, so a key added to or dropped from toJson() fails
        // the test until this list is changed too.
        const QJsonObject expected{{"uid", "wb-1"}, {"name", "Board"}, {"width", 800}, {"height", 600},
                                   {"deviceType", "whiteboard"}, {"deviceOS", halcyon::kClientOsName}, {"receiver", false},
                                   {"activeDisplay", true}, {"quillonVersion", ""}, {"screenLabel", ""},
                                   {"cameraLabel", ""}, {"audioLabel", ""}, {"mutedScreen", false},
                                   {"mutedMic", false}, {"touchback-control", false},
                                   {"viewingActiveDisplay", false}, {"presentation", false}};
        QCOMPARE(json, expected);
        QCOMPARE(fromNode.status(), Session::SessionConnected);

        // Without a node the session makes up its own identity: a default name, a new uid and the
        // local system.
        WhiteboardSession made;
        QCOMPARE(made.name(), QString("Whiteboard"));
        QCOMPARE(made.status(), Session::SessionConnected);
        QVERIFY(made.screenEnabled());
        // QUuid turns text it cannot parse into the null id, so this proves the uid is well
        // formed. It accepts ids without braces as well, which is why the brace is checked
        // separately.
        QVERIFY(!QUuid(made.uid()).isNull());
        QVERIFY(made.uid().startsWith('{'));
        QCOMPARE(made.toJson().value("deviceOS").toString(), QString::fromLatin1(halcyon::kClientOsName));
        QCOMPARE(made.os(), Session::SessionOSLinux);
        QVERIFY(!made.toJson().contains("connection-status"));
    }
};

// The Q_OBJECT class is defined in a .cpp, so its moc output has to be included below, after the
// class.
QTEST_MAIN(TestSessionFactory)
#include "tst_sessionfactory.moc"
