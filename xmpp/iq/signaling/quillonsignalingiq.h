#pragma once

#include <xmpp/iq/iqhelpers.h>
#include <xmpp/iq/signaling/quillonclient.h>
#include <xmpp/stanza.h>

#include <QDateTime>
#include <QDebug>

namespace xmpp::iq {

namespace described {
// The element of a record, its attributes and what it holds besides (iqdescription.h).
template <class Record>
struct Description;
} // namespace described

// Base of the peer-signalling family: the "quillon-signaling" wrapper with its time stamp and
// the uids of sender, addressee and origin.
class QuillonSignalingIq : public Iq
{
    XMPP_IQ_FIELD(QString, fromUuid, FromUuid)
    XMPP_IQ_FIELD(QString, toUuid, ToUuid)
    XMPP_IQ_FIELD(QString, sourceUuid, SourceUuid)
public:
    QuillonSignalingIq(Iq::Type type = Iq::Set, const QDateTime &ts = QDateTime::currentDateTime());

    static QString ns();
    static bool isQuillonSignalingIq(const QDomElement &element);

    QDateTime ts() const { return m_ts; }

    bool parseWrapper(const QDomElement &element);
    void writeWrapperStart(QXmlStreamWriter *writer) const;
    void writeWrapperEnd(QXmlStreamWriter *writer) const;
    // The wrapper's first child element of that name.
    static QDomElement childElement(const QDomElement &iq, const QString &name);
    // A peer-signalling IQ whose wrapper holds the element with every listed attribute.
    static bool isClass(const QDomElement &iq, const QString &name, const QStringList &attributes);

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
    bool sameStanza(const QuillonSignalingIq &other) const;
    void readWrapperAttributes(const QDomElement &wrapper);

private:
    QDateTime m_ts;
};

class ConnectToMeetingIq : public QuillonSignalingIq
{
public:
    class TeacherCredentials
    {
        XMPP_IQ_FIELD(QString, token, Token)
    public:
        // The "teacher-credentials" element and its attribute.
        static const described::Description<TeacherCredentials> &description();
        bool operator==(const TeacherCredentials &other) const { return m_token == other.m_token; }
    };

private:
    XMPP_IQ_FIELD(QString, clientJid, ClientJid)
    XMPP_IQ_FIELD(QString, quillonVersion, QuillonVersion)
    XMPP_IQ_FIELD(QString, branding, Branding)
    XMPP_IQ_FIELD(QString, name, Name)
    XMPP_IQ_FIELD(QString, deviceType, DeviceType)
    XMPP_IQ_FIELD(QString, deviceOs, DeviceOs)
    XMPP_IQ_FIELD(QString, screenLabel, ScreenLabel)
    XMPP_IQ_FIELD(QString, cameraLabel, CameraLabel)
    XMPP_IQ_FIELD(QString, audioLabel, AudioLabel)
    XMPP_IQ_FIELD(QString, meetingId, MeetingId)
    XMPP_IQ_FIELD(int, rotate, Rotate)
    XMPP_IQ_FIELD(int, width, Width)
    XMPP_IQ_FIELD(int, height, Height)
    XMPP_IQ_FIELD(bool, mutedScreen, MutedScreen)
    XMPP_IQ_FIELD(bool, mutedMic, MutedMic)
    XMPP_IQ_FIELD(bool, touchbackControl, TouchbackControl)
    XMPP_IQ_FIELD(int, teacher, Teacher)
    XMPP_IQ_FIELD(bool, reconnectAllow, ReconnectAllow)
    XMPP_IQ_FIELD(bool, previewScreenAllow, PreviewScreenAllow)
    XMPP_IQ_FIELD(int, connectionStatus, ConnectionStatus)
    XMPP_IQ_FIELD(TeacherCredentials, teacherCredentials, TeacherCredentials)
public:
    ConnectToMeetingIq();
    // The "connect-to-meeting" element and what it holds.
    static const described::Description<ConnectToMeetingIq> &description();
    static bool isConnectToMeetingIq(const QDomElement &element);
    bool operator==(const ConnectToMeetingIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

class ConnectedToMeetingIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(bool, activeDisplayAllow, ActiveDisplayAllow)
    XMPP_IQ_FIELD(bool, audioAllow, AudioAllow)
    XMPP_IQ_FIELD(bool, cameraAllow, CameraAllow)
    XMPP_IQ_FIELD(bool, fileShareAllow, FileShareAllow)
    XMPP_IQ_FIELD(bool, activeCamera, ActiveCamera)
    XMPP_IQ_FIELD(bool, realtimeStatsEnabled, RealtimeStatsEnabled)
    XMPP_IQ_FIELD(bool, whiteboardAllow, WhiteboardAllow)
    XMPP_IQ_FIELD(bool, loginAsTeacherAllow, LoginAsTeacherAllow)
    XMPP_IQ_FIELD(bool, moderatorMode, ModeratorMode)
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
    XMPP_IQ_FIELD(QList<QuillonClient>, clients, Clients)
    XMPP_IQ_FIELD(QString, meetingUniqueId, MeetingUniqueId)
public:
    ConnectedToMeetingIq();
    // The "connected-to-meeting" element and what it holds.
    static const described::Description<ConnectedToMeetingIq> &description();
    static bool isConnectedToMeetingIq(const QDomElement &element);
    void addClient(QuillonClient client) { m_clients.append(std::move(client)); }
    bool operator==(const ConnectedToMeetingIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

class ConnectionRefusedIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(int, reason, Reason)
public:
    ConnectionRefusedIq();
    // The "connection-refused" element and what it holds.
    static const described::Description<ConnectionRefusedIq> &description();
    static bool isConnectionRefusedIq(const QDomElement &element);

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

class ConnectToQuillonNotificationIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(QString, clientJid, ClientJid)
    XMPP_IQ_FIELD(QString, uid, Uid)
    XMPP_IQ_FIELD(QString, name, Name)
    XMPP_IQ_FIELD(QString, deviceType, DeviceType)
    XMPP_IQ_FIELD(QString, deviceOs, DeviceOs)
    XMPP_IQ_FIELD(QString, screenLabel, ScreenLabel)
    XMPP_IQ_FIELD(QString, cameraLabel, CameraLabel)
    XMPP_IQ_FIELD(QString, audioLabel, AudioLabel)
    XMPP_IQ_FIELD(int, rotate, Rotate)
public:
    ConnectToQuillonNotificationIq();
    // The "connect-to-meeting-notification" element and what it holds.
    static const described::Description<ConnectToQuillonNotificationIq> &description();
    static bool isConnectToQuillonNotificationIq(const QDomElement &element);
    bool operator==(const ConnectToQuillonNotificationIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

class DisconnectFromMeetingIq : public QuillonSignalingIq
{
public:
    DisconnectFromMeetingIq();
    // The "disconnect-from-meeting" element and what it holds.
    static const described::Description<DisconnectFromMeetingIq> &description();
    static bool isDisconnectFromMeetingIq(const QDomElement &element);

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

QDebug operator<<(QDebug debug, const ConnectToMeetingIq &iq);
QDebug operator<<(QDebug debug, const ConnectedToMeetingIq &iq);
QDebug operator<<(QDebug debug, const ConnectionRefusedIq &iq);
QDebug operator<<(QDebug debug, const ConnectToQuillonNotificationIq &iq);
QDebug operator<<(QDebug debug, const DisconnectFromMeetingIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::ConnectToMeetingIq)
Q_DECLARE_METATYPE(xmpp::iq::ConnectedToMeetingIq)
Q_DECLARE_METATYPE(xmpp::iq::ConnectionRefusedIq)
Q_DECLARE_METATYPE(xmpp::iq::ConnectToQuillonNotificationIq)
Q_DECLARE_METATYPE(xmpp::iq::DisconnectFromMeetingIq)
