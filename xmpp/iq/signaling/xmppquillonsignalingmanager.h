/*
 * Declares the connection extension through which the rest of the program receives peer-signalling
 * IQs: a stanza goes into handleStanza and comes out as a signal carrying a parsed object of its
 * class. Listeners connect to the signals they need and never touch the XML. The IQ headers are
 * included in full, not forward declared, because the signals take their objects by value. A new
 * IQ class needs its header here, a signal below and an entry in the dispatch table of the source
 * file.
 */
#pragma once

#include <xmpp/connection.h>
#include <xmpp/iq/signaling/calliq.h>
#include <xmpp/iq/signaling/remotecontroliq.h>
#include <xmpp/iq/signaling/lobbyteacheriq.h>
#include <xmpp/iq/signaling/activedisplayiq.h>
#include <xmpp/iq/signaling/screenmuteiq.h>
#include <xmpp/iq/signaling/filesharingiq.h>
#include <xmpp/iq/signaling/webrtcnegotiationiq.h>
#include <xmpp/iq/signaling/presentationiq.h>
#include <xmpp/iq/signaling/capabilitiesiq.h>
#include <xmpp/iq/signaling/broadcastiq.h>
#include <xmpp/iq/signaling/displaycontroliq.h>
#include <xmpp/iq/signaling/quillonsignalingiq.h>

namespace xmpp::iq {

// The peer-signalling family's extension: recognises the family's IQs and signals them parsed.
class XMPPQuillonSignalingManager : public ConnectionExtension
{
    Q_OBJECT
public:
    // Explicit, so that a bare QObject pointer is not silently converted into a manager.
    explicit XMPPQuillonSignalingManager(QObject *parent = nullptr);

    QStringList discoveryFeatures() const override;
    // Synchronous up to the emit: slots on a direct connection run before this returns, so a slow
    // one holds up the caller.
    bool handleStanza(const QDomElement &stanza) override;

