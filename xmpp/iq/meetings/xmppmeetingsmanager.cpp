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

// An error answer to a request belongs to the request, whatever of it the answer repeats: only
// the service's own error form is read as a class of this family; any other error IQ is left to
// the client, which matches it to its request by id (an echoed request read as a request of
// the class would settle the request without its error).
const Entry *findEntry(const QDomElement &stanza)
{
    if (stanza.tagName() == QLatin1String("iq") && stanza.attribute(QStringLiteral("type")) == QLatin1String("error")) {
        for (const Entry &entry : kEntries) {
            if (entry.recognise == &MeetingErrorIq::isMeetingErrorIq)
                return entry.recognise(stanza) ? &entry : nullptr;
        }
        return nullptr;
    }
    return findIqEntry(kEntries, stanza);
}

} // namespace

XMPPMeetingsManager::XMPPMeetingsManager(QObject *parent) : ConnectionExtension(parent) {}

QStringList XMPPMeetingsManager::discoveryFeatures() const
{
    return {MeetingsIq::ns()};
}

bool XMPPMeetingsManager::handleStanza(const QDomElement &stanza)
{
    const Entry *entry = findEntry(stanza);
    if (!entry)
        return false;
    entry->dispatch(this, stanza);
    return true;
}

QString XMPPMeetingsManager::recognisedClass(const QDomElement &stanza)
{
    const Entry *entry = findEntry(stanza);
    return entry ? QString::fromLatin1(entry->name) : QString();
}

} // namespace xmpp::iq
