/*
 * Offers the latest reported network state as Qt properties, so that users can read it at once or
 * follow its changes. The values are written only by the private slots, which the observer's
 * signals drive.
 */
#pragma once

#include <app/networkstatesource.h>

#include <QObject>
#include <QStringList>

namespace networkstate {

class ObserverInterface;

// The network state the application follows: online, internet access, access point and the
// networks the machine is connected to.
class Monitor : public halcyon::NetworkStateSource
{
    Q_OBJECT
    Q_PROPERTY(bool online READ online NOTIFY onlineChanged)
    Q_PROPERTY(bool internet READ internet NOTIFY internetChanged)
    Q_PROPERTY(bool accessPoint READ accessPoint NOTIFY accessPointChanged)
    Q_PROPERTY(QStringList networks READ networks NOTIFY networksChanged)
public:
    Monitor(const QString &checkUrl, int interval, const QString &apUrl, QObject *parent = nullptr);
    ~Monitor() override;

    bool online() const override { return m_online; }
    bool internet() const override { return m_internet; }
    bool accessPoint() const override { return m_accessPoint; }
    // Not an override, so the list can be read only through a Monitor or its property, not through
    // the base class.
    QStringList networks() const { return m_networks; }

signals:
    void networksChanged();

private slots:
    void onOnlineStateChanged(bool onlineState);
    void onInternetStateChanged(bool internetState);
    void onAccessPointStateChanged(bool accessPointState);
    void onNetworksChanged(QStringList networks);

private:
    // Created in the constructor and deleted in the destructor.
    ObserverInterface *m_observer = nullptr;
    QString m_checkUrl;
    int m_interval = 0;
    QString m_apUrl;
    // The flags start as false, so a first report of false emits no signal.
    bool m_online = false;
    bool m_internet = false;
    bool m_accessPoint = false;
    QStringList m_networks;
};

} // namespace networkstate
