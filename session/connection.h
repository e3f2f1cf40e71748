#pragma once

#include <session/connectionlocalsession.h>
#include <session/limitations.h>
#include <session/meeting.h>
#include <session/remotecontrolcontroller.h>
#include <session/session.h>
#include <session/sessionsignaling.h>
#include <session/sourcemanager.h>

#include <app/featureflagcheck.h>

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QSize>
#include <QVariantList>

#include <memory>

// The parts' log lines name the Connection function that was called, as they always did:
// OB_CONNECTION_FUNC("startPresent()") is "void halcyon::client::Connection::startPresent()".
#define OB_CONNECTION_FUNC(signature) "void halcyon::client::Connection::" signature

namespace halcyon::whiteboard {
class ShapeModel;
}

namespace halcyon {
class Session;
class SourceManager;
class LocalCamera;
class LocalAudio;
class WebRTCReconnectionManager;

namespace client {
class Meeting;
class Limitations;
class ConnectionJoin;
class ConnectionMedia;
class ConnectionModeration;
class ConnectionPresenting;
class ConnectionSharedItems;
class ConnectionSplitView;

// The size of the primary screen in device pixels (empty without a screen).
QSize desktopSize();

// One meeting as the interface and the rest of the program see it: its status, the local
// participant's session, the meeting, the source selection and what the user can do in it. It
// owns the connection-level signalling and wires the signalling's, the meeting's and the local
// session's signals to its slots, which hand the work to its parts: ConnectionJoin (the join
// state machine, the lobby, losses and leaving), ConnectionPresenting (presenting and the
// invitations to present), ConnectionSplitView (the grid of presenters), ConnectionMedia
// (screen, camera, microphone and audio output), ConnectionModeration (a moderator's actions and
// the screen preview) and ConnectionSharedItems (remote control and the whiteboard).
class Connection : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(halcyon::Session *session READ session NOTIFY sessionChanged)
    Q_PROPERTY(halcyon::client::Meeting *meeting READ meeting NOTIFY meetingChanged)
    Q_PROPERTY(bool reconnecting READ reconnecting NOTIFY reconnectingChanged)
    Q_PROPERTY(halcyon::SourceManager *sourceManager READ sourceManager NOTIFY sourceManagerChanged)
    Q_PROPERTY(bool inputEnabled READ inputEnabled WRITE setInputEnabled NOTIFY inputEnabledChanged)
    Q_PROPERTY(bool localOutputEnabled READ localOutputEnabled WRITE setLocalOutputEnabled
                   NOTIFY localOutputEnabledChanged)
    Q_PROPERTY(bool invited READ invited WRITE setInvited NOTIFY invitedChanged)
    Q_PROPERTY(halcyon::client::Limitations *limitations READ limitations NOTIFY limitationsChanged)
    Q_PROPERTY(halcyon::remotecontrol::RemoteControlController *remoteControlController READ remoteControlController
                   NOTIFY remoteControlControllerChanged)

public:
    enum Status {
        Idle = 0,
        Disconnected = 1,
        Connecting = 2,
        Connected = 3,
        Disconnecting = 4,
        Reconnecting = 5,
        Initialized = 6,
        Failed = 7,
        Closed = 8,
    };
    Q_ENUM(Status)

    enum SignalingError {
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
        ReceiverIdentityChanged = 25,
    };
    Q_ENUM(SignalingError)

    // Why a meeting (or a join) ended that the user did not leave.
    enum EndReason {
        ConnectionLost = 0,
        RemovedFromMeeting = 1,
    };
    Q_ENUM(EndReason)

    // The longest wait for the receiver's call to come up once it has accepted the join.
    static const int CallAnswerTimeoutMs = 20000;

    explicit Connection(QObject *parent = nullptr);
    ~Connection() override;

