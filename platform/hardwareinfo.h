#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace platform {

// One network interface as the machine identity sees it.
struct NetworkInterfaceEntry
{
    QString name;
    QString hardwareAddress; // colon-separated upper-case hexadecimal pairs
    bool up = false;
    bool loopback = false;
};

// Reads what identifies this machine: the first disk's serial number and the hardware address
// of the first real network adapter. The sysfs root and the interface list can be replaced,
// so tests describe a machine of their own.
class HardwareInfo
{
public:
    using InterfaceLister = std::function<QList<NetworkInterfaceEntry>()>;

    explicit HardwareInfo(QString sysfsRoot = QStringLiteral("/sys"), InterfaceLister interfaces = {});

    // Serial of the first (in name order) non-virtual block device that reports one, from
    // <root>/block/<disk>/serial or <root>/block/<disk>/device/serial without the line end;
    // empty when none does.
    QString firstDiskSerial() const;

    // Address of the first interface that is up, not loopback, not virtual (its sysfs entry lies
    // under devices/virtual) and has a non-zero address; empty when there is none.
    QString firstAdapterAddress() const;

    // The machine's interfaces, in the order the system lists them.
    static QList<NetworkInterfaceEntry> systemInterfaces();

private:
    bool isVirtual(const QString &sysfsEntry) const;

    QString m_root;
    InterfaceLister m_interfaces;
};

} // namespace platform
