#include <xmpp/iq/meetings/meetingsiq.h>

#include <QXmlStreamWriter>

namespace xmpp::iq {

using namespace wire;

namespace {
const char *const kWrapper = "meetings";
const char *const kNamespace = "https://www.quillon.example/ns/meetings";

QString attr(const QDomElement &e, const char *name)
{
    return e.attribute(QLatin1String(name));
}

void addAttr(QXmlStreamWriter *writer, const char *name, const QString &value)
{
    helperToXmlAddAttribute(writer, QLatin1String(name), value);
}

// "services": the first "service" child and every following sibling, whatever its name.
void parseServices(const QDomElement &classElement, QList<halcyon::ServiceDefinition> &services)
{
    const QDomElement list = classElement.firstChildElement(QStringLiteral("services"));
    for (QDomElement s = list.firstChildElement(QStringLiteral("service")); !s.isNull();
         s = s.nextSiblingElement()) {
        services.append(halcyon::ServiceDefinition(attr(s, "name"), attr(s, "host"), attr(s, "port")));
    }
}

void writeServices(QXmlStreamWriter *writer, const QList<halcyon::ServiceDefinition> &services)
{
    if (services.isEmpty())
        return;
    writer->writeStartElement(QStringLiteral("services"));
    for (const halcyon::ServiceDefinition &service : services) {
        writer->writeStartElement(QStringLiteral("service"));
        addAttr(writer, "name", service.name());
        addAttr(writer, "host", service.address().isNull() ? QString() : service.address().toString());
        addAttr(writer, "port", service.port() ? QString::number(service.port()) : QString());
        writer->writeEndElement();
    }
    writer->writeEndElement();
}

// The lines every IQ printer starts with.
QDebug &commonLines(QDebug &debug, const Iq &iq, const QDateTime &ts)
{
    debug << "type:" << iqTypeText(iq.type()) << "\n"
          << "id:" << iq.id() << "\n"
          << "from:" << iq.from() << "\n"
          << "to:" << iq.to() << "\n"
          << "ts:" << ts << "\n";
    return debug;
}

void printServices(QDebug &debug, const QList<halcyon::ServiceDefinition> &services, const char *label)
{
    for (const halcyon::ServiceDefinition &s : services)
        debug << label << s.name() << s.address().toString() << s.port() << "\n";
}
} // namespace

// ---- Lobby ----

void Lobby::parse(const QDomElement &classElement)
{
    const QDomElement size =
        classElement.firstChildElement(QStringLiteral("lobby")).firstChildElement(QStringLiteral("size"));
    if (!size.isNull())
        m_size = intFromText(size.text());
}

void Lobby::toXml(QXmlStreamWriter *writer) const
{
    if (m_size == 0)
        return;
    writer->writeStartElement(QStringLiteral("lobby"));
    writeTextElement(writer, QStringLiteral("size"), QString::number(m_size));
    writer->writeEndElement();
}

// ---- MeetingsIq ----

MeetingsIq::MeetingsIq(Iq::Type type, const QDateTime &ts) : Iq(type), m_ts(ts) {}

QString MeetingsIq::ns()
{
    return QString::fromLatin1(kNamespace);
}

bool MeetingsIq::isMeetingsIq(const QDomElement &element)
{
    return isFamilyIq(element, QLatin1String(kWrapper), ns(), {QStringLiteral("ts")});
}

bool MeetingsIq::parseWrapper(const QDomElement &element)
{
    const QDomElement w = wrapper(element, QLatin1String(kWrapper));
    if (w.isNull())
        return false;
    m_ts = tsFromText(attr(w, "ts"));
    return true;
}

void MeetingsIq::writeWrapperStart(QXmlStreamWriter *writer) const
{
    writer->writeStartElement(QLatin1String(kWrapper));
    writer->writeDefaultNamespace(ns());
    writer->writeAttribute(QStringLiteral("ts"), tsText(m_ts));
}

void MeetingsIq::writeWrapperEnd(QXmlStreamWriter *writer) const
{
    writer->writeEndElement();
}

void MeetingsIq::parseElementFromChild(const QDomElement &element)
{
    m_ts = tsFromText(attr(element, "ts"));
}

void MeetingsIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writeWrapperEnd(writer);
}

