#include <xmpp/xmppclient.h>

#include <xmpp/iq/device/xmpplumoramanager.h>
#include <xmpp/iq/media/xmppmediamanager.h>
#include <xmpp/iq/meetings/xmppmeetingsmanager.h>
#include <xmpp/iq/signaling/xmppquillonsignalingmanager.h>

#include <app/appconfigurationmanager.h>

#include <app/settingsmanager.h>

#include <QMetaEnum>
#include <QNetworkProxyFactory>

namespace xmpp {

namespace {
const int kRequestTimeout = 10000;
const char *const kMeetingsServicePrefix = "meetings.fennick.service.";
const char *const kReconnectionFlag = "SIGNALING_RECONNECTION";

// The proxy settings last stored for this user (what the proxy settings controller persisted).
struct StoredProxy
{
    int type = 0;
    QString user;
    QString password;
};

StoredProxy storedProxy()
{
    const halcyon::SettingsManager *settings = halcyon::SettingsManager::instance();
    return StoredProxy{settings->proxyType(), settings->proxyUser(), settings->proxyPassword()};
}

XMPPClient::IQType iqType(const Iq &iq)
{
    return XMPPClient::IQType(int(iq.type()));
}

XMPPClient::MeetingStatus meetingStatus(const QString &status)
{
    if (status == QLatin1String("ongoing"))
        return XMPPClient::Ongoing;
    if (status == QLatin1String("terminated"))
        return XMPPClient::Terminated;
    if (status == QLatin1String("expired"))
        return XMPPClient::Expired;
    if (status == QLatin1String("offline"))
        return XMPPClient::Offline;
    return XMPPClient::Unknown;
}

bool getOrSet(const Iq &iq)
{
    return iq.type() == Iq::Get || iq.type() == Iq::Set;
}

// The IQ types a class is passed on with, one bit per type.
constexpr int kError = 1 << Iq::Error;
constexpr int kGet = 1 << Iq::Get;
constexpr int kSet = 1 << Iq::Set;
constexpr int kResult = 1 << Iq::Result;
constexpr int kGetSet = kGet | kSet;
constexpr int kGetSetResult = kGet | kSet | kResult;
constexpr int kErrorGetSet = kError | kGet | kSet;

bool passes(const Iq &iq, int types)
{
    return (types & (1 << int(iq.type()))) != 0;
}

// Answers a received IQ with a default IQ of its class: type result, same id, addresses swapped.
template <class T>
void acknowledge(XMPPClient *client, const T &received)
{
    T result;
    result.setId(received.id());
    result.setType(Iq::Result);
    result.setFrom(received.to());
    result.setTo(received.from());
    client->sendPacket(result);
}

// The extension in *slot replaced by a fresh one; the old one is disconnected and deleted.
template <class T>
void renew(T *&slot, QObject *receiver)
{
    if (slot) {
        slot->disconnect(receiver);
        delete slot;
    }
    slot = new T;
}

// A JID given without a resource matches every resource of that address. Address parts compare
// without regard to case, resources exactly.
bool sameSender(const QString &expected, const QString &from)
{
    if (expected.isEmpty())
        return false;
    const QString bare = from.section(QLatin1Char('/'), 0, 0);
    if (bare.compare(expected.section(QLatin1Char('/'), 0, 0), Qt::CaseInsensitive) != 0)
        return false;
    return !expected.contains(QLatin1Char('/'))
        || from.section(QLatin1Char('/'), 1) == expected.section(QLatin1Char('/'), 1);
}
} // namespace

XMPPClient::XMPPClient(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<xmpp::XMPPClient::IQType>();
    qRegisterMetaType<xmpp::XMPPClient::MeetingStatus>();
    qRegisterMetaType<QList<halcyon::ServiceDefinition>>();
    m_featureFlags = halcyon::featureFlagsFromFile(halcyon::AppConfigurationManager::instance()->featureFlagsFilePath());
}

XMPPClient::~XMPPClient()
{
    if (m_client)
        m_client->disconnect(this);
    delete m_signalingManager;
    delete m_meetingsManager;
    delete m_mediaManager;
    delete m_addDeviceRequestManager;
    delete m_addDeviceConfirmationManager;
    delete m_rebootManager;
    delete m_updateManager;
    delete m_getDeviceInfoRequestManager;
    delete m_setDeviceInfoRequestManager;
    delete m_client;
}

void XMPPClient::createExtensions()
{
    if (m_meetingsManager) {
        m_meetingsManager->disconnect(this);
        delete m_meetingsManager;
    }
    m_meetingsManager = new iq::XMPPMeetingsManager;
    if (m_signalingManager) {
        m_signalingManager->disconnect(this);
        delete m_signalingManager;
    }
    m_signalingManager = new iq::XMPPQuillonSignalingManager;
    renew(m_mediaManager, this);
    renew(m_addDeviceRequestManager, this);
    renew(m_addDeviceConfirmationManager, this);
    renew(m_rebootManager, this);
    renew(m_updateManager, this);
    renew(m_getDeviceInfoRequestManager, this);
    renew(m_setDeviceInfoRequestManager, this);
}

bool XMPPClient::login(const QString &host, const int &port, const QString &user, const QString &domain,
                       const QString &resource, const QString &password)
{
    if (host.isEmpty() || user.isEmpty() || domain.isEmpty() || resource.isEmpty() || password.isEmpty()
        || port <= 0) {
        qWarning() << Q_FUNC_INFO << "Impossible to start login process."
                   << "Some value is empty or invalid";
        return false;
    }
    m_meetingsJid = QLatin1String(kMeetingsServicePrefix) + domain;
    qDebug() << "XMPP Service:" << m_meetingsJid;
    {
        QMutexLocker locker(&m_stateMutex);
        m_state = 1;
    }
    if (!m_client) {
        createExtensions();
        qDebug() << Q_FUNC_INFO << "creating new QXmppClient";
        m_client = new Connection;
        m_client->addExtension(m_meetingsManager);
        m_client->addExtension(m_signalingManager);
        m_client->addExtension(m_mediaManager);
        m_client->addExtension(m_addDeviceRequestManager);
        m_client->addExtension(m_addDeviceConfirmationManager);
        m_client->addExtension(m_rebootManager);
        m_client->addExtension(m_updateManager);
        m_client->addExtension(m_getDeviceInfoRequestManager);
        m_client->addExtension(m_setDeviceInfoRequestManager);
        makeConnections();
    }

    ConnectionSettings settings;
    settings.setHost(host);
    settings.setPort(port);
    settings.setDomain(domain);
    settings.setUser(user);
    settings.setResource(resource);
    settings.setPassword(password);
    settings.setAutoReconnectionEnabled(true);

    // Only the auto-configured and the system proxy give the login a proxy of its own; the
    // other types reach the socket through the application-wide proxy.
    const StoredProxy stored = storedProxy();
    if (stored.type == 3 || stored.type == 4) {
        const QList<QNetworkProxy> proxies = QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery());
        if (!proxies.isEmpty()) {
            QNetworkProxy proxy = proxies.first();
            proxy.setUser(stored.user);
            proxy.setPassword(stored.password);
            settings.setNetworkProxy(proxy);
        }
    }

