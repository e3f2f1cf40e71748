/*
 * Declares the lobby and teacher IQs as value types over a common signalling base. Simple fields
 * come from macros, while SetTeacherIq also keeps a list of lobby users with its own accessors and
 * ClientInfoIq holds a complete client object. For an incoming element, the static is...Iq() test
 * selects the type, and the protected parse override then fills the members; the write override is
 * the reverse path. The types that have a description() use it for both directions.
 */
#pragma once

// Lobby users, teacher roles, connection status and client information. Peer-signalling IQs: each one
// child element inside the "quillon-signaling" wrapper.

#include <xmpp/iq/signaling/quillonsignalingiq.h>

#include <QDebug>

namespace xmpp::iq {

// Has the same two fields as LobbyUserRemoveIq; the element name is what tells an arrival from a
// departure.
class LobbyUserAddIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(QString, uid, Uid)
    XMPP_IQ_FIELD(QString, name, Name)
public:
    LobbyUserAddIq();
    // The "lobby-user-add" element and its attributes.
    static const described::Description<LobbyUserAddIq> &description();
    static bool isLobbyUserAddIq(const QDomElement &element);
    // Generated from the same description as the codec, so a member left out of description() is
    // neither sent nor compared.
    bool operator==(const LobbyUserAddIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

class LobbyUserRemoveIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(QString, uid, Uid)
    XMPP_IQ_FIELD(QString, name, Name)
public:
    LobbyUserRemoveIq();
    // The "lobby-user-remove" element and its attributes.
    static const described::Description<LobbyUserRemoveIq> &description();
    static bool isLobbyUserRemoveIq(const QDomElement &element);
    bool operator==(const LobbyUserRemoveIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

// Identifies the user by uid alone, whereas the add and remove IQs carry the name too.
class DropFromLobbyRequestIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(QString, uid, Uid)
public:
    DropFromLobbyRequestIq();
    // The "drop-from-lobby-request" element and its attributes.
    static const described::Description<DropFromLobbyRequestIq> &description();
    static bool isDropFromLobbyRequestIq(const QDomElement &element);
    bool operator==(const DropFromLobbyRequestIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

// Combines a target and a teacher number with a list of lobby users. A new object starts with
// teacher at 1 and no users.
class SetTeacherIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(QString, target, Target)
    XMPP_IQ_FIELD(int, teacher, Teacher)
public:
    SetTeacherIq();
    // The "set-teacher" element and its attributes.
    static const described::Description<SetTeacherIq> &description();
    static bool isSetTeacherIq(const QDomElement &element);
    bool operator==(const SetTeacherIq &other) const;
    // Returns a copy, so changing the result does not change the IQ. QList shares its data until
    // one side is modified, which keeps the copy cheap.
    QList<LobbyUserElement> users() const { return m_users; }
    // Appends without looking for duplicates: adding the same user twice gives two entries.
    // Entries stay in the order in which they were added.
    void addUser(LobbyUserElement user) { m_users.append(std::move(user)); }

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    // Declared by hand and not through XMPP_IQ_FIELD, so that users are added one at a time
    // through addUser(). description() points here, so parsing fills the same list.
    QList<LobbyUserElement> m_users;
};

class TeacherInfoIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(QString, token, Token)
public:
    TeacherInfoIq();
    // The "teacher-info" element and its attributes.
    static const described::Description<TeacherInfoIq> &description();
    static bool isTeacherInfoIq(const QDomElement &element);
    bool operator==(const TeacherInfoIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

// A new object starts with connectionStatus at 1, while the field of the same name in
// QuillonClient is described with 0.
class SetConnectionStatusIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(QString, target, Target)
    XMPP_IQ_FIELD(int, connectionStatus, ConnectionStatus)
public:
    SetConnectionStatusIq();
    // The "set-connection-status" element and its attributes.
    static const described::Description<SetConnectionStatusIq> &description();
    static bool isSetConnectionStatusIq(const QDomElement &element);
    bool operator==(const SetConnectionStatusIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

// Has no description(), unlike the other types here: its parse, write and comparison methods are
// written out in the source file and delegate to QuillonClient.
class ClientInfoIq : public QuillonSignalingIq
{
    // Held by value, so the IQ has its own client and does not depend on the lifetime of another
    // object.
    XMPP_IQ_FIELD(QuillonClient, client, Client)
public:
    ClientInfoIq();
    static bool isClientInfoIq(const QDomElement &element);
    bool operator==(const ClientInfoIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

QDebug operator<<(QDebug debug, const LobbyUserAddIq &iq);
QDebug operator<<(QDebug debug, const LobbyUserRemoveIq &iq);
QDebug operator<<(QDebug debug, const DropFromLobbyRequestIq &iq);
QDebug operator<<(QDebug debug, const SetTeacherIq &iq);
QDebug operator<<(QDebug debug, const TeacherInfoIq &iq);
QDebug operator<<(QDebug debug, const SetConnectionStatusIq &iq);
QDebug operator<<(QDebug debug, const ClientInfoIq &iq);

} // namespace xmpp::iq

// These stand at global scope with qualified names, as Q_DECLARE_METATYPE requires. A new IQ type
// needs its own entry before it can be stored in a QVariant.
Q_DECLARE_METATYPE(xmpp::iq::LobbyUserAddIq)
Q_DECLARE_METATYPE(xmpp::iq::LobbyUserRemoveIq)
Q_DECLARE_METATYPE(xmpp::iq::DropFromLobbyRequestIq)
Q_DECLARE_METATYPE(xmpp::iq::SetTeacherIq)
Q_DECLARE_METATYPE(xmpp::iq::TeacherInfoIq)
Q_DECLARE_METATYPE(xmpp::iq::SetConnectionStatusIq)
Q_DECLARE_METATYPE(xmpp::iq::ClientInfoIq)
