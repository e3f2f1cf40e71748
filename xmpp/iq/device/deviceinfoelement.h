#pragma once

// A device's settings as the device-information IQs carry them: name, network interfaces,
// on/off features, the settings lock, background image, proxy and media devices. A section is
// written only when it is present.

#include <QDomElement>
#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QString>

class QXmlStreamWriter;

namespace xmpp::iq {

namespace described {
// The element of a record, its attributes and what it holds besides (iqdescription.h).
template <class Record>
struct Description;
} // namespace described

class DeviceInfoElement
{
public:
    class NetInterface
    {
    public:
        virtual ~NetInterface() = default;
        virtual void toXml(QXmlStreamWriter *writer) const = 0;
        virtual void parse(const QDomElement &element) = 0;
        QString name, address, mac, netmask, gateway, dns1, dns2;
    };
    class WifiInterface : public NetInterface
    {
    public:
        // The "wifi" element and its attributes.
        static const described::Description<WifiInterface> &description();
        void toXml(QXmlStreamWriter *writer) const override;
        void parse(const QDomElement &element) override;
        bool accessPoint = false;
        QString password, channel, band;
    };
    class WiredInterface : public NetInterface
    {
    public:
        // The "wired" element and its attributes.
        static const described::Description<WiredInterface> &description();
        void toXml(QXmlStreamWriter *writer) const override;
        void parse(const QDomElement &element) override;
        bool dynamic = false;
    };
    struct MediaDevice
    {
        bool audio = false;
        bool video = false;
        QString type, id, name;
        bool selected = false;
    };

    enum Section {
        Device = 0,
        NetInterfaces,
        CloudConnections,
        FileSharing,
        ShareInternet,
        Pin,
        Airplay,
        LockSettings,
        BackgroundImage,
        Proxy,
        MediaDevices,
        SectionCount
    };

    bool isPresent(Section section) const { return m_present[section]; }
    void setPresent(Section section, bool present = true) { m_present[section] = present; }

    QString deviceName;
    QMap<QString, QSharedPointer<NetInterface>> netInterfaces;
    bool cloudConnections = false;
    bool fileSharing = false;
    bool shareInternet = false;
    bool pin = false;
    bool airplay = false;
    bool lockSettings = false;
    QString lockSettingsCode;
    QString backgroundImageUrl = QStringLiteral("default");
    QString proxyType;
    QString proxyHost;
    int proxyPort = 0;
    QString proxyUser;
    QString proxyPassword;
    QString proxyPacUrl;
    QList<QSharedPointer<MediaDevice>> mediaDevices;

    // One "device-info" element with the present sections.
    void toXml(QXmlStreamWriter *writer) const;
    // Reads the first "device-info" child of parent; without one the element keeps its defaults.
    void parse(const QDomElement &parent);

    // A copy without the proxy password, the settings-lock code and the Wi-Fi passwords: what
    // the device may tell the management side about itself.
    DeviceInfoElement withoutSecrets() const;

private:
    bool m_present[SectionCount] = {};
};

// What failed of a set-device-info request, section by section.
class DeviceInfoErrorElement
{
public:
    DeviceInfoElement element;
    bool failed[DeviceInfoElement::SectionCount] = {};
    QString reason[DeviceInfoElement::SectionCount];

    // "set-device-info" > "device-info" with one empty element (and its "reason") per failed section.
    void toXml(QXmlStreamWriter *writer) const;
};

} // namespace xmpp::iq
