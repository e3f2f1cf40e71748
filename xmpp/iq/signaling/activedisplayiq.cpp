#include <xmpp/iq/signaling/activedisplayiq.h>

#include <xmpp/iq/signaling/signalingwire.h>

#include <QXmlStreamWriter>

namespace xmpp::iq {

using namespace signalingwire;

// ---- BecomeActiveDisplayIq ----

BecomeActiveDisplayIq::BecomeActiveDisplayIq() : QuillonSignalingIq(Iq::Set) {}

bool BecomeActiveDisplayIq::isBecomeActiveDisplayIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("become-active-display"), {});
}

void BecomeActiveDisplayIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("become-active-display"));
    if (e.isNull())
        return;
    m_target = readText(e, "target");
    m_name = readText(e, "name");
}

void BecomeActiveDisplayIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("become-active-display"));
    addText(writer, "target", m_target);
    addText(writer, "name", m_name);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

bool BecomeActiveDisplayIq::operator==(const BecomeActiveDisplayIq &other) const
{
    return sameStanza(other)
        && m_target == other.m_target
        && m_name == other.m_name;
}

// ---- ShowActiveDisplayIq ----

ShowActiveDisplayIq::ShowActiveDisplayIq() : QuillonSignalingIq(Iq::Set) {}

bool ShowActiveDisplayIq::isShowActiveDisplayIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("show-active-display"), {QStringLiteral("value")});
}

void ShowActiveDisplayIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("show-active-display"));
    if (e.isNull())
        return;
    m_value = readBool(e, "value", false);
}

void ShowActiveDisplayIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("show-active-display"));
    addBool(writer, "value", m_value);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

// ---- ActiveDisplayCameraStatusIq ----

ActiveDisplayCameraStatusIq::ActiveDisplayCameraStatusIq() : QuillonSignalingIq(Iq::Set) {}

bool ActiveDisplayCameraStatusIq::isActiveDisplayCameraStatusIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("active-display-camera-status"), {QStringLiteral("value")});
}

void ActiveDisplayCameraStatusIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("active-display-camera-status"));
    if (e.isNull())
        return;
    m_value = readBool(e, "value", false);
}

void ActiveDisplayCameraStatusIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("active-display-camera-status"));
    addBool(writer, "value", m_value);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

// ---- ModeratorPreviewScreenIq ----

ModeratorPreviewScreenIq::ModeratorPreviewScreenIq(const QString &action, const QString &trackUuid,
                                                   const QString &clientUid)
    : QuillonSignalingIq(Iq::Set)
{
    m_action = action;
    m_trackUuid = trackUuid;
    m_clientUid = clientUid;
}

bool ModeratorPreviewScreenIq::isModeratorPreviewScreenIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("moderator-preview-screen"), {QStringLiteral("action")});
}

void ModeratorPreviewScreenIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("moderator-preview-screen"));
    if (e.isNull())
        return;
    m_action = readText(e, "action");
    m_trackUuid = readText(e, "track-uuid");
    m_clientUid = readText(e, "client-uid");
    m_success = readBool(e, "success", false);
    m_reason = readText(e, "reason");
}

void ModeratorPreviewScreenIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("moderator-preview-screen"));
    addRequired(writer, "action", m_action);
    addText(writer, "track-uuid", m_trackUuid);
    addText(writer, "client-uid", m_clientUid);
    addBool(writer, "success", m_success);
    addText(writer, "reason", m_reason);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

bool ModeratorPreviewScreenIq::operator==(const ModeratorPreviewScreenIq &other) const
{
    return sameStanza(other)
        && m_action == other.m_action
        && m_trackUuid == other.m_trackUuid
        && m_clientUid == other.m_clientUid
        && m_success == other.m_success
        && m_reason == other.m_reason;
}

QDebug operator<<(QDebug debug, const BecomeActiveDisplayIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Become Active Display IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    debug << "target:" << iq.target() << "\n";
    debug << "name:" << iq.name() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const ShowActiveDisplayIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Show Active Display IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    debug << "value:" << iq.value() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const ActiveDisplayCameraStatusIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Active Display Camera Status IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    debug << "value:" << iq.value() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const ModeratorPreviewScreenIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Moderator Preview Screen IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    debug << "action:" << iq.action() << "\n";
    debug << "track-uuid:" << iq.trackUuid() << "\n";
    debug << "client-uid:" << iq.clientUid() << "\n";
    debug << "success:" << iq.success() << "\n";
    debug << "reason:" << iq.reason() << "\n";
    return debug;
}

} // namespace xmpp::iq
