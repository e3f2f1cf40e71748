#pragma once

#include <session/connection.h>
#include <session/sessionsignaling.h>

#include <app/featureflagcheck.h>

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QTimer>

#include <memory>

namespace halcyon {
class LocalCamera;
class SourceManager;
class WebRTCReconnectionManager;

namespace client {
class ConnectionMedia;
class ConnectionPresenting;
class ConnectionSharedItems;
class ConnectionSplitView;
class Limitations;
class LocalSession;
class Meeting;

// The join state machine of one meeting, from connectWithID through the subscription, the
// capability checks and the connected message to Connected (directly or through the lobby),
// the transport's losses and the WebRTC reconnection, and back through leaving. It creates the
// local participant's session and the participants' sessions from the receiver's nodes, and
// holds the connection's status. Part of a Connection, which forwards its calls and the
// signalling's messages here.
class ConnectionJoin {
public:
    // The join makes and ends the local session in local, the only part that does. featureFlags
    // is the connection's own, read at each use. callLinks and lobbyLinks connect the signals of a
    // local session made for a call and of one made to wait in a lobby to the connection.
    ConnectionJoin(Connection &connection, SessionSignaling &signaling, LocalSession &local, Meeting *meeting,
                   Limitations *limitations, LocalCamera *localCamera, SourceManager *sourceManager,
                   const FeatureFlagCheck &featureFlags, ConnectionPresenting &presenting,
                   ConnectionSplitView &splitView, ConnectionMedia &media, ConnectionSharedItems &sharedItems,
                   Connection::SessionLinks callLinks, Connection::SessionLinks lobbyLinks);
    ~ConnectionJoin();

    Connection::Status status() const { return m_status; }
    bool reconnecting() const { return m_reconnecting; }
    QString clientUid() const { return m_clientUid; }
    QString meetingUniqueId() const { return m_meetingUniqueId; }
    int connectionType() const { return m_connectionType; }
    WebRTCReconnectionManager *reconnectionManager() const { return m_reconnectionManager.get(); }

    void connectWithID(const QString &meetingId);
    void disconnectFromMeeting();
    bool isJoining() const;
    void cancelJoin();

    void onConnecting(SessionSignaling::ConnectionType type);
    void onXmppMeetingAvailable(const QString &jid, const QString &clientJid, int lobbysize,
                                const QString &meetingUuid);
    void onWebsocketConnected(const QString &state);
    void onCapabilitiesReceived(const QJsonObject &message);
    void onConnected(const QJsonObject &message);
    void onStatusChanged();
    void onUserConnected(const QJsonObject &node);
    void onLobbyJoined(const QString &meetingId);
    void onLobbyExited(const QString &meetingId);
    void onLobbyDropped(const QString &meetingId, const QString &method);
    void onLobbyUserAdd(const QString &uid, const QString &name);
    void onLobbyUserRemove(const QString &uid);
    void onMeetingError(int errorCode, const QString &errorType, const QString &errorMessage);
    void onConnectionError(SessionSignaling::SignalingError errorCode, int serviceErrorCode = 0);
    void onDisconnected();
    // The receiver's "disconnect" for this client: it was removed from the meeting.
    void onRemovedByReceiver();
    void onReconnecting();
    void onWebRTCReconnectionTimerFinished();
    void onWebRTCReconnectionRetryTimerFinished(const QString &uid);

private:
    void setStatus(Connection::Status status);
    QJsonObject localNode() const;
    void createLocalSession(bool webSocket);
    void createLobbySession();
    void connectSession(Session *session, const Connection::SessionLinks &links);
    void closeSession();
    void resetSession();
    void refuse(SessionSignaling::SignalingError code);
    // Leaves after a loss the user did not ask for, and tells the user why (once).
    void endAfterLoss(Connection::EndReason reason, bool closeAll);
    void onCallAnswerTimeout();

    Connection &m_connection;
    SessionSignaling &m_signaling;
    LocalSession &m_local;
    Meeting *const m_meeting;
    Limitations *const m_limitations;
    LocalCamera *const m_localCamera;
    SourceManager *const m_sourceManager;
    const FeatureFlagCheck &m_featureFlags;
    ConnectionPresenting &m_presenting;
    ConnectionSplitView &m_splitView;
    ConnectionMedia &m_media;
    ConnectionSharedItems &m_sharedItems;
    const Connection::SessionLinks m_callLinks;
    const Connection::SessionLinks m_lobbyLinks;
    std::unique_ptr<WebRTCReconnectionManager> m_reconnectionManager;
    Connection::Status m_status = Connection::Idle;
    QString m_clientUid;
    QString m_meetingUniqueId;
    bool m_reconnecting = false;
    int m_connectionType = 0;
    // Set when the meeting reached Connected, cleared at Idle.
    bool m_inMeeting = false;
    // Set once leaving has begun (by the user or after a loss), cleared at the next join.
    bool m_leaving = false;
    // A "local-subscription" was sent and its answer is awaited.
    bool m_subscriptionPending = false;
    // The next loss of the meeting is the receiver's removal of this client.
    bool m_removed = false;
    QTimer m_callAnswerTimer;
};

} // namespace client
} // namespace halcyon
