#include <xmpp/iq/signaling/quillonsignalingiq.h>

#include <QXmlStreamWriter>

namespace xmpp::iq {

using namespace wire;

namespace {
const char *const kWrapper = "quillon-signaling";
const char *const kNamespace = "https://www.quillon.example/ns/quillon-signaling";

QString attr(const QDomElement &e, const char *name)
{
    return e.attribute(QLatin1String(name));
}

void addText(QXmlStreamWriter *writer, const char *name, const QString &value)
{
    helperToXmlAddAttribute(writer, QLatin1String(name), value);
}

// Written even when empty: the receiving side recognises the IQ by its presence.
void addRequired(QXmlStreamWriter *writer, const char *name, const QString &value)
{
    writer->writeAttribute(QLatin1String(name), value);
}

void addInt(QXmlStreamWriter *writer, const char *name, qint64 value)
{
    writer->writeAttribute(QLatin1String(name), QString::number(value));
}

void addBool(QXmlStreamWriter *writer, const char *name, bool value)
{
    writer->writeAttribute(QLatin1String(name), boolText(value));
}

bool readBool(const QDomElement &e, const char *name)
{
    return boolFromText(attr(e, name));
}

int readInt(const QDomElement &e, const char *name)
{
    return intFromText(attr(e, name));
}

// A label falls back to its track kind when absent or empty.
QString label(const QDomElement &e, const char *name, const char *fallback)
{
    const QString text = attr(e, name);
    return text.isEmpty() ? QString::fromLatin1(fallback) : text;
}

QDebug &commonLines(QDebug &debug, const QuillonSignalingIq &iq)
{
    debug << "type:" << iqTypeText(iq.type()) << "\n"
          << "id:" << iq.id() << "\n"
          << "from:" << iq.from() << "\n"
          << "to:" << iq.to() << "\n"
          << "ts:" << iq.ts() << "\n"
          << "fromUUID:" << iq.fromUuid() << "\n"
          << "toUUID:" << iq.toUuid() << "\n"
          << "sourceUUID:" << iq.sourceUuid() << "\n";
    return debug;
}
} // namespace

// ---- base ----

QuillonSignalingIq::QuillonSignalingIq(Iq::Type type, const QDateTime &ts) : Iq(type), m_ts(ts) {}

QString QuillonSignalingIq::ns()
{
    return QString::fromLatin1(kNamespace);
}

bool QuillonSignalingIq::isQuillonSignalingIq(const QDomElement &element)
{
    return isFamilyIq(element, QLatin1String(kWrapper), ns(),
                      {QStringLiteral("ts"), QStringLiteral("from"), QStringLiteral("to"), QStringLiteral("source")});
}

void QuillonSignalingIq::readWrapperAttributes(const QDomElement &w)
{
    m_ts = tsFromText(attr(w, "ts"));
    m_fromUuid = attr(w, "from");
    m_toUuid = attr(w, "to");
    m_sourceUuid = attr(w, "source");
}

bool QuillonSignalingIq::parseWrapper(const QDomElement &element)
{
    const QDomElement w = wrapper(element, QLatin1String(kWrapper));
    if (w.isNull())
        return false;
    readWrapperAttributes(w);
    return true;
}

void QuillonSignalingIq::writeWrapperStart(QXmlStreamWriter *writer) const
{
    writer->writeStartElement(QLatin1String(kWrapper));
    writer->writeDefaultNamespace(ns());
    // The receiving side recognises the family by all four attributes: empty uids are written
    // empty rather than left out.
    writer->writeAttribute(QStringLiteral("ts"), tsText(m_ts));
    writer->writeAttribute(QStringLiteral("from"), m_fromUuid);
    writer->writeAttribute(QStringLiteral("to"), m_toUuid);
    writer->writeAttribute(QStringLiteral("source"), m_sourceUuid);
}

void QuillonSignalingIq::writeWrapperEnd(QXmlStreamWriter *writer) const
{
    writer->writeEndElement();
}

void QuillonSignalingIq::parseElementFromChild(const QDomElement &element)
{
    readWrapperAttributes(element);
}

void QuillonSignalingIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writeWrapperEnd(writer);
}

