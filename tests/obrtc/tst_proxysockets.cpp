// The proxy sockets against scripted proxies on loopback (every answer of the handshake tables,
// hostile answers), and the loopback proxy the ICE agent uses against real proxies: squid with
// Basic, Digest and Negotiate (Kerberos, with a realm of the test's own), tinyproxy, dante, an
// NTLM acceptor, with a TURN server reachable only over TCP behind them.

#include "../net/testsupport.h"

#include <obrtc/basicpacketsocketfactorywithproxy.h>
#include <logcapture.h>
#include <obrtc/proxy/qttransport.h>
#include <obrtc/proxy/socketadapters.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <memory>

using namespace obrtc;

namespace {

// A proxy that answers from a script: per connection a list of replies, each sent when a
// request (an HTTP head, or any bytes for SOCKS) has arrived; a reply starting with "\x01CLOSE"
// closes the connection after the rest of it.
class ScriptedProxy : public QObject
{
public:
    // The outer list of the script is indexed by connection in order of acceptance, the inner one
    // by request on that connection. So {{a, b}} answers two requests on one connection, while
    // {{a}, {b}} needs the client to connect twice.
    ScriptedProxy(QList<QList<QByteArray>> script, bool http)
        : m_script(std::move(script))
        , m_http(http)
    {
        // Port 0 lets the system pick a free port, which port() reports, so a test can hand it to
        // the socket as soon as the constructor returns.
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this]() {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                // The index is the size before the append. m_received and m_requests grow together
                // here and nowhere else, so one index fits both lists and the script.
                const int index = m_received.size();
                m_received.append(QByteArray());
                m_requests.append(QList<QByteArray>());
                connect(socket, &QTcpSocket::readyRead, this, [this, socket, index]() { onData(socket, index); });
            }
        });
    }
    quint16 port() const { return m_server.serverPort(); }
    int connections() const { return int(m_received.size()); }
    // Uses value(), so asking for a connection that was not made gives an empty list and a failed
    // comparison instead of an out-of-range access.
    QList<QByteArray> requests(int connection) const { return m_requests.value(connection); }

private:
    // Collects what arrived, cuts whole requests off the front and answers each with the next
    // reply of its connection. The loop matters when one read holds more than one HTTP head, since
    // no further readyRead need follow for bytes already taken from the socket.
    void onData(QTcpSocket *socket, int index)
    {
        m_received[index] += socket->readAll();
        while (true) {
            QByteArray request;
            if (m_http) {
                // A head without its blank line stays in m_received until more bytes come. Only
                // the head counts as a request, so a request body would be taken for the start of
                // the next one.
                const int end = m_received[index].indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                request = m_received[index].left(end + 4);
            } else {
                if (m_received[index].isEmpty())
                    return;
                // SOCKS messages have no common end mark, so whatever has arrived counts as one
                // message. That works because the client has to wait for each reply before it can
                // send its next message.
                request = m_received[index];
            }
            m_received[index].remove(0, request.size());
            // The number of requests recorded so far is the position of the reply: the second
            // request finds one recorded and gets replies[1]. It has to be read before the append
            // below.
            const int answered = int(m_requests[index].size());
            m_requests[index].append(request);
            const QList<QByteArray> replies = m_script.value(index);
            // A request beyond the script is still recorded but stays unanswered, and the
            // connection stays open. Tests can thus see a message that should not have been sent.
            if (answered >= replies.size())
                return;
            QByteArray reply = replies[answered];
            // The literal is split because a hex escape takes every hex digit that follows, and
            // the C of CLOSE is one. The marker is 1 + 5 = 6 bytes long, which is what gets
            // removed below.
            const bool close = reply.startsWith("\x01" "CLOSE");
            if (close)
                reply.remove(0, 6);
            socket->write(reply);
            socket->flush();
            if (close) {
                // disconnectFromHost() lets pending bytes go out before it closes, so the client
                // receives the rest of the reply and then the end of the connection.
                socket->disconnectFromHost();
                return;
            }
        }
    }

    QTcpServer m_server;
    QList<QList<QByteArray>> m_script;
    bool m_http;
    QList<QByteArray> m_received;
    QList<QList<QByteArray>> m_requests;
};

// Keeps what a proxy socket reports, for the tests to compare afterwards. closeError starts at -1
// so that a close without an error, reported as 0, differs from no close at all. Data is appended,
// as it may arrive in several pieces.
struct Recorder : ProxySocketObserver
{
    bool connected = false;
    bool closed = false;
    int closeError = -1;
    QByteArray data;
    void onConnectEvent() override { connected = true; }
    void onReadEvent(const QByteArray &bytes) override { data += bytes; }
    void onCloseEvent(int error) override
    {
        closed = true;
        closeError = error;
    }
};

CryptStringHolder secret(const std::string &text) { return CryptStringHolder(InsecureCryptStringImpl(text)); }

// Builds messages byte by byte from numbers. The protocol bytes contain zeros, at which a
// QByteArray made from a plain C string would end.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int v : values)
        result.append(char(v));
    return result;
}

// Ends right after the blank line, so whatever a script appends to it is already tunnel data.
const QByteArray kOk = "HTTP/1.0 200 Connection established\r\n\r\n";
// The Content-Length matches the five bytes of "abcde". A client that keeps the connection has to
// read past them, or they would stand in front of the next status line.
const QByteArray kBasic407KeepAlive = "HTTP/1.0 407 Proxy Authentication Required\r\n"
                                      "Proxy-Authenticate: Basic realm=\"r\"\r\n"
                                      "Proxy-Connection: Keep-Alive\r\n"
                                      "Content-Length: 5\r\n\r\nabcde";

