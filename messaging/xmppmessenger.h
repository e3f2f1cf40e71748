#pragma once

#include <messaging/messengerroutes.h>

#include <xmpp/xmppclient.h>

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <functional>

namespace halcyon {

// Carries the JSON signalling over the XMPP service: every outgoing message becomes one IQ (or
// one request of the XMPP client) chosen by its "subject"; every received peer-signalling, media
// and device-management IQ becomes the JSON message the WebSocket route carries. Role 0 is the
// client, role 1 the receiver (which fans messages addressed to "all" out to every participant).
class XMPPMessenger : public XmppRouteMessenger
{
    Q_OBJECT
public:
    using Verb = bool (XMPPMessenger::*)(const QJsonObject &message);

    XMPPMessenger(int role, QObject *parent = nullptr);
    ~XMPPMessenger() override;

    bool logout() override;
    bool send(const QJsonValue &message) override;
    bool requestReceiverJid(const QString &meetingId) override;
    bool joinLobby(const QString &meetingId, const QString &branding, const QString &name) override;
    bool exitLobby(const QString &meetingId) override;
    void setReconnectEnabled(bool enabled) override;
    QString jid() const override;

    bool connectionsMade() const { return m_connectionsMade; }
    int role() const { return m_role; }
    // The subjects that have a verb, in the order they were registered.
    QStringList subjects() const { return m_subjectOrder; }
    bool hasVerb(const QString &subject) const { return m_verbs.contains(subject); }
    QString receiverJid() const { return m_receiverJid; }
    // Participant uid to full JID.
    QHash<QString, QString> participants() const { return m_clients; }
    xmpp::XMPPClient *client() const { return m_client; }

    static constexpr const char *kAll = "all";
    static constexpr const char *kReceiverKey = "admin-receiver";

protected:
    void makeQuillonSignalingConnections();
    void setReceiverJid(const QString &jid) { m_receiverJid = jid; }
    QHash<QString, QString> &clients() { return m_clients; }
    void setConnectionsMade(bool made) { m_connectionsMade = made; }

