/*
 * Keeps an XMPP session to a server by running gloox on top of a Qt socket. For each attempt the
 * connection builds an engine, a gloox client with its own socket transport and TLS bridge. Bytes
 * go from the socket through gloox and become stanzas, which reach the extensions first and the
 * signals after them. Failures and requested ends come together in loseConnection(), which retires
 * the engine, sets the state and may schedule the next attempt. Socket signals and timers drive
 * all of this from the event loop.
 */
#include <xmpp/connection.h>

#include <gloox/client.h>
#include <gloox/connectionbase.h>
#include <gloox/connectionlistener.h>
#include <gloox/disco.h>
#include <gloox/loghandler.h>
#include <gloox/tag.h>
#include <gloox/tlsbase.h>

#include <QSslConfiguration>
#include <QSslSocket>
#include <QXmlStreamWriter>

namespace xmpp {

// ---------------------------------------------------------------------------------------------
// Settings

ConnectionSettings::ConnectionSettings(bool) {}

// A new object starts as a copy of defaults(). The bool constructor builds that shared object,
// because this one would call defaults() again while it is still being made.
ConnectionSettings::ConnectionSettings() : ConnectionSettings(defaults()) {}

ConnectionSettings &ConnectionSettings::defaults()
{
    static ConnectionSettings settings(true);
    return settings;
}

QString ConnectionSettings::jidBare() const
{
    return m_user + QLatin1Char('@') + m_domain;
}

// User "u", domain "d" and resource "r" give u@d/r; without a resource the slash goes too. The
// parts are joined as they are, unescaped.
QString ConnectionSettings::jid() const
{
    return m_resource.isEmpty() ? jidBare() : jidBare() + QLatin1Char('/') + m_resource;
}

QList<QSslCertificate> ConnectionSettings::caCertificates() const
{
    // The flag, not the list, decides: an explicitly set empty list means no authorities and
    // doesn't fall back to the system store.
    if (m_caSet)
        return m_caCertificates;
    // Reading the system store is slow; do it once per process.
    static const QList<QSslCertificate> system = QSslConfiguration::systemCaCertificates();
    return system;
}

void ConnectionSettings::setCaCertificates(const QList<QSslCertificate> &certificates)
{
    m_caCertificates = certificates;
    m_caSet = true;
}

QString ConnectionSettings::peerVerifyName() const
{
    // The fallback is the domain, not the host, since an XMPP certificate is issued for the domain
    // and the host may have another name.
    return m_peerVerifyName.isEmpty() ? m_domain : m_peerVerifyName;
}

// ---------------------------------------------------------------------------------------------
// Extension

ConnectionExtension::ConnectionExtension(QObject *parent) : QObject(parent) {}

ConnectionExtension::~ConnectionExtension()
{
    // The QPointer in the connection's list is still set here, as ~QObject clears it later, so
    // removeExtension() finds the entry.
    if (m_client)
        m_client->removeExtension(this);
}

QStringList ConnectionExtension::discoveryFeatures() const
{
    return {};
}

// ---------------------------------------------------------------------------------------------
// Transport: gloox's byte stream over a QSslSocket.

class TlsBridge;

// Byte stream for one attempt. The socket's signals become calls on the gloox handler; m_closed
// stops those calls once an end was reported or requested, and is never set back.
class Transport : public QObject, public gloox::ConnectionBase
{
public:
    Transport(gloox::ConnectionDataHandler *handler, Connection *owner, const ConnectionSettings &settings)
        : gloox::ConnectionBase(handler), m_owner(owner), m_settings(settings)
    {
        m_socket = new QSslSocket(this);
        QObject::connect(m_socket, &QSslSocket::connected, this, [this] { onConnected(); });
        QObject::connect(m_socket, &QSslSocket::readyRead, this, [this] { onReadyRead(); });
        // A failure can raise both errorOccurred and disconnected; onClosed() acts on the first.
        QObject::connect(m_socket, &QSslSocket::errorOccurred, this,
                         [this](QAbstractSocket::SocketError) { onClosed(); });
        QObject::connect(m_socket, &QSslSocket::disconnected, this, [this] { onClosed(); });
    }

    QSslSocket *socket() const { return m_socket; }
    void setBridge(TlsBridge *bridge) { m_bridge = bridge; }
    bool everConnected() const { return m_everConnected; }
    void detach() { m_owner = nullptr; }

