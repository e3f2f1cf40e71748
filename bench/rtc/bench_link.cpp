// The real screen shared over a limited link, ours beside Chromium's getDisplayMedia share to the
// same receiver (headless Chromium), in a network namespace of the bench's own where every packet
// the sender sends (its UDP port, as the receiver sees it) goes through a tc class, as over a
// limited uplink, while the receiver's own packets pass free: free (10 Gbit/s) for 15 s, 2 Mbit/s with a
// queue of about 250 ms for 20 s, the same with 10 % of the packets lost before the bottleneck for
// 20 s, then free again for 20 s, while bench_screenpainter --busy keeps a block of noise moving
// on the screen (content that asks for more than any limit). Every half second the bench reads the
// class's counters: the rate offered to the bottleneck (what entered its queue, was dropped at it
// or lost before it) and the packets its queue dropped; the receiver page reports the longest time
// without a newly decoded frame in each phase, the picture-loss requests and NACKs it sent, the
// retransmissions it received and the size of the pictures it decodes (read every half second:
// the changes of size, and the shortest time between two). Printed per
// run and sender: when the offered rate first fell to 2.2 Mbit/s or under, the share of the
// windows after that within 10 % of the limit (and at most 10 % over it), the drops at the
// bottleneck, the longest gaps, the time the rate took to come back to 90 % of what it was before
// the limit, and ours beside a packet capture's largest 10 ms burst against the rate of its
// second (paced sending: near 1). Then `file`: a file of N MiB sent from the client to the
// receiver page over the data channel (alone, and again while the busy screen is shared, where
// the media's bursts are measured the same way), beside the same bytes between two Chromiums.
//
// Run: cd build && ../tools/test-env.sh bench/bin/bench_link [link] [file] [runs=N] [mib=N] [reference=0]
// (the parts named, or both; runs of the link part alternate ours and Chromium's, 3 by default,
// or ours alone with reference=0; the file 200 MiB by default; OB_BENCH_WINDOWS=1 prints every
// window and congestion control's log on stderr).
#include "rtcbench.h"
#include "testfiles.h"

#include <obrtc/call.h>
#include <obrtc/capturer/capturedvideosource.h>
#include <obrtc/obrtc.h>
#include <obrtc/peer.h>
#include <obrtc/webrtccore.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <arpa/inet.h>
#include <linux/if_packet.h>
#include <net/ethernet.h>
#include <net/if.h>
#include <netinet/ip.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

using namespace obrtc;
using realpeer::RemotePeer;
using namespace rtcbench;

