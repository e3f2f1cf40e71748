#include <obrtc/basicpacketsocketfactorywithproxy.h>

#include <obrtc/gstincludes.h>
#include <obrtc/proxy/qttransport.h>
#include <obrtc/proxy/socketadapters.h>

#include <QDebug>
#include <QMetaObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

namespace obrtc {

namespace {

// The longest request head the ICE agent's CONNECT may have.
constexpr int kMaxRequestHead = 8192;

// Parses "CONNECT host:port HTTP/1.x"; an IPv6 host is written in brackets.
bool parseConnectLine(const QByteArray &line, SocketAddress *destination)
{
    // Single spaces are required: a doubled one yields an empty fourth part, and the line is
    // refused.
    const QList<QByteArray> parts = line.split(' ');
    if (parts.size() != 3 || parts[0] != "CONNECT" || !parts[2].startsWith("HTTP/1."))
        return false;
    const QByteArray &target = parts[1];
    // The last colon separates the port, so those inside an IPv6 address stay with the host:
    // "[::1]:443" splits at index 5 into "[::1]" and "443", and the brackets are then dropped to
    // give "::1". An index of 0 means an empty host, -1 no port at all.
    const int colon = target.lastIndexOf(':');
    if (colon <= 0)
        return false;
    QByteArray host = target.left(colon);
    if (host.startsWith('[') && host.endsWith(']'))
        host = host.mid(1, host.size() - 2);
    bool ok = false;
    // The range is checked on the wide type, before the cast to quint16 could wrap 65536 round to
    // 0.
    const uint port = target.mid(colon + 1).toUInt(&ok, 10);
    if (!ok || port == 0 || port > 65535 || host.isEmpty())
        return false;
    *destination = SocketAddress(QString::fromLatin1(host), quint16(port));
    return true;
}

// The user name the ICE agent gives the listener; the password is the listener's secret.
constexpr char kLoopbackUser[] = "ice";

// Fills 24 random bytes as six 32-bit words and returns them as 48 hex digits. The size must stay
// a multiple of 4, or the last bytes would be left uninitialised. Hex also keeps colons and zero
// bytes out of the password.
QByteArray makeSecret()
{
    QByteArray secret(24, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(secret.data()), secret.size() / 4);
    return secret.toHex();
}

// True when the request head has a "Proxy-Authorization" header equal to expected. The
// comparison takes the same time whatever the first difference.
bool authorised(const QByteArray &head, const QByteArray &expected)
{
    const QList<QByteArray> lines = head.split('\n');
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const int colon = line.indexOf(':');
        if (colon <= 0 || line.left(colon).trimmed().toLower() != "proxy-authorization")
            continue;
        const QByteArray value = line.mid(colon + 1).trimmed();
        // The first Proxy-Authorization header decides: a wrong one is not made good by a second
        // further down.
        if (value.size() != expected.size())
            return false;
        // Collects the differing bits of all bytes instead of stopping at the first mismatch; it
        // stays 0 only when every byte is equal.
        unsigned char difference = 0;
        for (int k = 0; k < value.size(); ++k)
            difference |= static_cast<unsigned char>(value[k] ^ expected[k]);
        return difference == 0;
    }
    return false;
}

// A direct connection, for an endpoint without a proxy.
class DirectSocket : public BufferedReadAdapter
{
public:
    DirectSocket(ProxyTransport *transport, ProxySocketObserver *observer)
        : BufferedReadAdapter(transport, observer)
    {
    }
    int Connect(const SocketAddress &address) override
    {
        m_destination = address;
        m_state = Connecting;
        return transport()->connectTo(address);
    }
    int Close() override
    {
        m_state = Closed;
        transport()->close();
        return 0;
    }
    State GetState() const override { return m_state; }
    SocketAddress GetRemoteAddress() const override { return m_destination; }
    void OnConnectEvent() override
    {
        // Set before the signal, so that whatever runs from it already sees the connection as
        // open.
        m_state = Connected;
        SignalConnectEvent();
    }

protected:
    // There is no proxy handshake on a direct connection, hence no answer to parse.
    void ProcessInput(char *, size_t *) override {}

private:
    SocketAddress m_destination;
    State m_state = Closed;
};

// One connection of the ICE agent, joined to a tunnel through the proxy.
class ShimSession : public QObject, public ProxySocketObserver
{
public:
    ShimSession(QTcpSocket *client, const ProxyEndpoint &endpoint, const std::string &userAgent,
                const QByteArray &authorization)
        : m_client(client)
        , m_endpoint(endpoint)
        , m_userAgent(userAgent)
        , m_authorization(authorization)
    {
        // The session owns the client socket from here on, and the socket is deleted with it.
        client->setParent(this);
        connect(client, &QTcpSocket::readyRead, this, [this]() { onClientData(); });
        connect(client, &QTcpSocket::disconnected, this, [this]() { finish(); });
    }

