// A hostile or broken receiver, played by the receiver simulator over the real TLS WebSocket:
// floods of every subject that grows a list, messages larger than any real one (whole and in
// fragments), the handshake out of order and a changed certificate. Each row states what the
// user is left with, and that the client stays responsive (the longest the event loop went
// without turning) and its memory bounded (the peak resident size while the row ran), both with
// generous margins: the exact figures are the benchmark's business.
#include <app/peername.h>
#include <session/connection.h>
#include <messaging/localclientmessenger.h>
#include <session/meeting.h>
#include <messaging/receivercertificates.h>
#include <logcapture.h>
#include <receiversim.h>
#include <session/session.h>
#include <session/sessionsmodel.h>
#include <app/settingsmanager.h>

#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <atomic>

using halcyon::LocalClientMessenger;
using halcyon::ReceiverCertificates;
using halcyon::SessionsModel;
using halcyon::client::Connection;
using halcyon::client::Meeting;

// Qt's table of hooks for debugging tools (exported by Qt Core, declared in a private header).
extern Q_CORE_EXPORT quintptr qtHookData[];

namespace {
const QString kAddress = ReceiverSim::loopbackAddress(73);
const QString kMeetingId = ReceiverSim::meetingIdFor(kAddress);
const QString kMarker = QStringLiteral("{marker}");

// Generous bounds: far above what a sound client needs, far below what the faults cost.
constexpr qint64 kMaxStallMs = 3000;
constexpr qint64 kMaxPeakGrowthKiB = 96 * 1024;

QJsonObject node(const QString &uid, const QString &name)
{
    return QJsonObject{{"uid", uid}, {"name", name}, {"deviceType", "desktop"}, {"deviceOS", "windows"},
                       {"connection-status", 2}, {"receiver", false}};
}

QJsonObject connectedReply(const QJsonArray &extraNodes = {})
{
    QJsonArray nodes{QJsonObject{{"uid", "admin-receiver"}, {"name", "Receiver"}, {"deviceType", "desktop"},
                                 {"receiver", true}, {"connection-status", 2}},
                     "$node", node(kMarker, "Marker")};
    for (const QJsonValue &extra : extraNodes)
        nodes.append(extra);
    return QJsonObject{{"subject", "connected_to_quillon"}, {"from", "admin-receiver"}, {"to", "$from"},
                       {"meeting-unique-id", "sim-meeting"}, {"body", QJsonObject{{"nodes", nodes}}}};
}

// Peak resident size of this process since the last reset, in KiB.
qint64 peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Starts the peak over from the present resident size.
void resetPeakResident()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// The longest time the event loop went without running a 5 ms timer.
class StallMeter
{
public:
    StallMeter()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_worst = qMax(m_worst, m_clock.restart());
        });
        m_clock.start();
        m_timer.start();
    }
    qint64 worst() { return qMax(m_worst, m_clock.elapsed()); }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_worst = 0;
};

QJsonObject send(const QJsonObject &json, int repeat = 0)
{
    QJsonObject command{{"cmd", "send"}, {"json", json}};
    if (repeat > 0)
        command.insert("repeat", repeat);
    return command;
}

QJsonObject lobbyAdd(const QString &uid, const QString &name)
{
    return QJsonObject{{"subject", "lobby-user-add"}, {"from", "admin-receiver"}, {"to", "all"},
                       {"body", QJsonObject{{"uid", uid}, {"name", name}}}};
}

// A participant's arrival and departure as the receiver announces them; "$i" in the uid is
// numbered by the simulator's repeat.
QJsonObject participantConnects(const QString &uid)
{
    return QJsonObject{{"subject", "connect"}, {"from", uid}, {"to", "all"}, {"source", uid},
                       {"body", QJsonObject{{"node", node(uid, "Peer " + uid)}}}};
}

QJsonObject participantDisconnects(const QString &uid)
{
    return QJsonObject{{"subject", "disconnect"}, {"from", uid}, {"to", "all"}, {"source", uid}};
}

