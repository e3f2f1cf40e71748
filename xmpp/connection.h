#pragma once

#include <xmpp/stanza.h>

#include <QList>
#include <QNetworkProxy>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QSslError>
#include <QTimer>

#include <memory>
#include <vector>

namespace xmpp {

class Connection;

// What a client connection is told before it connects. A new object starts as a copy of
// defaults(), so a process (or a test) can set the policy values once for every connection.
class ConnectionSettings
{
public:
    enum TlsPolicy { TlsDisabled = 0, TlsOptional, TlsRequired };

    ConnectionSettings();

    // The template every new ConnectionSettings copies.
    static ConnectionSettings &defaults();

    QString host() const { return m_host; }
    void setHost(const QString &host) { m_host = host; }
    int port() const { return m_port; }
    void setPort(int port) { m_port = port; }
    QString domain() const { return m_domain; }
    void setDomain(const QString &domain) { m_domain = domain; }
    QString user() const { return m_user; }
    void setUser(const QString &user) { m_user = user; }
    QString resource() const { return m_resource; }
    void setResource(const QString &resource) { m_resource = resource; }
    QString password() const { return m_password; }
    void setPassword(const QString &password) { m_password = password; }

    // user@domain and user@domain/resource.
    QString jidBare() const;
    QString jid() const;

    TlsPolicy tlsPolicy() const { return m_tlsPolicy; }
    void setTlsPolicy(TlsPolicy policy) { m_tlsPolicy = policy; }
    // Trusted authorities; by default the system store, read once per process.
    QList<QSslCertificate> caCertificates() const;
    void setCaCertificates(const QList<QSslCertificate> &certificates);
    // Name the server certificate must carry; empty means the XMPP domain (never the host).
    QString peerVerifyName() const;
    void setPeerVerifyName(const QString &name) { m_peerVerifyName = name; }
    // Bit mask of gloox SASL mechanisms; 0 means every mechanism the engine knows.
    int saslMechanisms() const { return m_saslMechanisms; }
    void setSaslMechanisms(int mask) { m_saslMechanisms = mask; }

    // Milliseconds between keep-alive pings and how long a ping may stay unanswered.
    int keepAliveInterval() const { return m_keepAliveInterval; }
    void setKeepAliveInterval(int ms) { m_keepAliveInterval = ms; }
    int keepAliveTimeout() const { return m_keepAliveTimeout; }
    void setKeepAliveTimeout(int ms) { m_keepAliveTimeout = ms; }
    // Longest time from starting to connect until the session is up (TCP, TLS, login).
    int connectTimeout() const { return m_connectTimeout; }
    void setConnectTimeout(int ms) { m_connectTimeout = ms; }

    bool autoReconnectionEnabled() const { return m_autoReconnect; }
    void setAutoReconnectionEnabled(bool enabled) { m_autoReconnect = enabled; }
    // Delays before the 1st, 2nd, ... attempt after a lost connection; the last one repeats.
    QList<int> reconnectIntervals() const { return m_reconnectIntervals; }
    void setReconnectIntervals(const QList<int> &ms) { m_reconnectIntervals = ms; }
    // Delay before reconnecting after a keep-alive loss.
    int keepAliveReconnectInterval() const { return m_keepAliveReconnectInterval; }
    void setKeepAliveReconnectInterval(int ms) { m_keepAliveReconnectInterval = ms; }

    QNetworkProxy networkProxy() const { return m_proxy; }
    void setNetworkProxy(const QNetworkProxy &proxy) { m_proxy = proxy; }

private:
    explicit ConnectionSettings(bool);

    QString m_host;
    int m_port = 5222;
    QString m_domain;
    QString m_user;
    QString m_resource;
    QString m_password;
    TlsPolicy m_tlsPolicy = TlsRequired;
    bool m_caSet = false;
    QList<QSslCertificate> m_caCertificates;
    QString m_peerVerifyName;
    int m_saslMechanisms = 0;
    int m_keepAliveInterval = 60000;
    int m_keepAliveTimeout = 20000;
    int m_connectTimeout = 30000;
    bool m_autoReconnect = true;
    QList<int> m_reconnectIntervals{10000, 20000, 40000, 60000};
    int m_keepAliveReconnectInterval = 1000;
    QNetworkProxy m_proxy{QNetworkProxy::DefaultProxy};
};

// A plug-in of the connection: sees every incoming stanza (in the order the extensions were
// added) and may consume it.
class ConnectionExtension : public QObject
{
    Q_OBJECT
public:
    explicit ConnectionExtension(QObject *parent = nullptr);
    ~ConnectionExtension() override;