QDomElement MeetingsIq::classElement(const QDomElement &iq, const QString &name)
{
    return wrapper(iq, QLatin1String(kWrapper)).firstChildElement(name);
}

bool MeetingsIq::isClass(const QDomElement &iq, const QString &name, const QStringList &attributes,
                         const QStringList &children)
{
    return isMeetingsIq(iq)
        && hasClassElement(wrapper(iq, QLatin1String(kWrapper)), name, attributes, children);
}

// ---- CreateMeetingIq ----

CreateMeetingIq::CreateMeetingIq(const QString &apiVersion, const QString &quillonVersion,
                                 const QList<halcyon::ServiceDefinition> &services, const QString &branding,
                                 const Lobby &lobby)
    : MeetingsIq(Iq::Set)
{
    m_apiVersion = apiVersion;
    m_quillonVersion = quillonVersion;
    m_services = services;
    m_branding = branding;
    m_lobby = lobby;
}

bool CreateMeetingIq::isCreateMeetingIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("create-meeting"), {QStringLiteral("api-version")});
}

void CreateMeetingIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = classElement(element, QStringLiteral("create-meeting"));
    if (e.isNull())
        return;
    m_apiVersion = attr(e, "api-version");
    m_quillonVersion = attr(e, "quillon-version");
    m_branding = attr(e, "branding");
    parseServices(e, m_services);
    m_lobby.parse(e);
}

void CreateMeetingIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("create-meeting"));
    addAttr(writer, "api-version", m_apiVersion);
    addAttr(writer, "quillon-version", m_quillonVersion);
    addAttr(writer, "branding", m_branding);
    writeServices(writer, m_services);
    m_lobby.toXml(writer);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

// ---- MeetingCreatedIq ----

MeetingCreatedIq::MeetingCreatedIq(const QDateTime &expiry, const QString &meetingId,
                                   const QString &meetingUniqueId, const QString &mucJid,
                                   const QString &branding, const Lobby &lobby)
    : MeetingsIq(Iq::Result)
{
    m_expiry = expiry;
    m_meetingId = meetingId;
    m_meetingUniqueId = meetingUniqueId;
    m_mucJid = mucJid;
    m_branding = branding;
    m_lobby = lobby;
}

bool MeetingCreatedIq::isMeetingCreatedIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("meeting-created"),
                   {QStringLiteral("expiry-ts"), QStringLiteral("meeting-id"), QStringLiteral("muc-jid")});
}

void MeetingCreatedIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = classElement(element, QStringLiteral("meeting-created"));
    if (e.isNull())
        return;
    m_expiry = tsFromText(attr(e, "expiry-ts"));
    m_meetingId = attr(e, "meeting-id");
    m_meetingUniqueId = attr(e, "meeting-unique-id");
    m_mucJid = attr(e, "muc-jid");
    m_branding = attr(e, "branding");
    m_lobby.parse(e);
}

void MeetingCreatedIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("meeting-created"));
    writer->writeAttribute(QStringLiteral("expiry-ts"), tsText(m_expiry));
    addAttr(writer, "meeting-id", m_meetingId);
    addAttr(writer, "meeting-unique-id", m_meetingUniqueId);
    addAttr(writer, "muc-jid", m_mucJid);
    addAttr(writer, "branding", m_branding);
    m_lobby.toXml(writer);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

// ---- one-attribute classes ----

MeetingIdIq::MeetingIdIq(const QString &element, Iq::Type type, const QString &meetingId)
    : MeetingsIq(type), m_element(element)
{
    m_meetingId = meetingId;
}

void MeetingIdIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = classElement(element, m_element);
    if (!e.isNull())
        m_meetingId = attr(e, "meeting-id");
}

void MeetingIdIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(m_element);
    addAttr(writer, "meeting-id", m_meetingId);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

#define XMPP_MEETING_ID_IQ(Class, element, type)                                                   \
    Class::Class(const QString &meetingId) : MeetingIdIq(QStringLiteral(element), type, meetingId) {} \
    bool Class::is##Class(const QDomElement &iq)                                                   \
    {                                                                                              \
        return isClass(iq, QStringLiteral(element), {QStringLiteral("meeting-id")});               \
    }

