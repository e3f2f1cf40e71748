/*
 * Carries call messages both ways between an RTC-side object and a messenger shared by many calls.
 * Outgoing, a send… method builds a JSON object, the send signal brings it to onSendMessage, which
 * adds the addresses and passes it on, queues it or gives it up. Incoming, the router filters by
 * subject and offers the message to each registered signalling, whose handler checks the sender
 * and emits the matching signal on the RTC-side object. The queue m_held and its timer are shared
 * by sending, reconnecting and giving up. Handlers must be registered before a signalling joins
 * the router, which takes its subjects from them.
 */
#include <session/webrtcsignaling.h>

#include <messaging/clientmessenger.h>
#include <messaging/localclientmessenger.h>

#include <QDebug>
#include <QPointer>
#include <QSet>

namespace halcyon {

// The one connection of every WebRTC signalling over a messenger to what it receives. Each of
// them used to listen to every message itself, so that a message cost one call per participant
// of the meeting; now a message whose subject none of them handles (what a busy meeting mostly
// carries) costs one look-up, and the others reach them all in the order they were made.
class WebRTCSignalingRouter : public QObject
{
public:
    // Finds the messenger's router or makes it on first use. The router is a child of the
    // messenger and dies with it, so callers keep it in a QPointer. The messenger must not be
    // null.
    static WebRTCSignalingRouter *of(ClientMessenger *messenger)
    {
        // The class has no meta-object of its own, so findChild would take any child of the
        // messenger (such as its XMPP messenger) for the router.
        for (QObject *child : messenger->children()) {
            if (auto *router = dynamic_cast<WebRTCSignalingRouter *>(child))
                return router;
        }
        return new WebRTCSignalingRouter(messenger);
    }

    // Subjects go into one set for all members, so the filter in route() passes a message if at
    // least one member registered its subject. Adding the same subjects again for the next call
    // changes nothing.
    void add(WebRTCSignaling *signaling, const QList<QString> &subjects)
    {
        m_members.append(signaling);
        for (const QString &subject : subjects)
            m_subjects.insert(subject);
    }
    // The subjects stay, since other members may handle them too. One that nobody handles any more
    // costs just a pass over the remaining members.
    void remove(WebRTCSignaling *signaling) { m_members.removeAll(signaling); }

private:
    explicit WebRTCSignalingRouter(ClientMessenger *messenger) : QObject(messenger)
    {
        connect(messenger, &ClientMessenger::received, this, &WebRTCSignalingRouter::route);
    }

    // A message that is not an object, or has no subject text, gives an empty subject here and
    // goes no further than the look-up.
    void route(const QJsonValue &message)
    {
        if (!m_subjects.contains(message.toObject().value(QStringLiteral("subject")).toString()))
            return;
        // A handler may end sessions, and with them members.
        const QList<QPointer<WebRTCSignaling>> members = m_members;
        // The loop runs over a copy, so add() and remove() during a handler cannot disturb it. A
        // member destroyed by an earlier handler reads as null in the copy and is skipped; one
        // added meanwhile first sees the next message.
        for (const QPointer<WebRTCSignaling> &member : members) {
            if (member)
                member->onMessageReceived(message);
        }
    }

    // Not owned. The order of adding is the order of delivery.
    QList<QPointer<WebRTCSignaling>> m_members;
    QSet<QString> m_subjects;
};

namespace {
// Ids travel as 36 characters without braces. readId takes them back in this form, and QUuid would
// also accept them with braces.
QString idText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces);
}

// The part common to the call messages built here. The subject must match one given to
// registerHandler in registerHandlers, or the peer's router drops the message.
QJsonObject callMessage(const char *subject, const QUuid &callId)
{
    return QJsonObject{{QStringLiteral("subject"), QLatin1String(subject)}, {QStringLiteral("callId"), idText(callId)}};
}

QJsonObject fileMessage(const char *subject, const QUuid &callId, const QUuid &fileId)
{
    QJsonObject message = callMessage(subject, callId);
    message.insert(QStringLiteral("fileId"), idText(fileId));
    return message;
}

// A missing or malformed id becomes a null QUuid rather than an error, and the handlers pass it on
// in their signals like any other.
QUuid readId(const QJsonObject &message, const char *key)
{
    return QUuid(message.value(QLatin1String(key)).toString());
}
} // namespace

// ---- OBRTCSignalingImp ----

OBRTCSignalingImp::OBRTCSignalingImp(QObject *parent) : obrtc::SignalingInterface(parent) {}

