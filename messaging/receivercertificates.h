#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariantList>

namespace halcyon {

// The receiver certificates this computer remembers, for the user interface: the list shown in
// the settings (each can be forgotten), and the certificate a known receiver presented in place
// of its remembered one, which the user may decide to trust after confirming.
class ReceiverCertificates : public QObject
{
    Q_OBJECT
    // [{"address": "host:port", "fingerprint": SHA-256 hex}], by address.
    Q_PROPERTY(QVariantList stored READ stored NOTIFY storedChanged)
    // The address whose receiver last presented a certificate other than its remembered one.
    Q_PROPERTY(QString lastRejectedAddress READ lastRejectedAddress NOTIFY rejectedChanged)
    Q_PROPERTY(QString lastRejectedFingerprint READ lastRejectedFingerprint NOTIFY rejectedChanged)

public:
    static ReceiverCertificates *instance();

    QVariantList stored() const;
    QString lastRejectedAddress() const { return m_lastRejected; }
    QString lastRejectedFingerprint() const { return m_rejected.value(m_lastRejected); }

    // Forgets the remembered certificate of an address.
    Q_INVOKABLE void remove(const QString &address);
    // Remembers, for address, the certificate its receiver presented when it was last refused;
    // false when none was refused there.
    Q_INVOKABLE bool trustPresented(const QString &address);

    // The messenger's reports.
    void noteRejected(const QString &address, const QString &fingerprint);
    void noteRemembered();

Q_SIGNALS:
    void storedChanged();
    void rejectedChanged();

private:
    ReceiverCertificates() = default;
    QHash<QString, QString> m_rejected;
    QString m_lastRejected;
};

} // namespace halcyon
