/*
 * Declares a pair of messages: one side introduces its client and the other replies with what is
 * permitted. Neither object refers to the other, so matching them is left to the code that uses
 * them. The static description() lists the fields for the wire, and the protected overrides move
 * values between fields and element. A new capability takes both a field here and an entry in
 * description(); with the field alone the value would not be sent.
 */
#pragma once

// The question for a meeting's capabilities and the receiver's answer. Peer-signalling IQs: each one
// child element inside the "quillon-signaling" wrapper.

#include <xmpp/iq/signaling/quillonsignalingiq.h>

#include <QDebug>

namespace xmpp::iq {

class GetCapabilitiesIq : public QuillonSignalingIq
{
    // A JID is an XMPP address, kept here as plain text like the other five fields.
    XMPP_IQ_FIELD(QString, clientJid, ClientJid)
    XMPP_IQ_FIELD(QString, quillonVersion, QuillonVersion)
    XMPP_IQ_FIELD(QString, branding, Branding)
    XMPP_IQ_FIELD(QString, name, Name)
    XMPP_IQ_FIELD(QString, deviceType, DeviceType)
    XMPP_IQ_FIELD(QString, deviceOs, DeviceOs)
public:
    GetCapabilitiesIq();
    // The "get-capabilities" element and what it holds.
    static const described::Description<GetCapabilitiesIq> &description();
    static bool isGetCapabilitiesIq(const QDomElement &element);

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

// There is no field for pin-enabled, which the description writes as a constant, so a caller has
// nothing to set for it. maxUsers is signed so that it can hold -1, while maxUsersGridView is
// unsigned and cannot go below 0.
class ResultCapabilitiesIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(bool, activeDisplayAllow, ActiveDisplayAllow)
    XMPP_IQ_FIELD(bool, audioAllow, AudioAllow)
    XMPP_IQ_FIELD(bool, cameraAllow, CameraAllow)
    XMPP_IQ_FIELD(bool, fileShareAllow, FileShareAllow)
    XMPP_IQ_FIELD(bool, realtimeStatsEnabled, RealtimeStatsEnabled)
    XMPP_IQ_FIELD(bool, whiteboardAllow, WhiteboardAllow)
    XMPP_IQ_FIELD(bool, loginAsTeacherAllow, LoginAsTeacherAllow)
    XMPP_IQ_FIELD(bool, moderatorMode, ModeratorMode)
    XMPP_IQ_FIELD(bool, lobbyMode, LobbyMode)
    XMPP_IQ_FIELD(int, maxUsers, MaxUsers)
    XMPP_IQ_FIELD(bool, pixlaneAllow, PixlaneAllow)
    XMPP_IQ_FIELD(bool, broadcastToDisplaysAllow, BroadcastToDisplaysAllow)
    XMPP_IQ_FIELD(bool, remoteControlAllow, RemoteControlAllow)
    XMPP_IQ_FIELD(bool, teacherInModeratorAllow, TeacherInModeratorAllow)
    XMPP_IQ_FIELD(bool, teacherInLobbyAllow, TeacherInLobbyAllow)
    XMPP_IQ_FIELD(bool, gridMaximizeAllow, GridMaximizeAllow)
    XMPP_IQ_FIELD(bool, reconnectAllow, ReconnectAllow)
    XMPP_IQ_FIELD(uint, maxUsersGridView, MaxUsersGridView)
    XMPP_IQ_FIELD(bool, previewScreenAllow, PreviewScreenAllow)
    XMPP_IQ_FIELD(bool, moderatorPreviewScreenAllow, ModeratorPreviewScreenAllow)
public:
    // Besides choosing the stanza type it gives maxUsers its starting value, which the constructor
    // of the question has no need for.
    ResultCapabilitiesIq();
    // The "result-capabilities" element and what it holds.
    static const described::Description<ResultCapabilitiesIq> &description();
    static bool isResultCapabilitiesIq(const QDomElement &element);

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

QDebug operator<<(QDebug debug, const GetCapabilitiesIq &iq);
QDebug operator<<(QDebug debug, const ResultCapabilitiesIq &iq);

} // namespace xmpp::iq

// Placed after the namespace closes, since the macro has to be used at global scope with the
// qualified type name.
Q_DECLARE_METATYPE(xmpp::iq::GetCapabilitiesIq)
Q_DECLARE_METATYPE(xmpp::iq::ResultCapabilitiesIq)