// Candidates share the subject "negotiating" with the session descriptions; "type" tells them
// apart at the other end. The index travels as "label" and the mid as "id", the keys
// negotiateReceived reads.
void OBRTCSignalingImp::sendIceCandidate(const QUuid &callId, const int &sdpMLineIndex, const QString &sdpMid,
                                         const QString &candidate)
{
    QJsonObject message = callMessage("negotiating", callId);
    message.insert(QStringLiteral("id"), sdpMid);
    message.insert(QStringLiteral("label"), sdpMLineIndex);
    message.insert(QStringLiteral("candidate"), candidate);
    message.insert(QStringLiteral("type"), QStringLiteral("candidate"));
    Q_EMIT send(message);
}

// The type is written as given, but negotiateReceived accepts just "offer" and "answer" for a
// description, so another type would be logged and dropped by the peer.
void OBRTCSignalingImp::sendSdp(const QUuid &callId, const QString &type, const QString &sdp)
{
    QJsonObject message = callMessage("negotiating", callId);
    message.insert(QStringLiteral("sdp"), sdp);
    message.insert(QStringLiteral("type"), type);
    Q_EMIT send(message);
}

void OBRTCSignalingImp::sendCallUp(const QUuid &callId) { Q_EMIT send(callMessage("call-up", callId)); }
void OBRTCSignalingImp::sendHangUp(const QUuid &callId) { Q_EMIT send(callMessage("hang-up", callId)); }
void OBRTCSignalingImp::sendAcceptCall(const QUuid &callId) { Q_EMIT send(callMessage("accept-call", callId)); }

void OBRTCSignalingImp::sendTrackUuid(const QUuid &callId, const QString &trackId, const QString &uuid,
                                      const QString &mediaStreamId)
{
    QJsonObject message = callMessage("track-uuid", callId);
    message.insert(QStringLiteral("trackId"), trackId);
    message.insert(QStringLiteral("uuid"), uuid);
    message.insert(QStringLiteral("mediaStreamId"), mediaStreamId);
    Q_EMIT send(message);
}

// The five file messages differ in subject alone. Both ids are needed: fileMessageReceived hands
// them on together as the two arguments of its signal.
void OBRTCSignalingImp::sendSendFile(const QUuid &callId, const QUuid &fileId)
{
    Q_EMIT send(fileMessage("send-file", callId, fileId));
}
void OBRTCSignalingImp::sendAcceptFile(const QUuid &callId, const QUuid &fileId)
{
    Q_EMIT send(fileMessage("accept-file", callId, fileId));
}
void OBRTCSignalingImp::sendRejectFile(const QUuid &callId, const QUuid &fileId)
{
    Q_EMIT send(fileMessage("reject-file", callId, fileId));
}
void OBRTCSignalingImp::sendCancelSendFile(const QUuid &callId, const QUuid &fileId)
{
    Q_EMIT send(fileMessage("cancel-send-file", callId, fileId));
}
void OBRTCSignalingImp::sendCancelReceiveFile(const QUuid &callId, const QUuid &fileId)
{
    Q_EMIT send(fileMessage("cancel-receive-file", callId, fileId));
}
// The message goes out as it is, with no call id added. onSendMessage still writes the address
// keys, replacing values the caller may have set for them.
void OBRTCSignalingImp::sendMessage(const QJsonObject &message) { Q_EMIT send(message); }

// ---- WebRTCSignaling ----

WebRTCSignaling::WebRTCSignaling(const QString &localUid, const QString &remoteUid, QObject *parent)
    : WebRTCSignaling(localUid, remoteUid, LocalClientMessenger::instance(), parent)
{
}

WebRTCSignaling::WebRTCSignaling(const QString &local, const QString &remote, ClientMessenger *clientMessenger,
                                 QObject *parent)
    : SignalingInterface(parent), messenger(clientMessenger)
{
    // Made without a parent because the shared pointer owns it; a QObject parent would be a second
    // owner and delete it again.
    m_obrtcSignaling.reset(new OBRTCSignalingImp());
    connect(m_obrtcSignaling.data(), &OBRTCSignalingImp::send, this, &WebRTCSignaling::onSendMessage);
    // Must come before the router's add(), which reads the keys of the handlers filled here. The
    // other way round this call would contribute no subjects. Called from a constructor, it is
    // this class's version that runs, even for a derived object.
    registerHandlers();
    if (messenger) {
        m_router = WebRTCSignalingRouter::of(messenger);
        m_router->add(this, handlers.keys());
    }
    // The handlers capture this object and read the ids when a message arrives, so a later
    // setLocalUid or setRemoteUid applies to them as well. Messages already held keep the
    // addresses they were given.
    localUid = local;
    remoteUid = remote;
    // One shot per wait: firing empties the queue, and the next message that has to be held starts
    // the timer afresh.
    m_holdTimer.setSingleShot(true);
    m_holdTimer.setInterval(kHoldLimitMs);
    connect(&m_holdTimer, &QTimer::timeout, this, [this] {
        giveUp(QStringLiteral("the connection to the receiver did not come back within %1 ms")
                   .arg(m_holdTimer.interval()));
    });
    connectMessenger();
}