    void onConnectEvent() override
    {
        // The 200 answer must be the first thing the agent reads, ahead of any byte from the
        // destination. Bytes that came early are sent on here, before onClientData can pass later
        // ones straight through, which keeps their order.
        m_tunnel = true;
        m_client->write("HTTP/1.0 200 Connection established\r\n\r\n");
        if (!m_pending.isEmpty()) {
            m_socket->Send(m_pending.constData(), size_t(m_pending.size()));
            m_pending.clear();
        }
    }
    void onReadEvent(const QByteArray &data) override { m_client->write(data); }
    void onCloseEvent(int error) override
    {
        // Only a failure before the tunnel opens gets a status line. Afterwards the stream belongs
        // to the two ends, and an HTTP answer would land in the middle of their data.
        if (!m_tunnel) {
            qWarning().noquote() << QStringLiteral("[Proxy shim] No tunnel to %1 through the proxy (error %2)")
                                        .arg(m_destination.toString())
                                        .arg(error);
            m_client->write(error == kAccessDeniedError ? "HTTP/1.0 403 Forbidden\r\n\r\n"
                                                        : "HTTP/1.0 502 Bad Gateway\r\n\r\n");
        }
        finish();
    }

private:
    // Goes through three phases: collecting the request head (no m_socket yet), holding bytes back
    // while the connection is being opened (m_socket set, m_tunnel false), and passing them on
    // (m_tunnel true).
    void onClientData()
    {
        if (m_tunnel) {
            const QByteArray data = m_client->readAll();
            if (m_socket->Send(data.constData(), size_t(data.size())) < 0)
                finish();
            return;
        }
        if (m_socket) {
            // Bytes before the tunnel is open wait for it.
            m_pending += m_client->readAll();
            if (m_pending.size() > kMaxRequestHead)
                finish();
            return;
        }
        m_head += m_client->readAll();
        // The head may come in several pieces, so they are gathered until the blank line that ends
        // it.
        const int end = m_head.indexOf("\r\n\r\n");
        if (end < 0) {
            if (m_head.size() > kMaxRequestHead)
                refuse("HTTP/1.0 400 Bad Request\r\n\r\n");
            return;
        }
        const QByteArray requestLine = m_head.left(m_head.indexOf("\r\n"));
        const QByteArray head = m_head.left(end);
        // Whatever follows the blank line's four characters is already payload for the destination
        // and waits in m_pending until the tunnel opens.
        m_pending = m_head.mid(end + 4);
        m_head.clear();
        if (!parseConnectLine(requestLine, &m_destination)) {
            refuse("HTTP/1.0 405 Method Not Allowed\r\n\r\n");
            return;
        }
        if (!authorised(head, m_authorization)) {
            qWarning().noquote() << QStringLiteral("[Proxy shim] Refused a request without the listener's credentials");
            refuse("HTTP/1.0 407 Proxy Authentication Required\r\n"
                   "Proxy-Authenticate: Basic realm=\"ice\"\r\n\r\n");
            return;
        }
        auto *transport = new QtTransport();
        transport->setParent(nullptr);
        switch (m_endpoint.kind) {
        case int(ProxyKind::Https):
            m_socket.reset(new AsyncHttpsProxySocket(transport, this, m_userAgent, m_endpoint.address,
                                                     m_endpoint.username, m_endpoint.password));
            break;
        case int(ProxyKind::Socks5):
            m_socket.reset(new AsyncSocksProxySocket(transport, this, m_endpoint.address, m_endpoint.username,
                                                     m_endpoint.password));
            break;
        default:
            m_socket.reset(new DirectSocket(transport, this));
            break;
        }
        transport->setAdapter(m_socket.get());
        const int error = m_socket->Connect(m_destination);
        // A connection that fails at once takes the same path as one that fails later: the agent
        // gets its 403 or 502, and the session ends.
        if (error != 0)
            onCloseEvent(error);
    }

    void refuse(const QByteArray &answer)
    {
        m_client->write(answer);
        finish();
    }

    // Can be reached from the client's disconnect, a failed send, a refusal or the tunnel's close,
    // and closing one side may trigger another of these. The flag, set before anything is closed,
    // lets the teardown run once. Deletion is deferred because the callers are still running
    // inside this object.
    void finish()
    {
        if (m_finished)
            return;
        m_finished = true;
        if (m_socket && m_socket->GetState() != BufferedReadAdapter::Closed)
            m_socket->Close();
        // An answer still being written goes out before the connection closes.
        if (m_client->state() != QAbstractSocket::UnconnectedState) {
            // disconnectFromHost() first writes out what is buffered, so deletion waits for the
            // disconnected signal. If the socket is unconnected right away, control falls through
            // to the deleteLater() below.
            connect(m_client, &QTcpSocket::disconnected, this, &QObject::deleteLater);
            m_client->disconnectFromHost();
            if (m_client->state() != QAbstractSocket::UnconnectedState)
                return;
        }
        deleteLater();
    }

