/*
 * Lets device-management commands through to the application only when they come from the receiver
 * of the current meeting. createExtensions() has to run before connectSignals(), which wires each
 * manager to a slot of the client. The received() overloads take the parsed IQs and share one
 * path: passFromReceiver() checks the IQ type, fromMeetingReceiver() checks the sender and answers
 * a mismatch with a refusal, and what passes is emitted as the client's matching signal.
 */
#include <xmpp/xmppclientdevices.h>

#include <xmpp/iq/device/xmpplumoramanager.h>
#include <xmpp/xmppclient.h>
#include <xmpp/xmppclientpart.h>

namespace xmpp {

namespace {
// A JID given without a resource matches every resource of that address. Address parts compare
// without regard to case, resources exactly.
bool sameSender(const QString &expected, const QString &from)
{
    // Without a known receiver nobody matches. Otherwise an empty sender would equal an empty
    // expected address and be accepted.
    if (expected.isEmpty())
        return false;
    const QString bare = from.section(QLatin1Char('/'), 0, 0);
    if (bare.compare(expected.section(QLatin1Char('/'), 0, 0), Qt::CaseInsensitive) != 0)
        return false;
    // Everything after the first slash is the resource, further slashes included. Expected
    // "Room@host" accepts "room@host/x1", while expected "room@host/A" rejects "room@host/a".
    return !expected.contains(QLatin1Char('/'))
        || from.section(QLatin1Char('/'), 1) == expected.section(QLatin1Char('/'), 1);
}
} // namespace

XMPPClientDevices::XMPPClientDevices(XMPPClient &client) : m_client(client) {}

XMPPClientDevices::~XMPPClientDevices()
{
    delete m_addDeviceRequest;
    delete m_addDeviceConfirmation;
    delete m_reboot;
    delete m_update;
    delete m_getDeviceInfoRequest;
    delete m_setDeviceInfoRequest;
}

QList<ConnectionExtension *> XMPPClientDevices::extensions() const
{
    // The entries are null until createExtensions() has run.
    return {m_addDeviceRequest, m_addDeviceConfirmation, m_reboot,
            m_update, m_getDeviceInfoRequest, m_setDeviceInfoRequest};
}

void XMPPClientDevices::createExtensions()
{
    part::renew(m_addDeviceRequest, &m_client);
    part::renew(m_addDeviceConfirmation, &m_client);
    part::renew(m_reboot, &m_client);
    part::renew(m_update, &m_client);
    part::renew(m_getDeviceInfoRequest, &m_client);
    part::renew(m_setDeviceInfoRequest, &m_client);
}

void XMPPClientDevices::connectSignals()
{
    using C = XMPPClient;
    C *client = &m_client;
    QObject::connect(m_addDeviceRequest, &iq::AddDeviceRequestManager::addDeviceRequestIqReceived, client,
                     &C::onAddDeviceRequestIqReceived);
    QObject::connect(m_addDeviceConfirmation, &iq::AddDeviceConfirmationManager::addDeviceConfirmationIqReceived,
                     client, &C::onAddDeviceConfirmationtIqReceived);
    QObject::connect(m_reboot, &iq::RebootManager::rebootIqReceived, client, &C::onRebootIqReceived);
    QObject::connect(m_update, &iq::UpdateManager::updateIqReceived, client, &C::onUpdateIqReceived);
    QObject::connect(m_getDeviceInfoRequest, &iq::GetDeviceInfoRequestManager::getDeviceInfoRequestIqReceived, client,
                     &C::onGetDeviceInfoRequestIqReceived);
    QObject::connect(m_setDeviceInfoRequest, &iq::SetDeviceInfoRequestManager::setDeviceInfoRequestIqReceived, client,
                     &C::onSetDeviceInfoRequestIqReceived);
}

bool XMPPClientDevices::fromMeetingReceiver(const Iq &request, const QString &element)
{
    if (sameSender(m_client.meetingReceiverJid(), request.from()))
        return true;
    qWarning() << OB_XMPPCLIENT_FUNC("bool", "fromMeetingReceiver(const xmpp::Iq&, const QString&)")
               << "Device command" << element << "refused: not from the meeting's receiver";
    iq::CommandRefusedIqError refusal(element);
    // The refusal carries the request's id, so the sender can match it to its command, and swaps
    // the two addresses to travel back.
    refusal.setId(request.id());
    refusal.setFrom(request.to());
    refusal.setTo(request.from());
    m_client.sendPacket(refusal);
    return false;
}

// T is deduced from both the signal and the IQ, so the client's signal must take exactly this IQ
// type by value.
template <class T>
void XMPPClientDevices::passFromReceiver(void (XMPPClient::*signal)(T), const T &iq, const QString &element)
{
    // The type check comes first, so an IQ of another type is dropped without a refusal, and a
    // reply is never answered with an error.
    if (part::passes(iq, part::kGetSet) && fromMeetingReceiver(iq, element))
        emit (m_client.*signal)(iq);
}

void XMPPClientDevices::received(const iq::AddDeviceRequestIq &iq)
{
    // The element name does not affect the decision; it serves the log line and the refusal.
    passFromReceiver(&XMPPClient::addDeviceRequestIqReceived, iq, QStringLiteral("add-device-request"));
}

void XMPPClientDevices::received(const iq::AddDeviceConfirmationIq &iq)
{
    passFromReceiver(&XMPPClient::addDeviceConfirmationIqReceived, iq, QStringLiteral("add-device-confirmation"));
}

void XMPPClientDevices::received(const iq::RebootIq &iq)
{
    passFromReceiver(&XMPPClient::rebootIqReceived, iq, QStringLiteral("reboot"));
}

void XMPPClientDevices::received(const iq::UpdateIq &iq)
{
    passFromReceiver(&XMPPClient::updateIqReceived, iq, QStringLiteral("update"));
}

void XMPPClientDevices::received(const iq::GetDeviceInfoRequestIq &iq)
{
    passFromReceiver(&XMPPClient::getDeviceInfoRequestIqReceived, iq, QStringLiteral("get-device-info"));
}

void XMPPClientDevices::received(const iq::SetDeviceInfoRequestIq &iq)
{
    passFromReceiver(&XMPPClient::setDeviceInfoRequestIqReceived, iq, QStringLiteral("set-device-info"));
}

} // namespace xmpp