// Either route coming up is a reason to try the queue again. If both report, the second call of
// sendHeld finds the queue empty and returns. Without a messenger there is nothing to listen to,
// and each message is given up when it is sent.
void WebRTCSignaling::connectMessenger()
{
    if (!messenger)
        return;
    connect(messenger, &ClientMessenger::connectedToWebSocket, this, &WebRTCSignaling::sendHeld);
    connect(messenger, &ClientMessenger::connectedToXMPP, this, &WebRTCSignaling::sendHeld);
    // These signals end a wait at once instead of leaving it to the timer. With nothing held they
    // do nothing here; whether a later message is held is decided when it fails.
    const auto lost = [this] {
        if (!m_held.isEmpty())
            giveUp(QStringLiteral("the connection to the receiver was lost"));
    };
    connect(messenger, &ClientMessenger::disconnectedFromWebSocket, this, lost);
    connect(messenger, &ClientMessenger::disconnectedFromXMPP, this, lost);
    connect(messenger, &ClientMessenger::loginFail, this, lost);
}

WebRTCSignaling::~WebRTCSignaling()
{
    // What is still held is logged and dropped without signalingLost, since the call itself is
    // ending.
    m_holdTimer.stop();
    if (!m_held.isEmpty())
        qWarning().noquote() << "[WebRTC signalling]" << m_held.size()
                             << "call messages waiting for the connection to the receiver were dropped with the call:"
                             << describe(m_held.first());
    // Null when the messenger was destroyed first, as the router went with it.
    if (m_router)
        m_router->remove(this);
    // The connections from the messenger go with this object: disconnecting them here would look
    // through every connection the messenger has, several for each participant of the meeting.
    if (m_obrtcSignaling)
        disconnect(m_obrtcSignaling.data(), &OBRTCSignalingImp::send, this, &WebRTCSignaling::onSendMessage);
    // Drops our reference only. Whoever took the object through obrtcSignaling() may keep it
    // alive, which is why its send signal was disconnected first: a later send must not reach this
    // object.
    m_obrtcSignaling.reset();
}