namespace {

const int LimitKbps = 2000;
// The bottleneck's queue: about 250 ms of the limit in packets of 1,200 bytes.
const int QueuePackets = LimitKbps * 250 / 8 / 1200;

// Runs `work` on a thread of its own while this one goes on handling its events: our call's
// congestion control lives on this thread, and a tc command takes tens of milliseconds on a busy
// machine (waiting for it here held the controller's looks back at the very onset of the limit).
template<typename Work>
auto offThread(Work work) -> decltype(work())
{
    auto result = std::async(std::launch::async, std::move(work));
    while (result.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QTest::qWait(1);
    return result.get();
}

bool sh(const QString &command)
{
    return offThread([command] {
        QProcess process;
        process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
        process.waitForFinished(10000);
        if (process.exitCode() != 0) {
            fprintf(stderr, "%s: %s\n", qPrintable(command), process.readAllStandardError().constData());
            return false;
        }
        return true;
    });
}

// The shaping: the sender's UDP packets (of every size: small ones must not overtake queued ones,
// as they cannot on a real uplink) through class 1:20 (its queue 20:), lost ones through 1:30
// (whose queue takes nothing), everything else past both.
bool shapeFree()
{
    sh(QStringLiteral("tc qdisc del dev lo root 2>/dev/null; true"));
    return sh(QStringLiteral("tc qdisc add dev lo root handle 1: htb default 10 && "
                             "tc class add dev lo parent 1: classid 1:10 htb rate 10gbit && "
                             "tc class add dev lo parent 1: classid 1:20 htb rate 10gbit && "
                             "tc qdisc add dev lo parent 1:20 handle 20: pfifo limit %1 && "
                             "tc class add dev lo parent 1: classid 1:30 htb rate 10gbit && "
                             "tc qdisc add dev lo parent 1:30 handle 30: pfifo limit 0")
                  .arg(QueuePackets));
}

// The sender's port: the selected pair's remote candidate at the receiver.
int senderPort(const RemotePeer &remote)
{
    wait([&]() { return remote.selectedRemotePort() > 0; }, 10000);
    return remote.selectedRemotePort();
}

int shapedPort = 0;

bool shapeSender(int port)
{
    shapedPort = port;
    sh(QStringLiteral("tc filter del dev lo parent 1: prio 3 2>/dev/null; true"));
    return sh(QStringLiteral("tc filter add dev lo parent 1: protocol ip prio 3 u32 match ip protocol 17 0xff "
                             "match ip sport %1 0xffff flowid 1:20").arg(port));
}

bool setLimit(int kbps)
{
    const QString rate = kbps > 0 ? QStringLiteral("%1kbit").arg(kbps) : QStringLiteral("10gbit");
    return sh(QStringLiteral("tc class change dev lo parent 1: classid 1:20 htb rate %1 ceil %1").arg(rate));
}

bool setLoss(int percent)
{
    if (percent <= 0)
        return sh(QStringLiteral("tc filter del dev lo parent 1: prio 1 2>/dev/null; true"));
    return sh(QStringLiteral("tc filter add dev lo parent 1: protocol ip prio 1 bpf bytecode '%1' classid 1:30")
                  .arg(realpeer::lossFilterProgram(shapedPort, percent)));
}

// Large UDP packets as this namespace's loopback carries them, from a packet socket: after the
// queueing, so they show the sender's timing only while the path is free.
class Capture
{
public:
    struct Packet
    {
        qint64 ns;
        int bytes;
        bool rtp; // SRTP (else DTLS: the data channel)
    };
    bool start()
    {
        m_socket = socket(AF_PACKET, SOCK_DGRAM, htons(ETH_P_IP));
        if (m_socket < 0) {
            perror("packet socket");
            return false;
        }
        sockaddr_ll address{};
        address.sll_family = AF_PACKET;
        address.sll_protocol = htons(ETH_P_IP);
        address.sll_ifindex = int(if_nametoindex("lo"));
        timeval timeout{0, 100000};
        setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        int size = 8 << 20;
        setsockopt(m_socket, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
        // The kernel's time of each packet: a capture thread short of CPU reads them late, in lumps.
        int on = 1;
        setsockopt(m_socket, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof on);
        if (bind(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
            perror("bind packet socket");
            return false;
        }
        m_thread = std::thread([this]() { run(); });
        return true;
    }
    ~Capture()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_socket >= 0)
            close(m_socket);
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_packets.clear();
    }
    std::vector<Packet> take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<Packet> packets;
        packets.swap(m_packets);
        return packets;
    }

private:
    void run()
    {
        unsigned char buffer[65536];
        char control[256];
        while (!m_stop) {
            sockaddr_ll from{};
            iovec vector{buffer, sizeof buffer};
            msghdr message{};
            message.msg_name = &from;
            message.msg_namelen = sizeof from;
            message.msg_iov = &vector;
            message.msg_iovlen = 1;
            message.msg_control = control;
            message.msg_controllen = sizeof control;
            const ssize_t size = recvmsg(m_socket, &message, 0);
            // A socket of one protocol sees the packets as the loopback receives them (once each).
            if (size < 28 || from.sll_pkttype != PACKET_HOST)
                continue;
            const iphdr *ip = reinterpret_cast<const iphdr *>(buffer);
            const int header = ip->ihl * 4;
            if (ip->protocol != IPPROTO_UDP || size < 512 || size <= header + 8)
                continue;
            const unsigned char first = buffer[header + 8];
            timespec at{};
            for (cmsghdr *header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header)) {
                if (header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_TIMESTAMPNS)
                    memcpy(&at, CMSG_DATA(header), sizeof at);
            }
            std::lock_guard<std::mutex> lock(m_mutex);
            m_packets.push_back({qint64(at.tv_sec) * 1000000000 + at.tv_nsec, int(size), (first & 0xc0) == 0x80});
        }
    }
    int m_socket = -1;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    std::mutex m_mutex;
    std::vector<Packet> m_packets;
};

