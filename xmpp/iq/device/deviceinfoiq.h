/*
 * Keeps a device's settings in one DeviceInfoElement per request object and moves them between
 * stanzas and the code that applies them. For a get, the received object is filled, section by
 * section or whole through setDeviceInfo, and goes back as the result. For a set, the accessors
 * give the sender's values and tell which sections came. Sections that could not be applied are
 * marked in a separate error object, where the failure and its reason are stored under the same
 * Section value.
 */
#pragma once

// Reading and changing a device's settings: the get and set device-information IQs and the
// error that refuses a set request section by section.

#include <xmpp/iq/device/deviceinfoelement.h>
#include <xmpp/iq/device/lumoraiq.h>

namespace xmpp::iq {

// Received as a request; sent back with type result, filled through the setters. The result is
// written without the proxy password, the settings-lock code and the Wi-Fi passwords.
class GetDeviceInfoRequestIq : public LumoraIq
{
public:
    GetDeviceInfoRequestIq();
    static bool isGetDeviceInfoRequestIq(const QDomElement &element);

    // Hands out a copy: changing its plain values leaves the IQ as it was until setDeviceInfo puts
    // the copy back.
    DeviceInfoElement deviceInfo() const { return m_element; }
    // Replaces the whole element, so anything the single setters filled in earlier is lost. Call
    // it before them, not after.
    void setDeviceInfo(const DeviceInfoElement &element) { m_element = element; }

    // Texts: an empty value changes nothing; otherwise the section becomes present.
    void setDeviceName(const QString &name);
    void setLockSettingsCode(const QString &code);
    void setBackgroundImageUrl(const QString &url);
    void setProxyType(const QString &type);
    void setProxyHost(const QString &host);
    void setProxyUser(const QString &user);
    void setProxyPassword(const QString &password);
    void setProxyPacUrl(const QString &url);
    void setCloudConnections(bool enabled);
    void setFileSharing(bool enabled);
    void setAirplay(bool enabled);
    void setLockSettings(bool enabled);
    void setProxyPort(int port);
    void addMediaDevice(const QSharedPointer<DeviceInfoElement::MediaDevice> &device);

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void writeChild(QXmlStreamWriter *writer) const override;

private:
    DeviceInfoElement m_element;
};

// Carries the settings the sender wants changed. Ask a section's "has" accessor before using its
// values, because the value alone cannot show that the section was missing. With
// hasCloudConnections() false the setting is to be left alone, whatever cloudConnections()
// returns; with it true and cloudConnections() false, the sender asked for the connections to be
// off.
class SetDeviceInfoRequestIq : public LumoraIq
{
public:
    SetDeviceInfoRequestIq();
    static bool isSetDeviceInfoRequestIq(const QDomElement &element);

    DeviceInfoElement deviceInfo() const { return m_element; }
    void setDeviceInfo(const DeviceInfoElement &element) { m_element = element; }

    bool cloudConnections() const { return m_element.cloudConnections; }
    bool hasCloudConnections() const { return m_element.isPresent(DeviceInfoElement::CloudConnections); }
    bool airplay() const { return m_element.airplay; }
    bool hasAirplay() const { return m_element.isPresent(DeviceInfoElement::Airplay); }
    bool lockSettings() const { return m_element.lockSettings; }
    bool hasLockSettings() const { return m_element.isPresent(DeviceInfoElement::LockSettings); }
    // The code has no presence check of its own: hasLockSettings speaks for the section, not for
    // this text.
    QString lockSettingsCode() const { return m_element.lockSettingsCode; }
    QString backgroundImageUrl() const { return m_element.backgroundImageUrl; }
    bool hasBackgroundImage() const { return m_element.isPresent(DeviceInfoElement::BackgroundImage); }
    // One presence flag covers type, host, port, user, password and PAC address together, so it
    // does not tell which of them the sender filled in.
    bool hasProxy() const { return m_element.isPresent(DeviceInfoElement::Proxy); }
    QString proxyType() const { return m_element.proxyType; }
    QString proxyHost() const { return m_element.proxyHost; }
    int proxyPort() const { return m_element.proxyPort; }
    QString proxyUser() const { return m_element.proxyUser; }
    QString proxyPassword() const { return m_element.proxyPassword; }
    QString proxyPacUrl() const { return m_element.proxyPacUrl; }
    // The list is a copy but its entries are shared pointers: a change made through one is seen by
    // the other holders of that device.
    QList<QSharedPointer<DeviceInfoElement::MediaDevice>> mediaDevices() const { return m_element.mediaDevices; }
    bool hasMediaDevices() const { return m_element.isPresent(DeviceInfoElement::MediaDevices); }

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void writeChild(QXmlStreamWriter *writer) const override;

private:
    DeviceInfoElement m_element;
};

// Code 409, type "cancel", condition "conflict": the sections of a set request that failed.
class SetDeviceInfoIqError : public LumoraIqError
{
public:
    SetDeviceInfoIqError();

    // The two setters of a section write independent entries, so a reason alone does not mark the
    // section as failed. For a refused proxy, setProxyError(true) sets failed[Proxy] and
    // setProxyReason(text) sets reason[Proxy].
    void setNetInterfacesError(bool failed) { fail(DeviceInfoElement::NetInterfaces, failed); }
    void setNetInterfacesReason(const QString &reason) { because(DeviceInfoElement::NetInterfaces, reason); }
    void setCloudConnectionsError(bool failed) { fail(DeviceInfoElement::CloudConnections, failed); }
    void setCloudConnectionsReason(const QString &reason) { because(DeviceInfoElement::CloudConnections, reason); }
    void setAirplayError(bool failed) { fail(DeviceInfoElement::Airplay, failed); }
    void setAirplayReason(const QString &reason) { because(DeviceInfoElement::Airplay, reason); }
    void setLockSettingsError(bool failed) { fail(DeviceInfoElement::LockSettings, failed); }
    void setLockSettingsReason(const QString &reason) { because(DeviceInfoElement::LockSettings, reason); }
    void setBackgroundImageError(bool failed) { fail(DeviceInfoElement::BackgroundImage, failed); }
    void setBackgroundImageReason(const QString &reason) { because(DeviceInfoElement::BackgroundImage, reason); }
    void setProxyError(bool failed) { fail(DeviceInfoElement::Proxy, failed); }
    void setProxyReason(const QString &reason) { because(DeviceInfoElement::Proxy, reason); }
    void setMediaDevicesError(bool failed) { fail(DeviceInfoElement::MediaDevices, failed); }
    void setMediaDevicesReason(const QString &reason) { because(DeviceInfoElement::MediaDevices, reason); }

protected:
    void writeChild(QXmlStreamWriter *writer) const override;

private:
    // The last call wins: passing false takes back an earlier failure but leaves a stored reason
    // in place.
    void fail(DeviceInfoElement::Section section, bool failed) { m_element.failed[section] = failed; }
    void because(DeviceInfoElement::Section section, const QString &reason) { m_element.reason[section] = reason; }

    DeviceInfoErrorElement m_element;
};

} // namespace xmpp::iq

// Must stay outside the namespace, as Qt specialises its own template here. The meta-type system
// needs both classes to be default-constructible and copyable.
Q_DECLARE_METATYPE(xmpp::iq::GetDeviceInfoRequestIq)
Q_DECLARE_METATYPE(xmpp::iq::SetDeviceInfoRequestIq)
