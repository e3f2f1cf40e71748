/*
 * Gives the create, created, terminate and terminated messages their wire form as data: each
 * description names one element, its attributes and its children. Recognising, parsing, writing
 * and debug printing all walk that same description, so a field without an entry there is neither
 * sent, read nor printed. The create and created classes have a description of their own, while
 * the two id-only classes take theirs from MeetingIdIq::describe(). The constructors fix the IQ
 * type and copy the arguments into the fields.
 */
#include <xmpp/iq/meetings/meetinglifecycleiq.h>

#include <xmpp/iq/iqdescription.h>
#include <xmpp/iq/meetings/meetingswire.h>

#include <QXmlStreamWriter>

namespace xmpp::iq {

using namespace wire;
using namespace meetingswire;
using namespace described;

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

const Description<CreateMeetingIq> &CreateMeetingIq::description()
{
    // Built once, on the first call, and shared by every object of the class. The meetingswire::
    // prefix below is needed because plain services would name the class's own getter here.
    static const Description<CreateMeetingIq> description{
        QStringLiteral("create-meeting"),
        {printedAs(requiredText("api-version", &CreateMeetingIq::m_apiVersion), "apiVersion:"),
         printedAs(optionalText("quillon-version", &CreateMeetingIq::m_quillonVersion), "quillonVersion:"),
         optionalText("branding", &CreateMeetingIq::m_branding)},
        {meetingswire::services(&CreateMeetingIq::m_services, "services:"),
         nested(&CreateMeetingIq::m_lobby, "Lobby:", Written::UnlessEmpty)}};
    return description;
}

// Needs description() to name the element: the generated writer nests "create-meeting" in the
// "meetings" wrapper, and the generated parser looks for it there.
XMPP_MEETINGS_IQ_FROM_DESCRIPTION(CreateMeetingIq)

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

const Description<MeetingCreatedIq> &MeetingCreatedIq::description()
{
    static const Description<MeetingCreatedIq> description{
        QStringLiteral("meeting-created"),
        {printedAs(timeStamp("expiry-ts", &MeetingCreatedIq::m_expiry, true), "expiry:"),
         printedAs(requiredText("meeting-id", &MeetingCreatedIq::m_meetingId), "meetingId:"),
         printedAs(optionalText("meeting-unique-id", &MeetingCreatedIq::m_meetingUniqueId), "meetingUUId:"),
         printedAs(requiredText("muc-jid", &MeetingCreatedIq::m_mucJid), "mucJid:"),
         optionalText("branding", &MeetingCreatedIq::m_branding)},
        {nested(&MeetingCreatedIq::m_lobby, "Lobby:", Written::UnlessEmpty)}};
    return description;
}

XMPP_MEETINGS_IQ_FROM_DESCRIPTION(MeetingCreatedIq)

// ---- TerminateMeetingIq, MeetingTerminatedIq ----

XMPP_MEETING_ID_IQ(TerminateMeetingIq, "terminate-meeting", Iq::Set, "meetingId:")
XMPP_MEETING_ID_IQ(MeetingTerminatedIq, "meeting-terminated", Iq::Set, "meetingId:")

// ---- debug printers ----

QDebug operator<<(QDebug debug, const CreateMeetingIq &iq)
{
    return printIq(debug, iq, "Create Meeting IQ: \n");
}

QDebug operator<<(QDebug debug, const MeetingCreatedIq &iq)
{
    return printIq(debug, iq, "Meeting Created IQ: \n");
}

QDebug operator<<(QDebug debug, const TerminateMeetingIq &iq)
{
    // Record is deduced as MeetingIdIq from the description while iq keeps its own class, so the
    // id is read through the base's field.
    return printIq(debug, iq, TerminateMeetingIq::description(), "Terminate Meeting IQ: \n");
}

QDebug operator<<(QDebug debug, const MeetingTerminatedIq &iq)
{
    return printIq(debug, iq, MeetingTerminatedIq::description(), "Meeting Terminated IQ: \n");
}

} // namespace xmpp::iq
