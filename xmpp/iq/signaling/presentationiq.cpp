/*
 * Implements the IQ that carries a presentation with its users, and a smaller one that carries a
 * single mode flag. The constructors set the local values, the descriptions map them to XML, and
 * the macros build the codec and the comparison from those descriptions. Debug output prints the
 * same described fields.
 */
#include <xmpp/iq/signaling/presentationiq.h>

#include <xmpp/iq/signaling/signalingwire.h>

#include <QXmlStreamWriter>

namespace xmpp::iq {

using namespace signalingwire;

// ---- PresentationIq ----

PresentationIq::PresentationIq(const QString &message, const QString &presentationId, const QString &quality,
                               bool shareAudio)
    : QuillonSignalingIq(Iq::Set)
{
    // There is no parameter for the users: the list starts empty and is filled by setUsers() or by
    // parsing.
    m_message = message;
    m_presentationId = presentationId;
    m_quality = quality;
    m_shareAudio = shareAudio;
}

const Description<PresentationIq> &PresentationIq::description()
{
    // Only quality is described as optional text. The true for share-audio matches the
    // constructor's default argument, so keep both equal. "presentationId" is camel case on the
    // wire, unlike the hyphenated "share-audio"; peers compare names exactly.
    static const Description<PresentationIq> description{
        QStringLiteral("presentation"),
        {requiredText("message", &PresentationIq::m_message),
         requiredText("presentationId", &PresentationIq::m_presentationId),
         optionalText("quality", &PresentationIq::m_quality),
         flagOrNumber("share-audio", &PresentationIq::m_shareAudio, true)},
        {list("users", "user", &PresentationIq::m_users, "Presentation users:")}};
    return description;
}

XMPP_SIGNALING_IQ_FROM_DESCRIPTION(PresentationIq)

// ---- PresentationModeIq ----

PresentationModeIq::PresentationModeIq() : QuillonSignalingIq(Iq::Set) {}

const Description<PresentationModeIq> &PresentationModeIq::description()
{
    static const Description<PresentationModeIq> description{
        QStringLiteral("presentation-mode"), {flagOrNumber("value", &PresentationModeIq::m_value, false, true)}};
    return description;
}

XMPP_SIGNALING_IQ_FROM_DESCRIPTION(PresentationModeIq)

QDebug operator<<(QDebug debug, const PresentationIq &iq)
{
    // Restores the caller's stream settings on return, undoing the noquote() below.
    QDebugStateSaver saver(debug);
    debug.noquote() << "Presentation IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    printDescribed(debug, iq);
    return debug;
}

QDebug operator<<(QDebug debug, const PresentationModeIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Presentation Mode IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    printDescribed(debug, iq);
    return debug;
}

} // namespace xmpp::iq
