#pragma once

#include <xmpp/iq/iqhelpers.h>
#include <app/servicedefinition.h>
#include <xmpp/stanza.h>

#include <QDateTime>
#include <QDebug>
#include <QList>

namespace xmpp::iq {

// Number of participants waiting in a meeting's lobby.
class Lobby
{
public:
    explicit Lobby(int size = 0) : m_size(size) {}
    int size() const { return m_size; }
    void setSize(int size) { m_size = size; }
    bool operator==(const Lobby &other) const { return m_size == other.m_size; }

    // Reads "lobby"/"size" under the class element; size stays when "size" is missing.
    void parse(const QDomElement &classElement);
    // Writes "lobby" with "size", nothing for size 0.
    void toXml(QXmlStreamWriter *writer) const;

private:
    int m_size;
};

// Base of the meetings family: the "meetings" wrapper with its time stamp.
class MeetingsIq : public Iq
{
public:
    MeetingsIq(Iq::Type type = Iq::Get, const QDateTime &ts = QDateTime::currentDateTime());

    static QString ns();
    static bool isMeetingsIq(const QDomElement &element);

    QDateTime ts() const { return m_ts; }
    void setTs(const QDateTime &ts) { m_ts = ts; }

    bool parseWrapper(const QDomElement &element);
    void writeWrapperStart(QXmlStreamWriter *writer) const;
    void writeWrapperEnd(QXmlStreamWriter *writer) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
    // The class element inside the wrapper (null when either is missing).
    static QDomElement classElement(const QDomElement &iq, const QString &name);
    static bool isClass(const QDomElement &iq, const QString &name, const QStringList &attributes,
                        const QStringList &children = {});

private:
    QDateTime m_ts;
};

class CreateMeetingIq : public MeetingsIq
{
    XMPP_IQ_FIELD(QString, apiVersion, ApiVersion)
    XMPP_IQ_FIELD(QString, quillonVersion, QuillonVersion)
    XMPP_IQ_FIELD(QString, branding, Branding)
    XMPP_IQ_FIELD(QList<halcyon::ServiceDefinition>, services, Services)
    XMPP_IQ_FIELD(Lobby, lobby, Lobby)
public:
    CreateMeetingIq(const QString &apiVersion = QString(), const QString &quillonVersion = QString(),
                    const QList<halcyon::ServiceDefinition> &services = {},
                    const QString &branding = QString(), const Lobby &lobby = Lobby());
    static bool isCreateMeetingIq(const QDomElement &element);

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

class MeetingCreatedIq : public MeetingsIq
{
    XMPP_IQ_FIELD(QDateTime, expiry, Expiry)
    XMPP_IQ_FIELD(QString, meetingId, MeetingId)
    XMPP_IQ_FIELD(QString, meetingUniqueId, MeetingUniqueId)
    XMPP_IQ_FIELD(QString, mucJid, MucJid)
    XMPP_IQ_FIELD(QString, branding, Branding)
    XMPP_IQ_FIELD(Lobby, lobby, Lobby)
public:
    MeetingCreatedIq(const QDateTime &expiry = QDateTime::currentDateTime(),
                     const QString &meetingId = QString(), const QString &meetingUniqueId = QString(),
                     const QString &mucJid = QString(), const QString &branding = QString(),
                     const Lobby &lobby = Lobby());
    static bool isMeetingCreatedIq(const QDomElement &element);

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

// The classes whose payload is one element with a "meeting-id" attribute.
class MeetingIdIq : public MeetingsIq
{
    XMPP_IQ_FIELD(QString, meetingId, MeetingId)
public:
    MeetingIdIq(const QString &element, Iq::Type type, const QString &meetingId);

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    QString m_element;
};

class TerminateMeetingIq : public MeetingIdIq
{
public:
    explicit TerminateMeetingIq(const QString &meetingId = QString());
    static bool isTerminateMeetingIq(const QDomElement &element);
};

class MeetingTerminatedIq : public MeetingIdIq
{
public:
    explicit MeetingTerminatedIq(const QString &meetingId = QString());
    static bool isMeetingTerminatedIq(const QDomElement &element);
};

class RequestReceiverJidIq : public MeetingsIq
{
    XMPP_IQ_FIELD(QString, meetingId, MeetingId)
    XMPP_IQ_FIELD(QString, apiVersion, ApiVersion)
public:
    RequestReceiverJidIq(const QString &meetingId = QString(), const QString &apiVersion = QString());
    static bool isRequestReceiverJidIq(const QDomElement &element);

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

class ReceiverJidIq : public MeetingsIq
{
    XMPP_IQ_FIELD(QString, meetingId, MeetingId)
    XMPP_IQ_FIELD(QString, meetingUniqueId, MeetingUniqueId)
    XMPP_IQ_FIELD(QString, receiverJid, ReceiverJid)
    XMPP_IQ_FIELD(QString, status, Status)
    XMPP_IQ_FIELD(QString, branding, Branding)
    XMPP_IQ_FIELD(QList<halcyon::ServiceDefinition>, services, Services)
    XMPP_IQ_FIELD(Lobby, lobby, Lobby)
public:
    ReceiverJidIq(const QString &meetingId = QString(), const QString &meetingUniqueId = QString(),
                  const QString &receiverJid = QString(), const QString &status = QString(),
                  const QString &branding = QString(), const Lobby &lobby = Lobby());
    static bool isReceiverJidIq(const QDomElement &element);
    int lobbySize() const { return lobby().size(); }

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

// An error answer of the meetings service; read only.
class MeetingErrorIq : public Iq
{
    XMPP_IQ_FIELD(int, errorCode, ErrorCode)
    XMPP_IQ_FIELD(QString, errorType, ErrorType)
    XMPP_IQ_FIELD(QString, meetingType, MeetingType)
    XMPP_IQ_FIELD(QDateTime, meetingTs, MeetingTs)
    XMPP_IQ_FIELD(QString, meetingMessage, MeetingMessage)
public:
    explicit MeetingErrorIq(const QDateTime &meetingTs = QDateTime::currentDateTime());
    static bool isMeetingErrorIq(const QDomElement &element);

protected:
    void parseElementFromChild(const QDomElement &element) override;
};

// ---- lobby ----

class LobbyMember
{
    XMPP_IQ_FIELD(QString, name, Name)
    XMPP_IQ_FIELD(QString, clientJid, ClientJid)
    XMPP_IQ_FIELD(QString, joinTs, JoinTs)
public:
    // Reads the "member" element itself.
    void parse(const QDomElement &member);
    void toXml(QXmlStreamWriter *writer) const;
    bool operator==(const LobbyMember &other) const
    {
        return m_name == other.m_name && m_clientJid == other.m_clientJid && m_joinTs == other.m_joinTs;
    }
};

class LobbyMeta
{
    XMPP_IQ_FIELD(int, size, Size)
    XMPP_IQ_FIELD(QString, meetingId, MeetingId)
    XMPP_IQ_FIELD(QList<LobbyMember>, members, Members)
public:
    // Reads the "lobby-meta" child of the given element.
    void parse(const QDomElement &parent);
    void toXml(QXmlStreamWriter *writer) const;
};

class JoinLobbyIq : public MeetingsIq
{
    XMPP_IQ_FIELD(QString, meetingId, MeetingId)
    XMPP_IQ_FIELD(QString, branding, Branding)
    XMPP_IQ_FIELD(QString, name, Name)
public:
    JoinLobbyIq(const QString &meetingId = QString(), const QString &branding = QString(),
                const QString &name = QString());
    static bool isJoinLobbyIq(const QDomElement &element);

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

class ExitLobbyIq : public MeetingIdIq
{
public:
    explicit ExitLobbyIq(const QString &meetingId = QString());
    static bool isExitLobbyIq(const QDomElement &element);
};

class RequestLobbyMetaIq : public MeetingIdIq
{
public:
    explicit RequestLobbyMetaIq(const QString &meetingId = QString());
    static bool isRequestLobbyMetaIq(const QDomElement &element);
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
    enum Field { MeetingIdField = 1, ClientJidField = 2, MethodField = 4 };
    LobbyAttributesIq(const QString &element, int fields, Iq::Type type, const QString &meetingId,
                      const QString &clientJid, const QString &method);
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    QString m_element;
    int m_fields;
};

class LobbyExitedIq : public LobbyAttributesIq
{
public:
    LobbyExitedIq(const QString &meetingId = QString(), const QString &clientJid = QString(),
                  const QString &method = QString());
    static bool isLobbyExitedIq(const QDomElement &element);
};

class DropFromLobbyIq : public LobbyAttributesIq
{
public:
    DropFromLobbyIq(const QString &meetingId = QString(), const QString &clientJid = QString());
    static bool isDropFromLobbyIq(const QDomElement &element);
};

class DroppedFromLobbyIq : public LobbyAttributesIq
{
public:
    DroppedFromLobbyIq(const QString &meetingId = QString(), const QString &clientJid = QString(),
                       const QString &method = QString());
    static bool isDroppedFromLobbyIq(const QDomElement &element);
};

class RejectedFromLobbyIq : public LobbyAttributesIq
{
public:
    RejectedFromLobbyIq(const QString &meetingId = QString(), const QString &method = QString());
    static bool isRejectedFromLobbyIq(const QDomElement &element);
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

QDebug operator<<(QDebug debug, const Lobby &lobby);
QDebug operator<<(QDebug debug, const CreateMeetingIq &iq);
QDebug operator<<(QDebug debug, const MeetingCreatedIq &iq);
QDebug operator<<(QDebug debug, const TerminateMeetingIq &iq);
QDebug operator<<(QDebug debug, const MeetingTerminatedIq &iq);
QDebug operator<<(QDebug debug, const RequestReceiverJidIq &iq);
QDebug operator<<(QDebug debug, const ReceiverJidIq &iq);
QDebug operator<<(QDebug debug, const MeetingErrorIq &iq);
QDebug operator<<(QDebug debug, const LobbyMember &member);
QDebug operator<<(QDebug debug, const LobbyMeta &meta);
QDebug operator<<(QDebug debug, const JoinLobbyIq &iq);
QDebug operator<<(QDebug debug, const ExitLobbyIq &iq);
QDebug operator<<(QDebug debug, const LobbyJoinedIq &iq);
QDebug operator<<(QDebug debug, const DropFromLobbyIq &iq);
QDebug operator<<(QDebug debug, const DroppedFromLobbyIq &iq);
QDebug operator<<(QDebug debug, const RejectedFromLobbyIq &iq);
QDebug operator<<(QDebug debug, const RequestLobbyMetaIq &iq);
QDebug operator<<(QDebug debug, const LobbyMetaIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::Lobby)
Q_DECLARE_METATYPE(xmpp::iq::CreateMeetingIq)
Q_DECLARE_METATYPE(xmpp::iq::MeetingCreatedIq)
Q_DECLARE_METATYPE(xmpp::iq::TerminateMeetingIq)
Q_DECLARE_METATYPE(xmpp::iq::MeetingTerminatedIq)
Q_DECLARE_METATYPE(xmpp::iq::RequestReceiverJidIq)
Q_DECLARE_METATYPE(xmpp::iq::ReceiverJidIq)
Q_DECLARE_METATYPE(xmpp::iq::MeetingErrorIq)
Q_DECLARE_METATYPE(xmpp::iq::LobbyMember)
Q_DECLARE_METATYPE(xmpp::iq::LobbyMeta)
Q_DECLARE_METATYPE(xmpp::iq::JoinLobbyIq)
Q_DECLARE_METATYPE(xmpp::iq::ExitLobbyIq)
Q_DECLARE_METATYPE(xmpp::iq::LobbyJoinedIq)
Q_DECLARE_METATYPE(xmpp::iq::LobbyExitedIq)
Q_DECLARE_METATYPE(xmpp::iq::DropFromLobbyIq)
Q_DECLARE_METATYPE(xmpp::iq::DroppedFromLobbyIq)
Q_DECLARE_METATYPE(xmpp::iq::RejectedFromLobbyIq)
Q_DECLARE_METATYPE(xmpp::iq::RequestLobbyMetaIq)
Q_DECLARE_METATYPE(xmpp::iq::LobbyMetaIq)
