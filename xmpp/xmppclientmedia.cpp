/*
 * Relays the media-control IQs of a single manager to the application. connectSignals() wires each
 * signal of the manager to a slot of the client, and the received() overloads re-emit an IQ as the
 * client's signal of the same name if its type is among those accepted for it. Nothing is stored
 * or answered here. Commands are accepted as get or set, while the added and error notices have
 * type sets of their own.
 */
#include <xmpp/xmppclientmedia.h>

#include <xmpp/iq/media/xmppmediamanager.h>
#include <xmpp/xmppclient.h>
#include <xmpp/xmppclientpart.h>

namespace xmpp {

XMPPClientMedia::XMPPClientMedia(XMPPClient &client) : ExtensionPart(client) {}

XMPPClientMedia::~XMPPClientMedia() = default;

// m_manager has to exist by now, and a newly created manager needs this call again, since Qt
// connections belong to the object they were made on. A signal left out here would never reach its
// received() overload.
void XMPPClientMedia::connectSignals()
{
    using M = iq::XMPPMediaManager;
    using C = XMPPClient;
    C *client = &m_client;
    QObject::connect(m_manager, &M::mediaListIqReceived, client, &C::onMediaListIqReceived);
    QObject::connect(m_manager, &M::addMediaIqReceived, client, &C::onAddMediaIqReceived);
    QObject::connect(m_manager, &M::backMediaIqReceived, client, &C::onBackMediaIqReceived);
    QObject::connect(m_manager, &M::cancelDownloadIqReceived, client, &C::onCancelDownloadIqReceived);
    QObject::connect(m_manager, &M::cancelMediaIqReceived, client, &C::onCancelMediaIqReceived);
    QObject::connect(m_manager, &M::downloadMediaIqReceived, client, &C::onDownloadMediaIqReceived);
    QObject::connect(m_manager, &M::forwardMediaIqReceived, client, &C::onForwardMediaIqReceived);
    QObject::connect(m_manager, &M::mediaAddedIqReceived, client, &C::onMediaAddedIqReceived);
    QObject::connect(m_manager, &M::mediaErrorIqReceived, client, &C::onMediaErrorIqReceived);
    QObject::connect(m_manager, &M::muteMediaIqReceived, client, &C::onMuteMediaIqReceived);
    QObject::connect(m_manager, &M::pauseMediaIqReceived, client, &C::onPauseMediaIqReceived);
    QObject::connect(m_manager, &M::playMediaIqReceived, client, &C::onPlayMediaIqReceived);
    QObject::connect(m_manager, &M::removeMediaIqReceived, client, &C::onRemoveMediaIqReceived);
    QObject::connect(m_manager, &M::stopMediaIqReceived, client, &C::onStopMediaIqReceived);
}

// The IQ's class selects the overload, and the overload fixes both the signal and the accepted
// types. A new media IQ therefore needs its own overload as well as a line in connectSignals().
void XMPPClientMedia::received(const iq::MediaListIq &iq)
{
    part::passOn(m_client, &XMPPClient::mediaListIqReceived, iq, part::kGetSet);
}

void XMPPClientMedia::received(const iq::AddMediaIq &iq)
{
    part::passOn(m_client, &XMPPClient::addMediaIqReceived, iq, part::kGetSet);
}

void XMPPClientMedia::received(const iq::BackMediaIq &iq)
{
    part::passOn(m_client, &XMPPClient::backMediaIqReceived, iq, part::kGetSet);
}

void XMPPClientMedia::received(const iq::CancelDownloadIq &iq)
{
    part::passOn(m_client, &XMPPClient::cancelDownloadIqReceived, iq, part::kGetSet);
}

void XMPPClientMedia::received(const iq::CancelMediaIq &iq)
{
    part::passOn(m_client, &XMPPClient::cancelMediaIqReceived, iq, part::kGetSet);
}

void XMPPClientMedia::received(const iq::DownloadMediaIq &iq)
{
    part::passOn(m_client, &XMPPClient::downloadMediaIqReceived, iq, part::kGetSet);
}

void XMPPClientMedia::received(const iq::ForwardMediaIq &iq)
{
    part::passOn(m_client, &XMPPClient::forwardMediaIqReceived, iq, part::kGetSet);
}

// The one overload that accepts results: it reports the outcome of an earlier request, so a get or
// set carrying this payload is not passed on.
void XMPPClientMedia::received(const iq::MediaAddedIq &iq)
{
    part::passOn(m_client, &XMPPClient::mediaAddedIqReceived, iq, part::kResult);
}

// Accepts the error type besides get and set, so a failure reaches the application whether it
// comes as an error reply or as a request of its own.
void XMPPClientMedia::received(const iq::MediaErrorIq &iq)
{
    part::passOn(m_client, &XMPPClient::mediaErrorIqReceived, iq, part::kErrorGetSet);
}

void XMPPClientMedia::received(const iq::MuteMediaIq &iq)
{
    part::passOn(m_client, &XMPPClient::muteMediaIqReceived, iq, part::kGetSet);
}

void XMPPClientMedia::received(const iq::PauseMediaIq &iq)
{
    part::passOn(m_client, &XMPPClient::pauseMediaIqReceived, iq, part::kGetSet);
}

void XMPPClientMedia::received(const iq::PlayMediaIq &iq)
{
    part::passOn(m_client, &XMPPClient::playMediaIqReceived, iq, part::kGetSet);
}

void XMPPClientMedia::received(const iq::RemoveMediaIq &iq)
{
    part::passOn(m_client, &XMPPClient::removeMediaIqReceived, iq, part::kGetSet);
}

// Follows the common command rule: a result or error carrying this payload does not reach the
// application as a new stop command.
void XMPPClientMedia::received(const iq::StopMediaIq &iq)
{
    part::passOn(m_client, &XMPPClient::stopMediaIqReceived, iq, part::kGetSet);
}

} // namespace xmpp
