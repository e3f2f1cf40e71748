#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>

namespace halcyon {

// The transport through which every signalling message reaches the receiver, as the signalling
// objects see it. LocalClientMessenger is the one implementation.
class ClientMessenger : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool initialize(QJsonObject params) = 0;
    virtual bool logout() = 0;
    virtual void setClientUid(QString uid);
    virtual bool send(QJsonValue message) = 0;
    virtual bool requestReceiverJid(QString meetingId) = 0;
    virtual bool joinLobby(QString meetingId, QString branding, QString name) = 0;
    virtual bool exitLobby(QString meetingId) = 0;
    virtual void setMeetingId(QString meetingId) = 0;
    virtual QString getReceiverIP() = 0;
    virtual void setReconnectionEnabled(bool enabled) = 0;
    // True while the route in use reaches an authenticated receiver: a WebSocket whose certificate
    // matched the one remembered for the receiver, or the relay through the XMPP service.
    virtual bool isReceiverVerified() const { return false; }
    // True while the route in use was lost and is being opened again: what is sent now fails,
    // and connectedToWebSocket or connectedToXMPP (the route is back) or disconnectedFromWebSocket
    // or disconnectedFromXMPP (it is not coming back) follows.
    virtual bool isReconnecting() const { return false; }

signals:
    void received(QJsonValue message);
    void connectedToWebSocket();
    void disconnectedFromWebSocket();
    void reconnectingFromWebSocket();
    void connectedToXMPP();
    void disconnectedFromXMPP();
    void reconnectingFromXMPP();
    void userDisconnected(QString id);
    void receiverJidReceived(QString meetingId, QString meetingUuid, QString branding, QString receiverJid,
                             int status, int lobbySize, QString clientJid);
    void connectToLocalMeetingError();
    // The receiver request failed: errorCode is the meetings service's error code, 0 when it
    // did not answer.
    void requestReceiverJIDError(int errorCode = 0);
    void joinLobbyError();
    void exitLobbyError();
    void lobbyJoinedReceived(QString meetingId);
    void lobbyExitedReceived(QString meetingId);
    void droppedFromLobbyReceived(QString meetingId, QString method);
    void meetingErrorReceived(int errorCode, QString errorType, QString errorMessage);
    void loginFail();
    // The receiver at address presented a certificate other than the one remembered for it; the
    // connection was refused.
    void receiverCertificateRejected(QString address);
};

} // namespace halcyon