    // Drops the connection at once, without telling the engine.
    void abortQuietly()
    {
        // Set before abort(), which can emit disconnected at once and would otherwise report to
        // the engine.
        m_closed = true;
        m_state = gloox::StateDisconnected;
        m_socket->abort();
    }

    // Only starts the attempt. Success arrives in onConnected() and failure in onClosed(), so the
    // returned ConnNoError says nothing about the outcome.
    gloox::ConnectionError connect() override
    {
        m_socket->setProxy(m_settings.networkProxy());
        m_state = gloox::StateConnecting;
        m_socket->connectToHost(m_settings.host(), quint16(m_settings.port()));
        return gloox::ConnNoError;
    }
    gloox::ConnectionError recv(int) override { return receive(); }
    // There is nothing to poll, because the event loop delivers data through readyRead; only the
    // state is reported.
    gloox::ConnectionError receive() override
    {
        return m_state == gloox::StateDisconnected ? gloox::ConnNotConnected : gloox::ConnNoError;
    }
    // True means that the socket took all bytes into its buffer, not that they were sent.
    bool send(const std::string &data) override
    {
        if (m_closed || m_socket->state() != QAbstractSocket::ConnectedState)
            return false;
        return m_socket->write(data.data(), qint64(data.size())) == qint64(data.size());
    }
    void disconnect() override
    {
        // The engine asked for it and reports the end itself.
        m_closed = true;
        m_state = gloox::StateDisconnected;
        m_socket->disconnectFromHost();
    }
    void getStatistics(long int &totalIn, long int &totalOut) override
    {
        totalIn = 0;
        totalOut = 0;
    }
    gloox::ConnectionBase *newInstance() const override { return nullptr; }

private:
    void onConnected()
    {
        m_everConnected = true;
        m_state = gloox::StateConnected;
        m_handler->handleConnect(this);
    }
    void onReadyRead()
    {
        const QByteArray data = m_socket->readAll();
        if (m_closed || data.isEmpty())
            return;
        if (m_owner)
            m_owner->engineActivity();
        m_handler->handleReceivedData(this, std::string(data.constData(), size_t(data.size())));
    }
    void onClosed();

    Connection *m_owner;
    ConnectionSettings m_settings;
    QSslSocket *m_socket = nullptr;
    TlsBridge *m_bridge = nullptr;
    bool m_closed = false;
    bool m_everConnected = false;
};

// ---------------------------------------------------------------------------------------------
// TLS bridge: on <proceed/> the socket starts TLS with our authorities and the domain as the
// name to verify. Bytes pass through untouched because the socket itself encrypts.

class TlsBridge : public gloox::TLSBase
{
public:
    TlsBridge(gloox::TLSHandler *handler, Connection *owner, Transport *transport,
              const ConnectionSettings &settings)
        : gloox::TLSBase(handler, settings.domain().toStdString()), m_owner(owner),
          m_transport(transport), m_settings(settings)
    {
        QSslSocket *socket = transport->socket();
        // The bridge is no QObject, so the transport is the context object and the connections end
        // with it.
        QObject::connect(socket, &QSslSocket::encrypted, transport, [this] { onEncrypted(); });
        QObject::connect(socket, &QSslSocket::sslErrors, transport,
                         [this](const QList<QSslError> &errors) {
                             // Errors are only passed on. Without a call to ignoreSslErrors() the
                             // socket ends the handshake by itself.
                             if (m_owner)
                                 m_owner->engineSslErrors(errors);
                         });
    }

    void detach() { m_owner = nullptr; }
    bool handshaking() const { return m_handshaking; }

    bool init(const std::string &, const std::string &, const gloox::StringList &) override
    {
        m_valid = true;
        return true;
    }
    // Hands the data back unchanged as the encrypted form; the transport writes it and the socket
    // encrypts it.
    bool encrypt(const std::string &data) override
    {
        m_handler->handleEncryptedData(this, data);
        return true;
    }
    int decrypt(const std::string &data) override
    {
        m_handler->handleDecryptedData(this, data);
        return int(data.size());
    }
    void cleanup() override {}
    // The configuration has to be in place before startClientEncryption(). The result comes later,
    // through onEncrypted() or failHandshake(), so true means only that the handshake began.
    bool handshake() override
    {
        QSslSocket *socket = m_transport->socket();
        QSslConfiguration config = socket->sslConfiguration();
        config.setCaCertificates(m_settings.caCertificates());
        config.setPeerVerifyMode(QSslSocket::VerifyPeer);
        config.setProtocol(QSsl::TlsV1_2OrLater);
        socket->setSslConfiguration(config);
        socket->setPeerVerifyName(m_settings.peerVerifyName());
        m_handshaking = true;
        socket->startClientEncryption();
        return true;
    }
    void setCACerts(const gloox::StringList &) override {}
    void setClientCert(const std::string &, const std::string &) override {}