    m_reconnectionCounter = 0;
    m_client->connectToServer(settings, Presence(Presence::Available));
    return true;
}

void XMPPClient::makeConnections()
{
    if (!m_client) {
        qWarning() << Q_FUNC_INFO << "Impossible add extensions QXMMPClient is NULL.";
        return;
    }
    connect(m_client, &Connection::connected, this, &XMPPClient::onConnected);
    connect(m_client, &Connection::disconnected, this, &XMPPClient::onDisconnected);
    connect(m_client, &Connection::messageReceived, this, &XMPPClient::onMessageReceived);
    connect(m_client, &Connection::presenceReceived, this, &XMPPClient::onPresenceReceived);
    connect(m_client, &Connection::iqReceived, this, &XMPPClient::onIqReceived);
    connect(m_client, &Connection::sslErrors, this, &XMPPClient::onSSLErrors);
    connect(m_client, &Connection::stateChanged, this, &XMPPClient::onStateChanged);
    connect(m_client, &Connection::logMessage, this, &XMPPClient::onLogMessage);
    connect(m_client, &Connection::errorOccurred, this, &XMPPClient::onError);

    using M = iq::XMPPMeetingsManager;
    connect(m_meetingsManager, &M::meetingErrorIqReceived, this, &XMPPClient::onMeetingErrorIqReceived);
    connect(m_meetingsManager, &M::createMeetingIqReceived, this, &XMPPClient::onCreateMeetingIqReceived);
    connect(m_meetingsManager, &M::meetingCreatedIqReceived, this, &XMPPClient::onMeetingCreatedIqReceived);
    connect(m_meetingsManager, &M::terminateMeetingIqReceived, this, &XMPPClient::onTerminateMeetingIqReceived);
    connect(m_meetingsManager, &M::meetingTerminatedIqReceived, this, &XMPPClient::onMeetingTerminatedIqReceived);
    connect(m_meetingsManager, &M::requestReceiverJidIqReceived, this, &XMPPClient::onRequestReceiverJidIqReceived);
    connect(m_meetingsManager, &M::receiverJidIqReceived, this, &XMPPClient::onReceiverJidIqReceived);
    connect(m_meetingsManager, &M::lobbyJoinedIqReceived, this, &XMPPClient::onLobbyJoinedIqReceived);
    connect(m_meetingsManager, &M::lobbyExitedIqReceived, this, &XMPPClient::onLobbyExitedIqReceived);
    connect(m_meetingsManager, &M::dropFromLobbyIqReceived, this, &XMPPClient::onDropFromLobbyIqReceived);
    connect(m_meetingsManager, &M::droppedFromLobbyIqReceived, this, &XMPPClient::onDroppedFromLobbyIqReceived);
    connect(m_meetingsManager, &M::requestLobbyMetaIqReceived, this, &XMPPClient::onRequestLobbyMetaIqReceived);
    connect(m_meetingsManager, &M::lobbyMetaIqReceived, this, &XMPPClient::onLobbyMetaIqReceived);

    using S = iq::XMPPQuillonSignalingManager;
    connect(m_signalingManager, &S::connectToMeetingIqReceived, this, &XMPPClient::onConnectToMeetingIqReceived);
    connect(m_signalingManager, &S::connectionRefusedIqReceived, this, &XMPPClient::onConnectionRefusedIqReceived);
    connect(m_signalingManager, &S::connectedToMeetingIqReceived, this, &XMPPClient::onConnectedToMeetingIqReceived);
    connect(m_signalingManager, &S::connectToQuillonNotificationIqReceived, this,
            &XMPPClient::onConnectToQuillonNotificationIqReceived);
    connect(m_signalingManager, &S::disconnectFromMeetingIqReceived, this,
            &XMPPClient::onDisconnectFromMeetingIqReceived);
    connectFamilies();
}

bool XMPPClient::logout()
{
    if (!m_client)
        return false;
    // Dropping the entries leaves their time-outs nothing to report.
    m_pendingRequests.clear();
    m_meetingReceiverJid.clear();
    m_client->disconnectFromServer();
    return true;
}

QString XMPPClient::jid()
{
    m_stateMutex.lock();
    if (m_state == 2 && m_client) {
        m_stateMutex.unlock();
        return m_client->jid();
    }
    qWarning() << Q_FUNC_INFO << "Impossible to get jid when user is not connected."
               << "Current state: " << m_state;
    m_stateMutex.unlock();
    return QString();
}