// Tunnel to a TCP echo server through the loopback proxy; returns what came back, or the
// proxy's answer when no tunnel was opened.
QByteArray throughShim(quint16 shimPort, const QByteArray &authorization, quint16 target, const QByteArray &payload)
{
    // Uses only the blocking calls of QTcpSocket, which need no event loop, so this function can
    // run on a bare worker thread.
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, shimPort);
    if (!client.waitForConnected(3000))
        return "no connection";
    QByteArray request = "CONNECT 127.0.0.1:" + QByteArray::number(target) + " HTTP/1.0\r\nHost: 127.0.0.1\r\n";
    if (!authorization.isEmpty())
        request += "Proxy-Authorization: " + authorization + "\r\n";
    client.write(request + "\r\n");
    QByteArray received;
    // One deadline of 10 seconds covers both the wait for the proxy's answer and the wait for the
    // echo.
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && !received.contains("\r\n\r\n")) {
        // A wait of 100 ms without data is no failure while the socket is connected. The loop
        // gives up early only when the connection is gone as well.
        if (!client.waitForReadyRead(100) && client.state() != QAbstractSocket::ConnectedState)
            break;
        received += client.readAll();
    }
    if (!received.startsWith("HTTP/1.0 200"))
        return received.left(received.indexOf("\r\n"));
    // Only the head is removed. Tunnel bytes that came in the same read stay in the buffer and
    // count towards the size the next loop waits for.
    received.remove(0, received.indexOf("\r\n\r\n") + 4);
    client.write(payload);
    while (!deadline.hasExpired() && received.size() < payload.size()) {
        client.waitForReadyRead(100);
        received += client.readAll();
    }
    return received;
}

// The payload echoed through the loopback proxy of a factory set to endpoint, or the first line
// of the shim's answer when no tunnel opened. The echo server runs on this thread: the client
// runs on one of its own while this one's events run.
QByteArray echoThrough(const ProxyEndpoint &endpoint, quint16 echoPort, const QByteArray &payload)
{
    // Made anew for each call, so no proxy settings carry over from one test row to the next.
    BasicPacketSocketFactoryWithProxy factory;
    factory.SetProxyInformation(endpoint, "");
    QByteArray answer;
    // The client thread sets this after it has stored the answer, and this thread polls it. The
    // answer itself is read only after wait() below, so the two threads do not touch it at the
    // same time.
    std::atomic<bool> done{false};
    QThread *client = QThread::create([&]() {
        answer = throughShim(factory.loopbackPort(), factory.loopbackAuthorization(), echoPort, payload);
        done = true;
    });
    client->start();
    // Runs this thread's events while waiting, without which the echo server would not answer. The
    // 15 seconds exceed the longest the client's own limits allow, 3 for connecting plus 10 for
    // the exchange.
    const bool answered = QTest::qWaitFor([&]() { return done.load(); }, 15000);
    // Also needed after a timeout: the thread's function holds references to the locals of this
    // one, so it has to end before they go away.
    client->wait();
    delete client;
    return answered ? answer : QByteArray("no answer");
}

} // namespace

using Script = QList<QList<QByteArray>>;
// Lets the test tables carry a whole script as a column, since QTest stores column values by meta
// type.
Q_DECLARE_METATYPE(Script)

class TestProxySockets : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this slot before the test functions and cleanupTestCase after them. A slot
    // ending in _data fills the table for the function of the same name and is not run as a test
    // itself.
    void initTestCase();
    void cleanupTestCase();

    void connectRequest_data();
    void connectRequest();
    void httpAnswers_data();
    void httpAnswers();
    void port80GoesStraightToTheProxy();
    void socksHandshakes_data();
    void socksHandshakes();
    void throughRealProxies_data();
    void throughRealProxies();
    void turnOverTcpThroughProxy();
    void ntlmAgainstGssAcceptor_data();
    void ntlmAgainstGssAcceptor();
    void negotiateWithKerberos_data();
    void negotiateWithKerberos();
    void shimRefusesOtherRequests();
    void shimRefusesRequestsWithoutItsSecret_data();
    void shimRefusesRequestsWithoutItsSecret();

private:
    // Declared first and so destroyed last: the servers below are gone before their folder is
    // removed, even if cleanupTestCase did not release them.
    QTemporaryDir m_folder;
    // The common target of the tunnels. It lives on the test's thread and echoes only while that
    // thread runs events.
    QTcpServer m_echo;
    std::unique_ptr<nettest::Squid> m_squidBasic;
    std::unique_ptr<nettest::Squid> m_squidDigest;
    std::unique_ptr<nettest::KerberosRealm> m_realm;
    std::unique_ptr<nettest::Squid> m_squidNegotiate;
    std::unique_ptr<nettest::Tinyproxy> m_tinyproxy;
    std::unique_ptr<nettest::Dante> m_dante;
};

// Starts the servers that several tests share. A failed check here makes QTest skip the test
// functions, so they can rely on the pointers being set and the ports being open.
void TestProxySockets::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // squid and dante drop to users of their own: they must reach their folders.
    QFile::setPermissions(m_folder.path(), QFileDevice::Permissions(0x7755));
    QVERIFY(m_echo.listen(QHostAddress::LocalHost, 0));
    // The inner connection uses the socket as its context object, so the handler goes away
    // together with the socket it captured.
    connect(&m_echo, &QTcpServer::newConnection, this, [this]() {
        while (QTcpSocket *socket = m_echo.nextPendingConnection())
            connect(socket, &QTcpSocket::readyRead, socket, [socket]() { socket->write(socket->readAll()); });
    });
    const QString folder = m_folder.path();
    QDir().mkpath(folder + QStringLiteral("/basic"));
    QDir().mkpath(folder + QStringLiteral("/digest"));
    m_squidBasic = std::make_unique<nettest::Squid>(folder + QStringLiteral("/basic"));
    QVERIFY2(m_squidBasic->start({QStringLiteral("alice:s3cret")}), "squid (Basic) did not start");
    m_squidDigest = std::make_unique<nettest::Squid>(folder + QStringLiteral("/digest"));
    QVERIFY2(m_squidDigest->start({QStringLiteral("alice:s3cret")}, true), "squid (Digest) did not start");
    m_realm = std::make_unique<nettest::KerberosRealm>();
    QVERIFY2(m_realm->start({QStringLiteral("alice:s3cret")}, {QStringLiteral("HTTP/127.0.0.1")}),
             "the Kerberos realm did not start");
    QDir().mkpath(folder + QStringLiteral("/negotiate"));
    m_squidNegotiate = std::make_unique<nettest::Squid>(folder + QStringLiteral("/negotiate"));
    QVERIFY2(m_squidNegotiate->startNegotiate(m_realm->keytab(), QStringLiteral("HTTP/127.0.0.1@OB.TEST")),
             "squid (Negotiate) did not start");
    m_tinyproxy = std::make_unique<nettest::Tinyproxy>(folder);
    QVERIFY2(m_tinyproxy->start(), "tinyproxy did not start");
    m_dante = std::make_unique<nettest::Dante>(folder);
    QVERIFY2(m_dante->start({QStringLiteral("obsocks:s0cks")}), "dante did not start");
}

