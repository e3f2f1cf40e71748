/*
 * Recognises, reads and prints the error answer of the meetings service. Here the "meetings"
 * wrapper sits inside the "error" element and not directly under the IQ, so both the recogniser
 * and the parser descend through "error" first.
 */
#include <xmpp/iq/meetings/meetingerroriq.h>

#include <xmpp/iq/meetings/meetingswire.h>

#include <QXmlStreamWriter>

namespace xmpp::iq {

using namespace wire;
using namespace meetingswire;

MeetingErrorIq::MeetingErrorIq(const QDateTime &meetingTs) : Iq(Iq::Error)
{
    m_meetingTs = meetingTs;
}

bool MeetingErrorIq::isMeetingErrorIq(const QDomElement &element)
{
    const QDomElement error = element.firstChildElement(QStringLiteral("error"));
    // Presence is what counts, not content: an empty code or type attribute still passes.
    if (error.isNull() || !error.hasAttribute(QStringLiteral("code")) || !error.hasAttribute(QStringLiteral("type")))
        return false;
    const QDomElement meetings = error.firstChildElement(QLatin1String(kWrapper));
    return !meetings.isNull() && meetings.hasAttribute(QStringLiteral("ts"))
        && meetings.hasAttribute(QStringLiteral("type"));
}

void MeetingErrorIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement error = element.firstChildElement(QStringLiteral("error"));
    if (error.isNull())
        return;
    const QString code = attr(error, "code");
    // An empty code leaves m_errorCode as it was instead of converting empty text to a number.
    if (!code.isEmpty())
        m_errorCode = intFromText(code);
    m_errorType = attr(error, "type");
    const QDomElement meetings = error.firstChildElement(QLatin1String(kWrapper));
    // The general error fields are already set by now, so an error without the wrapper still
    // delivers its code and type.
    if (meetings.isNull())
        return;
    const QString ts = attr(meetings, "ts");
    // Without a timestamp the one given to the constructor stays.
    if (!ts.isEmpty())
        m_meetingTs = tsFromText(ts);
    m_meetingType = attr(meetings, "type");
    // text() joins the text of all nested nodes, so markup inside the wrapper is dropped but its
    // words are kept.
    m_meetingMessage = meetings.text();
}

// ---- debug printers ----

QDebug operator<<(QDebug debug, const MeetingErrorIq &iq)
{
    QDebugStateSaver saver(debug);
    // The IQ type is printed as the number of its enum value.
    debug.noquote() << "Meeting IQ error: \n"
                    << "type:" << int(iq.type()) << "\n"
                    << "id:" << iq.id() << "\n"
                    << "from:" << iq.from() << "\n"
                    << "to:" << iq.to() << "\n"
                    << "error code:" << iq.errorCode() << "\n"
                    << "error type:" << iq.errorType() << "\n"
                    << "meeting type:" << iq.meetingType() << "\n"
                    << "meeting ts:" << iq.meetingTs() << "\n";
    return debug;
}

} // namespace xmpp::iq
