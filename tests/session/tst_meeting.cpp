// The meeting: the presenter hand-over controller's answers and presenter changes, and the
// receiver's meeting messages applied to the sessions (delivered through a stub messenger).
#include "stubmessenger.h"

#include <session/meeting.h>
#include <session/meetingadcontroller.h>
#include <session/session.h>

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using halcyon::Session;
using halcyon::client::Meeting;
using halcyon::client::MeetingADController;
using S = MeetingADController::ADChangeStatus;

// Lets QVariant hold the status, which is how addColumn<S> and QFETCH carry the table cells. It
// has to stand at global scope, before those templates first use the type.
Q_DECLARE_METATYPE(MeetingADController::ADChangeStatus)

namespace {
// This client's uid in the cases. The braces are part of the string and must match exactly
// wherever it serves as uid, source or target.
const QString kMe = QStringLiteral("{me}");

// Brings a controller to a status through allowed steps.
void reach(MeetingADController &c, S status)
{
    // Set before any step, because a presenter change is told apart by comparing its target with
    // this uid. The recursive call below sets the same value again.
    c.setLocalUid(kMe);
    switch (status) {
    case MeetingADController::ADChangeIdle: break;
    case MeetingADController::ADChangeWaitingToPresenter: c.setADChangeStatus(status); break;
    case MeetingADController::ADChangeInvitationReceived: c.setADChangeStatus(status); break;
    case MeetingADController::ADChangePresenter:
        // Presenter is entered from waiting, the way a granted request gets there.
        c.setADChangeStatus(MeetingADController::ADChangeWaitingToPresenter);
        c.setADChangeStatus(status);
        break;
    case MeetingADController::ADChangeWaitingToRemove:
        // The recursion runs idle, waiting, presenter, and its own QCOMPARE has checked that much
        // before the last step is taken.
        reach(c, MeetingADController::ADChangePresenter);
        c.setADChangeStatus(status);
        break;
    case MeetingADController::ADChangeAcceptingInvitation:
    case MeetingADController::ADChangeRejectingInvitation:
        // Accepting and rejecting are both answers to an invitation, so one has to be received
        // first.
        c.setADChangeStatus(MeetingADController::ADChangeInvitationReceived);
        c.setADChangeStatus(status);
        break;
    }
    // The steps above ignore the result of setADChangeStatus(), so a refused one shows up here. A
    // failed QCOMPARE returns from reach() only; the calling test carries on but is marked failed.
    QCOMPARE(c.status(), status);
}

// Builds a message as the receiver would send it. fields is taken by value, so the inserts change
// a copy, and the subject and source given as arguments win over entries of the same name in it.
QJsonObject message(const char *subject, QJsonObject fields, const QString &source = "{other}")
{
    fields.insert("subject", subject);
    fields.insert("source", source);
    // "from" follows the source unless the case names its own. The announcement in
    // stoppingClearsThePresenter() does so: source {me}, from admin-receiver.
    if (!fields.contains("from"))
        fields.insert("from", source);
    return fields;
}
} // namespace

