/*
 * Drives one server link and turns the low-level signals of a Connection into the few signals an
 * XMPPClient offers the application. A login runs create(), connectSignals(), beginLogin() and
 * connectToServer() in that order, because each of the later steps relies on the pointer or the
 * state set before it. From then on the client's slots hand events to the on...() methods, which
 * move the login state under its mutex and emit on the client afterwards. The Connection retries
 * by itself; onError() decides whether those retries are announced or ended, using a counter that
 * a successful connection resets.
 */
#include <xmpp/xmppclientconnection.h>

#include <xmpp/xmppclient.h>
#include <xmpp/xmppclientpart.h>

#include <app/appconfigurationmanager.h>
#include <app/settingsmanager.h>

#include <QMetaEnum>
#include <QNetworkProxyFactory>

namespace xmpp {

namespace {
const char *const kReconnectionFlag = "SIGNALING_RECONNECTION";

// The proxy settings last stored for this user (what the proxy settings controller persisted).
struct StoredProxy
{
    int type = 0;
    QString user;
    QString password;
};

// Reads the settings afresh on each call, so a proxy change takes effect at the next
// connectToServer() without rebuilding this object.
StoredProxy storedProxy()
{
    const halcyon::SettingsManager *settings = halcyon::SettingsManager::instance();
    return StoredProxy{settings->proxyType(), settings->proxyUser(), settings->proxyPassword()};
}
} // namespace

XMPPClientConnection::XMPPClientConnection(XMPPClient &client) : m_client(client)
{
    m_featureFlags =
        halcyon::featureFlagsFromFile(halcyon::AppConfigurationManager::instance()->featureFlagsFilePath());
}

XMPPClientConnection::~XMPPClientConnection()
{
    delete m_connection;
}

Connection *XMPPClientConnection::create()
{
    m_connection = new Connection;
    return m_connection;
}

void XMPPClientConnection::connectSignals()
{
    XMPPClient *client = &m_client;
    // The receiver is the client because this class is not a QObject and has no slots of its own.
    // m_connection must already exist, so create() comes first.
    QObject::connect(m_connection, &Connection::connected, client, &XMPPClient::onConnected);
    QObject::connect(m_connection, &Connection::disconnected, client, &XMPPClient::onDisconnected);
    QObject::connect(m_connection, &Connection::messageReceived, client, &XMPPClient::onMessageReceived);
    QObject::connect(m_connection, &Connection::presenceReceived, client, &XMPPClient::onPresenceReceived);
    QObject::connect(m_connection, &Connection::iqReceived, client, &XMPPClient::onIqReceived);
    QObject::connect(m_connection, &Connection::sslErrors, client, &XMPPClient::onSSLErrors);
    QObject::connect(m_connection, &Connection::stateChanged, client, &XMPPClient::onStateChanged);
    QObject::connect(m_connection, &Connection::logMessage, client, &XMPPClient::onLogMessage);
    QObject::connect(m_connection, &Connection::errorOccurred, client, &XMPPClient::onError);
}

void XMPPClientConnection::disconnectSignals()
{
    // Removes every connection from m_connection to the client, including ones made outside
    // connectSignals(). Before the first create() there is nothing to undo.
    if (m_connection)
        m_connection->disconnect(&m_client);
}

void XMPPClientConnection::beginLogin()
{
    QMutexLocker locker(&m_stateMutex);
    m_state = 1;
}

void XMPPClientConnection::connectToServer(const QString &host, int port, const QString &user,
                                           const QString &domain, const QString &resource,
                                           const QString &password)
{
    ConnectionSettings settings;
    settings.setHost(host);
    settings.setPort(port);
    settings.setDomain(domain);
    settings.setUser(user);
    settings.setResource(resource);
    settings.setPassword(password);
    // Retrying is always on at this level; m_reconnectEnabled and the feature flag govern only
    // what the application hears and when the retries are stopped.
    settings.setAutoReconnectionEnabled(true);

    // Only the auto-configured and the system proxy give the login a proxy of its own; the
    // other types reach the socket through the application-wide proxy.
    const StoredProxy stored = storedProxy();
    if (stored.type == 3 || stored.type == 4) {
        const QList<QNetworkProxy> proxies = QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery());
        // Qt lists the proxies in order of preference, so the first one is used. The stored user
        // and password go onto a copy of it, and with an empty list the settings keep their
        // default proxy.
        if (!proxies.isEmpty()) {
            QNetworkProxy proxy = proxies.first();
            proxy.setUser(stored.user);
            proxy.setPassword(stored.password);
            settings.setNetworkProxy(proxy);
        }
    }