QDomElement QuillonSignalingIq::childElement(const QDomElement &iq, const QString &name)
{
    return wrapper(iq, QLatin1String(kWrapper)).firstChildElement(name);
}

bool QuillonSignalingIq::isClass(const QDomElement &iq, const QString &name, const QStringList &attributes)
{
    return isQuillonSignalingIq(iq) && hasClassElement(wrapper(iq, QLatin1String(kWrapper)), name, attributes);
}

bool QuillonSignalingIq::sameStanza(const QuillonSignalingIq &o) const
{
    return id() == o.id() && type() == o.type() && to() == o.to() && from() == o.from() && m_ts == o.m_ts
        && m_fromUuid == o.m_fromUuid && m_toUuid == o.m_toUuid && m_sourceUuid == o.m_sourceUuid;
}

// ---- ConnectToMeetingIq ----

ConnectToMeetingIq::ConnectToMeetingIq() : QuillonSignalingIq(Iq::Set)
{
    m_mutedMic = true;
}

bool ConnectToMeetingIq::isConnectToMeetingIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("connect-to-meeting"),
                   {QStringLiteral("name"), QStringLiteral("device-type"), QStringLiteral("device-os"),
                    QStringLiteral("meeting-id"), QStringLiteral("width"), QStringLiteral("height")});
}

void ConnectToMeetingIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("connect-to-meeting"));
    if (e.isNull())
        return;
    m_clientJid = attr(e, "client-jid");
    m_quillonVersion = attr(e, "quillon-version");
    m_branding = attr(e, "branding");
    m_name = attr(e, "name");
    m_deviceType = attr(e, "device-type");
    m_deviceOs = attr(e, "device-os");
    m_screenLabel = label(e, "screen-label", "screen");
    m_cameraLabel = label(e, "camera-label", "camera");
    m_audioLabel = label(e, "audio-label", "audio");
    m_meetingId = attr(e, "meeting-id");
    m_rotate = readInt(e, "rotate");
    m_width = readInt(e, "width");
    m_height = readInt(e, "height");
    m_mutedScreen = readBool(e, "muted-screen");
    m_mutedMic = readBool(e, "muted-mic");
    m_touchbackControl = readBool(e, "touchback-control");
    m_teacher = readInt(e, "teacher");
    m_reconnectAllow = readBool(e, "reconnect-allow");
    m_previewScreenAllow = readBool(e, "preview-screen-allow");
    m_connectionStatus = readInt(e, "connection-status");
    const QDomElement credentials = e.firstChildElement(QStringLiteral("teacher-credentials"));
    if (!credentials.isNull())
        m_teacherCredentials.setToken(attr(credentials, "token"));
}

void ConnectToMeetingIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("connect-to-meeting"));
    addText(writer, "client-jid", m_clientJid);
    addText(writer, "quillon-version", m_quillonVersion);
    addText(writer, "branding", m_branding);
    addRequired(writer, "name", m_name);
    addRequired(writer, "device-type", m_deviceType);
    addRequired(writer, "device-os", m_deviceOs);
    addText(writer, "screen-label", m_screenLabel);
    addText(writer, "camera-label", m_cameraLabel);
    addText(writer, "audio-label", m_audioLabel);
    addRequired(writer, "meeting-id", m_meetingId);
    addInt(writer, "rotate", m_rotate);
    addInt(writer, "width", m_width);
    addInt(writer, "height", m_height);
    addBool(writer, "muted-screen", m_mutedScreen);
    addBool(writer, "muted-mic", m_mutedMic);
    addBool(writer, "reconnect-allow", m_reconnectAllow);
    addBool(writer, "preview-screen-allow", m_previewScreenAllow);
    addBool(writer, "touchback-control", m_touchbackControl);
    addInt(writer, "teacher", m_teacher);
    addInt(writer, "connection-status", m_connectionStatus);
    writer->writeStartElement(QStringLiteral("teacher-credentials"));
    addText(writer, "token", m_teacherCredentials.token());
    writer->writeEndElement();
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

