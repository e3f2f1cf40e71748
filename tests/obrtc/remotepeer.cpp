/*
 * Builds a private network for call tests with ip and tc, and runs the far peer of the call inside
 * it as a child process. enterTestNetwork() has to succeed before the path functions or start()
 * are used: they act on its interfaces, and child processes inherit the namespace. Outgoing
 * messages go through toRemote() to the child's stdin or the page's WebSocket. Incoming text goes
 * through fromRemote(), which keeps reports in m_events and passes call messages to deliver().
 * Sockets, timers and child output are served by the event loop, so the waits in start() keep it
 * running.
 */
#include "remotepeer.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QWebSocket>
#include <QWebSocketServer>
#include <QtTest>

#include <sched.h>

#include <algorithm>
#include <utility>

namespace realpeer {

const char *const Address = "10.77.0.1";

namespace {

// Runs a command line in a shell, because the callers join steps with &&: the first failing step
// ends the chain and its exit code becomes the result. A shell that does not start, or runs longer
// than 10 s, counts as failed too.
bool sh(const QString &command)
{
    QProcess process;
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    if (!process.waitForFinished(10000) || process.exitCode() != 0) {
        qWarning() << "[test network]" << command << "failed:" << process.readAllStandardError();
        return false;
    }
    return true;
}

bool writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

bool enterTestNetwork()
{
    // unshare() moves only the calling thread, and threads and processes created later inherit its
    // namespace. The new namespace starts with its loopback interface down, which is why the
    // command below brings up lo first: the relay and the packets between two sockets on Address
    // need it.
    if (unshare(CLONE_NEWNET) != 0) {
        perror("unshare(CLONE_NEWNET)");
        return false;
    }
    // Only IPv4 on the veth pair: fewer candidates that could never connect.
    writeFile(QStringLiteral("/proc/sys/net/ipv6/conf/all/disable_ipv6"), "1");
    // "default" is the setting that new interfaces start with, so it has to be written before v0
    // and v1 are created below. Both results are ignored: the setup goes on when these files
    // cannot be written.
    writeFile(QStringLiteral("/proc/sys/net/ipv6/conf/default/disable_ipv6"), "1");
    // Chromium gathers host candidates only on the interface of the default
    // route; that route ends at the other end of the pair, inside this
    // namespace, so nothing leaves it.
    return sh(QStringLiteral("ip link set lo up && ip link add v0 type veth peer name v1 && "
                             "ip addr add %1/24 dev v0 && ip link set v0 up && ip link set v1 up && "
                             "ip route add default dev v0")
                  .arg(QLatin1String(Address)));
}

bool cutPath()
{
    return sh(QStringLiteral("ip addr del %1/24 dev v0").arg(QLatin1String(Address)));
}

// Linux drops the IPv4 routes of an interface that loses its last address, so the default route
// has to be set again as well. "replace" works whether or not such a route is still there, where
// "add" would fail on an existing one.
bool restorePath()
{
    return sh(QStringLiteral("ip addr add %1/24 dev v0 && ip route replace default dev v0").arg(QLatin1String(Address)));
}

bool shapePath(int senderPort, int kbps, int lossPercent)
{
    // Both peers use Address: their packets go over the loopback interface. A hierarchical
    // token bucket sends the sender's UDP packets through a class of `kbps` with a queue of about
    // 250 ms, and everything else (what the other side sends, the relay's WebSocket) past it.
    // Random loss comes from a classic BPF classifier (no netem needed): for that share of the
    // sender's packets it picks a class whose queue takes nothing.
    unshapePath();
    // kbit/s times ms gives bits, divided by 8 gives bytes, and by 1200 gives packets of that
    // size. 1000 kbit/s: 250000 bits, 31250 bytes, 26 packets. 100 kbit/s would give 2, so the
    // minimum of 4 applies and the queue then holds more than 250 ms.
    const int queuePackets = std::max(4, kbps * 250 / 8 / 1200);
    // Traffic that no filter matches falls into class 1:10 (default 10). In class 1:20 ceil equals
    // rate, so it cannot borrow spare bandwidth beyond kbps. The handle 20: is the name by which
    // pathCounters() finds this queue; change both together.
    QString command = QStringLiteral("tc qdisc add dev lo root handle 1: htb default 10 && "
                                     "tc class add dev lo parent 1: classid 1:10 htb rate 10gbit && "
                                     "tc class add dev lo parent 1: classid 1:20 htb rate %1kbit ceil %1kbit && "
                                     "tc qdisc add dev lo parent 1:20 handle 20: pfifo limit %2 && "
                                     "tc filter add dev lo parent 1: protocol ip prio 3 u32 match ip protocol 17 0xff "
                                     "match ip sport %3 0xffff flowid 1:20")
                          .arg(kbps)
                          .arg(queuePackets)
                          .arg(senderPort);
    if (lossPercent > 0) {
        // Filters are asked in rising prio order, so this one (1) sees a packet before the port
        // filter (3); what it does not match goes on to the shaped class. With the order reversed,
        // the port filter would take every packet of the sender and none would be lost. The single
        // quotes keep the program one shell word.
        command += QStringLiteral(" && tc class add dev lo parent 1: classid 1:30 htb rate 10gbit && "
                                  "tc qdisc add dev lo parent 1:30 handle 30: pfifo limit 0 && "
                                  "tc filter add dev lo parent 1: protocol ip prio 1 bpf bytecode '%1' classid 1:30")
                       .arg(lossFilterProgram(senderPort, lossPercent));
    }
    return sh(command);
}

// The share is turned into a limit on a random 32-bit word: 5 percent gives 4294967296 * 5 / 100 =
// 214748364, and words below that match. The product is formed in 64 bits, since it does not fit
// in 32. A share of 0 gives the limit 0, which no word is below.
QString lossFilterProgram(int senderPort, int lossPercent)
{
    // Ethernet type IPv4 (offset 12), protocol UDP (offset 23), the source port (after the IP
    // header, whose length is at offset 14), and a random word under the share: a match; anything
    // else: no match (on to the next filter).
    // (100 %: all but one in 2^32.)
    const quint64 threshold = std::min<quint64>((quint64(1) << 32) * quint64(lossPercent) / 100, 0xffffffffu);
    // The leading 11 is the number of instructions, each written as code, jump if true, jump if
    // false, operand. Jumps count from the next instruction, and each failed test leads to the
    // last one, which returns 0 for no match: the first test skips 8, the second 6, the port test
    // 3. Adding or removing an instruction means changing these distances and the count. The
    // return value 4294967295 selects the classid given on the tc command line. arg() fills the
    // lowest marker first, so %1 is the limit although %2 stands earlier in the text.
    return QStringLiteral("11,40 0 0 12,21 0 8 2048,48 0 0 23,21 0 6 17,177 0 0 14,72 0 0 14,"
                          "21 0 3 %2,32 0 0 4294963256,53 1 0 %1,6 0 0 4294967295,6 0 0 0")
        .arg(threshold)
        .arg(senderPort);
}

// Reads the counters from tc's JSON list of the queues on lo. If tc does not finish within 10 s or
// prints no valid list, the result keeps its defaults, with shaped false. shapePath() builds its
// queues anew, so the counts start from zero with each shaping.
PathCounters pathCounters()
{
    QProcess process;
    process.start(QStringLiteral("tc"), {QStringLiteral("-s"), QStringLiteral("-j"), QStringLiteral("qdisc"),
                                         QStringLiteral("show"), QStringLiteral("dev"), QStringLiteral("lo")});
    PathCounters counters;
    if (!process.waitForFinished(10000))
        return counters;
    for (const QJsonValue &value : QJsonDocument::fromJson(process.readAllStandardOutput()).array()) {
        const QJsonObject qdisc = value.toObject();
        const QString handle = qdisc.value(QStringLiteral("handle")).toString();
        // These are the handles that shapePath() gives its two pfifo queues; other entries, such
        // as the htb root, are passed over. Without random loss there is no 30: queue and lost
        // stays 0.
        if (handle == QLatin1String("20:")) {
            counters.shaped = true;
            counters.bytes = qdisc.value(QStringLiteral("bytes")).toDouble();
            counters.packets = qdisc.value(QStringLiteral("packets")).toDouble();
            counters.drops = qdisc.value(QStringLiteral("drops")).toDouble();
            counters.backlog = qdisc.value(QStringLiteral("backlog")).toDouble();
        } else if (handle == QLatin1String("30:")) {
            counters.lost = qdisc.value(QStringLiteral("drops")).toDouble();
        }
    }
    return counters;
}

// Deleting the root takes its classes, queues and filters with it. The result tells whether tc
// ended in time, not whether there was any shaping to remove.
bool unshapePath()
{
    QProcess process;
    process.start(QStringLiteral("tc"), {QStringLiteral("qdisc"), QStringLiteral("del"), QStringLiteral("dev"),
                                         QStringLiteral("lo"), QStringLiteral("root")});
    // Fails harmlessly when nothing was shaped.
    return process.waitForFinished(10000);
}

RemotePeer::RemotePeer(Kind kind, const QString &sourceDir)
    : m_kind(kind)
    , m_sourceDir(sourceDir)
{
}

// Asks before it forces: closing stdin gives a reader of it end of file, terminate() requests an
// exit, and only after 3 s does kill() follow. The process has to be gone before the members are
// destroyed, because m_folder, which holds its log and browser profile, is deleted with them.
RemotePeer::~RemotePeer()
{
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->closeWriteChannel();
        m_process->terminate();
        if (!m_process->waitForFinished(3000)) {
            m_process->kill();
            m_process->waitForFinished(3000);
        }
    }
    // A call may hold the relay until after the application object is gone.
    if (m_socket && QCoreApplication::instance())
        m_socket->abort();
}

bool RemotePeer::start(int timeoutMs)
{
    m_process = std::make_unique<QProcess>();
    m_process->setWorkingDirectory(m_folder.path());
    m_process->setStandardErrorFile(m_folder.filePath(QStringLiteral("peer.log")));
    if (m_kind == Aiortc) {
        // Connected before the process starts, so that its first output finds the handler in
        // place.
        connect(m_process.get(), &QProcess::readyReadStandardOutput, this, [this]() {
            m_buffer += m_process->readAllStandardOutput();
            int end;
            // Output arrives in chunks that need not end at a line end. One chunk may hold several
            // messages or part of one: after {"a":1}, a newline and {"b" the first message is
            // handled, and {"b" stays in m_buffer until the rest comes.
            while ((end = m_buffer.indexOf('\n')) >= 0) {
                const QByteArray line = m_buffer.left(end);
                m_buffer.remove(0, end + 1);
                fromRemote(line);
            }
        });
        m_process->start(QStringLiteral("/usr/bin/python3"),
                         {m_sourceDir + QStringLiteral("/peers/aiortc_peer.py")});
        // The first report tells that its loop runs.
        QDeadlineTimer deadline(timeoutMs);
        // qWait() runs the event loop, without which the handler above would not be called and no
        // report could show up. The loop also ends when the process does, so a missing interpreter
        // or a crashing script does not use up the whole timeout.
        while (!deadline.hasExpired() && lastEvent(QStringLiteral("frames")).isEmpty()
               && m_process->state() != QProcess::NotRunning)
            QTest::qWait(50);
        return !lastEvent(QStringLiteral("frames")).isEmpty();
    }

    // The page's connection is accepted here and then handed to the WebSocket server: without
    // Nagle's algorithm, so that a message sent right after another (an offer after its
    // "track-uuid") does not wait for the page to acknowledge the first (up to 40 ms).
    m_server = new QWebSocketServer(QStringLiteral("relay"), QWebSocketServer::NonSecureMode, this);
    m_listener = new QTcpServer(this);
    // Port 0 lets the system choose a free port; the page learns the number from its query string
    // below. Listening has to begin before the browser starts, or the page could try to connect
    // too early.
    if (!m_listener->listen(QHostAddress::LocalHost, 0))
        return false;
    connect(m_listener, &QTcpServer::newConnection, this, [this]() {
        // One signal may stand for several waiting connections, so the loop takes them until none
        // is left.
        while (QTcpSocket *socket = m_listener->nextPendingConnection()) {
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            m_server->handleConnection(socket);
        }
    });
    connect(m_server, &QWebSocketServer::newConnection, this, [this]() {
        QWebSocket *socket = m_server->nextPendingConnection();
        // The first WebSocket connection is kept for the life of this object. A later one is
        // closed at once, so messages cannot come from two pages.
        if (m_socket) {
            socket->abort();
            return;
        }
        m_socket = socket;
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this](const QString &text) { fromRemote(text.toUtf8()); });
    });
    QUrl page = QUrl::fromLocalFile(m_sourceDir + QStringLiteral("/peers/chromium_peer.html"));
    // Options that are off add nothing. With port 40000, measureLatency set and callPort 5000 the
    // query is port=40000&latency=1&call=5000.
    page.setQuery(QStringLiteral("port=%1%2%3%4")
                      .arg(m_listener->serverPort())
                      .arg(measureLatency ? "&latency=1" : "")
                      .arg(playSound ? "&sound=1" : "")
                      .arg(callPort > 0 ? QStringLiteral("&call=%1").arg(callPort) : QString()));
    QStringList extra = extraArguments;
    // A headed browser shares the whole screen when the source is picked by name (a headless one
    // has no screen to capture; with the fake media UI as well the screen source does not start).
    if (allowScreenShare && headed)
        extra << QStringLiteral("--auto-select-desktop-capture-source=Entire screen");
    // A headed browser keeps a small window in the bottom right corner of the screen.
    if (headed)
        extra << QStringLiteral("--window-size=480,270") << QStringLiteral("--window-position=1440,810");
    else
        extra << QStringLiteral("--headless");
    // The profile lies in m_folder, so each RemotePeer starts with a fresh one and two browsers do
    // not share state. Switching off WebRtcHideLocalIpsWithMdns makes the host candidates carry
    // the plain address instead of a .local name that our side would have to resolve. The autoplay
    // policy lets media play although nobody clicks in the page.
    m_process->start(QStringLiteral("/usr/bin/chromium"),
                     extra + QStringList{QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
                      QStringLiteral("--disable-quic"), QStringLiteral("--no-first-run"),
                      QStringLiteral("--disable-background-networking"), QStringLiteral("--disable-component-update"),
                      QStringLiteral("--disable-sync"), QStringLiteral("--disable-dev-shm-usage"),
                      QStringLiteral("--password-store=basic"),
                      QStringLiteral("--user-data-dir=") + m_folder.filePath(QStringLiteral("profile")),
                      QStringLiteral("--autoplay-policy=no-user-gesture-required"),
                      QStringLiteral("--disable-features=WebRtcHideLocalIpsWithMdns"), page.toString()});
    QDeadlineTimer deadline(timeoutMs);
    // The "ready" event comes over the WebSocket, so this wait has to run the event loop too, and
    // it ends early when the browser exits.
    while (!deadline.hasExpired() && lastEvent(QStringLiteral("ready")).isEmpty()
           && m_process->state() != QProcess::NotRunning)
        QTest::qWait(50);
    return !lastEvent(QStringLiteral("ready")).isEmpty();
}

