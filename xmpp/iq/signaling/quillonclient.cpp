#include <xmpp/iq/signaling/quillonclient.h>

#include <xmpp/stanza.h>

#include <QXmlStreamWriter>

namespace xmpp::iq {

using namespace wire;

namespace {
QString attr(const QDomElement &e, const char *name)
{
    return e.attribute(QLatin1String(name));
}

void addText(QXmlStreamWriter *writer, const char *name, const QString &value)
{
    helperToXmlAddAttribute(writer, QLatin1String(name), value);
}

void addInt(QXmlStreamWriter *writer, const char *name, int value)
{
    writer->writeAttribute(QLatin1String(name), QString::number(value));
}

void addBool(QXmlStreamWriter *writer, const char *name, bool value)
{
    writer->writeAttribute(QLatin1String(name), boolText(value));
}
} // namespace

QuillonClient::QuillonClient()
{
    m_width = -1;
    m_height = -1;
    m_mutedMic = true;
}

void QuillonClient::parse(const QDomElement &e)
{
    if (e.isNull())
        return;
    m_clientJid = attr(e, "client-jid");
    m_uid = attr(e, "uid");
    m_name = attr(e, "name");
    m_width = e.hasAttribute(QStringLiteral("width")) ? intFromText(attr(e, "width")) : -1;
    m_height = e.hasAttribute(QStringLiteral("height")) ? intFromText(attr(e, "height")) : -1;
    m_deviceType = attr(e, "device-type");
    m_deviceOs = attr(e, "device-os");
    m_receiver = boolFromText(attr(e, "receiver"));
    m_activeDisplay = boolFromText(attr(e, "active-display"));
    if (e.hasAttribute(QStringLiteral("screen-label")))
        m_screenLabel = attr(e, "screen-label");
    if (e.hasAttribute(QStringLiteral("camera-label")))
        m_cameraLabel = attr(e, "camera-label");
    if (e.hasAttribute(QStringLiteral("audio-label")))
        m_audioLabel = attr(e, "audio-label");
    m_rotate = intFromText(attr(e, "rotate"));
    m_mutedScreen = boolFromText(attr(e, "muted-screen"));
    m_mutedMic = e.hasAttribute(QStringLiteral("muted-mic")) ? boolFromText(attr(e, "muted-mic")) : true;
    m_touchbackControl = boolFromText(attr(e, "touchback-control"));
    m_teacher = intFromText(attr(e, "teacher"));
    m_reconnectAllow = boolFromText(attr(e, "reconnect-allow"));
    m_connectionStatus = intFromText(attr(e, "connection-status"));
    m_previewScreenAllow = boolFromText(attr(e, "preview-screen-allow"));
}

void QuillonClient::toXml(QXmlStreamWriter *writer, bool asElement, bool keepIdentity) const
{
    const auto identity = [writer, keepIdentity](const char *name, const QString &value) {
        if (keepIdentity)
            writer->writeAttribute(QLatin1String(name), value);
        else
            addText(writer, name, value);
    };
    if (asElement)
        writer->writeStartElement(QStringLiteral("quillon-client"));
    identity("client-jid", m_clientJid);
    identity("uid", m_uid);
    identity("name", m_name);
    addInt(writer, "width", m_width);
    addInt(writer, "height", m_height);
    identity("device-type", m_deviceType);
    identity("device-os", m_deviceOs);
    addBool(writer, "receiver", m_receiver);
    addBool(writer, "active-display", m_activeDisplay);
    addText(writer, "screen-label", m_screenLabel);
    addText(writer, "camera-label", m_cameraLabel);
    addText(writer, "audio-label", m_audioLabel);
    addInt(writer, "rotate", m_rotate);
    addBool(writer, "muted-screen", m_mutedScreen);
    addBool(writer, "muted-mic", m_mutedMic);
    addBool(writer, "touchback-control", m_touchbackControl);
    addInt(writer, "teacher", m_teacher);
    addBool(writer, "reconnect-allow", m_reconnectAllow);
    addInt(writer, "connection-status", m_connectionStatus);
    addBool(writer, "preview-screen-allow", m_previewScreenAllow);
    if (asElement)
        writer->writeEndElement();
}

bool QuillonClient::operator==(const QuillonClient &o) const
{
    return m_clientJid == o.m_clientJid && m_uid == o.m_uid && m_name == o.m_name && m_width == o.m_width
        && m_height == o.m_height && m_deviceType == o.m_deviceType && m_deviceOs == o.m_deviceOs
        && m_receiver == o.m_receiver && m_activeDisplay == o.m_activeDisplay
        && m_screenLabel == o.m_screenLabel && m_cameraLabel == o.m_cameraLabel
        && m_audioLabel == o.m_audioLabel && m_rotate == o.m_rotate && m_mutedScreen == o.m_mutedScreen
        && m_mutedMic == o.m_mutedMic && m_touchbackControl == o.m_touchbackControl
        && m_teacher == o.m_teacher && m_reconnectAllow == o.m_reconnectAllow
        && m_connectionStatus == o.m_connectionStatus && m_previewScreenAllow == o.m_previewScreenAllow;
}

UserElement::~UserElement() = default;

void UserElement::parse(const QDomElement &element)
{
    if (element.isNull())
        return;
    m_clientUid = attr(element, "client-uid");
}

bool UserElement::isEqual(const UserElement &other) const
{
    return m_clientUid == other.m_clientUid;
}

void UserElement::writeStart(QXmlStreamWriter *writer, bool asElement) const
{
    if (asElement)
        writer->writeStartElement(QStringLiteral("user"));
    addText(writer, "client-uid", m_clientUid);
}

void LobbyUserElement::parse(const QDomElement &element)
{
    if (element.isNull())
        return;
    UserElement::parse(element);
    m_name = attr(element, "name");
}

void LobbyUserElement::toXml(QXmlStreamWriter *writer, bool asElement) const
{
    writeStart(writer, asElement);
    addText(writer, "name", m_name);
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
    m_position = int(uintFromText(attr(element, "position")));
    m_maximized = boolFromText(attr(element, "maximized"));
}

void PresentationUserElement::toXml(QXmlStreamWriter *writer, bool asElement) const
{
    writeStart(writer, asElement);
    addInt(writer, "position", m_position);
    addBool(writer, "maximized", m_maximized);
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
    debug.noquote() << "Client: \n"
                    << "\tclientJid:" << c.clientJid() << "\n"
                    << "\tuuid:" << c.uid() << "\n"
                    << "\tname:" << c.name() << "\n"
                    << "\twidth:" << c.width() << "\n"
                    << "\theight:" << c.height() << "\n"
                    << "\tdeviceType:" << c.deviceType() << "\n"
                    << "\tdeviceOS:" << c.deviceOs() << "\n"
                    << "\tisReceiver:" << c.receiver() << "\n"
                    << "\tisActiveDisplay:" << c.activeDisplay() << "\n"
                    << "\tscreenLabel:" << c.screenLabel() << "\n"
                    << "\tcameraLabel:" << c.cameraLabel() << "\n"
                    << "\taudioLabel:" << c.audioLabel() << "\n"
                    << "\trotate:" << c.rotate() << "\n"
                    << "\tmuted-screen:" << c.mutedScreen() << "\n"
                    << "\tmuted-mic:" << c.mutedMic() << "\n"
                    << "\ttouchback-control:" << c.touchbackControl() << "\n"
                    << "\tteacher:" << c.teacher() << "\n"
                    << "\treconnect-allow:" << c.reconnectAllow() << "\n"
                    << "\tconnection-status:" << c.connectionStatus() << "\n"
                    << "\tpreview-screen-allow:" << c.previewScreenAllow() << "\n";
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