    m_reconnectionCounter = 0;
    m_connection->connectToServer(settings, Presence(Presence::Available));
}

// True means only that a disconnect was requested. The state changes later, in onDisconnected().
bool XMPPClientConnection::logout()
{
    if (!m_connection)
        return false;
    m_connection->disconnectFromServer();
    return true;
}

QString XMPPClientConnection::jid()
{
    m_stateMutex.lock();
    if (m_state == 2 && m_connection) {
        // The mutex is released before calling into the connection: QMutex is not recursive by
        // default, so a handler run synchronously from that call and locking it again would
        // deadlock. The failure path logs first and unlocks afterwards, so the state it prints is
        // the one that was tested.
        m_stateMutex.unlock();
        return m_connection->jid();
    }
    qWarning() << OB_XMPPCLIENT_FUNC("QString", "jid()") << "Impossible to get jid when user is not connected."
               << "Current state: " << m_state;
    m_stateMutex.unlock();
    return QString();
}

int XMPPClientConnection::state() const
{
    qDebug() << "Client state:" << m_state;
    return m_state;
}

void XMPPClientConnection::setReconnectEnabled(bool enabled)
{
    qDebug() << "XMPPClient::setReconnectEnabled" << enabled;
    m_reconnectEnabled = enabled;
}

// False means the stanza was not handed over because no login is complete; nothing is queued for
// later. The result is otherwise that of sendStanza().
bool XMPPClientConnection::sendPacket(const Stanza &packet)
{
    m_stateMutex.lock();
    if (m_state == 2 && m_connection) {
        m_stateMutex.unlock();
        return m_connection->sendStanza(packet);
    }
    qWarning() << OB_XMPPCLIENT_FUNC("bool", "sendPacket(const xmpp::Stanza&)")
               << "Impossible to send a packet when user is not connected."
               << "Current state: " << m_state;
    m_stateMutex.unlock();
    return false;
}

void XMPPClientConnection::onConnected()
{
    qDebug() << "onConnected";
    bool emitConnected = false;
    {
        QMutexLocker locker(&m_stateMutex);
        m_reconnectionCounter = 0;
        // Emits only on a real change to connected. If a keep-alive error led to a reconnection
        // with no disconnection in between, the state is still 2 and the application gets no
        // second connected().
        if (m_state != 2) {
            m_state = 2;
            emitConnected = true;
        }
    }
    // Emitted outside the lock, since a directly connected receiver may call jid() or
    // sendPacket(), which take the same mutex.
    if (emitConnected)
        emit m_client.connected();
}

void XMPPClientConnection::onDisconnected()
{
    qDebug() << "onDisconnected - m_state:" << m_state;
    enum { None, LoginFail, Disconnected } signal = None;
    {
        QMutexLocker locker(&m_stateMutex);
        // The old state has to be read before it is cleared. State 1 gives loginFail() whatever
        // the switch says; from state 2, disconnected() follows only with the switch off, and with
        // it on the loss stays silent here and is left to onError().
        if (m_state == 1)
            signal = LoginFail;
        else if (!m_reconnectEnabled)
            signal = Disconnected;
        m_state = 0;
    }
    if (signal == LoginFail)
        emit m_client.loginFail();
    else if (signal == Disconnected)
        emit m_client.disconnected();
}

// A lost connection while retries are not announced: with the switch off the disconnection
// decides as always; with the switch on but the feature off nobody would hear of the loss, so it
// is reported as final and the silent retries stop.
void XMPPClientConnection::reportLoss()
{
    if (!m_reconnectEnabled) {
        onDisconnected();
        return;
    }
    bool loginFailed = false;
    {
        QMutexLocker locker(&m_stateMutex);
        loginFailed = m_state == 1;
        // Cleared before the connection is stopped: if that brings a disconnection back to
        // onDisconnected(), it finds state 0 with the switch on and emits nothing, so the
        // application hears of the loss once.
        m_state = 0;
    }
    stopReconnecting();
    if (loginFailed)
        emit m_client.loginFail();
    else
        emit m_client.disconnected();
}

