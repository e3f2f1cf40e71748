/*
 * Implements the signalling for lobby membership, teacher role, connection status and client
 * details. All types but one are driven by a description(): the macro after it supplies
 * recognition, parsing, writing and comparison, and the debug operator prints the common lines and
 * then the described fields. ClientInfoIq is the exception, because its content is a whole
 * QuillonClient: it opens the wrapper and its own element by hand and leaves the fields to the
 * client's parse and toXml.
 */
#include <xmpp/iq/signaling/lobbyteacheriq.h>

#include <xmpp/iq/signaling/signalingwire.h>

#include <QXmlStreamWriter>

namespace xmpp::iq {

using namespace signalingwire;

// ---- LobbyUserAddIq ----

LobbyUserAddIq::LobbyUserAddIq() : QuillonSignalingIq(Iq::Set) {}

const Description<LobbyUserAddIq> &LobbyUserAddIq::description()
{
    static const Description<LobbyUserAddIq> description{
        QStringLiteral("lobby-user-add"),
        {requiredText("uid", &LobbyUserAddIq::m_uid),
         requiredText("name", &LobbyUserAddIq::m_name)}};
    return description;
}

XMPP_SIGNALING_IQ_FROM_DESCRIPTION(LobbyUserAddIq)

// ---- LobbyUserRemoveIq ----

LobbyUserRemoveIq::LobbyUserRemoveIq() : QuillonSignalingIq(Iq::Set) {}

const Description<LobbyUserRemoveIq> &LobbyUserRemoveIq::description()
{
    static const Description<LobbyUserRemoveIq> description{
        QStringLiteral("lobby-user-remove"),
        {requiredText("uid", &LobbyUserRemoveIq::m_uid),
         requiredText("name", &LobbyUserRemoveIq::m_name)}};
    return description;
}

XMPP_SIGNALING_IQ_FROM_DESCRIPTION(LobbyUserRemoveIq)

// ---- DropFromLobbyRequestIq ----

DropFromLobbyRequestIq::DropFromLobbyRequestIq() : QuillonSignalingIq(Iq::Set) {}

const Description<DropFromLobbyRequestIq> &DropFromLobbyRequestIq::description()
{
    static const Description<DropFromLobbyRequestIq> description{
        QStringLiteral("drop-from-lobby-request"), {requiredText("uid", &DropFromLobbyRequestIq::m_uid)}};
    return description;
}

XMPP_SIGNALING_IQ_FROM_DESCRIPTION(DropFromLobbyRequestIq)

// ---- SetTeacherIq ----

SetTeacherIq::SetTeacherIq() : QuillonSignalingIq(Iq::Set)
{
    // The same value is given to flagOrNumber in description(). Keep the two equal, so that a new
    // object and the described fallback agree.
    m_teacher = 1;
}

const Description<SetTeacherIq> &SetTeacherIq::description()
{
    // This description has a third part, a list: m_users is tied to the names "users" and "user".
    // The second name is also the element name in LobbyUserElement::description(), so change both
    // together.
    static const Description<SetTeacherIq> description{
        QStringLiteral("set-teacher"),
        {requiredText("target", &SetTeacherIq::m_target), flagOrNumber("teacher", &SetTeacherIq::m_teacher, 1, true)},
        {list("users", "user", &SetTeacherIq::m_users, "Lobby users:")}};
    return description;
}

XMPP_SIGNALING_IQ_FROM_DESCRIPTION(SetTeacherIq)

// ---- TeacherInfoIq ----

TeacherInfoIq::TeacherInfoIq() : QuillonSignalingIq(Iq::Set) {}

const Description<TeacherInfoIq> &TeacherInfoIq::description()
{
    static const Description<TeacherInfoIq> description{
        QStringLiteral("teacher-info"), {requiredText("token", &TeacherInfoIq::m_token)}};
    return description;
}

XMPP_SIGNALING_IQ_FROM_DESCRIPTION(TeacherInfoIq)

// ---- SetConnectionStatusIq ----

SetConnectionStatusIq::SetConnectionStatusIq() : QuillonSignalingIq(Iq::Set)
{
    // Matches the 1 given to flagOrNumber for "connection-status" below; change both together.
    m_connectionStatus = 1;
}

const Description<SetConnectionStatusIq> &SetConnectionStatusIq::description()
{
    static const Description<SetConnectionStatusIq> description{
        QStringLiteral("set-connection-status"),
        {requiredText("target", &SetConnectionStatusIq::m_target),
         flagOrNumber("connection-status", &SetConnectionStatusIq::m_connectionStatus, 1, true)}};
    return description;
}

XMPP_SIGNALING_IQ_FROM_DESCRIPTION(SetConnectionStatusIq)

// ---- ClientInfoIq ----

ClientInfoIq::ClientInfoIq() : QuillonSignalingIq(Iq::Set) {}

// This class has no description of its own, so it borrows the recognised fields of QuillonClient.
// A change to the client's identity fields therefore also changes which elements are accepted
// here.
bool ClientInfoIq::isClientInfoIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("client-info"), QuillonClient::description().recognised());
}

void ClientInfoIq::parseElementFromChild(const QDomElement &element)
{
    // The wrapper has to be read first. If that fails, the method stops and m_client keeps the
    // value it had.
    if (!parseWrapper(element))
        return;
    // A wrapper without a client-info child also leaves m_client untouched, so parsing does not
    // reset an object that is used again.
    const QDomElement e = childElement(element, QStringLiteral("client-info"));
    if (e.isNull())
        return;
    m_client.parse(e);
}

void ClientInfoIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    // The calls nest: wrapper, client-info, client fields, then the two ends in reverse order. A
    // missing or swapped end would close the wrong element.
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("client-info"));
    // The false for asElement puts the client's fields directly on the open client-info element,
    // where parseElementFromChild looks for them; true would nest a quillon-client element inside.
    // The last argument is keepIdentity.
    m_client.toXml(writer, false, true);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

bool ClientInfoIq::operator==(const ClientInfoIq &other) const
{
    // The stanza part is compared first, and the client fields are looked at only when it matches.
    return sameStanza(other)
        && m_client == other.m_client;
}

QDebug operator<<(QDebug debug, const LobbyUserAddIq &iq)
{
    // noquote() changes the caller's stream. The saver restores its settings on return, so later
    // output in the same statement is quoted as before.
    QDebugStateSaver saver(debug);
    debug.noquote() << "Lobby User Add IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    printDescribed(debug, iq);
    return debug;
}

QDebug operator<<(QDebug debug, const LobbyUserRemoveIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Lobby User Rem IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    printDescribed(debug, iq);
    return debug;
}

QDebug operator<<(QDebug debug, const DropFromLobbyRequestIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Drop From Lobby Request IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    printDescribed(debug, iq);
    return debug;
}

QDebug operator<<(QDebug debug, const SetTeacherIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Set Teacher IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    printDescribed(debug, iq);
    return debug;
}

QDebug operator<<(QDebug debug, const TeacherInfoIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Teacher Info IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    printDescribed(debug, iq);
    return debug;
}

QDebug operator<<(QDebug debug, const SetConnectionStatusIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Set Connection Status IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    printDescribed(debug, iq);
    return debug;
}

QDebug operator<<(QDebug debug, const ClientInfoIq &iq)
{
    // Unlike the other operators here, this one prints no common lines, only the heading and the
    // client. The client's own operator<< saves and restores the stream state again for its part.
    QDebugStateSaver saver(debug);
    debug.noquote() << "Client Info IQ: \n";
    debug << iq.client() << "\n";
    return debug;
}

} // namespace xmpp::iq
