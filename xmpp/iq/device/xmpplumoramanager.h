/*
 * Declares one connection extension for each device command that can be received. A stanza enters
 * through handleStanza, and a recognised one leaves as a parsed IQ through that class's single
 * signal. The managers keep no state of their own and send no answer; replying is up to whoever is
 * connected to the signal.
 */
#pragma once

// The device-management family's extensions, one per received class.

#include <xmpp/connection.h>
#include <xmpp/iq/device/deviceinfoiq.h>
#include <xmpp/iq/device/lumoraiq.h>

namespace xmpp::iq {

// Common base of the family's extensions.
class XMPPLumoraManager
{
public:
    // The managers return the same single namespace, so having several of them adds no further
    // feature.
    static QStringList features() { return {LumoraIq::ns()}; }
};

// ConnectionExtension has to stay the first base: Qt's moc expects the QObject side first under
// multiple inheritance.
class AddDeviceRequestManager : public ConnectionExtension, public XMPPLumoraManager
{
    Q_OBJECT
public:
    explicit AddDeviceRequestManager(QObject *parent = nullptr) : ConnectionExtension(parent) {}
    QStringList discoveryFeatures() const override { return features(); }
    bool handleStanza(const QDomElement &stanza) override;

signals:
    // The argument type is fully qualified because moc records it as written, and string-based
    // connections and meta-type lookups compare that name.
    void addDeviceRequestIqReceived(xmpp::iq::AddDeviceRequestIq iq);
};

class AddDeviceConfirmationManager : public ConnectionExtension, public XMPPLumoraManager
{
    Q_OBJECT
public:
    explicit AddDeviceConfirmationManager(QObject *parent = nullptr) : ConnectionExtension(parent) {}
    QStringList discoveryFeatures() const override { return features(); }
    bool handleStanza(const QDomElement &stanza) override;

signals:
    void addDeviceConfirmationIqReceived(xmpp::iq::AddDeviceConfirmationIq iq);
};

class RebootManager : public ConnectionExtension, public XMPPLumoraManager
{
    Q_OBJECT
public:
    explicit RebootManager(QObject *parent = nullptr) : ConnectionExtension(parent) {}
    QStringList discoveryFeatures() const override { return features(); }
    bool handleStanza(const QDomElement &stanza) override;

signals:
    void rebootIqReceived(xmpp::iq::RebootIq iq);
};

// The signal reports only that an update was ordered; immediate and when in the IQ tell the
// receiver when to act.
class UpdateManager : public ConnectionExtension, public XMPPLumoraManager
{
    Q_OBJECT
public:
    explicit UpdateManager(QObject *parent = nullptr) : ConnectionExtension(parent) {}
    QStringList discoveryFeatures() const override { return features(); }
    bool handleStanza(const QDomElement &stanza) override;

signals:
    void updateIqReceived(xmpp::iq::UpdateIq iq);
};

class GetDeviceInfoRequestManager : public ConnectionExtension, public XMPPLumoraManager
{
    Q_OBJECT
public:
    explicit GetDeviceInfoRequestManager(QObject *parent = nullptr) : ConnectionExtension(parent) {}
    QStringList discoveryFeatures() const override { return features(); }
    bool handleStanza(const QDomElement &stanza) override;

signals:
    // The IQ is passed by value, so a slot can fill its own copy and use that as the result.
    void getDeviceInfoRequestIqReceived(xmpp::iq::GetDeviceInfoRequestIq iq);
};

class SetDeviceInfoRequestManager : public ConnectionExtension, public XMPPLumoraManager
{
    Q_OBJECT
public:
    explicit SetDeviceInfoRequestManager(QObject *parent = nullptr) : ConnectionExtension(parent) {}
    QStringList discoveryFeatures() const override { return features(); }
    bool handleStanza(const QDomElement &stanza) override;

signals:
    // Emitted before anything is applied: the receiver checks which sections are present and
    // reports failed ones through SetDeviceInfoIqError.
    void setDeviceInfoRequestIqReceived(xmpp::iq::SetDeviceInfoRequestIq iq);
};

} // namespace xmpp::iq