XMPP_MEETING_ID_IQ(TerminateMeetingIq, "terminate-meeting", Iq::Set)
XMPP_MEETING_ID_IQ(MeetingTerminatedIq, "meeting-terminated", Iq::Set)
XMPP_MEETING_ID_IQ(ExitLobbyIq, "exit-lobby", Iq::Set)
XMPP_MEETING_ID_IQ(RequestLobbyMetaIq, "request-lobby-meta", Iq::Get)

// ---- RequestReceiverJidIq ----

RequestReceiverJidIq::RequestReceiverJidIq(const QString &meetingId, const QString &apiVersion)
    : MeetingsIq(Iq::Get)
{
    m_meetingId = meetingId;
    m_apiVersion = apiVersion;
}

bool RequestReceiverJidIq::isRequestReceiverJidIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("request-receiver-jid"), {QStringLiteral("meeting-id")});
}

void RequestReceiverJidIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = classElement(element, QStringLiteral("request-receiver-jid"));
    if (!e.isNull())
        m_meetingId = attr(e, "meeting-id"); // the api version stays the one given at construction
}

void RequestReceiverJidIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("request-receiver-jid"));
    addAttr(writer, "meeting-id", m_meetingId);
    addAttr(writer, "api-version", m_apiVersion);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

// ---- ReceiverJidIq ----

ReceiverJidIq::ReceiverJidIq(const QString &meetingId, const QString &meetingUniqueId,
                             const QString &receiverJid, const QString &status, const QString &branding,
                             const Lobby &lobby)
    : MeetingsIq(Iq::Result)
{
    m_meetingId = meetingId;
    m_meetingUniqueId = meetingUniqueId;
    m_receiverJid = receiverJid;
    m_status = status;
    m_branding = branding;
    m_lobby = lobby;
}

bool ReceiverJidIq::isReceiverJidIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("receiver-jid"),
                   {QStringLiteral("meeting-id"), QStringLiteral("status")});
}

void ReceiverJidIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = classElement(element, QStringLiteral("receiver-jid"));
    if (e.isNull())
        return;
    m_meetingId = attr(e, "meeting-id");
    m_meetingUniqueId = attr(e, "meeting-unique-id");
    m_receiverJid = attr(e, "receiver-jid");
    m_status = attr(e, "status");
    m_branding = attr(e, "branding");
    parseServices(e, m_services);
    m_lobby.parse(e);
}

void ReceiverJidIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("receiver-jid"));
    addAttr(writer, "meeting-id", m_meetingId);
    addAttr(writer, "meeting-unique-id", m_meetingUniqueId);
    addAttr(writer, "receiver-jid", m_receiverJid);
    addAttr(writer, "status", m_status);
    addAttr(writer, "branding", m_branding);
    writeServices(writer, m_services);
    m_lobby.toXml(writer);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

// ---- MeetingErrorIq ----

MeetingErrorIq::MeetingErrorIq(const QDateTime &meetingTs) : Iq(Iq::Error)
{
    m_meetingTs = meetingTs;
}

bool MeetingErrorIq::isMeetingErrorIq(const QDomElement &element)
{
    const QDomElement error = element.firstChildElement(QStringLiteral("error"));
    if (error.isNull() || !error.hasAttribute(QStringLiteral("code")) || !error.hasAttribute(QStringLiteral("type")))
        return false;
    const QDomElement meetings = error.firstChildElement(QLatin1String(kWrapper));
    return !meetings.isNull() && meetings.hasAttribute(QStringLiteral("ts"))
        && meetings.hasAttribute(QStringLiteral("type"));
}

void MeetingErrorIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement error = element.firstChildElement(QStringLiteral("error"));
    if (error.isNull())
        return;
    const QString code = attr(error, "code");
    if (!code.isEmpty())
        m_errorCode = intFromText(code);
    m_errorType = attr(error, "type");
    const QDomElement meetings = error.firstChildElement(QLatin1String(kWrapper));
    if (meetings.isNull())
        return;
    const QString ts = attr(meetings, "ts");
    if (!ts.isEmpty())
        m_meetingTs = tsFromText(ts);
    m_meetingType = attr(meetings, "type");
    m_meetingMessage = meetings.text();
}

// ---- lobby values ----

