/*
 * Declares the single QObject through which the application uses XMPP. Calls go down through the
 * public methods, stanzas come up from the connection and extension managers into the public
 * slots, and results leave as signals. Between slot and signal stands one of five private parts,
 * which decides whether and in what form an event is passed on. Typical use is to connect to the
 * signals, call login, wait for connected, then make meeting requests and listen for their
 * answers. The parts exist for the whole life of the object, while the connection behind them
 * appears only with the first login.
 */
#pragma once

#include <xmpp/connection.h>
#include <xmpp/iq/device/deviceinfoiq.h>
#include <xmpp/iq/device/lumoraiq.h>
#include <xmpp/iq/media/mediaiq.h>
#include <xmpp/iq/meetings/lobbyiq.h>
#include <xmpp/iq/meetings/lobbymetaiq.h>
#include <xmpp/iq/meetings/meetingerroriq.h>
#include <xmpp/iq/meetings/meetinglifecycleiq.h>
#include <xmpp/iq/meetings/meetingsiq.h>
#include <xmpp/iq/meetings/receiverjidiq.h>
#include <xmpp/iq/signaling/xmppquillonsignalingmanager.h>
#include <app/featureflagcheck.h>
#include <app/servicedefinition.h>

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QTimer>

#include <memory>

namespace xmpp {

// Forward declarations are enough because the members are unique_ptr. This keeps the part headers
// out of every file that includes this one, but requires the constructor and destructor to be
// defined in the source file.
class XMPPClientConnection;
class XMPPClientDevices;
class XMPPClientMedia;
class XMPPClientMeetings;
class XMPPClientSignaling;

// The application's one XMPP client: login, connection state and reconnection reporting,
// the meetings-service requests and the received IQs as typed signals. The work is done by its
// parts, one a job: the link to the server (XMPPClientConnection), the meetings service
// (XMPPClientMeetings), and the received IQs of the peer-signalling (XMPPClientSignaling), media
// (XMPPClientMedia) and device-management (XMPPClientDevices) extensions; the slots forward there.
class XMPPClient : public QObject
{
    Q_OBJECT
public:
    // The values match xmpp::Iq::Type one for one (Error 0, Get 1, Set 2, Result 3), so a cast
    // between the two keeps its meaning. Change the order only in both places.
    enum IQType { Error = 0, Get, Set, Result };
    // Makes the value names known to the meta-object system, so qDebug prints Get rather than 1.
    // It must follow the enum it names.
    Q_ENUM(IQType)
    enum MeetingStatus { Ongoing = 0, Terminated, Expired, Offline, Unknown };
    // The status travels in receiverJidReceived, and the constructor registers the type for queued
    // delivery.
    Q_ENUM(MeetingStatus)

    explicit XMPPClient(QObject *parent = nullptr);
    // Detaches the connection's signals first, then releases the extension parts and last the
    // connection part.
    ~XMPPClient() override;

    // Returns false without side effects if a string is empty or the port is not positive. True
    // means only that the attempt has begun; wait for connected, loginFail or another connection
    // signal for the outcome. Repeated calls reuse an existing connection object.
    bool login(const QString &host, const int &port, const QString &user, const QString &domain,
               const QString &resource, const QString &password);
    // False when no connection object exists. Also forgets the state of the current meeting, so
    // the receiver JID must be learned or set again afterwards.
    bool logout();
    // Not const, unlike the other queries, so it cannot be called through a const client.
    QString jid();
    bool isConnected() const;
    // The connection state as a plain number, so that callers need not use the enum of the
    // connection class.
    int state() const;
    // May be called before login, since the connection part that receives the setting exists from
    // construction on.
    void setReconnectEnabled(bool enabled);
    // Accepts any stanza class by reference to the base. Iq objects already carry a generated id,
    // whereas a Message or Presence has none until setId is called.
    bool sendPacket(const Stanza &packet);

    // Meetings service.
    bool createMeeting(const QString &apiVersion, const QString &quillonVersion,
                       const QList<halcyon::ServiceDefinition> &services, const QString &branding,
                       const int &lobbySize);
    // The answer arrives as receiverJidReceived, or as one of the requestReceiverJidError signals.
    bool requestReceiverJid(const QString &meetingId);
    // The result only concerns the request itself; the service's answer follows as
    // lobbyJoinedReceived or joinLobbyError.
    bool joinLobby(const QString &meetingId, const QString &branding, const QString &name);
    // Counterpart of joinLobby, answered by lobbyExitedReceived or exitLobbyError.
    bool exitLobby(const QString &meetingId);

