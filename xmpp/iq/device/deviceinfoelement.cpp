#include <xmpp/iq/device/deviceinfoelement.h>

#include <xmpp/iq/iqdescription.h>
#include <xmpp/iq/iqhelpers.h>
#include <xmpp/stanza.h>

#include <QXmlStreamWriter>

namespace xmpp::iq {

using namespace wire;

namespace {
const char *const kSectionNames[] = {"device",  "net-interfaces", "cloud-connections", "file-sharing",
                                     "share-internet", "pin", "airplay", "lock-settings",
                                     "background-image", "proxy", "media-devices"};

QString sectionName(int section)
{
    return QString::fromLatin1(kSectionNames[section]);
}

void text(QXmlStreamWriter *writer, const char *name, const QString &value)
{
    helperToXmlAddAttribute(writer, QLatin1String(name), value);
}

void flag(QXmlStreamWriter *writer, const char *name, bool value)
{
    writer->writeAttribute(QLatin1String(name), boolText(value));
}

QString attr(const QDomElement &e, const char *name)
{
    return e.attribute(QLatin1String(name));
}

bool isTrue(const QDomElement &e, const char *name)
{
    return boolFromText(attr(e, name));
}
} // namespace

namespace {
// Writes and reads an interface as its description says.
template <class Interface>
void writeInterface(QXmlStreamWriter *writer, const Interface &record)
{
    writer->writeStartElement(Interface::description().element);
    described::writeContent(writer, record, Interface::description());
    writer->writeEndElement();
}
} // namespace

const described::Description<DeviceInfoElement::WifiInterface> &DeviceInfoElement::WifiInterface::description()
{
    using namespace described;
    using W = WifiInterface;
    static const Description<W> description{
        QStringLiteral("wifi"),
        {optionalText<W>("name", &W::name), optionalText<W>("address", &W::address), optionalText<W>("mac", &W::mac),
         optionalText<W>("netmask", &W::netmask), optionalText<W>("gateway", &W::gateway),
         flagOrNumber<W, bool>("access-point", &W::accessPoint, false), optionalText<W>("password", &W::password),
         optionalText<W>("channel", &W::channel), optionalText<W>("band", &W::band), optionalText<W>("dns1", &W::dns1),
         optionalText<W>("dns2", &W::dns2)}};
    return description;
}

void DeviceInfoElement::WifiInterface::toXml(QXmlStreamWriter *writer) const
{
    writeInterface(writer, *this);
}

void DeviceInfoElement::WifiInterface::parse(const QDomElement &e)
{
    described::readElement(e, *this, description());
}

const described::Description<DeviceInfoElement::WiredInterface> &DeviceInfoElement::WiredInterface::description()
{
    using namespace described;
    using W = WiredInterface;
    static const Description<W> description{
        QStringLiteral("wired"),
        {optionalText<W>("name", &W::name), optionalText<W>("address", &W::address), optionalText<W>("mac", &W::mac),
         optionalText<W>("netmask", &W::netmask), flagOrNumber<W, bool>("dynamic", &W::dynamic, false),
         optionalText<W>("gateway", &W::gateway), optionalText<W>("dns1", &W::dns1),
         optionalText<W>("dns2", &W::dns2)}};
    return description;
}

void DeviceInfoElement::WiredInterface::toXml(QXmlStreamWriter *writer) const
{
    writeInterface(writer, *this);
}

void DeviceInfoElement::WiredInterface::parse(const QDomElement &e)
{
    described::readElement(e, *this, description());
}

void DeviceInfoElement::toXml(QXmlStreamWriter *writer) const
{
    writer->writeStartElement(QStringLiteral("device-info"));
    if (m_present[Device]) {
        writer->writeStartElement(sectionName(Device));
        text(writer, "name", deviceName);
        writer->writeEndElement();
    }
    if (m_present[NetInterfaces]) {
        writer->writeStartElement(sectionName(NetInterfaces));
        for (const auto &netInterface : netInterfaces) {
            if (netInterface)
                netInterface->toXml(writer);
        }
        writer->writeEndElement();
    }
    const struct { Section section; bool value; } switches[] = {
        {CloudConnections, cloudConnections}, {FileSharing, fileSharing}, {ShareInternet, shareInternet},
        {Pin, pin}, {Airplay, airplay}};
    for (const auto &s : switches) {
        if (!m_present[s.section])
            continue;
        writer->writeStartElement(sectionName(s.section));
        flag(writer, "enabled", s.value);
        writer->writeEndElement();
    }
    if (m_present[LockSettings]) {
        writer->writeStartElement(sectionName(LockSettings));
        flag(writer, "enabled", lockSettings);
        text(writer, "code", lockSettingsCode);
        writer->writeEndElement();
    }
    if (m_present[BackgroundImage]) {
        writer->writeStartElement(sectionName(BackgroundImage));
        text(writer, "url", backgroundImageUrl);
        writer->writeEndElement();
    }
    if (m_present[Proxy]) {
        writer->writeStartElement(sectionName(Proxy));
        text(writer, "type", proxyType);
        if (proxyType == QLatin1String("PAC")) {
            text(writer, "pac-url", proxyPacUrl);
            text(writer, "user", proxyUser);
            text(writer, "password", proxyPassword);
        } else if (proxyType == QLatin1String("SYSTEM")) {
            text(writer, "user", proxyUser);
            text(writer, "password", proxyPassword);
        } else if (proxyType != QLatin1String("NO_PROXY")) {
            text(writer, "host", proxyHost);
            writer->writeAttribute(QStringLiteral("port"), QString::number(proxyPort));
            text(writer, "user", proxyUser);
            text(writer, "password", proxyPassword);
        }
        writer->writeEndElement();
    }
    if (m_present[MediaDevices]) {
        writer->writeStartElement(sectionName(MediaDevices));
        for (const auto &device : mediaDevices) {
            if (!device || (!device->video && !device->audio))
                continue;
            writer->writeStartElement(device->video ? QStringLiteral("video") : QStringLiteral("audio"));
            text(writer, "type", device->type);
            text(writer, "id", device->id);
            text(writer, "name", device->name);
            flag(writer, "selected", device->selected);
            writer->writeEndElement();
        }
        writer->writeEndElement();
    }
    writer->writeEndElement();
}

void DeviceInfoElement::parse(const QDomElement &parent)
{
    const QDomElement info = parent.firstChildElement(QStringLiteral("device-info"));
    if (info.isNull())
        return;
    const QDomElement device = info.firstChildElement(sectionName(Device));
    if (!device.isNull())
        deviceName = attr(device, "name");

    const QDomElement net = info.firstChildElement(sectionName(NetInterfaces));
    if (!net.isNull()) {
        for (QDomElement e = net.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            QSharedPointer<NetInterface> record;
            if (e.tagName() == QLatin1String("wifi"))
                record.reset(new WifiInterface);
            else if (e.tagName() == QLatin1String("wired"))
                record.reset(new WiredInterface);
            else
                continue;
            record->parse(e);
            netInterfaces.insert(e.tagName(), record);
        }
        m_present[NetInterfaces] = true;
    }

    bool *const switches[] = {&cloudConnections, &fileSharing, &shareInternet, &pin, &airplay};
    for (int i = 0; i < 5; ++i) {
        const QDomElement e = info.firstChildElement(sectionName(CloudConnections + i));
        if (e.isNull())
            continue;
        *switches[i] = isTrue(e, "enabled");
        m_present[CloudConnections + i] = true;
    }

    const QDomElement lock = info.firstChildElement(sectionName(LockSettings));
    if (!lock.isNull()) {
        lockSettings = isTrue(lock, "enabled");
        lockSettingsCode = attr(lock, "code");
        m_present[LockSettings] = true;
    }
    const QDomElement image = info.firstChildElement(sectionName(BackgroundImage));
    if (!image.isNull()) {
        // An absent URL keeps the default image.
        if (image.hasAttribute(QStringLiteral("url")))
            backgroundImageUrl = attr(image, "url");
        m_present[BackgroundImage] = true;
    }
    const QDomElement proxy = info.firstChildElement(sectionName(Proxy));
    if (!proxy.isNull()) {
        proxyType = attr(proxy, "type");
        if (proxyType != QLatin1String("NO_PROXY")) {
            if (proxyType == QLatin1String("PAC"))
                proxyPacUrl = attr(proxy, "pac-url");
            else if (proxyType != QLatin1String("SYSTEM")) {
                proxyHost = attr(proxy, "host");
                proxyPort = intFromText(attr(proxy, "port"));
            }
            proxyUser = attr(proxy, "user");
            proxyPassword = attr(proxy, "password");
        }
        m_present[Proxy] = true;
    }
    const QDomElement media = info.firstChildElement(sectionName(MediaDevices));
    if (!media.isNull()) {
        for (QDomElement e = media.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            auto device = QSharedPointer<MediaDevice>::create();
            device->audio = e.tagName() == QLatin1String("audio");
            device->video = e.tagName() == QLatin1String("video");
            device->type = attr(e, "type");
            device->id = attr(e, "id");
            device->name = attr(e, "name");
            device->selected = isTrue(e, "selected");
            mediaDevices.append(device);
        }
        m_present[MediaDevices] = true;
    }
}

DeviceInfoElement DeviceInfoElement::withoutSecrets() const
{
    DeviceInfoElement copy = *this;
    copy.proxyPassword.clear();
    copy.lockSettingsCode.clear();
    for (auto it = copy.netInterfaces.begin(); it != copy.netInterfaces.end(); ++it) {
        const auto *wifi = dynamic_cast<const WifiInterface *>(it.value().data());
        if (!wifi)
            continue;
        auto clean = QSharedPointer<WifiInterface>::create(*wifi);
        clean->password.clear();
        it.value() = clean;
    }
    return copy;
}

void DeviceInfoErrorElement::toXml(QXmlStreamWriter *writer) const
{
    // The order in which failed sections are reported.
    static const DeviceInfoElement::Section order[] = {
        DeviceInfoElement::Device,          DeviceInfoElement::CloudConnections, DeviceInfoElement::FileSharing,
        DeviceInfoElement::ShareInternet,   DeviceInfoElement::Pin,              DeviceInfoElement::Airplay,
        DeviceInfoElement::LockSettings,    DeviceInfoElement::BackgroundImage,  DeviceInfoElement::Proxy,
        DeviceInfoElement::MediaDevices,    DeviceInfoElement::NetInterfaces};
    writer->writeStartElement(QStringLiteral("set-device-info"));
    writer->writeStartElement(QStringLiteral("device-info"));
    for (const DeviceInfoElement::Section section : order) {
        if (!failed[section])
            continue;
        writer->writeStartElement(sectionName(section));
        text(writer, "reason", reason[section]);
        writer->writeEndElement();
    }
    writer->writeEndElement();
    writer->writeEndElement();
}

} // namespace xmpp::iq