bool XMPPClient::isConnected() const
{
    return m_state == 2;
}

int XMPPClient::state() const
{
    qDebug() << "Client state:" << m_state;
    return m_state;
}

void XMPPClient::setReconnectEnabled(bool enabled)
{
    qDebug() << "XMPPClient::setReconnectEnabled" << enabled;
    m_reconnectEnabled = enabled;
}

bool XMPPClient::sendPacket(const Stanza &packet)
{
    m_stateMutex.lock();
    if (m_state == 2 && m_client) {
        m_stateMutex.unlock();
        return m_client->sendStanza(packet);
    }
    qWarning() << Q_FUNC_INFO << "Impossible to send a packet when user is not connected."
               << "Current state: " << m_state;
    m_stateMutex.unlock();
    return false;
}

// ---- connection ----

void XMPPClient::onConnected()
{
    qDebug() << "onConnected";
    bool emitConnected = false;
    {
        QMutexLocker locker(&m_stateMutex);
        m_reconnectionCounter = 0;
        if (m_state != 2) {
            m_state = 2;
            emitConnected = true;
        }
    }
    if (emitConnected)
        emit connected();
}

void XMPPClient::onDisconnected()
{
    qDebug() << "onDisconnected - m_state:" << m_state;
    enum { None, LoginFail, Disconnected } signal = None;
    {
        QMutexLocker locker(&m_stateMutex);
        if (m_state == 1)
            signal = LoginFail;
        else if (!m_reconnectEnabled)
            signal = Disconnected;
        m_state = 0;
    }
    if (signal == LoginFail)
        emit loginFail();
    else if (signal == Disconnected)
        emit disconnected();
}

// A lost connection while retries are not announced: with the switch off the disconnection
// decides as always; with the switch on but the feature off nobody would hear of the loss, so it
// is reported as final and the silent retries stop.
void XMPPClient::reportLoss()
{
    if (!m_reconnectEnabled) {
        onDisconnected();
        return;
    }
    bool loginFailed = false;
    {
        QMutexLocker locker(&m_stateMutex);
        loginFailed = m_state == 1;
        m_state = 0;
    }
    stopReconnecting();
    if (loginFailed)
        emit loginFail();
    else
        emit disconnected();
}

void XMPPClient::stopReconnecting()
{
    if (m_client)
        m_client->disconnectFromServer();
}

bool XMPPClient::reconnectionActive() const
{
    return m_featureFlags && m_featureFlags(QLatin1String(kReconnectionFlag)) && m_reconnectEnabled;
}

void XMPPClient::onError(Connection::Error error)
{
    qWarning() << "[XMPPClient] onError:" << QMetaEnum::fromType<Connection::Error>().valueToKey(error);
    const bool active = reconnectionActive();
    switch (error) {
    case Connection::NoError:
        return;
    case Connection::SocketError:
        if (!active) {
            reportLoss();
        } else if (m_reconnectionCounter == 0) {
            {
                QMutexLocker locker(&m_counterMutex);
                ++m_reconnectionCounter;
            }
            qInfo() << "XMPP Reconnection try:" << m_reconnectionCounter;
            emit reconnecting();
        } else {
            m_reconnectionCounter = 0;
            qInfo() << "XMPP reconnection retry limit reached. Notifying to the application.";
            {
                QMutexLocker locker(&m_stateMutex);
                m_state = 0;
            }
            // The loss is final: no reconnection behind the application's back.
            stopReconnecting();
            emit disconnected();
        }
        return;
    case Connection::KeepAliveError:
        if (!active) {
            reportLoss();
        } else {
            {
                QMutexLocker locker(&m_counterMutex);
                ++m_reconnectionCounter;
            }
            qInfo() << "XMPP Reconnection try:" << m_reconnectionCounter;
            emit reconnecting();
        }
        return;
    case Connection::XmppStreamError: {
        const StanzaError::Condition condition = m_client ? m_client->xmppStreamError()
                                                          : StanzaError::UndefinedCondition;
        qWarning() << Q_FUNC_INFO << "error:" << QMetaEnum::fromType<Connection::Error>().valueToKey(error)
                   << "error condition:" << int(condition);
        emit this->error(condition);
        return;
    }
    }
    emit this->error(StanzaError::UndefinedCondition);
}

void XMPPClient::onMessageReceived(Message message)
{
    qDebug() << Q_FUNC_INFO << message.body();
    emit messageReceived(message.body());
}

void XMPPClient::onPresenceReceived(Presence) {}

void XMPPClient::onSSLErrors(QList<QSslError> errors)
{
    for (const QSslError &e : errors)
        qDebug() << e;
    emit sslError();
}

void XMPPClient::onStateChanged(Connection::State state)
{
    switch (int(state)) {
    case 1: qDebug() << Q_FUNC_INFO << "Connecting"; break;
    case 2: qDebug() << Q_FUNC_INFO << "Connected"; break;
    case 3: qDebug() << Q_FUNC_INFO << "Disconnecting"; break;
    default: qDebug() << Q_FUNC_INFO << "Disconnected"; break;
    }
}

void XMPPClient::onLogMessage(int, QString) {}

// ---- meetings requests ----

bool XMPPClient::sendRequest(iq::MeetingsIq &request, RequestKind kind)
{
    request.setFrom(jid());
    request.setTo(m_meetingsJid);
    const QString id = request.id();
    m_pendingRequests.insert(id, kind);
    if (!sendPacket(request)) {
        // The caller learns of it from the result; no time-out follows.
        m_pendingRequests.remove(id);
        return false;
    }
    // Every request has a time-out of its own, however many of its kind are waiting.
    QTimer::singleShot(kRequestTimeout, Qt::PreciseTimer, this, [this, id, kind] {
        if (!m_pendingRequests.remove(id))
            return;
        switch (kind) {
        case CreateMeeting: emit createMeetingError(0); break;
        case ReceiverJid: emit requestReceiverJidError(0); break;
        case JoinLobby: emit joinLobbyError(); break;
        case ExitLobby: emit exitLobbyError(); break;
        case TerminateMeeting: break;
        }
    });
    return true;
}

