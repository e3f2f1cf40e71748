/*
 * Carries signalling to and from a receiver, over a TLS WebSocket or an XMPP relay.
 * runConnectionStep drives it: m_step is the step to try next, so a failed route calls it again to
 * move on; 4 means connected and 5 a lost socket being retried. m_mode selects the route for send:
 * 0 undecided, 1 WebSocket, 2 XMPP. Socket frames pass through takeFrame, which bounds the time
 * spent on them per event loop turn, and join the XMPP messages in onMessage. The meeting ID must
 * be set before initialize.
 */
#include <messaging/localclientmessenger.h>

#include <messaging/messageframe.h>
#include <messaging/receivercertificatepins.h>
#include <messaging/receivercertificates.h>

#include <app/appconfigurationmanager.h>
#include <messaging/meetingidfactory.h>

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QNetworkProxy>
#include <QSslConfiguration>
#include <QSocketNotifier>
#include <QSslSocket>
#include <QUrl>
#include <QWebSocket>

#include <sys/socket.h>

namespace halcyon {

namespace {
const char *const kReconnectionFlag = "SIGNALING_RECONNECTION";

// Local to the function so that the maker exists as soon as it is first asked for, even during
// static initialization.
ServiceResolverMaker &resolverMaker()
{
    static ServiceResolverMaker maker;
    return maker;
}

XmppMessengerMaker &xmppMaker()
{
    static XmppMessengerMaker maker;
    return maker;
}

// Takes ASCII 0 to 9 only, unlike QChar::isDigit, which accepts the digits of other scripts too.
// An empty text is refused.
bool isDecimalDigits(const QString &text)
{
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return !text.isEmpty();
}

// Whether a socket's TCP connection is made, asked of the system: the socket itself learns it
// only when the event loop hands it the news, which on a busy computer can come after a timer
// that fell due meanwhile.
bool tcpConnectionMade(const QAbstractSocket *socket)
{
    if (socket->state() == QAbstractSocket::ConnectedState)
        return true;
    // A socket tells its descriptor only once connected; while it connects, the descriptor is
    // that of the notifiers that watch it for the news (a TLS socket's are those of its TCP
    // socket, a child of its own).
    const QList<QSocketNotifier *> notifiers = socket->findChildren<QSocketNotifier *>();
    // Without a notifier there is no descriptor to ask about, so the connection counts as not made
    // and the limit in force keeps running.
    if (notifiers.isEmpty())
        return false;
    // A connection still being made has no peer yet.
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    return ::getpeername(int(notifiers.first()->socket()), reinterpret_cast<sockaddr *>(&peer), &length) == 0;
}
} // namespace

LocalClientMessenger *LocalClientMessenger::instance()
{
    static LocalClientMessenger messenger;
    return &messenger;
}

// Has an effect only before the messenger is constructed: the constructor asks the maker once and
// keeps the resolver it gets.
void LocalClientMessenger::setServiceResolverMaker(ServiceResolverMaker maker)
{
    resolverMaker() = std::move(maker);
}

// Asked later than the resolver's maker: initXmpp calls it when XMPP is first needed and then
// keeps that messenger, even across logouts.
void LocalClientMessenger::setXmppMessengerMaker(XmppMessengerMaker maker)
{
    xmppMaker() = std::move(maker);
}

LocalClientMessenger::LocalClientMessenger(QObject *parent) : ClientMessenger(parent)
{
    // Queued signals can carry only types known to the meta-type system, and the XMPP reply brings
    // a list of these.
    qRegisterMetaType<halcyon::ServiceDefinition>();
    qRegisterMetaType<QList<halcyon::ServiceDefinition>>();

    m_openTimer.setSingleShot(true);
    m_openTimer.setInterval(kAnswerTimeoutMs);
    connect(&m_openTimer, &QTimer::timeout, this, &LocalClientMessenger::onSocketTimeout);
    // The pause before a lost WebSocket is opened again, started by retryLocalConnection.
    m_reconnectTimer.setSingleShot(true);
    m_reconnectTimer.setInterval(5000);
    connect(&m_reconnectTimer, &QTimer::timeout, this, &LocalClientMessenger::onReconnectTimerTimeout);
    m_stableTimer.setSingleShot(true);
    m_stableTimer.setInterval(30000);
    connect(&m_stableTimer, &QTimer::timeout, this, &LocalClientMessenger::onStable);
    // With an interval of 0 it fires when the event loop comes round again, so other events get
    // their turn between two batches of frames.
    m_waitingTimer.setSingleShot(true);
    m_waitingTimer.setInterval(0);
    connect(&m_waitingTimer, &QTimer::timeout, this, &LocalClientMessenger::handleWaitingFrames);
    // Marks the end of the current event loop turn: once the clock is invalid, the next frame
    // starts a new time budget in takeFrame.
    m_turnTimer.setSingleShot(true);
    m_turnTimer.setInterval(0);
    connect(&m_turnTimer, &QTimer::timeout, this, [this] { m_turnClock.invalidate(); });

    if (resolverMaker())
        m_bonjour = resolverMaker()(AppConfigurationManager::instance()->resolveRegisterType());
    if (m_bonjour) {
        connect(m_bonjour, &ReceiverServiceResolver::errorResolvingService, this,
                &LocalClientMessenger::onErrorResolvingService);
        connect(m_bonjour, &ReceiverServiceResolver::resolvedService, this, &LocalClientMessenger::onResolvedService);
    }
    m_featureFlags = featureFlagsFromFile(AppConfigurationManager::instance()->featureFlagsFilePath());
}

LocalClientMessenger::~LocalClientMessenger()
{
    m_reconnectTimer.stop();
    m_openTimer.stop();
    // Each object is disconnected before it is deleted, so that a signal sent while it is
    // destroyed does not reach a messenger that is itself being torn down.
    if (m_webSocket) {
        m_webSocket->disconnect(this);
        delete m_webSocket;
        m_webSocket = nullptr;
    }
    if (m_xmppMessenger) {
        m_xmppMessenger->disconnect(this);
        delete m_xmppMessenger;
    }
    if (m_bonjour) {
        m_bonjour->disconnect(this);
        delete m_bonjour;
        m_bonjour = nullptr;
    }
}

// Without a flag lookup every flag reads as off; a lost WebSocket is then reported without a
// retry.
bool LocalClientMessenger::flagEnabled(const QString &flag) const
{
    return m_featureFlags && m_featureFlags(flag);
}

QString LocalClientMessenger::ownJid() const
{
    return m_xmppMessenger ? m_xmppMessenger->jid() : QString();
}

// Returning true says only that the attempt has begun. The outcome comes by signal, and can come
// before this returns, as with a meeting ID that names no receiver.
bool LocalClientMessenger::initialize(QJsonObject params)
{
    m_params = params;
    m_step = 0;
    m_mode = 0;
    runConnectionStep();
    return true;
}

// Each case that moves on sets m_step before it acts, because opening a route can fail at once and
// the failure handlers read it. A case returns when a signal will bring the answer and continues
// when its route does not apply. Without a resolver, an ID of 11 digits runs through steps 0, 1
// and 2 in one call and ends in initXmpp with m_step at 3.
void LocalClientMessenger::runConnectionStep()
{
    for (;;) {
        m_stableTimer.stop();
        switch (m_step) {
        case 0:
            m_step = 1;
            // An ID of exactly 10 characters is converted to the receiver's address and tried
            // directly. If that socket fails, m_step is 1 and the attempt ends with
            // connectToLocalMeetingError; the resolver and XMPP are not tried.
            if (m_meetingId.size() == 10) {
                m_retryCount = 0;
                const QString host = MeetingIDFactory::addressFromMeetingId(m_meetingId);
                // Such an ID would reach this very machine; it names no receiver.
                if (!isDecimalDigits(m_meetingId) || !MeetingIDFactory::isReceiverAddress(QHostAddress(host))) {
                    qWarning() << "[Local messenger] Meeting ID" << m_meetingId << "is no receiver address";
                    m_step = 0;
                    emit connectToLocalMeetingError();
                    return;
                }
                openWebSocket(host, kLocalPort);
                return;
            }
            continue;
        case 1:
            m_step = 2;
            if (m_bonjour) {
                // The answer arrives in onResolvedService, which opens a socket, or in
                // onErrorResolvingService, which goes on to XMPP.
                m_bonjour->resolveService(m_meetingId);
                return;
            }
            continue;
        case 2:
            m_step = 3;
            initXmpp(m_params);
            return;
        case 3:
            // The step stays 3, so each failed socket returns here for the next service. With two
            // services in the reply, both are tried in turn, and the third visit finds the list
            // empty and settles on the relay.
            if (!m_services.isEmpty()) {
                m_retryCount = 0;
                m_currentService = m_services.takeFirst();
                openWebSocket(m_currentService.address().toString(), m_currentService.port());
                return;
            }
            m_step = 4;
            // Step and mode are set before the signal, so that a message sent from a slot
            // connected to it already goes over XMPP alone.
            m_mode = 2;
            qDebug() << "Connecting using XMPP";
            emit receiverJidReceived(m_replyMeetingId, m_replyMeetingUuid, m_replyBranding, m_replyReceiverJid, 0,
                                     m_replyLobbySize, ownJid());
            m_stableTimer.start();
            return;
        default:
            qDebug() << "There is No connection step for" << m_step;
            return;
        }
    }
}

// When this answers the lookup of step 1, m_step is already 2; onConnected uses that to recognise
// an announced receiver, and a failing socket leads on to XMPP.
void LocalClientMessenger::onResolvedService(QString service, QString hostName, int port)
{
    qDebug() << Q_FUNC_INFO << "Service" << service;
    openWebSocket(hostName, port);
}

void LocalClientMessenger::onErrorResolvingService(QString service)
{
    qDebug() << Q_FUNC_INFO << "Service" << service;
    runConnectionStep();
}

// Runs with m_step at 3, so the reply with the receiver's JID continues at the list of services.
// Both ways to fail here put the step back to 0 and emit loginFail.
void LocalClientMessenger::initXmpp(const QJsonObject &params)
{
    qInfo() << "Init XMPP connection";
    if (!m_xmppMessenger && xmppMaker())
        m_xmppMessenger = xmppMaker()(this);
    if (!m_xmppMessenger) {
        qWarning() << "[Local messenger] No XMPP messenger available";
        m_step = 0;
        emit loginFail();
        return;
    }
    // Kept off while routes are still being tried; onStable applies the setting of
    // setReconnectionEnabled later.
    m_xmppMessenger->setReconnectEnabled(false);
    // The messenger outlives a logout but its connections do not. Connecting a second time without
    // a disconnect in between would deliver each message twice.
    if (!m_xmppSignalsConnected)
        connectXmppSignals();
    if (!m_xmppMessenger->initialize(params, false)) {
        m_step = 0;
        emit loginFail();
    }
}

void LocalClientMessenger::connectXmppSignals()
{
    XmppRouteMessenger *xmpp = m_xmppMessenger;
    m_xmppSignalsConnected = true;
    connect(xmpp, &XmppRouteMessenger::connected, this, [this] {
        qInfo() << "XMPPClientMessenger::connected";
        m_xmppReconnecting = false;
        emit connectedToXMPP();
    });
    connect(xmpp, &XmppRouteMessenger::disconnected, this, [this] {
        qInfo() << "XMPPClientMessenger::disconnected";
        // Step 0 ends the attempt: a socket that closes after this finds no step to continue and
        // is neither retried nor reported.
        m_step = 0;
        m_xmppReconnecting = false;
        if (m_xmppMessenger)
            m_xmppMessenger->setReconnectEnabled(false);
        emit disconnectedFromXMPP();
    });
    connect(xmpp, &XmppRouteMessenger::reconnecting, this, [this] {
        qInfo() << "XMPPClientMessenger::reconnecting";
        m_xmppReconnecting = true;
        emit reconnectingFromXMPP();
    });
    connect(xmpp, &XmppRouteMessenger::loginFail, this, [this] {
        qWarning() << "XMPPClientMessenger::loginFail";
        m_step = 0;
        m_xmppReconnecting = false;
        if (m_xmppMessenger)
            m_xmppMessenger->setReconnectEnabled(false);
        emit loginFail();
    });
    connect(xmpp, &XmppRouteMessenger::receiverJidReceived, this, &LocalClientMessenger::onJidReceived);
    connect(xmpp, &XmppRouteMessenger::lobbyJoinedReceived, this, &LocalClientMessenger::onLobbyJoinedReceived);
    connect(xmpp, &XmppRouteMessenger::lobbyExitedReceived, this, &LocalClientMessenger::onLobbyExitedReceived);
    connect(xmpp, &XmppRouteMessenger::droppedFromLobbyReceived, this,
            &LocalClientMessenger::onDroppedFromLobbyReceived);
    connect(xmpp, &XmppRouteMessenger::meetingErrorReceived, this, &LocalClientMessenger::onMeetingErrorReceived);
    connect(xmpp, &XmppRouteMessenger::xmppError, this, &LocalClientMessenger::onXMPPErrorReceived);
    connect(xmpp, &XmppRouteMessenger::receiverRequestRefused, this, &LocalClientMessenger::onReceiverRequestRefused);
    connect(xmpp, &XmppRouteMessenger::received, this, [this](const QJsonValue &message) { onMessage(message); });
    connect(xmpp, &XmppRouteMessenger::negotiate, this, [this](const QJsonValue &message) { onMessage(message); });
}

void LocalClientMessenger::onJidReceived(QString meetingId, QString meetingUuid, QString branding,
                                         QString receiverJid, int status, QList<ServiceDefinition> services,
                                         int lobbySize)
{
    qDebug() << "Meeting JID received:" << status << services.size();
    if (status != 0) {
        m_step = 0;
        emit receiverJidReceived(meetingId, meetingUuid, branding, receiverJid, status, lobbySize, ownJid());
        return;
    }
    // The reply is kept rather than passed on, because the services it lists are tried by
    // WebSocket first. Step 3 reports it from these fields only when none is left.
    m_services = services;
    m_replyLobbySize = lobbySize;
    m_replyMeetingId = meetingId;
    m_replyMeetingUuid = meetingUuid;
    m_replyBranding = branding;
    m_replyReceiverJid = receiverJid;
    runConnectionStep();
}

// Once the WebSocket carries the meeting (step 4 with mode 1), XMPP errors no longer matter and
// are dropped. Otherwise the attempt ends, and an error that belongs to no particular request is
// reported as a lost XMPP connection.
void LocalClientMessenger::onXMPPErrorReceived(XmppRouteMessenger::XMPPErrorCode error)
{
    if (m_step == 4 && m_mode != 2)
        return;
    m_step = 0;
    qWarning() << "XMPPClientMessenger::xmppError"
               << QMetaEnum::fromType<XmppRouteMessenger::XMPPErrorCode>().valueToKey(error);
    switch (error) {
    case XmppRouteMessenger::ReceiverJidError:
        emit requestReceiverJIDError();
        break;
    case XmppRouteMessenger::JoinLobbyError:
        emit joinLobbyError();
        break;
    case XmppRouteMessenger::ExitLobbyError:
        emit exitLobbyError();
        break;
    default:
        emit disconnectedFromXMPP();
        break;
    }
}

void LocalClientMessenger::onReceiverRequestRefused(int errorCode)
{
    // Ignored once connected by WebSocket, as every XMPP error is.
    if (m_step == 4 && m_mode != 2)
        return;
    m_step = 0;
    qWarning() << "XMPPClientMessenger: the receiver request was refused with error code" << errorCode;
    emit requestReceiverJIDError(errorCode);
}

void LocalClientMessenger::onLobbyJoinedReceived(QString meetingId) { emit lobbyJoinedReceived(meetingId); }
void LocalClientMessenger::onLobbyExitedReceived(QString meetingId) { emit lobbyExitedReceived(meetingId); }
void LocalClientMessenger::onDroppedFromLobbyReceived(QString meetingId, QString method)
{
    emit droppedFromLobbyReceived(meetingId, method);
}
void LocalClientMessenger::onMeetingErrorReceived(int errorCode, QString errorType, QString errorMessage)
{
    emit meetingErrorReceived(errorCode, errorType, errorMessage);
}

// While the route is undecided (mode 0) the message goes out on both transports, and one success
// is enough for true. In mode 1 only the socket is used, in mode 2 only XMPP. On the socket, zero
// bytes written counts as failure, which is also what an empty message gives.
bool LocalClientMessenger::send(QJsonValue message)
{
    const QByteArray bytes = serialize(message);
    if (m_mode < 0 || m_mode > 2)
        return false;
    bool viaXmpp = false;
    if (m_mode == 0 || m_mode == 2) {
        if (m_xmppMessenger)
            viaXmpp = m_xmppMessenger->send(message);
        if (m_mode == 2)
            return viaXmpp;
    }
    bool viaSocket = false;
    if (m_webSocket)
        viaSocket = m_webSocket->sendBinaryMessage(bytes) != 0;
    return viaXmpp || viaSocket;
}

// Both routes meet here, along with the message processWebSocketDisconnected makes up itself.
// Setting the step to 0 for this client's own "disconnect" makes the socket's coming end silent:
// processWebSocketDisconnection finds neither step 4 nor 5, and processWebSocketDisconnected falls
// to its default case.
void LocalClientMessenger::onMessage(const QJsonValue &message)
{
    const QString subject = message.toObject().value(QStringLiteral("subject")).toString();
    // Only this client's own "disconnect" ends loss detection; one about another participant
    // leaves it running.
    if (subject == QLatin1String("disconnect") && flagEnabled(QLatin1String(kReconnectionFlag))
        && !m_clientUid.isEmpty()
        && message.toObject().value(QStringLiteral("source")).toString() == m_clientUid)
        m_step = 0;
    emit received(message);
}

// Runs 30 seconds after a route was settled, unless runConnectionStep or logoutXMPP stopped the
// timer, and only then lets XMPP reconnect by itself if the user of this class allowed it.
void LocalClientMessenger::onStable()
{
    if (!m_xmppMessenger)
        return;
    qDebug() << "LocalClientMessenger: XMPP connection stable. Set ReconnectionEnaled:" << m_reconnectionEnabled;
    m_xmppMessenger->setReconnectEnabled(m_reconnectionEnabled);
}

// Emits no signal about the end of either route, because both helpers disconnect their transport's
// signals before closing it.
bool LocalClientMessenger::logout()
{
    logoutXMPP();
    closeWebSocket();
    m_step = 0;
    m_mode = 0;
    return true;
}

void LocalClientMessenger::logoutXMPP()
{
    m_stableTimer.stop();
    if (!m_xmppMessenger)
        return;
    // Comes before the logout, so that a logout asked for here is not reported as
    // disconnectedFromXMPP. The object stays, and initXmpp connects its signals again because the
    // flag below is cleared.
    m_xmppMessenger->disconnect(this);
    m_xmppSignalsConnected = false;
    m_xmppReconnecting = false;
    m_xmppMessenger->setReconnectEnabled(false);
    if (m_xmppMessenger->logout())
        qDebug() << Q_FUNC_INFO << "Logout from XMPP server successfully";
    else
        qWarning() << Q_FUNC_INFO << "Error: an error ocurr when try to logout from XMPP server";
}

// Like joinLobby and exitLobby, returns false until initXmpp has made a messenger. The reply comes
// through onJidReceived, a failure through onXMPPErrorReceived or onReceiverRequestRefused.
bool LocalClientMessenger::requestReceiverJid(QString meetingId)
{
    return m_xmppMessenger ? m_xmppMessenger->requestReceiverJid(meetingId) : false;
}

bool LocalClientMessenger::joinLobby(QString meetingId, QString branding, QString name)
{
    return m_xmppMessenger ? m_xmppMessenger->joinLobby(meetingId, branding, name) : false;
}

bool LocalClientMessenger::exitLobby(QString meetingId)
{
    return m_xmppMessenger ? m_xmppMessenger->exitLobby(meetingId) : false;
}

void LocalClientMessenger::setMeetingId(QString meetingId) { m_meetingId = meetingId; }

QString LocalClientMessenger::getReceiverIP()
{
    return m_webSocket ? m_webSocket->peerAddress().toString() : QString();
}

// Only stores the choice: a WebSocket reads it when it is lost, XMPP gets it at the next onStable.
void LocalClientMessenger::setReconnectionEnabled(bool enabled) { m_reconnectionEnabled = enabled; }

// Lets onMessage tell this client's own "disconnect" from another participant's; while it is
// empty, no such message ends loss detection.
void LocalClientMessenger::setClientUid(QString uid) { m_clientUid = uid; }

// False while the route is undecided, and during a WebSocket retry, since the socket must be
// connected at this moment and not just have been verified earlier.
bool LocalClientMessenger::isReceiverVerified() const
{
    if (m_mode == 2)
        return true;
    return m_mode == 1 && m_webSocket && m_receiverVerified
           && m_webSocket->state() == QAbstractSocket::ConnectedState;
}

bool LocalClientMessenger::isReconnecting() const
{
    // Step 5: the WebSocket was lost and its one retry is waiting or opening.
    return m_step == 5 || (m_mode == 2 && m_xmppReconnecting);
}

void LocalClientMessenger::clearReceiverCertificatePins()
{
    ReceiverCertificatePins::clear();
}

// ---- WebSocket transport ----

QByteArray LocalClientMessenger::serialize(const QJsonValue &value)
{
    // A string is sent as its bare UTF-8 text without JSON quotes, so "ping" becomes 4 bytes. A
    // number, a boolean or null gives an empty array.
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    if (value.isString())
        return value.toString().toUtf8();
    return QByteArray();
}

// Replaces the socket in use with a new one and opens it under two limits in turn:
// kAnswerTimeoutMs for the TCP connection, then kHandshakeTimeoutMs for TLS and the WebSocket
// upgrade. Success ends in onConnected; failure ends in socketError, onDisconnected or
// onSocketTimeout, which choose what follows by m_step.
void LocalClientMessenger::openWebSocket(const QString &host, int port)
{
    qInfo() << "Init local connection";
    dropWaitingFrames();
    forgetTransport();
    if (m_webSocket) {
        // Disconnected first, so that aborting the old socket does not run onDisconnected for the
        // new attempt. It is deleted later because this may be running inside one of its own
        // signals.
        m_webSocket->disconnect(this);
        m_webSocket->abort();
        m_webSocket->deleteLater();
        m_webSocket = nullptr;
    }
    m_webSocket = new QWebSocket(QString(), QWebSocketProtocol::Version13, nullptr);
    m_closedForReceiver = 0;
    // TLS errors do not stop the connection, so onSslErrors merely logs them. The certificate is
    // judged in onConnected instead, against the one remembered for this address.
    m_webSocket->ignoreSslErrors();
    m_webSocket->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    m_webSocket->setMaxAllowedIncomingMessageSize(quint64(kMaxMessageBytes));
    m_webSocket->setMaxAllowedIncomingFrameSize(quint64(kMaxMessageBytes));
    // An IPv6 literal needs brackets to be a host in a URL.
    const QString urlHost = host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : host;
    const QUrl url(QStringLiteral("wss://%1:%2").arg(urlHost).arg(port));
    connect(m_webSocket, &QWebSocket::connected, this, &LocalClientMessenger::onConnected);
    connect(m_webSocket, &QWebSocket::disconnected, this, &LocalClientMessenger::onDisconnected);
    connect(m_webSocket, &QWebSocket::binaryMessageReceived, this, &LocalClientMessenger::onBinaryMessageReceived);
    connect(m_webSocket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            &LocalClientMessenger::socketError);
    connect(m_webSocket, &QWebSocket::sslErrors, this, &LocalClientMessenger::onSslErrors, Qt::DirectConnection);
    connect(m_webSocket, &QWebSocket::stateChanged, this, [this](QAbstractSocket::SocketState state) {
        qDebug() << "WebSocket state changed" << state;
        // A receiver that sent more than a message may hold, or broke the protocol (the rest of
        // a message cut off for its size reads so), is still sending: waiting for its answer to
        // the close would keep the connection up as long as it keeps on. The abort replaces the
        // close code: why the socket was closed is kept for its end.
        if (state != QAbstractSocket::ClosingState || !m_webSocket)
            return;
        const QWebSocketProtocol::CloseCode code = m_webSocket->closeCode();
        if (code == QWebSocketProtocol::CloseCodeTooMuchData || code == QWebSocketProtocol::CloseCodeProtocolError) {
            m_closedForReceiver = code;
            // Queued because the socket is in the middle of its own state change here; aborting it
            // on the spot would re-enter it.
            QMetaObject::invokeMethod(m_webSocket, &QWebSocket::abort, Qt::QueuedConnection);
        }
    });
    connect(m_webSocket, &QWebSocket::handshakeInterruptedOnError, this,
            [](const QSslError &error) { qDebug() << "WebSocket handshake interrupted" << error; });
    QSslConfiguration configuration;
    configuration.setHandshakeMustInterruptOnError(false);
    configuration.setProtocol(QSsl::TlsV1_2OrLater);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_webSocket->setSslConfiguration(configuration);
    // Kept for the retry, which opens the same host and port again, and for the address under
    // which the certificate is remembered.
    m_openedHost = host;
    m_openedPort = port;
    m_receiverVerified = false;

    qDebug() << "trying to connect to... " << url;
    m_openTimer.start(kAnswerTimeoutMs);
    // Held in a local so that, after open() returns, a change of m_webSocket shows that a handler
    // called from within open() has closed or replaced it.
    QWebSocket *socket = m_webSocket;
    socket->open(url);
    // An open that failed at once has ended already.
    if (m_webSocket != socket || !m_openTimer.isActive())
        return;
    // The WebSocket makes its TLS socket, a child of its own, in open(): its TCP connection is the
    // receiver's answer, and ends the first limit.
    m_transport = socket->findChild<QSslSocket *>(QString(), Qt::FindDirectChildrenOnly);
    if (!m_transport) {
        // The answer cannot be watched: the open as a whole has the longer limit.
        m_openTimer.start(kHandshakeTimeoutMs);
        return;
    }
    QAbstractSocket *transport = m_transport;
    // The checks keep out news of an earlier open's transport and a second start of the handshake
    // limit when the connection was already noticed.
    connect(transport, &QAbstractSocket::connected, this, [this, transport] {
        if (transport == m_transport && !m_answered && m_openTimer.isActive())
            beginHandshake();
    });
    // The connection may have been made before the handler above was attached, in which case its
    // signal would be missed.
    if (tcpConnectionMade(transport))
        beginHandshake();
}

void LocalClientMessenger::beginHandshake()
{
    // Set so that the answer is counted once per open; onSocketTimeout also reads it to tell a
    // silent receiver from an unfinished handshake.
    m_answered = true;
    qDebug() << "WebSocket answered; TLS and the upgrade have" << kHandshakeTimeoutMs << "ms";
    m_openTimer.start(kHandshakeTimeoutMs);
}

// Called before each open and at each close, so that a transport from an earlier attempt cannot
// start the handshake limit of a later one.
void LocalClientMessenger::forgetTransport()
{
    if (m_transport)
        m_transport->disconnect(this);
    m_transport = nullptr;
    m_answered = false;
}

// Ends the socket and whatever is pending for it, without a signal and without touching m_step, so
// the caller decides what happens next. Calling it twice does no harm, which
// processWebSocketDisconnected relies on.
void LocalClientMessenger::closeWebSocket()
{
    m_reconnectTimer.stop();
    // Nothing of an open given up acts later.
    m_openTimer.stop();
    forgetTransport();
    dropWaitingFrames();
    // With the signals cut before close(), the closing does not come back through onDisconnected.
    if (m_webSocket) {
        m_webSocket->disconnect(this);
        m_webSocket->close(QWebSocketProtocol::CloseCodeNormal, QString());
        m_webSocket->deleteLater();
        m_webSocket = nullptr;
    }
    m_receiverVerified = false;
}

// Checks the receiver's certificate before anything else may use the connection, then makes the
// WebSocket the route. On a mismatch nothing is retried: the attempt ends or moves to the next
// route, depending on m_step.
void LocalClientMessenger::onConnected()
{
    m_openTimer.stop();
    const QString address = m_openedHost + QLatin1Char(':') + QString::number(m_openedPort);
    const QSslCertificate certificate = m_webSocket->sslConfiguration().peerCertificate();
    const auto pin = ReceiverCertificatePins::check(address, certificate);
    if (pin == ReceiverCertificatePins::Result::Mismatch) {
        const QString presented = ReceiverCertificatePins::fingerprint(certificate);
        qWarning().noquote() << "[Local messenger] The receiver at" << address
                             << "presented a certificate other than the one remembered for it (SHA-256"
                             << presented << "instead of" << ReceiverCertificatePins::pinnedFingerprint(address)
                             << "); connection refused until the user trusts the new one.";
        // Noted before the signal, so that a slot connected to it can already find the rejected
        // certificate.
        ReceiverCertificates::instance()->noteRejected(address, presented);
        emit receiverCertificateRejected(address);
        processWebSocketDisconnected();
        return;
    }
    if (pin == ReceiverCertificatePins::Result::Pinned) {
        qInfo().noquote() << "[Local messenger] Remembered the certificate of the receiver at" << address;
        ReceiverCertificates::instance()->noteRemembered();
    }
    // An address that DNS-SD announced, met for the first time, is anyone's to announce: this
    // connection carries no credentials; a later one to the same certificate does.
    m_receiverVerified = !(pin == ReceiverCertificatePins::Result::Pinned && m_step == 2);
    if (!m_receiverVerified)
        qInfo().noquote() << "[Local messenger] First connection to the announced receiver at" << address
                          << ": it is not sent the user's credentials";

    // A relay already chosen stays the route: send uses XMPP alone in this mode, so step and mode
    // are left as they are.
    if (m_mode == 2)
        return;
    m_replyLobbySize = 0;
    // The WebSocket takes over from here. logoutXMPP also stops the stable timer, which is why
    // that timer is started after it.
    logoutXMPP();
    if (m_step == 4)
        return;
    // Has to follow the verification above, which needs the step that opened this socket. Setting
    // it to 4 also ends a retry (step 5), and the cleared count gives the next loss a retry of its
    // own.
    m_step = 4;
    m_mode = 1;
    m_retryCount = 0;
    emit connectedToWebSocket();
    m_stableTimer.start();
}

void LocalClientMessenger::onBinaryMessageReceived(QByteArray message)
{
    takeFrame(message);
}

// Handles frames directly until kTurnBudgetMs has passed since the first frame of this event loop
// turn; later ones wait for handleWaitingFrames. Once one frame waits, the following ones wait
// too, even with time left, because handling them directly would change their order.
void LocalClientMessenger::takeFrame(const QByteArray &frame)
{
    if (m_waitingFrames.isEmpty() && !(m_turnClock.isValid() && m_turnClock.elapsed() >= kTurnBudgetMs)) {
        if (!m_turnClock.isValid()) {
            m_turnClock.start();
            m_turnTimer.start();
        }
        handleFrame(frame);
        return;
    }
    // Memory takes precedence over responsiveness: if this frame would push the queue past
    // kMaxWaitingBytes, everything waiting is handled now, oldest first, and then this frame. A
    // total of exactly the limit still waits.
    if (m_waitingBytes + frame.size() > kMaxWaitingBytes) {
        handleAllWaitingFrames();
        handleFrame(frame);
        return;
    }
    // A copy of the frame's own size: the socket hands each frame out in a buffer of many KiB.
    m_waitingFrames.append(QByteArray(frame.constData(), frame.size()));
    m_waitingBytes += frame.size();
    m_waitingTimer.start();
}

void LocalClientMessenger::handleFrame(const QByteArray &frame)
{
    QString error;
    const QJsonObject object = parseMessageFrame(frame, &error);
    if (!error.isEmpty()) {
        // The log gives the size and the parse error, not the content. The object that
        // parseMessageFrame returned is passed on all the same.
        qWarning().noquote() << "[Local messenger] Received a frame of" << frame.size()
                             << "bytes that is no JSON object:" << error;
    }
    onMessage(QJsonValue(object));
}

// Works through the queue for at most about one budget, then leaves the rest to a new timer shot.
// The time is checked between frames, so a single slow handler can exceed it.
void LocalClientMessenger::handleWaitingFrames()
{
    QElapsedTimer clock;
    clock.start();
    // A handler may close the socket (its frames are then dropped) or spin an event loop.
    while (!m_waitingFrames.isEmpty() && clock.elapsed() < kTurnBudgetMs) {
        // Taken off the list and out of the byte count before it is handled: the handler may clear
        // the queue, and subtracting afterwards would then make the count negative.
        const QByteArray frame = m_waitingFrames.takeFirst();
        m_waitingBytes -= frame.size();
        handleFrame(frame);
    }
    if (!m_waitingFrames.isEmpty())
        m_waitingTimer.start();
}

// Empties the queue without a time limit, for when order or memory matters more than a responsive
// event loop: before a connection's end is processed and when the queue is full.
void LocalClientMessenger::handleAllWaitingFrames()
{
    while (!m_waitingFrames.isEmpty()) {
        const QByteArray frame = m_waitingFrames.takeFirst();
        m_waitingBytes -= frame.size();
        handleFrame(frame);
    }
    m_waitingTimer.stop();
}

// For a socket that is given up: its unread frames must not be taken for messages of the next
// connection.
void LocalClientMessenger::dropWaitingFrames()
{
    m_waitingFrames.clear();
    m_waitingBytes = 0;
    m_waitingTimer.stop();
}

void LocalClientMessenger::onSslErrors(QList<QSslError> errors)
{
    qDebug() << Q_FUNC_INFO << errors;
}

// Retries or reports only with the reconnection flag on. With it off, the end is left to
// onDisconnected or, during an open, to the limit that is still running.
void LocalClientMessenger::socketError(QAbstractSocket::SocketError error)
{
    qDebug() << Q_FUNC_INFO << error;
    QWebSocket *socket = m_webSocket;
    // Frames received before the error count first. A "disconnect" among them sets m_step to 0,
    // and the end that follows is then expected rather than a loss to retry.
    handleAllWaitingFrames();
    // What the receiver sent may have ended the connection already.
    if (m_webSocket != socket)
        return;
    m_reconnectTimer.stop();
    if (flagEnabled(QLatin1String(kReconnectionFlag)))
        processWebSocketDisconnection();
}

void LocalClientMessenger::onDisconnected()
{
    qDebug() << Q_FUNC_INFO << "Local Socket disconnected";
    QWebSocket *socket = m_webSocket;
    handleAllWaitingFrames();
    // What the receiver sent may have ended the connection already.
    if (m_webSocket != socket)
        return;
    // Logged here and not when the limit was broken, because the abort has replaced the socket's
    // own close code by now.
    if (m_closedForReceiver == QWebSocketProtocol::CloseCodeTooMuchData)
        qWarning().noquote() << "[Local messenger] The receiver sent a message larger than" << kMaxMessageBytes
                             << "bytes; connection closed";
    else if (m_closedForReceiver == QWebSocketProtocol::CloseCodeProtocolError)
        qWarning().noquote() << "[Local messenger] The receiver broke the WebSocket protocol; connection closed";
    m_reconnectTimer.stop();
    if (flagEnabled(QLatin1String(kReconnectionFlag)))
        processWebSocketDisconnection();
    else
        processWebSocketDisconnected();
}

// Serves both limits of openWebSocket. If the first runs out although TCP is connected, the
// handshake gets its time; otherwise the open is given up, and m_step decides between a retry, an
// error and the next route.
void LocalClientMessenger::onSocketTimeout()
{
    // The limit for the answer ran out with the TCP connection made, its news still to be handled.
    if (!m_answered && m_transport && tcpConnectionMade(m_transport)) {
        qDebug() << "WebSocket answer limit ran out with the connection made";
        beginHandshake();
        return;
    }
    // Logged before closeWebSocket, which resets m_answered.
    qDebug() << "WebSocket timeout reached, aborting connection:" << m_reconnectionEnabled << m_step
             << (m_answered ? "(TLS and the upgrade unfinished)" : "(no answer)");
    closeWebSocket();
    if (flagEnabled(QLatin1String(kReconnectionFlag)) && m_reconnectionEnabled && (m_step == 0 || m_step == 5)) {
        retryLocalConnection();
        return;
    }
    switch (m_step) {
    case 1:
        m_step = 0;
        emit connectToLocalMeetingError();
        break;
    case 2:
    // An announced or listed receiver that does not answer is no error yet: the next service or
    // XMPP is tried.
    case 3:
        runConnectionStep();
        break;
    default:
        break;
    }
}

// Handles a loss that may still be repaired, while processWebSocketDisconnected handles a final
// one. Only a connection that was up (step 4) or is being retried (step 5) qualifies for a retry;
// a first open that fails is passed on as final.
void LocalClientMessenger::processWebSocketDisconnection()
{
    qDebug() << "processWebSocketDisconnection" << m_reconnectionEnabled << m_step;
    closeWebSocket();
    if (m_reconnectionEnabled && (m_step == 4 || m_step == 5)) {
        m_step = 5;
        retryLocalConnection();
    } else {
        processWebSocketDisconnected();
    }
}

// Allows one retry per loss. The first loss raises m_retryCount from 0 to 1 and starts the 5
// second wait; if that open fails too, the count is 1 and the end is reported. onConnected sets it
// back to 0.
void LocalClientMessenger::retryLocalConnection()
{
    if (m_retryCount >= 1) {
        qInfo() << "Local reconnection retry limit reached. Notifying to the application.";
        processWebSocketDisconnected();
        return;
    }
    ++m_retryCount;
    qInfo() << "Local Reconnection try:" << m_retryCount;
    m_reconnectTimer.start();
    emit reconnectingFromWebSocket();
}

void LocalClientMessenger::onReconnectTimerTimeout()
{
    openWebSocket(m_openedHost, m_openedPort);
}

// Closes the socket for good and acts on the step it was in. Each case that reports sets m_step to
// 0 before it emits, so that a slot may start a new connection without having its step overwritten
// afterwards.
void LocalClientMessenger::processWebSocketDisconnected()
{
    qDebug() << "Process WebSocket disconnected";
    m_reconnectTimer.stop();
    m_openTimer.stop();
    closeWebSocket();
    switch (m_step) {
    case 4:
        m_step = 0;
        if (m_mode == 1) {
            // Listeners that follow only the messages learn of the loss as if the receiver had
            // announced it; the signal for the transport comes after.
            onMessage(QJsonDocument::fromJson(R"({"subject":"receiver-disconnect"})").object());
            emit disconnectedFromWebSocket();
        }
        break;
    case 1:
        m_step = 0;
        emit connectToLocalMeetingError();
        break;
    case 2:
    case 3:
        runConnectionStep();
        break;
    // The retry failed as well. Unlike in step 4, no message is made up, only the signal is sent.
    case 5:
        m_step = 0;
        emit disconnectedFromWebSocket();
        break;
    default:
        break;
    }
}

} // namespace halcyon
