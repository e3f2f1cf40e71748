#pragma once

#include <QObject>

namespace halcyon {

// What the system state needs of a network-state monitor: whether a link is up, whether the
// internet check is answered and whether the machine is an access point, each with a signal
// when it changes. The program installs the implementation (SystemManager::setNetworkStateMaker).
class NetworkStateSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool online() const = 0;
    virtual bool internet() const = 0;
    virtual bool accessPoint() const = 0;

signals:
    void onlineChanged();
    void internetChanged();
    void accessPointChanged();
};

} // namespace halcyon
