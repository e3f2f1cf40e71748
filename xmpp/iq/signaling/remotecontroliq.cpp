#include <xmpp/iq/signaling/remotecontroliq.h>

#include <xmpp/iq/signaling/signalingwire.h>

#include <QXmlStreamWriter>

namespace xmpp::iq {

using namespace signalingwire;

// ---- BeginRemoteControlIq ----

BeginRemoteControlIq::BeginRemoteControlIq() : QuillonSignalingIq(Iq::Set) {}

bool BeginRemoteControlIq::isBeginRemoteControlIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("begin-remote-control"), {});
}

void BeginRemoteControlIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
}

void BeginRemoteControlIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("begin-remote-control"));
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

bool BeginRemoteControlIq::operator==(const BeginRemoteControlIq &other) const
{
    return sameStanza(other);
}

// ---- BeginRemoteControlResponseIq ----

BeginRemoteControlResponseIq::BeginRemoteControlResponseIq() : QuillonSignalingIq(Iq::Result) {}

bool BeginRemoteControlResponseIq::isBeginRemoteControlResponseIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("begin-remote-control-response"), {QStringLiteral("value")});
}

void BeginRemoteControlResponseIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("begin-remote-control-response"));
    if (e.isNull())
        return;
    m_value = readBool(e, "value", false);
}

void BeginRemoteControlResponseIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("begin-remote-control-response"));
    addBool(writer, "value", m_value);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

bool BeginRemoteControlResponseIq::operator==(const BeginRemoteControlResponseIq &other) const
{
    return sameStanza(other)
        && m_value == other.m_value;
}

// ---- EndRemoteControlIq ----

EndRemoteControlIq::EndRemoteControlIq() : QuillonSignalingIq(Iq::Set) {}

bool EndRemoteControlIq::isEndRemoteControlIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("end-remote-control"), {});
}

void EndRemoteControlIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
}

void EndRemoteControlIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("end-remote-control"));
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

bool EndRemoteControlIq::operator==(const EndRemoteControlIq &other) const
{
    return sameStanza(other);
}

// ---- EndRemoteControlResponseIq ----

EndRemoteControlResponseIq::EndRemoteControlResponseIq() : QuillonSignalingIq(Iq::Result) {}

bool EndRemoteControlResponseIq::isEndRemoteControlResponseIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("end-remote-control-response"), {QStringLiteral("value")});
}

void EndRemoteControlResponseIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("end-remote-control-response"));
    if (e.isNull())
        return;
    m_value = readBool(e, "value", false);
}

void EndRemoteControlResponseIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("end-remote-control-response"));
    addBool(writer, "value", m_value);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

bool EndRemoteControlResponseIq::operator==(const EndRemoteControlResponseIq &other) const
{
    return sameStanza(other)
        && m_value == other.m_value;
}

// ---- RemoteControlFinishedIq ----

RemoteControlFinishedIq::RemoteControlFinishedIq() : QuillonSignalingIq(Iq::Set) {}

bool RemoteControlFinishedIq::isRemoteControlFinishedIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("remote-control-finished"), {QStringLiteral("reason")});
}

void RemoteControlFinishedIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("remote-control-finished"));
    if (e.isNull())
        return;
    m_reason = readInt(e, "reason", 0);
}

void RemoteControlFinishedIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("remote-control-finished"));
    addNumber(writer, "reason", m_reason);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

bool RemoteControlFinishedIq::operator==(const RemoteControlFinishedIq &other) const
{
    return sameStanza(other)
        && m_reason == other.m_reason;
}

// ---- BecomeActiveDisplayResponseIq ----

BecomeActiveDisplayResponseIq::BecomeActiveDisplayResponseIq() : QuillonSignalingIq(Iq::Set) {}

bool BecomeActiveDisplayResponseIq::isBecomeActiveDisplayResponseIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("become-active-display-response"), {QStringLiteral("value")});
}

void BecomeActiveDisplayResponseIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("become-active-display-response"));
    if (e.isNull())
        return;
    m_target = readText(e, "target");
    m_value = readBool(e, "value", false);
}

void BecomeActiveDisplayResponseIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("become-active-display-response"));
    addText(writer, "target", m_target);
    addBool(writer, "value", m_value);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

bool BecomeActiveDisplayResponseIq::operator==(const BecomeActiveDisplayResponseIq &other) const
{
    return sameStanza(other)
        && m_target == other.m_target
        && m_value == other.m_value;
}

QDebug operator<<(QDebug debug, const BeginRemoteControlIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Begin Remote Control IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    return debug;
}

QDebug operator<<(QDebug debug, const BeginRemoteControlResponseIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Begin Remote Control Response IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    debug << "value:" << iq.value() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const EndRemoteControlIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "End Remote Control IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    return debug;
}

QDebug operator<<(QDebug debug, const EndRemoteControlResponseIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "End Remote Control Response IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    debug << "value:" << iq.value() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const RemoteControlFinishedIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Remote Control Finished IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    debug << "reason:" << iq.reason() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const BecomeActiveDisplayResponseIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Become Active Display Response IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    debug << "target:" << iq.target() << "\n";
    debug << "success:" << iq.value() << "\n";
    return debug;
}

} // namespace xmpp::iq
