#pragma once

// What the peer-signalling IQ classes share: their debug lines, the users lists and the
// recogniser, reader and writer of a described class.

#include <xmpp/iq/iqdescription.h>
#include <xmpp/iq/iqhelpers.h>
#include <xmpp/iq/signaling/quillonsignalingiq.h>
#include <xmpp/stanza.h>

#include <QDebug>
#include <QXmlStreamWriter>

namespace xmpp::iq::signalingwire {

using namespace described;

enum class CommonLines { All, Stanza, Wrapper };

// The stanza's type, id and addresses and/or the wrapper's time stamp and uids, one per line.
inline QDebug &commonLines(QDebug &debug, const QuillonSignalingIq &iq, CommonLines which)
{
    if (which != CommonLines::Wrapper) {
        debug << "type:" << wire::iqTypeText(iq.type()) << "\n"
              << "id:" << iq.id() << "\n"
              << "from:" << iq.from() << "\n"
              << "to:" << iq.to() << "\n";
    }
    if (which != CommonLines::Stanza) {
        debug << "ts:" << iq.ts() << "\n"
              << "fromUUID:" << iq.fromUuid() << "\n"
              << "toUUID:" << iq.toUuid() << "\n"
              << "sourceUUID:" << iq.sourceUuid() << "\n";
    }
    return debug;
}

// The recogniser of a described class.
template <class Iq>
bool isDescribed(const QDomElement &iq)
{
    const Description<Iq> &description = Iq::description();
    return Iq::isClass(iq, description.element, description.recognised());
}

// Reads the wrapper and the class's element into iq; the element, null when there is none (the
// fields are then left as they were).
template <class Iq>
QDomElement readDescribed(const QDomElement &stanza, Iq &iq)
{
    const Description<Iq> &description = Iq::description();
    if (!iq.parseWrapper(stanza))
        return QDomElement();
    const QDomElement e = Iq::childElement(stanza, description.element);
    if (!e.isNull())
        readElement(e, iq, description);
    return e;
}

// Writes the wrapper and the class's element with its attributes and parts.
template <class Iq>
void writeDescribed(QXmlStreamWriter *writer, const Iq &iq)
{
    const Description<Iq> &description = Iq::description();
    iq.writeWrapperStart(writer);
    writer->writeStartElement(description.element);
    writeContent(writer, iq, description);
    writer->writeEndElement();
    iq.writeWrapperEnd(writer);
}

// Whether every described field of a and b is the same (the stanza is compared apart).
template <class Iq>
bool sameDescribed(const Iq &a, const Iq &b)
{
    return sameContent(a, b, Iq::description());
}

template <class Iq>
QDebug &printDescribed(QDebug &debug, const Iq &iq)
{
    return printContent(debug, iq, Iq::description());
}

// A described class's debug print: its title, the common lines, then each field.
template <class Iq>
QDebug printIq(QDebug debug, const Iq &iq, const char *title, CommonLines which = CommonLines::All)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << title;
    commonLines(debug, iq, which);
    printDescribed(debug, iq);
    return debug;
}

} // namespace xmpp::iq::signalingwire

// Defines the recogniser, parsing and writing of a class whose element holds only what its
// description names.
#define XMPP_SIGNALING_IQ_CODEC_FROM_DESCRIPTION(Class)                                            \
    bool Class::is##Class(const QDomElement &element)                                              \
    {                                                                                              \
        return signalingwire::isDescribed<Class>(element);                                         \
    }                                                                                              \
    void Class::parseElementFromChild(const QDomElement &element)                                  \
    {                                                                                              \
        signalingwire::readDescribed(element, *this);                                              \
    }                                                                                              \
    void Class::toXmlElementFromChild(QXmlStreamWriter *writer) const                              \
    {                                                                                              \
        signalingwire::writeDescribed(writer, *this);                                              \
    }

// The same, and the comparison.
#define XMPP_SIGNALING_IQ_FROM_DESCRIPTION(Class)                                                  \
    XMPP_SIGNALING_IQ_CODEC_FROM_DESCRIPTION(Class)                                                \
    bool Class::operator==(const Class &other) const                                               \
    {                                                                                              \
        return sameStanza(other) && signalingwire::sameDescribed(*this, other);                    \
    }