    void failHandshake()
    {
        m_handshaking = false;
        gloox::CertInfo info{};
        info.status = gloox::CertInvalid;
        m_handler->handleHandshakeResult(this, false, info);
    }

private:
    void onEncrypted()
    {
        // Cleared first, so a close from here on is reported as a disconnect and not as a failed
        // handshake.
        m_handshaking = false;
        m_secure = true;
        gloox::CertInfo info{};
        info.status = gloox::CertOk;
        info.chain = true;
        m_handler->handleHandshakeResult(this, true, info);
    }

    Connection *m_owner;
    Transport *m_transport;
    ConnectionSettings m_settings;
    bool m_handshaking = false;
};

// Reports the end of the socket once. During a handshake the bridge reports it, so that gloox sees
// a TLS failure, which isn't retried, instead of an I/O error, which may be.
void Transport::onClosed()
{
    if (m_closed)
        return;
    m_closed = true;
    m_state = gloox::StateDisconnected;
    if (m_bridge && m_bridge->handshaking())
        m_bridge->failHandshake();
    else
        m_handler->handleDisconnect(this, gloox::ConnIoError);
}

// ---------------------------------------------------------------------------------------------
// Engine: the gloox client of one connection attempt.

class Engine : public gloox::Client, public gloox::ConnectionListener, public gloox::LogHandler
{
public:
    Engine(Connection *owner, const ConnectionSettings &settings)
        : gloox::Client(gloox::JID(settings.jid().toStdString()), settings.password().toStdString(),
                        settings.port()),
          m_owner(owner)
    {
        // gloox takes over both objects, so they go when the engine is deleted; the pointers kept
        // here are for direct calls.
        m_transport = new Transport(this, owner, settings);
        m_bridge = new TlsBridge(this, owner, m_transport, settings);
        m_transport->setBridge(m_bridge);
        setConnectionImpl(m_transport);
        setEncryptionImpl(m_bridge);
        switch (settings.tlsPolicy()) {
        case ConnectionSettings::TlsDisabled: setTls(gloox::TLSDisabled); break;
        case ConnectionSettings::TlsOptional: setTls(gloox::TLSOptional); break;
        default: setTls(gloox::TLSRequired); break;
        }
        setCompression(false);
        disableRoster();
        // SCRAM-SHA-1-PLUS stays in the mask so that gloox answers correctly when the server
        // offers it; without channel binding it is never chosen.
        setSASLMechanisms(settings.saslMechanisms() ? settings.saslMechanisms() | gloox::SaslMechScramSha1Plus
                                                    : gloox::SaslMechAll);
        registerConnectionListener(this);
        logInstance().registerLogHandler(gloox::LogLevelWarning, gloox::LogAreaAll, this);
    }

    Transport *transport() const { return m_transport; }

    // From here on no callback reaches the connection, though gloox may go on working until the
    // engine is deleted.
    void detach()
    {
        m_owner = nullptr;
        m_transport->detach();
        m_bridge->detach();
    }

    // False makes connect() return at once instead of running gloox's blocking receive loop.
    void start() { connect(false); }
    void sendRaw(const QString &xml) { send(xml.toStdString()); }
    bool sessionUp() const { return m_sessionUp; }

    // Offers session stanzas to the connection before gloox sees them; a true answer keeps them
    // from gloox. Until the session is up, tags belong to the login and go straight to gloox.
    void handleTag(gloox::Tag *tag) override
    {
        if (m_owner && m_sessionUp && tag) {
            const std::string &name = tag->name();
            if (name == "iq" || name == "message" || name == "presence") {
                if (m_owner->engineStanza(QString::fromStdString(tag->xml()), QString::fromStdString(name)))
                    return;
                if (!m_owner)
                    return; // the connection was dropped while the stanza was handled
            }
        }
        gloox::Client::handleTag(tag);
    }

