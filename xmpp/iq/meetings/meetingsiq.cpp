/*
 * Handles the wrapper level that the meetings messages share: checking name and namespace, reading
 * the time stamp, and opening and closing the element around a payload. Derived classes call
 * parseWrapper() first and go on to classElement() only if it succeeds; when writing, they put
 * their element between writeWrapperStart() and writeWrapperEnd(). MeetingIdIq follows this path
 * for its subclasses, with the element name taken from the description it points to.
 */
#include <xmpp/iq/meetings/meetingsiq.h>

#include <xmpp/iq/iqdescription.h>
#include <xmpp/iq/meetings/meetingswire.h>

#include <QXmlStreamWriter>

namespace xmpp::iq {

using namespace wire;
using namespace meetingswire;

namespace {
// Used for writing the wrapper, for recognising it and, through ns(), as the manager's discovery
// feature, so a change affects all three.
const char *const kNamespace = "https://www.quillon.example/ns/meetings";
} // namespace

// ---- Lobby ----

const described::Description<Lobby> &Lobby::description()
{
    // The size is the text of a child element, not an attribute: 3 gives a "size" element holding
    // 3 inside "lobby".
    static const described::Description<Lobby> description{
        QStringLiteral("lobby"), {}, {described::textChild("size", &Lobby::m_size, "size:")}};
    return description;
}

// ---- MeetingsIq ----

MeetingsIq::MeetingsIq(Iq::Type type, const QDateTime &ts) : Iq(type), m_ts(ts) {}

QString MeetingsIq::ns()
{
    return QString::fromLatin1(kNamespace);
}

bool MeetingsIq::isMeetingsIq(const QDomElement &element)
{
    return isFamilyIq(element, QLatin1String(kWrapper), ns(), {QStringLiteral("ts")});
}

// Takes the whole IQ, not the wrapper. On false the time stamp keeps its former value and callers
// stop reading.
bool MeetingsIq::parseWrapper(const QDomElement &element)
{
    const QDomElement w = wrapper(element, QLatin1String(kWrapper));
    if (w.isNull())
        return false;
    m_ts = tsFromText(attr(w, "ts"));
    return true;
}

void MeetingsIq::writeWrapperStart(QXmlStreamWriter *writer) const
{
    // The element stays open for the payload. Namespace and "ts" have to be written now, because
    // the stream writer takes no more attributes once a child has started.
    writer->writeStartElement(QLatin1String(kWrapper));
    writer->writeDefaultNamespace(ns());
    writer->writeAttribute(QStringLiteral("ts"), tsText(m_ts));
}

void MeetingsIq::writeWrapperEnd(QXmlStreamWriter *writer) const
{
    // Closes whichever element is innermost, so the payload's own element must be closed before
    // this call.
    writer->writeEndElement();
}

void MeetingsIq::parseElementFromChild(const QDomElement &element)
{
    m_ts = tsFromText(attr(element, "ts"));
}

void MeetingsIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writeWrapperEnd(writer);
}

QDomElement MeetingsIq::classElement(const QDomElement &iq, const QString &name)
{
    // No check is needed in between: a null element's firstChildElement() is null again.
    return wrapper(iq, QLatin1String(kWrapper)).firstChildElement(name);
}

bool MeetingsIq::isClass(const QDomElement &iq, const QString &name, const QStringList &attributes,
                         const QStringList &children)
{
    return isMeetingsIq(iq)
        && hasClassElement(wrapper(iq, QLatin1String(kWrapper)), name, attributes, children);
}

// ---- MeetingIdIq ----

MeetingIdIq::MeetingIdIq(const described::Description<MeetingIdIq> &description, Iq::Type type,
                         const QString &meetingId)
    : MeetingsIq(type), m_description(&description)
{
    m_meetingId = meetingId;
}

// Returns by value, but the constructor keeps only an address, so the result must be stored where
// it outlives the objects, as XMPP_MEETING_ID_IQ does with a local static.
described::Description<MeetingIdIq> MeetingIdIq::describe(const char *element, const char *label)
{
    using namespace described;
    return {QLatin1String(element), {printedAs(requiredText("meeting-id", &MeetingIdIq::m_meetingId), label)}};
}

bool MeetingIdIq::isClass(const QDomElement &iq, const described::Description<MeetingIdIq> &description)
{
    // The qualifier is required, since this overload hides the base's isClass().
    return MeetingsIq::isClass(iq, description.element, description.recognised());
}

void MeetingIdIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = classElement(element, m_description->element);
    if (!e.isNull())
        described::readElement(e, *this, *m_description);
}

void MeetingIdIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(m_description->element);
    described::writeContent(writer, *this, *m_description, false);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

// ---- debug printers ----

QDebug operator<<(QDebug debug, const Lobby &lobby)
{
    QDebugStateSaver saver(debug);
    // Without automatic spaces a size of 3 prints as "size:3"; the saver then restores the
    // caller's stream settings.
    debug.nospace().noquote() << "Lobby: \n" << "size:" << lobby.size() << "\n";
    return debug;
}

} // namespace xmpp::iq
