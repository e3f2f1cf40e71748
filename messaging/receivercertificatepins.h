#pragma once

#include <QList>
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

    struct Pin
    {
        QString address; // "host:port"
        QString fingerprint; // SHA-256, hex
    };
    // Every remembered certificate, by address.
    static QList<Pin> list();
    // Forgets the certificate of one address; the next connection there remembers anew.
    static void remove(const QString &address);
    // Remembers fingerprint for address in place of what was remembered before.
    static void trust(const QString &address, const QString &fingerprint);
};

} // namespace halcyon