// Gives the last 4000 bytes of what the peer wrote to stderr, or an empty string when there is no
// log yet.
QString RemotePeer::log() const
{
    QFile file(m_folder.filePath(QStringLiteral("peer.log")));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll().right(4000));
}

// The flag has to be cleared first, or toRemote() would queue each message again. The list is
// emptied before the loop because messageSent handlers run inside it: one that starts holding
// again puts the remaining messages into the new m_held.
void RemotePeer::releaseToRemote()
{
    m_holding = false;
    const QList<QJsonObject> held = std::exchange(m_held, {});
    for (const QJsonObject &message : held)
        toRemote(message);
}

// The same order matters here, though deliver() does not look at the flag. With a relay set, the
// messages reach it during this call; without one they reach our calls only when the event loop
// turns.
void RemotePeer::releaseFromRemote()
{
    m_holdingFrom = false;
    const QList<QJsonObject> held = std::exchange(m_heldFrom, {});
    for (const QJsonObject &message : held)
        deliver(message);
}

void RemotePeer::toRemote(const QJsonObject &message)
{
    // A "subject" marks a call message; commands to the page have none and pass. A held message is
    // recorded and signalled only on release, so sentMessages() keeps the order in which messages
    // went out.
    if (m_holding && message.contains(QStringLiteral("subject"))) {
        m_held << message;
        return;
    }
    m_sent << message;
    // Compact JSON holds no raw line break, so for aiortc one line is exactly one message.
    const QByteArray text = QJsonDocument(message).toJson(QJsonDocument::Compact);
    if (m_kind == Aiortc) {
        if (m_process)
            m_process->write(text + '\n');
    } else if (m_socket) {
        m_socket->sendTextMessage(QString::fromUtf8(text));
        // Out now, not when the event loop next turns: a relayed message does not wait for
        // whatever the thread does meanwhile.
        m_socket->flush();
    }
    Q_EMIT messageSent(message);
}