// The largest 10 ms of media against the mean rate of the second around it (1: perfectly even).
double largestBurst(const std::vector<Capture::Packet> &packets)
{
    std::vector<Capture::Packet> media;
    for (const Capture::Packet &packet : packets) {
        if (packet.rtp)
            media.push_back(packet);
    }
    if (media.size() < 100)
        return 0;
    const qint64 start = media.front().ns;
    const qint64 binNs = 10000000;
    std::vector<double> bins(size_t((media.back().ns - start) / binNs) + 1, 0.0);
    for (const Capture::Packet &packet : media)
        bins[size_t((packet.ns - start) / binNs)] += packet.bytes;
    double worst = 0;
    for (size_t i = 0; i < bins.size(); ++i) {
        const size_t from = i >= 50 ? i - 50 : 0;
        const size_t to = std::min(bins.size(), i + 50);
        double second = 0;
        for (size_t j = from; j < to; ++j)
            second += bins[j];
        const double mean = second / double(to - from);
        if (mean > 0)
            worst = std::max(worst, bins[i] / mean);
    }
    return worst;
}

struct Window
{
    double atMs;        // its end, from the start of its phase
    double offeredKbps; // what entered the bottleneck (or was lost before it)
    double drops;
};

struct Phase
{
    QList<Window> windows;
    double drops = 0;
    double longestGapMs = 0;
    double plis = 0;
    double nacks = 0;
    double retransmitted = 0; // packets received
};

// The changes of the decoded picture's size over the limited phases, and the shortest time
// between two (from the receiver's reports, read every half second).
struct SizeChanges
{
    int count = 0;
    double shortestMs = -1;
    int width = 0;
    qint64 lastMs = -1;
    void note(int newWidth, qint64 atMs)
    {
        if (newWidth <= 0 || newWidth == width)
            return;
        if (width > 0) {
            ++count;
            if (lastMs >= 0)
                shortestMs = shortestMs < 0 ? double(atMs - lastMs) : std::min(shortestMs, double(atMs - lastMs));
            lastMs = atMs;
        }
        width = newWidth;
    }
};

// A counter of the received video as the page last reported it.
double inboundCount(const RemotePeer &remote, const char *counter)
{
    return inboundVideo(remote).value(QLatin1String(counter)).toDouble();
}

// The requests the receiver sent and its longest frame gap so far (the gap watch restarts).
double plis(const RemotePeer &remote)
{
    return inboundCount(remote, "pliCount") + inboundCount(remote, "firCount");
}

double longestGap(RemotePeer &remote)
{
    const int count = remote.events(QStringLiteral("frame-gaps")).size();
    remote.sendMessage({{QStringLiteral("command"), QStringLiteral("frame-gaps")}});
    if (!wait([&]() { return remote.events(QStringLiteral("frame-gaps")).size() > count; }, 5000))
        return -1;
    return remote.lastEvent(QStringLiteral("frame-gaps")).value(QStringLiteral("longestMs")).toDouble();
}

