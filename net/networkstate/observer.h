#pragma once

#include <net/networkstate/observerinterface.h>

#include <QTimer>

namespace platform {
class NetlinkState;
}

namespace networkstate {

// The observer of this platform: "online" from the kernel's links, addresses and routes;
// "internet" from an HTTP request to the check URL, made when the machine comes online and
// every interval while it stays online. Checks go through the proxy the user stored, and none
// goes out while it is still being put in force.
class Observer : public ObserverInterface
{
    Q_OBJECT
public:
    Observer(const QString &checkUrl, int interval, const QString &apUrl, QObject *parent = nullptr);
    ~Observer() override;

public slots:
    void start() override;

private:
    void onNetworkStateChanged(bool online, const QStringList &networks);
    void checkInternet();
    void onCheckFinished(QNetworkReply *reply);

    platform::NetlinkState *m_netlink = nullptr;
    QTimer m_checkTimer;
    bool m_online = false;
    // A check waits for the stored proxy to be in force.
    bool m_waitingForProxy = false;
};

} // namespace networkstate
