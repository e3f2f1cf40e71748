#include <session/connection.h>

#include <session/limitations.h>
#include <session/lobbysession.h>
#include <app/localaudio.h>
#include <app/localcamera.h>
#include <session/meeting.h>
#include <session/session.h>
#include <session/sessionfactory.h>
#include <session/sourcemanager.h>
#include <session/webrtcreconnectionmanager.h>
#include <session/webrtcsession.h>

#include <app/appconfigurationmanager.h>
#include <app/settingsmanager.h>
#include <net/versionmanager.h>

#include <obrtc/obrtc.h>

#include <QDebug>
#include <QGuiApplication>
#include <QJsonArray>
#include <QScreen>
#include <QSet>
#include <QUuid>

namespace halcyon::client {

namespace {
const QString kReceiverUid = QStringLiteral("admin-receiver");

QSize desktopSize()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QSize();
    return screen->geometry().size() * screen->devicePixelRatio();
}
} // namespace

Connection::Connection(QObject *parent) : QObject(parent)
{
    localCamera = LocalCamera::instance();
    localAudio = LocalAudio::instance();
    m_meeting = Meeting::instance();
    m_limitations = Limitations::instance();

    connect(m_limitations, &Limitations::remoteControlAllowChanged, this, &Connection::onRemoteControlAllowChanged);
    connect(m_limitations, &Limitations::reconnectAllowChanged, this, &Connection::onReconnectAllowChanged);
    connect(m_limitations, &Limitations::previewScreenAllowChanged, this, &Connection::onPreviewScreenAllowChanged);
    connect(m_limitations, &Limitations::moderatorPreviewScreenAllowChanged, this,
            &Connection::onModeratorPreviewScreenAllowChanged);

    // The receiver's "disconnect" for this client: it was removed from the meeting.
    connect(m_meeting, &Meeting::disconnected, this, [this] {
        m_removed = true;
        onDisconnected();
    });
    connect(m_meeting, &Meeting::shapeAdded, this, &Connection::onWhiteboardShapeAdded);
    connect(m_meeting, &Meeting::userConnected, this, &Connection::onUserConnected);
    connect(m_meeting, &Meeting::presentInvitation, this, &Connection::onPresentInvitation);
    connect(m_meeting, &Meeting::presentInvitationRemoved, this, &Connection::onPresentInvitationRemoved);
    connect(m_meeting, &Meeting::meRemovedFromPresenter, this, &Connection::onMeRemovedFromPresenter);
    connect(m_meeting, &Meeting::presenterInvitationReceived, this, &Connection::onPresenterInvitationReceived);
    connect(m_meeting, &Meeting::presenterInvitationRejected, this, &Connection::onPresenterInvitationRejected);
    connect(m_meeting, &Meeting::presenterChangeAD, this, &Connection::onPresenterChangeAD);
    connect(m_meeting, &Meeting::statusChanged, this, &Connection::onMeetingStatusChanged);
    connect(m_meeting, &Meeting::localOutputEnabledChanged, this, &Connection::onMeetingLocalOutputEnabledChanged);
    connect(m_meeting, &Meeting::presenterChangeFromOtherToMe, this, &Connection::onPresenterChangeFromOtherToMe);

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
    connect(localCamera, &LocalCamera::cameraDeviceChanged, this, &Connection::onCameraDeviceChanged);

    m_sourceManager = new SourceManager();
    connect(m_sourceManager, &SourceManager::screenRecordingPermissionNotGranted, this,
            &Connection::screenRecordingPermissionNotGranted);
    connect(m_sourceManager, &SourceManager::selectedScreenSize, this, &Connection::onSourceManagerSelectedScreenSize);

    m_reconnectionManager = new WebRTCReconnectionManager();
    connect(m_reconnectionManager, &WebRTCReconnectionManager::timerFinished, this,
            &Connection::onWebRTCReconnectionTimerFinished);
    connect(m_reconnectionManager, &WebRTCReconnectionManager::retryTimerFinished, this,
            &Connection::onWebRTCReconnectionRetryTimerFinished);

    m_featureFlags = featureFlagsFromFile(AppConfigurationManager::instance()->featureFlagsFilePath());

    // Once the receiver has taken the join, its call must come up in time, or the join ends.
    m_callAnswerTimer.setSingleShot(true);
    m_callAnswerTimer.setTimerType(Qt::PreciseTimer);
    m_callAnswerTimer.setInterval(CallAnswerTimeoutMs);
    connect(&m_callAnswerTimer, &QTimer::timeout, this, &Connection::onCallAnswerTimeout);
}

Connection::~Connection()
{
    disconnect(this, nullptr, nullptr, nullptr);
    disconnect(m_meeting, nullptr, this, nullptr);
    m_meeting->clear();
    if (m_session) {
        disconnect(m_session, nullptr, this, nullptr);
        delete m_session;
    }
    delete m_sourceManager;
    disconnect(m_limitations, nullptr, this, nullptr);
    disconnect(localCamera, nullptr, this, nullptr);
    delete m_reconnectionManager;
}

bool Connection::featureEnabled(const char *flag) const
{
    return m_featureFlags && m_featureFlags(QLatin1String(flag));
}