bool XMPPClient::settle(const QString &id)
{
    return m_pendingRequests.remove(id) > 0;
}

bool XMPPClient::createMeeting(const QString &apiVersion, const QString &quillonVersion,
                               const QList<halcyon::ServiceDefinition> &services, const QString &branding,
                               const int &lobbySize)
{
    qDebug() << Q_FUNC_INFO;
    iq::CreateMeetingIq request(apiVersion, quillonVersion, services, branding, iq::Lobby(lobbySize));
    return sendRequest(request, CreateMeeting);
}

bool XMPPClient::requestReceiverJid(const QString &meetingId)
{
    iq::RequestReceiverJidIq request(meetingId, QStringLiteral("1.0"));
    return sendRequest(request, ReceiverJid);
}

bool XMPPClient::joinLobby(const QString &meetingId, const QString &branding, const QString &name)
{
    iq::JoinLobbyIq request(meetingId, branding, name);
    return sendRequest(request, JoinLobby);
}

bool XMPPClient::exitLobby(const QString &meetingId)
{
    iq::ExitLobbyIq request(meetingId);
    return sendRequest(request, ExitLobby);
}

void XMPPClient::onIqReceived(Iq iq)
{
    if (iq.type() != Iq::Error)
        return;
    const auto it = m_pendingRequests.constFind(iq.id());
    if (it == m_pendingRequests.constEnd())
        return;
    const int code = iq.error().code();
    qWarning() << Q_FUNC_INFO << "Error code:" << code;
    const int kind = it.value();
    m_pendingRequests.remove(iq.id());
    switch (kind) {
    case CreateMeeting: emit createMeetingError(code); break;
    case TerminateMeeting: emit terminateMeetingError(); break;
    case ReceiverJid:
        emit requestReceiverJidError(code);
        break;
    case JoinLobby:
        emit joinLobbyError();
        break;
    case ExitLobby:
        emit exitLobbyError();
        break;
    }
}

// ---- meetings replies ----

void XMPPClient::onMeetingErrorIqReceived(iq::MeetingErrorIq iq)
{
    emit meetingErrorReceived(iqType(iq), iq.errorCode(), iq.errorType(), iq.meetingMessage());
}

void XMPPClient::onCreateMeetingIqReceived(iq::CreateMeetingIq iq)
{
    if (settle(iq.id()))
        emit createMeetingReceived(iqType(iq));
}

void XMPPClient::onMeetingCreatedIqReceived(iq::MeetingCreatedIq iq)
{
    if (settle(iq.id()))
        emit meetingCreatedReceived(iqType(iq), iq.meetingId(), iq.meetingUniqueId(), iq.mucJid(),
                                    iq.branding(), iq.lobby().size());
}

void XMPPClient::onTerminateMeetingIqReceived(iq::TerminateMeetingIq iq)
{
    if (settle(iq.id()))
        emit terminateMeetingReceived(iqType(iq), iq.meetingId());
}

void XMPPClient::onMeetingTerminatedIqReceived(iq::MeetingTerminatedIq iq)
{
    if (settle(iq.id()))
        emit meetingTerminatedReceived(iqType(iq), iq.meetingId());
}

void XMPPClient::onRequestReceiverJidIqReceived(iq::RequestReceiverJidIq iq)
{
    if (settle(iq.id()))
        emit requestReceiverJidReceived(iqType(iq), iq.meetingId());
}

void XMPPClient::onReceiverJidIqReceived(iq::ReceiverJidIq iq)
{
    if (!m_pendingRequests.contains(iq.id()))
        return;
    m_pendingRequests.remove(iq.id());
    m_meetingReceiverJid = iq.receiverJid();
    emit receiverJidReceived(iqType(iq), iq.meetingId(), iq.meetingUniqueId(), iq.branding(), iq.receiverJid(),
                             meetingStatus(iq.status()), iq.services(), iq.lobbySize());
}

void XMPPClient::onLobbyJoinedIqReceived(iq::LobbyJoinedIq iq)
{
    if (!m_pendingRequests.contains(iq.id()))
        return;
    m_pendingRequests.remove(iq.id());
    emit lobbyJoinedReceived(iqType(iq), iq.meetingId());
}

void XMPPClient::onLobbyExitedIqReceived(iq::LobbyExitedIq iq)
{
    if (!m_pendingRequests.contains(iq.id()))
        return;
    m_pendingRequests.remove(iq.id());
    emit lobbyExitedReceived(iqType(iq), iq.meetingId());
}

void XMPPClient::onDroppedFromLobbyIqReceived(iq::DroppedFromLobbyIq iq)
{
    emit droppedFromLobbyReceived(iqType(iq), iq.meetingId(), iq.method());
}

void XMPPClient::onDropFromLobbyIqReceived(iq::DropFromLobbyIq iq)
{
    emit dropFromLobbyIqReceived(iq);
}

void XMPPClient::onRequestLobbyMetaIqReceived(iq::RequestLobbyMetaIq iq)
{
    emit requestLobbyMetaIqReceived(iq);
}

void XMPPClient::onLobbyMetaIqReceived(iq::LobbyMetaIq iq)
{
    emit lobbyMetaIqReceived(iq);
}

// ---- peer signalling ----

void XMPPClient::onConnectToMeetingIqReceived(iq::ConnectToMeetingIq iq)
{
    if (getOrSet(iq))
        emit connectToMeetingIqReceived(iq);
}

void XMPPClient::onConnectionRefusedIqReceived(iq::ConnectionRefusedIq iq)
{
    if (getOrSet(iq))
        emit connectionRefusedIqReceived(iq);
}