// The QObjects this process holds, counted as Qt makes and destroys them (through the hooks Qt
// keeps for debugging tools), on whatever thread.
class LiveObjects
{
public:
    LiveObjects()
    {
        s_previousAdd = reinterpret_cast<Hook>(qtHookData[kAddHook]);
        s_previousRemove = reinterpret_cast<Hook>(qtHookData[kRemoveHook]);
        qtHookData[kAddHook] = reinterpret_cast<quintptr>(&added);
        qtHookData[kRemoveHook] = reinterpret_cast<quintptr>(&removed);
    }
    ~LiveObjects()
    {
        qtHookData[kAddHook] = reinterpret_cast<quintptr>(s_previousAdd);
        qtHookData[kRemoveHook] = reinterpret_cast<quintptr>(s_previousRemove);
    }
    // Made since this counter was, less those destroyed since.
    int count() const { return s_count.load(); }

private:
    using Hook = void (*)(QObject *);
    // The slots of Qt's hook table for an object made and one destroyed.
    static constexpr int kAddHook = 3;
    static constexpr int kRemoveHook = 4;
    static void added(QObject *object)
    {
        ++s_count;
        if (s_previousAdd)
            s_previousAdd(object);
    }
    static void removed(QObject *object)
    {
        --s_count;
        if (s_previousRemove)
            s_previousRemove(object);
    }
    static inline std::atomic<int> s_count{0};
    static inline Hook s_previousAdd = nullptr;
    static inline Hook s_previousRemove = nullptr;
};

// What a meeting holds of its participants: its sessions, the rows of its views, the objects the
// sessions own.
struct MeetingHoldings
{
    int rows = 0;
    int attendees = 0;
    int grid = 0;
    int outsideGrid = 0;
    int teachers = 0;
    int sessionObjects = 0;

    static MeetingHoldings of(Meeting *meeting)
    {
        return {meeting->sessions()->count(),
                meeting->attendees()->rowCount(),
                meeting->gridAttendees()->rowCount(),
                meeting->outsideGridAttendees()->rowCount(),
                meeting->activeTeachers()->rowCount(),
                int(meeting->sessions()->findChildren<QObject *>().size())};
    }
    bool operator==(const MeetingHoldings &o) const
    {
        return rows == o.rows && attendees == o.attendees && grid == o.grid && outsideGrid == o.outsideGrid
            && teachers == o.teachers && sessionObjects == o.sessionObjects;
    }
};

char *toString(const MeetingHoldings &h)
{
    return qstrdup(qPrintable(QStringLiteral("rows %1, attendees %2, grid %3, outside the grid %4, teachers %5, "
                                             "objects under the sessions %6")
                                  .arg(h.rows)
                                  .arg(h.attendees)
                                  .arg(h.grid)
                                  .arg(h.outsideGrid)
                                  .arg(h.teachers)
                                  .arg(h.sessionObjects)));
}
} // namespace