bool Connection::isLobbySession() const
{
    return m_session && m_session->type() == Session::SessionTypeLobby;
}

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

// ---- joining ----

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
    sessionSignaling.setClientUid(m_clientUid);
    m_meeting->setClientUID(m_clientUid);
    m_meeting->setSourceName(SettingsManager::instance()->name());
    m_meeting->setId(meetingId);
    m_limitations->setReconnectAllow(true);
    m_limitations->setPreviewScreenAllow(true);
    m_limitations->setModeratorPreviewScreenAllow(true);
    sessionSignaling.connectWithId(meetingId);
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
        sessionSignaling.requestReceiverIdentification();
        if (m_session)
            sessionSignaling.sendConnect(m_session);
    } else {
        m_subscriptionPending = true;
        sessionSignaling.sendLocalSubscription(m_clientUid);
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
        sessionSignaling.logout();
        resetSession();
        Q_EMIT connectionError(state == QLatin1String("wrong_meeting_id") ? BadMeetingId : BadStateOfReceiver);
    }
}

void Connection::onXmppMeetingAvailable(QString jid, QString clientJid, int lobbysize, QString meetingUuid)
{
    m_meetingUniqueId = meetingUuid;
    if (lobbysize > 0) {
        qDebug() << "[Lobby mode] Connecting to meeting";
        m_limitations->setMaxUsers(lobbysize);
        receiverJid = jid;
        m_clientUid = clientJid;
        sessionSignaling.setClientUid(m_clientUid);
        m_meeting->setClientUID(m_clientUid);
        createLobbySession();
    } else {
        qDebug() << "Connecting to meeting";
        createLocalSession(false);
    }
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
                       {"reconnect-allow", m_limitations->reconnectAllow()}};
}

