/*
 * Holds the pieces from which the meetings messages are assembled: attribute access, the
 * "services" list, the debug printers, and two macros that generate class members. A class
 * supplies a description; XMPP_MEETINGS_IQ_FROM_DESCRIPTION turns it into a recogniser, a parser
 * and a writer, while XMPP_MEETING_ID_IQ covers classes that inherit the last two from
 * MeetingIdIq. The services() function wraps the list's reading, writing, comparing and printing
 * into one part, so that a description can hold it beside its other children.
 */
#pragma once

// Attribute reading and writing shared by the meetings-service IQ classes.

#include <xmpp/iq/iqdescription.h>
#include <xmpp/iq/iqhelpers.h>
#include <xmpp/stanza.h>

#include <app/servicedefinition.h>

#include <QDateTime>
#include <QDebug>
#include <QList>
#include <QXmlStreamWriter>

namespace xmpp::iq::meetingswire {

// The family's wrapper element.
inline const char *const kWrapper = "meetings";

// A missing attribute gives an empty string, so callers can't tell it from one that is present but
// empty.
inline QString attr(const QDomElement &e, const char *name)
{
    return e.attribute(QLatin1String(name));
}

inline void addAttr(QXmlStreamWriter *writer, const char *name, const QString &value)
{
    // Has to run straight after writeStartElement(), before any child or text is written into the
    // element.
    helperToXmlAddAttribute(writer, QLatin1String(name), value);
}

// "services": the first "service" child and every following sibling, whatever its name.
inline void parseServices(const QDomElement &classElement, QList<halcyon::ServiceDefinition> &services)
{
    // Without a "services" element the list is null, its first child is null too, and the loop
    // below does not run.
    const QDomElement list = classElement.firstChildElement(QStringLiteral("services"));
    for (QDomElement s = list.firstChildElement(QStringLiteral("service")); !s.isNull();
         s = s.nextSiblingElement()) {
        // Appends without clearing, so the record should start with an empty list, as the freshly
        // made objects of the manager do. The port is handed over as text.
        services.append(halcyon::ServiceDefinition(attr(s, "name"), attr(s, "host"), attr(s, "port")));
    }
}

inline void writeServices(QXmlStreamWriter *writer, const QList<halcyon::ServiceDefinition> &services)
{
    // Leaves out the "services" element altogether instead of writing an empty one.
    if (services.isEmpty())
        return;
    writer->writeStartElement(QStringLiteral("services"));
    for (const halcyon::ServiceDefinition &service : services) {
        writer->writeStartElement(QStringLiteral("service"));
        addAttr(writer, "name", service.name());
        // A null address is passed on as an empty string.
        addAttr(writer, "host", service.address().isNull() ? QString() : service.address().toString());
        // Port 0 stands for no port: 5222 is passed as "5222", 0 as an empty string and not as
        // "0".
        addAttr(writer, "port", service.port() ? QString::number(service.port()) : QString());
        writer->writeEndElement();
    }
    writer->writeEndElement();
}

// The lines every IQ printer starts with.
inline QDebug &commonLines(QDebug &debug, const Iq &iq, const QDateTime &ts)
{
    // The time stamp is a separate argument because it belongs to MeetingsIq, while this function
    // sees only the general Iq. Automatic spacing stays on, which puts the space between each
    // label and its value.
    debug << "type:" << wire::iqTypeText(iq.type()) << "\n"
          << "id:" << iq.id() << "\n"
          << "from:" << iq.from() << "\n"
          << "to:" << iq.to() << "\n"
          << "ts:" << ts << "\n";
    return debug;
}

inline void printServices(QDebug &debug, const QList<halcyon::ServiceDefinition> &services, const char *label)
{
    // Prints one line for each service, with the label repeated; an empty list prints nothing
    // here.
    for (const halcyon::ServiceDefinition &s : services)
        debug << label << s.name() << s.address().toString() << s.port() << "\n";
}

// A "services" list (left out when empty) as part of a described class.
template <class Record>
described::Part<Record> services(QList<halcyon::ServiceDefinition> Record::*field, const char *label)
{
    // The four functions are matched by position: read, write, compare, print. They capture the
    // field pointer and the label pointer by value, and since descriptions are static, the label
    // must live as long as the program, as a string literal does.
    return {[=](const QDomElement &e, Record &record) { parseServices(e, record.*field); },
            [=](QXmlStreamWriter *writer, const Record &record) { writeServices(writer, record.*field); },
            [=](const Record &a, const Record &b) {
                const QList<halcyon::ServiceDefinition> &x = a.*field;
                const QList<halcyon::ServiceDefinition> &y = b.*field;
                // Comparing sizes first keeps y.at(i) in range in the loop below.
                if (x.size() != y.size())
                    return false;
                for (int i = 0; i < x.size(); ++i) {
                    // Services are equal when the name, address and port that travel on the wire
                    // agree. Position counts too: the same two services in swapped order make the
                    // lists unequal.
                    if (x.at(i).name() != y.at(i).name() || x.at(i).address() != y.at(i).address()
                        || x.at(i).port() != y.at(i).port())
                        return false;
                }
                return true;
            },
            [=](QDebug &debug, const Record &record) {
                // This heading is printed even when the list is empty, unlike the element in the
                // written form.
                debug << label << "\n";
                printServices(debug, record.*field, "  service:");
            }};
}

// A described class's debug print: its title, the common lines, then each field.
template <class Record, class Iq>
QDebug printIq(QDebug debug, const Iq &iq, const described::Description<Record> &description, const char *title)
{
    // The debug copy shares its stream with the caller's, so without the saver noquote() would
    // also apply to whatever the caller prints next.
    QDebugStateSaver saver(debug);
    debug.noquote() << title;
    commonLines(debug, iq, iq.ts());
    // Record is named explicitly because it may be a base of the IQ's class: for
    // TerminateMeetingIq it is MeetingIdIq.
    described::printContent<Record>(debug, iq, description);
    return debug;
}

// For classes with a static description() of their own; it looks that up and forwards to the
// overload above, which does the printing.
template <class Iq>
QDebug printIq(QDebug debug, const Iq &iq, const char *title)
{
    return printIq(debug, iq, Iq::description(), title);
}

} // namespace xmpp::iq::meetingswire

