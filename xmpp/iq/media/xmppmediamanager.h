#pragma once

#include <xmpp/connection.h>
#include <xmpp/iq/media/mediaiq.h>

namespace xmpp::iq {

// The media family's extension: recognises the family's IQs and signals them parsed.
class XMPPMediaManager : public ConnectionExtension
{
    Q_OBJECT
public:
    explicit XMPPMediaManager(QObject *parent = nullptr);

    QStringList discoveryFeatures() const override;
    bool handleStanza(const QDomElement &stanza) override;

    // Name of the class whose recogniser accepts the element first (empty when none does).
    static QString recognisedClass(const QDomElement &stanza);

signals:
    void addMediaIqReceived(xmpp::iq::AddMediaIq iq);
    void backMediaIqReceived(xmpp::iq::BackMediaIq iq);
    void cancelDownloadIqReceived(xmpp::iq::CancelDownloadIq iq);
    void cancelMediaIqReceived(xmpp::iq::CancelMediaIq iq);
    void downloadMediaIqReceived(xmpp::iq::DownloadMediaIq iq);
    void forwardMediaIqReceived(xmpp::iq::ForwardMediaIq iq);
    void mediaAddedIqReceived(xmpp::iq::MediaAddedIq iq);
    void mediaErrorIqReceived(xmpp::iq::MediaErrorIq iq);
    void mediaListIqReceived(xmpp::iq::MediaListIq iq);
    void muteMediaIqReceived(xmpp::iq::MuteMediaIq iq);
    void pauseMediaIqReceived(xmpp::iq::PauseMediaIq iq);
    void playMediaIqReceived(xmpp::iq::PlayMediaIq iq);
    void removeMediaIqReceived(xmpp::iq::RemoveMediaIq iq);
    void stopMediaIqReceived(xmpp::iq::StopMediaIq iq);
};

} // namespace xmpp::iq
