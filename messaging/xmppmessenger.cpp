/*
 * Carries meeting signalling as JSON over an XMPP client that the messenger creates and deletes
 * itself. Outgoing messages enter send(), which picks a member function from m_verbs by subject.
 * Incoming IQs arrive as client signals connected in makeQuillonSignalingConnections(), and
 * handlers that restrict their sender ask acceptSender() or acceptReceiver(). Those checks read
 * m_receiverJid and m_clients, so the receiver's address has to be stored before its IQs can pass
 * in the client role. initialize() connects the signals once, guarded by m_connectionsMade, and
 * then logs in; logout() drops the connections and clears the flag so that the next initialize()
 * builds them again.
 */
#include <messaging/xmppmessenger.h>

#include <QDebug>

namespace halcyon {

namespace {
// Compares the part before the first slash without regard to case and the resource after it
// exactly: "A/Desk" matches "a/Desk" but not "a/desk".
bool sameJid(const QString &expected, const QString &from)
{
    // Without this test two empty strings would compare equal, and an IQ with no sender would pass
    // as the receiver while m_receiverJid is still unset.
    if (expected.isEmpty() || from.isEmpty())
        return false;
    if (expected.section(QLatin1Char('/'), 0, 0).compare(from.section(QLatin1Char('/'), 0, 0), Qt::CaseInsensitive)
        != 0)
        return false;
    // Takes everything after the first slash, so "a/b/c" has the resource "b/c". An address
    // without a resource yields an empty string and matches only another one without.
    return expected.section(QLatin1Char('/'), 1) == from.section(QLatin1Char('/'), 1);
}
} // namespace

// Role 0 switches on the sender checks and switches off relay(); any other value does the reverse.
// The client gets no QObject parent, so the destructor has to delete it.
XMPPMessenger::XMPPMessenger(int role, QObject *parent)
    : XmppRouteMessenger(parent)
    , m_role(role)
    , m_client(new xmpp::XMPPClient)
{
    // Registration lets the error code travel through queued connections. registerVerbs() has to
    // run before the first send(), which finds its verb in the table.
    qRegisterMetaType<halcyon::XmppRouteMessenger::XMPPErrorCode>();
    registerVerbs();
}

XMPPMessenger::~XMPPMessenger()
{
    qDebug() << Q_FUNC_INFO;
    // Cuts the connections first, so that a signal emitted while the client is being deleted
    // cannot reach an object whose derived part is already gone.
    m_client->disconnect(this);
    delete m_client;
}

QString XMPPMessenger::jid() const
{
    // An empty string means not connected, so a caller never takes an address from a session that
    // has ended.
    return m_client->isConnected() ? m_client->jid() : QString();
}

// Returns false when the client is not in state 2, when the subject has no verb, or when the verb
// itself returns false. Nothing is queued here for a later attempt.
bool XMPPMessenger::send(const QJsonValue &message)
{
    if (!m_client || m_client->state() != 2)
        return false;
    // A value that is not an object becomes an empty object, so its subject is empty and shows up
    // as "(none)" in the warning below.
    const QJsonObject object = message.toObject();
    const QString subject = object.value(QStringLiteral("subject")).toString();
    const auto verb = m_verbs.constFind(subject);
    if (verb == m_verbs.constEnd()) {
        // The XMPP route has no IQ for it: nothing half-formed goes out.
        qWarning().noquote() << "[XMPP messenger] No IQ carries the subject" << (subject.isEmpty() ? "(none)" : subject)
                             << "; not sent";
        return false;
    }
    // Calls the stored member function pointer on this object; the verb's own result becomes the
    // result of send().
    return (this->*verb.value())(object);
}

bool XMPPMessenger::logout()
{
    qDebug() << Q_FUNC_INFO;
    if (!m_client)
        return false;
    // Dropping the connections before the logout means that the client's signals about this logout
    // are no longer forwarded to the application.
    m_client->disconnect(this);
    // Left at true, the flag would make the next initialize() skip the wiring, and the new session
    // would run without handlers.
    m_connectionsMade = false;
    return m_client->logout();
}

// The returned value is only the client's immediate one. The outcome comes through the client's
// receiverJidReceived or requestReceiverJidError signal, both handled in
// XMPPClientMessenger::initialize().
bool XMPPMessenger::requestReceiverJid(const QString &meetingId)
{
    return m_client ? m_client->requestReceiverJid(meetingId) : false;
}

// As with the receiver request, the outcome comes by signal: lobbyJoinedReceived on success,
// joinLobbyError on refusal or silence.
bool XMPPMessenger::joinLobby(const QString &meetingId, const QString &branding, const QString &name)
{
    return m_client ? m_client->joinLobby(meetingId, branding, name) : false;
}

// The outcome comes as lobbyExitedReceived or exitLobbyError.
bool XMPPMessenger::exitLobby(const QString &meetingId)
{
    return m_client ? m_client->exitLobby(meetingId) : false;
}

void XMPPMessenger::setReconnectEnabled(bool enabled)
{
    if (m_client)
        m_client->setReconnectEnabled(enabled);
}

// False for every sender until setReceiverJid() has stored an address, because sameJid() rejects
// an empty one.
bool XMPPMessenger::fromReceiver(const QString &from) const
{
    return sameJid(m_receiverJid, from);
}

// Outside role 0 any sender passes. When this returns false the refusal has already been handled,
// so the calling handler must simply return: an answer() on top would give the sender two replies
// to one id.
bool XMPPMessenger::acceptReceiver(const xmpp::Iq &iq, const QString &element)
{
    if (m_role != 0 || fromReceiver(iq.from()))
        return true;
    qWarning().noquote() << "[XMPP messenger]" << element << "IQ from" << iq.from()
                         << "dropped: only the meeting's receiver sends it";
    refuse(iq);
    return false;
}

// In role 0 the receiver passes at once; a participant passes only if its address is listed and
// both uids in the IQ are its own. With m_clients holding u1 for "a/x", an IQ from "a/x" that
// names u1 as from and source is accepted, while one that names u1 and u2 is refused.
bool XMPPMessenger::acceptSender(const xmpp::iq::QuillonSignalingIq &iq, const QString &element)
{
    if (m_role != 0)
        return true;
    const QString from = iq.from();
    if (fromReceiver(from))
        return true;
    bool listed = false;
    // This client's own address is never treated as a listed participant, even if the receiver's
    // participant list contains it.
    if (!from.isEmpty() && from != m_client->jid()) {
        // m_clients is keyed by uid, so finding an address means walking the values. The
        // comparison is exact, case included, unlike sameJid().
        for (auto it = m_clients.cbegin(); it != m_clients.cend() && !listed; ++it)
            listed = it.value() == from;
    }
    if (listed) {
        // The receiver's uid (and the key the receiver is kept under in lobby mode) maps to the
        // receiver's address, never to this one.
        const QString uid = iq.fromUuid();
        // An unknown uid makes value() return an empty string, which sameJid() rejects, so no
        // separate test for a missing key is needed.
        if (!uid.isEmpty() && iq.sourceUuid() == uid && sameJid(m_clients.value(uid), from))
            return true;
        qWarning().noquote() << "[XMPP messenger]" << element << "IQ from" << from << "dropped: it speaks as"
                             << (uid.isEmpty() ? QStringLiteral("(nobody)") : uid) << "for"
                             << (iq.sourceUuid().isEmpty() ? QStringLiteral("(nobody)") : iq.sourceUuid())
                             << ", which is not that participant";
    } else {
        qWarning().noquote() << "[XMPP messenger]" << element << "IQ from" << from
                             << "dropped: the sender is not in this meeting";
    }
    // Both rejected cases end here, so one dropped IQ leads to at most one refusal.
    refuse(iq);
    return false;
}

void XMPPMessenger::refuse(const xmpp::Iq &iq)
{
    const QString from = iq.from();
    // XMPP allows replies only to get and set stanzas. Replying to a result or an error could set
    // two peers bouncing errors back and forth.
    if (iq.type() == xmpp::Iq::Get || iq.type() == xmpp::Iq::Set) {
        xmpp::Iq refusal(xmpp::Iq::Error);
        // The copied id and the swapped addresses let the sender match the refusal to its own
        // request.
        refusal.setId(iq.id());
        refusal.setTo(from);
        refusal.setFrom(iq.to());
        xmpp::StanzaError error(xmpp::StanzaError::Auth, xmpp::StanzaError::Forbidden);
        // 403 is the legacy numeric code that goes with the forbidden condition, for peers that
        // read the number.
        error.setCode(403);
        refusal.setError(error);
        m_client->sendPacket(refusal);
    }
}

// With a direct connection the application's slots run before this returns, so whatever a handler
// does afterwards, such as relay(), happens after the application has reacted.
void XMPPMessenger::emitMessage(const QJsonObject &message)
{
    emit received(QJsonValue(message));
}

// Must run once per wiring: Qt does not merge repeated connections, so a second call without a
// disconnect would run each handler twice, with two answers and two messages for one IQ. The
// callers guard it with connectionsMade().
void XMPPMessenger::makeQuillonSignalingConnections()
{
    qDebug() << Q_FUNC_INFO;
    using C = xmpp::XMPPClient;
    using M = XMPPMessenger;
    C *c = m_client;
    connect(c, &C::connectToMeetingIqReceived, this, &M::onConnectToMeetingIqReceived);
    connect(c, &C::connectionRefusedIqReceived, this, &M::onConnectionRefusedIqReceived);
    connect(c, &C::connectedToMeetingIqReceived, this, &M::onConnectedToMeetingIqReceived);
    connect(c, &C::connectToQuillonNotificationIqReceived, this, &M::onConnectToQuillonNotificationIqReceived);
    connect(c, &C::setScreenSizeIqReceived, this, &M::onSetScreenSizeIqReceived);
    connect(c, &C::disconnectFromMeetingIqReceived, this, &M::onDisconnectFromMeetingIqReceived);
    connect(c, &C::setTeacherIqReceived, this, &M::onSetTeacherIqReceived);
    connect(c, &C::setConnectionStatusIqReceived, this, &M::onSetConnectionStatusIqReceived);
    connect(c, &C::becomeActiveDisplayIqReceived, this, &M::onBecomeActiveDisplayIqReceived);
    connect(c, &C::becomeActiveDisplayResponseIqReceived, this, &M::onBecomeActiveDisplayResponseIqReceived);
    connect(c, &C::beginRemoteControlResponseIqReceived, this, &M::onBeginRemoteControlResponseIqReceived);
    connect(c, &C::endRemoteControlResponseIqReceived, this, &M::onEndRemoteControlResponseIqReceived);
    connect(c, &C::remoteControlFinishedIqReceived, this, &M::onRemoteControlFinishedIqReceived);
    connect(c, &C::showActiveDisplayIqReceived, this, &M::onShowActiveDisplayIqReceived);
    connect(c, &C::activeDisplayCameraStatusIqReceived, this, &M::onActiveDisplayCameraStatusIqReceived);
    connect(c, &C::muteScreenIqReceived, this, &M::onMuteScreenIqReceived);
    connect(c, &C::muteMicIqReceived, this, &M::onMuteMicIqReceived);
    connect(c, &C::cameraActivatedIqReceived, this, &M::onCameraActivatedIqReceived);
    connect(c, &C::enableFileSharingIqReceived, this, &M::onEnableFileSharingIqReceived);
    connect(c, &C::shareFileIqReceived, this, &M::onShareFileIqReceived);
    connect(c, &C::shareFileResponseIqReceived, this, &M::onShareFileResponseIqReceived);
    connect(c, &C::shareFileDownloadedIqReceived, this, &M::onShareFileDownloadedIqReceived);
    connect(c, &C::airplayRotateIqReceived, this, &M::onAirplayRotateIqReceived);
    connect(c, &C::webrtcNegotiationIqReceived, this, &M::onWebrtcNegotiationIqReceived);
    connect(c, &C::callUpIqReceived, this, &M::onCallUpIqReceived);
    connect(c, &C::hangUpIqReceived, this, &M::onHangUpIqReceived);
    connect(c, &C::acceptCallIqReceived, this, &M::onAcceptCallIqReceived);
    connect(c, &C::trackUuidIqReceived, this, &M::onTrackUuidIqReceived);
    connect(c, &C::clearDrawingsIqReceived, this, &M::onClearDrawingsIqReceived);
    connect(c, &C::shareFileCancelIqReceived, this, &M::onShareFileCancelIqReceived);
    connect(c, &C::mediaStreamLabelIqReceived, this, &M::onMediaStreamLabelIqReceived);
    connect(c, &C::sendFileIqReceived, this, &M::onSendFileIqReceived);
    connect(c, &C::acceptFileIqReceived, this, &M::onAcceptFileIqReceived);
    connect(c, &C::rejectFileIqReceived, this, &M::onRejectFileIqReceived);
    connect(c, &C::cancelSendFileIqReceived, this, &M::onCancelSendFileIqReceived);
    connect(c, &C::cancelReceiveFileIqReceived, this, &M::onCancelReceiveFileIqReceived);
    connect(c, &C::addMediaIqReceived, this, &M::onAddMediaIqReceived);
    connect(c, &C::mediaListIqReceived, this, &M::onMediaListIqReceived);
    connect(c, &C::backMediaIqReceived, this, &M::onBackMediaIqReceived);
    connect(c, &C::cancelDownloadIqReceived, this, &M::onCancelDownloadIqReceived);
    connect(c, &C::cancelMediaIqReceived, this, &M::onCancelMediaIqReceived);
    connect(c, &C::downloadMediaIqReceived, this, &M::onDownloadMediaIqReceived);
    connect(c, &C::forwardMediaIqReceived, this, &M::onForwardMediaIqReceived);
    connect(c, &C::mediaAddedIqReceived, this, &M::onMediaAddedIqReceived);
    connect(c, &C::mediaErrorIqReceived, this, &M::onMediaErrorIqReceived);
    connect(c, &C::muteMediaIqReceived, this, &M::onMuteMediaIqReceived);
    connect(c, &C::pauseMediaIqReceived, this, &M::onPauseMediaIqReceived);
    connect(c, &C::playMediaIqReceived, this, &M::onPlayMediaIqReceived);
    connect(c, &C::removeMediaIqReceived, this, &M::onRemoveMediaIqReceived);
    connect(c, &C::stopMediaIqReceived, this, &M::onStopMediaIqReceived);
    connect(c, &C::presentationIqReceived, this, &M::onPresentationIqReceived);
    connect(c, &C::presentationModeIqReceived, this, &M::onPresentationModeIqReceived);
    connect(c, &C::receiverPreviewScreenIqReceived, this, &M::onReceiverPreviewScreenIqReceived);
    connect(c, &C::moderatorPreviewScreenIqReceived, this, &M::onModeratorPreviewScreenIqReceived);
    connect(c, &C::resultCapabilitiesIqReceived, this, &M::onResultCapabilitiesIqReceived);
    connect(c, &C::lobbyUserAddIqReceived, this, &M::onLobbyUserAddIqReceived);
    connect(c, &C::lobbyUserRemoveIqReceived, this, &M::onLobbyUserRemoveIqReceived);
    connect(c, &C::addDeviceRequestIqReceived, this, &M::onAddDeviceRequestIqReceived);
    connect(c, &C::addDeviceConfirmationIqReceived, this, &M::onAddDeviceConfirmationIqReceived);
    connect(c, &C::rebootIqReceived, this, &M::onRebootIqReceived);
    connect(c, &C::updateIqReceived, this, &M::onUpdateIqReceived);
    connect(c, &C::getDeviceInfoRequestIqReceived, this, &M::onGetDeviceInfoRequestIqReceived);
    connect(c, &C::setDeviceInfoRequestIqReceived, this, &M::onSetDeviceInfoRequestIqReceived);
}

// ---- client role ----

XMPPClientMessenger::XMPPClientMessenger(QObject *parent) : XMPPMessenger(0, parent) {}

// Connects the client's signals on the first call, then starts the login. The second parameter is
// unused on this route.
bool XMPPClientMessenger::initialize(const QJsonObject &params, bool)
{
    xmpp::XMPPClient *c = client();
    if (!c)
        return false;
    const QString server = params.value(QStringLiteral("xmppServer")).toString();
    // A missing port gives 0, and so does one written as a string, since toInt() does not convert
    // text.
    const int port = params.value(QStringLiteral("xmppPort")).toInt(0);
    const QString node = params.value(QStringLiteral("xmppNode")).toString();
    const QString domain = params.value(QStringLiteral("xmppDomain")).toString();
    const QString resource = params.value(QStringLiteral("xmppResource")).toString();
    const QString password = params.value(QStringLiteral("xmppPassword")).toString();
    // An existing connection is kept and the new parameters are ignored. connected() is emitted
    // again so that a caller waiting for it still gets its signal.
    if (c->isConnected()) {
        emit connected();
        return true;
    }
    // After a failed login the connections are still in place, so a retry comes past here without
    // doubling them.
    if (!connectionsMade()) {
        makeQuillonSignalingConnections();
        using C = xmpp::XMPPClient;
        // Passing this as context ties each lambda to the messenger, which is why disconnect(this)
        // in logout() and in the destructor removes the lambdas too.
        connect(c, &C::connected, this, [this] {
            qDebug() << Q_FUNC_INFO << "xmpp::XMPPClient::connected";
            emit connected();
        });
        connect(c, &C::loginFail, this, [this] {
            qDebug() << Q_FUNC_INFO << "xmpp::XMPPClient::loginFail";
            emit loginFail();
        });
        connect(c, &C::disconnected, this, [this] {
            qDebug() << "xmpp::XMPPClient::disconnected Notifiyng to app!!!!!";
            emit disconnected();
        });
        connect(c, &C::reconnecting, this, [this] {
            qDebug() << "xmpp::XMPPClient::reconnecting Notifiyng to app!!!!!";
            emit reconnecting();
        });
        // The stanza condition is dropped here: whatever it was, the application sees UnkownError.
        connect(c, &C::error, this, [this](xmpp::StanzaError::Condition) {
            qDebug() << Q_FUNC_INFO << "xmpp::XMPPClient::error";
            emit xmppError(UnkownError);
        });
        connect(c, &C::sslError, this, [this] {
            qDebug() << Q_FUNC_INFO << "xmpp::XMPPClient::sslError";
            emit xmppError(SslError);
        });
        // The service's refusal carries its code on to the user; only a request left
        // unanswered is a plain receiver error.
        connect(c, qOverload<int>(&C::requestReceiverJidError), this, [this](int errorCode) {
            // Code 0 stands for a request without an answer. Any other code, say 404, goes on
            // unchanged as receiverRequestRefused(404).
            if (errorCode == 0) {
                emit xmppError(ReceiverJidError);
                return;
            }
            qWarning().noquote() << "[XMPP messenger] The meetings service refused the receiver request: error code"
                                 << errorCode;
            emit receiverRequestRefused(errorCode);
        });
        // The service's refusal of a lobby join is a meeting error like any other: its code and
        // type tell the user why. Only a join left unanswered is a lobby error.
        connect(c, &C::joinLobbyError, this, [this](int errorCode, QString errorType, QString message) {
            // Both parts must be missing to count as silence. Code 0 with the type "cancel" is
            // still a refusal and goes on through meetingErrorReceived.
            if (errorType.isEmpty() && errorCode == 0) {
                qWarning().noquote() << "[XMPP messenger] The meetings service did not answer the lobby join";
                emit xmppError(JoinLobbyError);
                return;
            }
            qWarning().noquote() << "[XMPP messenger] The meetings service refused the lobby join: error code"
                                 << errorCode << errorType << message;
            emit meetingErrorReceived(errorCode, errorType, message);
        });
        connect(c, &C::exitLobbyError, this, [this](int errorCode, QString errorType, QString message) {
            qWarning().noquote() << "[XMPP messenger] Leaving the lobby failed: error code" << errorCode << errorType
                                 << message;
            // Code, type and text stay in the log; the application learns only that leaving
            // failed.
            emit xmppError(ExitLobbyError);
        });
        connect(c, &C::receiverJidReceived, this,
                [this](xmpp::XMPPClient::IQType type, QString meetingId, QString meetingUuid, QString branding,
                       QString receiverJid, xmpp::XMPPClient::MeetingStatus status,
                       QList<halcyon::ServiceDefinition> services, int lobbySize) {
                    qDebug() << Q_FUNC_INFO << "xmpp::XMPPClient::receiverJidReceived" << type << meetingId
                             << meetingUuid << branding << receiverJid << status << lobbySize;
                    // Stored before the signal goes out, because a slot may act on it at once and
                    // acceptReceiver() compares senders with this address.
                    setReceiverJid(receiverJid);
                    qDebug() << "xmpp::XMPPClient::receiverJidReceived - m_receiverJid=" << receiverJid;
                    // With lobbySize 0 the receiver is kept under "admin-receiver"; with lobbySize
                    // 3 its address is both key and value. A repeated answer under the fixed key
                    // replaces the earlier address.
                    clients().insert(lobbySize <= 0 ? QString::fromLatin1(kReceiverKey) : receiverJid, receiverJid);
                    emit receiverJidReceived(meetingId, meetingUuid, branding, receiverJid, int(status), services,
                                             lobbySize);
                });
        connect(c, &C::lobbyJoinedReceived, this, [this](xmpp::XMPPClient::IQType type, QString meetingId) {
            qDebug() << Q_FUNC_INFO << "xmpp::XMPPClient::lobbyJoinedReceived" << type << meetingId;
            emit lobbyJoinedReceived(meetingId);
        });
        connect(c, &C::lobbyExitedReceived, this, [this](xmpp::XMPPClient::IQType type, QString meetingId) {
            qDebug() << Q_FUNC_INFO << "xmpp::XMPPClient::lobbyExitedReceived" << type << meetingId;
            emit lobbyExitedReceived(meetingId);
        });
        connect(c, &C::droppedFromLobbyReceived, this,
                [this](xmpp::XMPPClient::IQType type, QString meetingId, QString method) {
                    qDebug() << Q_FUNC_INFO << "xmpp::XMPPClient::droppedFromLobbyReceived" << type << meetingId
                             << method;
                    emit droppedFromLobbyReceived(meetingId, method);
                });
        connect(c, &C::meetingErrorReceived, this,
                [this](xmpp::XMPPClient::IQType, int errorCode, QString errorType, QString message) {
                    emit meetingErrorReceived(errorCode, errorType, message);
                });
        // Set once the connections above exist, so later calls go straight to the login.
        setConnectionsMade(true);
    }
    // The result is what login() returns at once; success or failure is reported later through
    // connected or loginFail.
    return c->login(server, port, node, domain, resource, password);
}

// ---- receiver role ----

XMPPReceiverMessenger::XMPPReceiverMessenger(QObject *parent) : XMPPMessenger(1, parent) {}

// Follows the client role's pattern, except that the receiver is this account itself, so
// m_receiverJid takes the client's own address and no lookup, lobby or meeting-error signals are
// connected.
bool XMPPReceiverMessenger::initialize(const QJsonObject &params, bool)
{
    xmpp::XMPPClient *c = client();
    if (!c)
        return false;
    if (c->isConnected()) {
        // Set before connected() is emitted, so that slots already find receiverJid() filled in.
        setReceiverJid(c->jid());
        emit connected();
        return true;
    }
    if (!connectionsMade()) {
        makeQuillonSignalingConnections();
        using C = xmpp::XMPPClient;
        // The address is read when the signal fires, not when the lambda is made, because the full
        // address is settled during login. A later connected signal refreshes it.
        connect(c, &C::connected, this, [this, c] {
            setReceiverJid(c->jid());
            emit connected();
        });
        // Signal to signal: the client's signal is passed on without a slot in between.
        connect(c, &C::loginFail, this, &XmppRouteMessenger::loginFail);
        connect(c, &C::disconnected, this, &XmppRouteMessenger::disconnected);
        connect(c, &C::reconnecting, this, &XmppRouteMessenger::reconnecting);
        connect(c, &C::error, this, [this](xmpp::StanzaError::Condition) { emit xmppError(UnkownError); });
        connect(c, &C::sslError, this, [this] { emit xmppError(SslError); });
        setConnectionsMade(true);
    }
    return c->login(params.value(QStringLiteral("xmppServer")).toString(),
                    params.value(QStringLiteral("xmppPort")).toInt(0),
                    params.value(QStringLiteral("xmppNode")).toString(),
                    params.value(QStringLiteral("xmppDomain")).toString(),
                    params.value(QStringLiteral("xmppResource")).toString(),
                    params.value(QStringLiteral("xmppPassword")).toString());
}

} // namespace halcyon
