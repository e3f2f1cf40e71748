#include "receivercertificatepins.h"

#include <QCryptographicHash>
#include <QSettings>

namespace halcyon {

namespace {
const char *const kGroup = "receiverCertificatePins";

QString keyFor(const QString &address)
{
    // Settings keys treat "/" and "\" as separators.
    return QString::fromLatin1(address.toUtf8().toPercentEncoding());
}
} // namespace

QString ReceiverCertificatePins::fingerprint(const QSslCertificate &certificate)
{
    if (certificate.isNull())
        return QString();
    return QString::fromLatin1(certificate.digest(QCryptographicHash::Sha256).toHex());
}

QString ReceiverCertificatePins::pinnedFingerprint(const QString &address)
{
    QSettings settings;
    settings.beginGroup(QLatin1String(kGroup));
    return settings.value(keyFor(address)).toString();
}

ReceiverCertificatePins::Result ReceiverCertificatePins::check(const QString &address,
                                                               const QSslCertificate &certificate)
{
    const QString presented = fingerprint(certificate);
    if (presented.isEmpty())
        return Result::Mismatch;
    QSettings settings;
    settings.beginGroup(QLatin1String(kGroup));
    const QString pinned = settings.value(keyFor(address)).toString();
    if (pinned.isEmpty()) {
        settings.setValue(keyFor(address), presented);
        return Result::Pinned;
    }
    return pinned == presented ? Result::Matched : Result::Mismatch;
}

void ReceiverCertificatePins::clear()
{
    QSettings settings;
    settings.remove(QLatin1String(kGroup));
}

} // namespace halcyon
