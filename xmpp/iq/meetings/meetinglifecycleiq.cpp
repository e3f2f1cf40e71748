#include <xmpp/iq/meetings/meetinglifecycleiq.h>

#include <xmpp/iq/meetings/meetingswire.h>

#include <QXmlStreamWriter>

namespace xmpp::iq {

using namespace wire;
using namespace meetingswire;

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

// ---- TerminateMeetingIq, MeetingTerminatedIq ----

XMPP_MEETING_ID_IQ(TerminateMeetingIq, "terminate-meeting", Iq::Set)
XMPP_MEETING_ID_IQ(MeetingTerminatedIq, "meeting-terminated", Iq::Set)

// ---- debug printers ----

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

} // namespace xmpp::iq
