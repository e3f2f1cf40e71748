// Meetings one after another in one process, against the receiver simulator (a real WebRTC peer
// on loopback): each joins, presents the screen for a few seconds and leaves; after each leave
// the process's threads, open descriptors and resident memory are printed, with what malloc holds
// (in use, and freed but kept in its arenas) and the ICE agents' threads. Nothing of a meeting
// left should remain: the same threads and descriptors after every leave, and resident memory
// that stops growing after the first meetings.
//
// Run inside tools/test-env.sh: bench_meetings [meetings (10)] [seconds presented (3)] [--leaks]
// --leaks runs GStreamer's leaks tracer and prints how many GStreamer objects made since the
// first leave are still alive after each later one (the tracer costs memory of its own: resident
// figures of such a run are not comparable with those of a run without it).
#include <fakesettings.h>
#include <gstobjectledger.h>
#include <localcredentials.h>
#include <rtcresources.h>

#include <app/appconfigurationmanager.h>
#include <app/globals.h>
#include <messaging/localclientmessenger.h>
#include <session/client.h>
#include <session/connection.h>
#include <receiversim.h>
#include <testfolders.h>

#include <obrtc/call.h>
#include <obrtc/capturer/capturedvideosource.h>
#include <obrtc/obrtc.h>
#include <obrtc/webrtccore.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>

#include <malloc.h>

using halcyon::Client;
using halcyon::client::Connection;

namespace {

const QString kAddress = ReceiverSim::loopbackAddress(42);
const QString kMeetingId = ReceiverSim::meetingIdFor(kAddress);

int entries(const QString &folder)
{
    return int(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size());
}

// Resident memory in KiB, from /proc/self/status.
long residentKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

struct Sample
{
    int threads = 0;
    int descriptors = 0;
    long residentKib = 0;
    int iceThreads = 0;
    int liveObjects = -1;
    double mallocInUseMib = 0; // what the program holds from malloc, in every arena
    double mallocFreeMib = 0;  // freed memory malloc keeps in its arenas
};

Sample sample(GstObjectLedger *ledger)
{
    Sample s;
    s.threads = entries(QStringLiteral("/proc/self/task"));
    s.descriptors = entries(QStringLiteral("/proc/self/fd"));
    s.residentKib = residentKib();
    s.iceThreads = rtcresources::threadsNamed("webrtcbin:ice");
    const struct mallinfo2 heap = mallinfo2();
    s.mallocInUseMib = (heap.uordblks + heap.hblkhd) / 1048576.0;
    s.mallocFreeMib = heap.fordblks / 1048576.0;
    if (ledger)
        s.liveObjects = int(ledger->alive().size());
    return s;
}

void print(const char *label, const Sample &s, bool leaks)
{
    std::printf("%-14s %8d %12d %14.1f %12d %14.1f %14.1f", label, s.threads, s.descriptors, s.residentKib / 1024.0,
                s.iceThreads, s.mallocInUseMib, s.mallocFreeMib);
    if (leaks && s.liveObjects >= 0)
        std::printf(" %16d", s.liveObjects);
    std::printf("\n");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    int meetings = 10;
    int seconds = 3;
    bool leaks = false;
    int number = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--leaks") == 0)
            leaks = true;
        else if (number++ == 0)
            meetings = qMax(1, atoi(argv[i]));
        else
            seconds = qMax(0, atoi(argv[i]));
    }
    // As the program does first thing.
    obrtc::WebRTCCore::limitMemoryArenas();
    if (leaks)
        GstObjectLedger::traceThisProcess();
    GstObjectLedger ledger;
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    testsupport::useTestFolders(dir.path(), "SessionBench", "bench_meetings");
    LocalCredentials credentials;
    halcyon::AppConfigurationManager::instance()->setSettingsAdapter(
            new FakeSettings({{QStringLiteral("rest/stunturnhost"), credentials.baseUrl()}}));
    halcyon::LocalClientMessenger::clearReceiverCertificatePins();
    obrtc::WebRTCCore::setIceLocalAddresses({QStringLiteral("127.0.0.1")});
    halcyon::Globals::instance();
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    ReceiverSim::Options options{kAddress};
    options.scenario = QJsonObject{{"meetingId", kMeetingId}, {"webrtc", true}};
    ReceiverSim sim(options);
    if (!sim.start()) {
        std::fprintf(stderr, "simulator: %s\n", qPrintable(sim.error()));
        return 1;
    }

