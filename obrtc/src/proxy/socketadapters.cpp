/*
 * Connects to a destination through a proxy, by HTTP CONNECT or by SOCKS5, and then passes bytes
 * between the transport and the observer. While the handshake runs, OnReadEvent gathers input in a
 * fixed buffer and hands it to the subclass's ProcessInput, which consumes complete lines or
 * messages, sends the next request and advances m_state. On reaching Tunnel, both subclasses stop
 * buffering, report the connection, and only then deliver bytes that followed the handshake.
 * Connect comes first, and the transport's OnConnectEvent starts the exchange. The transport's
 * close reports no event, so the failure paths signal the observer themselves.
 */
#include <obrtc/proxy/socketadapters.h>

#include <QDebug>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace obrtc {

// A const at namespace scope is local to its file by default; the extern declaration in the header
// is what lets other files link to this one.
const int kAccessDeniedError = EACCES;

namespace {

// The line is a slice of the input buffer with no terminating NUL, so its length is checked before
// any character is read. The casts matter because std::tolower is undefined for negative char
// values, which bytes above 127 can be.
bool startsWithNoCase(const char *line, size_t length, const char *prefix)
{
    const size_t prefixLength = std::strlen(prefix);
    if (length < prefixLength)
        return false;
    for (size_t i = 0; i < prefixLength; ++i) {
        if (std::tolower(static_cast<unsigned char>(line[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    }
    return true;
}

// A decimal count; anything after the digits is ignored, as is leading white space. A value
// that does not fit saturates.
size_t parseDecimal(const char *text, size_t length)
{
    // Input without digits, including an empty header value, gives 0: " 42" gives 42, "-5" gives
    // 0.
    size_t at = 0;
    while (at < length && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    size_t value = 0;
    for (; at < length && text[at] >= '0' && text[at] <= '9'; ++at) {
        const size_t digit = size_t(text[at] - '0');
        // Tests before multiplying, because size_t would wrap silently. With a limit of 255 in
        // place of SIZE_MAX, 25 followed by 5 passes (250 / 10 = 25) and gives 255, while 25
        // followed by 6 saturates (249 / 10 = 24).
        if (value > (SIZE_MAX - digit) / 10)
            return SIZE_MAX;
        value = value * 10 + digit;
    }
    return value;
}

} // namespace

// --- BufferedReadAdapter ----------------------------------------------------------------------

BufferedReadAdapter::BufferedReadAdapter(ProxyTransport *transport, ProxySocketObserver *observer)
    : m_transport(transport)
    , m_observer(observer)
{
}

BufferedReadAdapter::~BufferedReadAdapter() { std::memset(m_buffer, 0, sizeof(m_buffer)); }

// Switching on discards what the buffer held. Switching off keeps it, because FlushLeftOver still
// has to deliver those bytes after the handshake.
void BufferedReadAdapter::BufferInput(bool on)
{
    m_buffering = on;
    if (on)
        m_length = 0;
}

// Copies in as much as fits, lets ProcessInput shrink m_length by what it consumed, and repeats.
// With 1000 bytes held and 100 arriving, 24 are copied first and the other 76 wait for the next
// round. The buffering flag is read again each round, since ProcessInput may open the tunnel
// midway; the rest of the read then goes straight to the observer, after the flushed bytes.
void BufferedReadAdapter::OnReadEvent(const char *data, size_t length)
{
    while (length > 0) {
        if (!m_buffering) {
            SignalReadEvent(QByteArray(data, int(length)));
            return;
        }
        // Room is 0 only when ProcessInput left all 1024 bytes unconsumed, so a long answer made
        // of short lines passes.
        const size_t room = kBufferSize - m_length;
        if (room == 0) {
            // A handshake line longer than the buffer: no proxy answers like that.
            qWarning().noquote() << "[Proxy socket] Input buffer overflow during the proxy handshake";
            m_buffering = false;
            m_length = 0;
            Close();
            SetError(0);
            SignalCloseEvent(0);
            return;
        }
        const size_t take = std::min(room, length);
        std::memcpy(m_buffer + m_length, data, take);
        m_length += take;
        data += take;
        length -= take;
        ProcessInput(m_buffer, &m_length);
        if (GetState() == Closed)
            return;
    }
}

void BufferedReadAdapter::OnCloseEvent(int error) { SignalCloseEvent(error); }

// Refuses user data until the tunnel is open, so that it cannot mix with the handshake, which
// itself writes through DirectSend.
int BufferedReadAdapter::Send(const char *data, size_t length)
{
    if (m_buffering || GetState() != Connected)
        return -1;
    return m_transport->send(data, length);
}

void BufferedReadAdapter::FlushLeftOver()
{
    if (m_length == 0)
        return;
    // Copies the bytes and empties the buffer before signalling, so a callback that re-enters this
    // object finds no bytes that would be delivered twice.
    const QByteArray leftOver(m_buffer, int(m_length));
    m_length = 0;
    SignalReadEvent(leftOver);
}

// --- AsyncHttpsProxySocket --------------------------------------------------------------------

AsyncHttpsProxySocket::AsyncHttpsProxySocket(ProxyTransport *transport, ProxySocketObserver *observer,
                                             const std::string &userAgent, const SocketAddress &proxy,
                                             const std::string &username, const CryptStringHolder &password)
    : BufferedReadAdapter(transport, observer)
    , m_proxy(proxy)
    , m_userAgent(userAgent)
    , m_username(username)
    , m_password(password)
{
}

AsyncHttpsProxySocket::~AsyncHttpsProxySocket()
{
    delete m_authContext;
    m_authContext = nullptr;
}

// Also runs again from OnCloseEvent when the proxy ended the connection between two authentication
// steps. It therefore leaves m_authContext and m_extraHeaders alone, so the next request can carry
// the prepared answer.
int AsyncHttpsProxySocket::Connect(const SocketAddress &address)
{
    qDebug().noquote() << "AsyncHttpsProxySocket::Connect(" + m_proxy.toString() + ")";
    m_destination = address;
    m_state = Init;
    ++m_generation;
    // Port 80 gets no CONNECT request: OnConnectEvent goes straight to Tunnel, and there is no
    // handshake input to hold back.
    if (m_destination.port != 80)
        BufferInput(true);
    return transport()->connectTo(m_proxy);
}

// Relies on the order of the enumerators: all handshake states come before Tunnel, while Reconnect
// and ClosedState come after it and both read as Closed. A new handshake state has to be placed
// before Tunnel.
BufferedReadAdapter::State AsyncHttpsProxySocket::GetState() const
{
    if (m_state < Tunnel)
        return Connecting;
    return m_state == Tunnel ? Connected : Closed;
}

void AsyncHttpsProxySocket::OnConnectEvent()
{
    qDebug().noquote() << "AsyncHttpsProxySocket::OnConnectEvent";
    if (m_destination.port != 80) {
        SendConnectRequest();
    } else {
        m_state = Tunnel;
        SignalConnectEvent();
    }
}

void AsyncHttpsProxySocket::OnCloseEvent(int error)
{
    // Reconnect is set by EndResponse, which then calls this method directly. The observer hears
    // nothing of this close unless the new attempt cannot start.
    if (m_state == Reconnect && error == 0) {
        m_state = ClosedState;
        const int result = Connect(m_destination);
        if (result != 0)
            Fail(result);
        return;
    }
    qDebug().noquote() << "AsyncHttpsProxySocket::OnCloseEvent(" + QString::number(error) + ")";
    m_state = ClosedState;
    BufferInput(false);
    BufferedReadAdapter::OnCloseEvent(error);
}

// Drops everything tied to the current attempt, including the authentication context, so a later
// Connect begins its authentication anew. The observer is not told; callers that need that signal
// it afterwards.
int AsyncHttpsProxySocket::Close()
{
    m_extraHeaders.clear();
    m_state = ClosedState;
    m_destination = SocketAddress();
    delete m_authContext;
    m_authContext = nullptr;
    transport()->close();
    return 0;
}

void AsyncHttpsProxySocket::SendConnectRequest()
{
    const std::string target = m_destination.toString().toStdString();
    const std::string host = m_destination.hostForUrl().toStdString();
    std::string request = "CONNECT " + target + " HTTP/1.0\r\n";
    request += "User-Agent: " + m_userAgent + "\r\n";
    request += "Host: " + host + "\r\n";
    request += "Content-Length: 0\r\n";
    request += "Proxy-Connection: Keep-Alive\r\n";
    // Recorded now because m_extraHeaders is cleared below, before the log line needs to know.
    const bool authorizing = !m_extraHeaders.empty();
    request += m_extraHeaders;
    request += "\r\n";
    DirectSend(request.data(), request.size());
    std::fill(request.begin(), request.end(), '\0');

    m_state = AwaitStatus;
    // An HTTP/1.0 connection ends after the response unless the proxy says otherwise, so closing
    // is assumed until a Keep-Alive header is seen. These fields describe one response and are
    // reset for each request.
    m_expectClose = true;
    m_contentLength = 0;
    m_headerBytes = 0;
    m_extraHeaders.clear();
    // The credentials never reach the log.
    qDebug().noquote() << QStringLiteral("AsyncHttpsProxySocket >> CONNECT %1 HTTP/1.0%2")
                              .arg(QString::fromStdString(target),
                                   authorizing ? QStringLiteral(" (with Proxy-Authorization)") : QString());
}

// Scans for line ends, passing each line to HandleHeaderLine, and skips body bytes by count in
// DrainBody. An unfinished line is moved to the front of the buffer and scanned again once more
// input has arrived.
void AsyncHttpsProxySocket::ProcessInput(char *data, size_t *length)
{
    size_t start = 0;
    size_t at = 0;
    const size_t total = *length;
    // A reconnect inside EndResponse puts m_state back to a handshake state, so the state alone
    // would not show that the remaining bytes belong to the old connection.
    const unsigned generation = m_generation;
    while (m_state < Tunnel && at < total) {
        if (m_state == DrainBody) {
            const size_t consumed = std::min(total - at, m_contentLength);
            at += consumed;
            start = at;
            m_contentLength -= consumed;
            if (m_contentLength == 0)
                EndResponse();
        } else if (data[at++] == '\n') {
            // The line feed ends the line and a carriage return before it is optional. For
            // "HTTP/1.0 200 OK" with both, at is 17 and start is 0, so the length goes from 16 to
            // 15.
            size_t lineLength = at - start - 1;
            if (lineLength > 0 && data[start + lineLength - 1] == '\r')
                --lineLength;
            HandleHeaderLine(data + start, lineLength);
            start = at;
        }
        // A failure, or a new connection to the proxy, leaves nothing of this input to read.
        if (m_state == ClosedState || m_generation != generation) {
            *length = 0;
            return;
        }
    }
    *length = total - start;
    std::memmove(data, data + start, *length);
    // Buffering ends before the signal because Send refuses data while it is on, and the observer
    // may send from its connect callback. The left-over bytes follow, so the observer sees the
    // connection before its first data.
    if (m_state == Tunnel) {
        BufferInput(false);
        SignalConnectEvent();
        FlushLeftOver();
    }
}

void AsyncHttpsProxySocket::HandleHeaderLine(const char *line, size_t length)
{
    // The copy supplies the terminating NUL that sscanf needs further down.
    const std::string text(line, length);
    qDebug().noquote() << "AsyncHttpsProxySocket << " + QString::fromLatin1(text.c_str());
    // The 2 stands for the line ending. The sum runs over one response, so many short lines reach
    // the limit too.
    m_headerBytes += length + 2;
    if (m_headerBytes > kMaxHeaderBytes) {
        qWarning().noquote() << "[Proxy socket] The proxy's answer has too many headers";
        Fail(0);
        return;
    }

    // The blank line ends the headers, and the state reached by then decides the outcome. The
    // default case covers a missing status line and a 407 whose challenges gave no answer to send.
    if (length == 0) {
        switch (m_state) {
        case OkHeaders:
            m_state = Tunnel;
            break;
        case FailHeaders:
            Fail(m_deferredError);
            break;
        case DrainHeaders:
            // A length of exactly 65536 is still skipped, 65537 fails, and a saturated count from
            // parseDecimal fails here as well.
            if (m_contentLength > kMaxBodyBytes) {
                qWarning().noquote() << "[Proxy socket] The proxy's answer announces a body too large to skip";
                Fail(0);
            } else if (m_contentLength) {
                m_state = DrainBody;
            } else {
                EndResponse();
            }
            break;
        default:
            if (!m_ignoredSchemes.empty())
                qCritical().noquote() << "Unsupported authentication methods: " + QString::fromStdString(m_ignoredSchemes);
            Fail(0);
            break;
        }
        return;
    }

    if (m_state == AwaitStatus) {
        unsigned code = 0;
        // The starred fields are matched but not counted, so 1 means that the status code was
        // read.
        if (std::sscanf(text.c_str(), "HTTP/%*u.%*u %u", &code) != 1) {
            Fail(0);
            return;
        }
        if (code == 200) {
            m_state = OkHeaders;
        } else if (code == 407) {
            m_state = AwaitChallenge;
        } else {
            // The failure is held until the blank line, where Fail reports this error.
            m_deferredError = 0;
            m_state = FailHeaders;
        }
        return;
    }

    // Challenges are tried in the order they arrive. Once one is answered or fails, the state
    // moves on and later challenge lines are passed over; an ignored one leaves the state as it
    // is, so the next gets its turn.
    if (m_state == AwaitChallenge && startsWithNoCase(line, length, "Proxy-Authenticate:")) {
        std::string response;
        std::string scheme;
        // 19 is the length of "Proxy-Authenticate:", so the scheme and its parameters are passed
        // on. m_authContext stays with the socket between requests, as an exchange may take
        // several rounds.
        switch (Authenticate(text.substr(19), m_proxy, "CONNECT", "/", m_username, m_password, m_authContext,
                             response, scheme)) {
        case Respond:
            m_extraHeaders = "Proxy-Authorization: " + response + "\r\n";
            std::fill(response.begin(), response.end(), '\0');
            m_state = DrainHeaders;
            m_ignoredSchemes.clear();
            break;
        case Ignored:
            qDebug().noquote() << "Ignoring Proxy-Authenticate: " + QString::fromStdString(scheme);
            if (!m_ignoredSchemes.empty())
                m_ignoredSchemes += ", ";
            m_ignoredSchemes += scheme;
            break;
        case BadCredentials:
            m_deferredError = kAccessDeniedError;
            m_state = FailHeaders;
            m_ignoredSchemes.clear();
            break;
        case Failed:
            m_deferredError = 0;
            m_state = FailHeaders;
            m_ignoredSchemes.clear();
            break;
        }
    } else if (startsWithNoCase(line, length, "Content-Length:")) {
        // Read before or after the challenge line alike, since DrainHeaders needs the length
        // whatever the header order.
        m_contentLength = parseDecimal(line + 15, length - 15);
    } else if (startsWithNoCase(line, length, "Proxy-Connection: Keep-Alive")) {
        m_expectClose = false;
    }
}

// Runs once the 407 response has been read to its end. On a kept connection, unread body bytes
// would otherwise be taken for the next status line.
void AsyncHttpsProxySocket::EndResponse()
{
    if (!m_expectClose) {
        SendConnectRequest();
        return;
    }
    m_state = Reconnect;
    // This close reports no event, so OnCloseEvent is called by hand to start the new connection.
    transport()->close();
    OnCloseEvent(0);
}

// The error is stored before the signal, so GetError already returns it inside the observer's
// callback.
void AsyncHttpsProxySocket::Fail(int error)
{
    BufferInput(false);
    Close();
    SetError(error);
    SignalCloseEvent(error);
}

// --- AsyncSocksProxySocket --------------------------------------------------------------------

AsyncSocksProxySocket::AsyncSocksProxySocket(ProxyTransport *transport, ProxySocketObserver *observer,
                                             const SocketAddress &proxy, const std::string &username,
                                             const CryptStringHolder &password)
    : BufferedReadAdapter(transport, observer)
    , m_proxy(proxy)
    , m_username(username)
    , m_password(password)
{
}

AsyncSocksProxySocket::~AsyncSocksProxySocket() = default;

int AsyncSocksProxySocket::Connect(const SocketAddress &address)
{
    m_destination = address;
    m_state = Init;
    BufferInput(true);
    return transport()->connectTo(m_proxy);
}

BufferedReadAdapter::State AsyncSocksProxySocket::GetState() const
{
    if (m_state < Tunnel)
        return Connecting;
    return m_state == Tunnel ? Connected : Closed;
}

int AsyncSocksProxySocket::Close()
{
    m_state = ClosedState;
    m_destination = SocketAddress();
    transport()->close();
    return 0;
}

void AsyncSocksProxySocket::OnConnectEvent() { SendGreeting(); }

void AsyncSocksProxySocket::OnCloseEvent(int error)
{
    m_state = ClosedState;
    BufferInput(false);
    BufferedReadAdapter::OnCloseEvent(error);
}

// The bytes are the version, the number of methods offered, and the methods: 0 for no
// authentication, 2 for user name and password. With a user name both are offered, and the proxy
// chooses.
void AsyncSocksProxySocket::SendGreeting()
{
    static const char withoutUser[] = {5, 1, 0};
    static const char withUser[] = {5, 2, 0, 2};
    if (m_username.empty())
        DirectSend(withoutUser, sizeof(withoutUser));
    else
        DirectSend(withUser, sizeof(withUser));
    m_state = AwaitMethod;
}

// Sends version 1 of the sub-negotiation, then each field after its length: a 3-byte name and a
// 4-byte password make 3 + 3 + 4 = 10 bytes.
void AsyncSocksProxySocket::SendCredentials()
{
    // The fields have one length byte each.
    if (m_username.size() > 255 || m_password.length() > 255) {
        qCritical().noquote() << "[Proxy socket] The SOCKS5 user name or password is longer than 255 bytes";
        Fail(0);
        return;
    }
    std::vector<char> message;
    // Reserving the full size keeps the message in one block, so the wipe after sending covers
    // every byte that was written.
    message.reserve(3 + m_username.size() + m_password.length());
    message.push_back(1);
    message.push_back(char(m_username.size()));
    message.insert(message.end(), m_username.begin(), m_username.end());
    message.push_back(char(m_password.length()));
    std::vector<char> secret(m_password.length() + 1);
    m_password.copyTo(secret.data(), true);
    message.insert(message.end(), secret.begin(), secret.begin() + long(m_password.length()));
    secureZero(secret.data(), secret.size());
    DirectSend(message.data(), message.size());
    secureZero(message.data(), message.size());
    m_state = AwaitAuth;
}

// Sends version 5, command 1 (connect) and a reserved 0, then the address type, address and port.
// An unresolved name goes out as it is, leaving the lookup to the proxy.
void AsyncSocksProxySocket::SendConnectCommand()
{
    std::vector<char> command{5, 1, 0};
    if (m_destination.isUnresolvedName()) {
        const QByteArray name = m_destination.host.toUtf8();
        if (name.size() > 255) {
            qCritical().noquote() << "[Proxy socket] The SOCKS5 destination name is longer than 255 bytes";
            Fail(0);
            return;
        }
        command.push_back(3);
        command.push_back(char(name.size()));
        command.insert(command.end(), name.begin(), name.end());
    } else if (m_destination.isIPv6()) {
        const Q_IPV6ADDR address = m_destination.address().toIPv6Address();
        command.push_back(4);
        command.insert(command.end(), reinterpret_cast<const char *>(address.c),
                       reinterpret_cast<const char *>(address.c) + 16);
    } else {
        const quint32 address = m_destination.address().toIPv4Address();
        command.push_back(1);
        for (int shift = 24; shift >= 0; shift -= 8)
            command.push_back(char((address >> shift) & 0xff));
    }
    // The port is sent high byte first: 443 becomes 1, 187.
    command.push_back(char(m_destination.port >> 8));
    command.push_back(char(m_destination.port & 0xff));
    DirectSend(command.data(), command.size());
    m_state = AwaitReply;
}

// Handles one proxy message per call. An early return on a short message leaves the length
// unchanged, so the bytes stay buffered until more arrive.
void AsyncSocksProxySocket::ProcessInput(char *data, size_t *length)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(data);
    size_t consumed = 0;
    const size_t total = *length;

    if (m_state == AwaitMethod) {
        if (total < 2)
            return;
        consumed = 2;
        if (bytes[0] != 5) {
            Fail(0);
            return;
        }
        if (bytes[1] == 0) {
            SendConnectCommand();
        } else if (bytes[1] == 2) {
            SendCredentials();
        } else {
            Fail(0);
            return;
        }
    } else if (m_state == AwaitAuth) {
        if (total < 2)
            return;
        consumed = 2;
        if (bytes[0] != 1 || bytes[1] != 0) {
            Fail(kAccessDeniedError);
            return;
        }
        SendConnectCommand();
    } else if (m_state == AwaitReply) {
        if (total < 4)
            return;
        if (bytes[0] != 5 || bytes[1] != 0) {
            Fail(0);
            return;
        }
        // The full length depends on the address type: 10 bytes for IPv4, 22 for IPv6, and for a
        // name 7 plus its length byte, so 16 for 9 characters. The whole reply must be consumed,
        // or its tail would reach the observer as tunnel data.
        size_t needed = 0;
        switch (bytes[3]) {
        case 1:
            needed = 4 + 4 + 2;
            break;
        case 3:
            if (total < 5)
                return;
            needed = 4 + 1 + bytes[4] + 2;
            break;
        case 4:
            needed = 4 + 16 + 2;
            break;
        default:
            Fail(0);
            return;
        }
        if (total < needed)
            return;
        const unsigned port = (unsigned(bytes[needed - 2]) << 8) | bytes[needed - 1];
        if (bytes[3] == 1) {
            qDebug().noquote() << QStringLiteral("Bound on %1.%2.%3.%4:%5")
                                      .arg(bytes[4]).arg(bytes[5]).arg(bytes[6]).arg(bytes[7]).arg(port);
        } else if (bytes[3] == 4) {
            qDebug().noquote() << "Bound on <IPV6>:" + QString::number(port);
        } else {
            qDebug().noquote() << "Bound on " + QString::fromLatin1(data + 5, bytes[4]) + ":" + QString::number(port);
        }
        consumed = needed;
        m_state = Tunnel;
    }

    // SendCredentials and SendConnectCommand can fail on an overlong field, and the handshake must
    // not continue after that.
    if (m_state == ClosedState)
        return;
    *length = total - consumed;
    std::memmove(data, data + consumed, *length);
    if (m_state == Tunnel) {
        BufferInput(false);
        SignalConnectEvent();
        // The consumed test ends the recursion: a call that took nothing, such as one in Init,
        // would otherwise repeat forever on the same bytes.
        FlushLeftOver();
    } else if (*length > 0 && consumed > 0) {
        // More of the handshake in the same read.
        ProcessInput(data, length);
    }
}

void AsyncSocksProxySocket::Fail(int error)
{
    m_state = ClosedState;
    BufferInput(false);
    Close();
    SetError(kAccessDeniedError);
    SignalCloseEvent(error);
}

} // namespace obrtc