// Binds each subject to a handler. The call handlers check that the RTC-side object exists before
// touching it, then the sender, and then emit. The handler name they pass is used for log lines
// alone.
void WebRTCSignaling::registerHandlers()
{
    registerHandler(QStringLiteral("negotiating"), [this](const QJsonObject &m) { negotiateReceived(m); });
    registerHandler(QStringLiteral("call-up"), [this](const QJsonObject &m) {
        if (bridgeAlive("void halcyon::WebRTCSignaling::callUpReceived(const QJsonObject&)")
            && addressedToMe("void halcyon::WebRTCSignaling::callUpReceived(const QJsonObject&)", m))
            Q_EMIT m_obrtcSignaling->callUpReceived(readId(m, "callId"));
    });
    registerHandler(QStringLiteral("hang-up"), [this](const QJsonObject &m) {
        if (bridgeAlive("void halcyon::WebRTCSignaling::hangUpReceived(const QJsonObject&)")
            && addressedToMe("void halcyon::WebRTCSignaling::hangUpReceived(const QJsonObject&)", m))
            Q_EMIT m_obrtcSignaling->hangUpReceived(readId(m, "callId"));
    });
    registerHandler(QStringLiteral("accept-call"), [this](const QJsonObject &m) {
        if (bridgeAlive("void halcyon::WebRTCSignaling::acceptCallReceived(const QJsonObject&)")
            && addressedToMe("void halcyon::WebRTCSignaling::acceptCallReceived(const QJsonObject&)", m))
            Q_EMIT m_obrtcSignaling->acceptCallReceived(readId(m, "callId"));
    });
    // Missing text fields arrive as empty strings; the signal is emitted all the same.
    registerHandler(QStringLiteral("track-uuid"), [this](const QJsonObject &m) {
        if (bridgeAlive("void halcyon::WebRTCSignaling::trackUuidReceived(const QJsonObject&)")
            && addressedToMe("void halcyon::WebRTCSignaling::trackUuidReceived(const QJsonObject&)", m))
            Q_EMIT m_obrtcSignaling->trackUuidReceived(readId(m, "callId"), m.value(QStringLiteral("trackId")).toString(),
                                                       m.value(QStringLiteral("uuid")).toString(),
                                                       m.value(QStringLiteral("mediaStreamId")).toString());
    });
    registerHandler(QStringLiteral("send-file"), [this](const QJsonObject &m) {
        fileMessageReceived("void halcyon::WebRTCSignaling::sendFileReceived(const QJsonObject&)", m,
                            &obrtc::SignalingInterface::sendFileReceived);
    });
    registerHandler(QStringLiteral("accept-file"), [this](const QJsonObject &m) {
        fileMessageReceived("void halcyon::WebRTCSignaling::acceptFileReceived(const QJsonObject&)", m,
                            &obrtc::SignalingInterface::acceptFileReceived);
    });
    // Not among the subjects a receiver relies on, but it tells our call that its offer was refused.
    registerHandler(QStringLiteral("reject-file"), [this](const QJsonObject &m) {
        fileMessageReceived("void halcyon::WebRTCSignaling::rejectFileReceived(const QJsonObject&)", m,
                            &obrtc::SignalingInterface::rejectFileReceived);
    });
    registerHandler(QStringLiteral("cancel-send-file"), [this](const QJsonObject &m) {
        fileMessageReceived("void halcyon::WebRTCSignaling::cancelSendFileReceived(const QJsonObject&)", m,
                            &obrtc::SignalingInterface::cancelSendFileReceived);
    });
    registerHandler(QStringLiteral("cancel-receive-file"), [this](const QJsonObject &m) {
        fileMessageReceived("void halcyon::WebRTCSignaling::cancelReceiveFileReceived(const QJsonObject&)", m,
                            &obrtc::SignalingInterface::cancelReceiveFileReceived);
    });
    // Neither source nor dest is compared here, so the signal is emitted whoever the message is
    // addressed to, and its receiver gets the whole object to judge by.
    registerHandler(QStringLiteral("mediastream-label"), [this](const QJsonObject &m) {
        if (bridgeAlive("void halcyon::WebRTCSignaling::mediaStreamLabelReceived(const QJsonObject&)"))
            Q_EMIT mediaStreamLabel(m);
    });
}

// False means that there is no messenger or that it refused the message. Nothing is queued here:
// holding happens in onSendMessage, so a direct caller has to deal with the failure.
bool WebRTCSignaling::send(const QJsonObject &message)
{
    if (!messenger)
        return false;
    return messenger->send(QJsonValue(message));
}

// The addresses are written before the message can be held, so sendHeld can send it unchanged. For
// example, if A fails while the route is reconnecting, the queue is [A]; B then joins without
// being tried, giving [A, B], and both leave in that order.
void WebRTCSignaling::onSendMessage(QJsonObject message)
{
    message.insert(QStringLiteral("source"), localUid);
    message.insert(QStringLiteral("from"), localUid);
    message.insert(QStringLiteral("dest"), remoteUid);
    message.insert(QStringLiteral("to"), remoteUid);
    // Behind held messages a message waits its turn: the peer takes them in order.
    if (!m_held.isEmpty()) {
        m_held.append(message);
        return;
    }
    if (send(message))
        return;
    if (messenger && messenger->isReconnecting()) {
        qInfo().noquote() << "[WebRTC signalling] The connection to the receiver is being made again; holding"
                          << describe(message);
        m_held.append(message);
        // Started for the first held message only, as later ones return above. The limit therefore
        // counts from the oldest message and a steady flow of new ones cannot extend it.
        m_holdTimer.start();
        return;
    }
    giveUp(QStringLiteral("no connection to the receiver took it"), message);
}

void WebRTCSignaling::sendHeld()
{
    if (m_held.isEmpty())
        return;
    // Counts what this pass starts with. If three were held and an earlier pass sent one before it
    // was refused, the line logged at the end says 2.
    const int count = int(m_held.size());
    while (!m_held.isEmpty()) {
        // A message leaves the queue only after the messenger took it. If B is refused in [A, B,
        // C], [B, C] stays for the next pass, and the timer is not restarted, so the first limit
        // still holds.
        if (!send(m_held.first())) {
            // Taken again for a moment and lost: the wait goes on while the route comes back.
            if (messenger && messenger->isReconnecting())
                return;
            giveUp(QStringLiteral("no connection to the receiver took it"));
            return;
        }
        m_held.removeFirst();
    }
    m_holdTimer.stop();
    qInfo().noquote() << "[WebRTC signalling] The connection to the receiver is back; sent" << count
                      << "held call messages";
}

