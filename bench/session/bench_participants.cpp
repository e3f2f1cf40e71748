// Participants announced to the real window: the client program's services and its window
// (main.qml on the test X server) joined to the receiver simulator, which then announces
// participants ("connect", a new one each) and later lets them go ("disconnect"). For each step:
// the rows of the meeting's list and the objects under the meeting; the window thread's processor
// time (in all, per message and its ratio to the reference's), the longest the window's event
// loop went without turning (wall time, which other processes on the machine stretch) and the
// most processor time the window's thread spent between two turns (which they do not); the
// growth of the resident size and of what is held once the allocator has given back its free
// memory. Run inside tools/test-env.sh:
//   bench_participants [participants of the large round, default 2000] [maxUsers, default none]
// The reference line is the same meter over a flood of as many "screen-size" messages, which
// grow nothing.
#include <fakesettings.h>
#include <localcredentials.h>

#include <app/appconfigurationmanager.h>
#include <app/globals.h>
#include <app/settingsmanager.h>
#include <messaging/localclientmessenger.h>
#include <obrtc/obrtc.h>
#include <obrtc/webrtccore.h>
#include <platform/pixlane/obqtsurfaceitem.h>
#include <program/programservices.h>
#include <program/qmlregistrations.h>
#include <qml/uiregistration.h>
#include <receiversim.h>
#include <session/client.h>
#include <session/connection.h>
#include <session/meeting.h>
#include <session/session.h>
#include <session/sessionsmodel.h>
#include <testfolders.h>
#include <whiteboard/vellumqml.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <malloc.h>

using halcyon::Client;
using halcyon::SessionsModel;
using halcyon::client::Connection;

namespace {

const QString kAddress = ReceiverSim::loopbackAddress(74);
const QString kMeetingId = ReceiverSim::meetingIdFor(kAddress);
const QString kMarker = QStringLiteral("{marker}");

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

// What the allocator has handed out and not had back, in KiB.
qint64 allocatedKiB()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64((info.uordblks + info.hblkhd) / 1024);
}

// The resident size once the allocator has given back what it holds free: what is in use.
qint64 heldKiB()
{
    malloc_trim(0);
    return residentKiB();
}

double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) / 1e6;
}

QJsonObject node(const QString &uid, const QString &name)
{
    return QJsonObject{{"uid", uid}, {"name", name}, {"deviceType", "desktop"}, {"deviceOS", "windows"},
                       {"connection-status", 2}, {"receiver", false}};
}

QJsonObject flood(const QJsonObject &json, int count)
{
    return QJsonObject{{"cmd", "send"}, {"json", json}, {"repeat", count}};
}

QJsonObject connectOf(const QString &prefix)
{
    const QString uid = "{" + prefix + "-$i}";
    return QJsonObject{{"subject", "connect"}, {"from", uid}, {"to", "all"}, {"source", uid},
                       {"body", QJsonObject{{"node", node(uid, "Peer $i")}}}};
}

QJsonObject disconnectOf(const QString &prefix)
{
    const QString uid = "{" + prefix + "-$i}";
    return QJsonObject{{"subject", "disconnect"}, {"from", uid}, {"to", "all"}, {"source", uid}};
}

// The marker's screen size, sent behind a flood: once the client shows it, the flood is handled.
QJsonObject markerSize(int width)
{
    return QJsonObject{{"cmd", "send"},
                       {"json", QJsonObject{{"subject", "screen-size"}, {"from", kMarker}, {"to", "all"},
                                            {"source", kMarker}, {"width", width}, {"height", 1}}}};
}

struct Step
{
    qint64 ms = -1;
    qint64 stallMs = 0;
    // The most processor time the window's thread spent between two turns of the meter: what a
    // loaded machine does not inflate, where the stall counts the time other processes took.
    double busyMs = 0;
    double cpuMs = 0;
    qint64 residentBeforeKiB = 0;
    qint64 residentAfterKiB = 0;
    qint64 heldAfterKiB = 0;
    qint64 allocatedBeforeKiB = 0;
    qint64 allocatedAfterKiB = 0;
    int rows = 0;
    // Objects under the meeting (its sessions and what they own) after the step.
    int objects = 0;
};

