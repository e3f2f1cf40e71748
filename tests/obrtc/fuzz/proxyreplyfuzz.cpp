// Feeds arbitrary proxy answers to the HTTP CONNECT and SOCKS5 handshakes.
// The first byte chooses the handshake, the credentials and how the answer is cut into reads.

#include <obrtc/proxy/cryptstring.h>
#include <obrtc/proxy/socketadapters.h>

#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>

namespace {

// Accepts every connection and reports each write as complete, so the handshakes never meet a
// short or failed send.
struct NullTransport : obrtc::ProxyTransport
{
    int connectTo(const obrtc::SocketAddress &) override { return 0; }
    int send(const char *, size_t length) override { return int(length); }
    void close() override {}
};

struct NullObserver : obrtc::ProxySocketObserver
{
    void onConnectEvent() override {}
    void onReadEvent(const QByteArray &) override {}
    void onCloseEvent(int) override {}
};

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The static initialiser installs the silent handler on the first input only; the comma
    // expression merely gives it a value to store.
    static const bool silenced = (qInstallMessageHandler(quiet), true);
    (void)silenced;
    // The mode byte must exist before it is read, and size - 1 would wrap around for an empty
    // input.
    if (size < 1)
        return 0;
    const uint8_t mode = data[0];
    const char *input = reinterpret_cast<const char *>(data + 1);
    size_t remaining = size - 1;
    // The upper five bits give reads of 1 to 32 bytes. Mode 45 (binary 00101101) selects SOCKS5,
    // an empty user, the password together with the host name, and reads of 45 >> 3 = 5, plus 1,
    // so 6 bytes.
    const size_t chunk = size_t(mode >> 3) + 1;
    const std::string user = (mode & 2) ? "alice" : "";
    const obrtc::CryptStringHolder password{obrtc::InsecureCryptStringImpl((mode & 4) ? "s3cret" : "")};
    const obrtc::SocketAddress proxy(QStringLiteral("127.0.0.1"), 3128);
    const obrtc::SocketAddress destination((mode & 4) ? QStringLiteral("turn.example") : QStringLiteral("192.0.2.10"),
                                           3478);
    // Declared before the socket, which is given its address, so that it is destroyed after it.
    NullObserver observer;

    std::unique_ptr<obrtc::BufferedReadAdapter> socket;
    if (mode & 1)
        socket.reset(new obrtc::AsyncSocksProxySocket(new NullTransport, &observer, proxy, user, password));
    else
        socket.reset(new obrtc::AsyncHttpsProxySocket(new NullTransport, &observer, "", proxy, user, password));
    socket->Connect(destination);
    // The null transport raises no events, so the connection is announced by hand before any
    // answer is fed.
    socket->OnConnectEvent();
    while (remaining > 0 && socket->GetState() != obrtc::BufferedReadAdapter::Closed) {
        // The last read may be shorter: 20 bytes in reads of 6 arrive as 6, 6, 6 and 2.
        const size_t length = std::min(chunk, remaining);
        socket->OnReadEvent(input, length);
        input += length;
        remaining -= length;
        // A reconnect after a 407 waits for the new connection to the proxy.
        auto *http = dynamic_cast<obrtc::AsyncHttpsProxySocket *>(socket.get());
        // The cast gives null for the SOCKS5 socket, so only the CONNECT handshake is announced
        // again.
        if (http && http->state() == obrtc::AsyncHttpsProxySocket::Init)
            socket->OnConnectEvent();
    }
    return 0;
}
