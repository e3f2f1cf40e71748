/*
 * Declares the question for a meeting's receiver and the answer to it, both as meetings messages
 * with one payload element. Either can be built from arguments to be sent, or made empty and
 * filled by parsing. Answers are tied to the meeting by its id, which both classes carry.
 */
#pragma once

// Asking the meetings service for the receiver of a meeting, and its answer.

#include <xmpp/iq/meetings/meetingsiq.h>

#include <QDebug>

namespace xmpp::iq {

class RequestReceiverJidIq : public MeetingsIq
{
    XMPP_IQ_FIELD(QString, meetingId, MeetingId)
    XMPP_IQ_FIELD(QString, apiVersion, ApiVersion)
public:
    // An object meant for parsing should be given the API version here, because parsing does not
    // replace it.
    RequestReceiverJidIq(const QString &meetingId = QString(), const QString &apiVersion = QString());
    // The "request-receiver-jid" element and what it holds.
    static const described::Description<RequestReceiverJidIq> &description();
    static bool isRequestReceiverJidIq(const QDomElement &element);

protected:
    // Reads the time stamp and the meeting id, and leaves the API version alone.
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
    // Services are not among the arguments, although the class holds them and writes them when the
    // list is not empty.
    ReceiverJidIq(const QString &meetingId = QString(), const QString &meetingUniqueId = QString(),
                  const QString &receiverJid = QString(), const QString &status = QString(),
                  const QString &branding = QString(), const Lobby &lobby = Lobby());
    // The "receiver-jid" element and what it holds.
    static const described::Description<ReceiverJidIq> &description();
    static bool isReceiverJidIq(const QDomElement &element);
    // Gives 0 both for a lobby of size 0 and when no lobby was set, since a default Lobby has size
    // 0.
    int lobbySize() const { return lobby().size(); }

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

QDebug operator<<(QDebug debug, const RequestReceiverJidIq &iq);
QDebug operator<<(QDebug debug, const ReceiverJidIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::RequestReceiverJidIq)
Q_DECLARE_METATYPE(xmpp::iq::ReceiverJidIq)