    // Whether an IQ from this sender may reach the meeting. In the client role the meeting's
    // receiver may send anything; a participant it announced may send only what a participant
    // says of itself (its screen, sound, camera and drawings, calls and files), and only in its
    // own name: the uids the IQ says it comes from and speaks for ("from" and "source") must both
    // be the one the receiver gave that participant's address (the receiver alone speaks as the
    // receiver). Anything else is answered with a refusal and dropped.
    bool acceptSender(const xmpp::iq::QuillonSignalingIq &iq, const QString &element);
    // The same for what only the receiver may send in the client role: who is in the meeting and
    // in the lobby, who presents, teaches or controls, the meeting's settings and capabilities,
    // the shared list, and the answers to this client's own requests.
    bool acceptReceiver(const xmpp::Iq &iq, const QString &element);
    bool fromReceiver(const QString &from) const;
    // Answers a request with an authorisation error (a result or an error is only dropped).
    void refuse(const xmpp::Iq &iq);

protected slots:
    void onConnectToMeetingIqReceived(const xmpp::iq::ConnectToMeetingIq &iq);
    void onConnectionRefusedIqReceived(const xmpp::iq::ConnectionRefusedIq &iq);
    void onConnectedToMeetingIqReceived(const xmpp::iq::ConnectedToMeetingIq &iq);
    void onConnectToQuillonNotificationIqReceived(const xmpp::iq::ConnectToQuillonNotificationIq &iq);
    void onSetScreenSizeIqReceived(const xmpp::iq::SetScreenSizeIq &iq);
    void onDisconnectFromMeetingIqReceived(const xmpp::iq::DisconnectFromMeetingIq &iq);
    void onSetTeacherIqReceived(const xmpp::iq::SetTeacherIq &iq);
    void onSetConnectionStatusIqReceived(const xmpp::iq::SetConnectionStatusIq &iq);
    void onBecomeActiveDisplayIqReceived(const xmpp::iq::BecomeActiveDisplayIq &iq);
    void onBecomeActiveDisplayResponseIqReceived(const xmpp::iq::BecomeActiveDisplayResponseIq &iq);
    void onBeginRemoteControlResponseIqReceived(const xmpp::iq::BeginRemoteControlResponseIq &iq);
    void onEndRemoteControlResponseIqReceived(const xmpp::iq::EndRemoteControlResponseIq &iq);
    void onRemoteControlFinishedIqReceived(const xmpp::iq::RemoteControlFinishedIq &iq);
    void onShowActiveDisplayIqReceived(const xmpp::iq::ShowActiveDisplayIq &iq);
    void onActiveDisplayCameraStatusIqReceived(const xmpp::iq::ActiveDisplayCameraStatusIq &iq);
    void onMuteScreenIqReceived(const xmpp::iq::MuteScreenIq &iq);
    void onMuteMicIqReceived(const xmpp::iq::MuteMicIq &iq);
    void onCameraActivatedIqReceived(const xmpp::iq::CameraActivatedIq &iq);
    void onEnableFileSharingIqReceived(const xmpp::iq::EnableFileSharingIq &iq);
    void onShareFileIqReceived(const xmpp::iq::ShareFileIq &iq);
    void onShareFileResponseIqReceived(const xmpp::iq::ShareFileResponseIq &iq);
    void onShareFileDownloadedIqReceived(const xmpp::iq::ShareFileDownloadedIq &iq);
    void onAirplayRotateIqReceived(const xmpp::iq::AirplayRotateIq &iq);
    void onWebrtcNegotiationIqReceived(const xmpp::iq::WebrtcNegotiationIq &iq);
    void onCallUpIqReceived(const xmpp::iq::CallUpIq &iq);
    void onHangUpIqReceived(const xmpp::iq::HangUpIq &iq);
    void onAcceptCallIqReceived(const xmpp::iq::AcceptCallIq &iq);
    void onTrackUuidIqReceived(const xmpp::iq::TrackUuidIq &iq);
    void onClearDrawingsIqReceived(const xmpp::iq::ClearDrawingsIq &iq);
    void onShareFileCancelIqReceived(const xmpp::iq::ShareFileCancelIq &iq);
    void onMediaStreamLabelIqReceived(const xmpp::iq::MediaStreamLabelIq &iq);
    void onSendFileIqReceived(const xmpp::iq::SendFileIq &iq);
    void onAcceptFileIqReceived(const xmpp::iq::AcceptFileIq &iq);
    void onRejectFileIqReceived(const xmpp::iq::RejectFileIq &iq);
    void onCancelSendFileIqReceived(const xmpp::iq::CancelSendFileIq &iq);
    void onCancelReceiveFileIqReceived(const xmpp::iq::CancelReceiveFileIq &iq);
    void onAddMediaIqReceived(const xmpp::iq::AddMediaIq &iq);
    void onMediaListIqReceived(const xmpp::iq::MediaListIq &iq);
    void onBackMediaIqReceived(const xmpp::iq::BackMediaIq &iq);
    void onCancelDownloadIqReceived(const xmpp::iq::CancelDownloadIq &iq);
    void onCancelMediaIqReceived(const xmpp::iq::CancelMediaIq &iq);
    void onDownloadMediaIqReceived(const xmpp::iq::DownloadMediaIq &iq);
    void onForwardMediaIqReceived(const xmpp::iq::ForwardMediaIq &iq);
    void onMediaAddedIqReceived(const xmpp::iq::MediaAddedIq &iq);
    void onMediaErrorIqReceived(const xmpp::iq::MediaErrorIq &iq);
    void onMuteMediaIqReceived(const xmpp::iq::MuteMediaIq &iq);
    void onPauseMediaIqReceived(const xmpp::iq::PauseMediaIq &iq);
    void onPlayMediaIqReceived(const xmpp::iq::PlayMediaIq &iq);
    void onRemoveMediaIqReceived(const xmpp::iq::RemoveMediaIq &iq);
    void onStopMediaIqReceived(const xmpp::iq::StopMediaIq &iq);
    void onPresentationIqReceived(const xmpp::iq::PresentationIq &iq);
    void onPresentationModeIqReceived(const xmpp::iq::PresentationModeIq &iq);
    void onReceiverPreviewScreenIqReceived(const xmpp::iq::ReceiverPreviewScreenIq &iq);
    void onModeratorPreviewScreenIqReceived(const xmpp::iq::ModeratorPreviewScreenIq &iq);
    void onResultCapabilitiesIqReceived(const xmpp::iq::ResultCapabilitiesIq &iq);
    void onLobbyUserAddIqReceived(const xmpp::iq::LobbyUserAddIq &iq);
    void onLobbyUserRemoveIqReceived(const xmpp::iq::LobbyUserRemoveIq &iq);
    void onAddDeviceRequestIqReceived(const xmpp::iq::AddDeviceRequestIq &iq);
    void onAddDeviceConfirmationIqReceived(const xmpp::iq::AddDeviceConfirmationIq &iq);
    void onRebootIqReceived(const xmpp::iq::RebootIq &iq);
    void onUpdateIqReceived(const xmpp::iq::UpdateIq &iq);
    void onGetDeviceInfoRequestIqReceived(const xmpp::iq::GetDeviceInfoRequestIq &iq);
    void onSetDeviceInfoRequestIqReceived(const xmpp::iq::SetDeviceInfoRequestIq &iq);

private:
    using Sender = std::function<void(const xmpp::Iq &iq)>;

    Sender senderOn(bool *flag);
    bool knownDestination(const QString &to, const char *verb) const;
    void sendSignalingIq(const QString &toUid, xmpp::iq::QuillonSignalingIq &iq, const Sender &sender);
    void sendMediaIq(const QString &toUid, xmpp::iq::MediaIq &iq, const Sender &sender);
    bool routeMedia(xmpp::iq::MediaIq &iq);
    void relay(const QJsonObject &message, const xmpp::Iq &iq, const QString &toUid, Verb verb);
    void emitMessage(const QJsonObject &message);
    template <class T>
    void answer(const T &iq);
    template <class T>
    void answer(const T &iq, T reply);

