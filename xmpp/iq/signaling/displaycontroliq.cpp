#include <xmpp/iq/signaling/displaycontroliq.h>

#include <xmpp/iq/signaling/signalingwire.h>

#include <QXmlStreamWriter>

namespace xmpp::iq {

using namespace signalingwire;

// ---- AirplayRotateIq ----

AirplayRotateIq::AirplayRotateIq() : QuillonSignalingIq(Iq::Set) {}

bool AirplayRotateIq::isAirplayRotateIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("airplay-rotate"), {QStringLiteral("angle")});
}

void AirplayRotateIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("airplay-rotate"));
    if (e.isNull())
        return;
    m_angle = readInt(e, "angle", 0);
}

void AirplayRotateIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("airplay-rotate"));
    addNumber(writer, "angle", m_angle);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

bool AirplayRotateIq::operator==(const AirplayRotateIq &other) const
{
    return sameStanza(other)
        && m_angle == other.m_angle;
}

// ---- ClearDrawingsIq ----

ClearDrawingsIq::ClearDrawingsIq() : QuillonSignalingIq(Iq::Set) {}

bool ClearDrawingsIq::isClearDrawingsIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("clear-drawings"), {QStringLiteral("target")});
}

void ClearDrawingsIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("clear-drawings"));
    if (e.isNull())
        return;
    m_target = readText(e, "target");
}

void ClearDrawingsIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("clear-drawings"));
    addRequired(writer, "target", m_target);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

bool ClearDrawingsIq::operator==(const ClearDrawingsIq &other) const
{
    return sameStanza(other)
        && m_target == other.m_target;
}

// ---- ShareFileCancelIq ----

ShareFileCancelIq::ShareFileCancelIq() : QuillonSignalingIq(Iq::Set) {}

bool ShareFileCancelIq::isShareFileCancelIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("share-file-cancel"), {});
}

void ShareFileCancelIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
}

void ShareFileCancelIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("share-file-cancel"));
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

bool ShareFileCancelIq::operator==(const ShareFileCancelIq &other) const
{
    return sameStanza(other);
}

// ---- ReceiverPreviewScreenIq ----

ReceiverPreviewScreenIq::ReceiverPreviewScreenIq() : QuillonSignalingIq(Iq::Set) {}

bool ReceiverPreviewScreenIq::isReceiverPreviewScreenIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("receiver-preview-screen"), {QStringLiteral("action")});
}

void ReceiverPreviewScreenIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("receiver-preview-screen"));
    if (e.isNull())
        return;
    m_action = readText(e, "action");
}

void ReceiverPreviewScreenIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("receiver-preview-screen"));
    addRequired(writer, "action", m_action);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

bool ReceiverPreviewScreenIq::operator==(const ReceiverPreviewScreenIq &other) const
{
    return sameStanza(other)
        && m_action == other.m_action;
}

QDebug operator<<(QDebug debug, const AirplayRotateIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Airplay Rotate IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    debug << "angle:" << iq.angle() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const ClearDrawingsIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Clear Drawings IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    debug << "target:" << iq.target() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const ShareFileCancelIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Share File Cancel IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    return debug;
}

QDebug operator<<(QDebug debug, const ReceiverPreviewScreenIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Receiver Preview Screen IQ: \n";
    commonLines(debug, iq, CommonLines::Wrapper);
    debug << "action:" << iq.action() << "\n";
    return debug;
}

} // namespace xmpp::iq
