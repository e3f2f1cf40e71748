#include <session/connection.h>
#include <session/connectionanalytics.h>
#include <session/connectionmedia.h>
#include <session/connectionmoderation.h>
#include <session/connectionpresenting.h>
#include <session/connectionshareditems.h>
#include <session/connectionsplitview.h>

#include <session/limitations.h>
#include <session/meeting.h>
#include <session/session.h>
#include <session/sourcemanager.h>
#include <session/webrtcreconnectionmanager.h>
#include <session/lobbysession.h>
#include <session/webrtcsession.h>

#include <app/analyticsmanager.h>
#include <app/appconfigurationmanager.h>
#include <app/localaudio.h>
#include <app/localcamera.h>
#include <app/settingsmanager.h>
#include <net/versionmanager.h>

#include <QDebug>
#include <QGuiApplication>
#include <QJsonArray>
#include <QScreen>
#include <QSet>
#include <QUuid>

namespace halcyon::client {

QSize desktopSize()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QSize();
    return screen->geometry().size() * screen->devicePixelRatio();
}

Connection::Connection(QObject *parent) : QObject(parent), m_ctx{*this, sessionSignaling}
{
    m_ctx.localCamera = LocalCamera::instance();
    m_ctx.localAudio = LocalAudio::instance();
    m_ctx.meeting = Meeting::instance();
    m_ctx.limitations = Limitations::instance();
    m_media = std::make_unique<ConnectionMedia>(m_ctx);
    m_moderation = std::make_unique<ConnectionModeration>(m_ctx);
    m_presenting = std::make_unique<ConnectionPresenting>(m_ctx);
    m_splitView = std::make_unique<ConnectionSplitView>(m_ctx);

    connect(m_ctx.limitations, &Limitations::remoteControlAllowChanged, this, &Connection::onRemoteControlAllowChanged);
    connect(m_ctx.limitations, &Limitations::reconnectAllowChanged, this, &Connection::onReconnectAllowChanged);
    connect(m_ctx.limitations, &Limitations::previewScreenAllowChanged, this, &Connection::onPreviewScreenAllowChanged);
    connect(m_ctx.limitations, &Limitations::moderatorPreviewScreenAllowChanged, this,
            &Connection::onModeratorPreviewScreenAllowChanged);

    // The receiver's "disconnect" for this client: it was removed from the meeting.
    connect(m_ctx.meeting, &Meeting::disconnected, this, [this] {
        m_removed = true;
        onDisconnected();
    });
    connect(m_ctx.meeting, &Meeting::shapeAdded, this, &Connection::onWhiteboardShapeAdded);
    connect(m_ctx.meeting, &Meeting::userConnected, this, &Connection::onUserConnected);
    connect(m_ctx.meeting, &Meeting::presentInvitation, this, &Connection::onPresentInvitation);
    connect(m_ctx.meeting, &Meeting::presentInvitationRemoved, this, &Connection::onPresentInvitationRemoved);
    connect(m_ctx.meeting, &Meeting::meRemovedFromPresenter, this, &Connection::onMeRemovedFromPresenter);
    connect(m_ctx.meeting, &Meeting::presenterInvitationReceived, this, &Connection::onPresenterInvitationReceived);
    connect(m_ctx.meeting, &Meeting::presenterInvitationRejected, this, &Connection::onPresenterInvitationRejected);
    connect(m_ctx.meeting, &Meeting::presenterChangeAD, this, &Connection::onPresenterChangeAD);
    connect(m_ctx.meeting, &Meeting::statusChanged, this, &Connection::onMeetingStatusChanged);
    connect(m_ctx.meeting, &Meeting::localOutputEnabledChanged, this, &Connection::onMeetingLocalOutputEnabledChanged);
    connect(m_ctx.meeting, &Meeting::presenterChangeFromOtherToMe, this, &Connection::onPresenterChangeFromOtherToMe);

    SessionSignaling *s = &sessionSignaling;
    connect(s, &SessionSignaling::connecting, this, &Connection::onConnecting);
    connect(s, &SessionSignaling::xmppMeetingAvailable, this, &Connection::onXmppMeetingAvailable);
    connect(s, &SessionSignaling::websocketConnected, this, &Connection::onWebsocketConnected);
    connect(s, &SessionSignaling::connected, this, &Connection::onConnected);
    connect(s, &SessionSignaling::disconnected, this, &Connection::onDisconnected);
    connect(s, &SessionSignaling::reconnecting, this, &Connection::onReconnecting);
    connect(s, &SessionSignaling::clearWhiteboard, this, &Connection::onWhiteboardCleared);
    connect(s, &SessionSignaling::connectionError, this, &Connection::onConnectionError);
    connect(s, &SessionSignaling::presentationMessage, this, &Connection::onPresentationMessage);
    connect(s, &SessionSignaling::resultPresentationMessage, this, &Connection::onResultPresentationMessage);
    connect(s, &SessionSignaling::presentationModeMessage, this, &Connection::onPresentationModeMessage);
    connect(s, &SessionSignaling::capabilitiesReceived, this, &Connection::onCapabilitiesReceived);
    connect(s, &SessionSignaling::beginRemoteControlResponse, this, &Connection::onBeginRemoteControlResponse);
    connect(s, &SessionSignaling::endRemoteControlResponse, this, &Connection::onEndRemoteControlResponse);
    connect(s, &SessionSignaling::remoteControlFinished, this, &Connection::onRemoteControlFinished);
    connect(s, &SessionSignaling::lobbyJoined, this, &Connection::onLobbyJoined);
    connect(s, &SessionSignaling::lobbyExited, this, &Connection::onLobbyExited);
    connect(s, &SessionSignaling::lobbyDropped, this, &Connection::onLobbyDropped);
    connect(s, &SessionSignaling::lobbyUserAdd, this, &Connection::onLobbyUserAdd);
    connect(s, &SessionSignaling::lobbyUserRemove, this, &Connection::onLobbyUserRemove);
    connect(s, &SessionSignaling::meetingErrorReceived, this, &Connection::onMeetingError);
    connect(s, &SessionSignaling::receiverPreviewScreenAction, this, &Connection::onReceiverPreviewScreenAction);
    connect(s, &SessionSignaling::moderatorPreviewScreen, this, &Connection::onModeratorPreviewScreen);
    connect(m_ctx.localCamera, &LocalCamera::cameraDeviceChanged, this, &Connection::onCameraDeviceChanged);
    m_sharedItems = std::make_unique<ConnectionSharedItems>(m_ctx);

    m_ctx.sourceManager = new SourceManager();
    connect(m_ctx.sourceManager, &SourceManager::screenRecordingPermissionNotGranted, this,
            &Connection::screenRecordingPermissionNotGranted);
    connect(m_ctx.sourceManager, &SourceManager::selectedScreenSize, this,
            &Connection::onSourceManagerSelectedScreenSize);

    m_reconnectionManager = new WebRTCReconnectionManager();
    connect(m_reconnectionManager, &WebRTCReconnectionManager::timerFinished, this,
            &Connection::onWebRTCReconnectionTimerFinished);
    connect(m_reconnectionManager, &WebRTCReconnectionManager::retryTimerFinished, this,
            &Connection::onWebRTCReconnectionRetryTimerFinished);

    m_ctx.featureFlags = featureFlagsFromFile(AppConfigurationManager::instance()->featureFlagsFilePath());

    // Once the receiver has taken the join, its call must come up in time, or the join ends.
    m_callAnswerTimer.setSingleShot(true);
    m_callAnswerTimer.setTimerType(Qt::PreciseTimer);
    m_callAnswerTimer.setInterval(CallAnswerTimeoutMs);
    connect(&m_callAnswerTimer, &QTimer::timeout, this, &Connection::onCallAnswerTimeout);
}

