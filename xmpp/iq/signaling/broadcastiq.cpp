/*
 * Defines the wire form of three request and response pairs: connect, disconnect and the
 * disconnected notice. Requests are constructed as Iq::Set and responses as Iq::Result, and each
 * description() feeds the macro below it that supplies the element test, parsing and writing. All
 * six carry display-node, the one entry a response has in common with its request. The stream
 * operators pass a heading to printIq for logging.
 */
#include <xmpp/iq/signaling/broadcastiq.h>

#include <xmpp/iq/signaling/signalingwire.h>

#include <QXmlStreamWriter>

namespace xmpp::iq {

using namespace signalingwire;

// ---- ConnectBcastToDisplayIq ----

ConnectBcastToDisplayIq::ConnectBcastToDisplayIq() : QuillonSignalingIq(Iq::Set) {}

const Description<ConnectBcastToDisplayIq> &ConnectBcastToDisplayIq::description()
{
    // All five entries are marked required and the constructor sets none of these fields, so fill
    // each one before sending. An entry joins a hyphenated wire name to a camel-case field, as
    // display-root to m_displayRoot.
    static const Description<ConnectBcastToDisplayIq> description{
        QStringLiteral("connect-bcast-to-display"),
        {requiredText("display-root", &ConnectBcastToDisplayIq::m_displayRoot),
         requiredText("display-src", &ConnectBcastToDisplayIq::m_displaySrc),
         requiredText("display-node", &ConnectBcastToDisplayIq::m_displayNode),
         requiredText("branding", &ConnectBcastToDisplayIq::m_branding),
         requiredText("release-flavour", &ConnectBcastToDisplayIq::m_releaseFlavour)}};
    return description;
}

// Stands in for the function bodies the header asks for: the element test and the two codec
// overrides. Without this line the class would be declared but would not link.
XMPP_SIGNALING_IQ_CODEC_FROM_DESCRIPTION(ConnectBcastToDisplayIq)

// ---- ConnectBcastToDisplayResponseIq ----

ConnectBcastToDisplayResponseIq::ConnectBcastToDisplayResponseIq() : QuillonSignalingIq(Iq::Result) {}

const Description<ConnectBcastToDisplayResponseIq> &ConnectBcastToDisplayResponseIq::description()
{
    // The third argument of flagOrNumber follows the type of the field: false for the bool ack, 0
    // for the int errorCode. Changing a field's type means changing it here too.
    static const Description<ConnectBcastToDisplayResponseIq> description{
        QStringLiteral("connect-bcast-to-display-response"),
        {requiredText("display-node", &ConnectBcastToDisplayResponseIq::m_displayNode),
         flagOrNumber("ack", &ConnectBcastToDisplayResponseIq::m_ack, false, true),
         flagOrNumber("error-code", &ConnectBcastToDisplayResponseIq::m_errorCode, 0, true)}};
    return description;
}

XMPP_SIGNALING_IQ_CODEC_FROM_DESCRIPTION(ConnectBcastToDisplayResponseIq)

// ---- DisconnectBcastToDisplayIq ----

DisconnectBcastToDisplayIq::DisconnectBcastToDisplayIq() : QuillonSignalingIq(Iq::Set) {}

const Description<DisconnectBcastToDisplayIq> &DisconnectBcastToDisplayIq::description()
{
    // Takes the first three entries of the connect request and leaves out branding and
    // release-flavour, so a disconnect can repeat the root, source and node of the connect it
    // undoes.
    static const Description<DisconnectBcastToDisplayIq> description{
        QStringLiteral("disconnect-bcast-to-display"),
        {requiredText("display-root", &DisconnectBcastToDisplayIq::m_displayRoot),
         requiredText("display-src", &DisconnectBcastToDisplayIq::m_displaySrc),
         requiredText("display-node", &DisconnectBcastToDisplayIq::m_displayNode)}};
    return description;
}

XMPP_SIGNALING_IQ_CODEC_FROM_DESCRIPTION(DisconnectBcastToDisplayIq)

// ---- DisconnectBcastToDisplayResponseIq ----

DisconnectBcastToDisplayResponseIq::DisconnectBcastToDisplayResponseIq() : QuillonSignalingIq(Iq::Result) {}

const Description<DisconnectBcastToDisplayResponseIq> &DisconnectBcastToDisplayResponseIq::description()
{
    // Holds the same three entries as the connect response. The element name says which kind of
    // request is answered, so a copied block needs its literal and its class names changed
    // together.
    static const Description<DisconnectBcastToDisplayResponseIq> description{
        QStringLiteral("disconnect-bcast-to-display-response"),
        {requiredText("display-node", &DisconnectBcastToDisplayResponseIq::m_displayNode),
         flagOrNumber("ack", &DisconnectBcastToDisplayResponseIq::m_ack, false, true),
         flagOrNumber("error-code", &DisconnectBcastToDisplayResponseIq::m_errorCode, 0, true)}};
    return description;
}

XMPP_SIGNALING_IQ_CODEC_FROM_DESCRIPTION(DisconnectBcastToDisplayResponseIq)

// ---- DisconnectedBcastToDisplayIq ----

DisconnectedBcastToDisplayIq::DisconnectedBcastToDisplayIq() : QuillonSignalingIq(Iq::Set) {}

const Description<DisconnectedBcastToDisplayIq> &DisconnectedBcastToDisplayIq::description()
{
    // The element name differs from that of the disconnect request by its ending alone, but the
    // contents differ more: there is no display-root or display-src, and reason is optional.
    static const Description<DisconnectedBcastToDisplayIq> description{
        QStringLiteral("disconnected-bcast-to-display"),
        {requiredText("display-node", &DisconnectedBcastToDisplayIq::m_displayNode),
         optionalText("reason", &DisconnectedBcastToDisplayIq::m_reason)}};
    return description;
}

XMPP_SIGNALING_IQ_CODEC_FROM_DESCRIPTION(DisconnectedBcastToDisplayIq)

// ---- DisconnectedBcastToDisplayResponseIq ----

DisconnectedBcastToDisplayResponseIq::DisconnectedBcastToDisplayResponseIq() : QuillonSignalingIq(Iq::Result) {}

const Description<DisconnectedBcastToDisplayResponseIq> &DisconnectedBcastToDisplayResponseIq::description()
{
    // The entries repeat those of the other two responses, yet the member pointers must name this
    // class, because a Description is typed by the class it describes.
    static const Description<DisconnectedBcastToDisplayResponseIq> description{
        QStringLiteral("disconnected-bcast-to-display-response"),
        {requiredText("display-node", &DisconnectedBcastToDisplayResponseIq::m_displayNode),
         flagOrNumber("ack", &DisconnectedBcastToDisplayResponseIq::m_ack, false, true),
         flagOrNumber("error-code", &DisconnectedBcastToDisplayResponseIq::m_errorCode, 0, true)}};
    return description;
}

XMPP_SIGNALING_IQ_CODEC_FROM_DESCRIPTION(DisconnectedBcastToDisplayResponseIq)

QDebug operator<<(QDebug debug, const ConnectBcastToDisplayIq &iq)
{
    // All six printers here pass CommonLines::Stanza, which the printers for the active-display
    // and capabilities messages leave out. Keep it in a new printer so that the broadcast logs
    // stay alike.
    return printIq(debug, iq, "Connect as display: \n", CommonLines::Stanza);
}

QDebug operator<<(QDebug debug, const ConnectBcastToDisplayResponseIq &iq)
{
    return printIq(debug, iq, "Connect as display response: \n", CommonLines::Stanza);
}

QDebug operator<<(QDebug debug, const DisconnectBcastToDisplayIq &iq)
{
    return printIq(debug, iq, "Disconnect as display: \n", CommonLines::Stanza);
}

QDebug operator<<(QDebug debug, const DisconnectBcastToDisplayResponseIq &iq)
{
    return printIq(debug, iq, "Disconnect as display response: \n", CommonLines::Stanza);
}

QDebug operator<<(QDebug debug, const DisconnectedBcastToDisplayIq &iq)
{
    return printIq(debug, iq, "Disconnected as display: \n", CommonLines::Stanza);
}

QDebug operator<<(QDebug debug, const DisconnectedBcastToDisplayResponseIq &iq)
{
    return printIq(debug, iq, "Disconnected as display response: \n", CommonLines::Stanza);
}

} // namespace xmpp::iq
