/*
 * Carries the state of a meeting's lobby: a request by meeting id and an answer with the size and
 * the waiting members. LobbyMetaIq handles just the outer wrapper and hands the inner element to
 * LobbyMeta, whose content, like that of LobbyMember, is read, written or printed from a static
 * description.
 */
#include <xmpp/iq/meetings/lobbymetaiq.h>

#include <xmpp/iq/iqdescription.h>
#include <xmpp/iq/meetings/meetingswire.h>

#include <QXmlStreamWriter>

namespace xmpp::iq {

using namespace wire;
using namespace meetingswire;
using namespace described;

// ---- RequestLobbyMetaIq ----

XMPP_MEETING_ID_IQ(RequestLobbyMetaIq, "request-lobby-meta", Iq::Get, "meeting Id:")

// ---- LobbyMember ----

const Description<LobbyMember> &LobbyMember::description()
{
    static const Description<LobbyMember> description{
        QStringLiteral("member"),
        {printedAs(optionalText("client-jid", &LobbyMember::m_clientJid), "client-jid: "),
         printedAs(optionalText("join-ts", &LobbyMember::m_joinTs), "join-ts: ")},
        {textChild("name", &LobbyMember::m_name, "name: ")}};
    return description;
}

bool LobbyMember::operator==(const LobbyMember &other) const
{
    // Equality covers what the description lists, so a field added to the class but not to the
    // description would not be compared.
    return sameContent(*this, other, description());
}

// ---- LobbyMeta ----

const Description<LobbyMeta> &LobbyMeta::description()
{
    // The size is a field with its own child element; it is not computed from the members list, so
    // whoever fills the list sets both.
    static const Description<LobbyMeta> description{
        QStringLiteral("lobby-meta"),
        {requiredText("meeting-id", &LobbyMeta::m_meetingId)},
        {textChild("size", &LobbyMeta::m_size, "size:"),
         records("members", &LobbyMeta::m_members, "members:", Written::UnlessEmpty)}};
    return description;
}

void LobbyMeta::parse(const QDomElement &parent)
{
    // Looks at direct children only. A null parent yields a null child, and then the object keeps
    // its present values.
    const QDomElement e = parent.firstChildElement(description().element);
    if (!e.isNull())
        readElement(e, *this, description());
}

void LobbyMeta::toXml(QXmlStreamWriter *writer) const
{
    writer->writeStartElement(description().element);
    // The recognised meeting id is left out when empty, like every meetings attribute.
    writeContent(writer, *this, description(), false);
    writer->writeEndElement();
}

// ---- LobbyMetaIq ----

LobbyMetaIq::LobbyMetaIq() : MeetingsIq(Iq::Get) {}

bool LobbyMetaIq::isLobbyMetaIq(const QDomElement &element)
{
    // The answer has no description of its own, so it is recognised by that of the LobbyMeta it
    // contains.
    return isClass(element, LobbyMeta::description().element, LobbyMeta::description().recognised());
}

void LobbyMetaIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    // LobbyMeta::parse expects the parent of "lobby-meta", so it gets the wrapper and not the IQ
    // element.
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
    // The saver must come before noquote(): it restores the stream's earlier settings on return,
    // so the caller's output is not affected.
    QDebugStateSaver saver(debug);
    debug.noquote();
    printContent(debug, member, LobbyMember::description());
    return debug;
}

QDebug operator<<(QDebug debug, const LobbyMeta &meta)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Lobby: \n";
    printContent(debug, meta, LobbyMeta::description());
    return debug;
}

QDebug operator<<(QDebug debug, const RequestLobbyMetaIq &iq)
{
    return printIq(debug, iq, RequestLobbyMetaIq::description(), "Request lobby meta IQ: \n");
}

QDebug operator<<(QDebug debug, const LobbyMetaIq &iq)
{
    QDebugStateSaver saver(debug);
    // Streaming lobbyMeta() uses the operator above, which restores the noquote state set here
    // before the last line break is printed.
    debug.noquote() << "Lobby IQ: \n" << iq.lobbyMeta() << "\n";
    return debug;
}

} // namespace xmpp::iq
