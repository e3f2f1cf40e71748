#pragma once

#include <xmpp/connection.h>
#include <xmpp/iq/meetings/lobbyiq.h>
#include <xmpp/iq/meetings/lobbymetaiq.h>
#include <xmpp/iq/meetings/meetingerroriq.h>
#include <xmpp/iq/meetings/meetinglifecycleiq.h>
#include <xmpp/iq/meetings/meetingsiq.h>
#include <xmpp/iq/meetings/receiverjidiq.h>

namespace xmpp::iq {

// The meetings family's extension: recognises the family's IQs and signals them parsed.
class XMPPMeetingsManager : public ConnectionExtension
{
    Q_OBJECT
public:
    explicit XMPPMeetingsManager(QObject *parent = nullptr);

    QStringList discoveryFeatures() const override;
    bool handleStanza(const QDomElement &stanza) override;

    // Name of the class whose recogniser accepts the element first (empty when none does). An IQ
    // of type error is of a class only in the service's own error form (MeetingErrorIq): other
    // error answers, whatever of the request they repeat, are left to the client.
    static QString recognisedClass(const QDomElement &stanza);

signals:
    void createMeetingIqReceived(xmpp::iq::CreateMeetingIq iq);
    void dropFromLobbyIqReceived(xmpp::iq::DropFromLobbyIq iq);
    void droppedFromLobbyIqReceived(xmpp::iq::DroppedFromLobbyIq iq);
    void exitLobbyIqReceived(xmpp::iq::ExitLobbyIq iq);
    void joinLobbyIqReceived(xmpp::iq::JoinLobbyIq iq);
    void lobbyExitedIqReceived(xmpp::iq::LobbyExitedIq iq);
    void lobbyJoinedIqReceived(xmpp::iq::LobbyJoinedIq iq);
    void lobbyMetaIqReceived(xmpp::iq::LobbyMetaIq iq);
    void meetingCreatedIqReceived(xmpp::iq::MeetingCreatedIq iq);
    void meetingErrorIqReceived(xmpp::iq::MeetingErrorIq iq);
    void meetingTerminatedIqReceived(xmpp::iq::MeetingTerminatedIq iq);
    void receiverJidIqReceived(xmpp::iq::ReceiverJidIq iq);
    void rejectedFromLobbyIqReceived(xmpp::iq::RejectedFromLobbyIq iq);
    void requestLobbyMetaIqReceived(xmpp::iq::RequestLobbyMetaIq iq);
    void requestReceiverJidIqReceived(xmpp::iq::RequestReceiverJidIq iq);
    void terminateMeetingIqReceived(xmpp::iq::TerminateMeetingIq iq);
};

} // namespace xmpp::iq
