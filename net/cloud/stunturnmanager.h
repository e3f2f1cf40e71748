#pragma once

#include <net/cloud/stunturnmodel.h>

#include <obrtc/iceservers.h>

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QTimer>

class QNetworkReply;

namespace halcyon {
namespace stunturn {

// Fetches short-lived TURN credentials and the STUN/TURN server list from the credential service,
// hands them to the RTC layer and reports them. Without an answer from the service it falls back
// to one public STUN server.
class StunTurnManager : public QObject
{
    Q_OBJECT
public:
    explicit StunTurnManager(QObject *parent = nullptr);
    ~StunTurnManager() override;

    // Answers with stunTurnServerReady: from the cache while it stays valid, else from the service.
    void requestCredentials();
    // While on, the credentials are checked again 60 seconds after every answer.
    void setAutoRefresh(bool on);

    QString requestUrl() const { return m_requestUrl; }

signals:
    void stunTurnServerReady(obrtc::IceServers stunTurn, bool withSuccess = true);

private slots:
    void onConfigCheckTimerTimeout();

private:
    void sendCredentialsRequest();
    void onStunTurnRequestFinished(QNetworkReply *reply);
    void logging(const QString &prefix, QNetworkReply *reply);
    // Null when the reply is cut off, too large or not a JSON object.
    QSharedPointer<StunTurnModel> parseCredentials(QNetworkReply *reply);
    QSharedPointer<StunTurnModel> defaultCredentials();
    void storeCredentials(const QSharedPointer<StunTurnModel> &model);
    void toIceServers(const QSharedPointer<StunTurnModel> &model, obrtc::IceServers &servers);

    QSharedPointer<StunTurnModel> m_cachedCredentials;
    QString m_requestUrl;
    QTimer m_refreshTimer{this};
    bool m_autoRefresh = false;
};

} // namespace stunturn
} // namespace halcyon
