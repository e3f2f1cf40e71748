#include <xmpp/iq/signaling/screenmuteiq.h>

#include <xmpp/iq/signaling/signalingwire.h>

#include <QXmlStreamWriter>

namespace xmpp::iq {

using namespace signalingwire;

// ---- SetScreenSizeIq ----

SetScreenSizeIq::SetScreenSizeIq() : QuillonSignalingIq(Iq::Set)
{
    m_width = -1;
    m_height = -1;
}

bool SetScreenSizeIq::isSetScreenSizeIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("set-screen-size"), {QStringLiteral("width"), QStringLiteral("height")});
}

void SetScreenSizeIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("set-screen-size"));
    if (e.isNull())
        return;
    m_width = readInt(e, "width", -1);
    m_height = readInt(e, "height", -1);
}

void SetScreenSizeIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("set-screen-size"));
    addNumber(writer, "width", m_width);
    addNumber(writer, "height", m_height);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

bool SetScreenSizeIq::operator==(const SetScreenSizeIq &other) const
{
    return sameStanza(other)
        && m_width == other.m_width
        && m_height == other.m_height;
}

// ---- MuteScreenIq ----

MuteScreenIq::MuteScreenIq() : QuillonSignalingIq(Iq::Set) {}

bool MuteScreenIq::isMuteScreenIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("mute-screen"), {QStringLiteral("value")});
}

void MuteScreenIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("mute-screen"));
    if (e.isNull())
        return;
    m_value = readBool(e, "value", false);
}

void MuteScreenIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("mute-screen"));
    addBool(writer, "value", m_value);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

// ---- MuteMicIq ----

MuteMicIq::MuteMicIq() : QuillonSignalingIq(Iq::Set) {}

bool MuteMicIq::isMuteMicIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("mute-mic"), {QStringLiteral("value")});
}

void MuteMicIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("mute-mic"));
    if (e.isNull())
        return;
    m_value = readBool(e, "value", false);
}

void MuteMicIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("mute-mic"));
    addBool(writer, "value", m_value);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

// ---- CameraActivatedIq ----

CameraActivatedIq::CameraActivatedIq() : QuillonSignalingIq(Iq::Set) {}

bool CameraActivatedIq::isCameraActivatedIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("camera-activated"), {QStringLiteral("value")});
}

void CameraActivatedIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("camera-activated"));
    if (e.isNull())
        return;
    m_value = readBool(e, "value", false);
}

void CameraActivatedIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("camera-activated"));
    addBool(writer, "value", m_value);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

QDebug operator<<(QDebug debug, const SetScreenSizeIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Set Screen Size IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    debug << "width:" << iq.width() << "\n";
    debug << "height:" << iq.height() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const MuteScreenIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Mute Screen IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    debug << "value:" << iq.value() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const MuteMicIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Mute Mic IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    debug << "value:" << iq.value() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const CameraActivatedIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Camera Activated IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    debug << "value:" << iq.value() << "\n";
    return debug;
}

} // namespace xmpp::iq
