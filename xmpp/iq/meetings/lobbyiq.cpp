#include <xmpp/iq/meetings/lobbyiq.h>

#include <xmpp/iq/iqdescription.h>
#include <xmpp/iq/meetings/meetingswire.h>

#include <QXmlStreamWriter>

namespace xmpp::iq {

using namespace wire;
using namespace meetingswire;
using namespace described;

// ---- ExitLobbyIq ----

XMPP_MEETING_ID_IQ(ExitLobbyIq, "exit-lobby", Iq::Set)

// ---- JoinLobbyIq ----

JoinLobbyIq::JoinLobbyIq(const QString &meetingId, const QString &branding, const QString &name)
    : MeetingsIq(Iq::Set)
{
    m_meetingId = meetingId;
    m_branding = branding;
    m_name = name;
}

const Description<JoinLobbyIq> &JoinLobbyIq::description()
{
    static const Description<JoinLobbyIq> description{
        QStringLiteral("join-lobby"),
        {printedAs(requiredText("meeting-id", &JoinLobbyIq::m_meetingId), "meeting Id:"),
         requiredText("branding", &JoinLobbyIq::m_branding)},
        {textChild("name", &JoinLobbyIq::m_name, "name:", Written::Always, true)},
        {QStringLiteral("name")}};
    return description;
}

XMPP_MEETINGS_IQ_FROM_DESCRIPTION(JoinLobbyIq)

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

const Description<LobbyJoinedIq> &LobbyJoinedIq::description()
{
    static const Description<LobbyJoinedIq> description{
        QStringLiteral("lobby-joined"),
        {printedAs(requiredText("meeting-id", &LobbyJoinedIq::m_meetingId), "meeting Id:"),
         requiredText("join-ts", &LobbyJoinedIq::m_joinTs),
         readOnly(optionalText("client-jid", &LobbyJoinedIq::m_clientJid))},
        {textChild("name", &LobbyJoinedIq::m_name, "name:", Written::UnlessEmpty, true)}};
    return description;
}

XMPP_MEETINGS_IQ_FROM_DESCRIPTION(LobbyJoinedIq)

// ---- LobbyAttributesIq ----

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

// ---- LobbyExitedIq ----

LobbyExitedIq::LobbyExitedIq(const QString &meetingId, const QString &clientJid, const QString &method)
    : LobbyAttributesIq(QStringLiteral("lobby-exited"), MeetingIdField | ClientJidField | MethodField,
                        Iq::Get, meetingId, clientJid, method)
{
}

bool LobbyExitedIq::isLobbyExitedIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("lobby-exited"), {QStringLiteral("meeting-id")});
}

// ---- DropFromLobbyIq ----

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

// ---- DroppedFromLobbyIq ----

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

// ---- RejectedFromLobbyIq ----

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

// ---- debug printers ----

QDebug operator<<(QDebug debug, const JoinLobbyIq &iq)
{
    return printIq(debug, iq, "Join lobby IQ: \n");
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
    return printIq(debug, iq, "Lobby joined IQ: \n");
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

} // namespace xmpp::iq
