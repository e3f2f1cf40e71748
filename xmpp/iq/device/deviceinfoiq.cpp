#include <xmpp/iq/device/deviceinfoiq.h>

#include <QXmlStreamWriter>

namespace xmpp::iq {

namespace {
void setText(DeviceInfoElement &element, QString DeviceInfoElement::*field, DeviceInfoElement::Section section,
             const QString &value)
{
    if (value.isEmpty())
        return;
    element.*field = value;
    element.setPresent(section);
}
} // namespace

// ---- get ----

GetDeviceInfoRequestIq::GetDeviceInfoRequestIq() : LumoraIq(Iq::Set) {}

bool GetDeviceInfoRequestIq::isGetDeviceInfoRequestIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("get-device-info"), {});
}

void GetDeviceInfoRequestIq::setDeviceName(const QString &name)
{
    setText(m_element, &DeviceInfoElement::deviceName, DeviceInfoElement::Device, name);
}

void GetDeviceInfoRequestIq::setLockSettingsCode(const QString &code)
{
    setText(m_element, &DeviceInfoElement::lockSettingsCode, DeviceInfoElement::LockSettings, code);
}

void GetDeviceInfoRequestIq::setBackgroundImageUrl(const QString &url)
{
    setText(m_element, &DeviceInfoElement::backgroundImageUrl, DeviceInfoElement::BackgroundImage, url);
}

void GetDeviceInfoRequestIq::setProxyType(const QString &type)
{
    setText(m_element, &DeviceInfoElement::proxyType, DeviceInfoElement::Proxy, type);
}

void GetDeviceInfoRequestIq::setProxyHost(const QString &host)
{
    setText(m_element, &DeviceInfoElement::proxyHost, DeviceInfoElement::Proxy, host);
}

void GetDeviceInfoRequestIq::setProxyUser(const QString &user)
{
    setText(m_element, &DeviceInfoElement::proxyUser, DeviceInfoElement::Proxy, user);
}

void GetDeviceInfoRequestIq::setProxyPassword(const QString &password)
{
    setText(m_element, &DeviceInfoElement::proxyPassword, DeviceInfoElement::Proxy, password);
}

void GetDeviceInfoRequestIq::setProxyPacUrl(const QString &url)
{
    setText(m_element, &DeviceInfoElement::proxyPacUrl, DeviceInfoElement::Proxy, url);
}

void GetDeviceInfoRequestIq::setCloudConnections(bool enabled)
{
    m_element.cloudConnections = enabled;
    m_element.setPresent(DeviceInfoElement::CloudConnections);
}

void GetDeviceInfoRequestIq::setFileSharing(bool enabled)
{
    m_element.fileSharing = enabled;
    m_element.setPresent(DeviceInfoElement::FileSharing);
}

void GetDeviceInfoRequestIq::setAirplay(bool enabled)
{
    m_element.airplay = enabled;
    m_element.setPresent(DeviceInfoElement::Airplay);
}

void GetDeviceInfoRequestIq::setLockSettings(bool enabled)
{
    m_element.lockSettings = enabled;
    m_element.setPresent(DeviceInfoElement::LockSettings);
}

void GetDeviceInfoRequestIq::setProxyPort(int port)
{
    m_element.proxyPort = port;
    m_element.setPresent(DeviceInfoElement::Proxy);
}

void GetDeviceInfoRequestIq::addMediaDevice(const QSharedPointer<DeviceInfoElement::MediaDevice> &device)
{
    m_element.mediaDevices.append(device);
    m_element.setPresent(DeviceInfoElement::MediaDevices);
}

void GetDeviceInfoRequestIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement e = readCommands(element, QStringLiteral("get-device-info"));
    if (!e.isNull())
        m_element.parse(e);
}

void GetDeviceInfoRequestIq::writeChild(QXmlStreamWriter *writer) const
{
    writer->writeStartElement(QStringLiteral("get-device-info"));
    // The answer tells the asking side no password and no settings-lock code.
    if (type() == Iq::Result)
        m_element.withoutSecrets().toXml(writer);
    else
        m_element.toXml(writer);
    writer->writeEndElement();
}

// ---- set ----

SetDeviceInfoRequestIq::SetDeviceInfoRequestIq() : LumoraIq(Iq::Set) {}

bool SetDeviceInfoRequestIq::isSetDeviceInfoRequestIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("set-device-info"), {});
}

void SetDeviceInfoRequestIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement e = readCommands(element, QStringLiteral("set-device-info"));
    if (!e.isNull())
        m_element.parse(e);
}

void SetDeviceInfoRequestIq::writeChild(QXmlStreamWriter *writer) const
{
    writer->writeStartElement(QStringLiteral("set-device-info"));
    if (!m_element.deviceName.isEmpty())
        m_element.toXml(writer);
    writer->writeEndElement();
}

// ---- error ----

SetDeviceInfoIqError::SetDeviceInfoIqError()
{
    setErrorCode(409);
    setErrorType(QStringLiteral("cancel"));
    setCondition(QStringLiteral("conflict"));
}

void SetDeviceInfoIqError::writeChild(QXmlStreamWriter *writer) const
{
    m_element.toXml(writer);
}

} // namespace xmpp::iq
