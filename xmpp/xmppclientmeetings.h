#pragma once

#include <xmpp/iq/meetings/xmppmeetingsmanager.h>
#include <xmpp/xmppclientpart.h>

#include <app/servicedefinition.h>

#include <QHash>
#include <QList>
#include <QString>

namespace xmpp {

// The client's exchange with the meetings service: the requests with their time-outs and the
// replies, passed on only while their request waits; the service's address and the current
// meeting's receiver. Part of an XMPPClient, which forwards its calls and the meetings
// extension's signals here.
class XMPPClientMeetings : public part::ExtensionPart<iq::XMPPMeetingsManager>
{
public:
    explicit XMPPClientMeetings(XMPPClient &client);
    ~XMPPClientMeetings();

    void connectSignals();

    // The service's address for the domain of a login.
    void setDomain(const QString &domain);
    QString meetingsJid() const { return m_meetingsJid; }
    QString receiverJid() const { return m_receiverJid; }
    void setReceiverJid(const QString &jid) { m_receiverJid = jid; }
    // At logout: no request waits any more, and there is no meeting's receiver.
    void clear();

    bool createMeeting(const QString &apiVersion, const QString &quillonVersion,
                       const QList<halcyon::ServiceDefinition> &services, const QString &branding, int lobbySize);
    bool requestReceiverJid(const QString &meetingId);
    bool joinLobby(const QString &meetingId, const QString &branding, const QString &name);
    bool exitLobby(const QString &meetingId);

    // An error answer to a waiting request, whatever of the request it repeats.
    void onIqReceived(const Iq &iq);

    void received(const iq::MeetingErrorIq &iq);
    void received(const iq::CreateMeetingIq &iq);
    void received(const iq::MeetingCreatedIq &iq);
    void received(const iq::TerminateMeetingIq &iq);
    void received(const iq::MeetingTerminatedIq &iq);
    void received(const iq::RequestReceiverJidIq &iq);
    void received(const iq::ReceiverJidIq &iq);
    void received(const iq::LobbyJoinedIq &iq);
    void received(const iq::LobbyExitedIq &iq);
    void received(const iq::DropFromLobbyIq &iq);
    void received(const iq::DroppedFromLobbyIq &iq);
    void received(const iq::RequestLobbyMetaIq &iq);
    void received(const iq::LobbyMetaIq &iq);

private:
    enum RequestKind { CreateMeeting = 0, TerminateMeeting, ReceiverJid, JoinLobby, ExitLobby };

    // Records the request and arms its time-out; returns the result of sending.
    bool sendRequest(iq::MeetingsIq &request, RequestKind kind);
    bool settle(const QString &id);
    // Settles a waiting request with the service's error answer; false when id is not waiting.
    bool fail(const QString &id, int code, const QString &type, const QString &message);

    QHash<QString, int> m_pendingRequests;
    QString m_meetingsJid;
    QString m_receiverJid;
};

} // namespace xmpp
