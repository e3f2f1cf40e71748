/*
 * Relays TCP connections to a target and holds what it reads for a fixed delay in both directions.
 * A worker living on a thread of its own listens, opens one onward socket per client and, once
 * that is connected, lays two pipes between them, one for each way. In silent mode the listening
 * queue is filled beforehand, so that clients wait unanswered until the owner calls for an answer.
 * The owner reaches the running worker through blocking queued calls, so start must come first and
 * none of these calls may be made from the relay's own thread.
 */
#include "delayrelay.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QPointer>
#include <QQueue>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

// One way of a relayed connection: what is read from `from` is written to `to` once it has been
// held for the delay, in order; the end of `from` closes `to` after the delay too.
class Pipe : public QObject
{
public:
    Pipe(QTcpSocket *from, QTcpSocket *to, int delayMs, const QElapsedTimer &clock, QObject *parent)
        : QObject(parent), m_from(from), m_to(to), m_delayMs(delayMs), m_clock(clock)
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, &Pipe::deliver);
        connect(from, &QTcpSocket::readyRead, this, &Pipe::take);
        connect(from, &QTcpSocket::disconnected, this, &Pipe::end);
        // What came before the pipe was laid.
        take();
        // A socket that closed before the pipe was made will not signal it again, so its end is
        // queued here.
        if (from->state() != QAbstractSocket::ConnectedState)
            end();
    }

private:
    // `due` is in milliseconds on the worker's clock. The end travels as a chunk without bytes, so
    // it cannot overtake data read before it.
    struct Chunk
    {
        qint64 due;
        QByteArray bytes;
        bool end;
    };

    void take()
    {
        if (!m_from->isReadable())
            return;
        const QByteArray bytes = m_from->readAll();
        if (!bytes.isEmpty())
            push({m_clock.elapsed() + m_delayMs, bytes, false});
    }
    void end()
    {
        // Both the constructor and the signal can lead here; only one end mark is queued.
        if (m_ended)
            return;
        m_ended = true;
        // The last bytes must enter the queue ahead of the end mark.
        take();
        push({m_clock.elapsed() + m_delayMs, QByteArray(), true});
    }
    void push(Chunk chunk)
    {
        m_chunks.enqueue(std::move(chunk));
        schedule();
    }
    // One timer serves the head of the queue, which is the earliest due because the delay is the
    // same for every chunk. With a delay of 100, chunks read at 5 and 30 are due at 105 and 130:
    // the timer starts for 100 ms, the second chunk leaves it running, and delivery at 105 starts
    // it again for 25.
    void schedule()
    {
        if (!m_timer.isActive() && !m_chunks.isEmpty())
            m_timer.start(int(qMax<qint64>(0, m_chunks.head().due - m_clock.elapsed())));
    }
    void deliver()
    {
        while (!m_chunks.isEmpty() && m_chunks.head().due <= m_clock.elapsed()) {
            const Chunk chunk = m_chunks.dequeue();
            // With the destination gone the queue is still emptied, its chunks dropped.
            if (!m_to)
                continue;
            if (chunk.end)
                m_to->disconnectFromHost();
            else
                m_to->write(chunk.bytes);
        }
        schedule();
    }

    QTcpSocket *m_from;
    QPointer<QTcpSocket> m_to;
    const int m_delayMs;
    const QElapsedTimer &m_clock;
    QQueue<Chunk> m_chunks;
    QTimer m_timer;
    bool m_ended = false;
};

} // namespace

class DelayRelay::Worker : public QObject
{
public:
    Worker(const Options &options, std::atomic<int> &connections) : m_options(options), m_connections(connections)
    {
        m_clock.start();
    }

