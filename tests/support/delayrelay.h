#pragma once

#include <QHostAddress>
#include <QString>
#include <QThread>

#include <atomic>

// Test fixture: a TCP relay that holds what passes through it, each way, for a fixed time before
// handing it on, as a link of that one-way delay between a client and a server would. Every
// connection it accepts on its address opens one to the target; the end of either side reaches
// the other after the delay as well. It runs on a thread of its own: a busy test thread does not
// lengthen the delay. (The TCP handshake itself is answered by the relay's own system at once.)
//
// A relay started silent does not answer at all until answer() is called, as an address where
// nothing answers: its queue of connections to take is one long and full (a connection of its own
// waits in it), and the system drops every request for a connection that finds the queue full,
// unanswered; the requester sends it again after 1 s, 3 s, 7 s, ... answer() takes connections
// from then on, so the next request is answered.
class DelayRelay
{
public:
    struct Options
    {
        QHostAddress address;   // where the relay listens
        quint16 port = 8443;
        QHostAddress target;    // where it relays to
        quint16 targetPort = 8443;
        int delayMs = 250;      // each way
        bool silent = false;    // no answer until answer()
    };

    explicit DelayRelay(Options options);
    ~DelayRelay();
    DelayRelay(const DelayRelay &) = delete;
    DelayRelay &operator=(const DelayRelay &) = delete;

    // Listens; false (with the reason in error()) when the address cannot be taken.
    bool start();
    QString error() const { return m_error; }
    // A silent relay starts taking connections. Safe from any thread but the relay's.
    void answer();
    // Connections accepted (and relayed) so far. Safe from any thread.
    int connections() const { return m_connections.load(); }

private:
    class Worker;
    Options m_options;
    QThread m_thread;
    Worker *m_worker = nullptr;
    QString m_error;
    std::atomic<int> m_connections{0};
};