    // Address of the meetings service for the domain of the last login.
    QString meetingsComponentJid() const;

    // The receiver of the current meeting: the only sender whose device-management IQs are
    // accepted. Set by the receiver-JID reply and by the messenger; cleared at logout.
    QString meetingReceiverJid() const;
    void setMeetingReceiverJid(const QString &jid);

signals:
    // Overloaded with a variant without arguments, so a pointer-to-member connect has to choose
    // one, for example with qOverload<int>. A receiver interested in every failure should connect
    // to both.
    void createMeetingError(int errorCode);
    void createMeetingError();
    void terminateMeetingError();
    // The same pair of overloads as for createMeetingError: with an error code, and without one.
    void requestReceiverJidError(int errorCode);
    void requestReceiverJidError();
    // A join or exit request failed: the service's error answer (its code, XMPP error type and
    // text), or no answer in time (code 0, empty type).
    void joinLobbyError(int errorCode, QString errorType, QString errorMessage);
    void exitLobbyError(int errorCode, QString errorType, QString errorMessage);
    // The signals from here to messageReceived report on the link to the server rather than on a
    // meeting. They can come at any time after login, not just as an answer to a call.
    void connected();
    void loginFail();
    void disconnected();
    void reconnecting();
    // Carries only the defined condition; the numeric code and the text of a StanzaError are not
    // part of it.
    void error(xmpp::StanzaError::Condition condition);
    void sslError();
    // Delivers a plain string, so the sender and type of the Message are not available to the
    // receiver.
    void messageReceived(QString message);
    // The meeting signals start with the IQ type, so that a receiver can tell a request from a
    // result. The remaining arguments are unpacked fields, which spares the receiver the IQ
    // classes.
    void createMeetingReceived(xmpp::XMPPClient::IQType type);
    // Both a meeting id and a meeting UUID are passed. The other requests of this class, such as
    // joinLobby, take the id.
    void meetingCreatedReceived(xmpp::XMPPClient::IQType type, QString meetingId, QString meetingUuid,
                                QString mucJid, QString branding, int lobbySize);
    void terminateMeetingReceived(xmpp::XMPPClient::IQType type, QString meetingId);
    void meetingTerminatedReceived(xmpp::XMPPClient::IQType type, QString meetingId);
    void requestReceiverJidReceived(xmpp::XMPPClient::IQType type, QString meetingId);
    // Answer to requestReceiverJid. Check the status before using the address, since it can also
    // report a meeting as Terminated, Expired or Offline.
    void receiverJidReceived(xmpp::XMPPClient::IQType type, QString meetingId, QString meetingUuid,
                             QString branding, QString receiverJid, xmpp::XMPPClient::MeetingStatus status,
                             QList<halcyon::ServiceDefinition> services, int lobbySize);
    void lobbyJoinedReceived(xmpp::XMPPClient::IQType type, QString meetingId);
    void lobbyExitedReceived(xmpp::XMPPClient::IQType type, QString meetingId);
    void droppedFromLobbyReceived(xmpp::XMPPClient::IQType type, QString meetingId, QString method);
    // The general error report of the meetings service, with the same code, type and text layout
    // as joinLobbyError.
    void meetingErrorReceived(xmpp::XMPPClient::IQType type, int errorCode, QString errorType,
                              QString meetingMessage);

