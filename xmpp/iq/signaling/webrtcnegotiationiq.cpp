#include <xmpp/iq/signaling/webrtcnegotiationiq.h>

#include <xmpp/iq/signaling/signalingwire.h>

#include <QXmlStreamWriter>

namespace xmpp::iq {

using namespace signalingwire;

// ---- WebrtcNegotiationIq ----

WebrtcNegotiationIq::WebrtcNegotiationIq() : QuillonSignalingIq(Iq::Set)
{
    m_sdpMLineIndex = -1;
}

bool WebrtcNegotiationIq::isWebrtcNegotiationIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("webrtc-negotiation"), {QStringLiteral("type"), QStringLiteral("call-id")});
}

void WebrtcNegotiationIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("webrtc-negotiation"));
    if (e.isNull())
        return;
    m_signalingType = readText(e, "type");
    m_callId = readText(e, "call-id");
    if (e.hasAttribute(QStringLiteral("sdp-m-id")))
        m_sdpMid = readText(e, "sdp-m-id");
    if (e.hasAttribute(QStringLiteral("sdp-m-line-index")))
        m_sdpMLineIndex = readInt(e, "sdp-m-line-index", 0);
    m_body = e.text();
    // XML turns the CRLF line ends of a session description into LF on the way; SDP wants
    // CRLF, so an offer or answer that arrives without any CR gets them back.
    if ((m_signalingType == QLatin1String("offer") || m_signalingType == QLatin1String("answer"))
        && !m_body.contains(QLatin1Char('\r')))
        m_body.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

void WebrtcNegotiationIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("webrtc-negotiation"));
    addRequired(writer, "type", m_signalingType);
    addRequired(writer, "call-id", m_callId);
    addText(writer, "sdp-m-id", m_sdpMid);
    addNumber(writer, "sdp-m-line-index", m_sdpMLineIndex);
    writer->writeCDATA(m_body);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

bool WebrtcNegotiationIq::operator==(const WebrtcNegotiationIq &other) const
{
    return sameStanza(other)
        && m_signalingType == other.m_signalingType
        && m_callId == other.m_callId
        && m_sdpMid == other.m_sdpMid
        && m_sdpMLineIndex == other.m_sdpMLineIndex
        && m_body == other.m_body;
}

// ---- MediaStreamLabelIq ----

MediaStreamLabelIq::MediaStreamLabelIq() : QuillonSignalingIq(Iq::Set) {}

bool MediaStreamLabelIq::isMediaStreamLabelIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("mediastream-label"), {QStringLiteral("stream"), QStringLiteral("label")});
}

void MediaStreamLabelIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("mediastream-label"));
    if (e.isNull())
        return;
    m_stream = readText(e, "stream");
    m_label = readText(e, "label");
}

void MediaStreamLabelIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("mediastream-label"));
    addRequired(writer, "stream", m_stream);
    addRequired(writer, "label", m_label);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

bool MediaStreamLabelIq::operator==(const MediaStreamLabelIq &other) const
{
    return sameStanza(other)
        && m_stream == other.m_stream
        && m_label == other.m_label;
}

QDebug operator<<(QDebug debug, const WebrtcNegotiationIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Webrtc Negotiation IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    debug << "signalingType:" << iq.signalingType() << "\n";
    debug << "callId:" << iq.callId() << "\n";
    debug << "sdpMid:" << iq.sdpMid() << "\n";
    debug << "sdpMLineIndex:" << iq.sdpMLineIndex() << "\n";
    debug << "body:" << iq.body() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const MediaStreamLabelIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "MediaStream label IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    debug << "stream:" << iq.stream() << "\n";
    debug << "label:" << iq.label() << "\n";
    return debug;
}

} // namespace xmpp::iq
