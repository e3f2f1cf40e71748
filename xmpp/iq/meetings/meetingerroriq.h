#pragma once

// The meetings service's error answers.

#include <xmpp/iq/iqhelpers.h>
#include <xmpp/stanza.h>

#include <QDateTime>
#include <QDebug>

namespace xmpp::iq {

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

QDebug operator<<(QDebug debug, const MeetingErrorIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::MeetingErrorIq)
