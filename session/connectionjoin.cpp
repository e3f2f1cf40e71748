#include <session/connectionjoin.h>

#include <session/connection.h>
#include <session/connectioncontext.h>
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

ConnectionJoin::ConnectionJoin(ConnectionContext &context, ConnectionPresenting &presenting,
                               ConnectionSplitView &splitView, ConnectionMedia &media,
                               ConnectionSharedItems &sharedItems, Connection::SessionLinks callLinks,
                               Connection::SessionLinks lobbyLinks)
    : m_ctx(context),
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
    m_callAnswerTimer.setTimerType(Qt::PreciseTimer);
    m_callAnswerTimer.setInterval(Connection::CallAnswerTimeoutMs);
    QObject::connect(&m_callAnswerTimer, &QTimer::timeout, &m_ctx.connection, [this] { onCallAnswerTimeout(); });
}

ConnectionJoin::~ConnectionJoin() = default;

void ConnectionJoin::onRemovedByReceiver()
{
    m_removed = true;
    onDisconnected();
}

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
    Q_EMIT m_ctx.connection.statusChanged();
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
    m_clientUid = QUuid::createUuid().toString(QUuid::WithBraces);
    m_ctx.signaling.setClientUid(m_clientUid);
    m_ctx.meeting->setClientUID(m_clientUid);
    m_ctx.meeting->setSourceName(SettingsManager::instance()->name());
    m_ctx.meeting->setId(meetingId);
    m_ctx.limitations->setReconnectAllow(true);
    m_ctx.limitations->setPreviewScreenAllow(true);
    m_ctx.limitations->setModeratorPreviewScreenAllow(true);
    m_ctx.signaling.connectWithId(meetingId);
}

void ConnectionJoin::onConnecting(SessionSignaling::ConnectionType type)
{
    qDebug() << "onConnected - connection type:" << m_connectionType << "m_uid:" << m_clientUid;
    if (m_reconnecting) {
        m_reconnecting = false;
        m_reconnectionManager->setRetriesEnabled(true);
        Q_EMIT m_ctx.connection.reconnectingChanged();
    }
    m_connectionType = int(type);
    if (int(type) == 0) {
        m_ctx.signaling.requestReceiverIdentification();
        if (m_ctx.session)
            m_ctx.signaling.sendConnect(m_ctx.session);
    } else {
        m_subscriptionPending = true;
        m_ctx.signaling.sendLocalSubscription(m_clientUid);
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
    if (state == QLatin1String("ok") || state == QLatin1String("wrong_meeting_id")
        || state == QLatin1String("wrong_flavour"))
        m_subscriptionPending = false;
    if (state == QLatin1String("ok")) {
        createLocalSession(true);
    } else if (state == QLatin1String("wrong_meeting_id") || state == QLatin1String("wrong_flavour")) {
        setStatus(Connection::Idle);
        // No session exists yet, so resetSession would leave the socket open: every refusal
        // leaves the client logged out.
        m_ctx.signaling.logout();
        resetSession();
        Q_EMIT m_ctx.connection.connectionError(
            state == QLatin1String("wrong_meeting_id") ? Connection::BadMeetingId : Connection::BadStateOfReceiver);
    }
}

void ConnectionJoin::onXmppMeetingAvailable(const QString &jid, const QString &clientJid, int lobbysize,
                                            const QString &meetingUuid)
{
    m_meetingUniqueId = meetingUuid;
    if (lobbysize > 0) {
        qDebug() << "[Lobby mode] Connecting to meeting";
        m_ctx.limitations->setMaxUsers(lobbysize);
        m_ctx.receiverJid = jid;
        m_clientUid = clientJid;
        m_ctx.signaling.setClientUid(m_clientUid);
        m_ctx.meeting->setClientUID(m_clientUid);
        createLobbySession();
    } else {
        qDebug() << "Connecting to meeting";
        createLocalSession(false);
    }
}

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
                       {"reconnect-allow", m_ctx.limitations->reconnectAllow()}};
}

