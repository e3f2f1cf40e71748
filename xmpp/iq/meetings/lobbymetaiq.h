#pragma once

// Who waits in a meeting's lobby: the lobby description, the request for it and its answer.

#include <xmpp/iq/meetings/meetingsiq.h>

#include <QDebug>
#include <QList>

namespace xmpp::iq {

class LobbyMember
{
    XMPP_IQ_FIELD(QString, name, Name)
    XMPP_IQ_FIELD(QString, clientJid, ClientJid)
    XMPP_IQ_FIELD(QString, joinTs, JoinTs)
public:
    // The "member" element, its attributes and its "name".
    static const described::Description<LobbyMember> &description();
    bool operator==(const LobbyMember &other) const;
};

class LobbyMeta
{
    XMPP_IQ_FIELD(int, size, Size)
    XMPP_IQ_FIELD(QString, meetingId, MeetingId)
    XMPP_IQ_FIELD(QList<LobbyMember>, members, Members)
public:
    // The "lobby-meta" element with its "size" and "members".
    static const described::Description<LobbyMeta> &description();
    // Reads the "lobby-meta" child of the given element.
    void parse(const QDomElement &parent);
    void toXml(QXmlStreamWriter *writer) const;
};

class RequestLobbyMetaIq : public MeetingIdIq
{
public:
    explicit RequestLobbyMetaIq(const QString &meetingId = QString());
    static const described::Description<MeetingIdIq> &description();
    static bool isRequestLobbyMetaIq(const QDomElement &element);
};

class LobbyMetaIq : public MeetingsIq
{
    XMPP_IQ_FIELD(LobbyMeta, lobbyMeta, LobbyMeta)
public:
    LobbyMetaIq();
    static bool isLobbyMetaIq(const QDomElement &element);

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

QDebug operator<<(QDebug debug, const LobbyMember &member);
QDebug operator<<(QDebug debug, const LobbyMeta &meta);
QDebug operator<<(QDebug debug, const RequestLobbyMetaIq &iq);
QDebug operator<<(QDebug debug, const LobbyMetaIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::LobbyMember)
Q_DECLARE_METATYPE(xmpp::iq::LobbyMeta)
Q_DECLARE_METATYPE(xmpp::iq::RequestLobbyMetaIq)
Q_DECLARE_METATYPE(xmpp::iq::LobbyMetaIq)
