#pragma once

#include "connection.h"
#include "iq/signaling/quillonsignalingiq.h"

namespace xmpp::iq {

// The peer-signalling family's extension: recognises the family's IQs and signals them parsed.
class XMPPQuillonSignalingManager : public ConnectionExtension
{
    Q_OBJECT
public:
    explicit XMPPQuillonSignalingManager(QObject *parent = nullptr);

    QStringList discoveryFeatures() const override;
    bool handleStanza(const QDomElement &stanza) override;

    // Name of the class whose recogniser accepts the element first (empty when none does).
    static QString recognisedClass(const QDomElement &stanza);

signals:
    void connectedToMeetingIqReceived(xmpp::iq::ConnectedToMeetingIq iq);
    void connectionRefusedIqReceived(xmpp::iq::ConnectionRefusedIq iq);
    void connectToMeetingIqReceived(xmpp::iq::ConnectToMeetingIq iq);
    void connectToQuillonNotificationIqReceived(xmpp::iq::ConnectToQuillonNotificationIq iq);
    void disconnectFromMeetingIqReceived(xmpp::iq::DisconnectFromMeetingIq iq);
};

} // namespace xmpp::iq