class Bench
{
public:
    explicit Bench(ReceiverSim &sim) : m_sim(sim) {}

    // Sends the commands, then the marker's next size, and meters the window's thread until the
    // client has handled it.
    Step run(const QJsonArray &commands)
    {
        Step step;
        halcyon::client::Meeting *meeting = Client::instance()->connection()->meeting();
        // Settled first: what the join or the step before left to do is not counted.
        QTest::qWait(500);
        step.residentBeforeKiB = residentKiB();
        step.allocatedBeforeKiB = allocatedKiB();
        QElapsedTimer tick;
        QTimer meter;
        meter.setInterval(5);
        const int width = ++m_markerWidth;
        const double cpu = threadCpuMs();
        double turnCpu = cpu;
        QObject::connect(&meter, &QTimer::timeout, [&] {
            step.stallMs = qMax(step.stallMs, tick.restart());
            const double now = threadCpuMs();
            step.busyMs = qMax(step.busyMs, now - turnCpu);
            turnCpu = now;
        });
        tick.start();
        meter.start();
        QElapsedTimer clock;
        clock.start();
        for (const QJsonValue &command : commands)
            m_sim.command(command.toObject());
        m_sim.command(markerSize(width));
        const bool done = QTest::qWaitFor(
            [&] {
                halcyon::Session *marker = meeting->sessions()->sessionByUid(kMarker);
                return marker && marker->size().width() == width;
            },
            600000);
        step.ms = done ? clock.elapsed() : -1;
        step.stallMs = qMax(step.stallMs, tick.elapsed());
        step.cpuMs = threadCpuMs() - cpu;
        step.busyMs = qMax(step.busyMs, cpu + step.cpuMs - turnCpu);
        meter.stop();
        // What the step left behind (deferred deletions among it) is done before memory is read.
        QTest::qWait(500);
        step.residentAfterKiB = residentKiB();
        step.heldAfterKiB = heldKiB();
        step.allocatedAfterKiB = allocatedKiB();
        step.rows = meeting->sessions()->count();
        step.objects = int(meeting->findChildren<QObject *>().size() + meeting->sessions()->findChildren<QObject *>().size());
        return step;
    }

private:
    ReceiverSim &m_sim;
    int m_markerWidth = 100;
};

