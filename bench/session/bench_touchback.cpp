// Floods of touch-back records from the receiver (the receiver simulator on loopback, over a
// real call's data channel) against a joined connection sharing its screen, with the program's
// X11 injector: for each flood, the time until everything has been injected, the longest stall
// of the event loop meanwhile (a 5 ms timer's longest gap), and the most processor time the GUI
// thread spent between two turns of that timer (which a loaded machine does not inflate), with
// its ratio to the same meter's reading while nothing comes. The records are handed to the
// simulator before the meter starts: turning 20,000 of them into its command is the bench's own
// work, not the program's. A second pass holds the GUI thread up for a while as the flood comes,
// as a slow frame would, so that what has piled up meanwhile is taken in the turns that follow.
// Run inside tools/test-env.sh (it moves the real pointer and types into whatever has the
// focus): bench_touchback [records per flood, default 20000] [hold-up in ms, default 1000]
#include <session/connection.h>
#include <session/webrtcsession.h>
#include <remotecontrol/desktopsystemcursor.h>
#include <messaging/localclientmessenger.h>
#include <obrtc/obrtc.h>
#include <obrtc/webrtccore.h>
#include <program/programservices.h>
#include <receiversim.h>
#include <app/globals.h>
#include <app/settingsmanager.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <cstdio>
#include <ctime>

using halcyon::client::Connection;
using halcyon::systemcursor::DesktopSystemCursor;