// Sorts what the peer sent: text that is no JSON object, or an empty one, is dropped, an "event"
// is stored, and the rest are call messages. Events are stored even while call messages are held.
void RemotePeer::fromRemote(const QByteArray &text)
{
    const QJsonObject message = QJsonDocument::fromJson(text).object();
    if (message.isEmpty())
        return;
    if (message.contains(QStringLiteral("event"))) {
        const QString name = message.value(QStringLiteral("event")).toString();
        if (name == QLatin1String("error"))
            qWarning() << "[remote peer]" << message;
        // Reports come often: keep only the last of each.
        if (name == QLatin1String("frames") || name == QLatin1String("stats")) {
            // At most one report of each of these names is stored, so the search can stop at the
            // first hit. The new one is appended, not put in the old place, so the list stays
            // ordered by arrival and lastEvent() finds it.
            for (int i = m_events.size() - 1; i >= 0; --i) {
                if (m_events.at(i).value(QStringLiteral("event")).toString() == name) {
                    m_events.removeAt(i);
                    break;
                }
            }
        }
        m_events << message;
        return;
    }
    if (m_holdingFrom && message.contains(QStringLiteral("subject"))) {
        m_heldFrom << message;
        return;
    }
    deliver(message);
}

// A relay gets each message at once, without the answer delay. Otherwise even a delay of 0 goes
// through a timer, so dispatch() runs from the event loop and not inside the socket or pipe
// handler. With answerDelayMs at 300, an answer from time 0 is dispatched at 300 and a candidate
// from time 10 right away, ahead of it.
void RemotePeer::deliver(const QJsonObject &message)
{
    if (relay) {
        relay(message);
        return;
    }
    const bool answer = message.value(QStringLiteral("type")).toString() == QLatin1String("answer");
    QPointer<RemotePeer> self(this);
    QTimer::singleShot(answer ? answerDelayMs : 0, this, [self, message]() {
        if (self)
            obrtc::CallMessages::dispatch(message, self.data());
    });
}

