/*
 * Carries a proxy socket's bytes over a QTcpSocket and turns its signals into calls on the
 * adapter. connectTo returns 0 without waiting for the connection; success arrives later as
 * OnConnectEvent, and failure or the end of the connection as OnCloseEvent. m_closing keeps events
 * caused by our own abort from reaching the adapter.
 */
#include <obrtc/proxy/qttransport.h>

#include <cerrno>

namespace obrtc {

QtTransport::QtTransport()
    : m_socket(new QTcpSocket(this))
{
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(m_socket, &QTcpSocket::connected, this, [this]() {
        m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        if (m_adapter)
            m_adapter->OnConnectEvent();
    });
    connect(m_socket, &QTcpSocket::readyRead, this, &QtTransport::onReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, &QtTransport::onDisconnected);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &QtTransport::onError);
}

QtTransport::~QtTransport()
{
    m_closing = true;
    m_socket->disconnect(this);
    m_socket->abort();
}

int QtTransport::connectTo(const SocketAddress &address)
{
    m_closing = false;
    m_socket->connectToHost(address.host, address.port);
    return 0;
}

int QtTransport::send(const char *data, size_t length)
{
    return int(m_socket->write(data, qint64(length)));
}

void QtTransport::close()
{
    // abort can emit disconnected before it returns; the flag is up for that call so that a
    // deliberate close is not reported as a loss.
    m_closing = true;
    m_socket->abort();
    m_closing = false;
}

void QtTransport::onReadyRead()
{
    // After a close inside OnReadEvent m_closing is false again; the loop then ends because abort
    // has discarded the buffered bytes.
    while (!m_closing && m_socket->bytesAvailable() > 0) {
        char chunk[4096];
        const qint64 length = m_socket->read(chunk, sizeof(chunk));
        if (length <= 0)
            return;
        // The adapter may close this connection while it reads.
        m_adapter->OnReadEvent(chunk, size_t(length));
    }
}

void QtTransport::onDisconnected()
{
    if (!m_closing && m_adapter)
        m_adapter->OnCloseEvent(0);
}

// An orderly close by the peer is left to onDisconnected, so that the adapter hears of it once,
// with 0.
void QtTransport::onError(QAbstractSocket::SocketError error)
{
    if (m_closing || !m_adapter || error == QAbstractSocket::RemoteHostClosedError)
        return;
    // A connection that never came up reports no disconnection of its own.
    if (m_socket->state() != QAbstractSocket::ConnectedState)
        m_adapter->OnCloseEvent(error == QAbstractSocket::ConnectionRefusedError ? ECONNREFUSED : EIO);
}

} // namespace obrtc