    // Received IQs, each passed on by the type rule of its class.
    void connectToMeetingIqReceived(xmpp::iq::ConnectToMeetingIq iq);
    // The IQ signals use fully qualified type names because Qt matches string-based connections
    // and queued argument types by the written name. Each IQ is passed by value, so a receiver may
    // keep or change its copy.
    void connectionRefusedIqReceived(xmpp::iq::ConnectionRefusedIq iq);
    void connectedToMeetingIqReceived(xmpp::iq::ConnectedToMeetingIq iq);
    void connectToQuillonNotificationIqReceived(xmpp::iq::ConnectToQuillonNotificationIq iq);
    void setScreenSizeIqReceived(xmpp::iq::SetScreenSizeIq iq);
    void disconnectFromMeetingIqReceived(xmpp::iq::DisconnectFromMeetingIq iq);
    void setTeacherIqReceived(xmpp::iq::SetTeacherIq iq);
    void setConnectionStatusIqReceived(xmpp::iq::SetConnectionStatusIq iq);
    void becomeActiveDisplayIqReceived(xmpp::iq::BecomeActiveDisplayIq iq);
    // A response has its own class and signal. Whoever sends the request must connect to this one
    // and not wait for the request signal to come back.
    void becomeActiveDisplayResponseIqReceived(xmpp::iq::BecomeActiveDisplayResponseIq iq);
    void beginRemoteControlIqReceived(xmpp::iq::BeginRemoteControlIq iq);
    void beginRemoteControlResponseIqReceived(xmpp::iq::BeginRemoteControlResponseIq iq);
    void endRemoteControlIqReceived(xmpp::iq::EndRemoteControlIq iq);
    void endRemoteControlResponseIqReceived(xmpp::iq::EndRemoteControlResponseIq iq);
    void remoteControlFinishedIqReceived(xmpp::iq::RemoteControlFinishedIq iq);
    void showActiveDisplayIqReceived(xmpp::iq::ShowActiveDisplayIq iq);
    void activeDisplayCameraStatusIqReceived(xmpp::iq::ActiveDisplayCameraStatusIq iq);
    void muteScreenIqReceived(xmpp::iq::MuteScreenIq iq);
    void muteMicIqReceived(xmpp::iq::MuteMicIq iq);
    void cameraActivatedIqReceived(xmpp::iq::CameraActivatedIq iq);
    void enableFileSharingIqReceived(xmpp::iq::EnableFileSharingIq iq);
    void shareFileIqReceived(xmpp::iq::ShareFileIq iq);
    void shareFileResponseIqReceived(xmpp::iq::ShareFileResponseIq iq);
    void shareFileDownloadedIqReceived(xmpp::iq::ShareFileDownloadedIq iq);
    void airplayRotateIqReceived(xmpp::iq::AirplayRotateIq iq);
    // Negotiation, call and track messages come as separate signals. A receiver that depends on
    // their order should handle them in one thread with one kind of connection, because Qt keeps
    // the order of queued events only per receiving thread.
    void webrtcNegotiationIqReceived(xmpp::iq::WebrtcNegotiationIq iq);
    void callUpIqReceived(xmpp::iq::CallUpIq iq);
    void hangUpIqReceived(xmpp::iq::HangUpIq iq);
    void acceptCallIqReceived(xmpp::iq::AcceptCallIq iq);
    void trackUuidIqReceived(xmpp::iq::TrackUuidIq iq);
    void clearDrawingsIqReceived(xmpp::iq::ClearDrawingsIq iq);
    void shareFileCancelIqReceived(xmpp::iq::ShareFileCancelIq iq);
    void mediaStreamLabelIqReceived(xmpp::iq::MediaStreamLabelIq iq);
    // The file offer and its possible ends are separate signals: accepted, rejected, or cancelled
    // from the sending or the receiving side. A receiver that tracks transfers has to listen to
    // all of them to release its state.
    void sendFileIqReceived(xmpp::iq::SendFileIq iq);
    void acceptFileIqReceived(xmpp::iq::AcceptFileIq iq);
    void rejectFileIqReceived(xmpp::iq::RejectFileIq iq);
    void cancelSendFileIqReceived(xmpp::iq::CancelSendFileIq iq);
    void cancelReceiveFileIqReceived(xmpp::iq::CancelReceiveFileIq iq);
    void presentationIqReceived(xmpp::iq::PresentationIq iq);
    void presentationModeIqReceived(xmpp::iq::PresentationModeIq iq);
    void getCapabilitiesIqReceived(xmpp::iq::GetCapabilitiesIq iq);
    void resultCapabilitiesIqReceived(xmpp::iq::ResultCapabilitiesIq iq);
    void teacherInfoIqReceived(xmpp::iq::TeacherInfoIq iq);
    void clientInfoIqReceived(xmpp::iq::ClientInfoIq iq);
    // The six broadcast signals leave out the Iq that their slots have in the name:
    // onConnectBcastToDisplayIqReceived belongs to connectBcastToDisplayReceived. They carry the
    // whole IQ like the others.
    void connectBcastToDisplayReceived(xmpp::iq::ConnectBcastToDisplayIq iq);
    void connectBcastToDisplayResponseReceived(xmpp::iq::ConnectBcastToDisplayResponseIq iq);
    void disconnectBcastToDisplayReceived(xmpp::iq::DisconnectBcastToDisplayIq iq);
    void disconnectBcastToDisplayResponseReceived(xmpp::iq::DisconnectBcastToDisplayResponseIq iq);
    void disconnectedBcastToDisplayReceived(xmpp::iq::DisconnectedBcastToDisplayIq iq);
    void disconnectedBcastToDisplayResponseReceived(xmpp::iq::DisconnectedBcastToDisplayResponseIq iq);
    void receiverPreviewScreenIqReceived(xmpp::iq::ReceiverPreviewScreenIq iq);
    void moderatorPreviewScreenIqReceived(xmpp::iq::ModeratorPreviewScreenIq iq);
    // The whole-IQ counterpart of lobbyJoinedReceived, which carries only the type and the meeting
    // id. Use this one when the addresses or the stanza id are needed.
    void lobbyJoinedIqReceived(xmpp::iq::LobbyJoinedIq iq);
    void lobbyExitedIqReceived(xmpp::iq::LobbyExitedIq iq);
    void dropFromLobbyIqReceived(xmpp::iq::DropFromLobbyIq iq);
    void droppedFromLobbyIqReceived(xmpp::iq::DroppedFromLobbyIq iq);
    // Unlike the drop signals above, this one and the two lobby user signals belong to IQs that
    // the signaling part handles.
    void dropFromLobbyRequestIqReceived(xmpp::iq::DropFromLobbyRequestIq iq);
    void requestLobbyMetaIqReceived(xmpp::iq::RequestLobbyMetaIq iq);
    void lobbyMetaIqReceived(xmpp::iq::LobbyMetaIq iq);
    void lobbyUserAddIqReceived(xmpp::iq::LobbyUserAddIq iq);
    void lobbyUserRemoveIqReceived(xmpp::iq::LobbyUserRemoveIq iq);
    // The signals from here to stopMediaIqReceived belong to the media part.
    void mediaListIqReceived(xmpp::iq::MediaListIq iq);
    void addMediaIqReceived(xmpp::iq::AddMediaIq iq);
    void backMediaIqReceived(xmpp::iq::BackMediaIq iq);
    void cancelDownloadIqReceived(xmpp::iq::CancelDownloadIq iq);
    void cancelMediaIqReceived(xmpp::iq::CancelMediaIq iq);
    void downloadMediaIqReceived(xmpp::iq::DownloadMediaIq iq);
    void forwardMediaIqReceived(xmpp::iq::ForwardMediaIq iq);
    void mediaAddedIqReceived(xmpp::iq::MediaAddedIq iq);
    void mediaErrorIqReceived(xmpp::iq::MediaErrorIq iq);
    void muteMediaIqReceived(xmpp::iq::MuteMediaIq iq);
    void pauseMediaIqReceived(xmpp::iq::PauseMediaIq iq);
    void playMediaIqReceived(xmpp::iq::PlayMediaIq iq);
    void removeMediaIqReceived(xmpp::iq::RemoveMediaIq iq);
    void stopMediaIqReceived(xmpp::iq::StopMediaIq iq);
    // Device management: these come only for IQs from the current meeting receiver, so nothing
    // arrives while the receiver JID does not match the sender.
    void addDeviceRequestIqReceived(xmpp::iq::AddDeviceRequestIq iq);
    void addDeviceConfirmationIqReceived(xmpp::iq::AddDeviceConfirmationIq iq);
    void rebootIqReceived(xmpp::iq::RebootIq iq);
    void updateIqReceived(xmpp::iq::UpdateIq iq);
    void getDeviceInfoRequestIqReceived(xmpp::iq::GetDeviceInfoRequestIq iq);
    void setDeviceInfoRequestIqReceived(xmpp::iq::SetDeviceInfoRequestIq iq);

public slots:
    // The slots are the entry points for the connection and the extension managers, not for the
    // application. Calling one directly acts as if the stanza had been received.
    void onConnected();
    void onDisconnected();
    void onError(xmpp::Connection::Error error);
    // Stanzas arrive by value, so the handling does not depend on how long the sender's object
    // lives, even with a queued connection.
    void onMessageReceived(xmpp::Message message);
    void onPresenceReceived(xmpp::Presence presence);
    // Receives the common part of an IQ only; payloads come through the typed slots below.
    void onIqReceived(xmpp::Iq iq);
    void onSSLErrors(QList<QSslError> errors);
    void onStateChanged(xmpp::Connection::State state);
    void onLogMessage(int type, QString msg);

