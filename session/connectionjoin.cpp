/*
 * Runs the join state machine, from the signalling connection through creating the local session
 * to the call coming up, and every way out of it. Signalling events arrive first: onConnecting()
 * picks a route, the route's answer creates a call or lobby session, and "connect" or a lobby join
 * follows, for teachers and lobbies only after the capabilities are known. From then on the
 * session's own status drives the connection's status through onStatusChanged(). Leaving,
 * cancelling, errors and losses meet in disconnectFromMeeting() and resetSession(). The flags
 * m_inMeeting, m_leaving and m_removed tell a join from a meeting and a wanted end from a loss.
 */
#include <session/connectionjoin.h>

#include <session/connection.h>
#include <session/connectionlocalsession.h>
#include <session/connectionmedia.h>
#include <session/connectionpresenting.h>
#include <session/connectionshareditems.h>
#include <session/connectionsplitview.h>
#include <session/limitations.h>
#include <session/lobbysession.h>
#include <session/meeting.h>
#include <session/session.h>
#include <session/sessionsignaling.h>
#include <session/webrtcreconnectionmanager.h>
#include <session/webrtcsession.h>

#include <app/localcamera.h>
#include <app/settingsmanager.h>
#include <net/versionmanager.h>

#include <QDebug>
#include <QJsonArray>
#include <QSet>
#include <QUuid>

