/*
 * Builds, recognises, reads, writes and prints the IQs about a meeting's lobby. What a class
 * carries is stated once, in a static description that ties element and attribute names to member
 * fields; the generic helpers work from that description in both directions. Four classes that
 * differ just in their choice among three text attributes share LobbyAttributesIq, which keeps a
 * pointer to the description of the concrete class and uses it to parse and write. The other
 * classes get their parsing and writing from macros.
 */
#include <xmpp/iq/meetings/lobbyiq.h>

#include <xmpp/iq/iqdescription.h>
#include <xmpp/iq/meetings/meetingswire.h>

#include <QXmlStreamWriter>

namespace xmpp::iq {

using namespace wire;
using namespace meetingswire;
using namespace described;

// ---- ExitLobbyIq ----

XMPP_MEETING_ID_IQ(ExitLobbyIq, "exit-lobby", Iq::Set, "meeting Id:")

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
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. The name is declared Written::Always, while LobbyJoinedIq declares it
    // Written::UnlessEmpty, so the two differ when the name is empty.
    static const Description<JoinLobbyIq> description{
        QStringLiteral("join-lobby"),
        {printedAs(requiredText("meeting-id", &JoinLobbyIq::m_meetingId), "meeting Id:"),
         requiredText("branding", &JoinLobbyIq::m_branding)},
        {textChild("name", &JoinLobbyIq::m_name, "name:", Written::Always, true)},
        {QStringLiteral("name")}};
    return description;
}

// Supplies the recogniser, the parser and the writer declared in the header, all working from
// description() above.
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
    // A field missing from this list is unknown to the helpers: it needs an entry here as well as
    // a declaration in the class.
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

LobbyAttributesIq::LobbyAttributesIq(const Description<LobbyAttributesIq> &description, Iq::Type type,
                                     const QString &meetingId, const QString &clientJid,
                                     const QString &method)
    : MeetingsIq(type), m_description(&description)
{
    // m_description holds an address, not a copy, so the description passed in must outlive the
    // object and its copies, which share the pointer. The function-local statics of the derived
    // classes do; a temporary would leave the pointer dangling.
    m_meetingId = meetingId;
    m_clientJid = clientJid;
    m_method = method;
}

bool LobbyAttributesIq::isClass(const QDomElement &iq, const Description<LobbyAttributesIq> &description)
{
    // The qualification is needed: this two-argument isClass hides the one in MeetingsIq, which
    // takes the element name and the recognised attributes separately.
    return MeetingsIq::isClass(iq, description.element, description.recognised());
}

void LobbyAttributesIq::parseElementFromChild(const QDomElement &element)
{
    // When the wrapper is refused, or the class's own element is not found below, the lobby fields
    // keep the values they had before, such as those from the constructor.
    if (!parseWrapper(element))
        return;
    const QDomElement e = classElement(element, m_description->element);
    if (!e.isNull())
        readElement(e, *this, *m_description);
}

void LobbyAttributesIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(m_description->element);
    // The element is opened and closed here, so writeContent adds just what belongs inside it.
    // With false, a recognised attribute such as meeting-id is left out when empty.
    writeContent(writer, *this, *m_description, false);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

// ---- LobbyExitedIq ----

LobbyExitedIq::LobbyExitedIq(const QString &meetingId, const QString &clientJid, const QString &method)
    : LobbyAttributesIq(description(), Iq::Get, meetingId, clientJid, method)
{
}

const Description<LobbyAttributesIq> &LobbyExitedIq::description()
{
    // The fields belong to the base class, so these are pointers to members of LobbyAttributesIq
    // even though they are named through LobbyExitedIq. That is why the description is typed for
    // the base, and why the base class declares its derived classes as friends.
    static const Description<LobbyAttributesIq> description{
        QStringLiteral("lobby-exited"),
        {printedAs(requiredText("meeting-id", &LobbyExitedIq::m_meetingId), "meeting Id:"),
         optionalText("client-jid", &LobbyExitedIq::m_clientJid), optionalText("method", &LobbyExitedIq::m_method)}};
    return description;
}

bool LobbyExitedIq::isLobbyExitedIq(const QDomElement &element)
{
    return isClass(element, description());
}

// ---- DropFromLobbyIq ----

