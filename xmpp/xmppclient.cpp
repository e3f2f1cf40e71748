#include "xmppclient.h"

#include "iq/meetings/xmppmeetingsmanager.h"
#include "iq/signaling/xmppquillonsignalingmanager.h"

#include <appconfigurationmanager.h>

#include <settingsmanager.h>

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
}

bool XMPPClient::logout()
{
    if (!m_client)
        return false;
    // Dropping the entries leaves their time-outs nothing to report.
    m_pendingRequests.clear();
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

} // namespace xmpp
