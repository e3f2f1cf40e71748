/*
 * Declares the four messages that open and end a meeting, as value classes that can be built to
 * send or filled by parsing. Creation has a request and a result with fields of their own; the two
 * termination messages add only an element name to MeetingIdIq. All constructor arguments have
 * defaults because the manager first makes an empty object and then parses the stanza into it.
 */
#pragma once

// Creating and terminating a meeting: meetings-service IQs, each one child element inside the
// "meetings" wrapper.

#include <xmpp/iq/meetings/meetingsiq.h>

#include <QDebug>

namespace xmpp::iq {

class CreateMeetingIq : public MeetingsIq
{
    XMPP_IQ_FIELD(QString, apiVersion, ApiVersion)
    XMPP_IQ_FIELD(QString, quillonVersion, QuillonVersion)
    XMPP_IQ_FIELD(QString, branding, Branding)
    XMPP_IQ_FIELD(QList<halcyon::ServiceDefinition>, services, Services)
    XMPP_IQ_FIELD(Lobby, lobby, Lobby)
public:
    // The argument order differs from the field order above: services come before branding.
    CreateMeetingIq(const QString &apiVersion = QString(), const QString &quillonVersion = QString(),
                    const QList<halcyon::ServiceDefinition> &services = {},
                    const QString &branding = QString(), const Lobby &lobby = Lobby());
    // The "create-meeting" element and what it holds.
    static const described::Description<CreateMeetingIq> &description();
    // The name has to be "is" plus the class name, since the defining macro and the manager's
    // dispatch table both paste it together.
    static bool isCreateMeetingIq(const QDomElement &element);

protected:
    // Without a wrapper nothing changes; with a wrapper but no "create-meeting" inside, only the
    // time stamp is taken over.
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
    // The default expiry is the moment of construction, so an object that has not been parsed or
    // given one seems to expire at once.
    MeetingCreatedIq(const QDateTime &expiry = QDateTime::currentDateTime(),
                     const QString &meetingId = QString(), const QString &meetingUniqueId = QString(),
                     const QString &mucJid = QString(), const QString &branding = QString(),
                     const Lobby &lobby = Lobby());
    // The "meeting-created" element and what it holds.
    static const described::Description<MeetingCreatedIq> &description();
    static bool isMeetingCreatedIq(const QDomElement &element);

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

class TerminateMeetingIq : public MeetingIdIq
{
public:
    explicit TerminateMeetingIq(const QString &meetingId = QString());
    // Typed on MeetingIdIq because the id field belongs to that base, which also does the parsing
    // and writing.
    static const described::Description<MeetingIdIq> &description();
    static bool isTerminateMeetingIq(const QDomElement &element);
};

class MeetingTerminatedIq : public MeetingIdIq
{
public:
    // Sets the type to Iq::Set, as the terminate request does, so the element name tells the two
    // apart.
    explicit MeetingTerminatedIq(const QString &meetingId = QString());
    static const described::Description<MeetingIdIq> &description();
    static bool isMeetingTerminatedIq(const QDomElement &element);
};

QDebug operator<<(QDebug debug, const CreateMeetingIq &iq);
QDebug operator<<(QDebug debug, const MeetingCreatedIq &iq);
QDebug operator<<(QDebug debug, const TerminateMeetingIq &iq);
QDebug operator<<(QDebug debug, const MeetingTerminatedIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::CreateMeetingIq)
Q_DECLARE_METATYPE(xmpp::iq::MeetingCreatedIq)
Q_DECLARE_METATYPE(xmpp::iq::TerminateMeetingIq)
Q_DECLARE_METATYPE(xmpp::iq::MeetingTerminatedIq)
