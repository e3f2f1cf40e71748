#pragma once

#include <obrtc/proxy/cryptstring.h>
#include <obrtc/proxy/httpcommon.h>
#include <obrtc/proxy/proxyendpoint.h>

#include <QByteArray>

#include <memory>
#include <string>

namespace obrtc {

// The socket error a proxy's refusal of the credentials is reported with.
extern const int kAccessDeniedError;

// The TCP connection a proxy socket wraps.
class ProxyTransport
{
public:
    virtual ~ProxyTransport() = default;
    // Starts connecting; the outcome comes back through the socket's OnConnectEvent or
    // OnCloseEvent. Returns 0, or an error when the attempt cannot start.
    virtual int connectTo(const SocketAddress &address) = 0;
    // Writes bytes; returns how many were taken, or -1.
    virtual int send(const char *data, size_t length) = 0;
    // Closes without reporting a close event.
    virtual void close() = 0;
};

// What a proxy socket reports to its user.
class ProxySocketObserver
{
public:
    virtual ~ProxySocketObserver() = default;
    // The tunnel is open (or, for a port-80 destination, the proxy itself is connected).
    virtual void onConnectEvent() = 0;
    // Bytes through the tunnel.
    virtual void onReadEvent(const QByteArray &data) = 0;
    virtual void onCloseEvent(int error) = 0;
};

// Holds back what the proxy sends while the handshake runs, then passes bytes through.
class BufferedReadAdapter
{
public:
    enum State { Connecting, Connected, Closed };
    static constexpr size_t kBufferSize = 1024;

    BufferedReadAdapter(ProxyTransport *transport, ProxySocketObserver *observer);
    virtual ~BufferedReadAdapter();

    // Entry points for the transport.
    virtual void OnConnectEvent() = 0;
    void OnReadEvent(const char *data, size_t length);
    virtual void OnCloseEvent(int error);

    virtual int Connect(const SocketAddress &address) = 0;
    virtual int Close() = 0;
    virtual State GetState() const = 0;
    virtual SocketAddress GetRemoteAddress() const = 0;
    int Send(const char *data, size_t length);
    int GetError() const { return m_error; }

protected:
    virtual void ProcessInput(char *data, size_t *length) = 0;
    void BufferInput(bool on);
    int DirectSend(const char *data, size_t length) { return m_transport->send(data, length); }
    void SetError(int error) { m_error = error; }
    void SignalConnectEvent() { m_observer->onConnectEvent(); }
    void SignalReadEvent(const QByteArray &data) { m_observer->onReadEvent(data); }
    void SignalCloseEvent(int error) { m_observer->onCloseEvent(error); }
    // Delivers what is left in the buffer once the tunnel is open.
    void FlushLeftOver();
    ProxyTransport *transport() const { return m_transport.get(); }

private:
    std::unique_ptr<ProxyTransport> m_transport;
    ProxySocketObserver *m_observer;
    char m_buffer[kBufferSize];
    size_t m_length = 0;
    bool m_buffering = false;
    int m_error = 0;
};

// Opens a tunnel with an HTTP/1.0 CONNECT request, answering the proxy's authentication challenges.
class AsyncHttpsProxySocket : public BufferedReadAdapter
{
public:
    enum HttpsProxyState {
        Init = 0,
        AwaitStatus = 1,
        AwaitChallenge = 2,
        DrainHeaders = 3,
        FailHeaders = 4,
        OkHeaders = 5,
        DrainBody = 6,
        Tunnel = 7,
        Reconnect = 8,
        ClosedState = 9
    };
    // Limits against a proxy that never ends its answer.
    static constexpr size_t kMaxHeaderBytes = 16 * 1024;
    static constexpr size_t kMaxBodyBytes = 64 * 1024;

    // Takes ownership of the transport.
    AsyncHttpsProxySocket(ProxyTransport *transport, ProxySocketObserver *observer, const std::string &userAgent,
                          const SocketAddress &proxy, const std::string &username, const CryptStringHolder &password);
    ~AsyncHttpsProxySocket() override;

    SocketAddress GetRemoteAddress() const override { return m_destination; }
    int Connect(const SocketAddress &address) override;
    int Close() override;
    State GetState() const override;
    void OnConnectEvent() override;
    void OnCloseEvent(int error) override;
    HttpsProxyState state() const { return m_state; }

protected:
    void ProcessInput(char *data, size_t *length) override;

private:
    void SendConnectRequest();
    void HandleHeaderLine(const char *line, size_t length);
    void EndResponse();
    void Fail(int error);

    SocketAddress m_proxy;
    SocketAddress m_destination;
    std::string m_userAgent;
    std::string m_username;
    std::string m_extraHeaders;
    CryptStringHolder m_password;
    size_t m_contentLength = 0;
    size_t m_headerBytes = 0;
    // Counts the connections to the proxy, so that input of an earlier one is dropped.
    unsigned m_generation = 0;
    int m_deferredError = 0;
    HttpsProxyState m_state = ClosedState;
    bool m_expectClose = true;
    HttpAuthContext *m_authContext = nullptr;
    std::string m_ignoredSchemes;
};

// Opens a tunnel with a SOCKS5 handshake, with user name and password when given.
class AsyncSocksProxySocket : public BufferedReadAdapter
{
public:
    enum SocksProxyState { Init = 0, AwaitMethod = 1, AwaitAuth = 2, AwaitReply = 3, Tunnel = 4, ClosedState = 5 };

    AsyncSocksProxySocket(ProxyTransport *transport, ProxySocketObserver *observer, const SocketAddress &proxy,
                          const std::string &username, const CryptStringHolder &password);
    ~AsyncSocksProxySocket() override;

    SocketAddress GetRemoteAddress() const override { return m_destination; }
    int Connect(const SocketAddress &address) override;
    int Close() override;
    State GetState() const override;
    void OnConnectEvent() override;
    void OnCloseEvent(int error) override;
    SocksProxyState state() const { return m_state; }

protected:
    void ProcessInput(char *data, size_t *length) override;

private:
    void SendGreeting();
    void SendCredentials();
    void SendConnectCommand();
    void Fail(int error);

    SocksProxyState m_state = ClosedState;
    SocketAddress m_proxy;
    SocketAddress m_destination;
    std::string m_username;
    CryptStringHolder m_password;
};

} // namespace obrtc