Phase runPhase(RemotePeer &remote, int ms, Capture *capture, double *burst, SizeChanges *sizes = nullptr,
               const QElapsedTimer *clock = nullptr)
{
    Phase phase;
    longestGap(remote);
    const double plisBefore = plis(remote);
    const double nacksBefore = inboundCount(remote, "nackCount");
    const double retransmittedBefore = inboundCount(remote, "retransmittedPacketsReceived");
    if (capture)
        capture->clear();
    QElapsedTimer timer;
    timer.start();
    realpeer::PathCounters last = offThread(realpeer::pathCounters);
    qint64 lastMs = 0;
    while (timer.elapsed() < ms) {
        QTest::qWait(int(std::max<qint64>(1, lastMs + 500 - timer.elapsed())));
        const realpeer::PathCounters now = offThread(realpeer::pathCounters);
        const qint64 at = timer.elapsed();
        const double packets = now.packets - last.packets;
        const double meanSize = packets > 0 ? (now.bytes - last.bytes) / packets : 1200.0;
        const double drops = now.drops - last.drops;
        const double offered = now.bytes - last.bytes + now.backlog - last.backlog + (drops + now.lost - last.lost) * meanSize;
        phase.windows << Window{double(at), offered * 8.0 / double(at - lastMs), drops};
        if (qEnvironmentVariableIsSet("OB_BENCH_WINDOWS"))
            fprintf(stderr, "[window] %lld ms: offered %.0f kbps, %.0f dropped, %.0f lost\n", at,
                    phase.windows.last().offeredKbps, drops, now.lost - last.lost);
        phase.drops += drops;
        last = now;
        lastMs = at;
        if (sizes && clock)
            sizes->note(int(inboundCount(remote, "frameWidth")), clock->elapsed());
    }
    phase.longestGapMs = longestGap(remote);
    phase.plis = plis(remote) - plisBefore;
    phase.nacks = inboundCount(remote, "nackCount") - nacksBefore;
    phase.retransmitted = inboundCount(remote, "retransmittedPacketsReceived") - retransmittedBefore;
    if (capture && burst)
        *burst = largestBurst(capture->take());
    return phase;
}

struct LinkRun
{
    double fallMs = -1;       // the end of the first window at 2.2 Mbit/s or under
    double heldShare = 0;     // windows after the fall at most 10 % over the limit
    double withinShare = 0;   // windows after the fall within 10 % of the limit either way
    double limitedDrops = 0;
    double lossyDrops = 0;
    double limitedGapMs = 0;
    double lossyGapMs = 0;
    double limitedPlis = 0;
    double lossyPlis = 0;
    double limitedNacks = 0;
    double lossyNacks = 0;
    double limitedRetransmitted = 0;
    double lossyRetransmitted = 0;
    SizeChanges sizes; // while limited, with and without loss
    double freeKbps = 0;      // median of the free phase's last 10 s
    double recoveryMs = -1;   // the end of the first window back at 90 % of freeKbps
    double freeBurst = 0;
};

LinkRun measureLink(RemotePeer &remote, Capture *capture)
{
    LinkRun run;
    const int port = senderPort(remote);
    if (port <= 0 || !shapeSender(port)) {
        fprintf(stderr, "the sender's port is not known: nothing is shaped\n");
        return run;
    }
    setLoss(0);
    setLimit(0);
    const Phase free = runPhase(remote, 15000, capture, &run.freeBurst);
    QList<double> freeRates;
    for (const Window &window : free.windows) {
        if (window.atMs >= 5000)
            freeRates << window.offeredKbps;
    }
    run.freeKbps = percentile(freeRates, 0.5);
    setLimit(LimitKbps);
    QElapsedTimer clock;
    clock.start();
    const Phase limited = runPhase(remote, 20000, nullptr, nullptr, &run.sizes, &clock);
    setLoss(10);
    const Phase lossy = runPhase(remote, 20000, nullptr, nullptr, &run.sizes, &clock);
    setLoss(0);
    setLimit(0);
    const Phase again = runPhase(remote, 20000, nullptr, nullptr);

    int after = 0;
    int held = 0;
    int within = 0;
    for (const Window &window : limited.windows) {
        if (run.fallMs < 0 && window.offeredKbps <= LimitKbps * 1.1)
            run.fallMs = window.atMs;
        else if (run.fallMs >= 0) {
            ++after;
            held += window.offeredKbps <= LimitKbps * 1.1 ? 1 : 0;
            within += std::abs(window.offeredKbps - LimitKbps) <= LimitKbps * 0.1 ? 1 : 0;
        }
    }
    run.heldShare = after > 0 ? double(held) / after : 0;
    run.withinShare = after > 0 ? double(within) / after : 0;
    run.limitedDrops = limited.drops;
    run.lossyDrops = lossy.drops;
    run.limitedGapMs = limited.longestGapMs;
    run.lossyGapMs = lossy.longestGapMs;
    run.limitedPlis = limited.plis;
    run.lossyPlis = lossy.plis;
    run.limitedNacks = limited.nacks;
    run.lossyNacks = lossy.nacks;
    run.limitedRetransmitted = limited.retransmitted;
    run.lossyRetransmitted = lossy.retransmitted;
    for (const Window &window : again.windows) {
        if (window.offeredKbps >= 0.9 * run.freeKbps) {
            run.recoveryMs = window.atMs;
            break;
        }
    }
    return run;
}