void LobbyMember::parse(const QDomElement &member)
{
    m_clientJid = attr(member, "client-jid");
    m_joinTs = attr(member, "join-ts");
    const QDomElement name = member.firstChildElement(QStringLiteral("name"));
    if (!name.isNull())
        m_name = name.text();
}

void LobbyMember::toXml(QXmlStreamWriter *writer) const
{
    writer->writeStartElement(QStringLiteral("member"));
    addAttr(writer, "client-jid", m_clientJid);
    addAttr(writer, "join-ts", m_joinTs);
    writeTextElement(writer, QStringLiteral("name"), m_name);
    writer->writeEndElement();
}

void LobbyMeta::parse(const QDomElement &parent)
{
    const QDomElement e = parent.firstChildElement(QStringLiteral("lobby-meta"));
    if (e.isNull())
        return;
    m_meetingId = attr(e, "meeting-id");
    const QDomElement size = e.firstChildElement(QStringLiteral("size"));
    if (!size.isNull())
        m_size = intFromText(size.text());
    const QDomElement members = e.firstChildElement(QStringLiteral("members"));
    for (QDomElement m = members.firstChildElement(QStringLiteral("member")); !m.isNull();
         m = m.nextSiblingElement()) {
        LobbyMember member;
        member.parse(m);
        m_members.append(member);
    }
}

void LobbyMeta::toXml(QXmlStreamWriter *writer) const
{
    writer->writeStartElement(QStringLiteral("lobby-meta"));
    addAttr(writer, "meeting-id", m_meetingId);
    writeTextElement(writer, QStringLiteral("size"), QString::number(m_size));
    if (!m_members.isEmpty()) {
        writer->writeStartElement(QStringLiteral("members"));
        for (const LobbyMember &member : m_members)
            member.toXml(writer);
        writer->writeEndElement();
    }
    writer->writeEndElement();
}

// ---- JoinLobbyIq ----

JoinLobbyIq::JoinLobbyIq(const QString &meetingId, const QString &branding, const QString &name)
    : MeetingsIq(Iq::Set)
{
    m_meetingId = meetingId;
    m_branding = branding;
    m_name = name;
}

bool JoinLobbyIq::isJoinLobbyIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("join-lobby"),
                   {QStringLiteral("meeting-id"), QStringLiteral("branding")}, {QStringLiteral("name")});
}

void JoinLobbyIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = classElement(element, QStringLiteral("join-lobby"));
    if (e.isNull())
        return;
    m_meetingId = attr(e, "meeting-id");
    m_branding = attr(e, "branding");
    m_name = e.firstChildElement(QStringLiteral("name")).text();
}

void JoinLobbyIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("join-lobby"));
    addAttr(writer, "meeting-id", m_meetingId);
    addAttr(writer, "branding", m_branding);
    writeTextElement(writer, QStringLiteral("name"), m_name);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

// ---- LobbyJoinedIq ----

LobbyJoinedIq::LobbyJoinedIq(const QString &meetingId, const QString &joinTs, const QString &clientJid,
                             const QString &name)
    : MeetingsIq(Iq::Get)
{
    m_meetingId = meetingId;
    m_joinTs = joinTs;
    m_clientJid = clientJid;
    m_name = name;
}

bool LobbyJoinedIq::isLobbyJoinedIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("lobby-joined"),
                   {QStringLiteral("meeting-id"), QStringLiteral("join-ts")});
}

void LobbyJoinedIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = classElement(element, QStringLiteral("lobby-joined"));
    if (e.isNull())
        return;
    m_meetingId = attr(e, "meeting-id");
    m_joinTs = attr(e, "join-ts");
    m_clientJid = attr(e, "client-jid");
    m_name = e.firstChildElement(QStringLiteral("name")).text();
}

void LobbyJoinedIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("lobby-joined"));
    addAttr(writer, "meeting-id", m_meetingId);
    addAttr(writer, "join-ts", m_joinTs);
    if (!m_name.isEmpty())
        writeTextElement(writer, QStringLiteral("name"), m_name);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

// ---- attribute-only lobby classes ----

