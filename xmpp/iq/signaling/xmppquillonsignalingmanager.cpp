/*
 * Turns incoming peer-signalling stanzas into typed Qt signals by way of one static table. An
 * entry joins a class name, the recogniser that tests the stanza and a function bound to the
 * matching signal; handleStanza hands the table to the dispatcher along with this manager as the
 * emitter. The two static queries read the same table, so what they report follows the order used
 * for dispatch. The manager keeps no state of its own between stanzas.
 */
#include <xmpp/iq/signaling/xmppquillonsignalingmanager.h>

#include <xmpp/iq/iqdispatchtable.h>

namespace xmpp::iq {

namespace {
using Manager = XMPPQuillonSignalingManager;

using Entry = IqDispatchEntry<Manager>;

// Builds an entry from the class name alone, so a class needs a static recogniser called "is" plus
// its own name. For example, ENTRY(MuteMicIq, muteMicIqReceived) gives the text "MuteMicIq",
// &MuteMicIq::isMuteMicIq and emitParsed bound to &Manager::muteMicIqReceived. A class without
// such a recogniser, or a signal the manager does not declare, fails to compile.
#define ENTRY(Class, signal) {#Class, &Class::is##Class, &emitParsed<Manager, Class, &Manager::signal>}

// The order in which the recognisers are tried (by element name, the receiver's preview before the
// moderator's); the first that accepts decides the class.
const Entry kEntries[] = {
    ENTRY(AcceptCallIq, acceptCallIqReceived),
    ENTRY(AcceptFileIq, acceptFileIqReceived),
    ENTRY(ActiveDisplayCameraStatusIq, activeDisplayCameraStatusIqReceived),
    ENTRY(AirplayRotateIq, airplayRotateIqReceived),
    ENTRY(BecomeActiveDisplayIq, becomeActiveDisplayIqReceived),
    ENTRY(BecomeActiveDisplayResponseIq, becomeActiveDisplayResponseIqReceived),
    ENTRY(BeginRemoteControlIq, beginRemoteControlIqReceived),
    ENTRY(BeginRemoteControlResponseIq, beginRemoteControlResponseIqReceived),
    ENTRY(CallUpIq, callUpIqReceived),
    ENTRY(CameraActivatedIq, cameraActivatedIqReceived),
    ENTRY(CancelReceiveFileIq, cancelReceiveFileIqReceived),
    ENTRY(CancelSendFileIq, cancelSendFileIqReceived),
    ENTRY(ClearDrawingsIq, clearDrawingsIqReceived),
    ENTRY(ClientInfoIq, clientInfoIqReceived),
    ENTRY(ConnectBcastToDisplayIq, connectBcastToDisplayIqReceived),
    ENTRY(ConnectBcastToDisplayResponseIq, connectBcastToDisplayResponseIqReceived),
    ENTRY(ConnectedToMeetingIq, connectedToMeetingIqReceived),
    ENTRY(ConnectionRefusedIq, connectionRefusedIqReceived),
    ENTRY(ConnectToMeetingIq, connectToMeetingIqReceived),
    ENTRY(ConnectToQuillonNotificationIq, connectToQuillonNotificationIqReceived),
    ENTRY(DisconnectBcastToDisplayIq, disconnectBcastToDisplayIqReceived),
    ENTRY(DisconnectBcastToDisplayResponseIq, disconnectBcastToDisplayResponseIqReceived),
    ENTRY(DisconnectedBcastToDisplayIq, disconnectedBcastToDisplayIqReceived),
    ENTRY(DisconnectedBcastToDisplayResponseIq, disconnectedBcastToDisplayResponseIqReceived),
    ENTRY(DisconnectFromMeetingIq, disconnectFromMeetingIqReceived),
    ENTRY(DropFromLobbyRequestIq, dropFromLobbyRequestIqReceived),
    ENTRY(EnableFileSharingIq, enableFileSharingIqReceived),
    ENTRY(EndRemoteControlIq, endRemoteControlIqReceived),
    ENTRY(EndRemoteControlResponseIq, endRemoteControlResponseIqReceived),
    ENTRY(GetCapabilitiesIq, getCapabilitiesIqReceived),
    ENTRY(HangUpIq, hangUpIqReceived),
    ENTRY(LobbyUserAddIq, lobbyUserAddIqReceived),
    ENTRY(LobbyUserRemoveIq, lobbyUserRemoveIqReceived),
    ENTRY(MediaStreamLabelIq, mediaStreamLabelIqReceived),
    ENTRY(MuteMicIq, muteMicIqReceived),
    ENTRY(MuteScreenIq, muteScreenIqReceived),
    ENTRY(PresentationIq, presentationIqReceived),
    ENTRY(PresentationModeIq, presentationModeIqReceived),
    ENTRY(RejectFileIq, rejectFileIqReceived),
    ENTRY(RemoteControlFinishedIq, remoteControlFinishedIqReceived),
    ENTRY(ResultCapabilitiesIq, resultCapabilitiesIqReceived),
    ENTRY(SendFileIq, sendFileIqReceived),
    ENTRY(SetConnectionStatusIq, setConnectionStatusIqReceived),
    ENTRY(SetScreenSizeIq, setScreenSizeIqReceived),
    ENTRY(SetTeacherIq, setTeacherIqReceived),
    ENTRY(ShareFileCancelIq, shareFileCancelIqReceived),
    ENTRY(ShareFileDownloadedIq, shareFileDownloadedIqReceived),
    ENTRY(ShareFileIq, shareFileIqReceived),
    ENTRY(ShareFileResponseIq, shareFileResponseIqReceived),
    ENTRY(ShowActiveDisplayIq, showActiveDisplayIqReceived),
    ENTRY(TeacherInfoIq, teacherInfoIqReceived),
    ENTRY(TrackUuidIq, trackUuidIqReceived),
    ENTRY(WebrtcNegotiationIq, webrtcNegotiationIqReceived),
    ENTRY(ReceiverPreviewScreenIq, receiverPreviewScreenIqReceived),
    ENTRY(ModeratorPreviewScreenIq, moderatorPreviewScreenIqReceived),
};
#undef ENTRY

} // namespace

XMPPQuillonSignalingManager::XMPPQuillonSignalingManager(QObject *parent) : ConnectionExtension(parent) {}

// One namespace stands for the whole family, so a new table entry does not change what is
// advertised.
QStringList XMPPQuillonSignalingManager::discoveryFeatures() const
{
    return {QuillonSignalingIq::ns()};
}

// The result is the dispatcher's own, passed on unchanged. Since the first accepting recogniser
// wins, a new entry whose recogniser overlaps with another's must be placed with care.
bool XMPPQuillonSignalingManager::handleStanza(const QDomElement &stanza)
{
    return dispatchIq(kEntries, this, stanza);
}

// Works without a manager and emits nothing, as no object is handed over; it suits checking which
// class a stanza would go to.
QString XMPPQuillonSignalingManager::recognisedClass(const QDomElement &stanza)
{
    return recognisedIqClass(kEntries, stanza);
}

// The list is built afresh on each call, from "AcceptCallIq" to "ModeratorPreviewScreenIq". An
// earlier place means precedence when two recognisers accept the same stanza.
QStringList XMPPQuillonSignalingManager::recognitionOrder()
{
    QStringList names;
    // The names are C++ identifiers turned into text by the macro, plain ASCII here, so Latin-1
    // decoding loses nothing.
    for (const Entry &entry : kEntries)
        names << QString::fromLatin1(entry.name);
    return names;
}

} // namespace xmpp::iq