void printRun(const char *who, const LinkRun &r)
{
    printf("%s: free %.0f kbps (largest 10 ms burst %.1f times its second's rate); limited to %d kbps: "
           "fell to <= 2.2 Mbit/s after %.1f s, then %.0f %% of the 0.5 s windows <= 2.2 Mbit/s and %.0f %% within "
           "1.8-2.2 Mbit/s, %.0f packets dropped at the bottleneck, longest frame gap %.2f s, %.0f PLI/FIR, "
           "%.0f NACKs, %.0f retransmissions received; "
           "with 10 %% loss: %.0f dropped, longest gap %.2f s, %.0f PLI/FIR, %.0f NACKs, %.0f retransmissions received; "
           "picture size changes while limited: %d (shortest time between two %s s); "
           "free again: back at 90 %% after %.1f s\n",
           who, r.freeKbps, r.freeBurst, LimitKbps, r.fallMs / 1000.0, r.heldShare * 100, r.withinShare * 100,
           r.limitedDrops, r.limitedGapMs / 1000.0, r.limitedPlis, r.limitedNacks, r.limitedRetransmitted,
           r.lossyDrops, r.lossyGapMs / 1000.0, r.lossyPlis, r.lossyNacks, r.lossyRetransmitted, r.sizes.count,
           r.sizes.shortestMs < 0 ? "-" : QByteArray::number(r.sizes.shortestMs / 1000.0, 'f', 1).constData(),
           r.recoveryMs / 1000.0);
}

// ours / reference; "-" when the reference is 0 (printed as text).
QByteArray ratio(double ours, double reference)
{
    return reference > 0 ? QByteArray::number(ours / reference, 'f', 2) : QByteArray("-");
}

qint64 statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    const QRegularExpression pattern(QStringLiteral("%1:\\s+(\\d+)").arg(QLatin1String(field)));
    return pattern.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong();
}

int argument(int argc, char **argv, const char *name, int fallback)
{
    const QByteArray prefix = QByteArray(name) + '=';
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]).startsWith(prefix))
            return QByteArray(argv[i]).mid(prefix.size()).toInt();
    }
    return fallback;
}

bool partChosen(int argc, char **argv, const char *part)
{
    bool named = false;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]).contains('='))
            continue;
        named = true;
        if (qstrcmp(argv[i], part) == 0)
            return true;
    }
    return !named;
}

// A call to the receiver, connected with its data channel open (null when it did not connect); the
// files the receiver offers are accepted.
QSharedPointer<Call> connectCall(const QSharedPointer<RemotePeer> &remote)
{
    QSharedPointer<Call> call = OBRtc::instance()->createCall(QUuid::createUuid());
    call->setSignalingInterface(remote);
    Call *raw = call.data();
    QObject::connect(remote.data(), &SignalingInterface::sendFileReceived, raw,
                     [raw](QUuid callId, QUuid fileId) { raw->acceptFile(callId, fileId); });
    const int channels = remote->events(QStringLiteral("datachannel")).size();
    call->callUp();
    if (!wait([&]() { return call->state() == Call::Connected
                             && remote->events(QStringLiteral("datachannel")).size() > channels; }, 20000))
        return {};
    return call;
}

// CPU time (user and system) of every thread of this process so far.
double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

QSharedPointer<Call> present(const QSharedPointer<RemotePeer> &remote)
{
    QSharedPointer<Call> call = connectCall(remote);
    if (!call)
        return {};
    call->addTrack(screenTrack());
    if (!wait([&]() { return inboundVideo(*remote).value(QStringLiteral("framesDecoded")).toInt() > 30; }, 20000))
        return {};
    return call;
}