class TestHostileReceiver : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QDir::setCurrent(m_dir.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath("config"));
        QCoreApplication::setOrganizationName("SessionTests");
        QCoreApplication::setApplicationName("tst_hostilereceiver");
        halcyon::SettingsManager::instance()->setName("Room PC");
        QVERIFY2(peakResidentKiB() > 0, "no peak resident size to read");
    }

    void init() { LocalClientMessenger::clearReceiverCertificatePins(); }

    // After the join, the receiver sends the commands; the client must be left as "sees" says:
    //   rows:N         the meeting lists N participants besides the marker
    //   name:TEXT      ... and the first flooded participant is shown with that name
    //   closed:CODE    the client closed the connection with that code and left the meeting
    void joinedReceiver_data()
    {
        QTest::addColumn<QJsonArray>("commands");
        QTest::addColumn<QString>("sees");

        const int flood = 20000;
        QTest::newRow("lobby-user-add flood, one uid")
            << QJsonArray{send(lobbyAdd("{lobby-1}", "Ann"), flood)} << "rows:1";
        QTest::newRow("lobby-user-add flood, a new uid each")
            << QJsonArray{send(lobbyAdd("{lobby-$i}", "Guest $i"), flood)}
            << QStringLiteral("rows:%1").arg(SessionsModel::kMaxSessions);
        QTest::newRow("connect flood, a new participant each")
            << QJsonArray{send(QJsonObject{{"subject", "connect"}, {"from", "{peer-$i}"}, {"to", "all"},
                                           {"source", "{peer-$i}"},
                                           {"body", QJsonObject{{"node", node("{peer-$i}", "Peer $i")}}}},
                               flood)}
            << QStringLiteral("rows:%1").arg(SessionsModel::kMaxSessions);
        QJsonArray many;
        for (int i = 0; i < 5000; ++i)
            many.append(node(QStringLiteral("{listed-%1}").arg(i), QStringLiteral("Listed %1").arg(i)));
        QTest::newRow("connected message listing 5000 participants, repeated")
            << QJsonArray{send(connectedReply(many), 20)} << QStringLiteral("rows:%1").arg(SessionsModel::kMaxSessions);
        // The largest real messages fit in with room; the name is kept as long as a window shows.
        const QString longName(LocalClientMessenger::kMaxMessageBytes / 2, QLatin1Char('n'));
        QTest::newRow("large but allowed message")
            << QJsonArray{send(lobbyAdd("{lobby-1}", longName))}
            << "name:" + longName.left(halcyon::kMaxPeerNameLength);
        const int oversize = 64 * 1024 * 1024;
        QTest::newRow("oversize message")
            << QJsonArray{QJsonObject{{"cmd", "send"}, {"parts", QJsonArray{QJsonArray{"x", oversize}}}}}
            << "closed:1009";
        QTest::newRow("oversize message in 4096 fragments")
            << QJsonArray{QJsonObject{{"cmd", "send"}, {"parts", QJsonArray{QJsonArray{"x", oversize}}},
                                      {"fragments", 4096}}}
            << "closed:1009";
    }
    void joinedReceiver()
    {
        QFETCH(QJsonArray, commands);
        QFETCH(QString, sees);
        ReceiverSim::Options options{kAddress};
        options.scenario = QJsonObject{{"meetingId", kMeetingId},
                                       {"subjects", QJsonObject{{"connect", QJsonObject{{"reply", connectedReply()}}}}}};
        ReceiverSim sim(options);
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        LogCapture log;
        Connection connection;
        QSignalSpy sessionChanged(&connection, &Connection::sessionChanged);
        connection.connectWithID(kMeetingId);
        QVERIFY(sessionChanged.wait(8000));
        Meeting *meeting = connection.meeting();
        SessionsModel *sessions = meeting->sessions();
        QTRY_VERIFY(sessions->hasSession(kMarker));
        const int before = sessions->count();

        resetPeakResident();
        const qint64 residentBefore = residentKiB();
        StallMeter stalls;
        for (const QJsonValue &value : commands) {
            QJsonObject command = value.toObject();
            // A node list addressed to this client, with its own node where the receiver puts it.
            QJsonObject json = command.value("json").toObject();
            if (json.value("subject").toString() == "connected_to_quillon") {
                json.insert("to", connection.clientUid());
                QJsonArray nodes = json.value("body").toObject().value("nodes").toArray();
                nodes[1] = connection.session()->toJson();
                json.insert("body", QJsonObject{{"nodes", nodes}});
                command.insert("json", json);
            }
            sim.command(command);
        }
        const QString kind = sees.section(':', 0, 0);
        const QString value = sees.section(':', 1);
        if (kind == "closed") {
            QVERIFY(sim.waitForEvents("close", 1, 30000));
            if (!commands.first().toObject().contains(QStringLiteral("fragments"))) {
                QCOMPARE(sim.events("close").first().value("code").toInt(), value.toInt());
                QTRY_VERIFY(log.contains(QStringLiteral("The receiver sent a message larger than")));
            } else {
                // The socket ends such a message either as too large or as a protocol error, and
                // the receiver, still sending, may find the connection broken before it has read
                // the close (it then sees no code, or 1006): the client's account says which.
                QTRY_VERIFY2(log.contains(QStringLiteral("The receiver sent a message larger than"))
                                 || log.contains(QStringLiteral("The receiver broke the WebSocket protocol")),
                             qPrintable(log.lines().filter(QStringLiteral("[Local messenger]")).join('\n')));
            }
            QTRY_COMPARE_WITH_TIMEOUT(connection.session(), nullptr, 10000);
        } else {
            // The marker's removal comes after everything else: once it is gone, all is handled.
            sim.command(send(QJsonObject{{"subject", "lobby-user-remove"}, {"from", "admin-receiver"}, {"to", "all"},
                                         {"body", QJsonObject{{"uid", kMarker}}}}));
            QTRY_VERIFY_WITH_TIMEOUT(!sessions->hasSession(kMarker), 60000);
            if (kind == "rows") {
                QCOMPARE(sessions->count(), qMin(before - 1 + value.toInt(), int(SessionsModel::kMaxSessions) - 1));
            } else {
                QCOMPARE(sessions->count(), before);
                QCOMPARE(sessions->sessionByUid("{lobby-1}")->name(), value);
            }
            QCOMPARE(connection.status(), Connection::Connecting);
            QVERIFY(connection.session());
        }
        const qint64 worstStall = stalls.worst();
        const qint64 peakGrowth = peakResidentKiB() - residentBefore;
        qInfo("%s: longest stall %lld ms, peak resident growth %lld KiB", QTest::currentDataTag(), worstStall,
              peakGrowth);
        QVERIFY2(worstStall < kMaxStallMs, qPrintable(QString::number(worstStall)));
        QVERIFY2(peakGrowth < kMaxPeakGrowthKiB, qPrintable(QString::number(peakGrowth)));
        connection.disconnectFromMeeting();
        QTRY_COMPARE_WITH_TIMEOUT(connection.status(), Connection::Idle, 5000);
    }

    // The receiver announces many participants, then lets them all go, twice: while they are
    // there the meeting lists them; afterwards it holds what it held before they came, in its
    // sessions, the rows of its views and the objects of the whole process.
    void participantsComeAndGo()
    {
        ReceiverSim::Options options{kAddress};
        options.scenario = QJsonObject{{"meetingId", kMeetingId},
                                       {"subjects", QJsonObject{{"connect", QJsonObject{{"reply", connectedReply()}}}}}};
        ReceiverSim sim(options);
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        Connection connection;
        QSignalSpy sessionChanged(&connection, &Connection::sessionChanged);
        connection.connectWithID(kMeetingId);
        QVERIFY(sessionChanged.wait(8000));
        Meeting *meeting = connection.meeting();
        QTRY_VERIFY(meeting->sessions()->hasSession(kMarker));
        const MeetingHoldings before = MeetingHoldings::of(meeting);
        const LiveObjects live;

        const int many = 300;
        for (int round = 0; round < 2; ++round) {
            // What the join left to do may still end objects made before it, never make any.
            const int objectsBefore = live.count();
            sim.command(send(participantConnects("{peer-$i}"), many));
            QTRY_COMPARE_WITH_TIMEOUT(meeting->sessions()->count(), before.rows + many, 30000);
            QVERIFY(meeting->sessions()->hasSession(QStringLiteral("{peer-%1}").arg(many - 1)));
            QVERIFY2(live.count() >= objectsBefore + many, qPrintable(QString::number(live.count() - objectsBefore)));
            sim.command(send(participantDisconnects("{peer-$i}"), many));
            QTRY_COMPARE_WITH_TIMEOUT(MeetingHoldings::of(meeting), before, 30000);
            QTRY_VERIFY2_WITH_TIMEOUT(live.count() <= objectsBefore,
                                      qPrintable(QStringLiteral("%1 objects more than before the participants came")
                                                     .arg(live.count() - objectsBefore)),
                                      10000);
        }
        connection.disconnectFromMeeting();
        QTRY_COMPARE_WITH_TIMEOUT(connection.status(), Connection::Idle, 5000);
    }

    // A meeting lists at most its maxUsers participants beside the receiver; one that states none,
    // or more than any room holds, at most SessionsModel::kMaxSessions rows. Further
    // announcements are dropped: the first is logged, and how many were dropped once the list has
    // room again.
    void participantBound_data()
    {
        QTest::addColumn<QJsonValue>("maxUsers");
        QTest::addColumn<int>("rows");
        QTest::newRow("maxUsers 6") << QJsonValue(6) << 7;
        QTest::newRow("no maxUsers") << QJsonValue(QJsonValue::Undefined) << int(SessionsModel::kMaxSessions);
        QTest::newRow("maxUsers beyond any room") << QJsonValue(1000000) << int(SessionsModel::kMaxSessions);
    }
    void participantBound()
    {
        QFETCH(QJsonValue, maxUsers);
        QFETCH(int, rows);
        QJsonObject reply = connectedReply();
        if (!maxUsers.isUndefined())
            reply.insert("maxUsers", maxUsers);
        ReceiverSim::Options options{kAddress};
        options.scenario = QJsonObject{{"meetingId", kMeetingId},
                                       {"subjects", QJsonObject{{"connect", QJsonObject{{"reply", reply}}}}}};
        ReceiverSim sim(options);
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        LogCapture log;
        Connection connection;
        QSignalSpy sessionChanged(&connection, &Connection::sessionChanged);
        connection.connectWithID(kMeetingId);
        QVERIFY(sessionChanged.wait(8000));
        SessionsModel *sessions = connection.meeting()->sessions();
        QTRY_VERIFY(sessions->hasSession(kMarker));

        const int dropped = 25;
        const int announced = rows - sessions->count() + dropped;
        sim.command(send(participantConnects("{peer-$i}"), announced));
        // The marker leaves behind them: once it is gone, every announcement is handled.
        sim.command(send(participantDisconnects(kMarker)));
        QTRY_VERIFY_WITH_TIMEOUT(!sessions->hasSession(kMarker), 30000);
        QCOMPARE(sessions->count(), rows - 1);
        QVERIFY(sessions->hasSession(QStringLiteral("{peer-%1}").arg(announced - dropped - 1)));
        QVERIFY(!sessions->hasSession(QStringLiteral("{peer-%1}").arg(announced - dropped)));
        QCOMPARE(log.count(QStringLiteral("Participant list full at %1 rows").arg(rows)), 1);

        // A place left free takes the next participant; the dropped ones are counted.
        sim.command(send(participantConnects("{late}")));
        QTRY_VERIFY(sessions->hasSession("{late}"));
        QCOMPARE(sessions->count(), rows);
        QVERIFY2(log.contains(QStringLiteral("%1 participant announcements were dropped").arg(dropped)),
                 qPrintable(log.lines().filter("dropped").join('\n')));
        connection.disconnectFromMeeting();
        QTRY_COMPARE_WITH_TIMEOUT(connection.status(), Connection::Idle, 5000);
    }

    // The handshake out of order: the receiver answers before it is asked. The early answers
    // change nothing; the join that follows goes as usual.
    void handshakeOutOfOrder()
    {
        ReceiverSim::Options options{kAddress};
        const QJsonObject early = connectedReply({node("{early}", "Early")});
        options.scenario = QJsonObject{
            {"meetingId", kMeetingId},
            {"on_open", QJsonArray{QJsonObject{{"reply", early}},
                                   QJsonObject{{"reply", QJsonObject{{"subject", "result-capabilities"},
                                                                     {"from", "admin-receiver"}}}},
                                   QJsonObject{{"reply", QJsonObject{{"subject", "local-subscription"},
                                                                     {"localSubscription",
                                                                      QJsonObject{{"state", "ok"}}}}}}}},
            {"subjects", QJsonObject{{"connect", QJsonObject{{"reply", connectedReply()}}}}}};
        ReceiverSim sim(options);
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        Connection connection;
        QSignalSpy sessionChanged(&connection, &Connection::sessionChanged);
        QSignalSpy errors(&connection, &Connection::connectionError);
        connection.connectWithID(kMeetingId);
        QVERIFY(sessionChanged.wait(8000));
        QTRY_VERIFY(connection.meeting()->sessions()->hasSession(kMarker));
        QVERIFY(!connection.meeting()->sessions()->hasSession("{early}"));
        QCOMPARE(errors.count(), 0);
        // One subscription and one join went out, whatever came early.
        int connects = 0;
        for (const QJsonObject &m : sim.messages())
            connects += m.value("subject").toString() == "connect";
        QCOMPARE(connects, 1);
        connection.disconnectFromMeeting();
        QTRY_COMPARE_WITH_TIMEOUT(connection.status(), Connection::Idle, 5000);
    }

    // The receiver at a known address presents another certificate: the user is told that the
    // display's identity changed (not that the ID is wrong), nothing is sent to it, and once the
    // user trusts the new certificate the join goes through.
    void changedCertificate()
    {
        QTemporaryDir first, second;
        ReceiverSim::Options options{kAddress};
        options.scenario = QJsonObject{{"meetingId", kMeetingId},
                                       {"subjects", QJsonObject{{"connect", QJsonObject{{"reply", connectedReply()}}}}}};
        options.certDir = first.path();
        {
            ReceiverSim sim(options);
            QVERIFY2(sim.start(), qPrintable(sim.error()));
            Connection connection;
            QSignalSpy sessionChanged(&connection, &Connection::sessionChanged);
            connection.connectWithID(kMeetingId);
            QVERIFY(sessionChanged.wait(8000));
            connection.disconnectFromMeeting();
            QTRY_COMPARE_WITH_TIMEOUT(connection.status(), Connection::Idle, 5000);
        }
        options.certDir = second.path();
        ReceiverSim replaced(options);
        QVERIFY2(replaced.start(), qPrintable(replaced.error()));
        const QString address = kAddress + ":8443";
        {
            Connection connection;
            QSignalSpy errors(&connection, &Connection::connectionError);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("presented a certificate other than"));
            connection.connectWithID(kMeetingId);
            QVERIFY(errors.wait(8000));
            QCOMPARE(errors.first().first().value<Connection::SignalingError>(), Connection::ReceiverIdentityChanged);
            QCOMPARE(connection.status(), Connection::Idle);
            QCOMPARE(replaced.messages().size(), 0);
        }
        ReceiverCertificates *certificates = ReceiverCertificates::instance();
        QCOMPARE(certificates->lastRejectedAddress(), address);
        QCOMPARE(certificates->lastRejectedFingerprint(), replaced.fingerprint());
        QVERIFY(certificates->trustPresented(address));
        {
            Connection connection;
            QSignalSpy sessionChanged(&connection, &Connection::sessionChanged);
            connection.connectWithID(kMeetingId);
            QVERIFY(sessionChanged.wait(8000));
            connection.disconnectFromMeeting();
            QTRY_COMPARE_WITH_TIMEOUT(connection.status(), Connection::Idle, 5000);
        }
        // Stored ones are listed and can be forgotten.
        const QVariantList stored = certificates->stored();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first().toMap().value("address").toString(), address);
        QCOMPARE(stored.first().toMap().value("fingerprint").toString(), replaced.fingerprint());
        certificates->remove(address);
        QCOMPARE(certificates->stored().size(), 0);
    }
};

QTEST_MAIN(TestHostileReceiver)
#include "tst_hostilereceiver.moc"
