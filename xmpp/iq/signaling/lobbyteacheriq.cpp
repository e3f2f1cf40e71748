#include <xmpp/iq/signaling/lobbyteacheriq.h>

#include <xmpp/iq/signaling/signalingwire.h>

#include <QXmlStreamWriter>

namespace xmpp::iq {

using namespace signalingwire;

// ---- LobbyUserAddIq ----

LobbyUserAddIq::LobbyUserAddIq() : QuillonSignalingIq(Iq::Set) {}

bool LobbyUserAddIq::isLobbyUserAddIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("lobby-user-add"), {QStringLiteral("uid"), QStringLiteral("name")});
}

void LobbyUserAddIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("lobby-user-add"));
    if (e.isNull())
        return;
    m_uid = readText(e, "uid");
    m_name = readText(e, "name");
}

void LobbyUserAddIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("lobby-user-add"));
    addRequired(writer, "uid", m_uid);
    addRequired(writer, "name", m_name);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

bool LobbyUserAddIq::operator==(const LobbyUserAddIq &other) const
{
    return sameStanza(other)
        && m_uid == other.m_uid
        && m_name == other.m_name;
}

// ---- LobbyUserRemoveIq ----

LobbyUserRemoveIq::LobbyUserRemoveIq() : QuillonSignalingIq(Iq::Set) {}

bool LobbyUserRemoveIq::isLobbyUserRemoveIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("lobby-user-remove"), {QStringLiteral("uid"), QStringLiteral("name")});
}

void LobbyUserRemoveIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("lobby-user-remove"));
    if (e.isNull())
        return;
    m_uid = readText(e, "uid");
    m_name = readText(e, "name");
}

void LobbyUserRemoveIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("lobby-user-remove"));
    addRequired(writer, "uid", m_uid);
    addRequired(writer, "name", m_name);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

bool LobbyUserRemoveIq::operator==(const LobbyUserRemoveIq &other) const
{
    return sameStanza(other)
        && m_uid == other.m_uid
        && m_name == other.m_name;
}

// ---- DropFromLobbyRequestIq ----

DropFromLobbyRequestIq::DropFromLobbyRequestIq() : QuillonSignalingIq(Iq::Set) {}

bool DropFromLobbyRequestIq::isDropFromLobbyRequestIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("drop-from-lobby-request"), {QStringLiteral("uid")});
}

void DropFromLobbyRequestIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("drop-from-lobby-request"));
    if (e.isNull())
        return;
    m_uid = readText(e, "uid");
}

void DropFromLobbyRequestIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("drop-from-lobby-request"));
    addRequired(writer, "uid", m_uid);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

bool DropFromLobbyRequestIq::operator==(const DropFromLobbyRequestIq &other) const
{
    return sameStanza(other)
        && m_uid == other.m_uid;
}

// ---- SetTeacherIq ----

SetTeacherIq::SetTeacherIq() : QuillonSignalingIq(Iq::Set)
{
    m_teacher = 1;
}

bool SetTeacherIq::isSetTeacherIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("set-teacher"), {QStringLiteral("target"), QStringLiteral("teacher")});
}

void SetTeacherIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("set-teacher"));
    if (e.isNull())
        return;
    m_target = readText(e, "target");
    m_teacher = readInt(e, "teacher", 1);
    readUsers(e, &m_users);
}

void SetTeacherIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("set-teacher"));
    addRequired(writer, "target", m_target);
    addNumber(writer, "teacher", m_teacher);
    writeUsers(writer, m_users);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

bool SetTeacherIq::operator==(const SetTeacherIq &other) const
{
    return sameStanza(other)
        && m_target == other.m_target
        && m_teacher == other.m_teacher
        && sameUsers(m_users, other.m_users);
}

// ---- TeacherInfoIq ----

TeacherInfoIq::TeacherInfoIq() : QuillonSignalingIq(Iq::Set) {}

bool TeacherInfoIq::isTeacherInfoIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("teacher-info"), {QStringLiteral("token")});
}

void TeacherInfoIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("teacher-info"));
    if (e.isNull())
        return;
    m_token = readText(e, "token");
}

void TeacherInfoIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("teacher-info"));
    addRequired(writer, "token", m_token);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

bool TeacherInfoIq::operator==(const TeacherInfoIq &other) const
{
    return sameStanza(other)
        && m_token == other.m_token;
}

// ---- SetConnectionStatusIq ----

SetConnectionStatusIq::SetConnectionStatusIq() : QuillonSignalingIq(Iq::Set)
{
    m_connectionStatus = 1;
}

bool SetConnectionStatusIq::isSetConnectionStatusIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("set-connection-status"),
                   {QStringLiteral("target"), QStringLiteral("connection-status")});
}

void SetConnectionStatusIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("set-connection-status"));
    if (e.isNull())
        return;
    m_target = readText(e, "target");
    m_connectionStatus = readInt(e, "connection-status", 1);
}

void SetConnectionStatusIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("set-connection-status"));
    addRequired(writer, "target", m_target);
    addNumber(writer, "connection-status", m_connectionStatus);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

bool SetConnectionStatusIq::operator==(const SetConnectionStatusIq &other) const
{
    return sameStanza(other)
        && m_target == other.m_target
        && m_connectionStatus == other.m_connectionStatus;
}

// ---- ClientInfoIq ----

ClientInfoIq::ClientInfoIq() : QuillonSignalingIq(Iq::Set) {}

bool ClientInfoIq::isClientInfoIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("client-info"),
                   {QStringLiteral("client-jid"), QStringLiteral("uid"), QStringLiteral("name"),
                    QStringLiteral("device-type"), QStringLiteral("device-os")});
}

void ClientInfoIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("client-info"));
    if (e.isNull())
        return;
    m_client.parse(e);
}

void ClientInfoIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("client-info"));
    m_client.toXml(writer, false, true);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

bool ClientInfoIq::operator==(const ClientInfoIq &other) const
{
    return sameStanza(other)
        && m_client == other.m_client;
}

QDebug operator<<(QDebug debug, const LobbyUserAddIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Lobby User Add IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    debug << "uid:" << iq.uid() << "\n";
    debug << "name:" << iq.name() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const LobbyUserRemoveIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Lobby User Rem IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    debug << "uid:" << iq.uid() << "\n";
    debug << "name:" << iq.name() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const DropFromLobbyRequestIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Drop From Lobby Request IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    debug << "uid:" << iq.uid() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const SetTeacherIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Set Teacher IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    debug << "target:" << iq.target() << "\n";
    debug << "teacher:" << iq.teacher() << "\n";
    debug << "Lobby users:" << "\n";
    for (const LobbyUserElement &user : iq.users())
        debug << user << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const TeacherInfoIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Teacher Info IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    debug << "token:" << iq.token() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const SetConnectionStatusIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Set Connection Status IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    debug << "target:" << iq.target() << "\n";
    debug << "connection-status:" << iq.connectionStatus() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const ClientInfoIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Client Info IQ: \n";
    debug << iq.client() << "\n";
    return debug;
}

} // namespace xmpp::iq