void ConnectionJoin::createLocalSession(bool webSocket)
{
    if (!m_ctx.limitations) {
        qWarning() << "Can't create session, limitations instance not created";
        return;
    }
    if (m_ctx.session) {
        m_ctx.signaling.sendConnect(m_ctx.session);
        return;
    }
    QJsonObject node = localNode();
    node.insert("webSocket", webSocket);
    node.insert("teacher", SettingsManager::instance()->userToken().isEmpty() ? 0 : 1);
    node.insert("reconnect-allow", m_ctx.limitations->reconnectAllow());
    node.insert("preview-screen-allow", m_ctx.limitations->moderatorPreviewScreenAllow());
    auto *session = new WebRTCSession(node, &m_ctx.connection);
    m_ctx.session = session;
    connectSession(session, m_callLinks);
    m_sharedItems.setSession(session);
    session->setSourceManager(m_ctx.sourceManager);
    session->setCallInitiator(true);
    session->setIsScreenApproved(!m_ctx.limitations->previewScreenAllow());
    if (session->teacherStatus() != Session::TeacherStatusNone)
        m_ctx.signaling.requestCapabilities(session);
    else
        m_ctx.signaling.sendConnect(session);
}

void ConnectionJoin::createLobbySession()
{
    if (!m_ctx.limitations) {
        qWarning() << "Can't create Lobby session, limitations instance not created";
        return;
    }
    if (m_ctx.session) {
        // The previous local session is closed and released before it is replaced.
        Session *old = m_ctx.session;
        QObject::disconnect(old, nullptr, &m_ctx.connection, nullptr);
        old->close();
        old->deleteLater();
        m_ctx.session = nullptr;
    }
    QJsonObject node = localNode();
    node.insert("teacher", SettingsManager::instance()->userToken().isEmpty() ? 0 : 1);
    node.insert("admin-receiver", m_ctx.receiverJid);
    node.insert("deviceType", "lobby");
    node.insert("reconnect-allow", false);
    node.insert("preview-screen-allow", m_ctx.limitations->moderatorPreviewScreenAllow());
    auto *session = new LobbySession(node, &m_ctx.connection);
    m_ctx.session = session;
    m_ctx.meeting->setLocalSession(session);
    connectSession(session, m_lobbyLinks);
    session->setSourceManager(m_ctx.sourceManager);
    session->setCallInitiator(true);
    session->setIsScreenApproved(!m_ctx.limitations->previewScreenAllow());
    m_ctx.signaling.requestCapabilities(session);
    Q_EMIT m_ctx.connection.sessionChanged();
}

void ConnectionJoin::connectSession(Session *session, const Connection::SessionLinks &links)
{
    for (Connection::SessionLink link : links)
        link(session, &m_ctx.connection);
}

void ConnectionJoin::refuse(SessionSignaling::SignalingError code)
{
    onConnectionError(code);
    disconnectFromMeeting();
}