void XMPPClient::onConnectedToMeetingIqReceived(iq::ConnectedToMeetingIq iq)
{
    if (getOrSet(iq))
        emit connectedToMeetingIqReceived(iq);
}

void XMPPClient::onConnectToQuillonNotificationIqReceived(iq::ConnectToQuillonNotificationIq iq)
{
    if (getOrSet(iq))
        emit connectToQuillonNotificationIqReceived(iq);
}

void XMPPClient::onDisconnectFromMeetingIqReceived(iq::DisconnectFromMeetingIq iq)
{
    if (getOrSet(iq))
        emit disconnectFromMeetingIqReceived(iq);
}

// ---- the other extensions' signals ----

void XMPPClient::connectFamilies()
{
    using S = iq::XMPPQuillonSignalingManager;
    connect(m_signalingManager, &S::setScreenSizeIqReceived, this, &XMPPClient::onSetScreenSizeIqReceived);
    connect(m_signalingManager, &S::setTeacherIqReceived, this, &XMPPClient::onSetTeacherIqReceived);
    connect(m_signalingManager, &S::setConnectionStatusIqReceived, this, &XMPPClient::onSetConnectionStatusIqReceived);
    connect(m_signalingManager, &S::becomeActiveDisplayIqReceived, this, &XMPPClient::onBecomeActiveDisplayIqReceived);
    connect(m_signalingManager, &S::becomeActiveDisplayResponseIqReceived, this,
            &XMPPClient::onBecomeActiveDisplayResponseIqReceived);
    connect(m_signalingManager, &S::beginRemoteControlIqReceived, this, &XMPPClient::onBeginRemoteControlIqReceived);
    connect(m_signalingManager, &S::beginRemoteControlResponseIqReceived, this,
            &XMPPClient::onBeginRemoteControlResponseIqReceived);
    connect(m_signalingManager, &S::endRemoteControlIqReceived, this, &XMPPClient::onEndRemoteControlIqReceived);
    connect(m_signalingManager, &S::endRemoteControlResponseIqReceived, this,
            &XMPPClient::onEndRemoteControlResponseIqReceived);
    connect(m_signalingManager, &S::remoteControlFinishedIqReceived, this,
            &XMPPClient::onRemoteControlFinishedIqReceived);
    connect(m_signalingManager, &S::showActiveDisplayIqReceived, this, &XMPPClient::onShowActiveDisplayIqReceived);
    connect(m_signalingManager, &S::activeDisplayCameraStatusIqReceived, this,
            &XMPPClient::onActiveDisplayCameraStatusIqReceived);
    connect(m_signalingManager, &S::muteScreenIqReceived, this, &XMPPClient::onMuteScreenIqReceived);
    connect(m_signalingManager, &S::muteMicIqReceived, this, &XMPPClient::onMuteMicIqReceived);
    connect(m_signalingManager, &S::cameraActivatedIqReceived, this, &XMPPClient::onCameraActivatedIqReceived);
    connect(m_signalingManager, &S::enableFileSharingIqReceived, this, &XMPPClient::onEnableFileSharingIqReceived);
    connect(m_signalingManager, &S::shareFileIqReceived, this, &XMPPClient::onShareFileIqReceived);
    connect(m_signalingManager, &S::shareFileResponseIqReceived, this, &XMPPClient::onShareFileResponseIqReceived);
    connect(m_signalingManager, &S::shareFileDownloadedIqReceived, this, &XMPPClient::onShareFileDownloadedIqReceived);
    connect(m_signalingManager, &S::airplayRotateIqReceived, this, &XMPPClient::onAirplayRotateIqReceived);
    connect(m_signalingManager, &S::webrtcNegotiationIqReceived, this, &XMPPClient::onWebrtcNegotiationIqReceived);
    connect(m_signalingManager, &S::callUpIqReceived, this, &XMPPClient::onCallUpIqReceived);
    connect(m_signalingManager, &S::hangUpIqReceived, this, &XMPPClient::onHangUpIqReceived);
    connect(m_signalingManager, &S::acceptCallIqReceived, this, &XMPPClient::onAcceptCallIqReceived);
    connect(m_signalingManager, &S::trackUuidIqReceived, this, &XMPPClient::onTrackUuidIqReceived);
    connect(m_signalingManager, &S::clearDrawingsIqReceived, this, &XMPPClient::onClearDrawingsIqReceived);
    connect(m_signalingManager, &S::shareFileCancelIqReceived, this, &XMPPClient::onShareFileCancelIqReceived);
    connect(m_signalingManager, &S::mediaStreamLabelIqReceived, this, &XMPPClient::onMediaStreamLabelIqReceived);
    connect(m_signalingManager, &S::sendFileIqReceived, this, &XMPPClient::onSendFileIqReceived);
    connect(m_signalingManager, &S::acceptFileIqReceived, this, &XMPPClient::onAcceptFileIqReceived);
    connect(m_signalingManager, &S::rejectFileIqReceived, this, &XMPPClient::onRejectFileIqReceived);
    connect(m_signalingManager, &S::cancelSendFileIqReceived, this, &XMPPClient::onCancelSendFileIqReceived);
    connect(m_signalingManager, &S::cancelReceiveFileIqReceived, this, &XMPPClient::onCancelReceiveFileIqReceived);
    connect(m_signalingManager, &S::presentationIqReceived, this, &XMPPClient::onPresentationIqReceived);
    connect(m_signalingManager, &S::presentationModeIqReceived, this, &XMPPClient::onPresentationModeIqReceived);
    connect(m_signalingManager, &S::getCapabilitiesIqReceived, this, &XMPPClient::onGetCapabilitiesIqReceived);
    connect(m_signalingManager, &S::resultCapabilitiesIqReceived, this, &XMPPClient::onResultCapabilitiesIqReceived);
    connect(m_signalingManager, &S::teacherInfoIqReceived, this, &XMPPClient::onTeacherInfoIqReceived);
    connect(m_signalingManager, &S::clientInfoIqReceived, this, &XMPPClient::onClientInfoIqReceived);
    connect(m_signalingManager, &S::connectBcastToDisplayIqReceived, this,
            &XMPPClient::onConnectBcastToDisplayIqReceived);
    connect(m_signalingManager, &S::connectBcastToDisplayResponseIqReceived, this,
            &XMPPClient::onConnectBcastToDisplayResponseIqReceived);
    connect(m_signalingManager, &S::disconnectBcastToDisplayIqReceived, this,
            &XMPPClient::onDisconnectBcastToDisplayIqReceived);
    connect(m_signalingManager, &S::disconnectBcastToDisplayResponseIqReceived, this,
            &XMPPClient::onDisconnectBcastToDisplayResponseIqReceived);
    connect(m_signalingManager, &S::disconnectedBcastToDisplayIqReceived, this,
            &XMPPClient::onDisconnectedBcastToDisplayIqReceived);
    connect(m_signalingManager, &S::disconnectedBcastToDisplayResponseIqReceived, this,
            &XMPPClient::onDisconnectedBcastToDisplayResponseIqReceived);
    connect(m_signalingManager, &S::receiverPreviewScreenIqReceived, this,
            &XMPPClient::onReceiverPreviewScreenIqReceived);
    connect(m_signalingManager, &S::moderatorPreviewScreenIqReceived, this,
            &XMPPClient::onModeratorPreviewScreenIqReceived);
    connect(m_signalingManager, &S::dropFromLobbyRequestIqReceived, this,
            &XMPPClient::onDropFromLobbyRequestIqReceived);
    connect(m_signalingManager, &S::lobbyUserAddIqReceived, this, &XMPPClient::onLobbyUserAddIqReceived);
    connect(m_signalingManager, &S::lobbyUserRemoveIqReceived, this, &XMPPClient::onLobbyUserRemoveIqReceived);

    using M = iq::XMPPMediaManager;
    connect(m_mediaManager, &M::mediaListIqReceived, this, &XMPPClient::onMediaListIqReceived);
    connect(m_mediaManager, &M::addMediaIqReceived, this, &XMPPClient::onAddMediaIqReceived);
    connect(m_mediaManager, &M::backMediaIqReceived, this, &XMPPClient::onBackMediaIqReceived);
    connect(m_mediaManager, &M::cancelDownloadIqReceived, this, &XMPPClient::onCancelDownloadIqReceived);
    connect(m_mediaManager, &M::cancelMediaIqReceived, this, &XMPPClient::onCancelMediaIqReceived);
    connect(m_mediaManager, &M::downloadMediaIqReceived, this, &XMPPClient::onDownloadMediaIqReceived);
    connect(m_mediaManager, &M::forwardMediaIqReceived, this, &XMPPClient::onForwardMediaIqReceived);
    connect(m_mediaManager, &M::mediaAddedIqReceived, this, &XMPPClient::onMediaAddedIqReceived);
    connect(m_mediaManager, &M::mediaErrorIqReceived, this, &XMPPClient::onMediaErrorIqReceived);
    connect(m_mediaManager, &M::muteMediaIqReceived, this, &XMPPClient::onMuteMediaIqReceived);
    connect(m_mediaManager, &M::pauseMediaIqReceived, this, &XMPPClient::onPauseMediaIqReceived);
    connect(m_mediaManager, &M::playMediaIqReceived, this, &XMPPClient::onPlayMediaIqReceived);
    connect(m_mediaManager, &M::removeMediaIqReceived, this, &XMPPClient::onRemoveMediaIqReceived);
    connect(m_mediaManager, &M::stopMediaIqReceived, this, &XMPPClient::onStopMediaIqReceived);

    connect(m_addDeviceRequestManager, &iq::AddDeviceRequestManager::addDeviceRequestIqReceived, this,
            &XMPPClient::onAddDeviceRequestIqReceived);
    connect(m_addDeviceConfirmationManager, &iq::AddDeviceConfirmationManager::addDeviceConfirmationIqReceived, this,
            &XMPPClient::onAddDeviceConfirmationtIqReceived);
    connect(m_rebootManager, &iq::RebootManager::rebootIqReceived, this, &XMPPClient::onRebootIqReceived);
    connect(m_updateManager, &iq::UpdateManager::updateIqReceived, this, &XMPPClient::onUpdateIqReceived);
    connect(m_getDeviceInfoRequestManager, &iq::GetDeviceInfoRequestManager::getDeviceInfoRequestIqReceived, this,
            &XMPPClient::onGetDeviceInfoRequestIqReceived);
    connect(m_setDeviceInfoRequestManager, &iq::SetDeviceInfoRequestManager::setDeviceInfoRequestIqReceived, this,
            &XMPPClient::onSetDeviceInfoRequestIqReceived);
}