    // Verbs.
    bool webrtcNegotiation(const QJsonObject &m);
    bool callUp(const QJsonObject &m);
    bool hangUp(const QJsonObject &m);
    bool acceptCall(const QJsonObject &m);
    bool trackUuid(const QJsonObject &m);
    bool connectToMeeting(const QJsonObject &m);
    bool disconnectFromMeeting(const QJsonObject &m);
    bool clientDisconnectFromMeeting(const QJsonObject &m);
    bool setTeacher(const QJsonObject &m);
    bool setConnectionStatus(const QJsonObject &m);
    bool teacherInfo(const QJsonObject &m);
    bool sendClientInfo(const QJsonObject &m);
    bool becomeActiveDisplay(const QJsonObject &m);
    bool showActiveDisplay(const QJsonObject &m);
    bool beginRemoteControl(const QJsonObject &m);
    bool endRemoteControl(const QJsonObject &m);
    bool connectedToMeeting(const QJsonObject &m);
    bool clearDrawings(const QJsonObject &m);
    bool muteScreen(const QJsonObject &m);
    bool muteMic(const QJsonObject &m);
    bool cameraActivated(const QJsonObject &m);
    bool shareFile(const QJsonObject &m);
    bool shareFileResponse(const QJsonObject &m);
    bool shareFileDownloaded(const QJsonObject &m);
    bool setScreenSize(const QJsonObject &m);
    bool enableFileSharing(const QJsonObject &m);
    bool airplayRotate(const QJsonObject &m);
    bool connectionRefused(const QJsonObject &m);
    bool activeDisplayCameraStatus(const QJsonObject &m);
    bool shareFileCancel(const QJsonObject &m);
    bool mediaStreamLabel(const QJsonObject &m);
    bool sendFile(const QJsonObject &m);
    bool acceptFile(const QJsonObject &m);
    bool rejectFile(const QJsonObject &m);
    bool cancelSendFile(const QJsonObject &m);
    bool cancelReceiveFile(const QJsonObject &m);
    bool presentation(const QJsonObject &m);
    bool presentationMode(const QJsonObject &m);
    bool dropFromLobbyRequest(const QJsonObject &m);
    bool moderatorPreviewScreen(const QJsonObject &m);
    bool getCapabilities(const QJsonObject &m);
    bool mediaList(const QJsonObject &m);
    bool addMedia(const QJsonObject &m);
    bool stepBackMedia(const QJsonObject &m);
    bool cancelDownload(const QJsonObject &m);
    bool cancelMedia(const QJsonObject &m);
    bool downloadMedia(const QJsonObject &m);
    bool stepForwardMedia(const QJsonObject &m);
    bool mediaAdded(const QJsonObject &m);
    bool mediaError(const QJsonObject &m);
    bool muteMedia(const QJsonObject &m);
    bool pauseMedia(const QJsonObject &m);
    bool playMedia(const QJsonObject &m);
    bool removeMedia(const QJsonObject &m);
    bool stopMedia(const QJsonObject &m);
    bool addDeviceRequestResult(const QJsonObject &m);
    bool addDeviceConfirmationResult(const QJsonObject &m);
    bool getDeviceInfoResult(const QJsonObject &m);
    bool setDeviceInfoResult(const QJsonObject &m);
    bool setDeviceInfoError(const QJsonObject &m);
    bool updateCommandResult(const QJsonObject &m);
    bool updateCommandError(const QJsonObject &m);
    bool joinLobbyVerb(const QJsonObject &m);

    template <class T>
    bool simpleSignaling(const QJsonObject &m, const char *verb, const char *sourceKey,
                         const std::function<void(T &)> &fill);

    void registerVerbs();

    int m_role = 0;
    QString m_receiverJid;
    xmpp::XMPPClient *m_client = nullptr;
    QHash<QString, Verb> m_verbs;
    QStringList m_subjectOrder;
    QHash<QString, QString> m_clients;
    bool m_connectionsMade = false;
};

// The client role: logs in with the settings' account, asks the meetings service for the
// receiver and relays the meeting's signalling.
class XMPPClientMessenger : public XMPPMessenger
{
    Q_OBJECT
public:
    explicit XMPPClientMessenger(QObject *parent = nullptr);
    bool initialize(const QJsonObject &params, bool localConnection = false) override;
};

// The receiver role: the receiver's side of a relayed meeting. Not made by the client; the
// receiver simulator of the tests uses it.
class XMPPReceiverMessenger : public XMPPMessenger
{
    Q_OBJECT
public:
    explicit XMPPReceiverMessenger(QObject *parent = nullptr);
    bool initialize(const QJsonObject &params, bool localConnection = false) override;
};

} // namespace halcyon