// Releases in the reverse order of starting, so the Negotiate squid goes before the realm whose
// keytab it was started with. Resetting a pointer that was not set does nothing, which covers a
// start that failed halfway.
void TestProxySockets::cleanupTestCase()
{
    m_dante.reset();
    m_tinyproxy.reset();
    m_squidNegotiate.reset();
    m_realm.reset();
    m_squidDigest.reset();
    m_squidBasic.reset();
}

// The expected heads are compared byte for byte. An IPv6 address needs brackets in both places, as
// its colons would otherwise run into the port; the port itself appears only in the request line.
// User-Agent is empty because the test passes an empty agent. The scripted proxy answers by
// itself, so the destinations are not contacted.
void TestProxySockets::connectRequest_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("IPv4") << "192.0.2.10"
                          << QByteArray("CONNECT 192.0.2.10:3478 HTTP/1.0\r\nUser-Agent: \r\nHost: 192.0.2.10\r\n"
                                        "Content-Length: 0\r\nProxy-Connection: Keep-Alive\r\n\r\n");
    QTest::newRow("IPv6") << "2001:db8::1"
                          << QByteArray("CONNECT [2001:db8::1]:3478 HTTP/1.0\r\nUser-Agent: \r\nHost: [2001:db8::1]\r\n"
                                        "Content-Length: 0\r\nProxy-Connection: Keep-Alive\r\n\r\n");
}

void TestProxySockets::connectRequest()
{
    QFETCH(QString, host);
    QFETCH(QByteArray, expected);
    ScriptedProxy proxy({{kOk}}, true);
    // Declared before the socket that gets a pointer to it, so it is destroyed after the socket.
    Recorder recorder;
    auto *transport = new QtTransport();
    AsyncHttpsProxySocket socket(transport, &recorder, "", SocketAddress(QStringLiteral("127.0.0.1"), proxy.port()),
                                 "", CryptStringHolder());
    // The two are tied in both directions before Connect: the socket got the transport in its
    // constructor, and the transport gets the socket here.
    transport->setAdapter(&socket);
    QCOMPARE(socket.Connect(SocketAddress(host, 3478)), 0);
    // Nothing can have been answered yet, because the scripted proxy runs on this same thread and
    // gets its turn only when the QTRY below runs events. For the same reason a blocking wait on
    // the socket would not get a reply here.
    QCOMPARE(socket.GetState(), BufferedReadAdapter::Connecting);
    QTRY_VERIFY(recorder.connected);
    QCOMPARE(proxy.requests(0).value(0), expected);
    QCOMPARE(socket.GetState(), BufferedReadAdapter::Connected);
    // The remote address is the destination that was asked for, not the proxy the bytes go to.
    QCOMPARE(socket.GetRemoteAddress().host, host);
}

