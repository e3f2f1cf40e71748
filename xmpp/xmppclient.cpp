/*
 * Implements the client as a thin front over five parts that do the work. The constructor builds
 * the parts, while login creates the connection on first use, registers the extension managers
 * with it and wires the signals. After that, received stanzas enter through the slots and go
 * straight to the part that owns their kind, and requests from the application take the same short
 * way. The order in login and in the destructor matters, because the connection and the extensions
 * refer to each other.
 */
#include <xmpp/xmppclient.h>

#include <xmpp/xmppclientconnection.h>
#include <xmpp/xmppclientdevices.h>
#include <xmpp/xmppclientmedia.h>
#include <xmpp/xmppclientmeetings.h>
#include <xmpp/xmppclientsignaling.h>

#include <xmpp/iq/media/xmppmediamanager.h>
#include <xmpp/iq/meetings/xmppmeetingsmanager.h>

namespace xmpp {

// Creates only the parts. The connection and the extension managers follow at login, so a client
// that has not logged in has its parts but may have no connection object. Each part receives a
// reference to this client while it is still being constructed, so a part's constructor must not
// call back into parts that are made after it.
XMPPClient::XMPPClient(QObject *parent) : QObject(parent)
{
    // Registered so that signals carrying these types can be delivered through queued connections,
    // which copy their arguments by meta-type.
    qRegisterMetaType<xmpp::XMPPClient::IQType>();
    qRegisterMetaType<xmpp::XMPPClient::MeetingStatus>();
    qRegisterMetaType<QList<halcyon::ServiceDefinition>>();
    m_connection = std::make_unique<XMPPClientConnection>(*this);
    m_meetings = std::make_unique<XMPPClientMeetings>(*this);
    m_signaling = std::make_unique<XMPPClientSignaling>(*this);
    m_media = std::make_unique<XMPPClientMedia>(*this);
    m_devices = std::make_unique<XMPPClientDevices>(*this);
}

// Defined here, where the part classes are complete, because unique_ptr needs the full type to
// delete its object.
XMPPClient::~XMPPClient()
{
    // The connection stops reaching the slots first; it goes after the extensions it offers
    // stanzas to.
    m_connection->disconnectSignals();
    // From here on the slots would reach empty pointers, which is why the signals are disconnected
    // before any part is released.
    m_signaling.reset();
    m_meetings.reset();
    m_media.reset();
    m_devices.reset();
    m_connection.reset();
}

// Called by login before the connection object is made, so that the managers exist when they are
// registered and when their signals are connected.
void XMPPClient::createExtensions()
{
    m_meetings->createExtension();
    m_signaling->createExtension();
    m_media->createExtension();
    m_devices->createExtensions();
}

// Starts a login and returns whether it was started, not whether it succeeded; the outcome comes
// later through signals such as connected or loginFail. The first call also builds the connection
// with its extensions, and a later call reuses that object as long as the connection part still
// holds it.
bool XMPPClient::login(const QString &host, const int &port, const QString &user, const QString &domain,
                       const QString &resource, const QString &password)
{
    // Everything is checked before any state changes, so a rejected call, for example one with
    // port 0 or an empty resource, leaves the current domain and connection as they were.
    if (host.isEmpty() || user.isEmpty() || domain.isEmpty() || resource.isEmpty() || password.isEmpty()
        || port <= 0) {
        qWarning() << Q_FUNC_INFO << "Impossible to start login process."
                   << "Some value is empty or invalid";
        return false;
    }
    // Set on each accepted login, because the address of the meetings service follows the domain
    // and the user may log in to another one.
    m_meetings->setDomain(domain);
    m_connection->beginLogin();
    // Creation and wiring happen only when there is no connection object. Repeating them for an
    // existing one would connect the signals again, and each stanza would then reach its slot
    // twice.
    if (!m_connection->connection()) {
        createExtensions();
        qDebug() << Q_FUNC_INFO << "creating new QXmppClient";
        Connection *connection = m_connection->create();
        // The connection must know every manager before connectToServer, so that IQs arriving
        // right after the login already find their extension.
        connection->addExtension(m_meetings->manager());
        connection->addExtension(m_signaling->manager());
        connection->addExtension(m_media->manager());
        // The device part offers a list of extensions, while the other three parts offer one
        // manager each.
        for (ConnectionExtension *extension : m_devices->extensions())
            connection->addExtension(extension);
        // Needs both the connection object and the managers, so it comes after the registration
        // and before connecting, and no early event is missed.
        makeConnections();
    }
    // The result of the attempt is not known here; true only says that the attempt was handed on.
    m_connection->connectToServer(host, port, user, domain, resource, password);
    return true;
}

// Connects the signals of all five parts. It must run once for each connection object, which login
// ensures by calling it only in the branch that creates one.
void XMPPClient::makeConnections()
{
    // The parts are wired to the connection object, so without one there is nothing to connect to.
    if (!m_connection->connection()) {
        qWarning() << Q_FUNC_INFO << "Impossible add extensions QXMMPClient is NULL.";
        return;
    }
    m_connection->connectSignals();
    m_meetings->connectSignals();
    m_signaling->connectSignals();
    m_media->connectSignals();
    m_devices->connectSignals();
}

// Returns false when there is no connection object, for instance before the first login. Otherwise
// the result is that of the connection part.
bool XMPPClient::logout()
{
    if (!m_connection->connection())
        return false;
    // The meeting state, including the accepted receiver JID, is dropped before the link is closed
    // and regardless of whether closing succeeds. A receiver from the old session is then no
    // longer accepted after the next login.
    m_meetings->clear();
    return m_connection->logout();
}

// The calls below go to the connection part without a null check: the part itself exists from the
// constructor to the destructor, even while it holds no connection object.
QString XMPPClient::jid() { return m_connection->jid(); }
bool XMPPClient::isConnected() const { return m_connection->isConnected(); }
int XMPPClient::state() const { return m_connection->state(); }
void XMPPClient::setReconnectEnabled(bool enabled) { m_connection->setReconnectEnabled(enabled); }
// The packet is passed by reference to its base, so the IQ subclass and its payload stay intact on
// the way to the connection part.
bool XMPPClient::sendPacket(const Stanza &packet) { return m_connection->sendPacket(packet); }

// The meetings part owns both addresses; nothing is cached here, so a reader sees the value of the
// last login, reply or set call.
QString XMPPClient::meetingsComponentJid() const { return m_meetings->meetingsJid(); }
QString XMPPClient::meetingReceiverJid() const { return m_meetings->receiverJid(); }
void XMPPClient::setMeetingReceiverJid(const QString &jid) { m_meetings->setReceiverJid(jid); }

// ---- connection ----

void XMPPClient::onConnected() { m_connection->onConnected(); }
// Connection events are interpreted in the connection part, not here, so a change in how drops or
// errors are reported belongs there.
void XMPPClient::onDisconnected() { m_connection->onDisconnected(); }
void XMPPClient::onError(Connection::Error error) { m_connection->onError(error); }
void XMPPClient::onMessageReceived(Message message) { m_connection->onMessageReceived(message); }
// Received presence has no effect in this client.
void XMPPClient::onPresenceReceived(Presence) {}
void XMPPClient::onSSLErrors(QList<QSslError> errors) { m_connection->onSSLErrors(errors); }
void XMPPClient::onStateChanged(Connection::State state) { m_connection->onStateChanged(state); }
// Log messages from the connection are discarded here.
void XMPPClient::onLogMessage(int, QString) {}

// ---- meetings service ----

bool XMPPClient::createMeeting(const QString &apiVersion, const QString &quillonVersion,
                               const QList<halcyon::ServiceDefinition> &services, const QString &branding,
                               const int &lobbySize)
{
    qDebug() << Q_FUNC_INFO;
    // The return value is that of the meetings part. The created meeting itself is reported later
    // through the signals for meeting creation.
    return m_meetings->createMeeting(apiVersion, quillonVersion, services, branding, lobbySize);
}

// The reply carries the receiver's address, which then decides whose device-management IQs are
// accepted.
bool XMPPClient::requestReceiverJid(const QString &meetingId) { return m_meetings->requestReceiverJid(meetingId); }

bool XMPPClient::joinLobby(const QString &meetingId, const QString &branding, const QString &name)
{
    return m_meetings->joinLobby(meetingId, branding, name);
}

bool XMPPClient::exitLobby(const QString &meetingId) { return m_meetings->exitLobby(meetingId); }

// The parameter is the base class by value, so only the id, addresses, type and error arrive,
// without a payload. That is enough to match an answer to an outstanding request by its id.
void XMPPClient::onIqReceived(Iq iq) { m_meetings->onIqReceived(iq); }

// The argument's class decides which handling in the meetings part is chosen. A new kind of IQ
// therefore needs its own slot here and matching handling in the part.
void XMPPClient::onMeetingErrorIqReceived(iq::MeetingErrorIq iq) { m_meetings->received(iq); }
void XMPPClient::onCreateMeetingIqReceived(iq::CreateMeetingIq iq) { m_meetings->received(iq); }
void XMPPClient::onMeetingCreatedIqReceived(iq::MeetingCreatedIq iq) { m_meetings->received(iq); }
void XMPPClient::onTerminateMeetingIqReceived(iq::TerminateMeetingIq iq) { m_meetings->received(iq); }
void XMPPClient::onMeetingTerminatedIqReceived(iq::MeetingTerminatedIq iq) { m_meetings->received(iq); }
void XMPPClient::onRequestReceiverJidIqReceived(iq::RequestReceiverJidIq iq) { m_meetings->received(iq); }
void XMPPClient::onReceiverJidIqReceived(iq::ReceiverJidIq iq) { m_meetings->received(iq); }
// Lobby answers, drops and metadata belong to the meetings service and stay with the meetings
// part. The peer-side lobby messages further down go to the signaling part instead.
void XMPPClient::onLobbyJoinedIqReceived(iq::LobbyJoinedIq iq) { m_meetings->received(iq); }
void XMPPClient::onLobbyExitedIqReceived(iq::LobbyExitedIq iq) { m_meetings->received(iq); }
void XMPPClient::onDropFromLobbyIqReceived(iq::DropFromLobbyIq iq) { m_meetings->received(iq); }
void XMPPClient::onDroppedFromLobbyIqReceived(iq::DroppedFromLobbyIq iq) { m_meetings->received(iq); }
void XMPPClient::onRequestLobbyMetaIqReceived(iq::RequestLobbyMetaIq iq) { m_meetings->received(iq); }
void XMPPClient::onLobbyMetaIqReceived(iq::LobbyMetaIq iq) { m_meetings->received(iq); }

// ---- received IQs of the other extensions ----

void XMPPClient::onConnectToMeetingIqReceived(iq::ConnectToMeetingIq iq) { m_signaling->received(iq); }
// From here to the lobby user messages, the IQs are exchanged between peers and go to the
// signaling part. Requests and their responses have separate classes and separate slots, so
// neither has to be told apart by its type attribute.
void XMPPClient::onConnectionRefusedIqReceived(iq::ConnectionRefusedIq iq) { m_signaling->received(iq); }
void XMPPClient::onConnectedToMeetingIqReceived(iq::ConnectedToMeetingIq iq) { m_signaling->received(iq); }
void XMPPClient::onConnectToQuillonNotificationIqReceived(iq::ConnectToQuillonNotificationIq iq)
{
    m_signaling->received(iq);
}
void XMPPClient::onDisconnectFromMeetingIqReceived(iq::DisconnectFromMeetingIq iq) { m_signaling->received(iq); }
void XMPPClient::onSetScreenSizeIqReceived(iq::SetScreenSizeIq iq) { m_signaling->received(iq); }
void XMPPClient::onSetTeacherIqReceived(iq::SetTeacherIq iq) { m_signaling->received(iq); }
void XMPPClient::onSetConnectionStatusIqReceived(iq::SetConnectionStatusIq iq) { m_signaling->received(iq); }
void XMPPClient::onBecomeActiveDisplayIqReceived(iq::BecomeActiveDisplayIq iq) { m_signaling->received(iq); }
void XMPPClient::onBecomeActiveDisplayResponseIqReceived(iq::BecomeActiveDisplayResponseIq iq)
{
    m_signaling->received(iq);
}
void XMPPClient::onBeginRemoteControlIqReceived(iq::BeginRemoteControlIq iq) { m_signaling->received(iq); }
void XMPPClient::onBeginRemoteControlResponseIqReceived(iq::BeginRemoteControlResponseIq iq)
{
    m_signaling->received(iq);
}
void XMPPClient::onEndRemoteControlIqReceived(iq::EndRemoteControlIq iq) { m_signaling->received(iq); }
void XMPPClient::onEndRemoteControlResponseIqReceived(iq::EndRemoteControlResponseIq iq) { m_signaling->received(iq); }
void XMPPClient::onRemoteControlFinishedIqReceived(iq::RemoteControlFinishedIq iq) { m_signaling->received(iq); }
void XMPPClient::onShowActiveDisplayIqReceived(iq::ShowActiveDisplayIq iq) { m_signaling->received(iq); }
void XMPPClient::onActiveDisplayCameraStatusIqReceived(iq::ActiveDisplayCameraStatusIq iq)
{
    m_signaling->received(iq);
}
void XMPPClient::onMuteScreenIqReceived(iq::MuteScreenIq iq) { m_signaling->received(iq); }
void XMPPClient::onMuteMicIqReceived(iq::MuteMicIq iq) { m_signaling->received(iq); }
void XMPPClient::onCameraActivatedIqReceived(iq::CameraActivatedIq iq) { m_signaling->received(iq); }
void XMPPClient::onEnableFileSharingIqReceived(iq::EnableFileSharingIq iq) { m_signaling->received(iq); }
void XMPPClient::onShareFileIqReceived(iq::ShareFileIq iq) { m_signaling->received(iq); }
void XMPPClient::onShareFileResponseIqReceived(iq::ShareFileResponseIq iq) { m_signaling->received(iq); }
void XMPPClient::onShareFileDownloadedIqReceived(iq::ShareFileDownloadedIq iq) { m_signaling->received(iq); }
void XMPPClient::onAirplayRotateIqReceived(iq::AirplayRotateIq iq) { m_signaling->received(iq); }
// Call setup and negotiation messages are only passed on here, in the order in which the slots
// run.
void XMPPClient::onWebrtcNegotiationIqReceived(iq::WebrtcNegotiationIq iq) { m_signaling->received(iq); }
void XMPPClient::onCallUpIqReceived(iq::CallUpIq iq) { m_signaling->received(iq); }
void XMPPClient::onHangUpIqReceived(iq::HangUpIq iq) { m_signaling->received(iq); }
void XMPPClient::onAcceptCallIqReceived(iq::AcceptCallIq iq) { m_signaling->received(iq); }
void XMPPClient::onTrackUuidIqReceived(iq::TrackUuidIq iq) { m_signaling->received(iq); }
void XMPPClient::onClearDrawingsIqReceived(iq::ClearDrawingsIq iq) { m_signaling->received(iq); }
void XMPPClient::onShareFileCancelIqReceived(iq::ShareFileCancelIq iq) { m_signaling->received(iq); }
void XMPPClient::onMediaStreamLabelIqReceived(iq::MediaStreamLabelIq iq) { m_signaling->received(iq); }
void XMPPClient::onSendFileIqReceived(iq::SendFileIq iq) { m_signaling->received(iq); }
void XMPPClient::onAcceptFileIqReceived(iq::AcceptFileIq iq) { m_signaling->received(iq); }
void XMPPClient::onRejectFileIqReceived(iq::RejectFileIq iq) { m_signaling->received(iq); }
void XMPPClient::onCancelSendFileIqReceived(iq::CancelSendFileIq iq) { m_signaling->received(iq); }
void XMPPClient::onCancelReceiveFileIqReceived(iq::CancelReceiveFileIq iq) { m_signaling->received(iq); }
void XMPPClient::onPresentationIqReceived(iq::PresentationIq iq) { m_signaling->received(iq); }
void XMPPClient::onPresentationModeIqReceived(iq::PresentationModeIq iq) { m_signaling->received(iq); }
void XMPPClient::onGetCapabilitiesIqReceived(iq::GetCapabilitiesIq iq) { m_signaling->received(iq); }
void XMPPClient::onResultCapabilitiesIqReceived(iq::ResultCapabilitiesIq iq) { m_signaling->received(iq); }
void XMPPClient::onTeacherInfoIqReceived(iq::TeacherInfoIq iq) { m_signaling->received(iq); }
void XMPPClient::onClientInfoIqReceived(iq::ClientInfoIq iq) { m_signaling->received(iq); }
void XMPPClient::onConnectBcastToDisplayIqReceived(iq::ConnectBcastToDisplayIq iq) { m_signaling->received(iq); }
void XMPPClient::onConnectBcastToDisplayResponseIqReceived(iq::ConnectBcastToDisplayResponseIq iq)
{
    m_signaling->received(iq);
}
void XMPPClient::onDisconnectBcastToDisplayIqReceived(iq::DisconnectBcastToDisplayIq iq) { m_signaling->received(iq); }
void XMPPClient::onDisconnectBcastToDisplayResponseIqReceived(iq::DisconnectBcastToDisplayResponseIq iq)
{
    m_signaling->received(iq);
}
void XMPPClient::onDisconnectedBcastToDisplayIqReceived(iq::DisconnectedBcastToDisplayIq iq)
{
    m_signaling->received(iq);
}
void XMPPClient::onDisconnectedBcastToDisplayResponseIqReceived(iq::DisconnectedBcastToDisplayResponseIq iq)
{
    m_signaling->received(iq);
}
void XMPPClient::onReceiverPreviewScreenIqReceived(iq::ReceiverPreviewScreenIq iq) { m_signaling->received(iq); }
void XMPPClient::onModeratorPreviewScreenIqReceived(iq::ModeratorPreviewScreenIq iq) { m_signaling->received(iq); }
// Despite the lobby names, these three go to the signaling part and not to the meetings part.
void XMPPClient::onDropFromLobbyRequestIqReceived(iq::DropFromLobbyRequestIq iq) { m_signaling->received(iq); }
void XMPPClient::onLobbyUserAddIqReceived(iq::LobbyUserAddIq iq) { m_signaling->received(iq); }
void XMPPClient::onLobbyUserRemoveIqReceived(iq::LobbyUserRemoveIq iq) { m_signaling->received(iq); }
// The media messages, from the list to stop, go to the media part, which has its own manager and
// so its own extension.
void XMPPClient::onMediaListIqReceived(iq::MediaListIq iq) { m_media->received(iq); }
void XMPPClient::onAddMediaIqReceived(iq::AddMediaIq iq) { m_media->received(iq); }
void XMPPClient::onBackMediaIqReceived(iq::BackMediaIq iq) { m_media->received(iq); }
void XMPPClient::onCancelDownloadIqReceived(iq::CancelDownloadIq iq) { m_media->received(iq); }
void XMPPClient::onCancelMediaIqReceived(iq::CancelMediaIq iq) { m_media->received(iq); }
void XMPPClient::onDownloadMediaIqReceived(iq::DownloadMediaIq iq) { m_media->received(iq); }
void XMPPClient::onForwardMediaIqReceived(iq::ForwardMediaIq iq) { m_media->received(iq); }
void XMPPClient::onMediaAddedIqReceived(iq::MediaAddedIq iq) { m_media->received(iq); }
void XMPPClient::onMediaErrorIqReceived(iq::MediaErrorIq iq) { m_media->received(iq); }
void XMPPClient::onMuteMediaIqReceived(iq::MuteMediaIq iq) { m_media->received(iq); }
void XMPPClient::onPauseMediaIqReceived(iq::PauseMediaIq iq) { m_media->received(iq); }
void XMPPClient::onPlayMediaIqReceived(iq::PlayMediaIq iq) { m_media->received(iq); }
void XMPPClient::onRemoveMediaIqReceived(iq::RemoveMediaIq iq) { m_media->received(iq); }
void XMPPClient::onStopMediaIqReceived(iq::StopMediaIq iq) { m_media->received(iq); }
// Device management goes to the devices part. These include commands such as reboot and update, so
// the receiver JID held by the meetings part limits who may send them.
void XMPPClient::onAddDeviceRequestIqReceived(iq::AddDeviceRequestIq iq) { m_devices->received(iq); }
void XMPPClient::onAddDeviceConfirmationtIqReceived(iq::AddDeviceConfirmationIq iq) { m_devices->received(iq); }
void XMPPClient::onRebootIqReceived(iq::RebootIq iq) { m_devices->received(iq); }
void XMPPClient::onUpdateIqReceived(iq::UpdateIq iq) { m_devices->received(iq); }
void XMPPClient::onGetDeviceInfoRequestIqReceived(iq::GetDeviceInfoRequestIq iq) { m_devices->received(iq); }
void XMPPClient::onSetDeviceInfoRequestIqReceived(iq::SetDeviceInfoRequestIq iq) { m_devices->received(iq); }

} // namespace xmpp