void XMPPClientConnection::stopReconnecting()
{
    if (m_connection)
        m_connection->disconnectFromServer();
}

bool XMPPClientConnection::reconnectionActive() const
{
    // An empty flag check counts as the feature being off. The flag and the switch are evaluated
    // at each error, so a changed switch applies from the next one.
    return m_featureFlags && m_featureFlags(QLatin1String(kReconnectionFlag)) && m_reconnectEnabled;
}

void XMPPClientConnection::onError(Connection::Error error)
{
    qWarning() << "[XMPPClient] onError:" << QMetaEnum::fromType<Connection::Error>().valueToKey(error);
    const bool active = reconnectionActive();
    switch (error) {
    case Connection::NoError:
        return;
    case Connection::SocketError:
        // With announcements active, the first socket error raises the counter from 0 to 1 and
        // emits reconnecting(). A second one without a successful connection in between finds 1,
        // resets it to 0 and reports the loss as final.
        if (!active) {
            reportLoss();
        } else if (m_reconnectionCounter == 0) {
            {
                QMutexLocker locker(&m_counterMutex);
                ++m_reconnectionCounter;
            }
            qInfo() << "XMPP Reconnection try:" << m_reconnectionCounter;
            emit m_client.reconnecting();
        } else {
            m_reconnectionCounter = 0;
            qInfo() << "XMPP reconnection retry limit reached. Notifying to the application.";
            {
                QMutexLocker locker(&m_stateMutex);
                m_state = 0;
            }
            // The loss is final: no reconnection behind the application's back.
            stopReconnecting();
            emit m_client.disconnected();
        }
        return;
    case Connection::KeepAliveError:
        // Keep-alive errors share the counter but have no limit of their own: each one announces
        // another try. After one of them the counter is at least 1, so the next socket error ends
        // the retries at once.
        if (!active) {
            reportLoss();
        } else {
            {
                QMutexLocker locker(&m_counterMutex);
                ++m_reconnectionCounter;
            }
            qInfo() << "XMPP Reconnection try:" << m_reconnectionCounter;
            emit m_client.reconnecting();
        }
        return;
    // A stream error leaves the state and the counter alone; only its condition is passed on, and
    // a loss of the link is handled by the other signals.
    case Connection::XmppStreamError: {
        const StanzaError::Condition condition = m_connection ? m_connection->xmppStreamError()
                                                              : StanzaError::UndefinedCondition;
        qWarning() << OB_XMPPCLIENT_FUNC("void", "onError(xmpp::Connection::Error)")
                   << "error:" << QMetaEnum::fromType<Connection::Error>().valueToKey(error)
                   << "error condition:" << int(condition);
        emit m_client.error(condition);
        return;
    }
    }
    // Reached only by an error value that none of the cases names.
    emit m_client.error(StanzaError::UndefinedCondition);
}

void XMPPClientConnection::onMessageReceived(const Message &message)
{
    qDebug() << OB_XMPPCLIENT_FUNC("void", "onMessageReceived(xmpp::Message)") << message.body();
    emit m_client.messageReceived(message.body());
}

void XMPPClientConnection::onSSLErrors(const QList<QSslError> &errors)
{
    for (const QSslError &e : errors)
        qDebug() << e;
    // Emitted once for the whole list; the individual errors appear only in the log.
    emit m_client.sslError();
}

void XMPPClientConnection::onStateChanged(Connection::State state)
{
    const char *const function = OB_XMPPCLIENT_FUNC("void", "onStateChanged(xmpp::Connection::State)");
    // Used for logging only. These numbers belong to Connection::State and are separate from
    // m_state, which the other handlers maintain.
    switch (int(state)) {
    case 1: qDebug() << function << "Connecting"; break;
    case 2: qDebug() << function << "Connected"; break;
    case 3: qDebug() << function << "Disconnecting"; break;
    default: qDebug() << function << "Disconnected"; break;
    }
}

} // namespace xmpp
