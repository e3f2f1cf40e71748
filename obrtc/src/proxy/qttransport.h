#pragma once

#include <obrtc/proxy/socketadapters.h>

#include <QObject>
#include <QTcpSocket>

namespace obrtc {

// A proxy socket's TCP connection over QTcpSocket, on the thread that creates it.
class QtTransport : public QObject, public ProxyTransport
{
    Q_OBJECT
public:
    QtTransport();
    ~QtTransport() override;
    // The socket whose events are reported; set once, before connecting.
    void setAdapter(BufferedReadAdapter *adapter) { m_adapter = adapter; }

    int connectTo(const SocketAddress &address) override;
    int send(const char *data, size_t length) override;
    void close() override;

private:
    void onReadyRead();
    void onDisconnected();
    void onError(QAbstractSocket::SocketError error);

    QTcpSocket *m_socket = nullptr;
    BufferedReadAdapter *m_adapter = nullptr;
    bool m_closing = false;
};

} // namespace obrtc