    bool listen(QString *error)
    {
        m_server = new QTcpServer(this);
        connect(m_server, &QTcpServer::newConnection, this, &Worker::accept);
        if (m_options.silent)
            m_server->setListenBacklogSize(0);
        if (!m_server->listen(m_options.address, m_options.port)) {
            *error = m_server->errorString();
            return false;
        }
        if (m_options.silent) {
            // The filler has to stay in the system's queue: its connection is made without being
            // accepted, and it keeps the place taken.
            m_server->pauseAccepting();
            m_filler = new QTcpSocket(this);
            m_filler->connectToHost(m_options.address, m_options.port);
            if (!m_filler->waitForConnected(5000)) {
                *error = QStringLiteral("the connection meant to fill the queue was not made: ") + m_filler->errorString();
                return false;
            }
        }
        return true;
    }

    // Accepting again takes the filler out of the queue first. Without a filler, in normal mode or
    // after it was recognised, this does nothing.
    void answer()
    {
        if (m_filler)
            m_server->resumeAccepting();
    }

private:
    void accept()
    {
        while (QTcpSocket *down = m_server->nextPendingConnection()) {
            // The relay's own filler, known by its address and port, is neither counted nor
            // relayed.
            if (m_filler && down->peerAddress() == m_filler->localAddress() && down->peerPort() == m_filler->localPort()) {
                delete down;
                m_filler->deleteLater();
                m_filler = nullptr;
                continue;
            }
            ++m_connections;
            // The client's bytes wait in its socket until the connection onwards is made.
            auto *up = new QTcpSocket(down);
            // The onward socket and both pipes are children of `down`, so deleting it takes them
            // along.
            connect(up, &QTcpSocket::connected, down, [this, down, up] {
                new Pipe(down, up, m_options.delayMs, m_clock, down);
                new Pipe(up, down, m_options.delayMs, m_clock, down);
            });
            // When the onward connection cannot be made, the client is cut off instead of waiting
            // for data.
            connect(up, &QTcpSocket::errorOccurred, down, [down, up] {
                if (up->state() != QAbstractSocket::ConnectedState && down->state() == QAbstractSocket::ConnectedState)
                    down->abort();
            });
            // Gone once both ends are closed.
            connect(down, &QTcpSocket::disconnected, down, [down, up] {
                if (up->state() == QAbstractSocket::UnconnectedState)
                    down->deleteLater();
            });
            connect(up, &QTcpSocket::disconnected, down, [down] {
                if (down->state() == QAbstractSocket::UnconnectedState)
                    down->deleteLater();
            });
            up->connectToHost(m_options.target, m_options.targetPort);
        }
    }

    const Options m_options;
    std::atomic<int> &m_connections;
    QElapsedTimer m_clock;
    QTcpServer *m_server = nullptr;
    QTcpSocket *m_filler = nullptr;
};

DelayRelay::DelayRelay(Options options) : m_options(std::move(options))
{
    m_thread.setObjectName(QStringLiteral("delay relay"));
}

// The worker is deleted on its own thread, where its sockets and timers live, and before quit()
// ends the event loop that the call needs.
DelayRelay::~DelayRelay()
{
    if (m_worker) {
        Worker *worker = m_worker;
        QMetaObject::invokeMethod(worker, [worker] { delete worker; }, Qt::BlockingQueuedConnection);
    }
    m_thread.quit();
    m_thread.wait();
}

void DelayRelay::answer()
{
    if (m_worker)
        QMetaObject::invokeMethod(m_worker, [worker = m_worker] { worker->answer(); }, Qt::BlockingQueuedConnection);
}

// Listening runs on the worker's thread so that the server and filler belong to it; the call
// blocks, which keeps the captured locals valid. After a failure the worker stays until the
// destructor.
bool DelayRelay::start()
{
    m_thread.start();
    m_worker = new Worker(m_options, m_connections);
    m_worker->moveToThread(&m_thread);
    bool listening = false;
    QString error;
    QMetaObject::invokeMethod(m_worker, [&] { listening = m_worker->listen(&error); }, Qt::BlockingQueuedConnection);
    m_error = error;
    return listening;
}