// A command without a subject gives an empty string, so the indexes match those of sentMessages().
QStringList RemotePeer::sentSubjects() const
{
    QStringList result;
    for (const QJsonObject &message : m_sent)
        result << message.value(QStringLiteral("subject")).toString();
    return result;
}

QStringList RemotePeer::offers() const
{
    QStringList result;
    for (const QJsonObject &message : m_sent) {
        if (message.value(QStringLiteral("type")).toString() == QLatin1String("offer"))
            result << message.value(QStringLiteral("sdp")).toString();
    }
    return result;
}

QList<QJsonObject> RemotePeer::events(const QString &name) const
{
    QList<QJsonObject> result;
    for (const QJsonObject &event : m_events) {
        if (name.isEmpty() || event.value(QStringLiteral("event")).toString() == name)
            result << event;
    }
    return result;
}

QJsonObject RemotePeer::lastEvent(const QString &name) const
{
    const QList<QJsonObject> all = events(name);
    return all.isEmpty() ? QJsonObject() : all.last();
}

// A missing report, pair or port turns into an empty value at each step and ends as 0.
int RemotePeer::selectedRemotePort() const
{
    return lastEvent(QStringLiteral("stats")).value(QStringLiteral("pair")).toObject().value(QStringLiteral("remotePort")).toInt();
}

