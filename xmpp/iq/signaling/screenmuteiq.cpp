/*
 * Four peer-signalling IQs, one for a screen size and three for on/off states, work from one table
 * apiece: description() ties the child element's name to the fields its attributes fill. The
 * recogniser, reader, writer and debug print go through that table, so an attribute added there
 * reaches them all. SetScreenSizeIq takes its codec and comparison from a macro, while the three
 * flag classes spell out the same codec calls and declare no comparison.
 */
#include <xmpp/iq/signaling/screenmuteiq.h>

#include <xmpp/iq/signaling/signalingwire.h>

#include <QXmlStreamWriter>

namespace xmpp::iq {

using namespace signalingwire;

// ---- SetScreenSizeIq ----

SetScreenSizeIq::SetScreenSizeIq() : QuillonSignalingIq(Iq::Set)
{
    // The same -1 is given for both attributes in description(), so keep the two places in step.
    // readDescribed leaves the fields alone when the wrapper does not parse or the element is
    // missing, so a new object then still holds -1 by -1, a size no screen can have.
    m_width = -1;
    m_height = -1;
}

const Description<SetScreenSizeIq> &SetScreenSizeIq::description()
{
    // Built on the first call and shared by later ones; the returned reference stays valid because
    // the static lives until the program ends.
    static const Description<SetScreenSizeIq> description{
        QStringLiteral("set-screen-size"),
        {flagOrNumber("width", &SetScreenSizeIq::m_width, -1, true),
         flagOrNumber("height", &SetScreenSizeIq::m_height, -1, true)}};
    return description;
}

// Also defines operator==: two sizes of 1920 by 1080 are equal only if sameStanza accepts the pair
// as well.
XMPP_SIGNALING_IQ_FROM_DESCRIPTION(SetScreenSizeIq)

// ---- MuteScreenIq ----

MuteScreenIq::MuteScreenIq() : QuillonSignalingIq(Iq::Set) {}

const Description<MuteScreenIq> &MuteScreenIq::description()
{
    static const Description<MuteScreenIq> description{
        QStringLiteral("mute-screen"), {flagOrNumber("value", &MuteScreenIq::m_value, false, true)}};
    return description;
}

bool MuteScreenIq::isMuteScreenIq(const QDomElement &element) { return isDescribed<MuteScreenIq>(element); }

// The element that readDescribed returns is not needed here; when it is null, m_value keeps its
// former value.
void MuteScreenIq::parseElementFromChild(const QDomElement &element) { readDescribed(element, *this); }

void MuteScreenIq::toXmlElementFromChild(QXmlStreamWriter *writer) const { writeDescribed(writer, *this); }

// ---- MuteMicIq ----

MuteMicIq::MuteMicIq() : QuillonSignalingIq(Iq::Set) {}

const Description<MuteMicIq> &MuteMicIq::description()
{
    static const Description<MuteMicIq> description{
        QStringLiteral("mute-mic"), {flagOrNumber("value", &MuteMicIq::m_value, false, true)}};
    return description;
}

bool MuteMicIq::isMuteMicIq(const QDomElement &element) { return isDescribed<MuteMicIq>(element); }

void MuteMicIq::parseElementFromChild(const QDomElement &element) { readDescribed(element, *this); }

void MuteMicIq::toXmlElementFromChild(QXmlStreamWriter *writer) const { writeDescribed(writer, *this); }

// ---- CameraActivatedIq ----

CameraActivatedIq::CameraActivatedIq() : QuillonSignalingIq(Iq::Set) {}

const Description<CameraActivatedIq> &CameraActivatedIq::description()
{
    static const Description<CameraActivatedIq> description{
        QStringLiteral("camera-activated"), {flagOrNumber("value", &CameraActivatedIq::m_value, false, true)}};
    return description;
}

bool CameraActivatedIq::isCameraActivatedIq(const QDomElement &element) { return isDescribed<CameraActivatedIq>(element); }

void CameraActivatedIq::parseElementFromChild(const QDomElement &element) { readDescribed(element, *this); }

void CameraActivatedIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeDescribed(writer, *this);
}

QDebug operator<<(QDebug debug, const SetScreenSizeIq &iq)
{
    // A copied QDebug shares its stream with the caller's, so without the saver noquote() would
    // carry over into whatever the caller prints next.
    QDebugStateSaver saver(debug);
    debug.noquote() << "Set Screen Size IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    printDescribed(debug, iq);
    return debug;
}

QDebug operator<<(QDebug debug, const MuteScreenIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Mute Screen IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    printDescribed(debug, iq);
    return debug;
}

QDebug operator<<(QDebug debug, const MuteMicIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Mute Mic IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    printDescribed(debug, iq);
    return debug;
}

QDebug operator<<(QDebug debug, const CameraActivatedIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Camera Activated IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    printDescribed(debug, iq);
    return debug;
}

} // namespace xmpp::iq
