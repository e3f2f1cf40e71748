#pragma once

#include <QObject>
#include <QStringList>

class QSocketNotifier;

namespace platform {

// Whether the machine is on a network, from the kernel's own view: a link that is up with its
// carrier present, holds an IPv4 address and carries an IPv4 route. Follows rtnetlink's link,
// address and route notifications on the event loop of the thread that starts it.
class NetlinkState : public QObject
{
    Q_OBJECT
public:
    explicit NetlinkState(QObject *parent = nullptr);
    ~NetlinkState() override;

    // Subscribes to the notifications and reads the current state; false when rtnetlink cannot
    // be opened (the state then stays offline).
    bool start();

    bool online() const { return !m_networks.isEmpty(); }
    // Names of the links that count as connected, in link order.
    QStringList networks() const { return m_networks; }

signals:
    // After start and after every notification that changed the result.
    void stateChanged(bool online, const QStringList &networks);

private:
    void onReadable();
    QStringList readNetworks() const;

    int m_socket = -1;
    QSocketNotifier *m_notifier = nullptr;
    QStringList m_networks;
    bool m_reported = false;
};

} // namespace platform