// ---- the other received IQs: type rule, media acknowledgements, device-management sender ----

bool XMPPClient::fromMeetingReceiver(const Iq &request, const QString &element)
{
    if (sameSender(m_meetingReceiverJid, request.from()))
        return true;
    qWarning() << Q_FUNC_INFO << "Device command" << element << "refused: not from the meeting's receiver";
    iq::CommandRefusedIqError refusal(element);
    refusal.setId(request.id());
    refusal.setFrom(request.to());
    refusal.setTo(request.from());
    sendPacket(refusal);
    return false;
}

void XMPPClient::onSetScreenSizeIqReceived(iq::SetScreenSizeIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit setScreenSizeIqReceived(iq);
}

void XMPPClient::onSetTeacherIqReceived(iq::SetTeacherIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit setTeacherIqReceived(iq);
}

void XMPPClient::onSetConnectionStatusIqReceived(iq::SetConnectionStatusIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit setConnectionStatusIqReceived(iq);
}

void XMPPClient::onBecomeActiveDisplayIqReceived(iq::BecomeActiveDisplayIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit becomeActiveDisplayIqReceived(iq);
}

void XMPPClient::onBecomeActiveDisplayResponseIqReceived(iq::BecomeActiveDisplayResponseIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit becomeActiveDisplayResponseIqReceived(iq);
}