// In these rows "error" is the value the close event has to carry: 0 for broken or unwanted
// answers, the access error only where credentials were refused. "connections" counts the TCP
// connections the proxy accepted, and an empty "logLine" means the log is not checked.
void TestProxySockets::httpAnswers_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("connections");
    QTest::addColumn<QByteArray>("readAfterConnect");
    QTest::addColumn<QString>("logLine");

    const int denied = kAccessDeniedError;
    QTest::newRow("200") << Script{{kOk}} << true << 0 << 1 << QByteArray() << QString();
    // Both replies belong to connection 0, so the second request has to come on the connection
    // that carried the 407.
    QTest::newRow("407 keep-alive, body drained, same connection")
        << Script{{kBasic407KeepAlive, kOk}} << true << 0 << 1 << QByteArray() << QString();
    // The proxy closes after its 407, so the answer to the challenge has to come on a second
    // connection, which takes the second inner list.
    QTest::newRow("407 closing, new connection")
        << Script{{"\x01" "CLOSEHTTP/1.0 407 Denied\r\nProxy-Authenticate: Basic realm=\"r\"\r\n\r\n"}, {kOk}} << true
        << 0 << 2 << QByteArray() << QString();
    // The body has ten bytes. A length of "010" read as octal would be 8, leaving "89" in front of
    // the next status line, and the handshake would fail.
    QTest::newRow("content length is decimal")
        << Script{{"HTTP/1.0 407 Denied\r\nProxy-Authenticate: Basic realm=r\r\nProxy-Connection: keep-alive\r\n"
                   "Content-Length: 010\r\n\r\n0123456789",
                   kOk}}
        << true << 0 << 1 << QByteArray() << QString();
    QTest::newRow("several challenges, the supported one answered")
        << Script{{"HTTP/1.0 407 Denied\r\nProxy-Authenticate: Bearer realm=x\r\nProxy-Authenticate: Basic realm=r\r\n"
                   "Proxy-Connection: Keep-Alive\r\n\r\n",
                   kOk}}
        << true << 0 << 1 << QByteArray() << QString();
    // The reply goes out in one write, so the seven bytes behind the blank line can arrive
    // together with the head. They have to reach the observer as data and not be lost with the
    // head.
    QTest::newRow("bytes after the 200") << Script{{kOk + "\x16\x03hello"}} << true << 0 << 1
                                         << QByteArray("\x16\x03hello") << QString();
    QTest::newRow("unsupported scheme")
        << Script{{"HTTP/1.0 407 Denied\r\nProxy-Authenticate: Bearer realm=x\r\n\r\n"}} << false << 0 << 1
        << QByteArray() << "Unsupported authentication methods: Bearer";
    // The second 407 answers a request that already carried the credentials. The socket has to
    // stop there with the access error instead of sending them again.
    QTest::newRow("credentials refused") << Script{{kBasic407KeepAlive, kBasic407KeepAlive}} << false << denied << 1
                                         << QByteArray() << QString();
    QTest::newRow("other status") << Script{{"HTTP/1.1 403 Forbidden\r\nContent-Length: 3\r\n\r\nno!"}} << false << 0
                                  << 1 << QByteArray() << QString();
    // Hostile proxies.
    QTest::newRow("garbage status line") << Script{{"SSH-2.0-OpenSSH_9.2\r\n\r\n"}} << false << 0 << 1 << QByteArray()
                                         << QString();
    // 5000 lines of 22 bytes, 110000 bytes in all, without a blank line to end them. The socket
    // has to stop reading by a limit of its own.
    QTest::newRow("endless headers") << Script{{"HTTP/1.0 200 OK\r\n" + QByteArray("X-Filler: 0123456789\r\n").repeated(5000)}}
                                     << false << 0 << 1 << QByteArray() << "too many headers";
    // 2147483648 is 2^31, one more than a signed 32-bit integer holds, and only three bytes of
    // body follow. The socket has to refuse the announced size instead of waiting for the rest.
    QTest::newRow("2 GB body") << Script{{"HTTP/1.0 407 Denied\r\nProxy-Authenticate: Basic realm=r\r\n"
                                          "Proxy-Connection: Keep-Alive\r\nContent-Length: 2147483648\r\n\r\nabc"}}
                               << false << 0 << 1 << QByteArray() << "too large";
    // 4000 bytes without a line end, so no status line can be parsed. The connection has to end by
    // the buffer's limit, not by the test's timeout.
    QTest::newRow("status line without end") << Script{{QByteArray(4000, 'A')}} << false << 0 << 1 << QByteArray()
                                             << "overflow";
    QTest::newRow("closes in the middle") << Script{{"\x01" "CLOSEHTTP/1.0 200 OK\r\nX-Half: "}} << false << 0 << 1
                                          << QByteArray() << QString();
}

void TestProxySockets::httpAnswers()
{
    QFETCH(Script, script);
    QFETCH(bool, connected);
    QFETCH(int, error);
    QFETCH(int, connections);
    QFETCH(QByteArray, readAfterConnect);
    QFETCH(QString, logLine);

    // In place before the socket exists, so that the whole handshake is captured.
    LogCapture log;
    ScriptedProxy proxy(script, true);
    Recorder recorder;
    auto *transport = new QtTransport();
    AsyncHttpsProxySocket socket(transport, &recorder, "", SocketAddress(QStringLiteral("127.0.0.1"), proxy.port()),
                                 "alice", secret("s3cret"));
    transport->setAdapter(&socket);
    socket.Connect(SocketAddress(QStringLiteral("192.0.2.10"), 3478));
    // Waits for either outcome, so a row that ends in the wrong one fails at the comparison below
    // without sitting out the timeout.
    QTRY_VERIFY_WITH_TIMEOUT(recorder.connected || recorder.closed, 5000);
    QCOMPARE(recorder.connected, connected);
    if (connected) {
        QTRY_COMPARE(recorder.data, readAfterConnect);
        // The answer to the challenge went out with the last request, never logged.
        if (script.size() > 1 || script.first().size() > 1) {
            // A second inner list or a second reply marks the rows with a challenge. The
            // credentials are looked for in the last request on the last connection: with one
            // connection that is its second request, with two the only request on the second.
            const QByteArray last = proxy.requests(connections - 1).constLast();
            QVERIFY2(last.contains("Proxy-Authorization: Basic " + QByteArray("alice:s3cret").toBase64() + "\r\n"),
                     last.constData());
        }
        QVERIFY(!log.contains(QString::fromLatin1(QByteArray("alice:s3cret").toBase64())));
    } else {
        QCOMPARE(recorder.closeError, error);
        QCOMPARE(socket.GetError(), error);
        QCOMPARE(socket.GetState(), BufferedReadAdapter::Closed);
    }
    // The exact count shows both mistakes: a reconnect where the connection could be kept, and a
    // connection kept where the proxy had closed it.
    QCOMPARE(proxy.connections(), connections);
    if (!logLine.isEmpty())
        QVERIFY2(log.contains(logLine), qPrintable(log.all()));
}

void TestProxySockets::port80GoesStraightToTheProxy()
{
    ScriptedProxy proxy({{}}, true);
    Recorder recorder;
    auto *transport = new QtTransport();
    AsyncHttpsProxySocket socket(transport, &recorder, "", SocketAddress(QStringLiteral("127.0.0.1"), proxy.port()),
                                 "", CryptStringHolder());
    transport->setAdapter(&socket);
    socket.Connect(SocketAddress(QStringLiteral("192.0.2.10"), 80));
    QTRY_VERIFY(recorder.connected);
    // The socket reports the connection without a CONNECT having been sent. The pause runs events,
    // so that a request sent by mistake would have time to arrive and be recorded before the
    // check.
    QTest::qWait(100);
    QVERIFY(proxy.requests(0).isEmpty());
}