void ConnectionJoin::onCapabilitiesReceived(const QJsonObject &message)
{
    if (!m_ctx.session)
        return;
    const bool teacher = m_ctx.session->teacherStatus() != Session::TeacherStatusNone;
    if (m_ctx.isLobbySession()) {
        if (teacher && !message.value("teacherInLobbyAllow").toBool(false)) {
            refuse(SessionSignaling::TeacherInLobbyNotSupportedYet);
            return;
        }
        m_ctx.limitations->update(message);
        m_ctx.signaling.joinLobby(m_ctx.session);
        return;
    }
    if (teacher) {
        if (!message.value("loginAsTeacherAllow").toBool(false)) {
            refuse(SessionSignaling::LoginAsTeacherNotSupported);
            return;
        }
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
    m_ctx.signaling.sendConnect(m_ctx.session);
}

void ConnectionJoin::onConnected(const QJsonObject &message)
{
    if (!m_ctx.session)
        return;
    if (message.contains("meeting-unique-id"))
        m_meetingUniqueId = message.value("meeting-unique-id").toString();
    // Joining again after the signalling transport came back, while presenting.
    const bool presentingRejoin =
        m_inMeeting && m_ctx.session->isAD() && m_ctx.meeting && m_ctx.meeting->presenter() == m_ctx.session.data();
    m_ctx.limitations->update(message);
    Q_EMIT m_ctx.connection.limitationsChanged();

    if (m_ctx.meeting) {
        SessionsModel *model = m_ctx.meeting->sessions();
        const QJsonArray nodes = message.value("body").toObject().value("nodes").toArray();
        QSet<QString> listed;
        QString activeDisplayUid;
        for (const QJsonValue &value : nodes) {
            const QJsonObject node = value.toObject();
            const QString uid = node.value("uid").toString();
            listed.insert(uid);
            if (uid == m_ctx.session->uid() && m_ctx.session->teacherStatus() != Session::TeacherStatusNone
                && m_ctx.session->type() != Session::SessionTypeLobby) {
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
                session = m_ctx.meeting->addParticipant(node, Session::SessionConnected);
                if (!session)
                    continue; // the list is full
            }
            if (node.value("receiver").toBool(false)) {
                m_ctx.meeting->setReceiver(session);
            } else if (m_ctx.limitations->voIPAllow()) {
                if (auto *peer = qobject_cast<WebRTCSession *>(session)) {
                    peer->setLocalUid(m_ctx.session->uid());
                    peer->setRemoteUid(uid);
                    peer->setCallInitiator(true);
                    peer->init();
                }
            }
            if (session->isAD())
                activeDisplayUid = session->uid();
        }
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
            activeDisplayUid = m_ctx.session->uid();
            m_ctx.signaling.sendActiveDisplayChange(m_ctx.session, m_ctx.session, true);
        }
        m_ctx.meeting->setPresenterByUid(activeDisplayUid);
        m_ctx.meeting->setPreviewSession(nullptr);
    }
    m_presenting.applyCaptureLimits();
    m_ctx.session->setCameraDevice(m_ctx.localCamera->currentDevice());
    if (auto *rtc = qobject_cast<WebRTCSession *>(m_ctx.session.data()); rtc && !rtc->hasCall()) {
        rtc->init();
        if (!m_inMeeting)
            m_callAnswerTimer.start();
    }
    m_ctx.meeting->setLocalSession(m_ctx.session);
    Q_EMIT m_ctx.connection.sessionChanged();
}

void ConnectionJoin::onStatusChanged()
{
    if (!m_ctx.session)
        return;
    switch (m_ctx.session->status()) {
    case Session::SessionIdle: setStatus(Connection::Idle); break;
    case Session::SessionDisconnected:
        setStatus(Connection::Disconnected);
        resetSession();
        break;
    case Session::SessionConnecting:
        if (m_status == Connection::Failed)
            setStatus(Connection::Reconnecting);
        else if (m_status != Connection::Connecting)
            setStatus(Connection::Connecting);
        break;
    case Session::SessionConnected: {
        m_reconnectionManager->resetAll();
        if (!m_ctx.limitations->lobbyMode())
            m_ctx.signaling.sendScreenSize(m_ctx.session);
        setStatus(Connection::Connected);
        // The status change may have ended the meeting already.
        if (!m_ctx.session)
            break;
        Session *presenter = m_ctx.meeting->presenter();
        if (presenter == m_ctx.session) {
            m_ctx.session->setViewAD(false);
        } else {
            m_ctx.session->setViewAD(presenter != nullptr);
            m_ctx.signaling.sendViewActiveDisplay(m_ctx.session);
        }
        break;
    }
    case Session::SessionDisconnecting: setStatus(Connection::Disconnecting); break;
    case Session::SessionInitialized: setStatus(Connection::Initialized); break;
    case Session::SessionFailed:
        setStatus(Connection::Failed);
        if (m_ctx.featureEnabled("WEBRTC_RECONNECTION") && m_ctx.session->reconnectSupport())
            m_reconnectionManager->handleSessionFailure(m_ctx.session->uid());
        else
            endAfterLoss(Connection::ConnectionLost, false);
        break;
    case Session::SessionClosed:
        setStatus(Connection::Closed);
        endAfterLoss(Connection::ConnectionLost, false);
        break;
    }
}

