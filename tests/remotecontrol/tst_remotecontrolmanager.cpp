// The request and consent state machine of remote control, seen through the QML facade: the
// receiver's answers arrive as messages through the connection-level signalling, the screen
// video as the local session's source, and the minimum wait as the manager's own timer (set
// to expire on the next turn of the event loop, so that its place in the order is the test's).
#include "stubmessenger.h"

#include <logcapture.h>
#include <session/remotecontrolcontroller.h>
#include <session/remotecontrolmanager.h>
#include <session/session.h>
#include <session/sessionsignaling.h>
#include <app/settingsmanager.h>
#include <testfolders.h>

#include <QMetaEnum>
#include <QTemporaryDir>
#include <QtTest>

using halcyon::Session;
using halcyon::client::SessionSignaling;
using halcyon::remotecontrol::RemoteControlController;
using halcyon::remotecontrol::RemoteControlManager;

namespace {
const QString kMe = QStringLiteral("{aaaaaaaa-0000-0000-0000-000000000001}");
const QString kPeer = QStringLiteral("{bbbbbbbb-0000-0000-0000-000000000002}");
const QString kReceiver = QStringLiteral("admin-receiver");

QJsonObject message(const QString &subject, const QString &from, const QJsonObject &body)
{
    return QJsonObject{{"subject", subject}, {"from", from}, {"source", kMe}, {"to", kMe}, {"body", body}};
}

// One participant's meeting: the local session, the signalling over a messenger without
// transport, and the manager with its facade wired as the connection wires them.
struct Fixture
{
    StubMessenger messenger;
    SessionSignaling signaling{&messenger, nullptr};
    Session session{QJsonObject{{"uid", kMe}, {"name", "Room PC"}, {"deviceType", "desktop"},
                                {"connection-status", 2}, {"teacher", 1}}};
    QSharedPointer<RemoteControlManager> manager{new RemoteControlManager};
    RemoteControlController controller;
    QStringList tokens;
    int sentBefore = 0;

    Fixture()
    {
        session.setRemoteUid(kReceiver);
        manager->setSignaling(&signaling);
        manager->setSession(&session);
        manager->setMinimumWait(0);
        controller.setRemoteControlManager(manager);
        QObject::connect(&signaling, &SessionSignaling::beginRemoteControlResponse, manager.data(),
                         &RemoteControlManager::onBeginResponseMessage);
        QObject::connect(&signaling, &SessionSignaling::remoteControlFinished, manager.data(),
                         &RemoteControlManager::onRemoteControlFinishedMessage);
        QObject::connect(&controller, &RemoteControlController::remoteControlStatusChanged, [this] {
            tokens << QString::fromLatin1(QMetaEnum::fromType<RemoteControlManager::RemoteControlStatus>()
                                                  .valueToKey(controller.remoteControlStatus()));
        });
        QObject::connect(&controller, &RemoteControlController::controlCompletion, [this] { tokens << "done"; });
        manager->setRemoteControlAllowed(true);
        session.setTeacherStatus(Session::TeacherStatusActive);
    }

    // What one step caused: the statuses the facade reported, its completions, then the
    // requests that went to the receiver.
    QString step(const QString &name)
    {
        tokens.clear();
        run(name);
        for (int i = sentBefore; i < messenger.sent.size(); ++i)
            tokens << ">" + messenger.sent.at(i).toObject().value("subject").toString();
        sentBefore = int(messenger.sent.size());
        return (name + ": " + tokens.join(' ')).trimmed();
    }

    void run(const QString &name)
    {
        const QStringList words = name.split(' ');
        const QString from = words.contains("peer") ? kPeer : kReceiver;
        if (name == "begin")
            controller.begin();
        else if (name == "cancel")
            controller.end();
        else if (words.first() == "yes" || words.first() == "no")
            messenger.deliver(message("begin-remote-control-response", from, {{"success", words.first() == "yes"}}));
        else if (words.first() == "finished")
            messenger.deliver(message("remote-control-finished", from, {{"reason", words.at(1).toInt()}}));
        else if (name == "source")
            Q_EMIT session.sourceAdded("screen");
        else if (name == "source gone")
            Q_EMIT session.sourceRemoved("screen");
        else if (name == "wait")
            QTest::qWait(20); // the minimum wait expires
        else if (name == "session closing")
            session.setStatus(Session::SessionDisconnecting);
        else if (name == "call fails")
            session.setStatus(Session::SessionFailed);
        else if (name == "demoted")
            session.setTeacherStatus(Session::TeacherStatusInactive);
        else if (name == "allowed" || name == "withdrawn")
            manager->setRemoteControlAllowed(name == "allowed");
        else
            QFAIL(qPrintable("unknown step " + name));
    }
};
} // namespace

