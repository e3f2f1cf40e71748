/*
 * Reads a disk serial from sysfs and a network adapter address from a replaceable interface list.
 * Both searches return the first usable candidate and use isVirtual() to pass over devices without
 * hardware behind them. Nothing is cached, so a later call can give another answer when disks or
 * interfaces have changed.
 */
#include <platform/hardwareinfo.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkInterface>

namespace platform {

namespace {
// Reads the whole file and drops one final line feed; other white space stays. A file that cannot
// be opened gives the same empty result as an empty one.
QString readLine(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray content = file.readAll();
    if (content.endsWith('\n'))
        content.chop(1);
    return QString::fromUtf8(content);
}
} // namespace

HardwareInfo::HardwareInfo(QString sysfsRoot, InterfaceLister interfaces)
    : m_root(std::move(sysfsRoot))
    , m_interfaces(interfaces ? std::move(interfaces) : InterfaceLister(&HardwareInfo::systemInterfaces))
{
}

bool HardwareInfo::isVirtual(const QString &sysfsEntry) const
{
    // Sysfs class and block entries are symbolic links, so the resolved path decides: block/loop0
    // leads to devices/virtual/block/loop0. An entry that does not exist resolves to an empty path
    // and counts as not virtual.
    const QString target = QFileInfo(sysfsEntry).canonicalFilePath();
    return target.contains(QLatin1String("/devices/virtual/"));
}

QString HardwareInfo::firstDiskSerial() const
{
    QDir block(m_root + QStringLiteral("/block"));
    const QStringList disks = block.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QString &disk : disks) {
        const QString entry = block.filePath(disk);
        if (isVirtual(entry))
            continue;
        // The disk's own serial file wins over the one of its parent device.
        for (const char *file : {"serial", "device/serial"}) {
            const QString serial = readLine(entry + QLatin1Char('/') + QLatin1String(file));
            if (!serial.isEmpty())
                return serial;
        }
    }
    return QString();
}

QString HardwareInfo::firstAdapterAddress() const
{
    static const QString kNoAddress = QStringLiteral("00:00:00:00:00:00");
    for (const NetworkInterfaceEntry &entry : m_interfaces()) {
        if (!entry.up || entry.loopback || entry.hardwareAddress.isEmpty() || entry.hardwareAddress == kNoAddress)
            continue;
        if (isVirtual(m_root + QStringLiteral("/class/net/") + entry.name))
            continue;
        return entry.hardwareAddress;
    }
    return QString();
}

QList<NetworkInterfaceEntry> HardwareInfo::systemInterfaces()
{
    QList<NetworkInterfaceEntry> result;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        NetworkInterfaceEntry entry;
        entry.name = interface.name();
        entry.hardwareAddress = interface.hardwareAddress().toUpper();
        entry.up = interface.flags().testFlag(QNetworkInterface::IsUp);
        entry.loopback = interface.flags().testFlag(QNetworkInterface::IsLoopBack);
        result << entry;
    }
    return result;
}

} // namespace platform