bool ConnectToMeetingIq::operator==(const ConnectToMeetingIq &o) const
{
    return sameStanza(o) && m_clientJid == o.m_clientJid && m_quillonVersion == o.m_quillonVersion
        && m_branding == o.m_branding && m_name == o.m_name && m_deviceType == o.m_deviceType
        && m_deviceOs == o.m_deviceOs && m_screenLabel == o.m_screenLabel && m_cameraLabel == o.m_cameraLabel
        && m_audioLabel == o.m_audioLabel && m_meetingId == o.m_meetingId && m_rotate == o.m_rotate
        && m_width == o.m_width && m_height == o.m_height && m_mutedScreen == o.m_mutedScreen
        && m_mutedMic == o.m_mutedMic && m_touchbackControl == o.m_touchbackControl
        && m_teacher == o.m_teacher && m_reconnectAllow == o.m_reconnectAllow
        && m_previewScreenAllow == o.m_previewScreenAllow && m_connectionStatus == o.m_connectionStatus
        && m_teacherCredentials == o.m_teacherCredentials;
}

// ---- ConnectedToMeetingIq ----

ConnectedToMeetingIq::ConnectedToMeetingIq() : QuillonSignalingIq(Iq::Set)
{
    m_maxUsers = -1;
}

bool ConnectedToMeetingIq::isConnectedToMeetingIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("connected-to-meeting"),
                   {QStringLiteral("active-display-allow"), QStringLiteral("audio-allow"),
                    QStringLiteral("camera-allow"), QStringLiteral("file-share-allow"),
                    QStringLiteral("active-camera"), QStringLiteral("whiteboard-allow"),
                    QStringLiteral("moderator-mode")});
}

void ConnectedToMeetingIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("connected-to-meeting"));
    if (e.isNull())
        return;
    m_activeDisplayAllow = readBool(e, "active-display-allow");
    m_audioAllow = readBool(e, "audio-allow");
    m_cameraAllow = readBool(e, "camera-allow");
    m_fileShareAllow = readBool(e, "file-share-allow");
    m_activeCamera = readBool(e, "active-camera");
    m_realtimeStatsEnabled = readBool(e, "realtime-stats-enabled");
    m_whiteboardAllow = readBool(e, "whiteboard-allow");
    m_loginAsTeacherAllow = readBool(e, "login-as-teacher-allow");
    m_moderatorMode = readBool(e, "moderator-mode");
    m_maxUsers = readInt(e, "max-users");
    m_pixlaneAllow = readBool(e, "pixlane-allow");
    m_broadcastToDisplaysAllow = readBool(e, "broadcast-to-displays-allow");
    m_meetingUniqueId = attr(e, "meeting-unique-id");
    m_remoteControlAllow = readBool(e, "remote-control-allow");
    m_teacherInModeratorAllow = readBool(e, "teacher-in-moderator-allow");
    m_teacherInLobbyAllow = readBool(e, "teacher-in-lobby-allow");
    m_gridMaximizeAllow = readBool(e, "grid-maximize-allow");
    m_reconnectAllow = readBool(e, "reconnect-allow");
    m_maxUsersGridView = uintFromText(attr(e, "max-users-grid-view"));
    m_previewScreenAllow = readBool(e, "preview-screen-allow");
    m_moderatorPreviewScreenAllow = readBool(e, "moderator-preview-screen-allow");
    const QDomElement list = e.firstChildElement(QStringLiteral("quillon-clients"));
    for (QDomElement c = list.firstChildElement(QStringLiteral("quillon-client")); !c.isNull();
         c = c.nextSiblingElement()) {
        QuillonClient client;
        client.parse(c);
        m_clients.append(client);
    }
}

void ConnectedToMeetingIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("connected-to-meeting"));
    addBool(writer, "active-display-allow", m_activeDisplayAllow);
    addBool(writer, "audio-allow", m_audioAllow);
    addBool(writer, "camera-allow", m_cameraAllow);
    addBool(writer, "file-share-allow", m_fileShareAllow);
    addBool(writer, "active-camera", m_activeCamera);
    addBool(writer, "realtime-stats-enabled", m_realtimeStatsEnabled);
    addBool(writer, "whiteboard-allow", m_whiteboardAllow);
    addBool(writer, "login-as-teacher-allow", m_loginAsTeacherAllow);
    addBool(writer, "moderator-mode", m_moderatorMode);
    addInt(writer, "max-users", m_maxUsers);
    addBool(writer, "pixlane-allow", m_pixlaneAllow);
    addBool(writer, "broadcast-to-displays-allow", m_broadcastToDisplaysAllow);
    addText(writer, "meeting-unique-id", m_meetingUniqueId);
    addBool(writer, "remote-control-allow", m_remoteControlAllow);
    addBool(writer, "teacher-in-moderator-allow", m_teacherInModeratorAllow);
    addBool(writer, "teacher-in-lobby-allow", m_teacherInLobbyAllow);
    addBool(writer, "grid-maximize-allow", m_gridMaximizeAllow);
    addBool(writer, "reconnect-allow", m_reconnectAllow);
    addInt(writer, "max-users-grid-view", m_maxUsersGridView);
    addBool(writer, "preview-screen-allow", m_previewScreenAllow);
    addBool(writer, "moderator-preview-screen-allow", m_moderatorPreviewScreenAllow);
    writer->writeStartElement(QStringLiteral("quillon-clients"));
    for (const QuillonClient &client : m_clients)
        client.toXml(writer, true);
    writer->writeEndElement();
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

bool ConnectedToMeetingIq::operator==(const ConnectedToMeetingIq &o) const
{
    return sameStanza(o) && m_activeDisplayAllow == o.m_activeDisplayAllow && m_audioAllow == o.m_audioAllow
        && m_cameraAllow == o.m_cameraAllow && m_fileShareAllow == o.m_fileShareAllow
        && m_activeCamera == o.m_activeCamera && m_realtimeStatsEnabled == o.m_realtimeStatsEnabled
        && m_whiteboardAllow == o.m_whiteboardAllow && m_loginAsTeacherAllow == o.m_loginAsTeacherAllow
        && m_moderatorMode == o.m_moderatorMode && m_maxUsers == o.m_maxUsers
        && m_pixlaneAllow == o.m_pixlaneAllow && m_broadcastToDisplaysAllow == o.m_broadcastToDisplaysAllow
        && m_remoteControlAllow == o.m_remoteControlAllow
        && m_teacherInModeratorAllow == o.m_teacherInModeratorAllow
        && m_teacherInLobbyAllow == o.m_teacherInLobbyAllow && m_gridMaximizeAllow == o.m_gridMaximizeAllow
        && m_reconnectAllow == o.m_reconnectAllow && m_maxUsersGridView == o.m_maxUsersGridView
        && m_previewScreenAllow == o.m_previewScreenAllow
        && m_moderatorPreviewScreenAllow == o.m_moderatorPreviewScreenAllow && m_clients == o.m_clients
        && m_meetingUniqueId == o.m_meetingUniqueId;
}

// ---- ConnectionRefusedIq ----

ConnectionRefusedIq::ConnectionRefusedIq() : QuillonSignalingIq(Iq::Set)
{
    m_reason = -1;
}