// Defines the recogniser, parsing and writing of a meetings class from its description. Text the
// recogniser asks for is still left out when empty.
#define XMPP_MEETINGS_IQ_FROM_DESCRIPTION(Class)                                                   \
    bool Class::is##Class(const QDomElement &element)                                              \
    {                                                                                              \
        const described::Description<Class> &d = description();                                    \
        return isClass(element, d.element, d.recognised(), d.recognisedChildren);                  \
    }                                                                                              \
    void Class::parseElementFromChild(const QDomElement &element)                                  \
    {                                                                                              \
        if (!parseWrapper(element))                                                                \
            return;                                                                                \
        const QDomElement e = classElement(element, description().element);                        \
        if (!e.isNull())                                                                           \
            described::readElement(e, *this, description());                                       \
    }                                                                                              \
    void Class::toXmlElementFromChild(QXmlStreamWriter *writer) const                              \
    {                                                                                              \
        writeWrapperStart(writer);                                                                 \
        writer->writeStartElement(description().element);                                          \
        described::writeContent(writer, *this, description(), false);                              \
        writer->writeEndElement();                                                                 \
        writeWrapperEnd(writer);                                                                   \
    }

// The constructor, description and recogniser of a class whose payload is one element with a
// "meeting-id", printed under label.
#define XMPP_MEETING_ID_IQ(Class, element, type, label)                                            \
    Class::Class(const QString &meetingId) : MeetingIdIq(description(), type, meetingId) {}         \
    const described::Description<MeetingIdIq> &Class::description()                                \
    {                                                                                              \
        static const described::Description<MeetingIdIq> description = describe(element, label);   \
        return description;                                                                        \
    }                                                                                              \
    bool Class::is##Class(const QDomElement &iq)                                                   \
    {                                                                                              \
        return isClass(iq, description());                                                         \
    }