namespace {

const QString kAddress = ReceiverSim::loopbackAddress(141);
const QString kMeetingId = ReceiverSim::meetingIdFor(kAddress);

struct Result
{
    qint64 ms = -1;
    qint64 stallMs = 0;
    double busyMs = 0; // the most processor time the GUI thread spent between two turns of the meter
};

// Processor time of the calling thread, in milliseconds: unlike the wall clock it does not grow
// while the thread waits for a core on a loaded machine.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

Result flood(ReceiverSim &sim, DesktopSystemCursor *cursor, const QJsonArray &records, int holdUpMs = 0)
{
    Result result;
    const QList<QSharedPointer<obrtc::Call>> calls = obrtc::OBRtc::instance()->calls();
    if (calls.size() != 1 || !cursor)
        return result;
    QByteArray marker(32, '\0');
    qToLittleEndian<qint32>(0x7eadbeef, marker.data());
    bool markerSeen = false;
    int frames = 0;
    QObject watch;
    QObject::connect(calls.first().data(), &obrtc::Call::dataChannelRawData, &watch,
                     [&markerSeen, &frames, marker](const QByteArray &frame) {
                         markerSeen = markerSeen || frame == marker;
                         ++frames;
                     });
    QElapsedTimer tick;
    QTimer meter;
    meter.setInterval(5);
    QElapsedTimer clock;
    clock.start();
    sim.command(QJsonObject{{"cmd", "touchback"}, {"records", records}});
    sim.command(QJsonObject{{"cmd", "dc-raw"}, {"hex", QString::fromLatin1(marker.toHex())}});
    if (holdUpMs > 0) {
        // Held up once the flood is coming.
        (void)QTest::qWaitFor([&frames] { return frames > 0; }, 60000);
        QThread::msleep(ulong(holdUpMs));
    }
    double cpu = threadCpuMs();
    QObject::connect(&meter, &QTimer::timeout, [&] {
        result.stallMs = qMax(result.stallMs, tick.restart());
        const double now = threadCpuMs();
        result.busyMs = qMax(result.busyMs, now - cpu);
        cpu = now;
    });
    tick.start();
    meter.start();
    const bool done = QTest::qWaitFor([&] { return markerSeen && cursor->pending() == 0; }, 600000);
    result.ms = done ? clock.elapsed() : -1;
    result.stallMs = qMax(result.stallMs, tick.elapsed());
    return result;
}

void print(const char *what, int count, const Result &r, double referenceBusyMs)
{
    std::printf("%-44s %6d records  %7lld ms  longest stall %5lld ms  most work between turns %6.1f ms"
                "  ratio %5.2f\n",
                what, count, static_cast<long long>(r.ms), static_cast<long long>(r.stallMs), r.busyMs,
                referenceBusyMs > 0 ? r.busyMs / referenceBusyMs : 0.0);
    std::fflush(stdout);
}

QJsonObject mouse(int button, int buttons, int x, int y)
{
    return {{"kind", "mouse"}, {"button", button}, {"buttons", buttons}, {"x", x}, {"y", y}};
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int count = argc > 1 ? qMax(1, atoi(argv[1])) : 20000;
    const int holdUp = argc > 2 ? qMax(1, atoi(argv[2])) : 1000;
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", dir.filePath("data").toLocal8Bit());
    QDir::setCurrent(dir.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath("config"));
    QCoreApplication::setOrganizationName("Bench");
    QCoreApplication::setApplicationName("bench_touchback");
    halcyon::Globals::instance();
    halcyon::SettingsManager::instance()->setName("Room PC");
    halcyon::SettingsManager::instance()->setEnableTouchback(true);
    halcyon::LocalClientMessenger::clearReceiverCertificatePins();
    halcyon::installProgramServices();
    QPointer<DesktopSystemCursor> cursor;
    halcyon::systemcursor::SystemCursor::setFactory([&cursor] {
        auto *made = new DesktopSystemCursor;
        cursor = made;
        return made;
    });
    obrtc::WebRTCCore::setIceLocalAddresses({QStringLiteral("127.0.0.1")});
    obrtc::OBRtc::instance()->init();

    ReceiverSim::Options options{kAddress};
    options.scenario = QJsonObject{{"meetingId", kMeetingId}, {"webrtc", true}};
    ReceiverSim sim(options);
    if (!sim.start()) {
        std::fprintf(stderr, "simulator: %s\n", qPrintable(sim.error()));
        return 1;
    }
    Connection connection;
    connection.connectWithID(kMeetingId);
    if (!QTest::qWaitFor([&] { return connection.status() == Connection::Connected; }, 30000)
        || !sim.waitForEvents("dc-open", 1, 10000)) {
        std::fprintf(stderr, "no call\n");
        return 1;
    }
    auto *session = qobject_cast<halcyon::WebRTCSession *>(connection.session());
    session->setScaledSize(QSize(1920, 1080));
    session->setScreenSize(QSize(1920, 1080));
    session->enableScreenTrack(true, 0);

    // What the machine's own scheduling costs the meter, with no input at all: the reference.
    Result idle;
    {
        QElapsedTimer tick;
        QTimer meter;
        meter.setInterval(5);
        double cpu = threadCpuMs();
        QObject::connect(&meter, &QTimer::timeout, [&] {
            idle.stallMs = qMax(idle.stallMs, tick.restart());
            const double now = threadCpuMs();
            idle.busyMs = qMax(idle.busyMs, now - cpu);
            cpu = now;
        });
        tick.start();
        meter.start();
        QElapsedTimer clock;
        clock.start();
        QTest::qWait(4000);
        idle.ms = clock.elapsed();
        print("nothing (the meter alone, reference)", 0, idle, idle.busyMs);
    }

    QJsonArray moves;
    for (int i = 0; i < count; ++i)
        moves.append(mouse(0, 0, 100 + i % 800, 100 + (i * 7) % 600));
    QJsonArray wheels;
    for (int i = 0; i < count; ++i)
        wheels.append(QJsonObject{{"kind", "wheel"}, {"angleY", i % 2 ? 120 : -120}, {"x", 50}, {"y", 50}});
    QJsonArray clicks;
    for (int i = 0; i < count / 2; ++i) {
        clicks.append(mouse(2, 2, 10, 10));
        clicks.append(mouse(2, 0, 10, 10));
    }
    QJsonArray keys;
    for (int i = 0; i < count / 2; ++i) {
        keys.append(QJsonObject{{"kind", "key"}, {"action", 1}, {"key", int(Qt::Key_Shift)}, {"unicode", false}});
        keys.append(QJsonObject{{"kind", "key"}, {"action", 2}, {"key", int(Qt::Key_Shift)}, {"unicode", false}});
    }
    const struct
    {
        const char *what;
        const QJsonArray &records;
    } floods[] = {{"pointer moves", moves},
                  {"wheel turns", wheels},
                  {"right presses and releases", clicks},
                  {"Shift presses and releases", keys}};
    for (const int holdUpMs : {0, holdUp}) {
        for (const auto &f : floods) {
            const QByteArray what = holdUpMs ? QByteArray(f.what) + ", GUI held up " + QByteArray::number(holdUpMs) + " ms"
                                             : QByteArray(f.what);
            print(what.constData(), int(f.records.size()), flood(sim, cursor, f.records, holdUpMs), idle.busyMs);
        }
    }

    session->enableScreenTrack(false, 0);
    connection.disconnectFromMeeting();
    (void)QTest::qWaitFor([&] { return connection.status() == Connection::Idle; }, 10000);
    return 0;
}
