// A hostile receiver's floods and oversize messages against a joined connection (the receiver
// simulator on loopback): for each, the time the client takes to handle it, its cost per
// message, the longest event-loop stall and the growth of the peak resident size. Beside each
// flood runs a reference flood of the same count of messages that grow nothing ("screen-size"
// of the receiver), and the ratio of the two is printed: a list that costs more the longer it
// gets shows as a ratio far above 1. Run inside tools/test-env.sh:
//   bench_hostile [messages per flood, default 20000]
#include <session/connection.h>
#include <messaging/localclientmessenger.h>
#include <session/meeting.h>
#include <receiversim.h>
#include <session/sessionsmodel.h>
#include <app/settingsmanager.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

using halcyon::SessionsModel;
using halcyon::client::Connection;

namespace {

const QString kAddress = ReceiverSim::loopbackAddress(72);
// Built from kAddress during static initialisation, so it has to stay below it: within one source
// file, such constants are initialised in order of definition.
const QString kMeetingId = ReceiverSim::meetingIdFor(kAddress);
const QString kMarker = QStringLiteral("{marker}");

// The field is matched as a plain prefix, so callers pass the colon too ("VmRSS:"). What follows
// is trimmed and cut at the first space: "VmRSS:   5120 kB" gives 5120. A file that can't be
// opened or a field that isn't found gives -1.
qint64 statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

QJsonObject node(const QString &uid, const QString &name)
{
    return QJsonObject{{"uid", uid}, {"name", name}, {"deviceType", "desktop"}, {"deviceOS", "windows"},
                       {"connection-status", 2}, {"receiver", false}};
}

QJsonObject connectedReply()
{
    // The marker is among the nodes of the join reply, so the client lists it before a flood
    // starts. No flood uses its uid, which leaves its removal as an unambiguous end signal.
    QJsonArray nodes{QJsonObject{{"uid", "admin-receiver"}, {"name", "Receiver"}, {"deviceType", "desktop"},
                                 {"receiver", true}, {"connection-status", 2}},
                     "$node", node(kMarker, "Marker")};
    return QJsonObject{{"subject", "connected_to_quillon"}, {"from", "admin-receiver"}, {"to", "$from"},
                       {"body", QJsonObject{{"nodes", nodes}}}};
}

struct Result
{
    // Stays -1 when the join fails or the wait runs out; print() then shows -1 for the cost and
    // the ratio as well.
    qint64 ms = -1;
    qint64 stallMs = 0;
    qint64 peakGrowthKiB = 0;
};

// Joins, sends the command, and measures until the marker's removal behind it is handled (or,
// with closes, until the client has left).
Result run(const QJsonObject &command, bool closes)
{
    ReceiverSim::Options options{kAddress};
    options.scenario = QJsonObject{{"meetingId", kMeetingId},
                                   {"subjects", QJsonObject{{"connect", QJsonObject{{"reply", connectedReply()}}}}}};
    ReceiverSim sim(options);
    Result result;
    // Each simulator has a certificate of its own.
    halcyon::LocalClientMessenger::clearReceiverCertificatePins();
    if (!sim.start()) {
        std::fprintf(stderr, "simulator: %s\n", qPrintable(sim.error()));
        return result;
    }
    Connection connection;
    QSignalSpy sessionChanged(&connection, &Connection::sessionChanged);
    connection.connectWithID(kMeetingId);
    if (!sessionChanged.wait(8000) || !QTest::qWaitFor([&] { return connection.meeting()->sessions()->hasSession(kMarker); }))
        return result;

    // Writing 5 here makes Linux reset the peak resident size (VmHWM) to the current one. Without
    // it, a run would report the peak of a larger run before it.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    // QFile buffers the write, so closing is what hands it to the kernel, before the starting size
    // is read.
    clear.close();
    const qint64 residentBefore = statusKiB("VmRSS:");
    QElapsedTimer tick;
    QTimer meter;
    meter.setInterval(5);
    // The timer can fire only when the event loop turns, so the time between two ticks shows how
    // long the loop was held up: a handler that blocks for 300 ms gives a gap of about 300, an
    // idle loop about 5.
    QObject::connect(&meter, &QTimer::timeout, [&] { result.stallMs = qMax(result.stallMs, tick.restart()); });
    tick.start();
    meter.start();
    QElapsedTimer clock;
    // Started before the command goes out, so the simulator's own sending time is part of the
    // result, in the reference run as well.
    clock.start();
    sim.command(command);
    bool done = false;
    if (closes) {
        done = QTest::qWaitFor([&] { return connection.session() == nullptr; }, 120000);
    } else {
        // Queued behind the flood: this works as an end mark only as long as messages are sent and
        // handled in order.
        sim.command(QJsonObject{{"cmd", "send"},
                                {"json", QJsonObject{{"subject", "lobby-user-remove"}, {"from", "admin-receiver"},
                                                     {"to", "all"}, {"body", QJsonObject{{"uid", kMarker}}}}}});
        done = QTest::qWaitFor([&] { return !connection.meeting()->sessions()->hasSession(kMarker); }, 600000);
    }
    result.ms = done ? clock.elapsed() : -1;
    // Counts the gap still open when the wait ends; a long block in the last messages may not have
    // been followed by a tick.
    result.stallMs = qMax(result.stallMs, tick.elapsed());
    result.peakGrowthKiB = statusKiB("VmHWM:") - residentBefore;
    // The client leaves while the simulator still runs, and the event loop gets up to 5 s to
    // finish that before both are destroyed.
    connection.disconnectFromMeeting();
    (void)QTest::qWaitFor([&] { return connection.status() == Connection::Idle; }, 5000);
    return result;
}

QJsonObject flood(const QJsonObject &json, int count)
{
    return QJsonObject{{"cmd", "send"}, {"json", json}, {"repeat", count}};
}

void print(const char *what, int count, const Result &r, const Result &reference)
{
    // 400 ms for 20000 messages is 20 us each. The ratio divides total times, so it compares like
    // with like only for equal counts; for the single oversize messages it sets one message
    // against the whole reference flood.
    const double perMessageUs = r.ms >= 0 && count > 0 ? 1000.0 * double(r.ms) / count : -1;
    const double ratio = r.ms >= 0 && reference.ms > 0 ? double(r.ms) / double(reference.ms) : -1;
    std::printf("%-40s %7lld ms  %8.1f us/msg  ratio %6.2f  longest stall %5lld ms  peak +%7lld KiB\n", what,
                static_cast<long long>(r.ms), perMessageUs, ratio, static_cast<long long>(r.stallMs),
                static_cast<long long>(r.peakGrowthKiB));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Text that isn't a number becomes 0 in atoi and is raised to 1, which also keeps the count a
    // valid divisor.
    const int count = argc > 1 ? qMax(1, atoi(argv[1])) : 20000;
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    // Affects only QSettings objects created later, so the path and the names below are set before
    // the settings manager is first used.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath("config"));
    QCoreApplication::setOrganizationName("Bench");
    QCoreApplication::setApplicationName("bench_hostile");
    halcyon::SettingsManager::instance()->setName("Room PC");
    halcyon::LocalClientMessenger::clearReceiverCertificatePins();

    // Runs first because each later line is printed against its result, and with the same count as
    // the floods.
    const Result reference = run(flood(QJsonObject{{"subject", "screen-size"}, {"from", "admin-receiver"},
                                                   {"to", "all"}, {"source", "admin-receiver"},
                                                   {"body", QJsonObject{{"width", 1920}, {"height", 1080}}}},
                                       count),
                                 false);
    print("reference: screen-size", count, reference, reference);
    const auto lobbyAdd = [](const QString &uid, const QString &name) {
        return QJsonObject{{"subject", "lobby-user-add"}, {"from", "admin-receiver"}, {"to", "all"},
                           {"body", QJsonObject{{"uid", uid}, {"name", name}}}};
    };
    // The same uid each time, so the lobby has one entry to gain; the next flood differs in naming
    // a new guest per message, which shows what a growing list adds.
    print("lobby-user-add, one uid", count, run(flood(lobbyAdd("{l}", "Ann"), count), false), reference);
    print("lobby-user-add, a new uid each", count, run(flood(lobbyAdd("{l-$i}", "Guest $i"), count), false),
          reference);
    print("connect, a new participant each", count,
          run(flood(QJsonObject{{"subject", "connect"}, {"from", "{p-$i}"}, {"to", "all"}, {"source", "{p-$i}"},
                                {"body", QJsonObject{{"node", node("{p-$i}", "Peer $i")}}}},
                    count),
              false),
          reference);
    // A text and how often to repeat it: 268435456 times one byte is 256 MiB, described in a short
    // command instead of being built here. These runs pass true, as they end when the client has
    // left.
    const QJsonArray oversize{QJsonArray{"x", 256 * 1024 * 1024}};
    print("256 MiB message", 1, run(QJsonObject{{"cmd", "send"}, {"parts", oversize}}, true), reference);
    // 67108864 bytes over 4096 fragments is 16 KiB each if evenly split, so the size shows only in
    // the sum of many small pieces.
    print("64 MiB in 4096 fragments", 1,
          run(QJsonObject{{"cmd", "send"}, {"parts", QJsonArray{QJsonArray{"x", 64 * 1024 * 1024}}}, {"fragments", 4096}},
              true),
          reference);
    return 0;
}