    QTcpSocket *m_client;
    ProxyEndpoint m_endpoint;
    std::string m_userAgent;
    QByteArray m_authorization;
    SocketAddress m_destination;
    QByteArray m_head;
    QByteArray m_pending;
    std::unique_ptr<BufferedReadAdapter> m_socket;
    bool m_tunnel = false;
    bool m_finished = false;
};

} // namespace

// The server is created without a parent, as moveToThread() requires, and set up on the thread it
// will live on. The blocking call means that the listener has been tried, and m_port set if that
// succeeded, before the constructor returns.
BasicPacketSocketFactoryWithProxy::BasicPacketSocketFactoryWithProxy() : m_secret(makeSecret())
{
    m_thread.setObjectName(QStringLiteral("ProxyShim"));
    m_thread.start();
    m_server = new QTcpServer();
    m_server->moveToThread(&m_thread);
    QMetaObject::invokeMethod(
        m_server,
        [this]() {
            // Port 0 lets the system choose a free one, read back below.
            if (!m_server->listen(QHostAddress::LocalHost, 0)) {
                qWarning().noquote() << "[Proxy shim] Cannot listen on 127.0.0.1:" << m_server->errorString();
                return;
            }
            m_port = m_server->serverPort();
            connect(m_server, &QTcpServer::newConnection, m_server, [this]() {
                // One newConnection signal may stand for several waiting clients, so the queue is
                // emptied each time.
                while (QTcpSocket *client = m_server->nextPendingConnection()) {
                    // Only this computer's own processes can reach the listener.
                    if (!client->peerAddress().isLoopback()) {
                        client->abort();
                        client->deleteLater();
                        continue;
                    }
                    // Sessions go with the listener at the latest.
                    (new ShimSession(client, endpoint(), userAgent(), loopbackAuthorization()))->setParent(m_server);
                }
            });
        },
        Qt::BlockingQueuedConnection);
}

// The server has to be deleted on its own thread while that thread's event loop still runs, and
// the sessions, its children, go with it. Only then is the thread told to quit and waited for,
// since a QThread must not be destroyed while running.
BasicPacketSocketFactoryWithProxy::~BasicPacketSocketFactoryWithProxy()
{
    QMetaObject::invokeMethod(
        m_server,
        [this]() {
            m_server->close();
            delete m_server;
            m_server = nullptr;
        },
        Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void BasicPacketSocketFactoryWithProxy::SetProxyInformation(const ProxyEndpoint &endpoint, const std::string &userAgent)
{
    // The listener's thread reads both values whenever it accepts a connection.
    QMutexLocker lock(&m_mutex);
    m_endpoint = endpoint;
    m_userAgent = userAgent;
}

// Empty when there is no listening port.
QString BasicPacketSocketFactoryWithProxy::loopbackProxyUrl() const
{
    return m_port ? QStringLiteral("http://127.0.0.1:%1").arg(m_port) : QString();
}

// Builds the exact header value that authorised() compares byte for byte. "ice:" and the 48 digits
// make 52 bytes, which is 72 characters in base64, or 78 with "Basic " in front.
QByteArray BasicPacketSocketFactoryWithProxy::loopbackAuthorization() const
{
    return "Basic " + (QByteArray(kLoopbackUser) + ':' + m_secret).toBase64();
}

// Returns false, with nothing set, when there is no listener, no element or no agent to be found
// in it.
bool BasicPacketSocketFactoryWithProxy::applyTo(GstElement *webrtcbin) const
{
    if (!m_port || !webrtcbin)
        return false;
    GObject *ice = nullptr;
    // g_object_get() hands out a new reference for an object property, so ice and agent are each
    // released once done with.
    g_object_get(webrtcbin, "ice-agent", &ice, nullptr);
    if (!ice)
        return false;
    // webrtcbin's own "http-proxy" property never reaches the agent: set the agent's.
    GObject *agent = nullptr;
    // Looked up first because asking for a property the class lacks makes GLib print a warning;
    // agent then stays null and the call returns false.
    if (g_object_class_find_property(G_OBJECT_GET_CLASS(ice), "agent"))
        g_object_get(ice, "agent", &agent, nullptr);
    g_object_unref(ice);
    if (!agent)
        return false;
    constexpr guint kHttpProxy = 2;
    // The argument list is variadic and unchecked: each value must have the type its property
    // expects, hence the cast to guint, and the closing nullptr ends the list.
    g_object_set(agent, "proxy-ip", "127.0.0.1", "proxy-port", guint(m_port), "proxy-type", kHttpProxy, "proxy-username",
                 kLoopbackUser, "proxy-password", m_secret.constData(), nullptr);
    g_object_unref(agent);
    return true;
}

// Returns a copy made under the lock, so the caller can go on using it while another thread sets a
// new endpoint.
ProxyEndpoint BasicPacketSocketFactoryWithProxy::endpoint() const
{
    QMutexLocker lock(&m_mutex);
    return m_endpoint;
}

std::string BasicPacketSocketFactoryWithProxy::userAgent() const
{
    QMutexLocker lock(&m_mutex);
    return m_userAgent;
}

} // namespace obrtc