    Client *client = Client::instance();
    Connection *connection = client->connection();
    obrtc::WebRTCCore::setVideoSourceFactory(&obrtc::createCapturedVideoSource);
    client->open();

    const Sample before = sample(nullptr);
    std::printf("%d meetings against the receiver simulator, each presenting the screen for %d s\n", meetings,
                seconds);
    std::printf("%-14s %8s %12s %14s %12s %14s %14s%s\n", "", "threads", "descriptors", "resident (MiB)",
                "ICE threads", "malloc'd (MiB)", "free kept (MiB)", leaks ? "  GStreamer objects" : "");
    print("before", before, leaks);
    QList<Sample> leaves;
    for (int round = 0; round < meetings; ++round) {
        QSignalSpy joined(client, &Client::joinedMeeting);
        client->startConnectionProcess(QStringLiteral("Room PC"), kMeetingId);
        if (!joined.wait(20000)) {
            std::fprintf(stderr, "meeting %d: no join\n", round + 1);
            return 1;
        }
        const int frames = sim.events("video-frame").size();
        connection->startPresent();
        if (!sim.waitForEvents("video-frame", frames + 1, 15000)) {
            std::fprintf(stderr, "meeting %d: no picture\n", round + 1);
            return 1;
        }
        QTest::qWait(seconds * 1000);

        client->disconnectFromMeeting();
        if (!QTest::qWaitFor([&] { return connection->status() == Connection::Idle; }, 10000)
            || !QTest::qWaitFor([] { return rtcresources::openCalls() == 0 && rtcresources::captureThreads() == 0; },
                                10000)) {
            std::fprintf(stderr, "meeting %d: no way out of the meeting\n", round + 1);
            return 1;
        }
        // An ICE agent's thread ends once the agent is gone.
        (void)QTest::qWaitFor([] { return rtcresources::threadsNamed("webrtcbin:ice") == 0; }, 5000);
        // Other parts of the client start threads and sockets of their own now and then (the
        // analytics sender's retries, host lookups): given a few seconds to be back where they
        // were after the first leave, what stays is reported.
        if (!leaves.isEmpty()) {
            (void)QTest::qWaitFor(
                    [&] {
                        const Sample now = sample(nullptr);
                        return now.threads == leaves.first().threads && now.descriptors == leaves.first().descriptors;
                    },
                    5000);
        }
        const Sample s = sample(leaks && round > 0 ? &ledger : nullptr);
        leaves << s;
        const QByteArray label = "after leave " + QByteArray::number(round + 1);
        print(label.constData(), s, leaks);
        // What GStreamer makes once for the process was made in the first meeting.
        if (leaks && round == 0)
            ledger.start();
    }
    if (leaves.size() >= 2) {
        const Sample &second = leaves.at(1);
        const Sample &last = leaves.last();
        std::printf("from leave 2 to leave %lld: threads %+d, descriptors %+d, resident %+.1f MiB (goal: 0, 0, "
                    "within 15 MiB); resident after the last leave / before the first join: %.2f\n",
                    static_cast<long long>(leaves.size()), last.threads - second.threads,
                    last.descriptors - second.descriptors, (last.residentKib - second.residentKib) / 1024.0,
                    double(last.residentKib) / double(before.residentKib));
    }
    if (leaks) {
        const QString alive = ledger.summary();
        std::printf("alive after the last leave: %s\n", alive.isEmpty() ? "nothing" : qPrintable(alive));
    }
    std::fflush(stdout);
    QSignalSpy closed(client, &Client::closed);
    client->close();
    if (connection->status() != Connection::Idle)
        closed.wait(10000);
    return 0;
}