class TestRemoteControlManager : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        testsupport::useTestFolders(m_dir.path(), "RemoteControlTests", "tst_remotecontrolmanager");
    }

    void defaults()
    {
        RemoteControlManager manager;
        QCOMPARE(manager.minimumWait(), 3000);
        QCOMPARE(manager.status(), RemoteControlManager::Idle);
        QVERIFY(!manager.isEnabled());
    }

    void requestAndConsent_data()
    {
        QTest::addColumn<QStringList>("trace");
        const QStringList connected{"begin: RequestBegin >begin-remote-control", "yes:", "source:",
                                    "wait: ControlConnected"};
        QTest::newRow("answer, source, then the minimum wait") << connected;
        QTest::newRow("the minimum wait, answer, then source")
            << QStringList{"begin: RequestBegin >begin-remote-control", "wait:", "yes:", "source: ControlConnected"};
        QTest::newRow("source, the minimum wait, then answer")
            << QStringList{"begin: RequestBegin >begin-remote-control", "source:", "wait:", "yes: ControlConnected"};
        QTest::newRow("refused")
            << QStringList{"begin: RequestBegin >begin-remote-control", "no: RequestDenied Idle done", "source:",
                           "wait:"};
        QTest::newRow("the receiver stops control")
            << connected + QStringList{"finished 0: Stopped Idle done RequestEnd Idle done >end-remote-control"};
        QTest::newRow("the receiver ends control with an error")
            << connected + QStringList{"finished 4: Ended Idle done"};
        QTest::newRow("the receiver ends the request with an error")
            << QStringList{"begin: RequestBegin >begin-remote-control", "finished 4: Issue Idle done", "yes:",
                           "source:", "wait:"};
        QTest::newRow("the screen video goes") << connected + QStringList{"source gone: Disconnected Idle done"};
        QTest::newRow("the session closes") << connected + QStringList{"session closing: Disconnected Idle done"};
        // The call fails (it may be set up again): the request or control ends with its dialog,
        // and the receiver is told.
        QTest::newRow("the call fails while requesting")
            << QStringList{"begin: RequestBegin >begin-remote-control",
                           "call fails: Issue Idle done RequestEnd Idle done >end-remote-control", "yes:", "source:",
                           "wait:"};
        QTest::newRow("the call fails while controlling")
            << connected + QStringList{"call fails: Ended Idle done RequestEnd Idle done >end-remote-control"};
        QTest::newRow("the call fails while idle") << QStringList{"call fails:", "begin: RequestBegin >begin-remote-control"};
        QTest::newRow("cancelled, then a late answer")
            << QStringList{"begin: RequestBegin >begin-remote-control",
                           "cancel: RequestEnd Idle done >end-remote-control", "yes:", "source:", "wait:"};
        QTest::newRow("a second begin while requesting")
            << QStringList{"begin: RequestBegin >begin-remote-control", "begin:"};
        // Only the receiver answers for the display.
        QTest::newRow("an answer from a participant")
            << QStringList{"begin: RequestBegin >begin-remote-control", "yes peer:", "source:", "wait:",
                           "yes: ControlConnected"};
        QTest::newRow("a refusal from a participant")
            << QStringList{"begin: RequestBegin >begin-remote-control", "no peer:", "yes:", "source:",
                           "wait: ControlConnected"};
        QTest::newRow("an end from a participant") << connected + QStringList{"finished 0 peer:", "finished 4 peer:"};
        QTest::newRow("an end while idle") << QStringList{"finished 0:", "finished 4:"};
        QTest::newRow("demoted while idle, then begin")
            << QStringList{"demoted: RequestEnd Idle done >end-remote-control", "begin: Issue Idle done",
                           "begin: Issue Idle done"};
        QTest::newRow("demoted while controlling")
            << connected + QStringList{"demoted: RequestEnd Idle done >end-remote-control"};
    }
    void requestAndConsent()
    {
        QFETCH(QStringList, trace);
        Fixture f;
        QCOMPARE(f.session.status(), Session::SessionConnected);
        QVERIFY(f.manager->isEnabled());
        QStringList seen;
        for (const QString &line : trace)
            seen << f.step(line.section(':', 0, 0));
        QCOMPARE(seen, trace);
    }

    // Control is possible while the teacher is active and the meeting allows it, whichever of
    // the two came last: allowing it after the teacher became active enables it at once, and a
    // request then reaches the receiver instead of ending as an issue.
    void permissionFollowsTeacherChanges()
    {
        Fixture f;
        f.manager->setRemoteControlAllowed(false);
        QVERIFY(!f.manager->isEnabled());
        f.session.setTeacherStatus(Session::TeacherStatusInactive);
        QVERIFY(!f.manager->isEnabled());
        f.manager->setRemoteControlAllowed(true);
        QVERIFY(!f.manager->isEnabled());
        f.session.setTeacherStatus(Session::TeacherStatusActive);
        QVERIFY(f.manager->isEnabled());
        f.manager->setRemoteControlAllowed(false);
        QVERIFY(!f.manager->isEnabled());
        f.manager->setRemoteControlAllowed(true);
        QVERIFY(f.manager->isEnabled());
        QCOMPARE(f.step("begin"), QStringLiteral("begin: RequestBegin >begin-remote-control"));
    }

    // Withdrawing the permission ends a request under way (the receiver hears it); while idle
    // nothing is sent.
    void withdrawnPermissionEndsControl()
    {
        Fixture f;
        QCOMPARE(f.step("begin"), QStringLiteral("begin: RequestBegin >begin-remote-control"));
        QCOMPARE(f.step("withdrawn"), QStringLiteral("withdrawn: RequestEnd Idle done >end-remote-control"));
        QVERIFY(!f.manager->isEnabled());
        QCOMPARE(f.step("allowed"), QStringLiteral("allowed:"));
        QVERIFY(f.manager->isEnabled());
        QCOMPARE(f.step("withdrawn"), QStringLiteral("withdrawn:"));
    }
};

QTEST_GUILESS_MAIN(TestRemoteControlManager)
#include "tst_remotecontrolmanager.moc"