void XMPPClient::onBeginRemoteControlIqReceived(iq::BeginRemoteControlIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit beginRemoteControlIqReceived(iq);
}

void XMPPClient::onBeginRemoteControlResponseIqReceived(iq::BeginRemoteControlResponseIq iq)
{
    if (!passes(iq, kResult))
        return;
    emit beginRemoteControlResponseIqReceived(iq);
}

void XMPPClient::onEndRemoteControlIqReceived(iq::EndRemoteControlIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit endRemoteControlIqReceived(iq);
}

void XMPPClient::onEndRemoteControlResponseIqReceived(iq::EndRemoteControlResponseIq iq)
{
    if (!passes(iq, kResult))
        return;
    emit endRemoteControlResponseIqReceived(iq);
}

void XMPPClient::onRemoteControlFinishedIqReceived(iq::RemoteControlFinishedIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit remoteControlFinishedIqReceived(iq);
}

void XMPPClient::onShowActiveDisplayIqReceived(iq::ShowActiveDisplayIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit showActiveDisplayIqReceived(iq);
}

void XMPPClient::onActiveDisplayCameraStatusIqReceived(iq::ActiveDisplayCameraStatusIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit activeDisplayCameraStatusIqReceived(iq);
}

void XMPPClient::onMuteScreenIqReceived(iq::MuteScreenIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit muteScreenIqReceived(iq);
}

void XMPPClient::onMuteMicIqReceived(iq::MuteMicIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit muteMicIqReceived(iq);
}

void XMPPClient::onCameraActivatedIqReceived(iq::CameraActivatedIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit cameraActivatedIqReceived(iq);
}

void XMPPClient::onEnableFileSharingIqReceived(iq::EnableFileSharingIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit enableFileSharingIqReceived(iq);
}

void XMPPClient::onShareFileIqReceived(iq::ShareFileIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit shareFileIqReceived(iq);
}

void XMPPClient::onShareFileResponseIqReceived(iq::ShareFileResponseIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit shareFileResponseIqReceived(iq);
}

void XMPPClient::onShareFileDownloadedIqReceived(iq::ShareFileDownloadedIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit shareFileDownloadedIqReceived(iq);
}

void XMPPClient::onAirplayRotateIqReceived(iq::AirplayRotateIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit airplayRotateIqReceived(iq);
}

void XMPPClient::onWebrtcNegotiationIqReceived(iq::WebrtcNegotiationIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit webrtcNegotiationIqReceived(iq);
}

void XMPPClient::onCallUpIqReceived(iq::CallUpIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit callUpIqReceived(iq);
}

void XMPPClient::onHangUpIqReceived(iq::HangUpIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit hangUpIqReceived(iq);
}

void XMPPClient::onAcceptCallIqReceived(iq::AcceptCallIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit acceptCallIqReceived(iq);
}

void XMPPClient::onTrackUuidIqReceived(iq::TrackUuidIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit trackUuidIqReceived(iq);
}

void XMPPClient::onClearDrawingsIqReceived(iq::ClearDrawingsIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit clearDrawingsIqReceived(iq);
}

void XMPPClient::onShareFileCancelIqReceived(iq::ShareFileCancelIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit shareFileCancelIqReceived(iq);
}

void XMPPClient::onMediaStreamLabelIqReceived(iq::MediaStreamLabelIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit mediaStreamLabelIqReceived(iq);
}

void XMPPClient::onSendFileIqReceived(iq::SendFileIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit sendFileIqReceived(iq);
}

void XMPPClient::onAcceptFileIqReceived(iq::AcceptFileIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit acceptFileIqReceived(iq);
}

void XMPPClient::onRejectFileIqReceived(iq::RejectFileIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit rejectFileIqReceived(iq);
}

void XMPPClient::onCancelSendFileIqReceived(iq::CancelSendFileIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit cancelSendFileIqReceived(iq);
}

void XMPPClient::onCancelReceiveFileIqReceived(iq::CancelReceiveFileIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit cancelReceiveFileIqReceived(iq);
}

void XMPPClient::onPresentationIqReceived(iq::PresentationIq iq)
{
    if (!passes(iq, kGetSetResult))
        return;
    emit presentationIqReceived(iq);
}

void XMPPClient::onPresentationModeIqReceived(iq::PresentationModeIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit presentationModeIqReceived(iq);
}

void XMPPClient::onGetCapabilitiesIqReceived(iq::GetCapabilitiesIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit getCapabilitiesIqReceived(iq);
}

void XMPPClient::onResultCapabilitiesIqReceived(iq::ResultCapabilitiesIq iq)
{
    if (iq.type() == Iq::Error) {
        qWarning() << "Error receiving result capabilities message.";
        return;
    }
    if (!passes(iq, kGetSetResult))
        return;
    emit resultCapabilitiesIqReceived(iq);
}

void XMPPClient::onTeacherInfoIqReceived(iq::TeacherInfoIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit teacherInfoIqReceived(iq);
}

void XMPPClient::onClientInfoIqReceived(iq::ClientInfoIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit clientInfoIqReceived(iq);
}

void XMPPClient::onConnectBcastToDisplayIqReceived(iq::ConnectBcastToDisplayIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit connectBcastToDisplayReceived(iq);
}

