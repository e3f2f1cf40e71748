#pragma once

#include <xmpp/iq/media/xmppmediamanager.h>
#include <xmpp/xmppclientpart.h>

namespace xmpp {

// The IQs of the media extension, each passed on by the IQ types its class is taken with. The
// media commands are answered by whoever takes them, once it knows whether the sender may send
// them (one answer per command). Part of an XMPPClient, which forwards the extension's signals
// here.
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
};

} // namespace xmpp
