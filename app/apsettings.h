#pragma once

#include <QSettings>

namespace halcyon {

// Settings store of a local access point (name, password, sharing, channel, address, band,
// PAC proxy).
class APSettings : public QSettings
{
    Q_OBJECT
public:
    explicit APSettings(QObject *parent = nullptr);
    ~APSettings() override;

signals:
    void nameChanged(QString name);
    void passwordChanged(QString password);
    void shareChanged(bool share);
    void channelChanged(QString releaseChannel);
    void ipChanged(QString ip);
    void netmaskChanged(QString netmask);
    void bandChanged(QString band);
    void pacProxyChanged(bool pacProxy);
};

} // namespace halcyon
