/*
 * Gives four meeting-display messages their XML form. Each class has a static description() that
 * pairs an element name with a list tying wire names to member fields, and the macro line after it
 * turns that description into the members the header declares. All four constructors choose a set
 * stanza. The stream operators hand the message and a heading to the shared printIq.
 */
#include <xmpp/iq/signaling/activedisplayiq.h>

#include <xmpp/iq/signaling/signalingwire.h>

#include <QXmlStreamWriter>

namespace xmpp::iq {

using namespace signalingwire;

// ---- BecomeActiveDisplayIq ----

BecomeActiveDisplayIq::BecomeActiveDisplayIq() : QuillonSignalingIq(Iq::Set) {}

const Description<BecomeActiveDisplayIq> &BecomeActiveDisplayIq::description()
{
    // Built on the first call and then shared by every instance, which works because the entries
    // are given pointers to members and not the values of one message.
    static const Description<BecomeActiveDisplayIq> description{
        QStringLiteral("become-active-display"),
        {optionalText("target", &BecomeActiveDisplayIq::m_target),
         optionalText("name", &BecomeActiveDisplayIq::m_name)}};
    return description;
}

// This macro form goes with classes that declare operator==; the CODEC form below goes with
// classes that do not.
XMPP_SIGNALING_IQ_FROM_DESCRIPTION(BecomeActiveDisplayIq)

// ---- ShowActiveDisplayIq ----

ShowActiveDisplayIq::ShowActiveDisplayIq() : QuillonSignalingIq(Iq::Set) {}

const Description<ShowActiveDisplayIq> &ShowActiveDisplayIq::description()
{
    static const Description<ShowActiveDisplayIq> description{
        QStringLiteral("show-active-display"),
        {flagOrNumber("value", &ShowActiveDisplayIq::m_value, false, true)}};
    return description;
}

XMPP_SIGNALING_IQ_CODEC_FROM_DESCRIPTION(ShowActiveDisplayIq)

// ---- ActiveDisplayCameraStatusIq ----

ActiveDisplayCameraStatusIq::ActiveDisplayCameraStatusIq() : QuillonSignalingIq(Iq::Set) {}

const Description<ActiveDisplayCameraStatusIq> &ActiveDisplayCameraStatusIq::description()
{
    static const Description<ActiveDisplayCameraStatusIq> description{
        QStringLiteral("active-display-camera-status"),
        {flagOrNumber("value", &ActiveDisplayCameraStatusIq::m_value, false, true)}};
    return description;
}

XMPP_SIGNALING_IQ_CODEC_FROM_DESCRIPTION(ActiveDisplayCameraStatusIq)

// ---- ModeratorPreviewScreenIq ----

ModeratorPreviewScreenIq::ModeratorPreviewScreenIq(const QString &action, const QString &trackUuid,
                                                   const QString &clientUid)
    : QuillonSignalingIq(Iq::Set)
{
    // The constructor takes just these three values, so code building a message with success or
    // reason has to fill those fields afterwards.
    m_action = action;
    m_trackUuid = trackUuid;
    m_clientUid = clientUid;
}

const Description<ModeratorPreviewScreenIq> &ModeratorPreviewScreenIq::description()
{
    // action is the one text marked required, and a default-constructed message has it empty, so
    // fill it before sending.
    static const Description<ModeratorPreviewScreenIq> description{
        QStringLiteral("moderator-preview-screen"),
        {requiredText("action", &ModeratorPreviewScreenIq::m_action),
         optionalText("track-uuid", &ModeratorPreviewScreenIq::m_trackUuid),
         optionalText("client-uid", &ModeratorPreviewScreenIq::m_clientUid),
         flagOrNumber("success", &ModeratorPreviewScreenIq::m_success, false),
         optionalText("reason", &ModeratorPreviewScreenIq::m_reason)}};
    return description;
}

XMPP_SIGNALING_IQ_FROM_DESCRIPTION(ModeratorPreviewScreenIq)

QDebug operator<<(QDebug debug, const BecomeActiveDisplayIq &iq)
{
    // Returning what printIq returns keeps the operator usable in a longer << chain.
    return printIq(debug, iq, "Become Active Display IQ: \n");
}

QDebug operator<<(QDebug debug, const ShowActiveDisplayIq &iq)
{
    return printIq(debug, iq, "Show Active Display IQ: \n");
}

QDebug operator<<(QDebug debug, const ActiveDisplayCameraStatusIq &iq)
{
    return printIq(debug, iq, "Active Display Camera Status IQ: \n");
}

QDebug operator<<(QDebug debug, const ModeratorPreviewScreenIq &iq)
{
    return printIq(debug, iq, "Moderator Preview Screen IQ: \n");
}

} // namespace xmpp::iq
