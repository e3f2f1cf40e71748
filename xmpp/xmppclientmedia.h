#pragma once

#include <xmpp/iq/media/xmppmediamanager.h>
#include <xmpp/xmppclientpart.h>

namespace xmpp {

// The IQs of the media extension, each passed on by the IQ types its class is taken with; the
// media commands are acknowledged to their sender first. Part of an XMPPClient, which forwards
// the extension's signals here.
class XMPPClientMedia : public part::ExtensionPart<iq::XMPPMediaManager>
{
public:
    explicit XMPPClientMedia(XMPPClient &client);
    ~XMPPClientMedia();

    void connectSignals();

    void received(const iq::MediaListIq &iq);
    void received(const iq::AddMediaIq &iq);
    void received(const iq::BackMediaIq &iq);
    void received(const iq::CancelDownloadIq &iq);
    void received(const iq::CancelMediaIq &iq);
    void received(const iq::DownloadMediaIq &iq);
    void received(const iq::ForwardMediaIq &iq);
    void received(const iq::MediaAddedIq &iq);
    void received(const iq::MediaErrorIq &iq);
    void received(const iq::MuteMediaIq &iq);
    void received(const iq::PauseMediaIq &iq);
    void received(const iq::PlayMediaIq &iq);
    void received(const iq::RemoveMediaIq &iq);
    void received(const iq::StopMediaIq &iq);

private:
    template <class T>
    void passAcknowledged(void (XMPPClient::*signal)(T), const T &iq);
};

} // namespace xmpp
