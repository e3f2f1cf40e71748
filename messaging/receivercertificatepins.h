#pragma once

#include <QSslCertificate>
#include <QString>

namespace halcyon {

// Remembers, per receiver address, the fingerprint of the certificate the receiver presented on
// the first successful connection, in the per-user settings (group "receiverCertificatePins").
// Receivers present self-signed certificates, so this is what tells a known receiver from
// anything else answering on its address.
class ReceiverCertificatePins
{
public:
    enum class Result { Pinned, Matched, Mismatch };

    // Pins the certificate when the address has none yet, else compares with the pin.
    // A null certificate never matches.
    static Result check(const QString &address, const QSslCertificate &certificate);
    static QString pinnedFingerprint(const QString &address);
    // Forgets every pin.
    static void clear();
    static QString fingerprint(const QSslCertificate &certificate);
};

} // namespace halcyon
