#include <xmpp/iq/meetings/lobbymetaiq.h>

#include <xmpp/iq/meetings/meetingswire.h>

#include <QXmlStreamWriter>

namespace xmpp::iq {

using namespace wire;
using namespace meetingswire;

// ---- RequestLobbyMetaIq ----

XMPP_MEETING_ID_IQ(RequestLobbyMetaIq, "request-lobby-meta", Iq::Get)

// ---- LobbyMember ----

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

// ---- LobbyMeta ----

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