// The controller cases call the handlers of MeetingADController directly. The meeting cases hand
// whole messages to the stub messenger and watch the same controller through
// Meeting::adChangeStatus().
class TestMeeting : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QDir::setCurrent(m_dir.path());
        // Keeps settings out of the user's own configuration. QSettings objects that already exist
        // are not affected by setPath(), so this has to come before the cases create any.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath("config"));
    }

    void responsesAndChanges_data()
    {
        // A row is one transition: the status reach() sets up, the event, the status expected
        // after it and the one signal expected. In "removal denied", for example, reach() goes by
        // way of presenter to waiting-to-remove, the answer carries success false, and the
        // controller is back at presenter.
        QTest::addColumn<S>("from");
        QTest::addColumn<QString>("event"); // "ok", "no", or "target:<uid>" ("target:" = nobody)
        QTest::addColumn<S>("to");
        QTest::addColumn<QString>("signal"); // "" for none
        using C = MeetingADController;
        QTest::newRow("request accepted") << C::ADChangeWaitingToPresenter << "ok" << C::ADChangePresenter
                                          << "presenterResponseAccepted";
        QTest::newRow("request denied") << C::ADChangeWaitingToPresenter << "no" << C::ADChangeIdle
                                        << "presenterResponseDenied";
        QTest::newRow("removal accepted") << C::ADChangeWaitingToRemove << "ok" << C::ADChangeIdle
                                          << "removePresenterResponseAccepted";
        QTest::newRow("removal denied") << C::ADChangeWaitingToRemove << "no" << C::ADChangePresenter
                                        << "removePresenterResponseDenied";
        QTest::newRow("acceptance confirmed") << C::ADChangeAcceptingInvitation << "ok" << C::ADChangePresenter
                                              << "presenterInvitationAccepted";
        QTest::newRow("acceptance refused") << C::ADChangeAcceptingInvitation << "no" << C::ADChangeIdle
                                            << "presenterInvitationRejected";
        // The invitation has been turned down already, so even a success ends at idle with the
        // rejected signal, where the accepting rows depend on the answer.
        QTest::newRow("rejection, any answer") << C::ADChangeRejectingInvitation << "ok" << C::ADChangeIdle
                                               << "presenterInvitationRejected";
        // With no request pending an answer changes nothing and raises no signal.
        QTest::newRow("unexpected answer") << C::ADChangeIdle << "ok" << C::ADChangeIdle << "";
        QTest::newRow("invited") << C::ADChangeIdle << "target:" + kMe << C::ADChangeInvitationReceived
                                 << "presenterInvitationReceived";
        // A repeated invitation must not be announced a second time.
        QTest::newRow("invited twice") << C::ADChangeInvitationReceived << "target:" + kMe
                                       << C::ADChangeInvitationReceived << "";
        // The target that means an invitation when idle is a confirmation here: the status stays,
        // and the signal reports the change to this client.
        QTest::newRow("confirmed as presenter") << C::ADChangePresenter << "target:" + kMe << C::ADChangePresenter
                                                << "presenterChangeFromOtherToMe";
        QTest::newRow("me to other") << C::ADChangePresenter << "target:b" << C::ADChangeIdle
                                     << "presenterChangeFromMeToOther";
        QTest::newRow("invited to other") << C::ADChangeInvitationReceived << "target:b" << C::ADChangeIdle
                                          << "presenterChangeFromInvitedToOther";
        QTest::newRow("other to other") << C::ADChangeIdle << "target:b" << C::ADChangeIdle
                                        << "presenterChangeFromOtherToOther";
        QTest::newRow("me to nobody") << C::ADChangePresenter << "target:" << C::ADChangeIdle
                                      << "presenterChangeFromMeToNobody";
        QTest::newRow("other to nobody") << C::ADChangeIdle << "target:" << C::ADChangeIdle
                                         << "presenterChangeFromOtherToNobody";
        QTest::newRow("invited to nobody") << C::ADChangeInvitationReceived << "target:" << C::ADChangeIdle
                                           << "presenterChangeFromInvitedToNobody";
        // That nobody presents does not answer the pending request, so the controller goes on
        // waiting for its response.
        QTest::newRow("nobody while waiting") << C::ADChangeWaitingToPresenter << "target:"
                                              << C::ADChangeWaitingToPresenter << "";
    }
    void responsesAndChanges()
    {
        QFETCH(S, from);
        QFETCH(QString, event);
        QFETCH(S, to);
        QFETCH(QString, signal);
        MeetingADController controller;
        reach(controller, from);
        // One spy per signal of the controller (the status notification aside).
        QList<QPair<QString, std::shared_ptr<QSignalSpy>>> spies;
        // methodOffset() skips inherited methods, so signals such as QObject's destroyed get no
        // spy. The spies are made after reach(), which keeps the signals of the setup steps out of
        // the result.
        const QMetaObject *meta = controller.metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            // adChangeStatusChanged is left out because it would turn up beside the expected
            // signal in the rows that change the status. The spies are held by shared pointer
            // since a QSignalSpy cannot be copied.
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal && method.name() != "adChangeStatusChanged")
                spies << qMakePair(QString(method.name()), std::make_shared<QSignalSpy>(&controller, method));
        }
        // An answer goes in as a response, anything else as a presenter change. mid(7) drops
        // "target:", so "target:b" gives "b" and "target:" gives the empty target that stands for
        // nobody. The source is the receiver, since a change from this client itself would be
        // ignored.
        if (event == "ok" || event == "no")
            controller.onPresenterResponse(QJsonObject{{"body", QJsonObject{{"success", event == "ok"}}}});
        else
            controller.onPresenterChanged(QJsonObject{{"source", "admin-receiver"}, {"target", event.mid(7)}});
        // Gathers the names of the signals raised. Comparing the whole list below fails on an
        // extra signal as well as on a missing one.
        QStringList raised;
        for (const auto &[name, spy] : spies)
            if (!spy->isEmpty())
                raised << name;
        QCOMPARE(controller.status(), to);
        QCOMPARE(raised, signal.isEmpty() ? QStringList() : QStringList{signal});
    }

    void ownPresenterChangeIgnored()
    {
        MeetingADController controller;
        controller.setLocalUid(kMe);
        QSignalSpy invited(&controller, &MeetingADController::presenterInvitationReceived);
        // The same target sent by admin-receiver is an invitation, as the "invited" row shows.
        // Here the source is this client, and the change is dropped.
        controller.onPresenterChanged(QJsonObject{{"source", kMe}, {"target", kMe}});
        QCOMPARE(invited.size(), 0);
        // The refusal also proves that the ignored message left the status at idle.
        QVERIFY(!controller.setADChangeStatus(MeetingADController::ADChangeIdle)); // same status refused
        QVERIFY(controller.setADChangeStatus(MeetingADController::ADChangeWaitingToPresenter));
        QVERIFY(!controller.setADChangeStatus(MeetingADController::ADChangeWaitingToPresenter));
    }

    void meetingMessages()
    {
        // One meeting is carried through the whole case, so the steps depend on their order: each
        // block starts from the presenter, sessions and status the one before left. The messenger
        // is declared first so that it outlives the meeting that points to it.
        StubMessenger messenger;
        Meeting meeting(&messenger);
        meeting.setClientUID(kMe);
        Session local(QJsonObject{{"uid", kMe}, {"deviceType", "desktop"}});
        meeting.setLocalSession(&local);
        // Starts with the microphone muted, so that an ignored mute message (input still off) can
        // be told from an applied one (input on).
        auto *other = new Session(QJsonObject{{"uid", "{other}"}, {"name", "Other"}, {"deviceType", "desktop"},
                                              {"connection-status", 2}, {"mutedMic", true}});
        meeting.sessions()->addSession(other);

        // "screen-size" reads its size from the message itself, not the body.
        messenger.deliver(message("screen-size", {{"width", 800}, {"height", 600},
                                                  {"body", QJsonObject{{"width", 1}, {"height", 1}}}}));
        // The 1 by 1 size in the body would show here if it were read. The message's default
        // source, {other}, picks the session.
        QCOMPARE(other->size(), QSize(800, 600));
        // Own mute messages change nobody.
        messenger.deliver(message("mute-mic", {{"body", QJsonObject{{"uid", "{other}"}, {"mute", false}}}}, kMe));
        QVERIFY(!other->inputEnabled());
        // The same body as before with {other} as the source: the sender alone decides whether it
        // counts.
        messenger.deliver(message("mute-mic", {{"body", QJsonObject{{"uid", "{other}"}, {"mute", false}}}}));
        QVERIFY(other->inputEnabled());
        // A participant joining is announced with its node.
        QSignalSpy joined(&meeting, &Meeting::userConnected);
        messenger.deliver(message("connect", {{"body", QJsonObject{{"node", QJsonObject{{"uid", "{new}"}}}}}}));
        QCOMPARE(joined.size(), 1);
        QCOMPARE(joined.first().first().toJsonObject().value("uid").toString(), QString("{new}"));

        // Invitation to present: the controller moves, the meeting relays.
        QSignalSpy invitation(&meeting, &Meeting::presenterInvitationReceived);
        messenger.deliver(message("active-display", {{"target", kMe}}, "admin-receiver"));
        QCOMPARE(invitation.size(), 1);
        QCOMPARE(meeting.adChangeStatus(), MeetingADController::ADChangeInvitationReceived);
        // The invitation goes away when nobody presents.
        QSignalSpy removed(&meeting, &Meeting::presentInvitationRemoved);
        // An empty target means nobody. It takes the controller from invited back to idle, as in
        // the "invited to nobody" row.
        messenger.deliver(message("active-display", {{"target", ""}}, "admin-receiver"));
        QCOMPARE(removed.size(), 1);
        QCOMPARE(meeting.presenter(), nullptr);

        // Another participant presents: it becomes the presenter, local views it.
        messenger.deliver(message("active-display", {{"target", "{other}"}}, "admin-receiver"));
        QCOMPARE(meeting.presenter(), other);
        QVERIFY(other->isAD());
        QVERIFY(local.viewAD());
        QCOMPARE(meeting.status(), Meeting::MeetingPresenting);

        // Presenting with the microphone on leaves system audio off.
        QVERIFY(meeting.requestPresenter());
        // The first request is still waiting for its answer, and a second one is refused until
        // that comes.
        QVERIFY(!meeting.requestPresenter());
        // Switched on before the grant, so that the presenting media are chosen with the
        // microphone already in use.
        local.setInputEnabled(true);
        messenger.deliver(message("active-display-response", {{"body", QJsonObject{{"success", true}}}},
                                  "admin-receiver"));
        // The granted response is enough to change the presenter, and {other} loses the role at
        // once. The announcement that follows only confirms it.
        QCOMPARE(meeting.presenter(), &local);
        QVERIFY(!other->isAD());
        // The receiver confirms the change: the presenting media go on.
        messenger.deliver(message("active-display", {{"target", kMe}}, "admin-receiver"));
        QVERIFY(local.screenEnabled());
        QVERIFY(!local.camEnabled());
        QVERIFY(!local.outputEnabled());

        // The participant leaves.
        messenger.deliver(message("disconnect", {}));
        // {other} was the one session added. Zero therefore also shows that neither the local
        // session nor the announced {new} is counted in this model.
        QCOMPARE(meeting.sessions()->count(), 0);
        // This client's own disconnect ends the meeting.
        QSignalSpy disconnected(&meeting, &Meeting::disconnected);
        // A message of this client's own is acted on here, unlike its mute-mic above.
        messenger.deliver(message("disconnect", {}, kMe));
        QCOMPARE(disconnected.size(), 1);
        // The client was presenting until now; leaving must not keep that status for later.
        QCOMPARE(meeting.adChangeStatus(), MeetingADController::ADChangeIdle);
        // local is declared after meeting and so is destroyed before it. Taking it out here keeps
        // the meeting from holding a pointer to a dead session.
        meeting.setLocalSession(nullptr);
    }

    // This client presents, then stops: asked by the user (the receiver grants it and announces
    // the change in this client's name, which is not taken) or by the receiver. Either way it is
    // no longer the presenter.
    void stoppingClearsThePresenter_data()
    {
        QTest::addColumn<bool>("asked");
        QTest::newRow("stop asked, the change announced in this client's name") << true;
        QTest::newRow("stopped by the receiver") << false;
    }
    void stoppingClearsThePresenter()
    {
        QFETCH(bool, asked);
        StubMessenger messenger;
        Meeting meeting(&messenger);
        meeting.setClientUID(kMe);
        Session local(QJsonObject{{"uid", kMe}, {"deviceType", "desktop"}});
        meeting.setLocalSession(&local);
        QVERIFY(meeting.requestPresenter());
        messenger.deliver(message("active-display-response", {{"body", QJsonObject{{"success", true}}}},
                                  "admin-receiver"));
        QCOMPARE(meeting.presenter(), &local);

        // Attached once this client presents, so it counts what the stop raises.
        QSignalSpy removed(&meeting, &Meeting::meRemovedFromPresenter);
        if (asked) {
            // Moves the controller to waiting-to-remove, where the success below means removed,
            // not granted.
            QVERIFY(meeting.requestRemovePresenter());
            messenger.deliver(message("active-display-response", {{"body", QJsonObject{{"success", true}}}},
                                      "admin-receiver"));
            // The source is {me}, so the controller ignores this change although the receiver sent
            // it. The presenter has to be cleared by the response before it.
            messenger.deliver(message("active-display", {{"target", ""}, {"from", "admin-receiver"}}, kMe));
        } else {
            // Without a request of the client's there is no response, and the announcement itself
            // takes it from presenter to nobody.
            messenger.deliver(message("active-display", {{"target", ""}}, "admin-receiver"));
        }
        // Exactly one in both rows: the announcement that follows a granted stop must not report
        // the removal again.
        QCOMPARE(removed.size(), 1);
        QCOMPARE(meeting.presenter(), nullptr);
        QCOMPARE(meeting.status(), Meeting::MeetingIdle);
        QCOMPARE(meeting.adChangeStatus(), MeetingADController::ADChangeIdle);
        QVERIFY(!local.screenEnabled());
        // local goes out of scope before meeting, so the meeting lets go of it first.
        meeting.setLocalSession(nullptr);
    }
};

QTEST_MAIN(TestMeeting)
#include "tst_meeting.moc"