remotecontrol::RemoteControlController *Connection::remoteControlController() const
{
    return m_sharedItems->remoteControlController();
}

remotecontrol::RemoteControlManager *Connection::remoteControlManager() const
{
    return m_sharedItems->remoteControlManager();
}

Connection::~Connection()
{
    disconnect(this, nullptr, nullptr, nullptr);
    m_sharedItems->setSession(nullptr);
    disconnect(m_ctx.meeting, nullptr, this, nullptr);
    m_ctx.meeting->clear();
    if (m_ctx.session) {
        disconnect(m_ctx.session, nullptr, this, nullptr);
        delete m_ctx.session;
    }
    delete m_ctx.sourceManager;
    disconnect(m_ctx.limitations, nullptr, this, nullptr);
    disconnect(m_ctx.localCamera, nullptr, this, nullptr);
    delete m_reconnectionManager;
}


// ---- joining ----

void Connection::setStatus(Status status)
{
    if (status == m_status)
        return;
    m_status = status;
    if (status == Connected) {
        m_inMeeting = true;
        m_callAnswerTimer.stop();
    } else if (status == Idle) {
        m_inMeeting = false;
        m_subscriptionPending = false;
        m_callAnswerTimer.stop();
    }
    Q_EMIT statusChanged();
}

QJsonObject Connection::localNode() const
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