    // This group, down to the lobby metadata, is forwarded to the meetings part.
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

    // This group, down to the lobby user messages, is forwarded to the signaling part. For a new
    // IQ class, add the slot here, the signal above and the handling in the part, and connect the
    // manager to the slot.
    void onConnectToMeetingIqReceived(xmpp::iq::ConnectToMeetingIq iq);
    void onConnectionRefusedIqReceived(xmpp::iq::ConnectionRefusedIq iq);
    void onConnectedToMeetingIqReceived(xmpp::iq::ConnectedToMeetingIq iq);
    void onConnectToQuillonNotificationIqReceived(xmpp::iq::ConnectToQuillonNotificationIq iq);
    void onDisconnectFromMeetingIqReceived(xmpp::iq::DisconnectFromMeetingIq iq);
    void onSetScreenSizeIqReceived(xmpp::iq::SetScreenSizeIq iq);
    void onSetTeacherIqReceived(xmpp::iq::SetTeacherIq iq);
    void onSetConnectionStatusIqReceived(xmpp::iq::SetConnectionStatusIq iq);
    void onBecomeActiveDisplayIqReceived(xmpp::iq::BecomeActiveDisplayIq iq);
    void onBecomeActiveDisplayResponseIqReceived(xmpp::iq::BecomeActiveDisplayResponseIq iq);
    void onBeginRemoteControlIqReceived(xmpp::iq::BeginRemoteControlIq iq);
    void onBeginRemoteControlResponseIqReceived(xmpp::iq::BeginRemoteControlResponseIq iq);
    void onEndRemoteControlIqReceived(xmpp::iq::EndRemoteControlIq iq);
    void onEndRemoteControlResponseIqReceived(xmpp::iq::EndRemoteControlResponseIq iq);
    void onRemoteControlFinishedIqReceived(xmpp::iq::RemoteControlFinishedIq iq);
    void onShowActiveDisplayIqReceived(xmpp::iq::ShowActiveDisplayIq iq);
    void onActiveDisplayCameraStatusIqReceived(xmpp::iq::ActiveDisplayCameraStatusIq iq);
    void onMuteScreenIqReceived(xmpp::iq::MuteScreenIq iq);
    void onMuteMicIqReceived(xmpp::iq::MuteMicIq iq);
    void onCameraActivatedIqReceived(xmpp::iq::CameraActivatedIq iq);
    void onEnableFileSharingIqReceived(xmpp::iq::EnableFileSharingIq iq);
    void onShareFileIqReceived(xmpp::iq::ShareFileIq iq);
    void onShareFileResponseIqReceived(xmpp::iq::ShareFileResponseIq iq);
    void onShareFileDownloadedIqReceived(xmpp::iq::ShareFileDownloadedIq iq);
    void onAirplayRotateIqReceived(xmpp::iq::AirplayRotateIq iq);
    void onWebrtcNegotiationIqReceived(xmpp::iq::WebrtcNegotiationIq iq);
    void onCallUpIqReceived(xmpp::iq::CallUpIq iq);
    void onHangUpIqReceived(xmpp::iq::HangUpIq iq);
    void onAcceptCallIqReceived(xmpp::iq::AcceptCallIq iq);
    void onTrackUuidIqReceived(xmpp::iq::TrackUuidIq iq);
    void onClearDrawingsIqReceived(xmpp::iq::ClearDrawingsIq iq);
    void onShareFileCancelIqReceived(xmpp::iq::ShareFileCancelIq iq);
    void onMediaStreamLabelIqReceived(xmpp::iq::MediaStreamLabelIq iq);
    void onSendFileIqReceived(xmpp::iq::SendFileIq iq);
    void onAcceptFileIqReceived(xmpp::iq::AcceptFileIq iq);
    void onRejectFileIqReceived(xmpp::iq::RejectFileIq iq);
    void onCancelSendFileIqReceived(xmpp::iq::CancelSendFileIq iq);
    void onCancelReceiveFileIqReceived(xmpp::iq::CancelReceiveFileIq iq);
    void onPresentationIqReceived(xmpp::iq::PresentationIq iq);
    void onPresentationModeIqReceived(xmpp::iq::PresentationModeIq iq);
    void onGetCapabilitiesIqReceived(xmpp::iq::GetCapabilitiesIq iq);
    void onResultCapabilitiesIqReceived(xmpp::iq::ResultCapabilitiesIq iq);
    void onTeacherInfoIqReceived(xmpp::iq::TeacherInfoIq iq);
    void onClientInfoIqReceived(xmpp::iq::ClientInfoIq iq);
    void onConnectBcastToDisplayIqReceived(xmpp::iq::ConnectBcastToDisplayIq iq);
    void onConnectBcastToDisplayResponseIqReceived(xmpp::iq::ConnectBcastToDisplayResponseIq iq);
    void onDisconnectBcastToDisplayIqReceived(xmpp::iq::DisconnectBcastToDisplayIq iq);
    void onDisconnectBcastToDisplayResponseIqReceived(xmpp::iq::DisconnectBcastToDisplayResponseIq iq);
    void onDisconnectedBcastToDisplayIqReceived(xmpp::iq::DisconnectedBcastToDisplayIq iq);
    void onDisconnectedBcastToDisplayResponseIqReceived(xmpp::iq::DisconnectedBcastToDisplayResponseIq iq);
    void onReceiverPreviewScreenIqReceived(xmpp::iq::ReceiverPreviewScreenIq iq);
    void onModeratorPreviewScreenIqReceived(xmpp::iq::ModeratorPreviewScreenIq iq);
    // This slot and the next two end the signaling group; the other lobby slots are in the
    // meetings group.
    void onDropFromLobbyRequestIqReceived(xmpp::iq::DropFromLobbyRequestIq iq);
    void onLobbyUserAddIqReceived(xmpp::iq::LobbyUserAddIq iq);
    void onLobbyUserRemoveIqReceived(xmpp::iq::LobbyUserRemoveIq iq);
    // Forwarded to the media part, as are the slots down to onStopMediaIqReceived.
    void onMediaListIqReceived(xmpp::iq::MediaListIq iq);
    void onAddMediaIqReceived(xmpp::iq::AddMediaIq iq);
    void onBackMediaIqReceived(xmpp::iq::BackMediaIq iq);
    void onCancelDownloadIqReceived(xmpp::iq::CancelDownloadIq iq);
    void onCancelMediaIqReceived(xmpp::iq::CancelMediaIq iq);
    void onDownloadMediaIqReceived(xmpp::iq::DownloadMediaIq iq);
    void onForwardMediaIqReceived(xmpp::iq::ForwardMediaIq iq);
    void onMediaAddedIqReceived(xmpp::iq::MediaAddedIq iq);
    void onMediaErrorIqReceived(xmpp::iq::MediaErrorIq iq);
    void onMuteMediaIqReceived(xmpp::iq::MuteMediaIq iq);
    void onPauseMediaIqReceived(xmpp::iq::PauseMediaIq iq);
    void onPlayMediaIqReceived(xmpp::iq::PlayMediaIq iq);
    void onRemoveMediaIqReceived(xmpp::iq::RemoveMediaIq iq);
    void onStopMediaIqReceived(xmpp::iq::StopMediaIq iq);
    // Forwarded to the devices part, as are the remaining slots.
    void onAddDeviceRequestIqReceived(xmpp::iq::AddDeviceRequestIq iq);
    void onAddDeviceConfirmationtIqReceived(xmpp::iq::AddDeviceConfirmationIq iq);
    void onRebootIqReceived(xmpp::iq::RebootIq iq);
    void onUpdateIqReceived(xmpp::iq::UpdateIq iq);
    void onGetDeviceInfoRequestIqReceived(xmpp::iq::GetDeviceInfoRequestIq iq);
    void onSetDeviceInfoRequestIqReceived(xmpp::iq::SetDeviceInfoRequestIq iq);

private:
    // Used by login before the connection object exists; the managers made here are then
    // registered with it.
    void createExtensions();
    // Used by login after the registration, once per new connection object. Without a connection
    // object it logs a warning and connects nothing.
    void makeConnections();

    // All five parts are set in the constructor and released only in the destructor, so the
    // methods use them without a null check. This one is released last, because the extensions
    // held by the other parts are registered with its connection.
    std::unique_ptr<XMPPClientConnection> m_connection;
    // Also owns the receiver JID and the service domain, which login sets and logout clears in
    // part.
    std::unique_ptr<XMPPClientMeetings> m_meetings;
    std::unique_ptr<XMPPClientSignaling> m_signaling;
    std::unique_ptr<XMPPClientMedia> m_media;
    std::unique_ptr<XMPPClientDevices> m_devices;
};

} // namespace xmpp
