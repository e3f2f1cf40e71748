#pragma once

#include <session/signaling.h>

#include <QJsonObject>
#include <QList>
#include <QVariantList>

class QTimer;

namespace halcyon {
class Session;

namespace client {

// The connection-level signalling of the client: starts the messenger for a meeting ID, turns its
// route and error events into connection events, sends the subscription, capabilities, join,
// state, moderation and leave messages, and turns the receiver's connection-level replies into
// signals. connectTimer guards the wait for the receiver's answer to a capabilities or join
// request.
class SessionSignaling : public Signaling
{
    Q_OBJECT
public:
    // The route that came up: 0 XMPP, 1 WebSocket.
    enum ConnectionType : int {};
    Q_ENUM(ConnectionType)
    // Codes of connectionError; a receiver's refusal passes its reason through, named or not.
    enum SignalingError : int {
        MeetingFull = 0,
        BadPin = 1,
        DuplicatedUId = 2,
        LoginAsTeacherNotAllowed = 3,
        BadStateOfReceiver = 10,
        InitializationFailed = 11,
        SocketError = 12,
        BadMeetingId = 13,
        UnknownError = 14,
        LoginAsTeacherNotSupported = 16,
        LoginAsTeacherModeratorModeEnabled = 17,
        JoinLobbyNotAvailable = 19,
        LoginAsTeacherModeratorModeDisabled = 21,
        TeacherWithOldReceiverModeratorIsOff = 22,
        TeacherWithOldReceiverModeratorIsOn = 23,
        TeacherInLobbyNotSupportedYet = 24,
        // The receiver at the meeting's address presented a certificate other than the one this
        // computer remembers for it.
        ReceiverIdentityChanged = 25,
    };
    Q_ENUM(SignalingError)
    // The code a refusal with a reason that is no number travels with: no name, so the user
    // interface shows its generic error for it.
    static constexpr int UnrecognisedRefusal = -1;
    // The code of a "connection-refused" message's reason: 0 when it has none.
    static int refusalCode(const QJsonValue &reason);

    explicit SessionSignaling(QObject *parent = nullptr);
    SessionSignaling(ClientMessenger *messenger, QObject *parent);
    ~SessionSignaling() override;

    void registerHandlers() override;

    void connectWithId(const QString &meetingId);
    void requestReceiverIdentification();
    void joinLobby(const Session *session);
    void exitLobby();
    void logout();
    void setReconnectionEnabled(bool enabled);
    void setClientUid(const QString &uid);
    void startConnectTimer();

    void sendLocalSubscription(const QString &uid);
    void requestCapabilities(const Session *session);
    void sendConnect(const Session *session);
    void sendClientInfo(const Session *session);
    void sendDisconnect(const Session *session, const Session *actor = nullptr);
    void sendDropFromLobbyRequest(const Session *from, const Session *target);
    void sendActiveDisplayChange(const Session *target, const Session *actor, bool activate);
    void sendViewActiveDisplay(const Session *session);
    void sendScreenSize(const Session *session);
    void sendMuteScreen(const Session *session);
    void sendActiveCamera(const Session *session);
    void sendTeacherInfo(const Session *session);
    void sendBeginRemoteControl(const Session *session);
    void sendEndRemoteControl(const Session *session);
    void sendPresentation(const Session *session, const QString &message, const QString &presentationId,
                          const QString &quality);
    void sendInvite(const Session *session, const QString &sourceUid, const QString &presentationId);
    void sendKick(const Session *session, const QString &sourceUid, const QString &presentationId);
    void sendMaximize(const Session *session, const QString &sourceUid, const QString &presentationId);
    void sendMinimize(const Session *session, const QString &sourceUid, const QString &presentationId);
    void sendPresentationMode(const Session *session, bool success);
    void sendModeratorPreviewScreen(const Session *session, const QString &action, const QString &trackUuid,
                                    const QString &clientUid, const QString &id, bool success, const QString &reason);
    void sendDrawingCleared(const Session *session, const Session *target);

    QString meetingId() const { return m_meetingId; }

signals:
    void connecting(halcyon::client::SessionSignaling::ConnectionType type);
    // serviceErrorCode: the meetings service's error code behind the error, 0 when there is none.
    void connectionError(halcyon::client::SessionSignaling::SignalingError errorCode, int serviceErrorCode = 0);
    void connected(QJsonObject message);
    void lobbyJoined(QString meetingId);
    void lobbyExited(QString meetingId);
    void lobbyDropped(QString meetingId, QString method);
    void meetingErrorReceived(int errorCode, QString errorType, QString errorMessage);
    void disconnected();
    void reconnecting();
    void xmppMeetingAvailable(QString receiverJid, QString clientJid, int lobbySize = 0,
                              QString meetingUuid = QString());
    void websocketConnected(QString state);
    void clearWhiteboard(QString origin_id, QString target_id);
    void presentationModeMessage(QString id, bool value);
    void presentationMessage(QString id, QString message, QString meetingId, QString quality, bool shareAudio,
                             QList<QVariantList> userList);
    void resultPresentationMessage(QString id, QString message, QString meetingId, QString quality, bool shareAudio,
                                   QList<QVariantList> userList);
    void capabilitiesReceived(QJsonObject message);
    void beginRemoteControlResponse(QJsonObject message);
    void endRemoteControlResponse(QJsonObject message);
    void remoteControlFinished(QJsonObject message);
    void lobbyUserAdd(QString uid, QString name);
    void lobbyUserRemove(QString uid, QString name);
    void receiverPreviewScreenAction(QString uid, bool isApproved);
    void moderatorPreviewScreen(QJsonObject message);

private slots:
    void onConnectedToWebSocket();
    void onConnectedToXmpp();
    void onReceiverJidReceived(QString meetingId, QString meetingUuid, QString branding, QString receiverJid,
                               int status, int lobbySize, QString clientJid);
    void onConnectToLocalMeetingError();
    void onRequestReceiverJidError(int errorCode);
    void onJoinLobbyError();
    void onExitLobbyError();
    void onLobbyJoinedReceived(QString meetingId);
    void onLobbyExitedReceived(QString meetingId);
    void onDroppedFromLobbyReceived(QString meetingId, QString method);
    void onMeetingErrorReceived(int errorCode, QString errorType, QString errorMessage);
    void onDisconnectedFromXmpp();
    void onReconnectingFromXmpp();
    void onReconnectingFromWebSocket();
    void onDisconnectedFromWebSocket();
    void onLoginFailed();
    void onConnectToMeetingTimeout();

private:
    void connectMessenger();
    void emitError(int code);
    void onPresentation(const QJsonObject &message);
    bool sendPresentationRequest(const Session *session, const char *word, const QString &sourceUid,
                                 const QString &presentationId);
    static QString broadcastTo(const Session *session);
    static QString branding();
    static QString userToken();

    QString m_meetingId;
    bool m_certificateRejected = false;
    // A subscription or capabilities request is out and its answer not yet taken.
    bool m_subscriptionAsked = false;
    bool m_capabilitiesAsked = false;
    QTimer *connectTimer = nullptr;
};

} // namespace client
} // namespace halcyon
