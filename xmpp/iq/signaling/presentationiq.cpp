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
    m_message = message;
    m_presentationId = presentationId;
    m_quality = quality;
    m_shareAudio = shareAudio;
}

bool PresentationIq::isPresentationIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("presentation"),
                   {QStringLiteral("message"), QStringLiteral("presentationId")});
}

void PresentationIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("presentation"));
    if (e.isNull())
        return;
    m_message = readText(e, "message");
    m_presentationId = readText(e, "presentationId");
    m_quality = readText(e, "quality");
    m_shareAudio = readBool(e, "share-audio", true);
    readUsers(e, &m_users);
}

void PresentationIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("presentation"));
    addRequired(writer, "message", m_message);
    addRequired(writer, "presentationId", m_presentationId);
    addText(writer, "quality", m_quality);
    addBool(writer, "share-audio", m_shareAudio);
    writeUsers(writer, m_users);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

bool PresentationIq::operator==(const PresentationIq &other) const
{
    return sameStanza(other)
        && m_message == other.m_message
        && m_presentationId == other.m_presentationId
        && m_quality == other.m_quality
        && m_shareAudio == other.m_shareAudio
        && sameUsers(m_users, other.m_users);
}

// ---- PresentationModeIq ----

PresentationModeIq::PresentationModeIq() : QuillonSignalingIq(Iq::Set) {}

bool PresentationModeIq::isPresentationModeIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("presentation-mode"), {QStringLiteral("value")});
}

void PresentationModeIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("presentation-mode"));
    if (e.isNull())
        return;
    m_value = readBool(e, "value", false);
}

void PresentationModeIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("presentation-mode"));
    addBool(writer, "value", m_value);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

bool PresentationModeIq::operator==(const PresentationModeIq &other) const
{
    return sameStanza(other)
        && m_value == other.m_value;
}

QDebug operator<<(QDebug debug, const PresentationIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Presentation IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    debug << "message:" << iq.message() << "\n";
    debug << "presentationId:" << iq.presentationId() << "\n";
    debug << "quality:" << iq.quality() << "\n";
    debug << "share-audio:" << iq.shareAudio() << "\n";
    debug << "Presentation users:" << "\n";
    for (const PresentationUserElement &user : iq.users())
        debug << user << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const PresentationModeIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Presentation Mode IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    debug << "value:" << iq.value() << "\n";
    return debug;
}

} // namespace xmpp::iq
