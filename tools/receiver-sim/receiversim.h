#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// Test fixture: runs the receiver simulator (receiver_sim.py) on a loopback address and reads
// its transcript. Stops the simulator when destroyed.
class ReceiverSim
{
public:
    struct Options
    {
        QString host = QStringLiteral("127.0.0.2");
        int port = 8443;
        QString certDir;        // "" -> the one certificate every simulator of this program shares
        QJsonObject scenario;   // see receiver_sim.py
        bool stall = false;     // accept TCP, never start TLS
    };

    explicit ReceiverSim(Options options);
    ~ReceiverSim();

    // Starts the simulator and waits until it listens, however long that takes; false (with the
    // reason in error()) when it ends without listening.
    bool start();
    void stop();
    QString error() const { return m_error; }
    QString fingerprint() const { return m_fingerprint; }

    // Sends one command line (see receiver_sim.py) to the running simulator.
    void command(const QJsonObject &command);
    // With "webrtcRelay" in the scenario: the port of the simulator's WebSocket for the peer the
    // call's messages are handed on to, and every call message relayed either way, told as it
    // comes (the event loop turning) from start() on: from the client (toPeer) or from the peer,
    // with the wall clock (ms since the epoch) at which the simulator relayed it.
    int relayPort() const { return m_relayPort; }
    using CallWatch = std::function<void(bool toPeer, const QJsonObject &message, double relayedAt)>;
    void setCallWatch(CallWatch watch) { m_callWatch = std::move(watch); }

    // Every transcript entry so far, in order.
    QList<QJsonObject> transcript() const;
    // The entries of one event kind ("message", "close", "open", "text", "binary").
    QList<QJsonObject> events(const QString &kind) const;
    // The "data" of every "message" entry.
    QList<QJsonObject> messages() const;
    // Spins the event loop until the predicate holds on the transcript or timeoutMs passes.
    bool waitFor(const std::function<bool(const QList<QJsonObject> &)> &predicate, int timeoutMs = 5000) const;
    bool waitForEvents(const QString &kind, int count, int timeoutMs = 5000) const;

    static QString scriptPath();

    // The loopback address 127.<net>.0.<host> of this test run, where <net> is OB_LOOPBACK_NET
    // (0 when unset). Runs side by side, and simulators left over by an aborted run, then use
    // different addresses for the receiver's fixed port. Within a run each test program takes host
    // numbers no other one uses: tests run side by side, and two on one address would wait for
    // each other's simulator to let the port go, or talk to it.
    static QString loopbackAddress(int host);
    // The ten-digit meeting ID that names an IPv4 address.
    static QString meetingIdFor(const QString &address);

private:
    static QString sharedCertificateDir();
    QByteArray errorOutput() const;
    Options m_options;
    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_process;
    QString m_transcriptPath;
    QString m_fingerprint;
    QString m_error;
    CallWatch m_callWatch;
    int m_relayPort = 0;
    QByteArray m_output;
};
