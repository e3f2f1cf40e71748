/*
 * Carries WebRTC session descriptions and candidates between peers, and the labels of media
 * streams. Both classes are read, written, compared and printed from their description() tables.
 * The negotiation writes its codec out by hand because its parsing has a further step after the
 * table-driven read, which repairs line ends; the label has no such step and uses the macro.
 */
#include <xmpp/iq/signaling/webrtcnegotiationiq.h>

#include <xmpp/iq/signaling/signalingwire.h>

#include <QXmlStreamWriter>

namespace xmpp::iq {

using namespace signalingwire;

// ---- WebrtcNegotiationIq ----

WebrtcNegotiationIq::WebrtcNegotiationIq() : QuillonSignalingIq(Iq::Set)
{
    // Media line indexes count from 0, so -1 cannot be mistaken for the first media line.
    m_sdpMLineIndex = -1;
}

const Description<WebrtcNegotiationIq> &WebrtcNegotiationIq::description()
{
    // The text given to printedAs is the debug label, apart from the name on the wire: the
    // attribute "type" fills m_signalingType and prints as "signalingType:".
    static const Description<WebrtcNegotiationIq> description{
        QStringLiteral("webrtc-negotiation"),
        {printedAs(requiredText("type", &WebrtcNegotiationIq::m_signalingType), "signalingType:"),
         printedAs(requiredText("call-id", &WebrtcNegotiationIq::m_callId), "callId:"),
         printedAs(keptWhenAbsent(optionalText("sdp-m-id", &WebrtcNegotiationIq::m_sdpMid)), "sdpMid:"),
         printedAs(keptWhenAbsent(flagOrNumber("sdp-m-line-index", &WebrtcNegotiationIq::m_sdpMLineIndex, 0)),
                   "sdpMLineIndex:")},
        {cdata(&WebrtcNegotiationIq::m_body, "body:")}};
    return description;
}

bool WebrtcNegotiationIq::isWebrtcNegotiationIq(const QDomElement &element)
{
    return isDescribed<WebrtcNegotiationIq>(element);
}

void WebrtcNegotiationIq::parseElementFromChild(const QDomElement &element)
{
    // Leave before the repair when nothing was read, or a body set earlier would be rewritten. The
    // type and body must both be filled by now: an offer "v=0\ns=-\n" becomes "v=0\r\ns=-\r\n". A
    // single CR anywhere leaves the body untouched, which avoids doubling it to "\r\r\n"; other
    // types keep their body as received.
    if (readDescribed(element, *this).isNull())
        return;
    // XML turns the CRLF line ends of a session description into LF on the way; SDP wants
    // CRLF, so an offer or answer that arrives without any CR gets them back.
    if ((m_signalingType == QLatin1String("offer") || m_signalingType == QLatin1String("answer"))
        && !m_body.contains(QLatin1Char('\r')))
        m_body.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

void WebrtcNegotiationIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeDescribed(writer, *this);
}

// An offer built with bare LF differs from its parsed copy, whose line ends have become CRLF.
bool WebrtcNegotiationIq::operator==(const WebrtcNegotiationIq &other) const
{
    return sameStanza(other) && sameDescribed(*this, other);
}

// ---- MediaStreamLabelIq ----

MediaStreamLabelIq::MediaStreamLabelIq() : QuillonSignalingIq(Iq::Set) {}

const Description<MediaStreamLabelIq> &MediaStreamLabelIq::description()
{
    static const Description<MediaStreamLabelIq> description{
        QStringLiteral("mediastream-label"),
        {requiredText("stream", &MediaStreamLabelIq::m_stream),
         requiredText("label", &MediaStreamLabelIq::m_label)}};
    return description;
}

XMPP_SIGNALING_IQ_FROM_DESCRIPTION(MediaStreamLabelIq)

QDebug operator<<(QDebug debug, const WebrtcNegotiationIq &iq)
{
    return printIq(debug, iq, "Webrtc Negotiation IQ: \n");
}

QDebug operator<<(QDebug debug, const MediaStreamLabelIq &iq)
{
    return printIq(debug, iq, "MediaStream label IQ: \n");
}

} // namespace xmpp::iq
