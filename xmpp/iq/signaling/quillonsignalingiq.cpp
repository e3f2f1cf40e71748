#include <xmpp/iq/signaling/quillonsignalingiq.h>

#include <xmpp/iq/signaling/signalingwire.h>

#include <QXmlStreamWriter>

namespace xmpp::iq {

using namespace wire;
using namespace signalingwire;

namespace {
const char *const kWrapper = "quillon-signaling";
const char *const kNamespace = "https://www.quillon.example/ns/quillon-signaling";

QString attr(const QDomElement &e, const char *name)
{
    return e.attribute(QLatin1String(name));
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

const Description<ConnectToMeetingIq::TeacherCredentials> &ConnectToMeetingIq::TeacherCredentials::description()
{
    static const Description<TeacherCredentials> description{QStringLiteral("teacher-credentials"),
                                                             {optionalText("token", &TeacherCredentials::m_token)}};
    return description;
}

// ---- ConnectToMeetingIq ----

ConnectToMeetingIq::ConnectToMeetingIq() : QuillonSignalingIq(Iq::Set)
{
    m_mutedMic = true;
}

const Description<ConnectToMeetingIq> &ConnectToMeetingIq::description()
{
    static const Description<ConnectToMeetingIq> description{
        QStringLiteral("connect-to-meeting"),
        {printedAs(optionalText("client-jid", &ConnectToMeetingIq::m_clientJid), "clientJid:"),
         printedAs(optionalText("quillon-version", &ConnectToMeetingIq::m_quillonVersion), "quillonVersion:"),
         optionalText("branding", &ConnectToMeetingIq::m_branding),
         printedAs(requiredText("name", &ConnectToMeetingIq::m_name), "name:"),
         printedAs(requiredText("device-type", &ConnectToMeetingIq::m_deviceType), "deviceType:"),
         printedAs(requiredText("device-os", &ConnectToMeetingIq::m_deviceOs), "deviceOS:"),
         printedAs(orElse(optionalText("screen-label", &ConnectToMeetingIq::m_screenLabel), "screen"), "screenLabel:"),
         printedAs(orElse(optionalText("camera-label", &ConnectToMeetingIq::m_cameraLabel), "camera"), "cameraLabel:"),
         printedAs(orElse(optionalText("audio-label", &ConnectToMeetingIq::m_audioLabel), "audio"), "audioLabel:"),
         printedAs(requiredText("meeting-id", &ConnectToMeetingIq::m_meetingId), "meetingId:"),
         flagOrNumber("rotate", &ConnectToMeetingIq::m_rotate, 0),
         flagOrNumber("width", &ConnectToMeetingIq::m_width, 0, true),
         flagOrNumber("height", &ConnectToMeetingIq::m_height, 0, true),
         printedAs(flagOrNumber("muted-screen", &ConnectToMeetingIq::m_mutedScreen, false), "mutedScreen:"),
         printedAs(flagOrNumber("muted-mic", &ConnectToMeetingIq::m_mutedMic, false), "mutedMic:"),
         printedAs(flagOrNumber("reconnect-allow", &ConnectToMeetingIq::m_reconnectAllow, false), "reconnectAllow:"),
         printedAs(flagOrNumber("preview-screen-allow", &ConnectToMeetingIq::m_previewScreenAllow, false),
                   "screenPreviewAllow:"),
         printedAs(flagOrNumber("touchback-control", &ConnectToMeetingIq::m_touchbackControl, false),
                   "touchbackControl:"),
         flagOrNumber("teacher", &ConnectToMeetingIq::m_teacher, 0),
         printedAs(flagOrNumber("connection-status", &ConnectToMeetingIq::m_connectionStatus, 0), "connectionStatus:")},
        {nested(&ConnectToMeetingIq::m_teacherCredentials, "teacherCredentials:")}};
    return description;
}

XMPP_SIGNALING_IQ_FROM_DESCRIPTION(ConnectToMeetingIq)

// ---- ConnectedToMeetingIq ----

ConnectedToMeetingIq::ConnectedToMeetingIq() : QuillonSignalingIq(Iq::Set)
{
    m_maxUsers = -1;
}

const Description<ConnectedToMeetingIq> &ConnectedToMeetingIq::description()
{
    static const Description<ConnectedToMeetingIq> description{
        QStringLiteral("connected-to-meeting"),
        {printedAs(flagOrNumber("active-display-allow", &ConnectedToMeetingIq::m_activeDisplayAllow, false, true),
                   "isActiveDisplayAllow:"),
         printedAs(flagOrNumber("audio-allow", &ConnectedToMeetingIq::m_audioAllow, false, true), "isAudioAllow:"),
         printedAs(flagOrNumber("camera-allow", &ConnectedToMeetingIq::m_cameraAllow, false, true), "isCameraAllow:"),
         printedAs(flagOrNumber("file-share-allow", &ConnectedToMeetingIq::m_fileShareAllow, false, true),
                   "isFileShareAllow:"),
         printedAs(flagOrNumber("active-camera", &ConnectedToMeetingIq::m_activeCamera, false, true),
                   "isActiveCamera:"),
         printedAs(flagOrNumber("realtime-stats-enabled", &ConnectedToMeetingIq::m_realtimeStatsEnabled, false),
                   "isRealTimeStatsEnabled:"),
         printedAs(flagOrNumber("whiteboard-allow", &ConnectedToMeetingIq::m_whiteboardAllow, false, true),
                   "isWhiteboardAllow:"),
         printedAs(flagOrNumber("login-as-teacher-allow", &ConnectedToMeetingIq::m_loginAsTeacherAllow, false),
                   "isLoginAsTeacherAllow:"),
         printedAs(flagOrNumber("moderator-mode", &ConnectedToMeetingIq::m_moderatorMode, false, true),
                   "moderatorMode:"),
         printedAs(flagOrNumber("max-users", &ConnectedToMeetingIq::m_maxUsers, 0), "maxUsers:"),
         printedAs(flagOrNumber("pixlane-allow", &ConnectedToMeetingIq::m_pixlaneAllow, false), "isPixlaneAllow:"),
         printedAs(flagOrNumber("broadcast-to-displays-allow",
                                &ConnectedToMeetingIq::m_broadcastToDisplaysAllow, false),
                   "isBroadcastToDisplaysAllow"),
         printedAs(optionalText("meeting-unique-id", &ConnectedToMeetingIq::m_meetingUniqueId), "meetingUuid:"),
         printedAs(flagOrNumber("remote-control-allow", &ConnectedToMeetingIq::m_remoteControlAllow, false),
                   "isRemoteControlAllow:"),
         printedAs(flagOrNumber("teacher-in-moderator-allow", &ConnectedToMeetingIq::m_teacherInModeratorAllow, false),
                   "teacher-in-moderator-allow"),
         printedAs(flagOrNumber("teacher-in-lobby-allow", &ConnectedToMeetingIq::m_teacherInLobbyAllow, false),
                   "teacher-in-lobby-allow"),
         printedAs(flagOrNumber("grid-maximize-allow", &ConnectedToMeetingIq::m_gridMaximizeAllow, false),
                   "grid-maximize-allow"),
         printedAs(flagOrNumber("reconnect-allow", &ConnectedToMeetingIq::m_reconnectAllow, false), "reconnect-allow"),
         printedAs(flagOrNumber("max-users-grid-view", &ConnectedToMeetingIq::m_maxUsersGridView, 0u),
                   "max-users-grid-view"),
         printedAs(flagOrNumber("preview-screen-allow", &ConnectedToMeetingIq::m_previewScreenAllow, false),
                   "preview-screen-allow"),
         printedAs(flagOrNumber("moderator-preview-screen-allow",
                                &ConnectedToMeetingIq::m_moderatorPreviewScreenAllow, false),
                   "moderator-preview-screen-allow")},
        {list("quillon-clients", "quillon-client", &ConnectedToMeetingIq::m_clients, "Clients:")}};
    return description;
}

XMPP_SIGNALING_IQ_FROM_DESCRIPTION(ConnectedToMeetingIq)

// ---- ConnectionRefusedIq ----

ConnectionRefusedIq::ConnectionRefusedIq() : QuillonSignalingIq(Iq::Set)
{
    m_reason = -1;
}

const Description<ConnectionRefusedIq> &ConnectionRefusedIq::description()
{
    static const Description<ConnectionRefusedIq> description{
        QStringLiteral("connection-refused"),
        {flagOrNumber("reason", &ConnectionRefusedIq::m_reason, 0, true)}};
    return description;
}

XMPP_SIGNALING_IQ_CODEC_FROM_DESCRIPTION(ConnectionRefusedIq)

// ---- ConnectToQuillonNotificationIq ----

ConnectToQuillonNotificationIq::ConnectToQuillonNotificationIq() : QuillonSignalingIq(Iq::Set) {}

const Description<ConnectToQuillonNotificationIq> &ConnectToQuillonNotificationIq::description()
{
    static const Description<ConnectToQuillonNotificationIq> description{
        QStringLiteral("connect-to-meeting-notification"),
        {printedAs(requiredText("client-jid", &ConnectToQuillonNotificationIq::m_clientJid), "clientJid:"),
         printedAs(requiredText("uid", &ConnectToQuillonNotificationIq::m_uid), "uuid:"),
         requiredText("name", &ConnectToQuillonNotificationIq::m_name),
         printedAs(requiredText("device-type", &ConnectToQuillonNotificationIq::m_deviceType), "deviceType:"),
         printedAs(requiredText("device-os", &ConnectToQuillonNotificationIq::m_deviceOs), "deviceOS:"),
         printedAs(keptWhenAbsent(optionalText("screen-label", &ConnectToQuillonNotificationIq::m_screenLabel)),
                   "screenLabel:"),
         printedAs(keptWhenAbsent(optionalText("camera-label", &ConnectToQuillonNotificationIq::m_cameraLabel)),
                   "cameraLabel:"),
         printedAs(keptWhenAbsent(optionalText("audio-label", &ConnectToQuillonNotificationIq::m_audioLabel)),
                   "audioLabel:"),
         flagOrNumber("rotate", &ConnectToQuillonNotificationIq::m_rotate, 0)}};
    return description;
}

XMPP_SIGNALING_IQ_FROM_DESCRIPTION(ConnectToQuillonNotificationIq)

// ---- DisconnectFromMeetingIq ----

DisconnectFromMeetingIq::DisconnectFromMeetingIq() : QuillonSignalingIq(Iq::Set) {}

const Description<DisconnectFromMeetingIq> &DisconnectFromMeetingIq::description()
{
    static const Description<DisconnectFromMeetingIq> description{
        QStringLiteral("disconnect-from-meeting"),
        {}};
    return description;
}

XMPP_SIGNALING_IQ_CODEC_FROM_DESCRIPTION(DisconnectFromMeetingIq)

QDebug operator<<(QDebug debug, const ConnectToMeetingIq &iq)
{
    return printIq(debug, iq, "Connect to Meeting IQ: \n");
}

QDebug operator<<(QDebug debug, const ConnectedToMeetingIq &iq)
{
    return printIq(debug, iq, "Connected To Meeting IQ: \n");
}

QDebug operator<<(QDebug debug, const ConnectionRefusedIq &iq)
{
    return printIq(debug, iq, "Connection Refused IQ: \n");
}

QDebug operator<<(QDebug debug, const ConnectToQuillonNotificationIq &iq)
{
    return printIq(debug, iq, "Connect To Quillon Notification IQ: ");
}

QDebug operator<<(QDebug debug, const DisconnectFromMeetingIq &iq)
{
    return printIq(debug, iq, "Disconnect From Meeting IQ: \n");
}

} // namespace xmpp::iq
