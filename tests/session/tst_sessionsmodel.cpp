// The sessions model and the attendee views over it: rows follow the sessions' states, the views
// filter and sort as the panels need.
#include <session/attendeesfilterproxymodel.h>
#include <session/meeting.h>
#include <session/session.h>
#include <session/sessionsmodel.h>

#include "stubmessenger.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using halcyon::Session;
using halcyon::SessionsModel;
using halcyon::client::Meeting;

namespace {
// Makes a parentless session on the heap with connection status 2, which the attendee views
// accept. A position of -1 keeps the participant out of the grid, and 3 is the teacher value that
// the active-teacher view picks up.
Session *connected(const QString &uid, const QString &name, int position = -1, int teacher = 0,
                   const QString &type = "desktop")
{
    auto *session = new Session(QJsonObject{{"uid", uid}, {"name", name}, {"deviceType", type},
                                            {"connection-status", 2}, {"teacher", teacher}});
    session->setPositionInPresentation(position);
    return session;
}

// Reads rows in the model's own order, so the same helper serves the list and the filtered views,
// and one comparison covers both filtering and sorting.
QStringList names(const QAbstractItemModel *model)
{
    QStringList found;
    for (int row = 0; row < model->rowCount(); ++row)
        found << model->index(row, 0).data(SessionsModel::NameRole).toString();
    return found;
}
} // namespace

