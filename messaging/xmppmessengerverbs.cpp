// Outgoing JSON messages as IQs: one verb per subject.

#include <messaging/xmppmessenger.h>

#include <QDateTime>
#include <QDebug>
#include <QJsonArray>

#include <cmath>

namespace halcyon {

using namespace xmpp::iq;

namespace {
// A missing key, or a value that is not a JSON string, reads as an empty string. The number 5
// under "name" therefore gives empty text rather than "5", and the verbs pass that on without a
// warning.
QString text(const QJsonObject &m, const char *key)
{
    return m.value(QLatin1String(key)).toString();
}
// Only a JSON true reads as true. The string "true", the number 1 and a missing key all give
// false, so an omitted option is sent as switched off.
bool flag(const QJsonObject &m, const char *key)
{
    return m.value(QLatin1String(key)).toBool(false);
}
// toInt accepts whole numbers only: 90 stays 90, but 90.5, a string or a missing key gives 0. Use
// dimension() where a fraction can occur.
int integer(const QJsonObject &m, const char *key)
{
    return m.value(QLatin1String(key)).toInt(0);
}
// A dimension: any JSON number, truncated toward zero.
int dimension(const QJsonObject &m, const char *key)
{
    const double value = m.value(QLatin1String(key)).toDouble(0);
    // The range test has to come before the cast, because converting an out-of-range double to int
    // is undefined. 1919.8 becomes 1919 and -0.5 becomes 0, while 3000000000 is rejected and also
    // gives 0.
    if (!std::isfinite(value) || value > INT_MAX || value < INT_MIN)
        return 0;
    return int(std::trunc(value));
}
// A missing or non-object member gives an empty object, so nested reads such as text(object(e,
// key), "reason") need no check at each level; they end in the default value of the last reader.
QJsonObject object(const QJsonObject &m, const char *key)
{
    return m.value(QLatin1String(key)).toObject();
}
QJsonObject body(const QJsonObject &m)
{
    return object(m, "body");
}
} // namespace

// Fills the lookup from subject to handler. A new verb needs a row here as well as its method.
// Three handlers serve several subjects (becomeActiveDisplay, enableFileSharing and
// shareFileResponse) and read "subject" again to tell them apart, so renaming such a subject means
// changing the handler too.
void XMPPMessenger::registerVerbs()
{
    const QList<QPair<const char *, Verb>> table = {
        {"negotiating", &XMPPMessenger::webrtcNegotiation},
        {"call-up", &XMPPMessenger::callUp},
        {"hang-up", &XMPPMessenger::hangUp},
        {"accept-call", &XMPPMessenger::acceptCall},
        {"track-uuid", &XMPPMessenger::trackUuid},
        {"connect", &XMPPMessenger::connectToMeeting},
        {"disconnect", &XMPPMessenger::disconnectFromMeeting},
        {"client-disconnect", &XMPPMessenger::clientDisconnectFromMeeting},
        {"set-teacher", &XMPPMessenger::setTeacher},
        {"set-connection-status", &XMPPMessenger::setConnectionStatus},
        {"teacher-info", &XMPPMessenger::teacherInfo},
        {"client-info", &XMPPMessenger::sendClientInfo},
        {"active-display", &XMPPMessenger::becomeActiveDisplay},
        {"active-display-update", &XMPPMessenger::becomeActiveDisplay},
        {"active-display-change", &XMPPMessenger::becomeActiveDisplay},
        {"view-active-display", &XMPPMessenger::showActiveDisplay},
        {"begin-remote-control", &XMPPMessenger::beginRemoteControl},
        {"end-remote-control", &XMPPMessenger::endRemoteControl},
        {"connected_to_quillon", &XMPPMessenger::connectedToMeeting},
        {"drawing_cleared", &XMPPMessenger::clearDrawings},
        {"mute-screen", &XMPPMessenger::muteScreen},
        {"mute-mic", &XMPPMessenger::muteMic},
        {"active-camera", &XMPPMessenger::cameraActivated},
        {"share_File", &XMPPMessenger::shareFile},
        {"request_File", &XMPPMessenger::shareFileResponse},
        {"file_Refused", &XMPPMessenger::shareFileResponse},
        {"file_downloaded", &XMPPMessenger::shareFileDownloaded},
        {"screen-size", &XMPPMessenger::setScreenSize},
        {"enable-file-sharing", &XMPPMessenger::enableFileSharing},
        {"disable-file-sharing", &XMPPMessenger::enableFileSharing},
        {"airplay-rotate", &XMPPMessenger::airplayRotate},
        {"connection-refused", &XMPPMessenger::connectionRefused},
        {"status-camera-ad", &XMPPMessenger::activeDisplayCameraStatus},
        {"share-file-cancel", &XMPPMessenger::shareFileCancel},
        {"mediastream-label", &XMPPMessenger::mediaStreamLabel},
        {"send-file", &XMPPMessenger::sendFile},
        {"accept-file", &XMPPMessenger::acceptFile},
        {"reject-file", &XMPPMessenger::rejectFile},
        {"cancel-send-file", &XMPPMessenger::cancelSendFile},
        {"cancel-receive-file", &XMPPMessenger::cancelReceiveFile},
        {"presentation", &XMPPMessenger::presentation},
        {"presentation-mode", &XMPPMessenger::presentationMode},
        {"drop-from-lobby-request", &XMPPMessenger::dropFromLobbyRequest},
        {"moderator-preview-screen", &XMPPMessenger::moderatorPreviewScreen},
        {"get-capabilities", &XMPPMessenger::getCapabilities},
        {"mediaList", &XMPPMessenger::mediaList},
        {"addMedia", &XMPPMessenger::addMedia},
        {"stepBackMedia", &XMPPMessenger::stepBackMedia},
        {"cancelDownload", &XMPPMessenger::cancelDownload},
        {"cancelMedia", &XMPPMessenger::cancelMedia},
        {"downloadMedia", &XMPPMessenger::downloadMedia},
        {"stepForwardMedia", &XMPPMessenger::stepForwardMedia},
        {"mediaAdded", &XMPPMessenger::mediaAdded},
        {"mediaError", &XMPPMessenger::mediaError},
        {"muteMedia", &XMPPMessenger::muteMedia},
        {"pauseMedia", &XMPPMessenger::pauseMedia},
        {"playMedia", &XMPPMessenger::playMedia},
        {"removeMedia", &XMPPMessenger::removeMedia},
        {"stopMedia", &XMPPMessenger::stopMedia},
        {"addDeviceRequestResult", &XMPPMessenger::addDeviceRequestResult},
        {"addDeviceConfirmationResult", &XMPPMessenger::addDeviceConfirmationResult},
        {"getDeviceInfoResult", &XMPPMessenger::getDeviceInfoResult},
        {"setDeviceInfoResult", &XMPPMessenger::setDeviceInfoResult},
        {"setDeviceInfoError", &XMPPMessenger::setDeviceInfoError},
        {"UpdateCommandResult", &XMPPMessenger::updateCommandResult},
        {"UpdateCommandError", &XMPPMessenger::updateCommandError},
        {"join-lobby", &XMPPMessenger::joinLobbyVerb},
    };
    // The subject is stored twice: in m_verbs for the handler, and in m_subjectOrder, which keeps
    // the order of the table above. A second call would append every subject to that list again.
    for (const auto &entry : table) {
        m_verbs.insert(QLatin1String(entry.first), entry.second);
        m_subjectOrder << QLatin1String(entry.first);
    }
}

// Builds the callback that the routing methods call once per packet. The caller sets the flag to
// true first and must keep it alive until routing returns; here it is a local bool in the same
// method.
XMPPMessenger::Sender XMPPMessenger::senderOn(bool *flag)
{
    // sendPacket stands on the left of && so that it runs even after an earlier failure. With
    // results true, false, true, all three packets are attempted and the flag ends as false.
    return [this, flag](const xmpp::Iq &iq) { *flag = m_client->sendPacket(iq) && *flag; };
}

// Accepts the broadcast name or a uid present in m_clients, whatever JID is stored for it. A uid
// with an empty JID passes here, and sendSignalingIq then sends it nothing.
bool XMPPMessenger::knownDestination(const QString &to, const char *verb) const
{
    if (to == QLatin1String(kAll) || m_clients.contains(to))
        return true;
    qWarning() << verb << "XMPP client not known:" << to;
    return false;
}

// Resolves a uid to JIDs and hands the IQ to the sender once per target. The same object is
// changed and reused for each peer, so the sender must finish with it before it returns. When no
// target qualifies, the sender is not called and the caller's flag stays true.
void XMPPMessenger::sendSignalingIq(const QString &toUid, QuillonSignalingIq &iq, const Sender &sender)
{
    const QString own = m_client->jid();
    // The role decides how a broadcast travels. With a non-zero role the IQ is sent to the entries
    // of m_clients one by one; with role 0 a single copy goes to m_receiverJid, still carrying the
    // broadcast name as its to-uuid.
    if (toUid == QLatin1String(kAll) && m_role != 0) {
        for (auto it = m_clients.cbegin(); it != m_clients.cend(); ++it) {
            // Entries may hold our own JID, because connectToMeeting and connectedToMeeting
            // register new uids under it. Skipping them keeps a broadcast from coming back to this
            // client.
            if (it.value().isEmpty() || it.value() == own)
                continue;
            // Each copy is a separate request and needs its own id, or replies could not be
            // matched to it. This replaces an id set earlier by a fill function. Two uids that
            // share one JID get two packets, told apart by the to-uuid.
            iq.setId(xmpp::Stanza::generateId());
            iq.setToUuid(it.key());
            iq.setTo(it.value());
            sender(iq);
        }
    } else if (toUid == QLatin1String(kAll)) {
        iq.setTo(m_receiverJid);
        sender(iq);
    } else if (m_clients.contains(toUid)) {
        const QString jid = m_clients.value(toUid);
        if (!jid.isEmpty() && jid != own) {
            iq.setTo(jid);
            sender(iq);
        }
    }
}

// Differs from sendSignalingIq in two ways: a broadcast goes through m_clients whatever the role,
// and a known uid without a usable JID is still sent, using the address already in the IQ.
void XMPPMessenger::sendMediaIq(const QString &toUid, MediaIq &iq, const Sender &sender)
{
    const QString own = m_client->jid();
    if (toUid == QLatin1String(kAll)) {
        for (auto it = m_clients.cbegin(); it != m_clients.cend(); ++it) {
            if (it.value().isEmpty() || it.value() == own)
                continue;
            iq.setId(xmpp::Stanza::generateId());
            iq.setToUuid(it.key());
            iq.setTo(it.value());
            sender(iq);
        }
    } else if (m_clients.contains(toUid)) {
        const QString jid = m_clients.value(toUid);
        // For an empty JID or our own, the "to" set beforehand stays in place. routeMedia sets it
        // to m_receiverJid, so such a packet goes to the receiver instead of being dropped.
        if (!jid.isEmpty() && jid != own)
            iq.setTo(jid);
        sender(iq);
    }
}

// A peer-signalling IQ routed by "to": the destination check, the wrapper and the fields.
template <class T>
bool XMPPMessenger::simpleSignaling(const QJsonObject &m, const char *verb, const char *sourceKey,
                                    const std::function<void(T &)> &fill)
{
    const QString to = text(m, "to");
    // Checked before the IQ is built, so an unknown destination returns false with nothing sent.
    // The verb name is passed in only for the warning.
    if (!knownDestination(to, verb))
        return false;
    T iq;
    iq.setFrom(m_client->jid());
    iq.setFromUuid(text(m, "from"));
    iq.setToUuid(to);
    // The source uuid comes from a different member depending on the verb: mostly "source" or
    // "from", and "to" for connectionRefused. Naming a key that the message lacks gives an empty
    // source uuid.
    iq.setSourceUuid(text(m, sourceKey));
    // The payload is filled in after the common fields, so a fill function can override them, and
    // before routing, so each broadcast copy carries it. The "to" address is not set yet at this
    // point; sendSignalingIq supplies it.
    if (fill)
        fill(iq);
    bool ok = true;
    sendSignalingIq(to, iq, senderOn(&ok));
    return ok;
}

// Usable only inside a verb, since it relies on the local name m. Q_FUNC_INFO is expanded outside
// the lambda, so the warning names the verb itself. The body is variadic because commas outside
// parentheses would otherwise split it into several macro arguments. Q_UNUSED covers empty bodies.
// Capturing by reference works because the lambda runs before the call returns.
#define SIGNALING_VERB(Class, source, ...)                                                          \
    simpleSignaling<Class>(m, Q_FUNC_INFO, source, [&](Class & iq) {                                 \
        Q_UNUSED(iq)                                                                                  \
        __VA_ARGS__                                                                                   \
    })

bool XMPPMessenger::webrtcNegotiation(const QJsonObject &m)
{
    const QString to = text(m, "to");
    // simpleSignaling repeats this check. Doing it here first means that a message with both an
    // unknown destination and a bad type is reported for its destination.
    if (!knownDestination(to, Q_FUNC_INFO))
        return false;
    const QString type = text(m, "type");
    // Only these three types are passed on. The fill function below relies on this: whatever is
    // not "candidate" must be an offer or an answer, and so has its text in "sdp".
    if (type != QLatin1String("offer") && type != QLatin1String("answer") && type != QLatin1String("candidate")) {
        qWarning() << Q_FUNC_INFO << "No negociation type recognized:" << type;
        return false;
    }
    return SIGNALING_VERB(WebrtcNegotiationIq, "source", {
        iq.setCallId(text(m, "callId"));
        iq.setSignalingType(type);
        if (type == QLatin1String("candidate")) {
            // A candidate uses other member names than the IQ: "id" becomes the SDP mid, "label"
            // the media line index and "candidate" the body. A label that is missing or sent as a
            // string gives index 0.
            iq.setSdpMid(text(m, "id"));
            iq.setSdpMLineIndex(integer(m, "label"));
            iq.setBody(text(m, "candidate"));
        } else {
            iq.setBody(text(m, "sdp"));
        }
    });
}

bool XMPPMessenger::callUp(const QJsonObject &m)
{
    return SIGNALING_VERB(CallUpIq, "source", { iq.setCallId(text(m, "callId")); });
}
bool XMPPMessenger::hangUp(const QJsonObject &m)
{
    return SIGNALING_VERB(HangUpIq, "source", { iq.setCallId(text(m, "callId")); });
}
bool XMPPMessenger::acceptCall(const QJsonObject &m)
{
    return SIGNALING_VERB(AcceptCallIq, "source", { iq.setCallId(text(m, "callId")); });
}
// The "uuid" member is payload and is separate from the from, to and source uuids that
// simpleSignaling fills in.
bool XMPPMessenger::trackUuid(const QJsonObject &m)
{
    return SIGNALING_VERB(TrackUuidIq, "source", {
        iq.setCallId(text(m, "callId"));
        iq.setTrackId(text(m, "trackId"));
        iq.setUuid(text(m, "uuid"));
        iq.setMediaStreamId(text(m, "mediaStreamId"));
    });
}

// Generates a whole verb for messages that carry just a call id and a file id. The IQ class alone
// tells the five uses apart, so a verb that needs one more field has to be written out by hand.
#define FILE_VERB(Name, Class)                                                                      \
    bool XMPPMessenger::Name(const QJsonObject &m)                                                  \
    {                                                                                               \
        return SIGNALING_VERB(Class, "source", {                                                    \
            iq.setCallId(text(m, "callId"));                                                        \
            iq.setFileId(text(m, "fileId"));                                                        \
        });                                                                                         \
    }
FILE_VERB(sendFile, SendFileIq)
FILE_VERB(acceptFile, AcceptFileIq)
FILE_VERB(rejectFile, RejectFileIq)
FILE_VERB(cancelSendFile, CancelSendFileIq)
FILE_VERB(cancelReceiveFile, CancelReceiveFileIq)

bool XMPPMessenger::mediaStreamLabel(const QJsonObject &m)
{
    // The label is read from the member "id", which here has nothing to do with the id of the IQ.
    return SIGNALING_VERB(MediaStreamLabelIq, "source", {
        iq.setStream(text(m, "stream"));
        iq.setLabel(text(m, "id"));
    });
}

bool XMPPMessenger::connectToMeeting(const QJsonObject &m)
{
    qDebug() << Q_FUNC_INFO;
    const QString to = text(m, "to");
    if (!knownDestination(to, Q_FUNC_INFO))
        return false;
    const QString source = text(m, "source");
    const QString own = m_client->jid();
    // With a non-zero role, a source not seen before is registered under our own JID, because this
    // client speaks for it. This must come before setClientJid below, which reads the entry back.
    // An existing entry keeps its JID, and a new one stays even if sending fails.
    if (m_role != 0 && !m_clients.contains(source))
        m_clients.insert(source, own);
    ConnectToMeetingIq iq;
    iq.setFrom(own);
    iq.setTo(m_receiverJid);
    iq.setFromUuid(text(m, "from"));
    iq.setToUuid(to);
    iq.setSourceUuid(source);
    // With role 0 the client JID is our own and m_clients is not consulted. Otherwise it is the
    // JID registered for the source, which may differ from ours if the entry already existed.
    iq.setClientJid(m_role == 0 ? own : m_clients.value(source));
    // The device's details sit in body.node, while the meeting id, the branding and the uuids are
    // read from the top level of the message. A missing node sends empty texts, zeros and false
    // flags.
    const QJsonObject node = object(body(m), "node");
    iq.setQuillonVersion(text(node, "quillonVersion"));
    iq.setBranding(text(m, "branding"));
    iq.setName(text(node, "name"));
    iq.setDeviceType(text(node, "deviceType"));
    iq.setDeviceOs(text(node, "deviceOS"));
    iq.setScreenLabel(text(node, "screenLabel"));
    iq.setCameraLabel(text(node, "cameraLabel"));
    iq.setAudioLabel(text(node, "audioLabel"));
    iq.setMeetingId(text(m, "meetingId"));
    iq.setRotate(integer(node, "rotate"));
    iq.setWidth(dimension(node, "width"));
    iq.setHeight(dimension(node, "height"));
    iq.setMutedScreen(flag(node, "mutedScreen"));
    iq.setMutedMic(flag(node, "mutedMic"));
    iq.setTouchbackControl(flag(node, "touchback-control"));
    iq.setTeacher(integer(node, "teacher"));
    iq.setConnectionStatus(integer(node, "connection-status"));
    iq.setReconnectAllow(flag(node, "reconnect-allow"));
    iq.setPreviewScreenAllow(flag(node, "preview-screen-allow"));
    ConnectToMeetingIq::TeacherCredentials credentials;
    credentials.setToken(text(object(node, "teacher-credentials"), "token"));
    iq.setTeacherCredentials(credentials);
    bool ok = true;
    sendSignalingIq(to, iq, senderOn(&ok));
    return ok;
}

bool XMPPMessenger::disconnectFromMeeting(const QJsonObject &m)
{
    // Sending comes before the removal: if "to" and "source" name the same uid, removing it first
    // would make the destination unknown and the notice would not go out. The destination is
    // checked again below because false here can also mean a failed send, after which the entry is
    // still removed.
    const bool ok = SIGNALING_VERB(DisconnectFromMeetingIq, "source", {});
    // A failed destination check sends nothing and leaves the table alone.
    if (m_role != 0 && knownDestination(text(m, "to"), Q_FUNC_INFO))
        m_clients.remove(text(m, "source"));
    return ok;
}

// Sends nothing; it only updates m_clients, and with role 0 not even that.
bool XMPPMessenger::clientDisconnectFromMeeting(const QJsonObject &m)
{
    if (m_role == 0)
        return true;
    const QString source = text(m, "source");
    if (source.isEmpty() && !m_clients.contains(source)) {
        qWarning() << Q_FUNC_INFO << "XMPP client not known:" << source;
        return false;
    }
    m_clients.remove(source);
    return true;
}

bool XMPPMessenger::connectedToMeeting(const QJsonObject &m)
{
    qDebug() << Q_FUNC_INFO;
    const QString to = text(m, "to");
    if (!knownDestination(to, Q_FUNC_INFO))
        return false;
    const QString own = m_client->jid();
    ConnectedToMeetingIq iq;
    iq.setFrom(own);
    iq.setFromUuid(text(m, "from"));
    iq.setToUuid(to);
    // Source and from uuid are both taken from "from" here, unlike in connectToMeeting, which
    // reads a separate "source" member.
    iq.setSourceUuid(text(m, "from"));
    // The meeting's settings are top-level members and the participants are in body.nodes. A
    // setting missing from the message goes out as false or 0, not as unspecified.
    iq.setActiveCamera(flag(m, "activeCamera"));
    iq.setActiveDisplayAllow(flag(m, "activeDisplayAllow"));
    iq.setAudioAllow(flag(m, "audioAllow"));
    iq.setCameraAllow(flag(m, "cameraAllow"));
    iq.setFileShareAllow(flag(m, "fileShareAllow"));
    iq.setRealtimeStatsEnabled(flag(m, "realTimeMediaStatsEnabled"));
    iq.setWhiteboardAllow(flag(m, "whiteBoardAllow"));
    iq.setLoginAsTeacherAllow(flag(m, "loginAsTeacherAllow"));
    iq.setModeratorMode(flag(m, "moderatorMode"));
    iq.setMaxUsers(integer(m, "maxUsers"));
    iq.setTeacherInModeratorAllow(flag(m, "teacherInModeratorAllow"));
    iq.setTeacherInLobbyAllow(flag(m, "teacherInLobbyAllow"));
    iq.setGridMaximizeAllow(flag(m, "grid-maximize-allow"));
    iq.setMaxUsersGridView(uint(integer(m, "maxUsersGridView")));
    iq.setPreviewScreenAllow(flag(m, "preview-screen-allow"));
    // A missing or non-array "nodes" gives an empty list; the IQ is then still sent, with no
    // clients in it.
    const QJsonArray nodes = body(m).value(QStringLiteral("nodes")).toArray();
    for (const QJsonValue &value : nodes) {
        const QJsonObject node = value.toObject();
        QuillonClient record;
        record.setActiveDisplay(flag(node, "activeDisplay"));
        record.setUid(text(node, "uid"));
        record.setReceiver(flag(node, "receiver"));
        record.setMutedScreen(flag(node, "mutedScreen"));
        record.setMutedMic(flag(node, "mutedMic"));
        record.setTouchbackControl(flag(node, "touchback-control"));
        record.setName(text(node, "name"));
        record.setDeviceType(text(node, "deviceType"));
        record.setDeviceOs(text(node, "deviceOS"));
        record.setScreenLabel(text(node, "screenLabel"));
        record.setCameraLabel(text(node, "cameraLabel"));
        record.setAudioLabel(text(node, "audioLabel"));
        record.setRotate(integer(node, "rotate"));
        record.setWidth(dimension(node, "width"));
        record.setHeight(dimension(node, "height"));
        record.setTeacher(integer(node, "teacher"));
        record.setConnectionStatus(integer(node, "connection-status"));
        // The receiver's own record carries our JID directly and is not entered in m_clients. The
        // other records take their JID from the table.
        if (record.receiver()) {
            record.setClientJid(own);
        } else {
            // A uid without an entry is registered under our own JID before it is read back, and a
            // peer that already has a JID keeps it. Since this runs before sendSignalingIq, a
            // broadcast of this same message already skips the uids just added.
            if (m_role != 0 && !m_clients.contains(record.uid()))
                m_clients.insert(record.uid(), own);
            record.setClientJid(m_clients[record.uid()]);
        }
        iq.addClient(record);
    }
    bool ok = true;
    sendSignalingIq(to, iq, senderOn(&ok));
    return ok;
}

bool XMPPMessenger::connectionRefused(const QJsonObject &m)
{
    // The refused uid serves as destination and as source uuid. It must still be in m_clients
    // while sending, because its JID is looked up there, so the removal comes afterwards. As in
    // disconnectFromMeeting, a failed send does not prevent the removal.
    const bool ok = SIGNALING_VERB(ConnectionRefusedIq, "to", { iq.setReason(integer(body(m), "reason")); });
    if (m_role != 0 && knownDestination(text(m, "to"), Q_FUNC_INFO))
        m_clients.remove(text(m, "to"));
    return ok;
}

bool XMPPMessenger::sendClientInfo(const QJsonObject &m)
{
    // The uuids come from the top level and the client record from "body". The record's JID is
    // that of this connection, not a value from the message or from m_clients.
    return SIGNALING_VERB(ClientInfoIq, "source", {
        const QJsonObject b = body(m);
        QuillonClient record;
        record.setClientJid(m_client->jid());
        record.setUid(text(b, "uid"));
        record.setName(text(b, "name"));
        record.setWidth(dimension(b, "width"));
        record.setHeight(dimension(b, "height"));
        record.setDeviceType(text(b, "deviceType"));
        record.setDeviceOs(text(b, "deviceOS"));
        record.setReceiver(flag(b, "receiver"));
        record.setActiveDisplay(flag(b, "activeDisplay"));
        record.setScreenLabel(text(b, "screenLabel"));
        record.setCameraLabel(text(b, "cameraLabel"));
        record.setAudioLabel(text(b, "audioLabel"));
        record.setRotate(integer(b, "rotate"));
        record.setMutedScreen(flag(b, "mutedScreen"));
        record.setMutedMic(flag(b, "mutedMic"));
        record.setTouchbackControl(flag(b, "touchback-control"));
        record.setTeacher(integer(b, "teacher"));
        record.setConnectionStatus(integer(b, "connection-status"));
        record.setReconnectAllow(flag(b, "reconnect-allow"));
        record.setPreviewScreenAllow(flag(b, "preview-screen-allow"));
        iq.setClient(record);
    });
}

bool XMPPMessenger::setTeacher(const QJsonObject &m)
{
    // "to" decides who receives the IQ, while "target" is payload. The user list is optional:
    // without "users", or with an empty array, the IQ carries the target and teacher value alone.
    return SIGNALING_VERB(SetTeacherIq, "from", {
        iq.setTarget(text(m, "target"));
        iq.setTeacher(integer(m, "teacher"));
        if (m.contains(QLatin1String("users"))) {
            for (const QJsonValue &value : m.value(QLatin1String("users")).toArray()) {
                LobbyUserElement user;
                user.setClientUid(text(value.toObject(), "client-uid"));
                user.setName(text(value.toObject(), "name"));
                iq.addUser(user);
            }
        }
    });
}

bool XMPPMessenger::setConnectionStatus(const QJsonObject &m)
{
    return SIGNALING_VERB(SetConnectionStatusIq, "from", {
        iq.setTarget(text(m, "target"));
        iq.setConnectionStatus(integer(m, "connection-status"));
    });
}

bool XMPPMessenger::becomeActiveDisplay(const QJsonObject &m)
{
    // Only "active-display-change" looks at "activate". With activate false the target is left
    // unset in the IQ, while "active-display" and "active-display-update" set the target whatever
    // "activate" says.
    const bool change = text(m, "subject") == QLatin1String("active-display-change");
    return SIGNALING_VERB(BecomeActiveDisplayIq, "from", {
        if (!change || flag(m, "activate"))
            iq.setTarget(text(m, "target"));
    });
}

bool XMPPMessenger::showActiveDisplay(const QJsonObject &m)
{
    // "view" is read from the top level, unlike the switches of muteScreen, muteMic and
    // cameraActivated, which are in "body".
    return SIGNALING_VERB(ShowActiveDisplayIq, "source", { iq.setValue(flag(m, "view")); });
}
bool XMPPMessenger::beginRemoteControl(const QJsonObject &m)
{
    return SIGNALING_VERB(BeginRemoteControlIq, "from", {});
}
bool XMPPMessenger::endRemoteControl(const QJsonObject &m)
{
    return SIGNALING_VERB(EndRemoteControlIq, "from", {});
}
bool XMPPMessenger::clearDrawings(const QJsonObject &m)
{
    return SIGNALING_VERB(ClearDrawingsIq, "from", { iq.setTarget(text(body(m), "target")); });
}
bool XMPPMessenger::muteScreen(const QJsonObject &m)
{
    // A message without body.mute is sent as false, the same as an explicit request with mute set
    // to false. muteMic behaves alike.
    return SIGNALING_VERB(MuteScreenIq, "from", { iq.setValue(flag(body(m), "mute")); });
}
bool XMPPMessenger::muteMic(const QJsonObject &m)
{
    return SIGNALING_VERB(MuteMicIq, "from", { iq.setValue(flag(body(m), "mute")); });
}
bool XMPPMessenger::cameraActivated(const QJsonObject &m)
{
    return SIGNALING_VERB(CameraActivatedIq, "source", { iq.setValue(flag(body(m), "onoff")); });
}
bool XMPPMessenger::activeDisplayCameraStatus(const QJsonObject &m)
{
    return SIGNALING_VERB(ActiveDisplayCameraStatusIq, "from", { iq.setValue(flag(body(m), "onoff")); });
}
bool XMPPMessenger::setScreenSize(const QJsonObject &m)
{
    qDebug() << Q_FUNC_INFO;
    return SIGNALING_VERB(SetScreenSizeIq, "source", {
        iq.setWidth(dimension(m, "width"));
        iq.setHeight(dimension(m, "height"));
    });
}
bool XMPPMessenger::airplayRotate(const QJsonObject &m)
{
    return SIGNALING_VERB(AirplayRotateIq, "from", { iq.setAngle(integer(body(m), "angle")); });
}
bool XMPPMessenger::enableFileSharing(const QJsonObject &m)
{
    // The message has no on/off member; the subject is the value. "enable-file-sharing" gives true
    // and "disable-file-sharing", the other subject registered for this method, gives false.
    const bool on = text(m, "subject") == QLatin1String("enable-file-sharing");
    return SIGNALING_VERB(EnableFileSharingIq, "from", { iq.setValue(on); });
}
bool XMPPMessenger::shareFile(const QJsonObject &m)
{
    return SIGNALING_VERB(ShareFileIq, "from", { iq.setFilename(text(body(m), "filename")); });
}
bool XMPPMessenger::shareFileResponse(const QJsonObject &m)
{
    // The answer too lies in the subject: "request_File" means accepted, and "file_Refused" means
    // not accepted. The file name is sent in both cases.
    const bool accepted = text(m, "subject") == QLatin1String("request_File");
    return SIGNALING_VERB(ShareFileResponseIq, "from", {
        iq.setFilename(text(body(m), "filename"));
        iq.setAccepted(accepted);
    });
}
bool XMPPMessenger::shareFileDownloaded(const QJsonObject &m)
{
    return SIGNALING_VERB(ShareFileDownloadedIq, "from", { iq.setFilename(text(body(m), "filename")); });
}
bool XMPPMessenger::shareFileCancel(const QJsonObject &m)
{
    return SIGNALING_VERB(ShareFileCancelIq, "source", {});
}

bool XMPPMessenger::presentation(const QJsonObject &m)
{
    // The test is on the type, not on the content: an empty string in "source" is still used,
    // while a missing or null member falls back to "from". Audio sharing is set to true below
    // whatever the message says.
    const char *source = m.value(QLatin1String("source")).isString() ? "source" : "from";
    return SIGNALING_VERB(PresentationIq, source, {
        const QJsonObject b = body(m);
        iq.setMessage(text(b, "message"));
        iq.setPresentationId(text(b, "presentationId"));
        iq.setQuality(text(b, "quality"));
        iq.setShareAudio(true);
    });
}

bool XMPPMessenger::presentationMode(const QJsonObject &m)
{
    return SIGNALING_VERB(PresentationModeIq, "from", { iq.setValue(flag(body(m), "success")); });
}

bool XMPPMessenger::moderatorPreviewScreen(const QJsonObject &m)
{
    // Serves for requests and replies. A reply passes the "id" of the request it answers, as XMPP
    // pairs a result with its request by id, and type "result". A given id survives only when
    // sendSignalingIq sends a single packet; a broadcast over m_clients gives each copy a new one.
    return SIGNALING_VERB(ModeratorPreviewScreenIq, "source", {
        if (!text(m, "id").isEmpty())
            iq.setId(text(m, "id"));
        if (text(m, "type") == QLatin1String("result"))
            iq.setType(xmpp::Iq::Result);
        const QJsonObject b = body(m);
        iq.setAction(text(b, "action"));
        iq.setTrackUuid(text(b, "track-uuid"));
        iq.setClientUid(text(b, "client-uid"));
        iq.setSuccess(flag(b, "success"));
        iq.setReason(text(b, "reason"));
    });
}

// ---- sent straight to the receiver ----

namespace {
// Common header for the verbs that bypass m_clients. There is no destination check: the packet
// goes to the receiver's JID, and the message's "to" travels only as the to-uuid. The from uuid is
// our JID here, whereas simpleSignaling takes it from the message's "from".
template <class T>
void straight(T &iq, const QJsonObject &m, const QString &own, const QString &receiver)
{
    iq.setId(xmpp::Stanza::generateId());
    iq.setType(xmpp::Iq::Set);
    iq.setTo(receiver);
    iq.setFrom(own);
    iq.setToUuid(text(m, "to"));
    iq.setFromUuid(own);
    iq.setSourceUuid(text(m, "source"));
}
} // namespace

bool XMPPMessenger::getCapabilities(const QJsonObject &m)
{
    const QString own = m_client->jid();
    GetCapabilitiesIq iq;
    straight(iq, m, own, m_receiverJid);
    iq.setClientJid(own);
    // These details are read from the top level of the message; connectToMeeting finds the same
    // names partly under body.node.
    iq.setQuillonVersion(text(m, "quillonVersion"));
    iq.setBranding(text(m, "branding"));
    iq.setName(text(m, "name"));
    iq.setDeviceType(text(m, "deviceType"));
    iq.setDeviceOs(text(m, "deviceOS"));
    return m_client->sendPacket(iq);
}

bool XMPPMessenger::teacherInfo(const QJsonObject &m)
{
    TeacherInfoIq iq;
    straight(iq, m, m_client->jid(), m_receiverJid);
    // The token is read from "body", whereas connectToMeeting takes its token from
    // body.node.teacher-credentials.
    iq.setToken(text(body(m), "token"));
    return m_client->sendPacket(iq);
}

bool XMPPMessenger::dropFromLobbyRequest(const QJsonObject &m)
{
    DropFromLobbyRequestIq iq;
    straight(iq, m, m_client->jid(), m_receiverJid);
    iq.setUid(text(body(m), "uid"));
    return m_client->sendPacket(iq);
}

// ---- media ----

bool XMPPMessenger::routeMedia(MediaIq &iq)
{
    iq.setFrom(m_client->jid());
    // Needed before sendMediaIq, which keeps this address for a known uid whose stored JID is
    // empty or our own. For other targets it is replaced by the peer's JID.
    iq.setTo(m_receiverJid);
    bool ok = true;
    sendMediaIq(iq.toUuid(), iq, senderOn(&ok));
    return ok;
}

// fromJson must fill in the to-uuid, since routeMedia routes by iq.toUuid() and never sees the
// JSON. The IQ is a named local because routeMedia changes it through a non-const reference.
#define MEDIA_VERB(Name, Class)                                                                     \
    bool XMPPMessenger::Name(const QJsonObject &m)                                                  \
    {                                                                                               \
        Class iq = Class::fromJson(m);                                                              \
        return routeMedia(iq);                                                                      \
    }
MEDIA_VERB(mediaList, MediaListIq)
MEDIA_VERB(addMedia, AddMediaIq)
MEDIA_VERB(stepBackMedia, BackMediaIq)
MEDIA_VERB(cancelDownload, CancelDownloadIq)
MEDIA_VERB(cancelMedia, CancelMediaIq)
MEDIA_VERB(downloadMedia, DownloadMediaIq)
MEDIA_VERB(stepForwardMedia, ForwardMediaIq)
MEDIA_VERB(mediaAdded, MediaAddedIq)
MEDIA_VERB(mediaError, MediaErrorIq)
MEDIA_VERB(muteMedia, MuteMediaIq)
MEDIA_VERB(pauseMedia, PauseMediaIq)
MEDIA_VERB(playMedia, PlayMediaIq)
MEDIA_VERB(removeMedia, RemoveMediaIq)
MEDIA_VERB(stopMedia, StopMediaIq)

// ---- device-management answers ----

namespace {
// An answer must repeat the id of the request, or the requester cannot match it. The addresses are
// taken from the message as they are, without m_clients or our own JID, so the JSON must already
// have them the right way round for a reply. The type is left to the caller.
void answering(xmpp::Iq &iq, const QJsonObject &m)
{
    iq.setId(text(m, "id"));
    iq.setTo(text(m, "to"));
    iq.setFrom(text(m, "from"));
}
} // namespace

bool XMPPMessenger::addDeviceRequestResult(const QJsonObject &m)
{
    AddDeviceRequestIqResult iq;
    answering(iq, m);
    iq.setType(xmpp::Iq::Result);
    iq.setName(text(m, "name"));
    iq.setReceiverPlatform(text(m, "platform"));
    return m_client->sendPacket(iq);
}

bool XMPPMessenger::addDeviceConfirmationResult(const QJsonObject &m)
{
    AddDeviceConfirmationIqResult iq;
    answering(iq, m);
    iq.setType(xmpp::Iq::Result);
    return m_client->sendPacket(iq);
}

bool XMPPMessenger::getDeviceInfoResult(const QJsonObject &m)
{
    // The answer uses the request's class; setting the type to Result is what marks it as the
    // reply.
    GetDeviceInfoRequestIq iq;
    answering(iq, m);
    iq.setType(xmpp::Iq::Result);
    const QJsonObject c = object(m, "configuration");
    iq.setDeviceName(text(c, "deviceName"));
    iq.setCloudConnections(flag(c, "cloudConnections"));
    iq.setFileSharing(flag(c, "fileSharing"));
    iq.setAirplay(flag(c, "airPlay"));
    iq.setLockSettings(flag(c, "lockSettings"));
    iq.setLockSettingsCode(text(c, "lockSettingsCode"));
    iq.setBackgroundImageUrl(text(c, "background"));
    const QJsonObject p = object(c, "proxy");
    const QString type = text(p, "type");
    iq.setProxyType(type);
    // The type is sent in any case, and it decides which other members are read. HTTP and SOCKS5
    // take host, port and login, SYSTEM only the login, and PAC the login and the script URL. For
    // another type, a host in the JSON is ignored.
    if (type == QLatin1String("HTTP") || type == QLatin1String("SOCKS5")) {
        iq.setProxyHost(text(p, "host"));
        iq.setProxyPort(integer(p, "port"));
        iq.setProxyUser(text(p, "user"));
        iq.setProxyPassword(text(p, "password"));
    } else if (type == QLatin1String("SYSTEM")) {
        iq.setProxyUser(text(p, "user"));
        iq.setProxyPassword(text(p, "password"));
    } else if (type == QLatin1String("PAC")) {
        iq.setProxyUser(text(p, "user"));
        iq.setProxyPassword(text(p, "password"));
        iq.setProxyPacUrl(text(p, "pacUrl"));
    }
    const QJsonObject media = object(c, "mediaDevices");
    // The bool marks a device as audio or as video, never both. Each entry gets its own object, as
    // the list takes shared pointers and reusing one would make earlier entries change with later
    // ones.
    const auto add = [&](const QJsonArray &list, bool audio) {
        for (const QJsonValue &value : list) {
            const QJsonObject e = value.toObject();
            auto device = QSharedPointer<DeviceInfoElement::MediaDevice>::create();
            device->audio = audio;
            device->video = !audio;
            device->type = text(e, "type");
            device->id = text(e, "id");
            device->name = text(e, "name");
            device->selected = flag(e, "selected");
            iq.addMediaDevice(device);
        }
    };
    add(object(media, "audio").value(QLatin1String("input")).toArray(), true);
    // Inputs and outputs are both added as audio, so only the entry's own "type" text can tell
    // them apart afterwards. Missing lists add nothing.
    add(object(media, "audio").value(QLatin1String("output")).toArray(), true);
    add(object(media, "video").value(QLatin1String("input")).toArray(), false);
    return m_client->sendPacket(iq);
}

bool XMPPMessenger::setDeviceInfoResult(const QJsonObject &m)
{
    // A success answer carries no settings back; id, addresses and type are all that is set here.
    SetDeviceInfoRequestIq iq;
    answering(iq, m);
    iq.setType(xmpp::Iq::Result);
    return m_client->sendPacket(iq);
}

bool XMPPMessenger::setDeviceInfoError(const QJsonObject &m)
{
    SetDeviceInfoIqError iq;
    answering(iq, m);
    iq.setType(xmpp::Iq::Error);
    const QJsonObject e = object(m, "error");
    // Gives an empty string when the entry is not an object or has no "reason", so the error flags
    // below do not depend on a reason being present.
    const auto reason = [&](const char *key) { return text(object(e, key), "reason"); };
    // The presence of the key marks the setting as failed, not its value. {"background": {}} sets
    // the error with an empty reason, and settings that are not named are left untouched. Several
    // can be reported in one IQ.
    if (e.contains(QLatin1String("background"))) {
        iq.setBackgroundImageError(true);
        iq.setBackgroundImageReason(reason("background"));
    }
    if (e.contains(QLatin1String("cloudConnections"))) {
        iq.setCloudConnectionsError(true);
        iq.setCloudConnectionsReason(reason("cloudConnections"));
    }
    if (e.contains(QLatin1String("airPlay"))) {
        iq.setAirplayError(true);
        iq.setAirplayReason(reason("airPlay"));
    }
    if (e.contains(QLatin1String("lockSettings"))) {
        iq.setLockSettingsError(true);
        iq.setLockSettingsReason(reason("lockSettings"));
    }
    if (e.contains(QLatin1String("proxy"))) {
        iq.setProxyError(true);
        iq.setProxyReason(reason("proxy"));
    }
    if (e.contains(QLatin1String("mediaDevices"))) {
        iq.setMediaDevicesError(true);
        iq.setMediaDevicesReason(reason("mediaDevices"));
    }
    if (e.contains(QLatin1String("network"))) {
        iq.setNetInterfacesError(true);
        // The network reason lies one level deeper, in network.wifi.reason, so the helper above
        // does not fit. A "network" entry without "wifi" still reports the error, with an empty
        // reason.
        iq.setNetInterfacesReason(text(object(object(e, "network"), "wifi"), "reason"));
    }
    return m_client->sendPacket(iq);
}

bool XMPPMessenger::updateCommandResult(const QJsonObject &m)
{
    UpdateIqResult iq;
    answering(iq, m);
    iq.setType(xmpp::Iq::Result);
    return m_client->sendPacket(iq);
}

bool XMPPMessenger::updateCommandError(const QJsonObject &m)
{
    // No reason or code is copied from the message; the error is conveyed by the class and the
    // type alone.
    UpdateIqError iq;
    answering(iq, m);
    iq.setType(xmpp::Iq::Error);
    return m_client->sendPacket(iq);
}

bool XMPPMessenger::joinLobbyVerb(const QJsonObject &m)
{
    // Builds no IQ here: the client object does the joining, and its result is returned as the
    // result of the verb. Missing members are passed as empty strings.
    return m_client->joinLobby(text(m, "meetingId"), text(m, "branding"), text(m, "name"));
}

} // namespace halcyon
