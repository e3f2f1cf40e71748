/*
 * Keeps one certificate fingerprint per address in the user's settings. Each operation opens the
 * store afresh and nothing is cached, so a change made by one call is seen by the next. A first
 * sighting is written by check, and later ones are only compared with it.
 */
#include <messaging/receivercertificatepins.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QSettings>

#include <memory>

namespace halcyon {

namespace {
const char *const kGroup = "receiverCertificatePins";

// The per-user store the application's settings live in.
std::unique_ptr<QSettings> userStore()
{
    // These names decide where the settings live; spelling them differently would open another
    // store, without the existing pins.
    const auto withoutBlanks = [](QString text) { return text.remove(QLatin1Char(' ')); };
    auto store = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                             withoutBlanks(QCoreApplication::organizationName()),
                                             withoutBlanks(QCoreApplication::applicationName()));
    // The group stays open on the returned object, so callers use keys relative to it.
    store->beginGroup(QLatin1String(kGroup));
    return store;
}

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
    return userStore()->value(keyFor(address)).toString();
}

ReceiverCertificatePins::Result ReceiverCertificatePins::check(const QString &address,
                                                               const QSslCertificate &certificate)
{
    const QString presented = fingerprint(certificate);
    // Stops a null certificate before anything is stored for it.
    if (presented.isEmpty())
        return Result::Mismatch;
    const auto settings = userStore();
    const QString pinned = settings->value(keyFor(address)).toString();
    if (pinned.isEmpty()) {
        settings->setValue(keyFor(address), presented);
        return Result::Pinned;
    }
    // A mismatch leaves the old pin in place; replacing it takes trust(), or remove() followed by
    // a new check.
    return pinned == presented ? Result::Matched : Result::Mismatch;
}

void ReceiverCertificatePins::clear()
{
    // An empty key removes everything in the current group, so the open group is what spares the
    // other settings.
    userStore()->remove(QString());
}

QList<ReceiverCertificatePins::Pin> ReceiverCertificatePins::list()
{
    const auto settings = userStore();
    QList<Pin> pins;
    for (const QString &key : settings->childKeys())
        pins.append({QString::fromUtf8(QByteArray::fromPercentEncoding(key.toLatin1())), settings->value(key).toString()});
    return pins;
}

void ReceiverCertificatePins::remove(const QString &address)
{
    userStore()->remove(keyFor(address));
}

void ReceiverCertificatePins::trust(const QString &address, const QString &fingerprint)
{
    // An empty fingerprint would read as "no pin" in check, which would then pin whatever came
    // next.
    if (address.isEmpty() || fingerprint.isEmpty())
        return;
    userStore()->setValue(keyFor(address), fingerprint);
}

} // namespace halcyon