LobbyAttributesIq::LobbyAttributesIq(const QString &element, int fields, Iq::Type type,
                                     const QString &meetingId, const QString &clientJid,
                                     const QString &method)
    : MeetingsIq(type), m_element(element), m_fields(fields)
{
    m_meetingId = meetingId;
    m_clientJid = clientJid;
    m_method = method;
}

void LobbyAttributesIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = classElement(element, m_element);
    if (e.isNull())
        return;
    m_meetingId = attr(e, "meeting-id");
    if (m_fields & ClientJidField)
        m_clientJid = attr(e, "client-jid");
    if (m_fields & MethodField)
        m_method = attr(e, "method");
}

void LobbyAttributesIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(m_element);
    addAttr(writer, "meeting-id", m_meetingId);
    if (m_fields & ClientJidField)
        addAttr(writer, "client-jid", m_clientJid);
    if (m_fields & MethodField)
        addAttr(writer, "method", m_method);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

LobbyExitedIq::LobbyExitedIq(const QString &meetingId, const QString &clientJid, const QString &method)
    : LobbyAttributesIq(QStringLiteral("lobby-exited"), MeetingIdField | ClientJidField | MethodField,
                        Iq::Get, meetingId, clientJid, method)
{
}

bool LobbyExitedIq::isLobbyExitedIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("lobby-exited"), {QStringLiteral("meeting-id")});
}

DropFromLobbyIq::DropFromLobbyIq(const QString &meetingId, const QString &clientJid)
    : LobbyAttributesIq(QStringLiteral("drop-from-lobby"), MeetingIdField | ClientJidField, Iq::Set,
                        meetingId, clientJid, QString())
{
}

bool DropFromLobbyIq::isDropFromLobbyIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("drop-from-lobby"),
                   {QStringLiteral("meeting-id"), QStringLiteral("client-jid")});
}

DroppedFromLobbyIq::DroppedFromLobbyIq(const QString &meetingId, const QString &clientJid,
                                       const QString &method)
    : LobbyAttributesIq(QStringLiteral("dropped-from-lobby"),
                        MeetingIdField | ClientJidField | MethodField, Iq::Set, meetingId, clientJid,
                        method)
{
}

bool DroppedFromLobbyIq::isDroppedFromLobbyIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("dropped-from-lobby"), {QStringLiteral("meeting-id")});
}

RejectedFromLobbyIq::RejectedFromLobbyIq(const QString &meetingId, const QString &method)
    : LobbyAttributesIq(QStringLiteral("rejected-from-lobby"), MeetingIdField | MethodField, Iq::Get,
                        meetingId, QString(), method)
{
}

bool RejectedFromLobbyIq::isRejectedFromLobbyIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("rejected-from-lobby"),
                   {QStringLiteral("meeting-id"), QStringLiteral("method")});
}

// ---- LobbyMetaIq ----

LobbyMetaIq::LobbyMetaIq() : MeetingsIq(Iq::Get) {}

bool LobbyMetaIq::isLobbyMetaIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("lobby-meta"), {QStringLiteral("meeting-id")});
}

void LobbyMetaIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    m_lobbyMeta.parse(wrapper(element, QLatin1String(kWrapper)));
}

void LobbyMetaIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    m_lobbyMeta.toXml(writer);
    writeWrapperEnd(writer);
}

// ---- debug printers ----

QDebug operator<<(QDebug debug, const Lobby &lobby)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "Lobby: \n" << "size:" << lobby.size() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const CreateMeetingIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Create Meeting IQ: \n";
    commonLines(debug, iq, iq.ts()) << "apiVersion:" << iq.apiVersion() << "\n"
                                    << "quillonVersion:" << iq.quillonVersion() << "\n"
                                    << "branding:" << iq.branding() << "\n"
                                    << "services:" << "\n";
    printServices(debug, iq.services(), "  service:");
    return debug << iq.lobby();
}

QDebug operator<<(QDebug debug, const MeetingCreatedIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Meeting Created IQ: \n";
    commonLines(debug, iq, iq.ts()) << "expiry:" << iq.expiry() << "\n"
                                    << "meetingId:" << iq.meetingId() << "\n"
                                    << "meetingUUId:" << iq.meetingUniqueId() << "\n"
                                    << "mucJid:" << iq.mucJid() << "\n"
                                    << "branding:" << iq.branding() << "\n";
    return debug << iq.lobby();
}

