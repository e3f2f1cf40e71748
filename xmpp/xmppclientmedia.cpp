#include <xmpp/xmppclientmedia.h>

#include <xmpp/iq/media/xmppmediamanager.h>
#include <xmpp/xmppclient.h>
#include <xmpp/xmppclientpart.h>

namespace xmpp {

namespace {
// Answers a received IQ with a default IQ of its class: type result, same id, addresses swapped.
template <class T>
void acknowledge(XMPPClient &client, const T &received)
{
    T result;
    result.setId(received.id());
    result.setType(Iq::Result);
    result.setFrom(received.to());
    result.setTo(received.from());
    client.sendPacket(result);
}
} // namespace

// A media command of type get or set is acknowledged to its sender, then passed on.
template <class T>
void XMPPClientMedia::passAcknowledged(void (XMPPClient::*signal)(T), const T &iq)
{
    if (!part::passes(iq, part::kGetSet))
        return;
    acknowledge(m_client, iq);
    emit (m_client.*signal)(iq);
}

XMPPClientMedia::XMPPClientMedia(XMPPClient &client) : ExtensionPart(client) {}

XMPPClientMedia::~XMPPClientMedia() = default;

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

void XMPPClientMedia::received(const iq::MediaListIq &iq)
{
    passAcknowledged(&XMPPClient::mediaListIqReceived, iq);
}

void XMPPClientMedia::received(const iq::AddMediaIq &iq)
{
    part::passOn(m_client, &XMPPClient::addMediaIqReceived, iq, part::kGetSet);
}

void XMPPClientMedia::received(const iq::BackMediaIq &iq)
{
    passAcknowledged(&XMPPClient::backMediaIqReceived, iq);
}

void XMPPClientMedia::received(const iq::CancelDownloadIq &iq)
{
    passAcknowledged(&XMPPClient::cancelDownloadIqReceived, iq);
}

void XMPPClientMedia::received(const iq::CancelMediaIq &iq)
{
    passAcknowledged(&XMPPClient::cancelMediaIqReceived, iq);
}

void XMPPClientMedia::received(const iq::DownloadMediaIq &iq)
{
    passAcknowledged(&XMPPClient::downloadMediaIqReceived, iq);
}

void XMPPClientMedia::received(const iq::ForwardMediaIq &iq)
{
    passAcknowledged(&XMPPClient::forwardMediaIqReceived, iq);
}

void XMPPClientMedia::received(const iq::MediaAddedIq &iq)
{
    part::passOn(m_client, &XMPPClient::mediaAddedIqReceived, iq, part::kResult);
}

void XMPPClientMedia::received(const iq::MediaErrorIq &iq)
{
    part::passOn(m_client, &XMPPClient::mediaErrorIqReceived, iq, part::kErrorGetSet);
}

void XMPPClientMedia::received(const iq::MuteMediaIq &iq)
{
    passAcknowledged(&XMPPClient::muteMediaIqReceived, iq);
}

void XMPPClientMedia::received(const iq::PauseMediaIq &iq)
{
    passAcknowledged(&XMPPClient::pauseMediaIqReceived, iq);
}

void XMPPClientMedia::received(const iq::PlayMediaIq &iq)
{
    passAcknowledged(&XMPPClient::playMediaIqReceived, iq);
}

void XMPPClientMedia::received(const iq::RemoveMediaIq &iq)
{
    passAcknowledged(&XMPPClient::removeMediaIqReceived, iq);
}

void XMPPClientMedia::received(const iq::StopMediaIq &iq)
{
    passAcknowledged(&XMPPClient::stopMediaIqReceived, iq);
}

} // namespace xmpp
