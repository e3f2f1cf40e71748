/*
 * Defines four peer-signalling IQs whose XML form is given as data instead of handwritten parsing
 * and writing. Each constructor makes the stanza an Iq::Set, and each description() ties an
 * element name to the members that travel in it. The macro that follows turns that description
 * into the class's remaining methods, and the debug operators hand the IQ to the shared printIq
 * helper with a heading.
 */
#include <xmpp/iq/signaling/displaycontroliq.h>

#include <xmpp/iq/signaling/signalingwire.h>

#include <QXmlStreamWriter>

namespace xmpp::iq {

using namespace signalingwire;

// ---- AirplayRotateIq ----

AirplayRotateIq::AirplayRotateIq() : QuillonSignalingIq(Iq::Set) {}

const Description<AirplayRotateIq> &AirplayRotateIq::description()
{
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // reference. C++ makes this first initialisation thread-safe.
    static const Description<AirplayRotateIq> description{
        QStringLiteral("airplay-rotate"),
        {flagOrNumber("angle", &AirplayRotateIq::m_angle, 0, true)}};
    return description;
}

XMPP_SIGNALING_IQ_FROM_DESCRIPTION(AirplayRotateIq)

// ---- ClearDrawingsIq ----

ClearDrawingsIq::ClearDrawingsIq() : QuillonSignalingIq(Iq::Set) {}

const Description<ClearDrawingsIq> &ClearDrawingsIq::description()
{
    static const Description<ClearDrawingsIq> description{
        QStringLiteral("clear-drawings"),
        {requiredText("target", &ClearDrawingsIq::m_target)}};
    return description;
}

XMPP_SIGNALING_IQ_FROM_DESCRIPTION(ClearDrawingsIq)

// ---- ShareFileCancelIq ----

ShareFileCancelIq::ShareFileCancelIq() : QuillonSignalingIq(Iq::Set) {}

const Description<ShareFileCancelIq> &ShareFileCancelIq::description()
{
    // The empty list means that this element has no fields: its name alone carries the message.
    static const Description<ShareFileCancelIq> description{
        QStringLiteral("share-file-cancel"),
        {}};
    return description;
}

XMPP_SIGNALING_IQ_FROM_DESCRIPTION(ShareFileCancelIq)

// ---- ReceiverPreviewScreenIq ----

ReceiverPreviewScreenIq::ReceiverPreviewScreenIq() : QuillonSignalingIq(Iq::Set) {}

const Description<ReceiverPreviewScreenIq> &ReceiverPreviewScreenIq::description()
{
    static const Description<ReceiverPreviewScreenIq> description{
        QStringLiteral("receiver-preview-screen"),
        {requiredText("action", &ReceiverPreviewScreenIq::m_action)}};
    return description;
}

XMPP_SIGNALING_IQ_FROM_DESCRIPTION(ReceiverPreviewScreenIq)

QDebug operator<<(QDebug debug, const AirplayRotateIq &iq)
{
    return printIq(debug, iq, "Airplay Rotate IQ: \n");
}

QDebug operator<<(QDebug debug, const ClearDrawingsIq &iq)
{
    return printIq(debug, iq, "Clear Drawings IQ: \n");
}

QDebug operator<<(QDebug debug, const ShareFileCancelIq &iq)
{
    return printIq(debug, iq, "Share File Cancel IQ: \n");
}

QDebug operator<<(QDebug debug, const ReceiverPreviewScreenIq &iq)
{
    // Passes CommonLines::Wrapper explicitly, while the other three operators here rely on
    // printIq's default.
    return printIq(debug, iq, "Receiver Preview Screen IQ: \n", CommonLines::Wrapper);
}

} // namespace xmpp::iq
