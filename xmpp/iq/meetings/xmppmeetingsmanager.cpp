#include <xmpp/iq/meetings/xmppmeetingsmanager.h>

#include <xmpp/iq/iqdispatchtable.h>

namespace xmpp::iq {

namespace {
using Manager = XMPPMeetingsManager;

template <class T>
T freshIq()
{
    return T();
}

// A received request keeps the API version the client speaks.
template <>
RequestReceiverJidIq freshIq<RequestReceiverJidIq>()
{
    return RequestReceiverJidIq(QString(), QStringLiteral("1.0"));
}

template <class T, void (Manager::*Signal)(T)>
void dispatch(Manager *manager, const QDomElement &stanza)
{
    T iq = freshIq<T>();
    iq.parse(stanza);
    emit(manager->*Signal)(iq);
}

using Entry = IqDispatchEntry<Manager>;

#define ENTRY(Class, signal) {#Class, &Class::is##Class, &dispatch<Class, &Manager::signal>}

// The order in which the recognisers are tried; the first that accepts decides the class.
const Entry kEntries[] = {
    ENTRY(CreateMeetingIq, createMeetingIqReceived),
    ENTRY(DropFromLobbyIq, dropFromLobbyIqReceived),
    ENTRY(DroppedFromLobbyIq, droppedFromLobbyIqReceived),
    ENTRY(ExitLobbyIq, exitLobbyIqReceived),
    ENTRY(JoinLobbyIq, joinLobbyIqReceived),
    ENTRY(LobbyExitedIq, lobbyExitedIqReceived),
    ENTRY(LobbyJoinedIq, lobbyJoinedIqReceived),
    ENTRY(LobbyMetaIq, lobbyMetaIqReceived),
    ENTRY(MeetingCreatedIq, meetingCreatedIqReceived),
    ENTRY(MeetingErrorIq, meetingErrorIqReceived),
    ENTRY(MeetingTerminatedIq, meetingTerminatedIqReceived),
    ENTRY(ReceiverJidIq, receiverJidIqReceived),
    ENTRY(RejectedFromLobbyIq, rejectedFromLobbyIqReceived),
    ENTRY(RequestLobbyMetaIq, requestLobbyMetaIqReceived),
    ENTRY(RequestReceiverJidIq, requestReceiverJidIqReceived),
    ENTRY(TerminateMeetingIq, terminateMeetingIqReceived),
};
#undef ENTRY

} // namespace

XMPPMeetingsManager::XMPPMeetingsManager(QObject *parent) : ConnectionExtension(parent) {}

QStringList XMPPMeetingsManager::discoveryFeatures() const
{
    return {MeetingsIq::ns()};
}

bool XMPPMeetingsManager::handleStanza(const QDomElement &stanza)
{
    return dispatchIq(kEntries, this, stanza);
}

QString XMPPMeetingsManager::recognisedClass(const QDomElement &stanza)
{
    return recognisedIqClass(kEntries, stanza);
}

} // namespace xmpp::iq