    void onConnect() override
    {
        m_sessionUp = true;
        if (m_owner)
            m_owner->engineConnected();
    }
    void onDisconnect(gloox::ConnectionError e) override
    {
        m_sessionUp = false;
        if (m_owner)
            m_owner->engineDisconnected(int(e));
    }
    // The socket verified the certificate chain and name before this is called.
    bool onTLSConnect(const gloox::CertInfo &) override { return true; }

    void handleLog(gloox::LogLevel level, gloox::LogArea, const std::string &message) override
    {
        if (m_owner)
            m_owner->engineLog(level >= gloox::LogLevelWarning ? Connection::WarningMessage
                                                               : Connection::DebugMessage,
                               QString::fromStdString(message));
    }

private:
    Connection *m_owner;
    Transport *m_transport;
    TlsBridge *m_bridge;
    bool m_sessionUp = false;
};

// ---------------------------------------------------------------------------------------------
// Connection

namespace {
StanzaError::Condition conditionOfStreamError(gloox::StreamError error)
{
    switch (error) {
    case gloox::StreamErrorConflict: return StanzaError::Conflict;
    case gloox::StreamErrorNotAuthorized: return StanzaError::NotAuthorized;
    case gloox::StreamErrorPolicyViolation: return StanzaError::PolicyViolation;
    case gloox::StreamErrorInternalServerError: return StanzaError::InternalServerError;
    case gloox::StreamErrorResourceConstraint: return StanzaError::ResourceConstraint;
    case gloox::StreamErrorRemoteConnectionFailed: return StanzaError::RemoteServerNotFound;
    case gloox::StreamErrorConnectionTimeout: return StanzaError::RemoteServerTimeout;
    case gloox::StreamErrorBadFormat:
    case gloox::StreamErrorXmlNotWellFormed: return StanzaError::BadRequest;
    default: return StanzaError::UndefinedCondition;
    }
}
} // namespace

Connection::Connection(QObject *parent) : QObject(parent)
{
    // Needed for these types to travel through queued signal connections.
    qRegisterMetaType<xmpp::Iq>();
    qRegisterMetaType<xmpp::Presence>();
    qRegisterMetaType<xmpp::Message>();
    qRegisterMetaType<QList<QSslError>>();

    m_connectTimer.setSingleShot(true);
    m_keepAliveTimeoutTimer.setSingleShot(true);
    m_reconnectTimer.setSingleShot(true);

    // Covers the whole login, not just the TCP connection: a server that accepts the socket but
    // never finishes authentication is dropped too.
    connect(&m_connectTimer, &QTimer::timeout, this, [this] {
        if (m_engine && !m_engine->sessionUp()) {
            engineLog(WarningMessage, QStringLiteral("Connecting timed out"));
            loseConnection(SocketError, true, nextReconnectDelay());
        }
    });
    connect(&m_keepAliveTimer, &QTimer::timeout, this, &Connection::sendPing);
    connect(&m_keepAliveTimeoutTimer, &QTimer::timeout, this, [this] {
        if (m_engine) {
            engineLog(WarningMessage, QStringLiteral("Keep-alive timed out"));
            // The keep-alive has a delay of its own, though the loss still counts as a try.
            loseConnection(KeepAliveError, true, m_settings.keepAliveReconnectInterval());
        }
    });
    connect(&m_reconnectTimer, &QTimer::timeout, this, [this] {
        if (!m_engine)
            startEngine();
    });
}

// The engine is detached and silenced, then deleted at once, with no state change or
// disconnected() emitted.
Connection::~Connection()
{
    if (m_engine) {
        m_engine->detach();
        m_engine->transport()->abortQuietly();
        m_retired.emplace_back(m_engine);
        m_engine = nullptr;
    }
    m_retired.clear();
    // Extensions may outlive the connection; without this their destructors would call into it
    // after its end.
    for (const QPointer<ConnectionExtension> &extension : std::as_const(m_extensions)) {
        if (extension)
            extension->m_client = nullptr;
    }
}

// The extension isn't owned. Its features are read when an engine starts, so one added later is
// announced from the next attempt on.
void Connection::addExtension(ConnectionExtension *extension)
{
    if (!extension || m_extensions.contains(extension))
        return;
    extension->m_client = this;
    m_extensions.append(extension);
}

bool Connection::removeExtension(ConnectionExtension *extension)
{
    const bool removed = m_extensions.removeAll(extension) > 0;
    if (removed && extension)
        extension->m_client = nullptr;
    return removed;
}

QList<ConnectionExtension *> Connection::extensions() const
{
    QList<ConnectionExtension *> list;
    for (const QPointer<ConnectionExtension> &extension : m_extensions) {
        if (extension)
            list.append(extension);
    }
    return list;
}

void Connection::connectToServer(const ConnectionSettings &settings, const Presence &initialPresence)
{
    m_reconnectTimer.stop();
    if (m_engine) {
        // The old session is dropped without a goodbye; listeners get the state change, but no
        // disconnected().
        retireEngine(false);
        setState(DisconnectedState);
    }
    m_settings = settings;
    m_initialPresence = initialPresence;
    m_reconnectTries = 0;
    startEngine();
}

// Expects m_engine to be null, as it is overwritten here. start() comes last because it may fail
// at once and report back; setting ConnectingState after that would hide the failure.
void Connection::startEngine()
{
    m_sslFailed = false;
    m_streamError = StanzaError::UndefinedCondition;
    m_engine = new Engine(this, m_settings);
    for (ConnectionExtension *extension : extensions()) {
        for (const QString &feature : extension->discoveryFeatures())
            m_engine->disco()->addFeature(feature.toStdString());
    }
    setState(ConnectingState);
    if (m_settings.connectTimeout() > 0)
        m_connectTimer.start(m_settings.connectTimeout());
    m_engine->start();
}

// Cuts the engine off from the connection and queues its deletion. The member is cleared first, so
// calls made meanwhile find no engine.
void Connection::retireEngine(bool graceful)
{
    m_connectTimer.stop();
    m_keepAliveTimer.stop();
    m_keepAliveTimeoutTimer.stop();
    if (!m_engine)
        return;
    Engine *engine = m_engine;
    m_engine = nullptr;
    engine->detach();
    if (!graceful)
        engine->transport()->abortQuietly();
    // gloox may still be on the stack: delete later. A graceful close gets time to flush the
    // end of the stream.
    m_retired.emplace_back(engine);
    QTimer::singleShot(graceful ? 2000 : 0, this, [this, engine] {
        for (auto it = m_retired.begin(); it != m_retired.end(); ++it) {
            if (it->get() == engine) {
                m_retired.erase(it);
                break;
            }
        }
    });
}

void Connection::disconnectFromServer()
{
    // Also ends the wait between two attempts, when there is no engine.
    m_reconnectTimer.stop();
    if (!m_engine)
        return;
    Engine *engine = m_engine;
    if (engine->sessionUp()) {
        Presence unavailable(Presence::Unavailable);
        engine->sendRaw(unavailable.toXmlString());
    }
    engine->disconnect(); // reports through engineDisconnected
    // Still the same engine if gloox reported nothing, so the end is handled here.
    if (m_engine == engine)
        loseConnection(NoError, false, 0);
}

bool Connection::sendStanza(const Stanza &stanza)
{
    if (!m_engine || m_state != ConnectedState)
        return false;
    m_engine->sendRaw(stanza.toXmlString());
    // Sending may have lost the connection, so the engine is checked again. True means that the
    // socket is still connected, not that the server got the stanza.
    return m_engine && m_engine->transport()->state() == gloox::StateConnected;
}

void Connection::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

// With intervals of 1000, 5000 and 30000 ms, tries 0, 1 and 2 wait that long and later ones stay
// at 30000. Counting is left to scheduleReconnect(), so callers get the delay before the try is
// added.
int Connection::nextReconnectDelay()
{
    const QList<int> intervals = m_settings.reconnectIntervals();
    if (intervals.isEmpty())
        return 10000;
    return intervals.at(qMin(m_reconnectTries, int(intervals.size()) - 1));
}

void Connection::scheduleReconnect(int delayMs)
{
    ++m_reconnectTries;
    m_reconnectTimer.start(qMax(0, delayMs));
}

void Connection::loseConnection(Error error, bool reconnect, int delayMs)
{
    // Read before the engine is retired. It tells of the TCP connection, not the login, so
    // disconnected() can follow a failed login that never gave connected().
    const bool wasConnected = m_engine && m_engine->transport()->everConnected();
    retireEngine(error == NoError);
    setState(DisconnectedState);
    // Started before the signals below, so a slot of theirs that calls disconnectFromServer() can
    // cancel it.
    if (reconnect && m_settings.autoReconnectionEnabled())
        scheduleReconnect(delayMs);
    if (error != NoError)
        emit errorOccurred(error);
    if (wasConnected)
        emit disconnected();
}

void Connection::sendPing()
{
    if (!m_engine || !m_engine->sessionUp())
        return;
    const QString id = QStringLiteral("keepalive-%1").arg(++m_pingCounter);
    m_engine->sendRaw(QStringLiteral("<iq type='get' id='%1' to='%2'><ping xmlns='urn:xmpp:ping'/></iq>")
                          .arg(id, m_settings.domain().toHtmlEscaped()));
    // A running deadline isn't restarted. With pings every 60 s and a timeout of 90 s, the ping at
    // 60 sets the end at 150; restarting at 120 would move it to 210, and so on without end.
    if (m_settings.keepAliveTimeout() > 0 && !m_keepAliveTimeoutTimer.isActive())
        m_keepAliveTimeoutTimer.start(m_settings.keepAliveTimeout());
}

void Connection::engineConnected()
{
    m_connectTimer.stop();
    // Reset only once the session is up, so a server that accepts sockets but fails the login
    // still gets the longer delays.
    m_reconnectTries = 0;
    // gloox has sent the initial (available) presence on its own.
    if (m_settings.keepAliveInterval() > 0)
        m_keepAliveTimer.start(m_settings.keepAliveInterval());
    // Comes before the signal, as sendStanza() refuses work until the state is ConnectedState.
    setState(ConnectedState);
    emit connected();
}

void Connection::engineDisconnected(int reason)
{
    if (!m_engine)
        return;
    switch (gloox::ConnectionError(reason)) {
    case gloox::ConnUserDisconnected:
        loseConnection(NoError, false, 0);
        break;
    case gloox::ConnStreamError:
        // Must be read now, since loseConnection() gives up the engine.
        m_streamError = conditionOfStreamError(m_engine->streamError());
        // A conflict means another login took the resource over: trying again would fight it.
        loseConnection(XmppStreamError, m_streamError != StanzaError::Conflict, nextReconnectDelay());
        break;
    // The same credentials would most likely fail again, so there is no retry.
    case gloox::ConnAuthenticationFailed:
    case gloox::ConnNoSupportedAuth:
        m_streamError = StanzaError::NotAuthorized;
        loseConnection(XmppStreamError, false, 0);
        break;
    case gloox::ConnTlsFailed:
    case gloox::ConnTlsNotAvailable:
        // Certificate and TLS failures are final.
        loseConnection(SocketError, false, 0);
        break;
    default:
        // A certificate error seen earlier in this attempt rules out a retry, even if gloox names
        // another reason.
        loseConnection(SocketError, !m_sslFailed, nextReconnectDelay());
        break;
    }
}

// True keeps the stanza from gloox, and only an extension can cause that; a stanza emitted as a
// signal still goes on to gloox. Extensions are asked in the order they were added, up to the
// first that claims it.
bool Connection::engineStanza(const QString &xml, const QString &name)
{
    const QDomElement element = parseStanzaXml(xml);
    if (element.isNull())
        return false;
    for (ConnectionExtension *extension : extensions()) {
        if (extension->handleStanza(element))
            return true;
    }
    if (name == QLatin1String("iq")) {
        Iq iq;
        iq.parse(element);
        emit iqReceived(iq);
    } else if (name == QLatin1String("presence")) {
        Presence presence;
        presence.parse(element);
        emit presenceReceived(presence);
    } else {
        Message message;
        message.parse(element);
        emit messageReceived(message);
    }
    return false;
}

void Connection::engineActivity()
{
    // The ping's answer isn't matched by id; any received data stops the deadline.
    m_keepAliveTimeoutTimer.stop();
}

void Connection::engineSslErrors(const QList<QSslError> &errors)
{
    // Holds until startEngine() clears it for the next attempt.
    m_sslFailed = true;
    emit sslErrors(errors);
}

void Connection::engineLog(int type, const QString &text)
{
    emit logMessage(type, text);
}

} // namespace xmpp
