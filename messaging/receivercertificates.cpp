/*
 * Puts the stored pins before the user interface and signals when they change. Refused
 * certificates are held only in memory, by address, until trustPresented moves one into the pin
 * store.
 */
#include <messaging/receivercertificates.h>

#include <messaging/receivercertificatepins.h>

#include <QDebug>
#include <QVariantMap>

#include <algorithm>

namespace halcyon {

ReceiverCertificates *ReceiverCertificates::instance()
{
    static ReceiverCertificates certificates;
    return &certificates;
}

QVariantList ReceiverCertificates::stored() const
{
    QList<ReceiverCertificatePins::Pin> pins = ReceiverCertificatePins::list();
    std::sort(pins.begin(), pins.end(), [](const auto &a, const auto &b) { return a.address < b.address; });
    QVariantList list;
    for (const auto &pin : pins)
        list.append(QVariantMap{{QStringLiteral("address"), pin.address}, {QStringLiteral("fingerprint"), pin.fingerprint}});
    return list;
}

void ReceiverCertificates::remove(const QString &address)
{
    ReceiverCertificatePins::remove(address);
    qInfo().noquote() << "[Receiver certificates] Forgot the certificate of the receiver at" << address;
    emit storedChanged();
}

bool ReceiverCertificates::trustPresented(const QString &address)
{
    const QString fingerprint = m_rejected.value(address);
    if (fingerprint.isEmpty())
        return false;
    ReceiverCertificatePins::trust(address, fingerprint);
    // m_lastRejected keeps its address, but its fingerprint now reads as empty if this was the
    // last one refused, hence rejectedChanged below.
    m_rejected.remove(address);
    qInfo().noquote() << "[Receiver certificates] The user trusts the new certificate of the receiver at" << address
                      << "(SHA-256" << fingerprint << ")";
    emit storedChanged();
    emit rejectedChanged();
    return true;
}

void ReceiverCertificates::noteRejected(const QString &address, const QString &fingerprint)
{
    // A later refusal at the same address replaces the earlier one, so only the latest can be
    // trusted.
    m_rejected.insert(address, fingerprint);
    m_lastRejected = address;
    emit rejectedChanged();
}

// Only signals: stored() reads the pins anew each time, so there is no list here to update.
void ReceiverCertificates::noteRemembered()
{
    emit storedChanged();
}

} // namespace halcyon
