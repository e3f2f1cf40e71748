#include "xmppquillonsignalingmanager.h"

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

struct Entry
{
    const char *name;
    bool (*recognise)(const QDomElement &);
    void (*dispatch)(Manager *, const QDomElement &);
};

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

const Entry *find(const QDomElement &stanza)
{
    if (stanza.tagName() != QLatin1String("iq"))
        return nullptr;
    for (const Entry &entry : kEntries) {
        if (entry.recognise(stanza))
            return &entry;
    }
    return nullptr;
}
} // namespace

XMPPQuillonSignalingManager::XMPPQuillonSignalingManager(QObject *parent) : ConnectionExtension(parent) {}

QStringList XMPPQuillonSignalingManager::discoveryFeatures() const
{
    return {QuillonSignalingIq::ns()};
}

bool XMPPQuillonSignalingManager::handleStanza(const QDomElement &stanza)
{
    const Entry *entry = find(stanza);
    if (!entry)
        return false;
    entry->dispatch(this, stanza);
    return true;
}

QString XMPPQuillonSignalingManager::recognisedClass(const QDomElement &stanza)
{
    const Entry *entry = find(stanza);
    return entry ? QString::fromLatin1(entry->name) : QString();
}

} // namespace xmpp::iq
