#pragma once

#include "connection.h"
#include "iq/meetings/meetingsiq.h"
#include "iq/signaling/quillonsignalingiq.h"
#include <featureflagcheck.h>
#include <servicedefinition.h>

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QTimer>

namespace xmpp {

namespace iq {
class XMPPMeetingsManager;
class XMPPQuillonSignalingManager;
} // namespace iq

// The application's one XMPP client: login, connection state and reconnection reporting,
// the meetings-service requests and the received IQs as typed signals.
class XMPPClient : public QObject
{
    Q_OBJECT
public:
    enum IQType { Error = 0, Get, Set, Result };
    Q_ENUM(IQType)
    enum MeetingStatus { Ongoing = 0, Terminated, Expired, Offline, Unknown };
    Q_ENUM(MeetingStatus)

    explicit XMPPClient(QObject *parent = nullptr);
    ~XMPPClient() override;

    bool login(const QString &host, const int &port, const QString &user, const QString &domain,
               const QString &resource, const QString &password);
    bool logout();
    QString jid();
    bool isConnected() const;
    int state() const;
    void setReconnectEnabled(bool enabled);
    bool sendPacket(const Stanza &packet);

    // Meetings service.
    bool createMeeting(const QString &apiVersion, const QString &quillonVersion,
                       const QList<halcyon::ServiceDefinition> &services, const QString &branding,
                       const int &lobbySize);
    bool requestReceiverJid(const QString &meetingId);
    bool joinLobby(const QString &meetingId, const QString &branding, const QString &name);
    bool exitLobby(const QString &meetingId);

    // Address of the meetings service for the domain of the last login.
    QString meetingsComponentJid() const { return m_meetingsJid; }

signals:
    void createMeetingError(int errorCode);
    void createMeetingError();
    void terminateMeetingError();
    void requestReceiverJidError(int errorCode);
    void requestReceiverJidError();
    void joinLobbyError();
    void exitLobbyError();
    void connected();
    void loginFail();
    void disconnected();
    void reconnecting();
    void error(xmpp::StanzaError::Condition condition);
    void sslError();
    void messageReceived(QString message);
    void createMeetingReceived(xmpp::XMPPClient::IQType type);
    void meetingCreatedReceived(xmpp::XMPPClient::IQType type, QString meetingId, QString meetingUuid,
                                QString mucJid, QString branding, int lobbySize);
    void terminateMeetingReceived(xmpp::XMPPClient::IQType type, QString meetingId);
    void meetingTerminatedReceived(xmpp::XMPPClient::IQType type, QString meetingId);
    void requestReceiverJidReceived(xmpp::XMPPClient::IQType type, QString meetingId);
    void receiverJidReceived(xmpp::XMPPClient::IQType type, QString meetingId, QString meetingUuid,
                             QString branding, QString receiverJid, xmpp::XMPPClient::MeetingStatus status,
                             QList<halcyon::ServiceDefinition> services, int lobbySize);
    void lobbyJoinedReceived(xmpp::XMPPClient::IQType type, QString meetingId);
    void lobbyExitedReceived(xmpp::XMPPClient::IQType type, QString meetingId);
    void droppedFromLobbyReceived(xmpp::XMPPClient::IQType type, QString meetingId, QString method);
    void meetingErrorReceived(xmpp::XMPPClient::IQType type, int errorCode, QString errorType,
                              QString meetingMessage);

    void connectToMeetingIqReceived(xmpp::iq::ConnectToMeetingIq iq);
    void connectionRefusedIqReceived(xmpp::iq::ConnectionRefusedIq iq);
    void connectedToMeetingIqReceived(xmpp::iq::ConnectedToMeetingIq iq);
    void connectToQuillonNotificationIqReceived(xmpp::iq::ConnectToQuillonNotificationIq iq);
    void disconnectFromMeetingIqReceived(xmpp::iq::DisconnectFromMeetingIq iq);
    void lobbyJoinedIqReceived(xmpp::iq::LobbyJoinedIq iq);
    void lobbyExitedIqReceived(xmpp::iq::LobbyExitedIq iq);
    void dropFromLobbyIqReceived(xmpp::iq::DropFromLobbyIq iq);
    void droppedFromLobbyIqReceived(xmpp::iq::DroppedFromLobbyIq iq);
    void requestLobbyMetaIqReceived(xmpp::iq::RequestLobbyMetaIq iq);
    void lobbyMetaIqReceived(xmpp::iq::LobbyMetaIq iq);

public slots:
    void onConnected();
    void onDisconnected();
    void onError(xmpp::Connection::Error error);
    void onMessageReceived(xmpp::Message message);
    void onPresenceReceived(xmpp::Presence presence);
    void onIqReceived(xmpp::Iq iq);
    void onSSLErrors(QList<QSslError> errors);
    void onStateChanged(xmpp::Connection::State state);
    void onLogMessage(int type, QString msg);

    void onMeetingErrorIqReceived(xmpp::iq::MeetingErrorIq iq);
    void onCreateMeetingIqReceived(xmpp::iq::CreateMeetingIq iq);
    void onMeetingCreatedIqReceived(xmpp::iq::MeetingCreatedIq iq);
    void onTerminateMeetingIqReceived(xmpp::iq::TerminateMeetingIq iq);
    void onMeetingTerminatedIqReceived(xmpp::iq::MeetingTerminatedIq iq);
    void onRequestReceiverJidIqReceived(xmpp::iq::RequestReceiverJidIq iq);
    void onReceiverJidIqReceived(xmpp::iq::ReceiverJidIq iq);
    void onLobbyJoinedIqReceived(xmpp::iq::LobbyJoinedIq iq);
    void onLobbyExitedIqReceived(xmpp::iq::LobbyExitedIq iq);
    void onDropFromLobbyIqReceived(xmpp::iq::DropFromLobbyIq iq);
    void onDroppedFromLobbyIqReceived(xmpp::iq::DroppedFromLobbyIq iq);
    void onRequestLobbyMetaIqReceived(xmpp::iq::RequestLobbyMetaIq iq);
    void onLobbyMetaIqReceived(xmpp::iq::LobbyMetaIq iq);

    void onConnectToMeetingIqReceived(xmpp::iq::ConnectToMeetingIq iq);
    void onConnectionRefusedIqReceived(xmpp::iq::ConnectionRefusedIq iq);
    void onConnectedToMeetingIqReceived(xmpp::iq::ConnectedToMeetingIq iq);
    void onConnectToQuillonNotificationIqReceived(xmpp::iq::ConnectToQuillonNotificationIq iq);
    void onDisconnectFromMeetingIqReceived(xmpp::iq::DisconnectFromMeetingIq iq);

private:
    enum RequestKind { CreateMeeting = 0, TerminateMeeting, ReceiverJid, JoinLobby, ExitLobby };

    void createExtensions();
    void makeConnections();
    // Records the request and arms its time-out; returns the result of sending.
    bool sendRequest(iq::MeetingsIq &iq, RequestKind kind);
    void reportLoss();
    void stopReconnecting();
    bool settle(const QString &id);
    bool reconnectionActive() const;

    QHash<QString, int> m_pendingRequests;
    Connection *m_client = nullptr;
    int m_state = 0;
    QMutex m_stateMutex;
    QMutex m_counterMutex;
    QString m_meetingsJid;
    quint32 m_reconnectionCounter = 0;
    iq::XMPPMeetingsManager *m_meetingsManager = nullptr;
    iq::XMPPQuillonSignalingManager *m_signalingManager = nullptr;
    halcyon::FeatureFlagCheck m_featureFlags;
    bool m_reconnectEnabled = false;
};

} // namespace xmpp