void ConnectionJoin::onUserConnected(const QJsonObject &node)
{
    if (node.value("receiver").toBool(false))
        return;
    Session *session = m_ctx.meeting->addParticipant(node);
    if (session && m_ctx.limitations->voIPAllow() && m_ctx.session) {
        if (auto *peer = qobject_cast<WebRTCSession *>(session)) {
            peer->setLocalUid(m_ctx.session->uid());
            peer->setRemoteUid(node.value("uid").toString());
            peer->setCallInitiator(false);
            peer->init();
        }
    }
}

void ConnectionJoin::onLobbyJoined(const QString &meetingId)
{
    qDebug() << "[Lobby mode]: Connected to lobby" << meetingId;
    if (m_ctx.session && m_ctx.session->teacherStatus() != Session::TeacherStatusNone)
        m_ctx.signaling.sendTeacherInfo(m_ctx.session);
    setStatus(Connection::Connected);
}

void ConnectionJoin::onLobbyUserAdd(const QString &uid, const QString &name)
{
    if (uid.isEmpty() || name.isEmpty()) {
        qWarning() << "Cannot add new user, uid or name are invalid.";
        return;
    }
    m_ctx.meeting->addLobbyUser(uid, name);
}

void ConnectionJoin::onLobbyUserRemove(const QString &uid)
{
    if (uid.isEmpty()) {
        qWarning() << "Cannot remove user, uid is invalid.";
        return;
    }
    m_ctx.meeting->removeSessionByUid(uid);
}

void ConnectionJoin::onLobbyDropped(const QString &meetingId, const QString &method)
{
    qDebug() << OB_CONNECTION_FUNC("onLobbyDropped(QString, QString)") << meetingId << method;
    m_ctx.signaling.logout();
    setStatus(Connection::Disconnecting);
    closeSession();
}

void ConnectionJoin::onLobbyExited(const QString &meetingId)
{
    qDebug() << OB_CONNECTION_FUNC("onLobbyExited(QString)") << meetingId;
    m_ctx.signaling.logout();
    closeSession();
}

