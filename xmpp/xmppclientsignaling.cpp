/*
 * Takes the signalling extension's IQs and raises the matching client signal for those whose type
 * fits. An IQ makes a round trip through the client: connectSignals() ties the extension's signal
 * to a client slot, the client hands the IQ to the received() overload of its class, and
 * part::passOn() emits the client's signal or drops the IQ. The handlers differ mainly in their
 * signal and in the set of types let through. None keeps a record, compares ids or sends an
 * answer, so matching a reply to its request is left to whoever takes the signal.
 */
#include <xmpp/xmppclientsignaling.h>

#include <xmpp/xmppclient.h>
#include <xmpp/xmppclientpart.h>

namespace xmpp {

// Binds the client and no more: the extension pointer stays null until createExtension() makes
// one.
XMPPClientSignaling::XMPPClientSignaling(XMPPClient &client) : ExtensionPart(client) {}

// The base class deletes the extension, and Qt drops the connections made below along with it.
XMPPClientSignaling::~XMPPClientSignaling() = default;

// Call it once for each extension that createExtension() makes. Without an extension there is
// nothing to connect; a second call on the same one would add every connection again, and each IQ
// would then reach its client slot twice.
void XMPPClientSignaling::connectSignals()
{
    using S = iq::XMPPQuillonSignalingManager;
    using C = XMPPClient;
    // The client has to be the receiver, because renew() disconnects exactly this object from the
    // old extension before deleting it.
    C *client = &m_client;
    QObject::connect(m_manager, &S::connectToMeetingIqReceived, client, &C::onConnectToMeetingIqReceived);
    QObject::connect(m_manager, &S::connectionRefusedIqReceived, client, &C::onConnectionRefusedIqReceived);
    QObject::connect(m_manager, &S::connectedToMeetingIqReceived, client, &C::onConnectedToMeetingIqReceived);
    // With member pointers the compiler checks that the slot can take the signal's argument. A
    // slot whose parameter does not fit the IQ class stops the build instead of failing at run
    // time.
    QObject::connect(m_manager, &S::connectToQuillonNotificationIqReceived, client,
                     &C::onConnectToQuillonNotificationIqReceived);
    QObject::connect(m_manager, &S::disconnectFromMeetingIqReceived, client, &C::onDisconnectFromMeetingIqReceived);
    QObject::connect(m_manager, &S::setScreenSizeIqReceived, client, &C::onSetScreenSizeIqReceived);
    QObject::connect(m_manager, &S::setTeacherIqReceived, client, &C::onSetTeacherIqReceived);
    QObject::connect(m_manager, &S::setConnectionStatusIqReceived, client, &C::onSetConnectionStatusIqReceived);
    QObject::connect(m_manager, &S::becomeActiveDisplayIqReceived, client, &C::onBecomeActiveDisplayIqReceived);
    QObject::connect(m_manager, &S::becomeActiveDisplayResponseIqReceived, client,
                     &C::onBecomeActiveDisplayResponseIqReceived);
    QObject::connect(m_manager, &S::beginRemoteControlIqReceived, client, &C::onBeginRemoteControlIqReceived);
    QObject::connect(m_manager, &S::beginRemoteControlResponseIqReceived, client,
                     &C::onBeginRemoteControlResponseIqReceived);
    QObject::connect(m_manager, &S::endRemoteControlIqReceived, client, &C::onEndRemoteControlIqReceived);
    QObject::connect(m_manager, &S::endRemoteControlResponseIqReceived, client,
                     &C::onEndRemoteControlResponseIqReceived);
    QObject::connect(m_manager, &S::remoteControlFinishedIqReceived, client, &C::onRemoteControlFinishedIqReceived);
    QObject::connect(m_manager, &S::showActiveDisplayIqReceived, client, &C::onShowActiveDisplayIqReceived);
    QObject::connect(m_manager, &S::activeDisplayCameraStatusIqReceived, client,
                     &C::onActiveDisplayCameraStatusIqReceived);
    QObject::connect(m_manager, &S::muteScreenIqReceived, client, &C::onMuteScreenIqReceived);
    QObject::connect(m_manager, &S::muteMicIqReceived, client, &C::onMuteMicIqReceived);
    QObject::connect(m_manager, &S::cameraActivatedIqReceived, client, &C::onCameraActivatedIqReceived);
    QObject::connect(m_manager, &S::enableFileSharingIqReceived, client, &C::onEnableFileSharingIqReceived);
    QObject::connect(m_manager, &S::shareFileIqReceived, client, &C::onShareFileIqReceived);
    QObject::connect(m_manager, &S::shareFileResponseIqReceived, client, &C::onShareFileResponseIqReceived);
    QObject::connect(m_manager, &S::shareFileDownloadedIqReceived, client, &C::onShareFileDownloadedIqReceived);
    QObject::connect(m_manager, &S::airplayRotateIqReceived, client, &C::onAirplayRotateIqReceived);
    QObject::connect(m_manager, &S::webrtcNegotiationIqReceived, client, &C::onWebrtcNegotiationIqReceived);
    QObject::connect(m_manager, &S::callUpIqReceived, client, &C::onCallUpIqReceived);
    QObject::connect(m_manager, &S::hangUpIqReceived, client, &C::onHangUpIqReceived);
    QObject::connect(m_manager, &S::acceptCallIqReceived, client, &C::onAcceptCallIqReceived);
    QObject::connect(m_manager, &S::trackUuidIqReceived, client, &C::onTrackUuidIqReceived);
    QObject::connect(m_manager, &S::clearDrawingsIqReceived, client, &C::onClearDrawingsIqReceived);
    QObject::connect(m_manager, &S::shareFileCancelIqReceived, client, &C::onShareFileCancelIqReceived);
    QObject::connect(m_manager, &S::mediaStreamLabelIqReceived, client, &C::onMediaStreamLabelIqReceived);
    QObject::connect(m_manager, &S::sendFileIqReceived, client, &C::onSendFileIqReceived);
    QObject::connect(m_manager, &S::acceptFileIqReceived, client, &C::onAcceptFileIqReceived);
    QObject::connect(m_manager, &S::rejectFileIqReceived, client, &C::onRejectFileIqReceived);
    QObject::connect(m_manager, &S::cancelSendFileIqReceived, client, &C::onCancelSendFileIqReceived);
    QObject::connect(m_manager, &S::cancelReceiveFileIqReceived, client, &C::onCancelReceiveFileIqReceived);
    QObject::connect(m_manager, &S::presentationIqReceived, client, &C::onPresentationIqReceived);
    QObject::connect(m_manager, &S::presentationModeIqReceived, client, &C::onPresentationModeIqReceived);
    QObject::connect(m_manager, &S::getCapabilitiesIqReceived, client, &C::onGetCapabilitiesIqReceived);
    QObject::connect(m_manager, &S::resultCapabilitiesIqReceived, client, &C::onResultCapabilitiesIqReceived);
    QObject::connect(m_manager, &S::teacherInfoIqReceived, client, &C::onTeacherInfoIqReceived);
    QObject::connect(m_manager, &S::clientInfoIqReceived, client, &C::onClientInfoIqReceived);
    QObject::connect(m_manager, &S::connectBcastToDisplayIqReceived, client, &C::onConnectBcastToDisplayIqReceived);
    QObject::connect(m_manager, &S::connectBcastToDisplayResponseIqReceived, client,
                     &C::onConnectBcastToDisplayResponseIqReceived);
    QObject::connect(m_manager, &S::disconnectBcastToDisplayIqReceived, client,
                     &C::onDisconnectBcastToDisplayIqReceived);
    QObject::connect(m_manager, &S::disconnectBcastToDisplayResponseIqReceived, client,
                     &C::onDisconnectBcastToDisplayResponseIqReceived);
    QObject::connect(m_manager, &S::disconnectedBcastToDisplayIqReceived, client,
                     &C::onDisconnectedBcastToDisplayIqReceived);
    QObject::connect(m_manager, &S::disconnectedBcastToDisplayResponseIqReceived, client,
                     &C::onDisconnectedBcastToDisplayResponseIqReceived);
    QObject::connect(m_manager, &S::receiverPreviewScreenIqReceived, client, &C::onReceiverPreviewScreenIqReceived);
    QObject::connect(m_manager, &S::moderatorPreviewScreenIqReceived, client, &C::onModeratorPreviewScreenIqReceived);
    // A new IQ class needs its line in this list as well as a received() overload. Leaving the
    // line out still compiles, but the extension's signal then has no way to the client's slot.
    QObject::connect(m_manager, &S::dropFromLobbyRequestIqReceived, client, &C::onDropFromLobbyRequestIqReceived);
    QObject::connect(m_manager, &S::lobbyUserAddIqReceived, client, &C::onLobbyUserAddIqReceived);
    QObject::connect(m_manager, &S::lobbyUserRemoveIqReceived, client, &C::onLobbyUserRemoveIqReceived);
}

// ---- the meeting's connection requests ----

void XMPPClientSignaling::received(const iq::ConnectToMeetingIq &iq)
{
    // For an IQ of type Set, passes() computes (kGet | kSet) & (1 << Iq::Set), which is kSet and
    // not zero, so the signal goes out. For a Result the same test gives 0 and the IQ ends here,
    // with neither a signal nor a log line.
    part::passOn(m_client, &XMPPClient::connectToMeetingIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::ConnectionRefusedIq &iq)
{
    // A refusal is taken as an IQ of its own, of type Get or Set. One typed Error or Result would
    // not raise this signal.
    part::passOn(m_client, &XMPPClient::connectionRefusedIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::ConnectedToMeetingIq &iq)
{
    // passOn() deduces T from the signal and from the IQ, and both must agree. The client's signal
    // therefore has to take its IQ by value; with a const reference parameter the call would not
    // compile.
    part::passOn(m_client, &XMPPClient::connectedToMeetingIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::ConnectToQuillonNotificationIq &iq)
{
    part::passOn(m_client, &XMPPClient::connectToQuillonNotificationIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::DisconnectFromMeetingIq &iq)
{
    // No connection state is kept here, so a repeated disconnect raises the signal again, and so
    // does one with no connect before it.
    part::passOn(m_client, &XMPPClient::disconnectFromMeetingIqReceived, iq, part::kGetSet);
}

// ---- the signalling between the peers ----

void XMPPClientSignaling::received(const iq::SetScreenSizeIq &iq)
{
    part::passOn(m_client, &XMPPClient::setScreenSizeIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::SetTeacherIq &iq)
{
    part::passOn(m_client, &XMPPClient::setTeacherIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::SetConnectionStatusIq &iq)
{
    part::passOn(m_client, &XMPPClient::setConnectionStatusIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::BecomeActiveDisplayIq &iq)
{
    part::passOn(m_client, &XMPPClient::becomeActiveDisplayIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::BecomeActiveDisplayResponseIq &iq)
{
    // A response by name, yet let through as Get or Set: a reply typed Result is dropped here, the
    // opposite of the remote control responses below.
    part::passOn(m_client, &XMPPClient::becomeActiveDisplayResponseIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::BeginRemoteControlIq &iq)
{
    part::passOn(m_client, &XMPPClient::beginRemoteControlIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::BeginRemoteControlResponseIq &iq)
{
    // Result alone passes. A Set gives kResult & (1 << Iq::Set), which is 0, so a request carrying
    // this class is not mistaken for the answer.
    part::passOn(m_client, &XMPPClient::beginRemoteControlResponseIqReceived, iq, part::kResult);
}

void XMPPClientSignaling::received(const iq::EndRemoteControlIq &iq)
{
    part::passOn(m_client, &XMPPClient::endRemoteControlIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::EndRemoteControlResponseIq &iq)
{
    // An Error answer does not raise this signal either, as kResult lacks the kError bit. Code
    // that waits for the end of remote control cannot learn of a failure from it.
    part::passOn(m_client, &XMPPClient::endRemoteControlResponseIqReceived, iq, part::kResult);
}

void XMPPClientSignaling::received(const iq::RemoteControlFinishedIq &iq)
{
    // Separate from the answer to an end request: this one comes as a Get or Set of its own, so
    // the two signals can arrive independently of each other.
    part::passOn(m_client, &XMPPClient::remoteControlFinishedIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::ShowActiveDisplayIq &iq)
{
    part::passOn(m_client, &XMPPClient::showActiveDisplayIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::ActiveDisplayCameraStatusIq &iq)
{
    part::passOn(m_client, &XMPPClient::activeDisplayCameraStatusIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::MuteScreenIq &iq)
{
    part::passOn(m_client, &XMPPClient::muteScreenIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::MuteMicIq &iq)
{
    // The payload is not looked at. What the IQ asks for is read by the slots from the object they
    // are given.
    part::passOn(m_client, &XMPPClient::muteMicIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::CameraActivatedIq &iq)
{
    part::passOn(m_client, &XMPPClient::cameraActivatedIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::EnableFileSharingIq &iq)
{
    part::passOn(m_client, &XMPPClient::enableFileSharingIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::ShareFileIq &iq)
{
    part::passOn(m_client, &XMPPClient::shareFileIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::ShareFileResponseIq &iq)
{
    // Uses the request types like BecomeActiveDisplayResponseIq. Changing the mask to kResult
    // because of the name would silence the Get and Set responses that pass today.
    part::passOn(m_client, &XMPPClient::shareFileResponseIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::ShareFileDownloadedIq &iq)
{
    part::passOn(m_client, &XMPPClient::shareFileDownloadedIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::AirplayRotateIq &iq)
{
    part::passOn(m_client, &XMPPClient::airplayRotateIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::WebrtcNegotiationIq &iq)
{
    // The signal is emitted within this call, with no queue in between, so negotiation IQs leave
    // in the order in which received() is called for them.
    part::passOn(m_client, &XMPPClient::webrtcNegotiationIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::CallUpIq &iq)
{
    part::passOn(m_client, &XMPPClient::callUpIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::HangUpIq &iq)
{
    // Not tied to an earlier CallUpIq: no open call is recorded, so a hang-up passes in any state
    // and the slots must cope with one that has no call to end.
    part::passOn(m_client, &XMPPClient::hangUpIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::AcceptCallIq &iq)
{
    part::passOn(m_client, &XMPPClient::acceptCallIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::TrackUuidIq &iq)
{
    part::passOn(m_client, &XMPPClient::trackUuidIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::ClearDrawingsIq &iq)
{
    part::passOn(m_client, &XMPPClient::clearDrawingsIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::ShareFileCancelIq &iq)
{
    // Has a class and a signal apart from CancelSendFileIq and CancelReceiveFileIq further down. A
    // slot connected to one of the three cancel signals hears nothing of the other two.
    part::passOn(m_client, &XMPPClient::shareFileCancelIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::MediaStreamLabelIq &iq)
{
    part::passOn(m_client, &XMPPClient::mediaStreamLabelIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::SendFileIq &iq)
{
    part::passOn(m_client, &XMPPClient::sendFileIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::AcceptFileIq &iq)
{
    part::passOn(m_client, &XMPPClient::acceptFileIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::RejectFileIq &iq)
{
    part::passOn(m_client, &XMPPClient::rejectFileIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::CancelSendFileIq &iq)
{
    part::passOn(m_client, &XMPPClient::cancelSendFileIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::CancelReceiveFileIq &iq)
{
    part::passOn(m_client, &XMPPClient::cancelReceiveFileIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::PresentationIq &iq)
{
    // Lets Result through besides Get and Set, so one signal carries both requests and replies. A
    // slot that treats them differently has to look at iq.type().
    part::passOn(m_client, &XMPPClient::presentationIqReceived, iq, part::kGetSetResult);
}

void XMPPClientSignaling::received(const iq::PresentationModeIq &iq)
{
    // Narrower than PresentationIq above: a Result of this class is dropped.
    part::passOn(m_client, &XMPPClient::presentationModeIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::GetCapabilitiesIq &iq)
{
    // The answer travels in a class of its own, ResultCapabilitiesIq, and is not produced here; a
    // slot of this signal has to send it.
    part::passOn(m_client, &XMPPClient::getCapabilitiesIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::ResultCapabilitiesIq &iq)
{
    // An Error would be stopped by the mask below in any case, since kGetSetResult has no kError
    // bit. The branch exists for the log line, which the other handlers do not write when they
    // drop an IQ.
    if (iq.type() == Iq::Error) {
        qWarning() << "Error receiving result capabilities message.";
        return;
    }
    // Capabilities pass as a Result and also as a Get or Set, so the signal does not prove that a
    // GetCapabilitiesIq was answered.
    part::passOn(m_client, &XMPPClient::resultCapabilitiesIqReceived, iq, part::kGetSetResult);
}

void XMPPClientSignaling::received(const iq::TeacherInfoIq &iq)
{
    part::passOn(m_client, &XMPPClient::teacherInfoIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::ClientInfoIq &iq)
{
    part::passOn(m_client, &XMPPClient::clientInfoIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::ConnectBcastToDisplayIq &iq)
{
    // The client signals of the six Bcast handlers end in Received, where the others in this list
    // end in IqReceived; the slots in connectSignals() keep the longer form. Search for both when
    // following one of these IQs.
    part::passOn(m_client, &XMPPClient::connectBcastToDisplayReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::ConnectBcastToDisplayResponseIq &iq)
{
    // The three Bcast responses take Result alone, while their three requests take Get and Set.
    // Each pair thus splits the types between its two signals, and an Error raises neither.
    part::passOn(m_client, &XMPPClient::connectBcastToDisplayResponseReceived, iq, part::kResult);
}

void XMPPClientSignaling::received(const iq::DisconnectBcastToDisplayIq &iq)
{
    part::passOn(m_client, &XMPPClient::disconnectBcastToDisplayReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::DisconnectBcastToDisplayResponseIq &iq)
{
    part::passOn(m_client, &XMPPClient::disconnectBcastToDisplayResponseReceived, iq, part::kResult);
}

void XMPPClientSignaling::received(const iq::DisconnectedBcastToDisplayIq &iq)
{
    // Disconnect and Disconnected are different classes whose names are easily confused. A handler
    // that names the other one's signal does not compile, because passOn() would deduce two
    // different types for T.
    part::passOn(m_client, &XMPPClient::disconnectedBcastToDisplayReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::DisconnectedBcastToDisplayResponseIq &iq)
{
    part::passOn(m_client, &XMPPClient::disconnectedBcastToDisplayResponseReceived, iq, part::kResult);
}

void XMPPClientSignaling::received(const iq::ReceiverPreviewScreenIq &iq)
{
    part::passOn(m_client, &XMPPClient::receiverPreviewScreenIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::ModeratorPreviewScreenIq &iq)
{
    // Accepts a Result too, unlike ReceiverPreviewScreenIq just above, so the two masks are not
    // interchangeable: with kGetSet here, replies of this class would stop arriving.
    part::passOn(m_client, &XMPPClient::moderatorPreviewScreenIqReceived, iq, part::kGetSetResult);
}

void XMPPClientSignaling::received(const iq::DropFromLobbyRequestIq &iq)
{
    // Not the DropFromLobbyIq of the meetings extension, which XMPPClientMeetings passes on
    // whatever its type. This class comes through the signalling extension and is filtered to Get
    // and Set.
    part::passOn(m_client, &XMPPClient::dropFromLobbyRequestIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::LobbyUserAddIq &iq)
{
    // No list of lobby users is kept here. The same user added twice raises the signal twice, so a
    // slot that keeps such a list has to handle duplicates.
    part::passOn(m_client, &XMPPClient::lobbyUserAddIqReceived, iq, part::kGetSet);
}

void XMPPClientSignaling::received(const iq::LobbyUserRemoveIq &iq)
{
    // Passed on without checking for an earlier LobbyUserAddIq, so a slot may be told to remove a
    // user it has never seen.
    part::passOn(m_client, &XMPPClient::lobbyUserRemoveIqReceived, iq, part::kGetSet);
}

} // namespace xmpp
