#pragma once

// The far end of a call in the tests: an answering peer of another WebRTC
// stack (aiortc, or a page in headless Chromium) joined to our call by a small
// signalling relay that carries the call messages as JSON: stdin/stdout lines
// for aiortc, a WebSocket on 127.0.0.1 for Chromium. Both run in the network
// namespace the test made for itself (see enterTestNetwork).
#include <obrtc/signalinginterface.h>

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QTcpServer;
class QWebSocket;
class QWebSocketServer;

namespace realpeer {

// The address of the test network; ICE of our side is restricted to it.
extern const char *const Address;

// Moves this process into a new network namespace holding a veth pair with
// Address on one end (Chromium gathers no candidates on loopback). Call first
// thing in main, before any thread starts. False when it cannot be made.
bool enterTestNetwork();
// Takes Address away from the interface and gives it back: the path between
// the peers is cut while it is gone.
bool cutPath();
bool restorePath();
// Shapes what one peer sends (every UDP packet from `senderPort`: both peers meet on one address,
// and a limited uplink queues the sender's small packets with its large ones) with tc: a token
// bucket of `kbps` (its queue holding about 250 ms), and `lossPercent` of those packets dropped
// at random on top (0: none). Each call replaces the last shaping; unshapePath() ends it. False
// when tc cannot shape here (the reason is logged).
bool shapePath(int senderPort, int kbps, int lossPercent = 0);
bool unshapePath();
// A classic BPF program for `tc filter ... bpf bytecode` that matches `lossPercent` of the UDP
// packets from `senderPort` at random (the shaped path's loss class takes them).
QString lossFilterProgram(int senderPort, int lossPercent);
// The shaped path's counters: its bottleneck queue (handle 20:) and its loss class's (30:).
struct PathCounters
{
    bool shaped = false; // the bottleneck queue was found
    double bytes = 0;    // left the queue
    double packets = 0;
    double drops = 0;    // dropped by it (it was full)
    double backlog = 0;  // bytes in it
    double lost = 0;     // packets the loss class took
};
PathCounters pathCounters();

class RemotePeer : public obrtc::SignalingInterface
{
    Q_OBJECT
public:
    enum Kind { Aiortc, Chromium };
    RemotePeer(Kind kind, const QString &sourceDir);
    ~RemotePeer() override;

    // Chromium only: the page reads the painted time stamps back ("latency" events).
    bool measureLatency = false;
    // Chromium only: the page plays every received audio track, as a receiver plays the sound.
    bool playSound = false;
    // Chromium only: further command-line arguments of the browser.
    QStringList extraArguments;
    // Chromium only: the port of a second WebSocket the page takes call messages from (a
    // receiver simulator's relay, see the page), 0 for none.
    int callPort = 0;
    // Chromium only, with headed: getDisplayMedia shares the whole screen without asking (the
    // "share" command).
    bool allowScreenShare = false;
    // Chromium only: a browser with a window on the display of the environment
    // (a headless one cannot capture the screen).
    bool headed = false;
    // When set, the call messages of the remote peer go here instead of to
    // our calls: the bench relays them to another peer.
    std::function<void(const QJsonObject &)> relay;
    // The process id of the peer (Chromium: its browser process).
    qint64 processId() const { return m_process ? m_process->processId() : 0; }
    // Starts the peer; true once it listens for messages.
    bool start(int timeoutMs = 30000);
    Kind kind() const { return m_kind; }
    QString name() const { return m_kind == Aiortc ? QStringLiteral("aiortc") : QStringLiteral("chromium"); }

    void sendIceCandidate(const QUuid &callId, const int &index, const QString &mid, const QString &candidate) override;
    void sendSdp(const QUuid &callId, const QString &type, const QString &sdp) override;
    void sendCallUp(const QUuid &callId) override;
    void sendHangUp(const QUuid &callId) override;
    void sendAcceptCall(const QUuid &callId) override;
    void sendTrackUuid(const QUuid &callId, const QString &trackId, const QString &uuid,
                       const QString &mediaStreamId) override;
    void sendSendFile(const QUuid &callId, const QUuid &fileId) override;
    void sendAcceptFile(const QUuid &callId, const QUuid &fileId) override;
    void sendRejectFile(const QUuid &callId, const QUuid &fileId) override;
    void sendCancelSendFile(const QUuid &callId, const QUuid &fileId) override;
    void sendCancelReceiveFile(const QUuid &callId, const QUuid &fileId) override;
    void sendMessage(const QJsonObject &message) override;

    // The subjects of the messages we sent, in order.
    QStringList sentSubjects() const;
    // Every call message we sent, in order.
    QList<QJsonObject> sentMessages() const { return m_sent; }
    // The offers we sent, in order.
    QStringList offers() const;
    // Every event of the remote peer, oldest first, and the events of one name.
    QList<QJsonObject> events(const QString &name = QString()) const;
    // The last event of that name (empty when none came).
    QJsonObject lastEvent(const QString &name) const;
    // The port the other end sends from, as this peer's selected candidate pair names it in its
    // last statistics (0: not known yet).
    int selectedRemotePort() const;
    // Received video tracks with their frame counts and sizes, as the peer
    // last reported them: {"id", "count", "width", "height", "fps"}.
    QList<QJsonObject> videoTracks() const;
    // Delays each answer of the remote side by this long while its candidates
    // go on at once, so that they arrive in have-local-offer.
    int answerDelayMs = 0;
    // While held, the call messages we send to the remote peer wait here (in order) until
    // released; commands to the page go on.
    void holdToRemote() { m_holding = true; }
    void releaseToRemote();
    int heldToRemote() const { return int(m_held.size()); }
    // The same for the call messages the remote peer sends us: released together, they reach the
    // call back to back.
    void holdFromRemote() { m_holdingFrom = true; }
    void releaseFromRemote();
    QList<QJsonObject> heldFromRemote() const { return m_heldFrom; }
    QString log() const;

Q_SIGNALS:
    // A message went to the remote peer (it is the last of sentMessages()).
    void messageSent(const QJsonObject &message);

private:
    void toRemote(const QJsonObject &message);
    void fromRemote(const QByteArray &text);
    void deliver(const QJsonObject &message);

    Kind m_kind;
    QString m_sourceDir;
    QTemporaryDir m_folder;
    std::unique_ptr<QProcess> m_process;
    QWebSocketServer *m_server = nullptr;
    QTcpServer *m_listener = nullptr;
    QWebSocket *m_socket = nullptr;
    QByteArray m_buffer;
    QList<QJsonObject> m_sent;
    QList<QJsonObject> m_events;
    bool m_holding = false;
    QList<QJsonObject> m_held;
    bool m_holdingFrom = false;
    QList<QJsonObject> m_heldFrom;
};

} // namespace realpeer