// The two peers report differently. For aiortc the "id" is the track's id, "fps" is 0 and there is
// no "at"; for Chromium the "id" is the mid, and "at" is the time stamp of the statistics.
QList<QJsonObject> RemotePeer::videoTracks() const
{
    QList<QJsonObject> result;
    if (m_kind == Aiortc) {
        for (const QJsonValue &value : lastEvent(QStringLiteral("frames")).value(QStringLiteral("tracks")).toArray()) {
            const QJsonObject track = value.toObject();
            // A track counts only while frames still arrive: one that has not ended but has no
            // recent frames is left out.
            if (track.value(QStringLiteral("kind")).toString() == QLatin1String("video")
                && !track.value(QStringLiteral("ended")).toBool() && track.value(QStringLiteral("recent")).toInt() > 0)
                result << QJsonObject{{QStringLiteral("id"), track.value(QStringLiteral("id"))},
                                      {QStringLiteral("count"), track.value(QStringLiteral("count"))},
                                      {QStringLiteral("width"), track.value(QStringLiteral("width"))},
                                      {QStringLiteral("height"), track.value(QStringLiteral("height"))},
                                      {QStringLiteral("fps"), 0}};
        }
        return result;
    }
    const QJsonObject stats = lastEvent(QStringLiteral("stats"));
    // The inbound statistics do not give the direction, so they are joined with the transceivers
    // by mid. With mid 0 at sendrecv and mid 1 at inactive, only the entry of mid 0 is returned,
    // even if both have inbound statistics.
    QSet<QString> receiving;
    for (const QJsonValue &value : stats.value(QStringLiteral("transceivers")).toArray()) {
        const QString direction = value.toObject().value(QStringLiteral("direction")).toString();
        if (direction == QLatin1String("recvonly") || direction == QLatin1String("sendrecv"))
            receiving << value.toObject().value(QStringLiteral("mid")).toString();
    }
    for (const QJsonValue &value : stats.value(QStringLiteral("inbound")).toArray()) {
        const QJsonObject in = value.toObject();
        if (in.value(QStringLiteral("kind")).toString() != QLatin1String("video")
            || !receiving.contains(in.value(QStringLiteral("mid")).toString()))
            continue;
        result << QJsonObject{{QStringLiteral("id"), in.value(QStringLiteral("mid"))},
                              {QStringLiteral("count"), in.value(QStringLiteral("framesDecoded"))},
                              {QStringLiteral("width"), in.value(QStringLiteral("frameWidth"))},
                              {QStringLiteral("height"), in.value(QStringLiteral("frameHeight"))},
                              {QStringLiteral("fps"), in.value(QStringLiteral("framesPerSecond"))},
                              {QStringLiteral("at"), in.value(QStringLiteral("timestamp"))}};
    }
    return result;
}