bool ConnectionRefusedIq::isConnectionRefusedIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("connection-refused"), {QStringLiteral("reason")});
}

void ConnectionRefusedIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("connection-refused"));
    if (!e.isNull())
        m_reason = readInt(e, "reason");
}

void ConnectionRefusedIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("connection-refused"));
    addInt(writer, "reason", m_reason);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

// ---- ConnectToQuillonNotificationIq ----

ConnectToQuillonNotificationIq::ConnectToQuillonNotificationIq() : QuillonSignalingIq(Iq::Set) {}

bool ConnectToQuillonNotificationIq::isConnectToQuillonNotificationIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("connect-to-meeting-notification"),
                   {QStringLiteral("client-jid"), QStringLiteral("uid"), QStringLiteral("name"),
                    QStringLiteral("device-type"), QStringLiteral("device-os")});
}

void ConnectToQuillonNotificationIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("connect-to-meeting-notification"));
    if (e.isNull())
        return;
    m_clientJid = attr(e, "client-jid");
    m_uid = attr(e, "uid");
    m_name = attr(e, "name");
    m_deviceType = attr(e, "device-type");
    m_deviceOs = attr(e, "device-os");
    if (e.hasAttribute(QStringLiteral("screen-label")))
        m_screenLabel = attr(e, "screen-label");
    if (e.hasAttribute(QStringLiteral("camera-label")))
        m_cameraLabel = attr(e, "camera-label");
    if (e.hasAttribute(QStringLiteral("audio-label")))
        m_audioLabel = attr(e, "audio-label");
    m_rotate = readInt(e, "rotate");
}

void ConnectToQuillonNotificationIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("connect-to-meeting-notification"));
    addRequired(writer, "client-jid", m_clientJid);
    addRequired(writer, "uid", m_uid);
    addRequired(writer, "name", m_name);
    addRequired(writer, "device-type", m_deviceType);
    addRequired(writer, "device-os", m_deviceOs);
    addText(writer, "screen-label", m_screenLabel);
    addText(writer, "camera-label", m_cameraLabel);
    addText(writer, "audio-label", m_audioLabel);
    addInt(writer, "rotate", m_rotate);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

bool ConnectToQuillonNotificationIq::operator==(const ConnectToQuillonNotificationIq &o) const
{
    return sameStanza(o) && m_clientJid == o.m_clientJid && m_uid == o.m_uid && m_name == o.m_name
        && m_deviceType == o.m_deviceType && m_deviceOs == o.m_deviceOs && m_screenLabel == o.m_screenLabel
        && m_cameraLabel == o.m_cameraLabel && m_audioLabel == o.m_audioLabel && m_rotate == o.m_rotate;
}

// ---- DisconnectFromMeetingIq ----

DisconnectFromMeetingIq::DisconnectFromMeetingIq() : QuillonSignalingIq(Iq::Set) {}

bool DisconnectFromMeetingIq::isDisconnectFromMeetingIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("disconnect-from-meeting"), {});
}

void DisconnectFromMeetingIq::parseElementFromChild(const QDomElement &element)
{
    parseWrapper(element);
}

void DisconnectFromMeetingIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("disconnect-from-meeting"));
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

// ---- debug printers ----