    // Name of the class whose recogniser accepts the element first (empty when none does).
    static QString recognisedClass(const QDomElement &stanza);
    // The class names in the order their recognisers are tried.
    static QStringList recognitionOrder();

signals:
    // The argument types are spelled with their full namespace, as in Q_DECLARE_METATYPE, because
    // Qt's string-based connections and queued calls match types by name; a shortened spelling
    // could fail to match at run time. Passing by value gives a slot that takes its argument by
    // value an object it may keep or change. A signal declared here stays silent until the
    // dispatch table names it.
    void acceptCallIqReceived(xmpp::iq::AcceptCallIq iq);
    void acceptFileIqReceived(xmpp::iq::AcceptFileIq iq);
    void activeDisplayCameraStatusIqReceived(xmpp::iq::ActiveDisplayCameraStatusIq iq);
    void airplayRotateIqReceived(xmpp::iq::AirplayRotateIq iq);
    void becomeActiveDisplayIqReceived(xmpp::iq::BecomeActiveDisplayIq iq);
    void becomeActiveDisplayResponseIqReceived(xmpp::iq::BecomeActiveDisplayResponseIq iq);
    void beginRemoteControlIqReceived(xmpp::iq::BeginRemoteControlIq iq);
    void beginRemoteControlResponseIqReceived(xmpp::iq::BeginRemoteControlResponseIq iq);
    void callUpIqReceived(xmpp::iq::CallUpIq iq);
    // The payload is a single flag, read with value(); the mute signals for microphone and screen
    // have the same shape, so take care to connect the intended one.
    void cameraActivatedIqReceived(xmpp::iq::CameraActivatedIq iq);
    void cancelReceiveFileIqReceived(xmpp::iq::CancelReceiveFileIq iq);
    void cancelSendFileIqReceived(xmpp::iq::CancelSendFileIq iq);
    void clearDrawingsIqReceived(xmpp::iq::ClearDrawingsIq iq);
    void clientInfoIqReceived(xmpp::iq::ClientInfoIq iq);
    void connectBcastToDisplayIqReceived(xmpp::iq::ConnectBcastToDisplayIq iq);
    void connectBcastToDisplayResponseIqReceived(xmpp::iq::ConnectBcastToDisplayResponseIq iq);
    void connectedToMeetingIqReceived(xmpp::iq::ConnectedToMeetingIq iq);
    void connectionRefusedIqReceived(xmpp::iq::ConnectionRefusedIq iq);
    void connectToMeetingIqReceived(xmpp::iq::ConnectToMeetingIq iq);
    void connectToQuillonNotificationIqReceived(xmpp::iq::ConnectToQuillonNotificationIq iq);
    void disconnectBcastToDisplayIqReceived(xmpp::iq::DisconnectBcastToDisplayIq iq);
    void disconnectBcastToDisplayResponseIqReceived(xmpp::iq::DisconnectBcastToDisplayResponseIq iq);
    void disconnectedBcastToDisplayIqReceived(xmpp::iq::DisconnectedBcastToDisplayIq iq);
    void disconnectedBcastToDisplayResponseIqReceived(xmpp::iq::DisconnectedBcastToDisplayResponseIq iq);
    void disconnectFromMeetingIqReceived(xmpp::iq::DisconnectFromMeetingIq iq);
    void dropFromLobbyRequestIqReceived(xmpp::iq::DropFromLobbyRequestIq iq);
    void enableFileSharingIqReceived(xmpp::iq::EnableFileSharingIq iq);
    void endRemoteControlIqReceived(xmpp::iq::EndRemoteControlIq iq);
    void endRemoteControlResponseIqReceived(xmpp::iq::EndRemoteControlResponseIq iq);
    void getCapabilitiesIqReceived(xmpp::iq::GetCapabilitiesIq iq);
    void hangUpIqReceived(xmpp::iq::HangUpIq iq);
    void lobbyUserAddIqReceived(xmpp::iq::LobbyUserAddIq iq);
    void lobbyUserRemoveIqReceived(xmpp::iq::LobbyUserRemoveIq iq);
    // Tells which label belongs to which stream; both are texts that the description marks as
    // required.
    void mediaStreamLabelIqReceived(xmpp::iq::MediaStreamLabelIq iq);
    // Its place among these declarations has no effect on recognition: in the dispatch table this
    // class is tried last, after the receiver's preview.
    void moderatorPreviewScreenIqReceived(xmpp::iq::ModeratorPreviewScreenIq iq);
    void muteMicIqReceived(xmpp::iq::MuteMicIq iq);
    void muteScreenIqReceived(xmpp::iq::MuteScreenIq iq);
    void presentationIqReceived(xmpp::iq::PresentationIq iq);
    void presentationModeIqReceived(xmpp::iq::PresentationModeIq iq);
    void rejectFileIqReceived(xmpp::iq::RejectFileIq iq);
    void remoteControlFinishedIqReceived(xmpp::iq::RemoteControlFinishedIq iq);
    void resultCapabilitiesIqReceived(xmpp::iq::ResultCapabilitiesIq iq);
    void sendFileIqReceived(xmpp::iq::SendFileIq iq);
    void setConnectionStatusIqReceived(xmpp::iq::SetConnectionStatusIq iq);
    // Width or height may be -1, the value the class starts from, so check both before resizing
    // anything.
    void setScreenSizeIqReceived(xmpp::iq::SetScreenSizeIq iq);
    void setTeacherIqReceived(xmpp::iq::SetTeacherIq iq);
    void shareFileCancelIqReceived(xmpp::iq::ShareFileCancelIq iq);
    void shareFileDownloadedIqReceived(xmpp::iq::ShareFileDownloadedIq iq);
    void shareFileIqReceived(xmpp::iq::ShareFileIq iq);
    void shareFileResponseIqReceived(xmpp::iq::ShareFileResponseIq iq);
    void showActiveDisplayIqReceived(xmpp::iq::ShowActiveDisplayIq iq);
    void teacherInfoIqReceived(xmpp::iq::TeacherInfoIq iq);
    void trackUuidIqReceived(xmpp::iq::TrackUuidIq iq);
    // Covers offers, answers and candidates alike, so look at signalingType() first. The body of
    // an offer or answer that came without any CR has already been given CRLF line ends by the
    // parsing and can go to an SDP parser as it is.
    void webrtcNegotiationIqReceived(xmpp::iq::WebrtcNegotiationIq iq);
    // Tried just before the moderator's preview, so a stanza that both recognisers accept arrives
    // here.
    void receiverPreviewScreenIqReceived(xmpp::iq::ReceiverPreviewScreenIq iq);
};

} // namespace xmpp::iq
