#pragma once

#include <xmpp/iq/device/deviceinfoiq.h>
#include <xmpp/iq/device/lumoraiq.h>

#include <QList>

namespace xmpp {
class ConnectionExtension;
class XMPPClient;

namespace iq {
class AddDeviceRequestManager;
class AddDeviceConfirmationManager;
class RebootManager;
class UpdateManager;
class GetDeviceInfoRequestManager;
class SetDeviceInfoRequestManager;
} // namespace iq

// The device-management IQs (adding the device, reboot, update, device information), one
// extension each: passed on by their IQ types, and only from the current meeting's receiver;
// any other sender gets a refusal. Part of an XMPPClient, which forwards the extensions' signals
// here.
class XMPPClientDevices
{
public:
    explicit XMPPClientDevices(XMPPClient &client);
    ~XMPPClientDevices();

    // The extensions in the order they are offered stanzas.
    QList<ConnectionExtension *> extensions() const;
    void createExtensions();
    void connectSignals();

    void received(const iq::AddDeviceRequestIq &iq);
    void received(const iq::AddDeviceConfirmationIq &iq);
    void received(const iq::RebootIq &iq);
    void received(const iq::UpdateIq &iq);
    void received(const iq::GetDeviceInfoRequestIq &iq);
    void received(const iq::SetDeviceInfoRequestIq &iq);

private:
    // Whether a device-management request comes from the meeting's receiver; otherwise it is
    // answered with a refusal naming the request's element.
    bool fromMeetingReceiver(const Iq &request, const QString &element);
    // A request of type get or set is passed on when it comes from the meeting's receiver.
    template <class T>
    void passFromReceiver(void (XMPPClient::*signal)(T), const T &iq, const QString &element);

    XMPPClient &m_client;
    iq::AddDeviceRequestManager *m_addDeviceRequest = nullptr;
    iq::AddDeviceConfirmationManager *m_addDeviceConfirmation = nullptr;
    iq::RebootManager *m_reboot = nullptr;
    iq::UpdateManager *m_update = nullptr;
    iq::GetDeviceInfoRequestManager *m_getDeviceInfoRequest = nullptr;
    iq::SetDeviceInfoRequestManager *m_setDeviceInfoRequest = nullptr;
};

} // namespace xmpp