void endCall(const QSharedPointer<Call> &call)
{
    call->hangUp();
    wait([&]() { return call->state() == Call::Disconnected; }, 5000);
    call->setSignalingInterface({});
    OBRtc::instance()->removeCall(call);
    WebRTCCore::instance()->cleanDesktopSources();
    QTest::qWait(500);
}

bool shareFromChromium(Chromiums &chromiums)
{
    if (!chromiums.callFromSharer())
        return false;
    const int frames = chromiums.receiver->events(QStringLiteral("first-frame")).size();
    chromiums.sharer->sendMessage({{QStringLiteral("command"), QStringLiteral("share")}, {QStringLiteral("fps"), 30}});
    return wait([&]() { return chromiums.receiver->events(QStringLiteral("first-frame")).size() > frames; }, 20000)
        && wait([&]() { return inboundVideo(*chromiums.receiver).value(QStringLiteral("framesDecoded")).toInt() > 30; },
                20000);
}

} // namespace

int main(int argc, char **argv)
{
    quietMessages();
    // OB_BENCH_WINDOWS=1: every window, and congestion control's log lines, on stderr.
    if (qEnvironmentVariableIsSet("OB_BENCH_WINDOWS")) {
        static QElapsedTimer clock;
        clock.start();
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (type != QtDebugMsg || text.contains(QLatin1String("[RateControl]")))
                fprintf(stderr, "%lld %s\n", clock.elapsed(), qPrintable(text));
        });
    }
    if (!realpeer::enterTestNetwork())
        return 1;
    QCoreApplication app(argc, argv);
    WebRTCCore::setIceLocalAddresses({QLatin1String(realpeer::Address)});
    WebRTCCore::instance()->setMaxDesktopSize(QSize(1920, 1080));
    WebRTCCore::instance()->setMaxScreenCaptureFps(30);
    OBRtc::instance()->init();
    WebRTCCore::setVideoSourceFactory(&createCapturedVideoSource);
    if (!shapeFree())
        return 1;

    Chromiums chromiums;
    if (!chromiums.start())
        return 1;
    const QSharedPointer<RemotePeer> &remote = chromiums.receiver;
    Capture capture;
    if (!capture.start())
        return 1;

    QProcess painter;
    painter.setProcessChannelMode(QProcess::ForwardedChannels);
    painter.start(QCoreApplication::applicationDirPath() + QStringLiteral("/bench_screenpainter"), {QStringLiteral("--busy")});
    QTest::qWait(1500);

    if (partChosen(argc, argv, "link")) {
        const int runs = argument(argc, argv, "runs", 3);
        QList<LinkRun> ours;
        QList<LinkRun> theirs;
        for (int i = 0; i < runs; ++i) {
            printf("load average %s\n", loadAverage().constData());
            QSharedPointer<Call> call = present(remote);
            if (!call) {
                fprintf(stderr, "our presentation did not start\n");
                return 1;
            }
            QTest::qWait(3000);
            ours << measureLink(*remote, &capture);
            printRun("ours", ours.last());
            endCall(call);
            if (argument(argc, argv, "reference", 1) == 0)
                continue;
            if (!shareFromChromium(chromiums)) {
                fprintf(stderr, "Chromium's share did not start (%s)\n",
                        qPrintable(chromiums.sharer->lastEvent(QStringLiteral("error")).value(QStringLiteral("text")).toString()));
                return 1;
            }
            QTest::qWait(3000);
            theirs << measureLink(*remote, &capture);
            printRun("Chromium", theirs.last());
            chromiums.endSharerCall();
            const LinkRun &o = ours.last();
            const LinkRun &c = theirs.last();
            printf("run %d ratios (ours / Chromium's): fall %s, drops limited %s (goal <= 1.5), drops lossy %s, "
                   "longest gap limited %s (goal <= 1), longest gap lossy %s (goal <= 1), recovery %s\n",
                   i + 1, ratio(o.fallMs, c.fallMs).constData(), ratio(o.limitedDrops, c.limitedDrops).constData(),
                   ratio(o.lossyDrops, c.lossyDrops).constData(), ratio(o.limitedGapMs, c.limitedGapMs).constData(),
                   ratio(o.lossyGapMs, c.lossyGapMs).constData(), ratio(o.recoveryMs, c.recoveryMs).constData());
        }
    }

    if (partChosen(argc, argv, "file")) {
        const qint64 bytes = qint64(argument(argc, argv, "mib", 200)) << 20;
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("bench.bin"));
        if (!writeFile(source, bytes))
            return 1;
        printf("load average %s\n", loadAverage().constData());
        // The client to the receiver page: alone, then while presenting the busy screen.
        QList<double> ours;
        for (bool presenting : {false, true}) {
            const QSharedPointer<Call> call = presenting ? present(remote) : connectCall(remote);
            if (!call) {
                fprintf(stderr, "the call for the file did not start\n");
                return 1;
            }
            QTest::qWait(2000);
            capture.clear();
            QTest::qWait(5000);
            const double burstBefore = largestBurst(capture.take());
            const int received = remote->events(QStringLiteral("file-received")).size();
            const qint64 memoryBefore = statusKiB("VmRSS");
            QFile clear(QStringLiteral("/proc/self/clear_refs"));
            if (clear.open(QIODevice::WriteOnly))
                clear.write("5");
            clear.close();
            const double cpuBefore = processCpuSeconds();
            QElapsedTimer timer;
            timer.start();
            call->sendFile(QUrl::fromLocalFile(source), QUuid::createUuid());
            if (!wait([&]() { return remote->events(QStringLiteral("file-received")).size() > received; }, 600000)) {
                fprintf(stderr, "the file did not arrive (%s)\n",
                        qPrintable(remote->lastEvent(QStringLiteral("error")).value(QStringLiteral("text")).toString()));
                return 1;
            }
            const double seconds = timer.elapsed() / 1000.0;
            const double cpu = processCpuSeconds() - cpuBefore;
            const double burstDuring = largestBurst(capture.take());
            ours << bytes / 1e6 / seconds;
            const qint64 peak = statusKiB("VmHWM");
            printf("client -> Chromium receiver, %lld MiB%s: %.1f s, %.1f MB/s, peak memory %.1f MiB above before",
                   bytes >> 20, presenting ? " while presenting the busy screen" : "", seconds, bytes / 1e6 / seconds,
                   (peak - memoryBefore) / 1024.0);
            printf(", the client's CPU %.2f s (%.1f ms a MB)", cpu, cpu * 1000 / (bytes / 1e6));
            if (presenting)
                printf("; the media's largest 10 ms burst %.1f times its second's rate (%.1f before the file)",
                       burstDuring, burstBefore);
            printf("\n");
            endCall(call);
        }
        // The reference: the same bytes from the sharing Chromium to the receiver page.
        if (!chromiums.callFromSharer()) {
            fprintf(stderr, "the reference call did not connect\n");
            return 1;
        }
        const int reports = remote->events(QStringLiteral("sink-done")).size();
        chromiums.sharer->sendMessage({{QStringLiteral("command"), QStringLiteral("send-bytes")},
                                       {QStringLiteral("size"), double(bytes)}});
        if (!wait([&]() { return remote->events(QStringLiteral("sink-done")).size() > reports; }, 600000)) {
            fprintf(stderr, "Chromium's transfer did not complete\n");
            return 1;
        }
        const double ms = remote->lastEvent(QStringLiteral("sink-done")).value(QStringLiteral("at")).toDouble()
            - chromiums.sharer->lastEvent(QStringLiteral("send-started")).value(QStringLiteral("at")).toDouble();
        const double reference = bytes / 1e6 / (ms / 1000.0);
        printf("Chromium -> Chromium, %lld MiB: %.1f s, %.1f MB/s; ratio ours / Chromium's %s alone, %s while "
               "presenting (goal >= 1)\n",
               bytes >> 20, ms / 1000.0, reference, ratio(ours.value(0), reference).constData(),
               ratio(ours.value(1), reference).constData());
        chromiums.endSharerCall();
    }
    painter.kill();
    painter.waitForFinished(3000);
    return 0;
}
