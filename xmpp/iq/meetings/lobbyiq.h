#pragma once

// Joining and leaving a meeting's lobby, and being dropped from it: meetings-service IQs, each
// one child element inside the "meetings" wrapper.

#include <xmpp/iq/meetings/meetingsiq.h>

#include <QDebug>

namespace xmpp::iq {

class JoinLobbyIq : public MeetingsIq
{
    XMPP_IQ_FIELD(QString, meetingId, MeetingId)
    XMPP_IQ_FIELD(QString, branding, Branding)
    XMPP_IQ_FIELD(QString, name, Name)
public:
    JoinLobbyIq(const QString &meetingId = QString(), const QString &branding = QString(),
                const QString &name = QString());
    // The "join-lobby" element and what it holds.
    static const described::Description<JoinLobbyIq> &description();
    static bool isJoinLobbyIq(const QDomElement &element);

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

class ExitLobbyIq : public MeetingIdIq
{
public:
    explicit ExitLobbyIq(const QString &meetingId = QString());
    static const described::Description<MeetingIdIq> &description();
    static bool isExitLobbyIq(const QDomElement &element);
};

class LobbyJoinedIq : public MeetingsIq
{
    XMPP_IQ_FIELD(QString, meetingId, MeetingId)
    XMPP_IQ_FIELD(QString, joinTs, JoinTs)
    XMPP_IQ_FIELD(QString, clientJid, ClientJid)
    XMPP_IQ_FIELD(QString, name, Name)
public:
    LobbyJoinedIq(const QString &meetingId = QString(), const QString &joinTs = QString(),
                  const QString &clientJid = QString(), const QString &name = QString());
    // The "lobby-joined" element and what it holds.
    static const described::Description<LobbyJoinedIq> &description();
    static bool isLobbyJoinedIq(const QDomElement &element);

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

// The lobby classes whose payload is a few text attributes, written in a fixed order.
class LobbyAttributesIq : public MeetingsIq
{
    XMPP_IQ_FIELD(QString, meetingId, MeetingId)
    XMPP_IQ_FIELD(QString, clientJid, ClientJid)
    XMPP_IQ_FIELD(QString, method, Method)
protected:
    // description: the class's element and which of the attributes it carries.
    LobbyAttributesIq(const described::Description<LobbyAttributesIq> &description, Iq::Type type,
                      const QString &meetingId, const QString &clientJid, const QString &method);
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
    static bool isClass(const QDomElement &iq, const described::Description<LobbyAttributesIq> &description);

private:
    const described::Description<LobbyAttributesIq> *m_description;

    // Each class describes its own choice of the attributes.
    friend class LobbyExitedIq;
    friend class DropFromLobbyIq;
    friend class DroppedFromLobbyIq;
    friend class RejectedFromLobbyIq;
};

class LobbyExitedIq : public LobbyAttributesIq
{
public:
    LobbyExitedIq(const QString &meetingId = QString(), const QString &clientJid = QString(),
                  const QString &method = QString());
    // The "lobby-exited" element and its attributes.
    static const described::Description<LobbyAttributesIq> &description();
    static bool isLobbyExitedIq(const QDomElement &element);
};

class DropFromLobbyIq : public LobbyAttributesIq
{
public:
    DropFromLobbyIq(const QString &meetingId = QString(), const QString &clientJid = QString());
    // The "drop-from-lobby" element and its attributes.
    static const described::Description<LobbyAttributesIq> &description();
    static bool isDropFromLobbyIq(const QDomElement &element);
};

class DroppedFromLobbyIq : public LobbyAttributesIq
{
public:
    DroppedFromLobbyIq(const QString &meetingId = QString(), const QString &clientJid = QString(),
                       const QString &method = QString());
    // The "dropped-from-lobby" element and its attributes.
    static const described::Description<LobbyAttributesIq> &description();
    static bool isDroppedFromLobbyIq(const QDomElement &element);
};

class RejectedFromLobbyIq : public LobbyAttributesIq
{
public:
    RejectedFromLobbyIq(const QString &meetingId = QString(), const QString &method = QString());
    // The "rejected-from-lobby" element and its attributes.
    static const described::Description<LobbyAttributesIq> &description();
    static bool isRejectedFromLobbyIq(const QDomElement &element);
};

QDebug operator<<(QDebug debug, const JoinLobbyIq &iq);
QDebug operator<<(QDebug debug, const ExitLobbyIq &iq);
QDebug operator<<(QDebug debug, const LobbyJoinedIq &iq);
QDebug operator<<(QDebug debug, const DropFromLobbyIq &iq);
QDebug operator<<(QDebug debug, const DroppedFromLobbyIq &iq);
QDebug operator<<(QDebug debug, const RejectedFromLobbyIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::JoinLobbyIq)
Q_DECLARE_METATYPE(xmpp::iq::ExitLobbyIq)
Q_DECLARE_METATYPE(xmpp::iq::LobbyJoinedIq)
Q_DECLARE_METATYPE(xmpp::iq::LobbyExitedIq)
Q_DECLARE_METATYPE(xmpp::iq::DropFromLobbyIq)
Q_DECLARE_METATYPE(xmpp::iq::DroppedFromLobbyIq)
Q_DECLARE_METATYPE(xmpp::iq::RejectedFromLobbyIq)
