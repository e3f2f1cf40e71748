/*
 * Turns a received stanza into a typed signal. Each manager's handleStanza calls one shared
 * template with its own IQ class, signal and recogniser, and returns whether the stanza was taken.
 */
#include <xmpp/iq/device/xmpplumoramanager.h>

namespace xmpp::iq {

namespace {
// T is named by the caller and Manager deduced. True means recognised and emitted, even if no slot
// is connected; directly connected slots have run by then.
template <class T, class Manager>
bool handle(Manager *manager, void (Manager::*signal)(T), const QDomElement &stanza,
            bool (*recognise)(const QDomElement &))
{
    if (stanza.tagName() != QLatin1String("iq") || !recognise(stanza))
        return false;
    T iq;
    iq.parse(stanza);
    emit(manager->*signal)(iq);
    return true;
}
} // namespace

// Relies on naming: class X must offer a public static isX.
#define XMPP_LUMORA_HANDLE(Manager, Class, signal)                                                 \
    bool Manager::handleStanza(const QDomElement &stanza)                                          \
    {                                                                                              \
        return handle<Class>(this, &Manager::signal, stanza, &Class::is##Class);                   \
    }

XMPP_LUMORA_HANDLE(AddDeviceRequestManager, AddDeviceRequestIq, addDeviceRequestIqReceived)
XMPP_LUMORA_HANDLE(AddDeviceConfirmationManager, AddDeviceConfirmationIq, addDeviceConfirmationIqReceived)
XMPP_LUMORA_HANDLE(RebootManager, RebootIq, rebootIqReceived)
XMPP_LUMORA_HANDLE(UpdateManager, UpdateIq, updateIqReceived)
XMPP_LUMORA_HANDLE(GetDeviceInfoRequestManager, GetDeviceInfoRequestIq, getDeviceInfoRequestIqReceived)
XMPP_LUMORA_HANDLE(SetDeviceInfoRequestManager, SetDeviceInfoRequestIq, setDeviceInfoRequestIqReceived)
#undef XMPP_LUMORA_HANDLE

} // namespace xmpp::iq
