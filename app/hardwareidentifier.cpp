/*
 * Builds a text that identifies the machine by hashing the first hardware value it can get, and
 * keeps it for the life of the process.
 */
#include <app/hardwareidentifier.h>

#include <platform/hardwareinfo.h>

#include <QCryptographicHash>
#include <QDebug>
#include <QUuid>

namespace halcyon {

QString HardwareIdentifier::digestText(const QString &value)
{
    return QString::fromLatin1(QCryptographicHash::hash(value.toUtf8(), QCryptographicHash::Sha1).toHex());
}

QString HardwareIdentifier::_getWinHDIdentifier()
{
    return platform::HardwareInfo().firstDiskSerial();
}

QString HardwareIdentifier::buildIdentifier(const platform::HardwareInfo &hardware)
{
    // The prefix stays outside the digest, so the same text from two sources would still give
    // different identifiers.
    const QString serial = hardware.firstDiskSerial();
    if (!serial.isEmpty())
        return QStringLiteral("H/") + digestText(serial);
    const QString address = hardware.firstAdapterAddress();
    if (!address.isEmpty())
        return QStringLiteral("M/") + digestText(address);
    // With no hardware value the identifier differs from one run to the next.
    return QStringLiteral("R/") + digestText(QUuid::createUuid().toString(QUuid::WithBraces));
}

QString HardwareIdentifier::GUID()
{
    // Keeping the result stops a random identifier from changing between calls.
    static QString identifier;
    if (!identifier.isEmpty())
        return identifier;
    identifier = buildIdentifier(platform::HardwareInfo()).toUpper();
    if (identifier.isEmpty())
        qWarning() << Q_FUNC_INFO;
    qDebug() << "Braces" << identifier;
    return identifier;
}

} // namespace halcyon