// The ratio is the window thread's time per message against the reference flood's.
void print(const char *what, int count, const Step &s, const Step &reference, int referenceCount)
{
    const qint64 grown = s.residentAfterKiB - s.residentBeforeKiB;
    const qint64 held = s.heldAfterKiB - s.residentBeforeKiB;
    const double each = count > 0 ? s.cpuMs / count : 0.0;
    const double referenceEach = referenceCount > 0 ? reference.cpuMs / referenceCount : 0.0;
    std::printf("%-36s %5d msgs %6lld ms  rows %5d  objects %5d  window thread %7.1f ms (%5.2f ms each, ratio %6.1f)"
                "  longest stall %5lld ms  most work between turns %6.1f ms  resident %+8lld KiB (%+7.1f KiB each),"
                " held %+8lld KiB, allocated %+8lld KiB  -> %lld MiB\n",
                what, count, static_cast<long long>(s.ms), s.rows, s.objects, s.cpuMs, each,
                referenceEach > 0 ? each / referenceEach : 0.0, static_cast<long long>(s.stallMs), s.busyMs,
                static_cast<long long>(grown), count > 0 ? double(grown) / count : 0.0, static_cast<long long>(held),
                static_cast<long long>(s.allocatedAfterKiB - s.allocatedBeforeKiB),
                static_cast<long long>(s.heldAfterKiB / 1024));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    const int large = argc > 1 ? qMax(1, atoi(argv[1])) : 2000;
    const int maxUsers = argc > 2 ? atoi(argv[2]) : 0;
    QTemporaryDir dir;
    testsupport::useTestFolders(dir.path(), "SessionBench", "bench_participants");
    LocalCredentials credentials;
    halcyon::AppConfigurationManager::instance()->setSettingsAdapter(
        new FakeSettings({{QStringLiteral("rest/stunturnhost"), credentials.baseUrl()}}));
    // The theme is read from the working folder.
    QDir::setCurrent(QStringLiteral(OB_SOURCE_DIR));
    halcyon::installProgramServices();
    halcyon::LocalClientMessenger::clearReceiverCertificatePins();
    obrtc::WebRTCCore::setIceLocalAddresses({QStringLiteral("127.0.0.1")});
    halcyon::Globals::instance();
    halcyon::SettingsManager::instance()->setAskResolution(false);
    // The application's log set up first, then silenced: only the figures are printed.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    halcyon::registerUiQmlTypes();
    halcyon::whiteboard::registerVellumQmlTypes();
    pixlane::OBQTSurfaceItem::registerQmlType();
    halcyon::registerQmlTypes();

    QJsonObject limitations;
    if (maxUsers != 0)
        limitations.insert("maxUsers", maxUsers);
    ReceiverSim::Options options{kAddress};
    options.scenario = QJsonObject{{"meetingId", kMeetingId},
                                   {"webrtc", true},
                                   {"limitations", limitations},
                                   {"participants", QJsonArray{node(kMarker, "Marker")}}};
    ReceiverSim sim(options);
    if (!sim.start()) {
        std::fprintf(stderr, "simulator: %s\n", qPrintable(sim.error()));
        return 1;
    }

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/CustomComponents"));
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window || !QTest::qWaitForWindowExposed(window)) {
        std::fprintf(stderr, "no window\n");
        return 1;
    }

    Client *client = Client::instance();
    Connection *connection = client->connection();
    client->startConnectionProcess(QStringLiteral("Room PC"), kMeetingId);
    if (!QTest::qWaitFor([&] { return connection->status() == Connection::Connected; }, 30000)
        || !QTest::qWaitFor([&] { return connection->meeting()->sessions()->hasSession(kMarker); }, 10000)) {
        std::fprintf(stderr, "no join\n");
        return 1;
    }
    QTest::qWait(2000);
    malloc_trim(0);

    Bench bench(sim);
    const int small = 100;
    const Step reference = bench.run({flood(QJsonObject{{"subject", "screen-size"}, {"from", "admin-receiver"},
                                                        {"to", "all"}, {"source", "admin-receiver"},
                                                        {"width", 1920}, {"height", 1080}},
                                            small)});
    const auto report = [&](const char *what, int count, const Step &step) {
        print(what, count, step, reference, small);
    };
    report("reference: screen-size", small, reference);
    report("connect, 100 new participants", small, bench.run({flood(connectOf("a"), small)}));
    report("disconnect, those 100", small, bench.run({flood(disconnectOf("a"), small)}));
    report("connect, 100 again", small, bench.run({flood(connectOf("b"), small)}));
    report("disconnect, those 100", small, bench.run({flood(disconnectOf("b"), small)}));
    const QByteArray what = QByteArray("connect, ") + QByteArray::number(large) + " new participants";
    report(what.constData(), large, bench.run({flood(connectOf("c"), large)}));
    report("disconnect, all of them", large, bench.run({flood(disconnectOf("c"), large)}));
    report("connect, as many again", large, bench.run({flood(connectOf("d"), large)}));
    report("disconnect, all of them", large, bench.run({flood(disconnectOf("d"), large)}));

    client->disconnectFromMeeting();
    (void)QTest::qWaitFor([&] { return connection->status() == Connection::Idle; }, 10000);
    return 0;
}
