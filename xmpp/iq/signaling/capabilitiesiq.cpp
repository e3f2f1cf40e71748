#include <xmpp/iq/signaling/capabilitiesiq.h>

#include <xmpp/iq/signaling/signalingwire.h>

#include <QXmlStreamWriter>

namespace xmpp::iq {

using namespace signalingwire;

// ---- GetCapabilitiesIq ----

GetCapabilitiesIq::GetCapabilitiesIq() : QuillonSignalingIq(Iq::Set) {}

bool GetCapabilitiesIq::isGetCapabilitiesIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("get-capabilities"),
                   {QStringLiteral("client-jid"), QStringLiteral("quillon-version"), QStringLiteral("branding"),
                    QStringLiteral("name"), QStringLiteral("device-type"), QStringLiteral("device-os")});
}

void GetCapabilitiesIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("get-capabilities"));
    if (e.isNull())
        return;
    m_clientJid = readText(e, "client-jid");
    m_quillonVersion = readText(e, "quillon-version");
    m_branding = readText(e, "branding");
    m_name = readText(e, "name");
    m_deviceType = readText(e, "device-type");
    m_deviceOs = readText(e, "device-os");
}

void GetCapabilitiesIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("get-capabilities"));
    addRequired(writer, "client-jid", m_clientJid);
    addRequired(writer, "quillon-version", m_quillonVersion);
    addRequired(writer, "branding", m_branding);
    addRequired(writer, "name", m_name);
    addRequired(writer, "device-type", m_deviceType);
    addRequired(writer, "device-os", m_deviceOs);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

// ---- ResultCapabilitiesIq ----

ResultCapabilitiesIq::ResultCapabilitiesIq() : QuillonSignalingIq(Iq::Set)
{
    m_maxUsers = -1;
}

bool ResultCapabilitiesIq::isResultCapabilitiesIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("result-capabilities"),
                   {QStringLiteral("active-display-allow"), QStringLiteral("audio-allow"),
                    QStringLiteral("camera-allow"), QStringLiteral("file-share-allow"),
                    QStringLiteral("realtime-stats-enabled"), QStringLiteral("whiteboard-allow"),
                    QStringLiteral("moderator-mode")});
}

void ResultCapabilitiesIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("result-capabilities"));
    if (e.isNull())
        return;
    m_activeDisplayAllow = readBool(e, "active-display-allow", false);
    m_audioAllow = readBool(e, "audio-allow", false);
    m_cameraAllow = readBool(e, "camera-allow", false);
    m_fileShareAllow = readBool(e, "file-share-allow", false);
    m_realtimeStatsEnabled = readBool(e, "realtime-stats-enabled", false);
    m_whiteboardAllow = readBool(e, "whiteboard-allow", false);
    m_loginAsTeacherAllow = readBool(e, "login-as-teacher-allow", false);
    m_moderatorMode = readBool(e, "moderator-mode", false);
    m_lobbyMode = readBool(e, "lobby-mode", false);
    m_maxUsers = readInt(e, "max-users", -1);
    m_pixlaneAllow = readBool(e, "pixlane-allow", false);
    m_broadcastToDisplaysAllow = readBool(e, "broadcast-to-displays-allow", false);
    m_remoteControlAllow = readBool(e, "remote-control-allow", false);
    m_teacherInModeratorAllow = readBool(e, "teacher-in-moderator-allow", false);
    m_teacherInLobbyAllow = readBool(e, "teacher-in-lobby-allow", false);
    m_gridMaximizeAllow = readBool(e, "grid-maximize-allow", false);
    m_reconnectAllow = readBool(e, "reconnect-allow", false);
    m_maxUsersGridView = readUInt(e, "max-users-grid-view", 0);
    m_previewScreenAllow = readBool(e, "preview-screen-allow", false);
    m_moderatorPreviewScreenAllow = readBool(e, "moderator-preview-screen-allow", false);
}

void ResultCapabilitiesIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("result-capabilities"));
    addBool(writer, "active-display-allow", m_activeDisplayAllow);
    addBool(writer, "audio-allow", m_audioAllow);
    addBool(writer, "camera-allow", m_cameraAllow);
    addBool(writer, "file-share-allow", m_fileShareAllow);
    addBool(writer, "realtime-stats-enabled", m_realtimeStatsEnabled);
    addBool(writer, "whiteboard-allow", m_whiteboardAllow);
    addBool(writer, "login-as-teacher-allow", m_loginAsTeacherAllow);
    addBool(writer, "moderator-mode", m_moderatorMode);
    addBool(writer, "lobby-mode", m_lobbyMode);
    addBool(writer, "pin-enabled", false);
    addNumber(writer, "max-users", m_maxUsers);
    addBool(writer, "pixlane-allow", m_pixlaneAllow);
    addBool(writer, "broadcast-to-displays-allow", m_broadcastToDisplaysAllow);
    addBool(writer, "remote-control-allow", m_remoteControlAllow);
    addBool(writer, "teacher-in-moderator-allow", m_teacherInModeratorAllow);
    addBool(writer, "teacher-in-lobby-allow", m_teacherInLobbyAllow);
    addBool(writer, "grid-maximize-allow", m_gridMaximizeAllow);
    addBool(writer, "reconnect-allow", m_reconnectAllow);
    addNumber(writer, "max-users-grid-view", m_maxUsersGridView);
    addBool(writer, "preview-screen-allow", m_previewScreenAllow);
    addBool(writer, "moderator-preview-screen-allow", m_moderatorPreviewScreenAllow);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

QDebug operator<<(QDebug debug, const GetCapabilitiesIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Request of Receiver Capabilities: \n";
    commonLines(debug, iq, CommonLines::All);
    debug << "client-jid:" << iq.clientJid() << "\n";
    debug << "quillon-version:" << iq.quillonVersion() << "\n";
    debug << "branding:" << iq.branding() << "\n";
    debug << "name:" << iq.name() << "\n";
    debug << "device-type:" << iq.deviceType() << "\n";
    debug << "device-os:" << iq.deviceOs() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const ResultCapabilitiesIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Result Capabilities IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    debug << "active-display-allow:" << iq.activeDisplayAllow() << "\n";
    debug << "audio-allow:" << iq.audioAllow() << "\n";
    debug << "camera-allow:" << iq.cameraAllow() << "\n";
    debug << "file-share-allow:" << iq.fileShareAllow() << "\n";
    debug << "realtime-stats-enabled:" << iq.realtimeStatsEnabled() << "\n";
    debug << "whiteboard-allow:" << iq.whiteboardAllow() << "\n";
    debug << "login-as-teacher-allow:" << iq.loginAsTeacherAllow() << "\n";
    debug << "moderator-mode:" << iq.moderatorMode() << "\n";
    debug << "lobby-mode:" << iq.lobbyMode() << "\n";
    debug << "max-users:" << iq.maxUsers() << "\n";
    debug << "pixlane-allow:" << iq.pixlaneAllow() << "\n";
    debug << "broadcast-to-displays-allow:" << iq.broadcastToDisplaysAllow() << "\n";
    debug << "remote-control-allow:" << iq.remoteControlAllow() << "\n";
    debug << "teacher-in-moderator-allow:" << iq.teacherInModeratorAllow() << "\n";
    debug << "teacher-in-lobby-allow:" << iq.teacherInLobbyAllow() << "\n";
    debug << "grid-maximize-allow:" << iq.gridMaximizeAllow() << "\n";
    debug << "reconnect-allow:" << iq.reconnectAllow() << "\n";
    debug << "max-users-grid-view:" << iq.maxUsersGridView() << "\n";
    debug << "preview-screen-allow:" << iq.previewScreenAllow() << "\n";
    debug << "moderator-preview-screen-allow:" << iq.moderatorPreviewScreenAllow() << "\n";
    return debug;
}

} // namespace xmpp::iq
