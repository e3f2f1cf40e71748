#include <xmpp/iq/meetings/receiverjidiq.h>

#include <xmpp/iq/meetings/meetingswire.h>

#include <QXmlStreamWriter>

namespace xmpp::iq {

using namespace wire;
using namespace meetingswire;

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

// ---- debug printers ----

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

} // namespace xmpp::iq
