#pragma once

#include <QTcpServer>
#include <QTcpSocket>

// A STUN/TURN credential service on loopback that hands out no ICE servers at all, so that a
// join through the application root keeps its calls on host candidates and never looks up the
// fallback public STUN server. Point "rest/stunturnhost" at baseUrl().
class LocalCredentials : public QTcpServer
{
public:
    LocalCredentials()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    if (!socket->readAll().contains("\r\n\r\n"))
                        return;
                    const QByteArray body = R"({"username":"","password":"","ttl":3600,"uris":[]})";
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n"
                                  "Content-Length: "
                                  + QByteArray::number(body.size()) + "\r\n\r\n" + body);
                    socket->disconnectFromHost();
                });
            }
        });
        listen(QHostAddress::LocalHost, 0);
    }
    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }
};
