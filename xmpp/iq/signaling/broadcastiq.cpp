#include <xmpp/iq/signaling/broadcastiq.h>

#include <xmpp/iq/signaling/signalingwire.h>

#include <QXmlStreamWriter>

namespace xmpp::iq {

using namespace signalingwire;

// ---- ConnectBcastToDisplayIq ----

ConnectBcastToDisplayIq::ConnectBcastToDisplayIq() : QuillonSignalingIq(Iq::Set) {}

bool ConnectBcastToDisplayIq::isConnectBcastToDisplayIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("connect-bcast-to-display"),
                   {QStringLiteral("display-root"), QStringLiteral("display-src"), QStringLiteral("display-node"),
                    QStringLiteral("branding"), QStringLiteral("release-flavour")});
}

void ConnectBcastToDisplayIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("connect-bcast-to-display"));
    if (e.isNull())
        return;
    m_displayRoot = readText(e, "display-root");
    m_displaySrc = readText(e, "display-src");
    m_displayNode = readText(e, "display-node");
    m_branding = readText(e, "branding");
    m_releaseFlavour = readText(e, "release-flavour");
}

void ConnectBcastToDisplayIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("connect-bcast-to-display"));
    addRequired(writer, "display-root", m_displayRoot);
    addRequired(writer, "display-src", m_displaySrc);
    addRequired(writer, "display-node", m_displayNode);
    addRequired(writer, "branding", m_branding);
    addRequired(writer, "release-flavour", m_releaseFlavour);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

// ---- ConnectBcastToDisplayResponseIq ----

ConnectBcastToDisplayResponseIq::ConnectBcastToDisplayResponseIq() : QuillonSignalingIq(Iq::Result) {}

bool ConnectBcastToDisplayResponseIq::isConnectBcastToDisplayResponseIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("connect-bcast-to-display-response"),
                   {QStringLiteral("display-node"), QStringLiteral("ack"), QStringLiteral("error-code")});
}

void ConnectBcastToDisplayResponseIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("connect-bcast-to-display-response"));
    if (e.isNull())
        return;
    m_displayNode = readText(e, "display-node");
    m_ack = readBool(e, "ack", false);
    m_errorCode = readInt(e, "error-code", 0);
}

void ConnectBcastToDisplayResponseIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("connect-bcast-to-display-response"));
    addRequired(writer, "display-node", m_displayNode);
    addBool(writer, "ack", m_ack);
    addNumber(writer, "error-code", m_errorCode);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

// ---- DisconnectBcastToDisplayIq ----

DisconnectBcastToDisplayIq::DisconnectBcastToDisplayIq() : QuillonSignalingIq(Iq::Set) {}

bool DisconnectBcastToDisplayIq::isDisconnectBcastToDisplayIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("disconnect-bcast-to-display"),
                   {QStringLiteral("display-root"), QStringLiteral("display-src"), QStringLiteral("display-node")});
}

void DisconnectBcastToDisplayIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("disconnect-bcast-to-display"));
    if (e.isNull())
        return;
    m_displayRoot = readText(e, "display-root");
    m_displaySrc = readText(e, "display-src");
    m_displayNode = readText(e, "display-node");
}

void DisconnectBcastToDisplayIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("disconnect-bcast-to-display"));
    addRequired(writer, "display-root", m_displayRoot);
    addRequired(writer, "display-src", m_displaySrc);
    addRequired(writer, "display-node", m_displayNode);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

// ---- DisconnectBcastToDisplayResponseIq ----

DisconnectBcastToDisplayResponseIq::DisconnectBcastToDisplayResponseIq() : QuillonSignalingIq(Iq::Result) {}

bool DisconnectBcastToDisplayResponseIq::isDisconnectBcastToDisplayResponseIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("disconnect-bcast-to-display-response"),
                   {QStringLiteral("display-node"), QStringLiteral("ack"), QStringLiteral("error-code")});
}

void DisconnectBcastToDisplayResponseIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("disconnect-bcast-to-display-response"));
    if (e.isNull())
        return;
    m_displayNode = readText(e, "display-node");
    m_ack = readBool(e, "ack", false);
    m_errorCode = readInt(e, "error-code", 0);
}

void DisconnectBcastToDisplayResponseIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("disconnect-bcast-to-display-response"));
    addRequired(writer, "display-node", m_displayNode);
    addBool(writer, "ack", m_ack);
    addNumber(writer, "error-code", m_errorCode);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

// ---- DisconnectedBcastToDisplayIq ----

DisconnectedBcastToDisplayIq::DisconnectedBcastToDisplayIq() : QuillonSignalingIq(Iq::Set) {}

bool DisconnectedBcastToDisplayIq::isDisconnectedBcastToDisplayIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("disconnected-bcast-to-display"), {QStringLiteral("display-node")});
}

void DisconnectedBcastToDisplayIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("disconnected-bcast-to-display"));
    if (e.isNull())
        return;
    m_displayNode = readText(e, "display-node");
    m_reason = readText(e, "reason");
}

void DisconnectedBcastToDisplayIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("disconnected-bcast-to-display"));
    addRequired(writer, "display-node", m_displayNode);
    addText(writer, "reason", m_reason);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

// ---- DisconnectedBcastToDisplayResponseIq ----

DisconnectedBcastToDisplayResponseIq::DisconnectedBcastToDisplayResponseIq() : QuillonSignalingIq(Iq::Result) {}

bool DisconnectedBcastToDisplayResponseIq::isDisconnectedBcastToDisplayResponseIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("disconnected-bcast-to-display-response"),
                   {QStringLiteral("display-node"), QStringLiteral("ack"), QStringLiteral("error-code")});
}

void DisconnectedBcastToDisplayResponseIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("disconnected-bcast-to-display-response"));
    if (e.isNull())
        return;
    m_displayNode = readText(e, "display-node");
    m_ack = readBool(e, "ack", false);
    m_errorCode = readInt(e, "error-code", 0);
}

void DisconnectedBcastToDisplayResponseIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("disconnected-bcast-to-display-response"));
    addRequired(writer, "display-node", m_displayNode);
    addBool(writer, "ack", m_ack);
    addNumber(writer, "error-code", m_errorCode);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

QDebug operator<<(QDebug debug, const ConnectBcastToDisplayIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Connect as display: \n";
    commonLines(debug, iq, CommonLines::Stanza);
    debug << "display-root:" << iq.displayRoot() << "\n";
    debug << "display-src:" << iq.displaySrc() << "\n";
    debug << "display-node:" << iq.displayNode() << "\n";
    debug << "branding:" << iq.branding() << "\n";
    debug << "release-flavour:" << iq.releaseFlavour() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const ConnectBcastToDisplayResponseIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Connect as display response: \n";
    commonLines(debug, iq, CommonLines::Stanza);
    debug << "display-node:" << iq.displayNode() << "\n";
    debug << "ack:" << iq.ack() << "\n";
    debug << "error-code:" << iq.errorCode() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const DisconnectBcastToDisplayIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Disconnect as display: \n";
    commonLines(debug, iq, CommonLines::Stanza);
    debug << "display-root:" << iq.displayRoot() << "\n";
    debug << "display-src:" << iq.displaySrc() << "\n";
    debug << "display-node:" << iq.displayNode() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const DisconnectBcastToDisplayResponseIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Disconnect as display response: \n";
    commonLines(debug, iq, CommonLines::Stanza);
    debug << "display-node:" << iq.displayNode() << "\n";
    debug << "ack:" << iq.ack() << "\n";
    debug << "error-code:" << iq.errorCode() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const DisconnectedBcastToDisplayIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Disconnected as display: \n";
    commonLines(debug, iq, CommonLines::Stanza);
    debug << "display-node:" << iq.displayNode() << "\n";
    debug << "reason:" << iq.reason() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const DisconnectedBcastToDisplayResponseIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Disconnected as display response: \n";
    commonLines(debug, iq, CommonLines::Stanza);
    debug << "display-node:" << iq.displayNode() << "\n";
    debug << "ack:" << iq.ack() << "\n";
    debug << "error-code:" << iq.errorCode() << "\n";
    return debug;
}

} // namespace xmpp::iq
