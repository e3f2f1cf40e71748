/*
 * Describes how a capabilities question and its answer look in XML. The question carries six texts
 * about the asking client; the answer carries a long list of switches and two user limits. Each
 * list joins wire names to member fields and feeds the codec macro below it. Both messages are
 * constructed as Iq::Set, so the answer is told from the question by its element name and not by
 * the stanza type.
 */
#include <xmpp/iq/signaling/capabilitiesiq.h>

#include <xmpp/iq/signaling/signalingwire.h>

#include <QXmlStreamWriter>

namespace xmpp::iq {

using namespace signalingwire;

// ---- GetCapabilitiesIq ----

GetCapabilitiesIq::GetCapabilitiesIq() : QuillonSignalingIq(Iq::Set) {}

const Description<GetCapabilitiesIq> &GetCapabilitiesIq::description()
{
    // All six texts are marked required and the constructor fills none of them, so the sender has
    // to set each one before writing.
    static const Description<GetCapabilitiesIq> description{
        QStringLiteral("get-capabilities"),
        {requiredText("client-jid", &GetCapabilitiesIq::m_clientJid),
         requiredText("quillon-version", &GetCapabilitiesIq::m_quillonVersion),
         requiredText("branding", &GetCapabilitiesIq::m_branding),
         requiredText("name", &GetCapabilitiesIq::m_name),
         requiredText("device-type", &GetCapabilitiesIq::m_deviceType),
         requiredText("device-os", &GetCapabilitiesIq::m_deviceOs)}};
    return description;
}

XMPP_SIGNALING_IQ_CODEC_FROM_DESCRIPTION(GetCapabilitiesIq)

// ---- ResultCapabilitiesIq ----

ResultCapabilitiesIq::ResultCapabilitiesIq() : QuillonSignalingIq(Iq::Set)
{
    // No real user count is negative, so -1 cannot be mistaken for a limit. description() gives
    // the same -1 for max-users, and the two have to change together.
    m_maxUsers = -1;
}

const Description<ResultCapabilitiesIq> &ResultCapabilitiesIq::description()
{
    // pin-enabled has no member behind it: its text is fixed to false, and the class is spelled
    // out as a template argument because there is no member pointer to deduce it from. The two
    // limits differ in type, so max-users is given -1 for an int and max-users-grid-view 0u for a
    // uint. Some switches pass a fourth argument and others do not, so copy an entry with care.
    static const Description<ResultCapabilitiesIq> description{
        QStringLiteral("result-capabilities"),
        {flagOrNumber("active-display-allow", &ResultCapabilitiesIq::m_activeDisplayAllow, false, true),
         flagOrNumber("audio-allow", &ResultCapabilitiesIq::m_audioAllow, false, true),
         flagOrNumber("camera-allow", &ResultCapabilitiesIq::m_cameraAllow, false, true),
         flagOrNumber("file-share-allow", &ResultCapabilitiesIq::m_fileShareAllow, false, true),
         flagOrNumber("realtime-stats-enabled", &ResultCapabilitiesIq::m_realtimeStatsEnabled, false, true),
         flagOrNumber("whiteboard-allow", &ResultCapabilitiesIq::m_whiteboardAllow, false, true),
         flagOrNumber("login-as-teacher-allow", &ResultCapabilitiesIq::m_loginAsTeacherAllow, false),
         flagOrNumber("moderator-mode", &ResultCapabilitiesIq::m_moderatorMode, false, true),
         flagOrNumber("lobby-mode", &ResultCapabilitiesIq::m_lobbyMode, false),
         constant<ResultCapabilitiesIq>("pin-enabled", "false"),
         flagOrNumber("max-users", &ResultCapabilitiesIq::m_maxUsers, -1),
         flagOrNumber("pixlane-allow", &ResultCapabilitiesIq::m_pixlaneAllow, false),
         flagOrNumber("broadcast-to-displays-allow", &ResultCapabilitiesIq::m_broadcastToDisplaysAllow, false),
         flagOrNumber("remote-control-allow", &ResultCapabilitiesIq::m_remoteControlAllow, false),
         flagOrNumber("teacher-in-moderator-allow", &ResultCapabilitiesIq::m_teacherInModeratorAllow, false),
         flagOrNumber("teacher-in-lobby-allow", &ResultCapabilitiesIq::m_teacherInLobbyAllow, false),
         flagOrNumber("grid-maximize-allow", &ResultCapabilitiesIq::m_gridMaximizeAllow, false),
         flagOrNumber("reconnect-allow", &ResultCapabilitiesIq::m_reconnectAllow, false),
         flagOrNumber("max-users-grid-view", &ResultCapabilitiesIq::m_maxUsersGridView, 0u),
         flagOrNumber("preview-screen-allow", &ResultCapabilitiesIq::m_previewScreenAllow, false),
         flagOrNumber("moderator-preview-screen-allow", &ResultCapabilitiesIq::m_moderatorPreviewScreenAllow, false)}};
    return description;
}

// The CODEC form fits because neither class here declares operator==.
XMPP_SIGNALING_IQ_CODEC_FROM_DESCRIPTION(ResultCapabilitiesIq)

QDebug operator<<(QDebug debug, const GetCapabilitiesIq &iq)
{
    return printIq(debug, iq, "Request of Receiver Capabilities: \n");
}

QDebug operator<<(QDebug debug, const ResultCapabilitiesIq &iq)
{
    return printIq(debug, iq, "Result Capabilities IQ: \n");
}

} // namespace xmpp::iq