// The single place where messages are given up on a living call. From onSendMessage the queue is
// empty and the failed message is the whole loss; the other callers pass none and lose the queue.
void WebRTCSignaling::giveUp(const QString &reason, const QJsonObject &failed)
{
    m_holdTimer.stop();
    // The queue is emptied before the signal goes out, so whoever reacts to it finds heldCount()
    // at 0, and a message sent from there is tried rather than queued behind lost ones.
    QList<QJsonObject> lost = m_held;
    m_held.clear();
    // An empty object stands for no failed message. A real one is never empty here, because
    // onSendMessage has added its address keys.
    if (!failed.isEmpty())
        lost.append(failed);
    if (lost.isEmpty())
        return;
    QStringList names;
    for (const QJsonObject &message : std::as_const(lost))
        names.append(describe(message));
    qWarning().noquote() << "[WebRTC signalling] Call messages to" << remoteUid << "were not sent (" + reason + "):"
                         << names.join(QStringLiteral(", "));
    Q_EMIT signalingLost(reason);
}

// Gives "negotiating/offer" for an offer and "hang-up" for a message without a type. Descriptions
// and candidates themselves stay out of the log.
QString WebRTCSignaling::describe(const QJsonObject &message)
{
    const QString subject = message.value(QStringLiteral("subject")).toString();
    const QString type = message.value(QStringLiteral("type")).toString();
    return type.isEmpty() ? subject : subject + QLatin1Char('/') + type;
}

bool WebRTCSignaling::bridgeAlive(const char *handler) const
{
    if (m_obrtcSignaling)
        return true;
    qWarning().noquote() << handler << "ObrtcSignaling is null";
    return false;
}

// Compares "source" and "dest", not the "from" and "to" that are sent beside them. With local A
// and remote B, a message from B to A passes, while one from B to C is refused with a warning.
bool WebRTCSignaling::addressedToMe(const char *handler, const QJsonObject &message) const
{
    const QString source = message.value(QStringLiteral("source")).toString();
    const QString dest = message.value(QStringLiteral("dest")).toString();
    if (!m_callEndpoint)
        return false;
    if (source == remoteUid && dest == localUid)
        return true;
    qWarning().noquote() << handler << "The message is not for me";
    return false;
}

// Splits the shared subject by type. A missing or unknown type is logged and emits nothing.
void WebRTCSignaling::negotiateReceived(const QJsonObject &message)
{
    const char *handler = "void halcyon::WebRTCSignaling::negotiateReceived(const QJsonObject&)";
    if (!bridgeAlive(handler) || !addressedToMe(handler, message))
        return;
    const QUuid callId = readId(message, "callId");
    const QString type = message.value(QStringLiteral("type")).toString();
    if (type == QLatin1String("candidate")) {
        Q_EMIT m_obrtcSignaling->iceReceived(callId, message.value(QStringLiteral("label")).toInt(0),
                                             message.value(QStringLiteral("id")).toString(),
                                             message.value(QStringLiteral("candidate")).toString());
    } else if (type == QLatin1String("offer") || type == QLatin1String("answer")) {
        Q_EMIT m_obrtcSignaling->sdpReceived(callId, type, message.value(QStringLiteral("sdp")).toString());
    } else {
        qWarning().noquote() << handler << "Negotiation not implemented:" << message;
    }
}

// A Qt signal is an ordinary member function, so it can be passed as a pointer and calling it
// emits it. That lets the five file subjects share these checks.
void WebRTCSignaling::fileMessageReceived(const char *handler, const QJsonObject &message,
                                          void (obrtc::SignalingInterface::*signal)(QUuid, QUuid))
{
    if (!bridgeAlive(handler))
        return;
    // Only the peer of this call may offer, accept or cancel its files.
    if (!m_callEndpoint)
        return;
    if (message.value(QStringLiteral("source")).toString() != remoteUid) {
        qWarning().noquote() << handler << "The message is not for me";
        return;
    }
    (m_obrtcSignaling.data()->*signal)(readId(message, "callId"), readId(message, "fileId"));
}

} // namespace halcyon
