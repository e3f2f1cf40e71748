// Received IQs as the JSON messages of the WebSocket route: each handler answers what it owes,
// records participants' addresses and, in the receiver role, relays messages for "all".

#include <messaging/xmppmessenger.h>

#include <QDebug>
#include <QJsonArray>

namespace halcyon {

using namespace xmpp::iq;

namespace {
// The basic envelope. Its from, to and source are the uids carried inside the IQ, not the stanza
// addresses; envelopeD() is the one that uses those.
QJsonObject envelopeP(const char *subject, const QuillonSignalingIq &iq)
{
    return QJsonObject{{"subject", QLatin1String(subject)},
                       {"from", iq.fromUuid()},
                       {"to", iq.toUuid()},
                       {"source", iq.sourceUuid()}};
}
// Repeats the recipient's uid under "dest", so a reader finds the same value under "to" and
// "dest". The call, file, negotiation and track messages use it.
QJsonObject envelopeC(const char *subject, const QuillonSignalingIq &iq)
{
    QJsonObject m = envelopeP(subject, iq);
    m.insert(QStringLiteral("dest"), iq.toUuid());
    return m;
}
// Adds the stanza id, which lets the application pair a message with the request or response it
// belongs to.
QJsonObject envelopeA(const char *subject, const QuillonSignalingIq &iq)
{
    QJsonObject m = envelopeP(subject, iq);
    m.insert(QStringLiteral("id"), iq.id());
    return m;
}
// Has the stanza id but no "source", unlike the envelopes built on envelopeP().
QJsonObject envelopeM(const char *subject, const MediaIq &iq)
{
    return QJsonObject{
        {"subject", QLatin1String(subject)}, {"id", iq.id()}, {"from", iq.fromUuid()}, {"to", iq.toUuid()}};
}
// Here "to" and "from" are full stanza addresses. The device handlers send no answer themselves,
// so the id and the sender's address in this envelope are what a later reply needs.
QJsonObject envelopeD(const char *subject, const xmpp::Iq &iq)
{
    return QJsonObject{{"subject", QLatin1String(subject)},
                       {"type", "lumora"},
                       {"to", iq.to()},
                       {"from", iq.from()},
                       {"id", iq.id()}};
}
// Takes the message by value, so the caller's object stays as it was; an existing "body" would be
// replaced.
QJsonObject withBody(QJsonObject m, const QJsonObject &body)
{
    m.insert(QStringLiteral("body"), body);
    return m;
}

// A template because two unrelated IQ classes, ConnectedToMeetingIq and ResultCapabilitiesIq,
// offer the same getters; sharing it keeps their keys identical. The keys mix camel case and
// hyphens and are part of the message format, so changing one breaks its readers.
template <class T>
QJsonObject capabilities(const T &iq)
{
    return QJsonObject{
        {"activeDisplayAllow", iq.activeDisplayAllow()},
        {"audioAllow", iq.audioAllow()},
        {"cameraAllow", iq.cameraAllow()},
        {"fileShareAllow", iq.fileShareAllow()},
        {"realTimeMediaStatsEnabled", iq.realtimeStatsEnabled()},
        {"whiteBoardAllow", iq.whiteboardAllow()},
        {"loginAsTeacherAllow", iq.loginAsTeacherAllow()},
        {"moderatorMode", iq.moderatorMode()},
        {"maxUsers", iq.maxUsers()},
        {"pixlaneAllow", iq.pixlaneAllow()},
        {"remoteControlAllow", iq.remoteControlAllow()},
        {"teacherInModeratorAllow", iq.teacherInModeratorAllow()},
        {"teacherInLobbyAllow", iq.teacherInLobbyAllow()},
        {"grid-maximize-allow", iq.gridMaximizeAllow()},
        {"reconnect-allow", iq.reconnectAllow()},
        {"maxUsersGridView", qint64(iq.maxUsersGridView())},
        {"preview-screen-allow", iq.previewScreenAllow()},
        {"moderator-preview-screen-allow", iq.moderatorPreviewScreenAllow()},
    };
}
} // namespace

// Answers with a default-constructed reply of the same class, for requests that need nothing but
// an acknowledgement. Both overloads are defined in this source file, not in the header, so other
// source files cannot instantiate them.
template <class T>
void XMPPMessenger::answer(const T &iq)
{
    answer(iq, T());
}

// Takes the caller's reply by value and overwrites its id, addresses and type, so callers only
// fill in the payload. The id and the swapped addresses tie the result to its request.
template <class T>
void XMPPMessenger::answer(const T &iq, T reply)
{
    reply.setId(iq.id());
    reply.setTo(iq.from());
    reply.setFrom(iq.to());
    reply.setType(xmpp::Iq::Result);
    m_client->sendPacket(reply);
}

// Sends a message for "all" once to each other participant. With u1, u2 and u3 in m_clients and an
// IQ from u1's address, the verb runs twice, with "to" set to u2 and then u3. The verb's result is
// ignored, so one failed send does not stop the rest.
void XMPPMessenger::relay(const QJsonObject &message, const xmpp::Iq &iq, const QString &toUid, Verb verb)
{
    // Any of these ends it: the client role, a handler that passes NO_RELAY, or a destination
    // other than exactly "all".
    if (m_role == 0 || !verb || toUid != QLatin1String(kAll))
        return;
    // Iterates over a copy, so the loop stays valid even if a verb changes m_clients. The copy is
    // cheap, because QHash shares its data until one side is modified.
    const QHash<QString, QString> participants = m_clients;
    for (auto it = participants.cbegin(); it != participants.cend(); ++it) {
        // The sender is recognised by its stanza address, not by uid, and does not get its own
        // message back.
        if (it.value() == iq.from())
            continue;
        QJsonObject copy = message;
        // Replaces "all" with one uid; "from" and "source" stay, so the recipients still see who
        // spoke.
        copy.insert(QStringLiteral("to"), it.key());
        (this->*verb)(copy);
    }
}

// A peer-signalling handler of the common shape: sender check (acceptSender or acceptReceiver),
// answer, message, relay.
#define PEER_HANDLER(Class, element, accept, build, verb)                                           \
    void XMPPMessenger::on##Class##Received(const Class &iq)                                        \
    {                                                                                               \
        if (!accept(iq, QStringLiteral(element)))                                                   \
            return;                                                                                 \
        answer(iq);                                                                                 \
        const QJsonObject message = build;                                                          \
        emitMessage(message);                                                                       \
        relay(message, iq, iq.toUuid(), verb);                                                      \
    }

// A null verb makes relay() return at its first test: the message reaches the local application
// and goes no further.
#define NO_RELAY nullptr

// Written out because it also records an address and has no relay step. In the client role
// acceptReceiver() has already established that the sender is the receiver, so the address test
// below can only store the receiver's own address.
void XMPPMessenger::onConnectToMeetingIqReceived(const ConnectToMeetingIq &iq)
{
    if (!acceptReceiver(iq, QStringLiteral("connect-to-meeting")))
        return;
    answer(iq);
    // Only the sender's own address is recorded for its uid.
    if (m_role != 0 || iq.clientJid() == iq.from())
        m_clients.insert(iq.sourceUuid(), iq.clientJid());
    // The same keys as a node in the connected-to-meeting list, plus "quillonVersion". "receiver"
    // and "activeDisplay" are fixed at false instead of being read from the IQ.
    QJsonObject node{
        {"uid", iq.sourceUuid()},
        {"name", iq.name()},
        {"deviceType", iq.deviceType()},
        {"deviceOS", iq.deviceOs()},
        {"quillonVersion", iq.quillonVersion()},
        {"screenLabel", iq.screenLabel()},
        {"cameraLabel", iq.cameraLabel()},
        {"audioLabel", iq.audioLabel()},
        {"rotate", iq.rotate()},
        {"width", iq.width()},
        {"height", iq.height()},
        {"mutedScreen", iq.mutedScreen()},
        {"mutedMic", iq.mutedMic()},
        {"touchback-control", iq.touchbackControl()},
        {"teacher", iq.teacher()},
        {"connection-status", iq.connectionStatus()},
        {"receiver", false},
        {"activeDisplay", false},
    };
    QJsonObject message = envelopeP("connect", iq);
    message.insert(QStringLiteral("meetingId"), iq.meetingId());
    message.insert(QStringLiteral("branding"), iq.branding());
    // The token is lifted out of the teacher credentials to the top level of the message, beside
    // "body" and not inside the node.
    message.insert(QStringLiteral("token"), iq.teacherCredentials().token());
    message.insert(QStringLiteral("body"), QJsonObject{{"node", node}});
    emitMessage(message);
}

// The macro pastes the class name into the slot name, so this defines
// onConnectionRefusedIqReceived; searching the sources for that full name finds the declaration
// and the connect call, but not this definition.
PEER_HANDLER(ConnectionRefusedIq, "connection-refused", acceptReceiver,
             withBody(envelopeP("connection-refused", iq), {{"reason", iq.reason()}}),
             &XMPPMessenger::connectionRefused)

void XMPPMessenger::onConnectedToMeetingIqReceived(const ConnectedToMeetingIq &iq)
{
    qDebug() << Q_FUNC_INFO;
    // The participant list, with every participant's address, is the receiver's to give.
    if (!acceptReceiver(iq, QStringLiteral("connected-to-meeting")))
        return;
    answer(iq);
    QJsonObject message = envelopeP("connected_to_quillon", iq);
    // The capabilities go straight into the top level of the message, not under "body". insert()
    // replaces existing keys, so a capability must not be named like an envelope key such as
    // "from" or "source".
    const QJsonObject caps = capabilities(iq);
    for (auto it = caps.constBegin(); it != caps.constEnd(); ++it)
        message.insert(it.key(), it.value());
    message.insert(QStringLiteral("activeCamera"), iq.activeCamera());
    message.insert(QStringLiteral("broadCastToDisplaysAllow"), iq.broadcastToDisplaysAllow());
    message.insert(QStringLiteral("meeting-unique-id"), iq.meetingUniqueId());
    QJsonArray nodes;
    for (const QuillonClient &record : iq.clients()) {
        // Merges the list into the table that acceptSender() checks against: a known uid gets its
        // new address, and uids not named here keep theirs. It happens before emitMessage(), so
        // slots already find the listed participants.
        m_clients.insert(record.uid(), record.clientJid());
        nodes.append(QJsonObject{
            {"uid", record.uid()},
            {"name", record.name()},
            {"deviceType", record.deviceType()},
            {"deviceOS", record.deviceOs()},
            {"screenLabel", record.screenLabel()},
            {"cameraLabel", record.cameraLabel()},
            {"audioLabel", record.audioLabel()},
            {"rotate", record.rotate()},
            {"width", record.width()},
            {"height", record.height()},
            {"mutedScreen", record.mutedScreen()},
            {"mutedMic", record.mutedMic()},
            {"touchback-control", record.touchbackControl()},
            {"teacher", record.teacher()},
            {"connection-status", record.connectionStatus()},
            {"receiver", record.receiver()},
            {"activeDisplay", record.activeDisplay()},
        });
    }
    message.insert(QStringLiteral("body"), QJsonObject{{"nodes", nodes}});
    emitMessage(message);
}

void XMPPMessenger::onConnectToQuillonNotificationIqReceived(const ConnectToQuillonNotificationIq &) {}

// The element name serves the sender check and its log lines only; the subject the application
// sees is "screen-size".
PEER_HANDLER(SetScreenSizeIq, "set-screen-size", acceptSender,
             [&] {
                 // The lambda runs on the spot and yields the finished message, which lets a macro
                 // argument hold several statements. Commas inside it must stay within
                 // parentheses, or the preprocessor would split the argument there.
                 QJsonObject m = envelopeP("screen-size", iq);
                 m.insert(QStringLiteral("width"), iq.width());
                 m.insert(QStringLiteral("height"), iq.height());
                 return m;
             }(),
             &XMPPMessenger::setScreenSize)

void XMPPMessenger::onDisconnectFromMeetingIqReceived(const DisconnectFromMeetingIq &iq)
{
    // Written out instead of using PEER_HANDLER because the participant table has to change after
    // the relay.
    if (!acceptReceiver(iq, QStringLiteral("disconnect-from-meeting")))
        return;
    answer(iq);
    const QJsonObject message = envelopeP("disconnect", iq);
    emitMessage(message);
    relay(message, iq, iq.toUuid(), &XMPPMessenger::disconnectFromMeeting);
    // Removed last, so slots reached by emitMessage() can still look up the leaving participant's
    // address. Only the receiver role drops the entry here.
    if (m_role != 0)
        m_clients.remove(iq.sourceUuid());
}

void XMPPMessenger::onSetTeacherIqReceived(const SetTeacherIq &iq)
{
    if (!acceptReceiver(iq, QStringLiteral("set-teacher")))
        return;
    qDebug() << Q_FUNC_INFO << iq;
    answer(iq);
    QJsonObject message = envelopeP("set-teacher", iq);
    message.insert(QStringLiteral("target"), iq.target());
    message.insert(QStringLiteral("teacher"), iq.teacher());
    // "users" is present only when the IQ lists some, so a reader has to treat a missing key as an
    // empty list.
    if (!iq.users().isEmpty()) {
        QJsonArray users;
        for (const LobbyUserElement &user : iq.users())
            users.append(QJsonObject{{"client-uid", user.clientUid()}, {"name", user.name()}});
        message.insert(QStringLiteral("users"), users);
    }
    emitMessage(message);
    relay(message, iq, iq.toUuid(), &XMPPMessenger::setTeacher);
}

// Target and status sit at the top level of the message, without a "body", in the same way as for
// set-teacher.
void XMPPMessenger::onSetConnectionStatusIqReceived(const SetConnectionStatusIq &iq)
{
    if (!acceptReceiver(iq, QStringLiteral("set-connection-status")))
        return;
    qDebug() << Q_FUNC_INFO << iq;
    answer(iq);
    QJsonObject message = envelopeP("set-connection-status", iq);
    message.insert(QStringLiteral("target"), iq.target());
    message.insert(QStringLiteral("connection-status"), iq.connectionStatus());
    emitMessage(message);
    relay(message, iq, iq.toUuid(), &XMPPMessenger::setConnectionStatus);
}

PEER_HANDLER(BecomeActiveDisplayIq, "become-active-display", acceptReceiver,
             [&] {
                 // Subject and element differ: the element become-active-display turns into the
                 // subject "active-display", and its response below into
                 // "active-display-response".
                 QJsonObject m = envelopeP("active-display", iq);
                 m.insert(QStringLiteral("target"), iq.target());
                 return m;
             }(),
             &XMPPMessenger::becomeActiveDisplay)

PEER_HANDLER(BecomeActiveDisplayResponseIq, "become-active-display-response", acceptReceiver,
             [&] {
                 // The outcome goes into the body while the target stays at the top level. The
                 // response is not relayed, even if it is addressed to "all".
                 QJsonObject m = withBody(envelopeP("active-display-response", iq), {{"success", iq.value()}});
                 m.insert(QStringLiteral("target"), iq.target());
                 return m;
             }(),
             NO_RELAY)

void XMPPMessenger::onBeginRemoteControlResponseIqReceived(const BeginRemoteControlResponseIq &iq)
{
    if (!acceptReceiver(iq, QStringLiteral("begin-remote-control-response")))
        return;
    // No answer goes out for this response. envelopeA() adds the stanza id, by which the
    // application can find the request it belongs to.
    emitMessage(withBody(envelopeA("begin-remote-control-response", iq), {{"success", iq.value()}}));
}

void XMPPMessenger::onEndRemoteControlResponseIqReceived(const EndRemoteControlResponseIq &iq)
{
    if (!acceptReceiver(iq, QStringLiteral("end-remote-control-response")))
        return;
    // Handled like the begin response: checked and passed on with its id, but not answered.
    emitMessage(withBody(envelopeA("end-remote-control-response", iq), {{"success", iq.value()}}));
}

// Unlike the two remote control responses above, this one is acknowledged, and its message still
// carries the stanza id.
PEER_HANDLER(RemoteControlFinishedIq, "remote-control-finished", acceptReceiver,
             withBody(envelopeA("remote-control-finished", iq), {{"reason", iq.reason()}}), NO_RELAY)

PEER_HANDLER(ShowActiveDisplayIq, "show-active-display", acceptReceiver,
             [&] {
                 // The IQ's value ends up under "view" at the top level of the message.
                 QJsonObject m = envelopeP("view-active-display", iq);
                 m.insert(QStringLiteral("view"), iq.value());
                 return m;
             }(),
             &XMPPMessenger::showActiveDisplay)

PEER_HANDLER(ActiveDisplayCameraStatusIq, "active-display-camera-status", acceptSender,
             withBody(envelopeP("status-camera-ad", iq), {{"onoff", iq.value()}}),
             &XMPPMessenger::activeDisplayCameraStatus)

PEER_HANDLER(MuteScreenIq, "mute-screen", acceptSender,
             withBody(envelopeP("mute-screen", iq), {{"mute", iq.value()}, {"uid", iq.sourceUuid()}}),
             &XMPPMessenger::muteScreen)

PEER_HANDLER(MuteMicIq, "mute-mic", acceptSender,
             withBody(envelopeP("mute-mic", iq), {{"mute", iq.value()}, {"uid", iq.sourceUuid()}}),
             &XMPPMessenger::muteMic)

PEER_HANDLER(CameraActivatedIq, "camera-activated", acceptSender,
             withBody(envelopeP("active-camera", iq), {{"onoff", iq.value()}}),
             &XMPPMessenger::cameraActivated)

PEER_HANDLER(EnableFileSharingIq, "enable-file-sharing", acceptReceiver,
             envelopeP(iq.value() ? "enable-file-sharing" : "disable-file-sharing", iq),
             &XMPPMessenger::enableFileSharing)

PEER_HANDLER(ShareFileIq, "share-file", acceptSender,
             withBody(envelopeP("share_File", iq), {{"filename", iq.filename()}}),
             &XMPPMessenger::shareFile)

PEER_HANDLER(ShareFileResponseIq, "share-file-response", acceptSender,
             withBody(envelopeP(iq.accepted() ? "request_File" : "file_Refused", iq), {{"filename", iq.filename()}}),
             &XMPPMessenger::shareFileResponse)

PEER_HANDLER(ShareFileDownloadedIq, "share-file-downloaded", acceptSender,
             withBody(envelopeP("file_downloaded", iq), {{"filename", iq.filename()}}),
             &XMPPMessenger::shareFileDownloaded)

PEER_HANDLER(AirplayRotateIq, "airplay-rotate", acceptReceiver,
             withBody(envelopeP("airplay-rotate", iq), {{"angle", iq.angle()}}),
             &XMPPMessenger::airplayRotate)

void XMPPMessenger::onWebrtcNegotiationIqReceived(const WebrtcNegotiationIq &iq)
{
    // Both the receiver and a listed participant may negotiate, the latter only under its own uid.
    // The message is not relayed, since a negotiation concerns one pair of endpoints.
    if (!acceptSender(iq, QStringLiteral("webrtc-negotiation")))
        return;
    answer(iq);
    QJsonObject message = envelopeC("negotiating", iq);
    message.insert(QStringLiteral("callId"), iq.callId());
    // The type decides what the IQ's body means: candidate text for "candidate", a session
    // description for "offer" and "answer". Any other type is still passed on, but without either
    // key.
    const QString type = iq.signalingType();
    message.insert(QStringLiteral("type"), type);
    if (type == QLatin1String("candidate")) {
        // In this message "id" is the candidate's sdpMid, not the stanza id that envelopeA(),
        // envelopeM() and envelopeD() put under the same key. A candidate with sdpMid "audio" and
        // line index 0 gives id "audio" and label 0.
        message.insert(QStringLiteral("id"), iq.sdpMid());
        message.insert(QStringLiteral("label"), iq.sdpMLineIndex());
        message.insert(QStringLiteral("candidate"), iq.body());
    } else if (type == QLatin1String("offer") || type == QLatin1String("answer")) {
        message.insert(QStringLiteral("sdp"), iq.body());
    }
    emitMessage(message);
}

// Builds on PEER_HANDLER, so check, answer, message and relay keep their order. The lambda refers
// to iq, the parameter name that PEER_HANDLER gives the slot; renaming it there breaks these
// macros.
#define CALL_HANDLER(Class, element, subject)                                                       \
    PEER_HANDLER(Class, element, acceptSender,                                                      \
                 [&] {                                                                              \
                     QJsonObject m = envelopeC(subject, iq);                                        \
                     m.insert(QStringLiteral("callId"), iq.callId());                               \
                     return m;                                                                      \
                 }(),                                                                               \
                 NO_RELAY)
// Three slots of one shape. Each message carries the callId, by which the application tells one
// call from another.
CALL_HANDLER(CallUpIq, "call-up", "call-up")
CALL_HANDLER(HangUpIq, "hang-up", "hang-up")
CALL_HANDLER(AcceptCallIq, "accept-call", "accept-call")

void XMPPMessenger::onTrackUuidIqReceived(const TrackUuidIq &iq)
{
    if (!acceptSender(iq, QStringLiteral("track-uuid")))
        return;
    // The result has to name the track it acknowledges, so an empty answer(iq) would not do. Only
    // trackId is filled in here; answer() sets id, addresses and type.
    TrackUuidIq reply;
    reply.setTrackId(iq.trackId());
    answer(iq, reply);
    QJsonObject message = envelopeC("track-uuid", iq);
    message.insert(QStringLiteral("callId"), iq.callId());
    message.insert(QStringLiteral("trackId"), iq.trackId());
    message.insert(QStringLiteral("uuid"), iq.uuid());
    message.insert(QStringLiteral("mediaStreamId"), iq.mediaStreamId());
    emitMessage(message);
}

// The subject is "drawing_cleared", with underscores, and the target sits in the body instead of
// the top level.
PEER_HANDLER(ClearDrawingsIq, "clear-drawings", acceptSender,
             withBody(envelopeP("drawing_cleared", iq), {{"target", iq.target()}}),
             &XMPPMessenger::clearDrawings)

PEER_HANDLER(ShareFileCancelIq, "share-file-cancel", acceptSender, envelopeP("share-file-cancel", iq), NO_RELAY)

PEER_HANDLER(MediaStreamLabelIq, "mediastream-label", acceptSender,
             [&] {
                 // The stream and its label travel together at the top level, so the application
                 // can tell which stream the label belongs to.
                 QJsonObject m = envelopeP("mediastream-label", iq);
                 m.insert(QStringLiteral("stream"), iq.stream());
                 m.insert(QStringLiteral("label"), iq.label());
                 return m;
             }(),
             NO_RELAY)

#define FILE_HANDLER(Class, element, subject)                                                       \
    PEER_HANDLER(Class, element, acceptSender,                                                      \
                 [&] {                                                                              \
                     QJsonObject m = envelopeC(subject, iq);                                        \
                     m.insert(QStringLiteral("callId"), iq.callId());                               \
                     m.insert(QStringLiteral("fileId"), iq.fileId());                               \
                     return m;                                                                      \
                 }(),                                                                               \
                 NO_RELAY)
FILE_HANDLER(SendFileIq, "send-file", "send-file")
FILE_HANDLER(AcceptFileIq, "accept-file", "accept-file")
FILE_HANDLER(RejectFileIq, "reject-file", "reject-file")
FILE_HANDLER(CancelSendFileIq, "cancel-send-file", "cancel-send-file")
FILE_HANDLER(CancelReceiveFileIq, "cancel-receive-file", "cancel-receive-file")

// ---- media: the commands are answered here once the sender is known to be the receiver (the
// refusal of acceptReceiver is the one answer otherwise); add-media is the application's to answer ----

void XMPPMessenger::onAddMediaIqReceived(const AddMediaIq &iq)
{
    if (!acceptReceiver(iq, QStringLiteral("add-media")))
        return;
    // Since no answer is sent here, the stanza id in this envelope is what the application's own
    // reply has to be matched by.
    QJsonObject message = envelopeM("addMedia", iq);
    // An add-media without an item carries none rather than an empty one.
    if (iq.hasMedia())
        message.insert(QStringLiteral("media"), iq.media().toJson());
    emitMessage(message);
}

void XMPPMessenger::onMediaListIqReceived(const MediaListIq &iq)
{
    if (!acceptReceiver(iq, QStringLiteral("media-list")))
        return;
    answer(iq);
    QJsonObject message = envelopeM("mediaList", iq);
    // "mediaList" is both the subject of the message and the key that holds the converted list.
    message.insert(QStringLiteral("mediaList"), MediaListIq::mediaListToJson(iq.mediaList()));
    emitMessage(message);
}

// For commands whose whole payload is a media id. The answered flag is tested at run time, so
// answer() is compiled for every class used here: even one passed with false must be
// default-constructible and copyable.
#define MEDIA_ID_HANDLER(Class, element, subject, answered)                                         \
    void XMPPMessenger::on##Class##Received(const Class &iq)                                        \
    {                                                                                               \
        if (!acceptReceiver(iq, QStringLiteral(element)))                                           \
            return;                                                                                 \
        if (answered)                                                                               \
            answer(iq);                                                                             \
        QJsonObject message = envelopeM(subject, iq);                                               \
        message.insert(QStringLiteral("mediaId"), iq.mediaId());                                    \
        emitMessage(message);                                                                       \
    }
// Element and subject are not always the same words: back-media becomes "stepBackMedia" and
// forward-media becomes "stepForwardMedia". The application sees the subject, the log the element.
MEDIA_ID_HANDLER(BackMediaIq, "back-media", "stepBackMedia", true)
MEDIA_ID_HANDLER(CancelDownloadIq, "cancel-download", "cancelDownload", true)
MEDIA_ID_HANDLER(CancelMediaIq, "cancel-media", "cancelMedia", true)
MEDIA_ID_HANDLER(DownloadMediaIq, "download-media", "downloadMedia", true)
MEDIA_ID_HANDLER(ForwardMediaIq, "forward-media", "stepForwardMedia", true)
// A result: nothing is owed for it.
MEDIA_ID_HANDLER(MediaAddedIq, "media-added", "mediaAdded", false)
MEDIA_ID_HANDLER(PauseMediaIq, "pause-media", "pauseMedia", true)
MEDIA_ID_HANDLER(PlayMediaIq, "play-media", "playMedia", true)
MEDIA_ID_HANDLER(RemoveMediaIq, "remove-media", "removeMedia", true)
MEDIA_ID_HANDLER(StopMediaIq, "stop-media", "stopMedia", true)

void XMPPMessenger::onMediaErrorIqReceived(const MediaErrorIq &iq)
{
    if (!acceptReceiver(iq, QStringLiteral("media-error")))
        return;
    // Passed on without an answer, like media-added. The stanza id and the mediaId tell the
    // application which request and which item failed.
    QJsonObject message = envelopeM("mediaError", iq);
    message.insert(QStringLiteral("mediaId"), iq.mediaId());
    message.insert(QStringLiteral("errorCode"), iq.errorCode());
    emitMessage(message);
}

void XMPPMessenger::onMuteMediaIqReceived(const MuteMediaIq &iq)
{
    if (!acceptReceiver(iq, QStringLiteral("mute-media")))
        return;
    answer(iq);
    QJsonObject message = envelopeM("muteMedia", iq);
    message.insert(QStringLiteral("mediaId"), iq.mediaId());
    // The getter is mute() but the key is "muted". This second field is why the handler is not
    // made with MEDIA_ID_HANDLER.
    message.insert(QStringLiteral("muted"), iq.mute());
    emitMessage(message);
}

// ---- presentation, previews, capabilities, lobby ----

void XMPPMessenger::onPresentationIqReceived(const PresentationIq &iq)
{
    if (!acceptReceiver(iq, QStringLiteral("presentation")))
        return;
    // One class serves both the request and its result, so the stanza type decides whether an
    // answer is due and which subject the message gets.
    const bool result = iq.type() == xmpp::Iq::Result;
    if (!result) {
        // The acknowledgement repeats the request's content, so the sender gets back the message,
        // id, quality and audio flag that were received. The users are not a constructor argument
        // and are set separately.
        PresentationIq echo(iq.message(), iq.presentationId(), iq.quality(), iq.shareAudio());
        echo.setUsers(iq.users());
        answer(iq, echo);
    }
    // Unlike the list in set-teacher, this array is added even when it is empty, so "users" is
    // present in each presentation message.
    QJsonArray users;
    for (const PresentationUserElement &user : iq.users())
        users.append(QJsonObject{
            {"client-uid", user.clientUid()}, {"position", user.position()}, {"maximized", user.maximized()}});
    // An incoming result arrives as "result-presentation", which keeps the application from taking
    // it for a new request.
    emitMessage(withBody(envelopeP(result ? "result-presentation" : "presentation", iq),
                         {{"message", iq.message()},
                          {"presentationId", iq.presentationId()},
                          {"quality", iq.quality()},
                          {"share-audio", iq.shareAudio()},
                          {"users", users}}));
}

void XMPPMessenger::onPresentationModeIqReceived(const PresentationModeIq &iq)
{
    if (!acceptReceiver(iq, QStringLiteral("presentation-mode")))
        return;
    // The reply returns the received value instead of an empty acknowledgement.
    PresentationModeIq reply;
    reply.setValue(iq.value());
    answer(iq, reply);
    // The mode's value travels under "success", the same key the remote control responses use.
    emitMessage(withBody(envelopeP("presentation-mode", iq), {{"success", iq.value()}}));
}

void XMPPMessenger::onReceiverPreviewScreenIqReceived(const ReceiverPreviewScreenIq &iq)
{
    if (!acceptReceiver(iq, QStringLiteral("receiver-preview-screen")))
        return;
    // Not answered here; the stanza id goes along so that a later reply can refer to this request.
    emitMessage(withBody(envelopeA("receiver-preview-screen", iq), {{"action", iq.action()}}));
}

void XMPPMessenger::onModeratorPreviewScreenIqReceived(const ModeratorPreviewScreenIq &iq)
{
    if (!acceptReceiver(iq, QStringLiteral("moderator-preview-screen")))
        return;
    // The body has the same five keys for a request and for a result, so a reader has to look at
    // "type" to know which of them count.
    QJsonObject message = withBody(envelopeA("moderator-preview-screen", iq), {{"action", iq.action()},
                                                                               {"track-uuid", iq.trackUuid()},
                                                                               {"client-uid", iq.clientUid()},
                                                                               {"success", iq.success()},
                                                                               {"reason", iq.reason()}});
    // "type" is added for results only; for any other stanza type the key is missing, not set to
    // another word.
    if (iq.type() == xmpp::Iq::Result)
        message.insert(QStringLiteral("type"), QStringLiteral("result"));
    emitMessage(message);
}

void XMPPMessenger::onResultCapabilitiesIqReceived(const ResultCapabilitiesIq &iq)
{
    if (!acceptReceiver(iq, QStringLiteral("result-capabilities")))
        return;
    QJsonObject message = envelopeA("result-capabilities", iq);
    // The shared helper gives the same capability keys as the connected-to-meeting message, again
    // at the top level, so one reader can handle both.
    const QJsonObject caps = capabilities(iq);
    for (auto it = caps.constBegin(); it != caps.constEnd(); ++it)
        message.insert(it.key(), it.value());
    // Added separately because the shared helper does not include it.
    message.insert(QStringLiteral("lobbyMode"), iq.lobbyMode());
    emitMessage(message);
}

// The uid and name in the body are those of the lobby user; the envelope's from and source still
// name whoever the IQ speaks for. Both lobby events are acknowledged and not relayed.
PEER_HANDLER(LobbyUserAddIq, "lobby-user-add", acceptReceiver,
             withBody(envelopeP("lobby-user-add", iq), {{"uid", iq.uid()}, {"name", iq.name()}}), NO_RELAY)
PEER_HANDLER(LobbyUserRemoveIq, "lobby-user-remove", acceptReceiver,
             withBody(envelopeP("lobby-user-remove", iq), {{"uid", iq.uid()}, {"name", iq.name()}}), NO_RELAY)

// ---- device management: the XMPP client lets only the meeting's receiver through ----

void XMPPMessenger::onAddDeviceRequestIqReceived(const AddDeviceRequestIq &iq)
{
    // Like the other device handlers, this sends no answer: the message holds the stanza id and
    // the sender's address, and a result has to be sent separately through send().
    QJsonObject message = envelopeD("addDeviceRequest", iq);
    message.insert(QStringLiteral("code"), iq.code());
    // The cast selects QJsonValue's 64-bit integer constructor explicitly, which avoids an
    // ambiguous or narrowing conversion.
    message.insert(QStringLiteral("timeout"), qint64(iq.timeout()));
    emitMessage(message);
}

void XMPPMessenger::onAddDeviceConfirmationIqReceived(const AddDeviceConfirmationIq &iq)
{
    QJsonObject message = envelopeD("addDeviceConfirmation", iq);
    message.insert(QStringLiteral("accountName"), iq.accountName());
    message.insert(QStringLiteral("userName"), iq.userName());
    emitMessage(message);
}

void XMPPMessenger::onRebootIqReceived(const RebootIq &iq)
{
    QJsonObject message = envelopeD("rebootCommand", iq);
    // The spelling "inmediate" is part of the message format and also appears in the update
    // command, so it can only change together with its readers.
    message.insert(QStringLiteral("inmediate"), iq.immediate());
    message.insert(QStringLiteral("when"), iq.when());
    emitMessage(message);
}

void XMPPMessenger::onUpdateIqReceived(const UpdateIq &iq)
{
    // This subject starts with a capital, unlike "rebootCommand" and the other device subjects;
    // code that compares subjects exactly has to use this form.
    QJsonObject message = envelopeD("UpdateCommand", iq);
    message.insert(QStringLiteral("inmediate"), iq.immediate());
    message.insert(QStringLiteral("when"), iq.when());
    emitMessage(message);
}

void XMPPMessenger::onGetDeviceInfoRequestIqReceived(const GetDeviceInfoRequestIq &iq)
{
    // The request has no fields of its own, so the envelope is the whole message.
    emitMessage(envelopeD("getDeviceInfo", iq));
}

// Turns the device settings in the IQ into a "config" object that holds only what the IQ carried.
// A missing "airPlay" means the request did not mention it, whereas false means it asked for off,
// so the presence tests must not be replaced by default values.
void XMPPMessenger::onSetDeviceInfoRequestIqReceived(const SetDeviceInfoRequestIq &iq)
{
    qDebug() << "!!!." << "XMPPMessenger::onSetDeviceInfoRequestIqReceived";
    const DeviceInfoElement info = iq.deviceInfo();
    QJsonObject config;
    if (info.isPresent(DeviceInfoElement::BackgroundImage))
        config.insert(QStringLiteral("background"), info.backgroundImageUrl);
    if (info.isPresent(DeviceInfoElement::CloudConnections))
        config.insert(QStringLiteral("cloudConnections"), info.cloudConnections);
    if (info.isPresent(DeviceInfoElement::Airplay))
        config.insert(QStringLiteral("airPlay"), info.airplay);
    if (info.isPresent(DeviceInfoElement::LockSettings)) {
        config.insert(QStringLiteral("lockSettings"), info.lockSettings);
        // The code is passed on only when the lock is on. With lockSettings false, config holds
        // that flag alone, even if the IQ came with a code.
        if (info.lockSettings)
            config.insert(QStringLiteral("lockSettingsCode"), info.lockSettingsCode);
    }
    if (info.isPresent(DeviceInfoElement::MediaDevices)) {
        QJsonObject audio;
        QJsonObject video;
        // Reduces the device list to one place per kind: audio input, audio output and video
        // input. If two selected microphones are listed, the later one replaces the earlier.
        for (const auto &device : info.mediaDevices) {
            // Skips empty pointers before reading them, and devices that are not selected;
            // "selected" is therefore true in every entry built below.
            if (!device || !device->selected)
                continue;
            const QJsonObject place{
                {"id", device->id}, {"name", device->name}, {"type", device->type}, {"selected", device->selected}};
            // The order matters for a device flagged as both audio and video: as an input it is
            // stored under audio only. A device that fits none of the three branches, such as a
            // video output, is left out.
            if (device->audio && device->type == QLatin1String("input"))
                audio.insert(QStringLiteral("input"), place);
            else if (device->audio && device->type == QLatin1String("output"))
                audio.insert(QStringLiteral("output"), place);
            else if (device->video && device->type == QLatin1String("input"))
                video.insert(QStringLiteral("input"), place);
        }
        // Empty groups are omitted. One selected microphone gives mediaDevices with audio.input
        // and no "video" key; with nothing selected, "mediaDevices" itself is missing from config.
        QJsonObject media;
        if (!audio.isEmpty())
            media.insert(QStringLiteral("audio"), audio);
        if (!video.isEmpty())
            media.insert(QStringLiteral("video"), video);
        if (!media.isEmpty())
            config.insert(QStringLiteral("mediaDevices"), media);
    }
    if (info.isPresent(DeviceInfoElement::Proxy)) {
        // The six proxy fields are passed on together and without a check of their own, so a
        // reader has to use "type" to decide which of them apply.
        config.insert(QStringLiteral("proxy"), QJsonObject{{"type", info.proxyType},
                                                           {"host", info.proxyHost},
                                                           {"port", info.proxyPort},
                                                           {"user", info.proxyUser},
                                                           {"password", info.proxyPassword},
                                                           {"pacUrl", info.proxyPacUrl}});
    }
    // The message goes out even if no known part was present; "config" is then an empty object,
    // and the application still has the id to reply to.
    QJsonObject message = envelopeD("setDeviceInfo", iq);
    message.insert(QStringLiteral("config"), config);
    emitMessage(message);
}

} // namespace halcyon