void ConnectionJoin::onMeetingError(int errorCode, const QString &errorType, const QString &errorMessage)
{
    qDebug() << "[Lobby mode]: Cannot join lobby" << errorCode << errorType << errorMessage;
    m_ctx.signaling.logout();
    closeSession();
    Q_EMIT m_ctx.connection.connectionError(errorCode == 500 && errorType == QLatin1String("wait")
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
    m_ctx.signaling.logout();
    resetSession();
    Q_EMIT m_ctx.connection.connectionError(static_cast<Connection::SignalingError>(errorCode), serviceErrorCode);
}

void ConnectionJoin::onDisconnected()
{
    qDebug() << "onDisconnected";
    const Connection::EndReason reason = m_removed ? Connection::RemovedFromMeeting : Connection::ConnectionLost;
    m_removed = false;
    if (m_reconnecting) {
        m_reconnecting = false;
        m_reconnectionManager->setRetriesEnabled(true);
        Q_EMIT m_ctx.connection.reconnectingChanged();
    }
    endAfterLoss(reason, true);
}

void ConnectionJoin::endAfterLoss(Connection::EndReason reason, bool closeAll)
{
    const bool unexpected = !m_leaving && m_status != Connection::Idle;
    if (closeAll)
        closeSession();
    else
        disconnectFromMeeting();
    if (unexpected) {
        qWarning() << "The meeting ended:"
                   << (reason == Connection::RemovedFromMeeting ? "removed by the receiver" : "connection lost");
        Q_EMIT m_ctx.connection.meetingEnded(reason);
    }
}

void ConnectionJoin::onReconnecting()
{
    qDebug() << "onReconnecting";
    if (!m_reconnecting) {
        m_reconnecting = true;
        m_reconnectionManager->setRetriesEnabled(false);
        Q_EMIT m_ctx.connection.reconnectingChanged();
    }
}

void ConnectionJoin::onWebRTCReconnectionRetryTimerFinished(const QString &uid)
{
    if (m_ctx.session && m_ctx.session->uid() == uid) {
        if (auto *rtc = qobject_cast<WebRTCSession *>(m_ctx.session.data()))
            rtc->reconnect();
    }
}

void ConnectionJoin::onWebRTCReconnectionTimerFinished()
{
    endAfterLoss(Connection::ConnectionLost, false);
}

bool ConnectionJoin::isJoining() const
{
    return m_status != Connection::Idle && !m_inMeeting && !m_leaving;
}

void ConnectionJoin::cancelJoin()
{
    if (!isJoining())
        return;
    qDebug() << "Join cancelled, status:" << m_status;
    m_leaving = true;
    m_callAnswerTimer.stop();
    m_reconnectionManager->resetAll();
    // The receiver already heard "connect": it hears that this client goes.
    if (m_ctx.session && !m_ctx.isLobbySession())
        m_ctx.signaling.sendDisconnect(m_ctx.session);
    m_ctx.signaling.logout();
    resetSession();
}

void ConnectionJoin::onCallAnswerTimeout()
{
    if (!isJoining())
        return;
    qWarning() << "The receiver's call did not come up within" << Connection::CallAnswerTimeoutMs << "ms";
    if (m_ctx.session && !m_ctx.isLobbySession())
        m_ctx.signaling.sendDisconnect(m_ctx.session);
    m_leaving = true;
    onConnectionError(SessionSignaling::SignalingError(15));
}

void ConnectionJoin::disconnectFromMeeting()
{
    m_leaving = true;
    m_callAnswerTimer.stop();
    m_reconnectionManager->resetAll();
    if (m_status == Connection::Connected && m_ctx.isLobbySession())
        m_ctx.signaling.exitLobby();
    else if (m_ctx.session)
        m_ctx.signaling.sendDisconnect(m_ctx.session);
    if (m_ctx.connection.invited()) {
        m_presenting.rejectInvitation();
    } else if (m_ctx.meeting) {
        if (m_ctx.meeting->status() != Meeting::MeetingSplitView)
            m_presenting.stopPresent();
        else
            m_splitView.leaveSplitView();
    }
    if (m_ctx.session)
        m_ctx.session->close();
    if (m_ctx.meeting)
        m_ctx.meeting->clear();
}

void ConnectionJoin::closeSession()
{
    qDebug() << "CloseSession";
    m_presenting.reset();
    disconnectFromMeeting();
    setStatus(Connection::Idle);
}

void ConnectionJoin::resetSession()
{
    if (m_ctx.session && !m_ctx.isLobbySession())
        m_ctx.signaling.logout();
    if (m_ctx.meeting) {
        m_ctx.meeting->resetPresenter();
        m_ctx.meeting->setLocalSession(nullptr);
        m_media.restoreLocalOutput();
    }
    if (m_ctx.session) {
        Session *old = m_ctx.session;
        m_sharedItems.setSession(nullptr);
        QObject::disconnect(old, nullptr, &m_ctx.connection, nullptr);
        // A session still open (a join that failed or was cancelled) ends its call first, so
        // that the RTC layer lets the call go.
        if (qobject_cast<WebRTCSession *>(old) && old->status() != Session::SessionDisconnected
            && old->status() != Session::SessionDisconnecting)
            old->close();
        old->deleteLater();
        m_ctx.session = nullptr;
        Q_EMIT m_ctx.connection.sessionChanged();
    }
    setStatus(Connection::Idle);
}

} // namespace halcyon::client