    Status status() const;
    Session *session() const { return m_local.session(); }
    Meeting *meeting() const { return m_meeting; }
    bool reconnecting() const;
    SourceManager *sourceManager() const { return m_sourceManager; }
    bool inputEnabled() const;
    void setInputEnabled(bool enable);
    bool localOutputEnabled() const;
    void setLocalOutputEnabled(bool enable);
    void setLocalOutputMuted(bool muted);
    // See ConnectionMedia.
    void localOutputStateChanged();
    void restoreLocalOutput();
    bool invited() const { return m_invited; }
    void setInvited(bool invited);
    Limitations *limitations() const { return m_limitations; }
    remotecontrol::RemoteControlController *remoteControlController() const;
    remotecontrol::RemoteControlManager *remoteControlManager() const;
    QString clientUid() const;
    QString meetingUniqueId() const;
    int connectionType() const;
    WebRTCReconnectionManager *reconnectionManager() const;
    // The connection's own view of the feature flags (the configuration's file by default).
    void setFeatureFlags(FeatureFlagCheck flags) { m_featureFlags = std::move(flags); }

    void connectWithID(const QString &meetingId);
    void disconnectFromMeeting();
    // Whether a join is under way (started and not yet in the meeting, nor ended).
    bool isJoining() const;
    // Ends a join under way: the receiver is told when it already took the join, the messenger
    // logs out and the status returns to Idle. Nothing happens outside a join.
    Q_INVOKABLE void cancelJoin();

