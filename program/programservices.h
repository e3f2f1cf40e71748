#pragma once

#include <messaging/messengerroutes.h>

class BonjourServiceManager;

namespace halcyon {

// The local messenger's DNS-SD route over the receiver browser: browsing starts when the
// messenger makes it and lasts as long as it.
class DnsSdReceiverResolver : public ReceiverServiceResolver
{
    Q_OBJECT
public:
    explicit DnsSdReceiverResolver(const QString &serviceType, QObject *parent = nullptr);
    ~DnsSdReceiverResolver() override;

    void resolveService(const QString &service) override;

private:
    BonjourServiceManager *m_manager = nullptr;
};

// Plugs the real services into the libraries that only know their interfaces: the messenger's
// DNS-SD resolver, the system state's proxy settings controller and network monitor, the RTC
// layer's video sources and the touch-back injector of the sessions. The program calls it once
// at start-up, before anything uses the messenger, the system state, a call or a session.
void installProgramServices();

// Puts the user's stored proxy settings in force before the program's first request (the
// update check, the internet check, analytics): requests made while a PAC script is still being
// fetched wait for it (NetworkProxyState). The controller made here becomes the system state's.
// Called once the configuration, the settings file and the application's names are in place.
void applyStoredProxySettings();

} // namespace halcyon
