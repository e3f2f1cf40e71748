/*
 * Maps a client and two kinds of user to and from XML, using one description per type for reading,
 * writing, comparing and printing. The client calls the signalingwire helpers directly, while the
 * user types go through three small templates that pick the description of the concrete type. Both
 * can be written as an element of their own or onto one that the caller has already opened. Field
 * order, labels and fallbacks therefore belong in the descriptions and not in the methods.
 */
#include <xmpp/iq/signaling/quillonclient.h>

#include <xmpp/iq/signaling/signalingwire.h>
#include <xmpp/stanza.h>

#include <QXmlStreamWriter>

namespace xmpp::iq {

using namespace wire;

QuillonClient::QuillonClient()
{
    // These values match the ones given for width, height and muted-mic in description(). If they
    // drift apart, a new client and one described by its fallbacks would differ.
    m_width = -1;
    m_height = -1;
    m_mutedMic = true;
}

// Each entry joins a wire name, a member and a debug label; the label may differ from the wire
// name, as with "uid" and "uuid:". The screen, camera and audio labels are the only fields wrapped
// in keptWhenAbsent, which matters when parse() runs on a client that already holds values.
const described::Description<QuillonClient> &QuillonClient::description()
{
    using namespace signalingwire;
    // The identity is what client-info is recognised by.
    static const Description<QuillonClient> description{
        QStringLiteral("quillon-client"),
        {printedAs(requiredText("client-jid", &QuillonClient::m_clientJid), "\tclientJid:"),
         printedAs(requiredText("uid", &QuillonClient::m_uid), "\tuuid:"),
         printedAs(requiredText("name", &QuillonClient::m_name), "\tname:"),
         printedAs(flagOrNumber("width", &QuillonClient::m_width, -1), "\twidth:"),
         printedAs(flagOrNumber("height", &QuillonClient::m_height, -1), "\theight:"),
         printedAs(requiredText("device-type", &QuillonClient::m_deviceType), "\tdeviceType:"),
         printedAs(requiredText("device-os", &QuillonClient::m_deviceOs), "\tdeviceOS:"),
         printedAs(flagOrNumber("receiver", &QuillonClient::m_receiver, false), "\tisReceiver:"),
         printedAs(flagOrNumber("active-display", &QuillonClient::m_activeDisplay, false), "\tisActiveDisplay:"),
         printedAs(keptWhenAbsent(optionalText("screen-label", &QuillonClient::m_screenLabel)), "\tscreenLabel:"),
         printedAs(keptWhenAbsent(optionalText("camera-label", &QuillonClient::m_cameraLabel)), "\tcameraLabel:"),
         printedAs(keptWhenAbsent(optionalText("audio-label", &QuillonClient::m_audioLabel)), "\taudioLabel:"),
         printedAs(flagOrNumber("rotate", &QuillonClient::m_rotate, 0), "\trotate:"),
         printedAs(flagOrNumber("muted-screen", &QuillonClient::m_mutedScreen, false), "\tmuted-screen:"),
         printedAs(flagOrNumber("muted-mic", &QuillonClient::m_mutedMic, true), "\tmuted-mic:"),
         printedAs(flagOrNumber("touchback-control", &QuillonClient::m_touchbackControl, false),
                   "\ttouchback-control:"),
         printedAs(flagOrNumber("teacher", &QuillonClient::m_teacher, 0), "\tteacher:"),
         printedAs(flagOrNumber("reconnect-allow", &QuillonClient::m_reconnectAllow, false), "\treconnect-allow:"),
         printedAs(flagOrNumber("connection-status", &QuillonClient::m_connectionStatus, 0), "\tconnection-status:"),
         printedAs(flagOrNumber("preview-screen-allow", &QuillonClient::m_previewScreenAllow, false),
                   "\tpreview-screen-allow:")}};
    return description;
}

// A null element is ignored and leaves the client as it was. The element's name is not checked,
// which is why ClientInfoIq can pass its client-info element.
void QuillonClient::parse(const QDomElement &e)
{
    if (!e.isNull())
        signalingwire::readElement(e, *this, description());
}

// With asElement the fields go inside a new quillon-client element. Without it, the caller must
// already have an element open and must close it, as ClientInfoIq does. keepIdentity is passed on
// to writeContent.
void QuillonClient::toXml(QXmlStreamWriter *writer, bool asElement, bool keepIdentity) const
{
    if (asElement)
        writer->writeStartElement(description().element);
    signalingwire::writeContent(writer, *this, description(), keepIdentity);
    if (asElement)
        writer->writeEndElement();
}

// Compares what the description lists, so a member added to the class but not described would be
// ignored here.
bool QuillonClient::operator==(const QuillonClient &o) const
{
    return signalingwire::sameContent(*this, o, description());
}

UserElement::~UserElement() = default;

namespace {
// A user of the given kind as its description says: read from any element, written as "user"
// (asElement) or onto the open element.
template <class User>
void readUser(const QDomElement &element, User &user)
{
    // A null element changes nothing, so the user keeps its earlier values.
    if (!element.isNull())
        signalingwire::readElement(element, user, User::description());
}

template <class User>
void writeUser(QXmlStreamWriter *writer, const User &user, bool asElement)
{
    // The start and end tags hang on the same flag, so the element is always balanced. Without
    // asElement, the fields land on whatever element the caller has open.
    if (asElement)
        writer->writeStartElement(User::description().element);
    signalingwire::writeContent(writer, user, User::description());
    if (asElement)
        writer->writeEndElement();
}

// Compares a user with one known only through the base type. Kind comes first: a lobby user and a
// presentation user with the same client-uid are unequal.
template <class User>
bool sameUser(const User &user, const UserElement &other)
{
    // The pointer form of dynamic_cast gives null on a mismatch instead of throwing, and the next
    // line turns that into false.
    const auto *same = dynamic_cast<const User *>(&other);
    return same && signalingwire::sameContent(user, *same, User::description());
}
} // namespace

const described::Description<LobbyUserElement> &LobbyUserElement::description()
{
    using namespace described;
    using U = LobbyUserElement;
    static const Description<U> description{
        QStringLiteral("user"),
        {printedAs(optionalText<U>("client-uid", &U::m_clientUid), "\tclientUid:"),
         printedAs(optionalText<U>("name", &U::m_name), "\tclientName:")}};
    return description;
}

void LobbyUserElement::parse(const QDomElement &element)
{
    readUser(element, *this);
}

void LobbyUserElement::toXml(QXmlStreamWriter *writer, bool asElement) const
{
    writeUser(writer, *this, asElement);
}

// Passing *this with its concrete type makes sameUser choose the lobby description.
bool LobbyUserElement::isEqual(const UserElement &other) const
{
    return sameUser(*this, other);
}

// Two users with the same client-uid and position 2 are equal even if one is maximized and the
// other is not. The flag is still read, written and printed. The position goes through
// readAsUnsigned although it is stored as an int.
const described::Description<PresentationUserElement> &PresentationUserElement::description()
{
    using namespace described;
    using U = PresentationUserElement;
    // The maximized flag is a display state, not an identity: it is not compared.
    static const Description<U> description{
        QStringLiteral("user"),
        {printedAs(optionalText<U>("client-uid", &U::m_clientUid), "\tclientUid:"),
         printedAs(readAsUnsigned(flagOrNumber<U, int>("position", &U::m_position, 0)), "\tposition:"),
         printedAs(notCompared(flagOrNumber<U, bool>("maximized", &U::m_maximized, false)), "\tmaximized:")}};
    return description;
}

void PresentationUserElement::parse(const QDomElement &element)
{
    readUser(element, *this);
}

void PresentationUserElement::toXml(QXmlStreamWriter *writer, bool asElement) const
{
    writeUser(writer, *this, asElement);
}

bool PresentationUserElement::isEqual(const UserElement &other) const
{
    return sameUser(*this, other);
}

QDebug operator<<(QDebug debug, const QuillonClient &c)
{
    // Keeps noquote() from leaking into the caller's stream, which matters when a client is
    // printed in the middle of another object's output.
    QDebugStateSaver saver(debug);
    debug.noquote() << "Client: \n";
    signalingwire::printContent(debug, c, QuillonClient::description());
    return debug;
}

QDebug operator<<(QDebug debug, const LobbyUserElement &user)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Client: \n";
    signalingwire::printContent(debug, user, LobbyUserElement::description());
    return debug;
}

// Uses the same "Client:" heading as the other two operators, so in a log only the field labels,
// such as position and maximized, show which type was printed.
QDebug operator<<(QDebug debug, const PresentationUserElement &user)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Client: \n";
    signalingwire::printContent(debug, user, PresentationUserElement::description());
    return debug;
}

} // namespace xmpp::iq