class TestSessionsModel : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Relative paths and user settings in the native format both end up in the temporary
        // directory, so a run leaves the user's own configuration alone. setPath does not affect
        // QSettings objects that already exist, so this has to come before any test creates a
        // model or meeting.
        QDir::setCurrent(m_dir.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath("config"));
    }

    void disconnectedSessionLeaves()
    {
        SessionsModel model;
        QPointer<Session> going = connected("a", "Ann");
        model.addSession(going);
        model.addSession(connected("b", "Bob"));
        QSignalSpy count(&model, &SessionsModel::countChanged);
        QSignalSpy disconnected(&model, &SessionsModel::sessionDisconnected);
        going->setStatus(Session::SessionDisconnecting);
        going->setStatus(Session::SessionDisconnected);
        QCOMPARE(model.count(), 1);
        QCOMPARE(count.size(), 1);
        QCOMPARE(disconnected.size(), 1);
        // The model drops the row while the session's own setStatus is still running, so deleting
        // it on the spot would destroy an object in use. Here it must still exist; QTRY_VERIFY
        // then turns the event loop until the deferred deletion has cleared the QPointer.
        QVERIFY(going);
        QTRY_VERIFY(!going);
    }

    void removedSessionStillReports()
    {
        SessionsModel model;
        Session *session = connected("a", "Ann");
        model.addSession(session);
        QSignalSpy closed(&model, &SessionsModel::sessionClosed);
        QSignalSpy count(&model, &SessionsModel::countChanged);
        model.removeSessionByUid("a");
        QCOMPARE(model.count(), 0);
        // The views bound to the count hear of the removal once.
        QCOMPARE(count.size(), 1);
        // A removed plain session was closed on the way out; a later status still reaches the model.
        QCOMPARE(session->status(), Session::SessionDisconnected);
        model.removeSessionByUid("nobody");
        QCOMPARE(model.count(), 0);
        QCOMPARE(count.size(), 1);
    }

    void setDataAndMove()
    {
        SessionsModel model;
        for (const char *uid : {"a", "b", "c", "d"})
            model.addSession(connected(uid, QString(uid).toUpper()));
        QVERIFY(!model.setData(model.index(0), "x", SessionsModel::UidRole));
        QVERIFY(!model.setData(model.index(0), 1, SessionsModel::TypeRole));
        QSignalSpy changed(&model, &SessionsModel::dataChanged);
        // No row is selected yet, so this writes the value already there: setData returns false
        // and emits nothing. The one dataChanged counted below therefore comes from the name.
        QVERIFY(!model.setData(model.index(0), false, SessionsModel::SelectedRole));
        QVERIFY(model.setData(model.index(0), "Zed", SessionsModel::NameRole));
        QCOMPARE(changed.size(), 1);
        // Rows are now Zed, B, C, D; taking row 3 out and putting it in at row 1 gives Zed, D, B,
        // C.
        model.move(3, 1);
        QCOMPARE(names(&model), (QStringList{"Zed", "D", "B", "C"}));
        // Here too the higher row is the one that travels: C leaves row 3 for row 1 and pushes D
        // and B down, giving Zed, C, D, B.
        model.move(1, 3);
        QCOMPARE(names(&model), (QStringList{"Zed", "C", "D", "B"}));
        model.move(2, 2);
        QCOMPARE(names(&model), (QStringList{"Zed", "C", "D", "B"}));
    }

    void localSessionListedOnlyAsTeacher()
    {
        SessionsModel model;
        // Lives on the stack, so the model must not take ownership of a local session or delete
        // it. With teacher 0 it gets no row.
        Session attendee(QJsonObject{{"uid", "me"}, {"deviceType", "desktop"}, {"teacher", 0}});
        model.setLocalSession(&attendee);
        QCOMPARE(model.count(), 0);
        auto *teacher = new Session(QJsonObject{{"uid", "t"}, {"deviceType", "desktop"}, {"teacher", 1}});
        model.setLocalSession(teacher);
        QCOMPARE(model.count(), 1);
        // Null unsets the local session and takes its row away, while the object and its status
        // remain the caller's, who deletes it below.
        model.setLocalSession(nullptr);
        QCOMPARE(model.count(), 0);
        QCOMPARE(teacher->status(), Session::SessionIdle); // the local session is not closed
        delete teacher;
    }

    // The views the meeting configures, over one node list.
    void meetingViews_data()
    {
        QTest::addColumn<QList<QStringList>>("sessions"); // uid, name, position, teacher, type, status
        QTest::addColumn<QStringList>("attendees");
        QTest::addColumn<QStringList>("grid");
        QTest::addColumn<QStringList>("outside");
        QTest::addColumn<QStringList>("teachers");
        // Each of the first three is held back for a different reason: the uid admin-receiver with
        // teacher 0, the type whiteboard, and the status 1. Only ann passes, and with position -1
        // lands outside the grid.
        QTest::newRow("receiver, whiteboard and a connecting one hidden")
            << QList<QStringList>{{"admin-receiver", "Receiver", "-1", "0", "desktop", "2"},
                                  {"w", "Board", "-1", "0", "whiteboard", "2"},
                                  {"c", "Carl", "-1", "0", "desktop", "1"},
                                  {"a", "ann", "-1", "0", "desktop", "2"}}
            << QStringList{"ann"} << QStringList{} << QStringList{"ann"} << QStringList{};
        // Teacher 3 lifts the exclusion of the receiver's uid, in the attendee list as well as in
        // the teachers' view.
        QTest::newRow("the receiver as active teacher shows")
            << QList<QStringList>{{"admin-receiver", "Receiver", "-1", "3", "desktop", "2"}}
            << QStringList{"Receiver"} << QStringList{} << QStringList{"Receiver"} << QStringList{"Receiver"};
        // Positions only order the grid and may have gaps: B at 0 comes before A at 2, though A
        // arrives first. C at -1 follows in the attendee list and is the only one outside.
        QTest::newRow("grid positions")
            << QList<QStringList>{{"a", "A", "2", "0", "desktop", "2"},
                                  {"b", "B", "0", "0", "desktop", "2"},
                                  {"c", "C", "-1", "0", "desktop", "2"}}
            << QStringList{"B", "A", "C"} << QStringList{"B", "A"} << QStringList{"C"} << QStringList{};
        // Mia leads by her position 1 although she is added last, Zoe follows with teacher 3, and
        // the rest go by name, so Amy precedes Bob and Cid. A webapp passes the type filter like a
        // desktop.
        QTest::newRow("positioned first, then teachers, then names")
            << QList<QStringList>{{"a", "Cid", "-1", "0", "desktop", "2"},
                                  {"b", "Bob", "-1", "0", "desktop", "2"},
                                  {"c", "Zoe", "-1", "3", "desktop", "2"},
                                  {"d", "Amy", "-1", "0", "webapp", "2"},
                                  {"e", "Mia", "1", "0", "desktop", "2"}}
            << QStringList{"Mia", "Zoe", "Amy", "Bob", "Cid"} << QStringList{"Mia"}
            << QStringList{"Zoe", "Amy", "Bob", "Cid"} << QStringList{"Zoe"};
    }
    void meetingViews()
    {
        QFETCH(QList<QStringList>, sessions);
        QFETCH(QStringList, attendees);
        QFETCH(QStringList, grid);
        QFETCH(QStringList, outside);
        QFETCH(QStringList, teachers);
        StubMessenger messenger;
        Meeting meeting(&messenger);
        // Added one by one, so that the views must keep order as rows arrive.
        for (const QStringList &s : sessions) {
            auto *session = new Session(QJsonObject{{"uid", s[0]}, {"name", s[1]}, {"deviceType", s[4]},
                                                    {"teacher", s[3].toInt()}});
            session->setStatus(static_cast<Session::SessionStatus>(s[5].toInt()));
            session->setPositionInPresentation(s[2].toInt());
            meeting.sessions()->addSession(session);
        }
        QCOMPARE(names(meeting.attendees()), attendees);
        QCOMPARE(names(meeting.gridAttendees()), grid);
        QCOMPARE(names(meeting.outsideGridAttendees()), outside);
        QCOMPARE(names(meeting.activeTeachers()), teachers);
        QCOMPARE(meeting.attendees()->count(), attendees.size());
    }

    // Lobby announcements: one row per uid, the latest name, and never more rows than the bound.
    void lobbyAnnouncements_data()
    {
        QTest::addColumn<QStringList>("uids");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("nameOfFirst");
        QTest::newRow("one uid a thousand times") << QStringList(1000, "u") << QStringList(1000, "Ann") << 1 << "Ann";
        QTest::newRow("renamed") << QStringList{"u", "v", "u"} << QStringList{"Ann", "Bob", "Bea"} << 2 << "Bea";
        QStringList many;
        // Fifty uids more than the model holds. Uid 0 came first and must still be there, so the
        // overflow may not push out the oldest row.
        for (int i = 0; i < SessionsModel::kMaxSessions + 50; ++i)
            many << QString::number(i);
        QTest::newRow("more uids than the bound") << many << many << int(SessionsModel::kMaxSessions) << "0";
    }
    void lobbyAnnouncements()
    {
        QFETCH(QStringList, uids);
        QFETCH(QStringList, names);
        QFETCH(int, rows);
        QFETCH(QString, nameOfFirst);
        StubMessenger messenger;
        Meeting meeting(&messenger);
        QSignalSpy changed(meeting.sessions(), &SessionsModel::dataChanged);
        for (int i = 0; i < uids.size(); ++i)
            meeting.addLobbyUser(uids.at(i), names.at(i));
        QCOMPARE(meeting.sessions()->count(), rows);
        QCOMPARE(meeting.sessions()->sessionByUid(uids.first())->name(), nameOfFirst);
        QCOMPARE(meeting.sessions()->index(0).data(SessionsModel::NameRole).toString(), nameOfFirst);
        // Only the renamed data row gets here: Bea differs from the first Ann. Updating the
        // session without dataChanged would pass the look-up above but leave views with the old
        // name.
        if (nameOfFirst != names.first())
            QVERIFY(!changed.isEmpty()); // a view shows the new name
        // Every uid still found after rows left, and the row of a removed uid gone.
        meeting.removeSessionByUid(uids.first());
        QVERIFY(!meeting.sessions()->hasSession(uids.first()));
        QCOMPARE(meeting.sessions()->count(), rows - 1);
    }

    // A participant announced again replaces its row (a reconnecting client gets a fresh session);
    // this client's own listed session is never replaced.
    void announcedAgainReplacesRow()
    {
        StubMessenger messenger;
        Meeting meeting(&messenger);
        auto *teacher = new Session(QJsonObject{{"uid", "me"}, {"name", "Me"}, {"deviceType", "desktop"}, {"teacher", 1}});
        meeting.sessions()->setLocalSession(teacher);
        // A QPointer, since the replaced session may be gone by the time it is compared; data() is
        // then null and the comparison with the new session still holds.
        QPointer<Session> first = meeting.readdSession(connected("a", "Ann"));
        QVERIFY(first);
        Session *second = meeting.readdSession(connected("a", "Ann again"));
        QVERIFY(second && second != first.data());
        QCOMPARE(meeting.sessions()->sessionByUid("a"), second);
        QCOMPARE(names(meeting.sessions()), (QStringList{"Me", "Ann again"}));
        QVERIFY(!meeting.readdSession(connected("me", "Impostor")));
        QCOMPARE(meeting.sessions()->sessionByUid("me"), teacher);
        QCOMPARE(meeting.sessions()->count(), 2);
        meeting.sessions()->setLocalSession(nullptr);
        delete teacher;
    }

    // Two rows of one uid (added as they come): a look-up finds the first while it is listed,
    // then the other, then none, whichever leaves first.
    void rowsSharingAUid_data()
    {
        QTest::addColumn<bool>("firstLeavesFirst");
        QTest::newRow("the first row leaves first") << true;
        QTest::newRow("the later row leaves first") << false;
    }
    void rowsSharingAUid()
    {
        QFETCH(bool, firstLeavesFirst);
        StubMessenger messenger;
        Meeting meeting(&messenger);
        SessionsModel *model = meeting.sessions();
        Session *first = connected("a", "Ann");
        Session *later = connected("a", "Ann again");
        // addSession does not look for a duplicate uid, unlike readdSession, so the rows become a,
        // b, a.
        model->addSession(first);
        model->addSession(connected("b", "Bea"));
        model->addSession(later);
        QCOMPARE(model->sessionByUid("a"), first);
        model->removeSession(firstLeavesFirst ? first : later);
        // Removing the later row must not drop the uid from the look-up while the first is still
        // listed, and removing the first must hand the uid on to the later one.
        QCOMPARE(model->sessionByUid("a"), firstLeavesFirst ? later : first);
        model->removeSession(firstLeavesFirst ? later : first);
        QCOMPARE(model->sessionByUid("a"), nullptr);
        QVERIFY(model->sessionByUid("b"));
        // Rows leaving by their status find their uid's other row as well.
        Session *again = connected("a", "Ann");
        Session *andAgain = connected("a", "Ann");
        model->addSession(again);
        model->addSession(andAgain);
        // Same hand-over, but through the status change instead of removeSession. Bea and the
        // second Ann remain, hence two rows.
        again->setStatus(Session::SessionDisconnecting);
        again->setStatus(Session::SessionDisconnected);
        QCOMPARE(model->sessionByUid("a"), andAgain);
        QCOMPARE(model->count(), 2);
    }

    void viewsFollowChanges()
    {
        StubMessenger messenger;
        Meeting meeting(&messenger);
        Session *ann = connected("a", "Ann");
        meeting.sessions()->addSession(ann);
        meeting.sessions()->addSession(connected("b", "Bea"));
        QCOMPARE(names(meeting.gridAttendees()), QStringList{});
        // Each entry gives uid, position and optionally the maximized flag. Bea at 0 sorts before
        // Ann at 1, the reverse of the order in which they were added.
        meeting.updatePresentationPositions({{"b", 0, true}, {"a", 1}});
        QCOMPARE(names(meeting.gridAttendees()), (QStringList{"Bea", "Ann"}));
        QVERIFY(meeting.sessions()->sessionByUid("b")->isMaximized());
        // The list is the whole layout, not a change to it: b is not named, so it loses its
        // position and moves to the outside view.
        meeting.updatePresentationPositions({{"a", 0}});
        QCOMPARE(names(meeting.gridAttendees()), (QStringList{"Ann"}));
        QCOMPARE(names(meeting.outsideGridAttendees()), (QStringList{"Bea"}));
        // Disconnecting alone is enough to hide a participant from the view; Disconnected is not
        // awaited.
        ann->setStatus(Session::SessionDisconnecting);
        QCOMPARE(names(meeting.attendees()), (QStringList{"Bea"}));
        QSignalSpy teachers(meeting.activeTeachers(), &halcyon::teacher::TeacherFilterProxyModel::numItemsChanged);
        meeting.sessions()->sessionByUid("b")->setTeacherStatus(3);
        QCOMPARE(meeting.activeTeachers()->numItems(), 1);
        QVERIFY(teachers.size() >= 1);
    }
};

QTEST_MAIN(TestSessionsModel)
#include "tst_sessionsmodel.moc"
