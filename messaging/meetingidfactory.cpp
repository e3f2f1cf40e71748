/*
 * Converts between an IPv4 address and a ten-digit decimal ID by treating the address as one
 * unsigned 32-bit number. Generating an ID walks the machine's network interfaces, drops
 * unsuitable ones, then encodes the first address that passes the filters. No state is kept, so a
 * changed network can give a different ID on the next call.
 */
#include <messaging/meetingidfactory.h>

#include <QDebug>
#include <QNetworkInterface>

MeetingIDFactory::MeetingIDFactory(QObject *parent) : QObject(parent) {}

QString MeetingIDFactory::generate()
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::CanMulticast)
            || flags.testFlag(QNetworkInterface::IsLoopBack) || !flags.testFlag(QNetworkInterface::IsRunning)
            || flags.testFlag(QNetworkInterface::IsPointToPoint))
            continue;
        const auto entries = interface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            const QHostAddress ip = entry.ip();
            qDebug() << "[Meeting factory] IP Address candidate to generate meeting:" << ip.toString();
            // An IPv6 address lies in none of the excluded IPv4 ranges, so the protocol test is
            // what drops it.
            if (isExcludedAddress(ip) || ip.isLoopback() || ip.protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            qDebug() << "[Meeting factory] IP Address selected:" << ip.toString();
            return meetingIdFromAddress(ip);
        }
    }
    return QString();
}

QString MeetingIDFactory::addressFromMeetingId(const QString &meetingId)
{
    bool ok = false;
    // Text above 4294967295, such as "9999999999", fails to convert and ends as address 0.
    const quint32 value = meetingId.toUInt(&ok, 10);
    return QHostAddress(ok ? value : 0u).toString();
}

QString MeetingIDFactory::meetingIdFromAddress(const QHostAddress &address)
{
    return QStringLiteral("%1").arg(address.toIPv4Address(), 10, 10, QLatin1Char('0'));
}

bool MeetingIDFactory::isReceiverAddress(const QHostAddress &address)
{
    static const char *const ranges[] = {"0.0.0.0/8", "224.0.0.0/4", "240.0.0.0/4", "255.255.255.255/32"};
    if (address.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    for (const char *range : ranges) {
        if (address.isInSubnet(QHostAddress::parseSubnet(QString::fromLatin1(range))))
            return false;
    }
    return true;
}

bool MeetingIDFactory::isExcludedAddress(const QHostAddress &address)
{
    static const char *const ranges[] = {"224.0.0.0/4", "169.254.0.0/16", "0.0.0.0/8", "240.0.0.0/4",
                                         "255.255.255.255/32"};
    for (const char *range : ranges) {
        if (address.isInSubnet(QHostAddress::parseSubnet(QString::fromLatin1(range))))
            return true;
    }
    return false;
}