DropFromLobbyIq::DropFromLobbyIq(const QString &meetingId, const QString &clientJid)
    : LobbyAttributesIq(description(), Iq::Set, meetingId, clientJid, QString())
{
}

const Description<LobbyAttributesIq> &DropFromLobbyIq::description()
{
    // The method is not listed, so a value set through the inherited field is not written. The
    // constructor passes an empty string for it.
    static const Description<LobbyAttributesIq> description{
        QStringLiteral("drop-from-lobby"),
        {printedAs(requiredText("meeting-id", &DropFromLobbyIq::m_meetingId), "meeting Id:"),
         printedAs(requiredText("client-jid", &DropFromLobbyIq::m_clientJid), "client Jid:")}};
    return description;
}

bool DropFromLobbyIq::isDropFromLobbyIq(const QDomElement &element)
{
    return isClass(element, description());
}

// ---- DroppedFromLobbyIq ----

DroppedFromLobbyIq::DroppedFromLobbyIq(const QString &meetingId, const QString &clientJid,
                                       const QString &method)
    : LobbyAttributesIq(description(), Iq::Set, meetingId, clientJid, method)
{
}

const Description<LobbyAttributesIq> &DroppedFromLobbyIq::description()
{
    // Same attributes as in LobbyExitedIq, but another element name, and the constructor uses
    // Iq::Set instead of Iq::Get. The element name is what tells the two apart on reading.
    static const Description<LobbyAttributesIq> description{
        QStringLiteral("dropped-from-lobby"),
        {printedAs(requiredText("meeting-id", &DroppedFromLobbyIq::m_meetingId), "meeting Id:"),
         optionalText("client-jid", &DroppedFromLobbyIq::m_clientJid),
         optionalText("method", &DroppedFromLobbyIq::m_method)}};
    return description;
}

bool DroppedFromLobbyIq::isDroppedFromLobbyIq(const QDomElement &element)
{
    return isClass(element, description());
}

// ---- RejectedFromLobbyIq ----

RejectedFromLobbyIq::RejectedFromLobbyIq(const QString &meetingId, const QString &method)
    : LobbyAttributesIq(description(), Iq::Get, meetingId, QString(), method)
{
}

const Description<LobbyAttributesIq> &RejectedFromLobbyIq::description()
{
    // Here client-jid is the attribute left out, and method is declared required, unlike in the
    // exited and dropped descriptions.
    static const Description<LobbyAttributesIq> description{
        QStringLiteral("rejected-from-lobby"),
        {printedAs(requiredText("meeting-id", &RejectedFromLobbyIq::m_meetingId), "meeting Id:"),
         printedAs(requiredText("method", &RejectedFromLobbyIq::m_method), "method: ")}};
    return description;
}

bool RejectedFromLobbyIq::isRejectedFromLobbyIq(const QDomElement &element)
{
    return isClass(element, description());
}

// ---- debug printers ----

QDebug operator<<(QDebug debug, const JoinLobbyIq &iq)
{
    return printIq(debug, iq, "Join lobby IQ: \n");
}

QDebug operator<<(QDebug debug, const ExitLobbyIq &iq)
{
    // The description is passed explicitly where it is typed for a shared base class, here
    // MeetingIdIq and below LobbyAttributesIq. JoinLobbyIq and LobbyJoinedIq have descriptions of
    // their own type and pass none.
    return printIq(debug, iq, ExitLobbyIq::description(), "Exit lobby IQ: \n");
}

QDebug operator<<(QDebug debug, const LobbyJoinedIq &iq)
{
    return printIq(debug, iq, "Lobby joined IQ: \n");
}

QDebug operator<<(QDebug debug, const DropFromLobbyIq &iq)
{
    return printIq(debug, iq, DropFromLobbyIq::description(), "Drop from lobby IQ: \n");
}

QDebug operator<<(QDebug debug, const DroppedFromLobbyIq &iq)
{
    return printIq(debug, iq, DroppedFromLobbyIq::description(), "Dropped from lobby IQ: \n");
}

QDebug operator<<(QDebug debug, const RejectedFromLobbyIq &iq)
{
    return printIq(debug, iq, RejectedFromLobbyIq::description(), "Rejected from lobby IQ: \n");
}

} // namespace xmpp::iq