QDebug operator<<(QDebug debug, const ConnectToMeetingIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Connect to Meeting IQ: \n";
    commonLines(debug, iq) << "clientJid:" << iq.clientJid() << "\n"
                           << "quillonVersion:" << iq.quillonVersion() << "\n"
                           << "name:" << iq.name() << "\n"
                           << "deviceType:" << iq.deviceType() << "\n"
                           << "deviceOS:" << iq.deviceOs() << "\n"
                           << "screenLabel:" << iq.screenLabel() << "\n"
                           << "cameraLabel:" << iq.cameraLabel() << "\n"
                           << "audioLabel:" << iq.audioLabel() << "\n"
                           << "meetingId:" << iq.meetingId() << "\n"
                           << "rotate:" << iq.rotate() << "\n"
                           << "width:" << iq.width() << "\n"
                           << "height:" << iq.height() << "\n"
                           << "mutedScreen:" << iq.mutedScreen() << "\n"
                           << "mutedMic:" << iq.mutedMic() << "\n"
                           << "touchbackControl:" << iq.touchbackControl() << "\n"
                           << "teacher:" << iq.teacher() << "\n"
                           << "connectionStatus:" << iq.connectionStatus() << "\n"
                           << "reconnectAllow:" << iq.reconnectAllow() << "\n"
                           << "screenPreviewAllow:" << iq.previewScreenAllow() << "\n"
                           << "teacherCredentials:" << "\n"
                           << "Teacher Credentials: \n"
                           << "token:" << iq.teacherCredentials().token() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const ConnectedToMeetingIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Connected To Meeting IQ: \n";
    commonLines(debug, iq) << "isActiveDisplayAllow:" << iq.activeDisplayAllow() << "\n"
                           << "isAudioAllow:" << iq.audioAllow() << "\n"
                           << "isCameraAllow:" << iq.cameraAllow() << "\n"
                           << "isFileShareAllow:" << iq.fileShareAllow() << "\n"
                           << "isActiveCamera:" << iq.activeCamera() << "\n"
                           << "isRealTimeStatsEnabled:" << iq.realtimeStatsEnabled() << "\n"
                           << "isWhiteboardAllow:" << iq.whiteboardAllow() << "\n"
                           << "isLoginAsTeacherAllow:" << iq.loginAsTeacherAllow() << "\n"
                           << "moderatorMode:" << iq.moderatorMode() << "\n"
                           << "maxUsers:" << iq.maxUsers() << "\n"
                           << "isPixlaneAllow:" << iq.pixlaneAllow() << "\n"
                           << "isBroadcastToDisplaysAllow" << iq.broadcastToDisplaysAllow() << "\n"
                           << "isRemoteControlAllow:" << iq.remoteControlAllow() << "\n"
                           << "meetingUuid:" << iq.meetingUniqueId() << "\n"
                           << "teacher-in-moderator-allow" << iq.teacherInModeratorAllow() << "\n"
                           << "teacher-in-lobby-allow" << iq.teacherInLobbyAllow() << "\n"
                           << "grid-maximize-allow" << iq.gridMaximizeAllow() << "\n"
                           << "reconnect-allow" << iq.reconnectAllow() << "\n"
                           << "max-users-grid-view" << iq.maxUsersGridView() << "\n"
                           << "preview-screen-allow" << iq.previewScreenAllow() << "\n"
                           << "moderator-preview-screen-allow" << iq.moderatorPreviewScreenAllow() << "\n"
                           << "Clients:" << "\n";
    for (const QuillonClient &client : iq.clients())
        debug << client;
    return debug;
}

QDebug operator<<(QDebug debug, const ConnectionRefusedIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Connection Refused IQ: \n";
    commonLines(debug, iq) << "reason:" << iq.reason() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const ConnectToQuillonNotificationIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Connect To Quillon Notification IQ: ";
    commonLines(debug, iq) << "clientJid:" << iq.clientJid() << "\n"
                           << "uuid:" << iq.uid() << "\n"
                           << "name:" << iq.name() << "\n"
                           << "deviceType:" << iq.deviceType() << "\n"
                           << "deviceOS:" << iq.deviceOs() << "\n"
                           << "screenLabel:" << iq.screenLabel() << "\n"
                           << "cameraLabel:" << iq.cameraLabel() << "\n"
                           << "audioLabel:" << iq.audioLabel() << "\n"
                           << "rotate:" << iq.rotate() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const DisconnectFromMeetingIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Disconnect From Meeting IQ: \n";
    commonLines(debug, iq);
    return debug;
}

} // namespace xmpp::iq