QDebug operator<<(QDebug debug, const TerminateMeetingIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Terminate Meeting IQ: \n";
    commonLines(debug, iq, iq.ts()) << "meetingId:" << iq.meetingId() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const MeetingTerminatedIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Meeting Terminated IQ: \n";
    commonLines(debug, iq, iq.ts()) << "meetingId:" << iq.meetingId() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const RequestReceiverJidIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Request Receiver Jid IQ: \n";
    commonLines(debug, iq, iq.ts()) << "meeting-id:" << iq.meetingId() << "\n"
                                    << "api-version:" << iq.apiVersion() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const ReceiverJidIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Receiver Jid IQ: \n";
    commonLines(debug, iq, iq.ts()) << "meetingId:" << iq.meetingId() << "\n"
                                    << "meetingUuid:" << iq.meetingUniqueId() << "\n"
                                    << "receiverJid:" << iq.receiverJid() << "\n"
                                    << "status:" << iq.status() << "\n"
                                    << "branding:" << iq.branding() << "\n";
    if (!iq.services().isEmpty()) {
        debug << "services:" << "\n";
        printServices(debug, iq.services(), " service:");
    }
    return debug << iq.lobby();
}

QDebug operator<<(QDebug debug, const MeetingErrorIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Meeting IQ error: \n"
                    << "type:" << int(iq.type()) << "\n"
                    << "id:" << iq.id() << "\n"
                    << "from:" << iq.from() << "\n"
                    << "to:" << iq.to() << "\n"
                    << "error code:" << iq.errorCode() << "\n"
                    << "error type:" << iq.errorType() << "\n"
                    << "meeting type:" << iq.meetingType() << "\n"
                    << "meeting ts:" << iq.meetingTs() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const LobbyMember &member)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "name: " << member.name() << "client-jid: " << member.clientJid()
                    << "join-ts: " << member.joinTs() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const LobbyMeta &meta)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Lobby: \n";
    if (meta.size() != 0)
        debug << "size:" << meta.size() << "\n";
    if (!meta.meetingId().isEmpty())
        debug << "meeting-id:" << meta.meetingId() << "\n";
    if (!meta.members().isEmpty()) {
        debug << "members:" << "\n";
        for (const LobbyMember &member : meta.members())
            debug << member;
    }
    return debug;
}

QDebug operator<<(QDebug debug, const JoinLobbyIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Join lobby IQ: \n";
    commonLines(debug, iq, iq.ts()) << "meeting Id:" << iq.meetingId() << "\n"
                                    << "branding:" << iq.branding() << "\n"
                                    << "name:" << iq.name() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const ExitLobbyIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Exit lobby IQ: \n";
    commonLines(debug, iq, iq.ts()) << "meeting Id:" << iq.meetingId() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const LobbyJoinedIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Lobby joined IQ: \n";
    commonLines(debug, iq, iq.ts()) << "meeting Id:" << iq.meetingId() << "\n"
                                    << "join-ts:" << iq.joinTs() << "\n";
    if (!iq.name().isEmpty())
        debug << "name:" << iq.name() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const DropFromLobbyIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Drop from lobby IQ: \n";
    commonLines(debug, iq, iq.ts()) << "meeting Id:" << iq.meetingId() << "\n"
                                    << "client Jid:" << iq.clientJid() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const DroppedFromLobbyIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Dropped from lobby IQ: \n";
    commonLines(debug, iq, iq.ts()) << "meeting Id:" << iq.meetingId() << "\n";
    if (!iq.clientJid().isEmpty())
        debug << "client-jid:" << iq.clientJid() << "\n";
    if (!iq.method().isEmpty())
        debug << "method:" << iq.method() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const RejectedFromLobbyIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Rejected from lobby IQ: \n";
    commonLines(debug, iq, iq.ts()) << "meeting Id:" << iq.meetingId() << "\n"
                                    << "method: " << iq.method() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const RequestLobbyMetaIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Request lobby meta IQ: \n";
    commonLines(debug, iq, iq.ts()) << "meeting Id:" << iq.meetingId() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const LobbyMetaIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Lobby IQ: \n" << iq.lobbyMeta() << "\n";
    return debug;
}

} // namespace xmpp::iq