void TestProxySockets::socksHandshakes_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<Script>("script");
    QTest::addColumn<QList<QByteArray>>("expectedRequests");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("error");
    QTest::addColumn<QByteArray>("readAfterConnect");

    // A success reply for IPv4: version 5, code 0, a zero byte, address type 1, four address bytes
    // and the port. 0x0d 0x96 is 13 * 256 + 150 = 3478.
    const QByteArray reply4 = bytes({5, 0, 0, 1, 127, 0, 0, 1, 0x0d, 0x96});
    // With a user name two methods are offered, 0 for no authentication and 2 for user and
    // password. Without one the greeting is 5, 1, 0 and offers only the first.
    const QByteArray greetingUser = bytes({5, 2, 0, 2});
    // Each text is preceded by its length in one byte: 5 for "alice", 6 for "s3cret".
    const QByteArray credentials = bytes({1, 5}) + "alice" + bytes({6}) + "s3cret";
    const QByteArray connect4 = bytes({5, 1, 0, 1, 192, 0, 2, 10, 0x0d, 0x96});
    const int denied = kAccessDeniedError;

    QTest::newRow("no user") << "192.0.2.10" << QByteArray() << Script{{bytes({5, 0}), reply4}}
                             << QList<QByteArray>{bytes({5, 1, 0}), connect4} << true << 0 << QByteArray();
    QTest::newRow("user and password") << "192.0.2.10" << QByteArray("alice")
                                       << Script{{bytes({5, 2}), bytes({1, 0}), reply4}}
                                       << QList<QByteArray>{greetingUser, credentials, connect4} << true << 0
                                       << QByteArray();
    // The server picks method 2 although only 0 was offered. The socket still answers, with a name
    // of length 0 and the password, which the test passes in every row.
    QTest::newRow("no user, server asks for one")
        << "192.0.2.10" << QByteArray() << Script{{bytes({5, 2}), bytes({1, 0}), reply4}}
        << QList<QByteArray>{bytes({5, 1, 0}), bytes({1, 0, 6}) + "s3cret", connect4} << true << 0 << QByteArray();
    // Status 1 refuses the credentials. This is the one SOCKS row with the access error, and no
    // connect request may follow.
    QTest::newRow("refused credentials") << "192.0.2.10" << QByteArray("alice")
                                         << Script{{bytes({5, 2}), bytes({1, 1})}}
                                         << QList<QByteArray>{greetingUser, credentials} << false << denied
                                         << QByteArray();
    // The name goes to the proxy unresolved, as address type 3 with its length, 12 for
    // "turn.example". The reply may still carry an IPv4 address.
    QTest::newRow("host name") << "turn.example" << QByteArray() << Script{{bytes({5, 0}), reply4}}
                               << QList<QByteArray>{bytes({5, 1, 0}),
                                                    bytes({5, 1, 0, 3, 12}) + "turn.example" + bytes({0x0d, 0x96})}
                               << true << 0 << QByteArray();
    QTest::newRow("IPv6 destination")
        << "2001:db8::1" << QByteArray() << Script{{bytes({5, 0}), reply4}}
        << QList<QByteArray>{bytes({5, 1, 0}),
                             bytes({5, 1, 0, 4, 0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0x0d, 0x96})}
        << true << 0 << QByteArray();
    // The reply's length depends on its address type: 4 bytes, 1 for the length, 4 for "host" and
    // 2 for the port make 11. Skipping more or fewer would cut "data" or put reply bytes in front
    // of it.
    QTest::newRow("reply with a name and data after it")
        << "192.0.2.10" << QByteArray() << Script{{bytes({5, 0}), bytes({5, 0, 0, 3, 4}) + "host" + bytes({0, 80}) + "data"}}
        << QList<QByteArray>{bytes({5, 1, 0}), connect4} << true << 0 << QByteArray("data");
    QTest::newRow("unsupported method") << "192.0.2.10" << QByteArray() << Script{{bytes({5, 0xff})}}
                                        << QList<QByteArray>{bytes({5, 1, 0})} << false << 0 << QByteArray();
    // Only four bytes come, without the rest of an address. The code 5 alone has to end the
    // handshake; waiting for a full reply would run into the timeout.
    QTest::newRow("connect refused") << "192.0.2.10" << QByteArray() << Script{{bytes({5, 0}), bytes({5, 5, 0, 1})}}
                                     << QList<QByteArray>{bytes({5, 1, 0}), connect4} << false << 0 << QByteArray();
    // An IPv4 reply has ten bytes, but the proxy closes after five. The close has to be reported,
    // and the partial reply must not count as a success.
    QTest::newRow("truncated reply") << "192.0.2.10" << QByteArray()
                                     << Script{{bytes({5, 0}), "\x01" "CLOSE" + bytes({5, 0, 0, 1, 127})}}
                                     << QList<QByteArray>{bytes({5, 1, 0}), connect4} << false << 0 << QByteArray();
    // The length of an address of unknown type cannot be told, so the socket has to give up
    // instead of waiting for more.
    QTest::newRow("unknown address type") << "192.0.2.10" << QByteArray() << Script{{bytes({5, 0}), bytes({5, 0, 0, 9})}}
                                          << QList<QByteArray>{bytes({5, 1, 0}), connect4} << false << 0
                                          << QByteArray();
    // 300 characters do not fit the single length byte, whose largest value is 255. The handshake
    // has to end before any credentials are sent, so the greeting is the only request expected.
    QTest::newRow("user name too long") << "192.0.2.10" << QByteArray(300, 'u') << Script{{bytes({5, 2})}}
                                        << QList<QByteArray>{greetingUser} << false << 0 << QByteArray();
}