// This and the other send methods only build the JSON; all go through toRemote(), so holding,
// recording and messageSent work alike for each.
void RemotePeer::sendIceCandidate(const QUuid &callId, const int &index, const QString &mid, const QString &candidate)
{
    toRemote(obrtc::CallMessages::iceCandidate(callId, index, mid, candidate));
}
void RemotePeer::sendSdp(const QUuid &callId, const QString &type, const QString &sdp)
{
    toRemote(obrtc::CallMessages::sdp(callId, type, sdp));
}
void RemotePeer::sendCallUp(const QUuid &callId) { toRemote(obrtc::CallMessages::callUp(callId)); }
void RemotePeer::sendHangUp(const QUuid &callId) { toRemote(obrtc::CallMessages::hangUp(callId)); }
void RemotePeer::sendAcceptCall(const QUuid &callId) { toRemote(obrtc::CallMessages::acceptCall(callId)); }
void RemotePeer::sendTrackUuid(const QUuid &callId, const QString &trackId, const QString &uuid,
                               const QString &mediaStreamId)
{
    toRemote(obrtc::CallMessages::trackUuid(callId, trackId, uuid, mediaStreamId));
}
void RemotePeer::sendSendFile(const QUuid &callId, const QUuid &fileId)
{
    toRemote(obrtc::CallMessages::sendFile(callId, fileId));
}
void RemotePeer::sendAcceptFile(const QUuid &callId, const QUuid &fileId)
{
    toRemote(obrtc::CallMessages::acceptFile(callId, fileId));
}
void RemotePeer::sendRejectFile(const QUuid &callId, const QUuid &fileId)
{
    toRemote(obrtc::CallMessages::rejectFile(callId, fileId));
}
void RemotePeer::sendCancelSendFile(const QUuid &callId, const QUuid &fileId)
{
    toRemote(obrtc::CallMessages::cancelSendFile(callId, fileId));
}
void RemotePeer::sendCancelReceiveFile(const QUuid &callId, const QUuid &fileId)
{
    toRemote(obrtc::CallMessages::cancelReceiveFile(callId, fileId));
}
void RemotePeer::sendMessage(const QJsonObject &message) { toRemote(message); }

} // namespace realpeer