void XMPPClient::onConnectBcastToDisplayResponseIqReceived(iq::ConnectBcastToDisplayResponseIq iq)
{
    if (!passes(iq, kResult))
        return;
    emit connectBcastToDisplayResponseReceived(iq);
}

void XMPPClient::onDisconnectBcastToDisplayIqReceived(iq::DisconnectBcastToDisplayIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit disconnectBcastToDisplayReceived(iq);
}

void XMPPClient::onDisconnectBcastToDisplayResponseIqReceived(iq::DisconnectBcastToDisplayResponseIq iq)
{
    if (!passes(iq, kResult))
        return;
    emit disconnectBcastToDisplayResponseReceived(iq);
}

void XMPPClient::onDisconnectedBcastToDisplayIqReceived(iq::DisconnectedBcastToDisplayIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit disconnectedBcastToDisplayReceived(iq);
}

void XMPPClient::onDisconnectedBcastToDisplayResponseIqReceived(iq::DisconnectedBcastToDisplayResponseIq iq)
{
    if (!passes(iq, kResult))
        return;
    emit disconnectedBcastToDisplayResponseReceived(iq);
}

void XMPPClient::onReceiverPreviewScreenIqReceived(iq::ReceiverPreviewScreenIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit receiverPreviewScreenIqReceived(iq);
}

void XMPPClient::onModeratorPreviewScreenIqReceived(iq::ModeratorPreviewScreenIq iq)
{
    if (!passes(iq, kGetSetResult))
        return;
    emit moderatorPreviewScreenIqReceived(iq);
}

void XMPPClient::onDropFromLobbyRequestIqReceived(iq::DropFromLobbyRequestIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit dropFromLobbyRequestIqReceived(iq);
}

void XMPPClient::onLobbyUserAddIqReceived(iq::LobbyUserAddIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit lobbyUserAddIqReceived(iq);
}

void XMPPClient::onLobbyUserRemoveIqReceived(iq::LobbyUserRemoveIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit lobbyUserRemoveIqReceived(iq);
}

void XMPPClient::onMediaListIqReceived(iq::MediaListIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    acknowledge(this, iq);
    emit mediaListIqReceived(iq);
}

void XMPPClient::onAddMediaIqReceived(iq::AddMediaIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    emit addMediaIqReceived(iq);
}

void XMPPClient::onBackMediaIqReceived(iq::BackMediaIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    acknowledge(this, iq);
    emit backMediaIqReceived(iq);
}

void XMPPClient::onCancelDownloadIqReceived(iq::CancelDownloadIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    acknowledge(this, iq);
    emit cancelDownloadIqReceived(iq);
}

void XMPPClient::onCancelMediaIqReceived(iq::CancelMediaIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    acknowledge(this, iq);
    emit cancelMediaIqReceived(iq);
}

void XMPPClient::onDownloadMediaIqReceived(iq::DownloadMediaIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    acknowledge(this, iq);
    emit downloadMediaIqReceived(iq);
}

void XMPPClient::onForwardMediaIqReceived(iq::ForwardMediaIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    acknowledge(this, iq);
    emit forwardMediaIqReceived(iq);
}

void XMPPClient::onMediaAddedIqReceived(iq::MediaAddedIq iq)
{
    if (!passes(iq, kResult))
        return;
    emit mediaAddedIqReceived(iq);
}

void XMPPClient::onMediaErrorIqReceived(iq::MediaErrorIq iq)
{
    if (!passes(iq, kErrorGetSet))
        return;
    emit mediaErrorIqReceived(iq);
}

void XMPPClient::onMuteMediaIqReceived(iq::MuteMediaIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    acknowledge(this, iq);
    emit muteMediaIqReceived(iq);
}

void XMPPClient::onPauseMediaIqReceived(iq::PauseMediaIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    acknowledge(this, iq);
    emit pauseMediaIqReceived(iq);
}

void XMPPClient::onPlayMediaIqReceived(iq::PlayMediaIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    acknowledge(this, iq);
    emit playMediaIqReceived(iq);
}

void XMPPClient::onRemoveMediaIqReceived(iq::RemoveMediaIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    acknowledge(this, iq);
    emit removeMediaIqReceived(iq);
}

void XMPPClient::onStopMediaIqReceived(iq::StopMediaIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    acknowledge(this, iq);
    emit stopMediaIqReceived(iq);
}

void XMPPClient::onAddDeviceRequestIqReceived(iq::AddDeviceRequestIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    if (!fromMeetingReceiver(iq, QStringLiteral("add-device-request")))
        return;
    emit addDeviceRequestIqReceived(iq);
}

void XMPPClient::onAddDeviceConfirmationtIqReceived(iq::AddDeviceConfirmationIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    if (!fromMeetingReceiver(iq, QStringLiteral("add-device-confirmation")))
        return;
    emit addDeviceConfirmationIqReceived(iq);
}

void XMPPClient::onRebootIqReceived(iq::RebootIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    if (!fromMeetingReceiver(iq, QStringLiteral("reboot")))
        return;
    emit rebootIqReceived(iq);
}

void XMPPClient::onUpdateIqReceived(iq::UpdateIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    if (!fromMeetingReceiver(iq, QStringLiteral("update")))
        return;
    emit updateIqReceived(iq);
}

void XMPPClient::onGetDeviceInfoRequestIqReceived(iq::GetDeviceInfoRequestIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    if (!fromMeetingReceiver(iq, QStringLiteral("get-device-info")))
        return;
    emit getDeviceInfoRequestIqReceived(iq);
}

void XMPPClient::onSetDeviceInfoRequestIqReceived(iq::SetDeviceInfoRequestIq iq)
{
    if (!passes(iq, kGetSet))
        return;
    if (!fromMeetingReceiver(iq, QStringLiteral("set-device-info")))
        return;
    emit setDeviceInfoRequestIqReceived(iq);
}

} // namespace xmpp
