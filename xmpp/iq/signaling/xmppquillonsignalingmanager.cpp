#include "xmppquillonsignalingmanager.h"

#include "iq/iqdispatchtable.h"

namespace xmpp::iq {

namespace {
using Manager = XMPPQuillonSignalingManager;

template <class T, void (Manager::*Signal)(T)>
void dispatch(Manager *manager, const QDomElement &stanza)
{
    T iq;
    iq.parse(stanza);
    emit(manager->*Signal)(iq);
}

using Entry = IqDispatchEntry<Manager>;

#define ENTRY(Class, signal) {#Class, &Class::is##Class, &dispatch<Class, &Manager::signal>}

// The order in which the recognisers are tried (alphabetical by element name); the first that
// accepts decides the class.
const Entry kEntries[] = {
    ENTRY(ConnectedToMeetingIq, connectedToMeetingIqReceived),
    ENTRY(ConnectionRefusedIq, connectionRefusedIqReceived),
    ENTRY(ConnectToMeetingIq, connectToMeetingIqReceived),
    ENTRY(ConnectToQuillonNotificationIq, connectToQuillonNotificationIqReceived),
    ENTRY(DisconnectFromMeetingIq, disconnectFromMeetingIqReceived),
};
#undef ENTRY

} // namespace

XMPPQuillonSignalingManager::XMPPQuillonSignalingManager(QObject *parent) : ConnectionExtension(parent) {}

QStringList XMPPQuillonSignalingManager::discoveryFeatures() const
{
    return {QuillonSignalingIq::ns()};
}

bool XMPPQuillonSignalingManager::handleStanza(const QDomElement &stanza)
{
    return dispatchIq(kEntries, this, stanza);
}

QString XMPPQuillonSignalingManager::recognisedClass(const QDomElement &stanza)
{
    return recognisedIqClass(kEntries, stanza);
}

} // namespace xmpp::iq
