#pragma once

#include <QMap>
#include <QObject>
#include <QStringList>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace networkstate {

// Base of the platform observers: reports whether the machine is online, has internet access,
// is connected to an access point, and which networks it is on.
class ObserverInterface : public QObject
{
    Q_OBJECT
public:
    ObserverInterface(const QString &checkUrl, int interval, const QString &apUrl, QObject *parent = nullptr);
    ~ObserverInterface() override;

signals:
    void inetConnectionChanged(bool inetConnection);
    void apConnected(bool apConnection);
    void onlineStateChanged(bool isOnline);
    void networksChanged(QStringList networks);

public slots:
    virtual void start() = 0;

protected:
    QUrl m_checkUrl;
    int m_interval = 0;
    QUrl m_apUrl;
    QNetworkAccessManager *m_networkAccessManager = nullptr;
    // Connectivity checks in flight, with their time-out timers.
    QMap<QNetworkReply *, QTimer *> m_pendingChecks;
};

} // namespace networkstate