void TestProxySockets::socksHandshakes()
{
    QFETCH(QString, host);
    QFETCH(QByteArray, user);
    QFETCH(Script, script);
    QFETCH(QList<QByteArray>, expectedRequests);
    QFETCH(bool, connected);
    QFETCH(int, error);
    QFETCH(QByteArray, readAfterConnect);

    ScriptedProxy proxy(script, false);
    Recorder recorder;
    auto *transport = new QtTransport();
    AsyncSocksProxySocket socket(transport, &recorder, SocketAddress(QStringLiteral("127.0.0.1"), proxy.port()),
                                 user.toStdString(), secret("s3cret"));
    transport->setAdapter(&socket);
    socket.Connect(SocketAddress(host, 3478));
    QTRY_VERIFY_WITH_TIMEOUT(recorder.connected || recorder.closed, 5000);
    QCOMPARE(recorder.connected, connected);
    QTRY_COMPARE(recorder.data, readAfterConnect);
    // Comparing the whole list also shows that nothing was sent after the step that failed.
    QCOMPARE(proxy.requests(0), expectedRequests);
    if (!connected) {
        QCOMPARE(recorder.closeError, error);
        QCOMPARE(socket.GetState(), BufferedReadAdapter::Closed);
    }
}

// QTest fills this table after initTestCase has run, so the ports of the started servers are known
// here. In the last row no proxy is set, and the shim has to reach the echo server directly.
void TestProxySockets::throughRealProxies_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("tunnel");

    const int http = int(ProxyKind::Https);
    const int socks = int(ProxyKind::Socks5);
    QTest::newRow("squid basic") << http << int(m_squidBasic->port()) << "alice" << "s3cret" << true;
    QTest::newRow("squid basic, wrong password") << http << int(m_squidBasic->port()) << "alice" << "nope" << false;
    QTest::newRow("squid digest") << http << int(m_squidDigest->port()) << "alice" << "s3cret" << true;
    QTest::newRow("squid digest, wrong password") << http << int(m_squidDigest->port()) << "alice" << "nope" << false;
    QTest::newRow("tinyproxy") << http << int(m_tinyproxy->port()) << "" << "" << true;
    QTest::newRow("dante") << socks << int(m_dante->port()) << "obsocks" << "s0cks" << true;
    QTest::newRow("dante, wrong password") << socks << int(m_dante->port()) << "obsocks" << "nope" << false;
    QTest::newRow("no proxy") << int(ProxyKind::None) << 0 << "" << "" << true;
}

void TestProxySockets::throughRealProxies()
{
    QFETCH(int, kind);
    QFETCH(int, port);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, tunnel);

    QVERIFY(BasicPacketSocketFactoryWithProxy().loopbackProxyUrl().startsWith(QStringLiteral("http://127.0.0.1:")));
    ProxyEndpoint endpoint;
    endpoint.kind = kind;
    endpoint.address = SocketAddress(QStringLiteral("127.0.0.1"), quint16(port));
    endpoint.username = user.toStdString();
    endpoint.password = secret(password.toStdString());

    // 19 * 200 = 3800 bytes. The client collects until it has that many, so the echo may come back
    // in pieces.
    const QByteArray payload = QByteArray("through the tunnel ").repeated(200);
    const QByteArray answer = echoThrough(endpoint, m_echo.serverPort(), payload);
    // A wrong password has to look the same to the shim's client whether the proxy speaks Basic,
    // Digest or SOCKS: a 403 from the shim itself.
    if (tunnel)
        QCOMPARE(answer, payload);
    else
        QCOMPARE(answer, QByteArray("HTTP/1.0 403 Forbidden"));
}

void TestProxySockets::turnOverTcpThroughProxy()
{
    // A TURN server that listens on TCP only.
    const quint16 turnPort = nettest::freePort();
    nettest::Service turn(QStringLiteral("turnserver"), m_folder.path());
    QVERIFY(turn.start(QStringLiteral("/usr/bin/turnserver"),
                       {QStringLiteral("-n"), QStringLiteral("--listening-ip=127.0.0.1"),
                        QStringLiteral("--relay-ip=127.0.0.1"), QStringLiteral("--listening-port=%1").arg(turnPort),
                        QStringLiteral("--no-udp"), QStringLiteral("--no-tls"), QStringLiteral("--no-dtls"),
                        QStringLiteral("--lt-cred-mech"), QStringLiteral("--user=u:p"), QStringLiteral("--realm=test"),
                        QStringLiteral("--allow-loopback-peers"), QStringLiteral("--no-cli"),
                        QStringLiteral("--log-file=stdout"), QStringLiteral("--pidfile=%1/turn.pid").arg(m_folder.path())}));
    QVERIFY(nettest::waitForPort(QStringLiteral("127.0.0.1"), turnPort));

    BasicPacketSocketFactoryWithProxy factory;
    ProxyEndpoint endpoint;
    endpoint.kind = int(ProxyKind::Https);
    endpoint.address = SocketAddress(QStringLiteral("127.0.0.1"), m_squidDigest->port());
    endpoint.username = "alice";
    endpoint.password = secret("s3cret");
    factory.SetProxyInformation(endpoint, "");

    // A STUN binding request over the tunnel; the answer is a binding success.
    QByteArray request = bytes({0x00, 0x01, 0x00, 0x00, 0x21, 0x12, 0xa4, 0x42});
    // The transaction id, twelve bytes of the test's own choice. With the eight before it (type 1,
    // length 0, the magic cookie) it makes the 20-byte STUN header, and a length of 0 means that
    // no attributes follow.
    request += QByteArray("0123456789ab");
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, factory.loopbackPort());
    QVERIFY(client.waitForConnected(3000));
    client.write("CONNECT 127.0.0.1:" + QByteArray::number(turnPort) + " HTTP/1.0\r\nProxy-Authorization: "
                 + factory.loopbackAuthorization() + "\r\n\r\n");
    QByteArray received;
    // The condition reads as well as tests: each retry appends only the bytes that are new, so a
    // head split over several reads is still found.
    QTRY_VERIFY_WITH_TIMEOUT((received += client.readAll()).contains("\r\n\r\n"), 10000);
    QVERIFY2(received.startsWith("HTTP/1.0 200"), received.constData());
    received.remove(0, received.indexOf("\r\n\r\n") + 4);
    client.write(request);
    // A STUN header is 20 bytes long, enough for the two comparisons below; attributes behind it
    // are not looked at.
    QTRY_VERIFY_WITH_TIMEOUT((received += client.readAll()).size() >= 20, 10000);
    QCOMPARE(received.left(2), bytes({0x01, 0x01}));
    // The server repeats the transaction id at bytes 8 to 19, which shows that this is the answer
    // to the request above.
    QCOMPARE(received.mid(8, 12), QByteArray("0123456789ab"));
    turn.stop();
}