    virtual QStringList discoveryFeatures() const;
    // Returns true when the stanza was handled; nothing else sees it then.
    virtual bool handleStanza(const QDomElement &stanza) = 0;

    Connection *client() const { return m_client; }

private:
    friend class Connection;
    QPointer<Connection> m_client;
};

class Engine;

// One client connection to an XMPP server. The stream (set-up, SASL, binding, stream errors,
// ping and service discovery answers) runs in gloox; the socket and TLS are Qt's, so every
// event arrives on the thread that owns this object, without polling.
class Connection : public QObject
{
    Q_OBJECT
public:
    enum State { DisconnectedState = 0, ConnectingState, ConnectedState };
    Q_ENUM(State)
    enum Error { NoError = 0, SocketError, KeepAliveError, XmppStreamError };
    Q_ENUM(Error)
    enum LogType { DebugMessage = 0, InformationMessage, WarningMessage };

    explicit Connection(QObject *parent = nullptr);
    ~Connection() override;

    // Extensions are not owned; they are offered stanzas in the order they were added.
    void addExtension(ConnectionExtension *extension);
    bool removeExtension(ConnectionExtension *extension);
    QList<ConnectionExtension *> extensions() const;

    // Starts connecting with these settings (dropping any current connection). The initial
    // presence is sent once the session is up.
    void connectToServer(const ConnectionSettings &settings,
                         const Presence &initialPresence = Presence());
    // Ends the connection and cancels any pending reconnection.
    void disconnectFromServer();

    // Writes the stanza while the session is up; false otherwise.
    bool sendStanza(const Stanza &stanza);
    bool sendPacket(const Stanza &stanza) { return sendStanza(stanza); }

    State state() const { return m_state; }
    bool isConnected() const { return m_state == ConnectedState; }
    // The configured full JID (user@domain/resource).
    QString jid() const { return m_settings.jid(); }
    ConnectionSettings configuration() const { return m_settings; }
    // Condition of the last stream error (or NotAuthorized after a failed login).
    StanzaError::Condition xmppStreamError() const { return m_streamError; }
    // True while a reconnection attempt is scheduled.
    bool isReconnectPending() const { return m_reconnectTimer.isActive(); }

signals:
    void connected();
    void disconnected();
    void stateChanged(xmpp::Connection::State state);
    void errorOccurred(xmpp::Connection::Error error);
    void sslErrors(const QList<QSslError> &errors);
    void iqReceived(const xmpp::Iq &iq);
    void presenceReceived(const xmpp::Presence &presence);
    void messageReceived(const xmpp::Message &message);
    void logMessage(int type, const QString &text);

private:
    friend class Engine;
    friend class Transport;
    friend class TlsBridge;

    void startEngine();
    void retireEngine(bool graceful);
    void setState(State state);
    void scheduleReconnect(int delayMs);
    void loseConnection(Error error, bool reconnect, int delayMs);
    int nextReconnectDelay();
    void sendPing();

    // Called by the engine.
    void engineConnected();
    void engineDisconnected(int reason);
    bool engineStanza(const QString &xml, const QString &name);
    void engineActivity();
    void engineSslErrors(const QList<QSslError> &errors);
    void engineLog(int type, const QString &text);

    ConnectionSettings m_settings;
    Presence m_initialPresence;
    State m_state = DisconnectedState;
    StanzaError::Condition m_streamError = StanzaError::UndefinedCondition;
    QList<QPointer<ConnectionExtension>> m_extensions;
    Engine *m_engine = nullptr;
    std::vector<std::unique_ptr<Engine>> m_retired;
    bool m_sslFailed = false;
    int m_reconnectTries = 0;
    QTimer m_connectTimer;
    QTimer m_keepAliveTimer;
    QTimer m_keepAliveTimeoutTimer;
    QTimer m_reconnectTimer;
    int m_pingCounter = 0;
};

} // namespace xmpp
