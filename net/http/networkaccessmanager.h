#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QNetworkProxy>
#include <QNetworkRequest>
#include <QObject>
#include <QSslError>
#include <QString>

#include <functional>

class QAuthenticator;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace halcyon {

// The HTTP access of one REST client (its owner): per-request time-outs, delivery of finished
// replies to a callback registered under the request's URL text, an answer to proxy challenges
// from the stored proxy credentials, and warnings for network and TLS errors.
// A request is bound to its callback when it starts, so a reply that followed a redirect still
// reaches it. Redirects are followed only to the same scheme or from http to https, at most
// kMaxRedirects times.
class NetworkAccessManager : public QObject
{
    Q_OBJECT
public:
    using ReplyCallback = std::function<void(QNetworkReply *)>;

    // The owner's manager, built on first use with the owner as its parent.
    static NetworkAccessManager *instance(QObject *owner);
    // Deletes the owner's manager at once; every owner calls it from its destructor.
    static void release(QObject *owner);
    // At process exit: aborts what is running and deletes every manager.
    static void releaseAll();

    ~NetworkAccessManager() override;

    void registerReplyCallback(const QString &url, ReplyCallback callback);
    // Start a request; a positive time-out in milliseconds aborts it when it runs out.
    QNetworkReply *get(const QNetworkRequest &request, const int &timeout);
    QNetworkReply *post(const QNetworkRequest &request, const QByteArray &body, const int &timeout);
    QNetworkReply *put(const QNetworkRequest &request, const QByteArray &body, const int &timeout);
    void abortPending();

    static constexpr int kMaxRedirects = 5;

private slots:
    void onProxyAuthenticationRequired(const QNetworkProxy &proxy, QAuthenticator *authenticator);
    void onFinished(QNetworkReply *reply);
    void onSslErrors(QNetworkReply *reply, const QList<QSslError> &errors);

private:
    explicit NetworkAccessManager(QObject *owner);
    static QMap<QObject *, NetworkAccessManager *> &managers();
    QNetworkRequest prepared(const QNetworkRequest &request) const;
    void trackReply(QNetworkReply *reply, int timeout);
    void _makeConnections();
    void _unmakeConnections();

    QNetworkAccessManager *m_qNetworkAccessManager = nullptr;
    QMap<QNetworkReply *, QTimer *> m_replyTimers;
    QMap<QString, ReplyCallback> m_replyCallbacks;
    QMutex m_callbackMutex;
    // The callback each running request was started for.
    QMap<QNetworkReply *, ReplyCallback> m_replyHandlers;
    // Proxy challenges still to be answered: one per request started, none for a request that
    // has finished.
    int m_challengesLeft = 0;
    QList<QNetworkReply *> m_pendingReplies;
    QMutex m_pendingMutex;
};

} // namespace halcyon