void TestProxySockets::ntlmAgainstGssAcceptor_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("loggedOn"); // what the NTLM mechanism finds for the logged-on user
    QTest::addColumn<QByteArray>("expected"); // "tunnel <user>", or the shim's answer

    // One line of domain, user and password, in the form of the users file the acceptor gets. An
    // empty value stands for nobody logged on, so the rows that expect a refusal have nothing to
    // fall back on.
    const QByteArray bob = "EXAMPLE:bob:b0b\n";
    const QByteArray refused = "HTTP/1.0 502 Bad Gateway";
    QTest::newRow("NTLM") << "NTLM" << "EXAMPLE\\alice" << "s3cret" << bob << QByteArray("tunnel EXAMPLE\\alice");
    QTest::newRow("Negotiate") << "Negotiate" << "EXAMPLE\\alice" << "s3cret" << bob
                               << QByteArray("tunnel EXAMPLE\\alice");
    QTest::newRow("NTLM, wrong password") << "NTLM" << "EXAMPLE\\alice" << "nope" << QByteArray() << refused;
    QTest::newRow("NTLM, unknown user") << "NTLM" << "EXAMPLE\\mallory" << "s3cret" << QByteArray() << refused;
    // Without given credentials, or when they are refused, the logged-on user's.
    QTest::newRow("NTLM, logged-on user") << "NTLM" << "" << "" << bob << QByteArray("tunnel EXAMPLE\\bob");
    QTest::newRow("NTLM, wrong password, then the logged-on user")
        << "NTLM" << "EXAMPLE\\alice" << "nope" << bob << QByteArray("tunnel EXAMPLE\\bob");
    QTest::newRow("NTLM, nobody logged on") << "NTLM" << "" << "" << QByteArray() << refused;
}

void TestProxySockets::ntlmAgainstGssAcceptor()
{
    QFETCH(QString, scheme);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QByteArray, loggedOn);
    QFETCH(QByteArray, expected);

    // A folder for each row, so the tunnels log read at the end holds only this row's entries. It
    // is declared before the acceptor and thus removed after it, also when a check returns early.
    const QTemporaryDir rowFolder(m_folder.filePath(QStringLiteral("ntlm-XXXXXX")));
    const QString folder = rowFolder.path();
    QFile users(folder + QStringLiteral("/users"));
    QVERIFY(users.open(QIODevice::WriteOnly));
    users.write("EXAMPLE:alice:s3cret\nEXAMPLE:bob:b0b\n");
    users.close();
    // Rewritten for every row: truncating it keeps the logged-on user of the row before from
    // opening a tunnel in this one.
    QFile ownUser(nettest::loggedOnNtlmUsers());
    QVERIFY(ownUser.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ownUser.write(loggedOn);
    ownUser.close();
    const QString portFile = folder + QStringLiteral("/port");
    QFile::remove(portFile);
    nettest::Service acceptor(QStringLiteral("ntlmproxy"), folder);
    QVERIFY(acceptor.start(QStringLiteral("/usr/bin/python3"),
                           {QStringLiteral(OB_SOURCE_DIR "/tests/obrtc/servers/ntlmproxy.py"),
                            QStringLiteral("--port-file"), portFile, QStringLiteral("--log"),
                            folder + QStringLiteral("/tunnels"), QStringLiteral("--scheme"), scheme},
                           {QStringLiteral("NTLM_USER_FILE=") + users.fileName()}));
    // The acceptor writes its port to this file, so its appearance tells both that it has started
    // and where to reach it.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(portFile), 10000);
    QFile portText(portFile);
    QVERIFY(portText.open(QIODevice::ReadOnly));
    const quint16 port = quint16(portText.readAll().trimmed().toUInt());

    ProxyEndpoint endpoint;
    endpoint.kind = int(ProxyKind::Https);
    endpoint.address = SocketAddress(QStringLiteral("127.0.0.1"), port);
    endpoint.username = user.toStdString();
    endpoint.password = secret(password.toStdString());
    const QByteArray payload("hello through NTLM");
    const QByteArray answer = echoThrough(endpoint, m_echo.serverPort(), payload);
    if (expected.startsWith("tunnel ")) {
        QCOMPARE(answer, payload);
        QFile tunnels(folder + QStringLiteral("/tunnels"));
        QVERIFY(tunnels.open(QIODevice::ReadOnly));
        const QByteArray opened = tunnels.readAll();
        // The echo alone would not tell whose credentials opened the tunnel, as the given user and
        // the logged-on one are both known to the acceptor. The start of its log does.
        QVERIFY2(opened.startsWith(expected), opened.constData());
    } else {
        QCOMPARE(answer, expected);
    }
    acceptor.stop();
}

