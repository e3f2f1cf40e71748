#include <xmpp/iq/signaling/remotecontroliq.h>

#include <xmpp/iq/signaling/signalingwire.h>

#include <QXmlStreamWriter>

namespace xmpp::iq {

using namespace signalingwire;

// ---- BeginRemoteControlIq ----

BeginRemoteControlIq::BeginRemoteControlIq() : QuillonSignalingIq(Iq::Set) {}

const Description<BeginRemoteControlIq> &BeginRemoteControlIq::description()
{
    static const Description<BeginRemoteControlIq> description{
        QStringLiteral("begin-remote-control"),
        {}};
    return description;
}

XMPP_SIGNALING_IQ_FROM_DESCRIPTION(BeginRemoteControlIq)

// ---- BeginRemoteControlResponseIq ----

BeginRemoteControlResponseIq::BeginRemoteControlResponseIq() : QuillonSignalingIq(Iq::Result) {}

const Description<BeginRemoteControlResponseIq> &BeginRemoteControlResponseIq::description()
{
    static const Description<BeginRemoteControlResponseIq> description{
        QStringLiteral("begin-remote-control-response"),
        {flagOrNumber("value", &BeginRemoteControlResponseIq::m_value, false, true)}};
    return description;
}

XMPP_SIGNALING_IQ_FROM_DESCRIPTION(BeginRemoteControlResponseIq)

// ---- EndRemoteControlIq ----

EndRemoteControlIq::EndRemoteControlIq() : QuillonSignalingIq(Iq::Set) {}

const Description<EndRemoteControlIq> &EndRemoteControlIq::description()
{
    static const Description<EndRemoteControlIq> description{
        QStringLiteral("end-remote-control"),
        {}};
    return description;
}

XMPP_SIGNALING_IQ_FROM_DESCRIPTION(EndRemoteControlIq)

// ---- EndRemoteControlResponseIq ----

EndRemoteControlResponseIq::EndRemoteControlResponseIq() : QuillonSignalingIq(Iq::Result) {}

const Description<EndRemoteControlResponseIq> &EndRemoteControlResponseIq::description()
{
    static const Description<EndRemoteControlResponseIq> description{
        QStringLiteral("end-remote-control-response"),
        {flagOrNumber("value", &EndRemoteControlResponseIq::m_value, false, true)}};
    return description;
}

XMPP_SIGNALING_IQ_FROM_DESCRIPTION(EndRemoteControlResponseIq)

// ---- RemoteControlFinishedIq ----

RemoteControlFinishedIq::RemoteControlFinishedIq() : QuillonSignalingIq(Iq::Set) {}

const Description<RemoteControlFinishedIq> &RemoteControlFinishedIq::description()
{
    static const Description<RemoteControlFinishedIq> description{
        QStringLiteral("remote-control-finished"),
        {flagOrNumber("reason", &RemoteControlFinishedIq::m_reason, 0, true)}};
    return description;
}

XMPP_SIGNALING_IQ_FROM_DESCRIPTION(RemoteControlFinishedIq)

// ---- BecomeActiveDisplayResponseIq ----

BecomeActiveDisplayResponseIq::BecomeActiveDisplayResponseIq() : QuillonSignalingIq(Iq::Set) {}

const Description<BecomeActiveDisplayResponseIq> &BecomeActiveDisplayResponseIq::description()
{
    static const Description<BecomeActiveDisplayResponseIq> description{
        QStringLiteral("become-active-display-response"),
        {optionalText("target", &BecomeActiveDisplayResponseIq::m_target),
         printedAs(flagOrNumber("value", &BecomeActiveDisplayResponseIq::m_value, false, true), "success:")}};
    return description;
}

XMPP_SIGNALING_IQ_FROM_DESCRIPTION(BecomeActiveDisplayResponseIq)

QDebug operator<<(QDebug debug, const BeginRemoteControlIq &iq)
{
    return printIq(debug, iq, "Begin Remote Control IQ: \n");
}

QDebug operator<<(QDebug debug, const BeginRemoteControlResponseIq &iq)
{
    return printIq(debug, iq, "Begin Remote Control Response IQ: \n");
}

QDebug operator<<(QDebug debug, const EndRemoteControlIq &iq)
{
    return printIq(debug, iq, "End Remote Control IQ: \n");
}

QDebug operator<<(QDebug debug, const EndRemoteControlResponseIq &iq)
{
    return printIq(debug, iq, "End Remote Control Response IQ: \n");
}

QDebug operator<<(QDebug debug, const RemoteControlFinishedIq &iq)
{
    return printIq(debug, iq, "Remote Control Finished IQ: \n");
}

QDebug operator<<(QDebug debug, const BecomeActiveDisplayResponseIq &iq)
{
    return printIq(debug, iq, "Become Active Display Response IQ: \n");
}

} // namespace xmpp::iq
