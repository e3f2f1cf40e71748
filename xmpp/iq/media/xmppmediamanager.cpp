/*
 * Routes incoming media IQs to the manager's signals through one table that pairs a recogniser
 * with a typed emitter. Handling a stanza and naming its class both use this table, so the two
 * follow the same order of recognisers.
 */
#include <xmpp/iq/media/xmppmediamanager.h>

#include <xmpp/iq/iqdispatchtable.h>

namespace xmpp::iq {

namespace {
using Manager = XMPPMediaManager;

using Entry = IqDispatchEntry<Manager>;

// Needs a static member called "is" plus the class name, and a signal that takes the class. The
// class name is also kept as text, which lets recognisedClass work without an instance.
#define ENTRY(Class, signal) {#Class, &Class::is##Class, &emitParsed<Manager, Class, &Manager::signal>}

// The order in which the recognisers are tried; the first that accepts decides the class.
const Entry kEntries[] = {
    ENTRY(AddMediaIq, addMediaIqReceived),
    ENTRY(BackMediaIq, backMediaIqReceived),
    ENTRY(CancelDownloadIq, cancelDownloadIqReceived),
    ENTRY(CancelMediaIq, cancelMediaIqReceived),
    ENTRY(DownloadMediaIq, downloadMediaIqReceived),
    ENTRY(ForwardMediaIq, forwardMediaIqReceived),
    ENTRY(MediaAddedIq, mediaAddedIqReceived),
    ENTRY(MediaErrorIq, mediaErrorIqReceived),
    ENTRY(MediaListIq, mediaListIqReceived),
    ENTRY(MuteMediaIq, muteMediaIqReceived),
    ENTRY(PauseMediaIq, pauseMediaIqReceived),
    ENTRY(PlayMediaIq, playMediaIqReceived),
    ENTRY(RemoveMediaIq, removeMediaIqReceived),
    ENTRY(StopMediaIq, stopMediaIqReceived),
};
#undef ENTRY

} // namespace

XMPPMediaManager::XMPPMediaManager(QObject *parent) : ConnectionExtension(parent) {}

QStringList XMPPMediaManager::discoveryFeatures() const
{
    // Announces the namespace that MediaIq defines, so there is no second copy of it here.
    return {MediaIq::ns()};
}

bool XMPPMediaManager::handleStanza(const QDomElement &stanza)
{
    return dispatchIq(kEntries, this, stanza);
}

QString XMPPMediaManager::recognisedClass(const QDomElement &stanza)
{
    return recognisedIqClass(kEntries, stanza);
}

} // namespace xmpp::iq