void Connection::connectLocalSession(const QList<const char *> &stems)
{
    auto *session = m_session.data();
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

void Connection::createLocalSession(bool webSocket)
{
    if (!m_limitations) {
        qWarning() << "Can't create session, limitations instance not created";
        return;
    }
    if (m_session) {
        sessionSignaling.sendConnect(m_session);
        return;
    }
    QJsonObject node = localNode();
    node.insert("webSocket", webSocket);
    node.insert("teacher", SettingsManager::instance()->userToken().isEmpty() ? 0 : 1);
    node.insert("reconnect-allow", m_limitations->reconnectAllow());
    node.insert("preview-screen-allow", m_limitations->moderatorPreviewScreenAllow());
    auto *session = new WebRTCSession(node, this);
    m_session = session;
    connectLocalSession({"statusChanged", "screenEnabledChanged", "camEnabledChanged", "outputEnabledChanged",
                         "shapeReceived", "whiteboardShapeAdded", "sizeChanged", "viewADChanged", "splitViewChanged",
                         "localTrackAdded", "trackError"});
    session->setSourceManager(m_sourceManager);
    session->setCallInitiator(true);
    session->setIsScreenApproved(!m_limitations->previewScreenAllow());
    if (session->teacherStatus() != Session::TeacherStatusNone)
        sessionSignaling.requestCapabilities(session);
    else
        sessionSignaling.sendConnect(session);
}

void Connection::createLobbySession()
{
    if (!m_limitations) {
        qWarning() << "Can't create Lobby session, limitations instance not created";
        return;
    }
    if (m_session) {
        // The previous local session is closed and released before it is replaced.
        Session *old = m_session;
        disconnect(old, nullptr, this, nullptr);
        old->close();
        old->deleteLater();
        m_session = nullptr;
    }
    QJsonObject node = localNode();
    node.insert("teacher", SettingsManager::instance()->userToken().isEmpty() ? 0 : 1);
    node.insert("admin-receiver", receiverJid);
    node.insert("deviceType", "lobby");
    node.insert("reconnect-allow", false);
    node.insert("preview-screen-allow", m_limitations->moderatorPreviewScreenAllow());
    auto *session = new LobbySession(node, this);
    m_session = session;
    m_meeting->setLocalSession(session);
    connectLocalSession({"statusChanged", "localTrackAdded", "trackError", "screenEnabledChanged",
                         "outputEnabledChanged", "whiteboardShapeAdded", "sizeChanged", "splitViewChanged",
                         "teacherStatusChanged"});
    session->setSourceManager(m_sourceManager);
    session->setCallInitiator(true);
    session->setIsScreenApproved(!m_limitations->previewScreenAllow());
    sessionSignaling.requestCapabilities(session);
    Q_EMIT sessionChanged();
}

void Connection::refuse(SessionSignaling::SignalingError code)
{
    onConnectionError(code);
    disconnectFromMeeting();
}

void Connection::onCapabilitiesReceived(QJsonObject message)
{
    if (!m_session)
        return;
    const bool teacher = m_session->teacherStatus() != Session::TeacherStatusNone;
    if (isLobbySession()) {
        if (teacher && !message.value("teacherInLobbyAllow").toBool(false)) {
            refuse(SessionSignaling::TeacherInLobbyNotSupportedYet);
            return;
        }
        m_limitations->update(message);
        sessionSignaling.joinLobby(m_session);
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
    sessionSignaling.sendConnect(m_session);
}

void Connection::onConnected(QJsonObject message)
{
    if (!m_session)
        return;
    if (message.contains("meeting-unique-id"))
        m_meetingUniqueId = message.value("meeting-unique-id").toString();
    // Joining again after the signalling transport came back, while presenting.
    const bool presentingRejoin = m_inMeeting && m_session->isAD() && m_meeting
                                  && m_meeting->presenter() == m_session.data();
    m_limitations->update(message);
    Q_EMIT limitationsChanged();

    if (m_meeting) {
        SessionsModel *model = m_meeting->sessions();
        const QJsonArray nodes = message.value("body").toObject().value("nodes").toArray();
        QSet<QString> listed;
        QString activeDisplayUid;
        for (const QJsonValue &value : nodes) {
            const QJsonObject node = value.toObject();
            const QString uid = node.value("uid").toString();
            listed.insert(uid);
            if (uid == m_session->uid() && m_session->teacherStatus() != Session::TeacherStatusNone
                && m_session->type() != Session::SessionTypeLobby) {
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
                if (auto *peer = qobject_cast<WebRTCSession *>(session)) {
                    peer->setLocalUid(m_session->uid());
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
            activeDisplayUid = m_session->uid();
            sessionSignaling.sendActiveDisplayChange(m_session, m_session, true);
        }
        m_meeting->setPresenterByUid(activeDisplayUid);
        m_meeting->setPreviewSession(nullptr);
    }
    applyCaptureLimits();
    m_session->setCameraDevice(localCamera->currentDevice());
    if (auto *rtc = qobject_cast<WebRTCSession *>(m_session.data()); rtc && !rtc->hasCall()) {
        rtc->init();
        if (!m_inMeeting)
            m_callAnswerTimer.start();
    }
    m_meeting->setLocalSession(m_session);
    Q_EMIT sessionChanged();
}

void Connection::applyCaptureLimits()
{
    const bool high = m_limitations->pixlaneAllow() && SettingsManager::instance()->highFrameRate();
    const QSize size = SettingsManager::instance()->screenMaxSize() == SettingsManager::K720p ? QSize(1280, 720)
                                                                                              : QSize(1920, 1080);
    obrtc::OBRtc::instance()->setMaxScreenCaptureFps(high ? 30 : 15);
    obrtc::OBRtc::instance()->setMaxDesktopSize(size);
}

void Connection::onStatusChanged()
{
    if (!m_session)
        return;
    switch (m_session->status()) {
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
        if (!m_limitations->lobbyMode())
            sessionSignaling.sendScreenSize(m_session);
        setStatus(Connected);
        // The status change may have ended the meeting already.
        if (!m_session)
            break;
        Session *presenter = m_meeting->presenter();
        if (presenter == m_session) {
            m_session->setViewAD(false);
        } else {
            m_session->setViewAD(presenter != nullptr);
            sessionSignaling.sendViewActiveDisplay(m_session);
        }
        break;
    }
    case Session::SessionDisconnecting: setStatus(Disconnecting); break;
    case Session::SessionInitialized: setStatus(Initialized); break;
    case Session::SessionFailed:
        setStatus(Failed);
        if (featureEnabled("WEBRTC_RECONNECTION") && m_session->reconnectSupport())
            m_reconnectionManager->handleSessionFailure(m_session->uid());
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
    Session *session = m_meeting->addParticipant(node);
    if (session && m_limitations->voIPAllow() && m_session) {
        if (auto *peer = qobject_cast<WebRTCSession *>(session)) {
            peer->setLocalUid(m_session->uid());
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
    if (m_session && m_session->teacherStatus() != Session::TeacherStatusNone)
        sessionSignaling.sendTeacherInfo(m_session);
    setStatus(Connected);
}

void Connection::onLobbyUserAdd(QString uid, QString name)
{
    if (uid.isEmpty() || name.isEmpty()) {
        qWarning() << "Cannot add new user, uid or name are invalid.";
        return;
    }
    m_meeting->addLobbyUser(uid, name);
}

void Connection::onLobbyUserRemove(QString uid, QString)
{
    if (uid.isEmpty()) {
        qWarning() << "Cannot remove user, uid is invalid.";
        return;
    }
    m_meeting->removeSessionByUid(uid);
}

void Connection::onLobbyDropped(QString meetingId, QString method)
{
    qDebug() << Q_FUNC_INFO << meetingId << method;
    sessionSignaling.logout();
    setStatus(Disconnecting);
    closeSession();
}

void Connection::onLobbyExited(QString meetingId)
{
    qDebug() << Q_FUNC_INFO << meetingId;
    sessionSignaling.logout();
    closeSession();
}

void Connection::onMeetingError(int errorCode, QString errorType, QString errorMessage)
{
    qDebug() << "[Lobby mode]: Cannot join lobby" << errorCode << errorType << errorMessage;
    sessionSignaling.logout();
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
    sessionSignaling.logout();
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
    if (m_session && m_session->uid() == uid) {
        if (auto *rtc = qobject_cast<WebRTCSession *>(m_session.data()))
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
    if (m_session && !isLobbySession())
        sessionSignaling.sendDisconnect(m_session);
    sessionSignaling.logout();
    resetSession();
}

void Connection::onCallAnswerTimeout()
{
    if (!isJoining())
        return;
    qWarning() << "The receiver's call did not come up within" << CallAnswerTimeoutMs << "ms";
    if (m_session && !isLobbySession())
        sessionSignaling.sendDisconnect(m_session);
    m_leaving = true;
    onConnectionError(SessionSignaling::SignalingError(15));
}

// ---- leaving ----

void Connection::disconnectFromMeeting()
{
    m_leaving = true;
    m_callAnswerTimer.stop();
    m_reconnectionManager->resetAll();
    if (m_status == Connected && isLobbySession())
        sessionSignaling.exitLobby();
    else if (m_session)
        sessionSignaling.sendDisconnect(m_session);
    if (m_invited) {
        rejectInvitation();
    } else if (m_meeting) {
        if (m_meeting->status() != Meeting::MeetingSplitView)
            stopPresent();
        else
            leaveSplitView();
    }
    if (m_session)
        m_session->close();
    if (m_meeting)
        m_meeting->clear();
}

void Connection::closeSession()
{
    qDebug() << "CloseSession";
    acceptedInvitation = false;
    streamId.clear();
    disconnectFromMeeting();
    setStatus(Idle);
}

void Connection::resetSession()
{
    if (m_session && !isLobbySession())
        sessionSignaling.logout();
    if (m_meeting) {
        m_meeting->resetPresenter();
        m_meeting->setLocalSession(nullptr);
        if (m_meeting->localOutputWasEnabled()) {
            if (!localAudio->outputEnabled()) {
                localAudio->setOutputEnabled(true);
                Q_EMIT localOutputEnabledChanged();
                Q_EMIT m_meeting->localOutputEnabledChanged();
            }
            m_meeting->setLocalOutputWasEnabled(false);
        }
    }
    if (m_session) {
        Session *old = m_session;
        disconnect(old, nullptr, this, nullptr);
        // A session still open (a join that failed or was cancelled) ends its call first, so
        // that the RTC layer lets the call go.
        if (qobject_cast<WebRTCSession *>(old) && old->status() != Session::SessionDisconnected
            && old->status() != Session::SessionDisconnecting)
            old->close();
        old->deleteLater();
        m_session = nullptr;
        Q_EMIT sessionChanged();
    }
    setStatus(Idle);
}

// ---- limitations ----

void Connection::onReconnectAllowChanged()
{
    if (!m_limitations)
        return;
    sessionSignaling.setReconnectionEnabled(m_limitations->reconnectAllow());
    if (m_session)
        m_session->setReconnectSupport(m_limitations->reconnectAllow());
}

void Connection::onPreviewScreenAllowChanged()
{
    if (!m_session) {
        qDebug() << "Session not defined";
        return;
    }
    if (!m_limitations) {
        qDebug() << "Limitations instance not created";
        return;
    }
    m_session->setIsScreenApproved(!m_limitations->previewScreenAllow());
}

void Connection::onModeratorPreviewScreenAllowChanged()
{
    if (!m_session) {
        qDebug() << Q_FUNC_INFO << "Session not defined";
        return;
    }
    if (!m_limitations) {
        qDebug() << Q_FUNC_INFO << "Limitations instance not created";
        return;
    }
    m_session->setPreviewScreenSupport(m_limitations->moderatorPreviewScreenAllow());
}

void Connection::onRemoteControlAllowChanged() {}

// ---- presenting ----

void Connection::startPresent()
{
    qDebug() << Q_FUNC_INFO;
    if (!m_session) {
        qWarning() << Q_FUNC_INFO << "No local session prepared.";
        return;
    }
    if (!m_meeting->requestPresenter()) {
        qWarning() << Q_FUNC_INFO << "Cannot start present request.";
        return;
    }
    m_session->setIsAD(true);
    sessionSignaling.sendActiveDisplayChange(m_session, m_session, m_session->isAD());
}

void Connection::stopPresent()
{
    qDebug() << Q_FUNC_INFO;
    if (!m_session || !m_meeting)
        return;
    Session *presenter = m_meeting->presenter();
    if ((presenter == m_session || !presenter) && m_meeting->requestRemovePresenter()) {
        m_meeting->setStatus(Meeting::MeetingIdle);
        m_session->setIsAD(false);
        sessionSignaling.sendActiveDisplayChange(m_session, m_session, false);
    }
}

void Connection::onTrackError()
{
    if (!m_session)
        return;
    if (m_session->isAD())
        stopPresent();
    else if (m_session->splitView())
        leaveSplitView();
}

void Connection::onScreenEnabledChanged()
{
    if (m_session)
        sessionSignaling.sendMuteScreen(m_session);
    if (!m_sourceManager) {
        qWarning() << Q_FUNC_INFO << "SourceManager not available!!!";
        return;
    }
    if (m_session) {
        const bool enabled = m_session->screenEnabled();
        switch (m_sourceManager->selectedSourceType()) {
        case SourceManager::SCREEN: m_session->enableScreenTrack(enabled, m_sourceManager->selectedSourceId()); break;
        case SourceManager::WINDOW: m_session->enableWindowTrack(enabled, m_sourceManager->selectedSourceId()); break;
        default: qWarning() << Q_FUNC_INFO << "Unknown source type selected to share!!!"; break;
        }
    }
}

void Connection::onLocalTrackAdded(QString id)
{
    if (id != QLatin1String("screen") || !streamId.isEmpty())
        return;
    streamId = QUuid::createUuid().toString(QUuid::Id128);
    acceptedInvitation = false;
}

void Connection::onSizeChanged()
{
    auto *rtc = qobject_cast<WebRTCSession *>(m_session.data());
    if (!rtc)
        return;
    rtc->setScreenSize(rtc->size());
    rtc->setScaledSize(rtc->size());
    sessionSignaling.sendScreenSize(rtc);
}

void Connection::onSourceManagerSelectedScreenSize(QSize size)
{
    if (m_session)
        m_session->setSize(size);
}

void Connection::onViewADChanged()
{
    if (m_session)
        sessionSignaling.sendViewActiveDisplay(m_session);
}

void Connection::onPresenterChangeAD()
{
    qDebug() << Q_FUNC_INFO;
    if (m_session)
        sessionSignaling.sendViewActiveDisplay(m_session);
}

void Connection::onMeRemovedFromPresenter()
{
    qDebug() << Q_FUNC_INFO;
    streamId.clear();
    if (m_session)
        sessionSignaling.sendViewActiveDisplay(m_session);
}

void Connection::onPresenterChangeFromOtherToMe()
{
    if (!isLobbySession())
        return;
    applyCaptureLimits();
    sessionSignaling.sendClientInfo(m_session);
    m_session->init();
}

// ---- camera, microphone and audio ----

void Connection::setScreenEnabled(bool enable)
{
    if (m_session)
        m_session->setScreenEnabled(enable);
}

void Connection::setCamEnabled(bool enable)
{
    if (m_session)
        m_session->setCamEnabled(enable);
}

void Connection::setOutputEnabled(bool enable)
{
    if (m_session)
        m_session->setOutputEnabled(enable);
}

void Connection::onCamEnabledChanged()
{
    if (!m_session)
        return;
    sessionSignaling.sendActiveCamera(m_session);
    m_session->enableCameraTrack(m_session->camEnabled());
    localCamera->setEnabled(m_session->camEnabled());
}

void Connection::onCameraDeviceChanged()
{
    if (m_session)
        m_session->setCameraDevice(localCamera->currentDevice());
}

void Connection::onOutputEnabledChanged()
{
    if (!m_sourceManager) {
        qWarning() << Q_FUNC_INFO << "SourceManager not available!!!";
        return;
    }
    if (!m_meeting) {
        qWarning() << Q_FUNC_INFO << "Meeting not available!!!";
        return;
    }
    if (!m_session) {
        qWarning() << Q_FUNC_INFO << "Local session not available!!!";
        return;
    }
    const bool sharing = m_session->outputEnabled();
    m_session->enableAudioLoopBackTrack(sharing);
    if (!SettingsManager::instance()->muteLocalAudio())
        return;
    if (sharing) {
        m_meeting->setLocalOutputWasEnabled(m_meeting->localOutputEnabled());
        m_meeting->setLocalOutputEnabled(false);
    } else if (m_meeting->localOutputWasEnabled()) {
        setLocalOutputEnabled(true);
        m_meeting->setLocalOutputWasEnabled(false);
    }
}

bool Connection::inputEnabled() const
{
    return m_session ? m_session->inputEnabled() : false;
}

void Connection::setInputEnabled(bool enable)
{
    qDebug() << Q_FUNC_INFO << enable;
    if (!m_session || enable == m_session->inputEnabled())
        return;
    m_session->setInputEnabled(enable);
    m_session->enableAudioTrack(enable);
    m_session->enableAudioLoopBackTrack(m_meeting->presenter() == m_session && m_session->screenEnabled() && !enable);
    Q_EMIT inputEnabledChanged();
    m_meeting->setRemoteInputEnabled(enable);
}

bool Connection::localOutputEnabled() const
{
    return localAudio->outputEnabled();
}

void Connection::setLocalOutputEnabled(bool enable)
{
    if (localAudio->outputEnabled() == enable)
        return;
    localAudio->setOutputEnabled(enable);
    Q_EMIT localOutputEnabledChanged();
    Q_EMIT m_meeting->localOutputEnabledChanged();
}

void Connection::setLocalOutputMuted(bool muted)
{
    if (localAudio->outputEnabled() != !muted)
        setLocalOutputEnabled(!muted);
}

void Connection::onMeetingLocalOutputEnabledChanged()
{
    Q_EMIT localOutputEnabledChanged();
}

// ---- invitations ----

void Connection::setInvited(bool invited)
{
    if (invited == m_invited)
        return;
    m_invited = invited;
    Q_EMIT invitedChanged();
}

void Connection::onPresentInvitation()
{
    if (m_session)
        sessionSignaling.sendMuteScreen(m_session);
}

void Connection::onPresentInvitationRemoved()
{
    setInvited(false);
}

void Connection::onPresenterInvitationReceived()
{
    qDebug() << Q_FUNC_INFO;
    if (!m_session) {
        qDebug() << "Session not defined";
        return;
    }
    if (!m_limitations) {
        qDebug() << "Limitations instance not created";
        return;
    }
    m_session->setIsScreenApproved(!m_limitations->previewScreenAllow());
    setInvited(true);
    sessionSignaling.sendMuteScreen(m_session);
}

void Connection::onPresenterInvitationRejected()
{
    qDebug() << Q_FUNC_INFO;
    setInvited(false);
    if (m_session)
        sessionSignaling.sendViewActiveDisplay(m_session);
}

void Connection::acceptInvitation()
{
    qDebug() << Q_FUNC_INFO;
    if (!m_session) {
        qWarning() << Q_FUNC_INFO << "No local session prepared.";
        return;
    }
    acceptedInvitation = true;
    if (!m_meeting->acceptPresenterInvitation()) {
        qWarning() << Q_FUNC_INFO << "Cannot accept invitation request.";
        acceptedInvitation = false;
        return;
    }
    setInvited(false);
    if (m_meeting->status() != Meeting::MeetingSplitView) {
        m_session->setIsAD(true);
        sessionSignaling.sendActiveDisplayChange(m_session, m_session, true);
        return;
    }
    m_session->setSplitView(true);
    sessionSignaling.sendPresentation(m_session, QStringLiteral("accept"), m_meeting->id(), QString());
    if (m_session->splitViewShareAudio() && !isLobbySession())
        m_session->setOutputEnabled(true);
}

void Connection::rejectInvitation()
{
    qDebug() << Q_FUNC_INFO;
    acceptedInvitation = false;
    setInvited(false);
    if (!m_session)
        return;
    if (m_meeting->status() == Meeting::MeetingSplitView) {
        if (m_session->teacherStatus() != Session::TeacherStatusActive) {
            if (isLobbySession())
                m_meeting->setStatus(Meeting::MeetingIdle);
            m_session->setSplitView(false);
        }
        sessionSignaling.sendPresentation(m_session, QStringLiteral("reject"), m_meeting->id(), QString());
        return;
    }
    if (m_meeting->rejectPresenterInvitation()) {
        m_session->setIsAD(false);
        sessionSignaling.sendActiveDisplayChange(m_session, m_session, false);
    }
}

void Connection::onMeetingStatusChanged()
{
    setInvited(false);
    if (m_meeting->status() == Meeting::MeetingIdle && m_session)
        m_session->setSplitView(false);
}

// ---- split view and grid ----

void Connection::onPresentationMessage(QString id, QString message, QString meetingId, QString, bool shareAudio,
                                       QList<QVariantList> userList)
{
    if (!m_meeting) {
        qDebug() << Q_FUNC_INFO << "Not in a meeting";
        return;
    }
    if (meetingId != m_meeting->id()) {
        qDebug() << Q_FUNC_INFO << m_meeting->id();
        return;
    }
    if (!m_session) {
        qDebug() << Q_FUNC_INFO << "Session not created";
        return;
    }
    if (!m_limitations) {
        qDebug() << Q_FUNC_INFO << "Limitations instance not created";
        return;
    }
    if (id != (isLobbySession() ? receiverJid : kReceiverUid)) {
        qDebug() << Q_FUNC_INFO << "Presentation message not sent by receiver:" << id;
        return;
    }
    if (isLobbySession() && message == QLatin1String("invite"))
        m_meeting->setStatus(Meeting::MeetingSplitView);
    if (m_meeting->status() != Meeting::MeetingSplitView) {
        qDebug() << Q_FUNC_INFO << "Meeting not in split view mode";
        return;
    }
    if (message == QLatin1String("invite")) {
        m_session->setIsScreenApproved(!m_limitations->previewScreenAllow());
        setInvited(true);
        m_session->setSplitViewShareAudio(shareAudio);
    } else if (message == QLatin1String("kick")) {
        if (!m_session->isScreenApproved())
            Q_EMIT m_meeting->previewNotApproved();
        setInvited(false);
        m_session->setSplitView(false);
        m_session->setSplitViewShareAudio(false);
        if (m_session->type() == Session::SessionTypeDesktop || m_session->type() == Session::SessionTypeMobile)
            m_session->setOutputEnabled(false);
    } else if (message == QLatin1String("video-quality")) {
    } else if (message == QLatin1String("user-list")) {
        m_meeting->updatePresentationPositions(userList);
    } else {
        qDebug().nospace() << Q_FUNC_INFO << "'" << message << "' not supported";
    }
}

void Connection::onResultPresentationMessage(QString id, QString message, QString meetingId, QString, bool,
                                             QList<QVariantList> userList)
{
    if (!m_meeting) {
        qWarning() << "Can't handle result presentation message:" << "Not in a meeting";
        return;
    }
    if (meetingId != m_meeting->id()) {
        qWarning() << "Can't handle result presentation message:" << "Wrong meeting id:" << meetingId
                   << ". Current meeting is:" << m_meeting->id();
        return;
    }
    if (!m_session) {
        qWarning() << "Can't handle result presentation message:" << "local Session not created";
        return;
    }
    if (id != (isLobbySession() ? receiverJid : kReceiverUid)) {
        qWarning() << "Can't handle result presentation message:" << "Presentation message not sent by receiver.";
        return;
    }
    if (message == QLatin1String("maximize") || message == QLatin1String("minimize"))
        m_meeting->updatePresentationPositions(userList);
}

void Connection::onPresentationModeMessage(QString id, bool value)
{
    if (!m_meeting) {
        qDebug() << Q_FUNC_INFO << "Not in a meeting";
        return;
    }
    if (!m_session) {
        qDebug() << Q_FUNC_INFO << "Invalid session.";
        return;
    }
    if (id != m_session->remoteUid()) {
        qDebug() << Q_FUNC_INFO << "Presentation mode message not sent by receiver:" << id;
        return;
    }
    if (value) {
        m_meeting->setStatus(Meeting::MeetingSplitView);
    } else if (m_meeting->status() == Meeting::MeetingSplitView) {
        m_meeting->setStatus(Meeting::MeetingIdle);
        m_meeting->resetPresentationPositions();
    }
}

void Connection::leaveSplitView()
{
    if (!m_session || !m_session->splitView())
        return;
    m_session->setSplitView(false);
    sessionSignaling.sendPresentation(m_session, QStringLiteral("leave"), m_meeting->id(), QString());
}

void Connection::onSplitViewChanged()
{
    streamId.clear();
    if (!m_session)
        return;
    if (isLobbySession()) {
        if (m_session->splitView()) {
            sessionSignaling.sendClientInfo(m_session);
            m_meeting->setStatus(Meeting::MeetingSplitView);
        } else if (m_session->teacherStatus() != Session::TeacherStatusActive) {
            m_meeting->setStatus(Meeting::MeetingIdle);
        }
        return;
    }
    m_session->setScreenEnabled(m_session->splitView());
}

void Connection::openGridView()
{
    if (m_session)
        sessionSignaling.sendPresentationMode(m_session, true);
}

void Connection::closeGridView()
{
    if (m_session)
        sessionSignaling.sendPresentationMode(m_session, false);
    m_meeting->updatePresentationPositions({});
}

void Connection::inviteClientToGrid(QString uid)
{
    if (!m_session)
        return;
    if (uid == m_session->uid())
        m_session->setInvitationStatus(Session::InvitationSelfInvited);
    sessionSignaling.sendInvite(m_session, uid, m_meeting->id());
}

void Connection::removeClientFromGrid(QString uid)
{
    if (m_session)
        sessionSignaling.sendKick(m_session, uid, m_meeting->id());
}

void Connection::maximizeClientInGrid(QString uid)
{
    if (m_session)
        sessionSignaling.sendMaximize(m_session, uid, m_meeting->id());
}

void Connection::minimizeClientInGrid(QString uid)
{
    if (m_session)
        sessionSignaling.sendMinimize(m_session, uid, m_meeting->id());
}

// ---- teacher moderation ----

Session *Connection::moderationTarget(const QString &uid) const
{
    if (!m_session || m_session->teacherStatus() == Session::TeacherStatusNone) {
        qWarning() << "local session not available or it's not a teacher";
        return nullptr;
    }
    if (!m_meeting || !m_meeting->sessions()) {
        qWarning() << "sessions model not available";
        return nullptr;
    }
    Session *target = m_meeting->sessions()->sessionByUid(uid);
    if (!target)
        qWarning() << "target session" << uid << "not found in meeting";
    return target;
}

bool Connection::previewCondition() const
{
    return featureEnabled("MODERATOR_PREVIEW_SCREEN") && m_limitations->moderatorPreviewScreenAllow();
}

void Connection::inviteToPresent(QString uid)
{
    Session *target = moderationTarget(uid);
    if (!target)
        return;
    if (previewCondition())
        m_meeting->setPreviewSession(target);
    sessionSignaling.sendActiveDisplayChange(target, m_session, true);
}

void Connection::stopPresentAttendee(QString uid)
{
    Session *target = moderationTarget(uid);
    if (!target)
        return;
    if (previewCondition() && m_meeting->previewSession() && m_meeting->previewSession()->uid() == target->uid()) {
        m_meeting->setPreviewSession(nullptr);
        m_meeting->setStatus(Meeting::MeetingIdle);
    }
    sessionSignaling.sendActiveDisplayChange(target, m_session, false);
}

void Connection::disconnectClient(QString uid)
{
    Session *target = moderationTarget(uid);
    if (!target)
        return;
    if (isLobbySession())
        sessionSignaling.sendDropFromLobbyRequest(m_session, target);
    else
        // The participant leaves, on this client's word: "source" names the participant.
        sessionSignaling.sendDisconnect(target, m_session);
}

void Connection::approvePresenterPreview(QString uid)
{
    Session *target = moderationTarget(uid);
    if (!target || !previewCondition() || !m_meeting->previewSession()
        || m_meeting->previewSession()->uid() != target->uid())
        return;
    sessionSignaling.sendModeratorPreviewScreen(m_session, QStringLiteral("approve"), QString(), QString(), QString(),
                                                false, QString());
}

void Connection::onTeacherStatusChanged()
{
    if (!m_session) {
        qDebug() << "Session not defined";
        return;
    }
    if (m_limitations->moderatorPreviewScreenAllow() && m_session->teacherStatus() == Session::TeacherStatusActive)
        sessionSignaling.sendClientInfo(m_session);
}

// ---- preview screen ----

void Connection::onReceiverPreviewScreenAction(QString uid, bool isApproved)
{
    if (!m_session) {
        qDebug() << "Session not defined";
        return;
    }
    if (uid != m_session->uid()) {
        qDebug() << "Not intended for this session";
        return;
    }
    if (!m_limitations) {
        qDebug() << "Limitations instance not created";
        return;
    }
    if (!m_limitations->previewScreenAllow()) {
        qWarning() << "Received receiver-preview-screen message in a meeting not supporting screen preview";
        return;
    }
    m_session->setIsScreenApproved(isApproved);
}

void Connection::onModeratorPreviewScreen(QJsonObject message)
{
    const QJsonObject body = message.value("body").toObject();
    const QString action = body.value("action").toString();
    if (message.value("type").toString() == QLatin1String("result")) {
        if (body.value("success").toBool(false)) {
            if (action == QLatin1String("approve"))
                m_meeting->setPreviewSession(nullptr);
        } else {
            qWarning() << "moderator-preview-screen" << "action" << action << "not processed by receiver:"
                       << body.value("reason").toString();
            Q_EMIT previewApprovalError();
        }
        return;
    }
    bool ok = true;
    QString reason;
    const QString clientUid = body.value("client-uid").toString();
    if (action == QLatin1String("add-track")) {
        if (!m_meeting || !m_session) {
            ok = false;
            reason = QStringLiteral("Currently not connected to a Meeting");
        } else {
            Session *preview = m_meeting->previewSession();
            ok = preview && preview->uid() == clientUid
                 && m_session->teacherStatus() == Session::TeacherStatusActive;
            if (!ok)
                reason = QStringLiteral("Not controlling preview for this client: '") + clientUid + QLatin1Char('\'');
        }
    }
    QString id = message.value("id").toString();
    if (id.isEmpty() && m_session)
        id = m_session->uid();
    if (!ok)
        qWarning() << "[onModeratorPreviewScreen]" << reason;
    if (m_session)
        sessionSignaling.sendModeratorPreviewScreen(m_session, action, body.value("track-uuid").toString(), clientUid,
                                                    id, ok, reason);
}

// ---- remote control and whiteboard ----

void Connection::onBeginRemoteControlResponse(QJsonObject) {}
void Connection::onEndRemoteControlResponse(QJsonObject) {}
void Connection::onRemoteControlFinished(QJsonObject) {}

void Connection::clearWhiteboard()
{
    Session *presenter = m_meeting->presenter();
    if (!m_session || !presenter)
        return;
    presenter->whiteboardClear();
    sessionSignaling.sendDrawingCleared(m_session, presenter);
}

void Connection::onWhiteboardCleared(QString origin_id, QString target_id)
{
    if (origin_id == m_clientUid)
        return;
    if (origin_id == target_id || origin_id == kReceiverUid || !m_limitations->moderatorMode()) {
        Session *target = (m_session && target_id == m_clientUid) ? m_session.data()
                                                                   : m_meeting->sessions()->sessionByUid(target_id);
        if (target)
            target->whiteboardClear();
        return;
    }
    qWarning() << Q_FUNC_INFO << "Moderator mode is enabled." << "Request for uuid" << origin_id
               << "to clear annotations rejected.";
}

void Connection::onShapeReceived(ShapeModel *shape)
{
    Session *presenter = m_meeting->presenter();
    if (m_session && presenter)
        presenter->whiteboardAddShape(shape);
}

void Connection::onWhiteboardShapeAdded(const ShapeModel *shape)
{
    // Without a local session there is nobody to send the shape to.
    if (m_session)
        m_session->notifyShapeAdded(shape, 1.0, 1.0);
}

// ---- analytics hooks and platform events ----

void Connection::onJoinedMeeting() {}
void Connection::onExitedMeeting() {}

void Connection::onApplicationStateChanged(Qt::ApplicationState state)
{
    if (state != Qt::ApplicationActive || !m_session)
        return;
    if (auto *rtc = qobject_cast<WebRTCSession *>(m_session.data()))
        rtc->setScreenSize(desktopSize());
    m_session->setSize(desktopSize());
    localCamera->attachVideoSource();
}

void Connection::onRequestMediaProjectionAccepted()
{
    if (!m_session)
        return;
    if (m_meeting->status() == Meeting::MeetingSplitView && m_invited) {
        setInvited(false);
        m_session->setSplitView(true);
        sessionSignaling.sendPresentation(m_session, QStringLiteral("accept"), m_meeting->id(), QString());
    } else if (m_meeting->requestPresenter() || m_meeting->acceptPresenterInvitation()) {
        setInvited(false);
        m_session->setIsAD(true);
        sessionSignaling.sendActiveDisplayChange(m_session, m_session, true);
    }
}

void Connection::onRequestMediaProjectionRejected()
{
    qWarning() << Q_FUNC_INFO << "Start presenter canceled because the request MediaProjection has been rejected";
    acceptedInvitation = false;
    if (m_session)
        m_session->setIsAD(false);
}

} // namespace halcyon::client
