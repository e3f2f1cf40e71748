#pragma once

#include <messaging/clientmessenger.h>
#include <app/featureflagcheck.h>
#include <messaging/messengerroutes.h>
#include <app/servicedefinition.h>

#include <QAbstractSocket>
#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QSslError>
#include <QTimer>

class QWebSocket;

namespace halcyon {

// The process-wide messenger. It finds the receiver from the meeting ID: a ten-character ID is
// the receiver's IPv4 address (TLS WebSocket to port 8443); any other ID is resolved by DNS-SD,
// else through the XMPP service, whose listed services are tried in turn, else messages are
// relayed over XMPP. m_step tracks that progress, m_mode the transport in use.
class LocalClientMessenger : public ClientMessenger
{
    Q_OBJECT
public:
    static LocalClientMessenger *instance();

    // Set before the first instance() call (the resolver is made at construction).
    static void setServiceResolverMaker(ServiceResolverMaker maker);
    static void setXmppMessengerMaker(XmppMessengerMaker maker);

    explicit LocalClientMessenger(QObject *parent = nullptr);
    ~LocalClientMessenger() override;

    bool initialize(QJsonObject params) override;
    bool logout() override;
    bool send(QJsonValue message) override;
    // Keeps this client's uid: a "disconnect" from it ends the meeting on purpose.
    void setClientUid(QString uid) override;
    bool requestReceiverJid(QString meetingId) override;
    bool joinLobby(QString meetingId, QString branding, QString name) override;
    bool exitLobby(QString meetingId) override;
    void setMeetingId(QString meetingId) override;
    QString getReceiverIP() override;
    void setReconnectionEnabled(bool enabled) override;
    bool isReceiverVerified() const override;
    bool isReconnecting() const override;

    // Forgets every remembered receiver certificate.
    static void clearReceiverCertificatePins();

    static QByteArray serialize(const QJsonValue &value);

    static constexpr int kLocalPort = 8443;
    // Opening a receiver's WebSocket has two limits. The first is for the address to answer: the
    // TCP connection made. It leaves a link of 1 s round trip on a busy computer time enough,
    // and an address where nothing answers (a receiver switched off, an ID that names another
    // address) is reported within it.
    static constexpr int kAnswerTimeoutMs = 2500;
    // The second, from the answer on, is for the TLS handshake and the WebSocket upgrade: two
    // round trips more, the receiver's work on them and ours.
    static constexpr int kHandshakeTimeoutMs = 10000;
    // The largest signalling message taken from a receiver. The largest real ones (an offer with
    // many candidates, the participant list of a full meeting) are a few hundred KiB; a larger
    // message, whole or in fragments, closes the connection before it is gathered.
    static constexpr qint64 kMaxMessageBytes = 4 * 1024 * 1024;
    // The most time the receiver's messages take of one turn of the event loop (the window's
    // thread): a burst of them (a receiver announcing hundreds of participants at once) is
    // handled over the following turns, in order, and the window goes on being drawn meanwhile.
    static constexpr int kTurnBudgetMs = 8;
    // The most bytes of received frames that wait for a later turn. Beyond it they are handled at
    // once, as they come: a receiver sending faster than its messages are handled is held back by
    // the connection itself, not by memory.
    static constexpr qint64 kMaxWaitingBytes = kMaxMessageBytes;

private slots:
    void onConnected();
    void onDisconnected();
    void onBinaryMessageReceived(QByteArray message);
    void onSslErrors(QList<QSslError> errors);
    void socketError(QAbstractSocket::SocketError error);
    void onSocketTimeout();
    void onReconnectTimerTimeout();
    void onErrorResolvingService(QString service);
    void onResolvedService(QString service, QString hostName, int port);
    void onXMPPErrorReceived(halcyon::XmppRouteMessenger::XMPPErrorCode error);
    void onReceiverRequestRefused(int errorCode);
    void onJidReceived(QString meetingId, QString meetingUuid, QString branding, QString receiverJid, int status,
                       QList<halcyon::ServiceDefinition> services, int lobbySize);
    void onLobbyJoinedReceived(QString meetingId);
    void onLobbyExitedReceived(QString meetingId);
    void onDroppedFromLobbyReceived(QString meetingId, QString method);
    void onMeetingErrorReceived(int errorCode, QString errorType, QString errorMessage);

private:
    void runConnectionStep();
    void initXmpp(const QJsonObject &params);
    void connectXmppSignals();
    void onMessage(const QJsonValue &message);
    // A received frame: handled now, or after those waiting when this turn's share is spent.
    void takeFrame(const QByteArray &frame);
    void handleFrame(const QByteArray &frame);
    // Handles waiting frames for up to kTurnBudgetMs, then leaves the rest to the next turn.
    void handleWaitingFrames();
    // Handles every waiting frame now: what the receiver sent before its socket closed or failed
    // comes before the news of that.
    void handleAllWaitingFrames();
    void dropWaitingFrames();
    void logoutXMPP();
    void onStable();
    void openWebSocket(const QString &host, int port);
    // The open's limit for the answer is over (the TCP connection made): the limit for the TLS
    // handshake and the upgrade starts.
    void beginHandshake();
    // Stops watching the current socket's TCP connection.
    void forgetTransport();
    void closeWebSocket();
    void retryLocalConnection();
    void processWebSocketDisconnection();
    void processWebSocketDisconnected();
    bool flagEnabled(const QString &flag) const;
    QString ownJid() const;

    QString m_meetingId;
    // The limit of the current open: kAnswerTimeoutMs until the TCP connection is made, then
    // kHandshakeTimeoutMs.
    QTimer m_openTimer;
    QWebSocket *m_webSocket = nullptr;
    // The current socket's TLS socket, whose TCP connection is the receiver's answer, and whether
    // it has answered.
    QPointer<QAbstractSocket> m_transport;
    bool m_answered = false;
    QJsonObject m_params;
    QPointer<XmppRouteMessenger> m_xmppMessenger;
    bool m_xmppSignalsConnected = false;
    // The XMPP messenger reported a lost connection that it is making again.
    bool m_xmppReconnecting = false;
    int m_step = 0;
    int m_mode = 0;
    QList<ServiceDefinition> m_services;
    int m_replyLobbySize = 0;
    QString m_replyMeetingId;
    QString m_replyBranding;
    QString m_replyReceiverJid;
    QString m_replyMeetingUuid;
    ServiceDefinition m_currentService;
    QTimer m_stableTimer;
    bool m_reconnectionEnabled = false;
    int m_retryCount = 0;
    QTimer m_reconnectTimer;
    ReceiverServiceResolver *m_bonjour = nullptr;
    FeatureFlagCheck m_featureFlags;
    QString m_clientUid;
    // Where the current socket was opened: the local retry reopens it.
    QString m_openedHost;
    int m_openedPort = 0;
    // The current socket's receiver certificate matched its pin.
    bool m_receiverVerified = false;
    // Why this client closed the current socket because of what the receiver sent (0: it did not):
    // more than a message may hold, or frames breaking the protocol.
    int m_closedForReceiver = 0;
    // Frames of the current socket waiting for a later turn, oldest first.
    QList<QByteArray> m_waitingFrames;
    qint64 m_waitingBytes = 0;
    QTimer m_waitingTimer;
    // Since the first frame handled in this turn of the event loop (invalid: none yet); the turn
    // timer marks the turn's end.
    QElapsedTimer m_turnClock;
    QTimer m_turnTimer;
};

} // namespace halcyon
