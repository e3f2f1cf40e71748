/*
 * Defines the request for a meeting's receiver and the service's answer through one description
 * each, from which the macro generates recogniser, parser and writer. The request is an Iq::Get
 * with the meeting id and the API version; the answer is an Iq::Result that can also carry
 * services and a lobby. The two directions differ in one point: the request's API version is
 * written but not read back.
 */
#include <xmpp/iq/meetings/receiverjidiq.h>

#include <xmpp/iq/iqdescription.h>
#include <xmpp/iq/meetings/meetingswire.h>

#include <QXmlStreamWriter>

namespace xmpp::iq {

using namespace wire;
using namespace meetingswire;
using namespace described;

// ---- RequestReceiverJidIq ----

RequestReceiverJidIq::RequestReceiverJidIq(const QString &meetingId, const QString &apiVersion)
    : MeetingsIq(Iq::Get)
{
    m_meetingId = meetingId;
    m_apiVersion = apiVersion;
}

// The api version stays the one given at construction.
const Description<RequestReceiverJidIq> &RequestReceiverJidIq::description()
{
    // With writeOnly, a request built with "1.0" still holds "1.0" after parsing a stanza that
    // says "2.0". The manager relies on this when it makes the object to parse into.
    static const Description<RequestReceiverJidIq> description{
        QStringLiteral("request-receiver-jid"),
        {requiredText("meeting-id", &RequestReceiverJidIq::m_meetingId),
         writeOnly(optionalText("api-version", &RequestReceiverJidIq::m_apiVersion))}};
    return description;
}

XMPP_MEETINGS_IQ_FROM_DESCRIPTION(RequestReceiverJidIq)

// ---- ReceiverJidIq ----

ReceiverJidIq::ReceiverJidIq(const QString &meetingId, const QString &meetingUniqueId,
                             const QString &receiverJid, const QString &status, const QString &branding,
                             const Lobby &lobby)
    : MeetingsIq(Iq::Result)
{
    // No argument sets the services: m_services starts empty and is filled when an answer is
    // parsed.
    m_meetingId = meetingId;
    m_meetingUniqueId = meetingUniqueId;
    m_receiverJid = receiverJid;
    m_status = status;
    m_branding = branding;
    m_lobby = lobby;
}

const Description<ReceiverJidIq> &ReceiverJidIq::description()
{
    // The status is required but the receiver's JID is optional, so an answer can report a status
    // without naming a receiver.
    static const Description<ReceiverJidIq> description{
        QStringLiteral("receiver-jid"),
        {printedAs(requiredText("meeting-id", &ReceiverJidIq::m_meetingId), "meetingId:"),
         printedAs(optionalText("meeting-unique-id", &ReceiverJidIq::m_meetingUniqueId), "meetingUuid:"),
         printedAs(optionalText("receiver-jid", &ReceiverJidIq::m_receiverJid), "receiverJid:"),
         requiredText("status", &ReceiverJidIq::m_status),
         optionalText("branding", &ReceiverJidIq::m_branding)},
        {meetingswire::services(&ReceiverJidIq::m_services, "services:"),
         nested(&ReceiverJidIq::m_lobby, "Lobby:", Written::UnlessEmpty)}};
    return description;
}

XMPP_MEETINGS_IQ_FROM_DESCRIPTION(ReceiverJidIq)

// ---- debug printers ----

QDebug operator<<(QDebug debug, const RequestReceiverJidIq &iq)
{
    return printIq(debug, iq, "Request Receiver Jid IQ: \n");
}

QDebug operator<<(QDebug debug, const ReceiverJidIq &iq)
{
    return printIq(debug, iq, "Receiver Jid IQ: \n");
}

} // namespace xmpp::iq
