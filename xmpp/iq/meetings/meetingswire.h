#pragma once

// Attribute reading and writing shared by the meetings-service IQ classes.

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

inline QString attr(const QDomElement &e, const char *name)
{
    return e.attribute(QLatin1String(name));
}

inline void addAttr(QXmlStreamWriter *writer, const char *name, const QString &value)
{
    helperToXmlAddAttribute(writer, QLatin1String(name), value);
}

// "services": the first "service" child and every following sibling, whatever its name.
inline void parseServices(const QDomElement &classElement, QList<halcyon::ServiceDefinition> &services)
{
    const QDomElement list = classElement.firstChildElement(QStringLiteral("services"));
    for (QDomElement s = list.firstChildElement(QStringLiteral("service")); !s.isNull();
         s = s.nextSiblingElement()) {
        services.append(halcyon::ServiceDefinition(attr(s, "name"), attr(s, "host"), attr(s, "port")));
    }
}

inline void writeServices(QXmlStreamWriter *writer, const QList<halcyon::ServiceDefinition> &services)
{
    if (services.isEmpty())
        return;
    writer->writeStartElement(QStringLiteral("services"));
    for (const halcyon::ServiceDefinition &service : services) {
        writer->writeStartElement(QStringLiteral("service"));
        addAttr(writer, "name", service.name());
        addAttr(writer, "host", service.address().isNull() ? QString() : service.address().toString());
        addAttr(writer, "port", service.port() ? QString::number(service.port()) : QString());
        writer->writeEndElement();
    }
    writer->writeEndElement();
}

// The lines every IQ printer starts with.
inline QDebug &commonLines(QDebug &debug, const Iq &iq, const QDateTime &ts)
{
    debug << "type:" << wire::iqTypeText(iq.type()) << "\n"
          << "id:" << iq.id() << "\n"
          << "from:" << iq.from() << "\n"
          << "to:" << iq.to() << "\n"
          << "ts:" << ts << "\n";
    return debug;
}

inline void printServices(QDebug &debug, const QList<halcyon::ServiceDefinition> &services, const char *label)
{
    for (const halcyon::ServiceDefinition &s : services)
        debug << label << s.name() << s.address().toString() << s.port() << "\n";
}

} // namespace xmpp::iq::meetingswire

// The constructor and recogniser of a class whose payload is one element with a "meeting-id".
#define XMPP_MEETING_ID_IQ(Class, element, type)                                                   \
    Class::Class(const QString &meetingId) : MeetingIdIq(QStringLiteral(element), type, meetingId) {} \
    bool Class::is##Class(const QDomElement &iq)                                                   \
    {                                                                                              \
        return isClass(iq, QStringLiteral(element), {QStringLiteral("meeting-id")});               \
    }