void Connection::createLocalSession(bool webSocket)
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
    auto *session = new WebRTCSession(node, this);
    m_ctx.session = session;
    connectLocalSession({"statusChanged", "screenEnabledChanged", "camEnabledChanged", "outputEnabledChanged",
                         "shapeReceived", "whiteboardShapeAdded", "sizeChanged", "viewADChanged", "splitViewChanged",
                         "localTrackAdded", "trackError"});
    m_sharedItems->setSession(session);
    session->setSourceManager(m_ctx.sourceManager);
    session->setCallInitiator(true);
    session->setIsScreenApproved(!m_ctx.limitations->previewScreenAllow());
    if (session->teacherStatus() != Session::TeacherStatusNone)
        m_ctx.signaling.requestCapabilities(session);
    else
        m_ctx.signaling.sendConnect(session);
}

void Connection::createLobbySession()
{
    if (!m_ctx.limitations) {
        qWarning() << "Can't create Lobby session, limitations instance not created";
        return;
    }
    if (m_ctx.session) {
        // The previous local session is closed and released before it is replaced.
        Session *old = m_ctx.session;
        disconnect(old, nullptr, this, nullptr);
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
    auto *session = new LobbySession(node, this);
    m_ctx.session = session;
    m_ctx.meeting->setLocalSession(session);
    connectLocalSession({"statusChanged", "localTrackAdded", "trackError", "screenEnabledChanged",
                         "outputEnabledChanged", "whiteboardShapeAdded", "sizeChanged", "splitViewChanged",
                         "teacherStatusChanged"});
    session->setSourceManager(m_ctx.sourceManager);
    session->setCallInitiator(true);
    session->setIsScreenApproved(!m_ctx.limitations->previewScreenAllow());
    m_ctx.signaling.requestCapabilities(session);
    Q_EMIT sessionChanged();
}

void Connection::refuse(SessionSignaling::SignalingError code)
{
    onConnectionError(code);
    disconnectFromMeeting();
}

void Connection::endAfterLoss(EndReason reason, bool closeAll)
{
    const bool unexpected = !m_leaving && m_status != Idle;
    if (closeAll)
        closeSession();
    else
        disconnectFromMeeting();
    if (unexpected) {
        qWarning() << "The meeting ended:" << (reason == RemovedFromMeeting ? "removed by the receiver" : "connection lost");
        Q_EMIT meetingEnded(reason);
    }
}

void Connection::onCallAnswerTimeout()
{
    if (!isJoining())
        return;
    qWarning() << "The receiver's call did not come up within" << CallAnswerTimeoutMs << "ms";
    if (m_ctx.session && !m_ctx.isLobbySession())
        m_ctx.signaling.sendDisconnect(m_ctx.session);
    m_leaving = true;
    onConnectionError(SessionSignaling::SignalingError(15));
}

void Connection::closeSession()
{
    qDebug() << "CloseSession";
    m_presenting->reset();
    disconnectFromMeeting();
    setStatus(Idle);
}

void Connection::resetSession()
{
    if (m_ctx.session && !m_ctx.isLobbySession())
        m_ctx.signaling.logout();
    if (m_ctx.meeting) {
        m_ctx.meeting->resetPresenter();
        m_ctx.meeting->setLocalSession(nullptr);
        m_media->restoreLocalOutput();
    }
    if (m_ctx.session) {
        Session *old = m_ctx.session;
        m_sharedItems->setSession(nullptr);
        disconnect(old, nullptr, this, nullptr);
        // A session still open (a join that failed or was cancelled) ends its call first, so
        // that the RTC layer lets the call go.
        if (qobject_cast<WebRTCSession *>(old) && old->status() != Session::SessionDisconnected
            && old->status() != Session::SessionDisconnecting)
            old->close();
        old->deleteLater();
        m_ctx.session = nullptr;
        Q_EMIT sessionChanged();
    }
    setStatus(Idle);
}

void Connection::connectWithID(const QString &meetingId)
{
    qDebug() << Q_FUNC_INFO << meetingId << "Status:" << m_status;
    if (m_status == Connecting)
        return;
    setStatus(Connecting);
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

void Connection::onConnecting(SessionSignaling::ConnectionType type)
{
    qDebug() << "onConnected - connection type:" << m_connectionType << "m_uid:" << m_clientUid;
    if (m_reconnecting) {
        m_reconnecting = false;
        m_reconnectionManager->setRetriesEnabled(true);
        Q_EMIT reconnectingChanged();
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

void Connection::onWebsocketConnected(QString state)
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
        setStatus(Idle);
        // No session exists yet, so resetSession would leave the socket open: every refusal
        // leaves the client logged out.
        m_ctx.signaling.logout();
        resetSession();
        Q_EMIT connectionError(state == QLatin1String("wrong_meeting_id") ? BadMeetingId : BadStateOfReceiver);
    }
}

void Connection::onXmppMeetingAvailable(QString jid, QString clientJid, int lobbysize, QString meetingUuid)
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

void Connection::connectLocalSession(const QList<const char *> &stems)
{
    auto *session = m_ctx.session.data();
    for (const char *stem : stems) {
        const QByteArray name(stem);
        if (name == "statusChanged")
            connect(session, &Session::statusChanged, this, &Connection::onStatusChanged);
        else if (name == "screenEnabledChanged")
            connect(session, &Session::screenEnabledChanged, this, &Connection::onScreenEnabledChanged);
        else if (name == "camEnabledChanged")
            connect(session, &Session::camEnabledChanged, this, &Connection::onCamEnabledChanged);
        else if (name == "outputEnabledChanged")
            connect(session, &Session::outputEnabledChanged, this, &Connection::onOutputEnabledChanged);
        else if (name == "shapeReceived")
            connect(session, &Session::shapeReceived, this, &Connection::onShapeReceived);
        else if (name == "whiteboardShapeAdded")
            connect(session, &Session::whiteboardShapeAdded, this, &Connection::onWhiteboardShapeAdded);
        else if (name == "sizeChanged")
            connect(session, &Session::sizeChanged, this, &Connection::onSizeChanged);
        else if (name == "viewADChanged")
            connect(session, &Session::viewADChanged, this, &Connection::onViewADChanged);
        else if (name == "splitViewChanged")
            connect(session, &Session::splitViewChanged, this, &Connection::onSplitViewChanged);
        else if (name == "teacherStatusChanged")
            connect(session, &Session::teacherStatusChanged, this, &Connection::onTeacherStatusChanged);
        else if (auto *rtc = qobject_cast<WebRTCSession *>(session)) {
            if (name == "localTrackAdded")
                connect(rtc, &WebRTCSession::localTrackAdded, this, &Connection::onLocalTrackAdded);
            else if (name == "trackError")
                connect(rtc, &WebRTCSession::trackError, this, &Connection::onTrackError);
        }
    }
}

void Connection::onCapabilitiesReceived(QJsonObject message)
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
            refuse(message.value("moderatorMode").toBool(false) ? SessionSignaling::TeacherWithOldReceiverModeratorIsOn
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

void Connection::onConnected(QJsonObject message)
{
    if (!m_ctx.session)
        return;
    if (message.contains("meeting-unique-id"))
        m_meetingUniqueId = message.value("meeting-unique-id").toString();
    // Joining again after the signalling transport came back, while presenting.
    const bool presentingRejoin = m_inMeeting && m_ctx.session->isAD() && m_ctx.meeting
                                  && m_ctx.meeting->presenter() == m_ctx.session.data();
    m_ctx.limitations->update(message);
    Q_EMIT limitationsChanged();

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
    m_presenting->applyCaptureLimits();
    m_ctx.session->setCameraDevice(m_ctx.localCamera->currentDevice());
    if (auto *rtc = qobject_cast<WebRTCSession *>(m_ctx.session.data()); rtc && !rtc->hasCall()) {
        rtc->init();
        if (!m_inMeeting)
            m_callAnswerTimer.start();
    }
    m_ctx.meeting->setLocalSession(m_ctx.session);
    Q_EMIT sessionChanged();
}

void Connection::onStatusChanged()
{
    if (!m_ctx.session)
        return;
    switch (m_ctx.session->status()) {
    case Session::SessionIdle: setStatus(Idle); break;
    case Session::SessionDisconnected:
        setStatus(Disconnected);
        resetSession();
        break;
    case Session::SessionConnecting:
        if (m_status == Failed)
            setStatus(Reconnecting);
        else if (m_status != Connecting)
            setStatus(Connecting);
        break;
    case Session::SessionConnected: {
        m_reconnectionManager->resetAll();
        if (!m_ctx.limitations->lobbyMode())
            m_ctx.signaling.sendScreenSize(m_ctx.session);
        setStatus(Connected);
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
    case Session::SessionDisconnecting: setStatus(Disconnecting); break;
    case Session::SessionInitialized: setStatus(Initialized); break;
    case Session::SessionFailed:
        setStatus(Failed);
        if (m_ctx.featureEnabled("WEBRTC_RECONNECTION") && m_ctx.session->reconnectSupport())
            m_reconnectionManager->handleSessionFailure(m_ctx.session->uid());
        else
            endAfterLoss(ConnectionLost, false);
        break;
    case Session::SessionClosed:
        setStatus(Closed);
        endAfterLoss(ConnectionLost, false);
        break;
    }
}

void Connection::onUserConnected(QJsonObject node)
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

// ---- lobby ----

void Connection::onLobbyJoined(QString meetingId)
{
    qDebug() << "[Lobby mode]: Connected to lobby" << meetingId;
    if (m_ctx.session && m_ctx.session->teacherStatus() != Session::TeacherStatusNone)
        m_ctx.signaling.sendTeacherInfo(m_ctx.session);
    setStatus(Connected);
}

void Connection::onLobbyUserAdd(QString uid, QString name)
{
    if (uid.isEmpty() || name.isEmpty()) {
        qWarning() << "Cannot add new user, uid or name are invalid.";
        return;
    }
    m_ctx.meeting->addLobbyUser(uid, name);
}

void Connection::onLobbyUserRemove(QString uid, QString)
{
    if (uid.isEmpty()) {
        qWarning() << "Cannot remove user, uid is invalid.";
        return;
    }
    m_ctx.meeting->removeSessionByUid(uid);
}

void Connection::onLobbyDropped(QString meetingId, QString method)
{
    qDebug() << Q_FUNC_INFO << meetingId << method;
    m_ctx.signaling.logout();
    setStatus(Disconnecting);
    closeSession();
}

void Connection::onLobbyExited(QString meetingId)
{
    qDebug() << Q_FUNC_INFO << meetingId;
    m_ctx.signaling.logout();
    closeSession();
}

void Connection::onMeetingError(int errorCode, QString errorType, QString errorMessage)
{
    qDebug() << "[Lobby mode]: Cannot join lobby" << errorCode << errorType << errorMessage;
    m_ctx.signaling.logout();
    closeSession();
    Q_EMIT connectionError(errorCode == 500 && errorType == QLatin1String("wait") ? MeetingFull
                                                                                  : JoinLobbyNotAvailable);
}

// ---- errors and transport ----

void Connection::onConnectionError(SessionSignaling::SignalingError errorCode)
{
    qDebug() << "Connection::onConnectionError errorCode: " << int(errorCode);
    if (int(errorCode) == 15)
        setStatus(Idle);
    if (int(errorCode) == 20) {
        qDebug() << "[Lobby mode] There was an error trying to disconnect from lobby";
        setStatus(Idle);
    }
    m_ctx.signaling.logout();
    resetSession();
    Q_EMIT connectionError(static_cast<SignalingError>(errorCode));
}

void Connection::onDisconnected()
{
    qDebug() << "onDisconnected";
    const EndReason reason = m_removed ? RemovedFromMeeting : ConnectionLost;
    m_removed = false;
    if (m_reconnecting) {
        m_reconnecting = false;
        m_reconnectionManager->setRetriesEnabled(true);
        Q_EMIT reconnectingChanged();
    }
    endAfterLoss(reason, true);
}

void Connection::onReconnecting()
{
    qDebug() << "onReconnecting";
    if (!m_reconnecting) {
        m_reconnecting = true;
        m_reconnectionManager->setRetriesEnabled(false);
        Q_EMIT reconnectingChanged();
    }
}

void Connection::onWebRTCReconnectionRetryTimerFinished(QString uid)
{
    if (m_ctx.session && m_ctx.session->uid() == uid) {
        if (auto *rtc = qobject_cast<WebRTCSession *>(m_ctx.session.data()))
            rtc->reconnect();
    }
}

void Connection::onWebRTCReconnectionTimerFinished(QString)
{
    endAfterLoss(ConnectionLost, false);
}

bool Connection::isJoining() const
{
    return m_status != Idle && !m_inMeeting && !m_leaving;
}

void Connection::cancelJoin()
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

// ---- leaving ----

void Connection::disconnectFromMeeting()
{
    m_leaving = true;
    m_callAnswerTimer.stop();
    m_reconnectionManager->resetAll();
    if (m_status == Connected && m_ctx.isLobbySession())
        m_ctx.signaling.exitLobby();
    else if (m_ctx.session)
        m_ctx.signaling.sendDisconnect(m_ctx.session);
    if (m_invited) {
        rejectInvitation();
    } else if (m_ctx.meeting) {
        if (m_ctx.meeting->status() != Meeting::MeetingSplitView)
            stopPresent();
        else
            leaveSplitView();
    }
    if (m_ctx.session)
        m_ctx.session->close();
    if (m_ctx.meeting)
        m_ctx.meeting->clear();
}

// ---- limitations ----

void Connection::onReconnectAllowChanged()
{
    if (!m_ctx.limitations)
        return;
    m_ctx.signaling.setReconnectionEnabled(m_ctx.limitations->reconnectAllow());
    if (m_ctx.session)
        m_ctx.session->setReconnectSupport(m_ctx.limitations->reconnectAllow());
}

void Connection::onPreviewScreenAllowChanged()
{
    if (!m_ctx.session) {
        qDebug() << "Session not defined";
        return;
    }
    if (!m_ctx.limitations) {
        qDebug() << "Limitations instance not created";
        return;
    }
    m_ctx.session->setIsScreenApproved(!m_ctx.limitations->previewScreenAllow());
}

void Connection::onModeratorPreviewScreenAllowChanged()
{
    if (!m_ctx.session) {
        qDebug() << Q_FUNC_INFO << "Session not defined";
        return;
    }
    if (!m_ctx.limitations) {
        qDebug() << Q_FUNC_INFO << "Limitations instance not created";
        return;
    }
    m_ctx.session->setPreviewScreenSupport(m_ctx.limitations->moderatorPreviewScreenAllow());
}

void Connection::onRemoteControlAllowChanged() { m_sharedItems->onRemoteControlAllowChanged(); }

// ---- presenting ----

void Connection::startPresent() { m_presenting->startPresent(); }

void Connection::stopPresent() { m_presenting->stopPresent(); }

void Connection::onTrackError()
{
    if (!m_ctx.session)
        return;
    if (m_ctx.session->isAD())
        stopPresent();
    else if (m_ctx.session->splitView())
        leaveSplitView();
}

void Connection::onScreenEnabledChanged() { m_presenting->onScreenEnabledChanged(); }

void Connection::onLocalTrackAdded(QString id) { m_presenting->onLocalTrackAdded(id); }

void Connection::onSizeChanged() { m_presenting->onSizeChanged(); }

void Connection::onSourceManagerSelectedScreenSize(QSize size)
{
    m_presenting->onSourceManagerSelectedScreenSize(size);
}

void Connection::onViewADChanged() { m_presenting->onViewADChanged(); }

void Connection::onPresenterChangeAD() { m_presenting->onPresenterChangeAD(); }

void Connection::onMeRemovedFromPresenter() { m_presenting->onMeRemovedFromPresenter(); }

void Connection::onPresenterChangeFromOtherToMe() { m_presenting->onPresenterChangeFromOtherToMe(); }

// ---- camera, microphone and audio ----

void Connection::setScreenEnabled(bool enable) { m_media->setScreenEnabled(enable); }

void Connection::setCamEnabled(bool enable) { m_media->setCamEnabled(enable); }

void Connection::setOutputEnabled(bool enable) { m_media->setOutputEnabled(enable); }

void Connection::onCamEnabledChanged() { m_media->onCamEnabledChanged(); }

void Connection::onCameraDeviceChanged() { m_media->onCameraDeviceChanged(); }

void Connection::onOutputEnabledChanged() { m_media->onOutputEnabledChanged(); }

bool Connection::inputEnabled() const { return m_media->inputEnabled(); }

void Connection::setInputEnabled(bool enable) { m_media->setInputEnabled(enable); }

bool Connection::localOutputEnabled() const { return m_media->localOutputEnabled(); }

void Connection::setLocalOutputEnabled(bool enable) { m_media->setLocalOutputEnabled(enable); }

void Connection::setLocalOutputMuted(bool muted) { m_media->setLocalOutputMuted(muted); }

void Connection::onMeetingLocalOutputEnabledChanged() { Q_EMIT localOutputEnabledChanged(); }

// ---- invitations ----

void Connection::setInvited(bool invited)
{
    if (invited == m_invited)
        return;
    m_invited = invited;
    Q_EMIT invitedChanged();
}

void Connection::onPresentInvitation() { m_presenting->onPresentInvitation(); }

void Connection::onPresentInvitationRemoved() { m_presenting->onPresentInvitationRemoved(); }

void Connection::onPresenterInvitationReceived() { m_presenting->onPresenterInvitationReceived(); }

void Connection::onPresenterInvitationRejected() { m_presenting->onPresenterInvitationRejected(); }

void Connection::acceptInvitation() { m_presenting->acceptInvitation(); }

void Connection::rejectInvitation() { m_presenting->rejectInvitation(); }

void Connection::onMeetingStatusChanged() { m_presenting->onMeetingStatusChanged(); }

// ---- split view and grid ----

void Connection::onPresentationMessage(QString id, QString message, QString meetingId, QString, bool shareAudio,
                                       QList<QVariantList> userList)
{
    m_splitView->onPresentationMessage(id, message, meetingId, shareAudio, userList);
}

void Connection::onResultPresentationMessage(QString id, QString message, QString meetingId, QString, bool,
                                             QList<QVariantList> userList)
{
    m_splitView->onResultPresentationMessage(id, message, meetingId, userList);
}

void Connection::onPresentationModeMessage(QString id, bool value)
{
    m_splitView->onPresentationModeMessage(id, value);
}

void Connection::leaveSplitView() { m_splitView->leaveSplitView(); }

void Connection::onSplitViewChanged()
{
    m_presenting->forgetStream();
    m_splitView->onSplitViewChanged();
}

void Connection::openGridView() { m_splitView->openGridView(); }

void Connection::closeGridView() { m_splitView->closeGridView(); }

void Connection::inviteClientToGrid(QString uid) { m_splitView->inviteClientToGrid(uid); }

void Connection::removeClientFromGrid(QString uid) { m_splitView->removeClientFromGrid(uid); }

void Connection::maximizeClientInGrid(QString uid) { m_splitView->maximizeClientInGrid(uid); }

void Connection::minimizeClientInGrid(QString uid) { m_splitView->minimizeClientInGrid(uid); }

// ---- teacher moderation and preview screen ----

void Connection::inviteToPresent(QString uid) { m_moderation->inviteToPresent(uid); }
void Connection::stopPresentAttendee(QString uid) { m_moderation->stopPresentAttendee(uid); }
void Connection::disconnectClient(QString uid) { m_moderation->disconnectClient(uid); }
void Connection::approvePresenterPreview(QString uid) { m_moderation->approvePresenterPreview(uid); }
void Connection::onTeacherStatusChanged() { m_moderation->onTeacherStatusChanged(); }

void Connection::onReceiverPreviewScreenAction(QString uid, bool isApproved)
{
    m_moderation->onReceiverPreviewScreenAction(uid, isApproved);
}

void Connection::onModeratorPreviewScreen(QJsonObject message) { m_moderation->onModeratorPreviewScreen(message); }

// ---- remote control and whiteboard ----

void Connection::onBeginRemoteControlResponse(QJsonObject message)
{
    m_sharedItems->onBeginRemoteControlResponse(message);
}
void Connection::onEndRemoteControlResponse(QJsonObject) {}
void Connection::onRemoteControlFinished(QJsonObject message) { m_sharedItems->onRemoteControlFinished(message); }
void Connection::clearWhiteboard() { m_sharedItems->clearWhiteboard(); }

void Connection::onWhiteboardCleared(QString origin_id, QString target_id)
{
    m_sharedItems->onWhiteboardCleared(origin_id, target_id);
}

void Connection::onShapeReceived(ShapeModel *shape) { m_sharedItems->onShapeReceived(shape); }
void Connection::onWhiteboardShapeAdded(const ShapeModel *shape) { m_sharedItems->onWhiteboardShapeAdded(shape); }

// ---- analytics hooks and platform events ----

void Connection::onJoinedMeeting() { analyticsreport::joined(*this); }
void Connection::onExitedMeeting() { AnalyticsManager::instance()->stopMeetingTracking(); }

void Connection::onApplicationStateChanged(Qt::ApplicationState state)
{
    if (state != Qt::ApplicationActive || !m_ctx.session)
        return;
    if (auto *rtc = qobject_cast<WebRTCSession *>(m_ctx.session.data()))
        rtc->setScreenSize(desktopSize());
    m_ctx.session->setSize(desktopSize());
    m_ctx.localCamera->attachVideoSource();
}

void Connection::onRequestMediaProjectionAccepted() { m_presenting->onRequestMediaProjectionAccepted(); }

void Connection::onRequestMediaProjectionRejected() { m_presenting->onRequestMediaProjectionRejected(); }

} // namespace halcyon::client