namespace halcyon::client {

ConnectionJoin::ConnectionJoin(Connection &connection, SessionSignaling &signaling, LocalSession &local,
                               Meeting *meeting, Limitations *limitations, LocalCamera *localCamera,
                               SourceManager *sourceManager, const FeatureFlagCheck &featureFlags,
                               ConnectionPresenting &presenting, ConnectionSplitView &splitView,
                               ConnectionMedia &media, ConnectionSharedItems &sharedItems,
                               Connection::SessionLinks callLinks, Connection::SessionLinks lobbyLinks)
    : m_connection(connection),
      m_signaling(signaling),
      m_local(local),
      m_meeting(meeting),
      m_limitations(limitations),
      m_localCamera(localCamera),
      m_sourceManager(sourceManager),
      m_featureFlags(featureFlags),
      m_presenting(presenting),
      m_splitView(splitView),
      m_media(media),
      m_sharedItems(sharedItems),
      m_callLinks(std::move(callLinks)),
      m_lobbyLinks(std::move(lobbyLinks)),
      m_reconnectionManager(std::make_unique<WebRTCReconnectionManager>())
{
    // Once the receiver has taken the join, its call must come up in time, or the join ends.
    m_callAnswerTimer.setSingleShot(true);
    // Qt's default coarse timer may be off by 5%, which is a whole second on 20000 ms.
    m_callAnswerTimer.setTimerType(Qt::PreciseTimer);
    m_callAnswerTimer.setInterval(Connection::CallAnswerTimeoutMs);
    // The connection is the context object, so the lambda is no longer called once the connection
    // is destroyed.
    QObject::connect(&m_callAnswerTimer, &QTimer::timeout, &m_connection, [this] { onCallAnswerTimeout(); });
}

// Defaulted here, where WebRTCReconnectionManager is a complete type, as deleting it through its
// unique_ptr requires.
ConnectionJoin::~ConnectionJoin() = default;

// The flag must be set before onDisconnected(), which reads it to choose the end reason and clears
// it again.
void ConnectionJoin::onRemovedByReceiver()
{
    m_removed = true;
    onDisconnected();
}

// Changes the status and the flags that depend on it. Setting the current status again does
// nothing, so statusChanged is emitted only for real changes. The flags and the timer are settled
// before the signal, so that a listener asking isJoining() gets the answer for the new status.
// Only Connected and Idle touch m_inMeeting: a call that fails and reconnects stays "in the
// meeting" throughout.
void ConnectionJoin::setStatus(Connection::Status status)
{
    if (status == m_status)
        return;
    m_status = status;
    if (status == Connection::Connected) {
        m_inMeeting = true;
        m_callAnswerTimer.stop();
    } else if (status == Connection::Idle) {
        m_inMeeting = false;
        m_subscriptionPending = false;
        m_callAnswerTimer.stop();
    }
    Q_EMIT m_connection.statusChanged();
}

void ConnectionJoin::connectWithID(const QString &meetingId)
{
    qDebug() << OB_CONNECTION_FUNC("connectWithID(const QString&)") << meetingId << "Status:" << m_status;
    if (m_status == Connection::Connecting)
        return;
    setStatus(Connection::Connecting);
    m_inMeeting = false;
    m_leaving = false;
    m_removed = false;
    // Each join gets a fresh uid, which the signalling and the meeting must share before
    // connecting. A lobby join replaces it later with the address the service assigned, in
    // onXmppMeetingAvailable().
    m_clientUid = QUuid::createUuid().toString(QUuid::WithBraces);
    m_signaling.setClientUid(m_clientUid);
    m_meeting->setClientUID(m_clientUid);
    m_meeting->setSourceName(SettingsManager::instance()->name());
    m_meeting->setId(meetingId);
    // The permissions go back to allowed, so that what an earlier meeting's receiver forbade does
    // not carry over into the session node built for this one.
    m_limitations->setReconnectAllow(true);
    m_limitations->setPreviewScreenAllow(true);
    m_limitations->setModeratorPreviewScreenAllow(true);
    m_signaling.connectWithId(meetingId);
}

// Called when the signalling transport is up, for a first connection as well as after an
// interruption. Type 0 asks the receiver to identify itself, and onXmppMeetingAvailable()
// continues from there; the other types subscribe with the client's uid, and
// onWebsocketConnected() continues.
void ConnectionJoin::onConnecting(SessionSignaling::ConnectionType type)
{
    qDebug() << "onConnected - connection type:" << m_connectionType << "m_uid:" << m_clientUid;
    // The transport is back, so the call retries that onReconnecting() switched off are allowed
    // again.
    if (m_reconnecting) {
        m_reconnecting = false;
        m_reconnectionManager->setRetriesEnabled(true);
        Q_EMIT m_connection.reconnectingChanged();
    }
    m_connectionType = int(type);
    if (int(type) == 0) {
        m_signaling.requestReceiverIdentification();
        // A session that outlived the interruption announces itself again. Without one, "connect"
        // is sent later, once createLocalSession() has made it.
        if (m_local.session())
            m_signaling.sendConnect(m_local.session());
    } else {
        // Set before sending, so that the answer finds the subscription pending however soon it
        // comes.
        m_subscriptionPending = true;
        m_signaling.sendLocalSubscription(m_clientUid);
    }
}

void ConnectionJoin::onWebsocketConnected(const QString &state)
{
    qDebug() << "Client connected by WebSocket protocol" << state;
    // Only the answer to the subscription just sent counts: a repeated or late answer would
    // send "connect" a second time.
    if (!m_subscriptionPending) {
        qWarning() << "Subscription answer without a pending subscription ignored:" << state;
        return;
    }
    // Only these three states settle the subscription. Any other state is ignored and leaves it
    // pending, so that a later "ok" or refusal still counts.
    if (state == QLatin1String("ok") || state == QLatin1String("wrong_meeting_id")
        || state == QLatin1String("wrong_flavour"))
        m_subscriptionPending = false;
    if (state == QLatin1String("ok")) {
        createLocalSession(true);
    } else if (state == QLatin1String("wrong_meeting_id") || state == QLatin1String("wrong_flavour")) {
        setStatus(Connection::Idle);
        // No session exists yet, so resetSession would leave the socket open: every refusal
        // leaves the client logged out.
        m_signaling.logout();
        resetSession();
        // Emitted last, when the status is Idle and the session is gone, so that a listener can
        // start another join right away.
        Q_EMIT m_connection.connectionError(
            state == QLatin1String("wrong_meeting_id") ? Connection::BadMeetingId : Connection::BadStateOfReceiver);
    }
}

// The lobby size chooses the path. With 30, for example, the meeting's maximum becomes 30 users,
// the client takes clientJid as its uid and a lobby session is made; with 0 the generated uid
// stays and a call session is made.
void ConnectionJoin::onXmppMeetingAvailable(const QString &jid, const QString &clientJid, int lobbysize,
                                            const QString &meetingUuid)
{
    m_meetingUniqueId = meetingUuid;
    if (lobbysize > 0) {
        qDebug() << "[Lobby mode] Connecting to meeting";
        m_limitations->setMaxUsers(lobbysize);
        // The receiver's address and the new uid must be in place before createLobbySession(),
        // which writes both into the session's node.
        m_local.setReceiverJid(jid);
        m_clientUid = clientJid;
        m_signaling.setClientUid(m_clientUid);
        m_meeting->setClientUID(m_clientUid);
        createLobbySession();
    } else {
        qDebug() << "Connecting to meeting";
        createLocalSession(false);
    }
}

// Builds the description of this client that both kinds of session start from. The callers then
// insert their own values over the defaults: inserting an existing key replaces its value, so
// "deviceType" turns from "desktop" into "lobby" for a lobby session.
QJsonObject ConnectionJoin::localNode() const
{
    const QSize desktop = desktopSize();
    return QJsonObject{{"uid", m_clientUid},
                       {"name", SettingsManager::instance()->name()},
                       {"width", desktop.width()},
                       {"height", desktop.height()},
                       {"deviceOS", QLatin1String(Session::kLocalDeviceOS)},
                       {"deviceType", "desktop"},
                       {"receiver", false},
                       {"activeDisplay", false},
                       {"quillonVersion", VersionManager::instance()->currentVersion()},
                       {"screenLabel", "screen"},
                       {"cameraLabel", "camera"},
                       {"audioLabel", "audio"},
                       {"mutedScreen", true},
                       {"mutedMic", true},
                       {"touchback-control", SettingsManager::instance()->enableTouchback()},
                       {"viewingActiveDisplay", false},
                       {"presentation", false},
                       {"teacher", 0},
                       {"connection-status", int(Session::SessionConnecting)},
                       {"reconnect-allow", m_limitations->reconnectAllow()}};
}

// Makes the session for a call, or reuses the one there is: after a reconnection only "connect" is
// sent again, so the running call and its state are kept.
void ConnectionJoin::createLocalSession(bool webSocket)
{
    if (!m_limitations) {
        qWarning() << "Can't create session, limitations instance not created";
        return;
    }
    if (m_local.session()) {
        m_signaling.sendConnect(m_local.session());
        return;
    }
    QJsonObject node = localNode();
    node.insert("webSocket", webSocket);
    // A stored user token makes this client a teacher, which is what sends the join through the
    // capabilities check below.
    node.insert("teacher", SettingsManager::instance()->userToken().isEmpty() ? 0 : 1);
    node.insert("reconnect-allow", m_limitations->reconnectAllow());
    node.insert("preview-screen-allow", m_limitations->moderatorPreviewScreenAllow());
    auto *session = new WebRTCSession(node, &m_connection);
    m_local.setSession(session);
    // The signals are linked before the session is set up, so that whatever it emits during the
    // setup reaches the connection's slots.
    connectSession(session, m_callLinks);
    m_sharedItems.setSession(session);
    session->setSourceManager(m_sourceManager);
    session->setCallInitiator(true);
    session->setIsScreenApproved(!m_limitations->previewScreenAllow());
    // A teacher must first learn whether the receiver accepts one; onCapabilitiesReceived() then
    // sends "connect" or refuses. Everyone else connects at once.
    if (session->teacherStatus() != Session::TeacherStatusNone)
        m_signaling.requestCapabilities(session);
    else
        m_signaling.sendConnect(session);
}

void ConnectionJoin::createLobbySession()
{
    if (!m_limitations) {
        qWarning() << "Can't create Lobby session, limitations instance not created";
        return;
    }
    if (m_local.session()) {
        // The previous local session is closed and released before it is replaced.
        Session *old = m_local.session();
        // Disconnected before close(), because a status change from the old session would run
        // onStatusChanged() and tear down the join that is just starting.
        QObject::disconnect(old, nullptr, &m_connection, nullptr);
        old->close();
        old->deleteLater();
        m_local.setSession(nullptr);
    }
    QJsonObject node = localNode();
    node.insert("teacher", SettingsManager::instance()->userToken().isEmpty() ? 0 : 1);
    node.insert("admin-receiver", m_local.receiverJid());
    node.insert("deviceType", "lobby");
    node.insert("reconnect-allow", false);
    node.insert("preview-screen-allow", m_limitations->moderatorPreviewScreenAllow());
    auto *session = new LobbySession(node, &m_connection);
    m_local.setSession(session);
    // A lobby session becomes the meeting's local session at once, while a call session does so
    // only in onConnected().
    m_meeting->setLocalSession(session);
    connectSession(session, m_lobbyLinks);
    session->setSourceManager(m_sourceManager);
    session->setCallInitiator(true);
    session->setIsScreenApproved(!m_limitations->previewScreenAllow());
    // Teacher or not, a lobby is joined only from onCapabilitiesReceived(), since the answer also
    // carries the limitations.
    m_signaling.requestCapabilities(session);
    Q_EMIT m_connection.sessionChanged();
}

void ConnectionJoin::connectSession(Session *session, const Connection::SessionLinks &links)
{
    for (Connection::SessionLink link : links)
        link(session, &m_connection);
}

// Ends a join this client may not complete. onConnectionError() logs out, frees the session and
// reports the error; disconnectFromMeeting() then finds no session to notify and clears what is
// left of presenting and the meeting.
void ConnectionJoin::refuse(SessionSignaling::SignalingError code)
{
    onConnectionError(code);
    disconnectFromMeeting();
}

// Decides whether the join goes on once the receiver's capabilities are known. A missing key
// counts as false, so a receiver that says nothing about teachers refuses them. Clients that are
// not teachers pass every check.
void ConnectionJoin::onCapabilitiesReceived(const QJsonObject &message)
{
    if (!m_local.session())
        return;
    const bool teacher = m_local.session()->teacherStatus() != Session::TeacherStatusNone;
    if (m_local.isLobby()) {
        if (teacher && !message.value("teacherInLobbyAllow").toBool(false)) {
            refuse(SessionSignaling::TeacherInLobbyNotSupportedYet);
            return;
        }
        m_limitations->update(message);
        m_signaling.joinLobby(m_local.session());
        return;
    }
    if (teacher) {
        if (!message.value("loginAsTeacherAllow").toBool(false)) {
            refuse(SessionSignaling::LoginAsTeacherNotSupported);
            return;
        }
        // Here the presence of the key matters, not its value. A message with loginAsTeacherAllow
        // and moderatorMode both true but without this key gives
        // TeacherWithOldReceiverModeratorIsOn; with moderatorMode false or missing it gives
        // TeacherWithOldReceiverModeratorIsOff.
        if (!message.contains("teacherInModeratorAllow")) {
            refuse(message.value("moderatorMode").toBool(false)
                       ? SessionSignaling::TeacherWithOldReceiverModeratorIsOn
                       : SessionSignaling::TeacherWithOldReceiverModeratorIsOff);
            return;
        }
        if (!message.value("moderatorMode").toBool(false)) {
            refuse(SessionSignaling::LoginAsTeacherModeratorModeDisabled);
            return;
        }
    }
    m_signaling.sendConnect(m_local.session());
}

// Applies the receiver's answer to "connect", on a first join and on a rejoin alike, by bringing
// the session list in line with the listed nodes. If the list holds B and C and the message names
// A and B, A is added, B is updated in place and C is removed.
void ConnectionJoin::onConnected(const QJsonObject &message)
{
    if (!m_local.session())
        return;
    if (message.contains("meeting-unique-id"))
        m_meetingUniqueId = message.value("meeting-unique-id").toString();
    // Joining again after the signalling transport came back, while presenting.
    const bool presentingRejoin =
        m_inMeeting && m_local.session()->isAD() && m_meeting && m_meeting->presenter() == m_local.session();
    m_limitations->update(message);
    Q_EMIT m_connection.limitationsChanged();

    if (m_meeting) {
        m_meeting->setMaxUsers(m_limitations->maxUsers());
        SessionsModel *model = m_meeting->sessions();
        const QJsonArray nodes = message.value("body").toObject().value("nodes").toArray();
        QSet<QString> listed;
        QString activeDisplayUid;
        for (const QJsonValue &value : nodes) {
            const QJsonObject node = value.toObject();
            const QString uid = node.value("uid").toString();
            // Recorded before any "continue", so that a skipped node is not taken for a departed
            // one and removed below.
            listed.insert(uid);
            if (uid == m_local.session()->uid() && m_local.session()->teacherStatus() != Session::TeacherStatusNone
                && m_local.session()->type() != Session::SessionTypeLobby) {
                // A moderator's own session is listed by the model itself (below): a second
                // session for the same uid would show the moderator twice.
                if (node.value("activeDisplay").toBool(false))
                    activeDisplayUid = uid;
                continue;
            }
            Session *session = model->sessionByUid(uid);
            if (session) {
                session->updateFromNode(node);
            } else {
                session = m_meeting->addParticipant(node, Session::SessionConnected);
                if (!session)
                    continue; // the list is full
            }
            if (node.value("receiver").toBool(false)) {
                m_meeting->setReceiver(session);
            } else if (m_limitations->voIPAllow()) {
                // The client that arrives calls those already present, so it is the initiator
                // here; onUserConnected() takes the other role for those who come later. Both
                // sides must keep to this, or a pair would have two callers or none.
                if (auto *peer = qobject_cast<WebRTCSession *>(session)) {
                    peer->setLocalUid(m_local.session()->uid());
                    peer->setRemoteUid(uid);
                    peer->setCallInitiator(true);
                    peer->init();
                }
            }
            // If several nodes claim the active display, the last one listed wins.
            if (session->isAD())
                activeDisplayUid = session->uid();
        }
        // The loop walks a copy, because removeSession() changes the model's own list.
        const QList<Session *> current = model->sessions();
        for (Session *session : current) {
            if (session && !listed.contains(session->uid())) {
                qDebug() << "Session with uid:" << session->uid() << "not found in new model. Deleting session.";
                model->removeSession(session);
            }
        }
        if (presentingRejoin && activeDisplayUid.isEmpty()) {
            // The receiver lost track of the presenter while the transport was down: this
            // client goes on presenting and asks for the active display again, so that the
            // receiver's state and this client's agree.
            qInfo() << "Presenting goes on after the reconnection; the active display is asked for again";
            activeDisplayUid = m_local.session()->uid();
            m_signaling.sendActiveDisplayChange(m_local.session(), m_local.session(), true);
        }
        m_meeting->setPresenterByUid(activeDisplayUid);
        m_meeting->setPreviewSession(nullptr);
    }
    m_presenting.applyCaptureLimits();
    m_local.session()->setCameraDevice(m_localCamera->currentDevice());
    // A rejoin keeps the call it has; only a session without one starts it. The timer runs only
    // until the first Connected or Idle status, and a lobby session, not being a WebRTCSession,
    // gets neither call nor timer.
    if (auto *rtc = qobject_cast<WebRTCSession *>(m_local.session()); rtc && !rtc->hasCall()) {
        rtc->init();
        if (!m_inMeeting)
            m_callAnswerTimer.start();
    }
    m_meeting->setLocalSession(m_local.session());
    Q_EMIT m_connection.sessionChanged();
}

// Translates the local session's status into the connection's and does what each change calls for.
// Several branches free the session, so it must not be used after them without a new check.
void ConnectionJoin::onStatusChanged()
{
    if (!m_local.session())
        return;
    switch (m_local.session()->status()) {
    case Session::SessionIdle: setStatus(Connection::Idle); break;
    // Listeners see Disconnected first, then Idle, which resetSession() sets at its end.
    case Session::SessionDisconnected:
        setStatus(Connection::Disconnected);
        resetSession();
        break;
    case Session::SessionConnecting:
        // Connecting straight after a failure is a retry and shows as Reconnecting.
        if (m_status == Connection::Failed)
            setStatus(Connection::Reconnecting);
        else if (m_status != Connection::Connecting)
            setStatus(Connection::Connecting);
        break;
    case Session::SessionConnected: {
        m_reconnectionManager->resetAll();
        if (!m_limitations->lobbyMode())
            m_signaling.sendScreenSize(m_local.session());
        setStatus(Connection::Connected);
        // The status change may have ended the meeting already.
        if (!m_local.session())
            break;
        Session *presenter = m_meeting->presenter();
        // The presenter does not watch its own stream and sends nothing about viewing. Everyone
        // else views exactly when there is a presenter, and tells the receiver so.
        if (presenter == m_local.session()) {
            m_local.session()->setViewAD(false);
        } else {
            m_local.session()->setViewAD(presenter != nullptr);
            m_signaling.sendViewActiveDisplay(m_local.session());
        }
        break;
    }
    case Session::SessionDisconnecting: setStatus(Connection::Disconnecting); break;
    case Session::SessionInitialized: setStatus(Connection::Initialized); break;
    case Session::SessionFailed:
        // Failed is set before the retries start, since the next Connecting is recognised by it.
        // Without the feature flag or the session's support for reconnecting, the failure ends the
        // meeting at once.
        setStatus(Connection::Failed);
        if (m_featureFlags && m_featureFlags(QLatin1String("WEBRTC_RECONNECTION"))
            && m_local.session()->reconnectSupport())
            m_reconnectionManager->handleSessionFailure(m_local.session()->uid());
        else
            endAfterLoss(Connection::ConnectionLost, false);
        break;
    // This also follows from the user's own leaving, which closes the session; m_leaving is set by
    // then, so endAfterLoss() reports no loss.
    case Session::SessionClosed:
        setStatus(Connection::Closed);
        endAfterLoss(Connection::ConnectionLost, false);
        break;
    }
}

// Adds someone who joined after this client. The receiver is skipped here, as onConnected()
// registers it. The newcomer places the call, so this side only prepares to be called.
void ConnectionJoin::onUserConnected(const QJsonObject &node)
{
    if (node.value("receiver").toBool(false))
        return;
    Session *session = m_meeting->addParticipant(node);
    if (session && m_limitations->voIPAllow() && m_local.session()) {
        if (auto *peer = qobject_cast<WebRTCSession *>(session)) {
            peer->setLocalUid(m_local.session()->uid());
            peer->setRemoteUid(node.value("uid").toString());
            peer->setCallInitiator(false);
            peer->init();
        }
    }
}

// Waiting in the lobby counts as Connected and so as being in the meeting: isJoining() turns false
// and cancelJoin() no longer acts.
void ConnectionJoin::onLobbyJoined(const QString &meetingId)
{
    qDebug() << "[Lobby mode]: Connected to lobby" << meetingId;
    if (m_local.session() && m_local.session()->teacherStatus() != Session::TeacherStatusNone)
        m_signaling.sendTeacherInfo(m_local.session());
    setStatus(Connection::Connected);
}

void ConnectionJoin::onLobbyUserAdd(const QString &uid, const QString &name)
{
    if (uid.isEmpty() || name.isEmpty()) {
        qWarning() << "Cannot add new user, uid or name are invalid.";
        return;
    }
    m_meeting->addLobbyUser(uid, name);
}

void ConnectionJoin::onLobbyUserRemove(const QString &uid)
{
    if (uid.isEmpty()) {
        qWarning() << "Cannot remove user, uid is invalid.";
        return;
    }
    m_meeting->removeSessionByUid(uid);
}

void ConnectionJoin::onLobbyDropped(const QString &meetingId, const QString &method)
{
    qDebug() << OB_CONNECTION_FUNC("onLobbyDropped(QString, QString)") << meetingId << method;
    m_signaling.logout();
    // With Disconnecting set first, disconnectFromMeeting() does not take its exitLobby() branch,
    // which requires Connected.
    setStatus(Connection::Disconnecting);
    closeSession();
}

void ConnectionJoin::onLobbyExited(const QString &meetingId)
{
    qDebug() << OB_CONNECTION_FUNC("onLobbyExited(QString)") << meetingId;
    m_signaling.logout();
    closeSession();
}

// Both the code and the type must match for MeetingFull: 500 with "wait" gives it, while 500 with
// another type gives JoinLobbyNotAvailable. The original code travels along as the service's error
// code.
void ConnectionJoin::onMeetingError(int errorCode, const QString &errorType, const QString &errorMessage)
{
    qDebug() << "[Lobby mode]: Cannot join lobby" << errorCode << errorType << errorMessage;
    m_signaling.logout();
    closeSession();
    Q_EMIT m_connection.connectionError(errorCode == 500 && errorType == QLatin1String("wait")
                                                ? Connection::MeetingFull
                                                : Connection::JoinLobbyNotAvailable,
                                            errorCode);
}

void ConnectionJoin::onConnectionError(SessionSignaling::SignalingError errorCode, int serviceErrorCode)
{
    qDebug() << "Connection::onConnectionError errorCode: " << int(errorCode);
    if (int(errorCode) == 15)
        setStatus(Connection::Idle);
    if (int(errorCode) == 20) {
        qDebug() << "[Lobby mode] There was an error trying to disconnect from lobby";
        setStatus(Connection::Idle);
    }
    m_signaling.logout();
    resetSession();
    // The cast carries the number over unchanged, so the two enumerations must keep equal values
    // for equal errors. Codes 15 and 20 have no name in Connection::SignalingError and arrive as
    // bare numbers.
    Q_EMIT m_connection.connectionError(static_cast<Connection::SignalingError>(errorCode), serviceErrorCode);
}

void ConnectionJoin::onDisconnected()
{
    qDebug() << "onDisconnected";
    // Read and cleared at once, so that a removal explains this end only and not a loss in a later
    // meeting.
    const Connection::EndReason reason = m_removed ? Connection::RemovedFromMeeting : Connection::ConnectionLost;
    m_removed = false;
    if (m_reconnecting) {
        m_reconnecting = false;
        m_reconnectionManager->setRetriesEnabled(true);
        Q_EMIT m_connection.reconnectingChanged();
    }
    endAfterLoss(reason, true);
}

// Ends the meeting and reports it unless the user was leaving. With closeAll the presenting state
// is reset and the status forced to Idle; without it the session's own status changes lead there.
void ConnectionJoin::endAfterLoss(Connection::EndReason reason, bool closeAll)
{
    // Must be worked out first, because both ways of ending set m_leaving. For the same reason a
    // second loss arriving during the first is not reported again.
    const bool unexpected = !m_leaving && m_status != Connection::Idle;
    if (closeAll)
        closeSession();
    else
        disconnectFromMeeting();
    if (unexpected) {
        qWarning() << "The meeting ended:"
                   << (reason == Connection::RemovedFromMeeting ? "removed by the receiver" : "connection lost");
        Q_EMIT m_connection.meetingEnded(reason);
    }
}

// While the signalling is down, call retries are held back. onConnecting() or onDisconnected()
// lifts this, and repeated notices change nothing.
void ConnectionJoin::onReconnecting()
{
    qDebug() << "onReconnecting";
    if (!m_reconnecting) {
        m_reconnecting = true;
        m_reconnectionManager->setRetriesEnabled(false);
        Q_EMIT m_connection.reconnectingChanged();
    }
}

// Only the local session's call is retried; another uid, or a session replaced meanwhile, is
// ignored.
void ConnectionJoin::onWebRTCReconnectionRetryTimerFinished(const QString &uid)
{
    if (m_local.session() && m_local.session()->uid() == uid) {
        if (auto *rtc = qobject_cast<WebRTCSession *>(m_local.session()))
            rtc->reconnect();
    }
}

void ConnectionJoin::onWebRTCReconnectionTimerFinished()
{
    endAfterLoss(Connection::ConnectionLost, false);
}

// The status alone cannot tell: Connecting and Reconnecting also occur when an established call is
// restored, and m_inMeeting excludes that case.
bool ConnectionJoin::isJoining() const
{
    return m_status != Connection::Idle && !m_inMeeting && !m_leaving;
}

void ConnectionJoin::cancelJoin()
{
    if (!isJoining())
        return;
    qDebug() << "Join cancelled, status:" << m_status;
    // Set before anything is torn down, so that a disconnection caused by the logout is not
    // reported as a lost meeting.
    m_leaving = true;
    m_callAnswerTimer.stop();
    m_reconnectionManager->resetAll();
    // The receiver already heard "connect": it hears that this client goes.
    if (m_local.session() && !m_local.isLobby())
        m_signaling.sendDisconnect(m_local.session());
    m_signaling.logout();
    resetSession();
}

// Ends a join whose call never came up. The receiver is told while the session and the signalling
// still exist. Setting m_leaving keeps meetingEnded from being emitted, so the user gets the
// connection error alone.
void ConnectionJoin::onCallAnswerTimeout()
{
    if (!isJoining())
        return;
    qWarning() << "The receiver's call did not come up within" << Connection::CallAnswerTimeoutMs << "ms";
    if (m_local.session() && !m_local.isLobby())
        m_signaling.sendDisconnect(m_local.session());
    m_leaving = true;
    onConnectionError(SessionSignaling::SignalingError(15));
}

// Leaves the meeting but neither frees the session nor sets Idle; that is left to the session's
// status changes or to the caller. Messages go out before the session closes, since they are sent
// in its name.
void ConnectionJoin::disconnectFromMeeting()
{
    m_leaving = true;
    m_callAnswerTimer.stop();
    m_reconnectionManager->resetAll();
    if (m_status == Connection::Connected && m_local.isLobby())
        m_signaling.exitLobby();
    else if (m_local.session())
        m_signaling.sendDisconnect(m_local.session());
    // An invitation still open is answered with a rejection. Otherwise presenting ends in the way
    // that fits the meeting: leaving the grid in split view, a plain stop elsewhere.
    if (m_connection.invited()) {
        m_presenting.rejectInvitation();
    } else if (m_meeting) {
        if (m_meeting->status() != Meeting::MeetingSplitView)
            m_presenting.stopPresent();
        else
            m_splitView.leaveSplitView();
    }
    // Checked again, because the steps above may already have ended the session.
    if (m_local.session())
        m_local.session()->close();
    if (m_meeting)
        m_meeting->clear();
}

void ConnectionJoin::closeSession()
{
    qDebug() << "CloseSession";
    m_presenting.reset();
    disconnectFromMeeting();
    // Forces Idle whatever status the closing session reached, which also clears the flags for the
    // next join.
    setStatus(Connection::Idle);
}

// Frees the local session and returns to Idle. It can run when there is no session, but then it
// does not log out, nor does it for a lobby session; callers that need that do it themselves.
void ConnectionJoin::resetSession()
{
    if (m_local.session() && !m_local.isLobby())
        m_signaling.logout();
    if (m_meeting) {
        // The meeting lets go of its presenter and local session before the session is deleted, so
        // that neither is left pointing at it.
        m_meeting->resetPresenter();
        m_meeting->setLocalSession(nullptr);
        m_media.restoreLocalOutput();
    }
    if (m_local.session()) {
        Session *old = m_local.session();
        m_sharedItems.setSession(nullptr);
        // Cut before close(), whose status change would otherwise come back through
        // onStatusChanged() into this function.
        QObject::disconnect(old, nullptr, &m_connection, nullptr);
        // A session still open (a join that failed or was cancelled) ends its call first, so
        // that the RTC layer lets the call go.
        if (qobject_cast<WebRTCSession *>(old) && old->status() != Session::SessionDisconnected
            && old->status() != Session::SessionDisconnecting)
            old->close();
        // Deleted later, not now, because this function can be running inside a signal of that
        // same session, as when its status becomes Disconnected.
        old->deleteLater();
        m_local.setSession(nullptr);
        // The camera the session turned on goes with it: nothing else would close it.
        m_localCamera->stop();
        Q_EMIT m_connection.sessionChanged();
    }
    setStatus(Connection::Idle);
}

} // namespace halcyon::client
