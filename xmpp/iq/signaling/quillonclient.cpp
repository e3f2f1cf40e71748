#include <xmpp/iq/signaling/quillonclient.h>

#include <xmpp/iq/signaling/signalingwire.h>
#include <xmpp/stanza.h>

#include <QXmlStreamWriter>

namespace xmpp::iq {

using namespace wire;

QuillonClient::QuillonClient()
{
    m_width = -1;
    m_height = -1;
    m_mutedMic = true;
}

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

void QuillonClient::parse(const QDomElement &e)
{
    if (!e.isNull())
        signalingwire::readElement(e, *this, description());
}

void QuillonClient::toXml(QXmlStreamWriter *writer, bool asElement, bool keepIdentity) const
{
    if (asElement)
        writer->writeStartElement(description().element);
    signalingwire::writeContent(writer, *this, description(), keepIdentity);
    if (asElement)
        writer->writeEndElement();
}

bool QuillonClient::operator==(const QuillonClient &o) const
{
    return signalingwire::sameContent(*this, o, description());
}

UserElement::~UserElement() = default;

void UserElement::parse(const QDomElement &element)
{
    if (element.isNull())
        return;
    m_clientUid = signalingwire::readText(element, "client-uid");
}

bool UserElement::isEqual(const UserElement &other) const
{
    return m_clientUid == other.m_clientUid;
}

void UserElement::writeStart(QXmlStreamWriter *writer, bool asElement) const
{
    if (asElement)
        writer->writeStartElement(QStringLiteral("user"));
    signalingwire::addText(writer, "client-uid", m_clientUid);
}

void LobbyUserElement::parse(const QDomElement &element)
{
    if (element.isNull())
        return;
    UserElement::parse(element);
    m_name = signalingwire::readText(element, "name");
}

void LobbyUserElement::toXml(QXmlStreamWriter *writer, bool asElement) const
{
    writeStart(writer, asElement);
    signalingwire::addText(writer, "name", m_name);
    if (asElement)
        writer->writeEndElement();
}

bool LobbyUserElement::isEqual(const UserElement &other) const
{
    const auto *lobby = dynamic_cast<const LobbyUserElement *>(&other);
    return lobby && UserElement::isEqual(other) && m_name == lobby->m_name;
}

void PresentationUserElement::parse(const QDomElement &element)
{
    if (element.isNull())
        return;
    UserElement::parse(element);
    // Read as unsigned: negative or malformed text gives 0.
    m_position = int(uintFromText(signalingwire::readText(element, "position")));
    m_maximized = boolFromText(signalingwire::readText(element, "maximized"));
}

void PresentationUserElement::toXml(QXmlStreamWriter *writer, bool asElement) const
{
    writeStart(writer, asElement);
    signalingwire::addNumber(writer, "position", m_position);
    signalingwire::addBool(writer, "maximized", m_maximized);
    if (asElement)
        writer->writeEndElement();
}

bool PresentationUserElement::isEqual(const UserElement &other) const
{
    const auto *presentation = dynamic_cast<const PresentationUserElement *>(&other);
    return presentation && UserElement::isEqual(other) && m_position == presentation->m_position;
}

QDebug operator<<(QDebug debug, const QuillonClient &c)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Client: \n";
    signalingwire::printContent(debug, c, QuillonClient::description());
    return debug;
}

QDebug operator<<(QDebug debug, const LobbyUserElement &user)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Client: \n"
                    << "\tclientUid:" << user.clientUid() << "\n"
                    << "\tclientName:" << user.name() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const PresentationUserElement &user)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Client: \n"
                    << "\tclientUid:" << user.clientUid() << "\n"
                    << "\tposition:" << user.position() << "\n"
                    << "\tmaximized:" << user.maximized() << "\n";
    return debug;
}

} // namespace xmpp::iq
