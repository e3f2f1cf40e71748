/*
 * Declares the receiving end of the peer-signalling extension as one overload set: every handler
 * is called received, returns void and takes a single IQ by const reference. The static type of
 * the argument picks the handler at compile time, so there is no type code or switch to keep in
 * step. A call made through a base-class reference does not reach the overload of the derived IQ.
 * Supporting another IQ type takes an overload here and its definition.
 */
#pragma once

#include <xmpp/iq/signaling/xmppquillonsignalingmanager.h>
#include <xmpp/xmppclientpart.h>

namespace xmpp {

// The IQs of the peer-signalling extension: the meeting's connection requests and the
// signalling between the peers (presenting, remote control, files, calls, broadcast, lobby
// users), each passed on to the application by the IQ types its class is taken with. Part of an
// XMPPClient, which forwards the extension's signals here.
class XMPPClientSignaling : public part::ExtensionPart<iq::XMPPQuillonSignalingManager>
{
public:
    // Takes a reference, so a client must already exist when the part is built; explicit stops an
    // XMPPClient from being converted silently into a part.
    explicit XMPPClientSignaling(XMPPClient &client);
    ~XMPPClientSignaling();

    void connectSignals();

    // The IQ belongs to the caller, so a handler that needs its data after returning must copy it
    // rather than keep the reference.
    void received(const iq::ConnectToMeetingIq &iq);
    void received(const iq::ConnectionRefusedIq &iq);
    void received(const iq::ConnectedToMeetingIq &iq);
    void received(const iq::ConnectToQuillonNotificationIq &iq);
    void received(const iq::DisconnectFromMeetingIq &iq);
    void received(const iq::SetScreenSizeIq &iq);
    void received(const iq::SetTeacherIq &iq);
    void received(const iq::SetConnectionStatusIq &iq);
    // Request and response are separate types: BecomeActiveDisplayIq selects this overload,
    // BecomeActiveDisplayResponseIq the next one. As both return void, the caller gets no answer
    // back as a return value.
    void received(const iq::BecomeActiveDisplayIq &iq);
    void received(const iq::BecomeActiveDisplayResponseIq &iq);
    void received(const iq::BeginRemoteControlIq &iq);
    void received(const iq::BeginRemoteControlResponseIq &iq);
    void received(const iq::EndRemoteControlIq &iq);
    void received(const iq::EndRemoteControlResponseIq &iq);
    void received(const iq::RemoteControlFinishedIq &iq);
    void received(const iq::ShowActiveDisplayIq &iq);
    void received(const iq::ActiveDisplayCameraStatusIq &iq);
    void received(const iq::MuteScreenIq &iq);
    void received(const iq::MuteMicIq &iq);
    void received(const iq::CameraActivatedIq &iq);
    void received(const iq::EnableFileSharingIq &iq);
    void received(const iq::ShareFileIq &iq);
    void received(const iq::ShareFileResponseIq &iq);
    void received(const iq::ShareFileDownloadedIq &iq);
    void received(const iq::AirplayRotateIq &iq);
    void received(const iq::WebrtcNegotiationIq &iq);
    void received(const iq::CallUpIq &iq);
    void received(const iq::HangUpIq &iq);
    void received(const iq::AcceptCallIq &iq);
    void received(const iq::TrackUuidIq &iq);
    void received(const iq::ClearDrawingsIq &iq);
    void received(const iq::ShareFileCancelIq &iq);
    void received(const iq::MediaStreamLabelIq &iq);
    void received(const iq::SendFileIq &iq);
    void received(const iq::AcceptFileIq &iq);
    void received(const iq::RejectFileIq &iq);
    void received(const iq::CancelSendFileIq &iq);
    void received(const iq::CancelReceiveFileIq &iq);
    void received(const iq::PresentationIq &iq);
    void received(const iq::PresentationModeIq &iq);
    void received(const iq::GetCapabilitiesIq &iq);
    void received(const iq::ResultCapabilitiesIq &iq);
    void received(const iq::TeacherInfoIq &iq);
    void received(const iq::ClientInfoIq &iq);
    void received(const iq::ConnectBcastToDisplayIq &iq);
    void received(const iq::ConnectBcastToDisplayResponseIq &iq);
    // Disconnect and Disconnected are different IQs, each with its own response type, which makes
    // four overloads with nearly equal names. Check the parameter type when editing one.
    void received(const iq::DisconnectBcastToDisplayIq &iq);
    void received(const iq::DisconnectBcastToDisplayResponseIq &iq);
    void received(const iq::DisconnectedBcastToDisplayIq &iq);
    void received(const iq::DisconnectedBcastToDisplayResponseIq &iq);
    void received(const iq::ReceiverPreviewScreenIq &iq);
    void received(const iq::ModeratorPreviewScreenIq &iq);
    void received(const iq::DropFromLobbyRequestIq &iq);
    void received(const iq::LobbyUserAddIq &iq);
    void received(const iq::LobbyUserRemoveIq &iq);

private:
};

} // namespace xmpp
