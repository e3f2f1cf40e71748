/*
 * Carries a join from the meeting ID to the receiver's answer and relays the messages of the
 * running session. connectWithId() stores the ID and initialises the messenger, whose events
 * return through the slots wired in connectMessenger(); the receiver's JSON messages arrive in the
 * lambdas of registerHandlers(). Both paths end in signals. The send methods fill an envelope()
 * from a Session and pass it to send(). Subscription, capabilities and connect requests share one
 * single-shot timer, and the first two also keep a flag that admits their answer. connectWithId()
 * has to run first, because later messages carry m_meetingId.
 */
#include <session/sessionsignaling.h>

#include <session/limitations.h>
#include <session/session.h>

#include <app/appconfigurationmanager.h>
#include <messaging/clientmessenger.h>
#include <app/settingsmanager.h>

#include <QDebug>
#include <QJsonArray>
#include <QTimer>
#include <QVariantMap>

#include <climits>
#include <cmath>

namespace halcyon::client {

namespace {
// Destination of messages meant for the whole meeting; broadcastTo() swaps it for a single uid
// while the session is in the lobby.
const char *const kAll = "all";

// Starts an outgoing message with its subject; the caller adds the routing fields and the body.
// The subject is read as Latin-1, so it has to stay within that character set.
QJsonObject envelope(const char *subject)
{
    return QJsonObject{{QStringLiteral("subject"), QLatin1String(subject)}};
}
} // namespace

// No messenger is passed in, so connectMessenger() wires the one messenger() returns at this
// moment.
SessionSignaling::SessionSignaling(QObject *parent) : Signaling(parent)
{
    // The timer has to exist before the handlers are registered: they, logout() and the request
    // methods use connectTimer without a null check.
    startConnectTimer();
    connectMessenger();
    registerHandlers();
}

// Same set-up for a messenger handed in by the caller, which the base class receives before
// connectMessenger() asks for it.
SessionSignaling::SessionSignaling(ClientMessenger *messenger, QObject *parent) : Signaling(messenger, parent)
{
    startConnectTimer();
    connectMessenger();
    registerHandlers();
}

// The timer has no QObject parent, so it has to be released here. It is stopped and disconnected
// first, because deleteLater() leaves it alive until the event loop deletes it.
SessionSignaling::~SessionSignaling()
{
    if (connectTimer) {
        connectTimer->stop();
        connectTimer->disconnect();
        connectTimer->deleteLater();
    }
}

// Despite its name this just creates and configures the timer. The countdown begins in
// sendLocalSubscription(), requestCapabilities() and sendConnect().
void SessionSignaling::startConnectTimer()
{
    // A repeated call keeps the existing timer, and with it a countdown that may be running.
    if (connectTimer)
        return;
    connectTimer = new QTimer();
    // Ten seconds for each wait. Calling start() on a running timer begins the interval anew, so
    // every step of the join that starts it gets the full time.
    connectTimer->setInterval(10000);
    // A coarse timer may fire up to 5 % early.
    connectTimer->setTimerType(Qt::PreciseTimer);
    // One time-out reports one error; a repeating timer would raise it again every ten seconds.
    connectTimer->setSingleShot(true);
    connect(connectTimer, &QTimer::timeout, this, &SessionSignaling::onConnectToMeetingTimeout);
}

// Wires the messenger's events to the slots below. This runs once, from the constructor; a second
// call would double the connections, and each event would then emit its signal twice.
void SessionSignaling::connectMessenger()
{
    ClientMessenger *m = messenger();
    if (!m)
        return;
    connect(m, &ClientMessenger::connectedToWebSocket, this, &SessionSignaling::onConnectedToWebSocket);
    connect(m, &ClientMessenger::connectedToXMPP, this, &SessionSignaling::onConnectedToXmpp);
    connect(m, &ClientMessenger::receiverJidReceived, this, &SessionSignaling::onReceiverJidReceived);
    connect(m, &ClientMessenger::connectToLocalMeetingError, this, &SessionSignaling::onConnectToLocalMeetingError);
    // Just remembered here: the text for the user is chosen when connectToLocalMeetingError
    // arrives, so the rejection has to be signalled before that error. Passing this as context
    // ends the connection together with the object.
    connect(m, &ClientMessenger::receiverCertificateRejected, this, [this] { m_certificateRejected = true; });
    connect(m, &ClientMessenger::requestReceiverJIDError, this, &SessionSignaling::onRequestReceiverJidError);
    connect(m, &ClientMessenger::joinLobbyError, this, &SessionSignaling::onJoinLobbyError);
    connect(m, &ClientMessenger::exitLobbyError, this, &SessionSignaling::onExitLobbyError);
    connect(m, &ClientMessenger::lobbyJoinedReceived, this, &SessionSignaling::onLobbyJoinedReceived);
    connect(m, &ClientMessenger::lobbyExitedReceived, this, &SessionSignaling::onLobbyExitedReceived);
    connect(m, &ClientMessenger::droppedFromLobbyReceived, this, &SessionSignaling::onDroppedFromLobbyReceived);
    connect(m, &ClientMessenger::meetingErrorReceived, this, &SessionSignaling::onMeetingErrorReceived);
    connect(m, &ClientMessenger::disconnectedFromXMPP, this, &SessionSignaling::onDisconnectedFromXmpp);
    connect(m, &ClientMessenger::reconnectingFromXMPP, this, &SessionSignaling::onReconnectingFromXmpp);
    connect(m, &ClientMessenger::reconnectingFromWebSocket, this, &SessionSignaling::onReconnectingFromWebSocket);
    connect(m, &ClientMessenger::disconnectedFromWebSocket, this, &SessionSignaling::onDisconnectedFromWebSocket);
    connect(m, &ClientMessenger::loginFail, this, &SessionSignaling::onLoginFailed);
}

// Reads the reason in three steps: an absent or null one counts as MeetingFull, a whole number
// within int range is returned as it is, and the rest becomes UnrecognisedRefusal. So 3 gives 3,
// while 2.5, 3000000000 and the string "3" each give -1.
int SessionSignaling::refusalCode(const QJsonValue &reason)
{
    if (reason.isUndefined() || reason.isNull())
        return MeetingFull;
    // The fallback of -1 for a non-number is not what rejects it; the isDouble() test below does.
    // The range test has to come before the cast, since converting a double that does not fit into
    // an int is undefined.
    const double number = reason.toDouble(-1);
    // Only a whole number names a reason; anything else is a reason this client cannot name,
    // which the user sees as the generic error rather than as one it happens to convert to.
    if (!reason.isDouble() || number < INT_MIN || number > INT_MAX || number != std::trunc(number)) {
        qWarning() << "Connection refused with a reason that is no number:" << reason;
        return UnrecognisedRefusal;
    }
    return int(number);
}

// SignalingError has int as its fixed underlying type, so codes without an enumerator, such as 15,
// 20 or -1, pass through the cast unchanged. The signal's serviceErrorCode stays at its default of
// 0.
void SessionSignaling::emitError(int code)
{
    emit connectionError(static_cast<SignalingError>(code));
}

// Read from the configuration at each call. The same value goes into outgoing messages and is
// compared with the receiver's branding in onReceiverJidReceived().
QString SessionSignaling::branding()
{
    return AppConfigurationManager::instance()->branding();
}

// Fetched when needed and not kept in a member. Both callers, sendConnect() and sendTeacherInfo(),
// ask isReceiverVerified() first.
QString SessionSignaling::userToken()
{
    return SettingsManager::instance()->userToken();
}

// A session in the lobby addresses its remote uid alone; other types address "all". The session is
// dereferenced unchecked, so callers test it for null beforehand.
QString SessionSignaling::broadcastTo(const Session *session)
{
    return session->type() == Session::SessionTypeLobby ? session->remoteUid() : QString::fromLatin1(kAll);
}

// ---- messenger events ----

void SessionSignaling::onConnectedToWebSocket() { emit connecting(static_cast<ConnectionType>(1)); }
// ConnectionType declares no enumerators, so the route's number is cast into it.
void SessionSignaling::onConnectedToXmpp() { emit connecting(static_cast<ConnectionType>(0)); }
void SessionSignaling::onConnectToLocalMeetingError()
{
    // A receiver refused for its changed certificate is no wrong meeting ID: the user is told so.
    const bool identityChanged = m_certificateRejected;
    // Cleared as soon as it is read, so that a later failure without a rejected certificate is
    // reported as BadMeetingId again.
    m_certificateRejected = false;
    emitError(identityChanged ? ReceiverIdentityChanged : BadMeetingId);
}
// The service's error code, when it refused the request, goes with the error to the user.
void SessionSignaling::onRequestReceiverJidError(int errorCode) { emit connectionError(BadStateOfReceiver, errorCode); }
// The same code as the time-out in onConnectToMeetingTimeout(), so a listener cannot tell the two
// apart by the number.
void SessionSignaling::onJoinLobbyError() { emitError(15); }
void SessionSignaling::onExitLobbyError() { emitError(20); }
void SessionSignaling::onLobbyJoinedReceived(QString meetingId) { emit lobbyJoined(meetingId); }
void SessionSignaling::onLobbyExitedReceived(QString meetingId) { emit lobbyExited(meetingId); }
void SessionSignaling::onDroppedFromLobbyReceived(QString meetingId, QString method)
{
    emit lobbyDropped(meetingId, method);
}
void SessionSignaling::onMeetingErrorReceived(int errorCode, QString errorType, QString errorMessage)
{
    emit meetingErrorReceived(errorCode, errorType, errorMessage);
}
// The XMPP and WebSocket slots emit the same disconnected() and reconnecting() signals, so
// listeners react alike whichever route was lost.
void SessionSignaling::onDisconnectedFromXmpp() { emit disconnected(); }
void SessionSignaling::onReconnectingFromXmpp() { emit reconnecting(); }
void SessionSignaling::onReconnectingFromWebSocket() { emit reconnecting(); }
void SessionSignaling::onDisconnectedFromWebSocket() { emit disconnected(); }
void SessionSignaling::onLoginFailed() { emitError(InitializationFailed); }

// Reached when none of the awaited answers stopped the timer in time. The request flags are left
// as they are.
void SessionSignaling::onConnectToMeetingTimeout()
{
    qWarning() << "Connection to meeting Timeout...";
    emitError(15);
}

// Decides whether the receiver that was found can be joined. Branding is compared first, then the
// status; status 0 alone leads on to xmppMeetingAvailable(), and the other outcomes report
// BadStateOfReceiver. The meeting ID serves just the log here.
void SessionSignaling::onReceiverJidReceived(QString meetingId, QString meetingUuid, QString receiverBranding,
                                             QString receiverJid, int status, int lobbySize, QString clientJid)
{
    qDebug() << "[Signaling] Request JID response with status" << status;
    const QString expected = branding();
    // An empty branding is accepted, since there is nothing to compare. A different one ends the
    // attempt before the status is looked at, so even status 0 does not get through.
    if (!receiverBranding.isEmpty() && receiverBranding != expected) {
        qWarning() << "Error connecting to meeting" << meetingId << "- Meeting branding is:" << receiverBranding
                   << "- Expected branding is:" << expected;
        emitError(BadStateOfReceiver);
        return;
    }
    switch (status) {
    case 0:
        // The signal takes its arguments in another order than this slot: both JIDs come first,
        // then the lobby size and the meeting's UUID. Two neighbouring strings swapped by mistake
        // would still compile.
        emit xmppMeetingAvailable(receiverJid, clientJid, lobbySize, meetingUuid);
        break;
    case 1:
    case 2:
    case 3:
    case 4:
        emitError(BadStateOfReceiver);
        break;
    // A status outside 0 to 4 is treated like a known bad one; the extra log line is the sole
    // difference.
    default:
        qDebug() << "[Signaling] Unknown state of receiver";
        emitError(BadStateOfReceiver);
        break;
    }
}

// ---- operations ----

void SessionSignaling::connectWithId(const QString &meetingId)
{
    // Kept before the messenger is tested, because later requests, such as
    // requestReceiverIdentification() and sendConnect(), take the ID from this member.
    m_meetingId = meetingId;
    // A rejection left over from an earlier attempt must not colour the error of this one.
    m_certificateRejected = false;
    ClientMessenger *m = messenger();
    if (!m) {
        qWarning() << "SessionSignaling::connectWithId" << "No Signaling Object!";
        return;
    }
    const AppConfigurationManager *config = AppConfigurationManager::instance();
    // The connection settings are gathered afresh for each attempt, so a changed configuration
    // takes effect with the next connectWithId().
    const QVariantMap params{
        {"xmppServer", config->xmppHost()},
        {"xmppPort", config->xmppPort()},
        {"xmppNode", config->xmppNode()},
        {"xmppPassword", config->xmppPassword()},
        {"xmppDomain", config->xmppDomain()},
        {"xmppResource", config->xmppResource()},
        {"xmppReconnect", Limitations::instance()->reconnectAllow()},
        {"apiVersion", config->restVersion()},
        {"quillonVersion", QStringLiteral("debug")},
    };
    // The messenger is given the ID before initialize() starts it. A false result is reported at
    // once; later failures arrive through the messenger's signals.
    m->setMeetingId(meetingId);
    if (!m->initialize(QJsonObject::fromVariantMap(params)))
        emitError(InitializationFailed);
}

// Second step after connectWithId(), which supplies the ID. The answer comes back as
// onReceiverJidReceived() or as a BadStateOfReceiver error with the service's code.
void SessionSignaling::requestReceiverIdentification()
{
    // An empty ID is refused here without a request, and the user gets the same error as for a
    // wrong one.
    if (m_meetingId.isEmpty()) {
        qDebug() << "[Signaling] Fatal: Cannot request receiver identification with empty meeting id";
        emitError(BadMeetingId);
        return;
    }
    if (messenger())
        messenger()->requestReceiverJid(m_meetingId);
}

// The session contributes just its name; the meeting comes from m_meetingId. The result arrives
// later as lobbyJoined() or as an error.
void SessionSignaling::joinLobby(const Session *session)
{
    if (session && messenger())
        messenger()->joinLobby(m_meetingId, branding(), session->name());
}

void SessionSignaling::exitLobby()
{
    if (messenger())
        messenger()->exitLobby(m_meetingId);
}

// Ends the connection without emitting a signal itself. Stopping the timer first keeps a join that
// was given up from raising a time-out error afterwards.
void SessionSignaling::logout()
{
    // No answer can come after the messenger logged out.
    connectTimer->stop();
    if (messenger())
        messenger()->logout();
}

// Changes at run time what connectWithId() passed to the messenger as "xmppReconnect".
void SessionSignaling::setReconnectionEnabled(bool enabled)
{
    if (messenger())
        messenger()->setReconnectionEnabled(enabled);
}

void SessionSignaling::setClientUid(const QString &uid)
{
    if (messenger())
        messenger()->setClientUid(uid);
}

// First guarded request of the join: asks for the meeting's channel under this client's uid and
// branding. The reply's state tells whether the meeting ID and the flavour were right.
void SessionSignaling::sendLocalSubscription(const QString &uid)
{
    QJsonObject message = envelope("local-subscription");
    message.insert("localSubscription",
                   QJsonObject{{"uid", uid}, {"channel", m_meetingId}, {"flavour", branding()}});
    // A receiver that never answers the subscription ends the join with the time-out error.
    connectTimer->start();
    // Set before send(), so that even an immediate answer finds it; without the flag the handler
    // drops the answer as not asked for.
    m_subscriptionAsked = true;
    send(message);
}

// Asks what the receiver supports before joining. The answer arrives as "result-capabilities" and
// is passed on by capabilitiesReceived().
void SessionSignaling::requestCapabilities(const Session *session)
{
    if (!session)
        return;
    // The node is used just for the version and the device texts; a missing one is sent as an
    // empty string.
    const QJsonObject node = session->toJson();
    QJsonObject message = envelope("get-capabilities");
    message.insert("from", session->uid());
    message.insert("to", session->remoteUid());
    message.insert("source", session->uid());
    message.insert("quillonVersion", node.value("quillonVersion").toString());
    message.insert("branding", branding());
    // Opens the handler for one answer, and like the timer it has to be set before send().
    m_capabilitiesAsked = true;
    // The name comes from the settings here, whereas sendClientInfo() takes it from the session.
    message.insert("name", SettingsManager::instance()->name());
    message.insert("deviceType", node.value("deviceType").toString());
    message.insert("deviceOS", node.value("deviceOS").toString());
    connectTimer->start();
    send(message);
}

// Asks the receiver to admit this session, with its full JSON node in the body. The wait ends with
// "connected_to_quillon", "connection-refused" or the time-out.
void SessionSignaling::sendConnect(const Session *session)
{
    if (!session)
        return;
    // A local copy: the credentials added below go into this message and do not reach the session
    // itself.
    QJsonObject node = session->toJson();
    // For a teacher the join goes ahead even when the receiver is not verified, but then without
    // the token.
    if (session->teacherStatus() != Session::TeacherStatusNone) {
        // The token goes only to a receiver whose identity was checked.
        if (messenger() && messenger()->isReceiverVerified())
            node.insert("teacher-credentials", QJsonObject{{"token", userToken()}});
        else
            qWarning() << "[Signaling] Receiver not verified: joining without the teacher's credentials";
    }
    QJsonObject message = envelope("connect");
    message.insert("from", session->uid());
    message.insert("to", session->remoteUid());
    message.insert("source", session->uid());
    message.insert("meetingId", m_meetingId);
    message.insert("branding", branding());
    message.insert("body", QJsonObject{{"node", node}});
    connectTimer->start();
    send(message);
}

// Publishes the session's current state in one message, to the whole meeting or, from the lobby,
// to the remote side alone.
void SessionSignaling::sendClientInfo(const Session *session)
{
    if (!session)
        return;
    const QJsonObject node = session->toJson();
    // The mute fields are the reverse of the session's getters: screenEnabled() true is sent as
    // "mutedScreen" false. The enums for teacher and connection status travel as plain integers.
    const QJsonObject body{
        {"uid", session->uid()},
        {"name", session->name()},
        {"width", session->size().width()},
        {"height", session->size().height()},
        {"rotate", session->rotation()},
        {"deviceType", node.value("deviceType").toString()},
        {"deviceOS", node.value("deviceOS").toString()},
        {"teacher", int(session->teacherStatus())},
        {"connection-status", int(session->status())},
        {"receiver", node.value("receiver")},
        {"activeDisplay", session->isAD()},
        {"screenLabel", session->screenLabel()},
        {"cameraLabel", session->cameraLabel()},
        {"audioLabel", session->audioLabel()},
        {"mutedScreen", !session->screenEnabled()},
        {"mutedMic", !session->inputEnabled()},
        {"touchback-control", session->touchbackControl()},
        {"reconnect-allow", session->reconnectSupport()},
        {"preview-screen-allow", session->previewScreenSupport()},
    };
    QJsonObject message = envelope("client-info");
    message.insert("from", session->uid());
    message.insert("to", broadcastTo(session));
    message.insert("source", session->uid());
    message.insert("body", body);
    send(message);
}

// Tells the remote side that a session leaves. With an actor, one participant removes another:
// "from" is the actor and "source" the session that goes. Without one the session speaks for
// itself and both fields hold its uid.
void SessionSignaling::sendDisconnect(const Session *session, const Session *actor)
{
    if (!session)
        return;
    const Session *w = actor ? actor : session;
    QJsonObject message = envelope("disconnect");
    message.insert("from", w->uid());
    message.insert("to", w->remoteUid());
    message.insert("source", session->uid());
    message.insert("dest", w->remoteUid());
    message.insert("target", w->remoteUid());
    send(message);
}

// Here "from" is the session that asks and "source" the one to be removed, whose uid is repeated
// in the body. Both are required, and a missing one is logged by role.
void SessionSignaling::sendDropFromLobbyRequest(const Session *from, const Session *target)
{
    if (!from) {
        qWarning() << "can't send" << "drop-from-lobby-request" << "message as from session is NULL";
        return;
    }
    if (!target) {
        qWarning() << "can't send" << "drop-from-lobby-request" << "message as target session is NULL";
        return;
    }
    QJsonObject message = envelope("drop-from-lobby-request");
    message.insert("from", from->uid());
    message.insert("to", from->remoteUid());
    message.insert("source", target->uid());
    message.insert("body", QJsonObject{{"uid", target->uid()}});
    send(message);
}

// Reports or requests a change of the target's active display state. A null actor means that the
// target acts for itself.
void SessionSignaling::sendActiveDisplayChange(const Session *target, const Session *actor, bool activate)
{
    if (!target)
        return;
    const Session *w = actor ? actor : target;
    QJsonObject message = envelope("active-display-change");
    message.insert("target", target->uid());
    message.insert("from", w->uid());
    message.insert("source", target->uid());
    message.insert("to", w->remoteUid());
    // When the target acts for itself its own isAD() is sent and the activate argument is ignored:
    // isAD() true with activate false sends true. For a different actor the argument is sent,
    // since the target's state is then what should change.
    message.insert("activate", w == target ? target->isAD() : activate);
    send(message);
}

// Sends the session's viewAD() state to the remote side; "target", "dest" and "to" all carry the
// remote uid.
void SessionSignaling::sendViewActiveDisplay(const Session *session)
{
    if (!session)
        return;
    QJsonObject message = envelope("view-active-display");
    message.insert("target", session->remoteUid());
    message.insert("from", session->uid());
    message.insert("source", session->uid());
    message.insert("dest", session->remoteUid());
    message.insert("to", session->remoteUid());
    message.insert("view", session->viewAD());
    send(message);
}

// Sends just the size, a smaller message than sendClientInfo(), which carries the same width and
// height among its fields.
void SessionSignaling::sendScreenSize(const Session *session)
{
    if (!session)
        return;
    QJsonObject message = envelope("screen-size");
    message.insert("from", session->uid());
    message.insert("source", session->uid());
    message.insert("to", broadcastTo(session));
    message.insert("height", session->size().height());
    message.insert("width", session->size().width());
    send(message);
}

// The flag is inverted on the way out: a session whose screenEnabled() is false sends "mute" true.
void SessionSignaling::sendMuteScreen(const Session *session)
{
    if (!session)
        return;
    QJsonObject message = envelope("mute-screen");
    message.insert("from", session->uid());
    message.insert("to", broadcastTo(session));
    message.insert("body", QJsonObject{{"uid", session->uid()}, {"mute", !session->screenEnabled()}});
    send(message);
}

// Addressed to the remote side even outside the lobby, unlike sendMuteScreen(), which broadcasts.
void SessionSignaling::sendActiveCamera(const Session *session)
{
    if (!session)
        return;
    QJsonObject message = envelope("active-camera");
    message.insert("from", session->uid());
    message.insert("source", session->uid());
    message.insert("to", session->remoteUid());
    message.insert("body", QJsonObject{{"onoff", session->camEnabled()}});
    send(message);
}

// Hands over the token apart from the join. It needs a session with a teacher status and a
// verified receiver; if either is missing the message is dropped with a warning.
void SessionSignaling::sendTeacherInfo(const Session *session)
{
    if (!session)
        return;
    if (session->teacherStatus() == Session::TeacherStatusNone) {
        qWarning() << "[sendTeacherInfo] session is not a teacher";
        return;
    }
    if (!messenger() || !messenger()->isReceiverVerified()) {
        qWarning() << "[sendTeacherInfo] receiver not verified: the token is not sent";
        return;
    }
    QJsonObject message = envelope("teacher-info");
    message.insert("from", session->uid());
    message.insert("to", session->remoteUid());
    message.insert("source", session->uid());
    message.insert("body", QJsonObject{{"token", userToken()}});
    send(message);
}

// A bare request without a body. The reply comes as "begin-remote-control-response" and is
// forwarded whole.
void SessionSignaling::sendBeginRemoteControl(const Session *session)
{
    if (!session)
        return;
    QJsonObject message = envelope("begin-remote-control");
    message.insert("from", session->uid());
    message.insert("source", session->uid());
    message.insert("to", session->remoteUid());
    send(message);
}

// Counterpart of sendBeginRemoteControl(), answered by "end-remote-control-response".
// "remote-control-finished" is a separate message with its own signal.
void SessionSignaling::sendEndRemoteControl(const Session *session)
{
    if (!session)
        return;
    QJsonObject message = envelope("end-remote-control");
    message.insert("from", session->uid());
    message.insert("source", session->uid());
    message.insert("to", session->remoteUid());
    send(message);
}

// Sends a presentation message about the session itself, including the quality;
// sendPresentationRequest() has no quality and names its own source.
void SessionSignaling::sendPresentation(const Session *session, const QString &text, const QString &presentationId,
                                        const QString &quality)
{
    if (!session)
        return;
    QJsonObject message = envelope("presentation");
    message.insert("from", session->uid());
    message.insert("source", session->uid());
    message.insert("to", session->remoteUid());
    message.insert("body",
                   QJsonObject{{"message", text}, {"presentationId", presentationId}, {"quality", quality}});
    if (!send(message))
        qWarning() << "Failed to send presentation message.";
}

// Shared body of invite, kick, maximize and minimize. The word becomes the body's "message" and
// also marks the log lines. The result is true just when send() accepted the message.
bool SessionSignaling::sendPresentationRequest(const Session *session, const char *word, const QString &sourceUid,
                                               const QString &presentationId)
{
    if (!session) {
        qWarning() << "Can't send" << word << "message as sender is NULL";
        return false;
    }
    QJsonObject message = envelope("presentation");
    message.insert("from", session->uid());
    message.insert("to", session->remoteUid());
    // The participant the request concerns, which may differ from the sender: a kick of u2 sent by
    // u1 has "from" u1 and "source" u2.
    message.insert("source", sourceUid);
    message.insert("body", QJsonObject{{"message", QLatin1String(word)}, {"presentationId", presentationId}});
    if (!send(message)) {
        qWarning() << "Failed to send" << word << "presentation message.";
        return false;
    }
    return true;
}

// This and the three methods below differ in the word they pass, and they drop the result; a
// failure has already been logged by then.
void SessionSignaling::sendInvite(const Session *session, const QString &sourceUid, const QString &presentationId)
{
    sendPresentationRequest(session, "invite", sourceUid, presentationId);
}

void SessionSignaling::sendKick(const Session *session, const QString &sourceUid, const QString &presentationId)
{
    sendPresentationRequest(session, "kick", sourceUid, presentationId);
}

void SessionSignaling::sendMaximize(const Session *session, const QString &sourceUid, const QString &presentationId)
{
    sendPresentationRequest(session, "maximize", sourceUid, presentationId);
}

void SessionSignaling::sendMinimize(const Session *session, const QString &sourceUid, const QString &presentationId)
{
    sendPresentationRequest(session, "minimize", sourceUid, presentationId);
}

// Reports whether the mode change worked. The "presentation-mode" handler reads the same "success"
// field when such a message is received.
void SessionSignaling::sendPresentationMode(const Session *session, bool success)
{
    if (!session) {
        qWarning() << "Can't send" << "presentation-mode" << "message as sender is NULL";
        return;
    }
    QJsonObject message = envelope("presentation-mode");
    message.insert("from", session->uid());
    message.insert("to", session->remoteUid());
    message.insert("body", QJsonObject{{"success", success}});
    if (!send(message))
        qWarning() << "Failed to send" << "presentation-mode" << "message.";
}

// Sends either a request or the result of one, depending on whether an id is given. The track,
// client and reason are optional.
void SessionSignaling::sendModeratorPreviewScreen(const Session *session, const QString &action,
                                                  const QString &trackUuid, const QString &clientUid,
                                                  const QString &id, bool success, const QString &reason)
{
    if (!session) {
        qDebug() << Q_FUNC_INFO << "Session is null";
        return;
    }
    QJsonObject body{{"action", action}, {"success", success}};
    // Empty values are left out, so the other side sees a missing key and not an empty string.
    if (!trackUuid.isEmpty())
        body.insert("track-uuid", trackUuid);
    if (!clientUid.isEmpty())
        body.insert("client-uid", clientUid);
    if (!reason.isEmpty())
        body.insert("reason", reason);
    QJsonObject message = envelope("moderator-preview-screen");
    message.insert("from", session->uid());
    message.insert("to", session->remoteUid());
    message.insert("source", session->uid());
    // An id marks the message as the answer to an earlier request: "type" becomes "result" and the
    // id is returned with it. Without an id neither key is present.
    if (!id.isEmpty()) {
        message.insert("type", "result");
        message.insert("id", id);
    }
    message.insert("body", body);
    if (!send(message))
        qWarning() << Q_FUNC_INFO << "Failed to send moderator preview screen message";
}

// Tells the others whose drawing was cleared: the sender goes along as a full node, the target as
// a uid.
void SessionSignaling::sendDrawingCleared(const Session *session, const Session *target)
{
    if (!session || !target)
        return;
    QJsonObject message = envelope("drawing_cleared");
    message.insert("from", session->uid());
    message.insert("to", broadcastTo(session));
    message.insert("body", QJsonObject{{"node", session->toJson()}, {"target", target->uid()}});
    send(message);
}

// ---- received subjects ----

void SessionSignaling::registerHandlers()
{
    // The constructors call this, so the lambdas may rely on connectTimer. During construction the
    // virtual call runs this class's version, not an override in a subclass.
    registerHandler("local-subscription", [this](const QJsonObject &m) {
        // Only the answer to this client's own subscription counts: one sent before it was asked
        // for, or a second one, would start the join again.
        if (!m_subscriptionAsked) {
            qWarning() << "[Signaling] Ignoring a subscription answer that was not asked for";
            return;
        }
        // A missing or malformed object gives an empty state, which matches none of the known
        // answers.
        const QString state = m.value("localSubscription").toObject().value("state").toString();
        // A known answer ends the wait; any other leaves the join to the time-out.
        if (state == QLatin1String("ok") || state == QLatin1String("wrong_meeting_id")
            || state == QLatin1String("wrong_flavour")) {
            // Stopped before the signal: a directly connected slot may send the next request and
            // restart the timer, and a stop after the emit would cancel that new wait.
            connectTimer->stop();
            m_subscriptionAsked = false;
        }
        // An unknown state is passed on too, but the flag and the timer stay as they were, so a
        // later known answer is still accepted.
        emit websocketConnected(state);
    });
    // The receiver admitted the session. This ends the wait begun by sendConnect() and passes the
    // whole message on.
    registerHandler("connected_to_quillon", [this](const QJsonObject &m) {
        connectTimer->stop();
        emit connected(m);
    });
    registerHandler("connection-refused", [this](const QJsonObject &m) {
        connectTimer->stop();
        // Missing objects read as undefined, so a refusal without a body or reason ends up as
        // MeetingFull, while a reason of 1 is reported as BadPin.
        emitError(refusalCode(m.value("body").toObject().value("reason")));
    });
    registerHandler("result-capabilities", [this](const QJsonObject &m) {
        qDebug() << "Result Capabilities message: " << m;
        // Likewise only the answer to this client's own request decides how the join goes on.
        if (!m_capabilitiesAsked) {
            qWarning() << "[Signaling] Ignoring a capabilities answer that was not asked for";
            return;
        }
        // Flag and timer are settled before the emit, so a slot that calls sendConnect() directly
        // starts a fresh wait that nothing here stops.
        m_capabilitiesAsked = false;
        connectTimer->stop();
        emit capabilitiesReceived(m);
    });
    // The sender becomes the origin and the body's uid the target, the same fields
    // sendDrawingCleared() fills in.
    registerHandler("drawing_cleared", [this](const QJsonObject &m) {
        emit clearWhiteboard(m.value("from").toString(), m.value("body").toObject().value("target").toString());
    });
    // Both subjects share onPresentation(), which reads the subject again to choose the signal.
    registerHandler("presentation", [this](const QJsonObject &m) { onPresentation(m); });
    registerHandler("result-presentation", [this](const QJsonObject &m) { onPresentation(m); });
    registerHandler("presentation-mode", [this](const QJsonObject &m) {
        // A missing "success" counts as failure.
        emit presentationModeMessage(m.value("from").toString(),
                                     m.value("body").toObject().value("success").toBool(false));
    });
    registerHandler("begin-remote-control-response",
                    [this](const QJsonObject &m) { emit beginRemoteControlResponse(m); });
    registerHandler("end-remote-control-response", [this](const QJsonObject &m) { emit endRemoteControlResponse(m); });
    registerHandler("remote-control-finished", [this](const QJsonObject &m) { emit remoteControlFinished(m); });
    registerHandler("lobby-user-add", [this](const QJsonObject &m) {
        const QJsonObject body = m.value("body").toObject();
        emit lobbyUserAdd(body.value("uid").toString(), body.value("name").toString());
    });
    registerHandler("lobby-user-remove", [this](const QJsonObject &m) {
        const QJsonObject body = m.value("body").toObject();
        emit lobbyUserRemove(body.value("uid").toString(), body.value("name").toString());
    });
    // The uid is taken from "to", the addressee, and not from the sender. Just the exact word
    // "approve" gives true; any other action, or none, is passed on as not approved.
    registerHandler("receiver-preview-screen", [this](const QJsonObject &m) {
        emit receiverPreviewScreenAction(m.value("to").toString(),
                                         m.value("body").toObject().value("action").toString() == "approve");
    });
    registerHandler("moderator-preview-screen", [this](const QJsonObject &m) { emit moderatorPreviewScreen(m); });
}

// Unpacks a presentation message or its result into the arguments of a signal. Missing fields
// become empty strings, false or an empty list, so an incomplete message is still passed on.
void SessionSignaling::onPresentation(const QJsonObject &message)
{
    const QString from = message.value("from").toString();
    const QJsonObject body = message.value("body").toObject();
    const QString subject = message.value("subject").toString();
    const QString text = body.value("message").toString();
    const QString presentationId = body.value("presentationId").toString();
    const QString quality = body.value("quality").toString();
    const bool shareAudio = body.value("share-audio").toBool(false);
    QList<QVariantList> users;
    const QJsonArray array = body.value("users").toArray();
    for (const QJsonValue &entry : array) {
        const QJsonObject user = entry.toObject();
        // Receivers of the signal read each entry by position: uid, position, maximized. A user u1
        // at position 2 who is maximized becomes ["u1", 2, true]; an entry that is no object still
        // adds a row of defaults, an empty uid, 0 and false.
        users.append(QVariantList{user.value("client-uid").toString(), user.value("position").toInt(0),
                                  user.value("maximized").toBool()});
    }
    // With two subjects registered for this method, whatever is not "presentation" is a
    // "result-presentation".
    if (subject == QLatin1String("presentation"))
        emit presentationMessage(from, text, presentationId, quality, shareAudio, users);
    else
        emit resultPresentationMessage(from, text, presentationId, quality, shareAudio, users);
}

} // namespace halcyon::client