void TestProxySockets::negotiateWithKerberos_data()
{
    QTest::addColumn<bool>("ticket");
    QTest::addColumn<QString>("proxyHost");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("tunnel");
    QTest::addColumn<QStringList>("logLines");

    const QString specified = QStringLiteral("Negotiate protocol: Using specified credentials");
    const QString loggedOn = QStringLiteral("Negotiate protocol: Using default credentials");
    // The lines for a logged-on user without a ticket: the default credentials are tried, none are
    // found, and no method is left. The row with refused credentials expects the attempt with
    // those in addition.
    const QStringList noTicket{loggedOn, QStringLiteral("AcquireCredentialsHandle error: SEC_E_NO_CREDENTIALS"),
                               QStringLiteral("Unsupported authentication methods: Negotiate")};
    const QString address = QStringLiteral("127.0.0.1"); // the name the realm knows the proxy by
    QTest::newRow("ticket, no credentials") << true << address << "" << "" << true << QStringList{loggedOn};
    QTest::newRow("no ticket, no credentials") << false << address << "" << "" << false << noTicket;
    // squid's Kerberos helper refuses the NTLM answer of given credentials: the ticket instead.
    QTest::newRow("refused credentials, then the ticket")
        << true << address << "EXAMPLE\\alice" << "nope" << true << QStringList{specified, loggedOn};
    QTest::newRow("refused credentials, no ticket")
        << false << address << "EXAMPLE\\alice" << "nope" << false << QStringList{specified} + noTicket;
    // The same squid under another name. The ticket is there, but the realm has no service
    // principal for "localhost", so the security context cannot be set up.
    QTest::newRow("ticket, proxy unknown to the realm")
        << true << "localhost" << "" << "" << false
        << QStringList{loggedOn, QStringLiteral("[Proxy auth] gss_init_sec_context: "),
                       QStringLiteral("InitializeSecurityContext returned: SEC_E_INTERNAL_ERROR"),
                       QStringLiteral("Unsupported authentication methods: Negotiate")};
}

void TestProxySockets::negotiateWithKerberos()
{
    QFETCH(bool, ticket);
    QFETCH(QString, proxyHost);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, tunnel);
    QFETCH(QStringList, logLines);

    // Each row brings the ticket into the state it needs, present or destroyed, so the rows do not
    // depend on their order.
    QVERIFY(ticket ? m_realm->kinit(QStringLiteral("alice"), QStringLiteral("s3cret")) : m_realm->kdestroy());
    LogCapture log;
    ProxyEndpoint endpoint;
    endpoint.kind = int(ProxyKind::Https);
    endpoint.address = SocketAddress(proxyHost, m_squidNegotiate->port());
    endpoint.username = user.toStdString();
    endpoint.password = secret(password.toStdString());
    const QByteArray payload("hello through Kerberos");
    const QByteArray answer = echoThrough(endpoint, m_echo.serverPort(), payload);
    // A failed Negotiate gives a 502 here, not the 403 that a wrong Basic or Digest password gives
    // in throughRealProxies.
    QCOMPARE(answer, tunnel ? payload : QByteArray("HTTP/1.0 502 Bad Gateway"));
    for (const QString &line : logLines)
        QVERIFY2(log.contains(line), qPrintable(line + QStringLiteral(" missing from:\n") + log.all()));
    // squid knows the tunnel's user by the ticket.
    if (tunnel)
        QTRY_VERIFY(m_squidNegotiate->accessLog().contains(" alice@OB.TEST "));
}

void TestProxySockets::shimRefusesOtherRequests()
{
    BasicPacketSocketFactoryWithProxy factory;
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, factory.loopbackPort());
    QVERIFY(client.waitForConnected(3000));
    // Carries no authorization either, and still the expected answer is 405 and not 407: the shim
    // judges the method before the secret.
    client.write("GET http://example.test/ HTTP/1.1\r\nHost: example.test\r\n\r\n");
    QByteArray received;
    QTRY_VERIFY_WITH_TIMEOUT((received += client.readAll()).contains("\r\n\r\n"), 5000);
    QVERIFY(received.startsWith("HTTP/1.0 405"));
}

void TestProxySockets::shimRefusesRequestsWithoutItsSecret_data()
{
    QTest::addColumn<QByteArray>("authorization");
    QTest::newRow("none") << QByteArray();
    // The factory that makes this value is a temporary one. Its authorization is well formed but
    // belongs to another listener, so the row shows that the value is compared and not just its
    // presence checked.
    QTest::newRow("another listener's secret") << BasicPacketSocketFactoryWithProxy().loopbackAuthorization();
    QTest::newRow("not Basic") << QByteArray("Bearer x");
}

// Another process of this computer cannot use the listener, and with it the stored proxy
// credentials.
void TestProxySockets::shimRefusesRequestsWithoutItsSecret()
{
    QFETCH(QByteArray, authorization);
    BasicPacketSocketFactoryWithProxy factory;
    ProxyEndpoint endpoint;
    factory.SetProxyInformation(endpoint, "");
    QByteArray answer;
    auto done = std::make_shared<bool>(false);
    QThread *client = QThread::create([&]() {
        // The target is the running echo server, so a refusal can only come from the
        // authorization. The payload is not sent unless the tunnel opens.
        answer = throughShim(factory.loopbackPort(), authorization, m_echo.serverPort(), "x");
        *done = true;
    });
    client->start();
    QTRY_VERIFY_WITH_TIMEOUT(*done, 15000);
    client->wait();
    delete client;
    QCOMPARE(answer, QByteArray("HTTP/1.0 407 Proxy Authentication Required"));
}

int main(int argc, char **argv)
{
    // dante's users are mounted into this test's own mount namespace; the logged-on user's
    // credentials are the test's own.
    if (!nettest::isolateHosts({}) || !nettest::isolateLoggedOnUser())
        return 1;
    // Comes after the isolation, which applies to the process: the servers the test starts are its
    // children and inherit its mount namespace. This order is why main is written out here instead
    // of generated by QTEST_MAIN.
    QCoreApplication app(argc, argv);
    TestProxySockets test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_proxysockets.moc"
