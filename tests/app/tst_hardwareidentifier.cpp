// The machine identifier over a described machine: a sysfs tree in a temporary folder and an
// interface list of the test's own.

#include <app/hardwareidentifier.h>
#include <platform/hardwareinfo.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using halcyon::HardwareIdentifier;
using platform::HardwareInfo;
using platform::NetworkInterfaceEntry;

Q_DECLARE_METATYPE(QList<NetworkInterfaceEntry>)

namespace {
QString sha1Upper(const QString &value)
{
    return QString::fromLatin1(QCryptographicHash::hash(value.toUtf8(), QCryptographicHash::Sha1).toHex()).toUpper();
}

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A device entry like the kernel's: <root>/<link> points into devices/<where>/<name>.
void addDevice(const QString &root, const QString &link, const QString &where)
{
    const QString name = QFileInfo(link).fileName();
    const QString target = root + "/devices/" + where + "/" + name;
    QDir().mkpath(target);
    QDir().mkpath(QFileInfo(root + "/" + link).absolutePath());
    QVERIFY(QFile::link(target, root + "/" + link));
}

NetworkInterfaceEntry iface(const char *name, const char *address, bool up = true, bool loopback = false)
{
    return NetworkInterfaceEntry{QString::fromLatin1(name), QString::fromLatin1(address), up, loopback};
}
} // namespace

class TestHardwareIdentifier : public QObject
{
    Q_OBJECT
private slots:
    void sources_data();
    void sources();
    void processWideValue();
};

void TestHardwareIdentifier::sources_data()
{
    // Machine description: disks as "name:where:file=content", interfaces as entries (each
    // also gets a sysfs entry under devices/pci, or devices/virtual when its name says so).
    QTest::addColumn<QStringList>("disks");
    QTest::addColumn<QList<NetworkInterfaceEntry>>("interfaces");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("source"); // the value whose digest follows the prefix

    const QList<NetworkInterfaceEntry> lan{iface("lo", "00:00:00:00:00:00", true, true),
                                           iface("ifb0", "DA:6E:CA:08:FA:28"),
                                           iface("eth0", "02:FC:00:00:00:01")};
    QTest::newRow("disk serial") << QStringList{"vda:pci:serial=996638097059511\n"} << lan << "H/"
                                 << "996638097059511";
    QTest::newRow("serial under device") << QStringList{"sda:pci:device/serial= WD-123 \n"} << lan << "H/"
                                         << " WD-123 ";
    QTest::newRow("virtual disks skipped")
        << QStringList{"loop0:virtual:serial=LOOPSERIAL", "nvme0n1:pci:serial=NV1", "sdb:pci:serial=SD2"} << lan
        << "H/" << "NV1";
    QTest::newRow("empty serial") << QStringList{"vda:pci:serial=\n"} << lan << "M/" << "02:FC:00:00:00:01";
    QTest::newRow("no disk") << QStringList{} << lan << "M/" << "02:FC:00:00:00:01";
    QTest::newRow("first real adapter wins")
        << QStringList{} << QList<NetworkInterfaceEntry>{iface("eth1", "02:00:00:00:00:0A", false),
                                                         iface("wlan0", "02:00:00:00:00:0B"),
                                                         iface("eth0", "02:00:00:00:00:0C")}
        << "M/" << "02:00:00:00:00:0B";
    QTest::newRow("only loopback and virtual")
        << QStringList{} << QList<NetworkInterfaceEntry>{lan[0], lan[1], iface("veth-virtual", "02:00:00:00:00:01")}
        << "R/" << QString();
    QTest::newRow("nothing at all") << QStringList{} << QList<NetworkInterfaceEntry>{} << "R/" << QString();
}

void TestHardwareIdentifier::sources()
{
    QFETCH(QStringList, disks);
    QFETCH(QList<NetworkInterfaceEntry>, interfaces);
    QFETCH(QString, prefix);
    QFETCH(QString, source);

    QTemporaryDir sysfs;
    QVERIFY(sysfs.isValid());
    const QString root = sysfs.path();
    QDir().mkpath(root + "/block");
    for (const QString &disk : disks) {
        const QStringList parts = disk.split(':');
        addDevice(root, "block/" + parts[0], parts[1]);
        const QString file = parts[2].section('=', 0, 0);
        writeFile(root + "/block/" + parts[0] + "/" + file, parts[2].section('=', 1).toUtf8());
    }
    for (const NetworkInterfaceEntry &entry : interfaces) {
        const bool isVirtual = entry.loopback || entry.name.startsWith("ifb") || entry.name.contains("virtual");
        addDevice(root, "class/net/" + entry.name, isVirtual ? "virtual/net" : "pci0000:00/net");
    }

    const HardwareInfo hardware(root, [interfaces] { return interfaces; });
    const QString identifier = HardwareIdentifier::buildIdentifier(hardware).toUpper();
    QVERIFY2(QRegularExpression("^[HMR]/[0-9A-F]{40}$").match(identifier).hasMatch(), qPrintable(identifier));
    QCOMPARE(identifier.left(2), prefix);
    if (!source.isEmpty())
        QCOMPARE(identifier.mid(2), sha1Upper(source));
    else // random: a new one each time
        QVERIFY(HardwareIdentifier::buildIdentifier(hardware).toUpper() != identifier);
}

void TestHardwareIdentifier::processWideValue()
{
    const QString first = HardwareIdentifier::GUID();
    QVERIFY(QRegularExpression("^[HMR]/[0-9A-F]{40}$").match(first).hasMatch());
    QCOMPARE(HardwareIdentifier::GUID(), first);
    const QString serial = HardwareInfo().firstDiskSerial();
    if (!serial.isEmpty())
        QCOMPARE(first, "H/" + sha1Upper(serial));
}

QTEST_GUILESS_MAIN(TestHardwareIdentifier)
#include "tst_hardwareidentifier.moc"
