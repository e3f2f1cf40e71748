#pragma once

#include <xmpp/connection.h>

#include <app/featureflagcheck.h>

#include <QList>
#include <QMutex>
#include <QSslError>
#include <QString>

namespace xmpp {
class XMPPClient;

// The link of an XMPPClient to its server: the connection itself, the login state (0 offline,
// 1 logging in, 2 connected), the sending of stanzas, and how a loss is reported: at once, or
// after announced reconnection tries when the reconnection feature is on and the application
// asked for it. Part of an XMPPClient, which forwards the connection's signals here.
class XMPPClientConnection
{
public:
    explicit XMPPClientConnection(XMPPClient &client);
    ~XMPPClientConnection();

    // Null until the first login creates it.
    Connection *connection() const { return m_connection; }
    // Creates the connection; its signals reach the client's slots after connectSignals().
    Connection *create();
    void connectSignals();
    void disconnectSignals();

    // The state of a login that has begun.
    void beginLogin();
    // Connects with the given account, through the proxy of the stored proxy settings where they
    // ask for one of its own.
    void connectToServer(const QString &host, int port, const QString &user, const QString &domain,
                         const QString &resource, const QString &password);
    bool logout();

    QString jid();
    bool isConnected() const { return m_state == 2; }
    int state() const;
    void setReconnectEnabled(bool enabled);
    bool sendPacket(const Stanza &packet);

    void onConnected();
    void onDisconnected();
    void onError(Connection::Error error);
    void onMessageReceived(const Message &message);
    void onSSLErrors(const QList<QSslError> &errors);
    void onStateChanged(Connection::State state);

private:
    void reportLoss();
    void stopReconnecting();
    bool reconnectionActive() const;

    XMPPClient &m_client;
    Connection *m_connection = nullptr;
    int m_state = 0;
    QMutex m_stateMutex;
    QMutex m_counterMutex;
    quint32 m_reconnectionCounter = 0;
    halcyon::FeatureFlagCheck m_featureFlags;
    bool m_reconnectEnabled = false;
};

} // namespace xmpp