    // Presenting and moderation.
    Q_INVOKABLE void disconnectClient(QString uid);
    Q_INVOKABLE void clearWhiteboard();
    Q_INVOKABLE void setScreenEnabled(bool enable);
    Q_INVOKABLE void setCamEnabled(bool enable);
    Q_INVOKABLE void setOutputEnabled(bool enable);
    Q_INVOKABLE void inviteToPresent(QString uid);
    Q_INVOKABLE void stopPresentAttendee(QString uid);
    Q_INVOKABLE void approvePresenterPreview(QString uid);
    Q_INVOKABLE void startPresent();
    Q_INVOKABLE void stopPresent();
    Q_INVOKABLE void acceptInvitation();
    Q_INVOKABLE void rejectInvitation();
    Q_INVOKABLE void leaveSplitView();
    Q_INVOKABLE void openGridView();
    Q_INVOKABLE void closeGridView();
    Q_INVOKABLE void inviteClientToGrid(QString uid);
    Q_INVOKABLE void removeClientFromGrid(QString uid);
    Q_INVOKABLE void maximizeClientInGrid(QString uid);
    Q_INVOKABLE void minimizeClientInGrid(QString uid);
    Q_INVOKABLE bool isCapturerActive() { return false; }

Q_SIGNALS:
    void inputEnabledChanged();
    void localOutputEnabledChanged();
    void invitedChanged();
    void statusChanged();
    void sessionChanged();
    void meetingChanged();
    void reconnectingChanged();
    void sourceManagerChanged();
    void limitationsChanged();
    // serviceErrorCode: the meetings service's error code behind the error (a refused receiver
    // request or lobby join), 0 when there is none.
    void connectionError(halcyon::client::Connection::SignalingError errorCode, int serviceErrorCode = 0);
    // The meeting, or the join, ended without the user leaving: the connection was lost or the
    // receiver removed this client.
    void meetingEnded(halcyon::client::Connection::EndReason reason);
    void replayKitClientStarted();
    void screenRecordingPermissionNotGranted();
    void remoteControlControllerChanged();
    void previewApprovalError();

public Q_SLOTS:
    void onJoinedMeeting();
    void onExitedMeeting();

private Q_SLOTS:
    void onConnecting(halcyon::client::SessionSignaling::ConnectionType type);
    void onXmppMeetingAvailable(QString receiverJid, QString clientJid, int lobbysize, QString meetingUuid);
    void onWebsocketConnected(QString state);
    void onConnected(QJsonObject message);
    void onCapabilitiesReceived(QJsonObject message);
    void onConnectionError(halcyon::client::SessionSignaling::SignalingError errorCode, int serviceErrorCode);
    void onDisconnected();
    void onReconnecting();
    void onLobbyJoined(QString meetingId);
    void onLobbyExited(QString meetingId);
    void onLobbyDropped(QString meetingId, QString method);
    void onLobbyUserAdd(QString uid, QString name);
    void onLobbyUserRemove(QString uid, QString name);
    void onMeetingError(int errorCode, QString errorType, QString errorMessage);
    void onUserConnected(QJsonObject node);
    void onStatusChanged();
    void onReconnectAllowChanged();
    void onPreviewScreenAllowChanged();
    void onModeratorPreviewScreenAllowChanged();
    void onRemoteControlAllowChanged();
    void onWebRTCReconnectionTimerFinished(QString uid);
    void onWebRTCReconnectionRetryTimerFinished(QString uid);
    void onScreenEnabledChanged();
    void onCamEnabledChanged();
    void onOutputEnabledChanged();
    void onShapeReceived(whiteboard::ShapeModel *shape);
    void onWhiteboardShapeAdded(const whiteboard::ShapeModel *shape);
    void onSizeChanged();
    void onViewADChanged();
    void onSplitViewChanged();
    void onTeacherStatusChanged();
    void onLocalTrackAdded(QString id);
    void onTrackError();
    void onCameraDeviceChanged();
    void onSourceManagerSelectedScreenSize(QSize size);
    void onPresentInvitation();
    void onPresentInvitationRemoved();
    void onMeRemovedFromPresenter();
    void onPresenterInvitationReceived();
    void onPresenterInvitationRejected();
    void onPresenterChangeAD();
    void onMeetingStatusChanged();
    void onMeetingLocalOutputEnabledChanged();
    void onPresenterChangeFromOtherToMe();
    void onPresentationMessage(QString id, QString message, QString meetingId, QString quality, bool shareAudio,
                               QList<QVariantList> userList);
    void onResultPresentationMessage(QString id, QString message, QString meetingId, QString quality, bool shareAudio,
                                     QList<QVariantList> userList);
    void onPresentationModeMessage(QString id, bool value);
    void onWhiteboardCleared(QString origin_id, QString target_id);
    void onBeginRemoteControlResponse(QJsonObject message);
    void onEndRemoteControlResponse(QJsonObject message);
    void onRemoteControlFinished(QJsonObject message);
    void onReceiverPreviewScreenAction(QString uid, bool isApproved);
    void onModeratorPreviewScreen(QJsonObject message);
    void onApplicationStateChanged(Qt::ApplicationState state);
    void onRequestMediaProjectionAccepted();
    void onRequestMediaProjectionRejected();

public:
    // A signal of a local session and the slot of a connection it reaches, made from their member
    // pointers (link()). A signal of a derived session class reaches the slot from sessions of
    // that class only.
    using SessionLink = void (*)(Session *session, Connection *connection);
    using SessionLinks = QList<SessionLink>;

private:
    template <auto Signal, auto Slot>
    static void link(Session *session, Connection *connection);
    // The signals of a local session made for a call, and of one made to wait in a lobby.
    static const SessionLinks callSessionLinks;
    static const SessionLinks lobbySessionLinks;

    SessionSignaling sessionSignaling;
    LocalCamera *const m_localCamera;
    LocalAudio *const m_localAudio;
    Meeting *const m_meeting;
    Limitations *const m_limitations;
    SourceManager *m_sourceManager = nullptr;
    // The parts read it at each use, so that a check set later reaches them.
    FeatureFlagCheck m_featureFlags;
    // Written by the join part only.
    LocalSession m_local;
    std::unique_ptr<ConnectionMedia> m_media;
    std::unique_ptr<ConnectionModeration> m_moderation;
    std::unique_ptr<ConnectionPresenting> m_presenting;
    std::unique_ptr<ConnectionSplitView> m_splitView;
    std::unique_ptr<ConnectionSharedItems> m_sharedItems;
    std::unique_ptr<ConnectionJoin> m_join;
    bool m_invited = false;
};

} // namespace client
} // namespace halcyon
